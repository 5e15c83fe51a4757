# Tagged clause containers and the builders of the environment- and
# data-division nodes that the grammar actions call.
target_sources(tarpanParser PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ClauseContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GrammarData.cpp)
