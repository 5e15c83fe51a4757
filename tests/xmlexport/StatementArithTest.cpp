// The arithmetic statements on hand-built trees: a receiving operand
// without an expression, and the SUBTRACT form the parser never builds.
#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;

namespace {

// A rounded item without an expression counts in "size" and adds nothing.
TEST(XmlArith, EmptyReceivingOperandCountsInSize) {
  auto *d = new DivideStatement(passtest::loc());
  d->setType(DIV_STMT_SIMPLE);
  d->setOperand(passtest::num("3"));
  d->setToList(new RoundExprList(
      {new RoundedExpression(passtest::loc(2), passtest::ref("A"), nullptr),
       new RoundedExpression(passtest::loc(3), nullptr, nullptr)}));
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(d)),
            "<DIVIDE_STATEMENT><INTO size=\"2\" name=\"RoundExprList\">"
            "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>A</QUALIFIED>"
            "</DATA_IDENTIFIER></INTO><SOURCE><VALUE>3</VALUE></SOURCE>"
            "</DIVIDE_STATEMENT>");
}

// Every other value the type holds is a form.
TEST(XmlArithDeathTest, SubtractWithoutFormStops) {
  auto *s = new SubtractStatement(passtest::loc(), SUB_STMT_NONE);
  EXPECT_DEATH(xmltest::visitAndPrint(static_cast<Statement *>(s)),
               "visit\\(tarpan::SubtractStatement\\*\\) in "
               "cobparser/lib/Visitor/XMLQmMiner/Statement: unexpected kind 0");
}

} // namespace
