// The command line of xmlqmminer and one run.
#include "RedoziVero.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>

#include "CobolParser.h"
#include "XMLInfoEmitter.h"
#include "XmlqmminerVersion.h"

namespace tarpan {

namespace {

const char *const Rule = "-----------------------------------------------------";

// Shared by the help and version texts, so both open with the same three lines; each caller adds
// its own closing Rule.
std::string headLines() {
  return std::string("------------------- COBOL PARSER --------------------\n") +
         "Version    : " + XMLQMMINER_VERSION + "\n" +
         "Commit Tag : " + XMLQMMINER_COMMIT + "\n";
}

// True when both names are one existing file.
bool sameFile(const std::string &a, const std::string &b) {
  // Device and inode are compared instead of the names, so "a.cbl", "./a.cbl" and a link to it
  // count as one file. A name that stat cannot find gives false, which lets a new output file
  // through.
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// While the document is to go to the standard output, whatever the parse
// and the passes print there (their warnings) goes to the standard error
// stream, so that the standard output holds the document alone.
class WarningsToStderr {
public:
  explicit WarningsToStderr(bool on) {
    if (!on)
      return;
    // Text already buffered belongs to the real standard output, so it must leave before
    // descriptor 1 is pointed elsewhere.
    flushBoth();
    Saved = dup(STDOUT_FILENO);
    // When the redirection fails, the saved copy is closed and Saved returns to -1, so restore()
    // has nothing to undo.
    if (Saved >= 0 && dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
      close(Saved);
      Saved = -1;
    }
  }
  ~WarningsToStderr() { restore(); }
  void restore() {
    // A negative Saved means nothing is redirected. This lets process() restore early and the
    // destructor call it again without effect.
    if (Saved < 0)
      return;
    // Warnings still in the buffers must go out while descriptor 1 is the error stream, or they
    // would land in the document.
    flushBoth();
    dup2(Saved, STDOUT_FILENO);
    close(Saved);
    Saved = -1;
  }

private:
  // C++ streams and C stdio can buffer separately, so both are emptied.
  static void flushBoth() {
    std::cout.flush();
    std::fflush(stdout);
  }
  int Saved = -1;
};

} // namespace

std::string helpText() {
  return headLines() +
         "------------------- OPTION LIST  --------------------\n"
         "--help                : show this message\n"
         "--version             : show version information\n"
         "-i [input file name]  : specify input file\n"
         "-o [output file name] : specify output file, if file name is "
         "stdout then emit result into standard output\n"
         "-copyroot [copy directory name]   : specify parent directory of "
         "copybook directories\n"
         "-remove-loc=[true, false]         : remove location "
         "attribute(default is true) \n"
         "-rw : parse cobol report writer\n"
         "-osvs : parse os/vs cobol\n"
         "-vf : variable-format option (extend maximum source line)\n"
         "-ignorecase : find copyobject regardless of case\n" +
         Rule + "\n";
}

std::string versionText() { return headLines() + Rule + "\n"; }

// Only records the options in members for process() to act on; 0, or -1 for an unknown option, a
// missing value or an empty command line.
int RedoziVero::parseArguments(int argc, char **argv) {
  auto invalid = []() {
    std::cerr << "invalid option" << std::endl;
    return -1;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "-i" || arg == "-v") {
      // -i and -v share one input slot: "-i a -v b" is refused at -v, as is a second -i after a
      // named file.
      if (!InputFileName.empty() || !InfoXMLFileName.empty() || !hasValue)
        return invalid();
      if (arg == "-i") {
        InputFileName = argv[++i];
        XMLInfoEmit = true;
      } else {
        InfoXMLFileName = argv[++i];
        VariableInfo = true;
      }
    } else if (arg == "-o" || arg == "-c" || arg == "-copyroot") {
      if (!hasValue)
        return invalid();
      // The next argument is taken as it stands, even with a leading dash. A repeated -o replaces
      // the name, while -c and -copyroot add to the list in command-line order.
      std::string value = argv[++i];
      if (arg == "-o")
        OutputFileName = value;
      else if (arg == "-c")
        CopyLibList.push_back(value);
      else
        setChildDirectories(value);
    } else if (arg == "-remove-loc=false") {
      XMLInfoRemoveLoc = false;
    } else if (arg == "-remove-loc=true") {
      XMLInfoRemoveLoc = true;
    } else if (arg == "--version") {
      PrintVersion = true;
    } else if (arg == "--help") {
      PrintHelp = true;
    } else if (arg == "-fujitsu") {
      Fujitsu = true;
    } else if (arg == "-rw") {
      ReportWriter = true;
    } else if (arg == "-vf") {
      VariableFormat = true;
    } else if (arg == "-osvs") {
      OSVS = true;
    } else if (arg == "-ignorecase") {
      IgnoreCase = true;
    } else if (arg == "-ts") {
      TraceScanner = true;
    } else if (arg == "-tp") {
      TraceParser = true;
    } else if (arg == "-op") {
      ParseOnly = true;
    } else if (arg == "-sql") {
      EmitEXECSQL = true;
    } else {
      return invalid();
    }
  }
  return argc > 1 ? 0 : -1;
}

// Adds the parent itself, then its direct subdirectories in the order readdir gives them; deeper
// levels are not visited.
void RedoziVero::setChildDirectories(std::string parent) {
  CopyLibList.push_back(parent);
  DIR *d = opendir(parent.c_str());
  if (!d)
    return;
  while (dirent *e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
      continue;
    std::string path = parent + "/" + e->d_name;
    // Opening the entry is the directory test, so plain files and directories that cannot be
    // opened are left out.
    if (DIR *sub = opendir(path.c_str())) {
      closedir(sub);
      CopyLibList.push_back(path);
    }
  }
  closedir(d);
}

int RedoziVero::process() {
  if (PrintVersion) {
    std::cout << versionText() << std::flush;
    return 0;
  }
  if (PrintHelp) {
    std::cout << helpText() << std::flush;
    return 0;
  }
  // The document must never replace its own source.
  std::string output =
      XMLInfoEmitter::outputName(InputFileName, OutputFileName);
  // Checked before the parse, so a refused run writes nothing. The name "stdout" means the stream
  // and is not compared.
  if (output != "stdout" && sameFile(output, InputFileName)) {
    std::cerr << "[REDOZIVERO][XML]-E-: the output file is the input file: "
              << output << std::endl;
    return -1;
  }

  CobolParser parser;
  XMLInfoEmitter emitter;
  // Returns that skip restore() rely on this object's destructor to put the standard output back.
  WarningsToStderr warnings(output == "stdout");
  int r = parser.ParseCobol(InputFileName.c_str(), CopyLibList, TraceScanner,
                            TraceParser, Fujitsu, ReportWriter, VariableFormat,
                            OSVS, IgnoreCase);
  // Only negative results stop here. A positive one goes on, and the modes below fail by
  // themselves if there is no program.
  if (r < 0) {
    warnings.restore();
    emitter.processErrorCase(InputFileName, parser.getMissingCopybooks(),
                             parser.getParseErrors(), OutputFileName);
    return r;
  }
  // A parse that built no program (an input that could not be read, a text
  // that is no program) fails in every mode.
  if (ParseOnly)
    return parser.getRoot() ? 0 : -31;
  // -op is tested first, so given with -sql it wins and nothing is listed. The listing goes to
  // std::cout, hence the restore before it.
  if (EmitEXECSQL) {
    warnings.restore();
    return parser.EmitSqlOnly() < 0 ? -21 : 0;
  }
  if (parser.Analyze(passErrorOption()) < 0)
    return -31;
  warnings.restore();
  return emitter.process(parser.getRoot(), InputFileName, OutputFileName,
                         XMLInfoRemoveLoc);
}

} // namespace tarpan
