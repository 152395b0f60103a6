#!/usr/bin/env bash
# The window's place under a real window manager: a window the user did not
# move opens where it was, run after run, with its outer frame's corner at the
# stored position; a moved one is stored where it was left.
set -euo pipefail
program=$1 grab=$2 artefacts=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$artefacts"

start_xvfb
start_openbox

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
  main=$(wait_window "Orvanta v1.5")
  settle "$main"
  corner=$(frame_corner "$main")
  [ "$corner" = "250 300" ] || fail "run $run: frame at $corner, expected 250 300"
  [ "$run" = 1 ] && { "$grab" "$main" "$artefacts/placement_main_window.png" || echo "note: no screenshot taken"; }
  exit_through_menu "$main"
  expect_position 250 300 "run $run"
done

# Moved by the user: stored where the frame was left, and opened there again.
start_program "$program"
main=$(wait_window "Orvanta v1.5")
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
main=$(wait_window "Orvanta v1.5")
settle "$main"
[ "$(frame_corner "$main")" = "$moved" ] || fail "reopened at $(frame_corner "$main"), left at $moved"
exit_through_menu "$main"
expect_position "$moved_left" "$moved_top" "after reopening"
echo "placement test passed"
