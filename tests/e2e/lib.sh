# Helpers for the end-to-end scripts: a private X server on a free display,
# the program started with its own settings directory, and waiting for what
# a step should bring about (a window, a menu, a picture that changes)
# rather than for a fixed time.
#
# Sourcing this file is each script's opening. Before it, a script names its
# arguments in E2E_ARGUMENTS and what must run before its first step in
# E2E_START; the opening sets the shell's error options, checks and names
# the arguments, makes the artefacts folder, sets the cleanup at exit and
# starts what was asked for:
#   E2E_ARGUMENTS="program grab artefacts theme fonts=default scales..."
#     each NAME is a required argument, NAME=DEFAULT an optional one,
#     NAME... an array of the rest (program alone when unset);
#   E2E_START="session_bus xvfb openbox"
#     session_bus: the script runs again, from here and with the same
#     arguments, inside a session bus of its own (dbus-run-session), for
#     what needs one (a window manager's settings, the GTK theme) on a
#     machine that has none as on a desktop that has one; xvfb: an X server
#     (DISPLAY); openbox: that window manager on it.
# product is the product name and version (ctest sets ORVANTA_PRODUCT).
# A script adds its own cleanup with at_exit COMMAND.
set -euo pipefail
readonly product=${ORVANTA_PRODUCT:?the product name and version, set by ctest}

if [[ " ${E2E_START-} " == *" session_bus "* && ${E2E_SESSION_BUS:-} != started ]]; then
  exec env E2E_SESSION_BUS=started dbus-run-session -- bash "$0" "$@"
fi

# The picture tools on one thread each (unless told otherwise): tesseract's
# and ImageMagick's OpenMP threads, one per core, spin while they wait, so
# a reading takes twice the CPU for the same time, taken from the programs
# of the tests running beside it.
export OMP_THREAD_LIMIT=${OMP_THREAD_LIMIT:-1}

E2E_TMP=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""
WM_PID=""
E2E_AT_EXIT=()

# at_exit COMMAND: runs COMMAND (a shell command line) when the script ends,
# before the helpers' own processes are stopped.
at_exit() { E2E_AT_EXIT+=("$1"); }

e2e_cleanup() {
  local command
  for command in "${E2E_AT_EXIT[@]}"; do eval "$command" || true; done
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the program said (a sanitizer report, a warning) goes before the
  # test's files are removed.
  if [ -s "$E2E_TMP/program.log" ]; then
    echo "--- the program's output (last 80 lines):" >&2
    tail -n 80 "$E2E_TMP/program.log" >&2
  fi
  # A program that stopped answering is told from one that ended: its state,
  # and where each of its threads waits, so that a failure seen once on a
  # busy machine says why.
  if [ -n "$PROGRAM_PID" ]; then
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
      echo "--- the program (pid $PROGRAM_PID) is still running:" >&2
      ps -o stat=,wchan:32=,etime=,time= -p "$PROGRAM_PID" >&2 || true
      # Whether it still runs its ticks: the CPU time its threads take.
      local before_ns after_ns
      before_ns=$(awk '{ s += $1 } END { print s }' /proc/"$PROGRAM_PID"/task/*/schedstat 2>/dev/null || echo 0)
      sleep 2
      after_ns=$(awk '{ s += $1 } END { print s }' /proc/"$PROGRAM_PID"/task/*/schedstat 2>/dev/null || echo 0)
      echo "CPU time over the next 2 s: $(((after_ns - before_ns) / 1000)) us" >&2
      if command -v gdb >/dev/null; then
        timeout 30 gdb -p "$PROGRAM_PID" -batch -nx -ex 'thread apply all bt 25' 2>/dev/null |
          grep -E '^(Thread|#)' | head -n 120 >&2 || true
      fi
    else
      local rc=0
      wait "$PROGRAM_PID" 2>/dev/null || rc=$?
      echo "--- the program (pid $PROGRAM_PID) has ended, exit code $rc" >&2
    fi
  fi
  # A window whose picture stood still: the last picture taken, how the
  # last grab ended, and one taken now.
  if [ -n "${E2E_STILL_WINDOW:-}" ]; then
    echo "--- the window $E2E_STILL_WINDOW:" >&2
    xwininfo -id "$E2E_STILL_WINDOW" 2>&1 | grep -E 'Map State|geometry|error' >&2 || true
    [ -s "$E2E_TMP/grab.err" ] && { echo "the last grab said:" >&2; tail -n 5 "$E2E_TMP/grab.err" >&2; }
    [ -s "$E2E_TMP/grabs.log" ] && { echo "the last grabs, and the picture before: $(md5sum <"$E2E_TMP/repaint.png" | cut -c1-8)" >&2; tail -n 12 "$E2E_TMP/grabs.log" >&2; }
    if [ -n "${artefacts:-}" ] && [ -d "$artefacts" ]; then
      local shot="$artefacts/failed_$(basename "$0" .sh)"
      [ -s "$E2E_TMP/repaint.png" ] && cp "$E2E_TMP/repaint.png" "${shot}_last.png"
      local rc=0
      "$grab" "$E2E_STILL_WINDOW" "${shot}_now.png" >&2 || rc=$?
      echo "a grab now: exit code $rc, ${shot}_now.png" >&2
    fi
  fi
  if [ -s "$E2E_TMP/xvfb.log" ]; then
    echo "--- the X server's output (last 20 lines):" >&2
    tail -n 20 "$E2E_TMP/xvfb.log" >&2
  fi
  exit 1
}

