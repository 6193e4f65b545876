# SPDX-License-Identifier: MIT
# Checks of an install into a prefix inside the build folder: exactly the
# expected files, a desktop entry and metainfo that validate, programs that
# answer on the terminal, a man page that renders, headers that stand under
# kirofen/ alone, and the example built against the prefix. And lintian on
# the Debian packages.

set(install_prefix ${PROJECT_BINARY_DIR}/test-install)
set(install_checks ${PROJECT_SOURCE_DIR}/tests/install)
set(installed_desktop ${install_prefix}/${CMAKE_INSTALL_DATADIR}/applications/${KIROFEN_APP_ID}.desktop)
set(installed_metainfo ${install_prefix}/${CMAKE_INSTALL_DATADIR}/metainfo/${KIROFEN_APP_ID}.metainfo.xml)
set(installed_program ${install_prefix}/${KIROFEN_INSTALL_GAMESDIR}/kirofen)
set(installed_gallery ${install_prefix}/${CMAKE_INSTALL_BINDIR}/kirofen-gallery)

add_test(NAME install_into_prefix
  COMMAND sh -c "rm -rf \"$1\" && \"$0\" --install \"$2\" --config \"$3\" --prefix \"$1\""
          ${CMAKE_COMMAND} ${install_prefix} ${PROJECT_BINARY_DIR} $<CONFIG>)
set_tests_properties(install_into_prefix PROPERTIES FIXTURES_SETUP installed)

add_test(NAME install_holds_expected_files
  COMMAND sh ${install_checks}/check_install.sh ${install_prefix} ${PROJECT_SOURCE_DIR}
          ${PROJECT_SOURCE_DIR}/tests/data/install_manifest.txt ${CMAKE_INSTALL_LIBDIR}
          $<LOWER_CASE:$<CONFIG>> ${KIROFEN_LAYERS})
# The check does fail on a file too many and on one missing.
add_test(NAME install_check_catches_stray_and_missing_files
  COMMAND sh ${install_checks}/check_install_catches.sh ${install_prefix} ${PROJECT_SOURCE_DIR}
          ${PROJECT_SOURCE_DIR}/tests/data/install_manifest.txt ${CMAKE_INSTALL_LIBDIR}
          $<LOWER_CASE:$<CONFIG>> ${KIROFEN_LAYERS})

# Not even a hint (such as one for a second main category).
add_test(NAME desktop_entry_validates
  COMMAND sh -c "out=$(desktop-file-validate \"$0\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 0 ] && [ -z \"$out\" ]"
          ${installed_desktop})
# The tree check also finds the desktop entry that the metainfo launches.
add_test(NAME metainfo_validates
  COMMAND sh -c "appstreamcli validate --no-net \"$0\" && appstreamcli validate-tree --no-net \"$1\""
          ${installed_metainfo} ${install_prefix})

add_test(NAME programs_answer_on_the_terminal
  COMMAND sh ${install_checks}/check_program.sh ${installed_program} ${installed_gallery} ${PROJECT_VERSION})

# The man pages render and say what they should; the copyright and the
# changelog go with both packages.
add_test(NAME documents_installed
  COMMAND sh ${install_checks}/check_docs.sh ${install_prefix} ${CMAKE_INSTALL_MANDIR}
          ${CMAKE_INSTALL_DATADIR} ${PROJECT_VERSION})

# Every installed header compiles as <kirofen/...> beside a program's own
# headers of the same names, and none is found without the prefix.
add_test(NAME headers_stand_under_prefix
  COMMAND sh -c "rm -rf \"$2\" && \"$0\" -S \"$1\" -B \"$2\" -DCMAKE_PREFIX_PATH=\"$3\" -DCMAKE_CXX_COMPILER=\"$4\" && \"$0\" --build \"$2\""
          ${CMAKE_COMMAND} ${install_checks}/headers ${PROJECT_BINARY_DIR}/installed-headers ${install_prefix}
          ${CMAKE_CXX_COMPILER})

# A program of someone else's on the installed library: configured, built,
# run offscreen, and its drawing checked at a few points.
add_executable(kirofen_image_probe ${install_checks}/image_probe.cpp)
target_link_libraries(kirofen_image_probe PRIVATE Qt6::Gui)
add_test(NAME example_builds_against_install
  COMMAND sh ${install_checks}/check_example.sh ${install_prefix} ${PROJECT_SOURCE_DIR}/examples/boxes
          ${PROJECT_BINARY_DIR}/example-boxes $<TARGET_FILE:kirofen_image_probe>
          ${CMAKE_COMMAND} $<CONFIG> ${CMAKE_CXX_COMPILER} "${CMAKE_CXX_FLAGS}")
set_tests_properties(install_holds_expected_files install_check_catches_stray_and_missing_files
  desktop_entry_validates metainfo_validates programs_answer_on_the_terminal documents_installed
  headers_stand_under_prefix example_builds_against_install
  PROPERTIES FIXTURES_REQUIRED installed)
set_tests_properties(headers_stand_under_prefix PROPERTIES TIMEOUT 600)

# The Debian packages of this build, made as `./kirofen.sh package` makes
# them and checked by lintian (skipped where lintian is not installed).
add_test(NAME packages_pass_lintian
  COMMAND sh ${install_checks}/build_and_check_packages.sh ${PROJECT_BINARY_DIR}
          ${PROJECT_BINARY_DIR}/test-packages ${CMAKE_CPACK_COMMAND})
set_tests_properties(packages_pass_lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
set_tests_properties(example_builds_against_install PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts" TIMEOUT 600)
