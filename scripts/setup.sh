#!/usr/bin/env bash
# Makes sure the Debian packages for what is about to be done are present.
# Usage: scripts/setup.sh [purpose...]   (no purpose: all of them)
#   program   build and run the converter (all that `make run` needs)
#   test      build and run the test suites, which also check the installation
#   bench     build and run the benchmarks
#   package   build the Debian package and check it with lintian
#   lint      run clang-tidy and ESLint over the sources
#   fuzz      build and run the fuzz targets (clang, libFuzzer, the symbolizer)
#   web       build the browser page with emscripten, check its core under node
#             and serve it
# The test purpose also makes the comma-decimal locale the locale test needs,
# and installs the npm packages of tests/web/package.json that the browser tests use.
# Fast when everything is already there: it only asks dpkg.
set -euo pipefail

# cairo writes the scale rule's PDF, without Qt, for the command line too;
# gettext's msgfmt compiles the catalogues of po/ into the program, and Qt's
# own translations speak for its dialogs.
program_packages=(
  cmake g++ make pkg-config gettext qt6-translations-l10n
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libcairo2-dev
  fonts-dejavu-core fonts-liberation
)
# The test suites drive the real program on Xvfb, listen to it as a screen
# reader does over AT-SPI, cross-compile the Windows registry, validate the
# installed desktop entry, metainfo and man page, compare the icon renderings
# with the SVG, measure the printed scale rule on its PDF and SVG rasterized
# (pdftoppm, rsvg-convert), check the Debian package, and drive the web page
# in headless Chromium from node.
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick
  at-spi2-core dbus python3-pyatspi
  locales
  g++-mingw-w64-x86-64
  desktop-file-utils appstream man-db librsvg2-bin poppler-utils
  chromium nodejs
)
# GNU units is only the yardstick of the command-line benchmark.
bench_packages=(libbenchmark-dev time procps valgrind units)
# dpkg-shlibdeps (dpkg-dev) finds the package's dependencies, CPack asks file
# which of its files are programs.
package_packages=(dpkg-dev file lintian)
# clang-tidy 22 leaves the system's headers (Qt's above all) unread, which
# makes it several times faster than Debian's default; the browser core's
# bindings and the Windows files are read with em++'s and MinGW-w64's headers;
# ESLint comes with the browser tests' npm packages.
lint_packages=(clang-tidy-22 emscripten g++-mingw-w64-x86-64 nodejs)
# libFuzzer comes with clang's runtime; llvm brings the symbolizer.
fuzz_packages=(clang libclang-rt-dev llvm)
# Debian's emscripten (its JavaScript tools and the WebAssembly checks run on
# node); GoogleTest's sources, built with it for the engine's tests; python3
# serves the built page.
web_packages=(emscripten googletest python3)

[ $# -gt 0 ] || set -- program test bench package web
packages=()
needs_locale=false
needs_npm_packages=false
for purpose in "$@"; do
  case $purpose in
    program) packages+=("${program_packages[@]}") ;;
    test) packages+=("${test_packages[@]}" "${package_packages[@]}"); needs_locale=true; needs_npm_packages=true ;;
    bench) packages+=("${bench_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    lint) packages+=("${lint_packages[@]}"); needs_npm_packages=true ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    *) echo "scripts/setup.sh: unknown purpose '$purpose' (program, test, bench, package, lint, fuzz or web)" >&2; exit 2 ;;
  esac
done
# Another node's own npm stands in for Debian's (which would conflict with it).
if $needs_npm_packages && ! command -v npm >/dev/null; then
  packages+=(npm)
fi
# One dpkg query and one awk keep this fast when nothing is missing; a
# package that two purposes need is asked for once.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
mapfile -t missing < <(printf '%s\n' "${packages[@]}" | awk -v installed="$installed" '
  BEGIN { n = split(installed, lines, "\n"); for (i = 1; i <= n; i++) { split(lines[i], f, " "); if (f[2] == "installed") present[f[1]] = 1 } }
  !present[$0] && !seen[$0]++')

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale test needs a locale whose decimal separator is a comma.
if $needs_locale && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The de_DE.UTF-8 locale is missing. Generate it with:"
    echo "  sudo sh -c 'echo de_DE.UTF-8 UTF-8 >> /etc/locale.gen && locale-gen'"
    exit 1
  fi
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

# The browser tests' npm packages, at the versions tests/web/package-lock.json
# locks, installed again only when the lock file has changed since. They stay
# beside the tests: the page itself needs nothing from outside web/.
web_tests=$(cd "$(dirname "$0")/../tests/web" && pwd)
if $needs_npm_packages && ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"; then
  echo "Installing the npm packages of tests/web/package-lock.json"
  npm ci --prefix "$web_tests" --ignore-scripts --no-audit --no-fund --loglevel=error
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
fi
