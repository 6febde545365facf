#!/usr/bin/env bash
# What people do with a list beyond its buttons, with the real mouse and keys:
# a double-click copies an entry, a drag moves it, Ctrl+Z takes back a
# confirmed delete; list1.dat after the close holds the result.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
with_session_bus "$0" "$@"
begin_case "$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
printf 'aaa\r\nbbb\r\nccc\r\n' > list1.dat
: > list2.dat

start_past_box "no box for the missing list3.dat"
top=$(page_top "$pid") || fail "no page tabs"
read -r wx _ < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
x=$((wx + 40))
row() { list_row_y "$top" "$1"; }
clipboard_text() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }

# A double-click on bbb copies it alone.
xdotool windowactivate --sync "$id" mousemove "$x" "$(row 1)" click --repeat 2 --delay 80 1
wait_for "bbb" clipboard_text || fail "double-click did not copy the entry"

# aaa dragged below ccc: bbb ccc aaa.
xdotool mousemove "$x" "$(row 0)" click 1 mousedown 1
for step in 4 8 12 16 20 24 28 32 36; do xdotool mousemove "$x" $(($(row 0) + step)); sleep 0.05; done
xdotool mousemove "$x" $(($(row 2) + 4)); sleep 0.2
xdotool mouseup 1
sleep 0.3

# bbb deleted (the question answered Yes), then taken back with Ctrl+Z.
xdotool mousemove "$x" "$(row 0)" click 1 key Delete
box=$(wait_for_window '^確認$') || fail "no delete question"
xdotool windowactivate --sync "$box" key alt+y
wait_gone "$box" || fail "the question stayed open"
xdotool windowactivate --sync "$id" key ctrl+z
sleep 0.3

close_program
[ "$(od -An -c list1.dat | tr -s ' ')" = "$(printf 'bbb\r\nccc\r\naaa\r\n' | od -An -c | tr -s ' ')" ] ||
  fail "list1.dat: $(od -c list1.dat)"
echo "PASS: list gestures"
