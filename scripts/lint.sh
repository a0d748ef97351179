#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over every source file of the
# project, as the build in the given folder compiles it. Any finding fails.
#   scripts/lint.sh <build directory> [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: scripts/lint.sh <build directory> [jobs]}
jobs=${2:-2}

folders='engine|pages|platform|main_window|shell|cli|fuzz|tests|bench'
run-clang-tidy -p "$build_dir" -j "$jobs" -quiet "^$(pwd)/($folders)/"
