// Data items: categories, sizes, alignments, offsets, search and predicates.
#include "ASTTestUtil.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace asttest;

TEST(ASTDataSize, ElementaryItems) {
  // In DISPLAY usage the S, V and P of a picture take no byte: S9(5)V99 is 7 bytes, and PPP999 is
  // 3. A separate sign adds one, giving 8. Packed decimal stores two digits a byte plus a half
  // byte for the sign: the nine digits of S9(7)V99 fill 5 bytes, and 9(4) rounds up to 3. National
  // and DBCS characters take two bytes each.
  struct Case {
    const char *Picture;
    UsageType Usage;
    int SignKind; // 0 none, 1 leading, 2 trailing separate
    DataCategory Category;
    // Binary items grow with the digit count: 4 digits take 2 bytes, 9 take 4, 10 and 18 take 8,
    // and 19 take 16. Alignment cannot be derived from that size: four digits align to 2 as BINARY
    // but to 4 as COMP. With no picture a BINARY item has size 0 and still aligns to 2.
    size_t Size, Align;
  } cases[] = {
      {"S9(5)V99", USAGE_NONE, 0, DC_NUMERIC, 7, 1},
      {"S9(5)V99", USAGE_NONE, 2, DC_NUMERIC, 8, 1},
      {"S9(5)", USAGE_NONE, 1, DC_NUMERIC, 5, 1},
      {"S9(7)V99", USAGE_COMP3, 0, DC_NUMERIC, 5, 1},
      {"9(4)", USAGE_PACKED_DECIMAL, 0, DC_NUMERIC, 3, 1},
      {"9(4)", USAGE_BINARY, 0, DC_NUMERIC, 2, 2},
      {"S9(4)", USAGE_COMP, 0, DC_NUMERIC, 2, 4},
      {"S9(9)", USAGE_COMP, 0, DC_NUMERIC, 4, 4},
      {"9(10)", USAGE_COMP4, 0, DC_NUMERIC, 8, 4},
      {"9(18)", USAGE_COMP5, 0, DC_NUMERIC, 8, 8},
      {"9(19)", USAGE_BINARY, 0, DC_NUMERIC, 16, 8},
      {"N(4)", USAGE_NONE, 0, DC_NATIONAL, 8, 1},
      {"N(4)", USAGE_NATIONAL, 0, DC_NATIONAL, 8, 1},
      {"G(3)", USAGE_DISPLAY1, 0, DC_DBCS, 6, 1},
      {"X(3)BX", USAGE_NONE, 0, DC_ALPHANUMERIC_EDITED, 5, 1},
      {"PPP999", USAGE_NONE, 0, DC_NUMERIC, 3, 1},
      {"ZZ9.99", USAGE_NONE, 0, DC_NUMERIC_EDITED, 6, 1},
      {"", USAGE_COMP1, 0, DC_INTERNAL_FLOATING_POINT, 4, 4},
      {"", USAGE_COMP2, 0, DC_INTERNAL_FLOATING_POINT, 8, 8},
      {"", USAGE_POINTER, 0, DC_POINTER, 8, 8},
      {"", USAGE_PROC_POINTER, 0, DC_POINTER, 8, 8},
      {"", USAGE_INDEX, 0, DC_INDEX, 4, 4},
      {"", USAGE_BINARY, 0, DC_NONE, 0, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + " usage " + std::to_string(c.Usage));
    DataDescription *d = item(5, "E", c.Picture, c.Usage);
    // Kind 0 adds no SIGN clause at all. Kind 1 sets only the leading flag and must not change the
    // size; kind 2 sets only the separate flag.
    if (c.SignKind)
      d->setSign(new ClauseSign(loc(), c.SignKind == 1, c.SignKind == 2));
    EXPECT_EQ(d->getDataCategory(), c.Category);
    EXPECT_EQ(d->getAllocSize(), c.Size);
    EXPECT_EQ(d->getAlignBytes(), c.Align);
  }
  DataDescription *bwz = item(5, "B", "9(4)");
  bwz->setBlankZero(new ClauseBlankWhenZero(loc()));
  // BLANK WHEN ZERO changes the category of a plain 9(4) to numeric edited but adds no storage.
  EXPECT_EQ(bwz->getDataCategory(), DC_NUMERIC_EDITED);
  EXPECT_EQ(bwz->getAllocSize(), 4u);
  // Usage comes from the entry alone, never from its group.
  DataDescription *g = item(1, "G", "", USAGE_COMP3);
  DataDescription *e = under(g, item(5, "E", "9(3)"));
  EXPECT_EQ(e->getUsageType(), USAGE_DISPLAY);
  // A group is alphanumeric and aligned to 1 even when it carries a COMP-3 usage itself.
  EXPECT_EQ(g->getDataCategory(), DC_ALPHANUMERIC);
  EXPECT_EQ(g->getAlignBytes(), 1u);
  // A level-88 entry hung under an item takes no storage, although it is linked as an ordinary
  // child here.
  DataDescription *cond = under(e, item(88, "C"));
  EXPECT_EQ(cond->getAllocSize(), 0u);
  EXPECT_EQ(cond->getDataCategory(), DC_ALPHANUMERIC);
}

