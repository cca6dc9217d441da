#!/bin/sh
# The kill soak: a writer saves swim times and sessions into a fresh program
# folder and is killed with SIGKILL at a random moment, again and again (the
# first round may cut short the making of the database itself); then the next
# start must open the file, the engine must find it whole, and every save the
# writer reported must be in it, none in part. Builds kestrova_soak in Release
# in build-bench. The first argument is the number of rounds (40 when none is
# given). Not part of the test run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
rounds=${1:-40}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTROVA_BUILD_SOAK=ON -DKESTROVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 3 --target kestrova_soak
soak="$build/bench/kestrova_soak"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
log="$folder/reported.txt"
: >"$log"
round=0
while [ "$round" -lt "$rounds" ]; do
    "$soak" write "$folder" 100000 >>"$log" &
    writer=$!
    # A random moment between 0.05 and 0.80 seconds into the run.
    sleep "$(awk -v seed="$$$round" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 0.75 }')"
    kill -9 "$writer" 2>/dev/null || true
    wait "$writer" 2>/dev/null || true
    round=$((round + 1))
done
echo "$rounds writers killed"
"$soak" check "$folder" "$log"
