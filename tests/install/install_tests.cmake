# SPDX-License-Identifier: MIT
# Checks of an install into a prefix inside the build folder: exactly the
# expected files, a desktop entry and metainfo that validate, a program that
# answers --version and --help, and the example built against the prefix.

set(install_prefix ${PROJECT_BINARY_DIR}/test-install)
set(install_checks ${PROJECT_SOURCE_DIR}/tests/install)
set(installed_desktop ${install_prefix}/${CMAKE_INSTALL_DATADIR}/applications/${KIROFEN_APP_ID}.desktop)
set(installed_metainfo ${install_prefix}/${CMAKE_INSTALL_DATADIR}/metainfo/${KIROFEN_APP_ID}.metainfo.xml)
set(installed_program ${install_prefix}/${CMAKE_INSTALL_BINDIR}/kirofen)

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

# Hints (such as a second main category) are fine; warnings and errors not.
add_test(NAME desktop_entry_validates
  COMMAND sh -c "out=$(desktop-file-validate \"$0\" 2>&1); status=$?; echo \"$out\"; [ $status -eq 0 ] && ! echo \"$out\" | grep -q -e 'error:' -e 'warning:'"
          ${installed_desktop})
# The tree check also finds the desktop entry that the metainfo launches.
add_test(NAME metainfo_validates
  COMMAND sh -c "appstreamcli validate --no-net \"$0\" && appstreamcli validate-tree --no-net \"$1\""
          ${installed_metainfo} ${install_prefix})

add_test(NAME program_answers_version_and_help
  COMMAND sh ${install_checks}/check_program.sh ${installed_program} ${PROJECT_VERSION})

# A program of someone else's on the installed library: configured, built,
# run offscreen, and its drawing checked at a few points.
add_executable(kirofen_image_probe ${install_checks}/image_probe.cpp)
target_link_libraries(kirofen_image_probe PRIVATE Qt6::Gui)
add_test(NAME example_builds_against_install
  COMMAND sh ${install_checks}/check_example.sh ${install_prefix} ${PROJECT_SOURCE_DIR}/examples/boxes
          ${PROJECT_BINARY_DIR}/example-boxes $<TARGET_FILE:kirofen_image_probe>
          ${CMAKE_COMMAND} $<CONFIG> ${CMAKE_CXX_COMPILER} "${CMAKE_CXX_FLAGS}")
set_tests_properties(install_holds_expected_files install_check_catches_stray_and_missing_files
  desktop_entry_validates metainfo_validates program_answers_version_and_help example_builds_against_install
  PROPERTIES FIXTURES_REQUIRED installed)
set_tests_properties(example_builds_against_install PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts" TIMEOUT 600)
