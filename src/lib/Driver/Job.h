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

protected:
  ~Job() = default;

  /// The program's path in the bin directory of the installation named by
  /// HomeVariable; empty, after the Missing message, when it is not set.
  std::string findProgram(const char *HomeVariable, const char *Missing);

  /// Runs Path with Argv0 as its first argument, then the job's arguments.
  /// Returns the child's exit status, or a negative value when it could not
  /// be started (after a message) or crashed.
  int run(const std::string &Path, const std::string &Argv0);

  std::string ProgramName;
  std::list<std::string> Arguments;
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
};

} // namespace qmcob

#endif // QMCOB_DRIVER_JOB_H
