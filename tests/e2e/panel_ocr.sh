# Reads the main window's value panel from a screenshot, as a person would
# read it off the screen: the red text is kept (red minus green, so the black
# panel, the grey window and the black captions all drop out), enlarged and
# handed to tesseract. Sourced after lib.sh.

# read_panel PNG [SCRATCH]: prints what the panel shows, one value a line, in
# the order date and time, time left, age. SCRATCH is the enlarged picture's
# file, for a reader running beside another.
read_panel() {
  local shot=$1 text=${2:-$E2E_TMP/ocr_input.png}
  convert "$shot" -channel RGB -separate -delete 2 -compose minus_src -composite -negate \
    -resize 300% -threshold 50% "$text"
  tesseract "$text" - --psm 6 -c tessedit_char_whitelist='0123456789:/ apm' 2>/dev/null | sed '/^[[:space:]]*$/d'
}

# Seconds of the day of an h:mm:ss text.
seconds_of() {
  local h m s
  IFS=: read -r h m s <<<"$1"
  echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# The time of day shown by a date-and-time line, as h:mm:ss in 24 hours
# ("7/4/24 1:05:09 pm" gives 13:05:09); nothing when it cannot be read.
clock_time_of() {
  local line=$1 time h rest
  time=$(grep -oE '[0-9]{1,2}:[0-9]{2}:[0-9]{2} ?[ap]m' <<<"$line" | tail -1) || return 0
  h=${time%%:*}
  rest=${time#*:}
  rest=${rest:0:5}
  h=$((10#$h % 12))
  [[ $time == *pm ]] && h=$((h + 12))
  printf '%d:%s\n' "$h" "$rest"
}

# The length in seconds of a span ahead shown in colon format; nothing when
# the line cannot be read. Its hours, minutes and seconds are the span's own
# time of day and its days what the 365.25-day years leave, so the span is
# the years and days plus the part of a day between the hour where that day
# of the year began (0, 6, 12 or 18 after 0, 1, 2 or 3 years) and the time.
span_seconds_of() {
  local line=${1// /}
  [[ $line =~ ^([0-9]{2,5}):([0-9]{2,3}):([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || return 0
  local y=$((10#${BASH_REMATCH[1]})) d=$((10#${BASH_REMATCH[2]}))
  local time=$((10#${BASH_REMATCH[3]} * 3600 + 10#${BASH_REMATCH[4]} * 60 + 10#${BASH_REMATCH[5]}))
  echo $((y * 31557600 + d * 86400 + (time - y % 4 * 21600 + 86400) % 86400))
}
