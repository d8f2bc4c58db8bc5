#!/usr/bin/env bash
# Pictures of the programs' windows for the README's "Kurulum" section, taken
# offscreen from the built programs on a throw-away site in the order of a
# first installation: KurNav on the empty site, then (site and one company
# made with navirko) FirmNav and GuncelNAV. Writes docs/images/*.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD_DIR:-$root/build}/bin
pictures=$root/docs/images
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
mkdir -p "$pictures"
export NAVIRKO_SITE=$site QT_QPA_PLATFORM=offscreen

# Runs the program until it has saved the picture of its main window.
picture() {
    local log=$site/$1.log
    NAVIRKO_SCREENSHOT_DIR=$pictures "$bin/$1" >"$log" 2>&1 &
    local pid=$!
    for _ in $(seq 600); do
        grep -q '^screenshot:' "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true # it may have ended by itself
    wait "$pid" 2>/dev/null || true
    grep -q '^screenshot:' "$log" || { cat "$log" >&2; echo "$1 showed no window" >&2; exit 1; }
    echo "$pictures/$1.png"
}

picture kurnav
"$bin/navirko" install --server embedded --user sa --password "" >/dev/null
"$bin/navirko" company create --name "Demo Otomotiv" --year 2014 --title "Demo Otomotiv A.Ş." >/dev/null
picture firmnav
picture guncelnav
