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

# The life tables. The same table by each way of naming its location; the
# year 2100 is in the last period, 2095-2100.
run table --life-table DEU female 2024
[ "$status" -eq 0 ] || fail "--life-table exited with $status: $(cat "$work/table.err")"
[ "$(sed -n 1p "$work/table.out")" = "$(printf 'age\tn\tmx\tqx\tlx\tdx\tLx\tTx\tex')" ] ||
  fail "--life-table header: $(sed -n 1p "$work/table.out")"
[ "$(wc -l < "$work/table.out")" -eq 23 ] || fail "--life-table printed $(wc -l < "$work/table.out") lines"
number='[0-9.e+-]+'
awk -F'\t' -v n="$number" 'NR > 1 && !(NF == 9 && $1 ~ /^[0-9]+$/ && $3 ~ "^" n "$" && $4 ~ "^" n "$" &&
    $5 ~ /^[0-9]+\.[0-9]$/ && $8 ~ /^[0-9]+\.[0-9]$/ && $9 ~ /^[0-9]+\.[0-9][0-9]$/) { bad = 1 } END { exit bad }' \
  "$work/table.out" || fail "--life-table rows not as documented: $(cat "$work/table.out")"
[ "$(sed -n 2p "$work/table.out" | cut -f1,2,5)" = "$(printf '0\t1\t100000.0')" ] || fail "--life-table age 0: $(sed -n 2p "$work/table.out")"
[ "$(sed -n 23p "$work/table.out" | cut -f1,2,4)" = "$(printf '100\t\t1')" ] || fail "--life-table 100+: $(sed -n 23p "$work/table.out")"
for place in 276 de deu Germany GERMANY; do
  run same --life-table "$place" female 2024
  cmp -s "$work/table.out" "$work/same.out" || fail "--life-table $place differs from DEU"
done
run last --life-table DEU female 2100
run same --life-table DEU female 2095
cmp -s "$work/last.out" "$work/same.out" || fail "--life-table 2100 is not 2095-2100"
run same --life-table DEU male 2024
! cmp -s "$work/table.out" "$work/same.out" || fail "--life-table male is the female table"
# German numbers in the environment do not change the output.
LC_ALL=de_DE.UTF-8 run same --life-table DEU female 2024
cmp -s "$work/table.out" "$work/same.out" || fail "--life-table in a German locale differs"

# The suggestion: someone born 30 years ago today is 30 (to the day, as
# 365.25-day years count), and the figures hang together.
born=$(date -d '30 years ago' +%F)
run suggest --suggest USA male "$born"
[ "$status" -eq 0 ] || fail "--suggest exited with $status: $(cat "$work/suggest.err")"
[ "$(sed -n 1p "$work/suggest.out")" = "$(printf 'age\tremaining\tage_at_death\tlower_quartile\tmedian\tupper_quartile')" ] ||
  fail "--suggest header: $(sed -n 1p "$work/suggest.out")"
[ "$(wc -l < "$work/suggest.out")" -eq 2 ] || fail "--suggest printed: $(cat "$work/suggest.out")"
awk -F'\t' 'NR == 2 { for (i = 1; i <= 6; i++) if ($i !~ /^[0-9]+\.[0-9][0-9]$/) exit 1
    if ($1 < 29.9 || $1 > 30.1 || ($1 + $2) - $3 > 0.011 || $3 - ($1 + $2) > 0.011) exit 1
    if (!($1 < $4 && $4 < $5 && $5 < $6)) exit 1 }' "$work/suggest.out" ||
  fail "--suggest figures: $(cat "$work/suggest.out")"
run same --suggest USA male "$born" cohort
cmp -s "$work/suggest.out" "$work/same.out" || fail "--suggest does not take the cohort basis by default"
run same --suggest USA male "$born" period
[ "$(sed -n 2p "$work/same.out" | cut -f3)" \< "$(sed -n 2p "$work/suggest.out" | cut -f3)" ] ||
  fail "the period basis does not give less than the cohort's falling rates: $(cat "$work/same.out")"

LC_ALL=C run list --locations
[ "$status" -eq 0 ] || fail "--locations exited with $status"
[ "$(sed -n 1p "$work/list.out")" = "$(printf 'code\talpha3\tname')" ] || fail "--locations header: $(sed -n 1p "$work/list.out")"
[ "$(wc -l < "$work/list.out")" -eq 298 ] || fail "--locations listed $(($(wc -l < "$work/list.out") - 1))"
grep -qx "$(printf '276\tDEU\tGermany')" "$work/list.out" || fail "--locations has no Germany"
grep -qx "$(printf '900\t\tWorld')" "$work/list.out" || fail "--locations has no World"
grep -qx "$(printf '412\t\tKosovo (under UNSC res. 1244)')" "$work/list.out" || fail "--locations has no Kosovo"
LC_ALL=de_DE.UTF-8 run list --locations
grep -qx "$(printf '276\tDEU\tDeutschland')" "$work/list.out" || fail "--locations in German has no Deutschland"

# Each bad argument: one line that says what is wrong, status 2.
while IFS='|' read -r arguments message; do
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run wrong $arguments
  [ "$status" -eq 2 ] || fail "'$arguments' exited with $status, not 2"
  [ ! -s "$work/wrong.out" ] || fail "'$arguments' printed to standard output"
  [ "$(cat "$work/wrong.err")" = "orvanta: $message" ] || fail "'$arguments' said: $(cat "$work/wrong.err")"
done <<'CASES'
--life-table Atlantis both 2000|unknown location 'Atlantis'; 'orvanta --locations' lists the codes and names
--life-table 4242 both 2000|unknown location '4242'; 'orvanta --locations' lists the codes and names
--life-table DEU men 2000|unknown sex 'men'; it is female, male or both
--life-table DEU both 1949|the year 1949 is outside the tables' 1950 to 2100
--life-table DEU both 2101|the year 2101 is outside the tables' 1950 to 2100
--life-table DEU both +2000|the year '+2000' is not a number from 1950 to 2100
--life-table DEU both 20x0|the year '20x0' is not a number from 1950 to 2100
--life-table DEU both|--life-table takes LOCATION SEX YEAR; see 'orvanta --help'
--suggest DEU both 14.03.1990|'14.03.1990' is not a date of birth written YYYY-MM-DD
--suggest DEU both 2999-01-01|the date of birth 2999-01-01 is after today
--suggest DEU both 1990-03-14 lifelong|unknown basis 'lifelong'; it is cohort or period
--suggest DEU female|--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see 'orvanta --help'
--locations DEU|--locations takes no arguments; see 'orvanta --help'
--locations --life-table DEU both 2000|--life-table, --suggest and --locations go one at a time; see 'orvanta --help'
CASES
run help --help
for option in --life-table --suggest --locations; do
  grep -q -- "$option" "$work/help.out" || fail "--help does not list $option"
done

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
