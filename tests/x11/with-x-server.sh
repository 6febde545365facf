#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside its own X server (Xvfb) with a window manager, so that
# real windows get real frames, focus and close requests. The window manager
# is openbox unless X11_WM names another: openbox, kwin or mutter; one that is
# not installed ends the run with status 77, which CTest counts as skipped.
# The screen is 1280x800 unless XVFB_SCREEN says otherwise.
set -u
case "${X11_WM:=openbox}" in
  openbox)
    wm_program=openbox
    wm_command=(openbox --sm-disable) ;;
  # KWin and mutter talk to their helpers over a session bus of their own.
  # KWin is a Qt 5 program and must not take the test's platform choice; on a
  # virtual screen its compositing only costs time. Its frames come from
  # kwin-style-breeze: without it, KWin frames no window at all.
  kwin)
    wm_program=kwin_x11
    wm_command=(env QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N dbus-run-session -- kwin_x11 --replace) ;;
  mutter)
    wm_program=mutter
    wm_command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
  *)
    echo "X11_WM=$X11_WM: not a window manager these tests know (openbox, kwin, mutter)" >&2
    exit 2 ;;
esac
export X11_WM
command -v "$wm_program" >/dev/null || { echo "SKIP: $wm_program is not installed (X11_WM=$X11_WM)" >&2; exit 77; }

# Window titles are Japanese: the tools that search for them need a UTF-8
# locale, whatever the calling shell has (C.UTF-8 is always there on Debian).
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Xvfb picks a free display number itself, so that servers started at the
# same time never share one.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
wm=""
runtime_dir=$(mktemp -d)
wm_home=$(mktemp -d)
wm_log=$(mktemp)
cleanup() {
  # The window manager runs in a process group of its own, with its bus and
  # the helpers started on it.
  if [ -n "$wm" ]; then
    kill -- "-$wm" 2>/dev/null
    for _ in $(seq 50); do kill -0 -- "-$wm" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$wm" 2>/dev/null
  fi
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$runtime_dir" "$wm_home"
  rm -f "$number_file" "$wm_log"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
[ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not answer on $DISPLAY" >&2; exit 1; }

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$runtime_dir

# The window manager, started again should it fail to take the display. Its
# settings and caches go to a folder of its own, not the user's.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
  XDG_CONFIG_HOME=$wm_home/config XDG_CACHE_HOME=$wm_home/cache XDG_DATA_HOME=$wm_home/data \
    setsid "${wm_command[@]}" >"$wm_log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
  kill -- "-$wm" 2>/dev/null
  sleep 0.5
done
wm_ready || { echo "$wm_program did not start on $DISPLAY:" >&2; cat "$wm_log" >&2; exit 1; }

"$@"
