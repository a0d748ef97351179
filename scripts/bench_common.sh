# Shared by the whole-process benchmarks, sourced with $root and $build set:
# the two programs, a private X server to run them on, and ending a program as
# a user does with the mouse.
#   prepare_programs             checks that the converter is built and builds the
#                                minimal Qt program beside it, the same way (same
#                                compiler, Qt and build type), under $build/minimal-tabs
#   start_session                starts a private Xvfb (see tests/e2e/xvfb_session.sh)
#                                and makes $work, a scratch folder; both go when the
#                                script ends, and so does $measured_pid if it still runs
#   cpu_ticks <pid>              CPU clock ticks (user + system) the process used so far
#   exit_by_clicking_file_exit <pid> <main window>
#                                clicks File in the menu bar, then Exit, the first
#                                entry of the menu that opens
#
# Both programs are ended with the mouse rather than by Alt+F, X: with the
# keyboard in a text box, as in the converter after start-up, Qt's compose input
# method reads the locale's compose table on the first key press (about 18
# million instructions), a cost of typing, not of starting, that the minimal
# program, whose focus is on its tab bar, never pays.
converter="$build/drubin-converter"
minimal="$build/minimal-tabs/minimal_tabs"

prepare_programs() {
    [ -x "$converter" ] || { echo "Build the converter first: $converter is missing." >&2; return 1; }
    cmake -S "$root/bench/startup/minimal" -B "$build/minimal-tabs" -DCMAKE_BUILD_TYPE=Release \
        >/dev/null && cmake --build "$build/minimal-tabs" -j2 >/dev/null ||
        { echo "Could not build the minimal program." >&2; return 1; }
}

start_session() {
    source "$root/tests/e2e/xvfb_session.sh"
    work=$(mktemp -d)
    xvfb_pid=""
    holder_pid=""
    measured_pid=""
    trap end_session EXIT
    trap 'exit 1' INT TERM
    xvfb_start "$work" || exit 1
    # The X server resets itself whenever its last client leaves, and a program
    # that connects meanwhile is turned away ("does not answer"). An idle client
    # that stays connected, between two programs and between the short xdotool
    # calls, keeps it from resetting.
    xev -root -event structure >/dev/null 2>&1 &
    holder_pid=$!
}

end_session() {
    stop_process "$measured_pid"
    stop_process "$holder_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

exit_by_clicking_file_exit() {
    local pid=$1 main=$2 menu
    # "File" is the first entry of the menu bar, in the window's top left corner.
    xdo mousemove --window "$main" --sync 12 10 click 1
    menu_open() { menu=$(visible_windows "$pid" | grep -vx "$main" | head -n 1); [ -n "$menu" ]; }
    wait_until 30 menu_open || return 1
    xdo mousemove --window "$menu" --sync 20 12 click 1
}
