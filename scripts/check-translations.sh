#!/usr/bin/env bash
# Checks that every translation is complete and in step with the code:
#  - lupdate run over the code leaves each translations/*.ts as it is (no
#    text of the code missing, none left that the code no longer has);
#  - lrelease finds no unfinished and no untranslated entry.
# Prints what is wrong and fails when anything is.
set -euo pipefail
cd "$(dirname "$0")/.."

QT_BIN=${QT_BIN:-$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null || echo /usr/lib/qt6/libexec)}
lupdate=$(command -v lupdate 2>/dev/null || true)
lrelease=$(command -v lrelease 2>/dev/null || true)
for dir in "$QT_BIN" /usr/lib/qt6/bin /usr/lib/qt6/libexec; do
  [ -z "$lupdate" ] && [ -x "$dir/lupdate" ] && lupdate=$dir/lupdate
  [ -z "$lrelease" ] && [ -x "$dir/lrelease" ] && lrelease=$dir/lrelease
done
[ -n "$lupdate" ] && [ -n "$lrelease" ] || {
  echo "lupdate and lrelease are needed (Debian: qt6-l10n-tools)" >&2
  exit 1
}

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
