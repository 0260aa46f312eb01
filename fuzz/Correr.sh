#!/bin/sh
# A short fuzz run: Correr.sh fuzzer findings-folder seed-folder... -- fuzzer-options...
# The findings folder is emptied first, so that every run starts from the same seeds; a
# crash, a hang or a broken demand is kept there and fails the run.
set -eu
fuzzer=$1
hallazgos=$2
shift 2
semillas=""
while [ "$1" != "--" ]; do
    [ -d "$1" ] && semillas="$semillas $1"
    shift
done
shift
rm -rf "$hallazgos"
mkdir -p "$hallazgos/corpus"
# shellcheck disable=SC2086
exec "$fuzzer" "$@" -artifact_prefix="$hallazgos/" "$hallazgos/corpus" $semillas
