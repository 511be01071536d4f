#!/bin/bash
# The installed program: `cmake --install` into a temporary prefix puts the program, its help
# texts, the desktop entry with its icon and the REFI-QDA archive type in their places; the
# installed program, started from a directory that is no installation, makes the tree in the
# user's home with those help texts.
set -euo pipefail
: "${TORVA8_BUILD:?}" "${TORVA8_SOURCE:?}"
tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/usr
cmake --install "$TORVA8_BUILD" --prefix "$prefix" >/dev/null
for f in bin/torva8 share/torva8/help.txt share/torva8/about.txt \
         share/applications/torva8.desktop share/mime/packages/torva8.xml \
         share/icons/hicolor/scalable/apps/torva8.svg; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/torva8" ] || fail "the program is not executable"
cmp -s "$prefix/share/torva8/help.txt" "$TORVA8_SOURCE/demo/prg/help.txt" || fail "help.txt differs"

desktop=$prefix/share/applications/torva8.desktop
grep -qx 'Exec=torva8 %f' "$desktop" || fail "the desktop entry does not pass the file"
grep -qx 'Icon=torva8' "$desktop" || fail "the desktop entry names no icon"
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
[ -n "$type" ] || fail "the desktop entry registers no file type"
grep -q "<mime-type type=\"$type\">" "$prefix/share/mime/packages/torva8.xml" ||
  fail "the MIME file does not define $type"
grep -q '<glob pattern="\*.qdpx"/>' "$prefix/share/mime/packages/torva8.xml" ||
  fail "the MIME file does not claim *.qdpx"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi

"$prefix/bin/torva8" --version | grep -q '^torva8 ' || fail "--version"

# Started from a directory that is no installation: the tree in the home is made.
mkdir -p "$tmp/home" "$tmp/elsewhere" "$tmp/runtime"
chmod 700 "$tmp/runtime"
(cd "$tmp/elsewhere" && HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=offscreen \
   exec "$prefix/bin/torva8" >/dev/null 2>&1) &
pid=$!
tree=$tmp/home/TORVA8
for _ in $(seq 1 200); do
  [ -f "$tree/prg/about.txt" ] && break
  sleep 0.1
done
for d in prg cod mco res; do
  [ -d "$tree/$d" ] || fail "no $d in the home tree"
done
cmp -s "$tree/prg/help.txt" "$TORVA8_SOURCE/demo/prg/help.txt" || fail "home tree without help.txt"
cmp -s "$tree/prg/about.txt" "$TORVA8_SOURCE/demo/prg/about.txt" || fail "home tree without about.txt"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "files written into the working directory"
echo "installed tree ok"
