#!/usr/bin/env bash
# Measures the whole program against two floors under Xvfb, in alternation,
# and prints the medians and the ratios to each: a bare Qt window showing the
# same thing (bench/floor/), and `xclock -digital -update 1`, an X client
# that shows the time each second and nothing else. The figures: time to the
# first mapped window, resident memory, CPU time per idle minute and wake-ups
# per minute.
#   scripts/bench-floor.sh [ROUNDS] [IDLE_SECONDS] [STARTS]
# The start-up figure is the median of STARTS alternating starts (default
# 61): one start swings by tens of milliseconds. A private session bus runs
# throughout, as on a desktop; without one, every start would launch its own
# bus through dbus-launch, which takes longer and varies more than the
# program's own start-up.
# BENCH_BEFORE=PROGRAM also measures an earlier build of the program in the
# same alternation, for a before-and-after on one machine state.
# BENCH_LOCALE=de_DE.UTF-8 runs the measured programs in that locale (the
# program then speaks its language); the script's own tools stay in C.
# BENCH_SETTLE=SECONDS lets each program run that long after its window
# maps before the idle figures are taken (default 2): the program keeps the
# pixels of what a minute's ticks paint and copies them from then on, so its
# all-day idle cost shows from the second minute (65 s). The start-up and the
# settling are not counted.
# BENCH_XCLOCK=0 leaves xclock out. It comes with Debian's x11-apps, which
# the tests do not need: the script installs it when it is missing, through
# sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
idle=${2:-60}
starts=${3:-61}
BUILD_DIR=build-bench

if [ "${BENCH_XCLOCK:-1}" != 0 ] && ! command -v xclock >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing x11-apps for xclock" >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends x11-apps >&2
fi

cmake --preset bench >/dev/null
cmake --build "$BUILD_DIR" --target orvanta floor_window measure_program >/dev/null

. scripts/bench-display.sh
# The session bus straight from dbus-daemon (setup-deps installs it; dbus-launch
# comes with X11 extras a bare system lacks).
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r DBUS_SESSION_BUS_PID
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
trap 'kill $DBUS_SESSION_BUS_PID $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT

# Who is measured, in the order of each round: a name and a command line.
names=(program floor)
commands=("$BUILD_DIR/bin/orvanta" "$BUILD_DIR/bench/floor/floor_window")
if [ -n "${BENCH_BEFORE:-}" ]; then
  names+=(before)
  commands+=("$BENCH_BEFORE")
fi
if [ "${BENCH_XCLOCK:-1}" != 0 ]; then
  names+=(xclock)
  commands+=("xclock -digital -update 1")
fi

measure=(env LC_ALL="${BENCH_LOCALE:-C}" "$BUILD_DIR/bench/floor/measure_program")
for ((i = 1; i <= starts; i++)); do
  for j in "${!names[@]}"; do
    # shellcheck disable=SC2086 # a command line of words without blanks
    echo "${names[j]} $("${measure[@]}" 0 -- ${commands[j]})" >>"$tmp/starts"
  done
done
echo "$starts starts each done" >&2
# The idle rounds' own start-up figures are left out: the starts above give it.
for ((i = 1; i <= rounds; i++)); do
  for j in "${!names[@]}"; do
    # shellcheck disable=SC2086
    echo "${names[j]} $("${measure[@]}" "$idle" -- ${commands[j]} | sed 's/start_ms=[^ ]* //')" >>"$tmp/results"
  done
  echo "round $i of $rounds done" >&2
done

awk -v entrants="${names[*]}" '
  { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1], ++n[$1, kv[1]]] = kv[2] } }
  function median(who, key,   m, i, j, t, a) {
    m = n[who, key]
    for (i = 1; i <= m; i++) a[i] = v[who, key, i]
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  function ratio(p, f) { return f > 0 ? sprintf("%.2f", p / f) : "-" }
  END {
    count = split(entrants, who, " ")
    xclock = (("xclock", "start_ms") in n)
    printf "%-18s", "median"
    for (e = 1; e <= count; e++) printf " %10s", who[e]
    for (e = 1; e <= count; e++) if (who[e] == "program" || who[e] == "before") {
      printf " %14s", who[e] "/floor"
      if (xclock) printf " %14s", who[e] "/xclock"
    }
    printf "\n"
    split("start_ms rss_kb cpu_ms_per_min wakeups_per_min", order, " ")
    for (k = 1; k <= 4; k++) {
      key = order[k]
      printf "%-18s", key
      for (e = 1; e <= count; e++) printf " %10.1f", median(who[e], key)
      for (e = 1; e <= count; e++) if (who[e] == "program" || who[e] == "before") {
        p = median(who[e], key)
        printf " %14s", ratio(p, median("floor", key))
        if (xclock) printf " %14s", ratio(p, median("xclock", key))
      }
      printf "\n"
    }
  }' "$tmp/starts" "$tmp/results"
