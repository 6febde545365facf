#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Right after start the focus is on the tabs; the page's list keys work from
# there without a click: Ctrl+A and Ctrl+C copy the whole list, Insert adds.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

start_past_box "no box for the missing list1.dat"
close_program
printf 'one\r\ntwo\r\n' > list1.dat

"$program" &
pid=$!
id=$(main_window "$pid") || fail "no main window"
xdotool windowactivate --sync "$id"
sleep 0.3
xdotool key --clearmodifiers ctrl+a ctrl+c
clipboard_bytes() { xclip -o -selection clipboard | od -An -c | tr -s ' '; }
wait_for "$(printf 'one\r\ntwo' | od -An -c | tr -s ' ')" clipboard_bytes || fail "Ctrl+A, Ctrl+C on the tabs"

xdotool key --clearmodifiers Insert
dialog=$(wait_for_window '^文字列の入力$') || fail "Insert on the tabs opened no dialog"
type_into "$dialog" 'three'
xdotool key Return
wait_gone "$dialog" || fail "the dialog stayed open"
close_program
[ "$(cat list1.dat)" = $'one\r\ntwo\r\nthree\r' ] || fail "list1.dat: $(od -c list1.dat)"
echo "PASS: keys on the tabs"
