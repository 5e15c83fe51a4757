// Trees of the IDMS FIND and OBTAIN forms, FREE STORAGE, READY, ROLLBACK,
// STORE, the error-check ON clause and the set tests of IDMS IF.
#include "IdmsParse.h"

using namespace tarpan;
using namespace idmstest;

namespace {

TEST(IdmsFindObtain, Forms) {
  std::vector<TreeCase> cases = {
      {{"OBTAIN KEEP EXCLUSIVE CALC R.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s =
             stmtAs<IDMSFindObtainCalcStatement>(p, 0, IDMS_FIND_OBTAIN_CALC);
         ASSERT_TRUE(s && s->getPrefixClause());
         // The verb, KEEP and EXCLUSIVE are gathered in a prefix clause, while CALC and the record
         // name stay on the statement.
         IDMSFindObtainPrefix *pre = s->getPrefixClause();
         EXPECT_EQ(nullptr, pre->getFindWord());
         EXPECT_EQ("OBTAIN", text(pre->getObtainWord()));
         EXPECT_EQ("KEEP", text(pre->getKeepWord()));
         EXPECT_EQ("EXCLUSIVE", text(pre->getExclusiveWord()));
         EXPECT_EQ("CALC", text(s->getCalcWord()));
         EXPECT_EQ("R", identName(s->getRecordName()));
       }},
      {{"FIND CURRENT WITHIN EMP-SET.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSFindObtainCurrentStatement>(
             p, 0, IDMS_FIND_OBTAIN_CURRENT);
         ASSERT_TRUE(s);
         EXPECT_EQ("FIND", text(s->getPrefixClause()->getFindWord()));
         // The name after WITHIN is a set or area and must not be mistaken for the record, which
         // was left out here.
         EXPECT_EQ(nullptr, s->getRecordName());
         EXPECT_EQ("EMP-SET", text(s->getSetAreaName()));
       }},
      {{"FIND CURRENT.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSFindObtainCurrentStatement>(
             p, 0, IDMS_FIND_OBTAIN_CURRENT);
         ASSERT_TRUE(s);
         // Record and WITHIN phrase are both optional, so the shortest form is complete with its
         // verb and CURRENT.
         EXPECT_FALSE(s->getRecordName() || s->getSetAreaName() ||
                      s->getWithinWord());
       }},
      {{"FIND 3 R WITHIN EMP-SET.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s =
             stmtAs<IDMSFindObtainSetStatement>(p, 0, IDMS_FIND_OBTAIN_SET);
         ASSERT_TRUE(s && s->getFindObtainWhere());
         // A number in front of the record selects the position by count: 3 becomes the number
         // expression and the member for position words stays null. The next case has NEXT, with
         // no record name at all.
         EXPECT_EQ(IDMS_WHERE_NUMBER, s->getFindObtainWhere()->getType());
         EXPECT_NE(nullptr, s->getFindObtainWhere()->getNumExpr());
         EXPECT_EQ(nullptr, s->getFindObtainWhere()->getPlacesWhere());
         EXPECT_EQ("R", identName(s->getRecordName()));
       }},
      {{"OBTAIN NEXT WITHIN EMP-SET.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s =
             stmtAs<IDMSFindObtainSetStatement>(p, 0, IDMS_FIND_OBTAIN_SET);
         ASSERT_TRUE(s && s->getFindObtainWhere());
         EXPECT_EQ(IDMS_WHERE_NEXT, s->getFindObtainWhere()->getType());
         EXPECT_EQ(nullptr, s->getRecordName());
         EXPECT_EQ("EMP-SET", text(s->getSetAreaName()));
       }},
      {{"FREE STORAGE FOR R FROM X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSFreeStorageStatement>(p, 0, IDMS_FREE_STORAGE);
         ASSERT_TRUE(s);
         // FOR gives the data location and FROM the start location. The storage id belongs to
         // another way of writing the statement and must stay null.
         EXPECT_EQ("R", identName(s->getDataLocation()));
         EXPECT_EQ("X", identName(s->getStartLocation()));
         EXPECT_FALSE(s->getStorageId() || s->getStgidWord());
       }},
      {{"READY.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSReadyStatement>(p, 0, IDMS_READY);
         ASSERT_TRUE(s);
         // READY may stand alone; area and usage mode are then null.
         EXPECT_FALSE(s->getAreaName() || s->getUsageModeClause());
       }},
      {{"READY EMP-AREA USAGE-MODE IS PROTECTED UPDATE.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSReadyStatement>(p, 0, IDMS_READY);
         ASSERT_TRUE(s);
         EXPECT_EQ("EMP-AREA", text(s->getAreaName()));
         EXPECT_NE(nullptr, s->getUsageModeClause());
       }},
      {{"ROLLBACK CONTINUE MOVE R TO X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSRollbackStatement>(p, 0, IDMS_ROLLBACK);
         ASSERT_TRUE(s);
         EXPECT_EQ(nullptr, s->getTaskWord());
         EXPECT_EQ("CONTINUE", text(s->getContinueWord()));
         // No period separates ROLLBACK CONTINUE from MOVE, yet MOVE must become a statement of
         // its own and not part of ROLLBACK. The size is asserted first because index 1 is read
         // next.
         ASSERT_GE(p.Stmts.size(), 2u);
         EXPECT_EQ(STMT_MOVE, p.Stmts[1]->getType());
       }},
      {{"STORE R FROM X WHERE A EQ 'Y'.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSStoreStatement>(p, 0, IDMS_STORE);
         ASSERT_TRUE(s && s->getStoreFrom() && s->getLogicalWhereClause());
         EXPECT_EQ("R", identName(s->getRecordName()));
         EXPECT_EQ(nullptr, s->getLogicalOnClause());
       }},
  };
  runCases(cases);
  // EXCLUSIVE needs KEEP.
  Parsed bad = parseProc({"OBTAIN EXCLUSIVE CALC R.", "STOP RUN."});
  // parseProc is called directly here because runCases demands a parse without errors.
  EXPECT_NE(0, bad.ErrorCount);
}

