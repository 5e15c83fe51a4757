// Data description entries: clauses, USAGE words, the level-number
// hierarchy and the pointer-redefinition rewrite.
#include "AST/CompileOption.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;

namespace {

using Levels = std::vector<std::pair<const char *, const char *>>;

// 01 A, 05 B, 10 C, 05 D, 88 E, 01 F, 77 G, 88 H: the roots are A, F and G.
const Levels Levels01To88 = {{"01", "A"}, {"05", "B"}, {"10", "C"},
                             {"05", "D"}, {"88", "E"}, {"01", "F"},
                             {"77", "G"}, {"88", "H"}};

// The visitor returns nothing from accept; the result stays in the converter and Peer reads it
// out. Each call uses a fresh converter, so no state passes from one entry to the next.
qmcob::DataDescription *convertEntry(tarpan::DataDescription *d) {
  tarpan::ConvertAST cv;
  d->accept(cv);
  return Peer::DataDescription(cv);
}

// A null entry shows as "-", so a missing node appears in the compared text instead of stopping
// the test.
std::string name(qmcob::DataDescription *d) {
  return d ? d->getDataName()->getWordData() : "-";
}

// The flat list of entries "level name" in source order, converted.
qmcob::DataDescList *
entries(std::vector<std::pair<const char *, const char *>> levels) {
  // The entries are converted one by one and know nothing of each other yet; setDataDescListOrder
  // links them afterwards.
  auto *flat = new qmcob::DataDescList();
  for (auto &l : levels)
    flat->push_back(convertEntry(entry(l.first, l.second)));
  return flat;
}

// "A(B(C),D(E)) F G(H)": every root with its children.
std::string tree(qmcob::DataDescList *roots);
// Walks depth first and keeps the children in their stored order. A leaf is its name alone,
// without parentheses, so B with the child C gives "B(C)".
std::string subtree(qmcob::DataDescription *d) {
  std::string s = name(d);
  if (!d->getChildrenSize())
    return s;
  s += "(";
  for (auto it = d->getChildrenBegin(); it != d->getChildrenEnd(); ++it)
    s += (it == d->getChildrenBegin() ? "" : ",") + subtree(*it);
  return s + ")";
}
// Roots are separated by a space and children by a comma, so "A B" means two roots while "A(B)"
// means a parent and its child.
std::string tree(qmcob::DataDescList *roots) {
  std::string s;
  for (qmcob::DataDescription *r : *roots)
    s += (s.empty() ? "" : " ") + subtree(r);
  return s;
}

// The cases fix the rules for the special levels. A 66 goes under the 01 record and not under the
// 05 before it, giving "A(B,R,S)". An 88 goes under the nearest entry that is not itself an 88, so
// V and W both belong to B. A 77 is always a root, but can own an 88.
TEST(ConvertDataDescription, LevelsBuildTheHierarchy) {
  struct Case {
    std::vector<std::pair<const char *, const char *>> Levels;
    const char *Expected;
  };
  // In 01, 10, 05 the last entry has a lower number than its neighbour but a higher one than the
  // record, so B and C become siblings. The levels "1" and "5" show that the number counts and not
  // its two-digit spelling.
  const Case Cases[] = {
      {Levels01To88, "A(B(C),D(E)) F G(H)"},
      {{{"01", "A"}, {"05", "B"}, {"66", "R"}, {"66", "S"}}, "A(B,R,S)"},
      {{{"01", "A"}, {"10", "B"}, {"05", "C"}}, "A(B,C)"},
      {{{"05", "A"}, {"01", "B"}, {"77", "C"}}, "A B C"},
      {{{"1", "A"}, {"5", "B"}, {"88", "V"}, {"88", "W"}}, "A(B(V,W))"},
      // A sibling of a root without a parent becomes a root.
      {{{"05", "A"}, {"05", "B"}, {"10", "C"}}, "A B(C)"},
  };
  for (const Case &c : Cases) {
    // Cleared for each case, since a message left by an earlier one would fail the emptiness check
    // below.
    tarpan::ConvertUtil::clearDiagnostics();
    qmcob::DataDescList *roots =
        tarpan::ConvertUtil::setDataDescListOrder(entries(c.Levels));
    EXPECT_EQ(tree(roots), c.Expected);
    EXPECT_TRUE(tarpan::ConvertUtil::getDiagnostics().empty()) << c.Expected;
  }
  qmcob::DataDescList *flat = entries({{"01", "A"}, {"05", "B"}});
  tarpan::ConvertUtil::setDataDescListOrder(flat);
  // The links are set on the entries of the flat list themselves, so the parent of B is the very
  // object at the front of that list.
  EXPECT_EQ(flat->back()->getParent(), flat->front());
}

// Source that no hierarchy fits is reported for the checker and the entry
// kept as a root; nothing stops.
TEST(ConvertDataDescription, InvalidHierarchyIsADiagnostic) {
  // Four ways to break the hierarchy: a child below a 77, an ordinary level after a 66, a 66
  // without an 01 record, and a level lower than that of a root other than 01.
  const std::vector<std::pair<const char *, const char *>> Cases[] = {
      {{"77", "A"}, {"05", "B"}},
      {{"01", "A"}, {"66", "R"}, {"05", "B"}},
      {{"05", "A"}, {"66", "R"}},
      {{"05", "A"}, {"03", "B"}},
  };
  for (const auto &levels : Cases) {
    tarpan::ConvertUtil::clearDiagnostics();
    qmcob::DataDescList *roots =
        tarpan::ConvertUtil::setDataDescListOrder(entries(levels));
    ASSERT_EQ(tarpan::ConvertUtil::getDiagnostics().size(), 1u);
    EXPECT_EQ(tarpan::ConvertUtil::getDiagnostics().front().Message,
              "invalid level hierarchy");
    // Two roots are expected even from the case with three entries, so there one entry still found
    // its parent and only one was rejected.
    EXPECT_EQ(roots->size(), 2u);
  }
}

// Long and short spellings give the same usage, PACKED-DECIMAL equals COMP-3, and lower case is
// accepted. An unknown word such as COMP-9 yields USAGE_NONE and no failure.
TEST(ConvertDataDescription, UsageWords) {
  struct Case {
    const char *Text;
    qmcob::UsageType Usage;
  };
  const Case Cases[] = {
      {"BINARY", qmcob::USAGE_BINARY},
      {"COMPUTATIONAL", qmcob::USAGE_COMP},
      {"comp-1", qmcob::USAGE_COMP1},
      {"COMP-3", qmcob::USAGE_COMP3},
      {"PACKED-DECIMAL", qmcob::USAGE_COMP3},
      {"COMPUTATIONAL-5", qmcob::USAGE_COMP5},
      {"DISPLAY-1", qmcob::USAGE_DISPLAY1},
      {"POINTER", qmcob::USAGE_POINTER},
      {"PROCEDURE-POINTER", qmcob::USAGE_PROC_POINTER},
      {"FUNCTION-POINTER", qmcob::USAGE_FUNC_POINTER},
      {"COMP-9", qmcob::USAGE_NONE},
  };
  for (const Case &c : Cases)
    EXPECT_EQ(tarpan::ConvertUtil::getUsageFromWord(word(c.Text)), c.Usage)
        << c.Text;
}

// An empty element of a VALUE list is passed over, the others kept.
TEST(ConvertDataDescription, EmptyValueElementIsPassedOver) {
  tarpan::DataDescription *d = entry("05", "CODE");
  auto *value = new tarpan::PhraseValue(loc(), num("7"), nullptr, nullptr,
                                        nullptr, nullptr);
  // Null elements stand on both sides of the real one, so skipping is tested at the start and at
  // the end of the list.
  d->setValue(new tarpan::ClauseValue(
      loc(), word("VALUE"), new tarpan::PhraseValList{nullptr, value, nullptr},
      nullptr));
  qmcob::DataDescription *out = convertEntry(d);
  ASSERT_NE(out->getValue(), nullptr);
  // Has to hold before the first element is read below; an empty list would have none to
  // dereference.
  ASSERT_EQ(out->getValue()->getPhraseValSize(), 1u);
  EXPECT_EQ(show((*out->getValue()->getPhraseValBegin())->getLiteral1()), "7");
}

TEST(ConvertDataDescription, ClausesReachTheEntry) {
  tarpan::DataDescription *d = entry("05", "AMOUNT");
  d->setPicture(
      new tarpan::ClausePicture(loc(), word("PIC"), word("S9(5)V99"), nullptr));
  // The first word names the usage and the second is the optional keyword USAGE, left out here.
  d->setUsage(new tarpan::ClauseUsage(loc(), word("COMP-3"), nullptr, nullptr,
                                      nullptr));
  // Only TRAILING and SEPARATE are set, and isLeading must then be false.
  auto *sign = new tarpan::ClauseSign(loc());
  sign->setTrailingWord(word("TRAILING"));
  sign->setSeperateWord(word("SEPARATE"));
  d->setSign(sign);
  // The range 1 THRU 9 is one phrase with two literals, so the converted list has one element and
  // not two.
  auto *value = new tarpan::PhraseValue(loc(), num("1"), word("THRU"), num("9"),
                                        nullptr, nullptr);
  d->setValue(new tarpan::ClauseValue(
      loc(), word("VALUE"), new tarpan::PhraseValList{value}, nullptr));
  // OCCURS 10 has a maximum only. The minimum must stay null and is not filled in with 1 or with
  // the maximum.
  auto *occurs = new tarpan::ClauseOccurs(loc());
  occurs->setMax(num("10"));
  occurs->setIndexed(new tarpan::Index(
      loc(), word("INDEXED"), word("BY"),
      list<tarpan::IdentifierExpression>({data("I1"), data("I2")})));
  d->setOccurs(occurs);

  qmcob::DataDescription *out = convertEntry(d);
  // The level is held as a number after conversion, so the text "05" becomes 5.
  EXPECT_EQ(out->getLevelNum(), 5u);
  EXPECT_EQ(name(out), "AMOUNT");
  ASSERT_NE(out->getPicture(), nullptr);
  ASSERT_NE(out->getUsage(), nullptr);
  EXPECT_EQ(out->getUsage()->getType(), qmcob::USAGE_COMP3);
  ASSERT_NE(out->getSign(), nullptr);
  EXPECT_FALSE(out->getSign()->isLeading());
  EXPECT_TRUE(out->getSign()->isSeperate());
  ASSERT_NE(out->getValue(), nullptr);
  ASSERT_EQ(out->getValue()->getPhraseValSize(), 1u);
  qmcob::PhraseValue *v = *out->getValue()->getPhraseValBegin();
  EXPECT_EQ(show(v->getLiteral1()), "1");
  EXPECT_EQ(show(v->getLiteral2()), "9");
  // A phrase built without a file name answers with the word "empty", so testing for an empty
  // string would not detect this case.
  EXPECT_EQ(v->getFileName(), "empty");
  ASSERT_NE(out->getOccurs(), nullptr);
  EXPECT_EQ(out->getOccurs()->getMinExpr(), nullptr);
  EXPECT_EQ(show(out->getOccurs()->getMaxExpr()), "10");
  // The key list exists even when no key was written, unlike the minimum above, which is null.
  ASSERT_NE(out->getOccurs()->getKeys(), nullptr);
  EXPECT_TRUE(out->getOccurs()->getKeys()->empty());
  EXPECT_EQ(out->getOccurs()->getIndexListSize(), 2u);
  // Clauses that were not written are null on the converted entry, so users must test for null
  // before reading one.
  EXPECT_EQ(out->getRedefines(), nullptr);
  EXPECT_EQ(out->getJustified(), nullptr);
}

// A file's records keep their roots, each pointing back to the file.
TEST(ConvertDataDescription, FileRecordsAreOrderedUnderTheirFile) {
  // R1 and R2 are records and F1 is a field of R1. After ordering, the record list holds the two
  // roots and F1 is reached through R1.
  auto *fd = new qmcob::FileDescription(new qmcob::Node());
  qmcob::DataDescList *flat =
      entries({{"01", "R1"}, {"05", "F1"}, {"01", "R2"}});
  fd->setRecordDesc(*flat);
  tarpan::ConvertUtil::orderQmcobFileDesc(fd);
  EXPECT_EQ(tree(fd->getRecordDesc()), "R1(F1) R2");
  for (qmcob::DataDescription *r : *fd->getRecordDesc())
    EXPECT_EQ(r->getFileDescription(), fd);
  // Only the roots point to the file. F1, still second in the flat list, has no file of its own,
  // so code that starts from a field must climb to its record first.
  EXPECT_EQ((*std::next(flat->begin()))->getFileDescription(), nullptr);
}

// An annotated entry as the passes leave it.
tarpan::ExDataDescription *annotated(const char *level, const char *name,
                                     const char *usage, const char *pic,
                                     tarpan::UsageType usageTy, uint64_t size) {
  tarpan::DataDescription *d = entry(level, name);
  // A null usage or picture leaves out the clause; a pointer, for example, is built without a
  // picture.
  if (usage)
    d->setUsage(new tarpan::ClauseUsage(loc(), word(usage), word("USAGE"),
                                        nullptr, nullptr));
  if (pic)
    d->setPicture(
        new tarpan::ClausePicture(loc(), word("PIC"), word(pic), nullptr));
  auto *ex = new tarpan::ExDataDescription(d, nullptr, nullptr);
  // Type and size are set by hand because no pass runs here. They are independent of the clause
  // words, so the caller has to pass values that agree.
  ex->setUsageTy(usageTy);
  ex->setSize(size);
  return ex;
}

// Q is a 4-byte COMP item of 9 digits laid over an 8-byte pointer. The rewrite widens it to 8
// bytes and 18 digits as COMP-5, so that it covers the whole pointer. R has the same clauses but
// redefines nothing, and so acts as the control.
TEST(ConvertDataDescription, PointerRedefinitionBecomesEightByteBinary) {
  tarpan::ExDataDescription *p =
      annotated("01", "P", "POINTER", nullptr, tarpan::USAGE_POINTER, 8);
  tarpan::ExDataDescription *q =
      annotated("01", "Q", "COMP", "S9(9)", tarpan::USAGE_COMP, 4);
  // This link to an item of pointer usage is the one difference between Q and R.
  q->setRedefineObject(p);
  tarpan::ExDataDescription *r =
      annotated("01", "R", "COMP", "S9(9)", tarpan::USAGE_COMP, 4);
  tarpan::ConvertUtil::processPtrRedefOption(q);
  tarpan::ConvertUtil::processPtrRedefOption(r);
  EXPECT_EQ(q->getUsageTy(), tarpan::USAGE_COMP5);
  EXPECT_EQ(q->getSize(), 8u);
  EXPECT_EQ(q->getUsage()->getUsageDescWord()->getWordData(), "COMP-5");
  // The clause is rewritten along with the annotations, and the optional keyword USAGE is gone
  // from it.
  EXPECT_EQ(q->getUsage()->getUsageWord(), nullptr);
  EXPECT_EQ(q->getPicture()->getCharStringWord()->getWordData(), "S9(18)");
  // Not redefining a pointer: unchanged.
  EXPECT_EQ(r->getUsageTy(), tarpan::USAGE_COMP);
  EXPECT_EQ(r->getSize(), 4u);
  // Converting after the rewrite yields the new usage, which is why the rewrite has to come before
  // the conversion.
  EXPECT_EQ(convertEntry(q)->getUsage()->getType(), qmcob::USAGE_COMP5);
}

qmcob::DataDivision *convertDivision(tarpan::DataDivision *d) {
  tarpan::ConvertAST cv;
  d->accept(cv);
  return Peer::DataDivision(cv);
}

// Builds unconverted entries, unlike entries(); converting the whole division then has to convert
// them too.
tarpan::DataDescList *
tarpanEntries(std::vector<std::pair<const char *, const char *>> levels) {
  auto *l = new tarpan::DataDescList();
  for (auto &e : levels)
    l->push_back(entry(e.first, e.second));
  return l;
}

// WORKING-STORAGE keeps its roots and its flat list; LOCAL-STORAGE and
// LINKAGE their roots only; a section without entries stays absent.
TEST(ConvertDataDivision, SectionsKeepRootsAndStorage) {
  auto *work = new tarpan::WorkingSection(loc(), tarpanEntries(Levels01To88),
                                          nullptr, nullptr, nullptr);
  auto *local =
      new tarpan::LocalSection(loc(), tarpanEntries({{"01", "L"}, {"05", "M"}}),
                               nullptr, nullptr, nullptr);
  // The section itself is present but has no entry list, and it must come out as absent and not as
  // an empty list.
  auto *link =
      new tarpan::LinkageSection(loc(), nullptr, nullptr, nullptr, nullptr);
  qmcob::DataDivision *d = convertDivision(new tarpan::DataDivision(
      loc(), nullptr, work, local, link, nullptr, nullptr, nullptr, nullptr));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(tree(d->getWorkSection()), "A(B(C),D(E)) F G(H)");
  // The flat list holds all eight entries, the 88 levels included, against three roots in the tree
  // above.
  ASSERT_EQ(d->getWorkFlatListSize(), 8u);
  for (auto it = d->getWorkFlatListBegin(); it != d->getWorkFlatListEnd(); ++it)
    EXPECT_EQ((*it)->getStorageType(), qmcob::STORAGE_WORKING);
  EXPECT_EQ(tree(d->getLocalSection()), "L(M)");
  EXPECT_EQ((*d->getLocalSectionBegin())->getStorageType(),
            qmcob::STORAGE_LOCAL);
  EXPECT_EQ(d->getLinkSection(), nullptr);
  EXPECT_EQ(d->getFileSection(), nullptr);
}

// With the pointer-redefinition option the roots of each section are
// rewritten before their entries are converted.
TEST(ConvertDataDivision, PointerRedefinitionRunsWithItsOption) {
  // The entries are built anew for each option value because the rewrite changes them in place.
  for (bool option : {false, true}) {
    tarpan::ExDataDescription *p =
        annotated("01", "P", "POINTER", nullptr, tarpan::USAGE_POINTER, 8);
    tarpan::ExDataDescription *q =
        annotated("01", "Q", "COMP", "S9(9)", tarpan::USAGE_COMP, 4);
    q->setRedefineObject(p);
    auto *work = new tarpan::WorkingSection(
        loc(), new tarpan::DataDescList{p, q}, nullptr, nullptr, nullptr);
    // The rewrite works on the roots, which are kept in a list apart from the flat one. Both
    // entries are level 01, so here the two lists hold the same objects.
    work->setOrderedList(new tarpan::DataDescList{p, q});
    // One options object serves the whole process, so a value set here is seen by every later
    // conversion.
    qmcob::CompileOption *opts =
        qmcob::CompileOption::getCompileOptionInstance();
    opts->setOptionPtrRedef(option);
    qmcob::DataDivision *d = convertDivision(
        new tarpan::DataDivision(loc(), nullptr, work, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr));
    // Switched off again after the conversion and before the checks, so that later tests do not
    // run with the option on.
    opts->setOptionPtrRedef(false);
    // The second flat entry is Q, the one that redefines the pointer.
    qmcob::DataDescription *out = *std::next(d->getWorkFlatListBegin());
    EXPECT_EQ(out->getUsage()->getType(),
              option ? qmcob::USAGE_COMP5 : qmcob::USAGE_COMP);
  }
}

} // namespace