# Xvfb picks the display itself (-displayfd), so parallel runs never collide.
# A server that names a display which then does not answer is replaced, so
# that the test starts with a display that does. It does not reset when its
# last client leaves (-noreset): a reset refuses clients for a moment, a
# long one on a busy machine, and the tests' own tools (xprop, xdotool)
# come and go between the program's runs.
display_answers() { DISPLAY=":$1" xprop -root _NET_SUPPORTED >/dev/null 2>&1; }
start_xvfb() {
  local fifo="$E2E_TMP/display" number attempt
  for attempt in 1 2 3; do
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    number=""
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    if wait_until 10 display_answers "$number"; then
      export DISPLAY=":$number"
      return 0
    fi
    echo "Xvfb named display :$number, which does not answer (attempt $attempt)" >&2
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  fail "no X display answers"
}

# start_program PROGRAM [ENV=VALUE...] [-- ARGUMENT...]
start_program() {
  local program=$1 settings=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  mkdir -p "$E2E_TMP/config"
  env XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP" LC_ALL=C "${settings[@]}" "$program" "$@" \
    >"$E2E_TMP/program.log" 2>&1 &
  PROGRAM_PID=$!
}

settings_file() { echo "$E2E_TMP/config/orvanta/orvanta.ini"; }

# Milliseconds of the wall clock; seconds given as "2" or "2.5" in milliseconds.
now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}
to_ms() {
  local whole=${1%.*} fraction=0
  [[ $1 == *.* ]] && fraction=${1#*.}
  fraction="${fraction}000"
  echo $((whole * 1000 + 10#${fraction:0:3}))
}

# wait_until SECONDS CMD...: runs CMD every tenth of a second until it
# succeeds; returns 1 when SECONDS pass first.
wait_until() {
  local deadline=$(($(now_ms) + $(to_ms "$1")))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# holds_for SECONDS CMD...: CMD succeeds every tenth of a second for the
# whole of SECONDS; returns 1 at the first time it does not. For what must
# not happen, which no event announces.
holds_for() {
  local deadline=$(($(now_ms) + $(to_ms "$1")))
  shift
  while [ "$(now_ms)" -lt "$deadline" ]; do
    "$@" || return 1
    sleep 0.1
  done
  "$@"
}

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

# The id of the mapped window titled exactly TITLE, or nothing.
visible_window() { xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null | head -1 || true; }
window_gone() { [ -z "$(visible_window "$1")" ]; }
# wait_gone TITLE: returns 1 when the window is still mapped after 10 s.
wait_gone() { wait_until 10 window_gone "$1"; }

# The ids of the program's open menus: its mapped windows that the window
# manager does not place (override-redirect), other than tooltips. Qt marks
# a menu bar's popup as a drop-down menu only the first time it opens.
open_menus() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
      ! xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
      echo "$id"
    fi
  done
}
menu_other_than() { open_menus | grep -vx "${1:-none}" | head -1 || true; }
menu_open() { [ -n "$(menu_other_than "${1:-}")" ]; }
# wait_menu [OTHER_THAN]: prints the id of an open menu other than
# OTHER_THAN, once there is one, so that the next key goes to it.
wait_menu() {
  wait_until 10 menu_open "${1:-}" || fail "no menu opened"
  menu_other_than "${1:-}"
}

# picture_differs WINDOW PNG: the window's picture now is not the one in PNG
# (each tick changes the seconds shown). Each grab's time, exit code and
# picture are logged, and the last one's complaint kept, for the failure
# report (see fail).
picture_differs() {
  local rc=0
  "$grab" "$1" "$E2E_TMP/now.png" 2>"$E2E_TMP/grab.err" || rc=$?
  echo "$(date +%T.%N | cut -c1-12) grab exit $rc $( [ $rc = 0 ] && md5sum <"$E2E_TMP/now.png" | cut -c1-8)" >>"$E2E_TMP/grabs.log"
  [ $rc = 0 ] && ! cmp -s "$E2E_TMP/now.png" "$2"
}
picture_same() { "$grab" "$1" "$E2E_TMP/now.png" 2>"$E2E_TMP/grab.err" && cmp -s "$E2E_TMP/now.png" "$2"; }
# wait_repaints WINDOW N [SECONDS]: waits until the window's picture has
# changed N times, or returns 1 when one change takes more than SECONDS (5).
wait_repaints() {
  local before="$E2E_TMP/repaint.png"
  wait_until "${3:-5}" "$grab" "$1" "$before" 2>"$E2E_TMP/grab.err" || { E2E_STILL_WINDOW=$1; return 1; }
  for _ in $(seq "$2"); do
    wait_until "${3:-5}" picture_differs "$1" "$before" || { E2E_STILL_WINDOW=$1; return 1; }
    mv "$E2E_TMP/now.png" "$before"
  done
}

# wait_ticking WINDOW: for a window just shown, waits for its first paint and
# the first tick, however long start-up takes on a busy machine (up to 30 s
# each), then for a tick within 5 s; returns 1 when one does not come.
wait_ticking() { wait_repaints "$1" 2 30 && wait_repaints "$1" 1; }

# wait_still WINDOW: waits until two screenshots of the window a tenth of a
# second apart are the same (for a window that shows no clock or caret once
# painted); returns 1 after 5 s.
picture_still() { "$grab" "$1" "$E2E_TMP/settle.png" 2>/dev/null && sleep 0.1 && picture_same "$1" "$E2E_TMP/settle.png"; }
wait_still() { wait_until 5 picture_still "$1"; }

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

# start_window_manager openbox|xfwm4|kwin: a real window manager on the
# test display, so windows get frames; returns once it has taken over the
# screen and finished setting it up: openbox claims the screen first and
# sets the work area after, xfwm4 sets both at once, and kwin never sets a
# work area on an empty screen but lists its (no) clients once it manages.
wm_ready() {
  local root
  root=$(xprop -root _NET_SUPPORTING_WM_CHECK "$1" 2>/dev/null) || return 1
  grep -q 'window id' <<<"$root" && ! grep -q 'not found' <<<"$root"
}
start_window_manager() {
  local wm=$1 ready=_NET_WORKAREA
  case $wm in
    openbox) openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 & ;;
    kwin)
      QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$E2E_TMP/wm.log" 2>&1 &
      ready=_NET_CLIENT_LIST_STACKING
      ;;
    *) fail "unknown window manager $wm" ;;
  esac
  WM_PID=$!
  wait_until 10 wm_ready "$ready" || fail "$wm did not take over the display: $(cat "$E2E_TMP/wm.log")"
}
start_openbox() { start_window_manager openbox; }

