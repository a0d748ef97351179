#!/usr/bin/env bash
# Makes the Debian package from the build as `make package` does, into a
# temporary folder, and checks it: the file name Debian expects, Depends
# found by dpkg-shlibdeps, the changelog and the metainfo at the project's
# version, and lintian without errors.
# Usage: debian_package.sh <build dir> <source root> <version>
set -u
export LC_ALL=C.UTF-8
build=$1
root=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "debian package: FAILED: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps readelf lintian; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh test installs it)"
done

changelog_version=$(dpkg-parsechangelog -l "$root/packaging/changelog" -S Version) ||
    fail "packaging/changelog cannot be read"
[ "$changelog_version" = "$version" ] ||
    fail "packaging/changelog's latest entry is $changelog_version, the project is at $version"
metainfo_version=$(grep -o '<release version="[^"]*"' "$root/assets/drubin-converter.metainfo.xml" |
    head -n 1 | cut -d'"' -f2)
[ "$metainfo_version" = "$version" ] ||
    fail "the metainfo's latest release is '$metainfo_version', the project is at $version"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$work/out/drubin-converter_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/out")"

# Every library a packaged program links must come through Depends.
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk 'NF { print $1 }')
dpkg-deb -x "$deb" "$work/contents"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for program in "$work"/contents/usr/bin/*; do
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        owner=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no installed package holds $soname, which $(basename "$program") links"
        grep -qxF "$owner" <<<"$depends_names" ||
            fail "Depends lacks $owner, the package of $soname that $(basename "$program") links: $depends"
    done
done

# Tags of the kind "E:" are errors; warnings and notes are shown but pass.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
echo "debian package: $(basename "$deb"), Depends: $depends"
