// Prints the tokens of a COBOL source: one line per token, name and text.
//   scanner_dump [--fujitsu] [--idms] [--report-writer] [--classic]
//                [--decimal-comma] [--upper] [--variable] [--positions] FILE
// --positions puts each token's begin line.column in front of it.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "TokenDump.h"

int main(int argc, char **argv) {
  scannertest::DumpOptions Options;
  const char *Path = nullptr;
  bool Positions = false;
  for (int I = 1; I < argc; ++I) {
    std::string A = argv[I];
    if (A == "--fujitsu")
      Options.Fujitsu = true;
    else if (A == "--idms")
      Options.IDMS = true;
    else if (A == "--report-writer")
      Options.ReportWriter = true;
    else if (A == "--classic")
      Options.Classic = true;
    else if (A == "--decimal-comma")
      Options.DecimalComma = true;
    else if (A == "--upper")
      Options.Upper = true;
    else if (A == "--variable")
      Options.Variable = true;
    else if (A == "--positions")
      Positions = true;
    else
      Path = argv[I];
  }
  if (!Path) {
    std::cerr << "usage: scanner_dump [options] FILE" << std::endl;
    return 2;
  }
  std::ifstream In(Path, std::ios::in | std::ios::binary);
  if (!In.good()) {
    std::cerr << "cannot open " << Path << std::endl;
    return 2;
  }
  std::stringstream Text;
  Text << In.rdbuf();
  std::string Source = Text.str() + "\n";
  scannertest::DumpResult R = scannertest::dumpTokens(Source, Options);
  if (Positions) {
    for (size_t I = 0; I < R.Tokens.size(); ++I)
      std::cout << R.Places[I].substr(0, R.Places[I].find('-')) << " "
                << R.Tokens[I].first << " \"" << R.Tokens[I].second << "\"\n";
  } else {
    std::cout << scannertest::formatTokens(R);
  }
  std::cout << "errors " << R.Errors << " status " << R.Status << std::endl;
  return R.Status ? 1 : 0;
}
