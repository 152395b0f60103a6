#!/usr/bin/env bash
# Uses the program as a person does, with the keyboard through the real menus
# and dialogs and the mouse on the radio buttons, and checks what they would
# see: window titles, the window following its labels, the clock standing
# still behind the about box, and the settings file after Exit.
set -euo pipefail
program=$1 grab=$2 artefacts=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$artefacts"

start_xvfb
start_program "$program"
main=$(wait_window "Orvanta v1.5")
[ "$(window_title "$main")" = "Orvanta v1.5" ] || fail "main title '$(window_title "$main")'"
sleep 1.5

width_of() { xwininfo -id "$1" | sed -n 's/^  Width: //p'; }
snap() { "$grab" "$1" "$2" || fail "screenshot $2"; }
colon_width=$(width_of "$main")

# File | Settings with the keyboard: the dialog opens with the focus on OK.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key s
setup=$(wait_window "Orvanta v1.5 Setup ...")
[ "$(window_title "$setup")" = "Orvanta v1.5 Setup ..." ] || fail "setup title"
xdotool key Tab ctrl+a
xdotool type --delay 20 "7/4/1976"
xdotool key Tab ctrl+a
xdotool type --delay 20 "80"
# The letters button, with the mouse: 24,152 in the dialog, 17 high.
xdotool mousemove --window "$setup" 40 160 click 1
sleep 0.3
snap "$setup" "$artefacts/settings_dialog.png"
xdotool key Escape  # does nothing
sleep 0.3
xdotool search --onlyvisible --name '^Orvanta v1\.5 Setup \.\.\.$' >/dev/null || fail "Esc closed the dialog"
xdotool key Return
sleep 1.5
if xdotool search --onlyvisible --name '^Orvanta v1\.5 Setup \.\.\.$' >/dev/null 2>&1; then fail "dialog still open"; fi

# The letters texts are wider: the client area follows the labels.
letters_width=$(width_of "$main")
[ "$letters_width" -gt "$colon_width" ] || fail "width $colon_width -> $letters_width"
snap "$main" "$artefacts/main_window.png"

# Help | About: the clock stands still while the box is open.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f Right
sleep 0.3
xdotool key a
about=$(wait_window "About Orvanta v1.5 ...")
[ "$(window_title "$about")" = "About Orvanta v1.5 ..." ] || fail "about title"
snap "$about" "$artefacts/about_box.png"
snap "$main" "$E2E_TMP/still1.png"
sleep 2.2
snap "$main" "$E2E_TMP/still2.png"
cmp -s "$E2E_TMP/still1.png" "$E2E_TMP/still2.png" || fail "the clock moved behind the about box"
xdotool key Return
sleep 2.2
snap "$main" "$E2E_TMP/moving.png"
if cmp -s "$E2E_TMP/still2.png" "$E2E_TMP/moving.png"; then fail "the clock did not start again"; fi

# Help | Help, closed with Enter.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f Right
sleep 0.3
xdotool key h
help=$(wait_window "Orvanta v1.5 Help ...")
snap "$help" "$artefacts/help_box.png"
xdotool key Return
sleep 0.5

# File | Exit, and what was typed is in the file.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
wait_exit || fail "exit code $?"
ini=$(settings_file)
for line in "date_of_birth=7/4/1976" "life_expectancy=80" "Colon_RadioButton=0" "YDHMS_RadioButton=1" \
  "window_ClientHeight=85"; do
  grep -qx "$line" "$ini" || fail "settings lack '$line': $(cat "$ini")"
done
echo "person test passed"
