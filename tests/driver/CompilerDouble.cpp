//===- CompilerDouble.cpp - Stand-in for qmcbc and qmcbpp in driver tests -===//
//
// Logs its whole argument vector as one line to the file named by
// QMCOB_TEST_LOG, then does the least its real counterpart does:
//   with "-ms" (as qmcbpp): copies the "-i" file to the "-o" file;
//   otherwise (as qmcbc): writes a bitcode module to the "-o" file, with an
//   empty main function when "-x" is given, and with "--object" also its
//   object file, made by the llc of LLVM_HOME.
// It fails with status 1 when its "-i" file is named by QMCOB_TEST_FAIL,
// dies of SIGSEGV when it is named by QMCOB_TEST_CRASH, and, when
// QMCOB_TEST_SLEEP is set, sleeps that many seconds after its files are
// written (for a driver to be interrupted meanwhile).
//
//===----------------------------------------------------------------------===//

#include "llvm/Bitcode/BitcodeWriter.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/raw_ostream.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

/// Appends the argument vector to the log as one line.
static void logArguments(int Argc, char **Argv) {
  const char *Log = std::getenv("QMCOB_TEST_LOG");
  if (!Log)
    return;
  std::ofstream Out(Log, std::ios::app);
  for (int I = 0; I < Argc; ++I)
    Out << (I ? " " : "") << Argv[I];
  Out << "\n";
}

/// Writes a module named after Input, with "int main(void)" when asked.
static bool writeBitcode(const std::string &Input, const std::string &Output,
                         bool WithMain) {
  llvm::LLVMContext Context;
  llvm::Module M(Input, Context);
  M.setTargetTriple("x86_64-pc-linux-gnu");
  if (WithMain) {
    llvm::IRBuilder<> Builder(Context);
    auto *MainTy = llvm::FunctionType::get(Builder.getInt32Ty(), false);
    auto *Main = llvm::Function::Create(MainTy, llvm::Function::ExternalLinkage,
                                        "main", M);
    Builder.SetInsertPoint(llvm::BasicBlock::Create(Context, "entry", Main));
    Builder.CreateRet(Builder.getInt32(0));
  }
  std::error_code EC;
  llvm::raw_fd_ostream Out(Output, EC, llvm::sys::fs::OF_None);
  if (EC)
    return false;
  llvm::WriteBitcodeToFile(M, Out);
  return true;
}

/// Assembles Bitcode into Object with the llc of LLVM_HOME.
static bool writeObject(const std::string &Bitcode, const std::string &Object) {
  const char *LLVMHome = std::getenv("LLVM_HOME");
  if (!LLVMHome)
    return false;
  std::string Llc = std::string(LLVMHome) + "/bin/llc";
  llvm::StringRef Argv[] = {Llc, "-relocation-model=pic", "-filetype=obj",
                            Bitcode, "-o", Object};
  return llvm::sys::ExecuteAndWait(Llc, Argv) == 0;
}

int main(int argc, char **argv) {
  logArguments(argc, argv);
  std::string Input, Output, Object;
  bool Preprocess = false, WithMain = false;
  for (int I = 1; I < argc; ++I) {
    if (!std::strcmp(argv[I], "-i") && I + 1 < argc)
      Input = argv[++I];
    else if (!std::strcmp(argv[I], "-o") && I + 1 < argc)
      Output = argv[++I];
    else if (!std::strcmp(argv[I], "-ms"))
      Preprocess = true;
    else if (!std::strcmp(argv[I], "-x"))
      WithMain = true;
    else if (!std::strcmp(argv[I], "--object") && I + 1 < argc)
      Object = argv[++I];
  }
  const char *Fail = std::getenv("QMCOB_TEST_FAIL");
  if (Fail && Input == Fail) {
    llvm::errs() << "double: failing on " << Input << "\n";
    return 1;
  }
  const char *Crash = std::getenv("QMCOB_TEST_CRASH");
  if (Crash && Input == Crash) {
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  if (Output.empty())
    return 1;
  bool Done;
  if (Preprocess)
    Done = !llvm::sys::fs::copy_file(Input, Output);
  else
    Done = writeBitcode(Input, Output, WithMain) &&
           (Object.empty() || writeObject(Output, Object));
  if (const char *Sleep = std::getenv("QMCOB_TEST_SLEEP"))
    sleep(static_cast<unsigned>(std::atoi(Sleep)));
  return Done ? 0 : 1;
}
