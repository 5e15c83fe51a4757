// Literal, figurative, arithmetic and data reference checks, and the checks
// of functions, special registers and file names.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

using namespace checkertest;

namespace {

// A checker on one program whose WORKING-STORAGE the test fills.
class Expr : public ::testing::Test {
protected:
  // Members are built in the order they are declared, so EH exists by the time Checker is given
  // it, although this list does not name EH.
  Expr() : U("PROG1", {}), Checker(EH) {}
  void SetUp() override {
    // These tests hand single expressions to the checker without a walk of a whole program, so the
    // unit in which names are looked up is set by hand. Tests of nested programs set it again to
    // the inner unit.
    TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(U.Src);
  }
  // Appends at the end and hands the same pointer back, so a test can compare it with what a
  // reference was bound to. Only level 01 items go through here; subordinate items hang on the
  // parent given to item().
  DataDescription *ws(DataDescription *d) {
    U.Data->getWorkSection()->push_back(d);
    return d;
  }
  std::vector<std::string> diags() const { return lines(EH); }

  Unit U;
  ErrorHandler EH;
  SemanticChecker Checker;
};

// A sign or a second decimal point inside the number, a run of 32 digits, and a 17-digit mantissa
// with an exponent each have their own message number, while a leading sign and a negative
// exponent pass.
TEST_F(Expr, NumericLiterals) {
  struct {
    const char *Text;
    bool Ok;
    int Number; // 0: no diagnostic
  } cases[] = {
      {"123", true, 0},
      {"-1.25", true, 0},
      {"12345678901234567890123456789012", false, 3306},
      {"1.2.3", false, 3303},
      {"1-2.5", false, 3302},
      {"1.5E-10", true, 0},
      {"1.2345678901234567E2", false, 3304},
  };
  for (auto &c : cases) {
    ErrorHandler eh;
    SemanticChecker checker(eh);
    NumericLiteralExpression *lit = num(c.Text);
    EXPECT_EQ(checker.semanticCheck(*lit), c.Ok) << c.Text;
    if (c.Number == 0) {
      EXPECT_TRUE(lines(eh).empty()) << c.Text;
      continue;
    }
    // Calling front() on an empty list is undefined, so a bad literal that reports nothing has to
    // stop the test here.
    ASSERT_FALSE(eh.getEntries().empty()) << c.Text;
    EXPECT_EQ(eh.getEntries().front()->getNumber(), c.Number) << c.Text;
  }
}

TEST_F(Expr, LongLiteralNamedInMessage) {
  // The third argument of at() is a width: 32 characters from column 20 end at column 20 + 32 - 1
  // = 51, the end shown in the expected line.
  NumericLiteralExpression *lit =
      num("12345678901234567890123456789012", at(5, 20, 32));
  EXPECT_FALSE(Checker.semanticCheck(*lit));
  EXPECT_EQ(diags(), (std::vector<std::string>{
                         "prog.cbl:5:20 - 5:51 error 3306 : The literal "
                         "exceeds the exponent limit - "
                         "'12345678901234567890123456789012'"}));
}

// With the X prefix the quoted characters must be hexadecimal digits, in either case; G fails as
// the first and as the second digit. Without the prefix the same G1 is plain text and passes.
TEST_F(Expr, HexadecimalLiterals) {
  struct {
    const char *Text;
    bool Ok;
  } cases[] = {{"X\"0aFf\"", true},
               {"X\"G1\"", false},
               {"X\"1G\"", false},
               {"\"G1\"", true}};
  for (auto &c : cases) {
    ErrorHandler eh;
    SemanticChecker checker(eh);
    NonNumericLiteralExpression lit(at(6), c.Text);
    EXPECT_EQ(checker.semanticCheck(lit), c.Ok) << c.Text;
    EXPECT_EQ(eh.getErrorCount(), c.Ok ? 0 : 1) << c.Text;
  }
}

TEST_F(Expr, FigurativeConstants) {
  // ALL over ZERO collapses into it: after the check the outer node itself has the type FT_ZERO
  // and no literal, so it reads like a plain ZERO.
  auto *allZeros = new FigurativeLiteralExpression(
      at(7), FT_ALL, new FigurativeLiteralExpression(at(7), FT_ZERO, nullptr));
  EXPECT_TRUE(Checker.semanticCheck(*allZeros));
  EXPECT_EQ(allZeros->getFigurativeType(), FT_ZERO);
  EXPECT_FALSE(allZeros->getLiteral());

  // ALL over NULL is refused, and the diagnostic points at the inner constant: column 12 with
  // width 4 gives 8:12 - 8:15, not the place of ALL.
  auto *allNull = new FigurativeLiteralExpression(
      at(8), FT_ALL,
      new FigurativeLiteralExpression(at(8, 12, 4), FT_NULL, nullptr));
  EXPECT_FALSE(Checker.semanticCheck(*allNull));
  auto *allNone = new FigurativeLiteralExpression(at(9, 8, 3), FT_ALL, nullptr);
  EXPECT_FALSE(Checker.semanticCheck(*allNone));
  // SPACE may not carry a literal, while ALL with a text literal below is accepted and adds no
  // line to the list.
  auto *spaceLit = new FigurativeLiteralExpression(
      at(10, 8, 5), FT_SPACE, new NonNumericLiteralExpression(at(10), "\"A\""));
  EXPECT_FALSE(Checker.semanticCheck(*spaceLit));
  auto *allText = new FigurativeLiteralExpression(
      at(11), FT_ALL, new NonNumericLiteralExpression(at(11), "\"AB\""));
  EXPECT_TRUE(Checker.semanticCheck(*allText));
  EXPECT_EQ(diags(),
            (std::vector<std::string>{
                "prog.cbl:8:12 - 8:15 error 3326 : Figurative constant ALL "
                "contains an invalid figurative constant literal",
                "prog.cbl:9:8 - 9:10 error 3308 : The figurative constant ALL "
                "must be used with a Figurative literal or a non-numerical "
                "literal",
                "prog.cbl:10:8 - 10:12 error 3309 : The figurative constant "
                "can contain any literal data except ALL"}));
}

TEST_F(Expr, UniqueUndefinedAndQualifiedNames) {
  DataDescription *g = ws(item(1, "G", ""));
  DataDescription *mid = item(5, "M", "", STORAGE_WORKING, g);
  DataDescription *a = item(10, "A", "9(5)V99", STORAGE_WORKING, mid);
  ws(item(1, "X", "X(2)"));
  ws(item(1, "X", "X(3)"));
  ws(item(1, "H", ""));
  // back() is H, pushed just before, so this A lands under H. It makes a bare A ambiguous, while A
  // qualified by G still finds one item.
  item(5, "A", "X", STORAGE_WORKING, U.Data->getWorkSection()->back());

  // Ok and Bound are separate because a name that is not unique fails and still binds the first
  // match. For X that is the second entry of the section, since G stands first. A name that is
  // undefined or out of scope leaves the reference unbound.
  struct {
    DataIdentifierExpression *Ref;
    bool Ok;
    DataDescription *Bound;
    std::string Line; // empty: no diagnostic
  } cases[] = {
      {ref({"A", "G"}, at(12, 12, 6)), true, a, ""},
      {ref({"A", "M", "G"}, at(12, 12, 6)), true, a, ""},
      {ref({"X"}, at(13, 12, 1)), false,
       *std::next(U.Data->getWorkSectionBegin()),
       "prog.cbl:13:12 - 13:12 error 3311 : Identifier 'X' is not unique"},
      {ref({"A"}, at(14, 12, 1)), false, a,
       "prog.cbl:14:12 - 14:12 error 3311 : Identifier 'A' is not unique"},
      {ref({"NOPE"}, at(15, 12, 4)), false, nullptr,
       "prog.cbl:15:12 - 15:15 error 3310 : Undefined identifier. Data must "
       "be described in DATA DIVISION or the calling program must have a "
       "GLOBAL clause."},
      {ref({"A", "Z"}, at(16, 12, 6)), false, nullptr,
       "prog.cbl:16:12 - 16:17 error 3312 : Identifier 'A' does not exist in "
       "this scope"},
  };
  for (auto &c : cases) {
    // A handler per case keeps the fixture's EH empty, which the last assertion of this test
    // depends on.
    ErrorHandler eh;
    SemanticChecker checker(eh);
    EXPECT_EQ(checker.semanticCheck(*c.Ref, false, false), c.Ok) << c.Line;
    EXPECT_EQ(c.Ref->getDataDescription(), c.Bound) << c.Line;
    std::vector<std::string> expected;
    if (!c.Line.empty())
      expected.push_back(c.Line);
    EXPECT_EQ(lines(eh), expected);
  }
  // The bound item gives the digits and scale.
  DataIdentifierExpression *r = ref({"A", "G"});
  Checker.semanticCheck(*r, false, false);
  // 9(5)V99 has 5 + 2 = 7 digits, two of them after the point.
  EXPECT_EQ(r->getSrcDigitNum(), 7u);
  EXPECT_EQ(r->getSrcScale(), 2u);
  // Undefined and quiet: no diagnostic.
  EXPECT_FALSE(Checker.semanticCheck(*ref({"NOPE"}), true, false));
  EXPECT_TRUE(diags().empty());
}

TEST_F(Expr, FileRecordQualifiedByItsFile) {
  FileDescription *fd = U.addFile("F");
  DataDescription *rec = item(1, "REC", "X(10)", STORAGE_FILE);
  // The link is set in both directions by hand: the record points to its file, and the file lists
  // the record. Nothing here goes into WORKING-STORAGE, so the names have to be found through the
  // file.
  rec->setFileDescription(fd);
  fd->getRecordDesc()->push_back(rec);
  DataDescription *fld = item(5, "FLD", "X", STORAGE_FILE, rec);
  fld->setFileDescription(fd);
  DataIdentifierExpression *r1 = ref({"REC", "F"}), *r2 = ref({"FLD", "F"}),
                           *r3 = ref({"FLD", "REC", "F"});
  EXPECT_TRUE(Checker.semanticCheck(*r1, false, false));
  EXPECT_TRUE(Checker.semanticCheck(*r2, false, false));
  EXPECT_TRUE(Checker.semanticCheck(*r3, false, false));
  EXPECT_EQ(r1->getDataDescription(), rec);
  EXPECT_EQ(r2->getDataDescription(), fld);
  EXPECT_EQ(r3->getDataDescription(), fld);
  EXPECT_TRUE(diags().empty());
}

TEST_F(Expr, GlobalItemsOfEnclosingPrograms) {
  Unit inner("INNER", {}, false);
  U.nest(inner);
  DataDescription *g = ws(item(1, "G", ""));
  // GLOBAL stands on the 01 level alone; GI has no clause of its own and is visible to the inner
  // program through its parent G.
  g->setGlobal(new ClauseGlobal(new Node()));
  DataDescription *gi = item(5, "GI", "9", STORAGE_WORKING, g);
  ws(item(1, "L", "9"));
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(inner.Src);
  DataIdentifierExpression *global = ref({"GI"}),
                           *local = ref({"L"}, at(17, 12, 1));
  EXPECT_TRUE(Checker.semanticCheck(*global, false, false));
  EXPECT_EQ(global->getDataDescription(), gi);
  // L is described in the enclosing program but without GLOBAL, so for the inner one it counts as
  // undefined and gets 3310, the same number as a name that exists nowhere.
  EXPECT_FALSE(Checker.semanticCheck(*local, false, false));
  ASSERT_EQ(diags().size(), 1u);
  EXPECT_EQ(EH.getEntries().front()->getNumber(), 3310);
}

// The records of a GLOBAL file are global with it, named alone, qualified
// by their record or by the file; those of another file are not.
TEST_F(Expr, RecordsOfAGlobalFileAreGlobal) {
  Unit inner("INNER", {}, false);
  U.nest(inner);
  auto record = [&](FileDescription *fd, const char *name) {
    DataDescription *rec = item(1, name, "", STORAGE_FILE);
    rec->setFileDescription(fd);
    fd->getRecordDesc()->push_back(rec);
    return rec;
  };
  // The second argument makes the file GLOBAL. Neither the record nor its field carries a clause
  // of its own, so their visibility comes from the file.
  DataDescription *gr = record(U.addFile("G", true), "GR");
  DataDescription *gf = item(5, "GF", "X", STORAGE_FILE, gr);
  gf->setFileDescription(gr->getFileDescription());
  record(U.addFile("L"), "LR");
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(inner.Src);
  struct {
    DataIdentifierExpression *Ref;
    DataDescription *Bound; // null: undefined (3310)
  } cases[] = {
      {ref({"GR"}), gr},
      {ref({"GF", "GR"}), gf},
      {ref({"GF", "G"}), gf},
      {ref({"LR"}, at(18, 12, 2)), nullptr},
  };
  for (auto &c : cases) {
    ErrorHandler eh;
    SemanticChecker checker(eh);
    EXPECT_EQ(checker.semanticCheck(*c.Ref, false, false), c.Bound != nullptr);
    EXPECT_EQ(c.Ref->getDataDescription(), c.Bound);
    std::vector<int> numbers;
    for (auto *e : eh.getEntries())
      numbers.push_back(e->getNumber());
    EXPECT_EQ(numbers, c.Bound ? std::vector<int>{} : std::vector<int>{3310});
  }
}

TEST_F(Expr, Subscripts) {
  DataDescription *table = ws(item(1, "T", ""));
  DataDescription *elem = item(5, "TABLE-ITEM", "9(3)", STORAGE_WORKING, table);
  elem->setOccurs(new ClauseOccurs(new Node(), nullptr, num("10"), nullptr,
                                   nullptr, nullptr));
  ws(item(1, "PLAIN", "9"));
  NumericLiteralExpression *zero = num("0");
  DataIdentifierExpression *r0 = ref({"TABLE-ITEM"}, at(18, 12, 13), {zero});
  DataIdentifierExpression *r15 =
      ref({"TABLE-ITEM"}, at(19, 12, 15), {num("1.5")});
  DataIdentifierExpression *plain = ref({"PLAIN"}, at(20, 12, 8), {num("2")});
  EXPECT_TRUE(Checker.semanticCheck(*r0, false, false));
  // A zero subscript is repaired in place: the checker rewrites the literal node from 0 to 1,
  // pushes a warning and still returns true. Code that reads the literal afterwards sees 1.
  EXPECT_EQ(zero->getData(), "1");
  Checker.semanticCheck(*r15, false, false);
  Checker.semanticCheck(*plain, false, false);
  EXPECT_EQ(diags(),
            (std::vector<std::string>{
                "prog.cbl:18:12 - 18:24 warning 3528 : The lowest possible "
                "subscript value is 1. A value of 1 was assumed.",
                "prog.cbl:19:12 - 19:26 error 3301 : Invalid integer "
                "expression",
                "prog.cbl:20:12 - 20:19 error 3316 : A subscript or reference "
                "modifier is not allowed here"}));
  EXPECT_EQ(EH.getWarnCount(), 1);
  EXPECT_EQ(EH.getErrorCount(), 2);
}

TEST_F(Expr, ReferenceModifiers) {
  DataDescription *comp = ws(item(1, "C", "9(4)"));
  comp->setUsage(new ClauseUsage(new Node(), USAGE_COMP));
  ws(item(1, "S", "X(10)"));
  auto *onComp = new DataIdentifierExpression(
      at(21, 12, 6), new QualifiedWord(new Node(), new WordList{word("C")}),
      nullptr, new ReferenceModifier(new Node(), num("1"), num("2")));
  auto *noLeft = new DataIdentifierExpression(
      at(22, 12, 6), new QualifiedWord(new Node(), new WordList{word("S")}),
      nullptr, new ReferenceModifier(new Node(), nullptr, num("2")));
  auto *badLen = new DataIdentifierExpression(
      at(23, 12, 6), new QualifiedWord(new Node(), new WordList{word("S")}),
      nullptr, new ReferenceModifier(new Node(), num("1"), num("2.5")));
  // All three calls return true though each pushes an error, so the result of a reference's check
  // does not tell whether its modifier was valid. A caller has to look at the handler for that.
  EXPECT_TRUE(Checker.semanticCheck(*onComp, false, false));
  EXPECT_TRUE(Checker.semanticCheck(*noLeft, false, false));
  EXPECT_TRUE(Checker.semanticCheck(*badLen, false, false));
  EXPECT_EQ(diags(),
            (std::vector<std::string>{
                "prog.cbl:21:12 - 21:17 error 3316 : A subscript or reference "
                "modifier is not allowed here",
                "prog.cbl:22:12 - 22:17 error 3313 : The reference modifier "
                "must be defined at the leftmost character position",
                "prog.cbl:23:12 - 23:17 error 3314 : The reference modifier "
                "must be defined with an integer value"}));
}

TEST_F(Expr, ArithmeticOperands) {
  ws(item(1, "N", "9(3)V9"));
  auto *text = new ArithmeticExpression(
      at(24, 12, 9), AET_ADD, num("1"),
      new NonNumericLiteralExpression(at(24), "\"A\""), false);
  EXPECT_FALSE(Checker.semanticCheck(*text));
  EXPECT_EQ(diags().size(), 2u);
  auto *sum =
      new ArithmeticExpression(at(25), AET_ADD, num("1.25"), ref({"N"}), false);
  ErrorHandler eh;
  SemanticChecker checker(eh);
  EXPECT_TRUE(checker.semanticCheck(*sum));
  // The literal 1.25 has two decimal places and N has one; the sum gets the larger scale. Its
  // digit count is 3, as in 1.25, and not the 4 digits of N.
  EXPECT_EQ(sum->getSrcScale(), 2u);
  EXPECT_EQ(sum->getSrcDigitNum(), 3u);
  // An item scaled by P is an integer: the sum keeps the literal's places.
  ws(item(1, "P", "9(2)P(3)"));
  auto *scaled =
      new ArithmeticExpression(at(26), AET_ADD, ref({"P"}), num("1.25"), false);
  EXPECT_TRUE(checker.semanticCheck(*scaled));
  EXPECT_EQ(scaled->getSrcScale(), 2u);
  EXPECT_EQ(scaled->getSrcDigitNum(), 3u);
}

// Takes the position last so that a table row reads as function, arguments, place. With no
// arguments the node still gets a list, an empty one, and not a null pointer.
FunctionIdentifierExpression *
fn(IntrinsicType t, std::initializer_list<Expression *> args, Node *where) {
  return new FunctionIdentifierExpression(where, t, nullptr,
                                          new ExprList(args));
}

TEST_F(Expr, IntrinsicFunctions) {
  ws(item(1, "NUM", "9(3)"));
  ws(item(1, "TXT", "X(3)"));
  // Category is compared for failing cases as well: NUMVAL stays numeric when its argument is
  // refused, and MAX over a numeric and a text item still ends alphanumeric. MAX without arguments
  // has nothing to take a category from and stays at DC_NONE.
  struct {
    FunctionIdentifierExpression *F;
    bool Ok;
    std::vector<int> Numbers;
    DataCategory Category;
  } cases[] = {
      {fn(FN_NUMVAL, {ref({"NUM"})}, at(26)), false, {3527}, DC_NUMERIC},
      {fn(FN_NUMVAL, {}, at(26)), false, {3317}, DC_NUMERIC},
      {fn(FN_NUMVAL, {ref({"TXT"})}, at(26)), true, {}, DC_NUMERIC},
      {fn(FN_MAX, {ref({"NUM"}), ref({"TXT"})}, at(26)),
       false,
       {3318},
       DC_ALPHANUMERIC},
      {fn(FN_UPPER_CASE, {ref({"TXT"})}, at(26)), true, {}, DC_ALPHANUMERIC},
      {fn(FN_MAX, {}, at(26)), false, {3317}, DC_NONE},
      {fn(FN_NONE, {}, at(26)), false, {3319}, DC_NONE},
      {fn(FN_CURRENT_DATE, {}, at(26)), true, {}, DC_ALPHANUMERIC},
      {fn(FN_NATIONAL_OF, {ref({"TXT"})}, at(26)), true, {}, DC_NATIONAL},
  };
  for (auto &c : cases) {
    ErrorHandler eh;
    SemanticChecker checker(eh);
    EXPECT_EQ(checker.semanticCheck(*c.F), c.Ok) << c.F->getIntrinsicType();
    std::vector<int> numbers;
    for (const ErrorEntry *e : eh.getEntries())
      numbers.push_back(e->getNumber());
    EXPECT_EQ(numbers, c.Numbers) << c.F->getIntrinsicType();
    EXPECT_EQ(c.F->getDataCategory(), c.Category) << c.F->getIntrinsicType();
  }
}

TEST_F(Expr, SpecialRegistersAndFiles) {
  ws(item(1, "N", "9(3)"));
  auto reg = [](SpecialRegisterType t, Expression *operand, const char *name) {
    return new SpecialRegisterIdentifierExpression(
        at(27), t, operand, word(name), nullptr, nullptr, nullptr, nullptr);
  };
  EXPECT_TRUE(Checker.semanticCheck(*reg(SR_LENGTH_OF, ref({"N"}), "LENGTH")));
  // LENGTH OF a numeric literal and TALLY with an operand are refused under the same number, which
  // is why 3320 appears twice in the list below.
  EXPECT_FALSE(Checker.semanticCheck(*reg(SR_LENGTH_OF, num("1"), "LENGTH")));
  EXPECT_FALSE(Checker.semanticCheck(*reg(SR_TALLY, ref({"N"}), "TALLY")));
  // F1 is entered twice to make the name ambiguous (3323), F9 is never entered (3324), and F2,
  // added last, is the back() of the file section compared below.
  U.addFile("F1");
  U.addFile("F1");
  U.addFile("F2");
  FileIdentifierExpression dup(at(28), word("F1")), none(at(29), word("F9")),
      one(at(30), word("F2"));
  EXPECT_FALSE(Checker.semanticCheck(dup));
  EXPECT_FALSE(Checker.semanticCheck(none));
  EXPECT_TRUE(Checker.semanticCheck(one));
  EXPECT_EQ(one.getFileDescription(), U.Data->getFileSection()->back());
  std::vector<int> numbers;
  for (const ErrorEntry *e : EH.getEntries())
    numbers.push_back(e->getNumber());
  EXPECT_EQ(numbers, (std::vector<int>{3320, 3320, 3323, 3324}));
}

// A GLOBAL file of the nearest enclosing program that has one of the name.
TEST_F(Expr, GlobalFileOfTheNearestEnclosingProgram) {
  Unit mid("MID", {}), inner("INNER", {}, false);
  U.nest(mid);
  mid.nest(inner);
  // Both enclosing programs have a GLOBAL file F. The search goes outward from INNER and must stop
  // at MID, which hides the F of the outermost program.
  U.addFile("F", true);
  FileDescription *near = mid.addFile("F", true);
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(inner.Src);
  FileIdentifierExpression f(at(31), word("F"));
  EXPECT_TRUE(Checker.semanticCheck(f));
  EXPECT_EQ(f.getFileDescription(), near);
}

TEST_F(Expr, LinageCounterOfOneOfSeveralFiles) {
  FileDescription *f1 = U.addFile("F1"), *f2 = U.addFile("F2");
  DataDescription *c1 = ws(item(1, "LINAGE-COUNTER", "9(5)"));
  DataDescription *c2 = ws(item(1, "LINAGE-COUNTER", "9(5)"));
  c1->setFileDescription(f1);
  c2->setFileDescription(f2);
  auto counter = [](FileIdentifierExpression *file) {
    return new SpecialRegisterIdentifierExpression(
        at(32, 12, 14), SR_LINAGE_COUNTER, nullptr, word("LINAGE-COUNTER"),
        file, nullptr, nullptr, nullptr);
  };
  // Without a file and with two to choose from, the check gives 3321. The counter qualified by F2
  // must bind the item tied to that file, not the first LINAGE-COUNTER in the section.
  SpecialRegisterIdentifierExpression *bare = counter(nullptr);
  SpecialRegisterIdentifierExpression *ofF2 =
      counter(new FileIdentifierExpression(at(32), word("F2")));
  EXPECT_FALSE(Checker.semanticCheck(*bare));
  EXPECT_TRUE(Checker.semanticCheck(*ofF2));
  EXPECT_EQ(ofF2->getDataDescription(), c2);
  EXPECT_EQ(diags(), (std::vector<std::string>{
                         "prog.cbl:32:12 - 32:25 error 3321 : LINAGE-COUNTER "
                         "must be qualified by its filename when one or more "
                         "FD entries are specified."}));
}

TEST_F(Expr, ReportCounterWithoutItsReport) {
  auto *rd = new ReportDescription(new Node());
  rd->setReportName(word("R"));
  DataDescription *page = item(1, "PAGE-COUNTER", "9(6)");
  rd->setPageCount(page);
  U.Data->setReportSection(new ReportDescList{rd});
  auto *sr = new SpecialRegisterIdentifierExpression(
      at(33), SR_RW_PAGE_COUNTER, nullptr, word("PAGE-COUNTER"), nullptr,
      nullptr, nullptr, nullptr);
  EXPECT_TRUE(Checker.semanticCheck(*sr));
  // The check writes the missing qualifier into the node: with a single report, the null report
  // argument becomes an expression bound to rd. The assertion guards the pointer used in the next
  // line.
  ASSERT_TRUE(sr->getReportExpr());
  EXPECT_EQ(sr->getReportExpr()->getReportDescription(), rd);
  EXPECT_EQ(sr->getDataDescription(), page);
  // With two reports an unqualified counter names neither.
  U.Data->getReportSection()->push_back(new ReportDescription(new Node()));
  auto *again = new SpecialRegisterIdentifierExpression(
      at(34), SR_RW_PAGE_COUNTER, nullptr, word("PAGE-COUNTER"), nullptr,
      nullptr, nullptr, nullptr);
  EXPECT_FALSE(Checker.semanticCheck(*again));
  // A count of one shows that the first check pushed nothing. The second report needs no name or
  // counter of its own: its presence is enough to make the bare name ambiguous.
  EXPECT_EQ(EH.getErrorCount(), 1);
}

} // namespace
