#!/usr/bin/env bash
# Makes sure every Debian package the build, the tests, the benchmarks and the
# program need is present, and that a comma-decimal locale exists for the
# locale test.
# Fast when everything is already there: it only asks dpkg.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick time procps valgrind
  at-spi2-core dbus python3-pyatspi
  fonts-dejavu-core fonts-liberation
  locales
  g++-mingw-w64-x86-64
)

# One dpkg query for all packages keeps this fast when nothing is missing.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  grep -qx "$package installed" <<<"$installed" || missing+=("$package")
done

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
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The de_DE.UTF-8 locale is missing. Generate it with:"
    echo "  sudo sh -c 'echo de_DE.UTF-8 UTF-8 >> /etc/locale.gen && locale-gen'"
    exit 1
  fi
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
