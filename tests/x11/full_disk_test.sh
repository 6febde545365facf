#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A full disk at close, as a file-size limit on the running program, for small
# files as for large ones and at every step: the write error box, the window
# stays open and every old file stays whole; with the limit lifted the next
# close saves everything.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

keep_copies() { for f in "$@"; do cp "$f" "$f.before"; done; }

# Closes under a file-size limit of $1 bytes: the box, the window still
# there, the files named after the limit as they were, nothing else written.
failed_close() {
  local limit=$1; shift
  prlimit --pid "$pid" --fsize="$limit": || fail "prlimit"
  xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
  local box
  box=$(exception_box) || fail "limit $limit: no write error box"
  dismiss_box "$box" || fail "limit $limit: the box did not close"
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "limit $limit: the program ended on a failed save"
  main_window >/dev/null || fail "limit $limit: the main window is gone"
  for f in "$@"; do
    cmp -s "$f" "$f.before" || fail "limit $limit: $f changed by the failed save"
  done
  local extra
  extra=$(ls -A | grep -v -e '^list[123]\.dat$' -e '^kimarune\.ini$' -e '\.before$')
  [ -z "$extra" ] || fail "limit $limit: leftovers: $extra"
}

lift_limit_and_close() {
  prlimit --pid "$pid" --fsize=unlimited: || fail "prlimit"
  close_program
}

# Small files: a list1.dat of 400 bytes, cut at its first bytes and at its last.
for i in $(seq 20); do printf '(^_^) number %05d\r\n' "$i"; done > list1.dat
printf 'b\r\n' > list2.dat
[ "$(stat -c %s list1.dat)" -eq 400 ] || fail "list1.dat is not 400 bytes"
keep_copies list1.dat list2.dat
start_past_box "no box for the missing list3.dat"
failed_close 50 list1.dat list2.dat
failed_close 399 list1.dat list2.dat
[ ! -e list3.dat ] && [ ! -e kimarune.ini ] || fail "later files written after the failure"
lift_limit_and_close
cmp -s list1.dat list1.dat.before || fail "list1.dat changed"
for f in list3.dat kimarune.ini; do [ -s "$f" ] || fail "$f not written"; done

# A small list3.dat, cut after list1.dat and list2.dat were saved.
printf 'a\r\n' > list1.dat
keep_copies list3.dat kimarune.ini
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear"
failed_close 100 list3.dat kimarune.ini
lift_limit_and_close

# A large list1.dat.
for i in $(seq 5000); do printf '(^_^) number %d\r\n' "$i"; done > list1.dat
keep_copies list1.dat list2.dat list3.dat kimarune.ini
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear"
failed_close 4096 list1.dat list2.dat list3.dat kimarune.ini
lift_limit_and_close
cmp -s list1.dat list1.dat.before || fail "list1.dat changed"
echo "PASS: full disk"
