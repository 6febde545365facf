#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A damaged list3.dat at start: the box, and no stored entry is lost at the
# close, whether the list was changed in between or not.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"
: > list1.dat
: > list2.dat

# A store with one short text, written by the program itself.
start_past_box "no box for the missing list3.dat"
add_short_text() {
  xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
  sleep 0.3
  xdotool key --clearmodifiers alt+a
  local editor
  editor=$(wait_for_window '^短文の登録$') || fail "no editor window"
  type_into "$editor" "$1"
  xdotool key --clearmodifiers alt+t
  wait_gone "$editor" || fail "the editor stayed open"
}
add_short_text 'first text'
close_program
grep -q 'first text' list3.dat || fail "the store lacks its text"

# Cut inside its last record.
size=$(stat -c %s list3.dat)
head -c $((size - 5)) list3.dat > damaged
cp damaged list3.dat

# Unchanged: the damaged file stays exactly as it was.
start_past_box "no box for the damaged list3.dat"
close_program
cmp -s list3.dat damaged || fail "the damaged store was overwritten"
[ ! -e list3.dat.bak ] || fail "a backup although nothing changed"

# Changed: the new list is saved and the damaged bytes are kept beside it.
start_past_box "no box for the damaged list3.dat"
add_short_text 'second text'
close_program
cmp -s list3.dat.bak damaged || fail "list3.dat.bak does not hold the damaged store"
grep -q 'second text' list3.dat || fail "the new list was not saved"
echo "PASS: damaged store"
