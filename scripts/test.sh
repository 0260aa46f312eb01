#!/usr/bin/env bash
# Sets everything up and runs every test (headless).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)" --timeout 300
