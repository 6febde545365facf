#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program killed (SIGKILL) at moments spread over the save of a 20 MiB
# list, and ended by a second SIGTERM while it saves: every state file stays
# whole, and after the next start nothing else is left in the folder.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

start_past_box "no box for the missing list1.dat"
close_program
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "(^_^) entry %07d\r\n", i }' > list1.dat
cp list1.dat "$work.list1"
trap 'rm -rf "$work" "$work.list1"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
request_close() { xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4 2>/dev/null; }

# How long a close takes here.
"$program" &
pid=$!
id=$(main_window "$pid") || fail "no main window"
start=$(now_ms)
request_close
wait "$pid" || fail "exit code $?"
took=$(($(now_ms) - start))
echo "a close with a 20 MiB list takes ${took} ms"

for i in $(seq 1 10); do
  "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "no main window before kill $i"
  request_close
  sleep "$(awk -v t="$took" -v i="$i" 'BEGIN { printf "%.3f", t * i / 11 / 1000 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  cmp -s list1.dat "$work.list1" || fail "list1.dat not whole after kill $i"
done

# A second signal while saving ends the program at once.
for _ in 1 2; do
  "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "no main window before the signals"
  request_close
  sleep "$(awk -v t="$took" 'BEGIN { printf "%.3f", t / 2 / 1000 }')"
  kill -TERM "$pid" 2>/dev/null
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  cmp -s list1.dat "$work.list1" || fail "list1.dat not whole after two signals"
done

"$program" &
pid=$!
id=$(main_window "$pid") || fail "no main window after the kills"
titled_windows | while read -r w; do is_dialog "$w" && fail "a box after the kills"; done
left=$(ls -A | tr '\n' ' ')
[ "$left" = "kimarune.ini list1.dat list2.dat list3.dat " ] || fail "left in the folder: $left"
close_program
echo "PASS: killed saves"
