#!/bin/sh
# Builds the benchmarks in Release in build-bench and runs them: the refresh
# benchmark (arguments are handed to it, for example --repetitions=51), then
# the start-up and memory measure, then the screens benchmark (SCREENS, when
# set, is handed to it: words picking lines and --repetitions=N). Each
# benchmark prints the machine's load average with its figures: the machine
# may be shared.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTROVA_BUILD_BENCHMARKS=ON -DKESTROVA_BUILD_TESTS=OFF
cmake --build "$build" --target kestrova_bench kestrova_startup_bench kestrova_screen_bench \
    --parallel 3
"$build/bench/kestrova_bench" "$@"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/kestrova_startup_bench"
# shellcheck disable=SC2086
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/kestrova_screen_bench" ${SCREENS:-}
