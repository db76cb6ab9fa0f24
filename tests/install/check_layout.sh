#!/usr/bin/env bash
# Checks a tree laid out as under / (usr/bin, usr/share) for what a desktop and
# a software centre need: the executable, a valid desktop entry whose Exec and
# Icon resolve in the tree, the icon, and valid AppStream metadata whose
# launchable and binary are in the tree and whose newest release is VERSION.
# Exits 77 (a skip for ctest) when a validator is not installed.
set -euo pipefail
root=$1
version=$2

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" > /dev/null ||
    { echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
fail() { echo "$*"; exit 1; }

id=cz.planetovka.Planetovka
usr=$root/usr
desktop=$usr/share/applications/$id.desktop
icon=$usr/share/icons/hicolor/scalable/apps/$id.svg
metainfo=$usr/share/metainfo/$id.metainfo.xml
mime=$usr/share/mime/packages/$id.mime.xml
test -x "$usr/bin/planetovka" || fail "no executable in usr/bin/"
test -f "$desktop" || fail "no desktop entry"
test -f "$icon" || fail "no icon"
test -f "$metainfo" || fail "no AppStream metainfo"
test -f "$mime" || fail "no shared-mime-info type of the design files"

desktop-file-validate "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
test -x "$usr/bin/$exec_name" || fail "Exec=$exec_name is not the installed program"
test "$(basename "$icon" .svg)" = "$icon_name" || fail "Icon=$icon_name does not match the icon file"
grep -q '^Name=' "$desktop" && grep -q '^Comment\[cs\]=' "$desktop"
# The desktop hands a design file to the program, of the type the package
# registers: the entry's MimeType and %f, the type's glob.
grep -qx 'MimeType=application/x-planetovka;' "$desktop" || fail "the desktop entry names no design file type"
grep -q '^Exec=[^ ]* %f$' "$desktop" || fail "the desktop entry's Exec takes no file"
grep -q '<mime-type type="application/x-planetovka">' "$mime" || fail "$mime defines another type"
grep -q '<glob pattern="\*\.planetovka"/>' "$mime" || fail "$mime has no *.planetovka glob"
if command -v xmllint > /dev/null; then xmllint --noout "$mime"; fi

# validate-tree also fails when the launchable's desktop entry is not in the tree.
appstreamcli validate-tree --no-net --strict "$root"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
test -n "$binary" && test -x "$usr/bin/$binary" || fail "provides binary '$binary' is not in usr/bin/"
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
test "$release" = "$version" ||
  fail "the metainfo's newest release is '$release', the project's version is $version"
