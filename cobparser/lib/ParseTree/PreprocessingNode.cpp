#include "PreprocessingNode.h"

namespace tarpan {

// Leading blanks of the block shrink to exactly one; an all-blank or empty
// text is kept as it is.
static std::string normaliseExecContent(const std::string &content) {
  std::string::size_type first = content.find_first_not_of(' ');
  if (first == std::string::npos)
    return content;
  return " " + content.substr(first);
}

PPExecStatement::PPExecStatement(ExecStmtType type, std::string content,
                                 std::string fileName, unsigned int lbl,
                                 unsigned int lbc, unsigned int lel,
                                 unsigned int lec)
    : Type(type), Content(normaliseExecContent(content)),
      Location(fileName + "(" + std::to_string(lbl) + "." +
               std::to_string(lbc) + "-" + std::to_string(lel) + "." +
               std::to_string(lec) + ")") {}

} // namespace tarpan
