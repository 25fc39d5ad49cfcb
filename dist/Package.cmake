# The Debian package: cpack -G DEB in a build folder configured as tools/package.sh does.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bimbula)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Bimbula Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic board game with marbled balls")
set(CPACK_PACKAGE_DESCRIPTION "\
Twenty-five marbled balls, five of each of five colours, stand on a 10 x 10
board. A ball of the colour whose turn it is steps to a neighbouring cell or
jumps over a ball of its own colour; the jumped cell becomes a hole for ever,
so the room to move shrinks while every move scores more. Gifts turn up now
and then, and the best games enter a hall of fame of ten.
.
The game speaks Hungarian, its own language, and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Bimbula Team <bimbula@bimbula.hu>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links, found by dpkg-shlibdeps; then what Qt loads at run time: a platform
# plugin to show a window, the font the windows are laid out for, and Qt's own words (its
# menus and buttons) in Hungarian.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
# Qt's wayland plugin, so that on a Wayland desktop the game runs natively, not through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