TEST(ASTDataSize, GroupsOccursRedefinesAndOffsets) {
  // X(10) OCCURS 5 and 9(4) COMP.
  DataDescription *g = item(1, "G");
  DataDescription *t = under(g, item(5, "T", "X(10)"));
  occurs(t, "5");
  DataDescription *n = under(g, item(5, "N", "9(4)", USAGE_COMP));
  // Five occurrences of 10 bytes are followed by the 2 bytes of N. N starts at 50 although it
  // aligns to 4, so no slack bytes are inserted before it.
  EXPECT_EQ(g->getAllocSize(), 52u);
  EXPECT_EQ(n->getOffset(), 50u);
  EXPECT_EQ(t->getOffset(), 0u);

  // B REDEFINES A with a longer picture.
  DataDescription *r = item(1, "R");
  DataDescription *a = under(r, item(5, "A", "X(4)"));
  DataDescription *b = under(r, item(5, "B", "X(10)"));
  DataDescription *c = under(r, item(5, "C", "X(2)"));
  redefine(b, a);
  // B shares the storage of A, so the larger of 4 and 10 counts once, and C follows at 10: 12 in
  // all. Without the redefinition link the sum would be 16.
  EXPECT_EQ(r->getAllocSize(), 12u);
  EXPECT_EQ(b->getOffset(), a->getOffset());
  EXPECT_EQ(c->getOffset(), 10u);
  // Gives the largest size among an item and the items that redefine it, here the 10 of B and not
  // the 4 of A.
  EXPECT_EQ(r->getMaxAllocSize(a), 10u);

  // A redefined table counts its OCCURS factor once.
  DataDescription *q = item(1, "Q");
  DataDescription *tab = under(q, item(5, "TAB", "X(2)"));
  occurs(tab, "3");
  DataDescription *flat = under(q, item(5, "FLAT", "X(6)"));
  DataDescription *after = under(q, item(5, "AFTER", "X"));
  redefine(flat, tab);
  // TAB is 2 bytes times 3, as large as FLAT, so AFTER lands at 6. Multiplying the shared 6 bytes
  // by the factor again would put it at 18.
  EXPECT_EQ(q->getAllocSize(), 7u);
  EXPECT_EQ(after->getOffset(), 6u);
  // A fixed OCCURS has no smaller form, so the minimum equals the full size.
  EXPECT_EQ(q->getMinAllocSize(), 7u);

  // A table of X(3) OCCURS 1 TO 10 DEPENDING ON an item.
  DataDescription *v = item(1, "V");
  DataDescription *cnt = item(1, "CNT", "9(2)");
  DataDescription *odo = under(v, item(5, "ODO", "X(3)"));
  occurs(odo, "10", "1", ref(cnt));
  // Storage is allocated for the maximum, 10 times 3 bytes; the minimum size uses the lower bound,
  // 1 times 3. The counter lies outside the group and adds nothing.
  EXPECT_EQ(v->getAllocSize(), 30u);
  EXPECT_EQ(v->getMinAllocSize(), 3u);
  EXPECT_TRUE(v->checkContainsOdo());
  // A fixed table counts as an OCCURS but not as one with DEPENDING ON, so the two checks give
  // different answers for `g`.
  EXPECT_FALSE(g->checkContainsOdo());
  EXPECT_TRUE(g->checkHaveOccurs());
  EXPECT_FALSE(r->checkHaveOccurs());

  // 66 RENAMES A THROUGH C, and RENAMES of one item.
  DataDescription *ren = under(r, item(66, "REN"));
  ren->setRenames(new ClauseRenames(loc(), ref(a), ref(c)));
  // The range runs from the start of A to the end of C, which includes the longer B: 12 bytes. The
  // entry is also a child of `r`, whose own size must stay 12, because level 66 adds no storage.
  EXPECT_EQ(ren->getAllocSize(), 12u);
  EXPECT_EQ(ren->getDataCategory(), DC_ALPHANUMERIC);
  EXPECT_EQ(r->getAllocSize(), 12u);
  DataDescription *one = item(66, "ONE");
  one->setRenames(new ClauseRenames(loc(), ref(n), nullptr));
  // RENAMES without THROUGH takes over both the size and the category of its one item.
  EXPECT_EQ(one->getAllocSize(), 2u);
  EXPECT_EQ(one->getDataCategory(), DC_NUMERIC);
}

