# `cpack -G DEB` in the build directory (`make package`): a Debian package of
# what `cmake --install` puts in place, named planetovka_<version>_<arch>.deb.
set(PLANETOVKA_PACKAGE_MAINTAINER "Planetovka maintainers <maintainers@planetovka.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME planetovka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "planetary gear set calculator: power, torque, speed, tooth numbers")
# Debian reads the description's lines as they stand: at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A desktop program for engineers who design simple planetary gear sets"
  "(central gear 1, ring gear 2, carrier U with k satellites), with a Czech"
  "user interface. The calculator transforms and divides power, torque and"
  "speed between the three members, with one member held or as a differential."
  "The designer searches tooth numbers and profile shifts that realise the"
  "ratio, mount the satellites at equal spacing and mesh at one working centre"
  "distance, lists the solutions and draws the chosen one to scale.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A package ships stripped programs; the build directory keeps the symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PLANETOVKA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps finds the libraries the executable links; Qt loads the SVG
# icon through a plugin, which no linker table shows, so that one is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs (file dialogs, print dialog, standard buttons) speak the
# program's language with Qt's catalogues (qtbase_cs.qm); the program's own
# are embedded.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, shared-mime-info, qt6-translations-l10n")
# The windows' positions were made for a narrow sans-serif face of Arial's
# widths; with a wider one (DejaVu) captions crowd their fields.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
