#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private Xvfb server, in
# a private D-Bus session with the AT-SPI accessibility bus switched on the
# way a screen reader switches it on. accessibility_check.py walks the
# accessible tree, converts through AT-SPI and by keyboard, and ends the
# program through File > Exit, which must end it with status 0.
#
# Usage: accessibility.sh <drubin-converter>
set -u

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# pyatspi is installed for Debian's own Python.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

readonly skip=77
for tool in Xvfb xauth mcookie xdotool dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "a11y: $tool is not installed; skipped" >&2; exit $skip; }
done
[ -x "$launcher" ] || { echo "a11y: at-spi2-core is not installed; skipped" >&2; exit $skip; }
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "a11y: python3-pyatspi is not installed; skipped" >&2; exit $skip; }

# Everything below runs inside a session bus of its own, ended with us.
if [ -z "${DRUBIN_A11Y_SESSION:-}" ]; then
    DRUBIN_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$here/test_session.sh"
test_session a11y

xvfb_start "$work" || fail "no X server"

# The first call starts the accessibility bus through D-Bus activation, as on
# a desktop; it ends with the session bus.
bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1; }
wait_until 10 bus org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true ||
    fail "could not switch accessibility on"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

timeout 75 "$python" "$here/accessibility_check.py" "$program_pid" || fail "see above"

expect_clean_exit "File > Exit through AT-SPI"
echo "a11y: File > Exit through AT-SPI, exit status 0"
