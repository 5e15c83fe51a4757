//===- DriverRunTest.cpp - qmcob running its child processes -------------===//
//
// Runs the qmcob program in a scratch directory against a staged suite home
// whose qmcbc and qmcbpp log their arguments (CompilerDouble.cpp); llc (run
// by the driver for bitcode inputs, by the stand-in qmcbc for its objects)
// and gcc are the real ones.
//
//===----------------------------------------------------------------------===//

#include "ScratchDir.h"

#include "llvm/ADT/Optional.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/Program.h"

#include "gtest/gtest.h"

#include <csignal>
#include <cstdlib>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const std::string Home = DRIVER_TEST_HOME;
const std::string Qmcbc = Home + "/bin/qmcbc";

struct RunResult {
  int Status;
  std::string Out;
  std::string Err;
};

class DriverRun : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Dir.path().empty());
    char Buffer[4096];
    ASSERT_NE(getcwd(Buffer, sizeof Buffer), nullptr);
    OldDir = Buffer;
    ASSERT_EQ(chdir(Dir.path().c_str()), 0);
    setenv("QMCOB_HOME", Home.c_str(), 1);
    setenv("LLVM_HOME", DRIVER_TEST_LLVM_HOME, 1);
    setenv("QMCOB_TEST_LOG", Dir.path("log").c_str(), 1);
    unsetenv("QMCOB_TEST_FAIL");
    unsetenv("QMCOB_TEST_CRASH");
    unsetenv("QMCOB_TEST_SLEEP");
    // Private folders are made here, so that what is left can be seen.
    llvm::sys::fs::create_directory(Dir.path("tmp"));
    setenv("TMPDIR", Dir.path("tmp").c_str(), 1);
  }
  void TearDown() override { (void)chdir(OldDir.c_str()); }

  /// Runs qmcob with the arguments; its streams land in files of the
  /// scratch directory.
  RunResult run(const std::vector<std::string> &Arguments) {
    std::vector<llvm::StringRef> Argv = {QMCOB_PROGRAM};
    Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
    std::string OutFile = Dir.path("stdout"), ErrFile = Dir.path("stderr");
    // The redirections do not truncate what an earlier run left.
    llvm::sys::fs::remove(OutFile);
    llvm::sys::fs::remove(ErrFile);
    llvm::Optional<llvm::StringRef> Redirects[] = {llvm::StringRef(""),
                                                   llvm::StringRef(OutFile),
                                                   llvm::StringRef(ErrFile)};
    int Status =
        llvm::sys::ExecuteAndWait(QMCOB_PROGRAM, Argv, llvm::None, Redirects);
    return {Status, Dir.read("stdout"), Dir.read("stderr")};
  }

  /// The argument vectors that qmcbc and qmcbpp logged, one a line, with
  /// the run's private folder shown as "@T".
  std::string log() const {
    return std::regex_replace(Dir.read("log"),
                              std::regex(Dir.path("tmp") + "/qmcob-[^/ ]+"),
                              "@T");
  }

  /// Whatever a run left of its private folder, or of the folder beside
  /// its output.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> Left;
    for (const std::string &Folder : {Dir.path("tmp"), Dir.path()}) {
      std::error_code EC;
      for (llvm::sys::fs::directory_iterator It(Folder, EC), End;
           It != End && !EC; It.increment(EC)) {
        std::string Name = llvm::sys::path::filename(It->path()).str();
        if (Name.rfind("qmcob-", 0) == 0 || Name.rfind(".qmcob-", 0) == 0)
          Left.push_back(It->path());
      }
    }
    return Left;
  }

  ScratchDir Dir;
  std::string OldDir;
};

TEST_F(DriverRun, ExecutableFromOneSource) {
  Dir.write("hello.cbl", "       PROGRAM-ID. HELLO.\n");
  RunResult R = run({"-x", "hello.cbl"});
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(log(),
            Qmcbc + " -i hello.cbl -o @T/hello.bc -x --object @T/hello.o\n");
  EXPECT_TRUE(Dir.exists("hello"));
  EXPECT_FALSE(Dir.exists("hello.bc"));
  EXPECT_FALSE(Dir.exists("hello.o"));
  EXPECT_EQ(leftovers(), std::vector<std::string>());

  // The linked program runs (against the staged runtime libraries).
  std::string Library = "LD_LIBRARY_PATH=" + Home + "/lib";
  llvm::StringRef Env[] = {Library};
  std::string Program = Dir.path("hello");
  EXPECT_EQ(
      llvm::sys::ExecuteAndWait(Program, {Program}, llvm::makeArrayRef(Env)),
      0);
}

