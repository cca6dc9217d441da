#!/usr/bin/env bash
# Installs what is missing, builds Kestrova and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DKESTROVA_BUILD_TESTS=ON
cd build
ctest --output-on-failure --parallel "$(nproc)"
