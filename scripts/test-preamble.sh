# The opening test.sh and test-asan.sh share; sourced, not run. From the
# project's root, installs what is missing (unless the caller has, and says
# so with ORVANTA_DEPS_READY=1) and sets WERROR: warnings are errors in CI.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ "${ORVANTA_DEPS_READY:-}" != 1 ]; then bash scripts/setup-deps.sh; fi

WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi
