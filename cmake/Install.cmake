# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it:
#   bin/lifeladder                         the game (it finds its assets from its own place)
#   share/lifeladder/                      designer data, art, sounds and the build number
#   share/applications/lifeladder.desktop  the menu entry
#   share/icons/hicolor/NxN/apps/          the icon, in the sizes menus and docks ask for
include(GNUInstallDirs)

install(TARGETS lifeladder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${LL_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lifeladder)
install(FILES ${LL_BUILD_NUMBER_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/lifeladder)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lifeladder.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is the menu's logo, scaled down with ImageMagick at build time.
set(LL_ICON_SOURCE ${LL_ASSETS_DIR}/art/ui/logo.png)
find_program(LL_MAGICK_CONVERT convert REQUIRED)
set(LL_ICONS)
foreach(size 32 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/lifeladder.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${LL_MAGICK_CONVERT} ${LL_ICON_SOURCE} -resize ${size}x${size} -strip ${icon}
    DEPENDS ${LL_ICON_SOURCE} VERBATIM)
  list(APPEND LL_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(ll_icons ALL DEPENDS ${LL_ICONS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lifeladder)
set(CPACK_PACKAGE_VENDOR "Life Ladder")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Life simulation: live a whole life, one day at a time")
set(CPACK_PACKAGE_CONTACT "Life Ladder developers <lifeladder@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries are found by dpkg-shlibdeps; the ones loaded on first use and the fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libcurl4 | libcurl3-gnutls, fonts-noto-core, fonts-noto-color-emoji")
include(CPack)
