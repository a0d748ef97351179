#!/usr/bin/env bash
# Started where there is no display, or where the X display named does not
# answer, the program says so in one sentence on stderr and ends with a
# failure status instead of crashing.
# Usage: no_display.sh <drubin-converter>
set -u
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() { echo "no-display: FAILED: $*" >&2; cat "$errors" >&2; exit 1; }

# expect_one_sentence <what the sentence mentions> <environment settings...>
expect_one_sentence() {
  local mentions=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$program" \
    2>"$errors" >/dev/null
  local status=$?
  [ "$status" -ne 0 ] || fail "ended with status 0 ($*)"
  [ "$status" -lt 124 ] || fail "hung or crashed (status $status, $*)"
  [ "$(wc -l <"$errors")" -eq 1 ] || fail "expected exactly one line on stderr ($*)"
  grep -qi "$mentions" "$errors" || fail "the message does not mention '$mentions' ($*)"
  echo "no-display: status $status: $(cat "$errors")"
}

program=$1
expect_one_sentence 'display'
expect_one_sentence 'does not answer' DISPLAY=:65000
