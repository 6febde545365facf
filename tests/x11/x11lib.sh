# SPDX-License-Identifier: MIT
# Helpers for tests that drive the real program from outside, as a user would.

# Runs the calling test again on a session bus of its own, once: assistive
# technology speaks over it. Call as: with_session_bus "$0" "$@"
with_session_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exec dbus-run-session -- "$@"
}

# On failure, the screen as it was is kept for whoever reads the log.
fail() {
  echo "FAIL: $*" >&2
  local shot
  shot=$(mktemp --tmpdir x11-failure-XXXXXX.png)
  import -window root "$shot" 2>/dev/null && echo "screen: $shot" >&2
  exit 1
}

# The visible windows titled with the application title: the main window
# and any exception box; only those of the process $1 when it is given.
titled_windows() {
  xdotool search --all --onlyvisible ${1:+--pid "$1"} --name '^ぽけろっと$' 2>/dev/null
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

# Waits for the program's main window (with no box in front) and prints its
# id; that of the process $1 when it is given.
main_window() {
  local id
  for _ in $(seq 100); do
    for id in $(titled_windows "${1:-}"); do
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

# The screen y where the pages start, just below the lowest row of tabs, read
# from the page tabs that assistive technology reports for the process $1
# (the program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session bus).
page_top() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/page_tabs.py" "$1" |
    awk '{if ($2 + $4 > b) b = $2 + $4} END {if (b) print b + 2}'
}

# The screen y of the middle of row $2 (from 0) of the list at the top left of
# a page that starts at $1: 8 pixels down, a 1-pixel frame, rows of 15 (the
# line of 13-pixel IPA Mincho with the pixel its tallest marks reach above).
list_row_y() {
  echo $(($1 + 8 + 1 + 15 * $2 + 7))
}

# Prints "left top width height" of the window's outer frame on the screen.
outer_bounds() {
  local id=$1 x y w h l r t b
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                              /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Writes kimarune.ini: width height left top state, five little-endian integers.
put_placement() {
  local v
  for v in "$@"; do
    printf "$(printf '\\x%02x' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255)))"
  done > kimarune.ini
}

# Prints kimarune.ini as "width height left top state".
stored_placement() {
  od -An -v -w20 -t d4 kimarune.ini | tr -s ' ' | sed 's/^ //'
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

# Answers a box with Enter, again while the key was lost on a busy machine.
dismiss_box() {
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$1" key Return 2>/dev/null
    for _ in $(seq 20); do
      xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
      sleep 0.1
    done
  done
  return 1
}

# Types into a window once it has settled its focus.
type_into() {
  xdotool windowactivate --sync "$1"
  sleep 0.3
  xdotool type --delay 40 "$2"
}

# Puts the non-ASCII characters of the texts on free keys before the program
# starts, so typing them later needs no keyboard remapping, which can race the
# key press and lose the character.
map_characters() {
  local free code keycode i=0
  free=($(xmodmap -pke | awk 'NF <= 3 {print $2}'))
  for code in $(printf '%s' "$*" | iconv -f UTF-8 -t UTF-32LE | od -An -v -tx4 | tr ' ' '\n' | sort -u); do
    [ $((16#$code)) -lt 128 ] && continue
    keycode=${free[$i]}
    [ -n "$keycode" ] || return 1
    xmodmap -e "keycode $keycode = 0x$(printf '%x' $((0x1000000 + 16#$code)))"
    i=$((i + 1))
  done
}

# Each case runs in a fresh directory of its own, removed at the end.
in_fresh_directory() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}

# Every case's opening: the program under test, from the case's first
# argument, run in a fresh directory of its own.
begin_case() {
  program=$(readlink -f "$1")
  in_fresh_directory
}

# Starts $program, answers the one box it shows at start (the failure named in
# the argument) and waits for the main window: sets pid and id.
start_past_box() {
  "$program" &
  pid=$!
  local box
  box=$(exception_box) || fail "$1: no box"
  dismiss_box "$box" || fail "$1: the box did not close"
  id=$(main_window) || fail "the main window did not appear"
}

# Adds an entry to the list of the page on show through the real text-input dialog.
add_entry() {
  xdotool windowactivate --sync "$id" key --clearmodifiers alt+a
  local dialog
  dialog=$(wait_for_window '^文字列の入力$') || fail "no text-input dialog"
  type_into "$dialog" "$1"
  xdotool key Return
  wait_gone "$dialog" || fail "the dialog stayed open"
}

# A close request from the window manager; the program must end with 0. The
# user presses Alt+F4, or with "asked" the window manager is asked directly,
# as a task bar does (a Wayland compositor sees no keys sent to XWayland).
close_program() {
  if [ "${1:-}" = asked ]; then
    wmctrl -i -c "$id"
  else
    xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
  fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end on a close request"; }
  wait "$pid" || fail "exit code $?"
}

# Japanese typed as a user types it: ibus with the Anthy engine in hiragana
# mode, for the current display and for programs started after this call.
# Call after in_fresh_directory (both end at exit). Without ibus or Anthy the
# case is skipped (77). What each step is for:
# - a folder of its own for HOME (Anthy keeps what it learns there) and the
#   XDG folders (ibus's address file, its engine cache, the settings), so
#   nothing of the machine's user is read or changed;
# - the settings in GLib's keyfile backend, read by the engine itself with no
#   dconf service: input-mode 0 is hiragana (Anthy starts in Latin otherwise);
# - a session bus of its own that starts no services: ibus-daemon asks it for
#   its portal, which would otherwise outlive the case;
# - the system PATH: the engine is a python3 script that needs the system's
#   interpreter with its GObject bindings, not one installed for a user;
# - no panel, config or emoji process, --cache=refresh so the engine list is
#   read from what is installed now;
# - its own process group, so the engine goes with ibus-daemon at exit;
# - Anthy as the global engine, waited for until ibus reports it (the tool's
#   own status is 1 even when it switched, having no keyboard layout to set);
# - dbus-monitor on ibus's bus, so that typing can wait for the engine's
#   answers (im_signals);
# - QT_IM_MODULE and IBUS_ADDRESS_FILE exported: Qt finds ibus-daemon
#   through that file, not through the session bus.
start_input_method() {
  local skip="" dir
  command -v ibus-daemon >/dev/null || skip="ibus is not installed"
  [ -n "$skip" ] || [ -x /usr/libexec/ibus-engine-anthy ] || skip="ibus-anthy is not installed"
  [ -n "$skip" ] || [ -n "$(find /usr/lib -path '*/qt6/plugins/platforminputcontexts/libibusplatforminputcontextplugin.so' 2>/dev/null)" ] ||
    skip="Qt's ibus plugin is not installed"
  [ -z "$skip" ] || { echo "SKIP: $skip" >&2; exit 77; }

  dir=$(mktemp -d)
  im_dir=$dir
  mkdir -p "$dir/home" "$dir/config/glib-2.0/settings" "$dir/cache" "$dir/data" "$dir/run"
  chmod 700 "$dir/run"
  printf '[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n' > "$dir/config/glib-2.0/settings/keyfile"
  cat > "$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir/run</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  local previous=()
  eval "previous=($(trap -p EXIT))"
  trap "stop_input_method; ${previous[2]:-}" EXIT

  local ibus_env=(env -i DISPLAY="$DISPLAY" PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8
                  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache"
                  XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir/run" GSETTINGS_BACKEND=keyfile
                  IBUS_ADDRESS_FILE="$dir/ibus-address")
  "${ibus_env[@]}" dbus-daemon --config-file="$dir/bus.conf" --nofork --print-address=3 \
    3>"$dir/bus-address" >"$dir/bus.log" 2>&1 &
  im_bus=$!
  for _ in $(seq 100); do [ -s "$dir/bus-address" ] && break; sleep 0.1; done
  [ -s "$dir/bus-address" ] || fail "no session bus for ibus"
  ibus_env+=(DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$dir/bus-address")")

  "${ibus_env[@]}" setsid ibus-daemon --single --panel=disable --emoji-extension=disable \
    --config=disable --cache=refresh >"$dir/ibus.log" 2>&1 &
  im_daemon=$!
  for _ in $(seq 100); do [ -s "$dir/ibus-address" ] && break; sleep 0.1; done
  [ -s "$dir/ibus-address" ] || { cat "$dir/ibus.log" >&2; fail "ibus-daemon did not start"; }
  local engine=""
  for _ in 1 2 3; do
    "${ibus_env[@]}" ibus engine anthy >>"$dir/ibus.log" 2>&1
    for _ in $(seq 50); do
      engine=$("${ibus_env[@]}" ibus engine 2>/dev/null)
      [ "$engine" = anthy ] && break 2
      sleep 0.1
    done
  done
  [ "$engine" = anthy ] || { cat "$dir/ibus.log" >&2; fail "ibus did not take the Anthy engine (got '$engine')"; }

  dbus-monitor --address "$(sed -n 's/^IBUS_ADDRESS=//p' "$dir/ibus-address")" \
    "type='signal',interface='org.freedesktop.IBus.InputContext'" \
    "type='method_call',interface='org.freedesktop.DBus.Properties'" >"$dir/monitor" 2>/dev/null &
  im_monitor=$!
  for _ in $(seq 50); do
    "${ibus_env[@]}" ibus engine >/dev/null 2>&1
    grep -q 'interface=org.freedesktop.DBus.Properties' "$dir/monitor" && break
    sleep 0.1
  done
  grep -q 'interface=org.freedesktop.DBus.Properties' "$dir/monitor" || fail "dbus-monitor saw nothing on ibus's bus"
  export QT_IM_MODULE=ibus IBUS_ADDRESS_FILE="$dir/ibus-address"
}

# Ends what start_input_method started, by its process ids.
stop_input_method() {
  [ -n "${im_monitor:-}" ] && { kill "$im_monitor" 2>/dev/null; wait "$im_monitor" 2>/dev/null; }
  if [ -n "${im_daemon:-}" ]; then
    kill -- "-$im_daemon" 2>/dev/null
    for _ in $(seq 50); do kill -0 -- "-$im_daemon" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$im_daemon" 2>/dev/null
    wait "$im_daemon" 2>/dev/null
  fi
  [ -n "${im_bus:-}" ] && { kill "$im_bus" 2>/dev/null; wait "$im_bus" 2>/dev/null; }
  [ -n "${im_dir:-}" ] && rm -rf "$im_dir"
  im_daemon="" im_bus="" im_dir="" im_monitor=""
}

# The text of the widget with the keyboard focus in the process $1, as
# assistive technology reads it: only what was committed, no composition.
focused_text() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/focused_text.py" "$1"
}

# What the engine told the program so far, one line each: UpdatePreeditText
# or CommitText, then the text (the second string of the signal's IBusText).
im_signals() {
  awk '/^signal / { member = ""; n = 0
                    if ($0 ~ /member=(UpdatePreeditText|CommitText)$/) { member = $NF; sub(/member=/, "", member) }
                    next }
       member != "" && /^ *string "/ { if (++n == 2) { t = $0; sub(/^ *string "/, "", t); sub(/"$/, "", t)
                                                       print member, t; member = "" } }' "$im_dir/monitor"
}

# Runs xdotool with the arguments after the first and waits until the engine
# has answered with a signal whose line (see im_signals) matches the first.
im_answered() {
  local expected=$1 count
  shift
  count=$(im_signals | wc -l)
  xdotool "$@"
  for _ in $(seq 100); do
    im_signals | tail -n +$((count + 1)) | grep -q -E "$expected" && return 0
    sleep 0.05
  done
  fail "the input method did not answer '$*' with $expected; it said: $(im_signals | tail -n +$((count + 1)) | tr '\n' '|')"
}

# Types romaji through the input method into the focused text of the process
# $pid, converts it with Space and takes the first candidate with Enter. Each
# key waits for the engine's answer to the one before: Anthy updates its
# composition after it has answered a key, and a Space that came before that
# update converted nothing and the Enter after it took an empty text (1 run
# in 20 under load). At the end it waits until the focused text has changed:
# the program gets the text after the keys, so a key sent at once (a shortcut
# that closes the window, say) can get there first. The program must run on
# a session bus with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
type_japanese() {
  local before i
  before=$(focused_text "$pid")
  for ((i = 0; i < ${#1}; i++)); do
    im_answered '^UpdatePreeditText .' type -- "${1:i:1}"
  done
  im_answered '^UpdatePreeditText .' key space
  im_answered '^CommitText .' key Return
  for _ in $(seq 100); do
    [ "$(focused_text "$pid")" != "$before" ] && return 0
    sleep 0.1
  done
  fail "typing '$1' changed nothing in the focused text"
}
