#!/usr/bin/env bash
# Instructions the idle program executes per second, counted by callgrind
# under Xvfb: a figure that other load on the machine does not move. Counts
# from a few seconds after start for IDLE seconds (the ticks come from the
# wall clock, so IDLE seconds hold IDLE ticks).
#   scripts/bench-callgrind.sh [IDLE_SECONDS] [PROGRAM...]
# PROGRAM defaults to the Release build's orvanta; several may be given.
# CALLGRIND_KEEP=DIR keeps each dump there for callgrind_annotate, named by
# its place in the list and the program's name.
# BENCH_LOCALE=de_DE.UTF-8 runs the programs in that locale.
# CALLGRIND_WARMUP=SECONDS (default 10) lets the program run that long
# before counting: the program keeps what a minute's ticks paint, so the
# figure for a program that has run for a while counts from 70 s on.
set -euo pipefail
cd "$(dirname "$0")/.."
idle=${1:-20}
shift || true
programs=("$@")
if ((${#programs[@]} == 0)); then
  cmake --preset bench >/dev/null
  cmake --build build-bench --target orvanta floor_window >/dev/null
  programs=(build-bench/bin/orvanta build-bench/bench/floor/floor_window)
fi

. scripts/bench-display.sh

place=0
for program in "${programs[@]}"; do
  place=$((place + 1))
  out="$tmp/callgrind.out"
  rm -f "$out"*
  LC_ALL="${BENCH_LOCALE:-C}" valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null 2>"$tmp/valgrind.log" &
  pid=$!
  sleep "${CALLGRIND_WARMUP:-10}"  # start-up under valgrind is slow
  callgrind_control -z "$pid" >/dev/null
  sleep "$idle"
  callgrind_control -d "$pid" >/dev/null
  sleep 1
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 50); do ls "$out".* >/dev/null 2>&1 && break; sleep 0.1; done
  dump=$(ls "$out".* 2>/dev/null | head -1)
  total=$(sed -n 's/^summary: //p; s/^totals: //p' "$dump" | head -1)
  if [ -n "${CALLGRIND_KEEP:-}" ]; then cp "$dump" "$CALLGRIND_KEEP/$place-$(basename "$program").callgrind"; fi
  printf '%-40s %12.0f instructions per idle second\n' "$(basename "$program")" "$(echo "$total / $idle" | bc -l)"
done
