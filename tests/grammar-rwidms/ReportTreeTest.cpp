// Trees of the report section: RD clauses, the PAGE LIMIT phrases gathered
// into one clause, report group entries with their SOURCE, VALUE and SUM
// clauses, and the recovery from a garbled entry.
#include "RwIdmsFixture.h"

#include "GrammarReport.h"

#include <gtest/gtest.h>

using namespace tarpan;
using namespace rwtest;
using rw::ArithList;

namespace {

// A report section is wrapped in a complete program, parsed with the report-writer words on, and
// the RD node and its group entries are inspected. Tests pass their lines to parseReport, then use
// onlyReport for the RD node and entries for a flat list in source order, where 01 and 05 entries
// are siblings. Both accessors answer null or an empty list when the tree is not as expected, so
// tests assert on them before going deeper. The SUM arithmetic test skips the parser and calls the
// tree-building helpers itself. The two tests of garbled input do not require a zero result; they
// look at the messages and at what survived.
const Dialect RW = {true, false, false};

// Declares the items that the report lines use as controls, sources, guards, the DEPENDING ON
// count and VARYING names. The REPORT SECTION header must stay last, because parseReport appends
// its lines directly behind it.
std::vector<std::string> storage() {
  return {"WORKING-STORAGE SECTION.",
          "01 A PIC 9.",
          "01 B PIC 9.",
          "01 C PIC 9.",
          "01 N PIC 9.",
          "01 I PIC 9.",
          "01 J PIC 9.",
          "REPORT SECTION."};
}

// A report section with one RD entry made of rd and the group lines.
Parsed parseReport(const std::vector<std::string> &rd) {
  std::vector<std::string> data = storage();
  data.insert(data.end(), rd.begin(), rd.end());
  return parseText(program(data, {"STOP RUN."}), RW);
}

// Null means either no report or more than one, so a duplicated RD fails a test just as a lost one
// does.
ReportDescription *onlyReport(const Parsed &p) {
  std::vector<ReportDescription *> rds = reports(p.Tree);
  return rds.size() == 1 ? rds.front() : nullptr;
}

// The entries of the only report.
std::vector<ReportDataDescription *> entries(const Parsed &p) {
  std::vector<ReportDataDescription *> out;
  ReportDescription *rd = onlyReport(p);
  // A missing report or record list gives an empty vector, so callers see a wrong size instead of
  // following a null pointer.
  if (rd && rd->getRecordList())
    for (ReportDataDescription *e : *rd->getRecordList())
      out.push_back(e);
  return out;
}

TEST(ReportDescriptionTree, ControlClauseForms) {
  // Controls counts data names only. FINAL and REPORT have words of their own, so CONTROLS ARE
  // FINAL A B gives 2 and CONTROLS FINAL gives 0.
  struct Case {
    const char *Clause;
    const char *ControlWord, *IsAre;
    bool Final, Report;
    size_t Controls;
  } cases[] = {
      {"CONTROLS ARE FINAL A B", "CONTROLS", "ARE", true, false, 2},
      {"CONTROL IS REPORT", "CONTROL", "IS", false, true, 0},
      {"CONTROL A", "CONTROL", "", false, false, 1},
      {"CONTROLS FINAL", "CONTROLS", "", true, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Clause);
    Parsed p = parseReport(
        {std::string("RD R1 ") + c.Clause + ".", "01 TYPE DETAIL LINE 1."});
    ASSERT_EQ(0, p.Result) << p.Errors;
    ReportDescription *rd = onlyReport(p);
    ASSERT_NE(nullptr, rd);
    EXPECT_EQ("R1", text(rd->getReportName()));
    ClauseControl *control = rd->getControlClause();
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(c.ControlWord, text(control->getControlWord()));
    EXPECT_EQ(c.IsAre, text(control->getIsAreWord()));
    EXPECT_EQ(c.Final, control->getFinalWord() != nullptr);
    EXPECT_EQ(c.Report, control->getReportWord() != nullptr);
    // A list that was never created and one with no elements both count as zero, so the rows do
    // not depend on which of the two the parser leaves.
    size_t n =
        control->getControlIdList() ? control->getControlIdList()->size() : 0;
    EXPECT_EQ(c.Controls, n);
  }
}

// An RD entry may carry no clause at all, with or without GLOBAL.
TEST(ReportDescriptionTree, EntryWithoutClauses) {
  // A null Is marks a word that the source does not write; it is replaced by a string before the
  // comparison below.
  struct Case {
    const char *Rd, *Is;
    bool Global;
  } cases[] = {{"RD R1.", nullptr, false},
               {"RD R1 GLOBAL.", nullptr, true},
               {"RD R1 IS GLOBAL.", "IS", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Rd);
    Parsed p = parseReport({c.Rd, "01 TYPE DETAIL LINE 1."});
    ASSERT_EQ(0, p.Result) << p.Errors;
    // Checked beside the result, so an entry that is accepted but still reports an error fails
    // too.
    EXPECT_EQ(0, p.ErrorCount) << p.Errors;
    ReportDescription *rd = onlyReport(p);
    ASSERT_NE(nullptr, rd);
    EXPECT_EQ("R1", text(rd->getReportName()));
    EXPECT_EQ(c.Is ? c.Is : "", text(rd->getIsWord()));
    EXPECT_EQ(c.Global, rd->getGlobalWord() != nullptr);
    EXPECT_EQ(".", text(rd->getDotWord()));
    // A clause that is not written is a null pointer, not an empty clause object, so readers of
    // the RD node must test for it.
    EXPECT_EQ(nullptr, rd->getPageLimitClause());
    EXPECT_EQ(nullptr, rd->getControlClause());
    EXPECT_EQ(1u, entries(p).size());
  }
}

// The three forms of the CODE clause keep the words written and the code.
TEST(ReportDescriptionTree, CodeClauseForms) {
  struct Case {
    const char *Clause, *With, *Is;
  } cases[] = {{"CODE 'AB'", nullptr, nullptr},
               {"CODE IS 'AB'", nullptr, "IS"},
               {"WITH CODE 'AB'", "WITH", nullptr}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Clause);
    // PAGE 60 follows the CODE clause in each row, so the page limit check at the end of the loop
    // shows that the clause stopped where it should.
    Parsed p = parseReport({std::string("RD R1 ") + c.Clause + " PAGE 60.",
                            "01 TYPE DETAIL LINE 1."});
    ASSERT_EQ(0, p.Result) << p.Errors;
    ReportDescription *rd = onlyReport(p);
    ASSERT_NE(nullptr, rd);
    ClauseCode *code = rd->getCodeClause();
    ASSERT_NE(nullptr, code);
    EXPECT_EQ("CODE", text(code->getCodeWord()));
    EXPECT_EQ(c.With ? c.With : "", text(code->getWithWord()));
    EXPECT_EQ(c.Is ? c.Is : "", text(code->getIsWord()));
    ASSERT_NE(nullptr, code->getCodeExpr());
    EXPECT_EQ(EXPR_LITRL_NON_NUM, code->getCodeExpr()->getExprType());
    EXPECT_NE(nullptr, rd->getPageLimitClause());
  }
}

