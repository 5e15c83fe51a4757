// The move rules over pairs of operand categories, usages and signs: each
// case is one MOVE of a generated program, checked with the rest, and its
// rule and its count of "Invalid move operation." diagnostics compared.
#include "ParsedProgram.h"

#include "AST/CompileOption.h"
#include "Analyzer/SemanticChecker.h"

#include "gtest/gtest.h"

#include <map>

#include "llvm/Support/Casting.h"

using namespace qmcob;
using checkstmt::ParsedProgram;

namespace {

const std::vector<std::string> Storage = {
    "WORKING-STORAGE SECTION.",
    "01  W-ALPHA    PIC A(4).",
    "01  W-ALNUM    PIC X(4).",
    "01  W-ZONED    PIC 9(5).",
    "01  W-ZONED2   PIC 9(3).",
    "01  W-SZONED   PIC S9(5).",
    "01  W-FRAC     PIC 9(3)V99.",
    "01  W-SCALED   PIC 9PP.",
    "01  W-SEP      PIC S9(5) SIGN LEADING SEPARATE.",
    "01  W-PACKED   PIC 9(5) COMP-3.",
    "01  W-SPACKED  PIC S9(5) PACKED-DECIMAL.",
    "01  W-BINARY   PIC 9(5) BINARY.",
    "01  W-ALNUMED  PIC X(2)/X(2).",
    "01  W-NUMED    PIC ZZ9.99.",
    "01  W-NATIONAL PIC N(4) USAGE NATIONAL.",
    "01  W-DBCS     PIC G(4) USAGE DISPLAY-1.",
    "01  W-FLOAT    COMP-1.",
    "01  W-POINTER  USAGE POINTER.",
    "01  W-INDEX    USAGE INDEX.",
    "01  W-GROUP.",
    "    05  W-SUB  PIC X(4).",
    "66  W-RENAMED  RENAMES W-SUB.",
    "01  W-NUMGRP.",
    "    05  W-NSUB PIC 9(3).",
    "66  W-NUMREN   RENAMES W-NSUB.",
};

struct MoveCase {
  const char *Source;
  const char *Receiver;
  MoveRule Rule;
  int Errors; // diagnostics 3468 on the MOVE's line
};

const MoveCase Cases[] = {
    // Refused and accepted literals into an alphanumeric item.
    {"1.5", "W-ALNUM", MR_NONE, 1},
    {"15", "W-ALNUM", MR_STRING, 0},
    // Zoned, packed and binary pairs.
    {"W-ZONED", "W-PACKED", MR_STRING_TO_PACKED, 0},
    {"W-SZONED", "W-PACKED", MR_NUMERIC, 0},
    {"W-FRAC", "W-PACKED", MR_NUMERIC, 0},
    {"W-ZONED", "W-ZONED2", MR_ZONED_TO_ZONED, 0},
    {"W-FRAC", "W-ZONED", MR_ZONED_TO_ZONED, 0},
    {"W-SEP", "W-ZONED", MR_NUMERIC, 0},
    {"W-ZONED", "W-SEP", MR_NUMERIC, 0},
    {"W-PACKED", "W-SPACKED", MR_PACKED_TO_PACKED, 0},
    {"W-PACKED", "W-BINARY", MR_NUMERIC, 0},
    {"W-BINARY", "W-ZONED", MR_NUMERIC, 0},
    {"12", "W-PACKED", MR_NUMERIC, 0},
    // An item scaled by P positions holds integers, but not all its digits
    // are stored.
    {"W-SCALED", "W-ALNUM", MR_STRING, 0},
    {"W-SCALED", "W-PACKED", MR_NUMERIC, 0},
    {"W-SCALED", "W-ZONED", MR_ZONED_TO_ZONED, 0},
    // Groups on either side.
    {"W-GROUP", "W-ZONED", MR_GROUP, 0},
    {"W-ALNUM", "W-GROUP", MR_GROUP, 0},
    {"1.5", "W-GROUP", MR_GROUP, 0},
    // A level-66 item of one elementary item is moved as that item.
    {"W-NUMREN", "W-ALNUM", MR_STRING, 0},
    {"W-RENAMED", "W-ALNUM", MR_STRING, 0},
    // Alphanumeric into numeric.
    {"'123'", "W-ZONED", MR_NUMERIC, 0},
    {"'12A'", "W-ZONED", MR_NUMERIC, 1},
    {"SPACES", "W-ZONED", MR_NUMERIC, 1},
    {"QUOTE", "W-ZONED", MR_NUMERIC, 1},
    {"ALL 'A'", "W-ZONED", MR_NUMERIC, 0},
    {"W-ALNUM", "W-ZONED", MR_TO_ZONED, 0},
    {"W-ALNUM", "W-PACKED", MR_STRING_TO_PACKED, 0},
    {"W-ALNUM", "W-BINARY", MR_NUMERIC, 0},
    {"W-ALPHA", "W-ZONED", MR_NONE, 1},
    // Floating point.
    {"ZERO", "W-FLOAT", MR_NUMERIC, 0},
    {"SPACE", "W-FLOAT", MR_NUMERIC, 1},
    {"NULL", "W-FLOAT", MR_NONE, 2},
    {"W-FLOAT", "W-ALNUM", MR_NONE, 1},
    {"W-FLOAT", "W-NUMED", MR_NUMERIC, 0},
    // Reference-modified senders.
    {"W-ALNUM(1:2)", "W-ZONED", MR_TO_ZONED, 0},
    {"W-ALNUM(1:2)", "W-PACKED", MR_STRING_TO_PACKED, 0},
    {"W-ALNUM(1:2)", "W-BINARY", MR_NUMERIC, 0},
    {"W-ALNUM(1:2)", "W-ALNUM", MR_STRING, 0},
    {"W-ZONED(1:2)", "W-ALPHA", MR_STRING, 0},
    // National, DBCS and edited items.
    {"W-NATIONAL", "W-ALPHA", MR_NONE, 1},
    {"W-NATIONAL", "W-ZONED", MR_NUMERIC, 0},
    {"W-ALNUM", "W-NATIONAL", MR_NATIONAL, 0},
    {"W-ZONED", "W-NATIONAL", MR_NATIONAL, 0},
    {"W-DBCS", "W-NATIONAL", MR_STRING, 0},
    {"W-ALNUM", "W-DBCS", MR_NONE, 1},
    {"W-DBCS", "W-DBCS", MR_STRING, 0},
    {"W-ALNUMED", "W-ALNUM", MR_STRING, 0},
    {"W-ALNUMED", "W-NUMED", MR_NONE, 1},
    {"W-NUMED", "W-ZONED", MR_NUMERIC, 0},
    {"W-NUMED", "W-ALNUMED", MR_STRING, 0},
    {"W-FRAC", "W-NUMED", MR_NUMERIC, 0},
    {"W-FRAC", "W-ALNUMED", MR_NONE, 1},
    // Pointers and indexes refuse every pair.
    {"W-POINTER", "W-ALNUM", MR_NONE, 1},
    {"W-INDEX", "W-ZONED", MR_NONE, 1},
    {"W-ZONED", "W-INDEX", MR_NONE, 1},
};

const unsigned FirstMoveLine = 100;

// The program: the storage, then one MOVE per case on line
// FirstMoveLine + case index.
std::string moveProgram() {
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. MOVERULE.",
                                    "DATA DIVISION."};
  lines.insert(lines.end(), Storage.begin(), Storage.end());
  lines.push_back("PROCEDURE DIVISION.");
  while (lines.size() + 1 < FirstMoveLine)
    lines.push_back("*");
  for (const MoveCase &c : Cases)
    lines.push_back("    MOVE " + std::string(c.Source) + " TO " + c.Receiver +
                    ".");
  lines.push_back("    STOP RUN.");
  return checkstmt::fixedForm(lines);
}

