#!/usr/bin/env bash
# The main window keeps its size while it ticks in a German and a French
# locale, whose 24-hour clock ends the date and time in the seconds' digit:
# once the clock ticks, the window's geometry is sampled four times a second
# for 30 s (the time the size must hold, bounded by the clock, not by a
# count of samples) and reads the same each time. French shows the letters
# format, so both spans' texts are covered too.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"

geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
  /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { printf "%sx%s+%s+%s\n", w, h, x, y }'; }

# watch_size LOCALE: starts the program in LOCALE and samples its window.
watch_size() {
  local locale=$1 win first now sample=0 started next
  start_program "$program" LC_ALL="$locale"
  win=$(wait_window "$product")
  wait_ticking "$win" || fail "$locale: the clock does not tick"
  first=$(geometry "$win")
  started=$(now_ms)
  while (($(now_ms) < started + 30000)); do
    sample=$((sample + 1))
    next=$((started + sample * 250))
    while (($(now_ms) < next)); do sleep 0.05; done
    now=$(geometry "$win") || fail "$locale: the window went away"
    if [ "$now" != "$first" ]; then
      "$grab" "$win" "$artefacts/steady_size_$locale.png" || true
      fail "$locale: the window went from $first to $now, $(($(now_ms) - started)) ms after the first reading"
    fi
  done
  echo "$locale: $first in each of $sample readings over 30 s"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=""
}

watch_size de_DE.UTF-8

# The letters format, with a date of birth in the French short format.
rm -rf "$E2E_TMP/config"
mkdir -p "$(dirname "$(settings_file)")"
printf '%s\n' '[]' date_of_birth=14/03/1990 life_expectancy=75 Colon_RadioButton=0 YDHMS_RadioButton=1 \
  >"$(settings_file)"
watch_size fr_FR.UTF-8
echo "steady size test passed"
