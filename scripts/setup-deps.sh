#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  xvfb xdotool x11-utils xauth libxcb1-dev openbox xclip
  weston qt6-wayland
  libfaketime imagemagick util-linux tzdata
  fonts-dejavu-core fonts-liberation fonts-wqy-microhei
  openbox xfwm4 wmctrl qt6-gtk-platformtheme tesseract-ocr tesseract-ocr-eng
  dpkg-dev file
  locales-all iso-codes
  lintian appstream desktop-file-utils groff man-db xdg-utils
  at-spi2-core python3-pyatspi dbus
  # Programs the tests call by name: dbus-run-session gives a test its own
  # session bus (a minimal system starts none), readelf and strings look
  # into the built program, unshare and setpriv give the zone test its own
  # /etc/localtime.
  dbus-daemon binutils util-linux mount gzip
)

# The window manager tests also run under KWin where kwin-x11 is installed;
# it pulls in much of KDE, so it is not installed here.

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
