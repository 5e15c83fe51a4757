#include "TarpanPreFactory.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>

#include "TarpanPreParser.hpp"
#include "TarpanPreScanner.h"

namespace tarpan {

TarpanPreFactory::TarpanPreFactory() {}

int TarpanPreFactory::createParseTree(std::string InputString) {
  CopyString = InputString;
  std::istringstream in(InputString);
  if (!in.good())
    std::puts("input string error!\n");

  // A failed parse leaves the record of an earlier one, even when the grammar
  // had already handed over a complete statement before the error.
  PPStatement *earlier = PPStmt;
  TarpanPreScanner scanner(&in, nullptr);
  Lexer = &scanner;
  int result = 1;
  try {
    TarpanPreParser parser(*this);
    scanner.set_debug(trace_scanning);
    parser.set_debug_level(trace_parsing);
    result = parser.parse();
  } catch (const std::exception &e) {
    std::cerr << "[SCANNER]-E-: " << e.what() << std::endl;
    result = 1;
  }
  Lexer = nullptr;
  if (result != 0)
    PPStmt = earlier;
  return result;
}

} // namespace tarpan
