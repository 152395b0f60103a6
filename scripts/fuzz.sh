#!/usr/bin/env bash
# Builds the tree with clang (build-fuzz), the libFuzzer targets among it,
# and runs each target for a bounded time:
#   scripts/fuzz.sh [seconds-per-target] [target...]
#
# New corpus entries go to build-fuzz/corpus/<target>, seeded from the
# committed fuzz/corpus/<target>, which is only read. FUZZ_MERGE=1 merges what
# was found back into the committed corpus (minimised) at the end.
# FUZZ_PARALLEL=1 runs all targets at once instead of one after the other.
# Crashes are saved under build-fuzz/artifacts/<target>/ and make the script
# fail after every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-60}
shift || true
BUILD_DIR=build-fuzz
mapfile -t ALL_TARGETS < fuzz/targets.txt
TARGETS=("$@")
if ((${#TARGETS[@]} == 0)); then TARGETS=("${ALL_TARGETS[@]}"); fi

# The tree is built whole (the program, its tests and benchmarks too), so
# that it keeps building with clang as well as with g++; in CI, warnings
# are errors here as in the other builds.
WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi
cmake --preset fuzz -DORVANTA_WERROR="$WERROR" >/dev/null
cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-6}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The ini reader must meet lines longer than 255 characters; the others have
# short inputs and stay at libFuzzer's default length.
max_len_for() {
  case "$1" in
    ini_reader) echo 4096 ;;
    *) echo 512 ;;
  esac
}

run_one() {
  local target=$1
  local scratch="$BUILD_DIR/corpus/$target"
  local artifacts="$BUILD_DIR/artifacts/$target/"
  mkdir -p "$scratch" "$artifacts"
  echo "== $target: ${SECONDS_EACH}s"
  # The fuzzer's own failure is kept, not left to set -e: the summary below
  # must still be printed, in the background jobs of FUZZ_PARALLEL too.
  local rc=0
  "$BUILD_DIR/fuzz/${target}_fuzzer" \
    -max_total_time="$SECONDS_EACH" -max_len="$(max_len_for "$target")" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts" \
    "$scratch" "fuzz/corpus/$target" >"$BUILD_DIR/fuzz-$target.log" 2>&1 || rc=$?
  grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|^Done|check failed|ERROR|SUMMARY" \
    "$BUILD_DIR/fuzz-$target.log" | sed "s/^/   $target: /" || true
  return $rc
}

failed=()
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
  declare -A pids=()
  for t in "${TARGETS[@]}"; do run_one "$t" & pids[$t]=$!; done
  for t in "${TARGETS[@]}"; do wait "${pids[$t]}" || failed+=("$t"); done
else
  for t in "${TARGETS[@]}"; do run_one "$t" || failed+=("$t"); done
fi

if [ "${FUZZ_MERGE:-0}" = 1 ]; then
  for t in "${TARGETS[@]}"; do
    echo "== merging new inputs of $t into fuzz/corpus/$t"
    "$BUILD_DIR/fuzz/${t}_fuzzer" -merge=1 -max_len="$(max_len_for "$t")" \
      "fuzz/corpus/$t" "$BUILD_DIR/corpus/$t" >"$BUILD_DIR/merge-$t.log" 2>&1
  done
fi

if ((${#failed[@]})); then
  echo "fuzzing found failures in: ${failed[*]} (inputs in $BUILD_DIR/artifacts/, logs in $BUILD_DIR/fuzz-*.log)" >&2
  exit 1
fi
echo "no failures"
