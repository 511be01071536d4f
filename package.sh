#!/bin/bash
# Installs what is missing, builds in Release and makes the Debian package build/torva8_*.deb
# (the program, its help texts, a menu entry with an icon, and the .qdpx file type).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
torva8_build_program
(cd build && cpack -G DEB)
ls build/torva8_*.deb
