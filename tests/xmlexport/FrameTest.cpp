// The document frame and the building steps: the word element, the list
// wrapper and the cleared slot, internal errors, the error document without
// a program, and the parts of xmlqmminer (arguments, output name, EXEC SQL
// listing).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "CobolParser.h"
#include "RedoziVero.h"
#include "TreeBuilder.h"
#include "XMLInfoEmitter.h"
#include "XmlHarness.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string tempPath(const std::string &name) {
  return std::string(P_tmpdir) + "/xmlexport-frame-" +
         std::to_string(getpid()) + "-" + name;
}

// Opens the building steps to the tests; a word "SKIP" writes nothing.
class StepMiner : public XMLQmMiner {
public:
  using XMLQmMiner::visit;
  void visit(Word *w) override {
    if (w->getWordData() != "SKIP")
      XMLQmMiner::visit(w);
  }
  XMLElement *wordList(WordList *words) {
    XMLElement *e = newElement("E");
    listWrapper("WORDS", "WordList", words, e);
    return e;
  }
  XMLElement *child(Word *w) { return childVisit(w); }
  [[noreturn]] void fail(long long value) {
    internalError("visit(tarpan::SubtractStatement*)", "Statement", value);
  }
  XMLElement *steps(Word *w) {
    XMLElement *e = newElement("E");
    wordElement("AS_WRITTEN", w, e, true);
    wordElement("UPPER", w, e, false);
    wordElement("NONE", nullptr, e, true);
    flagElement("FLAG", w, e);
    flagElement("NO_FLAG", nullptr, e);
    numberElement("NUMBER", 18446744073709551615UL, w, e);
    numberElement("ZERO", 0, w, e);
    holder("HOLDER", w, e);
    holder("NO_HOLDER", static_cast<Word *>(nullptr), e);
    return e;
  }
};

TEST(XmlFrame, WordElementHoldsTheWordUpperCased) {
  Word *w = passtest::word("move", 3);
  EXPECT_EQ(xmltest::visitAndPrint(w), "<WORD>MOVE</WORD>");
  // The visit does not stamp its own element.
  EXPECT_EQ(xmltest::visitAndPrint(w, true), "<WORD>MOVE</WORD>");
}

