# SPDX-License-Identifier: MIT
# Installs the program with its desktop entry and icons, and describes the
# Debian package that `cpack -G DEB` builds from that installation.
include(GNUInstallDirs)

install(TARGETS pokerotto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program names itself "pokerotto" as its desktop file, so the entry's
# file name must match for docks and task bars to pair the two.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pokerotto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pokerotto.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pokerotto-16.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps
        RENAME pokerotto.png)

set(POKEROTTO_PACKAGE_CONTACT "pokerotto maintainers" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pokerotto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${POKEROTTO_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "always-on-top desktop companion for Japanese-language users")
set(CPACK_PACKAGE_DESCRIPTION
"ぽけろっと is a small window that stays above the others. Its pages hold two
lists of collected kaomoji (face emoticons) and a list of short texts to copy
to the clipboard, a symbol-guessing game, a calendar and a version page.
It keeps its lists and its window placement in the directory it is started in.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The build keeps its debug information; the installed program does not need it.
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from the binary's own links; the rest is read at run
# time: the IPA faces that stand in for the Japanese system fonts, and Qt's
# Japanese translation for the standard button texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")

include(CPack)
