#!/usr/bin/env bash
# The pictures of the README's tour: the real program on a private Xvfb
# server, driven by the keyboard alone, photographed window by window: the
# splash, each of the seven pages with a result, the About box and the tool
# windows of the Tools menu. Run it
# again whenever a layout changes.
#
# Usage: scripts/screenshot_tour.sh [build dir (default build)] [picture dir (default docs/screenshots)]
# QT_SCALE_FACTOR, when set, is passed on to the program.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "${1:-build}" && pwd)/drubin-converter
pictures=${2:-$root/docs/screenshots}

for tool in Xvfb xauth mcookie xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "Needs $tool (scripts/setup.sh installs it)." >&2; exit 1; }
done
[ -x "$program" ] || { echo "No program at $program: build it first (make build)." >&2; exit 1; }
mkdir -p "$pictures"

source "$root/tests/e2e/test_session.sh"
test_session "screenshot tour"

# photograph <window> <name>: the window alone, as a small PNG.
photograph() {
    import -window "$1" "$work/shot.png" || fail "could not photograph $2"
    convert "$work/shot.png" -strip "$pictures/$2.png"
    echo "$pictures/$2.png"
}

keys() { xdo key --clearmodifiers --delay 60 "$@"; }
typed() { xdo type --delay 40 "$1"; }
# Page entry puts the focus in the page's first box; give it a moment.
settle() { sleep 0.4; }

xvfb_start "$work" || fail "no X server"
# The tour is the English program, whatever the desktop speaks.
LC_ALL=C.UTF-8 LANGUAGE= "$program" >"$work/program.log" 2>&1 &
program_pid=$!

title='^Drubin Converter$'
have_windows() { [ -n "$(visible_windows "$program_pid")" ]; }
main_window() { visible_windows "$program_pid" "$title"; }
have_main_window() { [ -n "$(main_window)" ]; }

wait_until 20 have_windows || fail "no window appeared"
sleep 0.5  # the first paint
photograph "$(visible_windows "$program_pid")" splash

wait_until 15 have_main_window || fail "the main window did not appear"
main=$(main_window)
main_has_keyboard() { [ "$(xdo getwindowfocus 2>/dev/null)" = "$main" ]; }
wait_until 5 main_has_keyboard || fail "the main window did not get the keyboard"
settle

# On a scale page the focus goes back to the number box after each scale
# chosen with an arrow key: `tabs` Tabs from there reach the scale grid.
choose_scale_up() {
    local tabs=$1 steps=$2
    for _ in $(seq "$steps"); do
        for _ in $(seq "$tabs"); do keys Tab; done
        keys Up
    done
}

# Page 1: 100 cm in feet + inches, converted with the Convert button.
typed 100
keys Tab Tab Left Tab Tab space
photograph "$main" metric-to-feet-and-inches

# Page 2: 3 feet 3 inches, to centimeters.
keys ctrl+Next && settle
typed 3 && keys Tab && typed 3 && keys Return
photograph "$main" feet-and-inches-to-metric

# Page 3: 40 feet at HO scale (1:87.1, five above 1:22.5).
keys ctrl+Next && settle
typed 40
choose_scale_up 2 5
keys Return
photograph "$main" full-size-to-model-scale

# Page 4: a model 2 feet long at the start scale 1:22.5.
keys ctrl+Next && settle
typed 2 && keys Return
photograph "$main" model-scale-to-full-size

# Page 5: 100 degrees Celsius.
keys ctrl+Next && settle
typed 100 && keys Return
photograph "$main" temperature

# Page 6: 2 pounds 8 ounces.
keys ctrl+Next && settle
typed 2 && keys Tab && typed 8 && keys Return
photograph "$main" weight

# Page 7: 10 inches at 1:22.5 seen at HO scale.
keys ctrl+Next && settle
typed 10
keys Tab Down Shift+Tab
choose_scale_up 4 5
keys Return
photograph "$main" scale-to-another-scale

# The About box, from Help > About; Esc closes it.
keys alt+h
menu_open() { [ "$(visible_windows "$program_pid" | wc -l)" -gt 1 ]; }
wait_until 5 menu_open || fail "Alt+H did not open the Help menu"
keys a
about_window() { visible_windows "$program_pid" '^About This Drubin Converter$'; }
have_about() { [ -n "$(about_window)" ]; }
wait_until 5 have_about || fail "the About box did not open"
sleep 0.3
photograph "$(about_window)" about
keys Escape

# Without a window manager nobody gives the main window the keyboard back
# when a tool window before it closes.
main_takes_keyboard() { xdo windowfocus --sync "$main"; }

# open_tool <access key> <window title>: the window of a Tools menu entry, into $tool.
open_tool() {
    local title=$2
    have_tool() { tool=$(visible_windows "$program_pid" "$title"); [ -n "$tool" ]; }
    main_takes_keyboard
    keys alt+t
    wait_until 5 menu_open || fail "Alt+T did not open the Tools menu"
    keys "$1"
    wait_until 5 have_tool || fail "Tools did not open $2"
    sleep 0.3
}

# The scale speed of a timed run: 3 feet in 10.4 seconds at OO. The distance
# box has the keyboard, Tab leads to the units, the scale and the seconds.
open_tool s '^Scale Speed$'
typed 3
keys Tab Tab ctrl+a
typed OO
keys Tab
typed 10.4
keys Return
sleep 0.3
photograph "$tool" scale-speed
keys Escape

# The scale rule of O scale in metres, on A4 turned landscape: the scale box
# has the keyboard, Tab leads to the units and on to the orientation.
open_tool r '^Scale Rule$'
keys ctrl+a && typed O
keys Tab Down Tab Tab Down
sleep 0.3
photograph "$tool" scale-rule
keys Escape

# The grade of 4 inches over 200 inches: the rise box has the keyboard, Tab
# leads to the run.
open_tool g '^Grade$'
typed 4 && keys Tab && typed 200 && keys Return
sleep 0.3
photograph "$tool" grade
keys Escape

# The grades of an HO helix of radius 30 inches rising 4 inches a turn: the
# scale box has the keyboard, Tab leads to the radius and the rise per turn.
open_tool h '^Helix$'
keys Tab && typed 30 && keys Tab && typed 4 && keys Return
sleep 0.3
photograph "$tool" helix
keys Escape

# The degrees of curvature of a 22 inch radius in HO: the radius box has the
# keyboard.
open_tool c '^Curves and Turnouts$'
typed 22 && keys Return
sleep 0.3
photograph "$tool" curves-and-turnouts
keys Escape

# The CVs of the long address 1234: the address box has the keyboard.
open_tool d '^Decoder CVs$'
typed 1234 && keys Return
sleep 0.3
photograph "$tool" decoder-cvs
keys Escape

# The weight of an HO car 6 inches long: the length box has the keyboard.
open_tool w '^Car Weight$'
typed 6 && keys Return
sleep 0.3
photograph "$tool" car-weight
keys Escape

main_takes_keyboard

exit_by_file_menu "$program_pid" || fail "Alt+F did not open the File menu"
expect_clean_exit "File > Exit"
