#!/bin/sh
# Draws every screen in each state anew into tests/screens/pictures, at one
# and at two screen pixels to the page pixel, for a change of look made on
# purpose. Look at each picture before committing it, and say in the commit
# why the look changed.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build-test"}
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target test_pictures -j2
for scale in 1 2; do
    VENTOLO_REGENERATE_PICTURES=1 QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale \
        "$build/tests/test_pictures"
done
echo "Written: $here/tests/screens/pictures"
