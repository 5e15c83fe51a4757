// What the XML GENERATE and XML PARSE checks and the symbolic-character
// conversion leave on the AST: conversion items, the source-has-ODO flag,
// processing procedure ranges with their range-end marks, the size of
// XML-TEXT, and the literal a symbolic character becomes.
#include "ParsedProgram.h"

#include "gtest/gtest.h"

#include "llvm/Support/Casting.h"

#include <utility>

using namespace qmcob;
using checkstmt::ParsedProgram;

namespace {

// A program of the given WORKING-STORAGE lines and statements.
std::string program(const std::vector<std::string> &storage,
                    const std::vector<std::string> &procedure,
                    const std::vector<std::string> &env = {}) {
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. XMLMARKS."};
  if (!env.empty()) {
    lines.push_back("ENVIRONMENT DIVISION.");
    lines.push_back("CONFIGURATION SECTION.");
    lines.push_back("SPECIAL-NAMES.");
    lines.insert(lines.end(), env.begin(), env.end());
  }
  lines.push_back("DATA DIVISION.");
  lines.push_back("WORKING-STORAGE SECTION.");
  lines.insert(lines.end(), storage.begin(), storage.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.insert(lines.end(), procedure.begin(), procedure.end());
  return checkstmt::fixedForm(lines);
}

// The conversion items of an XML GENERATE statement: name and picture.
std::vector<std::pair<std::string, std::string>>
conversions(XMLGenerateStatement *g) {
  std::vector<std::pair<std::string, std::string>> out;
  if (g->getConvDescListSize() == 0)
    return out;
  for (auto it = g->getConvDescListBegin(); it != g->getConvDescListEnd();
       ++it)
    out.emplace_back((*it)->getDataName()->getWordData(),
                     (*it)->getPicture()->getCharStringWord()->getWordData());
  return out;
}

TEST(XmlGenerateMarks, ConversionItemsOfTheNumericItems) {
  ParsedProgram p;
  checkstmt::parseAndCheck(
      p, "XMLGEN1.cbl",
      program({"01  DOC PIC X(900).", "01  REC.",
               "    05  AMT   PIC S9(5)V99 COMP-3.",
               "    05  NAME  PIC X(10).", "    05  QTY   PIC 9(5) COMP.",
               "    05  RATE  PIC 9V99.", "    05  ONE   PIC 9.",
               "    05  EDITED PIC ZZ9.", "    05  FLT   COMP-2.",
               "    05  TBL OCCURS 10.", "        10  CELL PIC S999.",
               "    05  NAT   PIC 9(3) USAGE NATIONAL.",
               "01  ELEM PIC 9(4) BINARY."},
              {"    XML GENERATE DOC FROM REC.",
               "    XML GENERATE DOC FROM ELEM.",
               "    XML GENERATE DOC FROM NAME.", "    STOP RUN."}));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  ASSERT_GE(s.size(), 3u);
  auto *g = llvm::dyn_cast<XMLGenerateStatement>(s[0]);
  ASSERT_NE(g, nullptr);
  // One item per numeric elementary item (one for a table element, not one
  // per occurrence; a national one edited like the others), in declared
  // order; none for the others.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"_inner_xml_conv_AMT", "-----9.99"}, {"_inner_xml_conv_QTY", "ZZZZ9"},
      {"_inner_xml_conv_RATE", "9.99"},     {"_inner_xml_conv_ONE", "9"},
      {"_inner_xml_conv_CELL", "---9"},     {"_inner_xml_conv_NAT", "ZZ9"}};
  EXPECT_EQ(conversions(g), want);
  for (auto it = g->getConvDescListBegin(); it != g->getConvDescListEnd();
       ++it) {
    DataDescription *c = *it;
    EXPECT_EQ(c->getLevelNum(), 1u);
    EXPECT_NE(c->getGlobal(), nullptr);
    EXPECT_EQ(c->getUsageType(), USAGE_DISPLAY);
    EXPECT_EQ(c->getParent(), nullptr);
  }
  EXPECT_FALSE(g->isFromDataOdo());
  auto *elem = llvm::cast<XMLGenerateStatement>(s[1]);
  EXPECT_EQ(conversions(elem),
            (std::vector<std::pair<std::string, std::string>>{
                {"_inner_xml_conv_ELEM", "ZZZ9"}}));
  EXPECT_TRUE(conversions(llvm::cast<XMLGenerateStatement>(s[2])).empty());
  // The conversion items belong to the statement only.
  DataDivision *data = (*p.Prog->getSourceUnitListBegin())->getDataDivision();
  DataDescList *found = data->findItemByName("_inner_xml_conv_AMT");
  EXPECT_TRUE(!found || found->empty());
}

// Conversion pictures, one item of a record each. Scaling positions become
// the digit positions they stand for: trailing ones integer positions,
// leading ones decimal places after the point. A sign floats over the
// suppressed integer positions, so that it stands right before the first
// digit shown; a point comes only before decimal places.
TEST(XmlGenerateMarks, ConversionPicturesOfScalingSignAndPoint) {
  const struct {
    const char *Name, *Clauses, *Picture;
  } cases[] = {
      {"TP", "PIC 9(2)PP", "ZZZ9"},
      {"STP", "PIC S9(2)PP", "----9"},
      {"LP", "PIC PP9(2)", ".9999"},
      {"SLP", "PIC SP9(2)", "-.999"},
      {"SVP", "PIC SVPP9 SIGN TRAILING SEPARATE", "-.999"},
      {"PK", "PIC S9(3)P(2) COMP-3", "-----9"},
      {"BN", "PIC P9(4) BINARY", ".99999"},
      {"SPV", "PIC S9PP", "---9"},
      {"SGD", "PIC S9(3)V99", "---9.99"},
      {"SF", "PIC SV99", "-.99"},
      {"SO", "PIC S9V99", "-9.99"},
      {"SL", "PIC S9(3) SIGN LEADING SEPARATE", "---9"},
      {"TV", "PIC 99V", "Z9"},
      {"STV", "PIC S99V", "--9"},
  };
  std::vector<std::string> storage = {"01  DOC PIC X(900).", "01  REC."};
  std::vector<std::pair<std::string, std::string>> want;
  for (const auto &c : cases) {
    storage.push_back(std::string("    05  ") + c.Name + " " + c.Clauses + ".");
    want.emplace_back(std::string("_inner_xml_conv_") + c.Name, c.Picture);
  }
  ParsedProgram p;
  checkstmt::parseAndCheck(
      p, "XMLGENP.cbl",
      program(storage, {"    XML GENERATE DOC FROM REC.", "    STOP RUN."}));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  ASSERT_GE(s.size(), 1u);
  EXPECT_EQ(conversions(llvm::cast<XMLGenerateStatement>(s[0])), want);
}

TEST(XmlGenerateMarks, SameNamedItemsKeepTheirOwnConversionItem) {
  ParsedProgram p;
  checkstmt::parseAndCheck(
      p, "XMLGEN2.cbl",
      program({"01  DOC PIC X(900).", "01  REC.", "    05  G1.",
               "        10  AMT PIC 9(3).", "    05  G2.",
               "        10  AMT PIC S9(5)V99.", "    05  G3.",
               "        10  AMT PIC 99."},
              {"    XML GENERATE DOC FROM REC.", "    STOP RUN."}));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  auto *g = llvm::cast<XMLGenerateStatement>(p.statements()[0]);
  // Each AMT is edited by its own picture, under a name of its own.
  EXPECT_EQ(conversions(g),
            (std::vector<std::pair<std::string, std::string>>{
                {"_inner_xml_conv_AMT", "ZZ9"},
                {"_inner_xml_conv_AMT#2", "-----9.99"},
                {"_inner_xml_conv_AMT#3", "Z9"}}));
}

TEST(XmlGenerateMarks, DependingOnTableSetsTheOdoFlag) {
  ParsedProgram p;
  checkstmt::parseAndCheck(
      p, "XMLGEN3.cbl",
      program({"01  DOC PIC X(900).", "01  N PIC 99.", "01  REC.",
               "    05  T OCCURS 1 TO 10 DEPENDING ON N PIC X.",
               "01  FIXED.", "    05  F OCCURS 10 PIC X."},
              {"    XML GENERATE DOC FROM REC.",
               "    XML GENERATE DOC FROM FIXED.", "    STOP RUN."}));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  EXPECT_TRUE(llvm::cast<XMLGenerateStatement>(s[0])->isFromDataOdo());
  EXPECT_FALSE(llvm::cast<XMLGenerateStatement>(s[1])->isFromDataOdo());
}

TEST(XmlParseMarks, ProcessingProcedureRanges) {
  ParsedProgram p;
  checkstmt::parseAndCheck(
      p, "XMLPARSE1.cbl",
      program({"01  SMALL PIC X(200).", "01  BIG.", "    05  B PIC X(5000).",
               "01  ONE PIC X."},
              {"MAIN-LINE SECTION.", "M0.",
               "    XML PARSE SMALL PROCESSING PROCEDURE P1.",
               "    XML PARSE BIG PROCESSING PROCEDURE P1.",
               "    XML PARSE ONE PROCESSING PROCEDURE S1 THRU P9.",
               "    XML PARSE ONE PROCESSING PROCEDURE S1.", "    STOP RUN.",
               "P1.", "    EXIT.", "S1 SECTION.", "P8.", "    EXIT.", "P9.",
               "    EXIT."}));
  if (!p.Prog)
    FAIL() << "the program does not parse";
  EXPECT_TRUE(p.lines().empty()) << p.lines().front();
  std::vector<Statement *> s = p.statements();
  auto *x1 = llvm::cast<XMLParseStatement>(s[0]);
  auto *x2 = llvm::cast<XMLParseStatement>(s[1]);
  auto *x3 = llvm::cast<XMLParseStatement>(s[2]);
  auto *x4 = llvm::cast<XMLParseStatement>(s[3]);
  // P1 alone: begin and THRU paragraph, marked once per statement, in order.
  Paragraph *p1 = x1->getBeginParagraph();
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(x1->getThruParagraph(), p1);
  EXPECT_EQ(x2->getBeginParagraph(), p1);
  EXPECT_TRUE(p1->isPerformThru());
  ASSERT_EQ(p1->getPerformLineSize(), 2u);
  EXPECT_EQ(*p1->getPerformLine()->begin(), x1->getBeginLineNo());
  EXPECT_EQ(p1->getPerformLine()->back(), x2->getBeginLineNo());
  EXPECT_TRUE(llvm::cast<DataIdentifierExpression>(x1->getParseIdent())
                  ->getTreatGroup());
  // S1 THRU P9: the section begins, the paragraph ends and is marked; S1
  // gets its mark only from the statement that names it alone.
  Section *s1 = x3->getBeginSection();
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(x3->getThruSection(), nullptr);
  ASSERT_NE(x3->getThruParagraph(), nullptr);
  EXPECT_EQ(x3->getThruParagraph()->getParagraphName()->getWordData(), "P9");
  EXPECT_TRUE(x3->getThruParagraph()->isPerformThru());
  EXPECT_EQ(x3->getThruParagraph()->getPerformLineSize(), 1u);
  EXPECT_EQ(x4->getBeginSection(), s1);
  EXPECT_EQ(x4->getThruSection(), s1);
  EXPECT_EQ(s1->getPerformLineSize(), 1u);
  EXPECT_EQ(*s1->getPerformLine()->begin(), x4->getBeginLineNo());
  // XML-TEXT takes the largest document of the program and a guard byte.
  DataDivision *data = (*p.Prog->getSourceUnitListBegin())->getDataDivision();
  DataDescList *text = data->findItemByName("XML-TEXT");
  ASSERT_TRUE(text && !text->empty());
  EXPECT_EQ(text->front()->getPicture()->getCharStringWord()->getWordData(),
            "X(5001)");
}

TEST(SymbolicCharacterValue, BecomesAllOfOneCharacter) {
  struct Case {
    const char *Clause;
    int Code;
  };
  const Case cases[] = {
      {"SYMBOLIC CHARACTERS BELL IS 8", 7},
      {"SYMBOLIC CHARACTERS BELL IS 1", 0},
      {"SYMBOLIC CHARACTERS BELL CR ARE 8 14", 7},
      // The EBCDIC letter A (code 193, ordinal 194) is the ASCII A.
      {"ALPHABET EB IS EBCDIC SYMBOLIC CHARACTERS BELL IS 194 IN EB", 'A'},
      {"ALPHABET AS IS STANDARD-1 SYMBOLIC CHARACTERS BELL IS 66 IN AS", 'A'},
  };
  for (const Case &c : cases) {
    ParsedProgram p;
    checkstmt::parseAndCheck(
        p, "SYMVAL.cbl",
        program({"01  RING PIC X VALUE BELL.", "01  CH PIC X."},
                {"    MOVE BELL TO CH.", "    STOP RUN."}, {c.Clause + std::string(".")}));
    if (!p.Prog)
      FAIL() << "the program does not parse";
    EXPECT_TRUE(p.lines().empty()) << c.Clause << ": " << p.lines().front();
    DataDivision *data = (*p.Prog->getSourceUnitListBegin())->getDataDivision();
    DataDescription *ring = data->findItemByName("RING")->front();
    PhraseValue *phrase = *ring->getValue()->getPhraseValBegin();
    auto *move = llvm::cast<MoveStatement>(p.statements()[0]);
    for (LiteralExpression *lit :
         {phrase->getLiteral1(),
          llvm::cast<LiteralExpression>(move->getSource())}) {
      auto *fig = llvm::dyn_cast_or_null<FigurativeLiteralExpression>(lit);
      ASSERT_NE(fig, nullptr) << c.Clause;
      EXPECT_EQ(fig->getFigurativeType(), FT_ALL) << c.Clause;
      auto *one =
          llvm::dyn_cast_or_null<NonNumericLiteralExpression>(fig->getLiteral());
      ASSERT_NE(one, nullptr) << c.Clause;
      EXPECT_EQ(one->getLiteralType(), NNLT_PLAIN) << c.Clause;
      ASSERT_EQ(one->getData().size(), 1u) << c.Clause;
      EXPECT_EQ(static_cast<unsigned char>(one->getData()[0]), c.Code)
          << c.Clause;
    }
  }
}

} // namespace
