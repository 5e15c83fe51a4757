// The output step: names the document, writes it, and reports a document
// that could not be written.
#include "XMLInfoEmitter.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>

#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// The result of a save: 0, or -32 with the reason on the standard error.
int saveResult(int rc, int err, const std::string &name) {
  if (rc == 0)
    return 0;
  std::cerr << "[REDOZIVERO][XML]-E-: cannot write " << name << ": "
            << std::strerror(err) << std::endl;
  return -32;
}

} // namespace

std::string XMLInfoEmitter::outputName(const std::string &inputFileName,
                                       const std::string &outputFileName) {
  if (!outputFileName.empty())
    return outputFileName;
  size_t slash = inputFileName.rfind('/');
  std::string base = slash == std::string::npos
                         ? inputFileName
                         : inputFileName.substr(slash + 1);
  return base + ".XML";
}

int XMLInfoEmitter::process(Program *root, std::string inputFileName,
                            std::string outputFileName, bool removeLoc) {
  std::string name = outputName(inputFileName, outputFileName);
  int rc, err;
  // A document too large for memory is not written.
  try {
    XMLQmMiner miner;
    rc = miner.EmitXML(root, name.c_str(), removeLoc, inputFileName);
    err = errno;
  } catch (const std::bad_alloc &) {
    rc = -1;
    err = ENOMEM;
  }
  return saveResult(rc, err, name);
}

int XMLInfoEmitter::processErrorCase(Program *root, std::string inputFileName,
                                     std::string outputFileName) {
  if (!root)
    return processErrorCase(inputFileName, {}, {}, outputFileName);
  return processErrorCase(inputFileName, root->getMissingCopybookList(),
                          root->getErrorList(), outputFileName);
}

int XMLInfoEmitter::processErrorCase(
    std::string inputFileName, const std::list<CopybookInformation *> &missing,
    const std::list<ParseError *> &errors, std::string outputFileName) {
  std::string name = outputName(inputFileName, outputFileName);
  int rc, err;
  {
    XMLQmMiner miner;
    rc = miner.EmitErrorCase(inputFileName, missing, errors, name.c_str());
    err = errno;
  }
  return saveResult(rc, err, name);
}

int XMLInfoEmitter::processMissingCopybook(Program *root,
                                           std::string inputFileName,
                                           std::string outputFileName) {
  std::string name = outputName(inputFileName, outputFileName);
  int rc, err;
  {
    XMLQmMiner miner;
    rc = miner.EmitMissingCopybook(root, name.c_str(), inputFileName);
    err = errno;
  }
  return saveResult(rc, err, name);
}

} // namespace tarpan
