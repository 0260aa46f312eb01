#!/usr/bin/env bash
# Installs the missing Debian packages and builds.
#   setup.sh             everything (the program, the tests, the benchmarks) into build/,
#                        with the test and benchmark toolchain (scripts/test.sh)
#   setup.sh --programa  only what building and running the program need, and only the
#                        program, into build-programa/ (scripts/start.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
solo_programa=false
[ "${1:-}" = "--programa" ] && solo_programa=true

# What building and running the program need.
packages=(build-essential cmake ninja-build qt6-base-dev libsqlite3-dev libsqlitecpp-dev
          fonts-dejavu-core fonts-liberation libcups2-dev qt6-translations-l10n libfontconfig-dev
          sqlite3)
# What the tests, the benchmarks and the checks add.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
               cups-daemon cups-client cups-filters poppler-utils
               clang-14 libclang-rt-14-dev xdotool imagemagick clang-format)
$solo_programa || packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $solo_programa; then
    cmake -S "$top" -B "$top/build-programa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUELVAR_BUILD_TESTS=OFF -DQUELVAR_BUILD_BENCH=OFF >/dev/null
    cmake --build "$top/build-programa" -j "$(nproc)" --target quelvar
else
    cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUELVAR_BUILD_TESTS=ON -DQUELVAR_BUILD_BENCH=ON >/dev/null
    cmake --build "$top/build" -j "$(nproc)"
fi
