#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs each for SECONDS seconds (default 60), starting from a
# copy of its seed corpus so that the committed corpus never grows.
# Exits non-zero when a target crashes, leaks, hangs or runs out of memory;
# the inputs that did it are kept in build-fuzz/findings/.
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
findings=$build/findings
targets=(fuzz_listfile fuzz_placement fuzz_textstore)

# -O1 keeps the targets fast; Debug keeps the program's assertions in.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 -DPOKEROTTO_FUZZ=ON --no-warn-unused-cli >/dev/null
cmake --build "$build" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The last value of a libFuzzer status field ("cov: 123") in a log.
field() { grep -oE "$1: *[0-9]+" "$2" | tail -n 1 | awk '{print $NF}'; }

failed=()
for target in "${targets[@]}"; do
  binary=$build/fuzz/$target
  log=$work/$target.log
  options=(-timeout=1 -rss_limit_mb=512 -detect_leaks=1 -artifact_prefix="$findings/$target-")
  [ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")

  # Inputs that once broke a target must keep passing.
  regressions=()
  for input in "$root"/fuzz/regressions/"$target"-*; do
    [ -f "$input" ] && regressions+=("$input")
  done
  if [ ${#regressions[@]} -gt 0 ] && ! "$binary" "${options[@]}" "${regressions[@]}" </dev/null >"$log" 2>&1; then
    cp "$log" "$findings/$target.log"
    echo "$target: a saved regression input fails again (log: build-fuzz/findings/$target.log)"
    grep -E '^(SUMMARY|==[0-9]+==ERROR|fuzz_[a-z]+:)' "$log" | head -n 5 | sed 's/^/  /'
    failed+=("$target")
    continue
  fi

  cp -r "$root/fuzz/corpus/$target" "$work/corpus-$target"
  if "$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/corpus-$target" \
      </dev/null >"$log" 2>&1; then
    echo "$target: nothing found in ${seconds}s, $(field stat::number_of_executed_units "$log") inputs" \
      "($(field stat::average_exec_per_sec "$log")/s), coverage $(field cov "$log")," \
      "corpus $(field corp "$log") inputs"
  else
    cp "$log" "$findings/$target.log"
    echo "$target: FOUND a problem (log: build-fuzz/findings/$target.log)"
    grep -E '^(SUMMARY|==[0-9]+==ERROR|fuzz_[a-z]+:)' "$log" | head -n 5 | sed 's/^/  /'
    grep -E 'Test unit written to' "$log" | sed "s|.*written to $root/|  input: |"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
