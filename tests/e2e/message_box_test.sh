#!/usr/bin/env bash
# The program's message boxes under a real window manager: each stands
# centred on the screen, and a long message wraps at half the screen's width
# (640 px on this 1280 px screen), a long word without blanks too. The
# text-file commands' boxes say what went wrong with the viewer.
E2E_ARGUMENTS="program grab artefacts" E2E_START="xvfb openbox"
. "$(dirname "$0")/lib.sh"

screen_width=1280 screen_height=1024

# geometry ID: prints "x y width height" of the window with its frame.
frame_geometry() {
  local info x y w h left right top bottom
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/^  Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^  Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^  Width: //p' <<<"$info")
  h=$(sed -n 's/^  Height: //p' <<<"$info")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# check_box ID NAME MIN_WIDTH MAX_WIDTH: the box's client area is centred on
# the screen (within 2 px) and its frame is centred across; the frame's
# title bar stands above the centred area. The client width lies in the
# given range.
check_box() {
  local id=$1 name=$2 min=$3 max=$4 fx fy fw fh info x y w h
  wait_settled "$id" || fail "$name: the frame did not settle"
  read -r fx fy fw fh < <(frame_geometry "$id")
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/^  Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^  Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^  Width: //p' <<<"$info")
  h=$(sed -n 's/^  Height: //p' <<<"$info")
  echo "$name: client at $x,$y size ${w}x$h, frame at $fx,$fy size ${fw}x$fh"
  local dx=$((2 * x + w - screen_width)) dy=$((2 * y + h - screen_height)) fdx=$((2 * fx + fw - screen_width))
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) || fail "$name: not centred ($x,$y ${w}x$h)"
  ((fdx >= -4 && fdx <= 4)) || fail "$name: frame not centred across ($fx..$((fx + fw)))"
  ((w >= min && w <= max)) || fail "$name: width $w outside $min..$max"
  "$grab" "$id" "$artefacts/$name.png" || fail "screenshot $name"
}

# start_with_birth TEXT: a first run whose settings hold that date of birth.
start_with_birth() {
  mkdir -p "$E2E_TMP/config/orvanta"
  printf '[]\ndate_of_birth=%s\nlife_expectancy=75\n' "$1" >"$(settings_file)"
  start_program "$program"
}

close_box_and_program() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  xdotool key Return
  wait_gone "$2" || fail "Enter left the box open"
  exit_through_menu "$(wait_window "$product")"
}

# A long date of birth with blanks: the invalid-date box wraps it at 640 px,
# wider than the toolkit's own 500 px.
words=$(printf 'not a date %.0s' $(seq 1 14))
start_with_birth "$words"
box=$(wait_window orvanta)
check_box "$box" invalid_date_long 600 760
close_box_and_program "$box" orvanta

# One long word: it wraps inside the same width instead of running off.
start_with_birth "$(printf '1%.0s' $(seq 1 200))"
box=$(wait_window orvanta)
check_box "$box" invalid_date_one_word 300 760
[ "$(xwininfo -id "$box" | sed -n 's/^  Height: //p')" -gt 60 ] || fail "the long word was not wrapped"
close_box_and_program "$box" orvanta

# A short message stays a small box, still centred.
start_with_birth "x"
box=$(wait_window orvanta)
check_box "$box" invalid_date_short 60 400
close_box_and_program "$box" orvanta

# The Information box for a missing catalog: the program run from a directory
# without catalog.txt.
mkdir -p "$E2E_TMP/bin"
cp "$program" "$E2E_TMP/bin/orvanta"
program="$E2E_TMP/bin/orvanta"
rm -f "$(settings_file)"
start_program "$program"
main=$(wait_window "$product")
open_help_menu "$main" >/dev/null
xdotool key s
box=$(wait_window Information)
check_box "$box" information_catalog 600 760
close_box_and_program "$box" Information

# box_says ID WORDS: the box's text, read off its picture, holds WORDS (its
# lines joined by blanks). Read again for up to 5 s: on a busy machine the
# first picture may catch the box before its last paint.
box_text=""
box_reads() {
  "$grab" "$1" "$E2E_TMP/box.png" || return 1
  convert "$E2E_TMP/box.png" -colorspace Gray -resize 300% "$E2E_TMP/box_ocr.png"
  # A line break, or the icon's edge beside it, may read as a stray bar.
  box_text=$(tesseract "$E2E_TMP/box_ocr.png" - --psm 6 2>/dev/null | tr -d '|' | tr -s '\n ' '  ')
  grep -qF -- "$2" <<<"$box_text"
}
box_says() {
  wait_until 5 box_reads "$1" "$2" || fail "the box does not say '$2': $box_text"
}

# A viewer that fails: an xdg-open that waits until told, as one that stays
# while its viewer is open, then exits 4. The clock ticks on while it runs,
# and its end brings the box.
mkdir -p "$E2E_TMP/viewer"
cat >"$E2E_TMP/viewer/xdg-open" <<VIEWER
#!/bin/sh
: >"$E2E_TMP/viewer.started"
i=0
while [ ! -e "$E2E_TMP/viewer.go" ] && [ \$i -lt 600 ]; do sleep 0.05; i=\$((i + 1)); done
exit 4
VIEWER
chmod +x "$E2E_TMP/viewer/xdg-open"
start_program "$program" PATH="$E2E_TMP/viewer:$PATH"
main=$(wait_window "$product")
open_help_menu "$main" >/dev/null
xdotool key v
wait_until 10 test -e "$E2E_TMP/viewer.started" || fail "the viewer was not started"
wait_repaints "$main" 2 || fail "the clock does not tick while the viewer runs"
[ -z "$(visible_window Information)" ] || fail "a box opened while the viewer ran"
: >"$E2E_TMP/viewer.go"
box=$(wait_window Information)
check_box "$box" information_viewer_failed 300 760
box_says "$box" "could not be opened"
# Two pieces: where the path's length wraps the line before "(exit", OCR
# reads the bracket at the line's start as "D (" in every picture.
box_says "$box" "the action failed"
box_says "$box" "exit code 4)"
wait_repaints "$main" 1 || fail "the clock does not tick while the box is open"
close_box_and_program "$box" Information

# No viewer at all: the box names the program to install and its package.
mkdir -p "$E2E_TMP/empty"
start_program "$program" PATH="$E2E_TMP/empty"
main=$(wait_window "$product")
open_help_menu "$main" >/dev/null
xdotool key v
box=$(wait_window Information)
check_box "$box" information_no_viewer 300 760
box_says "$box" "No program to show text files was found"
box_says "$box" "xdg-open (package xdg-utils)"
close_box_and_program "$box" Information
echo "message box test passed"
