# Shared by the installed-program test and scripts/check_package.sh (sourced):
# start the converter as a desktop's menu would, from its desktop entry.
#   desktop_entry_command <desktop file>   prints the command of the entry's Exec
#                                          line, one word a line, without the field
#                                          codes (%f, %U, ...) a launcher fills in
#   main_window_then_exit <log> <command..> starts the command on DISPLAY, waits for
#                                          the main window, ends the program by
#                                          File > Exit; fails unless it ends with 0.
#                                          Sets program_pid while the program runs.

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"

desktop_entry_command() {
    local exec_line word
    exec_line=$(awk '/^\[/ { group = $0 }
                     group == "[Desktop Entry]" && sub(/^Exec=/, "") { print; exit }' "$1")
    if [ -z "$exec_line" ]; then
        echo "$1 has no Exec line" >&2
        return 1
    fi
    # Quoting rules would need a parser of their own; the entry needs none.
    case $exec_line in
        *[\"\'\\\$\`]*)
            echo "quoted or escaped Exec lines are not handled: $exec_line" >&2
            return 1
            ;;
    esac
    local -a words
    read -ra words <<<"$exec_line"
    for word in "${words[@]}"; do
        [[ $word =~ ^%[a-zA-Z]$ ]] || printf '%s\n' "$word"
    done
}

main_window_then_exit() {
    local log=$1 main status
    shift
    "$@" >"$log" 2>&1 &
    program_pid=$!
    main_window() { visible_windows "$program_pid" '^Drubin Converter$'; }
    have_main_window() { [ -n "$(main_window)" ]; }
    if ! wait_until 25 have_main_window; then
        echo "the main window did not appear" >&2
        return 1
    fi
    main=$(main_window)
    # File > Exit is typed into the window that has the keyboard.
    main_has_keyboard() { [ "$(xdo getwindowfocus 2>/dev/null)" = "$main" ]; }
    if ! wait_until 5 main_has_keyboard || ! exit_by_file_menu "$program_pid"; then
        echo "could not open the File menu of the main window" >&2
        return 1
    fi
    program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
    if ! wait_until 10 program_ended; then
        echo "File > Exit did not end the program" >&2
        return 1
    fi
    wait "$program_pid"
    status=$?
    program_pid=""
    if [ "$status" -ne 0 ]; then
        echo "the program ended with status $status" >&2
        return 1
    fi
}
