#!/usr/bin/env bash
# Renders the icon's SVG as the PNGs the web page's manifest and Apple's home
# screen want: web/page/icons/icon-192.png and icon-512.png as the icon is,
# and two that fill their square to the edge with the icon's own background
# (icon-maskable-512.png, whose drawing stays inside the circle a launcher
# may cut out, and apple-touch-icon.png, since iOS fills clear corners black).
# Usage: scripts/render_web_icons.sh [output folder]   (default: web/page/icons)
# Needs rsvg-convert (package librsvg2-bin).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
svg=$root/assets/icons/drubin-converter.svg
output=${1:-$root/web/page/icons}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() {  # <svg file> <size> <png name>
  rsvg-convert --width "$2" --height "$2" --format png --output "$output/$3" "$1"
}

# The icon's drawing, inset in a square of its background colour.
full_bleed() {  # <square size> <drawing size> <png name>
  local background inset drawing=$work/full-bleed.svg
  background=$(sed -n 's/.*<rect width="32" height="32" rx="[0-9.]*" fill="\(#[0-9a-fA-F]*\)".*/\1/p' "$svg")
  [ -n "$background" ] || { echo "render_web_icons.sh: no background square in $svg" >&2; exit 1; }
  inset=$((($1 - $2) / 2))
  {
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$1\" height=\"$1\" viewBox=\"0 0 $1 $1\">"
    echo "<rect width=\"$1\" height=\"$1\" fill=\"$background\"/>"
    echo "<svg x=\"$inset\" y=\"$inset\" width=\"$2\" height=\"$2\" viewBox=\"0 0 32 32\">"
    sed '1d;$d' "$svg"
    echo "</svg></svg>"
  } >"$drawing"
  render "$drawing" "$1" "$3"
}

render "$svg" 192 icon-192.png
render "$svg" 512 icon-512.png
full_bleed 512 320 icon-maskable-512.png
full_bleed 180 160 apple-touch-icon.png
