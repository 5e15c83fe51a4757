# Runs the token dump on a source and compares its output with the expected
# dump beside it.
set(ENV{QMCOBCPY} ${FIXTURES})
execute_process(COMMAND ${TOOL} ${FIXTURES}/${NAME}.cbl
  OUTPUT_VARIABLE Out ERROR_VARIABLE Err RESULT_VARIABLE Rc)
file(READ ${FIXTURES}/${NAME}.tokens Expected)
if(NOT Rc EQUAL 0 OR NOT Out STREQUAL Expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.tokens.actual "${Out}")
  message(FATAL_ERROR "token dump of ${NAME}.cbl differs (exit ${Rc}):\n${Out}\n${Err}")
endif()