class MoveRuleTest : public ::testing::Test {
protected:
  static ParsedProgram *Parsed;
  static void SetUpTestSuite() {
    Parsed = new ParsedProgram();
    checkstmt::parseAndCheck(*Parsed, "MOVERULE.cbl", moveProgram());
  }
  void SetUp() override {
    if (!Parsed->Prog)
      FAIL() << "the move program does not parse";
  }
  std::vector<MoveStatement *> moves() const {
    std::vector<MoveStatement *> out;
    for (Statement *s : Parsed->statements())
      if (auto *m = llvm::dyn_cast<MoveStatement>(s))
        out.push_back(m);
    return out;
  }
};

ParsedProgram *MoveRuleTest::Parsed = nullptr;

TEST_F(MoveRuleTest, RuleAndDiagnosticsOfEachPair) {
  std::vector<MoveStatement *> ms = moves();
  const size_t count = sizeof(Cases) / sizeof(Cases[0]);
  ASSERT_EQ(ms.size(), count);
  for (size_t i = 0; i < count; ++i) {
    const MoveCase &c = Cases[i];
    SCOPED_TRACE(std::string("MOVE ") + c.Source + " TO " + c.Receiver);
    MoveStatement *m = ms[i];
    ASSERT_EQ(m->getBeginLineNo(), FirstMoveLine + i);
    EXPECT_EQ(*m->getMoveRuleListBegin(), c.Rule);
    EXPECT_EQ(Parsed->countOn(3468, FirstMoveLine + i), c.Errors);
  }
}

