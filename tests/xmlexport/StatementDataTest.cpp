// INITIALIZE categories and the UNSTRING phrases on hand-built trees: the
// BOOLEAN category, the categories the parser never builds, and the phrase
// visits that the statement visits do not use.
#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;

namespace {

InitializeReplacingItem *replacing(int type) {
  return new InitializeReplacingItem(
      passtest::loc(3, 20), static_cast<InitReplType>(type),
      passtest::word("BOOLEAN"), passtest::num("0"), passtest::word("BY"),
      passtest::word("DATA"));
}

TEST(XmlData, BooleanCategory) {
  EXPECT_EQ(xmltest::visitAndPrint(replacing(INIT_BOOLEAN)),
            "<REPLACING><CATEGORY>BOOLEAN</CATEGORY><INIT_VALUE><VALUE>0</VALUE>"
            "</INIT_VALUE></REPLACING>");
  // CATEGORY carries the phrase's own location.
  std::string stamped = xmltest::visitAndPrint(replacing(INIT_BOOLEAN), true);
  EXPECT_NE(stamped.find("<CATEGORY lbl=\"3\" lbc=\"20\""), std::string::npos)
      << stamped;
}

TEST(XmlDataDeathTest, CategoriesWithoutWordStop) {
  for (int type : {int(INIT_NONE), int(INIT_EGCS), 11}) {
    EXPECT_DEATH(xmltest::visitAndPrint(replacing(type)),
                 "visit\\(tarpan::InitializeReplacingItem\\*\\) in "
                 "cobparser/lib/Visitor/XMLQmMiner/Statement: unexpected kind " +
                     std::to_string(type));
  }
}

TEST(XmlData, PhrasesVisitedOnTheirOwn) {
  auto *tallying = new UnstringTallyingPhrase(
      passtest::loc(), passtest::ref("T"), passtest::word("tallying"),
      passtest::word("in"));
  EXPECT_EQ(xmltest::visitAndPrint(tallying),
            "<UnstringTallyingPhrase><DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
            "<QUALIFIED>T</QUALIFIED></DATA_IDENTIFIER><WORD>TALLYING</WORD>"
            "<WORD>IN</WORD></UnstringTallyingPhrase>");
  XMLQmMiner m;
  EXPECT_EQ(xmltest::childVisit(m, new PointerPhrase(passtest::loc(), nullptr,
                                                     nullptr,
                                                     passtest::ref("P"))),
            nullptr);
  EXPECT_EQ(xmltest::childVisit(m, new UnstringDelemitedPhrase(
                                       passtest::loc(), new UnstrDelList(),
                                       nullptr, nullptr)),
            nullptr);
  // A STOP with neither a literal nor RUN is empty.
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(new StopStatement(
                passtest::loc(), passtest::word("STOP"), nullptr, nullptr))),
            "<STOP_STATEMENT/>");
}

} // namespace
