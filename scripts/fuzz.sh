#!/usr/bin/env bash
# Builds a libFuzzer target with clang-14 in build-fuzz and runs it for a
# bounded time:
#   scripts/fuzz.sh [reader|roundtrip|timefile|targetfile] [seconds, default 60]
#                   [libFuzzer options...]
# reader (the default) fuzzes the rich-text reader alone, roundtrip the
# rich-text writer and reader together, timefile the time-file reader (and its
# writer on what it read), targetfile the Target Times file reader. New inputs go to build-fuzz/corpus/NAME
# (the checked-in seeds in fuzz/corpus/NAME are only read); a crashing input is
# saved under build-fuzz/artifacts/.
set -euo pipefail

target=rtf_reader_fuzzer
corpus=rtf
dict=(-dict="$(cd "$(dirname "$0")/.." && pwd)/fuzz/rtf.dict")
case "${1:-}" in
    reader) shift ;;
    roundtrip)
        shift
        target=rtf_roundtrip_fuzzer
        corpus=roundtrip
        dict=()
        ;;
    timefile)
        shift
        target=time_file_fuzzer
        corpus=timefile
        dict=(-dict="$(cd "$(dirname "$0")/.." && pwd)/fuzz/outside.dict")
        ;;
    targetfile)
        shift
        target=target_file_fuzzer
        corpus=targetfile
        dict=(-dict="$(cd "$(dirname "$0")/.." && pwd)/fuzz/outside.dict")
        ;;
esac

seconds="${1:-60}"
shift || true
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

mkdir -p "$build"
(
    flock 9
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKESTROVA_BUILD_TESTS=OFF \
        -DKESTROVA_BUILD_FUZZERS=ON
    cmake --build "$build" --target "$target" --parallel 3
) 9>"$build/.build-lock"

mkdir -p "$build/corpus/$corpus" "$build/artifacts"
QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" \
    "$build/corpus/$corpus" "$root/fuzz/corpus/$corpus" \
    "${dict[@]}" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -artifact_prefix="$build/artifacts/$corpus-" \
    "$@"
