#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Program.h"

using namespace tarpan;

// The vtable slot of visit(C*), read from the Itanium ABI encoding of a
// pointer to a virtual member function (1 + byte offset in the vtable).
template <class C> static long slotOf() {
  void (Visitor::*pmf)(C *) = &Visitor::visit;
  std::ptrdiff_t raw[2];
  static_assert(sizeof(pmf) == sizeof(raw), "Itanium member pointer");
  std::memcpy(raw, &pmf, sizeof raw);
  return (raw[0] - 1) / static_cast<long>(sizeof(void *));
}

struct Slot {
  const char *name;
  long slot;
};

static const std::vector<Slot> &declaredSlots() {
  static const std::vector<Slot> slots = {
#define TARPAN_VISIT_SLOT(C) {#C, slotOf<C>()},
#include "VisitorSlots.def"
#undef TARPAN_VISIT_SLOT
  };
  return slots;
}

TEST(Visitor, SlotsMatchTheContractTable) {
  std::ifstream in(VISITOR_SLOTS_FILE);
  ASSERT_TRUE(in) << VISITOR_SLOTS_FILE;
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);)
    if (!line.empty())
      expected.push_back(line);
  const std::vector<Slot> &slots = declaredSlots();
  ASSERT_EQ(expected.size(), 482u);
  ASSERT_EQ(slots.size(), expected.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i].name, expected[i]) << "slot " << i;
    // Every visit operation sits in its own vtable slot, in table order
    // (slot numbers shift by the ABI's fixed prefix, which is zero here).
    EXPECT_EQ(slots[i].slot, static_cast<long>(i)) << slots[i].name;
  }
}

struct Recorder : Visitor {
  std::vector<std::string> seen;
  void visit(Node *) override { seen.push_back("Node"); }
  void visit(Word *) override { seen.push_back("Word"); }
  void visit(Program *) override { seen.push_back("Program"); }
  void visit(SourceUnit *) override { seen.push_back("SourceUnit"); }
  void visit(EndProgramPhrase *) override { seen.push_back("EndProgramPhrase"); }
  void visit(IdentificationDivision *) override { seen.push_back("IdDiv"); }
  void visit(ProgramIdParagraph *) override { seen.push_back("ProgramId"); }
  void visit(IDCommentParagraph *) override { seen.push_back("IdComment"); }
};

TEST(Visitor, AcceptCallsTheOperationOfItsOwnClass) {
  Node L(EX_NODE_TYPE_NONE);
  Recorder r;
  Node n(EX_NODE_TYPE_NONE);
  Word w(&L, "x", false);
  Program p(&L, "");
  SourceUnit u(&L, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EndProgramPhrase e(&L, nullptr, nullptr, nullptr, nullptr);
  IdentificationDivision d(&L);
  ProgramIdParagraph pid(&L);
  IDCommentParagraph c(&L);
  n.accept(r);
  w.accept(r);
  static_cast<Node &>(w).accept(r); // non-virtual: dispatch by static class
  p.accept(r);
  u.accept(r);
  e.accept(r);
  d.accept(r);
  pid.accept(r);
  c.accept(r);
  std::vector<std::string> want = {"Node",     "Word",  "Node",      "Program",
                                   "SourceUnit", "EndProgramPhrase", "IdDiv",
                                   "ProgramId", "IdComment"};
  EXPECT_EQ(r.seen, want);
}

TEST(Visitor, DefaultVisitorDoesNothing) {
  Node L(EX_NODE_TYPE_NONE);
  Visitor v;
  Program p(&L, "X");
  p.accept(v);
  EXPECT_EQ(p.getSourceUnitListSize(), 0);
}
