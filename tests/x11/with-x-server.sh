#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside its own X server (Xvfb) with a window manager (openbox),
# so that real windows get real frames, focus and close requests. The screen
# is 1280x800 unless XVFB_SCREEN says otherwise.
set -u
# Window titles are Japanese: the tools that search for them need a UTF-8
# locale, whatever the calling shell has (C.UTF-8 is always there on Debian).
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Xvfb picks a free display number itself, so that servers started at the
# same time never share one.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
wm=""
runtime_dir=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
  rm -f "$number_file"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
[ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not answer on $DISPLAY" >&2; exit 1; }

# The window manager, started again should it fail to take the display.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
  kill "$wm" 2>/dev/null
  sleep 0.5
done
wm_ready || { echo "openbox did not start on $DISPLAY" >&2; exit 1; }

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir
"$@"
