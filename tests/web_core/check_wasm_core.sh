#!/bin/sh
# The WebAssembly core against the native one, run by CTest:
#   check_wasm_core.sh WEB_CASES_JSON SITE FUZZ_FOLDER VERSION_TEXT
# WEB_CASES_JSON writes the shared case tables and the stored fuzz inputs with
# the native core's answers; node loads SITE/drubin_core.mjs and asks it the same.
set -eu
if [ ! -f "$2/drubin_core.mjs" ]; then
  echo "check_wasm_core: $2/drubin_core.mjs is missing; build it with 'make web'" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" > "$work/cases.json"
"$1" --inputs "$3/corpus" "$3/regressions" > "$work/inputs.json"
node "$(dirname "$0")/check_wasm_core.mjs" "$2" "$4" "$work/cases.json" "$work/inputs.json"
