#!/usr/bin/env bash
# Times the updater's download client against curl fetching the same archive
# from the loopback update server, and prints the client's peak memory for
# a 5 MB and a 50 MB archive (it should not grow with the archive size).
# Usage: bench/download_vs_curl.sh [BUILD_DIR] [RUNS]   (defaults: build, 7)
# Needs: cmake -DNAVIRKO_BUILD_BENCH=ON, targets bench_web_download and
# updater_web_server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
client="$build/bin/bench_web_download"
server_bin="$build/tests/updater/updater_web_server"
[ -x "$client" ] && [ -x "$server_bin" ] || { echo "build bench_web_download and updater_web_server" >&2; exit 1; }

work=$(mktemp -d)
"$server_bin" "$work" >"$work/address" &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
head -c $((50 * 1024 * 1024)) /dev/urandom >"$work/BIG.rar"
head -c $((5 * 1024 * 1024)) /dev/urandom >"$work/SMALL.rar"
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/address" ] && break; sleep 0.2; done
url="$(cat "$work/address")/Navirko/OEM/Bayi"

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
: >"$work/client.ms"; : >"$work/curl.ms"
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$client" "$url/BIG.rar" "$work/out.client" >/dev/null
  echo $(( ($(date +%s%N) - start) / 1000000 )) >>"$work/client.ms"
  start=$(date +%s%N)
  curl -s -o "$work/out.curl" "$url/BIG.rar"
  echo $(( ($(date +%s%N) - start) / 1000000 )) >>"$work/curl.ms"
  cmp -s "$work/BIG.rar" "$work/out.client" || { echo "client file differs" >&2; exit 1; }
done
c=$(median <"$work/client.ms"); k=$(median <"$work/curl.ms")
echo "50 MB: client ${c} ms, curl ${k} ms (whole process, medians of $runs runs, taking turns)"
awk -v c="$c" -v k="$k" 'BEGIN {printf "ratio client/curl: %.2f (target <= 1.25)\n", c / k}'
echo "peak memory, 5 MB:  $("$client" "$url/SMALL.rar" "$work/out.small" | sed 's/.*peak/peak/')"
echo "peak memory, 50 MB: $("$client" "$url/BIG.rar" "$work/out.client" | sed 's/.*peak/peak/')"
