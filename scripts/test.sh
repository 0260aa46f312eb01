#!/usr/bin/env bash
# Sets everything up and runs every test (headless). The build refuses a compiler warning in
# the program's own code; the sources must be formatted with .clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
estado=0
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)" --timeout 300 -E '^RecorridoTest\.' ||
    estado=1
# The walks through the real program under a bare X server, one at a time. Now and then one
# of their keys is not taken (a question box or the client's animal list under no window
# manager; the cause is not found yet): a walk that fails is run again, up to twice.
ctest --test-dir "$top/build" --output-on-failure --timeout 300 -R '^RecorridoTest\.' \
    --repeat until-pass:3 || estado=1

# The fuzz targets' short runs: clang with libFuzzer, in a build folder of their own that
# holds only what the targets need.
cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DQUELVAR_BUILD_FUZZ=ON -DQUELVAR_BUILD_TESTS=OFF \
    -DQUELVAR_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)" --target fuzz
ctest --test-dir "$top/build-fuzz" --output-on-failure -j "$(nproc)" --timeout 300 || estado=1
exit $estado