TEST(XmlFrame, BuildingStepsStampTheirRoleElements) {
  StepMiner m;
  Word *w = passtest::word("name-a", 4);
  EXPECT_EQ(xmltest::print(m.steps(w)),
            "<E><AS_WRITTEN>name-a</AS_WRITTEN><UPPER>NAME-A</UPPER>"
            "<FLAG>TRUE</FLAG><NUMBER>18446744073709551615</NUMBER>"
            "<ZERO>0</ZERO><HOLDER><WORD>NAME-A</WORD></HOLDER></E>");
  std::string stamp = " lbl=\"4\" lbc=\"8\" lel=\"4\" lec=\"17\" fid=\"1\" "
                      "lblo=\"4\" lbco=\"8\" lelo=\"4\" leco=\"17\" fido=\"1\"";
  std::string printed = xmltest::print(m.steps(w), true);
  EXPECT_NE(printed.find("<AS_WRITTEN" + stamp + ">name-a<"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("<HOLDER" + stamp + "><WORD" + stamp + ">NAME-A<"),
            std::string::npos)
      << printed;
}

// A wrapper counts every entry; an entry that writes nothing adds nothing,
// and the next entry does not get its neighbour's element again.
TEST(XmlFrame, ListEntryThatWritesNothingAddsNothing) {
  StepMiner m;
  WordList words = {passtest::word("A", 2), passtest::word("SKIP", 3),
                    passtest::word("B", 4)};
  XMLElement *e = m.wordList(&words);
  EXPECT_EQ(xmltest::print(e), "<E><WORDS size=\"3\" name=\"WordList\">"
                               "<WORD>A</WORD><WORD>B</WORD></WORDS></E>");
  std::string printed = xmltest::print(e, true);
  EXPECT_EQ(printed,
            "<E><WORDS size=\"3\" name=\"WordList\" lbl=\"2\" lbc=\"8\" "
            "lblo=\"2\" lbco=\"8\" lel=\"4\" lec=\"17\" lelo=\"4\" leco=\"17\">"
            "<WORD lbl=\"2\" lbc=\"8\" lel=\"2\" lec=\"17\" fid=\"1\" lblo=\"2\" "
            "lbco=\"8\" lelo=\"2\" leco=\"17\" fido=\"1\">A</WORD>"
            "<WORD lbl=\"4\" lbc=\"8\" lel=\"4\" lec=\"17\" fid=\"1\" lblo=\"4\" "
            "lbco=\"8\" lelo=\"4\" leco=\"17\" fido=\"1\">B</WORD></WORDS></E>");
  WordList none;
  EXPECT_EQ(xmltest::print(m.wordList(&none)), "<E/>");
  EXPECT_EQ(xmltest::print(m.wordList(nullptr)), "<E/>");
}

TEST(XmlFrame, ChildVisitAfterOneThatWroteNothingYieldsNone) {
  StepMiner m;
  ASSERT_NE(m.child(passtest::word("A")), nullptr);
  EXPECT_EQ(m.child(passtest::word("SKIP")), nullptr);
  EXPECT_EQ(m.child(nullptr), nullptr);
}

TEST(XmlFrameDeathTest, InternalErrorNamesVisitAreaAndValue) {
  StepMiner m;
  EXPECT_DEATH(m.fail(0), "visit\\(tarpan::SubtractStatement\\*\\) in "
                          "cobparser/lib/Visitor/XMLQmMiner/Statement: "
                          "unexpected kind 0");
}

TEST(XmlFrame, ProgramFrameHoldsProgramsAndFileInfo) {
  xmltest::Parsed p = xmltest::parse(
      xmltest::program({"PROCEDURE DIVISION.", "    STOP RUN.",
                        "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
                        "END PROGRAM INNER.", "END PROGRAM T."}));
  ASSERT_NE(p.Root, nullptr) << p.Err;
  XMLQmMiner m;
  std::string printed = xmltest::print(xmltest::childVisit(m, p.Root));
  EXPECT_EQ(printed.find("<COBOL_SOURCE FILE=\"T\"><PROGRAM>"), 0u) << printed;
  EXPECT_NE(printed.find("<PROGRAM><ID_DIVISION><PROGRAM_NAME>INNER"
                         "</PROGRAM_NAME></ID_DIVISION></PROGRAM></PROGRAM>"
                         "<FILEINFO NAME=\""),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("TEST.cbl\" FILE_ID=\"1\"/></COBOL_SOURCE>"),
            std::string::npos)
      << printed;
}

// The error document from the lists a parse left, with or without a
// program; no location attribute, missing copybooks first.
TEST(XmlFrame, ErrorDocumentWithoutProgram) {
  auto *missing = new CopybookInformation();
  missing->CopybookName = "NOSUCH";
  missing->CopybookParentName = "PAY.cbl";
  missing->LineBegin = missing->LineEnd = 9;
  Node *at = passtest::loc(5, 12);
  auto *error = new ParseError(at, "MOVE", "syntax error, unexpected DOT");
  std::string out = tempPath("err.XML");
  XMLInfoEmitter emitter;
  EXPECT_EQ(emitter.processErrorCase("src/PAY.cbl", {missing}, {error}, out), 0);
  EXPECT_EQ(readFile(out),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!--src/PAY.cbl-->\n"
            "<COBOL_SOURCE FILE=\"src/PAY.cbl\">\n"
            "    <ERROR_TYPE CODE=\"1\" ST_LINE=\"9\" END_LINE=\"9\" "
            "FROM=\"PAY.cbl\">\n"
            "        <MISSING TYPE=\"COPYBOOK\" NAME=\"NOSUCH\"/>\n"
            "    </ERROR_TYPE>\n"
            "    <ERROR_TYPE CODE=\"2\" ST_LINE=\"5\" END_LINE=\"5\" "
            "FROM=\"PROG.cbl\">\n"
            "        <ERROR_KEYWORD>MOVE</ERROR_KEYWORD>\n"
            "        <MSG_STRING>syntax error, unexpected DOT</MSG_STRING>\n"
            "    </ERROR_TYPE>\n"
            "</COBOL_SOURCE>\n");
  EXPECT_EQ(emitter.processErrorCase(nullptr, "X.cbl", out), 0);
  EXPECT_EQ(readFile(out), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!--X.cbl-->\n"
                           "<COBOL_SOURCE FILE=\"X.cbl\"/>\n");
  std::remove(out.c_str());
}

// The parse step keeps the errors of a failed parse for the error document.
TEST(XmlFrame, FailedParseKeepsItsErrors) {
  std::string src = tempPath("BAD.cbl");
  std::ofstream(src) << xmltest::program({"PROCEDURE DIVISION.", "    MOVE."});
  CobolParser parser;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  int r = parser.ParseCobol(src.c_str(), {}, false, false, false, false, false,
                            false, false);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  std::remove(src.c_str());
  EXPECT_EQ(r, -20);
  ASSERT_EQ(parser.getParseErrors().size(), 1u);
  EXPECT_EQ(parser.getParseErrors().front()->getErrorString(), ".");
  EXPECT_TRUE(parser.getMissingCopybooks().empty());
}

TEST(XmlFrame, OutputNameRule) {
  struct {
    const char *In, *Out, *Want;
  } cases[] = {{"src/PAY01.cbl", "", "PAY01.cbl.XML"},
               {"dir/sub/PROG", "", "PROG.XML"},
               {"PROG.cbl", "", "PROG.cbl.XML"},
               {"PROG.cbl", "stdout", "stdout"},
               {"PROG.cbl", "a/b.xml", "a/b.xml"}};
  for (const auto &c : cases)
    EXPECT_EQ(XMLInfoEmitter::outputName(c.In, c.Out), c.Want) << c.In;
}

// Each command line with its result and the record it leaves.
TEST(XmlFrame, ArgumentScan) {
  struct Case {
    std::vector<std::string> Args;
    int Result;
    std::string Input, Output;
    bool Invalid;
  } cases[] = {
      {{}, -1, "", "", false},
      {{"-i", "A.cbl"}, 0, "A.cbl", "", false},
      {{"-i", "A.cbl", "-o", "x", "-o", "y"}, 0, "A.cbl", "y", false},
      {{"-i", "A.cbl", "-i", "B.cbl"}, -1, "A.cbl", "", true},
      {{"-v", "V.xml", "-i", "A.cbl"}, -1, "", "", true},
      {{"-i", "A.cbl", "-o"}, -1, "A.cbl", "", true},
      {{"-x", "-i", "A.cbl"}, -1, "", "", true},
      {{"-i", "-o"}, 0, "-o", "", false},
      {{"--Help"}, -1, "", "", true},
  };
  for (const Case &c : cases) {
    std::vector<char *> argv = {const_cast<char *>("xmlqmminer")};
    for (const std::string &a : c.Args)
      argv.push_back(const_cast<char *>(a.c_str()));
    RedoziVero r;
    testing::internal::CaptureStderr();
    int got = r.parseArguments(static_cast<int>(argv.size()), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    std::string line = c.Args.empty() ? "" : c.Args[0];
    EXPECT_EQ(got, c.Result) << line;
    EXPECT_EQ(r.InputFileName, c.Input) << line;
    EXPECT_EQ(r.OutputFileName, c.Output) << line;
    EXPECT_EQ(err, c.Invalid ? "invalid option\n" : "") << line;
  }
  RedoziVero flags;
  std::vector<std::string> args = {"xmlqmminer", "-remove-loc=false", "-rw",
                                   "-osvs", "-vf", "-ignorecase", "-fujitsu",
                                   "-ts", "-tp", "-op", "-sql", "-c", "C1",
                                   "--version", "--help"};
  std::vector<char *> argv;
  for (std::string &a : args)
    argv.push_back(&a[0]);
  ASSERT_EQ(flags.parseArguments(static_cast<int>(argv.size()), argv.data()),
            0);
  EXPECT_FALSE(flags.XMLInfoRemoveLoc);
  EXPECT_TRUE(flags.ReportWriter && flags.OSVS && flags.VariableFormat &&
              flags.IgnoreCase && flags.Fujitsu && flags.TraceScanner &&
              flags.TraceParser && flags.ParseOnly && flags.EmitEXECSQL &&
              flags.PrintVersion && flags.PrintHelp && flags.passErrorOption());
  EXPECT_EQ(flags.CopyLibList, (std::list<std::string>{"C1"}));
}

// "-copyroot D": D, then the folders directly inside it (not deeper, not
// files), in the order of the command line.
TEST(XmlFrame, CopyRootAddsTheFoldersInside) {
  std::string root = tempPath("root");
  ASSERT_EQ(std::system(("rm -rf '" + root + "' && mkdir -p '" + root +
                         "/A/DEEP' '" + root + "/B' && touch '" + root +
                         "/FILE'")
                            .c_str()),
            0);
  RedoziVero r;
  r.CopyLibList.push_back("FIRST");
  r.setChildDirectories(root);
  r.setChildDirectories(root + "/none");
  std::vector<std::string> got(r.CopyLibList.begin(), r.CopyLibList.end());
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], "FIRST");
  EXPECT_EQ(got[1], root);
  std::vector<std::string> inner = {got[2], got[3]};
  std::sort(inner.begin(), inner.end());
  EXPECT_EQ(inner, (std::vector<std::string>{root + "/A", root + "/B"}));
  EXPECT_EQ(got[4], root + "/none");
  std::system(("rm -rf '" + root + "'").c_str());
}

