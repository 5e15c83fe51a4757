//===- Compilation.cpp - Compile units, actions and the link unit ---------===//

#include "Compilation.h"

#include "Driver.h"
#include "Job.h"
#include "Scratch.h"

#include "QmAssert.h"
#include "QmTextFile.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"

#include <algorithm>
#include <elf.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <vector>
#include <sys/stat.h>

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
    std::string Base =
        IntermediateBase.empty() ? getBaseName(Current) : IntermediateBase;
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
    Job *Made = nullptr;
    switch (A->getPhase()) {
    case Phases::Preprocess:
      Made = new JobPreprocess(A->getInput(), A->getOutput(), A->getOptions());
      break;
    case Phases::Compile:
      Made = Compile =
          new JobCompile(A->getInput(), A->getOutput(), A->getOptions());
      break;
    case Phases::Assemble:
      if (Compile) {
        Compile->writeObject(A->getOutput(), A->getOptions());
        break;
      }
      Made = new JobAssemble(A->getInput(), A->getOutput(), A->getOptions());
      break;
    case Phases::Link:
      // All units are linked together by the link unit.
      break;
    case Phases::None:
      QM_UNREACHABLE("action without a phase");
    }
    if (Made) {
      Made->setSource(InputName);
      Jobs.push_back(Made);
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

// The output is written under its own name in a fresh folder beside it (one
// file system, so the rename is atomic) and renamed over the output name
// once complete. An output that exists and is no regular file (a device, a
// pipe) is written as it stands.
bool LinkUnit::linkInPlace() {
  struct stat Existing;
  if (lstat(LinkOutput.c_str(), &Existing) == 0 &&
      !S_ISREG(Existing.st_mode) && !S_ISLNK(Existing.st_mode))
    return Job->Execute();
  std::string Error;
  std::string Folder =
      scratch::makeFolder(scratch::folderOf(LinkOutput), Error);
  if (Folder.empty()) {
    llvm::errs() << "QMCOBOL : cannot write " << LinkOutput << " (" << Error
                 << ")\n";
    return false;
  }
  std::string Written = Folder + "/" + getFilePart(LinkOutput);
  scratch::track(Folder, true);
  scratch::track(Written, false);
  Job->setOutput(Written);
  bool Linked = Job->Execute();
  Job->setOutput(LinkOutput);
  if (Linked && std::rename(Written.c_str(), LinkOutput.c_str()) != 0) {
    llvm::errs() << "QMCOBOL : cannot write " << LinkOutput << " ("
                 << std::strerror(errno) << ")\n";
    Linked = false;
  }
  scratch::removeFolder(Folder);
  scratch::untrack(Written);
  scratch::untrack(Folder);
  return Linked;
}

bool LinkUnit::Execute(bool SaveTemporaries,
                       const std::list<qmcob::CompileUnit *> &Units) {
  QM_ASSERT(Job, "link unit executed before its job was built");
  bool Linked = linkInPlace();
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

namespace {

/// The compile options of a source after the first: without "-x" and
/// "--ouput-module" with its name, which speak of the whole output that the
/// first source alone stands for, and with "--no-file-entry": the output is
/// loaded by its own name, never by this source's file name (which another
/// source may share).
std::list<std::string>
laterSourceOptions(const std::list<std::string> &Options) {
  std::list<std::string> Kept;
  for (auto It = Options.begin(); It != Options.end(); ++It) {
    if (*It == "-x")
      continue;
    if (*It == "--ouput-module") {
      if (std::next(It) != Options.end())
        ++It;
      continue;
    }
    Kept.push_back(*It);
    // A value is never taken for an option ("--cpm-name -x").
    if (*It == "--cpm-name" && std::next(It) != Options.end())
      Kept.push_back(*++It);
  }
  Kept.push_back("--no-file-entry");
  return Kept;
}

/// The COBOL programs that an object file of the compiler defines: the
/// names of its exported markers "qmcob_program_" + name (Codegen marks
/// every program and ENTRY name that a CALL may reach, the main program's
/// too). Empty for a file that is no relocatable ELF object, or that cannot
/// be read.
std::vector<std::string> definedPrograms(const std::string &Object) {
  std::vector<std::string> Names;
  int Fd;
  size_t Size;
  if (qm::openTextFile(Object, Fd, Size) != qm::TextFile::Open)
    return Names;
  // Only the headers, the symbol tables and their strings are read: `Size`
  // bytes at `Offset`, all within the file, or false.
  auto readAt = [&](void *To, size_t Bytes, uint64_t Offset) {
    return Offset <= Size && Bytes <= Size - Offset &&
           pread(Fd, To, Bytes, static_cast<off_t>(Offset)) ==
               static_cast<ssize_t>(Bytes);
  };
  Elf64_Ehdr Header;
  std::vector<Elf64_Shdr> Sections;
  if (readAt(&Header, sizeof Header, 0) &&
      std::memcmp(Header.e_ident, ELFMAG, SELFMAG) == 0 &&
      Header.e_ident[EI_CLASS] == ELFCLASS64 && Header.e_type == ET_REL &&
      Header.e_shentsize == sizeof(Elf64_Shdr)) {
    Sections.resize(Header.e_shnum);
    if (!readAt(Sections.data(), Sections.size() * sizeof(Elf64_Shdr),
                Header.e_shoff))
      Sections.clear();
  }
  const llvm::StringRef Marker = "qmcob_program_";
  for (const Elf64_Shdr &Table : Sections) {
    if (Table.sh_type != SHT_SYMTAB || Table.sh_link >= Sections.size())
      continue;
    const Elf64_Shdr &Strings = Sections[Table.sh_link];
    if (Table.sh_size > Size || Strings.sh_size > Size)
      continue;
    std::vector<Elf64_Sym> Symbols(Table.sh_size / sizeof(Elf64_Sym));
    std::string Text(Strings.sh_size, '\0');
    if (!readAt(Symbols.data(), Symbols.size() * sizeof(Elf64_Sym),
                Table.sh_offset) ||
        !readAt(&Text[0], Text.size(), Strings.sh_offset))
      continue;
    for (const Elf64_Sym &Sym : Symbols) {
      if (ELF64_ST_BIND(Sym.st_info) != STB_GLOBAL ||
          Sym.st_shndx == SHN_UNDEF || Sym.st_name >= Text.size())
        continue;
      llvm::StringRef Name(Text.c_str() + Sym.st_name);
      if (Name.consume_front(Marker) && !Name.empty())
        Names.push_back(Name.str());
    }
  }
  close(Fd);
  return Names;
}

/// The name by which two paths of one file compare equal ("./a" and "a").
std::string comparableName(const std::string &Name) {
  llvm::SmallString<256> Path(Name);
  llvm::sys::path::remove_dots(Path, true);
  return std::string(Path.str());
}

} // namespace

int Driver::BuildCompilation() {
  if (InputFiles.empty()) {
    Err << "QMCOBOL : Input file must be specified.\n";
    return -1;
  }
  // Intermediate files go to a folder of this run's own, unless they are to
  // be kept: two compiles of one source never meet, and the source's folder
  // is only read.
  if (!SaveTemporaries) {
    std::string Error;
    TemporaryFolder = scratch::makeFolder("", Error);
    if (TemporaryFolder.empty()) {
      Err << "QMCOBOL : cannot make a folder for temporary files in " << Error
          << "\n";
      return -1;
    }
    // From here on a fatal signal (a broken pipe of the messages too)
    // leaves no private folder behind.
    scratch::arm();
    scratch::track(TemporaryFolder, true);
  }
  // Each unit's intermediate files get a name of their own: sources of one
  // name (from two folders, or a.cbl and a.cob) would otherwise write one
  // object twice and link it twice.
  std::set<std::string> Bases;
  auto claimBase = [&](const std::string &Folder, const std::string &Stem) {
    std::string Unique = Stem;
    for (int N = 2; !Bases.insert(comparableName(Folder + Unique)).second; ++N)
      Unique = Stem + "-" + std::to_string(N);
    return Folder + Unique;
  };
  // The first source makes the main program ("-x") or takes the output's
  // name as an entry ("-o"); the others are compiled as called programs.
  const std::list<std::string> LaterCompileOptions =
      laterSourceOptions(CompileOptions);
  bool SourceSeen = false;
  std::map<std::string, std::string> Identities;
  for (const std::string &Input : InputFiles) {
    // A file given twice is taken once: linked twice, each of its programs
    // would be defined twice.
    auto Seen = Identities.emplace(getFileIdentity(Input), Input);
    if (!Seen.second) {
      Err << "QMCOBOL : " << Input << " is given twice"
          << (Input == Seen.first->second ? "" : " (as " + Seen.first->second + ")")
          << ": it is taken once\n";
      continue;
    }
    // An input that is there but is no file (a device, a FIFO) is refused
    // before any job runs: a job would wait on it, or read it without end.
    if (qm::lookAtTextFile(Input) == qm::TextFile::NotText) {
      Err << "QMCOBOL : Input file (" << Input << ") is not a file of text\n";
      return -1;
    }
    auto *Unit = new CompileUnit(Input, FinalPhase);
    if (!PreprocessOptions.empty())
      Unit->setStartPhase(Phases::Preprocess);
    // A name that calls for no phase (prog.c, notes.txt) cannot be handled.
    Phases Start = Unit->getStartPhase(Input);
    if (Start == Phases::None) {
      Err << "QMCOBOL : Input file type is not recognized (" << Input << ")\n";
      return -1;
    }
    std::list<std::string> Compile =
        SourceSeen ? LaterCompileOptions : CompileOptions;
    SourceSeen |= Start < Phases::Assemble;
    if (Start < Phases::Link) {
      std::string Base = getBaseName(Input);
      std::string Stem = getFilePart(Base);
      std::string Folder = Base.substr(0, Base.size() - Stem.size());
      if (!TemporaryFolder.empty()) {
        Folder = TemporaryFolder + "/";
      } else if (!scratch::isWritable(scratch::folderOf(Input))) {
        Err << "QMCOBOL : " << scratch::folderOf(Input)
            << " cannot be written: the intermediate files of " << Input
            << " are kept in the current folder\n";
        Folder.clear();
        Compile.insert(Compile.end(), {"--temps-folder", "."});
      }
      Unit->setIntermediateBase(claimBase(Folder, Stem));
    }
    Unit->BuildAction(OutputName, BinaryType, PreprocessOptions, Compile,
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
  // From here on a fatal signal leaves neither the private folder (tracked
  // since it was made) nor a partial output behind.
  scratch::arm();
  if (!TemporaryFolder.empty()) {
    for (CompileUnit *Unit : CompileUnits)
      for (Action *A : Unit->getActions())
        if (A->getPhase() != Phases::Link)
          scratch::track(A->getOutput(), false);
  }
  int Result = 0;
  for (CompileUnit *Unit : CompileUnits)
    if (!Unit->Execute(SaveTemporaries)) {
      Result = -1;
      break;
    }
  if (Result == 0 && !programsDefinedOnce())
    Result = -1;
  if (Result == 0 && !Link->Execute(SaveTemporaries, CompileUnits))
    Result = -1;
  // Without "-o" the output of several sources bears the first one's name,
  // which the user may not expect.
  if (Result == 0 && OutputName.empty() &&
      std::count_if(CompileUnits.begin(), CompileUnits.end(),
                    [](CompileUnit *Unit) {
                      return Unit->getStartPhase(Unit->getInput()) <
                             Phases::Link;
                    }) > 1)
    Err << "QMCOBOL : the sources were linked into one output, named after "
           "the first: "
        << Link->getOutput() << "\n";
  removeTemporaryFolder();
  scratch::disarm();
  return Result;
}

// Two inputs that define one program (two sources of one PROGRAM-ID, the
// main program's among them) would link into an output that calls only one
// of them, or not link at all: they are refused, naming both and the
// program, before the link. The objects the compile jobs made are then
// removed as after a failed link.
bool Driver::programsDefinedOnce() {
  std::map<std::string, const std::string *> Owner;
  bool Once = true;
  for (CompileUnit *Unit : CompileUnits) {
    const std::string &Object = Unit->getActions().back()->getInput();
    for (const std::string &Name : definedPrograms(Object)) {
      auto Known = Owner.emplace(Name, &Unit->getInput());
      if (Known.second || *Known.first->second == Unit->getInput())
        continue;
      Err << "QMCOBOL : " << *Known.first->second << " and "
          << Unit->getInput() << " both hold the program " << Name << "\n";
      Once = false;
    }
  }
  if (!Once && !SaveTemporaries)
    for (CompileUnit *Unit : CompileUnits)
      if (Unit->getStartPhase(Unit->getInput()) < Phases::Link)
        llvm::sys::fs::remove(Unit->getActions().back()->getInput());
  return Once;
}

void Driver::removeTemporaryFolder() {
  if (TemporaryFolder.empty())
    return;
  scratch::removeFolder(TemporaryFolder);
  scratch::untrackAll();
  TemporaryFolder.clear();
}

Driver::~Driver() { removeTemporaryFolder(); }
