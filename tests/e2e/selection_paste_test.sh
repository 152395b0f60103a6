#!/usr/bin/env bash
# The X selection pasted into the date box with the middle button obeys the
# box's ten-character limit and its line-break rule, as typing and Ctrl+V do.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"
XCLIP_PID=""
at_exit '[ -z "$XCLIP_PID" ] || kill "$XCLIP_PID" 2>/dev/null'

start_program "$program"
main=$(wait_window "$product")
open_file_menu "$main" >/dev/null
xdotool key s
setup=$(wait_window "$product Setup ...")
wait_focus "$setup"

# Empty the box, then paste a valid date followed by a long tail of lines.
xdotool mousemove --window "$setup" 160 46 click 1
xdotool key ctrl+a BackSpace
{
  printf '01/02/1970'
  for _ in $(seq 1 500); do printf '\nmore text'; done
} | xclip -quiet -selection primary -i >/dev/null 2>&1 &
XCLIP_PID=$!
selection_is_ours() { [ "$(xclip -o -selection primary 2>/dev/null | head -c 10)" = 01/02/1970 ]; }
wait_until 10 selection_is_ours || fail "xclip did not take the selection"
# The paste waits for the selection's text before the program handles the
# next event, so the Enter after it finds the text in the box.
xdotool mousemove --window "$setup" 160 46 click 2
# OK: a box with more than the date in it would not parse, and the next tick
# would say so in a box (the first change may be where the dialog was).
xdotool key Return
wait_gone "$product Setup ..." || fail "the dialog is still open"
wait_ticking "$main" || fail "the clock does not tick"
if xdotool search --onlyvisible --name '^orvanta$' >/dev/null 2>&1; then fail "the pasted text was not a date"; fi
if xdotool search --onlyvisible --name "^${product//./\\.} Setup \\.\\.\\.\$" >/dev/null 2>&1; then fail "the dialog is still open"; fi
exit_through_menu "$main"
[ "$(ini_value date_of_birth)" = "01/02/1970" ] || fail "date_of_birth is '$(ini_value date_of_birth | head -c 80)'"

echo "selection paste test passed"
