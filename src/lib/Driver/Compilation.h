//===- Compilation.h - Compile units, actions and the link unit -*- C++ -*-===//
//
// Every input file becomes a compile unit: a chain of actions, one per phase
// from the phase its name calls for up to the link, and one job per action
// before the link. One link unit links the results of all units.
//
//===----------------------------------------------------------------------===//

#ifndef QMCOB_DRIVER_COMPILATION_H
#define QMCOB_DRIVER_COMPILATION_H

#include "Phases.h"

#include <list>
#include <string>

namespace qmcob {

class Job;
class JobLink;

/// One phase of a compile unit: what it reads, what it writes and the
/// options of its program.
class Action {
public:
  Action(std::string Input, std::string Output, Phases Phase,
         std::list<std::string> Options)
      : Input(std::move(Input)), Output(std::move(Output)), Phase(Phase),
        Options(std::move(Options)) {}

  Phases getPhase() const { return Phase; }
  std::string &getInput() { return Input; }
  std::string &getOutput() { return Output; }
  std::list<std::string> getOptions() const { return Options; }

private:
  std::string Input;
  std::string Output;
  Phases Phase;
  std::list<std::string> Options;
};

class CompileUnit {
public:
  CompileUnit(std::string Input, Phases Final)
      : FinalPhase(Final), InputName(std::move(Input)) {}

  void setStartPhase(Phases Phase) { StartPhase = Phase; }
  /// Names the unit's intermediate files Base + ".cobi", ".bc" and ".o"
  /// (a private folder's file, or the current folder's) instead of after
  /// the input; to be set before BuildAction.
  void setIntermediateBase(std::string Base) {
    IntermediateBase = std::move(Base);
  }
  /// The start phase; when none is set yet, the one that Name calls for
  /// (Phases::None when it calls for none), which is then kept.
  Phases getStartPhase(std::string Name);
  Phases getNextPhase(Phases Phase) const { return qmcob::getNextPhase(Phase); }

  /// Builds the chain of actions from the start phase to the final phase.
  /// The start phase must be known.
  bool BuildAction(std::string &Output, DriverBinaryType Type,
                   std::list<std::string> Preprocess,
                   std::list<std::string> Compile,
                   std::list<std::string> Optimisation,
                   std::list<std::string> Link);
  /// Makes one job per action before the link.
  bool BuildJob();
  /// Runs the jobs in order, stopping at the first failure; the bitcode the
  /// unit made itself is removed once assembled, and every file its jobs
  /// wrote is removed after a failure, unless temporaries are kept.
  bool Execute(bool SaveTemporaries);

  const std::string &getInput() const { return InputName; }
  const std::list<Action *> &getActions() const { return Actions; }
  const std::list<Job *> &getJobs() const { return Jobs; }

private:
  Phases FinalPhase;
  Phases StartPhase = Phases::None;
  std::list<Action *> Actions;
  std::list<Job *> Jobs;
  std::string InputName;
  std::string IntermediateBase;
};

} // namespace qmcob

/// Links the results of every compile unit into one output.
class LinkUnit {
public:
  /// Takes the files to link, one per compile unit, in unit order.
  explicit LinkUnit(std::list<std::string> Inputs)
      : LinkInputs(std::move(Inputs)) {}

  /// Names the output and makes the link job. False, after a message, when
  /// QMCOB_HOME is not set.
  bool BuildJob(std::string &Output, qmcob::DriverBinaryType Type,
                std::list<std::string> Link);
  /// Runs the link job into a folder of its own beside the output and
  /// renames what it wrote into place, so that the output name never holds
  /// a partial file; whatever the outcome, the objects that the units made
  /// themselves are removed unless temporaries are kept.
  bool Execute(bool SaveTemporaries,
               const std::list<qmcob::CompileUnit *> &Units);

  const std::list<std::string> &getLinkInputs() const { return LinkInputs; }
  const std::string &getOutput() const { return LinkOutput; }
  qmcob::JobLink *getJob() const { return Job; }

private:
  bool linkInPlace();

  qmcob::JobLink *Job = nullptr;
  std::list<std::string> LinkInputs;
  std::string LinkOutput;
};

#endif // QMCOB_DRIVER_COMPILATION_H
