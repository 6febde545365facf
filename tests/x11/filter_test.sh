#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Find as you type with the real keyboard in a list of 1,000 entries: keys
# typed into the list filter it, width and case folded; Enter copies what is
# found, Esc shows every entry again; the file stays byte for byte.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
with_session_bus "$0" "$@"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
begin_case "$1"

for i in $(seq -f '%04g' 0 999); do
  if [ "$i" = 0700 ]; then printf '（＾ω＾）ｗ %s\r\n' "$i"; else printf 'entry %s (-_-)\r\n' "$i"; fi
done | iconv -f UTF-8 -t CP932 > list1.dat
: > list2.dat
cp list1.dat list1.before

start_past_box "no exception box for the missing list3.dat"
clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# A click on a row of the list, then the keys: the clicked entry is hidden
# by the filter and so no longer selected; Enter copies the one found.
xdotool windowactivate --sync "$id" mousemove --window "$id" 90 170 click 1
sleep 0.3
xdotool type --delay 60 '^)W'
xdotool key Return
wait_for '（＾ω＾）ｗ 0700' clipboard || fail "^)W did not find （＾ω＾）ｗ"

# Esc, then more keys: a new filter; BackSpace widens it again.
xdotool key Escape
xdotool type --delay 60 '0998'
xdotool key BackSpace
xdotool type --delay 60 '9'
# Assistive technology sees the field by its name and only the row found.
shown() { /usr/bin/python3 "$here/shown_list.py" "$pid" | grep -v '^field [^絞]'; }
wait_for "$(printf 'row entry 0999 (-_-)\nfield 絞り込み')" shown || fail "assistive technology"
xdotool key Return
wait_for 'entry 0999 (-_-)' clipboard || fail "0999 did not find its entry"

# Every entry again, the one copied still selected: the page's Enter copies it.
xdotool key Escape
echo -n before | xclip -selection clipboard
xdotool key Return
wait_for 'entry 0999 (-_-)' clipboard || fail "the selection did not stay after Esc"

close_program
cmp -s list1.dat list1.before || fail "list1.dat changed"
echo "PASS: filter"
