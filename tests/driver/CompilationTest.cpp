//===- CompilationTest.cpp - Compile units, actions and job arguments -----===//

#include "Compilation.h"
#include "Driver.h"
#include "Job.h"

#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <cstdlib>
#include <list>
#include <string>
#include <vector>

using namespace qmcob;
using Strings = std::list<std::string>;

namespace {

// Suffix matching ignores case and looks at the file part alone: "src.cbl/prog.c" is judged by its
// "c" and gets None, and "../src/prog" has no suffix and so counts as source. The match is not
// limited to the exact short forms either, as "prog.cobol" starts at Compile and "a.bcx" at
// Assemble.
TEST(DriverPhases, StartPhaseBySuffix) {
  struct {
    const char *Name;
    Phases Phase;
  } Cases[] = {
      {"prog.cob", Phases::Compile},     {"prog.COB", Phases::Compile},
      {"prog.cbl", Phases::Compile},     {"PROG.CBL", Phases::Compile},
      {"prog", Phases::Compile},         {"./prog", Phases::Compile},
      {"../src/prog", Phases::Compile},  {"prog.cobol", Phases::Compile},
      {"dir/prog.cbl", Phases::Compile}, {"prog.bc", Phases::Assemble},
      {"a.bcx", Phases::Assemble},       {"prog.o", Phases::Link},
      {"libx.so", Phases::Link},         {"prog.c", Phases::None},
      {"notes.txt", Phases::None},       {"src.cbl/prog.c", Phases::None},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(findStartPhase(C.Name), C.Phase);
    // A unit built afresh for this name has no start phase set, so getStartPhase has to work from
    // the name and must agree with findStartPhase.
    CompileUnit Unit(C.Name, Phases::Link);
    EXPECT_EQ(Unit.getStartPhase(C.Name), C.Phase);
  }

  // A start phase once set is kept whatever the name.
  CompileUnit Unit("prog.o", Phases::Link);
  // By its name "prog.o" would start at Link, as the table above shows, so a Preprocess answer can
  // come from nowhere but this call.
  Unit.setStartPhase(Phases::Preprocess);
  EXPECT_EQ(Unit.getStartPhase("prog.o"), Phases::Preprocess);

  EXPECT_EQ(getNextPhase(Phases::Preprocess), Phases::Compile);
  EXPECT_EQ(getNextPhase(Phases::Compile), Phases::Assemble);
  EXPECT_EQ(getNextPhase(Phases::Assemble), Phases::Link);
  // Link is its own successor. A loop that steps with getNextPhase therefore needs its own stop at
  // Link, since the value never moves past it.
  EXPECT_EQ(getNextPhase(Phases::Link), Phases::Link);
}

// The base name keeps the directory and loses the last suffix, while the file part loses the
// directory and keeps the suffix. A dot in a directory is no suffix, so "../a.b/prog" stays whole,
// and "x.tar.gz" gives up ".gz" alone. An empty name gives two empty results.
TEST(DriverPhases, BaseNames) {
  struct {
    const char *Name, *Base, *File;
  } Cases[] = {
      {"prog.cbl", "prog", "prog.cbl"},
      {"dir/prog.cbl", "dir/prog", "prog.cbl"},
      {"prog", "prog", "prog"},
      {"./prog", "./prog", "prog"},
      {"../a.b/prog", "../a.b/prog", "prog"},
      {"x.tar.gz", "x.tar", "x.tar.gz"},
      {"", "", ""},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(getBaseName(C.Name), C.Base);
    EXPECT_EQ(getFilePart(C.Name), C.File);
  }
}

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
  // A null Value removes the variable instead of setting it, which lets a test run as if the user
  // had never defined it.
  ScopedEnvironment(const char *Name, const char *Value) : Name(Name) {
    // The old value is copied into a string before the environment is changed, because the pointer
    // from getenv may not survive setenv or unsetenv.
    if (const char *Old = std::getenv(Name))
      Saved = Old, WasSet = true;
    if (Value)
      setenv(Name, Value, 1);
    else
      unsetenv(Name);
  }
  // Objects in one scope are destroyed in reverse order, so two of them on the same name would
  // still unwind to the first value.
  ~ScopedEnvironment() {
    if (WasSet)
      setenv(Name, Saved.c_str(), 1);
    else
      unsetenv(Name);
  }

private:
  // Held as a bare pointer and used again in the destructor, so the text must outlive the object.
  // The callers here pass string literals.
  const char *Name;
  std::string Saved;
  // Tells a variable that was set to an empty string from one that was not set at all; Saved is
  // empty in both cases.
  bool WasSet = false;
};

