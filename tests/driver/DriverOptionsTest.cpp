//===- DriverOptionsTest.cpp - The qmcob command line ---------------------===//

#include "Driver.h"

#include "ScratchDir.h"

#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <list>
#include <string>

using namespace qmcob;
using Strings = std::list<std::string>;

namespace {

/// What one ParsingArgumentList left behind.
struct Parsed {
  int Status;
  std::string Out;
  std::string Err;
  // One list for each destination of an option: the preprocessor, the compiler, the optimisation
  // level and the link. They are held by value, so they can be read after the driver is gone.
  Strings Inputs, Preprocess, Compile, Optimisation, Link;
  std::string OutputName;
  DriverBinaryType Type;
  bool Save;
};

// The lists are collected even when parsing fails. DirectivesFiles relies on this to see how far a
// refused command line got.
Parsed parse(const Strings &Arguments) {
  std::string Out, Err;
  llvm::raw_string_ostream OutStream(Out), ErrStream(Err);
  Driver D(Arguments, OutStream, ErrStream);
  int Status = D.ParsingArgumentList();
  // Both streams may hold text back, so they are flushed before Out and Err are copied into the
  // result below.
  OutStream.flush();
  ErrStream.flush();
  // The values go in by position. Five neighbouring members share one type, so two getters in the
  // wrong order would still compile and show up only as failing tests.
  return {Status,
          Out,
          Err,
          D.getInputFiles(),
          D.getPreprocessOptions(),
          D.getCompileOptions(),
          D.getOptimisationOptions(),
          D.getLinkOptions(),
          D.getOutputName(),
          D.getBinaryType(),
          D.isSaveTemporaries()};
}

// Rows are filled by position, with the five lists in the same order as in Parsed; an empty list
// must be written out as {}.
struct AcceptedCase {
  const char *What;
  Strings Arguments;
  Strings Inputs, Preprocess, Compile, Optimisation, Link;
  std::string OutputName;
  DriverBinaryType Type;
  bool Save;
};

const DriverBinaryType Shared = DriverBinaryType::SharedObject;
const DriverBinaryType Exe = DriverBinaryType::Executable;

// Options keep the order of the command line, and repeats are kept too. "-g" adds its "-O0" at the
// place where it stands, so "-O2 -g -O3" gives -O2, -O0, -O3. A library name is joined to the "-L"
// directory as plain text: "/opt/lib" and "libx.a" make "/opt/liblibx.a". After "-ms", "-x" is
// stored as a file name, so the type stays a shared object and no compile option appears.
const AcceptedCase AcceptedCases[] = {
    {"one source",
     {"prog.cbl"},
     {"prog.cbl"},
     {},
     {},
     {},
     {},
     "",
     Shared,
     false},
    {"output name passed on as the module name",
     {"-o", "x.so", "a.cbl", "b.cbl"},
     {"a.cbl", "b.cbl"},
     {},
     {"--ouput-module", "x.so"},
     {},
     {},
     "x.so",
     Shared,
     false},
    {"-o twice: the later name, both module names",
     {"-o", "a", "p.cbl", "-o", "b"},
     {"p.cbl"},
     {},
     {"--ouput-module", "a", "--ouput-module", "b"},
     {},
     {},
     "b",
     Shared,
     false},
    {"-x twice: one kind of output",
     {"-x", "p.cbl", "-x"},
     {"p.cbl"},
     {},
     {"-x", "-x"},
     {},
     {},
     "",
     Exe,
     false},
    {"-U twice: one kind of output",
     {"-U", "-U", "p.cbl"},
     {"p.cbl"},
     {},
     {},
     {},
     {},
     "",
     Shared,
     false},
    {"rewritten compile options",
     {"--check-index", "--force-trace2", "--force-trace", "p.cbl"},
     {"p.cbl"},
     {},
     {"--index-check", "--force-trace", "--force-trace"},
     {},
     {},
     "",
     Shared,
     false},
    {"compile options passed on unchanged",
     {"--trace",
      "--enable-debug",
      "--mfscale",
      "--time-stamp",
      "--dateproc",
      "--yearwindow=1950",
      "--notrunc",
      "--check-file-id",
      "--enable-qmasm",
      "--dual-var",
      "--init-space",
      "--ptr-redef",
      "-pp",
      "--enable-osvs",
      "--enable-rw",
      "--enable-cbltdli",
      "--enable-aertdli",
      "--cpm-name",
      "CP037",
      "p.cbl"},
     {"p.cbl"},
     {},
     {"--trace", "--enable-debug", "--mfscale", "--time-stamp", "--dateproc",
      "--yearwindow=1950", "--notrunc", "--check-file-id", "--enable-qmasm",
      "--dual-var", "--init-space", "--ptr-redef", "-pp", "--enable-osvs",
      "--enable-rw", "--enable-cbltdli", "--enable-aertdli", "--cpm-name",
      "CP037"},
     {},
     {},
     "",
     Shared,
     false},
    {"-g forces -O0 for llc",
     {"-O2", "-g", "-O3", "p.cbl"},
     {"p.cbl"},
     {},
     {"-g"},
     {"-O2", "-O0", "-O3"},
     {},
     "",
     Shared,
     false},
    {"--save-temps",
     {"--save-temps", "p.cbl"},
     {"p.cbl"},
     {},
     {"--save-temps"},
     {},
     {},
     "",
     Shared,
     true},
    {"short library options",
     {"-lm", "-L.", "p.cbl"},
     {"p.cbl"},
     {},
     {},
     {},
     {"-lm", "-L."},
     "",
     Shared,
     false},
    {"files after -L: libraries join the directory, sources stay inputs",
     {"a.cbl", "-L/opt/lib/", "libx.a", "b.CBL", "c.o", "d.bc", "-lx"},
     {"a.cbl", "b.CBL", "d.bc"},
     {},
     {},
     {},
     {"-L/opt/lib/", "/opt/lib/libx.a", "/opt/lib/c.o", "-lx"},
     "",
     Shared,
     false},
    {"no separator is added to the library directory",
     {"-L/opt/lib", "libx.a", "prog.cbl"},
     {"prog.cbl"},
     {},
     {},
     {},
     {"-L/opt/lib", "/opt/liblibx.a"},
     "",
     Shared,
     false},
    {"-ms takes the next argument as input whatever it is",
     {"-ms", "-x", "p.cbl"},
     {"-x", "p.cbl"},
     {"-ms"},
     {},
     {},
     {},
     "",
     Shared,
     false},
    {"several -ms tell the preprocessor once",
     {"-ms", "a.cbl", "-ms", "b.cbl"},
     {"a.cbl", "b.cbl"},
     {"-ms"},
     {},
     {},
     {},
     "",
     Shared,
     false},
};

TEST(DriverOptions, AcceptedCommandLines) {
  for (const AcceptedCase &C : AcceptedCases) {
    SCOPED_TRACE(C.What);
    Parsed P = parse(C.Arguments);
    EXPECT_EQ(P.Status, 0);
    // An accepted command line prints nothing on either stream, so stray text fails the case even
    // when the parsed values are right.
    EXPECT_EQ(P.Err, "");
    EXPECT_EQ(P.Out, "");
    EXPECT_EQ(P.Inputs, C.Inputs);
    EXPECT_EQ(P.Preprocess, C.Preprocess);
    EXPECT_EQ(P.Compile, C.Compile);
    EXPECT_EQ(P.Optimisation, C.Optimisation);
    EXPECT_EQ(P.Link, C.Link);
    EXPECT_EQ(P.OutputName, C.OutputName);
    EXPECT_EQ(P.Type, C.Type);
    EXPECT_EQ(P.Save, C.Save);
  }
}

struct RefusedCase {
  Strings Arguments;
  const char *Message;
};

// Messages are compared whole, and the prefix differs: "QMCOBOL:" without a blank for an invalid
// option, "QMCOBOL :" for the rest. "--index-check" is refused here although AcceptedCases shows
// it as the compiler's form of "--check-index"; users must give the latter. A clash of "-x" and
// "-U" names the one given first, first.
const RefusedCase RefusedCases[] = {
    {{"-l"}, "QMCOBOL : -l must be specified with library file name\n"},
    {{"p.cbl", "-L"}, "QMCOBOL : -L must be specified with library path\n"},
    {{"-ms"}, "QMCOBOL : -ms must be specified with Input file name\n"},
    {{"p.cbl", "-o"}, "QMCOBOL : -o must be specified with Output file name\n"},
    {{"--DIR"}, "QMCOBOL : --DIR must be specified with input file name\n"},
    {{"p.cbl", "--cpm-name"},
     "QMCOBOL : --cpm-name must be specified with cpm name\n"},
    {{"--DIR", "/nonexistent/directives"},
     "QMCOBOL : Error opening specified DIRECTIVES file\n"},
    {{"p.cbl", "--index-check"},
     "QMCOBOL: invalid option specified (--index-check)\n"},
    {{"-O4", "p.cbl"}, "QMCOBOL: invalid option specified (-O4)\n"},
    {{"-"}, "QMCOBOL: invalid option specified (-)\n"},
    {{"-i", "p.cbl"}, "QMCOBOL: invalid option specified (-i)\n"},
    // An executable and a shared object at once, in either order.
    {{"-x", "-U", "p.cbl"}, "QMCOBOL : -x and -U cannot be given together\n"},
    {{"-U", "p.cbl", "-o", "app", "-x"},
     "QMCOBOL : -U and -x cannot be given together\n"},
    {{"-x", "-x", "-U", "p.cbl"},
     "QMCOBOL : -x and -U cannot be given together\n"},
};

TEST(DriverOptions, RefusedCommandLines) {
  for (const RefusedCase &C : RefusedCases) {
    SCOPED_TRACE(C.Message);
    Parsed P = parse(C.Arguments);
    EXPECT_EQ(P.Status, -1);
    EXPECT_EQ(P.Err, C.Message);
    EXPECT_EQ(P.Out, "");
  }
}

// Help and version also return -1, so the status alone does not mean an error; the empty error
// text tells them apart. An empty command line prints the help, and with "--version -h" the
// version wins.
TEST(DriverOptions, HelpAndVersion) {
  struct {
    Strings Arguments;
    const char *Begins;
  } Cases[] = {
      {{}, "Quillmark COBOL Compiler 4 \nUsage : qmcob [options] file_name\n"},
      {{"p.cbl", "-h", "-x"},
       "Quillmark COBOL Compiler 4 \nUsage : qmcob [options] file_name\n"},
      {{"--version", "-h"}, "Quillmark COBOL Compiler 4 \nRevision : "},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Begins);
    Parsed P = parse(C.Arguments);
    EXPECT_EQ(P.Status, -1);
    EXPECT_EQ(P.Err, "");
    // Only the start is compared, since what follows differs between help and version; on failure
    // the whole text is printed.
    EXPECT_EQ(P.Out.rfind(C.Begins, 0), 0u) << P.Out;
  }

