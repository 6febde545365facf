#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One window per data folder: a second start in the folder shows the running
# window (a minimized one restored to its stored bounds) and ends with 0
# without a window of its own; a start in another folder opens its own; a
# copy killed with SIGKILL does not stop the next start.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"
# Sockets of this case only, away from anything else running.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" data other
cd data || exit 1

# All four files, so that the starts below show no box.
start_past_box "no box for the missing list1.dat"
close_program

# The main window of the process $1, visible or not.
any_window_of() {
  xdotool search --all --pid "$1" --name '^ぽけろっと$' 2>/dev/null | head -1
}
is_state() { xprop -id "$id" _NET_WM_STATE | grep -c "$1"; }

put_placement 320 260 60 70 1
"$program" &
pid=$!
for _ in $(seq 100); do id=$(any_window_of "$pid"); [ -n "$id" ] && break; sleep 0.1; done
[ -n "$id" ] || fail "no main window"
wait_for 1 is_state _NET_WM_STATE_HIDDEN || fail "not minimized at start"

timeout 20 "$program" || fail "the second start ended with $?"
wait_for 0 is_state _NET_WM_STATE_HIDDEN || fail "the running window was not restored"
wait_for "60 70 320 260" outer_bounds "$id" || fail "restored away from its stored bounds"
wait_for "$id" xdotool getactivewindow || fail "the running window was not activated"
[ "$(titled_windows)" = "$id" ] || fail "another window besides the running one: $(titled_windows)"
kill -0 "$pid" || fail "the running copy ended"

# Another folder: a copy of its own, side by side.
first_pid=$pid first_id=$id
cp list1.dat list2.dat list3.dat ../other/
cd ../other || exit 1
"$program" &
pid=$!
id=$(main_window "$pid") || fail "no window of its own in another folder"
kill -0 "$first_pid" || fail "the first copy ended"
close_program
pid=$first_pid id=$first_id
cd ../data || exit 1
close_program

# A stale socket left by SIGKILL is taken over by the next start.
"$program" &
killed=$!
main_window "$killed" >/dev/null || fail "no main window before the kill"
kill -KILL "$killed"
wait "$killed" 2>/dev/null
"$program" &
pid=$!
id=$(main_window "$pid") || fail "no window after a copy was killed"
timeout 20 "$program" || fail "the start after the takeover ended with $?"
[ "$(titled_windows)" = "$id" ] || fail "the start after the takeover opened a window"
close_program
echo "PASS: single window"
