#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under the window manager with-x-server.sh was given: the main window stays
# on top, comes up at its stored outer bounds exactly, and restarts write the
# very bytes they read, so nothing creeps from one start to the next however
# and whenever the window manager tells its frame.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

# All four files, so that the starts below show no box.
start_past_box "no box for the missing list1.dat"
close_program

put_placement 300 250 70 80 0
stored=$(od -An -v -tx1 kimarune.ini)
for cycle in 1 2 3; do
  "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "cycle $cycle: no main window"
  # Without a caption (KWin without its decoration plugin) exact bounds
  # would prove nothing.
  caption=0
  for _ in $(seq 50); do
    read -r _ _ caption _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ "${caption:-0}" -gt 0 ] && break
    sleep 0.1
  done
  [ "${caption:-0}" -gt 0 ] || { echo "SKIP: $X11_WM gives the window no caption here" >&2; kill "$pid"; exit 77; }
  wait_for 1 sh -c "xprop -id $id _NET_WM_STATE | grep -c _NET_WM_STATE_ABOVE" ||
    fail "cycle $cycle: not kept on top"
  wait_for "70 80 300 250" outer_bounds "$id" || fail "cycle $cycle: not at the stored bounds"
  close_program
  [ "$(od -An -v -tx1 kimarune.ini)" = "$stored" ] ||
    fail "cycle $cycle: stored $(stored_placement) instead of 300 250 70 80 0"
done
echo "PASS: desktops ($X11_WM)"
