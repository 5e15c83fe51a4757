// Runs the scanner over a source, as a parse would, and collects the tokens.
#ifndef TESTS_SCANNER_TOKENDUMP_H
#define TESTS_SCANNER_TOKENDUMP_H

#include <string>
#include <utility>
#include <vector>

namespace tarpan {
class TarpanFactory;
class TarpanPreprocessor;
class TarpanScanner;
} // namespace tarpan

namespace scannertest {

// Binds the source reader to a new scanner as a parse does.
tarpan::TarpanPreprocessor *bindReader(tarpan::TarpanScanner &scanner,
                                       tarpan::TarpanFactory &factory,
                                       bool variable);

struct DumpOptions {
  bool Fujitsu = false;
  bool IDMS = false;
  bool ReportWriter = false;
  bool Classic = false;
  bool DecimalComma = false;
  bool Upper = false;
  bool Variable = false;
  bool Inspect = false;
  bool Declare = false;
  // The scanner keeps the latest token text in the factory.
  bool Redozivero = false;
  // Data entries (name, level) registered before scanning.
  std::vector<std::pair<std::string, int>> Data;
  // Switch-status names (upper case) registered before scanning.
  std::vector<std::string> Switches;
};

struct DumpResult {
  // Token name and text, in order, ending with the end of input.
  std::vector<std::pair<std::string, std::string>> Tokens;
  // Per token: its place in the scanned text and in the file,
  // "line.col-line.col file:line.col-line.col".
  std::vector<std::string> Places;
  // Per token: the factory's latest token text after it.
  std::vector<std::string> Latest;
  // Comment lines kept by the source reader: line, column, text.
  std::vector<std::string> Comments;
  int Errors = 0;
  int Status = 0;
};

DumpResult dumpTokens(const std::string &source, const DumpOptions &options);
// One line per token: NAME "text".
std::string formatTokens(const DumpResult &result);
// The token names only, blank-separated, without the end of input.
std::string tokenNames(const DumpResult &result);

} // namespace scannertest

#endif
