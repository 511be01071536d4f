# The installed program: the executable, the help texts a new installation tree is given, the
# desktop entry with its icon, and the REFI-QDA archive type opened with the program.
# `cpack -G DEB` in the build directory makes a Debian package of the same tree.
include(GNUInstallDirs)
install(TARGETS torva8 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/demo/prg/help.txt ${PROJECT_SOURCE_DIR}/demo/prg/about.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/torva8)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/torva8.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/torva8-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME torva8.xml)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/torva8.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME torva8)
set(CPACK_PACKAGE_VENDOR "TORVA 8")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Qualitative Datenanalyse von Aufnahmen und Transkripten")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "TORVA 8 codes segments of recordings and transcripts and analyses the coded material: "
       "code catalogues and retrieval, code-structure searches, code maintenance, code tables, "
       "linkage analysis and qualitative comparative analysis. German user interface.")
set(CPACK_PACKAGE_CONTACT "TORVA 8 <torva8@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the program links are found by dpkg-shlibdeps; libVLC is loaded at run time
# and its plugins are found by name, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libvlc5, vlc-plugin-base, vlc-plugin-video-output, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libvlc-bin, xdg-utils")
include(CPack)
