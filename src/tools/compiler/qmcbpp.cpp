// qmcbpp: writes the expanded source of one COBOL program through the source
// emitter, or, with "-ms", hands its arguments to the source converter.
#include "ConfigFile.h"

#include "SizeCalculator.h"
#include "SourceEmitter.h"
#include "SqlAnalyzer.h"
#include "StructureMaker.h"
#include "TarpanFactory.h"
#include "VariableResolver.h"

#include "llvm/ADT/StringRef.h"
#include "llvm/Support/Program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

bool idms = false;
bool only_pp = false;
char *input_file_name = nullptr;
char *output_file_name = nullptr;
std::list<std::string> copypath_list;
bool option_osvs = false;
bool option_report_writer = false;
bool option_declare = false;
bool option_declare2 = false;
bool option_seq_ebcdic = false;

void print_help() {
  std::printf("Quillmark COBOL Preprocessor %s \n", "4");
  static const char *const Lines[] = {
      "Usage : qmcbpp -i file_name [options] ",
      "Options:",
      "  -o <filename> \t: Specify output file name",
      "  -copypath <path> \t: Add single copybook path to find the copybook",
      "  --enable-osvs \t: Enable OSVS Cobol features",
      "  --enable-rw \t: Enable IBM REPORT WRITER features",
      "  --enable-declare \t: Insert 'EXEC SQL DECLARE' before/after EXEC SQL "
      "INCLUDE statement",
      "  --enable-declare2 \t: Insert 'EXEC SQL DECLARE' before/after DataItem "
      "which is used by EXEC SQL statement",
      "  --collating-seq-ebcdic\t: Set collating sequence to EBCDIC ",
  };
  for (const char *Line : Lines)
    std::printf("%s\n", Line);
}

// The options that only set a flag.
struct FlagOption {
  const char *Name;
  bool *Flag;
};
const FlagOption FlagOptions[] = {
    {"--enable-osvs", &option_osvs},
    {"--enable-rw", &option_report_writer},
    {"--enable-declare", &option_declare},
    {"--enable-declare2", &option_declare2},
    {"--collating-seq-ebcdic", &option_seq_ebcdic},
};

// compile.conf as read, for its warnings once the command line is known.
Json::Value Config;
ConfigSource ConfigText;

// False when compile.conf is there but is refused (it is no file of text,
// or not valid JSON).
bool set_cbpp_config_option() {
  switch (loadConfigFile("qmcbpp", Config, ConfigText)) {
  case ConfigFile::Absent:
    return true;
  case ConfigFile::Refused:
    return false;
  case ConfigFile::Read:
    break;
  }
  std::string Value;
  if (configValueText(Config, "ENABLE_REPORT_WRITER", Value))
    option_report_writer = Value.compare(0, 2, "ON") == 0;
  if (configValueText(Config, "ENABLE_OSVS", Value))
    option_osvs = Value.compare(0, 2, "ON") == 0;
  if (configValueText(Config, "COLLATING_SEQUENCE", Value))
    option_seq_ebcdic = Value.compare(0, 6, "EBCDIC") == 0;
  return true;
}

int invalid() {
  std::fprintf(stderr, "qmcbpp - invalid compile option\n");
  return -1;
}

// Reads the command line. In "-ms" mode "-ms" and every later argument go to
// the forwarded vector, from its first place on.
int qmcbpp_parse_args(int argc, char **argv, char **forwarded) {
  int Forwarded = 0;
  for (int I = 1; I < argc; ++I) {
    const char *Arg = argv[I];
    if (idms) {
      forwarded[Forwarded++] = argv[I];
      continue;
    }
    if (std::strcmp(Arg, "-ms") == 0) {
      idms = true;
      forwarded[Forwarded++] = argv[I];
      continue;
    }
    if (std::strcmp(Arg, "-i") == 0) {
      only_pp = true;
      if (input_file_name || I + 1 >= argc)
        return invalid();
      input_file_name = argv[++I];
      continue;
    }
    if (std::strcmp(Arg, "-o") == 0) {
      if (output_file_name || I + 1 >= argc)
        return invalid();
      output_file_name = argv[++I];
      continue;
    }
    if (std::strcmp(Arg, "-copypath") == 0) {
      if (I + 1 >= argc)
        return invalid();
      copypath_list.push_back(argv[++I]);
      continue;
    }
    bool Known = false;
    for (const FlagOption &O : FlagOptions)
      if (std::strcmp(Arg, O.Name) == 0) {
        *O.Flag = true;
        Known = true;
      }
    if (Known)
      continue;
    if (std::strcmp(Arg, "-h") == 0) {
      print_help();
      return -1;
    }
    return invalid();
  }
  return 0;
}

