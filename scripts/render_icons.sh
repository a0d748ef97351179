#!/usr/bin/env bash
# Renders the icon's SVG as the PNGs the hicolor icon theme wants beside it:
# assets/icons/drubin-converter-<size>.png, one for each size below.
# Usage: scripts/render_icons.sh [output folder]   (default: assets/icons)
# Needs rsvg-convert (package librsvg2-bin).
set -euo pipefail

sizes=(16 32 48 64 128 256)
icons=$(cd "$(dirname "$0")/../assets/icons" && pwd)
output=${1:-$icons}

for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$output/drubin-converter-$size.png" "$icons/drubin-converter.svg"
done
