// The output step of xmlqmminer: the output name and the documents.
#ifndef XMLQMMINER_XMLINFOEMITTER_H
#define XMLQMMINER_XMLINFOEMITTER_H

#include <list>
#include <string>

#include "ParseErrorManager.h"
#include "PreprocessingNode.h"

namespace tarpan {

class Program;

class XMLInfoEmitter {
public:
  // Each writes its document and returns 0, or -32 when the document could
  // not be written (with a message on the standard error).
  int process(Program *root, std::string inputFileName,
              std::string outputFileName, bool removeLoc);
  int processErrorCase(Program *root, std::string inputFileName,
                       std::string outputFileName);
  // The error document of a parse that built no program.
  int processErrorCase(std::string inputFileName,
                       const std::list<CopybookInformation *> &missing,
                       const std::list<ParseError *> &errors,
                       std::string outputFileName);
  int processMissingCopybook(Program *root, std::string inputFileName,
                             std::string outputFileName);

  // The output name given, or the input's name without its folders and
  // with ".XML" added.
  static std::string outputName(const std::string &inputFileName,
                                const std::string &outputFileName);
};

} // namespace tarpan

#endif
