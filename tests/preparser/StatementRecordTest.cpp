/*
 * Builds the statement records directly, without scanner or parser, and checks what their
 * constructors keep. Texts are copied, while the joining phrase and the replace list are kept as
 * the very objects passed in. Null stands for a phrase that is absent.
 */
#include <gtest/gtest.h>

#include "TarpanPreStatement.h"

using namespace tarpan;

// The arguments after the name are library, SUPPRESS, joining, list, prefix and suffix; null gives
// an empty text, false, a null pointer or a list size of 0.
TEST(StatementRecord, CopyWithOnlyTheNameHasEmptyDefaults) {
  std::string name = "MEM";
  CopyStatement c(&name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(c.getType(), PP_STMT_COPY);
  EXPECT_EQ(c.getCopyObject(), "MEM");
  EXPECT_EQ(c.getCopyLib(), "");
  EXPECT_FALSE(c.getIsSuppress());
  EXPECT_EQ(c.getJoining(), nullptr);
  EXPECT_EQ(c.getPrefix(), "");
  EXPECT_EQ(c.getSuffix(), "");
  EXPECT_EQ(c.getReplaceListSize(), 0u);
}

TEST(StatementRecord, CopyCopiesTextsAndKeepsJoiningAndList) {
  std::string name = "A", lib = "LIB", sup = "SUPPRESS", pre = "P-",
              suf = "-S";
  Joining *join = new Joining("X", "Y", PP_DISJOIN_SUFFIX);
  ReplacingList *list = new ReplacingList{new Replacing("==A==", "==B==")};
  CopyStatement c(&name, &lib, &sup, join, list, &pre, &suf);
  // Changed after the constructor has run: a record that only pointed at these strings would now
  // give the new text.
  name = lib = pre = suf = "changed";
  EXPECT_EQ(c.getCopyObject(), "A");
  EXPECT_EQ(c.getCopyLib(), "LIB");
  EXPECT_TRUE(c.getIsSuppress());
  EXPECT_EQ(c.getJoining(), join);
  EXPECT_EQ(c.getJoining()->getDisjoining(), "X");
  EXPECT_EQ(c.getJoining()->getJoining(), "Y");
  EXPECT_EQ(c.getJoining()->getJoiningType(), PP_DISJOIN_SUFFIX);
  EXPECT_EQ(c.getPrefix(), "P-");
  EXPECT_EQ(c.getSuffix(), "-S");
  ASSERT_EQ(c.getReplaceListSize(), 1u);
  // Equal iterators show that the record holds this list and not a copy of it.
  EXPECT_EQ(c.getReplaceListBegin(), list->begin());
  EXPECT_EQ(c.getReplaceListEnd(), list->end());
  EXPECT_EQ((*c.getReplaceListBegin())->getTarget(), "==A==");
  EXPECT_EQ((*c.getReplaceListBegin())->getSubstitute(), "==B==");
}

TEST(StatementRecord, ReplaceOffAndReplaceWithPairs) {
  ReplaceStatement off(nullptr, true);
  EXPECT_EQ(off.getType(), PP_STMT_REPLACE);
  EXPECT_TRUE(off.getIsOff());
  EXPECT_EQ(off.getReplaceListSize(), 0u);

  ReplacingList *list = new ReplacingList{new Replacing("==A==", "==B=="),
                                          new Replacing("==C==", "==D==")};
  ReplaceStatement on(list, false);
  EXPECT_FALSE(on.getIsOff());
  EXPECT_EQ(on.getReplaceListSize(), 2u);
  EXPECT_EQ(on.getReplaceListBegin(), list->begin());
  EXPECT_EQ(on.getReplaceListEnd(), list->end());
}

// An absent list has a size of 0 but no iterators, so callers must ask for the size first.
// EXPECT_DEATH makes each call in a child process and looks for the text in its stderr.
TEST(StatementRecordDeathTest, AbsentListHasNoBeginOrEnd) {
  std::string name = "A";
  CopyStatement c(&name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  ReplaceStatement r(nullptr, true);
  const char *report = "0 && \"NULL Reference\"";
  EXPECT_DEATH(c.getReplaceListBegin(), report);
  EXPECT_DEATH(c.getReplaceListEnd(), report);
  EXPECT_DEATH(r.getReplaceListBegin(), report);
  EXPECT_DEATH(r.getReplaceListEnd(), report);
}
