#!/usr/bin/env bash
# File names are bytes: a home directory and a program directory whose names
# are not UTF-8 work like any other. The settings already in that home are
# read and written back there, and the viewer gets the readme's and the
# catalog's exact paths.
E2E_ARGUMENTS="program grab" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"

home="$E2E_TMP/home-j"$'\xF6'"rg"
mkdir -p "$home/.config/orvanta"
printf '[]\nlife_expectancy=90\n' >"$home/.config/orvanta/orvanta.ini"
install_dir="$E2E_TMP/tools "$'\xFF\xFE'
mkdir -p "$install_dir" "$E2E_TMP/bin"
cp "$program" "$install_dir/orvanta"
cp "$(dirname "$program")/catalog.txt" "$install_dir/catalog.txt"
# The viewer records its arguments, one a line, last: once they are there,
# so is the platform it was given.
cat >"$E2E_TMP/bin/xdg-open" <<VIEWER
#!/bin/sh
echo "\${QT_QPA_PLATFORM-unset}" >"$E2E_TMP/viewer.platform"
printf '%s\n' "\$@" >>"$E2E_TMP/viewer.log"
VIEWER
chmod +x "$E2E_TMP/bin/xdg-open"

env -u XDG_CONFIG_HOME HOME="$home" PATH="$E2E_TMP/bin:$PATH" XDG_RUNTIME_DIR="$E2E_TMP" LC_ALL=C \
  "$install_dir/orvanta" >"$E2E_TMP/program.log" 2>&1 &
PROGRAM_PID=$!
main=$(wait_window "$product")
wait_ticking "$main" || fail "the clock does not tick"

viewer_lines() { [ "$(cat "$E2E_TMP/viewer.log" 2>/dev/null | wc -l)" -ge "$1" ]; }
# Help | View Readme file, then Help | View Shareware Catalog: each starts
# the viewer once.
opened=0
for item in v s; do
  open_help_menu "$main" >/dev/null
  xdotool key "$item"
  opened=$((opened + 1))
  wait_until 10 viewer_lines "$opened" ||
    fail "the viewer was not started for '$item' (information box: $(visible_window Information))"
done
if xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; then fail "an information box opened"; fi
printf '%s\n%s\n' "$install_dir/orvanta.txt" "$install_dir/catalog.txt" >"$E2E_TMP/expected.log"
cmp -s "$E2E_TMP/viewer.log" "$E2E_TMP/expected.log" ||
  fail "the viewer got: $(od -c "$E2E_TMP/viewer.log" | head -5)"

# The platform the program chose for itself is not handed on.
[ "$(cat "$E2E_TMP/viewer.platform")" = unset ] || fail "the viewer got QT_QPA_PLATFORM=$(cat "$E2E_TMP/viewer.platform")"

exit_through_menu "$main"
settings="$home/.config/orvanta/orvanta.ini"
[ "$(sed -n 's/^life_expectancy=//p' "$settings")" = 90 ] || fail "the settings in the home were not read"
grep -q '^window_top_posn=' "$settings" || fail "the settings were not written back to the home"
[ "$(find "$E2E_TMP" -name '*orvanta.ini' | wc -l)" = 1 ] || fail "settings written elsewhere: $(find "$E2E_TMP" -name '*orvanta.ini')"
echo "byte paths test passed"
