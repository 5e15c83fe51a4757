//===- Job.h - Child processes of the driver --------------------*- C++ -*-===//
//
// A job runs one program of the compile chain as a child process and waits
// for it: the preprocessor qmcbpp, the compiler qmcbc, LLVM's llc, and gcc as
// the link driver. The compile job of a source also writes its object file,
// so llc runs only for bitcode that the user gives.
//
//===----------------------------------------------------------------------===//

#ifndef QMCOB_DRIVER_JOB_H
#define QMCOB_DRIVER_JOB_H

#include "Phases.h"

#include <list>
#include <string>

namespace qmcob {

class Job {
public:
  explicit Job(std::string ProgramName) : ProgramName(std::move(ProgramName)) {}

  /// Runs the program and waits for it; true when it ended with status 0.
  virtual bool Execute() = 0;

  const std::string &getProgramName() const { return ProgramName; }
  const std::list<std::string> &getArguments() const { return Arguments; }
  /// The input file of the compile unit the job belongs to, named when the
  /// job's program dies of a signal.
  void setSource(const std::string &Name) { Source = Name; }

protected:
  ~Job() = default;

  /// The program's path in the bin directory of the installation named by
  /// HomeVariable; empty, after the Missing message, when it is not set.
  std::string findProgram(const char *HomeVariable, const char *Missing);

  /// Runs Path with Argv0 as its first argument, then the job's arguments.
  /// Returns the child's exit status, or a negative value when it could not
  /// be started or died of a signal (after a message naming the program, the
  /// signal and the source).
  int run(const std::string &Path, const std::string &Argv0);

  std::string ProgramName;
  std::list<std::string> Arguments;
  std::string Source;
};

class JobPreprocess : public Job {
public:
  JobPreprocess(std::string Input, std::string Output,
                std::list<std::string> Options);
  bool Execute() override;
};

class JobCompile : public Job {
public:
  JobCompile(std::string &Input, std::string &Output,
             std::list<std::string> Options);
  bool Execute() override;

  /// Makes qmcbc write the object file \p Object itself ("--object"), with
  /// the assemble phase's -O options: the unit's assemble action is then
  /// done by this job, with no llc process and no bitcode round trip.
  void writeObject(const std::string &Object,
                   const std::list<std::string> &Levels);
  bool writesObject() const { return WritesObject; }

private:
  bool WritesObject = false;
};

class JobAssemble : public Job {
public:
  JobAssemble(std::string &Input, std::string &Output,
              std::list<std::string> Options);
  bool Execute() override;

private:
  /// True when the bitcode file is large enough to be assembled at -O0.
  static bool isLarge(const std::string &Input);

  std::string Input;
  bool LevelGiven;
};

class JobLink : public Job {
public:
  /// Reads QMCOB_HOME for the runtime's library directory.
  JobLink(std::list<std::string> &Inputs, std::string &Output,
          std::list<std::string> Link, DriverBinaryType Type);
  bool Execute() override;
  /// Makes the link write Output instead of the name it was built with.
  void setOutput(const std::string &Output);
};

} // namespace qmcob

#endif // QMCOB_DRIVER_JOB_H
