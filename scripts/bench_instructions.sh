#!/usr/bin/env bash
# Instructions the converter executes from start to exit, counted by
# valgrind's callgrind, beside the minimal Qt Widgets program (one window, a
# File menu, seven tab pages) built the same way. A count does not depend on
# the machine's speed or load, so one run of each program is enough to compare.
#
# How a run goes, the same for both programs, on a private Xvfb: start the
# program under callgrind; wait until its main window is on screen and the
# program has gone idle (no CPU used for half a second, so every first paint
# is done); then close it the way a user does, File > Exit with the mouse
# (scripts/bench_common.sh says why not with the keyboard). The count covers
# the whole process: loading, the converter's splash, building and painting
# the main window, the menu and the exit. The splash's wait of about two
# seconds sleeps in a timed event wait: it costs the instructions of its few
# passes and of painting the splash, counted like any other, and none for the
# time it sleeps, so a slower or faster machine counts the same.
#
# Usage: scripts/bench_instructions.sh [build dir (default build)] [profile dir]
# With a profile dir the callgrind profiles are kept there for
# callgrind_annotate (minimal.callgrind, converter.callgrind).
set -u
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
profiles=${2:-}

source "$root/scripts/bench_common.sh"
command -v valgrind >/dev/null || { echo "Needs valgrind (Debian package: valgrind)." >&2; exit 1; }
prepare_programs || exit 1
start_session
if [ -n "$profiles" ]; then
    mkdir -p "$profiles" && profiles=$(cd "$profiles" && pwd)
fi

# went_idle <pid>: true once the process used no CPU for half a second.
went_idle() {
    local before
    before=$(cpu_ticks "$1")
    sleep 0.5
    [ "$(cpu_ticks "$1")" = "$before" ]
}

# count <label> <program> <main window title>: counts one run, into $work/<label>.
count() {
    local label=$1 program=$2 title=$3 profile="$work/$1.callgrind" main
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$program" \
        >/dev/null 2>"$work/$label.log" &
    measured_pid=$!
    main_window_up() { main=$(visible_windows "$measured_pid" "$title"); [ -n "$main" ]; }
    wait_until 120 main_window_up ||
        { echo "$label: no main window: $(cat "$work/$label.log")" >&2; return 1; }
    wait_until 60 went_idle "$measured_pid" || { echo "$label: never went idle" >&2; return 1; }
    exit_by_clicking_file_exit "$measured_pid" "$main" || { echo "$label: no File menu" >&2; return 1; }
    wait "$measured_pid" || { echo "$label: failed: $(cat "$work/$label.log")" >&2; return 1; }
    measured_pid=""
    if [ -n "$profiles" ]; then
        cp "$profile" "$profiles/"
    fi
    awk '/^summary:/ { print $2 }' "$profile" >"$work/$label"
}

count minimal "$minimal" '^Minimal Tabs$' || exit 1
count converter "$converter" '^Drubin Converter$' || exit 1

awk -v m="$(cat "$work/minimal")" -v c="$(cat "$work/converter")" 'BEGIN {
    printf "Instructions from start to File > Exit, counted by callgrind on Xvfb:\n"
    printf "minimal    %7.1f million\n", m / 1e6
    printf "converter  %7.1f million\n", c / 1e6
    printf "Instruction ratio converter / minimal: %.2f (target at most 1.5)\n", c / m
}'
