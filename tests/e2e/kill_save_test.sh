#!/usr/bin/env bash
# Kills the program at random moments while it saves: the settings file is
# always either the old one, byte for byte, or the whole new one, and no
# temporary file piles up beside it.
. "$(dirname "$0")/lib.sh"

ini=$(settings_file)
mkdir -p "$(dirname "$ini")"
# Every entry spelled as a save never writes it, so a file that mixes old and
# new entries shows; the long tail makes each save take a while, and a file
# cut short loses its last line.
original="$E2E_TMP/original.ini"
{
  printf '[]\nwindow_top_posn=$12C\nwindow_left_posn=0xFA\nwindow_ClientWidth=$12C\nwindow_ClientHeight=$96\n'
  printf 'date_of_birth=1/2/1970\nlife_expectancy=$50\nColon_RadioButton=$1\nYDHMS_RadioButton=$0\nPanel1.Width=$B4\n'
  for i in $(seq 1 40000); do echo "; padding line $i, kept by every save"; done
  echo "; end"
} >"$original"

temporaries() { find "$(dirname "$ini")" -name '.orvanta.ini.*' | wc -l; }

check_whole() {
  local what=$1
  if cmp -s "$ini" "$original"; then
    echo old
    return
  fi
  [ "$(tail -1 "$ini")" = "; end" ] || fail "$what: the file is cut short"
  local entries
  entries=$(head -10 "$ini" | tr '\n' ' ')
  [[ "$entries" =~ ^\[\]\ window_top_posn=300\ window_left_posn=250\ window_ClientWidth=[0-9]+\ window_ClientHeight=[0-9]+\ date_of_birth=1/2/1970\ life_expectancy=80\ Colon_RadioButton=1\ YDHMS_RadioButton=0\ Panel1.Width=[0-9]+\ $ ]] ||
    fail "$what: mixed or broken entries: $entries"
  echo new
}

# Started and loading the file: its SIGTERM handler is set by then, and the
# save it asks for runs as soon as the event loop does.
run() {
  start_program "$program" QT_QPA_PLATFORM=offscreen
  wait_read "$ini"
}

old=0 new=0
for i in $(seq 1 30); do
  cp "$original" "$ini"
  run
  kill -TERM "$PROGRAM_PID"
  # Somewhere in the save, or just before or after it: a random delay on
  # purpose, nothing to wait for.
  sleep "0.$(printf %03d $((RANDOM % 150)))"
  kill -KILL "$PROGRAM_PID" 2>/dev/null || true
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
  case $(check_whole "kill $i") in
    old) old=$((old + 1)) ;;
    new) new=$((new + 1)) ;;
  esac
  # A kill can only leave the one temporary of the save it interrupted.
  [ "$(temporaries)" -le 1 ] || fail "kill $i: $(temporaries) temporaries beside the file"
done
echo "after 30 kills: $old old files, $new new ones"

# A save that is not interrupted leaves no temporary behind, whatever the
# killed ones left.
cp "$original" "$ini"
run
kill -TERM "$PROGRAM_PID"
wait_exit || fail "exit code $?"
[ "$(check_whole "clean save")" = new ] || fail "a clean save did not write the file"
[ "$(temporaries)" = 0 ] || fail "$(temporaries) temporaries left after a clean save"
echo "kill-save test passed"
