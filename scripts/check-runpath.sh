#!/usr/bin/env bash
# Checks the run paths of every program built under the given directory: an
# empty entry ("::" or a leading or trailing ":") or a relative one makes the
# loader look in the current directory, where anyone may have put a library.
# Absolute entries and $ORIGIN ones are fine. Prints each offender and fails
# when there is one.
set -euo pipefail
build=${1:?usage: check-runpath.sh BUILD_DIR}

status=0 checked=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  checked=$((checked + 1))
  while IFS= read -r paths; do
    IFS=: read -ra entries <<<"$paths:"
    # A trailing ":" shows as an empty last entry; read drops one, so one
    # was added above.
    if [[ "$paths" == *"::"* || "$paths" == :* || "$paths" == *: ]]; then
      echo "$file: empty run path entry in [$paths]" >&2
      status=1
      continue
    fi
    for entry in "${entries[@]}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *)
          echo "$file: relative run path entry '$entry' in [$paths]" >&2
          status=1
          ;;
      esac
    done
  done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -perm -u+x -print0)

[ "$checked" -gt 0 ] || { echo "no programs found under $build" >&2; exit 1; }
exit $status
