#!/usr/bin/env bash
# The main window and the settings dialog under openbox in a light or dark
# desktop theme and with the machine's or only DejaVu's fonts: screenshots
# of both, and the captions' and labels' text against its background at a
# contrast of at least 4.5:1.
# In the light theme, OCR reads the three captions and both radio texts whole.
# usage: look_test.sh PROGRAM GRAB INK_CONTRAST ENLARGE ARTEFACTS light|dark [dejavu]
set -euo pipefail
program=$1 grab=$2 ink=$3 enlarge=$4 artefacts=$5 theme=$6 fonts=${7:-default}
# The GTK theme reads its settings over the session bus, as on any desktop;
# without one GLib keeps memory to the end that the leak checker reports.
E2E_SESSION_BUS=${E2E_SESSION_BUS:-own}
. "$(dirname "$0")/lib.sh"
mkdir -p "$artefacts"

theme_env=()
if [ "$theme" = dark ]; then
  # GTK's dark Adwaita, reaching Qt through its GTK platform theme.
  theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
fi
if [ "$fonts" = dejavu ]; then
  theme_env+=(FONTCONFIG_FILE="$(cd "$(dirname "$0")/../app" && pwd)/dejavu-only.conf")
fi
tag="${theme}_${fonts}"

start_xvfb
start_openbox

# check_contrast WHAT PICTURE LEFT TOP WIDTH HEIGHT
check_contrast() {
  local what=$1 ratio
  shift
  ratio=$("$ink" "$@")
  echo "$what ($tag): contrast $ratio"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$what reads at only $ratio:1 ($tag)"
}

# read_whole WHAT PICTURE LEFT TOP WIDTH HEIGHT TEXT...: OCR finds each text
# in the rectangle. Only letters, digits and ": . , /" are compared: OCR is
# unsure of blanks and quote marks at this size.
read_whole() {
  local what=$1 picture=$2 read
  "$enlarge" "$picture" "$E2E_TMP/ocr.png" 4 "$3" "$4" "$5" "$6"
  read=$(tesseract "$E2E_TMP/ocr.png" - --psm 6 2>/dev/null | LC_ALL=C tr -cd '[:alnum:]:.,/')
  shift 6
  for text in "$@"; do
    local wanted
    wanted=$(LC_ALL=C tr -cd '[:alnum:]:.,/' <<<"$text")
    [[ $read == *"$wanted"* ]] || fail "$what: OCR does not find \"$text\" whole in '$read' ($tag)"
  done
  echo "$what ($tag): read whole"
}

start_program "$program" "${theme_env[@]}"
main=$(wait_window "Orvanta v1.5")
# The first change may be the first paint; the second is the first tick,
# which fills the labels and sizes the window to them: start-up, however long
# it takes on a busy machine. From then on the clock moves every second.
wait_ticking "$main" || fail "the clock does not tick ($tag)"
wait_settled "$main" || fail "the main window did not settle ($tag)"
shot="$artefacts/look_main_window_$tag.png"
"$grab" "$main" "$shot"
height=$(xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: [0-9]*x//p')
# The client area below the menu is 85 pixels high; the captions stand at
# its left, before the value panel.
check_contrast "captions" "$shot" 4 $((height - 85 + 6)) 60 70
if [ "$theme" = light ]; then
  read_whole "captions" "$shot" 0 $((height - 85)) 90 85 "Date / Time :" "Time Left :" "Your Age :"
fi

xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
wait_menu >/dev/null
xdotool key s
setup=$(wait_window "Orvanta v1.5 Setup ...")
wait_focus "$setup"
wait_settled "$setup" || fail "the settings dialog did not settle ($tag)"
wait_still "$setup" || fail "the settings dialog keeps changing ($tag)"
shot="$artefacts/look_settings_dialog_$tag.png"
"$grab" "$setup" "$shot"
check_contrast "date of birth caption" "$shot" 12 38 90 16
check_contrast "life expectancy caption" "$shot" 12 78 90 16
check_contrast "radio button texts" "$shot" 44 130 180 40
if [ "$theme" = light ]; then
  width=$(xdotool getwindowgeometry "$setup" | sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p')
  read_whole "radio button texts" "$shot" 40 128 $((width - 40)) 44 \
    "Seperate Date output with ':'." "Seperate Date output with 'y', 'd', 'h', 'm', 's'."
fi
xdotool key Return
wait_gone "Orvanta v1.5 Setup ..." || fail "Enter did not close the settings dialog ($tag)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
wait_menu >/dev/null
xdotool key x
wait_exit || fail "exit code $?"
echo "look test ($tag) passed"
