#!/usr/bin/env bash
# Installs everything needed to build, run and test Kelvarion-ZX on Debian 12.
# Safe to run again: apt-get skips what is installed, the locale is generated once.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  build-essential cmake pkg-config git
  libhidapi-dev libhpdf-dev zlib1g-dev qt6-base-dev libgl-dev
  fonts-liberation2
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qpdf poppler-utils jq
  xvfb xauth xdotool x11-utils xdg-utils desktop-file-utils
  locales
  libharfbuzz-dev
  g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64 wine nsis
  dpkg-dev fakeroot lintian man-db qt6-translations-l10n qt6-gtk-platformtheme
  libglib2.0-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Report formatting is tested under a Russian and an English locale.
need_gen=0
for loc in ru_RU.UTF-8 en_US.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc/UTF-8/utf8}$"; then
    $SUDO sed -i "s/^# *${loc} UTF-8/${loc} UTF-8/" /etc/locale.gen
    grep -q "^${loc} UTF-8" /etc/locale.gen || echo "${loc} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    need_gen=1
  fi
done
if [ "$need_gen" -eq 1 ]; then $SUDO locale-gen; fi
