#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test (the
# layering check among them, label lint).
set -euo pipefail
. "$(dirname "$0")/test-preamble.sh"

cmake --preset default -DORVANTA_WERROR="$WERROR"
cmake --build --preset default --parallel
ctest --preset default --parallel "$(nproc)"
