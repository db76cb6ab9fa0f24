#!/usr/bin/env bash
# The package as a user installs it: `apt-get install ./planetovka_*.deb`,
# the program started from /usr/bin under Xvfb, then the package purged and
# its files gone.  It changes the machine's system, so it runs only in CI
# (CI=true) as root, and leaves alone a planetovka that was installed before.
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "package-install-check SKIPPED: $*"; exit 0; }
[ "${CI:-}" = true ] || skip "it installs into the system, so only in CI (CI=true)"
[ "$(id -u)" -eq 0 ] || skip "it needs root"
if dpkg-query -W -f='${Status}' planetovka 2> /dev/null | grep -q 'install ok installed'; then
  skip "planetovka is installed already and is not this check's to remove"
fi

debs=("$build_dir"/planetovka_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package in $build_dir: ${debs[*]}"; exit 1; }
deb=$(cd "$(dirname "${debs[0]}")" && pwd)/$(basename "${debs[0]}")

trap 'apt-get purge -y -qq planetovka > /dev/null 2>&1 || true' EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "$deb"
dpkg-query -W -f='${Status}\n' planetovka | grep -q 'install ok installed'
# Qt's Czech catalogue came with it, without the recommended packages.
test -f /usr/share/qt6/translations/qtbase_cs.qm || { echo "no Qt Czech catalogue after the install"; exit 1; }
desktop-file-validate /usr/share/applications/cz.planetovka.Planetovka.desktop
"$here/start_under_xvfb.sh" /usr/bin/planetovka
# A design file named on the command line, as the desktop hands it over:
# opened without a word, and a damaged one refused with a box.
test -f /usr/share/mime/application/x-planetovka.xml ||
  { echo "the shared MIME database has no application/x-planetovka"; exit 1; }
NO_BOX="  Chyba !" "$here/start_under_xvfb.sh" /usr/bin/planetovka "$here/design.planetovka"
damaged=$(mktemp --suffix=.planetovka)
head -c 200 "$here/design.planetovka" > "$damaged"
EXPECT_BOX="  Chyba !" "$here/start_under_xvfb.sh" /usr/bin/planetovka "$damaged"
rm -f "$damaged"
# In English, with a design file after the language: the file opens without
# a box.
NO_BOX="  Error !" WINDOW_TITLE="Transformation and division of power and torque - simple planetary gear set (differential)" \
  "$here/start_under_xvfb.sh" /usr/bin/planetovka --lang en "$here/design.planetovka"

apt-get purge -y -qq planetovka > /dev/null
trap - EXIT
for f in /usr/bin/planetovka /usr/share/applications/cz.planetovka.Planetovka.desktop \
         /usr/share/icons/hicolor/scalable/apps/cz.planetovka.Planetovka.svg \
         /usr/share/metainfo/cz.planetovka.Planetovka.metainfo.xml \
         /usr/share/mime/packages/cz.planetovka.Planetovka.mime.xml; do
  [ ! -e "$f" ] || { echo "$f is still there after the purge"; exit 1; }
done
echo "package-install-check: installed with apt, started from /usr/bin (also with a design file), purged"