TEST(IdmsFindObtain, OnClauseAndSetTests) {
  std::vector<TreeCase> cases = {
      {{"OBTAIN CALC R ON N = 1 MOVE R TO X DISPLAY X.", "STOP RUN."},
       [](const Parsed &p) {
         // The ON clause takes every statement up to the period.
         auto *s =
             stmtAs<IDMSFindObtainCalcStatement>(p, 0, IDMS_FIND_OBTAIN_CALC);
         ASSERT_TRUE(s && s->getOnClause());
         IDMSOnDMLClause *on = s->getOnClause();
         EXPECT_EQ("ON", text(on->getOnWord()));
         EXPECT_NE(nullptr, on->getOnCondition());
         // MOVE and DISPLAY both belong to the ON clause, although no period or other mark stands
         // between them.
         EXPECT_EQ(2, on->getOnStmtListSize());
         // The statement's own end position lies before that of its ON clause, so code that needs
         // the full extent must look at the clause too.
         EXPECT_LT(s->getEndCharPos(), on->getEndCharPos());
         // The top level holds OBTAIN and STOP RUN; the two statements under ON must not be listed
         // there again.
         EXPECT_EQ(2u, p.Stmts.size());
       }},
      {{"IF EMP-SET IS NOT EMPTY DISPLAY X ELSE DISPLAY R.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSIfStatement>(p, 0, IDMS_IF);
         ASSERT_TRUE(s);
         EXPECT_EQ("NOT", text(s->getNotWord()));
         EXPECT_EQ("IS", text(s->getIsWord()));
         EXPECT_EQ("EMPTY", text(s->getEmptyWord()));
         // THEN is not written here; the DISPLAY before ELSE goes to one list and the one after it
         // to the other.
         EXPECT_EQ(1, s->getStatementListSize());
         EXPECT_EQ(1, s->getElseStatementListSize());
       }},
      {{"IF NOT EMP-SET MEMBER DISPLAY X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSIfStatement>(p, 0, IDMS_IF);
         ASSERT_TRUE(s);
         // NOT in front of the set name fills the same member as NOT after IS in the case above,
         // so its place in the source is not visible from this word alone.
         EXPECT_EQ("NOT", text(s->getNotWord()));
         EXPECT_EQ(nullptr, s->getIsWord());
         EXPECT_EQ("MEMBER", text(s->getMemberWord()));
         // Without an ELSE the second list is empty.
         EXPECT_EQ(0, s->getElseStatementListSize());
       }},
  };
  runCases(cases);
}

} // namespace