TEST(ASTDataDescription, StructureAndSearch) {
  DataDescription *fresh = new DataDescription(loc());
  EXPECT_EQ(fresh->getChildrenSize(), 0u);
  EXPECT_FALSE(fresh->isGroupItem());
  // The stored offset of a new entry is -1, which keeps "not set" apart from a real offset of 0.
  EXPECT_EQ(fresh->getOffsetSize(), -1);
  EXPECT_EQ(fresh->getType(), DESC_DATA);
  EXPECT_DEATH(fresh->getChildrenBegin(), "NULL Reference");
  EXPECT_FALSE(fresh->isRedefineObject());
  DataDescription *other = item(5, "O", "X");
  // Only one side of the redefinition is linked here, so `other` does not yet know that it is
  // redefined. Linking both sides takes addRedefineSubject() as well, as redefine() does.
  fresh->setRedefineObject(other);
  EXPECT_TRUE(fresh->isRedefineSubject());
  EXPECT_FALSE(other->isRedefineObject());

  DataDescription *totals = item(1, "TOTALS");
  under(totals, item(5, "TOTALS", "9"));
  DataDescription *code = under(totals, item(5, "CODE-X", "X"));
  DataDescription *valid = item(88, "VALID-CODE");
  code->addCondNameChildren(valid);
  valid->setCondNameParent(code);
  DataDescList found;
  // The search stops at an entry that matches and does not go on to its children, so the level-05
  // item of the same name is not added.
  totals->findItemByName(&found, "TOTALS");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(), totals);
  found.clear();
  // Condition names are kept in a list separate from the ordinary children, and the search must
  // look there too.
  totals->findItemByName(&found, "VALID-CODE");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(), valid);
  found.clear();
  // Names are compared with their case, so the lower-case form finds nothing.
  totals->findItemByName(&found, "totals");
  EXPECT_TRUE(found.empty());
  // A null result list is accepted; the call only has to return without a crash.
  totals->findItemByName(nullptr, "TOTALS");
  EXPECT_EQ(code->getRootDesc(), totals);
  EXPECT_EQ(totals->getRootDesc(), totals);

  DataIdentifierExpression *e = code->createExpression(nullptr);
  EXPECT_EQ(e->getQualifiedWord(), nullptr);
  EXPECT_EQ(e->getDataDescription(), code);
  // The reference takes its location from the description, as there is no word to supply one.
  EXPECT_EQ(e->getLocString(), code->getLocString());
  DataIdentifierExpression *q =
      code->createExpression(new WordList{word("CODE-X")});
  EXPECT_EQ(q->getQualifiedWord()->getNamesSize(), 1u);

  // The bounds are read as integers from the literal text: "007" gives 7, and "3.0" below gives 3.
  // An absent minimum reads as 0, so only isMinExist() can tell it from a written one.
  ClauseOccurs noMin(loc(), nullptr, num("007"), nullptr, nullptr, nullptr);
  EXPECT_EQ(noMin.getMin(), 0);
  EXPECT_EQ(noMin.getMax(), 7);
  EXPECT_FALSE(noMin.isMinExist());
  EXPECT_FALSE(noMin.isVariableTable());
  ClauseOccurs ranged(loc(), num("1"), num("3.0"), nullptr, nullptr, ref(code));
  EXPECT_EQ(ranged.getMax(), 3);
  EXPECT_TRUE(ranged.isMinExist());
  EXPECT_TRUE(ranged.isVariableTable());

  auto value = [](std::initializer_list<PhraseValue *> v) {
    return new ClauseValue(loc(), new PhraseValList(v));
  };
  auto *lit = new NonNumericLiteralExpression(loc(), "'A'");
  // One value, even a THRU range, is not a list; two values are. A clause built without any value
  // list also answers true.
  EXPECT_FALSE(value({new PhraseValue(lit, lit, nullptr, nullptr)})->isListValue());
  EXPECT_TRUE(value({new PhraseValue(lit, nullptr, nullptr, nullptr),
                     new PhraseValue(lit, nullptr, nullptr, nullptr)})
                  ->isListValue());
  EXPECT_TRUE(ClauseValue(loc()).isListValue());
}

