#!/usr/bin/env bash
# Under a real window manager: the main window offers no maximise and keeps
# its own size when asked to maximise; the dialogs ask for no minimise or
# maximise, belong to the main window, and a dialog minimised anyway goes
# and comes back with it.
# usage: window_manager_test.sh PROGRAM GRAB ARTEFACTS openbox|xfwm4|kwin
# xfwm4 and kwin keep their settings behind the session bus and stop without
# one; a bus of the test's own also keeps the desktop's (if any) out of it.
E2E_ARGUMENTS="program grab artefacts wm" E2E_START="session_bus xvfb"
. "$(dirname "$0")/lib.sh"
start_window_manager "$wm"

allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
state_of() { xprop -id "$1" WM_STATE | sed -n 's/^[[:space:]]*window state: //p'; }
in_state() { [ "$(state_of "$2")" = "$1" ]; }

# motif_refuses NAME ID minimise|maximise...: neither the functions nor the
# decorations the window gives (when it gives them) include what is named.
motif_refuses() {
  local name=$1 id=$2 hints flags functions decorations refused_functions=1 refused_decorations=1
  shift 2
  for what in "$@"; do
    # functions: all 1, minimise 8, maximise 16; decorations: all 1,
    # minimise 32, maximise 64.
    case $what in
      minimise) refused_functions=$((refused_functions | 8)) refused_decorations=$((refused_decorations | 32)) ;;
      maximise) refused_functions=$((refused_functions | 16)) refused_decorations=$((refused_decorations | 64)) ;;
    esac
  done
  hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p')
  [ -n "$hints" ] || fail "$name has no _MOTIF_WM_HINTS"
  IFS=', ' read -r flags functions decorations _ <<<"$hints"
  echo "$name _MOTIF_WM_HINTS: $hints"
  # Flags 1 and 2 say which of functions and decorations are given.
  ((flags & 3)) || fail "$name asks for nothing: $hints"
  if ((flags & 1)) && ((functions & refused_functions)); then fail "$name asks for $*: $hints"; fi
  if ((flags & 2)) && ((decorations & refused_decorations)); then fail "$name asks for $* buttons: $hints"; fi
  return 0
}

# check_dialog NAME ID: asks no minimise/maximise, is transient for the main
# window, offers no maximise; minimised anyway, it goes with the main window
# and comes back with it.
check_dialog() {
  local name=$1 id=$2
  motif_refuses "$name" "$id" minimise maximise
  local owner
  owner=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ "$((owner))" = "$((main))" ] || fail "$name is transient for '$owner', not the main window"
  allowed "$id" | grep -q MAXIMIZE && fail "$wm offers maximise for $name: $(allowed "$id")"
  echo "$name allowed actions under $wm: $(allowed "$id")"
  if allowed "$id" | grep -q _NET_WM_ACTION_MINIMIZE; then
    xdotool windowminimize "$id"
    wait_until 5 in_state Iconic "$id" || fail "$name did not minimise"
    wait_until 5 in_state Iconic "$main" || fail "$name minimised alone; the main window stays: $(state_of "$main")"
    wmctrl -i -a "$main"
    wait_until 5 in_state Normal "$main" || fail "main window not restored"
    wait_until 5 in_state Normal "$id" || fail "$name did not come back with the main window"
    echo "$name minimises and restores together with the main window"
  fi
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  xdotool key Return
  wait_until 5 window_gone "$name" || fail "$name did not close"
}

# open_from_menu [Right] KEY: focuses the main window, opens File's menu (and
# with Right the Help menu beside it) and presses KEY once it is open.
open_from_menu() {
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key --clearmodifiers alt+f
  local menu
  menu=$(wait_menu)
  if [ "$1" = Right ]; then
    xdotool key Right
    wait_menu "$menu" >/dev/null
    shift
  fi
  xdotool key "$1"
}

start_program "$program"
main=$(wait_window "$product")
# A tick (the first change may be the first paint): the size is the one the
# labels give.
wait_ticking "$main" || fail "the clock does not tick"
wait_settled "$main" || fail "the main window did not settle under $wm"

actions=$(allowed "$main")
echo "main window allowed actions under $wm: $actions"
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "$wm offers no minimise: $actions"
grep -q MAXIMIZE <<<"$actions" && fail "$wm offers maximise: $actions"
grep -q _NET_WM_ACTION_RESIZE <<<"$actions" && fail "$wm offers a border to drag: $actions"
motif_refuses "main window" "$main" maximise

before=$(size_of "$main")
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
# What must not happen, which nothing announces: the window is watched for a
# tick and a half, the window manager's answer and a tick after it.
not_maximised() { ! xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED; }
same_size() { [ "$(size_of "$main")" = "$before" ]; }
holds_for 1.5 eval 'not_maximised && same_size' || true
not_maximised || fail "$wm maximised it: $(xprop -id "$main" _NET_WM_STATE)"
same_size || fail "size went from $before to $(size_of "$main")"
echo "maximise request: still $before, not maximised"
"$grab" "$main" "$artefacts/${wm}_main_window.png" || echo "note: no screenshot taken"

open_from_menu s
check_dialog "$product Setup ..." "$(wait_window "$product Setup ...")"
open_from_menu Right h
check_dialog "$product Help ..." "$(wait_window "$product Help ...")"
open_from_menu Right a
check_dialog "About $product ..." "$(wait_window "About $product ...")"

open_from_menu x
wait_exit || fail "exit code $?"
echo "window manager test under $wm passed"