# start_weston SOCKET: a headless Weston with its socket in the test's
# runtime directory; WESTON_PID is its process.
WESTON_PID=""
start_weston() {
  XDG_RUNTIME_DIR="$E2E_TMP" weston --backend=headless-backend.so --socket="$1" --idle-time=0 \
    >"$E2E_TMP/weston.log" 2>&1 &
  WESTON_PID=$!
  wait_until 10 test -S "$E2E_TMP/$1" || fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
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

# outer_geometry WINDOW: "LEFT TOP WIDTH HEIGHT" of the window with its frame.
outer_geometry() {
  local info extents
  info=$(xwininfo -id "$1") || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
  [ -n "$extents" ] || extents="0, 0, 0, 0"
  IFS=', ' read -r el er et eb <<<"$extents"
  awk -v l="$el" -v r="$er" -v t="$et" -v b="$eb" '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /^  Width:/ { w = $NF } /^  Height:/ { h = $NF }
    END { print x - l, y - t, w + l + r, h + t + b }' <<<"$info"
}
# A window manager runs: its frames are part of what settles.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
frame_settled() {
  local first
  if wm_running; then
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' || return 1
  fi
  first=$(outer_geometry "$1") || return 1
  sleep 0.1
  [ "$first" = "$(outer_geometry "$1")" ]
}
# wait_settled WINDOW: waits until the window manager (if one runs) has
# framed the window (_NET_FRAME_EXTENTS set) and its outer geometry reads the
# same twice in a row; returns 1 after 5 s.
wait_settled() { wait_until 5 frame_settled "$1"; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }
# wait_focus WINDOW: waits until the window holds the keyboard focus, so
# that the next key goes to it.
wait_focus() { wait_until 10 has_focus "$1" || fail "window $1 did not get the focus"; }

# open_file_menu WINDOW: focuses the window and opens its File menu; prints
# the menu's id once it is open. open_help_menu WINDOW goes on to the Help
# menu beside it. Either is then ready for a key. The keys wait until the
# window holds the focus: a window that does not yet hold it lets the menu's
# shortcut go by.
open_file_menu() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowactivate --sync "$1"
  wait_focus "$1"
  xdotool key --clearmodifiers alt+f
  wait_menu
}
open_help_menu() {
  local file_menu
  file_menu=$(open_file_menu "$1")
  xdotool key Right
  wait_menu "$file_menu"
}

