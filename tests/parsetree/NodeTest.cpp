#include <gtest/gtest.h>

#include "Node.h"

using namespace tarpan;

static Node *loc(unsigned bl, unsigned bc, unsigned el, unsigned ec) {
  return new Node("PROG.cbl", bl, bc, el, ec, "COPY1.cpy", bl + 100, bc + 1,
                  el + 100, ec + 1, EX_NODE_TYPE_NONE);
}

TEST(Node, EmptyLocation) {
  Node n(EX_NODE_TYPE_NONE);
  EXPECT_EQ(n.getLocString(), "(0.0-0.0)");
  EXPECT_EQ(n.getLocStringOrg(), "empty(0.0-0.0)");
  EXPECT_EQ(n.getExNodeType(), EX_NODE_TYPE_NONE);
  EXPECT_EQ(n.getFileName(), "empty");
}

TEST(Node, LocationStringsOfBothPositions) {
  Node *n = loc(12, 8, 12, 15);
  EXPECT_EQ(n->getLocString(), "(12.8-12.15)");
  EXPECT_EQ(n->getLocStringOrg(), "COPY1.cpy(112.9-112.16)");
}

TEST(Node, CopiesAreIndependent) {
  Node *base = loc(3, 1, 4, 2);
  Node copy(base);
  copy.setBeginLineNo(99);
  EXPECT_EQ(base->getBeginLineNo(), 3u);
  Node *a = base->getNode(), *b = base->getNode();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getLocStringOrg(), base->getLocStringOrg());
  EXPECT_EQ(a->getLocString(), b->getLocString());
  EXPECT_EQ(a->getFileName(), "PROG.cbl");
}

TEST(Node, ExtensionTagTravelsWithTheLocation) {
  Node tagged(EX_NODE_TYPE_EXDATADESCRIPTION);
  Word w(&tagged, "x", false);
  EXPECT_EQ(w.getExNodeType(), EX_NODE_TYPE_EXDATADESCRIPTION);
}

TEST(Word, TextsAsWrittenAndUpperCased) {
  struct Case {
    const char *text, *upper;
  } cases[] = {{"move", "MOVE"},
               {"ws-Item-1", "WS-ITEM-1"},
               {"", ""},
               {"'a\xe4z'", "'A\xe4Z'"}};
  for (const Case &c : cases) {
    Word w(loc(1, 8, 1, 12), c.text, false);
    EXPECT_EQ(w.getWordData(), c.upper) << c.text;
    EXPECT_EQ(w.getWordDataOrg(), c.text);
    Word copy(&w);
    EXPECT_EQ(copy.getWordData(), c.upper);
    EXPECT_EQ(copy.getWordDataOrg(), c.upper);
    EXPECT_EQ(copy.getLocString(), w.getLocString());
    EXPECT_FALSE(copy.isReserved());
  }
}

TEST(Word, SettersStoreTextUnchanged) {
  Word w(loc(1, 1, 1, 3), "MOVE", true);
  w.setWordData("abc");
  EXPECT_EQ(w.getWordData(), "abc");
  EXPECT_EQ(w.getWordDataOrg(), "MOVE");
  EXPECT_TRUE(w.isReserved());
}
