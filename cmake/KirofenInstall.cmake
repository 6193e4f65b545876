# SPDX-License-Identifier: MIT
# Installing Kirofen: the program with its desktop entry, metainfo and icons
# (component "program"), and the layer libraries with their headers and a
# CMake package for other programs (component "development"). Also the
# Debian packages made by CPack and the checks of the installed tree.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KIROFEN_APP_ID org.example.Kirofen)
set(KIROFEN_REPOSITORY_URL "https://example.org/kirofen" CACHE STRING
    "Web address of the project's repository: the metainfo's home page, and its screenshot below it")

# --- the program on the desktop ---------------------------------------------

install(TARGETS kirofen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KIROFEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
configure_file(${PROJECT_SOURCE_DIR}/data/${KIROFEN_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${KIROFEN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KIROFEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${KIROFEN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/${KIROFEN_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()

# --- the library for other programs -----------------------------------------

# Every layer's headers go to include/kirofen/<layer>/, so that with
# include/kirofen on the include path "platform/form.h" reads as in the tree.
foreach(layer ${KIROFEN_LAYERS})
  target_include_directories(kirofen_${layer} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/kirofen>)
  set_target_properties(kirofen_${layer} PROPERTIES EXPORT_NAME ${layer})
  file(GLOB layer_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
  install(FILES ${layer_headers}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kirofen/${layer} COMPONENT development)
  install(TARGETS kirofen_${layer} EXPORT KirofenTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endforeach()

set(KIROFEN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kirofen)
install(EXPORT KirofenTargets NAMESPACE Kirofen:: DESTINATION ${KIROFEN_CMAKE_DIR}
        COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KirofenConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KirofenConfig.cmake INSTALL_DESTINATION ${KIROFEN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KirofenConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KirofenConfig.cmake ${PROJECT_BINARY_DIR}/KirofenConfigVersion.cmake
        DESTINATION ${KIROFEN_CMAKE_DIR} COMPONENT development)

# --- Debian packages (cpack -G DEB in the build folder) ---------------------

# kirofen: the game; libkirofen-dev: the library, its headers and the CMake
# package. Dependencies of the game come from dpkg-shlibdeps, plus the font
# that serves the forms' gothic face.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kirofen)
set(CPACK_PACKAGE_VENDOR "Kirofen developers")
set(CPACK_PACKAGE_CONTACT "Kirofen developers <kirofen@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KIROFEN_REPOSITORY_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME kirofen)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-ipafont-gothic, libqt6sql6-sqlite")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION [[colour-matching reaction game
A reference target stands above a board of twenty coloured targets that
are dealt out anew at a chosen interval; the player clicks the one that
matches. A game lasts a chosen number of clicks, each deal stays a chosen
time, and the OK and NG counts and the play time are shown. The game has a
Japanese user interface.]])

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libkirofen-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev, libqt6sql6-sqlite, fonts-ipafont-gothic")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION [[library for calculation screens, from the game Kirofen
Static libraries, headers and a CMake package (find_package(Kirofen)) for
drawing on a window in millimetres with LineColor codes, text, ruled
number tables, dimensioned figures and numeric utilities, with Qt 6.]])

include(CPack)

# --- checks of the installed tree --------------------------------------------

include(${PROJECT_SOURCE_DIR}/tests/install/install_tests.cmake)
