#!/usr/bin/env bash
# Times `unrar x` against `bsdtar -xf` (libarchive-tools) on the same ~50 MB
# store-only RAR 4.x archive: a module-like tree of 61 files, random data.
# Usage: bench/unrar_vs_bsdtar.sh [BUILD_DIR] [RUNS]   (defaults: build, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
unrar="$build/bin/unrar"
command -v bsdtar >/dev/null || { echo "bsdtar missing: apt-get install libarchive-tools" >&2; exit 1; }
[ -x "$unrar" ] || { echo "build unrar first: cmake --build $build --target unrar" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
archive="$work/modules.rar"
python3 - "$root/tests/tools" "$archive" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[1])
from make_store_rar import Entry, build_rar
rnd = os.urandom
entries = [Entry('Prog', is_dir=True), Entry('Prog\\Data', is_dir=True)]
entries.append(Entry('Prog\\KELVAMO.exe', rnd(20 * 1024 * 1024)))
entries += [Entry('Prog\\Module%02d.exe' % i, rnd(1024 * 1024)) for i in range(20)]
entries += [Entry('Prog\\Data\\part%02d.bin' % i, rnd(256 * 1024)) for i in range(40)]
open(sys.argv[2], 'wb').write(build_rar(entries))
PY
echo "archive: $(stat -c %s "$archive") bytes, $(bsdtar -tf "$archive" | wc -l) entries"

# Appends "wall_ms cpu_ms" of "$@" to the file $1, run into a fresh folder.
TIMEFORMAT='%3R %3U %3S'
measure() {
  local file=$1; shift
  rm -rf "$work/out" && mkdir "$work/out"
  sync
  { time "$@" >/dev/null; } 2>>"$work/raw"
  tail -1 "$work/raw" | awk '{printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000}' >>"$file"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# The two tools take turns, so a busy machine slows both alike.
: >"$work/unrar.ms"; : >"$work/bsdtar.ms"
for ((i = 0; i < runs; i++)); do
  measure "$work/unrar.ms" "$unrar" x -y "$archive" "$work/out/"
  measure "$work/bsdtar.ms" bsdtar -xf "$archive" -C "$work/out"
done
for tool in unrar bsdtar; do
  wall=$(cut -d' ' -f1 <"$work/$tool.ms" | median)
  cpu=$(cut -d' ' -f2 <"$work/$tool.ms" | median)
  printf '%-7s wall %8s ms   cpu %8s ms   (medians of %s runs)\n' "$tool" "$wall" "$cpu" "$runs"
  eval "wall_$tool=$wall cpu_$tool=$cpu"
done
echo "commands: unrar x -y ARCHIVE OUT/   and   bsdtar -xf ARCHIVE -C OUT"
awk -v u="$wall_unrar" -v b="$wall_bsdtar" -v cu="$cpu_unrar" -v cb="$cpu_bsdtar" \
  'BEGIN {printf "ratio unrar/bsdtar: wall %.2f, cpu %.2f (target <= 1.2)\n", u / b, cu / cb}'