TEST(ReportDescriptionTree, PageLimitPhrasesMakeOneClause) {
  // The phrases are spread over two lines and followed by two CODE clauses, one written with IS
  // and the other with WITH, which lets the last check tell them apart.
  Parsed p =
      parseReport({"RD R1 PAGE LIMIT IS 60 LINES HEADING 2",
                   "    FIRST DETAIL 5 LAST DETAIL 50 FOOTING 55",
                   "    CODE IS 'A' WITH CODE 'B'.", "01 TYPE DETAIL LINE 1."});
  ASSERT_EQ(0, p.Result) << p.Errors;
  ReportDescription *rd = onlyReport(p);
  ASSERT_NE(nullptr, rd);
  ClausePageLimit *limit = rd->getPageLimitClause();
  ASSERT_NE(nullptr, limit);
  ASSERT_NE(nullptr, limit->getPageLimitPhrase());
  EXPECT_EQ("LIMIT", text(limit->getPageLimitPhrase()->getLimitWord()));
  EXPECT_EQ("LINES", text(limit->getPageLimitPhrase()->getLineLinesWord()));
  EXPECT_NE(nullptr, limit->getHeadingPhrase());
  EXPECT_NE(nullptr, limit->getFirstDetailPhrase());
  EXPECT_NE(nullptr, limit->getLastDetailPhrase());
  // The FOOTING 55 phrase of the RD entry is reached through getControlFootingPhrase(), although
  // CONTROL is not written.
  ASSERT_NE(nullptr, limit->getControlFootingPhrase());
  EXPECT_EQ("FOOTING",
            text(limit->getControlFootingPhrase()->getFootingWord()));
  // Of two CODE clauses the later one is kept.
  ASSERT_NE(nullptr, rd->getCodeClause());
  // Only CODE 'B' is written with WITH, so finding that word proves the first clause was replaced
  // and not merged.
  EXPECT_EQ("WITH", text(rd->getCodeClause()->getWithWord()));

  // Without a PAGE phrase the other phrases are left out.
  Parsed q = parseReport({"RD R1 HEADING 2.", "01 TYPE DETAIL LINE 1."});
  ASSERT_EQ(0, q.Result) << q.Errors;
  ASSERT_NE(nullptr, onlyReport(q));
  // HEADING 2 is accepted without an error and yet leaves no clause, so a null page limit does not
  // prove that the source had no such phrase.
  EXPECT_EQ(nullptr, onlyReport(q)->getPageLimitClause());
}

