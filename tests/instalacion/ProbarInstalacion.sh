#!/bin/sh
# Installs the build into a temporary prefix, copies the installed data files into a fresh
# working folder as the README tells a user to, and starts the installed program on them
# under the offscreen platform, where every message box is also written to the error output.
# It must start and wait for the user with no box; in a working folder without the data files
# it must say which folder it looked in.
# ProbarInstalacion.sh CMAKE BUILD_FOLDER
set -eu
cmake=$1
build=$2
raiz=$(mktemp -d)
pid=""
terminar() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=""
}
trap 'terminar; rm -rf "$raiz"' EXIT
fallo() {
    echo "$*" >&2
    exit 1
}

prefijo=$raiz/prefijo
"$cmake" --install "$build" --prefix "$prefijo" >"$raiz/instalacion.txt" 2>&1 ||
    fallo "cmake --install failed: $(cat "$raiz/instalacion.txt")"
for f in bin/quelvar share/quelvar/Quelvar.mdb share/quelvar/Idioma.mdb; do
    [ -f "$prefijo/$f" ] || fallo "cmake --install did not install $f"
done
[ -n "$(find "$prefijo" -name quelvar_es.so)" ] || fallo "cmake --install did not install quelvar_es.so"

# Starts the installed program in folder $1 and gives it $2 seconds; its error output is in
# $raiz/salida.txt afterwards. Fails when it ended by itself.
arrancar() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen exec "$prefijo/bin/quelvar") >"$raiz/salida.txt" 2>&1 &
    pid=$!
    sleep "$2"
    kill -0 "$pid" 2>/dev/null || fallo "The installed program ended by itself in $1: $(cat "$raiz/salida.txt")"
    terminar
}

trabajo=$raiz/Quelvar
mkdir "$trabajo"
cp "$prefijo"/share/quelvar/Quelvar.mdb "$prefijo"/share/quelvar/Idioma.mdb "$trabajo"/
arrancar "$trabajo" 3
if grep -q '^Quelvar: ' "$raiz/salida.txt"; then
    fallo "The installed program, on the installed data files, showed: $(grep '^Quelvar: ' "$raiz/salida.txt")"
fi

vacia=$raiz/vacia
mkdir "$vacia"
arrancar "$vacia" 3
grep -q "^Quelvar: .*No se encuentra el archivo de datos Quelvar.mdb en la carpeta de trabajo «.*$vacia.*»" \
    "$raiz/salida.txt" ||
    fallo "Without its data files the installed program did not name the folder: $(cat "$raiz/salida.txt")"
echo "Installed program started on the installed data files"
