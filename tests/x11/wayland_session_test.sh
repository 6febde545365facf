#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# In a GNOME Wayland session (in-wayland-session.sh) with Qt's Wayland
# platform installed: left to itself, the program runs through XWayland, where
# it stays on top and comes back at its stored outer bounds, three restarts
# writing the bytes they read. Asked for native Wayland, where a program
# learns nothing of its place, it keeps the stored Left and Top.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
with_session_bus "$0" "$@"
begin_case "$1"

ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  fail "Qt's Wayland platform (qt6-wayland) is not installed: this case would prove nothing"

# All four files, so that the starts below show no box.
start_past_box "no box for the missing list1.dat"
close_program asked

put_placement 300 250 70 80 0
stored=$(od -An -v -tx1 kimarune.ini)
for cycle in 1 2 3; do
  "$program" &
  pid=$!
  id=$(main_window "$pid") || fail "cycle $cycle: no X11 window: not run through XWayland"
  wait_for 1 sh -c "xprop -id $id _NET_WM_STATE | grep -c _NET_WM_STATE_ABOVE" ||
    fail "cycle $cycle: not kept on top"
  wait_for "70 80 300 250" outer_bounds "$id" || fail "cycle $cycle: not at the stored bounds"
  close_program asked
  [ "$(od -An -v -tx1 kimarune.ini)" = "$stored" ] ||
    fail "cycle $cycle: stored $(stored_placement) instead of 300 250 70 80 0"
done

# Native Wayland, with a stored size below the window's smallest: the size
# written back shows that the end of the session saved; the place stays.
put_placement 120 90 70 80 0
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
/usr/bin/python3 "$here/page_tabs.py" "$pid" >/dev/null || fail "native Wayland: the window did not come up"
[ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ] || fail "native Wayland: the program made X11 windows"
kill -TERM "$pid"
wait "$pid" || fail "native Wayland: exit code $?"
read -r width height left top state < <(stored_placement)
[ "$left $top $state" = "70 80 0" ] || fail "native Wayland: stored $(stored_placement): the place was not kept"
[ "$width $height" != "120 90" ] || fail "native Wayland: the end of the session saved nothing"
echo "PASS: Wayland session (mutter with XWayland)"
