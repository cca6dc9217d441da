#!/usr/bin/env bash
# Builds Kestrova and all its tests with the address and undefined-behaviour
# sanitizers in build-asan and runs the tests there:
#   scripts/sanitize.sh [ctest options...]      e.g. -R 'DatabaseTest\.'
# Fails when a test fails or when anything reports. Every report ends its
# process (-fno-sanitize-recover), so the test it comes from fails. The
# address and leak reports of every process, the programs the tests start
# included, also land in build-asan/sanitizer-reports/; this compiler's
# undefined-behaviour runtime writes its reports to standard error whatever
# log_path says, so they are counted in the tests' output instead
# (build-asan/sanitize.log).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
reports="$build/sanitizer-reports"
log="$build/sanitize.log"
jobs=4

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_TEST_TIMEOUT=360 \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# As in build.sh: Qt's code generator looks again at screens added since.
find "$build" -path '*_autogen/timestamp' -delete
cmake --build "$build" --parallel "$jobs"

rm -rf "${reports:?}"
mkdir -p "$reports"
# Both runtimes are told the path: the address runtime writes its own reports
# where ASAN_OPTIONS says, the leak reports where UBSAN_OPTIONS says.
export ASAN_OPTIONS="log_path=$reports/report:log_exe_name=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$reports/report:log_exe_name=1:print_stacktrace=1:halt_on_error=1"

status=0
(cd "$build" && ctest --output-on-failure --parallel "$jobs" "$@") 2>&1 | tee "$log" || status=$?

undefined="$(grep -c 'runtime error:' "$log" || true)"
files=("$reports"/*)
if [ -e "${files[0]}" ]; then
    for file in "${files[@]}"; do
        echo "== $file"
        cat "$file"
    done
    written=${#files[@]}
else
    written=0
fi
echo "sanitize: ctest ended with $status; $undefined undefined-behaviour reports in" \
    "the tests' output ($log), $written address or leak reports in $reports"
if [ "$status" -ne 0 ] || [ "$undefined" -ne 0 ] || [ "$written" -ne 0 ]; then
    exit 1
fi
