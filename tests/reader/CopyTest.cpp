// COPY statements: copybook search, the copybook stack, IDMS modules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <sys/stat.h>

#include "Program.h"
#include "TarpanFactory.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"
#include "TokenDump.h"

using namespace tarpan;
using scannertest::DumpOptions;
using scannertest::DumpResult;
using scannertest::dumpTokens;

namespace {

// A fresh directory under the test's temporary directory.
std::string tempDir(const std::string &name) {
  const char *Base = std::getenv("TMPDIR");
  std::string Dir = std::string(Base ? Base : "/tmp") + "/reader-test-" +
                    std::to_string(getpid()) + "-" + name;
  std::string Cmd = "rm -rf '" + Dir + "' && mkdir -p '" + Dir + "'";
  EXPECT_EQ(std::system(Cmd.c_str()), 0);
  return Dir;
}

void writeFile(const std::string &path, const std::string &text) {
  std::ofstream Out(path, std::ios::binary);
  Out << text;
}

// Copybook search environment: only QMCOBCPY, as given.
class CopyEnv : public testing::Test {
protected:
  void SetUp() override {
    unsetenv("PWD");
    unsetenv("SYSLIB");
    unsetenv("DB2INCLUDE");
    unsetenv("QMCOBCPY");
  }
};

std::string program(const std::string &body) {
  return "       ID DIVISION.\n" + body;
}

// NAME:text of the tokens after ID DIVISION., without the end of input.
std::string tokens(const DumpResult &R) {
  std::string Out;
  for (size_t I = 3; I < R.Tokens.size() && R.Tokens[I].first != "TOK_EOF";
       ++I)
    Out += (Out.empty() ? "" : " ") + R.Tokens[I].first + ":" +
           R.Tokens[I].second;
  return Out;
}

TEST_F(CopyEnv, CopybookIsExpandedAndTheStatementKept) {
  std::string Dir = tempDir("expand");
  writeFile(Dir + "/ABC.cpy", "       01 B PIC 9.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(program("       COPY ABC.\n       STOP RUN.\n"),
                            DumpOptions());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tokens(R), "INTEGER_LITERAL:01 WORD:B PICTURE:PIC CHAR_STRING:9 "
                       "DOT:. STOP:STOP RUN:RUN DOT:.");
  EXPECT_EQ(R.Errors, 0);
  ASSERT_EQ(R.Comments.size(), 1u);
  EXPECT_EQ(R.Comments[0],
            "2:1:      *COPY ABC.\n      *(" + Dir + "/ABC.cpy)");
}

// The source reader alone, for its member search: no copy library of its
// own, names as written.
struct SearchingReader {
  TarpanFactory Factory;
  std::istringstream In{""};
  TarpanScanner Scanner{&In, nullptr};
  TarpanPreprocessor *Reader = TarpanPreprocessor::getInstance(&Scanner);
  SearchingReader() {
    Reader->initialize(&Scanner);
    Reader->setFactory(&Factory);
    Reader->setCopyLibList({});
    Reader->setIgnoreCase(false);
  }
  ~SearchingReader() {
    Reader->setIgnoreCase(false);
    Reader->setFactory(nullptr);
  }
};

TEST_F(CopyEnv, SearchOrderDirectoriesThenSuffixes) {
  const char *Suffixes[] = {"", ".cpy", ".CPY", ".cbl", ".CBL", ".cob", ".COB"};
  SearchingReader Search;
  TarpanPreprocessor *Reader = Search.Reader;
  for (int First = 0; First < 7; ++First) {
    std::string Dir = tempDir("order" + std::to_string(First));
    for (int I = First; I < 7; ++I)
      writeFile(Dir + "/X" + Suffixes[I], "\n");
    setenv("QMCOBCPY", Dir.c_str(), 1);
    EXPECT_EQ(Reader->openCopyFile("X", "", false),
              Dir + "/X" + Suffixes[First]);
    EXPECT_EQ(Reader->openCopyFile("'X'", "", false),
              Dir + "/X" + Suffixes[First])
        << "a quoted name finds the same file";
  }
  // The first directory wins over a better suffix in a later one.
  std::string D1 = tempDir("first"), D2 = tempDir("second");
  writeFile(D1 + "/Y.cbl", "\n");
  writeFile(D2 + "/Y", "\n");
  setenv("QMCOBCPY", (D1 + ":" + D2).c_str(), 1);
  EXPECT_EQ(Reader->openCopyFile("Y", "", false), D1 + "/Y.cbl");
  // A library on the statement is searched before QMCOBCPY.
  EXPECT_EQ(Reader->openCopyFile("Y", D2, false), D2 + "/Y");
  // Empty pieces of a search path never make a search of the root.
  setenv("QMCOBCPY", ":", 1);
  EXPECT_EQ(Reader->openCopyFile("etc/passwd", "", false), "");
  // Ignore-case tries the upper- and lower-cased name after all directories.
  setenv("QMCOBCPY", D2.c_str(), 1);
  EXPECT_EQ(Reader->openCopyFile("y", "", false), "");
  Reader->setIgnoreCase(true);
  EXPECT_EQ(Reader->openCopyFile("y", "", false), D2 + "/Y");
}