// The alternatives of a SOURCE clause, each with its own guard, in order.
TEST(ReportGroupTree, SourceAndValueAlternativesInOrder) {
  Parsed p =
      parseReport({"RD R1 PAGE 60.", "01 TYPE DETAIL LINE 1.",
                   "   05 COLUMN 1 PIC X SOURCE A ROUNDED PRESENT WHEN A = 1",
                   "      SOURCE B PRESENT WHEN A = 2",
                   "      VALUE 'N' PRESENT WHEN A = 3."});
  ASSERT_EQ(0, p.Result) << p.Errors;
  std::vector<ReportDataDescription *> es = entries(p);
  // Entry 0 is the 01 group and entry 1 is the 05 item that carries the alternatives.
  ASSERT_EQ(2u, es.size());
  RptMultipleValuesList *alts = es[1]->getMultipleValuesList();
  ASSERT_NE(nullptr, alts);
  // SOURCE and VALUE alternatives share one list, and each element holds one kind or the other.
  // Two SOURCE clauses and one VALUE make three.
  ASSERT_EQ(3u, alts->size());
  auto it = alts->begin();
  ClauseSource *first = (*it)->getSourceClause();
  ASSERT_NE(nullptr, first);
  EXPECT_NE(nullptr, first->getRoundedWord());
  ASSERT_NE(nullptr, first->getWhenClause());
  EXPECT_EQ(RPT_WHEN_PRESENT_WHEN, first->getWhenClause()->getWhenType());
  // The first clause's location runs from SOURCE through ROUNDED.
  EXPECT_EQ(first->getRoundedWord()->getEndCharPos(), first->getEndCharPos());
  // ROUNDED and the PRESENT WHEN guard belong to the clause, so A remains its only expression.
  ASSERT_EQ(1, first->getSourceExprListSize());
  EXPECT_EQ(RPT_SRC_EXPR,
            (*first->getSourceExprListBegin())->getSourceExprType());
  ++it;
  ASSERT_NE(nullptr, (*it)->getSourceClause());
  EXPECT_NE(nullptr, (*it)->getSourceClause()->getWhenClause());
  // ROUNDED was written on the first alternative only and must not carry over to the next.
  EXPECT_EQ(nullptr, (*it)->getSourceClause()->getRoundedWord());
  ++it;
  ASSERT_NE(nullptr, (*it)->getReportValueClause());
  EXPECT_NE(nullptr, (*it)->getReportValueClause()->getWhenClause());
}

