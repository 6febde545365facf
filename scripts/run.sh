#!/usr/bin/env bash
# Starts the program, or says plainly why it cannot.
set -eu
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pokerotto is a desktop program and needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Run 'make run' from a terminal inside your desktop, or 'make test' to test without one." >&2
  exit 1
fi
exec "$program"
