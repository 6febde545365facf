#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two monitors side by side at different scales, as KDE Plasma sets them per
# screen: a window stored across the boundary comes back where it was, and
# restarts write the very bytes they read, whichever screen has the larger
# scale. Run by with-x-server.sh with X11_SERVER=dummy and X11_MONITORS=2.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

[ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = 2 ] || fail "not two monitors: $(xrandr --listmonitors)"

# All four files, so that the starts below show no box.
start_past_box "no box for the missing list1.dat"
close_program

# Two 1600x1080 monitors side by side. Qt keeps a scaled screen's corner
# where it is and scales the rest: at "1;2" the right one spans 1600..2400,
# at "2;1" the left one 0..800. Each row: the scales (left;right), the stored
# width,height,left,top,state and what the first start keeps of it ("=" for
# all). A place whose middle falls between the two screens' areas cannot come
# back as it was: it moves wholly onto the screen it touches, at its size.
while read -r scales stored kept; do
  [ "$kept" = "=" ] && kept=$stored
  export QT_SCREEN_SCALE_FACTORS=$scales
  put_placement ${stored//,/ }
  bounds=""
  for cycle in 1 2 3; do
    "$program" &
    pid=$!
    id=$(main_window "$pid") || fail "$scales $stored, cycle $cycle: no main window"
    # Where the window manager has it once it is framed, in the screen's pixels.
    for _ in $(seq 50); do
      [ -n "$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')" ] && break
      sleep 0.1
    done
    sleep 0.5
    if [ -z "$bounds" ]; then
      bounds=$(outer_bounds "$id")
    else
      wait_for "$bounds" outer_bounds "$id" || fail "$scales $stored, cycle $cycle: moved from $bounds"
    fi
    close_program
    [ "$(stored_placement)" = "${kept//,/ }" ] ||
      fail "$scales $stored, cycle $cycle: stored $(stored_placement) instead of ${kept//,/ }"
  done
done <<LIST
1;2 290,240,1500,200,0 =
2;1 290,240,1500,200,0 =
1;1 290,240,1500,200,0 =
1;2 290,240,300,200,0 =
1;2 290,240,1700,100,0 =
2;1 291,241,600,101,0 =
2;1 290,240,700,200,0 290,240,510,200,0
1;2 290,240,1555,555,0 290,240,1310,555,0
LIST
echo "PASS: two monitors at different scales"
