#!/usr/bin/env bash
# The window's place under a real window manager: a window the user did not
# move opens where it was, run after run, with its outer frame's corner at the
# stored position; a moved one is stored where it was left. A stored place
# whose title bar would be out of reach opens with the whole frame on the
# screen instead, and the file keeps what it held until the close.
E2E_ARGUMENTS="program grab artefacts" E2E_START="xvfb openbox"
. "$(dirname "$0")/lib.sh"

# settle WINDOW: a tick has sized the window to its labels (the first change
# may be the first paint) and the window manager has framed it.
settle() {
  wait_ticking "$1" || fail "the clock does not tick"
  wait_settled "$1" || fail "the window did not settle: $(outer_geometry "$1")"
}
moved_from() { [ "$(frame_corner "$1")" != "$2" ]; }

expect_position() {
  local want_left=$1 want_top=$2 what=$3
  [ "$(ini_value window_left_posn)" = "$want_left" ] && [ "$(ini_value window_top_posn)" = "$want_top" ] ||
    fail "$what: stored left/top $(ini_value window_left_posn)/$(ini_value window_top_posn), expected $want_left/$want_top"
}

# From no settings file: the defaults, 250/300, three times over.
for run in 1 2 3; do
  start_program "$program"
  main=$(wait_window "$product")
  settle "$main"
  corner=$(frame_corner "$main")
  [ "$corner" = "250 300" ] || fail "run $run: frame at $corner, expected 250 300"
  [ "$run" = 1 ] && { "$grab" "$main" "$artefacts/placement_main_window.png" || echo "note: no screenshot taken"; }
  exit_through_menu "$main"
  expect_position 250 300 "run $run"
done

# Moved by the user: stored where the frame was left, and opened there again.
start_program "$program"
main=$(wait_window "$product")
settle "$main"
xdotool windowmove "$main" 100 120
wait_until 5 moved_from "$main" "250 300" || fail "the window did not move"
wait_settled "$main" || fail "the moved window did not settle"
moved=$(frame_corner "$main")
exit_through_menu "$main"
read -r moved_left moved_top <<<"$moved"
[ "$moved" != "250 300" ] || fail "the window did not move"
expect_position "$moved_left" "$moved_top" "after a move"
start_program "$program"
main=$(wait_window "$product")
settle "$main"
[ "$(frame_corner "$main")" = "$moved" ] || fail "reopened at $(frame_corner "$main"), left at $moved"
exit_through_menu "$main"
expect_position "$moved_left" "$moved_top" "after reopening"

# The window's outer frame lies wholly on the 1280x1024 screen.
frame_on_screen() {
  local left top width height
  read -r left top width height <<<"$(outer_geometry "$1")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1280 ] && [ $((top + height)) -le 1024 ]
}
narrower_than() { [ "$(outer_geometry "$1" | cut -d' ' -f3)" -lt "$2" ]; }
root_window() { xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'; }

# start_with WHAT ENTRIES...: starts the program with only ENTRIES in the
# file; main is its window once mapped.
start_with() {
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[]\n' >"$(settings_file)"
  printf '%s\n' "${@:2}" >>"$(settings_file)"
  start_program "$program"
  main=$(wait_window "$product")
}
# close_storing WHAT ENTRIES...: the entries are still in the file while the
# program runs; after the close the file holds the place the frame is at.
close_storing() {
  local what=$1 corner entry
  corner=$(frame_corner "$main")
  for entry in "${@:2}"; do
    grep -qx "$entry" "$(settings_file)" || fail "$what: $entry no longer in the file while running"
  done
  exit_through_menu "$main"
  expect_position "${corner% *}" "${corner#* }" "$what"
}

# A stored place out of reach, with the size a tick gives the window: the
# window alone would fit where it first goes, but not with its frame, so the
# place is only right once the frame is known.
tick_size=("window_ClientWidth=$(ini_value window_ClientWidth)" "window_ClientHeight=$(ini_value window_ClientHeight)")
opens_whole() {
  local what=$1 shot=$2
  start_with "$what" "${@:3}" "${tick_size[@]}"
  wait_until 5 frame_on_screen "$main" || fail "$what: frame at $(outer_geometry "$main"), not all on the screen"
  wait_settled "$main" || fail "$what: the window did not settle"
  frame_on_screen "$main" || fail "$what: frame at $(outer_geometry "$main") once settled, not all on the screen"
  [ "$shot" = - ] || "$grab" "$(root_window)" "$artefacts/$shot" || echo "note: no screenshot taken"
  close_storing "$what" "${@:3}"
}
opens_whole "far off to the bottom right" placement_far_off.png window_left_posn=5000 window_top_posn=5000
opens_whole "far off to the top left" - window_left_posn=-5000 window_top_posn=-5000
opens_whole "on a second screen that is gone" - window_left_posn=1258 window_top_posn=300

# A place kept: judged at the first tick, which the stored width (wider than
# any the tick gives) shows, since the seconds may be off the screen.
opens_at() {
  local what=$1 where=$2 stored_width=$3
  start_with "$what" "${@:4}"
  wait_until 5 narrower_than "$main" "$stored_width" || fail "$what: the clock does not tick"
  wait_settled "$main" || fail "$what: the window did not settle"
  [ "$(frame_corner "$main")" = "$where" ] || fail "$what: frame at $(frame_corner "$main"), expected $where"
  close_storing "$what" "${@:4}"
}
opens_at "title bar partly off the right" "1200 300" 400 window_left_posn=1200 window_top_posn=300 window_ClientWidth=400
opens_at "a client width no screen holds" "250 300" 1280 window_ClientWidth=999999
echo "placement test passed"
