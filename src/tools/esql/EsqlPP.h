// qmesql, the embedded-SQL preprocessor: its option record and the parsing
// of its command line.
#ifndef QMESQL_ESQLPP_H
#define QMESQL_ESQLPP_H

#include <string>

namespace qmcob {

// Set by "-trace": the scanner and the parser print their debug traces.
extern bool trace;

class EsqlPP {
public:
  EsqlPP() {}

  // Reads the arguments after the program name. 0: go on; -1: stop with
  // exit status -1 (after the help line or "invalid option").
  int ParseArguments(int argc, char **argv);
  // Prints the help line on standard output.
  void displayHelp();
  std::string getInputFileName() const { return InputFileName; }
  std::string getOutputFileName() const { return OutputFileName; }

private:
  std::string InputFileName;
  std::string OutputFileName;
};

} // namespace qmcob

#endif
