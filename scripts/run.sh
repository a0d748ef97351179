#!/usr/bin/env bash
# Starts the program on the user's desktop, or says why it cannot.
set -u
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop display is available (DISPLAY is not set), so the converter window cannot be shown." >&2
  exit 1
fi
exec "$program"