// A folder, a FIFO or a link to a device is no candidate: the search goes
// on past it to the first file, in later suffixes, later directories and
// the other cases of the name. Only when no candidate is a file is the first
// of them taken, which is then refused by name when it is read.
TEST_F(CopyEnv, CandidateThatIsNoFileIsPassedOver) {
  SearchingReader Search;
  TarpanPreprocessor *Reader = Search.Reader;
  std::string D1 = tempDir("nofile1"), D2 = tempDir("nofile2");
  ASSERT_EQ(mkdir((D1 + "/M").c_str(), 0755), 0);
  writeFile(D1 + "/M.cpy", "\n");
  ASSERT_EQ(mkfifo((D1 + "/P.cpy").c_str(), 0644), 0);
  writeFile(D1 + "/P.cbl", "\n");
  ASSERT_EQ(symlink("/dev/zero", (D1 + "/Z").c_str()), 0);
  writeFile(D2 + "/Z.COB", "\n");
  ASSERT_EQ(mkdir((D1 + "/C.cpy").c_str(), 0755), 0);
  writeFile(D2 + "/C.CPY", "\n");
  ASSERT_EQ(mkdir((D1 + "/N").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((D2 + "/N.cpy").c_str(), 0644), 0);
  ASSERT_EQ(mkdir((D1 + "/L").c_str(), 0755), 0);
  writeFile(D1 + "/l", "\n");
  setenv("QMCOBCPY", (D1 + ":" + D2).c_str(), 1);
  struct {
    const char *Name;
    bool IgnoreCase;
    std::string Found;
  } Cases[] = {
      {"M", false, D1 + "/M.cpy"}, // a folder of the bare name
      {"P", false, D1 + "/P.cbl"}, // a FIFO of an earlier suffix
      {"Z", false, D2 + "/Z.COB"}, // a device, the file in a later folder
      {"C", false, D2 + "/C.CPY"},
      {"L", true, D1 + "/l"},      // the file in another case of the name
      {"N", false, D1 + "/N"},     // no file: the first that is there
      {"L", false, D1 + "/L"},
  };
  for (const auto &C : Cases) {
    Reader->setIgnoreCase(C.IgnoreCase);
    EXPECT_EQ(Reader->openCopyFile(C.Name, "", false), C.Found) << C.Name;
  }
}

TEST_F(CopyEnv, MissingCopybookIsReported) {
  std::string Dir = tempDir("missing");
  std::string Src = Dir + "/prog.cbl";
  writeFile(Src, "       IDENTIFICATION DIVISION.\n"
                 "       PROGRAM-ID. HELLO.\n"
                 "       DATA DIVISION.\n"
                 "       WORKING-STORAGE SECTION.\n"
                 "       01 A PIC X(10).\n"
                 "       COPY XYZ.\n"
                 "       PROCEDURE DIVISION.\n"
                 "           DISPLAY A.\n"
                 "           STOP RUN.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  TarpanFactory F;
  F.setModuleType(MODULE_REDOZIVERO);
  testing::internal::CaptureStderr();
  int R = F.createParseTree(Src);
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(Err.find("COPYBOOK (XYZ) is not found"), std::string::npos) << Err;
  EXPECT_EQ(R, -23);
  ASSERT_NE(F.getProgram(), nullptr);
  auto Missing = F.getProgram()->getMissingCopybookList();
  ASSERT_EQ(Missing.size(), 1u);
  EXPECT_EQ(Missing.front()->CopybookName, "XYZ");
  EXPECT_EQ(Missing.front()->LineBegin, 6);
  EXPECT_EQ(Missing.front()->CopybookParentName, Src);
}

TEST_F(CopyEnv, RecursiveCopyIsRefused) {
  std::string Dir = tempDir("recursive");
  writeFile(Dir + "/SELF.cpy", "       01 S PIC 9.\n       COPY SELF.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(program("       COPY SELF.\n       STOP RUN.\n"),
                            DumpOptions());
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(Err.find("Invalid recursive calling! : " + Dir + "/SELF.cpy"),
            std::string::npos)
      << Err;
  EXPECT_EQ(R.Errors, 1);
  EXPECT_EQ(tokens(R), "INTEGER_LITERAL:01 WORD:S PICTURE:PIC CHAR_STRING:9 "
                       "DOT:. STOP:STOP RUN:RUN DOT:.");
}

// A member read to its end may be copied again, and again inside another
// member; only a member that copies one still being read is refused.
TEST_F(CopyEnv, MemberCopiedAgainAfterItsEndIsAccepted) {
  std::string Dir = tempDir("again");
  writeFile(Dir + "/ONE.cpy", "       01 S PIC 9.\n");
  writeFile(Dir + "/TWO.cpy", "       COPY ONE.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(
      program("       COPY ONE.\n       COPY TWO.\n       COPY ONE.\n"),
      DumpOptions());
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Err.find("Invalid recursive"), std::string::npos) << Err;
  EXPECT_EQ(R.Errors, 0);
  EXPECT_EQ(tokens(R), "INTEGER_LITERAL:01 WORD:S PICTURE:PIC CHAR_STRING:9 "
                       "DOT:. INTEGER_LITERAL:01 WORD:S PICTURE:PIC "
                       "CHAR_STRING:9 DOT:. INTEGER_LITERAL:01 WORD:S "
                       "PICTURE:PIC CHAR_STRING:9 DOT:.");
}

TEST_F(CopyEnv, CopybookEndingInsideCommentEntryKeepsTheSource) {
  std::string Dir = tempDir("entry");
  writeFile(Dir + "/AUTH.cpy", "       AUTHOR. SOMEONE.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  DumpResult R = dumpTokens(program("       COPY AUTH.\n"
                                    "       ENVIRONMENT DIVISION.\n"),
                            DumpOptions());
  EXPECT_EQ(tokens(R), "ENVIRONMENT:ENVIRONMENT DIVISION:DIVISION DOT:.");
}

TEST_F(CopyEnv, CopyPhrases) {
  std::string Dir = tempDir("phrases");
  writeFile(Dir + "/ABC.cpy", "       01 B PIC 9.\n");
  // The outer REPLACING holds in the nested member and after it: every B
  // becomes C.
  writeFile(Dir + "/OUTER.cpy", "       COPY ABC.\n       01 E PIC 9.\n"
                                "       01 B PIC 9.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  struct Case {
    const char *Statement, *Expected;
  } Cases[] = {
      {"COPY ABC REPLACING ==B== BY ==C==.", "WORD:C"},
      {"COPY ABC REPLACING B BY D.", "WORD:D"},
      {"COPY ABC PREFIXING X-.", "WORD:X-B"},
      {"COPY ABC SUFFIXING -Y.", "WORD:B-Y"},
      {"COPY OUTER REPLACING ==B== BY ==C==.", "WORD:C WORD:E WORD:C"},
  };
  for (const Case &C : Cases) {
    DumpResult R = dumpTokens(program("       DATA DIVISION.\n       " +
                                      std::string(C.Statement) + "\n"),
                              DumpOptions());
    std::string Words;
    for (const auto &T : R.Tokens)
      if (T.first == "WORD")
        Words += (Words.empty() ? "" : " ") + T.first + ":" + T.second;
    EXPECT_EQ(Words, C.Expected) << C.Statement;
    EXPECT_EQ(R.Errors, 0) << C.Statement;
  }
}

