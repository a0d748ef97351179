#!/usr/bin/env bash
# End to end on a real X server: the splash comes first, the main window
# follows about two seconds later with the keyboard in InputValue, 100 cm
# converts to "39 and 3/8 inches", and File > Exit ends the program with 0.
#
# The result is read the way a user would take it: click into the result box,
# select all, copy, and read the X clipboard with xclip.
#
# Usage: startup_convert_exit.sh <drubin-converter> <locate_controls> [screenshot dir]
set -u

program=$1
locator=$2
screens=${3:-}

readonly skip=77
for tool in Xvfb xauth mcookie xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipped" >&2; exit $skip; }
done

source "$(dirname "$0")/test_session.sh"
test_session e2e

# All waits together end well before CTest's 60 s.
wait_deadline_ms=$(($(now_ms) + 45000))

xvfb_start "$work" || fail "no X server"

# Where page 0's controls are, measured on the same layout offscreen.
QT_QPA_PLATFORM=offscreen "$locator" InputValue BtnConvert OutputValue \
    >"$work/places" 2>"$work/locator.log" ||
    fail "could not locate the controls: $(cat "$work/locator.log")"
place() { awk -v name="$1" '$1 == name { print $2, $3 }' "$work/places"; }

# The program takes no command line: had Qt taken this -platform option, no
# window would ever appear on this server.
"$program" -platform offscreen >"$work/program.log" 2>&1 &
program_pid=$!

title='^Drubin Converter$'
main_window() { visible_windows "$program_pid" "$title"; }
have_windows() { [ -n "$(visible_windows "$program_pid")" ]; }
have_main_window() { [ -n "$(main_window)" ]; }
only_main_window_left() { [ "$(visible_windows "$program_pid")" = "$(main_window)" ]; }

wait_until 20 have_windows || fail "no window appeared"
splash_seen=$(now_ms)
have_main_window && fail "the main window came up before the splash"
[ -n "$screens" ] && import -window root "$screens/splash.png"

wait_until 15 have_main_window || fail "the main window did not appear"
main_seen=$(now_ms)
waited_ms=$((main_seen - splash_seen))
[ "$waited_ms" -ge 1000 ] || fail "the splash stayed only ${waited_ms} ms"
wait_until 5 only_main_window_left || fail "the splash is still up beside the main window"
main=$(main_window)

# Without a window manager the program gives its window the keyboard itself.
main_has_keyboard() { [ "$(xdo getwindowfocus 2>/dev/null)" = "$main" ]; }
wait_until 5 main_has_keyboard || fail "the main window did not get the keyboard"

# Typed without clicking first: the keys must land in InputValue.
xdo type --delay 40 "100"
click_on() {
    local x y
    read -r x y <<<"$(place "$1")"
    xdo mousemove --window "$main" --sync "$x" "$y" click 1
}
click_on BtnConvert

click_on OutputValue
expected="39 and 3/8 inches"
result_copied() {
    xdo key --clearmodifiers ctrl+a ctrl+c
    [ "$(clipboard)" = "$expected" ]
}
wait_until 5 result_copied || fail "the result box reads '$(clipboard)', expected '$expected'"
[ -n "$screens" ] && import -window root "$screens/main_window.png"

exit_by_file_menu "$program_pid" || fail "Alt+F did not open the File menu"
expect_clean_exit "File > Exit"
echo "e2e: splash for ${waited_ms} ms, result '$expected', exit status 0"
