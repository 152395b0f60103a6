#!/usr/bin/env bash
# Without a display to open the program says so in one line on standard error
# and ends with status 1, whatever is missing; it neither aborts nor writes
# any settings. A display that comes a moment late is waited for.
. "$(dirname "$0")/lib.sh"

mkdir -p "$E2E_TMP/no-plugins"
check() {
  local what=$1 rc=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$E2E_TMP/config" \
    XDG_RUNTIME_DIR="$E2E_TMP" "$@" timeout 20 "$program" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || rc=$?
  [ "$rc" = 1 ] || fail "$what: exit status $rc; stderr: $(cat "$E2E_TMP/err")"
  [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "$what: stderr is not one line: $(cat "$E2E_TMP/err")"
  grep -q "DISPLAY" "$E2E_TMP/err" || fail "$what: the line does not say what is needed: $(cat "$E2E_TMP/err")"
  # Qt's own reason, which names the display that did not answer.
  if [[ " $* " == *" DISPLAY=:4711 "* ]]; then
    grep -q ":4711" "$E2E_TMP/err" || fail "$what: the line does not give Qt's reason: $(cat "$E2E_TMP/err")"
  fi
  [ ! -s "$E2E_TMP/out" ] || fail "$what: wrote to standard output"
  [ ! -e "$E2E_TMP/config/orvanta/orvanta.ini" ] || fail "$what: wrote a settings file"
}

check "nothing set"
check "empty variables" DISPLAY= WAYLAND_DISPLAY=
check "no X server at DISPLAY" DISPLAY=:4711
check "no compositor at WAYLAND_DISPLAY" WAYLAND_DISPLAY=orvanta-nowhere
check "neither there" DISPLAY=:4711 WAYLAND_DISPLAY=orvanta-nowhere
check "the user's platform cannot start" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=orvanta-nowhere
check "no platform plugin" DISPLAY=:4711 QT_QPA_PLATFORM_PLUGIN_PATH="$E2E_TMP/no-plugins"

# An X server that takes clients only after the program started (one just
# started, or one resetting as its last client left): the program waits for
# it for a while, then shows its window there. The display is one no other
# server holds; the program must still be waiting a second after its start.
late=$((400 + $$ % 500))
while [ -e "/tmp/.X$late-lock" ]; do late=$((late + 1)); done
start_program "$program" DISPLAY=":$late"
program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }
holds_for 1 program_running || fail "a display that is not there yet: gave up at once: $(cat "$E2E_TMP/program.log")"
Xvfb ":$late" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$late"
main=$(wait_window "$product")
kill -TERM "$PROGRAM_PID"
wait_exit || fail "a display that came late: exit code $?"
echo "no-display test passed"
