#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /usr) and checks
# what a desktop and Debian expect there: exactly the files below, icon
# renderings of the size their folder names, a desktop entry and a metainfo
# that validate without errors or warnings and point at the installed program,
# icon and entry, and man pages groff reads without a warning.
# Usage: installed_files.sh <cmake> <build dir>
set -u
export LC_ALL=C.UTF-8
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
usr=$root/usr

fail() { echo "installed files: FAILED: $*" >&2; exit 1; }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"

expected="bin/drubin-convert
bin/drubin-converter
lib/drubin-converter/drubin-sheet-output.so
share/applications/drubin-converter.desktop
share/bash-completion/completions/drubin-convert
share/doc/drubin-converter/changelog.gz
share/doc/drubin-converter/copyright
share/icons/hicolor/128x128/apps/drubin-converter.png
share/icons/hicolor/16x16/apps/drubin-converter.png
share/icons/hicolor/256x256/apps/drubin-converter.png
share/icons/hicolor/32x32/apps/drubin-converter.png
share/icons/hicolor/48x48/apps/drubin-converter.png
share/icons/hicolor/64x64/apps/drubin-converter.png
share/icons/hicolor/scalable/apps/drubin-converter.svg
share/man/de/man1/drubin-convert.1.gz
share/man/man1/drubin-convert.1.gz
share/man/man1/drubin-converter.1.gz
share/metainfo/example.zorbels.drubin_converter.metainfo.xml"
installed=$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] ||
    fail "installed files differ from the expected ones:$(echo; diff <(echo "$expected") <(echo "$installed"))"
for program in drubin-converter drubin-convert; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done

for png in "$usr"/share/icons/hicolor/*x*/apps/drubin-converter.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png") || fail "$png is not a picture"
    [ "$size" = "$folder" ] || fail "the icon in $folder is $size pixels"
done

desktop=$usr/share/applications/drubin-converter.desktop
metainfo=$usr/share/metainfo/example.zorbels.drubin_converter.metainfo.xml
# desktop-file-validate prints hints even when it passes: none are wanted.
messages=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $messages"
[ -z "$messages" ] || fail "desktop-file-validate: $messages"
messages=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $messages"
! grep -E '^[EW]: ' <<<"$messages" || fail "appstreamcli validate warns: $messages"

# The entry, the metainfo and the files they name must agree.
entry_key() { awk -F= -v key="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { print $2; exit }' "$desktop"; }
# Every language of po/LINGUAS speaks in both (German is checked: its texts are known).
[ "$(entry_key 'GenericName[de]')" = "Modellbahn-Umrechner" ] || fail "the entry has no German GenericName"
grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metainfo has no German summary"
icon=$(entry_key Icon)
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the entry's icon '$icon' is not installed"
program=$(entry_key Exec | awk '{ print $1 }')
[ -x "$usr/bin/$program" ] || fail "the entry's program '$program' is not installed in bin"
grep -q "<launchable type=\"desktop-id\">drubin-converter.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch drubin-converter.desktop"
grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide the binary $program"
component_id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$metainfo" .metainfo.xml)" = "$component_id" ] ||
    fail "the metainfo is installed as $(basename "$metainfo"), its component id is '$component_id'"

for page in "$usr"/share/man/man*/* "$usr"/share/man/*/man*/*; do
    messages=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$messages" ] || fail "the man page ${page#"$usr"/} has warnings: $messages"
done
# Each language's page is in its language (German is checked: its titles are known).
zcat "$usr/share/man/de/man1/drubin-convert.1.gz" | grep -q '^\.SH BEZEICHNUNG$' ||
    fail "the German man page of drubin-convert is not German"

echo "installed files: $(wc -l <<<"$installed") files; desktop entry, metainfo and man pages are valid"
