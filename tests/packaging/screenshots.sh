#!/usr/bin/env bash
# The pictures of the tour in docs/screenshots are the ones the README shows
# and the metainfo lists as the program's screenshots, and each is a PNG. The
# browser page's pictures, in docs/screenshots/web, are not the program's.
# Usage: screenshots.sh <source dir>
set -u
root=$1
fail() { echo "screenshots: FAILED: $*" >&2; exit 1; }

pictures=$(cd "$root/docs/screenshots" && ls -- *.png 2>/dev/null | sort)
[ -n "$pictures" ] || fail "no pictures in docs/screenshots"
for picture in $pictures; do
    [ "$(file -b --mime-type "$root/docs/screenshots/$picture")" = image/png ] ||
        fail "docs/screenshots/$picture is not a PNG"
done

in_readme=$(grep -o '](docs/screenshots/[^/)]*)' "$root/README.md" | sed 's|.*/||; s|)$||' | sort)
[ "$in_readme" = "$pictures" ] ||
    fail "the README shows $(echo $in_readme), docs/screenshots holds $(echo $pictures)"

metainfo=$root/assets/drubin-converter.metainfo.xml
in_metainfo=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | sort)
[ "$in_metainfo" = "$pictures" ] ||
    fail "the metainfo lists $(echo $in_metainfo), docs/screenshots holds $(echo $pictures)"
[ "$(grep -c '<screenshot type="default">' "$metainfo")" = 1 ] ||
    fail "the metainfo has no single default screenshot"

echo "screenshots: $(wc -w <<<"$pictures") pictures, shown in the README and listed in the metainfo"
