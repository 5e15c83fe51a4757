// The code-generation context and its one instance per process.
#include "Analyzer/TopLevel.h"

#include "AST/Program.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/ValueSymbolTable.h"

using namespace qmcob;

namespace {
// Holds the LLVM context and module that code generation writes into, and answers two kinds of
// question about the current position: which value a name stands for, and whether a flag is on for
// the outermost program. Both answers depend on the current function and source unit, which the
// driver sets before it generates each body. The module gets its layout on construction, and
// initDataLayout copies it from there.
const char *const TargetTriple = "x86_64-pc-linux-gnu";
const char *const TargetDataLayout =
    "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128";

// `name` in the local symbol table of `fn`; null without one.
llvm::Value *lookupIn(llvm::Function *fn, const std::string &name) {
  if (!fn || !fn->getValueSymbolTable())
    return nullptr;
  return fn->getValueSymbolTable()->lookup(name);
}
} // namespace

// Only the first call's name reaches the module; later calls get the same object whatever they
// pass.
TopLevel *TopLevel::getTopLevelInstance(std::string name) {
  static TopLevel *Instance = new TopLevel(std::move(name));
  return Instance;
}

TopLevel::TopLevel(std::string name)
    : ID(std::move(name)), Context(new llvm::LLVMContext()),
      Module(new llvm::Module(ID, *Context)) {
  Module->setTargetTriple(TargetTriple);
  Module->setDataLayout(TargetDataLayout);
}

void TopLevel::initDataLayout() {
  DataLayout.reset(new llvm::DataLayout(Module));
}

// With fn given, only its own symbols are searched, even when searchModule is set.
llvm::Value *TopLevel::lookupSymbol(const std::string &name, bool searchModule,
                                    llvm::Function *fn) const {
  if (fn)
    return lookupIn(fn, name);
  if (llvm::Value *v = lookupIn(CurrentFunction, name))
    return v;
  if (!searchModule)
    return nullptr;
  return Module->getValueSymbolTable().lookup(name);
}

// The outermost program that holds the current source unit, or null.
const SourceUnit *TopLevel::currentOutermostUnit() const {
  const SourceUnit *u = CurrentSourceUnit;
  while (u && u->getParent())
    u = u->getParent();
  return u;
}

// Clearing inside a unit leaves `any` as it was; programFlag reads `any` only when there is no
// current unit.
void TopLevel::setProgramFlag(UnitSet &units, bool &any, bool b) {
  const SourceUnit *u = currentOutermostUnit();
  if (b) {
    any = true;
    if (u)
      units.insert(u);
    return;
  }
  if (u)
    units.erase(u);
  else
    any = false;
}

bool TopLevel::programFlag(const UnitSet &units, bool any) const {
  const SourceUnit *u = currentOutermostUnit();
  if (!u)
    return any;
  return units.count(u) != 0;
}
