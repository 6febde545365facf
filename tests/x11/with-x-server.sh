#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside its own X server (Xvfb) with a window manager, so that
# real windows get real frames, focus and close requests. The window manager
# is openbox unless X11_WM names another: openbox, kwin or mutter; one that is
# not installed ends the run with status 77, which CTest counts as skipped.
# The screen is 1280x800 unless XVFB_SCREEN says otherwise.
#
# X11_SERVER=dummy runs Xorg with its dummy video driver instead, whose RandR
# can split the one screen into monitors side by side, as a desktop shows a
# laptop beside a monitor (Xvfb's cannot): X11_MONITORS of them, of equal
# width, on an XORG_SCREEN of 3200x1080 unless told otherwise. Xorg runs as
# root only; without root, Xorg or the driver the run is skipped (77).
set -u
case "${X11_SERVER:=xvfb}" in
  xvfb) ;;
  dummy)
    skip_dummy() { echo "SKIP: X11_SERVER=dummy: $*" >&2; exit 77; }
    [ "$(id -u)" -eq 0 ] || skip_dummy "Xorg starts only for root here"
    command -v Xorg >/dev/null || skip_dummy "Xorg is not installed"
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || skip_dummy "its driver is not installed (xserver-xorg-video-dummy)"
    command -v xrandr >/dev/null || skip_dummy "xrandr is not installed" ;;
  *)
    echo "X11_SERVER=$X11_SERVER: not an X server these tests know (xvfb, dummy)" >&2
    exit 2 ;;
esac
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
# The server picks a free display number itself, so that servers started at
# the same time never share one.
number_file=$(mktemp)
server_dir=$(mktemp -d)
if [ "$X11_SERVER" = dummy ]; then
  IFS=x read -r screen_w screen_h <<<"${XORG_SCREEN:-3200x1080}"
  # A mode of exactly the screen's size at about 30 Hz; the driver draws
  # nothing, it only checks the figures add up. No input devices of the
  # machine's: the tests type through XTEST.
  cat >"$server_dir/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam $(((screen_w * screen_h * 4 + 1023) / 1024 + 1024))
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 1.0 - 1000.0
  VertRefresh 1.0 - 200.0
  Modeline "screen" $(((screen_w + 160) * (screen_h + 77) * 30 / 1000000)) $screen_w $((screen_w + 40)) $((screen_w + 120)) $((screen_w + 160)) $screen_h $((screen_h + 10)) $((screen_h + 20)) $((screen_h + 77))
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "screen"
    Virtual $screen_w $screen_h
  EndSubSection
EndSection
CONF
  mkdir "$server_dir/conf.d"
  # It shares the console's terminal rather than switch to one of its own.
  Xorg -config "$server_dir/xorg.conf" -configdir "$server_dir/conf.d" -logfile "$server_dir/log" \
    -sharevts -novtswitch -noreset -nolisten tcp -displayfd 3 3>"$number_file" >/dev/null 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
fi
server=$!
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
  kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$runtime_dir" "$wm_home" "$server_dir"
  rm -f "$number_file" "$wm_log"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
server_failed() {
  echo "$X11_SERVER $*" >&2
  [ -s "$server_dir/log" ] && grep '(EE)' "$server_dir/log" >&2
  exit 1
}
[ -s "$number_file" ] || server_failed "did not start"
export DISPLAY=":$(head -n1 "$number_file")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || server_failed "did not answer on $DISPLAY"

# The monitors, left to right; Qt takes each for a screen of its own, in
# that order (QT_SCREEN_SCALE_FACTORS counts them so). Physical sizes of
# 96 dpi keep Qt from guessing.
if [ "${X11_MONITORS:-1}" -gt 1 ]; then
  [ "$X11_SERVER" = dummy ] || { echo "X11_MONITORS needs X11_SERVER=dummy" >&2; exit 2; }
  monitor_w=$((screen_w / X11_MONITORS))
  output=$(xrandr | awk '/ connected/ {print $1; exit}')
  for ((i = 0; i < X11_MONITORS; i++)); do
    xrandr --setmonitor "monitor$i" \
      "$monitor_w/$((monitor_w * 254 / 960))x$screen_h/$((screen_h * 254 / 960))+$((i * monitor_w))+0" \
      "$([ "$i" -eq 0 ] && echo "$output" || echo none)" >/dev/null ||
      server_failed "took no monitor $i"
  done
  [ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = "$X11_MONITORS" ] ||
    server_failed "shows not $X11_MONITORS monitors: $(xrandr --listmonitors)"
fi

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