// An operator after a SUM OF list continues that list's last expression
// (the grammar shifts), so SUM OF A + B is one group naming A + B.
TEST(ReportGroupTree, OperatorAfterSumListBelongsToItsExpression) {
  Parsed p = parseReport({"RD R1 PAGE 60.", "01 TYPE DETAIL LINE 1.",
                          "   05 COLUMN 1 PIC 9 SOURCE C SUM OF A + B",
                          "      UPON B."});
  ASSERT_EQ(0, p.Result) << p.Errors;
  std::vector<ReportDataDescription *> es = entries(p);
  ASSERT_EQ(2u, es.size());
  RptMultipleValuesList *alts = es[1]->getMultipleValuesList();
  ASSERT_TRUE(alts && alts->size() == 1);
  ClauseSource *source = alts->front()->getSourceClause();
  ASSERT_NE(nullptr, source);
  // C and the SUM group stand side by side with no operator between them, so they are two separate
  // operands of one SOURCE clause.
  ASSERT_EQ(2, source->getSourceExprListSize());
  auto it = source->getSourceExprListBegin();
  EXPECT_EQ(RPT_SRC_EXPR, (*it)->getSourceExprType());
  ++it;
  ASSERT_EQ(RPT_SRC_SUM, (*it)->getSourceExprType());
  SumClauseExpr *sum = (*it)->getSumExpr();
  // One name, not two: the list holds the single expression A + B. Had the operator ended the
  // list, SUM would name A alone and the addition would sit outside it.
  ASSERT_TRUE(sum && sum->getNameList() && sum->getNameList()->size() == 1);
  ASSERT_NE(nullptr, sum->getNameList()->front());
  EXPECT_EQ(EXPR_ARITH, sum->getNameList()->front()->getExprType());
  // UPON B is attached to the SUM group and not to the SOURCE clause around it.
  ASSERT_TRUE(sum->getUponList() && sum->getUponList()->size() == 1);
}

// SUM arithmetic joins what stands on its left with one operand on its
// right, without precedence: S1 + S2 * S3 is (S1 + S2) * S3, built the way
// the arithmetic rules build it.
TEST(ReportGroupTree, SumArithmeticIsLeftToRight) {
  Node loc("T", 1, 1, 1, 2, "T", 1, 1, 1, 2, EX_NODE_TYPE_NONE);
  // Builds a new SUM operand on each call, so the two sides of an operator are distinct nodes.
  auto sumGroup = [&loc] {
    SourceClauseExpr *operand = new SourceClauseExpr(&loc);
    operand->setSourceExprType(RPT_SRC_SUM);
    operand->setSumExpr(new SumClauseExpr(&loc));
    return operand;
  };
  Word plus(&loc, "+", true), times(&loc, "*", true);
  SourceArithExpr *inner =
      rw::makeArith(&loc, &plus, ARITH_EXPR_PLUS, sumGroup(), sumGroup());
  // makeArith takes operands, not arithmetic nodes, so the inner result is wrapped by arithOperand
  // before it can stand on the left. With 2, 3 and 4 in place of the sums, this tree means (2 + 3)
  // * 4 = 20, where the usual precedence would give 14.
  SourceArithExpr *top = rw::makeArith(&loc, &times, ARITH_EXPR_MULTIPLY,
                                       rw::arithOperand(inner), sumGroup());
  ArithList list(1, top);
  SourceClauseExprList *operands = rw::arithOperands(&list);
  // The whole chain hangs below one root, so the list of one expression yields one operand,
  // whatever number of SUM groups it contains.
  ASSERT_EQ(1u, operands->size());
  ASSERT_EQ(RPT_SRC_ARITH, operands->front()->getSourceExprType());
  // Compares pointers: the operand refers to the very node that was built, not to a copy.
  EXPECT_EQ(top, operands->front()->getArithExpr());
  EXPECT_EQ(ARITH_EXPR_MULTIPLY, top->getArithType());
  EXPECT_EQ("*", text(top->getOp1()));
  EXPECT_EQ(RPT_SRC_SUM, top->getRhs()->getSourceExprType());
  // Nesting on the left is what encodes the order. With precedence the root would be the plus and
  // the product would hang on its right.
  ASSERT_EQ(RPT_SRC_ARITH, top->getLhs()->getSourceExprType());
  EXPECT_EQ(inner, top->getLhs()->getArithExpr());
  EXPECT_EQ(ARITH_EXPR_PLUS, inner->getArithType());
  EXPECT_EQ(RPT_SRC_SUM, inner->getLhs()->getSourceExprType());
}