TEST_F(CopyEnv, ParseHandsTheListsToTheProgram) {
  std::string Dir = tempDir("lists");
  writeFile(Dir + "/WS.cpy", "       01 B PIC 9.\n");
  std::string Src = Dir + "/prog.cbl";
  writeFile(Src, "       IDENTIFICATION DIVISION.\n"
                 "       PROGRAM-ID. HELLO.\n"
                 "      * A COMMENT\n"
                 "       DATA DIVISION.\n"
                 "       WORKING-STORAGE SECTION.\n"
                 "       COPY WS.\n"
                 "       PROCEDURE DIVISION.\n"
                 "           STOP RUN.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  TarpanFactory F;
  ASSERT_EQ(F.createParseTree(Src), 0);
  Program *P = F.getProgram();
  ASSERT_NE(P, nullptr);
  auto Copies = P->getCopyTargetList();
  ASSERT_EQ(Copies.size(), 1u);
  EXPECT_EQ(Copies.front()->CopybookName, Dir + "/WS.cpy");
  EXPECT_EQ(Copies.front()->CopybookParentName, Src);
  ASSERT_NE(P->getCommentList(), nullptr);
  EXPECT_EQ(P->getCommentList()->size(), 2u);
  EXPECT_EQ(P->getCommentList()->at(3)->getCommentStr().substr(0, 11),
            "* A COMMENT");
  EXPECT_EQ(P->getExecStmtList(), nullptr);
}

TEST_F(CopyEnv, IncludeStatements) {
  std::string Dir = tempDir("include"), Sql = tempDir("sql");
  writeFile(Dir + "/INC1.cpy", "       01 I1 PIC 9.\n");
  writeFile(Sql + "/SQLCA.cpy", "       01 SQLCODE PIC 9.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  setenv("DB2INCLUDE", Sql.c_str(), 1);
  struct Case {
    const char *Name;
    std::string Source;
    bool Declare;
    std::string Expected;
  } Cases[] = {
      {"DashInc", "       ID DIVISION.\n-INC INC1\n       STOP RUN.\n", false,
       "INTEGER_LITERAL:01 WORD:I1 PICTURE:PIC CHAR_STRING:9 DOT:. "
       "STOP:STOP RUN:RUN DOT:."},
      {"PlusInclude", program("       ++INCLUDE INC1\n       STOP RUN.\n"),
       false,
       "INTEGER_LITERAL:01 WORD:I1 PICTURE:PIC CHAR_STRING:9 DOT:. "
       "STOP:STOP RUN:RUN DOT:."},
      {"SqlIncludeDeclared",
       program("       EXEC SQL INCLUDE SQLCA END-EXEC.\n       STOP RUN.\n"),
       true,
       "INTEGER_LITERAL:01 WORD:SQLCODE PICTURE:PIC CHAR_STRING:9 DOT:. "
       "STOP:STOP RUN:RUN DOT:."},
      {"SqlIncludeAsToken",
       program("       EXEC SQL INCLUDE SQLCA END-EXEC.\n       STOP RUN.\n"),
       false,
       "TOK_EXEC_SQL_INCLUDE_STATEMENT:EXEC SQL INCLUDE SQLCA END-EXEC. "
       "STOP:STOP RUN:RUN DOT:."},
  };
  for (const Case &C : Cases) {
    DumpOptions O;
    O.Declare = C.Declare;
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(C.Source, O);
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tokens(R), C.Expected) << C.Name << "\n" << Err;
    EXPECT_EQ(R.Errors, 0) << C.Name;
  }
}

TEST_F(CopyEnv, UnfinishedCopyInCopybookIsAnError) {
  std::string Dir = tempDir("unfinished");
  writeFile(Dir + "/HALF.cpy", "       01 H PIC 9.\n       COPY OTHER\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(program("       COPY HALF.\n       STOP RUN.\n"),
                            DumpOptions());
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(Err.find("Invalid Token [COPY OTHER"), std::string::npos) << Err;
  EXPECT_EQ(R.Errors, 1);
  EXPECT_EQ(tokens(R), "INTEGER_LITERAL:01 WORD:H PICTURE:PIC CHAR_STRING:9 "
                       "DOT:. STOP:STOP RUN:RUN DOT:.");
}

TEST_F(CopyEnv, IdmsModuleHighestVersionAndUnterminatedLastLine) {
  std::string Dir = tempDir("idms");
  ASSERT_EQ(std::system(("mkdir -p '" + Dir + "/IDD/modules'").c_str()), 0);
  writeFile(Dir + "/IDD/modules/MOD_1", "       MOVE OLD TO X.\n");
  writeFile(Dir + "/IDD/modules/MOD_12", "       MOVE NEW\n       TO Y.");
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  DumpResult R = dumpTokens(program("       PROCEDURE DIVISION.\n"
                                    "       COPY IDMS MODULE MOD.\n"
                                    "       COPY IDMS MOD VERSION 1.\n"),
                            DumpOptions());
  EXPECT_EQ(tokens(R), "PROCEDURE:PROCEDURE DIVISION:DIVISION DOT:. "
                       "MOVE:MOVE WORD:NEW TO:TO WORD:Y DOT:. "
                       "MOVE:MOVE WORD:OLD TO:TO WORD:X DOT:.");
  testing::internal::CaptureStderr();
  DumpResult Bad = dumpTokens(
      program("       PROCEDURE DIVISION.\n       COPY IDMS MODULE NOPE.\n"),
      DumpOptions());
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_NE(Err.find("IDMS MODULE (NOPE) is not found"), std::string::npos);
  EXPECT_NE(tokens(Bad).find("CANNOT_SCAN:."), std::string::npos);
  unsetenv("QMCONV_PATH");
}

TEST_F(CopyEnv, ConformanceCopybooksExpand) {
  std::string Dir = NIST_DIR;
  DIR *D = opendir(Dir.c_str());
  if (!D)
    GTEST_SKIP() << "no conformance programs at " << Dir;
  std::vector<std::string> Names;
  while (struct dirent *E = readdir(D)) {
    std::string N = E->d_name;
    bool Copybook = N.size() > 4 && N.compare(N.size() - 4, 4, ".CPY") == 0;
    if (Copybook && (N[0] == 'K' || N.compare(0, 4, "ALTL") == 0))
      Names.push_back(N.substr(0, N.size() - 4));
  }
  closedir(D);
  ASSERT_GE(Names.size(), 20u);
  // The copybooks in their raw form mark optional lines with a letter in
  // column 7; they are prepared as the conformance runner prepares the
  // programs: Y lines kept, other lettered lines made comments.
  std::string Prepared = tempDir("conformance");
  for (const std::string &N : Names) {
    std::ifstream In(Dir + "/" + N + ".CPY");
    std::ofstream Out(Prepared + "/" + N + ".CPY");
    for (std::string L; std::getline(In, L);) {
      if (L.size() > 6 && L[6] >= 'A' && L[6] <= 'Z' && L[6] != 'D')
        L[6] = L[6] == 'Y' ? ' ' : '*';
      Out << L << "\n";
    }
  }
  setenv("QMCOBCPY", Prepared.c_str(), 1);
  for (const std::string &N : Names) {
    testing::internal::CaptureStderr();
    DumpResult R =
        dumpTokens(program("       COPY " + N + ".\n"), DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(R.Errors, 0) << N << "\n" << Err;
    EXPECT_EQ(Err, "") << N;
    EXPECT_GT(R.Tokens.size(), 5u) << N;
  }
}

// TEXT@FILE:LINE.COLUMN of each token after ID DIVISION. (the place in the
// file that holds it), with "/C" when its column in the scanned text is
// another one: comment lines are told by that column.
std::string placed(const DumpResult &R) {
  std::string Out;
  for (size_t I = 3; I < R.Tokens.size() && R.Tokens[I].first != "TOK_EOF";
       ++I) {
    const std::string &P = R.Places[I];
    std::string Scanned = P.substr(P.find('.') + 1, P.find('-') - P.find('.') - 1);
    std::string Org = P.substr(P.find(' ') + 1);
    Org = Org.substr(0, Org.find('-', Org.find(':')));
    Out += (Out.empty() ? "" : " ") + R.Tokens[I].second + "@" + Org;
    if (Scanned != Org.substr(Org.rfind('.') + 1))
      Out += "/" + Scanned;
  }
  return Out;
}

// The first word of each comment kept (after its indicator), in the order
// of their lines.
std::string commentWords(const DumpResult &R) {
  std::string Out;
  for (const std::string &C : R.Comments) {
    std::istringstream Text(C.substr(C.find(':', C.find(':') + 1) + 1));
    std::string Word, First;
    while (First.empty() && Text >> Word)
      if (Word.find_first_not_of('*') != std::string::npos)
        First = Word.substr(Word.find_first_not_of('*'));
    Out += (Out.empty() ? "" : "|") + First;
  }
  return Out;
}

// Comment lines between COPY IDMS and what it copies, and inside a module
// reference, are read as comments: the entry scans as it does without them,
// each word at its own place, also after a COPY IDMS that ends its line.
TEST_F(CopyEnv, IdmsCopyPassesOverCommentLines) {
  std::string Dir = tempDir("idmscmt");
  ASSERT_EQ(std::system(("mkdir -p '" + Dir + "/IDD/modules'").c_str()), 0);
  writeFile(Dir + "/IDD/modules/MOD_1", "       MOVE OLD TO X.\n");
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  const std::string Module = "MOVE@MOD_1:1.8 OLD@MOD_1:1.13 TO@MOD_1:1.17 "
                             "X@MOD_1:1.20 .@MOD_1:1.21";
  struct Case {
    const char *Name;
    std::string Body, Expected;
    const char *Comments = "NOTE";
  } Cases[] = {
      {"DataEntry",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS\n"
       "      * NOTE\n"
       "           SUBSCHEMA-CONTROL.\n",
       "WORKING-STORAGE@source:2.8 SECTION@source:2.24 .@source:2.31 "
       "COPY IDMS@source:3.8 SUBSCHEMA-CONTROL@source:5.12 .@source:5.29"},
      {"DataRecord",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS\n"
       "      / NOTE\n"
       "\n"
       "           RECORD DEPT.\n",
       "WORKING-STORAGE@source:2.8 SECTION@source:2.24 .@source:2.31 "
       "COPY IDMS@source:3.8 RECORD@source:6.12 DEPT@source:6.19 "
       ".@source:6.23",
       "/"},
      {"DataNextLine",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS\n"
       "           SUBSCHEMA-CONTROL.\n",
       "WORKING-STORAGE@source:2.8 SECTION@source:2.24 .@source:2.31 "
       "COPY IDMS@source:3.8 SUBSCHEMA-CONTROL@source:4.12 .@source:4.29",
       ""},
      {"ProcedureBinds",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS\n"
       "      * NOTE\n"
       "               SUBSCHEMA-BINDS.\n",
       "PROCEDURE@source:2.8 DIVISION@source:2.18 .@source:2.26 "
       "COPY IDMS@source:3.12 SUBSCHEMA-BINDS@source:5.16 .@source:5.31"},
      {"ProcedureModule",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS\n"
       "      * NOTE\n"
       "               MODULE MOD VERSION 1.\n",
       "PROCEDURE@source:2.8 DIVISION@source:2.18 .@source:2.26 " + Module},
      {"ModuleName",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS MODULE\n"
       "      * NOTE\n"
       "               MOD.\n",
       "PROCEDURE@source:2.8 DIVISION@source:2.18 .@source:2.26 " + Module},
      {"ModuleVersion",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS MOD\n"
       "      * NOTE\n"
       "               VERSION 1.\n",
       "PROCEDURE@source:2.8 DIVISION@source:2.18 .@source:2.26 " + Module},
  };
  for (const Case &C : Cases) {
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Body), DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Err, "") << C.Name;
    EXPECT_EQ(R.Errors, 0) << C.Name;
    // The COPY IDMS token holds the blanks and line end after IDMS.
    std::string Got;
    for (char Ch : placed(R)) {
      bool Blank = Ch == ' ' || Ch == '\n';
      if (Ch == '@')
        while (!Got.empty() && Got.back() == ' ')
          Got.pop_back();
      if (!Blank || (!Got.empty() && Got.back() != ' '))
        Got += Blank ? ' ' : Ch;
    }
    EXPECT_EQ(Got, C.Expected) << C.Name;
    EXPECT_EQ(commentWords(R), C.Comments) << C.Name;
  }
  unsetenv("QMCONV_PATH");
}