// Nothing but the refused pairs is diagnosed.
TEST_F(MoveRuleTest, OnlyMoveDiagnostics) {
  for (const ErrorEntry *e : Parsed->Errors.getEntries())
    EXPECT_EQ(e->getNumber(), 3468) << e->formatLine();
}

// The category form on a checker made only for the call, as the code
// generator uses it: the receivers of the checked program, in the order of
// the cases.
TEST_F(MoveRuleTest, CategoryFormOnThrowawayChecker) {
  struct CategoryCase {
    DataCategory Category;
    const char *Receiver;
    MoveRule Rule;
  };
  const CategoryCase table[] = {
      {DC_NUMERIC, "W-GROUP", MR_STRING},
      {DC_INDEX, "W-INDEX", MR_NUMERIC},
      {DC_NUMERIC, "W-ALPHA", MR_NONE},
      {DC_NUMERIC, "W-PACKED", MR_NUMERIC},
      {DC_ALPHANUMERIC, "W-ZONED", MR_NUMERIC},
      {DC_NATIONAL, "W-ALNUM", MR_STRING},
      {DC_NATIONAL, "W-ZONED", MR_NONE},
      {DC_NUMERIC_EDITED, "W-NATIONAL", MR_NATIONAL},
      {DC_DBCS, "W-DBCS", MR_STRING},
      {DC_INTERNAL_FLOATING_POINT, "W-NUMED", MR_NUMERIC},
      {DC_POINTER, "W-ALNUM", MR_NONE},
      {DC_NONE, "W-ALNUM", MR_NONE},
  };
  std::map<std::string, IdentifierExpression *> receivers;
  for (MoveStatement *m : moves()) {
    IdentifierExpression *dst = *m->getTargetListBegin();
    auto *d = llvm::dyn_cast<DataIdentifierExpression>(dst);
    if (d && d->getDataDescription() && !d->getReferenceMod())
      receivers[d->getDataDescription()->getDataName()->getWordData()] = dst;
  }
  for (const CategoryCase &c : table) {
    SCOPED_TRACE(std::string("category ") + std::to_string(c.Category) +
                 " into " + c.Receiver);
    ASSERT_TRUE(receivers.count(c.Receiver));
    ErrorHandler eh;
    SemanticChecker sc(eh);
    EXPECT_EQ(sc.getMoveRule(c.Category, receivers[c.Receiver]), c.Rule);
    EXPECT_EQ(eh.getEntries().size(), c.Rule == MR_NONE ? 1u : 0u);
  }
}

