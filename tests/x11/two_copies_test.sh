#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two copies of the program in one folder: the first adds an entry and is
# closed, the second, which read list1.dat before, adds its own and is closed
# after it. Neither entry is lost: one is in list1.dat, the other in its backup.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

# All four files, so that both copies start without a box.
start_past_box "no box for the missing list1.dat"
close_program

"$program" &
pid_a=$!
id_a=$(main_window "$pid_a") || fail "the first copy's window did not appear"
# A second start in the folder would only bring up the first window; with a
# runtime directory of its own the second copy cannot see the first, as a
# copy on another machine sharing the folder cannot, where these rules are
# all that keeps the lists.
mkdir -m 700 "$work/runtime-b"
XDG_RUNTIME_DIR=$work/runtime-b "$program" &
pid_b=$!
id_b=$(main_window "$pid_b") || fail "the second copy's window did not appear"

pid=$pid_a id=$id_a
add_entry 'fromA'
close_program
[ "$(cat list1.dat)" = $'fromA\r' ] || fail "list1.dat after the first copy: $(od -c list1.dat)"

pid=$pid_b id=$id_b
add_entry 'fromB'
close_program
[ "$(cat list1.dat)" = $'fromB\r' ] || fail "list1.dat after the second copy: $(od -c list1.dat)"
[ "$(cat list1.dat.bak)" = $'fromA\r' ] || fail "list1.dat.bak does not hold the first copy's list"
for f in list2.dat list3.dat; do [ ! -e "$f.bak" ] || fail "$f.bak although nobody else changed $f"; done
echo "PASS: two copies"
