# SPDX-License-Identifier: MIT
# Installing Kirofen: the game with its desktop entry, metainfo, icons and
# man page (component "program"), and the layer libraries with their
# headers, a CMake package and the gallery (component "development"); each
# with the copyright and the changelog. Also the Debian packages made by
# CPack from those two components.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KIROFEN_APP_ID org.example.Kirofen)
set(KIROFEN_REPOSITORY_URL "" CACHE STRING
    "Web address of the project's repository: the home page of the metainfo and the packages, and the screenshot's place below it (none when empty)")
set(KIROFEN_INSTALL_GAMESDIR games CACHE STRING
    "Folder of the game's program under the prefix: games, as Debian keeps them, or bin")
set(KIROFEN_MAINTAINER "Kirofen developers <kirofen@example.org>")
set(program_docdir ${CMAKE_INSTALL_DATADIR}/doc/kirofen)
set(development_docdir ${CMAKE_INSTALL_DATADIR}/doc/libkirofen-dev)

# --- the release: version, day and notes --------------------------------------

set(notes_file ${PROJECT_SOURCE_DIR}/data/release-notes.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notes_file})
file(STRINGS ${notes_file} notes_lines ENCODING UTF-8 REGEX "^[^#]")
set(KIROFEN_RELEASE_DATE "")
set(release_notes "") # one note per element
foreach(line IN LISTS notes_lines)
  if(line MATCHES "^date ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    set(KIROFEN_RELEASE_DATE ${CMAKE_MATCH_1})
  elseif(line MATCHES "^- (.*)$")
    list(APPEND release_notes "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ +(.*)$" AND release_notes)
    list(POP_BACK release_notes note)
    list(APPEND release_notes "${note} ${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT KIROFEN_RELEASE_DATE OR NOT release_notes)
  message(FATAL_ERROR "${notes_file} needs a line 'date YYYY-MM-DD' and at least one note")
endif()
# The day as the changelog writes it, and as the seconds since 1970 that
# tools read from SOURCE_DATE_EPOCH.
execute_process(COMMAND date -u -R -d ${KIROFEN_RELEASE_DATE} OUTPUT_VARIABLE release_day
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u +%s -d ${KIROFEN_RELEASE_DATE} OUTPUT_VARIABLE KIROFEN_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The metainfo's notes, as a list in XML.
set(KIROFEN_RELEASE_NOTES_XML "")
foreach(note IN LISTS release_notes)
  string(REPLACE "&" "&amp;" note "${note}")
  string(REPLACE "<" "&lt;" note "${note}")
  string(REPLACE ">" "&gt;" note "${note}")
  string(APPEND KIROFEN_RELEASE_NOTES_XML "\n            <li>${note}</li>")
endforeach()

# The packages' changelog: Debian's format, notes wrapped at 76 columns.
set(changelog "kirofen (${PROJECT_VERSION}) unstable; urgency=medium\n\n")
foreach(note IN LISTS release_notes)
  string(REGEX MATCHALL "[^ ]+" words "${note}")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 76)
      string(APPEND changelog "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(APPEND changelog "${line}\n")
endforeach()
string(APPEND changelog "\n -- ${KIROFEN_MAINTAINER}  ${release_day}\n")
file(WRITE ${PROJECT_BINARY_DIR}/changelog "${changelog}")
file(REMOVE ${PROJECT_BINARY_DIR}/changelog.gz)
execute_process(COMMAND gzip -9n ${PROJECT_BINARY_DIR}/changelog COMMAND_ERROR_IS_FATAL ANY)

# The copyright file in Debian's machine-readable format, around LICENSE.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines ENCODING UTF-8)
list(FILTER license_lines EXCLUDE REGEX "^(MIT License)?$|^Copyright ")
list(JOIN license_lines "\n " license_text)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright_line REGEX "^Copyright \\(c\\) ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" copyright_holder "${copyright_line}")
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
string(APPEND copyright "Upstream-Name: Kirofen\n")
if(KIROFEN_REPOSITORY_URL)
  string(APPEND copyright "Source: ${KIROFEN_REPOSITORY_URL}\n")
endif()
string(APPEND copyright "\nFiles: *\nCopyright: ${copyright_holder}\nLicense: Expat\n")
string(APPEND copyright "\nLicense: Expat\n ${license_text}\n")
string(REPLACE "\n \n" "\n .\n" copyright "${copyright}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright "${copyright}")

install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${program_docdir} COMPONENT program)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${development_docdir} COMPONENT development)

# --- man pages, from the programs' own --help -----------------------------------

find_program(HELP2MAN help2man REQUIRED)
# kirofen.6 from kirofen, kirofen-gallery.1 from kirofen-gallery: troff
# beside the build for `man ./kirofen.6`, compressed for the install.
foreach(page kirofen:6 kirofen-gallery:1)
  string(REPLACE ":" ";" page "${page}")
  list(GET page 0 program)
  list(GET page 1 section)
  add_custom_command(OUTPUT ${program}.${section} ${program}.${section}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KIROFEN_RELEASE_EPOCH} ASAN_OPTIONS=detect_leaks=0
            --unset=DISPLAY
            --unset=WAYLAND_DISPLAY
            ${HELP2MAN} --no-info --no-discard-stderr --section=${section}
            --include=${PROJECT_SOURCE_DIR}/data/${program}.h2m
            --output=${PROJECT_BINARY_DIR}/${program}.${section} $<TARGET_FILE:${program}>
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/${program}.${section}
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/data/${program}.h2m
    COMMENT "Writing the man page ${program}(${section})"
    VERBATIM)
  list(APPEND man_pages ${PROJECT_BINARY_DIR}/${program}.${section}.gz)
