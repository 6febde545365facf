#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window as declared, seen from outside: every tab caption whole in
# rows and no scroll arrows (as assistive technology reports them), a page
# laid out while another is on show, and Enter that keeps copying.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/x11lib.sh"
with_session_bus "$0" "$@"
begin_case "$1"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A first start in an empty folder stores the short-text list with the bounds
# of the declared size: the store of an empty list is 257 bytes.
mkdir first && cd first || fail "mkdir"
start_past_box "no box for the missing list1.dat"
close_program
[ "$(stat -c %s list3.dat)" -eq 257 ] || fail "list3.dat of a first start is $(stat -c %s list3.dat) bytes"
cd ..

printf 'abc\r\nxyz\r\n' > list1.dat
: > list2.dat

start_past_box "no box for the missing list3.dat"
wait_for "290 240" outer_size "$id" || fail "declared outer size"

# Six page tabs in two rows inside the window, none over another, no arrows.
read -r wx wy ww _ < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
tabs=$(/usr/bin/python3 "$here/page_tabs.py" "$pid") || fail "page tabs not readable"
expected=$'顔文字（その壱）\n（その弐）\n短文\n文字当てゲーム\nカレンダー\nﾊﾞｰｼﾞｮﾝ情報'
[ "$(cut -d' ' -f5- <<< "$tabs")" = "$expected" ] || fail "page tabs: $tabs"
[ "$(cut -d' ' -f2 <<< "$tabs" | sort -u | wc -l)" -eq 2 ] || fail "not two rows of tabs: $tabs"
while read -r x y w h _; do
  [ "$x" -ge "$wx" ] && [ $((x + w)) -le $((wx + ww)) ] && [ "$y" -ge "$wy" ] || fail "a tab outside the window: $tabs"
  while read -r x2 y2 w2 _ _; do
    [ "$y2" = "$y" ] && [ "$x2" != "$x" ] && [ "$x2" -lt $((x + w)) ] && [ $((x2 + w2)) -gt "$x" ] && fail "tabs overlap: $tabs"
  done <<< "$tabs"
done <<< "$tabs"

# Enter copies while the list has the focus, after the copy button has had it:
# once by a click on the button, once by Tab through it. The page starts just
# below the lowest row of tabs.
page_top=$(page_top "$pid")
row_y() { list_row_y "$page_top" "$1"; }
clipboard_text() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
xdotool windowactivate --sync "$id" mousemove $((wx + 40)) "$(row_y 0)" click 1
xdotool mousemove $((wx + ww - 2 - 6 - 45)) $((page_top + 96 + 13)) click 1
wait_for "abc" clipboard_text || fail "a click on the copy button did not copy"
printf 'none' | xclip -selection clipboard
xdotool mousemove $((wx + 40)) "$(row_y 1)" click 1 key Return
wait_for "xyz" clipboard_text || fail "Enter after a click on the copy button"
printf 'none' | xclip -selection clipboard
xdotool key Tab shift+Tab Up Return
wait_for "abc" clipboard_text || fail "Enter after Tab through the copy button"

# A resize made on page 1 lays page 3 out too: the bounds stored for the
# short-text list are those it gets when the same size is reached on page 3.
xdotool windowsize "$id" 500 400
sleep 0.5
close_program
bounds() { od -An -v -tx1 list3.dat | tr -d ' \n' | grep -o '5769647468.*4865696768740[0-9a-f]\{6\}'; }
on_page1=$(bounds)
[ -n "$on_page1" ] || fail "no bounds in list3.dat"
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear again"
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.5
close_program
[ "$(bounds)" = "$on_page1" ] || fail "bounds stored after a resize on page 1 differ from page 3's"
echo "PASS: layout"
