// qmesql: parses a COBOL source with the IDMS words, marks its EXEC SQL
// blocks and WORKING-STORAGE sections with placeholder comments, and writes
// the program back as fixed-format source. SQL is not translated.
#include "EsqlPP.h"

#include "EsqlAnalyzer.h"
#include "EsqlConverter.h"
#include "SourceEmitter.h"
#include "TarpanFactory.h"

#include <cstring>
#include <iostream>

namespace qmcob {

bool trace = false;

namespace {

int invalidOption() {
  std::cerr << "invalid option" << std::endl;
  return -1;
}

} // namespace

void EsqlPP::displayHelp() {
  std::cout << " ESQL PreProcessor " << std::endl;
}

int EsqlPP::ParseArguments(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    if (!std::strcmp(arg, "-i") || !std::strcmp(arg, "-o")) {
      // The next argument, whatever it is, is the name; each name once.
      std::string &name = arg[1] == 'i' ? InputFileName : OutputFileName;
      if (!name.empty() || ++i >= argc)
        return invalidOption();
      name = argv[i];
    } else if (!std::strcmp(arg, "-trace")) {
      trace = true;
    } else if (!std::strcmp(arg, "-h") || !std::strcmp(arg, "-help")) {
      displayHelp();
      return -1;
    } else {
      return invalidOption();
    }
  }
  if (argc <= 1) {
    displayHelp();
    return -1;
  }
  return 0;
}

} // namespace qmcob

int main(int argc, char **argv) {
  qmcob::EsqlPP options;
  if (options.ParseArguments(argc, argv) != 0)
    return -1;
  std::string input = options.getInputFileName();
  std::string output = options.getOutputFileName();

  tarpan::TarpanFactory factory;
  factory.setIDMS(true);
  factory.setTraceScanning(qmcob::trace);
  factory.setTraceParsing(qmcob::trace);
  if (factory.createParseTree(input) != 0) {
    std::cerr << "Parsing Error !" << std::endl;
    return -1;
  }
  tarpan::Program *program = factory.getProgram();
  tarpan::EsqlAnalyzer().analyze(program);
  tarpan::EsqlConverter converter;
  converter.convert(program);

  // The output goes beside the input: only the suffix of the file part is
  // cut from the name.
  std::string base = tarpan::getSourceBaseName(input);
  tarpan::SourceEmitter emitter;
  if (emitter.emitSource(program, base.c_str(), output) != 0)
    return -1;
  std::cerr << "qmesql: " << converter.getMarkedCount()
            << " EXEC SQL statements marked, not translated" << std::endl;
  return 0;
}
