// The code-generation context: one instance per process, its module, its
// lists and its symbol lookup.
#include "CheckerBuilder.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Type.h"

#include <gtest/gtest.h>

using namespace checkertest;

namespace {

// The name given to the second call has no effect: the instance keeps its identity. The ID is
// compared with the module's identifier, not with "first.cbl", because another test in the same
// process may have made the instance earlier under another name.
TEST(TopLevel, OneInstanceNamedByTheFirstCall) {
  TopLevel *first = TopLevel::getTopLevelInstance("first.cbl");
  TopLevel *second = TopLevel::getTopLevelInstance("second.cbl");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->getID(), first->getModule()->getModuleIdentifier());
  EXPECT_EQ(first->getModule()->getTargetTriple(), "x86_64-pc-linux-gnu");
  EXPECT_EQ(&first->getModule()->getContext(), &first->getLLVMContext());
  EXPECT_EQ(first->getCurrentTime(), "0000000000000000");
  EXPECT_TRUE(first->getOutputFileName().empty());
}

TEST(TopLevel, ListsStartAbsentAndGrow) {
  // A separate object, not the shared instance, so entries left by other tests cannot upset the
  // counts below.
  TopLevel top("lists.cbl");
  EXPECT_EQ(top.getDummyListUsedMoveSize(), 0u);
  // The list itself is absent until the first add, yet its size already reads as 0.
  EXPECT_EQ(top.getDummyListUsedMove(), nullptr);
  auto *move = new MoveStatement(new Node(), nullptr, nullptr, false);
  top.addStmtToDummyListUsedMove(move);
  EXPECT_EQ(top.getDummyListUsedMoveSize(), 1u);
  EXPECT_EQ(*top.getDummyListUsedMoveBegin(), move);
  int a[256] = {0}, b[256] = {0};
  top.addColseq(a);
  top.addColseq(b);
  // The list holds the array's address, not a copy of its 256 entries.
  EXPECT_EQ(*top.getColseqBegin(), a);
  // Two distinct addresses are enough here, as the entries are only compared as pointers.
  auto *outer = reinterpret_cast<CFGBlock *>(&a[0]);
  auto *inner = reinterpret_cast<CFGBlock *>(&b[0]);
  top.addPerformAfter(outer);
  top.addPerformAfter(inner);
  // Entries come off in reverse order: removing takes inner, the last one added, and leaves outer
  // at the end.
  EXPECT_EQ(*std::prev(top.getPerformAfterEnd()), inner);
  top.removePerformAfter();
  EXPECT_EQ(*std::prev(top.getPerformAfterEnd()), outer);
}

TEST(TopLevel, LookupSymbolSearchesTheModuleOnlyWhenAsked) {
  TopLevel top("lookup.cbl");
  llvm::Module *m = top.getModule();
  llvm::LLVMContext &ctx = top.getLLVMContext();
  auto *g = new llvm::GlobalVariable(*m, llvm::Type::getInt32Ty(ctx), false,
                                     llvm::GlobalValue::ExternalLinkage,
                                     nullptr, "G");
  auto *fnTy = llvm::FunctionType::get(llvm::Type::getVoidTy(ctx),
                                       {llvm::Type::getInt32Ty(ctx)}, false);
  llvm::Function *fn =
      llvm::Function::Create(fnTy, llvm::GlobalValue::ExternalLinkage, "F", m);
  // The name enters the function's own symbol table, apart from the module's, where G and F are
  // found.
  fn->getArg(0)->setName("arg");
  EXPECT_EQ(top.lookupSymbol("G", false), nullptr);
  EXPECT_EQ(top.lookupSymbol("G", true), g);
  EXPECT_EQ(top.lookupSymbol("arg", false, fn), fn->getArg(0));
  // A function passed explicitly confines the search to it, even with the module flag set; line by
  // line, compare the last check, where the function is only the current one and G is found.
  EXPECT_EQ(top.lookupSymbol("G", true, fn), nullptr);
  top.setCurrentFunction(fn);
  EXPECT_EQ(top.lookupSymbol("arg", false), fn->getArg(0));
  EXPECT_EQ(top.lookupSymbol("G", false), nullptr);
  EXPECT_EQ(top.lookupSymbol("G", true), g);
}

TEST(TopLevel, DataLayoutOfTheTarget) {
  TopLevel top("layout.cbl");
  EXPECT_EQ(top.getDataLayout(), nullptr);
  top.initDataLayout();
  // Fatal on null, since the next check dereferences the layout.
  ASSERT_TRUE(top.getDataLayout());
  EXPECT_EQ(top.getDataLayout()->getPointerSizeInBits(), 64u);
}

} // namespace