/// A job as its program name followed by its arguments.
Strings describe(const Job &J) {
  // Line is a copy, so putting the program name in front leaves the job's own argument list as it
  // was.
  Strings Line = J.getArguments();
  Line.push_front(J.getProgramName());
  return Line;
}

/// Name with the driver's private folder shown as "@T".
std::string shown(const Driver &D, std::string Name) {
  const std::string &Folder = D.getTemporaryFolder();
  // The slash is part of the match, so folder "/tmp/q" does not claim "/tmp/q1/a.o". For
  // "/tmp/q/a.o" the first 6 characters go and "@T/a.o" is left. Without the test for an empty
  // folder, every absolute path would match the lone "/" and "/tmp/a.bc" would turn into
  // "@T/tmp/a.bc".
  if (!Folder.empty() && Name.rfind(Folder + "/", 0) == 0)
    Name = "@T" + Name.substr(Folder.size());
  return Name;
}

/// Parses and builds; the jobs of every unit in order, then the link job.
std::vector<Strings> buildJobs(const Strings &Arguments, std::string &Err) {
  std::string Out;
  llvm::raw_string_ostream OutStream(Out), ErrStream(Err);
  // The streams are declared before the driver that is given them, so they outlive it. ErrStream
  // writes into the caller's string and is destroyed on return, which leaves Err complete when the
  // caller reads it.
  Driver D(Arguments, OutStream, ErrStream);
  std::vector<Strings> Jobs;
  // Building is tried only after parsing has succeeded. A failure in either step returns an empty
  // list, and the reason is then found in Err.
  if (D.ParsingArgumentList() != 0 || D.BuildCompilation() != 0)
    return Jobs;
  for (CompileUnit *Unit : D.getCompileUnits())
    for (Job *J : Unit->getJobs())
      Jobs.push_back(describe(*J));
  Jobs.push_back(describe(*D.getLinkUnit()->getJob()));
  // The private folder's name is replaced while the driver still exists, since shown asks it for
  // the folder. The expected lists can then be fixed text.
  for (Strings &J : Jobs)
    for (std::string &A : J)
      A = shown(D, A);
  return Jobs;
}

