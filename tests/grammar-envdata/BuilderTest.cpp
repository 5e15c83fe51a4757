// The clause appliers and the report-description builder on hand-made
// clause lists: repeats, kinds without a member, the PAGE LIMIT clause.
#include <gtest/gtest.h>

#include "GrammarData.h"

using namespace tarpan;

namespace {

// A location node on line, columns begin to end.
Node *at(unsigned line, unsigned begin, unsigned end) {
  return new Node("T.cbl", line, begin, line, end, "T.cbl", line, begin, line,
                  end, EX_NODE_TYPE_NONE);
}

// Keeps the order and the repeats of the items, which is what the appliers are tested on. The
// clause is stored as an untyped pointer, so the kind must match the clause it is paired with;
// null is used only for the none kind.
DataAttrList *attrs(std::initializer_list<std::pair<DataDescAttrType, Node *>>
                        items) {
  DataAttrList *list = new DataAttrList();
  for (const auto &item : items)
    list->push_back(new DataDescriptionAttr<void *>(item.first, item.second));
  return list;
}

// What an ordinary entry keeps of a clause list: the applier's result and
// whether the second picture or the value reached the entry.
TEST(DataClauseApplier, RepeatsStopTheWalk) {
  ClausePicture *pic1 = new ClausePicture(at(1, 1, 5), nullptr, nullptr,
                                          nullptr);
  ClausePicture *pic2 = new ClausePicture(at(1, 7, 9), nullptr, nullptr,
                                          nullptr);
  ClauseValue *value = new ClauseValue(at(1, 11, 19), nullptr, nullptr,
                                       nullptr);
  // Result is false when a repeated kind ends the walk. What came before stays and what follows is
  // lost: in "second picture" the entry keeps pic1 and never gets the value. The none kind may
  // repeat freely, so pic2 behind two of them is still applied. A repeated report kind ends the
  // walk although only the picture after it is checked.
  struct Case {
    const char *Name;
    DataAttrList *List;
    bool Result;
    ClausePicture *Picture;
    bool HasValue;
  } Cases[] = {
      {"empty", attrs({}), true, nullptr, false},
      {"in any order",
       attrs({{DATA_ATTR_VALUE, value}, {DATA_ATTR_PICTURE, pic1}}), true,
       pic1, true},
      {"second picture",
       attrs({{DATA_ATTR_PICTURE, pic1},
              {DATA_ATTR_PICTURE, pic2},
              {DATA_ATTR_VALUE, value}}),
       false, pic1, false},
      {"repeated none kind",
       attrs({{DATA_ATTR_NONE, nullptr},
              {DATA_ATTR_NONE, nullptr},
              {DATA_ATTR_PICTURE, pic2}}),
       true, pic2, false},
      {"repeated report kind",
       attrs({{DATA_ATTR_RPT_LINE, at(1, 1, 2)},
              {DATA_ATTR_RPT_LINE, at(1, 3, 4)},
              {DATA_ATTR_PICTURE, pic1}}),
       false, nullptr, false},
      {"group usage only marked",
       attrs({{DATA_ATTR_GROUP_USAGE, at(1, 1, 2)},
              {DATA_ATTR_PICTURE, pic1}}),
       true, pic1, false},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Name);
    // A new entry for each case, so no clause is carried over from the one before. The clause
    // nodes themselves are shared between cases.
    DataDescription *entry = new DataDescription(at(1, 1, 20));
    EXPECT_EQ(setDataDescClause(entry, c.List), c.Result);
    EXPECT_EQ(entry->getPicture(), c.Picture);
    EXPECT_EQ(entry->getValue() != nullptr, c.HasValue);
    // Holds in all cases, also where GROUP USAGE was in the list: the clause is accepted without a
    // failure, but the entry does not hand it out.
    EXPECT_EQ(entry->getGroupUsage(), nullptr);
  }
}