# File | Exit through the menu, then waits for the program to end.
exit_through_menu() {
  open_file_menu "$1" >/dev/null
  xdotool key x
  wait_exit || fail "exit code $?"
}

# The file has been read since it was last written: its access time has
# passed its change time, which a read does on a file system that records
# reads (relatime or strictatime, the default).
read_since_written() {
  local times
  times=$(stat -c '%x|%y' "$1" 2>/dev/null) || return 1
  [[ ${times%|*} > ${times#*|} ]]
}
# wait_read FILE: waits until the program has read FILE, written just before
# it started; fails after 10 s.
wait_read() {
  wait_until 10 read_since_written "$1" ||
    fail "$1 was not read (or its file system does not record reads): $(stat -c '%x / %y' "$1" 2>&1)"
}

# xprop -spy writes the value it found, then a line for each press stamped.
stamped_at_least() { [ "$(($(wc -l <"$1") - 1))" -ge "$2" ]; }
# keys_handled WINDOW PRESSES CMD...: runs CMD, an xdotool command that
# presses keys in WINDOW, and waits until the program has handled PRESSES key
# presses (modifiers count): the toolkit stamps the time of each press it
# handles into _NET_WM_USER_TIME, on the window or on the one
# _NET_WM_USER_TIME_WINDOW names.
keys_handled() {
  local window=$1 presses=$2 stamps="$E2E_TMP/user_time" spy target
  shift 2
  target=$(xprop -id "$window" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*window id # //p')
  : >"$stamps"
  xprop -spy -id "${target:-$window}" _NET_WM_USER_TIME >"$stamps" 2>/dev/null &
  spy=$!
  # Its first line, the value before, comes just as it starts to watch.
  wait_until 5 test -s "$stamps" || { kill "$spy"; fail "cannot watch window $window"; }
  "$@"
  local handled=0
  wait_until 10 stamped_at_least "$stamps" "$presses" || handled=1
  kill "$spy" 2>/dev/null || true
  wait "$spy" 2>/dev/null || true
  return $handled
}

# ini_value KEY: the value of KEY in the settings file.
ini_value() { sed -n "s/^$1=//p" "$(settings_file)"; }

# The opening (see the top of this file), once every helper is defined.
e2e_open() {
  local _spec _name _value _item
  for _spec in ${E2E_ARGUMENTS:-program}; do
    if [[ $_spec == *... ]]; then
      eval "${_spec%...}=(\"\$@\")"
      set --
      break
    fi
    _name=${_spec%%=*}
    if [ $# -gt 0 ]; then
      _value=$1
      shift
    elif [[ $_spec == *=* ]]; then
      _value=${_spec#*=}
    else
      fail "usage: $(basename "$0") ${E2E_ARGUMENTS:-program}"
    fi
    printf -v "$_name" '%s' "$_value"
  done
  [ $# -eq 0 ] || fail "usage: $(basename "$0") ${E2E_ARGUMENTS:-program} (extra: $*)"
  if [[ " ${E2E_ARGUMENTS-} " == *" artefacts "* ]]; then mkdir -p "$artefacts"; fi
  for _item in ${E2E_START-}; do
    case $_item in
      session_bus) ;;
      xvfb) start_xvfb ;;
      openbox) start_openbox ;;
      *) fail "the opening cannot start '$_item'" ;;
    esac
  done
}
e2e_open "$@"
