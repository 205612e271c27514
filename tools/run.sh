#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTOLO_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target ventolo
cd build/run
exec ./ventolo
