#!/usr/bin/env bash
# The Debian package as a user gets it: makes it (`make package`), checks it
# with lintian, installs it with apt-get, starts the program from the
# installed desktop entry's Exec line on a private Xvfb and sees the main
# window, then removes the package and checks that every file it installed
# is gone.
#
# This installs and removes a package on this machine, so it is no part of
# `make test`. Run it as root; it refuses when drubin-converter is already
# installed, so that it never removes an installation it did not make.
# Usage: scripts/check_package.sh [build dir (default build)]
set -u
export LC_ALL=C.UTF-8

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
package=drubin-converter

source "$root/tests/e2e/test_session.sh"
source "$root/tests/e2e/desktop_entry.sh"
test_session "check package"
installed=false
remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq "$package" >"$work/apt.log" 2>&1
}
trap 'stop_process "$program_pid"; $installed && remove_package; end_test_session' EXIT

[ "$(id -u)" -eq 0 ] || fail "apt-get needs root; run it as root"
if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
    fail "$package is installed already; remove it first (apt-get remove $package)"
fi

make -C "$root" package BUILD_DIR="$build" || fail "make package"
"$root/scripts/setup.sh" program test >/dev/null || fail "the test tools are missing"
build=$(cd "$root" && cd "$build" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "make package did not make $deb"

lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(cat "$work/apt.log")"
installed=true
# What the package put on the system, folders left out: other packages share them.
dpkg-query -L "$package" | while IFS= read -r path; do
    [ -d "$path" ] || echo "$path"
done >"$work/files"
echo "check package: installed $(wc -l <"$work/files") files with apt-get"

entry=/usr/share/applications/$package.desktop
grep -qx "$entry" "$work/files" || fail "the package installs no $entry"
mapfile -t command < <(desktop_entry_command "$entry")
[ ${#command[@]} -gt 0 ] || fail "no command in $entry"
started=$(command -v "${command[0]}") || fail "'${command[0]}' is not on PATH"
grep -qx "$started" "$work/files" || fail "the entry starts $started, which the package did not install"

xvfb_start "$work" || fail "no X server"
main_window_then_exit "$work/program.log" "${command[@]}" || fail "started as '${command[*]}'"
echo "check package: '${command[*]}' from the installed desktop entry showed the main window and ended with 0"
stop_process "$xvfb_pid"
xvfb_pid=""

remove_package || fail "apt-get remove: $(cat "$work/apt.log")"
installed=false
left=$(while IFS= read -r path; do
    [ -e "$path" ] || [ -L "$path" ] && echo "$path"
done <"$work/files")
[ -z "$left" ] || fail "files left after removing the package: $left"
[ ! -e "/usr/share/doc/$package" ] || fail "/usr/share/doc/$package is left after removing the package"
echo "check package: removed; none of its $(wc -l <"$work/files") files is left"
