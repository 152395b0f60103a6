#!/usr/bin/env bash
# Under Wayland a client can neither learn nor choose where its window is:
# the stored position is written back as it was loaded. With an X server
# there as well, the program takes X11, where it can place its window.
. "$(dirname "$0")/lib.sh"
# Under the sanitizers: the Wayland and EGL libraries have no frame pointers,
# so only a full unwind lets the leak suppressions see whose memory it is.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

socket="orvanta-e2e-$$"
start_weston "$socket"

mkdir -p "$E2E_TMP/config/orvanta"
printf '[]\nwindow_top_posn=300\nwindow_left_posn=250\n' >"$(settings_file)"

# stop_and_check WHAT: ends the program as the desktop would (SIGTERM, which
# saves) and checks the stored corner.
stop_and_check() {
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program ended early: $(cat "$E2E_TMP/program.log")"
  kill -TERM "$PROGRAM_PID"
  wait_exit || fail "$1: exit code $?"
  [ "$(ini_value window_left_posn)/$(ini_value window_top_posn)" = "250/300" ] ||
    fail "$1: stored left/top $(ini_value window_left_posn)/$(ini_value window_top_posn), loaded 250/300"
}

not_saved() { ! grep -q "window_ClientWidth" "$(settings_file)"; }

# Wayland the only display, chosen by the program and by the user.
for chosen in "" wayland; do
  unset DISPLAY
  if [ -n "$chosen" ]; then
    start_program "$program" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM="$chosen"
  else
    start_program "$program" WAYLAND_DISPLAY="$socket"
  fi
  wait_read "$(settings_file)"
  # Nothing tells that a save did not happen: two ticks are watched for one.
  holds_for 2.2 not_saved || fail "saved before it was asked to"
  stop_and_check "Wayland (QT_QPA_PLATFORM='$chosen')"
  printf '[]\nwindow_top_posn=300\nwindow_left_posn=250\n' >"$(settings_file)"
done

# Both there: the window opens on the X server.
start_xvfb
start_program "$program" WAYLAND_DISPLAY="$socket"
main=$(wait_window "$product")
[ -n "$main" ] || fail "no window on the X server"
stop_and_check "X11 and Wayland"
echo "wayland test passed"