// A source that ends after COPY IDMS and its comment lines: the data
// division still gets the COPY IDMS token, so the entry is refused as it is
// without the comment lines; a module reference left unfinished by the end
// of the source is an error, with or without them.
TEST_F(CopyEnv, IdmsCopyCutShortByTheEnd) {
  struct Case {
    const char *Name;
    std::string Body;
    bool DataEntry;
  } Cases[] = {
      {"DataEntry",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS\n"
       "      * NOTE\n",
       true},
      {"DataEntryWithoutComment",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS\n",
       true},
      {"ProcedureAfterComment",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS\n"
       "      * NOTE\n",
       false},
      {"ProcedureModule",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS MODULE MOD\n",
       false},
  };
  for (const Case &C : Cases) {
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Body), DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    if (C.DataEntry) {
      EXPECT_NE(tokens(R).find("COPY_IDMS:COPY IDMS"), std::string::npos)
          << C.Name << ": " << tokens(R);
    } else {
      EXPECT_GT(R.Errors, 0) << C.Name;
      EXPECT_NE(Err.find("COPY IDMS"), std::string::npos) << C.Name << ": " << Err;
    }
  }
}

// A COPY IDMS or INCLUDE IDMS entry of the data division that the source
// ends in before its period is refused, naming the entry; one with its
// period, an ordinary entry without one, and a COPY IDMS statement of the
// procedures before the end of the source are not.
TEST_F(CopyEnv, IdmsEntryEndsBeforeItsPeriod) {
  struct Case {
    const char *Name;
    std::string Body;
    const char *Refused; // the entry named, or null
  } Cases[] = {
      {"Cut",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS SUBSCHEMA-CONTROL\n",
       "Invalid Token [COPY IDMS SUBSCHEMA-CONTROL]"},
      {"CutOverLines",
       "       WORKING-STORAGE SECTION.\n"
       "       05 COPY IDMS\n"
       "      * NOTE\n"
       "           RECORD DEPT\n",
       "Invalid Token [COPY IDMS RECORD DEPT]"},
      {"IncludeCut",
       "       LINKAGE SECTION.\n"
       "       INCLUDE IDMS SUBSCHEMA-NAMES\n",
       "Invalid Token [INCLUDE IDMS SUBSCHEMA-NAMES]"},
      {"WithPeriod",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS SUBSCHEMA-CONTROL.\n",
       nullptr},
      {"PlainEntry",
       "       WORKING-STORAGE SECTION.\n"
       "       COPY IDMS SUBSCHEMA-CONTROL.\n"
       "       01 A PIC X\n",
       nullptr},
      {"Procedures",
       "       PROCEDURE DIVISION.\n"
       "           COPY IDMS SUBSCHEMA-BINDS\n"
       "           STOP RUN\n",
       nullptr},
  };
  for (const Case &C : Cases) {
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Body), DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    if (C.Refused) {
      EXPECT_GT(R.Errors, 0) << C.Name;
      EXPECT_NE(Err.find(C.Refused), std::string::npos) << C.Name << ": " << Err;
    } else {
      EXPECT_EQ(R.Errors, 0) << C.Name;
      EXPECT_EQ(Err, "") << C.Name;
    }
  }
}

