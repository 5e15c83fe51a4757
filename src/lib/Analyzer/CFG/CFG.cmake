# The control-flow graph builder's sources. Included by the analyzer
# library, whose target takes them; the graph tests build them into a
# library of their own while that library does not take them yet.
set(QMCOB_CFG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CFG.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFGDump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFG.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFGPhrase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QmcobCFGStmt.cpp)

if(TARGET qmcobAnalyzer AND NOT QMCOB_CFG_STANDALONE)
  target_sources(qmcobAnalyzer PRIVATE ${QMCOB_CFG_SOURCES})
  # CALL reads the compile settings, whose instance the conversion defines.
  if(TARGET tarpanConvertAST)
    target_link_libraries(qmcobAnalyzer PUBLIC tarpanConvertAST)
  endif()
  set_property(GLOBAL PROPERTY QMCOB_CFG_IN_ANALYZER TRUE)
endif()
