//===- Compilation.cpp - Compile units, actions and the link unit ---------===//

#include "Compilation.h"

#include "Driver.h"
#include "Job.h"

#include "QmAssert.h"

#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>
#include <set>

using namespace qmcob;

Phases CompileUnit::getStartPhase(std::string Name) {
  if (StartPhase == Phases::None)
    StartPhase = findStartPhase(Name);
  return StartPhase;
}

bool CompileUnit::BuildAction(std::string &Output, DriverBinaryType /*Type*/,
                              std::list<std::string> Preprocess,
                              std::list<std::string> Compile,
                              std::list<std::string> Optimisation,
                              std::list<std::string> Link) {
  Phases Phase = getStartPhase(InputName);
  QM_ASSERT(Phase != Phases::None, "compile unit without a start phase");
  std::string Current = InputName;
  for (;;) {
    std::string Base = getBaseName(Current);
    std::string ActionOutput;
    std::list<std::string> Options;
    switch (Phase) {
    case Phases::Preprocess:
      ActionOutput = Base + ".cobi";
      Options = Preprocess;
      break;
    case Phases::Compile:
      ActionOutput = Base + ".bc";
      Options = Compile;
      break;
    case Phases::Assemble:
      ActionOutput = Base + ".o";
      Options = Optimisation;
      break;
    case Phases::Link:
      Options = Link;
      break;
    case Phases::None:
      QM_UNREACHABLE("action without a phase");
    }
    if (!Output.empty() && Phase == FinalPhase)
      ActionOutput = Output;
    Actions.push_back(new Action(Current, ActionOutput, Phase, Options));
    if (Phase == Phases::Link || Phase == FinalPhase)
      return true;
    Current = ActionOutput;
    Phase = getNextPhase(Phase);
  }
}

// The assemble action that follows a compile action is done by the compile
// job: qmcbc writes the object file from the module it holds, which spares
// llc's start-up and the bitcode's write and read (about a quarter of a
// small program's compile). The bitcode is still written with
// "--save-temps".
bool CompileUnit::BuildJob() {
  JobCompile *Compile = nullptr;
  for (Action *A : Actions) {
    switch (A->getPhase()) {
    case Phases::Preprocess:
      Jobs.push_back(
          new JobPreprocess(A->getInput(), A->getOutput(), A->getOptions()));
      break;
    case Phases::Compile:
      Compile = new JobCompile(A->getInput(), A->getOutput(), A->getOptions());
      Jobs.push_back(Compile);
      break;
    case Phases::Assemble:
      if (Compile) {
        Compile->writeObject(A->getOutput(), A->getOptions());
        break;
      }
      Jobs.push_back(
          new JobAssemble(A->getInput(), A->getOutput(), A->getOptions()));
      break;
    case Phases::Link:
      // All units are linked together by the link unit.
      break;
    case Phases::None:
      QM_UNREACHABLE("action without a phase");
    }
  }
  return true;
}

bool CompileUnit::Execute(bool SaveTemporaries) {
  // Jobs stand in the order of the actions that made them; the link action,
  // which is last, has none, and a compile job that writes the object does
  // the assemble action after its own.
  auto ActionIt = Actions.begin();
  for (Job *J : Jobs) {
    QM_ASSERT(ActionIt != Actions.end(), "job without an action");
    Action *A = *ActionIt++;
    auto *Compile = dynamic_cast<JobCompile *>(J);
    if (Compile && Compile->writesObject()) {
      QM_ASSERT(ActionIt != Actions.end(), "object without its action");
      A = *ActionIt++;
    }
    if (!J->Execute()) {
      // A failed unit leaves nothing of its own beside the source: neither
      // what its earlier jobs made nor what the failing one began.
      if (!SaveTemporaries)
        for (auto It = Actions.begin(); It != ActionIt; ++It)
          llvm::sys::fs::remove((*It)->getOutput());
      return false;
    }
    // Bitcode that the user gave is kept; bitcode the unit made is not.
    if (!SaveTemporaries && A->getPhase() == Phases::Assemble &&
        StartPhase != Phases::Assemble)
      llvm::sys::fs::remove(A->getInput());
  }
  return true;
}

