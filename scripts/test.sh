#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh

WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi

bash scripts/check-layering.sh
cmake --preset default -DORVANTA_WERROR="$WERROR"
cmake --build --preset default --parallel
ctest --preset default --parallel "$(nproc)"
