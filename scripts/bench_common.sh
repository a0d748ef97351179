# Shared by the whole-process benchmarks (sourced with $root and $build set;
# the clicks use the helpers of tests/e2e/xvfb_session.sh): where the converter and the minimal Qt program
# are, building the latter the same way as the converter (same compiler, Qt and
# build type), and ending a program as a user does with the mouse.
#   build_minimal_program        configures and builds it under $build/minimal-tabs
#   hold_display                 keeps one idle client on the X server, sets holder_pid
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

build_minimal_program() {
    cmake -S "$root/bench/startup/minimal" -B "$build/minimal-tabs" -DCMAKE_BUILD_TYPE=Release \
        >/dev/null && cmake --build "$build/minimal-tabs" -j2 >/dev/null ||
        { echo "Could not build the minimal program." >&2; return 1; }
}

# The X server resets itself whenever its last client leaves, and a program
# that connects meanwhile is turned away ("does not answer"). Between two
# measured programs, and between the short xdotool calls, an idle client that
# stays connected keeps it from resetting.
hold_display() {
    xev -root -event structure >/dev/null 2>&1 &
    holder_pid=$!
}

exit_by_clicking_file_exit() {
    local pid=$1 main=$2 menu
    # "File" is the first entry of the menu bar, in the window's top left corner.
    xdo mousemove --window "$main" --sync 12 10 click 1
    menu_open() { menu=$(visible_windows "$pid" | grep -vx "$main" | head -n 1); [ -n "$menu" ]; }
    wait_until 30 menu_open || return 1
    xdo mousemove --window "$menu" --sync 20 12 click 1
}
