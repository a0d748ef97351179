#!/bin/sh
# Cross-compiles the Windows way of finding the system-information tool with
# MinGW-w64: the registry look-up linked against advapi32, and the file that
# makes it this system's tool. Exits 77 (CTest: skipped) when the cross
# compiler is not installed.
# Usage: mingw_registry_check.sh <source root> <output folder>
set -eu
source_root=$1
output=$2

compiler=$(command -v x86_64-w64-mingw32-g++ || true)
if [ -z "$compiler" ]; then
  echo "x86_64-w64-mingw32-g++ is not installed (package g++-mingw-w64-x86-64); skipping"
  exit 77
fi

mkdir -p "$output"
set -- -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$source_root"
# Its file check and launch are Qt's, which is not built for Windows here:
# this file is only compiled.
"$compiler" "$@" -fsyntax-only "$source_root/shell/about/this_system_tool_windows.cpp"
exec "$compiler" "$@" \
  "$source_root/platform/desktop/registry_windows.cpp" \
  "$source_root/shell/about/registry_tool.cpp" \
  "$source_root/tests/shell/about/windows_registry_check.cpp" \
  -ladvapi32 -o "$output/windows_registry_check.exe"
