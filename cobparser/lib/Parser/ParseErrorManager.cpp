// Fixed messages of the grammar's error rules.
#include "ParseErrorManager.h"

namespace tarpan {

namespace {
struct FixedMessage {
  ParserErrorCode Code;
  const char *Text;
};

// Rows are found by their code, not by their position, so their order is free. A new code needs a
// row here, or errorString returns an empty text for it.
const FixedMessage FixedMessages[] = {
    {IDDIV_MISSING_DOT, "IdentificationDivision must be ended with '.'"},
    {INVALID_PROGRAM_ID_CLAUSE,
     "Incomplete or invalid IdentificationDivision Program-id clause."},
    {INVALID_ENV_SECTION, "Incomplete or unknown EnvironmentDivision Section."},
    {CONFIG_MISSING_DOT, "ConfigurationSection must be ended with '.'"},
    {INVALID_OBJ_PARA, "Incomplete or unknown Object-Computer entry."},
    {INVALID_SPNAME_CLAUSE,
     "Incomplete or unknown Special-Names paragraph clause."},
    {FILECTRL_MISSING_DOT, "FileDescription must be ended with '.'"},
    {INVALID_FILECTRL_CLAUSE,
     "Incomplete or unknown File-Control paragraph clause."},
    {INVALID_IOCTRL_CLAUSE,
     "Incomplete or unknown I-O-Control paragraph clause."},
    {INVALID_DATADIV_SECTION, "Incomplete or unknown DataDivision Section."},
    {INVALID_FILEDESC_CLAUSE, "Incomplete or unknown FileDescription clause."},
    {INVALID_DATADESC_ENTRY, "Incomplete or unknown DataDescription entry."},
    {INVALID_DATADESC_ENTRY2, "Invalid or Repeated DataDescription Clause."},
    {INVALID_STATEMENT, "Incomplete or unknown ProcedureDivision Statement."},
    {INVALID_COND_IF, "Invalid condition expression in IF statement."},
};
} // namespace

ParseErrorManager::ParseErrorManager() {
  // Assignment through the map index means that a second row with the same code would replace the
  // first.
  for (const FixedMessage &M : FixedMessages)
    ErrorDefinedMap[M.Code] = M.Text;
}

std::string ParseErrorManager::errorString(ParserErrorCode code) const {
  // The lookup uses find because the map index would insert an empty entry for an unknown code and
  // is not allowed in a const method. NUM_OF_ERRORS, for example, has no row and yields the empty
  // string.
  auto It = ErrorDefinedMap.find(code);
  return It == ErrorDefinedMap.end() ? std::string() : It->second;
}

} // namespace tarpan
