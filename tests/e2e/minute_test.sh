#!/usr/bin/env bash
# Watches the panel across a whole minute, as a person would: the wall clock
# is set (libfaketime) before 06:00:00, where the time left of someone born
# today passes 12:00:00, and once the clock ticks and the fake time is a few
# seconds short of it, the panel is read four times a second until it reads
# past the minute (a reader beside the screenshots looks at the newest one),
# for a minute at most. No value may read ":60", and each value must move on by one
# second a tick: none skipped, none shown twice.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/panel_ocr.sh"

faketime_lib=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$' | head -1)
[ -n "$faketime_lib" ] || fail "libfaketime not found"

# No settings file: born today, 75 years, colon format. The time left then
# reads 74:365:12:00:00 at 06:00:00 and turns to day 364 right after, so the
# seconds' carry must reach the days there.
# The fake clock starts with the program, 20 s before the minute; start-up
# may take any part of that, even on a busy machine. The readings begin at
# 05:59:55 (the fake time is the program's start plus the time since).
started_at=$(now_ms)
start_program "$program" TZ=UTC LD_PRELOAD="$faketime_lib" FAKETIME="@2024-07-04 05:59:40"
win=$(wait_window "$product")
# The first paint, then the first tick.
wait_repaints "$win" 2 15 || fail "the clock did not start"
readings_from=$((started_at + 15000))
(($(now_ms) < readings_from)) ||
  fail "the clock started only $(($(now_ms) - started_at)) ms after the program, past 05:59:55"
until (($(now_ms) >= readings_from)); do sleep 0.05; done

# Time left and age add up to the whole life, 27393.75 days.
readonly kLife=$((2739375 * 864))
# past_minute PNG SCRATCH: true when the panel reads, consistently, 06:00:02
# or later in both the time left (as the age) and the date and time.
past_minute() {
  local lines left age clock
  mapfile -t lines < <(read_panel "$1" "$2")
  left=$(span_seconds_of "${lines[1]:-}")
  age=$(span_seconds_of "${lines[2]:-}")
  [ -n "$left" ] && [ -n "$age" ] && ((left + age == kLife && age >= 21602)) || return 1
  clock=$(clock_time_of "${lines[0]:-}")
  [ -n "$clock" ] && (($(seconds_of "$clock") >= 21602))
}

past="$E2E_TMP/past_minute" sampling="$E2E_TMP/sampling"
: >"$sampling"
(
  while [ -e "$sampling" ]; do
    newest=$(ls "$E2E_TMP"/shot*.png 2>/dev/null | tail -1 || true)
    if [ -n "$newest" ] && past_minute "$newest" "$E2E_TMP/reader_input.png"; then
      : >"$past"
      break
    fi
    sleep 0.2
  done
) &
reader=$!
at_exit "rm -f '$sampling'; wait $reader"
sampling_ends=$(($(now_ms) + 60000))
shots=0
until [ -e "$past" ]; do
  (($(now_ms) < sampling_ends)) || fail "the panel did not read past 06:00:02 in a minute of screenshots"
  shots=$((shots + 1))
  shot=$E2E_TMP/shot$(printf %04d "$shots")
  date +%s%3N >"$shot.at"
  # Whole before the reader sees it.
  "$grab" "$win" "$E2E_TMP/grabbing.png" || fail "screenshot $shots"
  mv "$E2E_TMP/grabbing.png" "$shot.png"
  sleep 0.15  # the sampling interval, on purpose: four readings a second
done
rm -f "$sampling"
wait "$reader"
cp "$shot.png" "$artefacts/minute_panel.png"

readings=0 unread=0 shown="" clock_steps=""
last_at=0 last_clock_at=0 last_left=""
last_age="" last_clock="" first_age=""
for shot in "$E2E_TMP"/shot*.png; do
  mapfile -t lines < <(read_panel "$shot")
  readings=$((readings + 1))
  for line in "${lines[@]:1}"; do
    if [[ ${line// /} =~ :60(:|$) ]]; then
      cp "$shot" "$artefacts/minute_sixty.png"
      fail "the panel reads '$line' ($(basename "$shot"))"
    fi
  done
  left=$(span_seconds_of "${lines[1]:-}")
  age=$(span_seconds_of "${lines[2]:-}")
  # A reading counts when time left and age agree with each other; anything
  # else is taken as misread (or the "?????????" before the first tick).
  if [ -z "$left" ] || [ -z "$age" ] || ((left + age != kLife)); then
    unread=$((unread + 1))
    echo "unread: $(basename "$shot"): ${lines[*]:-}" >&2
    continue
  fi
  # Between two screenshots the value moves by one second a tick; a busy
  # machine may space them out so that more ticks fall between (allowing for
  # ticks that come late, within half a second).
  at=$(cat "${shot%.png}.at")
  [ -z "$first_age" ] && first_age=$age
  if [ -n "$last_age" ] && ((age != last_age)); then
    ticks=$(((at - last_at + 500 + 999) / 1000))
    ((age > last_age && age - last_age <= ticks)) ||
      fail "the time left went from $last_left to ${lines[1]// /} ($((at - last_at)) ms apart):$shown"
  fi
  ((age != ${last_age:--1})) && shown="$shown ${lines[1]// /}"
  last_age=$age last_at=$at last_left=${lines[1]// /}
  # The date and time line, where it reads within a second of the age (the
  # first tick, at start-up, may fall anywhere in a second).
  clock=$(clock_time_of "${lines[0]:-}")
  [ -n "$clock" ] || continue
  clock=$(seconds_of "$clock")
  ((clock - age <= 1 && age - clock <= 1)) || continue
  if [ -n "$last_clock" ] && ((clock != last_clock)); then
    ticks=$(((at - last_clock_at + 500 + 999) / 1000))
    ((clock > last_clock && clock - last_clock <= ticks)) ||
      fail "the time went from $last_clock s to $clock s of the day:$clock_steps"
  fi
  ((clock != ${last_clock:--1})) && clock_steps="$clock_steps $clock"
  last_clock=$clock last_clock_at=$at
done
echo "read $readings screenshots, $unread not read; time left shown:$shown; clock:$clock_steps"
((unread * 2 <= readings)) || fail "the panel could not be read in $unread of $readings screenshots"
# 05:59:58 to 06:00:02 must have been seen, one after the other.
((first_age <= 21598 && last_age >= 21602)) || fail "the readings did not span the minute:$shown"
((last_clock >= 21602)) || fail "the date and time were not read past the minute:$clock_steps"
echo "minute test passed"
