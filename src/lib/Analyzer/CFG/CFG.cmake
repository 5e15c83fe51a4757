# The control-flow graph builder's sources, part of the analyzer library.
set(QMCOB_CFG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CFG.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFGDump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFG.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFGPhrase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFGStmt.cpp)

if(TARGET qmcobAnalyzer)
  target_sources(qmcobAnalyzer PRIVATE ${QMCOB_CFG_SOURCES})
  # CALL reads the compile settings, whose instance the conversion defines.
  if(TARGET tarpanConvertAST)
    target_link_libraries(qmcobAnalyzer PUBLIC tarpanConvertAST)
  endif()
endif()
