#!/usr/bin/env bash
# Started where there is no display, the program says so in one sentence on
# stderr and ends with a failure status instead of crashing.
# Usage: no_display.sh <drubin-converter>
set -u
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$1" 2>"$errors" >/dev/null
status=$?

fail() { echo "no-display: FAILED: $*" >&2; cat "$errors" >&2; exit 1; }
[ "$status" -ne 0 ] || fail "ended with status 0"
[ "$status" -lt 124 ] || fail "hung or crashed (status $status)"
[ "$(wc -l <"$errors")" -eq 1 ] || fail "expected exactly one line on stderr"
grep -qi 'display' "$errors" || fail "the message does not mention the display"
echo "no-display: status $status: $(cat "$errors")"
