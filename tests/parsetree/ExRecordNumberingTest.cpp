// Extension records are numbered 1, 2, 3 ... per process, across trees.
// A binary of its own, so that no other test has made a record before.
#include <gtest/gtest.h>

#include "ExDescriptionData.h"

using namespace tarpan;

TEST(ExtensionRecordNumbering, CountsFromOneAcrossTrees) {
  Node loc(EX_NODE_TYPE_NONE);
  DataDescription firstTree(&loc), secondTree(&loc);
  ExDataDescription a(&firstTree, nullptr, nullptr);
  ExDataDescription b(&secondTree, nullptr, nullptr);
  ExDataDescription c(&firstTree, &a, nullptr);
  EXPECT_EQ(a.getID(), 1u);
  EXPECT_EQ(b.getID(), 2u);
  EXPECT_EQ(c.getID(), 3u);
  c.setID();
  EXPECT_EQ(c.getID(), 4u);
  EXPECT_EQ(c.getParent(), &a);
}
