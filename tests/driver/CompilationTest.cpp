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
    CompileUnit Unit(C.Name, Phases::Link);
    EXPECT_EQ(Unit.getStartPhase(C.Name), C.Phase);
  }

  // A start phase once set is kept whatever the name.
  CompileUnit Unit("prog.o", Phases::Link);
  Unit.setStartPhase(Phases::Preprocess);
  EXPECT_EQ(Unit.getStartPhase("prog.o"), Phases::Preprocess);

  EXPECT_EQ(getNextPhase(Phases::Preprocess), Phases::Compile);
  EXPECT_EQ(getNextPhase(Phases::Compile), Phases::Assemble);
  EXPECT_EQ(getNextPhase(Phases::Assemble), Phases::Link);
  EXPECT_EQ(getNextPhase(Phases::Link), Phases::Link);
}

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
  ScopedEnvironment(const char *Name, const char *Value) : Name(Name) {
    if (const char *Old = std::getenv(Name))
      Saved = Old, WasSet = true;
    if (Value)
      setenv(Name, Value, 1);
    else
      unsetenv(Name);
  }
  ~ScopedEnvironment() {
    if (WasSet)
      setenv(Name, Saved.c_str(), 1);
    else
      unsetenv(Name);
  }

private:
  const char *Name;
  std::string Saved;
  bool WasSet = false;
};

/// A job as its program name followed by its arguments.
Strings describe(const Job &J) {
  Strings Line = J.getArguments();
  Line.push_front(J.getProgramName());
  return Line;
}

/// Parses and builds; the jobs of every unit in order, then the link job.
std::vector<Strings> buildJobs(const Strings &Arguments, std::string &Err) {
  std::string Out;
  llvm::raw_string_ostream OutStream(Out), ErrStream(Err);
  Driver D(Arguments, OutStream, ErrStream);
  std::vector<Strings> Jobs;
  if (D.ParsingArgumentList() != 0 || D.BuildCompilation() != 0)
    return Jobs;
  for (CompileUnit *Unit : D.getCompileUnits())
    for (Job *J : Unit->getJobs())
      Jobs.push_back(describe(*J));
  Jobs.push_back(describe(*D.getLinkUnit()->getJob()));
  return Jobs;
}

