#!/usr/bin/env bash
# usage: command_line_test.sh <program> <version> <readme hook library>
# The command line without a display: --help and --version print and exit 0,
# an option the program does not know is one line and a hint with status 2,
# and none of them touches the settings directory. Qt's own options still
# reach Qt: with -platform offscreen the program starts and runs to its end
# with no display at all.
set -euo pipefail
program=$1
version=$2
hook=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$work/config/orvanta" "$work/home"
settings="$work/config/orvanta/orvanta.ini"
printf '[]\ndate_of_birth=1/2/80\nlife_expectancy=90\n' > "$settings"
touch -d '2001-01-01 00:00:00' "$settings"
snapshot() { (cd "$work" && find config home -printf '%p %s %T@\n' | sort && cat "$settings"); }
before=$(snapshot)

# run NAME ARGS...: runs the program with no display of any kind; leaves
# the status in $status and the output in $work/NAME.out and .err.
run() {
  local name=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      timeout 20 "$program" "$@" > "$work/$name.out" 2> "$work/$name.err" || status=$?
}

for option in --help -h; do
  run help "$option"
  [ "$status" -eq 0 ] || fail "$option exited with $status: $(cat "$work/help.err")"
  grep -q -- '--version' "$work/help.out" || fail "$option does not list --version"
  grep -q '^Usage: ' "$work/help.out" || fail "$option prints no usage line"
  [ ! -s "$work/help.err" ] || fail "$option wrote errors: $(cat "$work/help.err")"
done

for option in --version -v; do
  run version "$option"
  [ "$status" -eq 0 ] || fail "$option exited with $status: $(cat "$work/version.err")"
  [ "$(cat "$work/version.out")" = "orvanta $version" ] || fail "$option printed: $(cat "$work/version.out")"
done

# Qt's own options are let through, yet the program's own still answer first.
run version -platform xcb --version
[ "$status" -eq 0 ] || fail "-platform xcb --version exited with $status"

# Each case: the arguments, then what the first line must say.
while IFS='|' read -r arguments message; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run wrong $arguments
  [ "$status" -eq 2 ] || fail "'$arguments' exited with $status, not 2"
  [ ! -s "$work/wrong.out" ] || fail "'$arguments' printed to standard output"
  [ "$(wc -l < "$work/wrong.err")" -eq 2 ] || fail "'$arguments' wrote: $(cat "$work/wrong.err")"
  [ "$(sed -n 1p "$work/wrong.err")" = "orvanta: $message" ] ||
    fail "'$arguments' said: $(sed -n 1p "$work/wrong.err")"
  [ "$(sed -n 2p "$work/wrong.err")" = "Try 'orvanta --help' for more information." ] ||
    fail "'$arguments' gave no hint: $(sed -n 2p "$work/wrong.err")"
done <<'CASES'
--frobnicate|Unknown option 'frobnicate'.
-platform offscreen --frobnicate|Unknown option 'frobnicate'.
--frobnicate --help|Unknown option 'frobnicate'.
-platform|Missing value after '-platform'.
CASES

[ "$(snapshot)" = "$before" ] || fail "the settings directory changed: $(snapshot)"

# -platform given on the command line is what lets the program start here.
mkdir -p "$work/viewer"
printf '#!/bin/sh\nexit 0\n' > "$work/viewer/xdg-open"
chmod +x "$work/viewer/xdg-open"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/viewer:$PATH" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" LD_PRELOAD="$hook" \
    timeout 60 "$program" -platform offscreen > "$work/run.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "-platform offscreen exited with $status: $(cat "$work/run.out")"
grep -q '^life_expectancy=90$' "$settings" || fail "the run did not keep the settings: $(cat "$settings")"
echo "command line without a display: ok"
