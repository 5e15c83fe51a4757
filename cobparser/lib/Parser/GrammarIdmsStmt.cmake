# Builders of the IDMS statement actions.
target_sources(tarpanParser PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GrammarIdmsStmt.cpp)
