#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds the program
# and its tests into build/. Quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libjpeg-dev
    libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
scripts/install-packages.sh "${packages[@]}"

build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j"$(nproc)"