// With the OS/VS statements enabled, a sending CURRENT-DATE or TIME-OF-DAY
// (also qualified) becomes the OS/VS register of that name; without them it
// is a data name.
TEST(MoveCheckOsvs, DateRegistersReplaceTheSender) {
  const std::string text = checkstmt::fixedForm(
      {"IDENTIFICATION DIVISION.", "PROGRAM-ID. MOVEOSVS.", "DATA DIVISION.",
       "WORKING-STORAGE SECTION.", "01  A  PIC X(8).", "01  G.",
       "    05  CURRENT-DATE PIC X(8).", "PROCEDURE DIVISION.",
       "    MOVE CURRENT-DATE TO A.", "    MOVE TIME-OF-DAY TO A.",
       "    MOVE CURRENT-DATE OF G TO A.", "    STOP RUN."});
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  for (bool osvs : {true, false}) {
    SCOPED_TRACE(osvs ? "OS/VS" : "plain");
    opt->setOptionEnableOsvs(osvs);
    ParsedProgram p;
    checkstmt::parseAndCheck(p, "MOVEOSVS.cbl", text);
    opt->setOptionEnableOsvs(false);
    if (!p.Prog)
      FAIL() << "the program does not parse";
    std::vector<Statement *> stmts = p.statements();
    ASSERT_EQ(stmts.size(), 4u);
    const struct {
      SpecialRegisterType Type;
      const char *Name;
    } expected[] = {{SR_CURRENT_DATE, "QMCOB-OSVS-CURRENT-DATE"},
                    {SR_TIME_OF_DAY, "QMCOB-OSVS-TIME-OF-DAY"},
                    {SR_CURRENT_DATE, "QMCOB-OSVS-CURRENT-DATE"}};
    for (int i = 0; i < 3; ++i) {
      auto *m = llvm::cast<MoveStatement>(stmts[i]);
      auto *sr =
          llvm::dyn_cast<SpecialRegisterIdentifierExpression>(m->getSource());
      if (!osvs) {
        EXPECT_EQ(sr, nullptr);
        continue;
      }
      ASSERT_NE(sr, nullptr) << "statement " << i;
      EXPECT_EQ(sr->getType(), expected[i].Type);
      EXPECT_EQ(sr->getRegisterWord()->getWordData(), expected[i].Name);
      EXPECT_EQ(sr->getBeginLineNo(), m->getBeginLineNo());
      EXPECT_EQ(*m->getMoveRuleListBegin(), MR_STRING);
    }
    // Only the unqualified TIME-OF-DAY is unknown as a data name.
    EXPECT_EQ(p.Errors.getEntries().size(), osvs ? 0u : 1u);
  }
}

// An item of PICTURE 9(6), with a DATE FORMAT clause when `dated`, and a
// data identifier resolved to it.
DataIdentifierExpression *zonedItem(const char *name, bool dated) {
  auto *item = new DataDescription(new Node());
  item->setLevelNum(1);
  item->setDataName(new Word(new Node(), name, name));
  item->setPicture(new ClausePicture(new Node(), new Word(new Node(), "9(6)", "9(6)")));
  if (dated)
    item->setDateFormat(
        new ClauseDateFormat(new Node(), new Word(new Node(), "YYXXXX", "YYXXXX")));
  auto *words = new WordList{new Word(new Node(), name, name)};
  auto *id = new DataIdentifierExpression(
      new Node(), new QualifiedWord(new Node(), words), nullptr, nullptr);
  id->setDataDescription(item);
  return id;
}

// A DATE FORMAT sender needs a DATE FORMAT receiver; the rule is still the
// one of the categories.
TEST(MoveRuleDateFormat, SenderWithDateFormat) {
  struct {
    bool SrcDated, DstDated;
    size_t Errors;
  } table[] = {{true, true, 0}, {true, false, 1}, {false, true, 0}};
  for (const auto &c : table) {
    ErrorHandler eh;
    SemanticChecker sc(eh);
    EXPECT_EQ(sc.getMoveRule(zonedItem("S", c.SrcDated), zonedItem("D", c.DstDated)),
              MR_ZONED_TO_ZONED);
    EXPECT_EQ(eh.getEntries().size(), c.Errors)
        << c.SrcDated << " into " << c.DstDated;
  }
}

} // namespace
