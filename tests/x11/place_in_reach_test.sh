#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A stored place whose caption lies on no screen (a larger monitor unplugged,
# a place above the top) brings the window wholly onto the screen; a window
# partly off the screen whose caption can still be grabbed comes up exactly
# where it was. The file keeps its bytes until the window closes.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

start_past_box "no box for the missing list1.dat"
close_program
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')

# stored bounds, then the bounds expected ("inside": anywhere wholly on the screen)
while read -r stored expected; do
  put_placement ${stored//,/ } 0
  before=$(stored_placement)
  "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "$stored: no main window"
  [ "$(stored_placement)" = "$before" ] || fail "$stored: kimarune.ini rewritten at start"
  if [ "$expected" = inside ]; then
    sleep 0.5
    read -r l t w h < <(outer_bounds "$id")
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ $((l + w)) -le "$screen_w" ] && [ $((t + h)) -le "$screen_h" ] ||
      fail "$stored: at $l $t $w $h, not wholly on the ${screen_w}x$screen_h screen"
  else
    wait_for "${expected//,/ }" outer_bounds "$id" || fail "$stored: not placed as stored"
  fi
  close_program
done <<LIST
300,250,2500,1600 inside
300,250,300,-200 inside
300,250,$((screen_w - 100)),$((screen_h - 100)) $((screen_w - 100)),$((screen_h - 100)),300,250
LIST
echo "PASS: a stored place within reach"
