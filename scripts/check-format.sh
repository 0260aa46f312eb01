#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted with the root .clang-format.
# Fix with: clang-format -i <the files it names>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
# The tracked sources and the new ones not yet added; the fixtures are left as they are.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t archivos < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' |
                            grep -v '^tests/fixtures/' | sort -u)
else
    mapfile -t archivos < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) \
                                 -not -path 'tests/fixtures/*' | sort)
fi
[ ${#archivos[@]} -gt 0 ] || exit 0
existentes=()
for f in "${archivos[@]}"; do [ -f "$f" ] && existentes+=("$f"); done
if ! salida=$(clang-format --dry-run --Werror "${existentes[@]}" 2>&1); then
    echo "Not formatted with .clang-format (clang-format -i the files below):" >&2
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$salida" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    exit 1
fi
