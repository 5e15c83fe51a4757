//===- qmcob.cpp - The compiler driver program ----------------------------===//
//
// qmcob takes source, bitcode and object files with options and makes a
// shared object or an executable, running one child process per phase.
//
//===----------------------------------------------------------------------===//

#include "Driver.h"
#include "QmMessageStreams.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/PrettyStackTrace.h"
#include "llvm/Support/Signals.h"

#include <list>
#include <string>

/// Appends the arguments after the program's name, in order.
static void PushArgv(unsigned Argc, const char **Argv,
                     std::list<std::string> &Arguments) {
  for (unsigned I = 1; I < Argc; ++I)
    Arguments.push_back(Argv[I]);
}

int main(int argc, char **argv) {
  qmcob::forgetFailedMessageWrites();
  llvm::sys::PrintStackTraceOnErrorSignal(argv[0]);
  llvm::PrettyStackTraceProgram StackTrace(argc, argv);

  std::list<std::string> Arguments;
  PushArgv(static_cast<unsigned>(argc), const_cast<const char **>(argv),
           Arguments);
  qmcob::Driver TheDriver(Arguments);
  if (int Result = TheDriver.ParsingArgumentList(); Result < 0)
    return Result;
  if (int Result = TheDriver.BuildCompilation(); Result < 0)
    return Result;
  if (int Result = TheDriver.ExecuteCompilation(); Result < 0)
    return Result;
  return 0;
}
