// xmlqmminer: the XML document of one COBOL source.
#include <iostream>
#include <new>

#include "RedoziVero.h"

int main(int argc, const char **argv) {
  tarpan::RedoziVero options;
  int result = options.parseArguments(argc, const_cast<char **>(argv));
  // A source too large to parse in the memory the process may take ends
  // with a message, not with an exception out of main.
  try {
    if (result == 0)
      result = options.process();
  } catch (const std::bad_alloc &) {
    std::cerr << "[REDOZIVERO]-E-: not enough memory to process the source"
              << std::endl;
    result = -1;
  }
  if (result != 0)
    std::cerr << "REDOZIVERO ERR RET-CODE : => " << result << std::endl;
  return result;
}
