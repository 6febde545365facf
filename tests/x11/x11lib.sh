# Helpers for tests that drive the real program from outside, as a user would.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The visible windows titled with the application title: the main window
# and any exception box.
titled_windows() {
  xdotool search --onlyvisible --name '^ぽけろっと$' 2>/dev/null
}

is_dialog() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# Waits for an exception box, prints its id.
exception_box() {
  local id
  for _ in $(seq 100); do
    for id in $(titled_windows); do
      is_dialog "$id" && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Waits for the program's main window (with no box in front) and prints its id.
main_window() {
  local id
  for _ in $(seq 100); do
    for id in $(titled_windows); do
      is_dialog "$id" && continue
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

# Prints "width height" of the window's outer frame, frame and caption included.
outer_size() {
  local id=$1 w h l r t b
  w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((w + l + r)) $((h + t + b))"
}

# Waits until a command's output equals the expected text.
wait_for() {
  local expected=$1; shift
  local got=""
  for _ in $(seq 50); do
    got=$("$@" 2>/dev/null)
    [ "$got" = "$expected" ] && return 0
    sleep 0.1
  done
  echo "expected '$expected', got '$got' from: $*" >&2
  return 1
}

# Waits for a visible window whose title matches, prints its id.
wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until a window is no longer visible.
wait_gone() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}
