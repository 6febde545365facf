#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Emoticons typed into the real text-input dialog, two of them selected and
# copied, and the clipboard read from outside the program.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

start_past_box "no exception box for the missing list1.dat"

add_entry '(^_^)'
add_entry 'abc'
add_entry 'xyz'

# A click on the list's empty part below the entries, then the first two
# entries by the keyboard.
xdotool windowactivate --sync "$id" mousemove --window "$id" 90 170 click 1
xdotool key Home shift+Down
# Enter presses the page's default button: the copy.
xdotool key Return
clipboard_bytes() { xclip -o -selection clipboard | od -An -c | tr -s ' '; }
wait_for "$(printf '(^_^)\r\nabc' | od -An -c | tr -s ' ')" clipboard_bytes || fail "clipboard"

close_program
[ "$(od -An -c list1.dat | tr -s ' ')" = "$(printf '(^_^)\r\nabc\r\nxyz\r\n' | od -An -c | tr -s ' ')" ] \
  || fail "list1.dat: $(od -c list1.dat)"
echo "PASS: clipboard"
