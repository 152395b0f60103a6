#!/usr/bin/env bash
# The main window, the settings dialog and a message box in another language
# under openbox, in a light or dark desktop theme: screenshots of each, and
# the captions' and labels' text against its background at a contrast of at
# least 4.5:1. The panel is read back as a person reads it: the time left
# and the age add up to the whole life and the age's minutes and seconds are
# the clock's, so no number stands out of its order. In a language read right to left (RTL after the locale), or
# with the program's -reverse (REVERSE), the captions and the dialog's texts
# are looked for where the mirrored windows put them, measured from the
# right.
# The settings dialog is opened from the menu bar by the keyboard alone (Alt,
# then Down and Return on the first menu's first command), which holds in any
# language whatever its accelerator letters.
# usage: language_look_test.sh PROGRAM GRAB INK_CONTRAST ARTEFACTS light|dark LOCALE [LTR|RTL|REVERSE]
# The GTK theme reads its settings over the session bus, as on any desktop.
E2E_ARGUMENTS="program grab ink artefacts theme locale direction=LTR"
E2E_START="session_bus xvfb openbox"
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/panel_ocr.sh"
# Under the sanitizers: GTK and GLib have no frame pointers, so only a full
# unwind lets the leak suppressions see whose memory it is.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

theme_env=()
if [ "$theme" = dark ]; then
  theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
fi
tag="${locale%%.*}_${theme}"
arguments=()
if [ "$direction" = REVERSE ]; then
  arguments=(-- -reverse)
  direction=RTL
  tag="${tag}_reverse"
fi

# check_contrast WHAT PICTURE LEFT TOP WIDTH HEIGHT, LEFT measured from the
# right in a mirrored window.
check_contrast() {
  local what=$1 picture=$2 left=$3 top=$4 w=$5 h=$6 ratio
  if [ "$direction" = RTL ]; then
    left=$(($(identify -format '%w' "$picture") - left - w))
  fi
  ratio=$("$ink" "$picture" "$left" "$top" "$w" "$h")
  echo "$what ($tag): contrast $ratio"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$what reads at only $ratio:1 ($tag)"
}

# The program's mapped windows that the window manager places, other than
# the main window.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
    [ "$((id))" != "$((main))" ] || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' && echo "$id" && return 0
  done
  return 1
}
dialog_open() { [ -n "$(other_window)" ]; }

start_program "$program" LC_ALL="$locale" LANGUAGE= "${theme_env[@]}" "${arguments[@]}"
main=$(wait_window "$ORVANTA_PRODUCT")
wait_ticking "$main" || fail "the clock does not tick ($tag)"
wait_settled "$main" || fail "the main window did not settle ($tag)"
shot="$artefacts/language_main_window_$tag.png"
"$grab" "$main" "$shot"
height=$(xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: [0-9]*x//p')
check_contrast "captions" "$shot" 4 $((height - 85 + 6)) 60 70

# Born today at midnight (no settings yet): the age is the time of day. OCR
# may misread a shot; each tick gives another to read.
readonly kLife=$((2739375 * 864))
read_back() {
  local picture="$E2E_TMP/panel.png" left age clock
  "$grab" "$main" "$picture"
  mapfile -t lines < <(read_panel "$picture")
  left=$(span_seconds_of "${lines[1]:-}")
  age=$(span_seconds_of "${lines[2]:-}")
  clock=$(tr -d ' ' <<<"${lines[0]:-}" | grep -oE ':[0-9]{2}:[0-9]{2}' | tail -1 || true)
  echo "panel ($tag): ${lines[*]:-}"
  [ -n "$left" ] && [ -n "$age" ] && ((left + age == kLife)) && [ -n "$clock" ] &&
    [ "$(printf ':%02d:%02d' $((age / 60 % 60)) $((age % 60)))" = "$clock" ]
}
wait_until 20 read_back || fail "the panel does not read back as the clock's values ($tag)"

xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt
xdotool key Down
wait_menu >/dev/null
xdotool key Return
wait_until 10 dialog_open || fail "the settings dialog did not open ($tag)"
setup=$(other_window)
wait_focus "$setup"
wait_settled "$setup" || fail "the settings dialog did not settle ($tag)"
wait_still "$setup" || fail "the settings dialog keeps changing ($tag)"
shot="$artefacts/language_settings_dialog_$tag.png"
"$grab" "$setup" "$shot"
check_contrast "date of birth caption" "$shot" 12 38 90 16
check_contrast "radio button texts" "$shot" 44 130 180 40
xdotool key Return
wait_until 10 eval '! dialog_open' || fail "Enter did not close the settings dialog ($tag)"
kill "$PROGRAM_PID"
wait_exit || true

# A message box: a stored date of birth that does not read brings the plain
# box at the first tick, captioned with the program file's name.
mkdir -p "$(dirname "$(settings_file)")"
printf '[]\ndate_of_birth=%s\nlife_expectancy=75\n' "x" >"$(settings_file)"
start_program "$program" LC_ALL="$locale" LANGUAGE= "${theme_env[@]}" "${arguments[@]}"
main=$(wait_window "$ORVANTA_PRODUCT")
wait_until 20 dialog_open || fail "no message box for a date that does not read ($tag)"
box=$(other_window)
wait_settled "$box" || fail "the message box did not settle ($tag)"
wait_still "$box" || fail "the message box keeps changing ($tag)"
"$grab" "$box" "$artefacts/language_message_box_$tag.png"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 10 eval '! dialog_open' || fail "Enter did not close the message box ($tag)"
kill "$PROGRAM_PID"
wait_exit || true
echo "language look test ($tag) passed"
