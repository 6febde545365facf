#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Told to end by a signal (a logout without a session manager, a closed
# terminal, Ctrl+C), the program saves what was changed and ends with 0, also
# while a dialog is open; a save that fails is told on standard error, with a
# status that is not 0. A private list file keeps its mode, and so does its backup.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

start_past_box "no box for the missing list1.dat"
close_program
chmod 600 list1.dat

for sig in TERM HUP INT; do
  # A shell starts background jobs with SIGINT ignored; a terminal does not.
  env --default-signal=INT "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "SIG$sig: no main window"
  add_entry "by$sig"
  case $sig in
    # Another program writes the file meanwhile: it is kept as a backup.
    TERM) printf 'another program\r\n' > list1.dat ;;
    # A dialog waits for an answer that nobody gives.
    HUP)
      xdotool windowactivate --sync "$id" key --clearmodifiers alt+a
      wait_for_window '^文字列の入力$' >/dev/null || fail "no text-input dialog" ;;
  esac
  kill -s "$sig" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "SIG$sig: exit status $status"
done
[ "$(cat list1.dat)" = $'byTERM\r\nbyHUP\r\nbyINT\r' ] || fail "list1.dat: $(od -c list1.dat)"
[ "$(cat list1.dat.bak)" = $'another program\r' ] || fail "list1.dat.bak: $(od -c list1.dat.bak)"
[ "$(stat -c %a list1.dat list1.dat.bak)" = $'600\n600' ] || fail "modes: $(stat -c '%n %a' list1.dat*)"

# A save that cannot be made: the files stay whole and the end says so.
cp list2.dat list2.before
"$program" 2>stderr &
pid=$!
id=$(main_window "$pid") || fail "no main window"
add_entry "lost"
rm list1.dat && mkdir list1.dat
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" != 0 ] || fail "a failed save ended with 0"
grep -q 'list1.dat' stderr || fail "standard error does not name the file: $(cat stderr)"
cmp -s list2.dat list2.before || fail "list2.dat was written after the failed step"
echo "PASS: signals"
