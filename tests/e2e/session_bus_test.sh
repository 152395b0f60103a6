#!/usr/bin/env bash
# The window shows whatever the session bus does. A bus of the test's own:
# live, the program uses it and says nothing; stopped (a hung or dying
# daemon), the window maps all the same, the program says so in one line
# and runs without the bus; stopped and resumed once the window shows (a
# bus that answers too late), the clock goes on without it.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"

BUS_PID=""
stop_bus() {
  [ -n "$BUS_PID" ] || return 0
  kill -CONT "$BUS_PID" 2>/dev/null || true
  kill "$BUS_PID" 2>/dev/null || true
}
at_exit stop_bus

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$E2E_TMP/bus") ||
  fail "dbus-daemon did not start"
address=$(sed -n 1p <<<"$bus")
BUS_PID=$(sed -n 2p <<<"$bus")
[ -n "$address" ] && [ -n "$BUS_PID" ] || fail "dbus-daemon gave no address and process: $bus"

title="$product"
bus_message="the session bus (DBUS_SESSION_BUS_ADDRESS) does not answer"
window_shown() { [ -n "$(visible_window "$title")" ]; }

# The processes connected to the bus, one a line.
bus_clients() {
  local name
  for name in $(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    / org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      / org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | sed -n 's/^ *uint32 //p'
  done
}
program_on_bus() { bus_clients | grep -qx "$PROGRAM_PID"; }

# Live: used as always, and nothing said. Its start-up time is the
# machine's, and the bus starts the accessibility bus for it: waited for as
# long as it takes.
started=$(now_ms)
start_program "$program" DBUS_SESSION_BUS_ADDRESS="$address"
wait_until 60 window_shown || fail "live bus: no window after 60 s"
live_ms=$(($(now_ms) - started))
win=$(visible_window "$title")
wait_until 10 program_on_bus || fail "the program did not connect to a live session bus"
exit_through_menu "$win"
! grep -q "session bus" "$E2E_TMP/program.log" || fail "a live bus was reported: $(cat "$E2E_TMP/program.log")"

# The window maps within 2 s of the start; a program that takes longer than
# that with a live bus (a sanitized build on a busy machine) gets its own
# start-up time and a second and a half more. A stopped bus, waited for,
# costs Qt's time-outs: tens of seconds.
limit_ms=$((live_ms + 1500 > 2000 ? live_ms + 1500 : 2000))
limit="$((limit_ms / 1000)).$(printf %03d $((limit_ms % 1000)))"

# start_with_stopped_bus WHAT: starts the program with the bus stopped and
# sets win to the window's id once it maps, failing after the limit.
start_with_stopped_bus() {
  kill -STOP "$BUS_PID"
  start_program "$program" DBUS_SESSION_BUS_ADDRESS="$address"
  wait_until "$limit" window_shown || fail "$1: no window after $limit s (a live bus took ${live_ms} ms)"
  win=$(visible_window "$title")
  [ "$(grep -c . "$E2E_TMP/program.log")" = 1 ] && grep -q "$bus_message" "$E2E_TMP/program.log" ||
    fail "$1: stderr is not the one line about the bus: $(cat "$E2E_TMP/program.log")"
}

# Stopped all along: the clock ticks and the menus work without the bus.
start_with_stopped_bus "stopped bus"
wait_repaints "$win" 2 || fail "stopped bus: the clock does not tick"
exit_through_menu "$win"
[ -f "$(settings_file)" ] || fail "stopped bus: no settings file"

# Answering too late: resumed once the window shows, the bus is not taken up.
start_with_stopped_bus "late bus"
kill -CONT "$BUS_PID"
wait_repaints "$win" 2 || fail "late bus: the clock does not tick"
! program_on_bus || fail "late bus: the program connected to the bus it had left"
exit_through_menu "$win"
echo "session bus test passed (a live bus start took ${live_ms} ms, the limit was $limit s)"
