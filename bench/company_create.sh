#!/usr/bin/env bash
# Times one new company end to end on the embedded engine (database, 243
# tables, reference data, version steps, chart of accounts) through
# `navirko company create`, and prints the process's peak memory.
# Usage: bench/company_create.sh [BUILD_DIR] [RUNS]   (defaults: build, 3)
# Targets: < 10 s and < 200 MB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
navirko="$build/bin/navirko"
[ -x "$navirko" ] || { echo "build the navirko target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < runs; i++)); do
  site="$work/site$i"
  mkdir -p "$site"
  "$navirko" install --dir "$site" --server embedded --user sa --password "" >/dev/null
  /usr/bin/time -f "%e %M" -o "$work/time$i" \
    "$navirko" company --dir "$site" create --name "Bench Otomotiv" --year 2014 --level D >/dev/null
  read -r seconds kilobytes <"$work/time$i"
  echo "run $((i + 1)): ${seconds} s, peak $((kilobytes / 1024)) MB"
done
