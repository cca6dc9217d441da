#!/usr/bin/env bash
# Installs what is missing, builds Kestrova and starts it on your display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kestrova is built (build/program/kestrova) but there is no display to show it on." >&2
    echo "Run this from a graphical desktop session." >&2
    exit 1
fi
exec build/program/kestrova
