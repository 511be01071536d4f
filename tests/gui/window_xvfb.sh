#!/bin/bash
# Starts the real program in a virtual X server on a temporary installation and checks that
# the main window appears with exactly the title "Analyse Qualitativer Daten" (nothing appended
# by the platform); saves a screenshot beside the build.
set -u
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/prg" "$tree/cod" "$tree/mco" "$tree/res"
shot="${TORVA8_SHOT_DIR:-$tree}/main_window.png"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$0" --prg "$1" & pid=$!
  for i in $(seq 1 50); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"Analyse Qualitativer Daten\":"; then
      found=1; break
    fi
    sleep 0.2
  done
  if [ -n "${found:-}" ] && command -v import >/dev/null; then import -window root "$2" 2>/dev/null; fi
  kill $pid 2>/dev/null; wait $pid 2>/dev/null
  [ -n "${found:-}" ]' "$TORVA8_BIN" "$tree/prg" "$shot"
status=$?
if [ $status -eq 0 ]; then echo "window found; screenshot: $shot"; else echo "window not found"; fi
exit $status
