# Installing like a desktop program, and the Debian package.
include(GNUInstallDirs)

# The day this version was released, as seconds since 1970: the changelog, the
# manual page, the software-centre entry and the times inside the package all
# take their dates from it, so that the package is the same whenever it is
# built. A SOURCE_DATE_EPOCH given by a packager stands in its place.
set(ZELK_RELEASE_EPOCH 1797379200)
set(ZELK_DATE_EPOCH ${ZELK_RELEASE_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZELK_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
set(ZELK_APP_ID example.zelk.Zelk)
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ZELK_DATE_EPOCH})
string(TIMESTAMP ZELK_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP ZELK_RELEASE_MONTH "%B %Y" UTC)
string(TIMESTAMP ZELK_RELEASE_DAY "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(DATA_OUT ${PROJECT_BINARY_DIR}/data)
configure_file(data/zelk.6.in ${DATA_OUT}/zelk.6 @ONLY)
configure_file(data/changelog.in ${DATA_OUT}/changelog @ONLY)
configure_file(data/metainfo.xml.in ${DATA_OUT}/${ZELK_APP_ID}.metainfo.xml @ONLY)

# Debian wants manual pages and changelogs compressed, without a time stamp.
foreach(doc IN ITEMS zelk.6 changelog)
    add_custom_command(
        OUTPUT ${DATA_OUT}/${doc}.gz
        COMMAND gzip -9nf -k ${DATA_OUT}/${doc}
        DEPENDS ${DATA_OUT}/${doc})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${DATA_OUT}/zelk.6.gz ${DATA_OUT}/changelog.gz)

# Folders made by the install take these modes whatever the builder's umask,
# so that the package is the same bytes on every machine.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Games live in <prefix>/games on Debian.
install(TARGETS zelk RUNTIME DESTINATION games)
# A shipped program carries no note of the compiler that built it.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                              \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/zelk
                              COMMAND_ERROR_IS_FATAL ANY)")
install(FILES data/zelk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DATA_OUT}/${ZELK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DATA_OUT}/zelk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/copyright ${DATA_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelk)
foreach(size IN LISTS ZELK_ICON_SIZES)
    install(FILES ${ZELK_PICTURES_DIR}/zelk-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zelk.png)
endforeach()

set(CPACK_PACKAGE_NAME zelk)
set(CPACK_PACKAGE_VENDOR "The Zelk developers")
set(CPACK_PACKAGE_CONTACT "The Zelk developers <zelk@zelk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Zelk is a single-player falling-block puzzle game in one window.
Pieces of four cells fall into a board ten cells wide; fill whole rows
to clear them. The speed rises with the score, and the ten best results
are kept.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://zelk.example/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# cpack dates the package's members by SOURCE_DATE_EPOCH when it runs.
configure_file(data/cpack_dates.cmake.in ${PROJECT_BINARY_DIR}/cpack_dates.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_dates.cmake)
include(CPack)
