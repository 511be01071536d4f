#!/bin/bash
# The coding workspace in a real window: a copy of the demo installation with its project,
# the workspace opened from the main window, a demo recording played with libVLC for a few
# seconds, a segment coded with Pos. 1 / Pos. 2, a memo, the timeline and a transcript.
# Screenshots (workspace_files.png, workspace_recording.png, workspace_coding.png,
# workspace_replace.png, memo.png, timeline.png, workspace_transcript.png)
# go into TORVA8_SHOT_DIR so the windows can be looked at.
set -u
: "${TORVA8_BIN:?}" "${TORVA8_WORKSPACE_WINDOW:?}" "${TORVA8_DEMO:?}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
shots="${TORVA8_SHOT_DIR:-$tree}"
cp -r "$TORVA8_DEMO"/. "$tree"/
rm -f "$tree/prg/torva8.ini"
mkdir -p "$tree/cod" "$tree/mco/reg" "$tree/res"

# The demo project (its configuration names absolute directories, so it is made here).
if ls "$tree"/cod/*.prj >/dev/null 2>&1 && [ -f "$tree/cod/Demo.nam" ]; then
  "$TORVA8_BIN" --prg "$tree/prg" open-project Demo >/dev/null || exit 1
else
  "$TORVA8_BIN" --prg "$tree/prg" new-project Demo interview1.mp3 interview2.mp3 \
    interview3.ogg transkript1.txt >/dev/null || exit 1
fi
"$TORVA8_BIN" --prg "$tree/prg" code interview1.mp3 10 45 /\$Interviewer >/dev/null
"$TORVA8_BIN" --prg "$tree/prg" code interview1.mp3 0 80 /männlich >/dev/null
"$TORVA8_BIN" --prg "$tree/prg" code interview1.mp3 46 120 /\$Befragter Beruf >/dev/null
"$TORVA8_BIN" --prg "$tree/prg" code interview1.mp3 90 160 Belastung >/dev/null
ls "$tree"/cod/*.cco >/dev/null 2>&1 ||
  printf '/$Befragter\r\n/$Interviewer\r\n/männlich\r\nBelastung\r\nBeruf\r\nSchichtarbeit\r\n' \
    >"$tree/cod/Themen.cco"
catalogue=$(basename "$(ls "$tree"/cod/*.cco | head -1)")

export XDG_RUNTIME_DIR="$tree/xdg"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export TORVA8_VLC_OPTIONS="--aout=dummy"
export TORVA8_EDITOR=/bin/true
xvfb-run -a -s "-screen 0 ${TORVA8_SCREEN:-1280x800}x24" \
  "$TORVA8_WORKSPACE_WINDOW" "$tree/prg" interview1.mp3 transkript1.txt "$catalogue" "$shots"
status=$?
echo "screenshots in $shots"
exit $status
