//===- Driver.cpp - The qmcob command line
//---------------------------------===//
//
// Sorting the arguments into the options of each phase, the directives files
// of "--DIR", and the help and version texts.
//
//===----------------------------------------------------------------------===//

#include "Driver.h"

#include "DriverVersion.h"
#include "QmTextFile.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <iterator>

using namespace qmcob;

namespace {

/// The version number in the help and version texts.
const char *const CompilerVersion = "4";

/// An option that is passed on to qmcbc, possibly under another name.
struct PassedOnOption {
  const char *Argument;
  const char *Passed;
};

const PassedOnOption PassedOnOptions[] = {
    {"--trace", "--trace"},
    {"--force-trace", "--force-trace"},
    {"--force-trace2", "--force-trace"},
    {"--enable-debug", "--enable-debug"},
    {"--mfscale", "--mfscale"},
    {"--time-stamp", "--time-stamp"},
    {"--check-index", "--index-check"},
    {"--dateproc", "--dateproc"},
    {"--notrunc", "--notrunc"},
    {"--check-file-id", "--check-file-id"},
    {"--enable-qmasm", "--enable-qmasm"},
    {"--dual-var", "--dual-var"},
    {"--init-space", "--init-space"},
    {"--ptr-redef", "--ptr-redef"},
    {"-pp", "-pp"},
    {"--enable-osvs", "--enable-osvs"},
    {"--enable-rw", "--enable-rw"},
    {"--enable-cbltdli", "--enable-cbltdli"},
    {"--enable-aertdli", "--enable-aertdli"},
};

/// The name qmcbc receives for a passed-on option, or null.
const char *findPassedOnOption(llvm::StringRef Argument) {
  for (const PassedOnOption &Option : PassedOnOptions)
    if (Argument == Option.Argument)
      return Option.Passed;
  return nullptr;
}

const char *const HelpLines[] = {
    "Usage : qmcob [options] file_name",
    "Options:",
    "  -o <filename> \t: Specify output file name",
    "  -U            \t: Make output file as shared object file",
    "  -l<library>   \t: Search the library file when linking",
    "  -L<dir>       \t: Add directory to be searched for -l",
    "  -g            \t: Compile debugging mode",
    "  --version     \t: Display compiler version information",
    "  --save-temps  \t: Save intermediate files",
    "  --time-stamp  \t: Display current time",
    "  --trace       \t: Allow READY/RESET TRACE statement",
    "  --notrunc     \t: Do not truncate exceed digit when USAGE is "
    "COMP,COMP-4, "
    "or BINARY",
    "  --force-trace \t: Apply READY TRACE statement with the beginning of the "
    "program",
    "  --enable-debug\t: Enable debugging message",
    "  --enable-qmasm\t: Enable QMASM features",
    "  --enable-osvs \t: Enable OSVS Cobol features",
    "  --enable-rw   \t: Enable Report Writer features",
    "  --enable-cbltdli\t: Add a parameter-counting parameter in every CBLTDLI "
    "call",
    "  --enable-aertdli\t: Add a parameter-counting parameter in every AERTDLI "
    "call",
    "  --check-file-id\t: Check when the file name is distinguished from "
    "PROGRAM ID",
    "  --check-index\t: Check when the ouccurs's index over than max / min",
    "  --init-space  \t: Initialize space variable initial value",
    "  --DIR <filename>\t: Get the QMCOBOL option from specified file name",
    "  --cpm-name <filename>\t: Set cpm name",
    "  --ptr-redef   \t: Modify redefine subject item if redefine object has "
    "USAGE POINTER",
};

} // namespace

std::string qmcob::getFileIdentity(const std::string &Name) {
  llvm::sys::fs::UniqueID ID;
  if (llvm::sys::fs::getUniqueID(Name, ID))
    return "name:" + Name;
  return std::to_string(ID.getDevice()) + ":" + std::to_string(ID.getFile());
}

Driver::Driver(std::list<std::string> Arguments)
    : Driver(std::move(Arguments), llvm::outs(), llvm::errs()) {}

Driver::Driver(std::list<std::string> Arguments, llvm::raw_ostream &Out,
               llvm::raw_ostream &Err)
    : Arguments(std::move(Arguments)), Out(Out), Err(Err) {
  ArgumentOrigins.assign(this->Arguments.size(), -1);
}

