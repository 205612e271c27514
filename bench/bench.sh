#!/usr/bin/env bash
# Builds the Release game, a minimal Qt window and the floor window (the
# menu's picture and items alone), then measures them side by side in a
# private X server: start-up, peak memory, the wall time of a played
# friendly match and the CPU spent idle on each screen.
#   bench/bench.sh [runs]        (VENTOLO_SOURCE / VENTOLO_RELEASE_BUILD to override)
# With VENTOLO_BASELINE_RUN set to the run folder of another Release build (an
# older commit's build/run, say), that build is measured in the same runs too.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=${VENTOLO_SOURCE:-$(dirname "$here")}
build=${VENTOLO_RELEASE_BUILD:-$source_dir/build-release}
runs=${1:-10}

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVENTOLO_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target ventolo >/dev/null
cmake -S "$here/minimal" -B "$build/bench-minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench-minimal" -j2 >/dev/null

baseline=()
if [[ -n ${VENTOLO_BASELINE_RUN:-} ]]; then
  baseline=(--baseline "$VENTOLO_BASELINE_RUN")
fi
exec /usr/bin/python3 "$here/measure.py" "$build/run" "$build/bench-minimal/minimal" "$runs" \
  "${baseline[@]}"
