#!/usr/bin/env bash
# Installs the Debian packages the suite builds, tests and runs with (only the missing ones).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-odbc
  libsqlite3-dev libarchive-dev zlib1g-dev libboost-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  unixodbc-dev tdsodbc unixodbc freetds-bin nodejs
  xvfb xauth fonts-dejavu-core qt6-translations-l10n
  python3
  help2man g++-mingw-w64-x86-64
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Debian's nodejs comes without npm; a nodejs package that carries its own npm conflicts with Debian's.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The Node TDS client of the end-to-end tests, at the versions package-lock.json pins.
node_clients="$(dirname "$0")/../tests/e2e/node"
if [ ! -d "$node_clients/node_modules/tedious" ]; then
  npm ci --prefix "$node_clients" --no-audit --no-fund
fi
