#!/usr/bin/env bash
# Measures the whole program against the floor (a bare Qt window showing the
# same thing) under Xvfb, in alternation, and prints the medians and the
# program/floor ratios: time to the first mapped window, resident memory,
# CPU time per idle minute and wake-ups per minute.
#   scripts/bench-floor.sh [ROUNDS] [IDLE_SECONDS] [STARTS]
# The start-up figure is the median of STARTS alternating starts (default
# 61): one start swings by tens of milliseconds. A private session bus runs
# throughout, as on a desktop; without one, every start would launch its own
# bus through dbus-launch, which takes longer and varies more than the
# program's own start-up.
# BENCH_BEFORE=PROGRAM also measures an earlier build of the program in the
# same alternation, for a before-and-after on one machine state.
# BENCH_LOCALE=de_DE.UTF-8 runs the measured programs in that locale (the
# program then speaks its language); the script's own tools stay in C.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
idle=${2:-60}
starts=${3:-61}
BUILD_DIR=build-bench

cmake --preset bench >/dev/null
cmake --build "$BUILD_DIR" --target orvanta floor_window measure_program >/dev/null

. scripts/bench-display.sh
eval "$(dbus-launch --sh-syntax)"
trap 'kill $DBUS_SESSION_BUS_PID $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT

measure=(env LC_ALL="${BENCH_LOCALE:-C}" "$BUILD_DIR/bench/floor/measure_program")
for ((i = 1; i <= starts; i++)); do
  echo "program $("${measure[@]}" 0 -- "$BUILD_DIR/bin/orvanta")" >>"$tmp/starts"
  echo "floor $("${measure[@]}" 0 -- "$BUILD_DIR/bench/floor/floor_window")" >>"$tmp/starts"
  if [ -n "${BENCH_BEFORE:-}" ]; then echo "before $("${measure[@]}" 0 -- "$BENCH_BEFORE")" >>"$tmp/starts"; fi
done
echo "$starts starts each done" >&2
# The idle rounds' own start-up figures are left out: the starts above give it.
idle_run() { "${measure[@]}" "$idle" -- "$1" | sed 's/start_ms=[^ ]* //'; }
for ((i = 1; i <= rounds; i++)); do
  echo "program $(idle_run "$BUILD_DIR/bin/orvanta")" >>"$tmp/results"
  echo "floor $(idle_run "$BUILD_DIR/bench/floor/floor_window")" >>"$tmp/results"
  if [ -n "${BENCH_BEFORE:-}" ]; then echo "before $(idle_run "$BENCH_BEFORE")" >>"$tmp/results"; fi
  echo "round $i of $rounds done" >&2
done

awk '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1], ++n[$1, kv[1]]] = kv[2]; keys[kv[1]] = 1 } }
  function median(who, key,   m, i, j, t, a) {
    m = n[who, key]
    for (i = 1; i <= m; i++) a[i] = v[who, key, i]
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    before = ("before", "start_ms") in n
    printf "%-18s %12s %12s %8s", "median", "program", "floor", "ratio"
    if (before) printf " %12s %8s", "before", "ratio"
    printf "\n"
    split("start_ms rss_kb cpu_ms_per_min wakeups_per_min", order, " ")
    for (k = 1; k <= 4; k++) {
      key = order[k]; p = median("program", key); f = median("floor", key)
      printf "%-18s %12.1f %12.1f %8.2f", key, p, f, (f > 0 ? p / f : 0)
      if (before) { b = median("before", key); printf " %12.1f %8.2f", b, (f > 0 ? b / f : 0) }
      printf "\n"
    }
  }' "$tmp/starts" "$tmp/results"
