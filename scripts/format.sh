#!/usr/bin/env bash
# Mends the formatting of the C++ files changed since the last commit, new and
# untracked ones too, from any folder of the checkout; quiet when none changed.
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
{
    git diff -z --name-only --diff-filter=d HEAD -- '*.h' '*.cpp'
    git ls-files -z --others --exclude-standard -- '*.h' '*.cpp'
} | sort -zu | xargs -0 -r clang-format -i
