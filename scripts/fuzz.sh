#!/usr/bin/env bash
# Builds the rich-text reader's libFuzzer target with clang-14 in build-fuzz and
# runs it for a bounded time: scripts/fuzz.sh [seconds, default 60] [libFuzzer options...]
# New inputs go to build-fuzz/corpus/rtf (the checked-in seeds in fuzz/corpus/rtf
# are only read); a crashing input is saved under build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
shift || true
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTROVA_BUILD_TESTS=OFF \
    -DKESTROVA_BUILD_FUZZERS=ON
cmake --build "$build" --target rtf_reader_fuzzer

mkdir -p "$build/corpus/rtf" "$build/artifacts"
QT_QPA_PLATFORM=offscreen "$build/fuzz/rtf_reader_fuzzer" \
    "$build/corpus/rtf" "$root/fuzz/corpus/rtf" \
    -dict="$root/fuzz/rtf.dict" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -artifact_prefix="$build/artifacts/" \
    "$@"
