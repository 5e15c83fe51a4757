// Trees of the report-writer, debugging and classic OS/VS statements, and
// the report of an ON statement outside the classic dialect.
#include "RwIdmsFixture.h"

#include <gtest/gtest.h>

using namespace tarpan;
using namespace rwtest;

namespace {

// Parses small COBOL programs holding one statement and checks what kind of tree node comes out
// and which words it keeps. The tests share these data items: program puts them and the statement
// into fixed-format text, parseText parses it under the dialect switches of the case, and
// onlyStatement picks the node. The node is tested for null before it is used, because the static
// casts to concrete statement classes check nothing at run time.
const std::vector<std::string> Items = {"WORKING-STORAGE SECTION.",
                                        "01 X PIC X(4).", "01 N PIC 9."};

// Gives null both for no statement and for more than one, so the callers' null check also catches
// a source that was split into several statements.
Statement *onlyStatement(const Parsed &p) {
  std::vector<Statement *> st = statements(p.Tree);
  return st.size() == 1 ? st.front() : nullptr;
}

// The table checks the node type of each source; two of the sources are then parsed again to look
// at their words.
TEST(ReportWriterStatementTree, StatementNodes) {
  struct Case {
    const char *Source;
    StatementType Type;
  } cases[] = {
      {"GENERATE DETAIL-LINE.", STMT_RW_GENERATE},
      {"INITIATE R1 R2.", STMT_RW_INITIATE},
      {"INITIATE R1 UPON T.", STMT_RW_INITIATE},
      {"TERMINATE R1.", STMT_RW_TERMINATE},
      {"SUPPRESS PRINTING.", STMT_RW_SUPPRESS},
      // The report-writer SET has a statement node of its own kind.
      {"SET LINE IN R1 TO 5.", STMT_RW_SET},
      {"SET COLUMN LEFT 2.", STMT_RW_SET},
      {"SET PAGE STATUS OF R1 TO HOLD.", STMT_RW_SET},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Source);
    Parsed p = parseText(program(Items, {c.Source}), {true, false, false});
    ASSERT_EQ(0, p.Result) << p.Errors;
    Statement *st = onlyStatement(p);
    // A fatal check is needed here: it leaves the test before the next line would dereference
    // null.
    ASSERT_NE(nullptr, st);
    EXPECT_EQ(c.Type, st->getType());
  }
  Parsed gen = parseText(program(Items, {"GENERATE DETAIL-LINE."}),
                         {true, false, false});
  // A static_cast of null stays null, so the check below still works. The loop above has compared
  // the type for this same source.
  auto *g = static_cast<RwGenerateStatement *>(onlyStatement(gen));
  ASSERT_NE(nullptr, g);
  ASSERT_NE(nullptr, g->getFileName());
  EXPECT_EQ("DETAIL-LINE", text(g->getFileName()));
  // DETAIL-LINE is a user-defined name, so its word must not carry the reserved mark.
  EXPECT_FALSE(g->getFileName()->isReserved());
  Parsed init =
      parseText(program(Items, {"INITIATE R1 UPON T."}), {true, false, false});
  auto *i = static_cast<RwInitiateStatement *>(onlyStatement(init));
  ASSERT_NE(nullptr, i);
  EXPECT_EQ("T", text(i->getUponName()));
  EXPECT_EQ("UPON", text(i->getUponWord()));
}