// A report group entry takes the later of two clauses of a kind and
// ignores the kinds it has no member for.
TEST(DataClauseApplier, ReportEntryTakesTheLaterClause) {
  ClauseLine *line1 = new ClauseLine(at(1, 1, 5));
  ClauseLine *line2 = new ClauseLine(at(1, 7, 9));
  ClausePicture *pic = new ClausePicture(at(1, 11, 15), nullptr, nullptr,
                                         nullptr);
  // This list has one element and the next has none. The lists are told apart by pointer, so the
  // test shows that the later one wins even though it is empty.
  RptMultipleValuesList *source = new RptMultipleValuesList(
      1, new ClauseMultipleValues(at(2, 1, 5)));
  RptMultipleValuesList *value = new RptMultipleValuesList();
  ReportDataDescription *entry = new ReportDataDescription(at(1, 1, 20));
  // A list of multiple values is not a Node; the casts only carry its pointer through the pair
  // type of attrs. It must be read back as a list, as its kind says, and never be used as a Node.
  setReportDataDescClause(
      entry, attrs({{DATA_ATTR_RPT_LINE, line1},
                    {DATA_ATTR_OCCURS, at(1, 1, 2)},
                    {DATA_ATTR_VALUE, at(1, 3, 4)},
                    {DATA_ATTR_PICTURE, pic},
                    {DATA_ATTR_RPT_MULTIPLE_VALUES,
                     reinterpret_cast<Node *>(source)},
                    {DATA_ATTR_RPT_LINE, line2},
                    {DATA_ATTR_RPT_MULTIPLE_VALUES,
                     reinterpret_cast<Node *>(value)}}));
  EXPECT_EQ(entry->getLineClause(), line2);
  EXPECT_EQ(entry->getPicture(), pic);
  // OCCURS and VALUE were given with non-null nodes, so null here means that they were passed
  // over. The picture listed after them is still set, so an ignored kind does not end the walk.
  EXPECT_EQ(entry->getOccurs(), nullptr);
  EXPECT_EQ(entry->getValue(), nullptr);
  EXPECT_EQ(entry->getMultipleValuesList(), value);
}

// The counterpart of attrs for report-description clauses, with order kept as given.
ParsingItemList<ReportDescClsType> *
rdClauses(std::initializer_list<std::pair<ReportDescClsType, Node *>> items) {
  ParsingItemList<ReportDescClsType> *list =
      new ParsingItemList<ReportDescClsType>();
  for (const auto &item : items)
    list->push_back(
        new ParsingItemContainer<ReportDescClsType>(item.first, item.second));
  return list;
}

// The PAGE LIMIT clause runs from the last present phrase of the order
// HEADING, FIRST DETAIL, LAST DETAIL, FOOTING to the page phrase; without
// a page phrase there is none.
TEST(ReportDescriptionBuilder, PageLimitClause) {
  // The phrases stand on different lines, so the begin line of the finished clause tells which one
  // it was taken from: 3 for page, 4 for heading, 6 for footing.
  PhrasePageLimit *page = new PhrasePageLimit(at(3, 10, 20));
  PhraseHeading *heading = new PhraseHeading(at(4, 5, 14));
  PhraseControlFooting *footing = new PhraseControlFooting(at(6, 5, 14));
  ClauseCode *code = new ClauseCode(at(2, 5, 14));
  // BeginLine matters only where HasClause is true. In the third case the footing is listed first,
  // yet the result is 6 and not the heading's 4, so the fixed phrase order decides and not the
  // order of the list.
  struct Case {
    const char *Name;
    ParsingItemList<ReportDescClsType> *Clauses;
    bool HasClause;
    unsigned BeginLine;
  } Cases[] = {
      {"page only", rdClauses({{RPT_DESC_CLS_PAGELIMIT_PAGE, page}}), true, 3},
      {"heading and page",
       rdClauses({{RPT_DESC_CLS_PAGELIMIT_PAGE, page},
                  {RPT_DESC_CLS_PAGELIMIT_HEADING, heading}}),
       true, 4},
      {"heading, footing and page",
       rdClauses({{RPT_DESC_CLS_PAGELIMIT_FOOTING, footing},
                  {RPT_DESC_CLS_PAGELIMIT_HEADING, heading},
                  {RPT_DESC_CLS_PAGELIMIT_PAGE, page}}),
       true, 6},
      {"heading without page",
       rdClauses({{RPT_DESC_CLS_PAGELIMIT_HEADING, heading},
                  {RPT_DESC_CLS_CODE, code}}),
       false, 0},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Name);
    Word *name = new Word(at(1, 4, 6), "R1", false);
    ReportDescription *rd = makeReportDescription(
        at(1, 1, 30), nullptr, name, nullptr, nullptr, nullptr, nullptr,
        c.Clauses);
    EXPECT_EQ(rd->getReportName(), name);
    ClausePageLimit *limit = rd->getPageLimitClause();
    // Fatal on purpose: the code below either relies on a clause being there or on the case being
    // one without it.
    ASSERT_EQ(limit != nullptr, c.HasClause);
    if (!limit) {
      // The case without a PAGE LIMIT clause shows that its other clauses are still applied. A
      // further case of this sort must also list code, or this check fails.
      EXPECT_EQ(rd->getCodeClause(), code);
      continue;
    }
    EXPECT_EQ(limit->getPageLimitPhrase(), page);
    EXPECT_EQ(limit->getBeginLineNo(), c.BeginLine);
    EXPECT_EQ(limit->getEndLineNo(), 3u);
    EXPECT_EQ(limit->getEndCharPos(), 20u);
  }
}

} // namespace
