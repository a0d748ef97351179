# Shared by the end-to-end tests (sourced): what each needs around its steps.
#   test_session <label>   makes $work, a folder of its own, and at exit ends the
#                          program ($program_pid) and the X server ($xvfb_pid) it
#                          started and removes the folder
#   fail <message>         says what failed and what the program printed
#                          ($work/program.log), and exits with 1
#   expect_clean_exit <what ended it>
#                          waits for the program to end, and fails unless it
#                          ended within 10 s with status 0

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"

test_session() {
    test_label=$1
    work=$(mktemp -d)
    xvfb_pid=""
    program_pid=""
    trap end_test_session EXIT
    trap 'fail "interrupted"' INT TERM
}

end_test_session() {
    stop_process "$program_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}

fail() {
    echo "$test_label: FAILED: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "$test_label: program output:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

expect_clean_exit() {
    program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
    wait_until 10 program_ended || fail "$1 did not end the program"
    wait "$program_pid"
    local status=$?
    program_pid=""
    [ "$status" = 0 ] || fail "the program ended with status $status"
}
