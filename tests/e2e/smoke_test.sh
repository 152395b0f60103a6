#!/usr/bin/env bash
# Starts the built program on a real X server, waits for its window, closes it
# through its menu and checks the settings file it leaves.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"
start_program "$program"
win=$(wait_window "$product")
[ "$(window_title "$win")" = "$product" ] || fail "title is '$(window_title "$win")'"
# The first tick fills the labels. The first change may be the first paint;
# the second is a tick.
wait_ticking "$win" || fail "the clock does not tick"
"$grab" "$win" "$artefacts/smoke_main_window.png" || echo "note: no screenshot taken"

xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers alt+f
wait_menu >/dev/null
xdotool key x
wait_exit || fail "exit code $?"

ini=$(settings_file)
[ -f "$ini" ] || fail "no settings file"
head -1 "$ini" | grep -qx '\[\]' || fail "no [] header"
keys=$(sed -n 's/=.*//p' "$ini" | tr '\n' ' ')
[ "$keys" = "window_top_posn window_left_posn window_ClientWidth window_ClientHeight date_of_birth life_expectancy Colon_RadioButton YDHMS_RadioButton Panel1.Width " ] ||
  fail "entries are: $keys"
echo "smoke test passed"
