#!/usr/bin/env bash
# usage: window_identity_test.sh <program> <launcher .desktop> <e2e lib.sh>
# Docks and task switchers find a window's launcher, and with it its name
# and icon, by the window class on X11 (the launcher's StartupWMClass) and
# by the app id on Wayland (the launcher's file name without .desktop).
# Starts the program on Xvfb and on a headless weston and compares. On X11
# the window also carries its own icon, which comes once the window is up.
E2E_ARGUMENTS="program desktop library"
# shellcheck source=../e2e/lib.sh
source "$3"

wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "the launcher names no StartupWMClass"
app_id=$(basename "$desktop" .desktop)

start_xvfb
start_program "$program"
window=$(wait_window "$product")
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *", \"$wm_class\"" ]] || fail "X11 window class is $class, the launcher says $wm_class"
# _NET_WM_ICON holds width, height, then the pixels, for each size given.
icon_size() { xprop -id "$window" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = \([0-9]*\), \([0-9]*\),.*/\1x\2/p'; }
has_icon() { [ -n "$(icon_size)" ]; }
wait_until 5 has_icon || fail "the window got no icon"
[ "$(icon_size)" = 128x128 ] || fail "the window's icon is $(icon_size), not the program's 128x128 picture"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" || true
PROGRAM_PID=""

# Wayland: the app id the program hands the compositor, read from its own
# protocol log.
runtime="$E2E_TMP/wayland"
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=orvanta-test --idle-time=0 \
  --no-config >"$E2E_TMP/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 100); do
  [ -S "$runtime/orvanta-test" ] && break
  sleep 0.1
done
[ -S "$runtime/orvanta-test" ] || fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
log="$E2E_TMP/wayland.log"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=orvanta-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    XDG_CONFIG_HOME="$E2E_TMP/config" "$program" >"$log" 2>&1 &
PROGRAM_PID=$!
for _ in $(seq 100); do
  grep -q 'set_app_id' "$log" && break
  sleep 0.1
done
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$log" ||
  fail "Wayland app id: $(grep -o 'set_app_id([^)]*)' "$log" || echo none), the launcher is $app_id"
echo "window class $wm_class on X11, app id $app_id on Wayland: ok"
