// Sizes, offsets, usages and the REDEFINES and RENAMES links of the size
// calculator, on trees structured and resolved by the earlier passes.
#include "PassRun.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Runs the three passes over one program; returns the size calculator's
// error flag and leaves its messages in `err`.
bool runPasses(ProgramParts parts, std::string *err = nullptr) {
  // The parts are copied, but Working is a pointer, so the caller finds the computed sizes through
  // its own parts afterwards.
  Program *p = tree({program(parts)});
  tarpan::VariableResolver resolver(false);
  // Runs before the capture starts, so the captured text comes from the size calculator alone.
  structureAndResolve(p, resolver);
  tarpan::SizeCalculator sizes(false);
  testing::internal::CaptureStderr();
  sizes.handle(p);
  std::string out = testing::internal::GetCapturedStderr();
  // A caller that passes no err expects silence, and any message then fails the test here.
  if (err)
    *err = out;
  else
    EXPECT_EQ(out, "");
  return sizes.isErrorOccured();
}

// "NAME=size@offset" for each name.
std::vector<std::string> layout(WorkingSection *ws,
                                std::initializer_list<const char *> names) {
  std::vector<std::string> out;
  for (const char *n : names) {
    ExDataDescription *d = find(ws, n);
    // A name that is not found becomes part of the result, so the comparison shows which one is
    // missing and the test goes on.
    if (!d) {
      out.push_back(std::string(n) + "=missing");
      continue;
    }
    out.push_back(std::string(n) + "=" + std::to_string(d->getSize()) + "@" +
                  std::to_string(d->getOffSet()));
  }
  return out;
}

using Layout = std::vector<std::string>;

