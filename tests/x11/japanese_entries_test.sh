#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An emoticon typed in Japanese through the text-input dialog and a short text
# of three lines written in the editor window: both in the files after the
# close, and back in their lists after a restart.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"
: > list1.dat
: > list2.dat
map_characters '（＾ω＾）' 'おはよう' 'こんにちは' || fail "no free keys for the Japanese text"

start_past_box "no exception box for the missing list3.dat"

# Page 1: 追加(A), the emoticon typed, OK.
xdotool windowactivate --sync "$id" key --clearmodifiers alt+a
dialog=$(wait_for_window '^文字列の入力$') || fail "no text-input dialog"
type_into "$dialog" '（＾ω＾）'
xdotool key Return
wait_gone "$dialog" || fail "the dialog stayed open"

# Page 3: 追加(A) opens the editor; three lines, then (T)確定 by Alt+T.
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+a
editor=$(wait_for_window '^短文の登録$') || fail "no editor window"
wait_for "434 302" outer_size "$editor" || fail "the editor's outer size"
type_into "$editor" 'おはよう'
xdotool key Return
xdotool type --delay 40 'こんにちは'
xdotool key Return
xdotool type --delay 40 'abc'
xdotool key --clearmodifiers alt+t
wait_gone "$editor" || fail "the editor stayed open"

close_program

emoticon=$(printf '（＾ω＾）' | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')
[ "$(od -An -tx1 list1.dat | tr -d ' \n')" = "${emoticon}0d0a" ] || fail "list1.dat: $(od -An -tx1 list1.dat)"
short=$(printf 'おはよう\r\nこんにちは\r\nabc' | iconv -f UTF-8 -t CP932 | od -An -tx1 | tr -d ' \n')
od -An -tx1 list3.dat | tr -d ' \n' | grep -q "$short" || fail "list3.dat lacks the short text"

# After a restart both are back: copied from their lists, they reach the clipboard.
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear again"
clipboard_hex() { xclip -o -selection clipboard | od -An -tx1 | tr -d ' \n'; }
# A click on the list's empty part, then the first entry by the keyboard.
xdotool windowactivate --sync "$id" mousemove --window "$id" 90 170 click 1
xdotool key Home Return
wait_for "$(printf '（＾ω＾）' | od -An -tx1 | tr -d ' \n')" clipboard_hex || fail "emoticon after the restart"
# Out of the list (it keeps Ctrl+Tab for itself), then two pages on.
xdotool key Tab ctrl+Tab ctrl+Tab
sleep 0.3
# The list's one entry, selected by the keyboard: the preview shows it.
xdotool mousemove --window "$id" 90 95 click 1
xdotool key ctrl+a Return
wait_for "$(printf 'おはよう\r\nこんにちは\r\nabc' | od -An -tx1 | tr -d ' \n')" clipboard_hex || fail "short text after the restart"

close_program
echo "PASS: japanese entries"
