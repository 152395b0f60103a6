#!/usr/bin/env bash
# Checks the include layering, so that it cannot rot:
#  - clock/ and platform/ (outside platform/qt/) are the toolkit-free core:
#    no Qt header and nothing of app/, settings/ or dialogs/;
#  - settings/stored_settings.* and the tests' shared kit, tests/support/,
#    are toolkit-free too;
#  - nothing outside app/ and the tests includes app/.
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
report() {
  if [ -n "$1" ]; then
    echo "$2:" >&2
    echo "$1" >&2
    status=1
  fi
}

sources() { find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null; }

core=$(sources clock platform settings/stored_settings.h settings/stored_settings.cpp tests/support |
  grep -v '^platform/qt/' || true)
qt_include='^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt)'
upper_include='^\s*#\s*include\s*"(app|settings|dialogs)/'
if [ -n "$core" ]; then
  report "$(grep -HnE "$qt_include" $core || true)" "the toolkit-free core includes Qt"
  report "$(grep -HnE "$upper_include" $core | grep -v '"settings/stored_settings.h"' || true)" \
    "the toolkit-free core includes a window folder"
fi

outside_app=$(sources clock platform settings dialogs fuzz bench dist)
report "$(grep -HnE '^\s*#\s*include\s*"app/' $outside_app || true)" "code outside app/ includes app/"

if [ "$status" -eq 0 ]; then echo "layering: ok"; fi
exit "$status"
