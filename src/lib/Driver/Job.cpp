//===- Job.cpp - Child processes of the driver ----------------------------===//

#include "Job.h"

#include "QmCodegenLevel.h"
#include "Scratch.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace qmcob;

/// The value of an environment variable, or null when it is not set.
static const char *getEnvironment(const char *Name) {
  return std::getenv(Name);
}

std::string Job::findProgram(const char *HomeVariable, const char *Missing) {
  const char *Home = getEnvironment(HomeVariable);
  if (!Home) {
    llvm::errs() << Missing;
    return std::string();
  }
  return std::string(Home) + "/bin/" + ProgramName;
}

int Job::run(const std::string &Path, const std::string &Argv0) {
  std::vector<char *> Argv;
  Argv.reserve(Arguments.size() + 2);
  Argv.push_back(const_cast<char *>(Argv0.c_str()));
  for (const std::string &Argument : Arguments)
    Argv.push_back(const_cast<char *>(Argument.c_str()));
  Argv.push_back(nullptr);

  std::string ErrorText;
  int Signal = 0;
  int Result = scratch::runChild(Path.c_str(), Argv.data(), Signal, ErrorText);
  // A program that cannot be started, or that dies, would otherwise fail
  // without a word of its own.
  if (Result == -1)
    llvm::errs() << "can't run " << Path << ": " << ErrorText << "\n";
  else if (Result == -2)
    llvm::errs() << "QMCOBOL : " << ProgramName << " was ended by signal "
                 << Signal << " (" << strsignal(Signal) << ")"
                 << (Source.empty() ? "" : " while compiling " + Source)
                 << "\n";
  return Result;
}

JobPreprocess::JobPreprocess(std::string Input, std::string Output,
                             std::list<std::string> Options)
    : Job("qmcbpp") {
  Arguments = std::move(Options);
  Arguments.insert(Arguments.end(), {"-i", Input, "-o", Output});
}

bool JobPreprocess::Execute() {
  std::string Path = findProgram("QMCOB_HOME", "can't find evironment path\n");
  if (Path.empty())
    return false;
  // The preprocessor is started with "dummy" in the place of its name.
  if (run(Path, "dummy") == 0)
    return true;
  llvm::errs() << "pre-processing failed:  " << Path << "\n";
  return false;
}

JobCompile::JobCompile(std::string &Input, std::string &Output,
                       std::list<std::string> Options)
    : Job("qmcbc") {
  Arguments = {"-i", Input, "-o", Output};
  Arguments.splice(Arguments.end(), Options);
}

void JobCompile::writeObject(const std::string &Object,
                             const std::list<std::string> &Levels) {
  Arguments.insert(Arguments.end(), {"--object", Object});
  Arguments.insert(Arguments.end(), Levels.begin(), Levels.end());
  WritesObject = true;
}

bool JobCompile::Execute() {
  std::string Path = findProgram("QMCOB_HOME", "can't find QMCOB_HOME\n");
  if (Path.empty())
    return false;
  if (run(Path, Path) == 0)
    return true;
  llvm::errs() << "compile failed \n";
  return false;
}

// llc names the object file after the bitcode file with ".bc" replaced by
// ".o"; it is told the name only when the action records another one (the
// object goes to the compile's private folder). It runs only for bitcode
// that the user gives (a source's compile job writes the object itself),
// and that bitcode is verified.
JobAssemble::JobAssemble(std::string &Input, std::string &Output,
                         std::list<std::string> Options)
    : Job("llc"), Input(Input), LevelGiven(!Options.empty()) {
  Arguments = {"-relocation-model=pic", "-filetype=obj", Input};
  llvm::StringRef In(Input);
  std::string Named = (In.endswith(".bc") ? In.drop_back(3) : In).str() + ".o";
  if (Output != Named)
    Arguments.insert(Arguments.end(), {"-o", Output});
  Arguments.splice(Arguments.end(), Options);
}

bool JobAssemble::isLarge(const std::string &Input) {
  uint64_t Size = 0;
  return !llvm::sys::fs::file_size(Input, Size) && Size >= LargeBitcodeBytes;
}

bool JobAssemble::Execute() {
  std::string Path = findProgram("LLVM_HOME", "can't find LLVM_HOME\n");
  if (Path.empty())
    return false;
  // The bitcode exists only now, when the compile job has run.
  // As qmcbc generates a large module itself: quickly, its branches long.
  if (!LevelGiven && isLarge(Input))
    Arguments.insert(Arguments.end(), {"-O0", "-mc-relax-all"});
  return run(Path, Path) == 0;
}

JobLink::JobLink(std::list<std::string> &Inputs, std::string &Output,
                 std::list<std::string> Link, DriverBinaryType Type)
    : Job("gcc") {
  Arguments = Inputs;
  if (!Output.empty())
    Arguments.insert(Arguments.end(), {"-o", Output});
  if (Type == DriverBinaryType::SharedObject)
    Arguments.insert(Arguments.end(), {"-fPIC", "-shared"});
  const char *Home = getEnvironment("QMCOB_HOME");
  Arguments.push_back("-L" + std::string(Home ? Home : "") + "/lib");
  // The runtime binds the record-file, console, CALL parameter and code-page
  // services weakly and generated code calls the file and sort handlers: the
  // services are linked whether or not the program names them.
  Arguments.insert(Arguments.end(),
                   {"-lqmcobRTL", "-lqmcobReport",
                    "-Wl,--push-state,--no-as-needed", "-lvextfh", "-lvextsm",
                    "-lvextcon", "-lqmcomcallparm", "-lqmcobcpm",
                    "-Wl,--pop-state", "-rdynamic"});
#ifdef QMCOB_SANITIZE_LINK
  Arguments.push_back("-fsanitize=address,undefined");
#endif
  Arguments.splice(Arguments.end(), Link);
}

void JobLink::setOutput(const std::string &Output) {
  for (auto It = Arguments.begin(); It != Arguments.end(); ++It) {
    if (*It != "-o" || std::next(It) == Arguments.end())
      continue;
    *std::next(It) = Output;
    return;
  }
}

bool JobLink::Execute() {
  std::string Path = "/usr/bin/" + ProgramName;
  return run(Path, Path) == 0;
}
