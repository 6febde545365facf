#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command inside a Wayland session as GNOME has it: mutter as the
# compositor, headless on a virtual monitor, with XWayland for X11 programs.
# The command gets the session's environment (WAYLAND_DISPLAY, DISPLAY,
# XAUTHORITY, XDG_SESSION_TYPE=wayland) and no platform of its own choosing.
# The session runs in a mount and a network namespace of its own, so that the
# X display it opens is seen by nothing else on the machine. Ends with 77
# (skipped, with the reason) where mutter, XWayland or namespaces are missing.
# The monitor is 1280x800 unless WAYLAND_SCREEN says otherwise.
set -u
skip() { echo "SKIP: $*" >&2; exit 77; }

if [ -z "${IN_OWN_NAMESPACES:-}" ]; then
  command -v mutter >/dev/null || skip "mutter is not installed"
  command -v Xwayland >/dev/null || skip "Xwayland is not installed"
  unshare --mount --propagation unchanged --net true 2>/dev/null || skip "no mount and network namespaces here (needs root)"
  # An X server's socket folder must exist to be covered below.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
  # Propagation is made private below, on the mount that matters: in a
  # chroot the root is no mount point to make private.
  exec env IN_OWN_NAMESPACES=1 unshare --mount --propagation unchanged --net --fork -- "$0" "$@"
fi
unset IN_OWN_NAMESPACES

# The socket folder of this namespace's X displays; XWayland wants it
# world-writable and sticky. The abstract sockets are private by the network
# namespace.
mount --make-rprivate "$(findmnt -no TARGET -T /tmp/.X11-unix)" &&
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix || { echo "cannot cover /tmp/.X11-unix privately" >&2; exit 1; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8
session_dir=$(mktemp -d)
chmod 700 "$session_dir"
compositor=""
compositor_log=$session_dir/mutter.log
cleanup() {
  if [ -n "$compositor" ]; then
    kill -- "-$compositor" 2>/dev/null
    for _ in $(seq 50); do kill -0 -- "-$compositor" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$compositor" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$session_dir"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$session_dir
mkdir "$session_dir/config" "$session_dir/cache" "$session_dir/data"
XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache XDG_DATA_HOME=$session_dir/data \
  setsid dbus-run-session -- mutter --wayland --headless --virtual-monitor "${WAYLAND_SCREEN:-1280x800}" \
  --wayland-display=wayland-test >"$compositor_log" 2>&1 &
compositor=$!

# Ready once the Wayland socket, XWayland's socket and its key are there and
# mutter manages the X display.
x_display() { ls /tmp/.X11-unix 2>/dev/null | sed -n 's/^X//p' | sort -n | head -1; }
x_key() { ls "$session_dir"/.mutter-Xwaylandauth.* 2>/dev/null | head -1; }
ready() {
  [ -S "$session_dir/wayland-test" ] && [ -n "$(x_display)" ] && [ -n "$(x_key)" ] &&
    DISPLAY=":$(x_display)" XAUTHORITY=$(x_key) xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
for _ in $(seq 200); do
  ready && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
ready || { echo "mutter did not start a Wayland session with XWayland:" >&2; cat "$compositor_log" >&2; exit 1; }

export WAYLAND_DISPLAY=wayland-test DISPLAY=":$(x_display)" XAUTHORITY=$(x_key)
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
"$@"
