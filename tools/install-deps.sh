#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ventolo need,
# when any of them is missing.
set -euo pipefail

packages=(
  build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libx11-dev libxrandr-dev fonts-liberation2
  xvfb xdotool x11-xserver-utils imagemagick xauth
  weston xwayland qt6-wayland
  dbus at-spi2-core python3-pyatspi desktop-file-utils locales
  dpkg-dev file lintian appstream man-db
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The players' locale and one more with a decimal comma: the tests run in both.
wanted_locales=(cs_CZ.UTF-8 de_DE.UTF-8)
generate=()
for wanted in "${wanted_locales[@]}"; do
  installed="${wanted%%.*}.utf8"
  locale -a 2>/dev/null | grep -qx "$installed" || generate+=("$wanted")
done
if ((${#generate[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for wanted in "${generate[@]}"; do
    $sudo sed -i "s/^# *\(${wanted} UTF-8\)/\1/" /etc/locale.gen
  done
  $sudo locale-gen >/dev/null
fi