TEST_F(DriverRun, SavedTemporariesAndUserFiles) {
  Dir.write("prog.cbl", "");
  RunResult R = run({"--save-temps", "prog.cbl"});
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(log(),
            Qmcbc + " -i prog.cbl -o prog.bc --save-temps --object prog.o\n");
  EXPECT_TRUE(Dir.exists("libprog.so"));
  EXPECT_TRUE(Dir.exists("prog.bc"));
  EXPECT_TRUE(Dir.exists("prog.o"));

  // Bitcode and objects the user gives are kept; what is made of them is not.
  ASSERT_FALSE(llvm::sys::fs::rename(Dir.path("prog.o"), Dir.path("kept.o")));
  R = run({"-o", "both.so", "prog.bc", "kept.o"});
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_TRUE(Dir.exists("both.so"));
  EXPECT_TRUE(Dir.exists("prog.bc"));
  EXPECT_TRUE(Dir.exists("kept.o"));
  EXPECT_FALSE(Dir.exists("prog.o"));
}

TEST_F(DriverRun, PreprocessorFirst) {
  Dir.write("prog.cbl", "");
  RunResult R = run({"-ms", "prog.cbl"});
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(log(), "dummy -ms -i prog.cbl -o @T/prog.cobi\n" + Qmcbc +
                       " -i @T/prog.cobi -o @T/prog.bc --object @T/prog.o\n");
  // The converted source is an intermediate file like the others.
  EXPECT_FALSE(Dir.exists("prog.cobi"));
  EXPECT_EQ(leftovers(), std::vector<std::string>());
  EXPECT_TRUE(Dir.exists("libprog.so"));
  EXPECT_FALSE(Dir.exists("prog.bc"));
  EXPECT_FALSE(Dir.exists("prog.o"));
}

TEST_F(DriverRun, SeveralSourcesWithoutOutputName) {
  for (const char *Name : {"main.cbl", "sub.cbl", "kept.o"})
    Dir.write(Name, "");
  RunResult R = run({"-x", "main.cbl", "sub.cbl"});
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(log(),
            Qmcbc + " -i main.cbl -o @T/main.bc -x --object " + "@T/main.o\n" +
                Qmcbc +
                " -i sub.cbl -o @T/sub.bc --no-file-entry --object @T/sub.o\n");
  EXPECT_EQ(R.Err, "QMCOBOL : the sources were linked into one output, named "
                   "after the first: main\n");
  EXPECT_TRUE(Dir.exists("main"));

  // Several sources with "-o", or one source: nothing to say.
  for (std::vector<std::string> Arguments :
       {std::vector<std::string>{"main.cbl", "sub.cbl", "-o", "libx.so"},
        std::vector<std::string>{"-x", "main.cbl", "-o", "one"}}) {
    R = run(Arguments);
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Err, "");
  }
}

TEST_F(DriverRun, FirstFailureEndsTheRun) {
  for (const char *Name : {"a.cbl", "b.cbl", "c.cbl"})
    Dir.write(Name, "");
  setenv("QMCOB_TEST_FAIL", "b.cbl", 1);
  RunResult R = run({"a.cbl", "b.cbl", "c.cbl"});
  EXPECT_EQ(R.Status, 255);
  EXPECT_EQ(R.Err, "double: failing on b.cbl\ncompile failed \n");
  EXPECT_EQ(log(),
            Qmcbc + " -i a.cbl -o @T/a.bc --object @T/a.o\n" + Qmcbc +
                " -i b.cbl -o @T/b.bc --no-file-entry --object @T/b.o\n");
  // What the first unit made went with the private folder.
  EXPECT_EQ(leftovers(), std::vector<std::string>());
  EXPECT_FALSE(Dir.exists("liba.so"));

  // A compiler that dies is named, with its signal and source.
  unsetenv("QMCOB_TEST_FAIL");
  setenv("QMCOB_TEST_CRASH", "b.cbl", 1);
  R = run({"a.cbl", "b.cbl", "c.cbl"});
  EXPECT_EQ(R.Status, 255);
  EXPECT_EQ(R.Err, "QMCOBOL : qmcbc was ended by signal 11 (Segmentation "
                   "fault) while compiling b.cbl\ncompile failed \n");
  EXPECT_EQ(leftovers(), std::vector<std::string>());
  unsetenv("QMCOB_TEST_CRASH");

  // A failing link still removes the objects the driver made.
  unsetenv("QMCOB_TEST_FAIL");
  Dir.write("bad.o", "not an object\n");
  R = run({"a.cbl", "bad.o"});
  EXPECT_EQ(R.Status, 255);
  EXPECT_FALSE(Dir.exists("a.o"));
  EXPECT_TRUE(Dir.exists("bad.o"));
  EXPECT_FALSE(Dir.exists("liba.so"));
  EXPECT_EQ(leftovers(), std::vector<std::string>());

  // A failing link leaves an output that was there before as it was.
  Dir.write("libkeep.so", "old\n");
  R = run({"a.cbl", "bad.o", "-o", "libkeep.so"});
  EXPECT_EQ(R.Status, 255);
  EXPECT_EQ(Dir.read("libkeep.so"), "old\n");
  EXPECT_EQ(leftovers(), std::vector<std::string>());
}

