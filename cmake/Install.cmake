# Installing the game (`cmake --install`) and packaging it as a Debian package (`cpack`).
#   <prefix>/bin/lemonade                         the program
#   <prefix>/share/lemonade/                      its assets (text tables, pictures)
#   <prefix>/share/applications, metainfo, icons  the desktop entry, AppStream data, icons
#   <prefix>/share/man/man6/lemonade.6.gz         the manual page
include(GNUInstallDirs)

set(LEMONADE_APP_ID "io.github.lemonadestudio.Lemonade")
# The window names itself by the desktop id, so the desktop matches it to the entry.
target_compile_definitions(lemonade_app PRIVATE LEMONADE_APP_ID="${LEMONADE_APP_ID}")
set(LEMONADE_HOMEPAGE "https://lemonadestudio.github.io/lemonade/")
set(LEMONADE_REPOSITORY "https://github.com/lemonadestudio/lemonade")
# The metainfo's screenshots: made by scripts/screenshots, served from the repository.
set(LEMONADE_SCREENSHOTS "${LEMONADE_REPOSITORY}/raw/main/docs/screenshots")
# Date of the release named by the project version (the metainfo's release list).
set(LEMONADE_RELEASE_DATE "2026-12-24")
set(LEMONADE_INSTALL_ASSETDIR "${CMAKE_INSTALL_DATADIR}/lemonade")
set(LEMONADE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The program finds its assets beside itself (<bin>/../share/lemonade), so an installed tree
# can move; the configured prefix is the fallback, the source tree only for the build tree.
cmake_path(ABSOLUTE_PATH LEMONADE_INSTALL_ASSETDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE installed_assets)
target_compile_definitions(lemonade_engine PRIVATE
  LEMONADE_BUILD_TREE="${CMAKE_BINARY_DIR}" LEMONADE_INSTALL_ASSETS="${installed_assets}")

install(TARGETS lemonade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${LEMONADE_INSTALL_ASSETDIR} PATTERN "*.md" EXCLUDE)

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(staged "${CMAKE_BINARY_DIR}/packaging")
configure_file(${packaging}/lemonade.desktop.in ${staged}/${LEMONADE_APP_ID}.desktop @ONLY)
configure_file(${packaging}/lemonade.metainfo.xml.in ${staged}/${LEMONADE_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/lemonade.6.in ${staged}/lemonade.6 @ONLY)
install(FILES ${staged}/${LEMONADE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/${LEMONADE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are kept compressed (gzip -n: no name or time stamp, the same bytes each build).
add_custom_command(OUTPUT ${staged}/lemonade.6.gz
  COMMAND gzip -9 -n -k -f ${staged}/lemonade.6
  DEPENDS ${staged}/lemonade.6 VERBATIM)
install(FILES ${staged}/lemonade.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon is drawn once as SVG (scripts/art/appicon.py); the PNG sizes of the hicolor theme
# are rendered from it by the game's own rasteriser.
set(icon_svg "${CMAKE_SOURCE_DIR}/assets/sprites/app/lemonade.svg")
add_executable(lemonade_render_icon ${packaging}/render-icon.cpp)
target_link_libraries(lemonade_render_icon PRIVATE SDL2::SDL2 SDL2_image::SDL2_image lemonade_warnings)
set(icon_pngs "")
foreach(size IN LISTS LEMONADE_ICON_SIZES)
  list(APPEND icon_pngs ${staged}/icons/${size}/${LEMONADE_APP_ID}.png)
  file(MAKE_DIRECTORY ${staged}/icons/${size})
  install(FILES ${staged}/icons/${size}/${LEMONADE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND lemonade_render_icon ${icon_svg} ${staged}/icons/%d/${LEMONADE_APP_ID}.png ${LEMONADE_ICON_SIZES}
  DEPENDS lemonade_render_icon ${icon_svg} VERBATIM)
add_custom_target(lemonade_desktop_files ALL DEPENDS ${icon_pngs} ${staged}/lemonade.6.gz)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LEMONADE_APP_ID}.svg)

# `cmake --build build --target uninstall` removes what the last `cmake --install` put down.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DASSETDIR=${LEMONADE_INSTALL_ASSETDIR} -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  VERBATIM)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lemonade")
set(CPACK_PACKAGE_VENDOR "Lemonade Studio")
set(CPACK_PACKAGE_CONTACT "Lemonade Studio <studio@lemonadestudio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual business game about running a lemonade stand")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LEMONADE_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The first line of the Debian description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Run a lemonade stand over playing days at fourteen locations in two seasons.
Customers walk the street, queue at your stand, buy or refuse and rate your
recipe; between days you buy supplies, set recipe and price, buy equipment,
research, advertising and better stands. Goals, secret locations, three game
modes, highscores and three save slots keep you going.]=])
# The libraries come from the program's links (dpkg-shlibdeps); the rest it opens at run time:
# the fonts it draws its texts with and the General MIDI sound font for the music.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer, SDL_image and SDL_ttf are opened on their first use (not linked), so the scan
# of the program does not find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-comfortaa, timgm6mb-soundfont, libsdl2-mixer-2.0-0 (>= 2.6.0), libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-quicksand, fonts-noto-core, fontconfig")
include(CPack)

# The test suite packs this build folder and checks the package unpacked (scripts/check-package).
if(LEMONADE_BUILD_TESTS)
  add_test(NAME package COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-package --build-dir ${CMAKE_BINARY_DIR} --no-build)
  set_tests_properties(package PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
