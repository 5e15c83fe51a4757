// IF, EVALUATE, PERFORM and SEARCH on hand-built trees: the PERFORM forms
// that only a hand-built node can give, and the error placeholders left out
// of every nested statement list.
#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;

namespace {

Statement *placeholder() { return new Statement(passtest::loc(), STMT_ERR_RECOV); }
Statement *goBack() {
  return new GobackStatement(passtest::loc(), passtest::word("GOBACK"));
}
Statement *cont() {
  return new ContinueStatement(passtest::loc(), passtest::word("CONTINUE"));
}

TEST(XmlControl, PerformWithNoLimitHasAWord) {
  auto *p = new PerformStatement(passtest::loc(), PFM_STMT_NOLIMIT);
  p->setInlineStatement(new StmtList({placeholder(), goBack(), nullptr, cont()}));
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(p)),
            "<PERFORM_STATEMENT><TYPE>WITH_NO_LIMIT</TYPE><GOBACK_STATEMENT/>"
            "<CONTINUE_STATEMENT/></PERFORM_STATEMENT>");
}

TEST(XmlControlDeathTest, PerformFormsWithoutWordStop) {
  for (int form : {0, 6}) {
    auto *p = new PerformStatement(passtest::loc(),
                                   static_cast<PerformStmtType>(form));
    EXPECT_DEATH(xmltest::visitAndPrint(static_cast<Statement *>(p)),
                 "visit\\(tarpan::PerformStatement\\*\\) in "
                 "cobparser/lib/Visitor/XMLQmMiner/Statement: unexpected kind " +
                     std::to_string(form));
  }
}

// An error placeholder between two statements leaves the others in order,
// in the IF branches, an EVALUATE case and a SEARCH WHEN phrase.
TEST(XmlControl, PlaceholdersLeaveNoElement) {
  auto *i = new IfStatement(passtest::loc(), nullptr,
                            new StmtList({goBack(), placeholder(), cont()}),
                            new StmtList({placeholder(), goBack()}), nullptr,
                            nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(i)),
            "<IF_STATEMENT><GOBACK_STATEMENT/><CONTINUE_STATEMENT/>"
            "<GOBACK_STATEMENT/></IF_STATEMENT>");
  auto *c = new EvaluateCase(passtest::loc(), nullptr,
                             new StmtList({cont(), placeholder(), goBack()}));
  EXPECT_EQ(xmltest::visitAndPrint(c),
            "<EVALUATE_CASE><CONTINUE_STATEMENT/><GOBACK_STATEMENT/>"
            "</EVALUATE_CASE>");
  auto *w = new SearchWhen(passtest::loc(), nullptr,
                           new StmtList({placeholder()}), nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(w), "<WHEN/>");
}

// Subjects and objects of a kind the parser never builds get no TYPE.
TEST(XmlControl, EvaluateKindsWithoutWord) {
  auto *s = new EvaluateSubject(passtest::loc(), EVAL_SUB_NONE,
                                passtest::num("1"), nullptr,
                                passtest::word("TRUE"), nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(s),
            "<EVALUATE_SUBJECT><VALUE>1</VALUE></EVALUATE_SUBJECT>");
  auto *o = new EvaluateObject(passtest::loc(), EVAL_OBJ_NONE);
  o->setAnyWord(passtest::word("ANY"));
  EXPECT_EQ(xmltest::visitAndPrint(o), "<EVALUATE_WHEN_OBJECT/>");
}

} // namespace
