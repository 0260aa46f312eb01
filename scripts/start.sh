#!/usr/bin/env bash
# Installs what the program needs, builds it (build-programa/) and starts it in the clinic's
# working folder. The working folder ($QUELVAR_WORKDIR, by default ~/Quelvar) lives outside
# the build tree; the supplied data files are put there only when missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --programa

no_workdir() {
    echo "The program was not started: $1" >&2
    echo "It needs a working folder it can write, for its data files Quelvar.mdb and Idioma.mdb." >&2
    echo "Choose another folder with QUELVAR_WORKDIR, for example: QUELVAR_WORKDIR=/srv/quelvar $0" >&2
    exit 1
}

workdir=${QUELVAR_WORKDIR:-}
if [ -z "$workdir" ]; then
    [ -n "${HOME:-}" ] || no_workdir "there is no home folder (HOME is not set) to hold ~/Quelvar."
    workdir=$HOME/Quelvar
fi
if ! error=$(mkdir -p -- "$workdir" 2>&1); then
    no_workdir "the working folder $workdir cannot be created (${error#mkdir: })."
fi
for f in Quelvar.mdb Idioma.mdb; do
    # Any capitalisation of an existing file counts: the program matches names without case.
    if [ -z "$(find "$workdir" -maxdepth 1 -iname "$f" -print -quit)" ]; then
        if ! error=$(cp -- "$top/build-programa/data/$f" "$workdir/$f" 2>&1); then
            no_workdir "the supplied $f cannot be put in $workdir (${error#cp: })."
        fi
        echo "Supplied $f put in $workdir"
    fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available (DISPLAY and WAYLAND_DISPLAY are not set): the program needs one." >&2
    echo "Start it from a desktop session, or under Xvfb (Debian packages xvfb and xauth): xvfb-run -a $0" >&2
    exit 1
fi
cd "$workdir"
exec "$top/build-programa/quelvar"