TEST_F(DriverRun, InterruptedCompileLeavesNothing) {
  Dir.write("prog.cbl", "");
  setenv("QMCOB_TEST_SLEEP", "30", 1);
  std::string Program = QMCOB_PROGRAM;
  char *Argv[] = {const_cast<char *>(Program.c_str()),
                  const_cast<char *>("-x"), const_cast<char *>("prog.cbl"),
                  nullptr};
  pid_t Pid = 0;
  ASSERT_EQ(posix_spawn(&Pid, Program.c_str(), nullptr, nullptr, Argv,
                        environ),
            0);
  // Once the stand-in compiler has written its files, the driver is told to
  // stop.
  for (int I = 0; I < 3000 && log().find("--object") == std::string::npos;
       ++I)
    usleep(10000);
  usleep(200000);
  ASSERT_EQ(kill(Pid, SIGTERM), 0);
  int Status = 0;
  ASSERT_EQ(waitpid(Pid, &Status, 0), Pid);
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM) << Status;
  EXPECT_FALSE(Dir.exists("prog"));
  EXPECT_EQ(leftovers(), std::vector<std::string>());
}

TEST_F(DriverRun, KeptTemporariesOfAFolderThatCannotBeWritten) {
  // A source in a folder that cannot be written: the kept files go to the
  // current folder, after one line that says so.
  std::string Source = Dir.path("ro");
  ASSERT_FALSE(llvm::sys::fs::create_directory(Source));
  Dir.write("ro/prog.cbl", "");
  ASSERT_EQ(chmod(Source.c_str(), 0555), 0);
  if (access(Source.c_str(), W_OK) == 0) {
    chmod(Source.c_str(), 0755);
    GTEST_SKIP() << "this user may write any folder";
  }
  RunResult R = run({"--save-temps", "ro/prog.cbl"});
  chmod(Source.c_str(), 0755);
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Err, "QMCOBOL : ro cannot be written: the intermediate files "
                   "of ro/prog.cbl are kept in the current folder\n");
  EXPECT_TRUE(Dir.exists("prog.bc"));
  EXPECT_TRUE(Dir.exists("prog.o"));
  EXPECT_TRUE(Dir.exists("libprog.so"));
}

TEST_F(DriverRun, MessagesAndStatuses) {
  Dir.write("prog.cbl", "");
  struct {
    const char *What;
    std::vector<std::string> Arguments;
    const char *Unset;
    const char *Err;
  } Cases[] = {
      {"no home", {"prog.cbl"}, "QMCOB_HOME", "can't find QMCOB_HOME\n"},
      {"no input",
       {"-g"},
       nullptr,
       "QMCOBOL : Input file must be specified.\n"},
      {"bad option",
       {"-q"},
       nullptr,
       "QMCOBOL: invalid option specified (-q)\n"},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    SetUp();
    if (C.Unset)
      unsetenv(C.Unset);
    RunResult R = run(C.Arguments);
    EXPECT_EQ(R.Status, 255);
    EXPECT_EQ(R.Err, C.Err);
    EXPECT_EQ(R.Out, "");
    EXPECT_FALSE(Dir.exists("libprog.so"));
    // A failed compile leaves no partial output beside the source.
    EXPECT_FALSE(Dir.exists("prog.bc"));
    EXPECT_FALSE(Dir.exists("prog.o"));
  }

  // Unless the temporaries are to be kept.
  SetUp();
  unsetenv("LLVM_HOME");
  RunResult Kept = run({"--save-temps", "prog.cbl"});
  EXPECT_EQ(Kept.Status, 255);
  EXPECT_TRUE(Dir.exists("prog.bc"));
  ASSERT_FALSE(llvm::sys::fs::remove(Dir.path("prog.bc")));

  RunResult Bare = run({});
  EXPECT_EQ(Bare.Status, 255);
  EXPECT_EQ(Bare.Out.rfind("Quillmark COBOL Compiler 4 \nUsage : qmcob", 0),
            0u);
  RunResult Version = run({"--version"});
  EXPECT_EQ(Version.Status, 255);
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      Version.Out, "Quillmark COBOL Compiler 4 \nRevision : [0-9]+\n"
                   "CommitID : [0-9a-f]{7}\n"))
      << Version.Out;

  // llc runs for bitcode that the user gives (a source's compile job
  // writes the object itself), and needs LLVM_HOME then.
  Dir.write("user.bc", "");
  SetUp();
  unsetenv("LLVM_HOME");
  RunResult NoHome = run({"user.bc"});
  EXPECT_EQ(NoHome.Status, 255);
  EXPECT_EQ(NoHome.Err, "can't find LLVM_HOME\n");
  EXPECT_TRUE(Dir.exists("user.bc"));
  EXPECT_FALSE(Dir.exists("user.o"));

  // A program that cannot be started is named.
  setenv("LLVM_HOME", Dir.path("nowhere").c_str(), 1);
  RunResult NoLlc = run({"user.bc"});
  EXPECT_EQ(NoLlc.Status, 255);
  EXPECT_EQ(
      NoLlc.Err.rfind("can't run " + Dir.path("nowhere/bin/llc") + ": ", 0), 0u)
      << NoLlc.Err;
}

} // namespace
