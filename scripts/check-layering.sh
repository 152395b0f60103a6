#!/usr/bin/env bash
# Checks the include layering, so that it cannot rot:
#  - clock/, lifetable/, platform/ (outside platform/qt/), settings/store/ and the
#    tests' shared kit, tests/support/, are the toolkit-free core: no Qt header and
#    nothing of app/, dialogs/ or the rest of settings/;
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

core=$(sources clock lifetable platform settings/store tests/support | grep -v '^platform/qt/' || true)
qt_include='^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt)'
# settings/store/ is the core's own, the rest of settings/ is not.
upper_include='^\s*#\s*include\s*"(app/|dialogs/|settings/(?!store/))'
if [ -n "$core" ]; then
  report "$(grep -HnE "$qt_include" $core || true)" "the toolkit-free core includes Qt"
  report "$(grep -HnP "$upper_include" $core || true)" "the toolkit-free core includes a window folder"
fi

outside_app=$(sources clock lifetable platform settings dialogs fuzz bench dist)
report "$(grep -HnE '^\s*#\s*include\s*"app/' $outside_app || true)" "code outside app/ includes app/"

if [ "$status" -eq 0 ]; then echo "layering: ok"; fi
exit "$status"
