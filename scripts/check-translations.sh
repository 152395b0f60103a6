#!/usr/bin/env bash
# Checks that every translation is complete and in step with the code:
#  - lupdate run over the code leaves each translations/*.ts as it is (no
#    text of the code missing, none left that the code no longer has);
#  - lrelease finds no unfinished and no untranslated entry.
# Prints what is wrong and fails when anything is.
# Usage: scripts/check-translations.sh [LUPDATE LRELEASE]
set -euo pipefail
cd "$(dirname "$0")/.."

# The Qt 6 tools, as the build found them (the test passes them); by hand,
# the ones in Qt 6's own directory. Never the lupdate on PATH: where Qt 5's
# tools are installed too, that is qtchooser's wrapper for Qt 5.
if (($# == 2)); then
  lupdate=$1
  lrelease=$2
elif (($# == 0)); then
  qt_bin=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
  lupdate=$qt_bin/lupdate
  lrelease=$qt_bin/lrelease
else
  echo "usage: $0 [LUPDATE LRELEASE]" >&2
  exit 2
fi
for tool in "$lupdate" "$lrelease"; do
  [ -x "$tool" ] || {
    echo "$tool is not there: Qt 6's lupdate and lrelease are needed (Debian: qt6-l10n-tools)" >&2
    exit 1
  }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The same folders (translations/folders.txt) and options as the build's
# lupdate target.
mapfile -t folders <translations/folders.txt
mapfile -t sources < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
status=0
for ts in translations/*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete -I . "${sources[@]}" -ts "$copy" >/dev/null
  if ! cmp -s "$ts" "$copy"; then
    echo "$ts is not in step with the code (run: cmake --build build --target orvanta_app_lupdate):" >&2
    diff -u "$ts" "$copy" | head -40 >&2 || true
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$scratch/out.qm" 2>&1)
  if grep -qE ' [1-9][0-9]* unfinished|Ignored [0-9]+ untranslated' <<<"$report"; then
    echo "$ts: $report" >&2
    status=1
  fi
  if grep -q 'type="unfinished"' "$ts"; then
    echo "$ts has unfinished entries:" >&2
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -10 >&2
    status=1
  fi
done
if [ "$status" -eq 0 ]; then echo "translations: complete and in step"; fi
exit "$status"
