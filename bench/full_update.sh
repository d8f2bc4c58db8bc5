#!/usr/bin/env bash
# Times `navirko update` (the full update) over up-to-date companies on the
# embedded engine: with 1 company and with N, to show the time per company
# and that it grows linearly. Prints wall and CPU seconds and peak memory.
# Usage: bench/full_update.sh [BUILD_DIR] [N] [RUNS]   (defaults: build, 20, 3)
# Target: an up-to-date company in at most 2 s.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
companies=${2:-20}
runs=${3:-3}
navirko="$build/bin/navirko"
[ -x "$navirko" ] || { echo "build the navirko target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# site COUNT: a site with COUNT companies, each created (and so updated) once.
site() {
  local dir="$work/site$1"
  mkdir -p "$dir"
  "$navirko" install --dir "$dir" --server embedded --user sa --password "" >/dev/null
  for ((c = 1; c <= $1; c++)); do
    "$navirko" company --dir "$dir" create --name "Bench $c" --year 2024 >/dev/null
  done
  "$navirko" update --dir "$dir" >/dev/null
  echo "$dir"
}

for count in 1 "$companies"; do
  dir=$(site "$count")
  for ((i = 1; i <= runs; i++)); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$navirko" update --dir "$dir" >/dev/null
    read -r wall user sys kilobytes <"$work/time"
    echo "$count companies, run $i: ${wall} s wall, $(echo "$user + $sys" | bc) s CPU," \
         "$(echo "scale=3; $wall / $count" | bc) s per company, peak $((kilobytes / 1024)) MB"
  done
done
