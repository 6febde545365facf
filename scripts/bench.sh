#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the benchmark figures: the list operations, the undo history's
# memory, the start-up beside a bare Qt window, and the peak memory. Runs
# inside an X server (see tests/x11/with-x-server.sh).
#   scripts/bench.sh BUILD_DIR [--quick]
# --quick runs everything on tiny lists, only to show that it works.
set -euo pipefail
build=$(cd "$1" && pwd)
quick=${2:-}
bench=$build/bench

list_sizes=10000,100000; startup_entries=20000; startup_runs=21; memory_entries=100000; history_entries=100000
if [ "$quick" = --quick ]; then
  list_sizes=10,100; startup_entries=100; startup_runs=1; memory_entries=100; history_entries=100
fi

# 20000 -> 20,000
grouped() { printf '%s' "$1" | sed -e :a -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/;ta'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/startup" "$work/memory"
"$bench/make_state_files" "$work/startup" "$startup_entries"
"$bench/make_state_files" "$work/memory" "$memory_entries"

"$bench/list_bench" --entries="$list_sizes"
echo
"$bench/history_bench" "$history_entries"
echo
echo "Start-up, process start until the main window is mapped, three lists of $(grouped "$startup_entries") entries"
"$bench/startup_bench" startup "$work/startup" "$startup_runs" \
  "ぽけろっと" "$build/pokerotto" "bare Qt window" "$bench/bare_window"
echo
echo "Peak memory, three lists of $(grouped "$memory_entries") entries"
"$bench/startup_bench" memory "$work/memory" "ぽけろっと" "$build/pokerotto"
"$bench/startup_bench" memory "$work/memory" "bare Qt window" "$bench/bare_window" --no-target
