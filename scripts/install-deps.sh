#!/usr/bin/env bash
# Installs the Debian packages Pylon needs, only when one is missing.
# Idempotent: a machine that has everything runs no apt-get at all.
set -euo pipefail

PACKAGES=(
  build-essential cmake make pkg-config git python3
  g++-12 clang-14 libclang-rt-14-dev
  libfmt-dev libsqlite3-dev libbox2d-dev libcli11-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libgl-dev libgl1-mesa-dri libegl-mesa0
  fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth imagemagick valgrind gnuplot-nox
  clang-format clang-tidy
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
