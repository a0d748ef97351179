#!/usr/bin/env bash
# Draws the picture of a scale rule sheet that README.md shows: the built
# drubin-convert writes an HO sheet as PDF, and pdftoppm renders it as a PNG,
# as a printer would see it.
# Usage: scripts/render_rule_sheet.sh [build folder] [output folder]
#        (defaults: build and docs/pictures)
# Needs pdftoppm (package poppler-utils).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
output=${2:-$root/docs/pictures}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's picture is of the English sheet, whatever the desktop speaks.
LC_ALL=C.UTF-8 LANGUAGE= "$build/cli/drubin-convert" rule --scale HO --output "$work/rule.pdf"
# 60 dpi keeps the picture small while the numbers stay readable.
pdftoppm -r 60 -gray -png -singlefile "$work/rule.pdf" "$output/rule-sheet"
