//===- Driver.h - The qmcob compiler driver ---------------------*- C++ -*-===//
//
// The driver sorts the command line of qmcob into input files and the options
// of each phase, builds one compile unit per input file and one link unit,
// and runs their jobs as child processes.
//
//===----------------------------------------------------------------------===//

#ifndef QMCOB_DRIVER_DRIVER_H
#define QMCOB_DRIVER_DRIVER_H

#include "Phases.h"

#include <list>
#include <string>
#include <vector>

namespace llvm {
class raw_ostream;
}

class LinkUnit;

namespace qmcob {

class CompileUnit;

/// A text that tells one file from every other (its name when the file
/// cannot be examined).
std::string getFileIdentity(const std::string &Name);

class Driver {
public:
  /// Takes the command line after the program's name. Messages go to the
  /// standard error stream, the help and version texts to the standard output.
  explicit Driver(std::list<std::string> Arguments);
  /// The same, with the streams given by the caller.
  Driver(std::list<std::string> Arguments, llvm::raw_ostream &Out,
         llvm::raw_ostream &Err);

  /// Removes the private folder of intermediate files, if any is left.
  ~Driver();
  Driver(const Driver &) = delete;
  Driver &operator=(const Driver &) = delete;

  /// Sorts the arguments into the lists below. 0 when every argument was
  /// taken; -1 after a message, or after the help or version text.
  int ParsingArgumentList();
  /// Makes the compile units and the link unit; 0, or -1 after a message.
  int BuildCompilation();
  /// Runs every job; 0 when all succeeded, else -1.
  int ExecuteCompilation();

  Phases getFinalPhase() const { return FinalPhase; }
  const std::string &getOutputName() const { return OutputName; }
  DriverBinaryType getBinaryType() const { return BinaryType; }
  const std::list<std::string> &getPreprocessOptions() const {
    return PreprocessOptions;
  }
  const std::list<std::string> &getCompileOptions() const {
    return CompileOptions;
  }
  const std::list<std::string> &getOptimisationOptions() const {
    return OptimisationOptions;
  }
  const std::list<std::string> &getLinkOptions() const { return LinkOptions; }
  bool isSaveTemporaries() const { return SaveTemporaries; }
  const std::list<std::string> &getArguments() const { return Arguments; }
  const std::list<std::string> &getInputFiles() const { return InputFiles; }
  const std::list<CompileUnit *> &getCompileUnits() const {
    return CompileUnits;
  }
  LinkUnit *getLinkUnit() const { return Link; }
  /// The folder of this run's intermediate files (made by BuildCompilation
  /// unless temporaries are kept; empty otherwise).
  const std::string &getTemporaryFolder() const { return TemporaryFolder; }

private:
  /// Appends the lines of a directives file to the arguments. Origin is the
  /// directives file the "--DIR" argument itself came from (-1: the command
  /// line); a file that is already being read along that chain is refused.
  int readDirectivesFile(const std::string &Name, int Origin);
  void printHelp();
  /// False, after a message, when two inputs define one program.
  bool programsDefinedOnce();
  void removeTemporaryFolder();
  void printVersion();

  Phases FinalPhase = Phases::Link;
  std::string OutputName;
  DriverBinaryType BinaryType = DriverBinaryType::SharedObject;
  std::list<std::string> PreprocessOptions;
  std::list<std::string> CompileOptions;
  std::list<std::string> OptimisationOptions;
  std::list<std::string> LinkOptions;
  bool SaveTemporaries = false;
  std::list<std::string> Arguments;
  std::list<std::string> InputFiles;
  std::list<CompileUnit *> CompileUnits;
  LinkUnit *Link = nullptr;
  std::string TemporaryFolder;

  /// For each argument, the directives file it was read from (-1: the
  /// command line); kept in step with Arguments.
  std::list<int> ArgumentOrigins;
  /// Every directives file read so far: its identity and the directives file
  /// its "--DIR" came from.
  struct DirectivesFile {
    std::string Identity;
    int Parent;
  };
  std::vector<DirectivesFile> DirectivesFiles;

  llvm::raw_ostream &Out;
  llvm::raw_ostream &Err;
};

} // namespace qmcob

#endif // QMCOB_DRIVER_DRIVER_H
