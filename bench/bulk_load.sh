#!/usr/bin/env bash
# Bulk loads on the embedded engine against raw SQLite running the same
# statement texts, each as a whole process (bench_bulk_load): 1,000-row
# VALUES in one transaction and single-row INSERTs in one batch. Prints wall
# seconds and peak memory of both, and the engine's time ratio, per run.
# Usage: bench/bulk_load.sh [BUILD_DIR] [ROWS...]   (defaults: build, 10000 100000)
# Targets: at most 2x raw SQLite, peak memory at most 64 MB whatever the rows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
sizes=(10000 100000)
[ $# -gt 0 ] && sizes=("$@")
load="$build/bin/bench_bulk_load"
[ -x "$load" ] || { echo "build the bench_bulk_load target (NAVIRKO_BUILD_BENCH=ON) first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure SIDE MODE ROWS: prints "seconds kilobytes" of one load in a fresh folder.
measure() {
  local dir="$work/$1-$2-$3"
  rm -rf "$dir" && mkdir -p "$dir"
  /usr/bin/time -f "%e %M" -o "$work/time" "$load" "$1" "$2" "$3" "$dir"
  cat "$work/time"
}

for mode in values single; do
  for rows in "${sizes[@]}"; do
    read -r engine_s engine_kb < <(measure engine "$mode" "$rows")
    read -r raw_s raw_kb < <(measure raw "$mode" "$rows")
    echo "$mode $rows rows: engine ${engine_s} s, peak $((engine_kb / 1024)) MB;" \
         "raw SQLite ${raw_s} s, peak $((raw_kb / 1024)) MB; ratio $(echo "scale=2; $engine_s / $raw_s" | bc)"
  done
done
