#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real main window under a window manager: title, stacking, its outer size,
# the minimum size, maximizing, and a close request that ends the program.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

# A first start in an empty folder reports the missing list1.dat once.
start_past_box "no exception box for the missing list1.dat"

xprop -id "$id" _NET_WM_NAME | grep -q '"ぽけろっと"' || fail "title"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not always on top"
wait_for "290 240" outer_size "$id" || fail "declared outer size"

# Smaller than the minimum in both directions, then only in width.
xdotool windowsize "$id" 100 100
wait_for "290 240" outer_size "$id" || fail "minimum size"
xdotool windowsize "$id" 200 400
sleep 0.3
read -r ow oh < <(outer_size "$id")
[ "$ow" = 290 ] || fail "width set back to 290, got $ow"
[ "$oh" -gt 400 ] || fail "height kept as dragged, got $oh"

# A double click on the caption maximizes.
read -r cx cy < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
read -r _ _ top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
xdotool mousemove $((cx + 60)) $((cy - top / 2)) click --repeat 2 --delay 80 1
wait_for 1 sh -c "xprop -id $id _NET_WM_STATE | grep -c _NET_WM_STATE_MAXIMIZED_HORZ" || fail "maximize"
read -r mw mh < <(outer_size "$id")
[ "$mw" -ge 1200 ] && [ "$mh" -ge 700 ] || fail "maximized size $mw x $mh"

close_program

for f in list1.dat list2.dat list3.dat kimarune.ini; do [ -f "$f" ] || fail "$f not written"; done
[ ! -s list1.dat ] && [ ! -s list2.dat ] || fail "the empty lists were not written empty"
# Closed while maximized: the normal bounds and state 2.
read -r sw sh _ _ state < <(od -An -v -w20 -t d4 kimarune.ini)
[ "$sw $sh $state" = "290 $oh 2" ] || fail "placement holds $sw $sh state $state, not 290 $oh 2"

# The next start reads everything without a box and comes up maximized.
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear again"
wait_for 1 sh -c "xprop -id $id _NET_WM_STATE | grep -c _NET_WM_STATE_MAXIMIZED_HORZ" || fail "not maximized at start"
[ -z "$(for w in $(titled_windows); do is_dialog "$w" && echo "$w"; done)" ] || fail "a box at the second start"
close_program
echo "PASS: window"
