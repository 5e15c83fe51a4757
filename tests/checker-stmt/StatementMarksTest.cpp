// AST changes of the data statement checks: the REPLACING phrases that
// INITIALIZE drops because they repeat the default.
#include "ParsedProgram.h"

#include "gtest/gtest.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;
using checkstmt::ParsedProgram;

namespace {

// Checks, in one program, when INITIALIZE loses its REPLACING list. Every case becomes one
// statement of the procedure division, so the statement at index i belongs to cases[i], and a
// closing STOP RUN adds one more.
TEST(InitializeMarks, DefaultReplacingIsDropped) {
  struct Case {
    const char *Statement;
    bool Dropped;
  };
  // REPLACING limits INITIALIZE to the categories it names. For GM, NUMERIC BY ZERO alone leaves
  // M2 untouched, so dropping it would change the result; for GN, which is all numeric, it changes
  // nothing.
  const Case cases[] = {
      {"INITIALIZE GN REPLACING NUMERIC DATA BY ZERO", true},
      {"INITIALIZE GM REPLACING NUMERIC DATA BY ZERO", false},
      {"INITIALIZE GN GM REPLACING NUMERIC DATA BY ZERO", false},
      {"INITIALIZE GM REPLACING ALPHANUMERIC DATA BY SPACE|"
       "NUMERIC DATA BY 0",
       true},
      {"INITIALIZE GM REPLACING ALPHANUMERIC DATA BY SPACE|"
       "NUMERIC DATA BY 1",
       false},
      {"INITIALIZE GA REPLACING ALPHANUMERIC DATA BY '  '", false},
      {"INITIALIZE GA REPLACING ALPHANUMERIC DATA BY ' '", true},
      {"INITIALIZE GN REPLACING NUMERIC DATA BY 000", true},
      {"INITIALIZE GM REPLACING ALPHANUMERIC DATA BY SPACE|"
       "NUMERIC DATA BY 0 ALPHABETIC DATA BY SPACE",
       false},
  };
  std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.", "PROGRAM-ID. INITMARK.", "DATA DIVISION.",
      "WORKING-STORAGE SECTION.", "01  GN.", "    05  N1  PIC 9(3).",
      "    05  N2  PIC S9(3) COMP-3.", "01  GM.", "    05  M1  PIC 9(3).",
      "    05  M2  PIC X(3).", "01  GA.", "    05  A1  PIC X(3).",
      "PROCEDURE DIVISION."};
  // A '|' in a statement starts a new source line.
  for (const Case &c : cases) {
    std::string text = c.Statement;
    size_t bar;
    // Only the last piece gets the period, so the pieces stay one statement. Joined, the fourth
    // case would run past column 72, where fixed-form program text ends.
    while ((bar = text.find('|')) != std::string::npos) {
      lines.push_back("    " + text.substr(0, bar));
      text.erase(0, bar + 1);
    }
    lines.push_back("    " + text + ".");
  }
  lines.push_back("    STOP RUN.");
  ParsedProgram p;
  checkstmt::parseAndCheck(p, "INITMARK.cbl", checkstmt::fixedForm(lines));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  // Nine cases and STOP RUN make ten; a mismatch stops here, before cases[i] can be paired
  // wrongly.
  ASSERT_EQ(s.size(), sizeof(cases) / sizeof(cases[0]) + 1);
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    SCOPED_TRACE(cases[i].Statement);
    auto *init = llvm::cast<InitializeStatement>(s[i]);
    EXPECT_EQ(init->getReplacingListSize() == 0, cases[i].Dropped);
  }
}

} // namespace
