#!/usr/bin/env bash
# Turns the text of SVG pictures into glyph outlines, so that drawing them
# needs no font: each <text> becomes a <path> of the glyphs Qt draws for it on
# this machine. The files are rewritten in place, and each is checked to render
# as it did before. Usage: scripts/svg_text_to_paths.sh <file.svg>...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool_build=$(mktemp -d)
trap 'rm -rf "$tool_build"' EXIT

cmake -S "$root/scripts/svg_text_to_paths" -B "$tool_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tool_build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$tool_build/svg_text_to_paths" "$@"