int Driver::ParsingArgumentList() {
  if (Arguments.empty()) {
    Arguments.push_back("-h");
    ArgumentOrigins.push_back(-1);
  }

  // Whether file arguments name files of the library directory (after "-L").
  bool LibraryMode = false;
  std::string LibraryDirectory;
  // The option that chose the kind of output ("-x" or "-U"), if any: the
  // other one is refused rather than taken over it, since a shared object
  // linked under a program's name dies when it is run.
  const char *BinaryTypeOption = nullptr;
  auto chooseBinaryType = [&](DriverBinaryType Type, const char *Option) {
    if (BinaryTypeOption && Type != BinaryType) {
      Err << "QMCOBOL : " << BinaryTypeOption << " and " << Option
          << " cannot be given together\n";
      return false;
    }
    BinaryTypeOption = Option;
    BinaryType = Type;
    return true;
  };

  // The list grows while it is read ("--DIR"); list iterators stay valid.
  auto It = Arguments.begin();
  auto OriginIt = ArgumentOrigins.begin();
  // Moves to the value after the current option; null, after the Missing
  // message, when there is none.
  auto takeValue = [&](const char *Missing) -> const std::string * {
    if (std::next(It) == Arguments.end()) {
      Err << Missing;
      return nullptr;
    }
    ++It;
    ++OriginIt;
    return &*It;
  };

  for (; It != Arguments.end(); ++It, ++OriginIt) {
    const std::string Argument = *It;
    const int Origin = *OriginIt;
    llvm::StringRef Arg(Argument);

    if (Arg.startswith("-l")) {
      if (Arg.size() < 3) {
        Err << "QMCOBOL : -l must be specified with library file name\n";
        return -1;
      }
      LinkOptions.push_back(Argument);
      continue;
    }
    if (Arg.startswith("-L")) {
      if (Arg.size() < 3) {
        Err << "QMCOBOL : -L must be specified with library path\n";
        return -1;
      }
      LinkOptions.push_back(Argument);
      LibraryDirectory = Argument.substr(2);
      LibraryMode = true;
      continue;
    }
    if (Arg == "-ms") {
      const std::string *Input =
          takeValue("QMCOBOL : -ms must be specified with Input file name\n");
      if (!Input)
        return -1;
      InputFiles.push_back(*Input);
      // The preprocessor is told once, however many inputs it gets.
      if (PreprocessOptions.empty())
        PreprocessOptions.push_back("-ms");
      continue;
    }
    if (Arg == "-U") {
      if (!chooseBinaryType(DriverBinaryType::SharedObject, "-U"))
        return -1;
      continue;
    }
    if (!Arg.startswith("-")) {
      // Source and bitcode files stay inputs; other files after "-L" are
      // taken from the library directory.
      if (LibraryMode && !isCompiledInput(Argument))
        LinkOptions.push_back(LibraryDirectory + Argument);
      else
        InputFiles.push_back(Argument);
      continue;
    }
    if (Arg == "-O0" || Arg == "-O1" || Arg == "-O2" || Arg == "-O3") {
      OptimisationOptions.push_back(Argument);
      continue;
    }
    if (Arg == "-o") {
      const std::string *Name =
          takeValue("QMCOBOL : -o must be specified with Output file name\n");
      if (!Name)
        return -1;
      OutputName = *Name;
      CompileOptions.insert(CompileOptions.end(), {"--ouput-module", *Name});
      continue;
    }
    if (Arg == "-x") {
      if (!chooseBinaryType(DriverBinaryType::Executable, "-x"))
        return -1;
      CompileOptions.push_back("-x");
      continue;
    }
    if (Arg == "-h") {
      printHelp();
      return -1;
    }
    if (Arg == "--version") {
      printVersion();
      return -1;
    }
    if (Arg == "--save-temps") {
      SaveTemporaries = true;
      CompileOptions.push_back("--save-temps");
      continue;
    }
    if (const char *Passed = findPassedOnOption(Arg)) {
      CompileOptions.push_back(Passed);
      continue;
    }
    if (Arg.startswith("--yearwindow")) {
      CompileOptions.push_back(Argument);
      continue;
    }
    if (Arg == "-g") {
      CompileOptions.push_back("-g");
      OptimisationOptions.push_back("-O0");
      continue;
    }
    if (Arg == "--cpm-name") {
      const std::string *Name =
          takeValue("QMCOBOL : --cpm-name must be specified with cpm name\n");
      if (!Name)
        return -1;
      CompileOptions.insert(CompileOptions.end(), {"--cpm-name", *Name});
      continue;
    }
    if (Arg == "--DIR") {
      const std::string *Name =
          takeValue("QMCOBOL : --DIR must be specified with input file name\n");
      if (!Name)
        return -1;
      if (readDirectivesFile(*Name, Origin) < 0)
        return -1;
      continue;
    }
    Err << "QMCOBOL: invalid option specified (" << Argument << ")\n";
    return -1;
  }
  return 0;
}

int Driver::readDirectivesFile(const std::string &Name, int Origin) {
  std::string Text;
  switch (qm::readTextFile(Name, Text)) {
  case qm::TextFile::Open:
    break;
  case qm::TextFile::NotText:
    Err << "QMCOBOL : DIRECTIVES file (" << Name << ") is not a file of text\n";
    return -1;
  case qm::TextFile::Missing:
    Err << "QMCOBOL : Error opening specified DIRECTIVES file\n";
    return -1;
  }

  // A file read again along its own chain of "--DIR" would grow the
  // argument list without end.
  std::string Identity = getFileIdentity(Name);
  for (int Chain = Origin; Chain >= 0; Chain = DirectivesFiles[Chain].Parent) {
    if (DirectivesFiles[Chain].Identity == Identity) {
      Err << "QMCOBOL : DIRECTIVES file includes itself (" << Name << ")\n";
      return -1;
    }
  }
  int Self = static_cast<int>(DirectivesFiles.size());
  DirectivesFiles.push_back({Identity, Origin});

  // One argument per line, blanks included; text after the last line end is
  // not a line.
  llvm::StringRef Rest = Text;
  for (size_t End = Rest.find('\n'); End != llvm::StringRef::npos;
       End = Rest.find('\n')) {
    Arguments.push_back(Rest.substr(0, End).str());
    ArgumentOrigins.push_back(Self);
    Rest = Rest.substr(End + 1);
  }
  return 0;
}

void Driver::printHelp() {
  Out << "Quillmark COBOL Compiler " << CompilerVersion << " \n";
  for (const char *Line : HelpLines)
    Out << Line << "\n";
  Out.flush();
}

void Driver::printVersion() {
  Out << "Quillmark COBOL Compiler " << CompilerVersion << " \n";
  Out << "Revision : " << QMCOB_DRIVER_REVISION << "\n";
  Out << "CommitID : " << llvm::StringRef(QMCOB_DRIVER_COMMIT_ID).take_front(7)
      << "\n";
  Out.flush();
}
