#!/usr/bin/env bash
# usage: install_test.sh <cmake> <build dir> <readme hook library>
# Installs the build into a fresh prefix (with a blank in its name), checks
# what a desktop needs to find there, then starts the installed program by
# its bin/ link with a fake xdg-open first on the PATH, and checks that the
# viewer was handed the readme installed beside the program.
set -euo pipefail
cmake=$1
build=$2
hook=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/install root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in lib/orvanta/orvanta lib/orvanta/orvanta.txt lib/orvanta/catalog.txt \
            share/applications/org.example.orvanta.desktop share/metainfo/org.example.orvanta.metainfo.xml \
            share/man/man1/orvanta.1.gz share/doc/orvanta/copyright share/doc/orvanta/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/lib/orvanta/orvanta" ] || fail "the program is not executable"
[ -L "$prefix/bin/orvanta" ] || fail "bin/orvanta is not a symbolic link"
[ "$(readlink "$prefix/bin/orvanta")" = ../lib/orvanta/orvanta ] || fail "bin/orvanta points elsewhere"
[ "$(realpath "$prefix/bin/orvanta")" = "$(realpath "$prefix/lib/orvanta/orvanta")" ] || fail "bin/orvanta is dangling"

desktop="$prefix/share/applications/org.example.orvanta.desktop"
grep -qx 'Exec=orvanta' "$desktop" || fail "the launcher does not run orvanta"
grep -qx 'Icon=orvanta' "$desktop" || fail "the launcher names no icon"
# X11 docks match the window's class to the launcher by this key.
grep -qx 'StartupWMClass=orvanta' "$desktop" || fail "the launcher names no window class"

icons=0
for icon in "$prefix"/share/icons/hicolor/*/apps/orvanta.png; do
  [ -f "$icon" ] || fail "no icon in the hicolor theme"
  size=$(basename "$(dirname "$(dirname "$icon")")")
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "${width}x${height}" = "$size" ] || fail "$icon is ${width}x${height}, not $size"
  icons=$((icons + 1))
done
[ "$icons" -gt 0 ] || fail "no icon installed"

mkdir -p "$work/viewer" "$work/config" "$work/home"
opened="$work/opened"
cat > "$work/viewer/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" > '$opened.part' && mv '$opened.part' '$opened'
SCRIPT
chmod +x "$work/viewer/xdg-open"

status=0
env PATH="$work/viewer:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    QT_QPA_PLATFORM=offscreen LD_PRELOAD="$hook" \
    timeout 60 "$prefix/bin/orvanta" || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited with $status"

for _ in $(seq 100); do
  [ -f "$opened" ] && break
  sleep 0.1
done
[ -f "$opened" ] || fail "the viewer was never started"
expected=$(printf '1\n%s' "$(realpath "$prefix/lib/orvanta/orvanta.txt")")
[ "$(cat "$opened")" = "$expected" ] || fail "the viewer was given: $(cat "$opened")"
echo "install layout and readme through bin/orvanta: ok"
