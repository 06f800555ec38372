#!/bin/bash
# Runs a test program in a virtual X display of its own and returns the
# program's exit code. The server takes the first free display number
# itself (-displayfd), so runs side by side never meet, and it is ended here
# whatever happens to the program; a problem while tidying up afterwards
# cannot change the result.
# Usage: xvfb-lauf.sh <Xvfb> <screen, e.g. 1920x1200x24> <program> [arguments...]
set -u
xvfb=$1
bildschirm=$2
shift 2

ordner=$(mktemp -d "${TMPDIR:-/tmp}/xvk-xvfb-XXXXXX") || exit 1
server=
programm=
aufraeumen() {
    [ -n "$programm" ] && kill "$programm" 2>/dev/null
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$ordner" 2>/dev/null
    return 0
}
trap 'aufraeumen; exit 130' INT
trap 'aufraeumen; exit 143' TERM

# Only who holds the cookie may connect (where xauth is there to make one).
cookie=
zugang=()
if command -v xauth >/dev/null && command -v mcookie >/dev/null; then
    export XAUTHORITY=$ordner/Xauthority
    cookie=$(mcookie)
    xauth -q add :0 . "$cookie" 2>/dev/null && zugang=(-auth "$XAUTHORITY")
fi

mkfifo "$ordner/nummer" || { aufraeumen; exit 1; }
"$xvfb" -nolisten tcp "${zugang[@]}" -screen 0 "$bildschirm" -displayfd 3 \
    3>"$ordner/nummer" >"$ordner/server.log" 2>&1 &
server=$!
nummer=
read -r -t 60 nummer <"$ordner/nummer"
if ! [[ "$nummer" =~ ^[0-9]+$ ]]; then
    echo "Der virtuelle X-Server startet nicht:" >&2
    cat "$ordner/server.log" >&2
    aufraeumen
    exit 1
fi
[ ${#zugang[@]} -gt 0 ] && xauth -q add ":$nummer" . "$cookie" 2>/dev/null
export DISPLAY=:$nummer

"$@" &
programm=$!
wait "$programm"
rc=$?
programm=
aufraeumen
exit $rc
