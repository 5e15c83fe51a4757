# Builders of the report-section, report-writer and IDMS section actions.
target_sources(tarpanParser PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GrammarReport.cpp)
