#!/usr/bin/env bash
# usage: package_test.sh <cmake> <cpack> <source dir> <werror ON|OFF>
# Builds the Release program from the source into a fresh directory, packs
# it with `cpack -G DEB` as the README says, and holds the .deb to what
# Debian's own tools accept: lintian with no error or warning, the metainfo
# through appstreamcli, the launcher through desktop-file-validate, the
# manual page through groff and man without a warning, and the hardening
# in the program file itself.
#
# Skips (status 77) when dpkg-deb or lintian is missing, unless
# ORVANTA_PACKAGE_TEST=required (CI), where any missing tool fails.
set -euo pipefail
cmake=$1
cpack=$2
source=$3
werror=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

tools=(dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate groff man readelf)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null && continue
  [ "${ORVANTA_PACKAGE_TEST:-}" = required ] && fail "$tool is missing (scripts/setup-deps.sh installs it)"
  echo "SKIP: $tool is missing"
  exit 77
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The machine is shared: at most four compile jobs.
export CMAKE_BUILD_PARALLEL_LEVEL=4
"$cmake" -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BUILD_TESTS=OFF \
    -DORVANTA_BUILD_BENCH=OFF -DORVANTA_WERROR="$werror" > "$work/configure.log" 2>&1 ||
  fail "configure: $(cat "$work/configure.log")"
"$cmake" --build "$work/build" > "$work/build.log" 2>&1 || fail "build: $(tail -40 "$work/build.log")"
(cd "$work/build" && "$cpack" -G DEB -B "$work/package") > "$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/orvanta_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

# lintian: errors and warnings fail; the rest is shown for the record.
lintian_status=0
lintian --info --display-info --pedantic --display-experimental --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 ||
  lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian rejects the package"
! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"

field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for package in xdg-utils fonts-liberation libqt6widgets6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The launcher, the metainfo and the window agree on one id.
launchers=("$root"/usr/share/applications/*.desktop)
[ "${#launchers[@]}" -eq 1 ] || fail "not one launcher: ${launchers[*]}"
desktop=${launchers[0]}
id=$(basename "$desktop" .desktop)
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo for $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
newest=$(sed -n '/<release version="/{s/.*<release version="\([^"]*\)".*/\1/p;q}' "$metainfo")
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the package $version"
grep -qx "$id" <<<"$(strings -e l "$root/usr/lib/orvanta/orvanta")" || fail "the program does not name $id as its desktop file"

validate=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $validate"
[ -z "$validate" ] || fail "desktop-file-validate: $validate"
appstream_status=0
appstream=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || appstream_status=$?
echo "$appstream"
[ "$appstream_status" -eq 0 ] || fail "appstreamcli rejects the metainfo"
! grep -q '^[EW]: ' <<<"$appstream" || fail "appstreamcli reports errors or warnings"

# The changelog's newest entry is this version.
changelog_version=$(zcat "$root/usr/share/doc/orvanta/changelog.gz" | sed -n '1s/^orvanta (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog starts at $changelog_version, the package is $version"

page="$root/usr/share/man/man1/orvanta.1.gz"
[ -f "$page" ] || fail "no manual page"
groff_messages=$(zcat "$page" | groff -ww -z -man 2>&1) || fail "groff: $groff_messages"
[ -z "$groff_messages" ] || fail "groff: $groff_messages"
man_messages=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man: $man_messages"
[ -z "$man_messages" ] || fail "man: $man_messages"
rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null)
for option in --help --version; do
  grep -q -- "$option" <<<"$rendered" || fail "the manual page lacks $option"
done

# Hardening in the program file: bound at start-up with a read-only
# relocation table, position-independent, fortified calls, stack canaries.
program="$root/usr/lib/orvanta/orvanta"
# Read whole first: grep -q stops early, and pipefail would count the
# writer's broken pipe as a failure.
dynamic=$(readelf -d "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -Eq 'FLAGS.*\bNOW\b|BIND_NOW' <<<"$dynamic" || fail "not linked with -z now"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "not a position-independent executable"
grep -q GNU_RELRO <<<"$segments" || fail "not linked with -z relro"
grep -q '__[a-z_]*_chk@' <<<"$symbols" || fail "no fortified calls (_FORTIFY_SOURCE)"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
echo "package accepted: lintian, appstreamcli, desktop-file-validate, groff, man, hardening"