bool LinkUnit::BuildJob(std::string &Output, qmcob::DriverBinaryType Type,
                        std::list<std::string> Link) {
  LinkOutput = Output;
  if (LinkOutput.empty() && !LinkInputs.empty()) {
    std::string File = getBaseName(getFilePart(LinkInputs.front()));
    LinkOutput = Type == qmcob::DriverBinaryType::SharedObject
                     ? "lib" + File + ".so"
                     : File;
  }

  if (!std::getenv("QMCOB_HOME")) {
    llvm::errs() << "can't find QMCOB_HOME\n";
    return false;
  }
  Job = new qmcob::JobLink(LinkInputs, LinkOutput, Link, Type);
  return true;
}

bool LinkUnit::Execute(bool SaveTemporaries,
                       const std::list<qmcob::CompileUnit *> &Units) {
  QM_ASSERT(Job, "link unit executed before its job was built");
  bool Linked = Job->Execute();
  if (SaveTemporaries)
    return Linked;
  // Objects that the user gave are never removed.
  auto UnitIt = Units.begin();
  for (const std::string &Name : LinkInputs) {
    QM_ASSERT(UnitIt != Units.end(), "link input without a compile unit");
    qmcob::CompileUnit *Unit = *UnitIt++;
    if (Unit->getStartPhase(Unit->getInput()) < qmcob::Phases::Link)
      llvm::sys::fs::remove(Name);
  }
  return Linked;
}

int Driver::BuildCompilation() {
  if (InputFiles.empty()) {
    Err << "QMCOBOL : Input file must be specified.\n";
    return -1;
  }
  for (const std::string &Input : InputFiles) {
    auto *Unit = new CompileUnit(Input, FinalPhase);
    if (!PreprocessOptions.empty())
      Unit->setStartPhase(Phases::Preprocess);
    // A name that calls for no phase (prog.c, notes.txt) cannot be handled.
    if (Unit->getStartPhase(Input) == Phases::None) {
      Err << "QMCOBOL : Input file type is not recognized (" << Input << ")\n";
      return -1;
    }
    Unit->BuildAction(OutputName, BinaryType, PreprocessOptions, CompileOptions,
                      OptimisationOptions, LinkOptions);
    Unit->BuildJob();
    CompileUnits.push_back(Unit);
  }
  // Each unit hands on what its link action reads: the object it made, or
  // the object or shared object the user gave, whatever its suffix.
  std::list<std::string> LinkNames;
  for (CompileUnit *Unit : CompileUnits)
    LinkNames.push_back(Unit->getActions().back()->getInput());
  Link = new LinkUnit(LinkNames);
  if (!Link->BuildJob(OutputName, BinaryType, LinkOptions))
    return -1;

  // No job may write over a file that the user named as an input (a.cbl
  // with a.bc, or a.cbl with a.o, would otherwise lose the user's file).
  std::set<std::string> Inputs(InputFiles.begin(), InputFiles.end());
  std::list<std::string> Written = {Link->getOutput()};
  for (CompileUnit *Unit : CompileUnits)
    for (Action *A : Unit->getActions())
      if (A->getPhase() != Phases::Link)
        Written.push_back(A->getOutput());
  for (const std::string &Name : Written) {
    if (Inputs.count(Name)) {
      Err << "QMCOBOL : Input file would be overwritten (" << Name << ")\n";
      return -1;
    }
  }
  return 0;
}

int Driver::ExecuteCompilation() {
  QM_ASSERT(Link, "compilation executed before it was built");
  for (CompileUnit *Unit : CompileUnits)
    if (!Unit->Execute(SaveTemporaries))
      return -1;
  return Link->Execute(SaveTemporaries, CompileUnits) ? 0 : -1;
}
