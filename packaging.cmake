# Installing like a desktop program, and the Debian package.
include(GNUInstallDirs)

install(TARGETS zelk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/zelk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 16 32 48 64 128 256)
    install(FILES ${ZELK_PICTURES_DIR}/zelk-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zelk.png)
endforeach()

set(CPACK_PACKAGE_NAME zelk)
set(CPACK_PACKAGE_VENDOR "The Zelk developers")
set(CPACK_PACKAGE_CONTACT "The Zelk developers <zelk@zelk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Zelk is a single-player falling-block puzzle game in one window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
