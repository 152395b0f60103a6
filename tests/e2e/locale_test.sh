#!/usr/bin/env bash
# A first start in locales whose own date format the parser could not read
# back, some in legacy codesets: no message box, the date of birth written
# is today in the locale's short date format, and a second start reads it.
E2E_ARGUMENTS="program grab artefacts" E2E_START=xvfb
. "$(dirname "$0")/lib.sh"

# expect_no_box NAME WINDOW: the program file's box (the invalid-date box),
# which a tick brings up, stays away over two ticks (the first change may be
# the first paint).
expect_no_box() {
  wait_ticking "$2" || fail "$1: the clock does not tick"
  if xdotool search --onlyvisible --name '^orvanta$' >/dev/null 2>&1; then
    "$grab" "$(xdotool search --onlyvisible --name '^orvanta$' | head -1)" "$artefacts/locale_$1_box.png" || true
    fail "$1: a message box came up"
  fi
}

exit_program() {
  open_file_menu "$1" >/dev/null
  xdotool key x
  wait_exit || { local rc=$?; grep -v "OpenType\|XDG_RUNTIME" "$E2E_TMP/program.log" | tail -20 >&2; fail "exit code $rc"; }
}

# locale and the first-run date of birth's pattern (as an extended regex).
cases=(
  "ja_JP.UTF-8 ^[0-9]{4}/[0-9]{2}/[0-9]{2}$"
  "zh_CN ^[0-9]{4}/[0-9]{2}/[0-9]{2}$"
  "ko_KR.UTF-8 ^[0-9]{4}/[0-9]{2}/[0-9]{2}$"
  "lv_LV.UTF-8 ^[0-9]{4}\.[0-9]{2}\.[0-9]{2}$"
  "ce_RU ^[0-9]{4}\.[0-9]{2}\.[0-9]{2}$"
  "nb_NO.UTF-8 ^[0-9]{2}\.[0-9]{2}\.[0-9]{4}$"
  "en_PH.UTF-8 ^[0-9]{2}/[0-9]{2}/[0-9]{4}$"
  "el_GR ^[0-9]{2}/[0-9]{2}/[0-9]{4}$"
  "hi_IN ^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"
)
for entry in "${cases[@]}"; do
  read -r name pattern <<<"$entry"
  rm -rf "$E2E_TMP/config"
  start_program "$program" LC_ALL="$name"
  main=$(wait_window "$product")
  expect_no_box "$name" "$main"
  "$grab" "$main" "$artefacts/locale_$name.png" || fail "screenshot $name"
  exit_program "$main"
  birth=$(sed -n 's/^date_of_birth=//p' "$(settings_file)")
  [[ "$birth" =~ $pattern ]] || fail "$name: first-run date of birth '$birth'"
  echo "$name: date of birth $birth"

  # Every start after the first reads the same text.
  start_program "$program" LC_ALL="$name"
  main=$(wait_window "$product")
  expect_no_box "$name-again" "$main"
  exit_program "$main"
done
echo "locale test passed"