// Classic statements share the one type STMT_CLASSIC and are told apart by a second kind. The
// three EXAMINE forms even share that kind; their form is read from getExamType.
TEST(ClassicStatementTree, ExhibitExamineTransform) {
  struct Case {
    const char *Source;
    ClassicStatementType Kind;
  } cases[] = {
      {"EXHIBIT NAMED X N.", CLASSIC_EXHIBIT},
      {"EXHIBIT CHANGED NAMED X.", CLASSIC_EXHIBIT},
      {"EXAMINE X TALLYING ALL 'A' REPLACING BY 'B'.", CLASSIC_EXAMINE},
      {"EXAMINE X REPLACING FIRST 'A' BY 'B'.", CLASSIC_EXAMINE},
      {"EXAMINE X TALLYING UNTIL FIRST 'A'.", CLASSIC_EXAMINE},
      {"TRANSFORM X CHARACTERS FROM 'AB' TO 'CD'.", CLASSIC_TRANSFORM},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Source);
    Parsed p = parseText(program(Items, {c.Source}), {false, true, false});
    ASSERT_EQ(0, p.Result) << p.Errors;
    auto *st = static_cast<ClassicStatement *>(onlyStatement(p));
    ASSERT_NE(nullptr, st);
    EXPECT_EQ(STMT_CLASSIC, st->getType());
    EXPECT_EQ(c.Kind, st->getClassicStmtType());
  }
  Parsed ex =
      parseText(program(Items, {"EXAMINE X REPLACING FIRST 'A' BY 'B'."}),
                {false, true, false});
  auto *exam = static_cast<ClassicExamineStatement *>(onlyStatement(ex));
  ASSERT_NE(nullptr, exam);
  EXPECT_EQ(CLASSIC_EXAM_REPLACING, exam->getExamType());
  // Without a TALLYING phrase its word stays null, while FIRST is filed in the option and UNTIL is
  // absent there.
  EXPECT_EQ(nullptr, exam->getTallyingWord());
  ASSERT_NE(nullptr, exam->getOption());
  EXPECT_NE(nullptr, exam->getOption()->getFirstWord());
  EXPECT_EQ(nullptr, exam->getOption()->getUntilWord());
}

// ON is a classic statement: outside that dialect it is reported as
// "unexpected ON" with error 13, and the statement is built all the same.
// (OTHERWISE is the base table's ELSE, which is loaded first.)
TEST(ClassicStatementTree, OnStatementNeedsTheClassicDialect) {
  // Errors serves twice: as the exact error count and, when not zero, as the sign that the message
  // must appear.
  struct Case {
    Dialect D;
    int Errors;
  } cases[] = {
      {{false, true, false}, 0},
      {{false, false, false}, 1},
      {{false, false, true}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Errors);
    Parsed p =
        parseText(program(Items, {"ON 2 AND EVERY 3 UNTIL 10 DISPLAY 'A'",
                                  "  ELSE NEXT SENTENCE."}),
                  c.D);
    EXPECT_EQ(c.Errors, p.ErrorCount) << p.Errors;
    size_t unexpected = p.Errors.find("unexpected ON");
    EXPECT_EQ(c.Errors != 0, unexpected != std::string::npos) << p.Errors;
    if (unexpected != std::string::npos) {
      // Searching again from one character past the first hit proves that the message is written
      // once.
      EXPECT_EQ(std::string::npos,
                p.Errors.find("unexpected ON", unexpected + 1));
    }
    // DISPLAY and NEXT SENTENCE belong to the ON statement, so they don't count as statements of
    // their own and onlyStatement still finds a single node, also in the cases with an error.
    auto *on = static_cast<ClassicOnStatement *>(onlyStatement(p));
    ASSERT_NE(nullptr, on);
    EXPECT_EQ(CLASSIC_ON, on->getClassicStmtType());
    EXPECT_NE(nullptr, on->getEveryClause());
    EXPECT_NE(nullptr, on->getUntilClause());
    EXPECT_NE(nullptr, on->getElseWord());
    EXPECT_EQ(nullptr, on->getOtherwiseWord());
    ASSERT_NE(nullptr, on->getElseStmtList());
    // NEXT SENTENCE is itself one statement in the ELSE list.
    EXPECT_EQ(1u, on->getElseStmtList()->size());
  }
}

// The dialect is left at its defaults here, so QMDEBUG needs no switch set by the test.
TEST(DebugStatementTree, Qmdebug) {
  Parsed p = parseText(program(Items, {"QMDEBUG."}), {});
  ASSERT_EQ(0, p.Result) << p.Errors;
  auto *st = static_cast<QmdebugStatement *>(onlyStatement(p));
  ASSERT_NE(nullptr, st);
  EXPECT_EQ(STMT_QMDEBUG, st->getType());
  EXPECT_EQ("QMDEBUG", text(st->getQmdebugWord()));
}

} // namespace