// The listing writes the EXEC SQL blocks only, in order.
TEST(XmlFrame, SqlListingOfTheExecBlocks) {
  std::string src = tempPath("SQL.cbl");
  std::ofstream(src) << xmltest::program({"PROCEDURE DIVISION.", "    STOP RUN."});
  CobolParser parser;
  EXPECT_EQ(parser.EmitSqlOnly(), -1); // no program yet
  testing::internal::CaptureStdout();
  ASSERT_EQ(parser.ParseCobol(src.c_str(), {}, false, false, false, false,
                              false, false, false),
            0);
  EXPECT_EQ(parser.EmitSqlOnly(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::remove(src.c_str());

  auto *blocks = new ExecList{
      new PPExecStatement(EXEC_STMT_SQL, " SELECT A INTO :A FROM T ", "P.cbl",
                          3, 12, 3, 50),
      new PPExecStatement(EXEC_STMT_SQL_INCLUDE, " INCLUDE SQLCA ", "P.cbl", 4,
                          12, 4, 40),
      new PPExecStatement(EXEC_STMT_CICS, " RETURN ", "P.cbl", 5, 12, 5, 40),
      new PPExecStatement(EXEC_STMT_SQL, "   DELETE FROM T\n", "P.cbl", 6,
                          12, 8, 20)};
  parser.getRoot()->setExecStmtList(blocks);
  testing::internal::CaptureStdout();
  EXPECT_EQ(parser.EmitSqlOnly(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "EXEC SQL SELECT A INTO :A FROM T END-EXEC\n"
            "EXEC SQL DELETE FROM T\nEND-EXEC\n");
}

} // namespace
