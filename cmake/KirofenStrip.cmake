# SPDX-License-Identifier: MIT
# Run by CPack on the files to be packaged, before it packs them: strips the
# programs and the static libraries as Debian's own packages are stripped,
# debug information, the compiler's .comment and the .note sections too.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(programs ${files})
list(FILTER programs INCLUDE REGEX "/(games|bin)/[^/]+$")
set(archives ${files})
list(FILTER archives INCLUDE REGEX "\\.a$")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_KIROFEN_STRIP} --remove-section=.comment --remove-section=.note
                          --strip-unneeded ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(archive IN LISTS archives)
  execute_process(COMMAND ${CPACK_KIROFEN_STRIP} --strip-debug --remove-section=.comment
                          --remove-section=.note --enable-deterministic-archives
                          --remove-section=.gnu.lto_* --remove-section=.gnu.debuglto_* ${archive}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
