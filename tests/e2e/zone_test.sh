#!/usr/bin/env bash
# Changes the system's time zone under the running program, as
# `timedatectl set-timezone` does (it replaces /etc/localtime): in a private
# mount namespace another zone file is bind-mounted over /etc/localtime. With
# TZ unset the shown time must follow within two ticks; a second instance
# started with TZ set must keep TZ's zone.
set -euo pipefail

if [ -z "${ORVANTA_ZONE_TEST_NS:-}" ]; then
  command -v unshare >/dev/null || { echo "FAIL: unshare (util-linux) is missing" >&2; exit 1; }
  # The mounts stay in the namespace: propagation private. Not root: a user
  # namespace of our own (-r) grants the mount.
  user_ns=()
  [ "$(id -u)" -eq 0 ] || user_ns=(--map-root-user)
  # A root that is no mount point (a chroot made by hand, not bind-mounted
  # onto itself as schroot does) cannot be made private, and a mount over
  # /etc/localtime could then reach the system outside: no test there.
  unshare --mount --propagation private "${user_ns[@]}" true 2>/dev/null || {
    echo "FAIL: no private mount namespace to be had here (in a chroot, bind-mount its directory onto itself)" >&2
    exit 1
  }
  ORVANTA_ZONE_TEST_NS=1 exec unshare --mount --propagation private "${user_ns[@]}" bash "$0" "$@"
fi

E2E_ARGUMENTS="program grab artefacts"
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/panel_ocr.sh"

zones=/usr/share/zoneinfo
# Eight or seven hours apart, summer or winter: no clock can be mistaken.
first_zone=Europe/Berlin second_zone=Asia/Tokyo
[ -e /etc/localtime ] || fail "no /etc/localtime to mount over"
[ -f "$zones/$first_zone" ] && [ -f "$zones/$second_zone" ] || fail "no zone files (tzdata)"
mount --bind "$zones/$first_zone" /etc/localtime || fail "cannot bind-mount over /etc/localtime"

start_xvfb
unset TZ
start_program "$program"
follower=$(wait_window "$product")
# The one that keeps TZ; ended by hand, lib.sh knows only one program.
env XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP" LC_ALL=C TZ="$first_zone" "$program" \
  >"$E2E_TMP/keeper.log" 2>&1 &
keeper_pid=$!
at_exit 'kill "$keeper_pid" 2>/dev/null'
keeper_window() { xdotool search --onlyvisible --pid "$keeper_pid" 2>/dev/null | head -1 || true; }
wait_until 10 eval '[ -n "$(keeper_window)" ]' || fail "no window for the instance with TZ set"
keeper=$(keeper_window)
[ "$keeper" != "$follower" ] || fail "the two instances share a window"
# Side by side: a screenshot of a covered window shows what covers it. Each
# then ticks (the follower's first change may be what the keeper uncovered).
xdotool windowmove --sync "$keeper" 600 400
wait_ticking "$follower" || fail "the program does not tick"
wait_repaints "$keeper" 1 || fail "the instance with TZ set does not tick"

# snap WINDOW NAME: a screenshot, with the wall-clock second it was taken.
snap() {
  date +%s >"$E2E_TMP/$2.at"
  "$grab" "$1" "$E2E_TMP/$2.png" || fail "screenshot $2"
}

# shows_zone NAME ZONE: whether the screenshot's date-and-time line reads
# that zone's time of the moment it was taken (shown at the last tick, so up
# to two seconds behind). Fails on a line that cannot be read.
shows_zone() {
  local at clock want lag
  at=$(cat "$E2E_TMP/$1.at")
  clock=$(clock_time_of "$(read_panel "$E2E_TMP/$1.png" | head -1)")
  [ -n "$clock" ] || return 2
  want=$(TZ=$2 date -d "@$at" +%H:%M:%S)
  lag=$((($(seconds_of "$want") - $(seconds_of "$clock") + 86400) % 86400))
  echo "$1: shows $clock, $2 was $want" >&2
  ((lag <= 2))
}

# check NAME ZONE WHAT: fails unless the screenshot shows that zone's time;
# a screenshot that cannot be read is taken again, up to three times.
check() {
  local window=$1 name=$2 zone=$3 what=$4 rc
  for try in 1 2 3; do
    snap "$window" "$name$try"
    rc=0
    shows_zone "$name$try" "$zone" || rc=$?
    ((rc == 0)) && return 0
    ((rc == 2)) || { cp "$E2E_TMP/$name$try.png" "$artefacts/zone_$name.png"; fail "$what"; }
    # Read again once the next tick has painted.
    wait_until 2 picture_differs "$window" "$E2E_TMP/$name$try.png" || true
  done
  fail "could not read the time in $name"
}

check "$follower" before "$first_zone" "the program does not show $first_zone's time to begin with"
check "$keeper" keeper_before "$first_zone" "the instance with TZ=$first_zone does not show its time"

# The system's zone changes; within two ticks the program shows it. The
# bound is the point: watched until then, and checked for good at its end.
mount --bind "$zones/$second_zone" /etc/localtime
changed=$(date +%s%3N)
shows_second_zone() { snap "$follower" following && shows_zone following "$second_zone" 2>/dev/null; }
wait_until 2.1 shows_second_zone || true
check "$follower" after "$second_zone" \
  "the time shown $(($(date +%s%3N) - changed)) ms after the zone changed is not $second_zone's"
"$grab" "$follower" "$artefacts/zone_after.png" || true
check "$keeper" keeper_after "$first_zone" "the instance with TZ set left $first_zone"
echo "zone test passed"
