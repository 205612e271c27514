#!/usr/bin/env bash
# Matches per second that one core of ventolo-sim plays, from the default
# Release build (which links with link-time optimisation where it can); with
# THREADS, what that many threads play together, to see how the run scales.
#
#   lab/bench.sh [MATCHES] [friendly|ticket] [THREADS]
#
# The build lives in $VENTOLO_BENCH_BUILD (default: /tmp/ventolo-bench) and is
# only rebuilt when a source changed.
set -euo pipefail

matches=${1:-5000000}
mode=${2:-friendly}
threads=${3:-1}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VENTOLO_BENCH_BUILD:-${TMPDIR:-/tmp}/ventolo-bench}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVENTOLO_TESTS=OFF >/dev/null
fi
if ! cmake --build "$build" --target ventolo-sim -j2 >"$build/bench-build.log" 2>&1; then
    echo "bench: building ventolo-sim failed, see $build/bench-build.log" >&2
    exit 1
fi

start=$(date +%s%N)
"$build/lab/ventolo-sim" --home 21 --away 12 --matches "$matches" --mode "$mode" \
    --threads "$threads" --json >/dev/null
end=$(date +%s%N)

LC_ALL=C awk -v n="$matches" -v mode="$mode" -v t="$threads" -v ns="$((end - start))" 'BEGIN {
    s = ns / 1e9
    if (t == 1) {
        printf "ventolo-sim: %d %s matches on 1 thread in %.2f s = %.2f million matches/s per core\n",
               n, mode, s, n / s / 1e6
    } else {
        printf "ventolo-sim: %d %s matches on %d threads in %.2f s = %.2f million matches/s\n",
               n, mode, t, s, n / s / 1e6
    }
}'
