#!/usr/bin/env bash
# Builds everything (core, program, tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan and runs the whole test suite.
set -euo pipefail
. "$(dirname "$0")/test-preamble.sh"

cmake --preset asan -DORVANTA_WERROR="$WERROR"
cmake --build --preset asan --parallel

# Leaks are reported; the suppressions cover third-party libraries only.
# strict_string_checks stays off: libxkbcommon strndup()s buffers that are
# not NUL-terminated, which is legal and would stop every X11 test.
# The install test preloads a hook library into the program, which puts it
# ahead of the sanitizer runtime in the load order; that is harmless here.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:verify_asan_link_order=0:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

ctest --preset asan --parallel "$(nproc)"
