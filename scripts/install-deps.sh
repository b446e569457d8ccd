#!/usr/bin/env bash
# Installs what building, running and testing Provendle! needs, from Debian's packages.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-tidy clang-format
  qt6-base-dev qt6-svg-dev libgl1-mesa-dev libxcb1-dev
  libgtest-dev libbenchmark-dev zlib1g-dev
  xvfb xauth xdotool imagemagick qt6-wayland weston
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream dpkg-dev file libcups2-dev lintian
  libqrencode-dev chromium zbar-tools python3-websocket
  dbus-daemon at-spi2-core python3-pyatspi
  qt6-l10n-tools qt6-translations-l10n locales
  libical-dev
  qtkeychain-qt6-dev radicale python3-caldav gnome-keyring dbus-daemon openssl
)

# The locales the translations are tried in; generated once, without touching the system's own
# list of locales.
locales_missing() {
  for l in de_DE fr_FR; do
    locale -a 2>/dev/null | grep -qix "$l.utf8" || return 0
  done
  return 1
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [ "$status" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ] && ! locales_missing; then exit 0; fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in de_DE fr_FR; do
  locale -a 2>/dev/null | grep -qix "$l.utf8" || "${sudo_cmd[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
