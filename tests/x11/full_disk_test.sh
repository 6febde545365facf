#!/usr/bin/env bash
# A full disk at close, as a file-size limit on the running program: the
# write error box, the window stays open and every old file stays whole; with
# the limit lifted the next close saves everything.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
program=$(readlink -f "$1")
in_fresh_directory
for i in $(seq 5000); do printf '(^_^) number %d\r\n' "$i"; done > list1.dat
printf 'b\r\n' > list2.dat
cp list1.dat list1.before
cp list2.dat list2.before

start_past_box "no box for the missing list3.dat"

prlimit --pid "$pid" --fsize=4096: || fail "prlimit"
xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
box=$(exception_box) || fail "no write error box"
dismiss_box "$box" || fail "the box did not close"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended on a failed save"
main_window >/dev/null || fail "the main window is gone"
cmp -s list1.dat list1.before || fail "list1.dat damaged by the failed save"
cmp -s list2.dat list2.before || fail "list2.dat touched after the failed save"
[ ! -e list3.dat ] && [ ! -e kimarune.ini ] || fail "later files written after the failure"
[ -z "$(ls -A | grep -v -e '^list[12]\.dat$' -e '^list[12]\.before$')" ] || fail "leftovers: $(ls -A)"

prlimit --pid "$pid" --fsize=unlimited: || fail "prlimit"
close_program
cmp -s list1.dat list1.before || fail "list1.dat changed"
for f in list2.dat list3.dat kimarune.ini; do [ -s "$f" ] || fail "$f not written"; done
echo "PASS: full disk"