// A statement that ends inside a line (COPY, EXEC SQL INCLUDE, COPY IDMS
// MODULE): the member begins with a comment line, which is read as one, and
// the rest of the line comes after the member at its own place.
TEST_F(CopyEnv, StatementEndingInsideALine) {
  std::string Dir = tempDir("midline");
  writeFile(Dir + "/CMT.cpy", "      * NOTE OF THE MEMBER\n"
                              "           DISPLAY M.\n");
  writeFile(Dir + "/CMTD.cpy", "      *NOTE OF THE MEMBER\n"
                               "           05 M PIC X.\n");
  writeFile(Dir + "/NEST.cpy", "      * OUTER NOTE\n"
                               "           MOVE X TO Y. COPY CMT. DISPLAY Z.\n");
  ASSERT_EQ(std::system(("mkdir -p '" + Dir + "/IDD/modules'").c_str()), 0);
  writeFile(Dir + "/IDD/modules/NOTE_1", "      * NOTE OF THE MODULE\n"
                                         "           DISPLAY M.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  setenv("DB2INCLUDE", Dir.c_str(), 1);
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  const std::string After = " DISPLAY@source:2.31 C@source:2.39 .@source:2.40"
                            " STOP@source:3.8";
  struct Case {
    const char *Name;
    std::string Line;
    bool Declare;
    std::string Expected, Comments;
  } Cases[] = {
      {"DataEntry", "       01 A. COPY CMTD. 01 C PIC X.", false,
       "01@source:2.8 A@source:2.11 .@source:2.12 05@CMTD.cpy:2.12 "
       "M@CMTD.cpy:2.15 PIC@CMTD.cpy:2.17 X@CMTD.cpy:2.21 .@CMTD.cpy:2.22 "
       "01@source:2.25 C@source:2.28 PIC@source:2.30 X@source:2.34 "
       ".@source:2.35 STOP@source:3.8",
       "COPY|NOTE"},
      {"Statement", "       MOVE A TO B. COPY CMT. DISPLAY C.", false,
       "MOVE@source:2.8 A@source:2.13 TO@source:2.15 B@source:2.18 "
       ".@source:2.19 DISPLAY@CMT.cpy:2.12 M@CMT.cpy:2.20 .@CMT.cpy:2.21" +
           After,
       "COPY|NOTE"},
      {"Replacing", "       MOVE A TO B. COPY CMT REPLACING M BY N. DISPLAY C.",
       false,
       "MOVE@source:2.8 A@source:2.13 TO@source:2.15 B@source:2.18 "
       ".@source:2.19 DISPLAY@CMT.cpy:2.12 N@CMT.cpy:2.20 .@CMT.cpy:2.21 "
       "DISPLAY@source:2.48 C@source:2.56 .@source:2.57 STOP@source:3.8",
       "COPY|NOTE"},
      {"Nested", "       MOVE A TO B. COPY NEST. DISPLAY C.", false,
       "MOVE@source:2.8 A@source:2.13 TO@source:2.15 B@source:2.18 "
       ".@source:2.19 MOVE@NEST.cpy:2.12 X@NEST.cpy:2.17 TO@NEST.cpy:2.19 "
       "Y@NEST.cpy:2.22 .@NEST.cpy:2.23 DISPLAY@CMT.cpy:2.12 M@CMT.cpy:2.20 "
       ".@CMT.cpy:2.21 DISPLAY@NEST.cpy:2.35 Z@NEST.cpy:2.43 .@NEST.cpy:2.44 "
       "DISPLAY@source:2.32 C@source:2.40 .@source:2.41 STOP@source:3.8",
       "COPY|OUTER|COPY|NOTE"},
      {"SqlInclude", "       MOVE A TO B. EXEC SQL INCLUDE CMT END-EXEC. "
                     "DISPLAY C.",
       true,
       "MOVE@source:2.8 A@source:2.13 TO@source:2.15 B@source:2.18 "
       ".@source:2.19 DISPLAY@CMT.cpy:2.12 M@CMT.cpy:2.20 .@CMT.cpy:2.21 "
       "DISPLAY@source:2.52 C@source:2.60 .@source:2.61 STOP@source:3.8",
       "EXEC|NOTE"},
      {"IdmsModule", "       COPY IDMS MODULE NOTE. DISPLAY C.", false,
       "DISPLAY@NOTE_1:2.12 M@NOTE_1:2.20 .@NOTE_1:2.21" + After, "NOTE"},
  };
  for (const Case &C : Cases) {
    DumpOptions O;
    O.Declare = C.Declare;
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Line + "\n       STOP RUN.\n"), O);
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Err, "") << C.Name;
    EXPECT_EQ(R.Errors, 0) << C.Name;
    std::string Got = placed(R);
    EXPECT_EQ(Got.substr(0, Got.find(" RUN@")), C.Expected) << C.Name;
    EXPECT_EQ(commentWords(R), C.Comments) << C.Name;
  }
  unsetenv("QMCONV_PATH");
}

