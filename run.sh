#!/bin/bash
# Installs what is missing, builds in Release and starts TORVA 8 on the demo installation.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
torva8_build_program
# The demo's configuration names absolute directories, so it is made on this machine, and
# made anew when the checkout has moved.
prg="$(pwd)/demo/prg"
if [ ! -f demo/prg/torva8.ini ] || [ "$(sed -n 8p demo/prg/torva8.ini | tr -d '\r')" != "$prg" ]; then
  rm -f demo/prg/torva8.ini
  ./build/bin/torva8 --prg demo/prg open-project Demo >/dev/null || true
fi
exec ./build/bin/torva8 --prg demo/prg "$@"
