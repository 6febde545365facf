#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures from the program as it is: every page at the
# declared size and maximized, with a few entries, short texts and a game.
#   scripts/screenshots.sh PROGRAM FOLDER   (inside tests/x11/with-x-server.sh)
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../tests/x11/x11lib.sh"
program=$(readlink -f "$1")
mkdir -p "$2" && out=$(readlink -f "$2")
in_fresh_directory

printf '%s\r\n' '(^_^)' '(ﾟ∀ﾟ)' '(´・ω・｀)' 'ヽ(´ー｀)ノ' '(￣▽￣)' '（＾＿＾）' '_|￣|○' '(*^_^*)' '(・∀・)' |
  iconv -f UTF-8 -t CP932 > list1.dat
printf '%s\r\n' '(T_T)' '(；´Д｀)' 'm(_ _)m' '(￣ー￣)' '（￣ω￣）' '_|￣|○' | iconv -f UTF-8 -t CP932 > list2.dat
texts=('おはようございます' 'また(^＿^)ノ' 'お疲れさまでした')
map_characters "${texts[@]}" || fail "no free keys for the short texts"

# A first run writes the short texts in the editor and stores everything.
start_past_box "no box for the missing list3.dat"
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
for text in "${texts[@]}"; do
  xdotool key --clearmodifiers alt+a
  editor=$(wait_for_window '^短文の登録$') || fail "no editor window"
  type_into "$editor" "$text"
  xdotool key Return
  xdotool type --delay 40 'ABC'
  xdotool key --clearmodifiers alt+t
  wait_gone "$editor" || fail "the editor stayed open"
done
close_program

# The pictured run: two entries selected on pages 1 and 3, a game begun.
"$program" &
pid=$!
id=$(main_window) || fail "the main window did not appear"
xdotool windowactivate --sync "$id" mousemove --window "$id" 40 95 click 1 key shift+Down
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
xdotool mousemove --window "$id" 40 95 click 1 key shift+Down
xdotool key --clearmodifiers ctrl+Tab
sleep 0.3
xdotool key space
box=$(wait_for_window '^確認$') || fail "no new-game question"
xdotool windowactivate --sync "$box" key alt+y
wait_gone "$box" || fail "the question stayed open"
xdotool windowactivate --sync "$id" key Tab Tab Tab Tab space space space
xdotool key ctrl+shift+Tab ctrl+shift+Tab ctrl+shift+Tab

shoot() {
  local left top width height
  sleep 0.5
  read -r left top width height < <(outer_bounds "$id")
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$out/$1.png" || fail "import"
}
for suffix in "" "-maximized"; do
  for page in 1 2 3 4 5 6; do
    shoot "page$page$suffix"
    xdotool key --clearmodifiers ctrl+Tab
  done
  wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
done
# Ended as a logout would: it saves before its folder goes.
kill "$pid"
wait "$pid"
echo "pictures in $out"