  Parsed Help = parse({});
  EXPECT_NE(Help.Out.find("  --ptr-redef   \t: Modify redefine subject item "
                          "if redefine object has USAGE POINTER\n"),
            std::string::npos);
  // Counts every line of the help text, so adding or removing an option's line there means
  // changing this number.
  EXPECT_EQ(std::count(Help.Out.begin(), Help.Out.end(), '\n'), 26);

  Parsed Version = parse({"--version"});
  // FullMatch covers the whole text, so an extra line after the commit also fails. The class
  // belongs to an internal namespace of GoogleTest, which gives no promise to keep it stable.
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      Version.Out, "Quillmark COBOL Compiler 4 \nRevision : [0-9]+\n"
                   "CommitID : [0-9a-f]{7}\n"))
      << Version.Out;
}

TEST(DriverOptions, DirectivesFiles) {
  ScratchDir Dir;
  // Everything below reads files from this folder, so the test stops here if it could not be made.
  ASSERT_FALSE(Dir.path().empty());
  const std::string LongName(120, 'n');
  std::string Options = Dir.write("options", "-x\n-g\n");
  std::string Unended = Dir.write("unended", "-x\n-g");
  std::string Blanks = Dir.write("blanks", "-o name\n");
  std::string Long = Dir.write("long", LongName + ".cbl\n");
  std::string Empty = Dir.write("empty", "\n");
  // The file has to contain its own path before it exists, so the path is asked for first. The
  // check further down needs it to be the same text that write returns.
  std::string Self = Dir.write("self", "-g\n--DIR\n" + Dir.path("self") + "\n");
  // Names a file that is written on the next line. This is no problem, as nothing is read until
  // parse runs, and the two then form the loop first, second, first.
  std::string First = Dir.write("first", "--DIR\n" + Dir.path("second") + "\n");
  Dir.write("second", "-g\n--DIR\n" + First + "\n");
  std::string Nested = Dir.write("nested", "--DIR\n" + Options + "\n");

  // The lines are taken after every argument already on the command line.
  Parsed P = parse({"--DIR", Options, "p.cbl"});
  EXPECT_EQ(P.Status, 0);
  EXPECT_EQ(P.Inputs, Strings({"p.cbl"}));
  EXPECT_EQ(P.Compile, Strings({"-x", "-g"}));
  // "-g" read from a file has the same side effect as on the command line: it adds "-O0".
  EXPECT_EQ(P.Optimisation, Strings({"-O0"}));
  EXPECT_EQ(P.Type, DriverBinaryType::Executable);

  // A directives file cannot turn an executable into a shared object.
  P = parse({"p.cbl", "-U", "--DIR", Options});
  EXPECT_EQ(P.Status, -1);
  // "-U" comes first in the message because the file's "-x" is met after it.
  EXPECT_EQ(P.Err, "QMCOBOL : -U and -x cannot be given together\n");

  // Text after the last line end is no line.
  P = parse({"p.cbl", "--DIR", Unended});
  EXPECT_EQ(P.Status, 0);
  EXPECT_EQ(P.Compile, Strings({"-x"}));

  // A line is one argument, blanks and all.
  P = parse({"p.cbl", "--DIR", Blanks});
  EXPECT_EQ(P.Status, -1);
  // Had the line been split at the blank, "name" would have been taken as the output name and the
  // parse accepted.
  EXPECT_EQ(P.Err, "QMCOBOL: invalid option specified (-o name)\n");

  // Lines of any length are read whole.
  P = parse({"--DIR", Long});
  EXPECT_EQ(P.Status, 0);
  EXPECT_EQ(P.Inputs, Strings({LongName + ".cbl"}));

  // An empty line is an empty file name; after -L, the directory alone.
  P = parse({"--DIR", Empty});
  EXPECT_EQ(P.Inputs, Strings({""}));
  P = parse({"-L/opt/lib/", "--DIR", Empty});
  EXPECT_EQ(P.Link, Strings({"-L/opt/lib/", "/opt/lib/"}));

  // One file may be read more than once, but never along its own chain.
  P = parse({"p.cbl", "--DIR", Options, "--DIR", Nested});
  EXPECT_EQ(P.Status, 0);
  // Options is read once directly and once through Nested, which doubles its two lines. The second
  // "-x" asks for the same kind of output and so raises no clash.
  EXPECT_EQ(P.Compile, Strings({"-x", "-g", "-x", "-g"}));
  P = parse({"p.cbl", "--DIR", Self});
  EXPECT_EQ(P.Status, -1);
  // A single "-g" shows that the repeat is caught before the file's lines are taken a second time.
  EXPECT_EQ(P.Compile, Strings({"-g"}));
  EXPECT_EQ(P.Err,
            "QMCOBOL : DIRECTIVES file includes itself (" + Self + ")\n");
  P = parse({"p.cbl", "--DIR", First});
  EXPECT_EQ(P.Status, -1);
  // The message names the file that closes the loop, which is First, and not the second file whose
  // line asked for it.
  EXPECT_EQ(P.Err,
            "QMCOBOL : DIRECTIVES file includes itself (" + First + ")\n");
}

} // namespace
