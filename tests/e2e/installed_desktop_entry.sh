#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /usr), starts
# the program the way a desktop menu would, from the installed desktop
# entry's Exec line with the installed bin folder first on PATH, on a private
# Xvfb, sees the main window and ends the program by File > Exit.
# Usage: installed_desktop_entry.sh <cmake> <build dir>
set -u

cmake=$1
build=$2

readonly skip=77
for tool in Xvfb xauth mcookie xdotool; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed; skipped" >&2; exit $skip; }
done

source "$(dirname "$0")/test_session.sh"
source "$(dirname "$0")/desktop_entry.sh"
test_session "e2e installed"

usr=$work/root/usr
DESTDIR=$work/root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"

mapfile -t command < <(desktop_entry_command "$usr/share/applications/drubin-converter.desktop")
[ ${#command[@]} -gt 0 ] || fail "no command in the desktop entry"
export PATH="$usr/bin:$PATH"
started=$(command -v "${command[0]}") || fail "'${command[0]}' is not on PATH"
[ "$started" = "$usr/bin/${command[0]##*/}" ] ||
    fail "the entry starts $started, not the installed program in $usr/bin"

xvfb_start "$work" || fail "no X server"
main_window_then_exit "$work/program.log" "${command[@]}" || fail "started as '${command[*]}'"
echo "e2e installed: '${command[*]}' from the installed desktop entry showed the main window and ended with 0"
