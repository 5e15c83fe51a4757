// The registration of one USE declarative: the program, the procedure type,
// the address of the declarative section's block, the GLOBAL flag and, per
// file named, the file's name; a GLOBAL one also names the program's request
// slot, through which the programs it contains have it run.
#include "Codegen/CGStmtInnerRegisterException.h"

#include "AST/DivisionProcedure.h"
#include "AST/Expression.h"
#include "CGControlFlow.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/LiteralPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

// Emits one registration call per file the USE names, or a single call with a null name when it
// names none. All of them carry the same program, type, address and flag. An operand that is not a
// file ends the emission with an internal error.
void CGStmtInnerRegisterException::emitStmtInnerRegisterException(
    InnerRegisterExceptionStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  Declaratives *decl = stmt->getTarget();
  UseStatement *use = decl ? decl->getUseStmt() : nullptr;
  Section *section = decl ? decl->getSection() : nullptr;
  // dyn_cast_or_null turns both a missing symbol and one that is not a block into null, so the
  // single check below covers either case.
  auto *target = section ? dyn_cast_or_null<BasicBlock>(getTop()->lookupSymbol(
                               section->getSectionName()->getWordData(), true))
                         : nullptr;
  if (!use || !target) {
    codegenInternalError("internal: USE declarative without its section");
    return;
  }
  Function *fn = getTop()->getCurrentFunction();
  // The NUL is appended by hand so that it counts as part of the literal's text.
  Value *program =
      LiteralPool::getLiteralPool()->lookup(fn->getName().str() + '\0');
  Value *type = constI32(use->getProcType());
  // LLVM lets a block address be branched to only inside the function that owns the block, so the
  // declarative has to be entered from within fn.
  Value *address = BlockAddress::get(fn, target);
  Value *global = constI32(use->isGlobal() ? 1 : 0);
  if (!use->getFileListSize()) {
    QmcobRegisterExceptionHandle().callFunc(
        {program, type, address, global,
         ConstantPointerNull::get(cast<PointerType>(i8PtrTy()))});
  } else for (IdentListIt it = use->getFileListBegin(),
                             e = use->getFileListEnd();
              it != e; ++it) {
    auto *file = dyn_cast<FileIdentifierExpression>(*it);
    if (!file || !file->getFileName()) {
      codegenInternalError("internal: USE names an operand that is not a file");
      return;
    }
    Value *name = LiteralPool::getLiteralPool()->lookup(
        file->getFileName()->getWordData() + '\0');
    QmcobRegisterExceptionHandle().callFunc(
        {program, type, address, global, name});
  }
  // Placed after the loop, so the slot is registered once however many files are named.
  if (use->isGlobal())
    QmcobRegisterGlobalUse().callFunc(
        {address, emitBitCast(useRequestSlot(fn), i8PtrTy())});
}

// Finds or creates the slot by name, so the registration here and the check in CGStmtInnerBranch
// share one variable whichever is emitted first. An owner named MAIN gets MAIN.qmcob_use_request.
GlobalVariable *CGStmtInnerRegisterException::useRequestSlot(Function *owner) {
  Module *m = owner->getParent();
  std::string name = owner->getName().str() + ".qmcob_use_request";
  // The second argument admits variables of internal linkage. Without it the slot would not be
  // found again, and each caller would get a separate variable.
  if (GlobalVariable *g = m->getGlobalVariable(name, true))
    return g;
  auto *ty = cast<PointerType>(i8PtrTy());
  // Null means that no request is pending. The variable is not constant, because the inner branch
  // resets it when it takes a request.
  return new GlobalVariable(*m, ty, false, GlobalValue::InternalLinkage,
                            ConstantPointerNull::get(ty), name);
}

} // namespace qmcob
