#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Cibolux needs.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-charts-dev qtkeychain-qt6-dev libgl-dev libxkbcommon-dev libvulkan-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql
  mdbtools mdbtools-dev libglib2.0-dev
  libmspack-dev libgcab-dev gcab
  libzip-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-wine fonts-liberation2 fonts-crosextra-carlito
  poppler-utils
  # The desktop's word processor, which the program hands its Word documents to
  # and the tests run without a display: the one that shows its window under X.
  libreoffice-writer
  # The desktop's handler (xdg-open) that opens what the program writes, and xdg-email.
  xdg-utils
  # A display server and a window manager for the tests of what a window manager changes.
  xvfb openbox
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
