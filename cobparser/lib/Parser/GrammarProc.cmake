# Builders of the procedure-division, operand and condition actions.
target_sources(tarpanParser PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GrammarProc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrammarCondition.cpp)