// Runs the converter with the forwarded arguments; its status, or -1.
int runConverter(char **forwarded) {
  const char *Home = std::getenv("QMCONV_HOME");
  if (!Home) {
    std::fprintf(stderr, "can't find evironment path 'QMCONV_HOME'.\n");
    return -1;
  }
  std::string Path = std::string(Home) + "/bin/qmconv";
  std::vector<llvm::StringRef> Args;
  for (char **A = forwarded; *A; ++A)
    Args.push_back(*A);
  std::string ErrorText;
  bool ExecutionFailed = false;
  int Result = llvm::sys::ExecuteAndWait(Path, Args, llvm::None, {}, 0, 0,
                                         &ErrorText, &ExecutionFailed);
  if (ExecutionFailed) {
    std::fprintf(stderr, "can't run %s: %s\n", Path.c_str(),
                 ErrorText.c_str());
    return -1;
  }
  return Result;
}

// Runs one parse-tree pass; true when it reported an error.
template <class Pass> bool passFails(Pass &pass, tarpan::Program *tree) {
  pass.handle(tree);
  return pass.isErrorOccured();
}

} // namespace

int main(int argc, char **argv) {
  std::vector<char *> Forwarded(static_cast<size_t>(argc > 0 ? argc : 1),
                                nullptr);
  if (argc <= 2) {
    print_help();
    return -1;
  }
  if (!set_cbpp_config_option())
    return -1;
  if (qmcbpp_parse_args(argc, argv, Forwarded.data()) < 0)
    return -1;
  if (idms)
    return runConverter(Forwarded.data());
  // The settings are not used in "-ms" mode; qmcbc warns of them there.
  warnConfigKeys("qmcbpp", ConfigText, Config,
                 {"ENABLE_REPORT_WRITER", "ENABLE_OSVS", "COLLATING_SEQUENCE"});
  if (!only_pp)
    return 1;

  tarpan::TarpanFactory Factory;
  Factory.setReportWriter(option_report_writer);
  Factory.setReportWriterOption("--enable-rw");
  Factory.setClassicCobol(option_osvs);
  Factory.setUppercase(true);
  Factory.setDeclareOption(option_declare);
  if (!copypath_list.empty())
    Factory.setCopyLibList(copypath_list);
  if (int Rc = Factory.createParseTree(input_file_name)) {
    std::fprintf(stderr, "Return Value => %d\n", Rc);
    return -1;
  }
  tarpan::Program *Tree = Factory.getProgram();
  if (!Tree)
    return -1;

  std::string BaseName = tarpan::getSourceBaseName(input_file_name);
  std::string OutputName = output_file_name ? output_file_name : "";
  tarpan::SourceEmitter Emitter;
  Emitter.DeclareOption = option_declare;
  Emitter.DeclareData = option_declare2;
  Emitter.CreateCollSeq = option_seq_ebcdic;

  // The declare-data mode writes the storage sections from the structure
  // maker's lists and frames the items that the SQL analyzer marks, so the
  // passes run for either declare option.
  if (option_declare || option_declare2) {
    tarpan::StructureMaker Maker(false);
    tarpan::VariableResolver Resolver(false);
    tarpan::SizeCalculator Sizes(false);
    if (passFails(Maker, Tree) || passFails(Resolver, Tree) ||
        passFails(Sizes, Tree))
      return -1;
    tarpan::SqlAnalyzer Sql(Resolver, false, false);
    if (passFails(Sql, Tree))
      return -1;
  }
  if (Emitter.emitSource(Tree, BaseName.c_str(), OutputName) != 0)
    return -1;
  return 0;
}
