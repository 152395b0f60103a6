#!/usr/bin/env bash
# The life tables' suggestion under openbox, by the keyboard alone: the
# settings dialog opened from the menu bar, Suggest... reached with
# Shift+Tab from OK (so in any language, whatever its accelerators), a
# screenshot of the suggestion, Enter for its default button, Use, and Enter
# for OK. The number box then holds the expected age at death the command
# line gives for the locale's country, both sexes and the cohort basis, and
# the file keeps the choices after its nine entries.
# usage: life_table_test.sh PROGRAM GRAB ARTEFACTS LOCALE DATE_AS_TYPED LOCATION
E2E_ARGUMENTS="program grab artefacts locale typed location"
E2E_START="xvfb openbox"
. "$(dirname "$0")/lib.sh"
tag=${locale%%.*}

# The program's mapped windows that the window manager places, other than
# those given.
other_window() {
  local id known
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
    for known in "$@"; do [ "$((id))" != "$((known))" ] || continue 2; done
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' && echo "$id" && return 0
  done
  return 1
}

mkdir -p "$E2E_TMP/config/orvanta"
printf '[]\ndate_of_birth=%s\nlife_expectancy=75\n' "$typed" > "$(settings_file)"
start_program "$program" LC_ALL="$locale" LANGUAGE=
main=$(wait_window "$product")
wait_ticking "$main" || fail "the clock does not tick ($tag)"

xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt
xdotool key Down
wait_menu >/dev/null
xdotool key Return
wait_until 10 other_window "$main" >/dev/null || fail "the settings dialog did not open ($tag)"
setup=$(other_window "$main")
wait_focus "$setup"
wait_settled "$setup" || fail "the settings dialog did not settle ($tag)"
"$grab" "$setup" "$artefacts/life_table_settings_$tag.png"

# OK has the focus; back over the two radio buttons to Suggest...
xdotool key shift+Tab shift+Tab shift+Tab space
wait_until 10 other_window "$main" "$setup" >/dev/null || fail "Suggest... opened nothing ($tag)"
suggestion=$(other_window "$main" "$setup")
wait_focus "$suggestion"
wait_settled "$suggestion" || fail "the suggestion did not settle ($tag)"
wait_still "$suggestion" || fail "the suggestion keeps changing ($tag)"
"$grab" "$suggestion" "$artefacts/life_table_dialog_$tag.png"

xdotool key Return
wait_until 10 eval '[ -z "$(other_window "$main" "$setup")" ]' || fail "Enter did not use the suggestion ($tag)"
xdotool key Return
wait_until 10 eval '[ -z "$(other_window "$main")" ]' || fail "Enter did not close the settings dialog ($tag)"
kill "$PROGRAM_PID"
wait_exit || true

# What the command line says for the same person, today.
birth=$(LC_ALL=C date -d "$(printf '%s' "$typed" | awk -v tag="$tag" '{
  n = split($0, p, /[.\/]/)
  if (tag == "de_DE") print p[3] "-" p[2] "-" p[1]; else if (tag == "ja_JP") print p[1] "-" p[2] "-" p[3]; else print p[3] "-" p[1] "-" p[2] }')" +%F)
expected=$(LC_ALL=C "$program" --suggest "$location" both "$birth" | awk -F'\t' 'NR == 2 { printf "%d", $3 + 0.5 }')
[ "$(ini_value life_expectancy)" = "$expected" ] ||
  fail "the box took $(ini_value life_expectancy), not the suggestion's $expected ($tag)"
tail -n 3 "$(settings_file)" | diff - <(printf 'life_table_location=%s\nlife_table_sex=both\nlife_table_basis=cohort\n' "$location") >&2 ||
  fail "the choices were not kept after the nine entries ($tag): $(cat "$(settings_file)")"
echo "life table test ($tag) passed"
