# Helpers for the end-to-end scripts: a private X server on a free display,
# the program started with its own settings directory, and waiting for
# windows by their exact title.

E2E_TMP=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""
WM_PID=""

e2e_cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks the display itself (-displayfd), so parallel runs never collide.
start_xvfb() {
  local fifo="$E2E_TMP/display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# start_program PROGRAM [ENV=VALUE...]
start_program() {
  local program=$1
  shift
  mkdir -p "$E2E_TMP/config"
  env XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP" LC_ALL=C "$@" "$program" \
    >"$E2E_TMP/program.log" 2>&1 &
  PROGRAM_PID=$!
}

settings_file() { echo "$E2E_TMP/config/orvanta/orvanta.ini"; }

# wait_window TITLE: prints the id of the mapped window with exactly that title.
wait_window() {
  local title=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^${title//./\\.}\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled '$title'"
}

window_title() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# Waits for the program to end; fails when it does not within 10 s.
wait_exit() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID"
      local rc=$?
      PROGRAM_PID=""
      return $rc
    fi
    sleep 0.1
  done
  fail "program did not exit"
}

# A real window manager on the test display, so windows get frames; returns
# once it has taken over the screen.
start_openbox() {
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 1 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      sleep 0.3
      return 0
    fi
    sleep 0.1
  done
  fail "openbox did not take over the display"
}

# frame_corner WINDOW: "LEFT TOP" of the window's outer frame on the screen.
frame_corner() {
  local info extents left top
  info=$(xwininfo -id "$1")
  left=$(sed -n 's/^  Absolute upper-left X: *//p' <<<"$info")
  top=$(sed -n 's/^  Absolute upper-left Y: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
  [ -n "$extents" ] || extents="0, 0, 0, 0"
  IFS=', ' read -r el _ et _ <<<"$extents"
  echo "$((left - el)) $((top - et))"
}

# File | Exit through the menu, then waits for the program to end.
exit_through_menu() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowactivate --sync "$1"
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key x
  wait_exit || fail "exit code $?"
}

# ini_value KEY: the value of KEY in the settings file.
ini_value() { sed -n "s/^$1=//p" "$(settings_file)"; }
