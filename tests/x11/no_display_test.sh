#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No display to open the window on: the program says what it looked for in
# one line, ends with a status that is not 0 and no abort, and creates nothing
# in its folder. Runs without an X server of its own.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

# No display set; one set that nobody answers; the user's platform that cannot start.
while IFS='|' read -r name settings expected; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" $settings "$program" >out 2>err || status=$?
  [ "$status" != 0 ] || fail "$name: exit status 0"
  [ "$status" -lt 128 ] || fail "$name: ended by a signal ($status)"
  [ "$(wc -l < err)" = 1 ] || fail "$name: not one line: $(cat err)"
  grep -q "^pokerotto: .*$expected" err || fail "$name: $(cat err)"
  rm -f out err
  [ -z "$(ls -A)" ] || fail "$name: left in the folder: $(ls -A)"
done <<LIST
nothing set||DISPLAY nor WAYLAND_DISPLAY
a display nobody answers|DISPLAY=:9876|DISPLAY=:9876
a Wayland display nobody answers|WAYLAND_DISPLAY=nowhere-9876|WAYLAND_DISPLAY=nowhere-9876
the user's platform|QT_QPA_PLATFORM=wayland|QT_QPA_PLATFORM=wayland
LIST
echo "PASS: no display"