TEST(SizeCalculator, ComputesSizesAndOffsetsOfRecords) {
  struct Case {
    const char *Title;
    // A function instead of a finished tree: the passes write into the items, and each case builds
    // its own just before it runs.
    WorkingSection *(*Build)();
    std::initializer_list<const char *> Names;
    Layout Expected;
  };
  const Case Cases[] = {
      {"mixed usages and a table",
       [] {
         return working({entry(1, "R"), entry(5, "A", "X(3)"),
                         withUsage(entry(5, "B", "9(5)"), "COMP-3"),
                         withUsage(entry(5, "C", "S9(4)"), "COMP"),
                         withOccurs(entry(5, "D", "X"), "10")});
       },
       {"R", "A", "B", "C", "D"},
       {"R=18@0", "A=3@0", "B=3@3", "C=2@6", "D=1@8"}},
      {"a shorter redefinition",
       [] {
         // B shares the start of A, and the area is as long as the longer of the two, so C follows
         // at 10 and not at 14.
         return working({entry(1, "R"), entry(5, "A", "X(10)"),
                         withRedefines(entry(5, "B", "X(4)"), "A"),
                         entry(5, "C", "X(2)")});
       },
       {"R", "A", "B", "C"},
       {"R=12@0", "A=10@0", "B=4@0", "C=2@10"}},
      {"a longer redefinition",
       [] {
         // The redefinition is now the longer one: C starts at 10, after the end of B, although A
         // itself ends at 4.
         return working({entry(1, "R"), entry(5, "A", "X(4)"),
                         withRedefines(entry(5, "B", "X(10)"), "A"),
                         entry(5, "C", "X(2)")});
       },
       {"R", "A", "B", "C"},
       {"R=12@0", "A=4@0", "B=10@0", "C=2@10"}},
      {"a redefined item with a condition name",
       [] {
         // The condition name stands between A and its redefinition. It takes no bytes and must
         // not keep B from going back to the start of A.
         return working({entry(1, "R"), entry(5, "A", "X(10)"),
                         entry(88, "A-YES"),
                         withRedefines(entry(5, "B", "X(4)"), "A")});
       },
       {"R", "A", "A-YES", "B"},
       {"R=10@0", "A=10@0", "A-YES=0@0", "B=4@0"}},
      {"a group whose first child is a condition name",
       [] {
         // The first child has no storage, so G1, not G-EMPTY, marks where the data of G begins,
         // and G still sums to 5 + 5.
         return working({entry(1, "R"), entry(5, "G"), entry(88, "G-EMPTY"),
                         entry(10, "G1", "X(5)"), entry(10, "G2", "X(5)")});
       },
       {"G", "G-EMPTY", "G1", "G2"},
       {"G=10@0", "G-EMPTY=0@0", "G1=5@0", "G2=5@5"}},
      {"a table of groups",
       [] {
         // T2 packs three digits and a sign into 2 bytes, so one T is 2 + 2 = 4. Three of them
         // fill 12 bytes, which puts U at 12 and ends R at 13. The children's offsets are those of
         // the first occurrence.
         return working({entry(1, "R"), withOccurs(entry(5, "T"), "3"),
                         entry(10, "T1", "X(2)"),
                         withUsage(entry(10, "T2", "9(3)"), "COMP-3"),
                         entry(5, "U", "X")});
       },
       {"R", "T", "T1", "T2", "U"},
       {"R=13@0", "T=4@0", "T1=2@0", "T2=2@2", "U=1@12"}},
      {"a variable table counts its maximum",
       [] {
         // Storage is reserved for the OCCURS maximum whatever N holds: 10 times 5 bytes makes 50,
         // and the minimum of 1 plays no part.
         DataDescription *t = withOccurs(entry(5, "T", "X(5)"), "10");
         t->getOccurs()->setMin(num("1"));
         t->getOccurs()->setOdoName(ref("N"));
         return working({entry(1, "N", "99"), entry(1, "R"), t});
       },
       {"R", "T"},
       {"R=50@0", "T=5@0"}},
      {"RENAMES THRU",
       [] {
         // X spans from the start of A to the end of C, 3 + 3 + 2 = 8 bytes. Its own offset is the
         // end of the record, and R does not grow by it.
         return working({entry(1, "R"), entry(5, "A", "X(3)"),
                         withUsage(entry(5, "B", "9(5)"), "COMP-3"),
                         withUsage(entry(5, "C", "S9(4)"), "COMP"),
                         withRenames(entry(66, "X"), "A", "C")});
       },
       {"R", "X"},
       {"R=8@0", "X=8@8"}},
      {"RENAMES THRU an earlier item covers nothing",
       [] {
         // The range ends before it begins, which gives size 0 and not a wrapped unsigned number.
         return working({entry(1, "R"), entry(5, "A", "X(3)"),
                         entry(5, "B", "X(4)"),
                         withRenames(entry(66, "Z"), "B", "A")});
       },
       {"Z"},
       {"Z=0@7"}},
      {"RENAMES of one item",
       [] {
         return working({entry(1, "R"), entry(5, "A", "X(3)"),
                         entry(5, "B", "X(4)"), withRenames(entry(66, "Y"), "B")});
       },
       {"Y"},
       {"Y=4@7"}},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Title);
    ProgramParts parts;
    parts.Working = c.Build();
    EXPECT_FALSE(runPasses(parts));
    EXPECT_EQ(layout(parts.Working, c.Names), c.Expected);
  }
}

TEST(SizeCalculator, OffsetFromParentAndUsageTypes) {
  ProgramParts parts;
  parts.Working = working({entry(1, "R"), entry(5, "A", "X(3)"), entry(5, "G"),
                           withUsage(entry(10, "B", "9(5)"), "COMP-3"),
                           withUsage(entry(10, "C", "S9(4)"), "COMP")});
  runPasses(parts);
  ExDataDescription *c = find(parts.Working, "C");
  // getOffSet counts from the start of the record: 3 for A plus 3 for B. From the parent, C lies
  // only behind B, since G itself starts at 3.
  EXPECT_EQ(c->getOffSet(), 6u);
  EXPECT_EQ(c->getOffSetFromParent(), 3u);
  EXPECT_EQ(find(parts.Working, "G")->getOffSetFromParent(), 3u);
  EXPECT_EQ(find(parts.Working, "B")->getUsageTy(), USAGE_COMP3);
  EXPECT_EQ(find(parts.Working, "A")->getUsageTy(), USAGE_DISPLAY);
  // R is a group without a USAGE clause and keeps USAGE_NONE, whereas the elementary A without one
  // becomes DISPLAY.
  EXPECT_EQ(find(parts.Working, "R")->getUsageTy(), USAGE_NONE);
}