TEST(DriverCompilation, JobArguments) {
  ScopedEnvironment Home("QMCOB_HOME", "/opt/qm");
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
  auto link = [&](Strings Head, Strings Tail = {}) {
    Head.insert(Head.begin(), "gcc");
    Head.insert(Head.end(), RuntimeLibs.begin(), RuntimeLibs.end());
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
  };
  // A source's compile job writes its object itself; llc runs only for
  // bitcode the user gives.
  const char *Pic = "-relocation-model=pic", *Obj = "-filetype=obj";

  struct {
    const char *What;
    Strings Arguments;
    std::vector<Strings> Jobs;
  } Cases[] = {
      {"a shared object named after the source",
       {"prog.cbl"},
       {{"qmcbc", "-i", "prog.cbl", "-o", "prog.bc", "--object", "prog.o"},
        link({"prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
      {"an executable in the current directory",
       {"-x", "dir/prog.cbl", "-O2", "-lm"},
       {{"qmcbc", "-i", "dir/prog.cbl", "-o", "dir/prog.bc", "-x", "--object",
         "dir/prog.o", "-O2"},
        link({"dir/prog.o", "-o", "prog"}, {"-lm"})}},
      {"the output name; bitcode and objects given by the user",
       {"-o", "x.so", "a.cbl", "b.bc", "c.o", "libd.so", "--trace"},
       {{"qmcbc", "-i", "a.cbl", "-o", "a.bc", "--ouput-module", "x.so",
         "--trace", "--object", "a.o"},
        {"llc", Pic, Obj, "b.bc"},
        link({"a.o", "b.o", "c.o", "libd.so", "-o", "x.so", "-fPIC",
              "-shared"})}},
      {"the preprocessor first with -ms",
       {"-ms", "prog.cbl", "-g"},
       {{"qmcbpp", "-ms", "-i", "prog.cbl", "-o", "prog.cobi"},
        {"qmcbc", "-i", "prog.cobi", "-o", "prog.bc", "-g", "--object",
         "prog.o", "-O0"},
        link({"prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
      {"with -ms every input starts at the preprocessor",
       {"-ms", "a.txt", "-ms", "b.cbl"},
       {{"qmcbpp", "-ms", "-i", "a.txt", "-o", "a.cobi"},
        {"qmcbc", "-i", "a.cobi", "-o", "a.bc", "--object", "a.o"},
        {"qmcbpp", "-ms", "-i", "b.cbl", "-o", "b.cobi"},
        {"qmcbc", "-i", "b.cobi", "-o", "b.bc", "--object", "b.o"},
        link({"a.o", "b.o", "-o", "liba.so", "-fPIC", "-shared"})}},
      {"a shared object with a version, and -ms before it",
       {"libx.so.1", "-ms", "y.so"},
       {{"qmcbpp", "-ms", "-i", "libx.so.1", "-o", "libx.so.cobi"},
        {"qmcbc", "-i", "libx.so.cobi", "-o", "libx.so.bc", "--object",
         "libx.so.o"},
        {"qmcbpp", "-ms", "-i", "y.so", "-o", "y.cobi"},
        {"qmcbc", "-i", "y.cobi", "-o", "y.bc", "--object", "y.o"},
        link({"libx.so.o", "y.o", "-o", "liblibx.so.so", "-fPIC", "-shared"})}},
      {"a shared object with a version",
       {"a.cbl", "libx.so.1"},
       {{"qmcbc", "-i", "a.cbl", "-o", "a.bc", "--object", "a.o"},
        link({"a.o", "libx.so.1", "-o", "liba.so", "-fPIC", "-shared"})}},
      {"a name whose only dot is in its directory",
       {"./prog"},
       {{"qmcbc", "-i", "./prog", "-o", "./prog.bc", "--object", "./prog.o"},
        link({"./prog.o", "-o", "libprog.so", "-fPIC", "-shared"})}},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    std::string Err;
    EXPECT_EQ(buildJobs(C.Arguments, Err), C.Jobs);
    EXPECT_EQ(Err, "");
  }
}

TEST(DriverCompilation, ActionChains) {
  ScopedEnvironment Home("QMCOB_HOME", "/opt/qm");
  struct {
    Strings Arguments;
    std::vector<std::string> Chain; // phase:input>output, every unit
  } Cases[] = {
      {{"dir/prog.cbl"},
       {"2:dir/prog.cbl>dir/prog.bc", "3:dir/prog.bc>dir/prog.o",
        "4:dir/prog.o>"}},
      {{"-ms", "prog.cbl", "-o", "out.so"},
       {"1:prog.cbl>prog.cobi", "2:prog.cobi>prog.bc", "3:prog.bc>prog.o",
        "4:prog.o>out.so"}},
      {{"p.bc", "q.o"}, {"3:p.bc>p.o", "4:p.o>", "4:q.o>"}},
  };
  for (const auto &C : Cases) {
    Driver D(C.Arguments, llvm::nulls(), llvm::nulls());
    ASSERT_EQ(D.ParsingArgumentList(), 0);
    ASSERT_EQ(D.BuildCompilation(), 0);
    std::vector<std::string> Chain;
    for (CompileUnit *Unit : D.getCompileUnits())
      for (Action *A : Unit->getActions())
        Chain.push_back(std::to_string(static_cast<int>(A->getPhase())) + ":" +
                        A->getInput() + ">" + A->getOutput());
    EXPECT_EQ(Chain, C.Chain);
  }
}

TEST(DriverCompilation, RefusedBuilds) {
  struct {
    Strings Arguments;
    const char *Home;
    const char *Message;
  } Cases[] = {
      {{"-x"}, "/opt/qm", "QMCOBOL : Input file must be specified.\n"},
      {{"-lm", "-L/opt/lib", "x.a"},
       "/opt/qm",
       "QMCOBOL : Input file must be specified.\n"},
      {{"prog.cbl", "notes.txt"},
       "/opt/qm",
       "QMCOBOL : Input file type is not recognized (notes.txt)\n"},
      {{"a.cbl", "a.bc"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a.bc)\n"},
      {{"a.o", "a.cbl"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a.o)\n"},
      {{"-ms", "p.cobi"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (p.cobi)\n"},
      {{"-x", "a.cbl", "a"},
       "/opt/qm",
       "QMCOBOL : Input file would be overwritten (a)\n"},
      {{"prog.cbl"}, nullptr, ""}, // "can't find QMCOB_HOME" on the terminal
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Message);
    ScopedEnvironment Home("QMCOB_HOME", C.Home);
    std::string Err;
    llvm::raw_string_ostream ErrStream(Err);
    Driver D(C.Arguments, llvm::nulls(), ErrStream);
    ASSERT_EQ(D.ParsingArgumentList(), 0);
    EXPECT_EQ(D.BuildCompilation(), -1);
    EXPECT_EQ(ErrStream.str(), C.Message);
  }
}

} // namespace
