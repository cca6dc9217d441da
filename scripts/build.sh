#!/usr/bin/env bash
# Configures and builds Kestrova in ./build (the program lands in build/program).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
# Qt's code generator does not always notice screens added to an existing
# build folder; dropping its stamps makes it look again (it only regenerates
# what changed).
find build -path '*_autogen/timestamp' -delete
cmake --build build --parallel "$(nproc)"
