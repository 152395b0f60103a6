#!/usr/bin/env bash
# The display goes away under the running program: an X server killed while
# the settings dialog holds a typed value, the same with a settings directory
# the program may not write, and a Wayland compositor killed. Each time the
# program must leave non-zero with one line on standard error, and the file
# must hold what the controls held, or stay as it was when it cannot be
# written.
E2E_ARGUMENTS="program grab artefacts"
. "$(dirname "$0")/lib.sh"

readonly keys="window_top_posn window_left_posn window_ClientWidth window_ClientHeight date_of_birth life_expectancy Colon_RadioButton YDHMS_RadioButton Panel1.Width "
readonly old_settings='[]
window_top_posn=40
window_left_posn=30
window_ClientWidth=300
window_ClientHeight=150
date_of_birth=7/4/1976
life_expectancy=60
Colon_RadioButton=0
YDHMS_RadioButton=1
Panel1.Width=180
'

seed_settings() {
  mkdir -p "$(dirname "$(settings_file)")"
  printf '%s' "$old_settings" >"$(settings_file)"
}

kill_xvfb() {
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  rm -f "$E2E_TMP/display"  # so that the next server can be started
}

# expect_lost_display_exit LOG: the program ended by itself, non-zero but not
# by a signal, and said one line.
expect_lost_display_exit() {
  local rc=0
  wait_exit || rc=$?
  [ "$rc" -ne 0 ] || fail "exit status 0 after the display went away"
  [ "$rc" -lt 128 ] || fail "killed by signal $((rc - 128)): $(cat "$1")"
  [ "$(wc -l <"$1")" -eq 1 ] || fail "standard error is not one line: $(cat "$1")"
}

expect_entries() {
  local ini=$1 line
  shift
  [ "$(sed -n 's/=.*//p' "$ini" | tr '\n' ' ')" = "$keys" ] || fail "entries are: $(cat "$ini")"
  for line in "$@"; do
    grep -qx "$line" "$ini" || fail "settings lack '$line': $(cat "$ini")"
  done
}

# 1. X11: 99 typed into the life-expectancy box, the dialog still open; bare,
# and under a window manager, where the corner written is the frame's.
typed_value_survives() {
  local wm=$1 frame setup
  start_xvfb
  if [ "$wm" = openbox ]; then start_window_manager openbox; fi
  seed_settings
  start_program "$program"
  main=$(wait_window "$product")
  # The first change may be the first paint; the second is a tick, which
  # sizes the window.
  wait_ticking "$main" || fail "$wm: the clock does not tick"
  wait_settled "$main" || fail "$wm: the window did not settle"
  open_file_menu "$main" >/dev/null
  xdotool key s
  setup=$(wait_window "$product Setup ...")
  wait_focus "$setup"
  # Tab, Tab, Ctrl, A, 9, 9: six presses, all handled before the display goes.
  keys_handled "$setup" 6 eval 'xdotool key Tab Tab ctrl+a; xdotool type --delay 20 99' ||
    fail "$wm: the typed keys were not handled"
  # The outer corner: the client's, less the frame's left and top.
  frame=$(
    xwininfo -id "$main" | sed -n 's/^  Absolute upper-left [XY]: *//p'
    xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), [0-9]*, \([0-9]*\), .*/\1\n\2/p'
  )
  kill_xvfb
  if [ -n "$WM_PID" ]; then
    wait "$WM_PID" 2>/dev/null || true
    WM_PID=""
  fi
  expect_lost_display_exit "$E2E_TMP/program.log"
  grep -q "The settings were saved" "$E2E_TMP/program.log" || fail "$wm: stderr: $(cat "$E2E_TMP/program.log")"
  set -- $frame
  if [ "$wm" = openbox ]; then
    [ $# -eq 4 ] && [ "$4" -gt 0 ] || fail "no frame under openbox: $frame"
  else
    [ $# -eq 2 ] || fail "bare window geometry: $frame"
    set -- "$1" "$2" 0 0
  fi
  set -- $(($1 - $3)) $(($2 - $4))
  expect_entries "$(settings_file)" "life_expectancy=99" "date_of_birth=7/4/1976" "YDHMS_RadioButton=1" \
    "window_left_posn=$1" "window_top_posn=$2"
  cp "$E2E_TMP/program.log" "$artefacts/display_loss_x11_$wm.log"
}
typed_value_survives bare
typed_value_survives openbox

# 2. X11 with a settings directory the program may not write: it runs as an
# ordinary user, since root writes anywhere. The failure is told on standard
# error and the old file stays as it was.
start_xvfb
seed_settings
user_home="$E2E_TMP/nobody"
mkdir -p "$user_home/runtime"
chown -R nobody: "$user_home"
chmod 700 "$user_home/runtime"
chmod 755 "$E2E_TMP" "$E2E_TMP/config" "$(dirname "$(settings_file)")"
chmod 644 "$(settings_file)"
env HOME="$user_home" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$user_home/runtime" \
  XDG_CACHE_HOME="$user_home" LC_ALL=C \
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$program" >"$E2E_TMP/readonly.log" 2>&1 &
PROGRAM_PID=$!
main=$(wait_window "$product")
# Painting again: in its event loop, the file loaded.
wait_repaints "$main" 1 || fail "the program does not paint"
kill_xvfb
expect_lost_display_exit "$E2E_TMP/readonly.log"
grep -q "Unable to write to orvanta.ini" "$E2E_TMP/readonly.log" || fail "stderr: $(cat "$E2E_TMP/readonly.log")"
[ "$(cat "$(settings_file)")" = "$(printf '%s' "$old_settings")" ] || fail "the old file changed: $(cat "$(settings_file)")"
[ "$(ls -A "$(dirname "$(settings_file)")")" = "orvanta.ini" ] || fail "left behind: $(ls -A "$(dirname "$(settings_file)")")"
chmod 700 "$E2E_TMP"  # the runtime directory again, which Qt wants private

# 3. Wayland: a headless compositor killed under the program. Nothing types
# into a headless compositor, so the file the program loaded is taken away
# instead: it comes back only if the program writes it from its controls.
socket="orvanta-e2e-$$"
start_weston "$socket"
seed_settings
start_program "$program" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" DISPLAY=
# No window can be looked for here; the program loads the file while its
# window is first shown.
wait_read "$(settings_file)"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program did not start on Wayland: $(cat "$E2E_TMP/program.log")"
rm "$(settings_file)"
kill "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
WESTON_PID=""
expect_lost_display_exit "$E2E_TMP/program.log"
grep -q "The settings were saved" "$E2E_TMP/program.log" || fail "stderr: $(cat "$E2E_TMP/program.log")"
[ -f "$(settings_file)" ] || fail "no settings written when the compositor went away"
expect_entries "$(settings_file)" "life_expectancy=60" "date_of_birth=7/4/1976" "YDHMS_RadioButton=1"
cp "$E2E_TMP/program.log" "$artefacts/display_loss_wayland.log"
echo "display loss test passed"
