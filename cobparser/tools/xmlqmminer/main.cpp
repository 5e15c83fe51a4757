// xmlqmminer: the XML document of one COBOL source.
#include <iostream>

#include "RedoziVero.h"

int main(int argc, const char **argv) {
  tarpan::RedoziVero options;
  int result = options.parseArguments(argc, const_cast<char **>(argv));
  if (result == 0)
    result = options.process();
  if (result != 0)
    std::cerr << "REDOZIVERO ERR RET-CODE : => " << result << std::endl;
  return result;
}
