#!/usr/bin/env bash
# Checks that every C++ source matches .clang-format, as Debian 12's
# clang-format (14) lays it out; prints the files that do not and fails.
# To fix them: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || {
  echo "clang-format is needed (Debian: clang-format)" >&2
  exit 1
}

mapfile -t files < <(find app bench clock dialogs dist fuzz platform settings tests -type f \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
unformatted=()
for file in "${files[@]}"; do
  if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then unformatted+=("$file"); fi
done
if ((${#unformatted[@]})); then
  echo "not laid out as .clang-format says (clang-format -i FILE...):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format: ok"
