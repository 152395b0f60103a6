#!/usr/bin/env bash
# The date of birth and the life expectancy as a user meets them under a
# real window manager (openbox): the settings dialog closed with Alt+F4
# checks and clamps as OK does, a date that does not read in this locale
# stays in the file while the clock goes on and the dialog opens and closes,
# a termination signal ends the program whatever the dialog holds, the dead state shows the age at
# the last second of the day of death, and a long paste into the number box
# does not hold the dialog up.
E2E_ARGUMENTS="program grab artefacts" E2E_START="xvfb openbox"
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/panel_ocr.sh"
XCLIP_PID=""
at_exit '[ -z "$XCLIP_PID" ] || kill "$XCLIP_PID" 2>/dev/null'

readonly main_title="$product" setup_title="$product Setup ..."

# start_with ENTRIES...: a start whose settings file holds these lines.
start_with() {
  mkdir -p "$E2E_TMP/config/orvanta"
  printf '[]\n' >"$(settings_file)"
  printf '%s\n' "$@" >>"$(settings_file)"
  start_program "$program"
}

# open_settings MAIN: File | Settings; prints the dialog's id once it has the
# focus, which starts on OK.
open_settings() {
  open_file_menu "$1" >/dev/null
  xdotool key s
  local setup
  setup=$(wait_window "$setup_title")
  wait_focus "$setup"
  echo "$setup"
}

expect_entry() {
  grep -qx "$1" "$(settings_file)" || fail "$2: the settings lack '$1': $(cat "$(settings_file)")"
}

# A typo, then Alt+F4: the message at once, and the date the user had stays.
start_with "date_of_birth=1/1/1960" "life_expectancy=75"
main=$(wait_window "$main_title")
setup=$(open_settings "$main")
xdotool key Tab ctrl+a
xdotool type --delay 20 "2/31/1990"
xdotool key alt+F4
box=$(wait_window orvanta)
# Said while closing, not by a later tick: the dialog is still there.
[ -n "$(visible_window "$setup_title")" ] || fail "typo: the message came after the dialog had closed"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_gone "$setup_title" || fail "typo: the dialog is still open"
wait_repaints "$main" 2 || fail "typo: the clock does not tick"
[ -z "$(visible_window orvanta)" ] || fail "typo: a second message came"
exit_through_menu "$main"
expect_entry "date_of_birth=1/1/1960" typo

# 250 with the focus still in the number box, then Alt+F4: 200.
start_with "date_of_birth=1/1/1960" "life_expectancy=75"
main=$(wait_window "$main_title")
setup=$(open_settings "$main")
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 "250"
xdotool key alt+F4
wait_gone "$setup_title" || fail "250: the dialog is still open"
exit_through_menu "$main"
expect_entry "life_expectancy=200" 250

# A date written under a locale that puts the day first, read in the C
# locale: the message once, the date and time go on, and the file keeps it.
start_with "date_of_birth=14.03.1990" "life_expectancy=75"
box=$(wait_window orvanta)
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_gone orvanta || fail "locale: Enter left the box open"
main=$(wait_window "$main_title")
wait_repaints "$main" 3 || fail "locale: the date and time stand still"
"$grab" "$main" "$artefacts/birth_date_unreadable.png" || fail "screenshot"
# The dialog opened and closed untouched: today's date, which the box was
# offered, is no date the user gave.
setup=$(open_settings "$main")
xdotool key alt+F4
wait_gone "$setup_title" || fail "locale: the dialog is still open"
exit_through_menu "$main"
expect_entry "date_of_birth=14.03.1990" locale

# SIGTERM while the dialog holds a date that does not read: the program
# ends at once with no box, and the file keeps the date last confirmed.
start_with "date_of_birth=1/1/1960" "life_expectancy=75"
main=$(wait_window "$main_title")
setup=$(open_settings "$main")
keys_handled "$setup" 6 xdotool key Tab ctrl+a a b c || fail "term: the keys were not handled"
kill -TERM "$PROGRAM_PID"
wait_exit || fail "term: exit code $?"
expect_entry "date_of_birth=1/1/1960" term

# Born 1/1/1900 with 75 years: dead, and the age is the one the last second
# of 1 January 1975 showed.
start_with "date_of_birth=1/1/1900" "life_expectancy=75"
main=$(wait_window "$main_title")
wait_repaints "$main" 2 || fail "dead: the clock does not tick"
shows_dead_age() {
  "$grab" "$main" "$E2E_TMP/dead.png" 2>/dev/null || return 1
  read_panel "$E2E_TMP/dead.png" | tr -d ' ' | grep -qx '75:00:23:59:59'
}
wait_until 5 shows_dead_age || {
  cp "$E2E_TMP/dead.png" "$artefacts/birth_date_dead.png"
  fail "dead: the panel reads '$(read_panel "$E2E_TMP/dead.png" | tr '\n' '|')'"
}
exit_through_menu "$main"

# 500 random characters pasted into the number box: the dialog takes
# nothing of them and closes at once.
python3 -c '
import random, sys
random.seed(500)
sys.stdout.write("".join(chr(random.randint(0x100, 0xD7FF)) for _ in range(500)))' >"$E2E_TMP/paste.txt"
xclip -quiet -selection clipboard -i "$E2E_TMP/paste.txt" >/dev/null 2>&1 &
XCLIP_PID=$!
clipboard_is_ours() { xclip -o -selection clipboard 2>/dev/null | cmp -s - "$E2E_TMP/paste.txt"; }
wait_until 10 clipboard_is_ours || fail "xclip did not take the clipboard"
start_with "date_of_birth=1/1/1960" "life_expectancy=75"
main=$(wait_window "$main_title")
setup=$(open_settings "$main")
# Tab selects the number; End puts the cursor after it, so the paste adds to it.
keys_handled "$setup" 3 xdotool key Tab Tab End || fail "paste: the keys were not handled"
started=$(now_ms)
xdotool key ctrl+v alt+F4
wait_gone "$setup_title" || fail "paste: the dialog is still open"
took=$(($(now_ms) - started))
echo "paste and close took $took ms"
((took < 1000)) || fail "paste: the dialog took $took ms"
exit_through_menu "$main"
expect_entry "life_expectancy=75" paste

echo "birth date test passed"
