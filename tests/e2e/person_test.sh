#!/usr/bin/env bash
# Uses the program as a person does, with the keyboard through the real menus
# and dialogs and the mouse on the radio buttons, and checks what they would
# see: window titles, the window following its labels, the clock standing
# still behind the about box, and the settings file after Exit.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"
start_program "$program"
main=$(wait_window "$product")
[ "$(window_title "$main")" = "$product" ] || fail "main title '$(window_title "$main")'"
# The first change may be the first paint; the second is a tick, which has
# sized the window to its labels.
wait_ticking "$main" || fail "the clock does not tick"

width_of() { xwininfo -id "$1" | sed -n 's/^  Width: //p'; }
wider_than() { [ "$(width_of "$1")" -gt "$2" ]; }
snap() { "$grab" "$1" "$2" || fail "screenshot $2"; }
colon_width=$(width_of "$main")

# File | Settings with the keyboard: the dialog opens with the focus on OK.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
wait_menu >/dev/null
xdotool key s
setup=$(wait_window "$product Setup ...")
[ "$(window_title "$setup")" = "$product Setup ..." ] || fail "setup title"
xdotool key Tab ctrl+a
xdotool type --delay 20 "7/4/1976"
xdotool key Tab ctrl+a
xdotool type --delay 20 "80"
# The letters button, with the mouse: 24,152 in the dialog, 17 high. The
# next tick, with the dialog still open, shows the wider letters texts and
# the client area follows the labels.
xdotool mousemove --window "$setup" 40 160 click 1
wait_until 5 wider_than "$main" "$colon_width" || fail "width stayed $colon_width after choosing letters"
snap "$setup" "$artefacts/settings_dialog.png"
# Esc does nothing. The Tab after it moves the focus to OK, which shows, so
# once the picture changes the Esc has been handled too.
cp "$artefacts/settings_dialog.png" "$E2E_TMP/setup.png"
xdotool key Escape Tab
wait_until 5 picture_differs "$setup" "$E2E_TMP/setup.png" || fail "the dialog did not take Tab"
[ -n "$(visible_window "$product Setup ...")" ] || fail "Esc closed the dialog"
xdotool key Return
wait_gone "$product Setup ..." || fail "dialog still open"

letters_width=$(width_of "$main")
[ "$letters_width" -gt "$colon_width" ] || fail "width $colon_width -> $letters_width"
snap "$main" "$artefacts/main_window.png"

# Help | About: the clock stands still while the box is open, for more than
# two ticks, and moves on once it is closed.
open_help_menu "$main" >/dev/null
xdotool key a
about=$(wait_window "About $product ...")
[ "$(window_title "$about")" = "About $product ..." ] || fail "about title"
snap "$about" "$artefacts/about_box.png"
snap "$main" "$E2E_TMP/still.png"
holds_for 2.2 picture_same "$main" "$E2E_TMP/still.png" || fail "the clock moved behind the about box"
xdotool key Return
wait_until 5 picture_differs "$main" "$E2E_TMP/still.png" || fail "the clock did not start again"

# Help | Help, closed with Enter.
open_help_menu "$main" >/dev/null
xdotool key h
help=$(wait_window "$product Help ...")
snap "$help" "$artefacts/help_box.png"
xdotool key Return
wait_gone "$product Help ..." || fail "Enter did not close the help box"

# File | Exit, and what was typed is in the file.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
wait_menu >/dev/null
xdotool key x
wait_exit || fail "exit code $?"
ini=$(settings_file)
for line in "date_of_birth=7/4/1976" "life_expectancy=80" "Colon_RadioButton=0" "YDHMS_RadioButton=1" \
  "window_ClientHeight=85"; do
  grep -qx "$line" "$ini" || fail "settings lack '$line': $(cat "$ini")"
done
echo "person test passed"
