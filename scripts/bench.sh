#!/usr/bin/env bash
# Builds the Release benchmarks in build-bench and runs them, one part after
# the other. Extra arguments go to every Google Benchmark run
# (e.g. --benchmark_filter=WholeTick). Results also land as JSON in
# build-bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh

BUILD_DIR=build-bench
RESULTS="$BUILD_DIR/results"
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel
mkdir -p "$RESULTS"

# ---------------------------------------------------------------------------
# Part 1: one tick's computation without widgets, whole and piece by piece.
# Target: BM_WholeTick under 2 microseconds.
echo "== tick computation (Google Benchmark)"
"$BUILD_DIR/bin/tick_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$RESULTS/tick_bench.json" --benchmark_out_format=json "$@"

# A value label's layout of a tick's new span text in the letters format, in
# English and in other languages' unit letters.
echo "== value label layout (Google Benchmark)"
"$BUILD_DIR/bin/label_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$RESULTS/label_bench.json" --benchmark_out_format=json "$@"

# The life tables' suggestion: the dialog's first opening (target 150 ms), a
# change of choice (20 ms), the whole --life-table process (50 ms).
echo "== life tables (Google Benchmark)"
LC_ALL=C "$BUILD_DIR/bin/life_table_bench" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$RESULTS/life_table_bench.json" --benchmark_out_format=json "$@"

# ---------------------------------------------------------------------------
# Part 2: the whole program against the floor, a bare Qt window showing the
# same thing, and against xclock -digital -update 1 (x11-apps, installed by
# bench-floor.sh when missing), in alternation under Xvfb. Targets (as the
# README gives them): CPU per idle minute at most 0.60 of the floor's,
# wake-ups at most the floor's, memory and time to the first window at most
# 1.05 of the floor's; CPU per idle minute at most xclock's and wake-ups at
# most 1.05 of its, in C and in German.
echo "== whole program against the floor and xclock (${FLOOR_STARTS:-61} starts, ${FLOOR_ROUNDS:-5} rounds of ${FLOOR_IDLE:-60} s idle each)"
bash scripts/bench-floor.sh "${FLOOR_ROUNDS:-5}" "${FLOOR_IDLE:-60}" "${FLOOR_STARTS:-61}" | tee "$RESULTS/floor.txt"
