#!/usr/bin/env bash
# Builds the Debian package ventolo_<version>_<arch>.deb and puts it in the
# top folder of the sources; install it with: sudo apt install ./ventolo_*.deb
# Any arguments go to the configure step (for example
# -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -C packaging/deb-build.cmake -S . -B build-deb "$@" >/dev/null
cmake --build build-deb -j"$(nproc)"
rm -f build-deb/ventolo_*.deb
(cd build-deb && cpack -G DEB)
cp build-deb/ventolo_*.deb .
ls ventolo_*.deb
