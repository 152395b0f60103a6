# Sourced by the whole-program benchmarks: a private Xvfb on a free display
# (-displayfd), a scratch folder in $tmp for the settings and the runtime
# directory, both gone when the script ends, and the C locale.
tmp=$(mktemp -d)
fifo="$tmp/display"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
read -r -t 20 number <"$fifo"
export DISPLAY=":$number" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp" LC_ALL=C
