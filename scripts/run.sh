#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program in its data folder, or says plainly why it cannot.
# The program keeps its files in the folder it starts in; this one is
# $XDG_DATA_HOME/pokerotto (~/.local/share/pokerotto), made on first use, the
# same folder the desktop menu's entry starts it in.
set -eu
program=$(readlink -f "$1")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pokerotto is a desktop program and needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "Run 'make run' from a terminal inside your desktop, or 'make test' to test without one." >&2
  exit 1
fi
data=${XDG_DATA_HOME:-$HOME/.local/share}/pokerotto
mkdir -p "$data"
cd "$data"
echo "pokerotto keeps its files in $data"
exec "$program"
