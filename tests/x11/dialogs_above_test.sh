#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Over the maximized always-on-top main window, the windows it opens come up
# in front of it: the short-text editor, the text-input dialog and a question
# box are each transient for the main window, stacked above it and the window
# a click at their centre reaches.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"
printf 'aaa\r\n' > list1.dat
: > list2.dat

start_past_box "no box for the missing list3.dat"
wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
wait_for 1 sh -c "xprop -id $id _NET_WM_STATE | grep -c _NET_WM_STATE_MAXIMIZED_HORZ" || fail "not maximized"

# The managed windows from the bottom up, in decimal.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, */\n/g' | while read -r w; do printf '%d\n' "$w"; done
}

# The window's frame: its ancestor that is a child of the root, in decimal.
frame_of() {
  local window=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in $(seq 10); do
    parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
    [ "$((parent))" = "$((root))" ] && { echo "$((window))"; return 0; }
    window=$parent
  done
  return 1
}

# How the window $1 stands to the main window: whom it is transient for,
# whether it is stacked above the main window, which window is under its centre.
standing() {
  local owner order x y w h WINDOW=""
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
  order=$(stacking | grep -n -x -e "$1" -e "$id" | cut -d: -f2 | tr '\n' ' ')
  read -r x y w h < <(outer_bounds "$1")
  eval "$(xdotool mousemove $((x + w / 2)) $((y + h / 2)) getmouselocation --shell)"
  # xdotool names the frame there under openbox, the window itself under
  # KWin and mutter.
  [ "$WINDOW" = "$(frame_of "$1")" ] && WINDOW=$1
  echo "transient for ${owner:+$((owner))}, stacked $order, under its centre $WINDOW"
}
expected() { echo "transient for $id, stacked $id $1 , under its centre $1"; }

# 短文: 追加 opens the editor; 破棄 closes it.
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+a
editor=$(wait_for_window '^短文の登録$') || fail "no editor window"
wait_for "$(expected "$editor")" standing "$editor" || fail "the editor is not in front of the main window"
wait_for "434 302" outer_size "$editor" || fail "the editor's outer size"
xdotool windowactivate --sync "$editor" key --clearmodifiers alt+f
wait_gone "$editor" || fail "the editor stayed open"

# Page 1: 追加 opens the text-input dialog; Escape cancels it.
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+shift+Tab ctrl+shift+Tab
sleep 0.3
xdotool key --clearmodifiers alt+a
dialog=$(wait_for_window '^文字列の入力$') || fail "no text-input dialog"
wait_for "$(expected "$dialog")" standing "$dialog" || fail "the text-input dialog is not in front of the main window"
xdotool windowactivate --sync "$dialog" key Escape
wait_gone "$dialog" || fail "the dialog stayed open"

# The entry selected, 削除 asks first; No keeps it.
xdotool windowactivate --sync "$id" mousemove --window "$id" 90 170 click 1
xdotool key Home Delete
box=$(wait_for_window '^確認$') || fail "no delete question"
wait_for "$(expected "$box")" standing "$box" || fail "the question is not in front of the main window"
xdotool windowactivate --sync "$box" key alt+n
wait_gone "$box" || fail "the question stayed open"

close_program
[ "$(od -An -c list1.dat | tr -s ' ')" = "$(printf 'aaa\r\n' | od -An -c | tr -s ' ')" ] || fail "list1.dat: $(od -c list1.dat)"
echo "PASS: dialogs above"
