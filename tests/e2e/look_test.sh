#!/usr/bin/env bash
# The main window and the settings dialog under openbox in a light or dark
# desktop theme and with the machine's or only DejaVu's fonts: screenshots
# of both, and the captions' and labels' text against its background at a
# contrast of at least 4.5:1.
# In the light theme, OCR reads the three captions and both radio texts whole.
# All of it at each scale factor given (QT_SCALE_FACTOR, 1 by default): Qt
# cannot draw below 1, so there the windows must come at their size at 1,
# and the program says so.
# usage: look_test.sh PROGRAM GRAB INK_CONTRAST ENLARGE INK_RUNS ARTEFACTS light|dark [default|dejavu [SCALE...]]
# The GTK theme reads its settings over the session bus, as on any desktop;
# without one GLib keeps memory to the end that the leak checker reports.
E2E_ARGUMENTS="program grab ink enlarge ink_runs artefacts theme fonts=default scales..."
E2E_START="session_bus xvfb openbox"
. "$(dirname "$0")/lib.sh"
[ ${#scales[@]} -gt 0 ] || scales=(1)
# Under the sanitizers: GTK and GLib have no frame pointers, so only a full
# unwind lets the leak suppressions see whose memory it is.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

theme_env=()
if [ "$theme" = dark ]; then
  # GTK's dark Adwaita, reaching Qt through its GTK platform theme.
  theme_env=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
fi
if [ "$fonts" = dejavu ]; then
  theme_env+=(FONTCONFIG_FILE="$(cd "$(dirname "$0")/../app" && pwd)/dejavu-only.conf")
fi
base_tag="${theme}_${fonts}"


# px N: N pixels at 1 in the pixels drawn at the scale in use.
px() { awk -v n="$1" -v d="$drawn" 'BEGIN { printf "%d", n * d + 0.5 }'; }

# check_size WIDTH: the settings dialog is as wide as at 1 times the scale
# drawn, give or take the rounding of its parts.
dialog_width_at_1=""
check_size() {
  if [ "$drawn" = 1 ]; then
    [ -n "$dialog_width_at_1" ] || dialog_width_at_1=$1
  fi
  [ -n "$dialog_width_at_1" ] || return 0
  awk -v w="$1" -v one="$dialog_width_at_1" -v d="$drawn" 'BEGIN { exit !(w >= one * d - 3 && w <= one * d + 3) }' ||
    fail "the settings dialog is $1 pixels wide, $dialog_width_at_1 at 1 ($tag)"
  echo "settings dialog ($tag): $1 pixels wide"
}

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
  # Four times the size at 1, where OCR reads best, at every scale.
  "$enlarge" "$picture" "$E2E_TMP/ocr.png" "$(awk -v d="$drawn" 'BEGIN { printf "%.4f", 4 / d }')" "$3" "$4" "$5" "$6"
  read=$(tesseract "$E2E_TMP/ocr.png" - --psm 6 2>/dev/null | LC_ALL=C tr -cd '[:alnum:]:.,/')
  shift 6
  for text in "$@"; do
    local wanted
    wanted=$(LC_ALL=C tr -cd '[:alnum:]:.,/' <<<"$text")
    [[ $read == *"$wanted"* ]] || fail "$what: OCR does not find \"$text\" whole in '$read' ($tag)"
  done
  echo "$what ($tag): read whole"
}

# look_at SCALE: the whole look test at one scale factor.
look_at() {
  local scale=$1 drawn tag shot height client width main setup
  # Qt draws at no less than 1.
  drawn=$(awk -v s="$scale" 'BEGIN { print (s < 1 ? 1 : s) }')
  tag=$base_tag
  [ "$scale" = 1 ] || tag="${base_tag}_x$scale"
  local scale_env=()
  [ "$scale" = 1 ] || scale_env=(QT_SCALE_FACTOR="$scale")
  start_program "$program" "${theme_env[@]}" "${scale_env[@]}"
  main=$(wait_window "$product")
  # The first change may be the first paint; the second is the first tick,
  # which fills the labels and sizes the window to them: start-up, however
  # long it takes on a busy machine. From then on the clock moves every second.
  wait_ticking "$main" || fail "the clock does not tick ($tag)"
  wait_settled "$main" || fail "the main window did not settle ($tag)"
  shot="$artefacts/look_main_window_$tag.png"
  "$grab" "$main" "$shot"
  height=$(xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: [0-9]*x//p')
  # The client area below the menu is 85 pixels high; the captions stand at
  # its left, before the value panel.
  client=$(px 85)
  check_contrast "captions" "$shot" "$(px 4)" $((height - client + $(px 6))) "$(px 60)" "$(px 70)"
  if [ "$theme" = light ]; then
    read_whole "captions" "$shot" 0 $((height - client)) "$(px 90)" "$client" "Date / Time :" "Time Left :" "Your Age :"
  fi

  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers alt+f
  wait_menu >/dev/null
  xdotool key s
  setup=$(wait_window "$product Setup ...")
  wait_focus "$setup"
  wait_settled "$setup" || fail "the settings dialog did not settle ($tag)"
  wait_still "$setup" || fail "the settings dialog keeps changing ($tag)"
  shot="$artefacts/look_settings_dialog_$tag.png"
  "$grab" "$setup" "$shot"
  width=$(xdotool getwindowgeometry "$setup" | sed -n 's/^ *Geometry: \([0-9]*\)x.*/\1/p')
  check_size "$width"
  check_contrast "date of birth caption" "$shot" "$(px 12)" "$(px 38)" "$(px 90)" "$(px 16)"
  check_contrast "life expectancy caption" "$shot" "$(px 12)" "$(px 78)" "$(px 90)" "$(px 16)"
  check_contrast "radio button texts" "$shot" "$(px 44)" "$(px 130)" "$(px 180)" "$(px 40)"
  if [ "$theme" = light ]; then
    # Up to the format group's right edge, the last line but one that
    # crosses the letters button's row (the frame's is the last; the Suggest
    # button stands right of the frame, higher up): OCR misreads the texts
    # with a frame line beside them.
    local group_right
    group_right=$("$ink_runs" "$shot" "$(px 160)" | tail -n 2 | head -n 1 | cut -d' ' -f1)
    read_whole "radio button texts" "$shot" "$(px 40)" "$(px 128)" $((group_right - $(px 44))) "$(px 44)" \
      "Seperate Date output with ':'." "Seperate Date output with 'y', 'd', 'h', 'm', 's'."
  fi
  xdotool key Return
  wait_gone "$product Setup ..." || fail "Enter did not close the settings dialog ($tag)"
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers alt+f
  wait_menu >/dev/null
  xdotool key x
  wait_exit || fail "exit code $?"
  if [ "$drawn" != "$scale" ]; then
    grep -q "QT_SCALE_FACTOR=$scale, below 1" "$E2E_TMP/program.log" || fail "nothing says that $scale is not used ($tag)"
  fi
  echo "look test ($tag) passed"
}

for scale in "${scales[@]}"; do look_at "$scale"; done
