#!/usr/bin/env bash
# Fuzzes the parsers for longer than the test command does. Builds the fuzz
# targets with clang in build-fuzz and runs each for SECONDS (600 unless
# given), starting from the seed corpus in tests/fuzz/corpus and what earlier
# long runs kept in build-fuzz/corpus. A finding is written to
# build-fuzz/findings; the script goes on with the next target and fails at
# the end.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]    targets: numbertext stake roster windows1250
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(numbertext stake roster windows1250)

tools/install-deps.sh
cmake -S . -B build-fuzz -DVENTOLO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

root=$PWD
status=0
for target in "${targets[@]}"; do
  kept=build-fuzz/corpus/$target
  mkdir -p "$kept" build-fuzz/findings build-fuzz/long-run
  echo "== $target for $seconds s"
  # The roster target writes its files under the working directory.
  (cd build-fuzz/long-run &&
    "$root/build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/$target-" \
      "$root/$kept" "$root/tests/fuzz/corpus/$target") || status=1
done
exit "$status"