TEST(SizeCalculator, SizesElementaryItemsByUsage) {
  struct Case {
    const char *Picture;
    const char *Usage; // null for none
    bool SignSeparate;
    uint64_t Bytes;
    UsageType Type;
  };
  // Binary items grow in steps with the digits: 4 digits take 2 bytes, 5 and 9 take 4, 18 take 8
  // and 19 take 16. S9(7)V99 packed is nine digits and a sign, ten half bytes, so 5. In DISPLAY
  // neither S nor V takes storage, so S9(3)V99 is 5 bytes though its picture size counts both; a
  // separate sign adds one. N(10) takes 20 bytes only when NATIONAL is given. With neither picture
  // nor usage the size is 0.
  const Case Cases[] = {
      {"S9(5)", "DISPLAY", false, 5, USAGE_DISPLAY},
      {"S9(5)", nullptr, true, 6, USAGE_DISPLAY},
      {"9(4)", "COMP", false, 2, USAGE_COMP},
      {"9(5)", "COMPUTATIONAL", false, 4, USAGE_COMP},
      {"9(18)", "BINARY", false, 8, USAGE_BINARY},
      {"9(19)", "COMP-4", false, 16, USAGE_COMP4},
      {"9(9)", "COMP-5", false, 4, USAGE_COMP5},
      {"", "COMP-1", false, 4, USAGE_COMP1},
      {"", "COMPUTATIONAL-2", false, 8, USAGE_COMP2},
      {"S9(7)V99", "PACKED-DECIMAL", false, 5, USAGE_COMP3},
      {"", "INDEX", false, 8, USAGE_INDEX},
      {"", "POINTER", false, 8, USAGE_POINTER},
      {"", "PROCEDURE-POINTER", false, 8, USAGE_PROC_POINTER},
      {"", "FUNCTION-POINTER", false, 8, USAGE_FUNC_POINTER},
      {"", "COMP", false, 2, USAGE_COMP},
      {"N(10)", nullptr, false, 10, USAGE_DISPLAY},
      {"N(10)", "NATIONAL", false, 20, USAGE_NATIONAL},
      {"G(5)", "DISPLAY-1", false, 10, USAGE_DISPLAY1},
      {"1(8)", "BIT", false, 8, USAGE_BIT},
      {"ZZ,ZZ9.99", nullptr, false, 9, USAGE_DISPLAY},
      {"S9(3)V99", nullptr, false, 5, USAGE_DISPLAY},
      {"", nullptr, false, 0, USAGE_DISPLAY},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(std::string(c.Picture) + " " + (c.Usage ? c.Usage : "-"));
    DataDescription *d = entry(1, "A", c.Picture);
    if (c.Usage)
      withUsage(d, c.Usage);
    if (c.SignSeparate)
      withSignSeparate(d);
    ProgramParts parts;
    parts.Working = working({d});
    EXPECT_FALSE(runPasses(parts));
    EXPECT_EQ(find(parts.Working, "A")->getSize(), c.Bytes);
    EXPECT_EQ(find(parts.Working, "A")->getUsageTy(), c.Type);
  }
}

TEST(SizeCalculator, LinksRedefinitionChainsToTheirFirstItem) {
  ProgramParts parts;
  // C names B, which is itself a redefinition. Both end up linked to A, so A lists all its
  // subjects and no link has to be followed twice.
  parts.Working = working({entry(1, "R"), entry(5, "A", "X(4)"),
                           withRedefines(entry(5, "B", "X(2)"), "A"),
                           withRedefines(entry(5, "C", "X(6)"), "B")});
  runPasses(parts);
  ExDataDescription *a = find(parts.Working, "A");
  EXPECT_EQ(find(parts.Working, "B")->getRedefineObject(), a);
  EXPECT_EQ(find(parts.Working, "C")->getRedefineObject(), a);
  ASSERT_EQ(a->getRedefineSubjectSize(), 2u);
  EXPECT_EQ(names(2, a->getRedefineSubjectBegin(), a->getRedefineSubjectEnd()),
            (std::vector<std::string>{"B", "C"}));
  // The longest member of the chain, C with 6 bytes, sets the length of the record.
  EXPECT_EQ(find(parts.Working, "R")->getSize(), 6u);
}

