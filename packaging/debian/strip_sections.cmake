# Run by CPack on the staged tree before it packs it: the sections dh_strip also
# drops, which CPack's own strip (no arguments) leaves in.
file(GLOB_RECURSE tolvarin_staged_games "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/tolvarin")
if(NOT tolvarin_staged_games)
  message(FATAL_ERROR "no games/tolvarin under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(f IN LISTS tolvarin_staged_games)
  execute_process(COMMAND "${CPACK_STRIP}" --remove-section=.comment --remove-section=.note "${f}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
