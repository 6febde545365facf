#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A short text written through a real Japanese input method (ibus with Anthy):
# romaji typed in the editor window, converted with Space and taken with Enter,
# reaches list3.dat as the converted text, not as the romaji. Then the same
# typed into page 1's list filters it by the converted text.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
with_session_bus "$0" "$@"
begin_case "$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
printf 'kao-x\r\nかお\r\n顔文字\r\n（＾ω＾）\r\n' | iconv -f UTF-8 -t CP932 > list1.dat
: > list2.dat
start_input_method

start_past_box "no exception box for the missing list3.dat"

# Page 3: 追加(A) opens the editor; かお converted, then (T)確定 by Alt+T.
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+a
editor=$(wait_for_window '^短文の登録$') || fail "no editor window"
xdotool windowactivate --sync "$editor"
sleep 0.3
type_japanese kao
xdotool key --clearmodifiers alt+t
wait_gone "$editor" || fail "the editor stayed open"

# Page 1: a click on the list, かお typed and converted there. The list hands
# the composition to its filter field, which ends with the focus and 顔; the
# list shows 顔文字 alone, and Enter in the field copies it.
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+shift+Tab ctrl+shift+Tab
sleep 0.3
xdotool mousemove --window "$id" 90 200 click 1
sleep 0.3
type_japanese kao
wait_for '顔' focused_text "$pid" || fail "the filter field does not hold 顔"
shown() { /usr/bin/python3 "$here/shown_list.py" "$pid" | grep '^row'; }
wait_for 'row 顔文字' shown || fail "the list does not show 顔文字 alone"
xdotool key Return
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
wait_for '顔文字' clipboard || fail "Enter did not copy 顔文字"

close_program

# Anthy's first candidate for かお, learning nothing before (its own HOME):
# 顔 as the list's one entry (a string of its CP932 bytes after their
# count), neither the romaji nor the kana.
hex=$(od -An -v -tx1 list3.dat | tr -d ' \n')
entry=$(printf '顔' | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')
case "$hex" in
  *"$(printf 'Items.Strings' | od -An -tx1 | tr -d ' \n')0106$(printf %02x $((${#entry} / 2)))${entry}00"*) ;;
  *) fail "list3.dat lacks 顔 as its one entry: $hex" ;;
esac
echo "PASS: input method"