TEST(SizeCalculator, RecordsOfOneFileStartAtZero) {
  ProgramParts parts;
  parts.Files = {fd("F", {entry(1, "R80", "X(80)"), entry(1, "R120", "X(120)")})};
  SourceUnit *unit = program(parts);
  tarpan::VariableResolver resolver(false);
  runCompileChain(tree({unit}), resolver);
  FileDescription *copy =
      *unit->getDataDivision()->getSectionFile()->getFileSectionBegin();
  std::vector<std::string> got;
  for (auto it = copy->getOrderedListBegin(); it != copy->getOrderedListEnd();
       ++it)
    got.push_back(std::to_string(ex(*it)->getSize()) + "@" +
                  std::to_string(ex(*it)->getOffSet()));
  // Records of one file share the same area, so the second starts at 0 and not at 80.
  EXPECT_EQ(got, (std::vector<std::string>{"80@0", "120@0"}));
}

TEST(SizeCalculator, ReportsBadUsageAndOccursOncePerItem) {
  struct Case {
    const char *Title;
    WorkingSection *(*Build)();
    const char *Message;
    Layout Expected;
  };
  const Case Cases[] = {
      {"usage word outside the table",
       [] {
         DataDescription *a = withUsage(entry(5, "A", "X(4)", 3), "FOO");
         return working({entry(1, "R"), a, entry(5, "B", "X")});
       },
       "** Error ** (1.8-1.17) Invalid USAGE clause\n",
       {"R=1@0", "A=0@0", "B=1@0"}},
      {"OCCURS maximum that is not a number",
       [] {
         // An unusable maximum counts as one occurrence: T takes 2 bytes, U follows at 2 and R is
         // 3.
         return working(
             {entry(1, "R"), withOccurs(entry(5, "T", "X(2)"), "ABC"),
              entry(5, "U", "X")});
       },
       "** Error ** (1.8-1.17) Conversion fail\n",
       {"R=3@0", "T=2@0", "U=1@2"}},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Title);
    ProgramParts parts;
    parts.Working = c.Build();
    std::string err;
    EXPECT_TRUE(runPasses(parts, &err));
    // Comparing the whole text also proves that the message was printed once, even though the item
    // and its group are both sized.
    EXPECT_EQ(err, c.Message);
    // The names are the first letters of the expected strings, so items in this table need
    // one-letter names, and the first string has to describe R. The temporary strings live until
    // the full expression ends, which covers the call to layout.
    EXPECT_EQ(layout(parts.Working, {"R", c.Expected[1].substr(0, 1).c_str(),
                                     c.Expected[2].substr(0, 1).c_str()}),
              c.Expected);
  }
}

TEST(SizeCalculator, CyclesOfRedefinesAndRenamesEndUnlinked) {
  ProgramParts parts;
  parts.Working = working({entry(1, "R"), withRedefines(entry(5, "A", "X(2)"), "B"),
                           withRedefines(entry(5, "B", "X(3)"), "A"),
                           entry(5, "C", "X(4)"),
                           withRenames(entry(66, "S"), "S")});
  // The resolver binds A's REDEFINES to nothing (B comes later); bind the
  // cycle by hand after the resolver ran.
  Program *p = tree({program(parts)});
  tarpan::VariableResolver resolver(false);
  // The passes are called one by one because runPasses leaves no gap between resolving and sizing
  // in which to change the targets.
  structureAndResolve(p, resolver);
  ExDataDescription *a = find(parts.Working, "A"), *b = find(parts.Working, "B");
  // A now names B and B names A, so following the links to a first item would never end on its
  // own.
  static_cast<DataIdentifierExpression *>(a->getRedefines()->getData())
      ->setTarget(b);
  // S renames itself, the shortest possible cycle.
  ExDataDescription *s = find(parts.Working, "S");
  static_cast<DataIdentifierExpression *>(s->getRenames()->getData2())
      ->setTarget(s);
  tarpan::SizeCalculator sizes(false);
  sizes.handle(p);
  EXPECT_EQ(a->getRedefineObject(), nullptr);
  EXPECT_EQ(b->getRedefineObject(), nullptr);
  EXPECT_EQ(s->getRenameObject(), nullptr);
  // A and B add nothing to the record once their cycle is given up, so C starts at 0 and its 4
  // bytes are the whole of R.
  EXPECT_EQ(find(parts.Working, "R")->getSize(), 4u);
  EXPECT_EQ(find(parts.Working, "C")->getOffSet(), 0u);
}

} // namespace