TEST(ASTDataDescription, DataThatInitializationSkips) {
  struct Case {
    const char *Name;
    UsageType Usage;
    bool Skips;
  } cases[] = {{"IDX", USAGE_INDEX, true},
               {"PTR", USAGE_POINTER, true},
               {"filler", USAGE_NONE, true},
               {"", USAGE_NONE, true},
               {"AMOUNT", USAGE_NONE, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    DataDescription *g = item(1, "GROUP");
    // PLAIN never triggers the check by itself, so the result depends on the second child. One
    // skipped child is enough to make the whole group answer true.
    under(g, item(5, "PLAIN", "X"));
    // Index and pointer items get no picture. The lower-case "filler" must match too, so this
    // check ignores case, unlike findItemByName().
    under(g, item(5, c.Name, c.Usage == USAGE_NONE ? "X" : "", c.Usage));
    EXPECT_EQ(g->checkHaveExceptInitData(), c.Skips);
  }
}

TEST(ASTDataDescription, ReportEntries) {
  DataDescription *parent = item(1, "LINE-1");
  DataDescription *base = under(parent, item(5, "FIELD", "X(10)"));
  // Gives the plain entry a VALUE so that the null read through the report entry below proves
  // something.
  base->setValue(new ClauseValue(loc()));
  auto *entry = new ReportDataDescription(base);
  EXPECT_EQ(entry->getType(), DESC_REPORT);
  // The report entry shares the picture object of the plain entry and keeps its parent; nothing is
  // built again.
  EXPECT_EQ(entry->getPicture(), base->getPicture());
  EXPECT_EQ(entry->getParent(), parent);
  EXPECT_EQ(entry->getTypeClause(), nullptr);
  // The report VALUE clause answers even when the plain VALUE is set.
  EXPECT_EQ(entry->getValue(), nullptr);
  auto *rv = new ClauseReportValue(base->getValue());
  entry->setReportValueClause(rv);
  EXPECT_EQ(entry->getValue(), rv);
  EXPECT_FALSE(rv->getRounded());

  // Until other links are set, an entry is its own current head and current line, and its parent
  // stands in as the previous head.
  EXPECT_EQ(entry->getCurrHeadDesc(), entry);
  EXPECT_EQ(entry->getPrevHeadDesc(), parent);
  EXPECT_EQ(entry->getCurrLineDesc(), entry);
  auto *l1 = new ReportDataDescription(loc()), *l2 = new ReportDataDescription(loc());
  entry->addLineDesc(l1);
  entry->addLineDesc(l2);
  // Moves the collected lines to the present list in the order they were added and leaves the
  // collecting list absent, so reading its begin aborts.
  entry->swapLineDesc();
  EXPECT_EQ(entry->getLineDescListSize(), 0u);
  ASSERT_EQ(entry->getPresentLineDescListSize(), 2u);
  EXPECT_EQ(*entry->getPresentLineDescListBegin(), l1);
  EXPECT_DEATH(entry->getLineDescListBegin(), "Assertion `0' failed");

  ClauseOccurs three(loc(), nullptr, num("3"), nullptr, nullptr, nullptr);
  ClauseReportOccurs rocc(&three);
  EXPECT_EQ(rocc.getMaxExpr(), three.getMaxExpr());
  EXPECT_EQ(rocc.getOccursType(), ROT_NONE);
  ClauseSign trailing(loc(), false, true);
  ClauseReportSign rsign(&trailing);
  EXPECT_FALSE(rsign.isLeading());
  EXPECT_TRUE(rsign.isSeperate());
  // A report sign built from a plain clause keeps that clause's flags, here trailing and separate;
  // one built from a location alone defaults to leading.
  EXPECT_TRUE(ClauseReportSign(loc()).isLeading());
  EXPECT_FALSE(ClauseSource(loc()).getRounded());
}
