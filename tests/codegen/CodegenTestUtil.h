// A small harness for code generator tests: the process's code-generation
// context with its data layout, a function under construction with its
// "first" slot, and checks on the module.
#ifndef QMCOB_TESTS_CODEGEN_CODEGENTESTUTIL_H
#define QMCOB_TESTS_CODEGEN_CODEGENTESTUTIL_H

#include "Analyzer/TopLevel.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

#include <gtest/gtest.h>

#include <string>

namespace qmcob {

// Gives a test access to the process-wide TopLevel and keeps the function that the text and call
// checks read. Construction clears the current function, block and first instruction, so an
// earlier test's insertion point is not carried over. Fn stays null until startFunction runs or a
// test assigns it, and countCalls and functionText dereference it without a check.
class CodegenFixture {
public:
  CodegenFixture() {
    Top = TopLevel::getTopLevelInstance("codegen-test.cbl");
    Top->setWordSize(64);
    // The context may already have a layout from an earlier fixture, so one is made only when
    // there is none.
    if (!Top->getDataLayout())
      Top->initDataLayout();
    Top->setCurrentFunction(nullptr);
    Top->setCurrentBlock(nullptr);
    Top->setFirstInst(nullptr);
  }

  llvm::Module *module() const { return Top->getModule(); }
  llvm::LLVMContext &ctx() const { return Top->getLLVMContext(); }

  // A new function `name` () -> i32 whose entry block holds the i16 slot
  // "first" and is the current block.
  llvm::Function *startFunction(const std::string &name) {
    auto *ty = llvm::FunctionType::get(llvm::Type::getInt32Ty(ctx()), false);
    Fn = llvm::Function::Create(ty, llvm::GlobalValue::ExternalLinkage, name,
                                module());
    llvm::BasicBlock *bb = llvm::BasicBlock::Create(ctx(), "entry", Fn);
    auto *first = new llvm::AllocaInst(llvm::Type::getInt16Ty(ctx()), 0,
                                       nullptr, llvm::Align(2), "first", bb);
    Top->setCurrentFunction(Fn);
    Top->setCurrentBlock(bb);
    Top->setFirstInst(first);
    return Fn;
  }

  void finishFunction() {
    // The return goes into the block that is current now, which need not be the entry block once
    // generated code has branched. Without a terminator there, expectVerified would fail.
    llvm::ReturnInst::Create(ctx(), i32(0), Top->getCurrentBlock());
  }

  llvm::Constant *i32(int v) const {
    return llvm::ConstantInt::get(llvm::Type::getInt32Ty(ctx()), v);
  }
  llvm::Constant *nullI8() const {
    return llvm::ConstantPointerNull::get(llvm::Type::getInt8PtrTy(ctx()));
  }

  // Counts direct calls only: getCalledFunction gives null for a call through a pointer, and such
  // a call is skipped.
  unsigned countCalls(const std::string &callee) const {
    unsigned n = 0;
    for (llvm::BasicBlock &bb : *Fn)
      for (llvm::Instruction &i : bb)
        if (auto *c = llvm::dyn_cast<llvm::CallInst>(&i))
          if (c->getCalledFunction() &&
              c->getCalledFunction()->getName() == callee)
            ++n;
    return n;
  }

  // The text of the current function.
  std::string functionText() const {
    std::string s;
    llvm::raw_string_ostream os(s);
    Fn->print(os);
    return os.str();
  }

  static std::string print(const llvm::Value *v) {
    std::string s;
    llvm::raw_string_ostream os(s);
    v->print(os);
    return os.str();
  }

  static std::string print(const llvm::Type *t) {
    std::string s;
    llvm::raw_string_ostream os(s);
    t->print(os);
    return os.str();
  }

  // verifyModule returns true when it finds an error, hence EXPECT_FALSE. It checks the whole
  // module, so a broken function other than Fn fails the test too.
  void expectVerified() const {
    std::string err;
    llvm::raw_string_ostream os(err);
    EXPECT_FALSE(llvm::verifyModule(*module(), &os)) << os.str();
  }

  TopLevel *Top;
  llvm::Function *Fn = nullptr;
};

} // namespace qmcob

#endif
