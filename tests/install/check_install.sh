#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs:
# the executable, a valid desktop entry whose Exec and Icon resolve, the icon.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

desktop="$prefix/share/applications/cz.planetovka.Planetovka.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/cz.planetovka.Planetovka.svg"
test -x "$prefix/bin/planetovka" || { echo "no executable in bin/"; exit 1; }
test -f "$desktop" || { echo "no desktop entry"; exit 1; }
test -f "$icon" || { echo "no icon"; exit 1; }
desktop-file-validate "$desktop"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
test -x "$prefix/bin/$exec_name" || { echo "Exec=$exec_name is not the installed program"; exit 1; }
test "$(basename "$icon" .svg)" = "$icon_name" || { echo "Icon=$icon_name does not match the icon file"; exit 1; }
grep -q '^Name=' "$desktop" && grep -q '^Comment\[cs\]=' "$desktop"
echo "install: executable, desktop entry and icon in place"
