# The Debian package, made by CPack from the install rules:
#   cmake -C packaging/deb-build.cmake -S . -B build-deb && cmake --build build-deb
#   cd build-deb && cpack -G DEB
# tools/package.sh runs these steps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ventolo developers")
set(CPACK_PACKAGE_CONTACT "Ventolo developers <ventolo@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football betting game with a Czech interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Ventolo is a betting game for one player on simulated matches between the
sixteen clubs of a football league: bet Kč on a single friendly match, or fill
in a ticket of eight matches in which every club plays once. Each club's
quality number decides its odds and its goals.

The game switches the display to 800 x 600 while it runs and restores it on
leaving; ventolo --windowed plays in a window instead. The odds lab
ventolo-sim plays millions of matches headless and reports how often each
bet wins and what it returns per Kč, for one pair of clubs or the whole
league, also as a picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/ventolo/")
# The libraries come from the binaries; the fonts that stand in for Arial and
# Courier New are found by name, so no binary names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own Wayland platform: without it a Wayland session runs the game
# through Xwayland. The binaries load it as a plugin, so none names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
