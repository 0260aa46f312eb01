#!/usr/bin/env bash
# Sets everything up and starts the program in the clinic's working directory.
# The working directory ($QUELVAR_WORKDIR, by default ~/Quelvar) lives outside the
# build tree; the supplied data files are put there only when missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

workdir=${QUELVAR_WORKDIR:-$HOME/Quelvar}
mkdir -p "$workdir"
for f in Quelvar.mdb Idioma.mdb; do
    # Any capitalisation of an existing file counts: the program matches names without case.
    if [ -z "$(find "$workdir" -maxdepth 1 -iname "$f" -print -quit)" ]; then
        cp "$top/build/data/$f" "$workdir/$f"
        echo "Supplied $f put in $workdir"
    fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available (DISPLAY and WAYLAND_DISPLAY are not set): the program needs one." >&2
    echo "Start it from a desktop session, or under Xvfb: xvfb-run -a $0" >&2
    exit 1
fi
cd "$workdir"
exec "$top/build/quelvar"
