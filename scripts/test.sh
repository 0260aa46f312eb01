#!/usr/bin/env bash
# Sets everything up and runs every test (headless). The build refuses a compiler warning in
# the program's own code; the sources must be formatted with .clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)" --timeout 300
