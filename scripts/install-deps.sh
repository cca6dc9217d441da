#!/usr/bin/env bash
# Installs the Debian packages Kestrova needs to build, run and test, when any
# of them is missing, together with any further packages named on the command
# line. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config file
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev
    libsqlcipher-dev sqlcipher
    libgtest-dev clang-format
    xvfb xauth imagemagick x11-apps poppler-utils fonts-dejavu-core
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