TEST(DriverCompilation, JobArguments) {
  // A fixed home makes the "-L/opt/qm/lib" of the link line predictable on any machine.
  ScopedEnvironment Home("QMCOB_HOME", "/opt/qm");
  // The order matters to the linker. Between push-state and pop-state, --no-as-needed keeps the
  // libraries listed there as dependencies even if no symbol of theirs is used; after pop-state
  // the former setting holds again, so the user's own libraries are not affected.
  const Strings RuntimeLibs = {"-L/opt/qm/lib",
                               "-lqmcobRTL",
                               "-lqmcobReport",
                               "-Wl,--push-state,--no-as-needed",
                               "-lvextfh",
                               "-lvextsm",
                               "-lvextcon",
                               "-lqmcomcallparm",
                               "-lqmcobcpm",
                               "-Wl,--pop-state",
                               "-rdynamic",
#ifdef QMCOB_SANITIZE_LINK
                               "-fsanitize=address,undefined",
#endif
  };
  // Puts "gcc" first, then the objects and output options, the runtime libraries, and last the
  // user's libraries. Both lists are taken by value, so the inserts change nothing outside. For
  // "-x" with "-lm", the head is the object with "-o prog" and the tail is "-lm".
  auto link = [&](Strings Head, Strings Tail = {}) {
    Head.insert(Head.begin(), "gcc");
    Head.insert(Head.end(), RuntimeLibs.begin(), RuntimeLibs.end());
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
  };
  // A source's compile job writes its object itself; llc runs only for
  // bitcode the user gives.
  const char *Pic = "-relocation-model=pic", *Obj = "-filetype=obj";

  // The lists are compared in order, so a moved argument fails as surely as a missing one. Without
  // "-o" the output is named after the first input, less its directory and last suffix:
  // "libx.so.1" gives "libx.so" and so "liblibx.so.so". Intermediate names that would meet are
  // numbered by folder: three inputs called "p" become p, p-2 and p-3 in the private folder, but
  // with --save-temps "/tmp/a.cbl" keeps "a" because it lies elsewhere.
  struct {
    const char *What;
    Strings Arguments;
    std::vector<Strings> Jobs;
  } Cases[] = {
      // Intermediate files lie in the run's private folder (@T), the output
      // in the current folder or where -o puts it.
      {"a shared object named after the source",
       {"prog.cbl"},
       {{"qmcbc", "-i", "prog.cbl", "-o", "@T/prog.bc", "--object",
         "@T/prog.o"},
        link({"@T/prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
      {"an executable in the current directory",
       {"-x", "dir/prog.cbl", "-O2", "-lm"},
       {{"qmcbc", "-i", "dir/prog.cbl", "-o", "@T/prog.bc", "-x", "--object",
         "@T/prog.o", "-O2"},
        link({"@T/prog.o", "-o", "prog"}, {"-lm"})}},
      {"the output name; bitcode and objects given by the user",
       {"-o", "x.so", "a.cbl", "b.bc", "c.o", "libd.so", "--trace"},
       {{"qmcbc", "-i", "a.cbl", "-o", "@T/a.bc", "--ouput-module", "x.so",
         "--trace", "--object", "@T/a.o"},
        {"llc", Pic, Obj, "b.bc", "-o", "@T/b.o"},
        link({"@T/a.o", "@T/b.o", "c.o", "libd.so", "-o", "x.so", "-fPIC",
              "-shared"})}},
      {"the preprocessor first with -ms",
       {"-ms", "prog.cbl", "-g"},
       {{"qmcbpp", "-ms", "-i", "prog.cbl", "-o", "@T/prog.cobi"},
        {"qmcbc", "-i", "@T/prog.cobi", "-o", "@T/prog.bc", "-g", "--object",
         "@T/prog.o", "-O0"},
        link({"@T/prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
      {"with -ms every input starts at the preprocessor",
       {"-ms", "a.txt", "-ms", "b.cbl"},
       {{"qmcbpp", "-ms", "-i", "a.txt", "-o", "@T/a.cobi"},
        {"qmcbc", "-i", "@T/a.cobi", "-o", "@T/a.bc", "--object", "@T/a.o"},
        {"qmcbpp", "-ms", "-i", "b.cbl", "-o", "@T/b.cobi"},
        {"qmcbc", "-i", "@T/b.cobi", "-o", "@T/b.bc", "--no-file-entry",
         "--object", "@T/b.o"},
        link({"@T/a.o", "@T/b.o", "-o", "liba.so", "-fPIC", "-shared"})}},
      {"a shared object with a version, and -ms before it",
       {"libx.so.1", "-ms", "y.so"},
       {{"qmcbpp", "-ms", "-i", "libx.so.1", "-o", "@T/libx.so.cobi"},
        {"qmcbc", "-i", "@T/libx.so.cobi", "-o", "@T/libx.so.bc", "--object",
         "@T/libx.so.o"},
        {"qmcbpp", "-ms", "-i", "y.so", "-o", "@T/y.cobi"},
        {"qmcbc", "-i", "@T/y.cobi", "-o", "@T/y.bc", "--no-file-entry",
         "--object", "@T/y.o"},
        link({"@T/libx.so.o", "@T/y.o", "-o", "liblibx.so.so", "-fPIC",
              "-shared"})}},
      {"a shared object with a version",
       {"a.cbl", "libx.so.1"},
       {{"qmcbc", "-i", "a.cbl", "-o", "@T/a.bc", "--object", "@T/a.o"},
        link({"@T/a.o", "libx.so.1", "-o", "liba.so", "-fPIC", "-shared"})}},
      {"a name whose only dot is in its directory",
       {"./prog"},
       {{"qmcbc", "-i", "./prog", "-o", "@T/prog.bc", "--object",
         "@T/prog.o"},
        link({"@T/prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
      {"sources of one name from two folders",
       {"a/p.cbl", "b/p.cbl", "p.bc"},
       {{"qmcbc", "-i", "a/p.cbl", "-o", "@T/p.bc", "--object", "@T/p.o"},
        {"qmcbc", "-i", "b/p.cbl", "-o", "@T/p-2.bc", "--no-file-entry",
         "--object", "@T/p-2.o"},
        {"llc", Pic, Obj, "p.bc", "-o", "@T/p-3.o"},
        link({"@T/p.o", "@T/p-2.o", "@T/p-3.o", "-o", "libp.so", "-fPIC",
              "-shared"})}},
      // "-x" and "-o" speak of the whole output: the first source alone
      // makes the main program or takes the output's name as an entry, and
      // the later sources get no entry of their file's name.
      {"an executable of several sources",
       {"-x", "MAIN.cbl", "SUB1.cbl", "SUB2.cbl", "-o", "app"},
       {{"qmcbc", "-i", "MAIN.cbl", "-o", "@T/MAIN.bc", "-x", "--ouput-module",
         "app", "--object", "@T/MAIN.o"},
        {"qmcbc", "-i", "SUB1.cbl", "-o", "@T/SUB1.bc", "--no-file-entry",
         "--object", "@T/SUB1.o"},
        {"qmcbc", "-i", "SUB2.cbl", "-o", "@T/SUB2.bc", "--no-file-entry",
         "--object", "@T/SUB2.o"},
        link({"@T/MAIN.o", "@T/SUB1.o", "@T/SUB2.o", "-o", "app"})}},
      {"a module of several sources after an object; an option's value",
       {"-o", "libm.so", "a.o", "-g", "b.cbl", "c.cbl", "--cpm-name", "-x"},
       {{"qmcbc", "-i", "b.cbl", "-o", "@T/b.bc", "--ouput-module", "libm.so",
         "-g", "--cpm-name", "-x", "--object", "@T/b.o", "-O0"},
        {"qmcbc", "-i", "c.cbl", "-o", "@T/c.bc", "-g", "--cpm-name", "-x",
         "--no-file-entry", "--object", "@T/c.o", "-O0"},
        link({"a.o", "@T/b.o", "@T/c.o", "-o", "libm.so", "-fPIC",
              "-shared"})}},
      {"kept temporaries of sources of one name in one folder",
       {"--save-temps", "a.cbl", "./a.cob", "/tmp/a.cbl"},
       {{"qmcbc", "-i", "a.cbl", "-o", "a.bc", "--save-temps", "--object",
         "a.o"},
        {"qmcbc", "-i", "./a.cob", "-o", "./a-2.bc", "--save-temps",
         "--no-file-entry", "--object", "./a-2.o"},
        {"qmcbc", "-i", "/tmp/a.cbl", "-o", "/tmp/a.bc", "--save-temps",
         "--no-file-entry", "--object", "/tmp/a.o"},
        link({"a.o", "./a-2.o", "/tmp/a.o", "-o", "liba.so", "-fPIC",
              "-shared"})}},
      {"kept temporaries lie beside the source",
       {"--save-temps", "-x", "/tmp/prog.cbl", "b.bc"},
       {{"qmcbc", "-i", "/tmp/prog.cbl", "-o", "/tmp/prog.bc", "--save-temps",
         "-x", "--object", "/tmp/prog.o"},
        {"llc", Pic, Obj, "b.bc"},
        link({"/tmp/prog.o", "b.o", "-o", "prog"})}},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    std::string Err;
    // This line has to run before the check of Err, which buildJobs fills. When a build fails the
    // job list is empty and the next check prints the driver's message.
    EXPECT_EQ(buildJobs(C.Arguments, Err), C.Jobs);
    EXPECT_EQ(Err, "");
  }
}

// Actions are finer than jobs. A source still has separate compile and assemble actions here,
// although JobArguments shows a single qmcbc job writing both the bitcode and the object.
TEST(DriverCompilation, ActionChains) {
  ScopedEnvironment Home("QMCOB_HOME", "/opt/qm");
  struct {
    Strings Arguments;
    // The phase is the number of its Phases value, 1 for Preprocess up to 4 for Link, so
    // reordering that enum changes these strings. Nothing follows the last ">" unless "-o" names
    // the output.
    std::vector<std::string> Chain; // phase:input>output, every unit
  } Cases[] = {
      {{"dir/prog.cbl"},
       {"2:dir/prog.cbl>@T/prog.bc", "3:@T/prog.bc>@T/prog.o",
        "4:@T/prog.o>"}},
      {{"-ms", "prog.cbl", "-o", "out.so"},
       {"1:prog.cbl>@T/prog.cobi", "2:@T/prog.cobi>@T/prog.bc",
        "3:@T/prog.bc>@T/prog.o", "4:@T/prog.o>out.so"}},
      {{"p.bc", "q.o"}, {"3:p.bc>@T/p.o", "4:@T/p.o>", "4:q.o>"}},
      {{"--save-temps", "/tmp/prog.cbl"},
       {"2:/tmp/prog.cbl>/tmp/prog.bc", "3:/tmp/prog.bc>/tmp/prog.o",
        "4:/tmp/prog.o>"}},
  };
  for (const auto &C : Cases) {
    Driver D(C.Arguments, llvm::nulls(), llvm::nulls());
    // A failed ASSERT leaves the whole test, so BuildCompilation is not called on a command line
    // that did not parse.
    ASSERT_EQ(D.ParsingArgumentList(), 0);
    ASSERT_EQ(D.BuildCompilation(), 0);
    std::vector<std::string> Chain;
    for (CompileUnit *Unit : D.getCompileUnits())
      for (Action *A : Unit->getActions())
        Chain.push_back(std::to_string(static_cast<int>(A->getPhase())) + ":" +
                        shown(D, A->getInput()) + ">" +
                        shown(D, A->getOutput()));
    EXPECT_EQ(Chain, C.Chain);
  }
}

// These command lines parse without error and are refused only when the compilation is built. In
// the overwrite rows a file to be written has the name of an input: "a.cbl" with kept temporaries
// would write "a.bc", and "-x a.cbl" would write the executable "a". In the "-lm" row, "x.a"
// follows "-L" and becomes a library, which leaves no input.
TEST(DriverCompilation, RefusedBuilds) {
  struct {
    Strings Arguments;
    const char *Home;
    const char *Message;
    // Rows that leave this out run with TMPDIR unset, so a setting on the machine cannot change
    // their result.
    const char *Tmp = nullptr;
  } Cases[] = {
      {{"-x"}, "/opt/qm", "QMCOBOL : Input file must be specified.\n"},
      {{"-lm", "-L/opt/lib", "x.a"},
       "/opt/qm",
       "QMCOBOL : Input file must be specified.\n"},
      {{"prog.cbl", "notes.txt"},
       "/opt/qm",
       "QMCOBOL : Input file type is not recognized (notes.txt)\n"},
      // Kept intermediate files lie beside the source, where they may meet
      // the user's files.
      {{"--save-temps", "a.cbl", "a.bc"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a.bc)\n"},
      {{"--save-temps", "a.o", "a.cbl"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a.o)\n"},
      {{"--save-temps", "-ms", "p.cobi"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (p.cobi)\n"},
      {{"-x", "a.cbl", "a"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a)\n"},
      {{"prog.cbl"}, nullptr, ""}, // "can't find QMCOB_HOME" on the terminal
      {{"prog.cbl"},
       "/opt/qm",
       "QMCOBOL : cannot make a folder for temporary files in "
       "/nonexistent-qmcob: No such file or directory\n",
       "/nonexistent-qmcob"},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Message);
    // Both variables are set before the driver is made and restored at the end of the pass, after
    // the driver is gone, so one row's settings do not reach the next.
    ScopedEnvironment Home("QMCOB_HOME", C.Home);
    ScopedEnvironment Tmp("TMPDIR", C.Tmp);
    std::string Err;
    llvm::raw_string_ostream ErrStream(Err);
    Driver D(C.Arguments, llvm::nulls(), ErrStream);
    ASSERT_EQ(D.ParsingArgumentList(), 0);
    // Any output is thrown away; the return value and the exact error text, line end included, are
    // what count.
    EXPECT_EQ(D.BuildCompilation(), -1);
    EXPECT_EQ(ErrStream.str(), C.Message);
  }
}

} // namespace
