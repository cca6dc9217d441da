#!/bin/sh
# Builds the refresh benchmark in Release in build-bench and runs it. Arguments
# are handed to the benchmark (for example --benchmark_repetitions=20).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTROVA_BUILD_BENCHMARKS=ON -DKESTROVA_BUILD_TESTS=OFF
cmake --build "$build" --target kestrova_bench
exec "$build/bench/kestrova_bench" "$@"