// REPLACE and COPY statements written over several lines: what follows
// them is placed on its own line, so that diagnostics name it and the
// comment lines after the statement are kept beside the statement's own.
TEST_F(CopyEnv, StatementsOverSeveralLines) {
  std::string Dir = tempDir("lines");
  writeFile(Dir + "/M1.cpy", "           DISPLAY M.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  struct Case {
    const char *Name;
    std::string Body, Expected, Comments;
  } Cases[] = {
      {"ReplaceOverTwoLines",
       "       REPLACE ==FOO== BY\n"
       "               ==DISPLAY==. MOVE B TO C.\n"
       "      * NOTE\n"
       "           FOO A.\n",
       "MOVE@source:3.29 B@source:3.34 TO@source:3.36 C@source:3.39 "
       ".@source:3.40 DISPLAY@source:5.12 A@source:5.20 .@source:5.21",
       "REPLACE|==DISPLAY==.|NOTE"},
      {"PseudoTextOverTwoLines",
       "       REPLACE ==FOO\n"
       "                 BAR== BY ==DISPLAY==\n"
       "               ==X== BY ==Y==.\n"
       "      * NOTE\n"
       "           FOO BAR X.\n",
       "DISPLAY@source:6.12 Y@source:6.20 .@source:6.21",
       "REPLACE|BAR==|==X==|NOTE"},
      {"ReplaceOff",
       "       REPLACE ==FOO== BY ==DISPLAY==.\n"
       "           FOO A.\n"
       "       REPLACE\n"
       "           OFF.\n"
       "      * NOTE\n"
       "           FOO A.\n",
       "DISPLAY@source:3.12 A@source:3.20 .@source:3.21 FOO@source:7.12 "
       "A@source:7.16 .@source:7.17",
       "REPLACE|REPLACE|OFF.|NOTE"},
      {"CopyOverTwoLines",
       "       COPY\n"
       "           M1.\n"
       "      * NOTE\n"
       "           STOP RUN.\n",
       "DISPLAY@M1.cpy:1.12 M@M1.cpy:1.20 .@M1.cpy:1.21 STOP@source:5.12 "
       "RUN@source:5.17 .@source:5.20",
       "COPY|M1.|NOTE"},
      {"CopyReplacingOverThreeLines",
       "       COPY M1 REPLACING ==DISPLAY\n"
       "           M== BY\n"
       "           ==DISPLAY N==.\n"
       "      * NOTE\n"
       "           STOP RUN.\n",
       "DISPLAY@M1.cpy:1.12 N@M1.cpy:1.20 .@M1.cpy:1.21 STOP@source:6.12 "
       "RUN@source:6.17 .@source:6.20",
       "COPY|M==|==DISPLAY|NOTE"},
      // Two equal signs in a comment line inside the statement begin no
      // pseudo-text: the comment ends at its line end.
      {"CommentLineInsideCopy",
       "       COPY M1 REPLACING\n"
       "      * a note with == in it\n"
       "           ==M== BY ==N==.\n"
       "           STOP RUN.\n",
       "DISPLAY@M1.cpy:1.12 N@M1.cpy:1.20 .@M1.cpy:1.21 STOP@source:5.12 "
       "RUN@source:5.17 .@source:5.20",
       "COPY||==M=="},
  };
  for (const Case &C : Cases) {
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Body), DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Err, "") << C.Name;
    EXPECT_EQ(R.Errors, 0) << C.Name;
    EXPECT_EQ(placed(R), C.Expected) << C.Name;
    EXPECT_EQ(commentWords(R), C.Comments) << C.Name;
  }
}

