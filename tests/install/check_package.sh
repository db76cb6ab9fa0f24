#!/usr/bin/env bash
# Builds the Debian package from the build directory into a scratch directory
# and checks it as apt and a desktop would meet it: its name and control
# fields, exactly the files it ships, their layout (check_layout.sh), that apt
# accepts it and resolves its dependencies, and that the program extracted
# from it starts under a virtual display.  Installs nothing into the system.
# Exits 77 (a skip for ctest) when a tool it needs is not installed.
set -euo pipefail
build_dir=$1
version=$2
cpack=$3
here=$(cd "$(dirname "$0")" && pwd)

for tool in dpkg dpkg-deb dpkg-shlibdeps file apt-get Xvfb xwininfo; do
  command -v "$tool" > /dev/null ||
    { echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
fail() { echo "$*"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$tmp/out/planetovka_${version}_${arch}.deb
test -f "$deb" || fail "cpack made no $(basename "$deb"), only: $(cd "$tmp/out" && echo *.deb)"

field() { dpkg-deb -f "$deb" "$1"; }
test "$(field Package)" = planetovka || fail "Package: $(field Package)"
test "$(field Version)" = "$version" || fail "Version: $(field Version)"
test "$(field Architecture)" = "$arch" || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is no 'name <address>': $(field Maintainer)"
test -n "$(field Section)" || fail "no Section"
test "$(field Description | wc -l)" -ge 2 || fail "Description has no text below its synopsis"
# The linked libraries, as dpkg-shlibdeps finds them, the SVG plugin, which
# no linker table shows, and Qt's catalogues for its dialogs in Czech.
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 shared-mime-info \
           qt6-translations-l10n; do
  [[ ", $(field Depends), " =~ ,\ $dep[\ ,] ]] || fail "Depends lacks $dep: $(field Depends)"
done

expected="./usr/bin/planetovka
./usr/share/applications/cz.planetovka.Planetovka.desktop
./usr/share/icons/hicolor/scalable/apps/cz.planetovka.Planetovka.svg
./usr/share/metainfo/cz.planetovka.Planetovka.metainfo.xml
./usr/share/mime/packages/cz.planetovka.Planetovka.mime.xml"
shipped=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
test "$shipped" = "$expected" || fail "the package ships:
$shipped
instead of:
$expected"

dpkg-deb -x "$deb" "$tmp/root"
"$here/check_layout.sh" "$tmp/root" "$version"

# --reinstall: the same answer on a machine where planetovka is installed.
apt-get install --simulate --reinstall --no-install-recommends "$deb" > "$tmp/apt.log" 2>&1 ||
  { cat "$tmp/apt.log"; fail "apt does not accept the package"; }
grep -q '^Inst planetovka ' "$tmp/apt.log" || { cat "$tmp/apt.log"; fail "apt would not install planetovka"; }
echo "apt: $(grep -c '^Inst ' "$tmp/apt.log") package(s) to install, planetovka's dependencies resolved"

"$here/start_under_xvfb.sh" "$tmp/root/usr/bin/planetovka"
# A design file on the command line: opened without a word; cut short, refused
# with a box.
NO_BOX="  Chyba !" "$here/start_under_xvfb.sh" "$tmp/root/usr/bin/planetovka" "$here/design.planetovka"
head -c 200 "$here/design.planetovka" > "$tmp/cut.planetovka"
EXPECT_BOX="  Chyba !" "$here/start_under_xvfb.sh" "$tmp/root/usr/bin/planetovka" "$tmp/cut.planetovka"
# The English catalogue travels inside the executable.
NO_BOX="  Error !" WINDOW_TITLE="Transformation and division of power and torque - simple planetary gear set (differential)" \
  "$here/start_under_xvfb.sh" "$tmp/root/usr/bin/planetovka" --lang en "$here/design.planetovka"
echo "package: $(basename "$deb") ships the program, its desktop entry, icon, metainfo and file type"
