#!/bin/sh
# Builds the benchmarks in Release in build-bench and runs them: the refresh
# benchmark (arguments are handed to it, for example --repetitions=51), then
# the start-up and memory measure, then the screens benchmark (SCREENS, when
# set, is handed to it: words picking lines and --repetitions=N). Each
# benchmark prints the machine's load average with its figures: the machine
# may be shared. The start-up is measured on a real X server (a virtual one
# of its own, through xvfb-run) and the screens offscreen, unless
# QT_QPA_PLATFORM names the platform of both.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTROVA_BUILD_BENCHMARKS=ON -DKESTROVA_BUILD_TESTS=OFF
cmake --build "$build" --target kestrova_bench kestrova_startup_bench kestrova_screen_bench \
    --parallel 3
"$build/bench/kestrova_bench" "$@"
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
    "$build/bench/kestrova_startup_bench"
else
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        env QT_QPA_PLATFORM=xcb "$build/bench/kestrova_startup_bench"
fi
# shellcheck disable=SC2086
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/kestrova_screen_bench" ${SCREENS:-}