// A REPLACE statement that a member holds is in force from the text right
// after the statement that copies the member, whether that statement ends
// its line or not, until the next REPLACE statement; the text of the
// member after its own REPLACE statement too.
TEST_F(CopyEnv, ReplaceHeldByAMemberHoldsRightAfterTheStatement) {
  std::string Dir = tempDir("memberreplace");
  writeFile(Dir + "/RON.cpy", "           REPLACE ==A== BY ==B==.\n");
  writeFile(Dir + "/ROFF.cpy", "           REPLACE OFF.\n");
  writeFile(Dir + "/RMID.cpy", "           REPLACE ==A== BY ==B==. MOVE A.\n"
                               "           MOVE A.\n");
  writeFile(Dir + "/NEST.cpy", "           COPY RON.\n           MOVE A.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  setenv("DB2INCLUDE", Dir.c_str(), 1);
  struct Case {
    const char *Name;
    std::string Body;
    bool Declare;
    std::string Expected;
  } Cases[] = {
      {"CopyEndsItsLine", "       COPY RON.\n           MOVE A.\n", false,
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"PeriodInTheLastColumn",
       "       COPY RON." + std::string(56, ' ') + "\n           MOVE A.\n",
       false, "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"CopyInsideALine", "       COPY RON. MOVE A.\n           MOVE A.\n",
       false,
       "MOVE@source:2.18 B@source:2.23 .@source:2.24 MOVE@source:3.12 "
       "B@source:3.17 .@source:3.18"},
      {"ReplaceOff",
       "       REPLACE ==A== BY ==B==.\n       COPY ROFF.\n"
       "           MOVE A.\n",
       false, "MOVE@source:4.12 A@source:4.17 .@source:4.18"},
      {"ReplaceOffInsideALine",
       "       REPLACE ==A== BY ==B==.\n       COPY ROFF. MOVE A.\n", false,
       "MOVE@source:3.19 A@source:3.24 .@source:3.25"},
      {"InsideTheMember", "       COPY RMID.\n           MOVE A.\n", false,
       "MOVE@RMID.cpy:1.36 B@RMID.cpy:1.41 .@RMID.cpy:1.42 "
       "MOVE@RMID.cpy:2.12 B@RMID.cpy:2.17 .@RMID.cpy:2.18 "
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"NestedMember", "       COPY NEST.\n           MOVE A.\n", false,
       "MOVE@NEST.cpy:2.12 B@NEST.cpy:2.17 .@NEST.cpy:2.18 "
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"DashInc", "-INC RON\n           MOVE A.\n", false,
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"PlusInclude", "       ++INCLUDE RON\n           MOVE A.\n", false,
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
      {"SqlInclude",
       "       EXEC SQL INCLUDE RON END-EXEC.\n           MOVE A.\n", true,
       "MOVE@source:3.12 B@source:3.17 .@source:3.18"},
  };
  for (const Case &C : Cases) {
    DumpOptions O;
    O.Declare = C.Declare;
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(program(C.Body), O);
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Err, "") << C.Name;
    EXPECT_EQ(R.Errors, 0) << C.Name;
    EXPECT_EQ(placed(R), C.Expected) << C.Name;
  }
}

TEST_F(CopyEnv, ReaderStateIsResetForEachParse) {
  std::istringstream In("");
  TarpanScanner Scanner(&In, nullptr);
  TarpanPreprocessor *Reader = TarpanPreprocessor::getInstance(&Scanner);
  Reader->setDecimalPoint(true);
  Reader->setPrefixSuffix("P-", "-S");
  Reader->IsDataDivision = true;
  TarpanFactory F;
  std::string Text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. HELLO.\n";
  EXPECT_EQ(F.createParseTreeWithBuffer(Text), 0);
  EXPECT_FALSE(Reader->isDecimalPoint());
  EXPECT_FALSE(Reader->IsDataDivision);
  EXPECT_EQ(Reader->getPrefix(), "");
  EXPECT_EQ(Reader->getSuffix(), "");
}

// A member that is there but is no file of text (a folder, a link to a
// device that never ends, a pipe) is refused at once, naming it, by COPY,
// by EXEC SQL INCLUDE and by COPY IDMS alike; the source goes on after it.
TEST_F(CopyEnv, MemberThatIsNoTextFileIsRefused) {
  std::string Dir = tempDir("notext");
  ASSERT_EQ(symlink("/dev/zero", (Dir + "/ZERO.cpy").c_str()), 0);
  ASSERT_EQ(mkdir((Dir + "/FOLDER.cpy").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((Dir + "/PIPE.cpy").c_str(), 0644), 0);
  ASSERT_EQ(std::system(("mkdir -p '" + Dir + "/IDD/modules'").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", (Dir + "/IDD/modules/ZMOD_1").c_str()), 0);
  setenv("QMCOBCPY", Dir.c_str(), 1);
  setenv("QMCONV_PATH", Dir.c_str(), 1);
  struct Case {
    const char *Statement;
    std::string Message;
    std::string Tokens;
  } Cases[] = {
      {"       COPY ZERO.\n", "COPYBOOK (ZERO) is not a file of text: " +
                                 Dir + "/ZERO.cpy",
       "STOP:STOP RUN:RUN DOT:."},
      {"       COPY FOLDER.\n", "COPYBOOK (FOLDER) is not a file of text: " +
                                   Dir + "/FOLDER.cpy",
       "STOP:STOP RUN:RUN DOT:."},
      {"       COPY PIPE.\n", "COPYBOOK (PIPE) is not a file of text: " +
                                 Dir + "/PIPE.cpy",
       "STOP:STOP RUN:RUN DOT:."},
      {"       EXEC SQL INCLUDE ZERO END-EXEC.\n",
       "COPYBOOK (ZERO) is not a file of text: " + Dir + "/ZERO.cpy",
       "STOP:STOP RUN:RUN DOT:."},
      {"       PROCEDURE DIVISION.\n       COPY IDMS MODULE ZMOD.\n",
       "COPYBOOK (ZMOD) is not a file of text: " + Dir + "/IDD/modules/ZMOD_1",
       "PROCEDURE:PROCEDURE DIVISION:DIVISION DOT:. CANNOT_SCAN:. "
       "STOP:STOP RUN:RUN DOT:."},
  };
  for (const Case &C : Cases) {
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(
        program(std::string(C.Statement) + "       STOP RUN.\n"),
        DumpOptions());
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_NE(Err.find(C.Message), std::string::npos) << C.Statement << Err;
    EXPECT_EQ(tokens(R), C.Tokens) << C.Statement;
  }
  unsetenv("QMCONV_PATH");
}

// An EXEC SQL INCLUDE member that is nowhere fails as a COPY member does;
// SQLCA and SQLDA, which the SQL precompiler supplies, stay blocks.
TEST_F(CopyEnv, SqlIncludeOfAMissingMemberFails) {
  std::string Dir = tempDir("sqlmiss");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(
      program("       EXEC SQL INCLUDE NOSUCHMB END-EXEC.\n"
              "       EXEC SQL INCLUDE sqlda END-EXEC.\n       STOP RUN.\n"),
      DumpOptions());
  std::string Err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Err, "COPYBOOK (NOSUCHMB) is not found\n");
  EXPECT_EQ(R.Errors, 1);
  EXPECT_EQ(tokens(R), "TOK_EXEC_SQL_INCLUDE_STATEMENT:EXEC SQL INCLUDE sqlda "
                       "END-EXEC. STOP:STOP RUN:RUN DOT:.");
}

// Members E0..E<n> where each copies the next one twice: the last one's
// line comes 2**n times. The program copies E0.
std::string doublingChain(const std::string &dir, int n) {
  for (int I = 0; I < n; ++I)
    writeFile(dir + "/E" + std::to_string(I) + ".cpy",
              "       COPY E" + std::to_string(I + 1) + ".\n       COPY E" +
                  std::to_string(I + 1) + ".\n");
  writeFile(dir + "/E" + std::to_string(n) + ".cpy",
            "      * leaf comment line with some text to make it longer\n");
  std::string Src = dir + "/EXPO.cbl";
  writeFile(Src, "       IDENTIFICATION DIVISION.\n"
                 "       PROGRAM-ID. EXPO.\n"
                 "       DATA DIVISION.\n"
                 "       WORKING-STORAGE SECTION.\n"
                 "       01 X PIC X.\n"
                 "       COPY E0.\n"
                 "       PROCEDURE DIVISION.\n"
                 "           STOP RUN.\n");
  return Src;
}

// The expanded text is held to the bound of a source, and the number of
// members copied to a bound of its own: passing either ends the parse with
// a message that names the member, for file and text parses alike.
TEST_F(CopyEnv, ExpansionPastItsBoundEndsTheParse) {
  std::string Dir = tempDir("bounds");
  std::string Src = doublingChain(Dir, 8); // 256 leaf lines, 511 copies
  setenv("QMCOBCPY", Dir.c_str(), 1);
  std::istringstream None("");
  TarpanScanner Scanner(&None, nullptr);
  TarpanPreprocessor *Reader = TarpanPreprocessor::getInstance(&Scanner);
  const size_t Copies = TarpanPreprocessor::defaultMaxInclusions();
  struct Case {
    size_t Bytes, Inclusions;
    int Result;
    const char *Message;
  } Cases[] = {
      {MaxSourceBytes, Copies, 0, nullptr},
      {MaxSourceBytes, 511, 0, nullptr},
      {MaxSourceBytes, 510, 1,
       "[INPUT]-E- : the source copies more than 510 copybooks: COPYBOOK "
       "(E8) is not read\n"},
      {8192, Copies, 1,
       "[INPUT]-E- : the source with its copybooks is longer than 8192 "
       "bytes: COPYBOOK (E8) is not read\n"},
  };
  for (const Case &C : Cases) {
    Reader->setExpansionBounds(C.Bytes, C.Inclusions);
    for (bool FromFile : {true, false}) {
      TarpanFactory F;
      std::ifstream In(Src);
      std::string Text((std::istreambuf_iterator<char>(In)),
                       std::istreambuf_iterator<char>());
      testing::internal::CaptureStderr();
      int R = FromFile ? F.createParseTree(Src)
                       : F.createParseTreeWithBuffer(Text);
      std::string Err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(R, C.Result) << C.Inclusions << " " << FromFile << "\n" << Err;
      if (C.Message) {
        EXPECT_EQ(Err, C.Message);
      }
    }
  }
  Reader->setExpansionBounds(MaxSourceBytes, Copies);
}

// An undefined indicator in a member names the member and its line; the
// lines of the including source after the member keep their own numbers.
TEST_F(CopyEnv, UndefinedIndicatorInAMemberNamesTheMember) {
  std::string Dir = tempDir("indicator");
  writeFile(Dir + "/IND.cpy", "       01 A PIC X.\n      $01 B PIC X.\n");
  setenv("QMCOBCPY", Dir.c_str(), 1);
  testing::internal::CaptureStderr();
  DumpResult R = dumpTokens(program("       COPY IND.\n       01 C PIC X.\n"
                                    "      x01 D PIC X.\n"),
                            DumpOptions());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[INPUT]-E- : Invalid character [$] in the indicator area (" +
                Dir + "/IND.cpy:2.7)\n"
                      "[INPUT]-E- : Invalid character [x] in the indicator "
                      "area (4.7)\n");
  EXPECT_EQ(R.Errors, 2);
}

} // namespace
