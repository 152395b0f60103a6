#!/usr/bin/env bash
# The main window keeps its size while it ticks in locales whose 24-hour
# clock ends the date and time in the seconds' digit: once the clock ticks,
# the window's geometry is sampled four times a second for 30 s (the time
# the size must hold, bounded by the clock, not by a count of samples) and
# reads the same each time. The first locale shows the colon format, the
# others the letters format, so both spans' texts are covered too.
# usage: steady_size_test.sh PROGRAM GRAB ARTEFACTS FONTS SCALE LOCALE...
# FONTS: default (the machine's), dejavu (DejaVu only) or cjk (DejaVu and
# WenQuanYi Micro Hei, from which Japanese and Chinese letters fall back);
# SCALE: a QT_SCALE_FACTOR, 1 for none.
E2E_ARGUMENTS="program grab artefacts fonts scale locales..." E2E_START=xvfb
. "$(dirname "$0")/lib.sh"

environment=()
case $fonts in
  default) ;;
  dejavu) environment+=(FONTCONFIG_FILE="$(cd "$(dirname "$0")/../app" && pwd)/dejavu-only.conf") ;;
  cjk) environment+=(FONTCONFIG_FILE="$(cd "$(dirname "$0")/../app" && pwd)/dejavu-cjk.conf") ;;
  *) fail "unknown fonts '$fonts'" ;;
esac
[ "$scale" = 1 ] || environment+=(QT_SCALE_FACTOR="$scale")

geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { printf "%sx%s+%s+%s\n", w, h, x, y }'
}

# watch_size LOCALE: starts the program in LOCALE and samples its window.
watch_size() {
  local locale=$1 tag="$1_${fonts}_x$scale" win first now sample=0 started next
  start_program "$program" LC_ALL="$locale" "${environment[@]}"
  win=$(wait_window "$product")
  wait_ticking "$win" || fail "$tag: the clock does not tick"
  first=$(geometry "$win")
  started=$(now_ms)
  while (($(now_ms) < started + 30000)); do
    sample=$((sample + 1))
    next=$((started + sample * 250))
    while (($(now_ms) < next)); do sleep 0.05; done
    now=$(geometry "$win") || fail "$tag: the window went away"
    if [ "$now" != "$first" ]; then
      "$grab" "$win" "$artefacts/steady_size_$tag.png" || true
      fail "$tag: the window went from $first to $now, $(($(now_ms) - started)) ms after the first reading"
    fi
  done
  "$grab" "$win" "$artefacts/steady_size_$tag.png" || true
  echo "$tag: $first in each of $sample readings over 30 s"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=""
}

for i in "${!locales[@]}"; do
  rm -rf "$E2E_TMP/config"
  if ((i > 0)); then
    # The letters format; the date of birth stays the first run's, today.
    mkdir -p "$(dirname "$(settings_file)")"
    printf '%s\n' '[]' Colon_RadioButton=0 YDHMS_RadioButton=1 >"$(settings_file)"
  fi
  watch_size "${locales[i]}"
done
echo "steady size test passed"