endforeach()
add_custom_target(kirofen_man_pages ALL DEPENDS ${man_pages})
install(FILES ${PROJECT_BINARY_DIR}/kirofen.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${PROJECT_BINARY_DIR}/kirofen-gallery.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT development)

# --- the game on the desktop ----------------------------------------------------

install(TARGETS kirofen RUNTIME DESTINATION ${KIROFEN_INSTALL_GAMESDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KIROFEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
# The home page and screenshot only where there is a real address to give.
set(KIROFEN_METAINFO_LINKS "")
if(KIROFEN_REPOSITORY_URL)
  set(KIROFEN_METAINFO_LINKS "
  <url type=\"homepage\">${KIROFEN_REPOSITORY_URL}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>A game in progress</caption>
      <caption xml:lang=\"ja\">ゲーム中の画面</caption>
      <image>${KIROFEN_REPOSITORY_URL}/docs/screenshot.png</image>
    </screenshot>
  </screenshots>")
endif()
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

# --- the library for other programs ---------------------------------------------

# Every layer's headers go to include/kirofen/<layer>/ and are included as
# <kirofen/draw/lines.h>; installed, their includes of one another take the
# same form (cmake/KirofenInstallHeaders.cmake), so that nothing of a
# program's own platform/ or draw/ folder can stand in for them.
foreach(layer ${KIROFEN_LAYERS})
  target_include_directories(kirofen_${layer} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(kirofen_${layer} PROPERTIES EXPORT_NAME ${layer})
  file(GLOB layer_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
  install(FILES ${layer_headers}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kirofen/${layer} COMPONENT development)
  install(TARGETS kirofen_${layer} EXPORT KirofenTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endforeach()
list(JOIN KIROFEN_LAYERS "|" KIROFEN_LAYER_ALTERNATIVES)
configure_file(${PROJECT_SOURCE_DIR}/cmake/KirofenInstallHeaders.cmake.in
               ${PROJECT_BINARY_DIR}/KirofenInstallHeaders.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/KirofenInstallHeaders.cmake COMPONENT development)

set(KIROFEN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kirofen)
install(EXPORT KirofenTargets NAMESPACE Kirofen:: DESTINATION ${KIROFEN_CMAKE_DIR}
        COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KirofenConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KirofenConfig.cmake INSTALL_DESTINATION ${KIROFEN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KirofenConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KirofenConfig.cmake ${PROJECT_BINARY_DIR}/KirofenConfigVersion.cmake
        DESTINATION ${KIROFEN_CMAKE_DIR} COMPONENT development)

# The gallery shows developers what the library draws.
install(TARGETS kirofen-gallery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT development)

# --- Debian packages (cpack -G DEB in the build folder) -------------------------

# kirofen: the game; libkirofen-dev: the library, its headers, the CMake
# package and the gallery. Dependencies on shared libraries come from
# dpkg-shlibdeps, plus the font that serves the forms' gothic face and
# the SQLite driver of the records.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kirofen)
set(CPACK_PACKAGE_VENDOR "Kirofen developers")
set(CPACK_PACKAGE_CONTACT ${KIROFEN_MAINTAINER})
if(KIROFEN_REPOSITORY_URL)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${KIROFEN_REPOSITORY_URL})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips, by cmake/KirofenStrip.cmake, with no debug
# information kept.
set(CPACK_STRIP_FILES OFF)
set(CPACK_KIROFEN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/KirofenStrip.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE kirofen)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME kirofen)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION games)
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
number tables, dimensioned figures and numeric utilities, with Qt 6; and
kirofen-gallery, which shows what the library draws.]])

include(CPack)
