#!/usr/bin/env bash
# The PNG icons in a folder must be what its rendering script makes of the
# SVG today: an SVG edited without rendering again fails here.
# Usage: icon_renderings.sh <source root> [<script> <folder>]
#   (default: scripts/render_icons.sh and assets/icons)
set -u
root=$1
script=${2:-scripts/render_icons.sh}
folder=${3:-assets/icons}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "icon renderings: FAILED: $*" >&2; exit 1; }

"$root/$script" "$work" || fail "$script did not run"
rendered=$(cd "$work" && ls)
[ -n "$rendered" ] || fail "$script rendered nothing"
committed=$(cd "$root/$folder" && ls -- *.png)
[ "$rendered" = "$committed" ] ||
    fail "the renderings in $folder ($(echo $committed)) are not the ones $script makes ($(echo $rendered))"

for png in $rendered; do
    # Pixels, not bytes: another librsvg may write the same picture differently.
    differing=$(compare -metric AE -fuzz 2% "$root/$folder/$png" "$work/$png" null: 2>&1)
    [ "$differing" = 0 ] ||
        fail "$folder/$png differs from the SVG's rendering in $differing pixels; run $script"
done
echo "icon renderings: $(echo $rendered) in $folder match the SVG"
