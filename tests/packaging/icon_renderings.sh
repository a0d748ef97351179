#!/usr/bin/env bash
# The PNG icons in assets/icons must be what scripts/render_icons.sh makes of
# the SVG today: an SVG edited without rendering again fails here.
# Usage: icon_renderings.sh <source root>
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "icon renderings: FAILED: $*" >&2; exit 1; }

"$root/scripts/render_icons.sh" "$work" || fail "scripts/render_icons.sh did not run"
rendered=$(cd "$work" && ls)
[ -n "$rendered" ] || fail "scripts/render_icons.sh rendered nothing"
committed=$(cd "$root/assets/icons" && ls drubin-converter-*.png)
[ "$rendered" = "$committed" ] ||
    fail "the renderings in assets/icons ($(echo $committed)) are not the sizes the script makes ($(echo $rendered))"

for png in $rendered; do
    # Pixels, not bytes: another librsvg may write the same picture differently.
    differing=$(compare -metric AE -fuzz 2% "$root/assets/icons/$png" "$work/$png" null: 2>&1)
    [ "$differing" = 0 ] ||
        fail "assets/icons/$png differs from the SVG's rendering in $differing pixels; run scripts/render_icons.sh"
done
echo "icon renderings: $(echo $rendered) match the SVG"