TEST(ReportGroupTree, TypeClauseForms) {
  // OnFor is true when ON or FOR is written, and Controls counts the names after it. FINAL is
  // reported through its own word, so CONTROL FOOTING FINAL has no controls. TYPE itself may be
  // left out, as several rows do.
  struct Case {
    const char *Clause;
    RptTypeOption Option;
    bool OnFor;
    size_t Controls;
    const char *ReportOrFinal;
    bool OrPage;
  } cases[] = {
      {"TYPE IS DETAIL", RPT_TYPE_DE, false, 0, "", false},
      {"CONTROL HEADING ON A OR PAGE", RPT_TYPE_CH, true, 1, "", true},
      {"CONTROL HEADING", RPT_TYPE_CH, false, 0, "", false},
      {"TYPE CONTROL FOOTING FINAL", RPT_TYPE_CF, false, 0, "FINAL", false},
      {"TYPE IS CONTROL FOOTING FOR A B", RPT_TYPE_CF, true, 2, "", false},
      {"PAGE HEADING", RPT_TYPE_PH, false, 0, "", false},
      {"TYPE RF", RPT_TYPE_RF, false, 0, "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Clause);
    // The RD entry lists FINAL, A and B as controls, which covers what the heading and footing
    // rows refer to.
    Parsed p = parseReport({"RD R1 PAGE 60 CONTROLS FINAL A B.",
                            std::string("01 G1 ") + c.Clause + " LINE 1."});
    ASSERT_EQ(0, p.Result) << p.Errors;
    std::vector<ReportDataDescription *> es = entries(p);
    ASSERT_EQ(1u, es.size());
    EXPECT_EQ("01", text(es[0]->getLevelNum()));
    EXPECT_EQ("G1", text(es[0]->getDataName()));
    ClauseType *type = es[0]->getTypeClause();
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(c.Option, type->getTypeOption());
    EXPECT_EQ(c.OnFor, type->getOnForWord() != nullptr);
    size_t n = type->getControlIdList() ? type->getControlIdList()->size() : 0;
    EXPECT_EQ(c.Controls, n);
    EXPECT_EQ(c.ReportOrFinal, text(type->getReportOrFinalWord()));
    // The page word stands for the OR PAGE phrase. In the PAGE HEADING row it is null although
    // PAGE is written, because there the word is part of the type.
    EXPECT_EQ(c.OrPage, type->getPageWord() != nullptr);
  }
}

TEST(ReportGroupTree, LineColumnAndNextGroup) {
  Parsed p = parseReport({"RD R1 PAGE 60.",
                          "01 TYPE DETAIL LINE PLUS 2 NEXT GROUP NEXT PAGE.",
                          "   05 LINES ARE 1 + 3 5 ON NEXT PAGE.",
                          "   05 COLUMN RIGHT 40 PIC X VALUE 'A'.",
                          "   05 COLUMNS ARE 5 20 PIC X VALUE 'B'."});
  ASSERT_EQ(0, p.Result) << p.Errors;
  std::vector<ReportDataDescription *> es = entries(p);
  ASSERT_EQ(4u, es.size());
  ClauseLine *line = es[0]->getLineClause();
  ASSERT_TRUE(line && line->getNumbersList() &&
              line->getNumbersList()->size() == 1);
  Expression *plus = line->getNumbersList()->front();
  ASSERT_NE(nullptr, plus);
  // PLUS 2 has no left operand, yet it comes back as an arithmetic expression and not as a plain
  // number.
  EXPECT_EQ(EXPR_ARITH, plus->getExprType());
  ClauseNextGroup *next = es[0]->getNextGroupClause();
  ASSERT_NE(nullptr, next);
  EXPECT_NE(nullptr, next->getPageWord());
  // NEXT PAGE takes the place of a line number, so the page word is set and the integer stays
  // null.
  EXPECT_EQ(nullptr, next->getIntegerExpr());
  EXPECT_EQ(nullptr, next->getOnWord());

  ClauseLine *lines = es[1]->getLineClause();
  ASSERT_TRUE(lines && lines->getNumbersList());
  // In 1 + 3 5 the plus marks a relative line and does not add: the entries are 1, + 3 and 5. Read
  // as a sum, the list would have two elements.
  EXPECT_EQ(3u, lines->getNumbersList()->size());
  EXPECT_NE(nullptr, lines->getOnWord());
  EXPECT_NE(nullptr, lines->getPageWord());

  ClauseColumn *right = es[2]->getColumnClause();
  ASSERT_NE(nullptr, right);
  EXPECT_NE(nullptr, right->getRightWord());
  ClauseColumn *two = es[3]->getColumnClause();
  ASSERT_TRUE(two && two->getNumbersList());
  // The item has two column positions but one VALUE, and both positions are kept in a single
  // column clause.
  EXPECT_EQ(2u, two->getNumbersList()->size());
  EXPECT_EQ(nullptr, two->getNumberNumbersWord());
  ASSERT_NE(nullptr, es[3]->getMultipleValuesList());
  EXPECT_NE(nullptr,
            es[3]->getMultipleValuesList()->front()->getReportValueClause());
}

// A garbled entry between two good ones: both good entries stay, the bad
// one is a plain stand-in, and one entry message is counted.
TEST(ReportGroupTree, GarbledEntryBetweenGoodOnes) {
  Parsed p = parseReport({"RD R1 PAGE 60.", "01 TYPE DETAIL LINE 1.",
                          "   05 COLUMN 1 PIC X VALUE 'A'.",
                          "   05 COLUMN 3 PICTURE PICTURE 'Z' X.",
                          "   05 COLUMN 5 PIC X VALUE 'B'."});
  std::vector<ReportDataDescription *> es = entries(p);
  // The bad entry keeps its place in the list, which makes four with the 01 group. Fatal because
  // the checks below index up to 3.
  ASSERT_EQ(4u, es.size()) << p.Errors;
  EXPECT_EQ(DESC_REPORT, es[1]->getDescType());
  EXPECT_EQ(DESC_NORMAL, es[2]->getDescType());
  EXPECT_EQ(DESC_REPORT, es[3]->getDescType());
  // The replacement entry has level 1, not the 05 written in the source, so its level says nothing
  // about the garbled text.
  EXPECT_EQ("1", text(es[2]->getLevelNum()));
  EXPECT_EQ(1, p.ErrorCount) << p.Errors;
  size_t messages = 0;
  // Counts the printed messages as well as the counter above, so a message repeated in the output
  // is noticed. Each search starts one character past the last hit, which keeps the loop moving.
  for (size_t at = p.Errors.find("** Error **"); at != std::string::npos;
       at = p.Errors.find("** Error **", at + 1))
    ++messages;
  EXPECT_EQ(1u, messages) << p.Errors;
}

// A clause of an RD entry that does not parse is passed over: the entry
// keeps its other clauses and its group entries.
TEST(ReportDescriptionTree, GarbledClauseLeavesTheOthers) {
  // The second LINES is what does not parse. A good clause stands on each side of it, so both the
  // part already read and the part after the recovery are tested.
  Parsed p = parseReport(
      {"RD R1 PAGE 60 LINES LINES CODE IS 'A'.", "01 TYPE DETAIL LINE 1."});
  // Recovery must not be silent: the clause is skipped, but the error still has to be reported.
  EXPECT_NE(std::string::npos, p.Errors.find("syntax error")) << p.Errors;
  ReportDescription *rd = onlyReport(p);
  ASSERT_NE(nullptr, rd) << p.Errors;
  EXPECT_NE(nullptr, rd->getPageLimitClause());
  EXPECT_NE(nullptr, rd->getCodeClause()) << p.Errors;
  EXPECT_EQ(1u, entries(p).size());
}

// The placing and printing clauses of report items, one entry each.
TEST(ReportGroupTree, PrintingClauses) {
  // Each 05 entry carries a different clause, and the checks find it by position: entry n is the
  // item at column 2n - 1, so entry 6 is column 11. An entry added in the middle shifts the
  // indices of those after it.
  Parsed p = parseReport(
      {"RD R1 PAGE 60 CONTROLS A B", "    SUM OVERFLOW PROCEDURE IS REPLACE 9.",
       "01 TYPE DETAIL LINE 1.",
       "   05 COLUMN 1 PIC X VALUE 'A' PRESENT AFTER NEW A OR PAGE.",
       "   05 COLUMN 3 PIC X VALUE 'B' PRESENT AFTER NEW PAGE OR NEW A.",
       "   05 COLUMN 5 PIC X SOURCE A GROUP INDICATE.",
       "   05 COLUMN 7 PIC X VALUE 'C' WHEN OTHER.",
       "   05 COLUMN 9 PIC X VALUE 'D' ABSENT UNLESS CONTROL IS A.",
       "   05 COLUMN 11 PIC X SOURCE A OCCURS 3 TIMES STEP 10 COLUMNS.",
       "   05 COLUMN 13 PIC X SOURCE A OCCURS 2 TO 5 DEPENDING ON N.",
       "   05 COLUMN 15 PIC X SOURCE A OCCURS 2 VARYING I FROM 1 BY 1 J.",
       "   05 COLUMN 17 PIC S9 SOURCE A",
       "      SIGN IS LEADING SEPARATE CHARACTER.",
       "   05 COLUMN 19 PIC X VALUE 'E' STYLE IS NORMAL WITH WRAP."});
  ASSERT_EQ(0, p.Result) << p.Errors;
  ReportDescription *rd = onlyReport(p);
  ASSERT_TRUE(rd && rd->getOverflowClause());
  EXPECT_NE(nullptr, rd->getOverflowClause()->getSumWord());
  EXPECT_NE(nullptr, rd->getOverflowClause()->getReplaceWord());
  EXPECT_EQ(nullptr, rd->getOverflowClause()->getByWord());
  EXPECT_NE(nullptr, rd->getOverflowClause()->getReplStopExpr());
  std::vector<ReportDataDescription *> es = entries(p);
  // Ten items and their 01 group. Fatal because the checks below index up to 10.
  ASSERT_EQ(11u, es.size());

  // The value's own guard, in both orders of NEW PAGE and the control.
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    RptMultipleValuesList *alts = es[i]->getMultipleValuesList();
    ASSERT_TRUE(alts && alts->front()->getReportValueClause());
    ClausePresentAfter *after =
        alts->front()->getReportValueClause()->getAfterClause();
    ASSERT_NE(nullptr, after);
    EXPECT_EQ(RPT_AFT_PRESENT_AFTER, after->getAfterType());
    EXPECT_NE(nullptr, after->getNewWord());
    // NEW A OR PAGE and NEW PAGE OR NEW A fill the same fields, so the node does not depend on
    // which was written first.
    EXPECT_NE(nullptr, after->getControlId());
    EXPECT_NE(nullptr, after->getOrWord());
    EXPECT_NE(nullptr, after->getPageWord());
  }
  ClausePresentAfter *group = es[3]
                                  ->getMultipleValuesList()
                                  ->front()
                                  ->getSourceClause()
                                  ->getAfterClause();
  ASSERT_NE(nullptr, group);
  // GROUP INDICATE shares its node class with PRESENT AFTER. The type tells them apart, and the
  // words of the other form stay null.
  EXPECT_EQ(RPT_AFT_GROUP, group->getAfterType());
  EXPECT_NE(nullptr, group->getGroupWord());
  EXPECT_EQ(nullptr, group->getPresentWord());

  ClausePresentWhen *other = es[4]
                                 ->getMultipleValuesList()
                                 ->front()
                                 ->getReportValueClause()
                                 ->getWhenClause();
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(RPT_WHEN_OTHER, other->getWhenType());
  EXPECT_NE(nullptr, other->getOtherWord());
  // WHEN OTHER has no condition to hold, so code must look at the type before it uses
  // getPresentCond().
  EXPECT_EQ(nullptr, other->getPresentCond());
  ClausePresentWhen *absent = es[5]
                                  ->getMultipleValuesList()
                                  ->front()
                                  ->getReportValueClause()
                                  ->getWhenClause();
  ASSERT_NE(nullptr, absent);
  EXPECT_EQ(RPT_WHEN_ABSENT_UNLESS, absent->getWhenType());
  EXPECT_NE(nullptr, absent->getControlWord());
  // This form is guarded by a control, so the operand is found in the control identifier.
  EXPECT_NE(nullptr, absent->getControlId());

  ClauseReportOccurs *step = es[6]->getReportOccursClause();
  ASSERT_NE(nullptr, step);
  EXPECT_NE(nullptr, step->getMax());
  // A single count is stored as the maximum. The minimum is set only for a range, as in OCCURS 2
  // TO 5 below.
  EXPECT_EQ(nullptr, step->getMin());
  ASSERT_NE(nullptr, step->getStepPhrase());
  EXPECT_EQ(RPT_OCC_STEP_COLUMNS, step->getStepPhrase()->getOccursType());
  ClauseReportOccurs *depending = es[7]->getReportOccursClause();
  ASSERT_NE(nullptr, depending);
  EXPECT_NE(nullptr, depending->getMin());
  EXPECT_NE(nullptr, depending->getOdoName());
  EXPECT_EQ(nullptr, depending->getStepPhrase());
  ClauseReportOccurs *varying = es[8]->getReportOccursClause();
  ASSERT_TRUE(varying && varying->getVaryingList());
  // VARYING I FROM 1 BY 1 J is two phrases: J follows without a keyword, FROM or BY. The word
  // VARYING belongs to the first phrase alone, and that phrase's location starts at it.
  ASSERT_EQ(2u, varying->getVaryingList()->size());
  VaryingPhrase *first = varying->getVaryingList()->front();
  VaryingPhrase *second = varying->getVaryingList()->back();
  ASSERT_NE(nullptr, first->getVaryingWord());
  EXPECT_EQ(nullptr, second->getVaryingWord());
  EXPECT_EQ(first->getVaryingWord()->getBeginCharPos(),
            first->getBeginCharPos());
  EXPECT_NE(nullptr, first->getByExpr());

  ClauseReportSign *sign = es[9]->getReportSignClause();
  ASSERT_NE(nullptr, sign);
  EXPECT_EQ("SIGN", text(sign->getSignWord()));
  EXPECT_EQ("IS", text(sign->getIsWord()));
  EXPECT_EQ("SEPARATE", text(sign->getSeperateWord()));
  EXPECT_EQ("CHARACTER", text(sign->getCharacterWord()));
  ASSERT_NE(nullptr, es[10]->getRddStyleClause());
  EXPECT_NE(nullptr, es[10]->getRddStyleClause()->getNormalWord());
  // STYLE and WRAP are separate clauses of the same entry, so neither getter stands in for the
  // other. No AFTER is written, which leaves that phrase null.
  ASSERT_NE(nullptr, es[10]->getWrapClause());
  EXPECT_EQ(nullptr, es[10]->getWrapClause()->getAfterPhrase());
}

} // namespace
