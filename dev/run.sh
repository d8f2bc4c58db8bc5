#!/usr/bin/env bash
# Installs what is missing, builds, and starts FirmNav.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/dev/install-deps.sh"
"$root/dev/build.sh"
build=${BUILD_DIR:-$root/build}
bin="$build/bin"
# The embedded default site (Navirko.ini, the registry database and the suite's login),
# with one demo company when it has none.
if [ ! -f "$bin/Navirko.ini" ]; then
  "$bin/navirko" install --dir "$bin" --server embedded --user sa --password ""
fi
if [ -z "$("$bin/navirko" company --dir "$bin" list)" ]; then
  "$bin/navirko" company --dir "$bin" create --name "Demo Otomotiv" --year 2014 --title "Demo Otomotiv A.Ş."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Start FirmNav under a virtual X server with:" >&2
  echo "  xvfb-run -a $bin/firmnav" >&2
  exit 1
fi
exec "$bin/firmnav"
