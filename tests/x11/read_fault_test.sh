#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# list1.dat on a failing medium: its reads fail part-way. The start reports
# it as not readable, never as a shorter list; a close while it still cannot
# be read replaces nothing and keeps the window open; once the fault is gone
# the close keeps the file whole as a backup before it saves.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
begin_case "$1"

cc -shared -fPIC -o failing_read.so "$here/failing_read.c" -ldl || fail "the read shim did not build"
start_past_box "no box for the missing list1.dat"
close_program
printf 'one\r\ntwo\r\nthree\r\n' > list1.dat
cp list1.dat list1.before
touch fault

# A sanitizer's runtime would insist on coming first.
LD_PRELOAD="$work/failing_read.so" FAIL_READ_OF=/list1.dat FAIL_READ_AT=7 FAIL_READ_WHILE="$work/fault" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$program" &
pid=$!
box=$(exception_box) || fail "no box for the list1.dat that cannot be read"
dismiss_box "$box" || fail "the box did not close"
id=$(main_window "$pid") || fail "no main window"
add_entry 'new'

xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
box=$(exception_box) || fail "no box for a close that cannot keep list1.dat"
dismiss_box "$box" || fail "the box did not close"
kill -0 "$pid" 2>/dev/null || fail "the program ended although list1.dat could not be kept"
cmp -s list1.dat list1.before || fail "list1.dat was replaced: $(od -c list1.dat)"

rm fault
close_program
cmp -s list1.dat.bak list1.before || fail "list1.dat.bak does not hold the old file"
[ "$(cat list1.dat)" = $'new\r' ] || fail "list1.dat: $(od -c list1.dat)"
echo "PASS: read fault"
