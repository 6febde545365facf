#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The stored placement restored exactly, the bounds read from outside as the
# window manager's geometry plus the frame: a window maximized and restored
# keeps its normal bounds at every size, the minimum included, a window
# started maximized returns to its stored normal bounds, one started minimized
# and closed so keeps its bounds run after run, and one stored below the
# minimum comes up at the minimum at its stored place.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

# All four files, so that the starts below show no box.
start_past_box "no box for the missing list1.dat"
close_program

start() {
  "$program" &
  pid=$!
  for _ in $(seq 100); do
    id=$(xdotool search --all --pid "$pid" --name '^ぽけろっと$' 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no main window"
}
is_state() { xprop -id "$id" _NET_WM_STATE | grep -c "$1"; }

maximize() {
  wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
  wait_for 1 is_state _NET_WM_STATE_MAXIMIZED_HORZ || fail "$1: not maximized"
}

# Maximized and restored by the window manager, then closed; maximized again
# and closed so. The maximized frame is thinner than the normal one, which
# must not leak into the normal bounds; whether it would depends on when the
# window manager's messages arrive, hence three rounds.
for size in "290 240" "320 240" "400 300"; do
  read -r w h <<< "$size"
  put_placement "$w" "$h" 50 60 0
  start
  wait_for "50 60 $w $h" outer_bounds "$id" || fail "$w x $h: not at the stored bounds at start"
  for cycle in 1 2 3; do
    maximize "$w x $h"
    wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
    wait_for 0 is_state _NET_WM_STATE_MAXIMIZED_HORZ || fail "$w x $h: not restored"
    wait_for "50 60 $w $h" outer_bounds "$id" || fail "$w x $h: restored away from the normal bounds, cycle $cycle"
  done
  close_program
  [ "$(stored_placement)" = "$w $h 50 60 0" ] || fail "$w x $h: stored after restoring: $(stored_placement)"
  start
  wait_for "50 60 $w $h" outer_bounds "$id" || fail "$w x $h: not at the stored bounds at the next start"
  maximize "$w x $h"
  close_program
  [ "$(stored_placement)" = "$w $h 50 60 2" ] || fail "$w x $h: stored while maximized: $(stored_placement)"
done

# Started maximized, then restored by a double click on the caption as a user would.
for stored in "300 250 70 80" "290 240 50 60"; do
  read -r w h l t <<< "$stored"
  put_placement "$w" "$h" "$l" "$t" 2
  start
  wait_for 1 is_state _NET_WM_STATE_MAXIMIZED_HORZ || fail "$w x $h: not maximized at start"
  read -r cx cy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  read -r _ _ top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xdotool mousemove $((cx + 60)) $((cy - top / 2)) click --repeat 2 --delay 80 1
  wait_for 0 is_state _NET_WM_STATE_MAXIMIZED_HORZ || fail "$w x $h: not restored"
  wait_for "$l $t $w $h" outer_bounds "$id" || fail "$w x $h: restored away from the stored normal bounds"
  close_program
  [ "$(stored_placement)" = "$w $h $l $t 0" ] || fail "$w x $h: stored after restoring: $(stored_placement)"
done

# Minimized, closed without being restored, twice: nothing creeps.
put_placement 300 250 70 80 1
for run in 1 2; do
  start
  wait_for 1 is_state _NET_WM_STATE_HIDDEN || fail "run $run: not minimized at start"
  wmctrl -i -c "$id"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  wait "$pid" || fail "run $run: exit code $?"
  [ "$(stored_placement)" = "300 250 70 80 1" ] || fail "run $run: stored $(stored_placement)"
done
# Restored by the user, it shows at those bounds.
start
wmctrl -i -a "$id"
wait_for "70 80 300 250" outer_bounds "$id" || fail "a minimized start restored away from its bounds"
close_program

# Below the minimum: the minimum size, at the stored place.
put_placement 100 100 70 80 0
start
wait_for "70 80 290 240" outer_bounds "$id" || fail "a stored width of 100"
close_program
[ "$(stored_placement)" = "290 240 70 80 0" ] || fail "stored after a start below the minimum: $(stored_placement)"
echo "PASS: placement"
