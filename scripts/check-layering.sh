#!/usr/bin/env bash
# Checks the include layering of docs/architecture.md, so that it cannot rot.
# Every folder of the map may include only the folders listed for it below
# (and itself); the toolkit-free core, and the tests' shared kit, include no
# Qt header. An include of the project's own headers is judged by the folder
# it names; anything else ("<...>") is a library's.
# Prints each offending line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The map, lowest first. A folder of the project not listed here is an
# error too, so that a new folder takes its place in the order.
core="platform platform/storage platform/dates platform/desktop clock lifetable settings/store"
declare -A may_include=(
  [platform]=""
  [platform/storage]="platform"
  [platform/dates]="platform platform/storage"
  [platform/desktop]="platform"
  [clock]="platform platform/storage platform/dates"
  [lifetable]="platform platform/dates"
  [settings/store]="platform platform/storage platform/dates clock lifetable"
  [platform/qt]="$core"
  [settings]="$core platform/qt"
  [dialogs]="$core platform/qt"
  [app]="$core platform/qt settings dialogs"
  [dist]="dialogs"
  [tests/support]="$core"
  [fuzz]="$core tests/support"
  [bench]="$core platform/qt settings dialogs app"
  [bench/floor]=""
  [tests]="$core platform/qt settings dialogs app tests/support"
)
toolkit_free="$core tests/support"

# The folder of the map a source file, or an included path, belongs to: the
# longest one that holds it. The tests' kit is included as "support/...".
folder_of() {
  local path=$1 best="" f
  case $path in support/*) path=tests/$path ;; esac
  for f in "${!may_include[@]}"; do
    case $path in "$f"/*) if ((${#f} > ${#best})); then best=$f; fi ;; esac
  done
  echo "$best"
}

status=0
while IFS= read -r file; do
  from=$(dirname "$file")
  case $from in tests/support) ;; tests/*) from=tests ;; esac
  if [ -z "${may_include[$from]+listed}" ]; then
    echo "$file: its folder has no place in the layering" >&2
    status=1
    continue
  fi
  allowed=" $from ${may_include[$from]} "
  while IFS=: read -r line text; do
    target=$(sed -E 's/^\s*#\s*include\s*"([^"]+)".*/\1/' <<<"$text")
    to=$(folder_of "$target")
    # A header beside the file, or one the folder makes (the build's own).
    [ -z "$to" ] && continue
    case $allowed in *" $to "*) ;; *)
      echo "$file:$line: $from may not include $to: $text" >&2
      status=1
      ;;
    esac
  done < <(grep -nE '^\s*#\s*include\s*"' "$file" || true)
  case " $toolkit_free " in *" $from "*)
    if grep -nE '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt)' "$file" >/dev/null; then
      grep -nE '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt)' "$file" | sed "s|^|$file:|;s|\$| (the toolkit-free $from includes Qt)|" >&2
      status=1
    fi
    ;;
  esac
done < <(find platform clock settings dialogs app dist fuzz bench tests -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$status" -eq 0 ]; then echo "layering: ok"; fi
exit "$status"
