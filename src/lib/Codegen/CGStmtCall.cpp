// CALL: finding the program, the call with its arguments, the exception
// blocks and the result.
#include "Codegen/CGStmtCall.h"

#include "CGExprUtil.h"
#include "CGStmtFileIOUtil.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

IRBuilder<> builder() { return IRBuilder<>(currentBlock()); }

// The evaluated value of an expression, loaded when it came as an address.
Value *valueOf(CGExpr &e, Expression *expr) {
  Value *v = e.evaluateExpr(expr);
  if (!v)
    return nullptr;
  if (Value *loaded = e.loadExpr(v, expr))
    return loaded;
  return v;
}

QmcobOperand *operandTemp() {
  return cast<QmcobOperand>(PredefVarPool::getPredefPoolInstance()->getVar(
      PredefinedVar::VT_OPERAND));
}

Value *asBytePointer(Value *v) {
  return v->getType() == i8PtrTy() ? v : emitBitCast(v, i8PtrTy());
}

bool isCommonProgram(const SourceUnit *unit) {
  IdentificationDivision *id = unit->getIDDivision();
  ProgramIdParagraph *para = id ? id->getProgramIDPara() : nullptr;
  return para && para->is(PT_COMMON);
}

// The number of programs that contain `unit`, and whether `outer` is
// `unit` or contains it.
unsigned nestingDepth(const SourceUnit *unit) {
  unsigned depth = 0;
  for (const SourceUnit *u = unit->getParent(); u; u = u->getParent())
    ++depth;
  return depth;
}

bool containsOrIs(const SourceUnit *outer, const SourceUnit *unit) {
  for (const SourceUnit *u = unit; u; u = u->getParent())
    if (u == outer)
      return true;
  return false;
}

// A program of this compilation that a CALL from a given program can
// reach, and how near it is: a program the caller directly contains ranks
// highest, then the caller itself, then a COMMON program contained in a
// program that contains the caller (the innermost first), then an
// outermost program (-1). Whether a program reached while it runs may be
// entered again is the run's question (RECURSIVE).
struct VisibleProgram {
  CFGFunc *Func;
  long Rank;
};

const long NotVisible = -2;

long visibility(const SourceUnit *caller, const SourceUnit *unit) {
  const SourceUnit *parent = unit->getParent();
  if (!parent)
    return -1;
  if (parent == caller)
    return 1L << 30;
  if (unit == caller)
    return 1L << 29;
  if (isCommonProgram(unit) && containsOrIs(parent, caller))
    return static_cast<long>(nestingDepth(parent));
  return NotVisible;
}

// The programs of this compilation the caller can see, the nearest one of
// each name. `names` collects the name of every program of the
// compilation, seen or not.
std::vector<VisibleProgram> visiblePrograms(const SourceUnit *caller,
                                            std::vector<std::string> *names) {
  std::vector<VisibleProgram> seen;
  CFGFunc *self = getTop()->getCurrentCFGFunction();
  CFGModule *module = self ? self->getModule() : nullptr;
  if (!caller || !module)
    return seen;
  for (CFGFuncListIt it = module->getFuncListBegin(),
                     end = module->getFuncListEnd();
       it != end; ++it) {
    const SourceUnit *unit = (*it)->getSourceUnit();
    if (!unit)
      continue;
    const std::string &id = (*it)->getProgramName();
    if (names)
      names->push_back(id);
    long rank = visibility(caller, unit);
    if (rank == NotVisible)
      continue;
    auto same = std::find_if(seen.begin(), seen.end(), [&](const VisibleProgram &v) {
      return v.Func->getProgramName() == id;
    });
    if (same == seen.end())
      seen.push_back({*it, rank});
    else if (rank > same->Rank)
      *same = {*it, rank};
  }
  return seen;
}

// The program a CALL of the literal `name` (`folded` in upper case)
// reaches; `known` tells whether the compilation has a program of that
// name at all, so that one the caller cannot see is not bound.
CFGFunc *visibleProgram(const SourceUnit *caller, const std::string &name,
                        const std::string &folded, bool &known) {
  std::vector<std::string> names;
  std::vector<VisibleProgram> seen = visiblePrograms(caller, &names);
  known = std::find(names.begin(), names.end(), folded) != names.end() ||
          std::find(names.begin(), names.end(), name) != names.end();
  for (const std::string *n : {&folded, &name})
    for (const VisibleProgram &v : seen)
      if (v.Func->getProgramName() == *n)
        return v.Func;
  return nullptr;
}

// The program the current CALL is written in.
const SourceUnit *callingUnit() {
  CFGFunc *self = getTop()->getCurrentCFGFunction();
  return self && self->getSourceUnit() ? self->getSourceUnit()
                                       : getTop()->getCurrentSourceUnit();
}

// The function a CALL of a program of this compilation calls: a program
// with ENTRY statements is entered through its outer function.
Function *programFunction(CFGFunc &func) {
  if (func.getEntryListSize())
    if (Function *outer = getTop()->getModule()->getFunction(func.getName()))
      return outer;
  return func.getLLVMFunction();
}

// The type of the item that the program of this compilation called
// through `fn` gives back by RETURNING, or null when it gives none or is
// not of this compilation.
Type *returnedItemType(Function *fn) {
  CFGFunc *self = getTop()->getCurrentCFGFunction();
  CFGModule *module = self ? self->getModule() : nullptr;
  if (!fn || !module)
    return nullptr;
  for (CFGFuncListIt it = module->getFuncListBegin(),
                     end = module->getFuncListEnd();
       it != end; ++it) {
    if (programFunction(**it) != fn)
      continue;
    Returning *r = (*it)->getReturning();
    DataDescription *d = r && r->getReturnItem()
                             ? r->getReturnItem()->getDataDescription()
                             : nullptr;
    return d ? CGDecl().getType(*d) : nullptr;
  }
  return nullptr;
}

// Integer width that PICTURE digits call for: 16, 32 or 64 bits.
unsigned widthForDigits(int digits) {
  return digits <= 4 ? 16 : digits <= 9 ? 32 : 64;
}

int pictureDigits(DataDescription *d) {
  return d && d->getPicture() ? d->getPicture()->getDigitNum() : 0;
}

// The value and length of one CALL argument.
struct ArgValue {
  Value *V = nullptr;
  Value *L = nullptr;
  unsigned Width = 64;
  bool ItemWidth = false;
  bool Signed = true;
};

// The copies of BY CONTENT arguments too long for the stack, in a program
// that is not RECURSIVE, are work buffers of the function, one per argument
// position: the position of the next long copy in the CALL being generated.
unsigned &contentPosition() {
  static unsigned position = 0;
  return position;
}

// The long copies of the CALL being generated that a RECURSIVE program
// keeps in allocated storage, released after the call.
std::vector<Value *> &heapCopies() {
  static std::vector<Value *> copies;
  return copies;
}

// A private copy of the `len` bytes at `src`, in `cap` bytes filled now:
// what BY CONTENT passes. A run-time length above `cap` copies `cap` bytes.
void copyForContent(Value *src, Value *len, uint64_t cap, ArgValue &a) {
  Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), cap ? cap : 1);
  Value *copy = nullptr;
  if (cap <= StackBufferLimit) {
    copy = emitEntryAlloca(ty, 1, "dupVar");
  } else if (!programIsRecursive()) {
    copy = workBuffer(cap, contentPosition()++, "dupBuffer");
  } else {
    copy = QmcobContentCopyNew().callFunc({ConstantInt::get(
        Type::getInt64Ty(getCtx()), static_cast<uint64_t>(cap))});
    heapCopies().push_back(copy);
  }
  Value *max = constI32(static_cast<int64_t>(cap));
  if (!isa<Constant>(len)) {
    IRBuilder<> b = builder();
    len = b.CreateSelect(b.CreateICmpULT(len, max), len, max);
  }
  llvmMemcpyi32().callFunc({emitBitCast(copy, i8PtrTy()), asBytePointer(src),
                            len, constI32(1), ConstantInt::getFalse(getCtx())});
  a.V = emitBitCast(copy, i8PtrTy());
  a.L = len;
}

void copyForContent(Value *ptr, ArgValue &a) {
  uint64_t size = getTop()->getDataLayout()->getTypeAllocSize(pointeeOf(ptr));
  copyForContent(ptr, constI32(static_cast<int64_t>(size)), size, a);
}

// The address of a data item, moved to the start of its reference
// modification.
Value *referenceAddress(DataIdentifierExpression *id) {
  CGExpr e;
  Value *addr = e.getAddressOfExpr(id);
  if (!addr)
    return nullptr;
  addr = asBytePointer(addr);
  ReferenceModifier *ref = id->getReferenceMod();
  if (!ref)
    return addr;
  // The start by its whole value, kept inside the item: the address passed
  // stays inside it.
  Value *whole = nullptr;
  Value *start = CGExpr().evaluatePosition(ref->getFromExpr(), &whole);
  if (!start)
    return nullptr;
  DataDescription *item = id->getDataDescription();
  if (item && item->getAllocSize() > 0)
    start = emitIndexInRange(
        start, constI32(1),
        constI32(static_cast<std::int64_t>(item->getAllocSize())), item,
        whole);
  start = emitIntResize(start, 32, true);
  IRBuilder<> at = builder();
  Value *offset = at.CreateSub(start, at.getInt32(1));
  return at.CreateInBoundsGEP(at.getInt8Ty(), addr, offset);
}

// LENGTH OF an expression, as the special register would give it.
Value *lengthOf(CallStatement *stmt, Expression *operand) {
  auto *reg = new SpecialRegisterIdentifierExpression(
      new Node(*stmt), SR_LENGTH_OF, operand, nullptr, nullptr, nullptr,
      nullptr, nullptr);
  CGExpr e;
  // The length is computed inside the block of the call: the DEPENDING ON
  // value is bounded there, never checked (that would split the block).
  Value *v;
  {
    BoundedIndexScope bounded;
    v = valueOf(e, reg);
  }
  if (!v)
    return constI32(0);
  return builder().CreateZExtOrTrunc(v, Type::getInt32Ty(getCtx()));
}

// One argument by its passing mode and expression kind.
bool argumentValue(CallStatement *stmt, Argument *arg, ArgValue &a) {
  if (arg->isOmitted()) {
    a.V = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
    return true;
  }
  Expression *x = arg->getExpr();
  ArgType mode = arg->getType() == ARG_NONE ? ARG_BY_REFERENCE : arg->getType();
  CGExpr e;
  switch (x->getExprType()) {
  case ET_NUMERIC_LITERAL:
  case ET_FIGURATIVE_LITERAL:
    a.V = valueOf(e, x);
    a.Signed = e.isSigned();
    return a.V != nullptr;
  case ET_NONNUMERIC_LITERAL: {
    Value *text = e.evaluateExpr(x);
    if (!text)
      return false;
    if (mode == ARG_BY_VALUE) {
      a.V = builder().CreateAlignedLoad(Type::getInt8Ty(getCtx()),
                                        asBytePointer(text), MaybeAlign(1));
      return true;
    }
    // The literal's text is read-only: the callee gets a copy of its own,
    // which it may change.
    auto *len = dyn_cast_or_null<ConstantInt>(e.getStrlen());
    uint64_t size = len ? len->getZExtValue() : 0;
    copyForContent(text, constI32(static_cast<int64_t>(size)), size, a);
    return true;
  }
  case ET_DATA_IDENTIFIER: {
    auto *id = cast<DataIdentifierExpression>(x);
    if (mode == ARG_BY_REFERENCE) {
      a.V = referenceAddress(id);
      a.L = lengthOf(stmt, x);
      return a.V != nullptr;
    }
    if (mode == ARG_BY_CONTENT) {
      // The item as the argument names it: subscripted, reference-modified.
      DataDescription *d = id->getDataDescription();
      Value *addr = referenceAddress(id);
      if (!addr || !d)
        return false;
      copyForContent(addr, lengthOf(stmt, x), d->getAllocSize(), a);
      return true;
    }
    Value *v = valueOf(e, x);
    if (!v)
      return false;
    DataDescription *d = id->getDataDescription();
    DataCategory cat = x->getDataCategory();
    if (cat == DC_ALPHANUMERIC || (cat == DC_NUMERIC && d &&
                                   d->getUsageType() == USAGE_DISPLAY)) {
      Value *addr = CGExpr().getAddressOfExpr(id);
      a.V = builder().CreateAlignedLoad(Type::getInt8Ty(getCtx()),
                                        asBytePointer(addr), MaybeAlign(1));
      return true;
    }
    a.V = v;
    a.Signed = e.isSigned();
    if (cat == DC_NUMERIC && d) {
      a.Width = widthForDigits(pictureDigits(d));
      a.ItemWidth = true;
    }
    return true;
  }
  case ET_SPECIAL_REGISTER: {
    auto *reg = cast<SpecialRegisterIdentifierExpression>(x);
    if (reg->getType() == SR_ADDRESS_OF) {
      auto *target = dyn_cast_or_null<IdentifierExpression>(reg->getIdent());
      DataDescription *d = target ? target->getDataDescription() : nullptr;
      Value *ptr = valueOf(e, x);
      if (!ptr)
        return false;
      if (mode == ARG_BY_REFERENCE) {
        if (d && d->getStorageType() == STORAGE_LINKAGE && !d->getParent()) {
          DataDescription *base = d->getRedefineObject() ? d->getRedefineObject() : d;
          a.V = base->getItemValue();
        } else {
          a.V = ptr;
        }
        a.L = constI32(d ? static_cast<int64_t>(d->getAllocSize()) : 0);
        return a.V != nullptr;
      }
      if (mode == ARG_BY_CONTENT) {
        copyForContent(ptr, a);
        return true;
      }
      a.V = builder().CreateAlignedLoad(pointeeOf(ptr), ptr, MaybeAlign(1));
      return true;
    }
    if (reg->getType() == SR_LENGTH_OF) {
      Value *len = valueOf(e, x);
      if (!len)
        return false;
      if (mode == ARG_BY_VALUE) {
        a.V = len;
        a.Signed = false;
        return true;
      }
      auto *tmp = cast<Int32Var>(
          PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
      IRBuilder<> b = builder();
      Value *v32 = b.CreateZExtOrTrunc(len, b.getInt32Ty());
      tmp->setValue(llvmBswapi32().callFunc({v32}));
      a.V = emitBitCast(tmp->getValue(), i8PtrTy());
      a.L = constI32(4);
      return true;
    }
    if (mode == ARG_BY_CONTENT) {
      Value *addr = CGExpr().getAddressOfExpr(reg);
      if (!addr)
        return false;
      copyForContent(addr, a);
      return true;
    }
    a.V = valueOf(e, x);
    if (a.V && x->getDataCategory() == DC_ALPHANUMERIC && a.V->getType()->isPointerTy())
      a.V = builder().CreateAlignedLoad(Type::getInt8Ty(getCtx()),
                                        asBytePointer(a.V), MaybeAlign(1));
    return a.V != nullptr;
  }
  case ET_FILE_IDENTIFIER: {
    FileDescription *f = cast<FileIdentifierExpression>(x)->getFileDescription();
    if (mode != ARG_BY_REFERENCE || !f || !f->getQmcobFcd())
      break;
    a.V = asBytePointer(f->getQmcobFcd()->getMemberAddress(0, "fcd"));
    return true;
  }
  default:
    break;
  }
  codegenInternalError("Unreachable: this CALL argument is not supported");
  return false;
}

// The CALL is generated into the LLVM block of a CFG block, whose own code
// is appended to that block later. Where generating the call split it (a
// subscript checked under --check-index ends the block in a branch), the
// code so far moves to a block of its own and its last part falls through
// into the CFG block's, so that what follows joins it there.
void rejoinOwnedBlock(BasicBlock *owned) {
  BasicBlock *tail = currentBlock();
  if (!owned || !tail || tail == owned)
    return;
  BasicBlock *head = BasicBlock::Create(getCtx(), owned->getName() + ".args",
                                        owned->getParent(), owned);
  head->getInstList().splice(head->end(), owned->getInstList());
  owned->replaceAllUsesWith(head);
  BranchInst::Create(owned, tail);
  owned->moveAfter(tail);
  getTop()->setCurrentBlock(owned);
}

} // namespace

FunctionType *CGStmtCall::calleeType(CallStatement *stmt) {
  LLVMContext &ctx = getCtx();
  Type *result = Type::getInt16Ty(ctx);
  if (Returning *r = stmt->getReturn()) {
    DataDescription *d =
        r->getReturnItem() ? r->getReturnItem()->getDataDescription() : nullptr;
    if (d) {
      Type *elem = d->getItemElemType() ? d->getItemElemType()
                                        : CGDecl().getElemType(*d);
      UsageType u = d->getUsageType();
      result = u == USAGE_DISPLAY || u == USAGE_PACKED_DECIMAL
                   ? static_cast<Type *>(PointerType::getUnqual(elem))
                   : elem;
    }
  }
  return FunctionType::get(result, true);
}

bool CGStmtCall::hasExceptionPhrase(CallStatement *stmt) {
  if (!stmt->getExceptHandlerSize())
    return false;
  for (ExcpListIt it = stmt->getExceptHandlerBegin(),
                  end = stmt->getExceptHandlerEnd();
       it != end; ++it)
    if (((*it)->getType() == EXT_ON_EXCEPTION && !(*it)->isNotOn()) ||
        (*it)->getType() == EXT_OVERFLOW)
      return true;
  return false;
}

void CGStmtCall::emitStmtCall(CallStatement *stmt) {
  contentPosition() = 0;
  Expression *p = stmt->getProcedureName();
  QM_ASSERT(p, "NULL Reference");
  if (p->getDataCategory() == DC_POINTER)
    emitStmtCallPointer(stmt);
  else if (p->getExprType() == ET_NONNUMERIC_LITERAL)
    emitStmtCallLiteral(stmt);
  else
    emitStmtCallOther(stmt);
}

// A NULL procedure pointer reaches no program: the CALL takes its
// exception phrase, or ends the run with the message that says so.
void CGStmtCall::emitStmtCallPointer(CallStatement *stmt) {
  CGExpr e;
  Value *v = valueOf(e, stmt->getProcedureName());
  if (!v)
    return;
  Value *callee =
      emitBitCast(v, PointerType::getUnqual(calleeType(stmt)), "callee");
  IRBuilder<> b = builder();
  Value *set = b.CreateZExt(
      b.CreateIsNotNull(b.CreateBitCast(callee, i8PtrTy()), "callee.set"),
      b.getInt32Ty());
  processStmtCall(stmt, callee, set);
}

// The program name `name` holds, in an operand descriptor, or null.
static QmcobOperand *nameOperandOf(Expression *name) {
  CGExpr e;
  Value *v = valueOf(e, name);
  if (!v)
    return nullptr;
  QmcobOperand *op = operandTemp();
  op->initialize();
  op->setOperand(e, v, false);
  return op;
}

QmcobOperand *CGStmtCall::nameOperand(CallStatement *stmt) {
  return nameOperandOf(stmt->getProcedureName());
}

Value *CGStmtCall::entryOf(Expression *name) {
  QmcobOperand *op = nameOperandOf(name);
  if (!op)
    return nullptr;
  Value *found = nullptr;
  Value *entry = namedTarget(
      op, cast<PointerType>(i8PtrTy()), visibleContained(),
      [](CFGFunc &f) { return programFunction(f); },
      [&]() { return QmcobFunctionPtrByName().callFunc({op->getValue()}); },
      found);
  BasicBlock *missing = fileio::blockAfter("qmdummy_entry_missing");
  BasicBlock *cont = fileio::blockAfter("qmdummy_entry_found");
  IRBuilder<> b = builder();
  b.CreateCondBr(b.CreateICmpEQ(found, constI32(1)), cont, missing);
  getTop()->setCurrentBlock(missing);
  // The search left the operand's length as its outcome: the message
  // takes the name afresh.
  if (QmcobOperand *shown = nameOperandOf(name))
    QmcobFunctionPtrNotFind().callFunc({shown->getValue()});
  CGStmtStop().emitStopRun(true);
  getTop()->setCurrentBlock(cont);
  return entry;
}

Value *CGStmtCall::searchByName(CallStatement *stmt, Value *&found) {
  QmcobOperand *op = nameOperand(stmt);
  if (!op)
    return nullptr;
  Value *fn = QmcobFunctionPtrByName().callFunc({op->getValue()});
  Value *len = op->getStrlen();
  IRBuilder<> b = builder();
  found = b.CreateICmpEQ(len, ConstantInt::get(len->getType(), 1),
                         "compare.callfind");
  return emitBitCast(fn, PointerType::getUnqual(calleeType(stmt)), "callee");
}

std::vector<CFGFunc *> CGStmtCall::visibleContained() {
  std::vector<CFGFunc *> contained;
  for (const VisibleProgram &v : visiblePrograms(callingUnit(), nullptr))
    if (v.Rank >= 0)
      contained.push_back(v.Func);
  return contained;
}

CFGFunc *CGStmtCall::visibleProgram(const std::string &name, bool &known) {
  std::string folded = name;
  for (char &c : folded)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return qmcob::visibleProgram(callingUnit(), name, folded, known);
}

Value *CGStmtCall::namedTarget(QmcobOperand *op, PointerType *ty,
                               const std::vector<CFGFunc *> &contained,
                               const std::function<Constant *(CFGFunc &)> &target,
                               const std::function<Value *()> &search,
                               Value *&found) {
  BasicBlock *join = fileio::blockAfter("qmdummy_call_named");
  std::vector<std::pair<Value *, BasicBlock *>> incoming;
  for (CFGFunc *f : contained) {
    Value *lit =
        LiteralPool::getLiteralPool()->lookup(f->getProgramName() + '\0');
    Value *same = QmcobCallNameIs().callFunc({op->getValue(), lit});
    BasicBlock *next = fileio::blockAfter("qmdummy_call_name_next");
    Value *entry = ConstantExpr::getBitCast(target(*f), ty);
    IRBuilder<> b = builder();
    b.CreateCondBr(b.CreateICmpNE(same, constI32(0)), join, next);
    incoming.push_back({entry, currentBlock()});
    getTop()->setCurrentBlock(next);
  }
  Value *fn = search();
  Value *len = op->getStrlen();
  IRBuilder<> b = builder();
  Value *dynamicFound = b.CreateZExt(
      b.CreateICmpEQ(len, ConstantInt::get(len->getType(), 1)),
      Type::getInt32Ty(getCtx()));
  Value *dynamic = b.CreateBitCast(fn, ty);
  BasicBlock *last = currentBlock();
  b.CreateBr(join);
  getTop()->setCurrentBlock(join);
  IRBuilder<> j = builder();
  PHINode *callee = j.CreatePHI(ty, incoming.size() + 1, "callee");
  PHINode *flag = j.CreatePHI(Type::getInt32Ty(getCtx()), incoming.size() + 1);
  for (auto &in : incoming) {
    callee->addIncoming(in.first, in.second);
    flag->addIncoming(constI32(1), in.second);
  }
  callee->addIncoming(dynamic, last);
  flag->addIncoming(dynamicFound, last);
  found = flag;
  return callee;
}

void CGStmtCall::emitStmtCallOther(CallStatement *stmt) {
  std::vector<CFGFunc *> contained = visibleContained();
  if (contained.empty()) {
    Value *found = nullptr;
    Value *callee = searchByName(stmt, found);
    if (!callee)
      return;
    processStmtCall(stmt, callee,
                    builder().CreateZExt(found, Type::getInt32Ty(getCtx())));
    return;
  }
  // The contained programs the caller can see are not among the process's
  // symbols: the name is compared with theirs before the run-time search.
  QmcobOperand *op = nameOperand(stmt);
  if (!op)
    return;
  Value *found = nullptr;
  Value *callee = namedTarget(
      op, PointerType::getUnqual(calleeType(stmt)), contained,
      [](CFGFunc &f) { return programFunction(f); },
      [&]() { return QmcobFunctionPtrByName().callFunc({op->getValue()}); },
      found);
  processStmtCall(stmt, callee, found);
}

void CGStmtCall::notFound(CallStatement *stmt) {
  if (hasExceptionPhrase(stmt))
    return;
  Expression *p = stmt->getProcedureName();
  if (p->getDataCategory() == DC_POINTER) {
    auto *ident = dyn_cast<DataIdentifierExpression>(p);
    Word *word = ident && ident->getDataDescription()
                     ? ident->getDataDescription()->getDataName()
                     : nullptr;
    std::string text = word ? word->getWordData() : std::string();
    QmcobCallNullPointer().callFunc(
        {LiteralPool::getLiteralPool()->lookup(text + '\0')});
    CGStmtStop().emitStopRun(true);
    return;
  }
  QmcobOperand *op = nameOperand(stmt);
  if (!op)
    return;
  QmcobFunctionPtrNotFind().callFunc({op->getValue()});
  CGStmtStop().emitStopRun(true);
}

void CGStmtCall::processStmtCall(CallStatement *stmt, Value *callee,
                                 Value *found) {
  CFGBlock *block = getTop()->getCurrentCFGBlock();
  QM_ASSERT(block && block->getThenBlock() && block->getElseBlock(),
            "CALL without its blocks");
  IRBuilder<> b = builder();
  Value *cond = b.CreateICmpEQ(found, ConstantInt::get(found->getType(), 1),
                               "compare.callfind");
  b.CreateCondBr(cond, block->getThenBlock()->getLLVMBlock(),
                 block->getElseBlock()->getLLVMBlock());
  getTop()->setCurrentBlock(block->getThenBlock()->getLLVMBlock());
  processStmtCallInst(stmt, callee);
  rejoinOwnedBlock(block->getThenBlock()->getLLVMBlock());
  getTop()->setCurrentBlock(block->getElseBlock()->getLLVMBlock());
  notFound(stmt);
}

void CGStmtCall::emitStmtCallLiteral(CallStatement *stmt) {
  auto *lit = cast<NonNumericLiteralExpression>(stmt->getProcedureName());
  std::string name = lit->getData();
  if (CompileOption::getCompileOptionInstance()->isOptionDebug() &&
      name.compare(0, 13, "QMDEBUG_START") == 0) {
    emitQmdebugStart(stmt);
    return;
  }
  if (name.compare(0, 6, "SQLBEX") == 0 || name.compare(0, 6, "SQLADR") == 0)
    for (char &c : name)
      c = static_cast<char>(c + 32);
  Module &m = *getTop()->getModule();
  // Program names are folded to upper case, so a literal naming a program
  // of this compilation is folded the same way; any other name (a C
  // function, say) is used as written.
  std::string folded = name;
  for (char &c : folded)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  // A program of this compilation is called only where the caller can see
  // it; one it cannot see is looked for at run time like any other name.
  bool known = false;
  CFGFunc *target = qmcob::visibleProgram(callingUnit(), name, folded, known);
  Value *callee = target ? programFunction(*target) : nullptr;
  IRBuilder<> b = builder();
  if (!callee && known) {
    processStmtCallLiteral(
        stmt, ConstantPointerNull::get(PointerType::getUnqual(calleeType(stmt))),
        b.getFalse());
    return;
  }
  if (!callee)
    callee = getTop()->lookupSymbol(folded, true, nullptr);
  if (!callee && folded != name)
    callee = getTop()->lookupSymbol(name, true, nullptr);
  if (!callee)
    callee = m.getFunction(name);
  if (!callee)
    callee = Function::Create(calleeType(stmt), GlobalValue::ExternalWeakLinkage,
                              name, m);
  Value *present = b.CreateICmpNE(
      ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
      b.CreateBitCast(callee, i8PtrTy()), "function.eq");
  processStmtCallLiteral(stmt, callee, present);
}

void CGStmtCall::processStmtCallLiteral(CallStatement *stmt, Value *callee,
                                        Value *present) {
  CFGBlock *block = getTop()->getCurrentCFGBlock();
  CFGBlock *notFirst = block ? block->getElseBlock() : nullptr;
  QM_ASSERT(block && block->getThenBlock() && notFirst &&
                notFirst->getThenBlock() && notFirst->getElseBlock(),
            "CALL without its blocks");
  builder().CreateCondBr(present, block->getThenBlock()->getLLVMBlock(),
                         notFirst->getLLVMBlock());
  getTop()->setCurrentBlock(block->getThenBlock()->getLLVMBlock());
  processStmtCallInst(stmt, callee);
  rejoinOwnedBlock(block->getThenBlock()->getLLVMBlock());

  getTop()->setCurrentBlock(notFirst->getLLVMBlock());
  Value *found = nullptr;
  Value *dynamic = searchByName(stmt, found);
  if (!dynamic)
    return;
  builder().CreateCondBr(found, notFirst->getThenBlock()->getLLVMBlock(),
                         notFirst->getElseBlock()->getLLVMBlock());
  getTop()->setCurrentBlock(notFirst->getThenBlock()->getLLVMBlock());
  processStmtCallInst(stmt, dynamic);
  rejoinOwnedBlock(notFirst->getThenBlock()->getLLVMBlock());
  getTop()->setCurrentBlock(notFirst->getElseBlock()->getLLVMBlock());
  notFound(stmt);
}

void CGStmtCall::processStmtCallInst(CallStatement *stmt, Value *callee) {
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  std::vector<Value *> args, sizes;
  sizes.push_back(constI32(opt->isOptionEnableDebug() ? 1 : 0));
  sizes.push_back(constI32(static_cast<int64_t>(stmt->getArgumentListSize())));
  std::vector<DataDescription *> params;
  heapCopies().clear();
  if (stmt->getParamListSize())
    for (IdentListIt it = stmt->getParamListBegin(), end = stmt->getParamListEnd();
         it != end; ++it)
      params.push_back((*it)->getDataDescription());
  if (stmt->getArgumentListSize()) {
    size_t i = 0;
    for (ArgListIt it = stmt->getArgumentListBegin(),
                   end = stmt->getArgumentListEnd();
         it != end; ++it, ++i) {
      ArgValue a;
      if (!argumentValue(stmt, *it, a))
        return;
      if (a.V->getType()->isIntegerTy() && !a.V->getType()->isIntegerTy(8)) {
        unsigned width = static_cast<unsigned>(getTop()->getWordSize());
        if (i < params.size() && params[i])
          width = widthForDigits(pictureDigits(params[i]));
        else if (a.ItemWidth)
          width = a.Width;
        IRBuilder<> b = builder();
        Type *ty = b.getIntNTy(width);
        a.V = a.Signed ? b.CreateSExtOrTrunc(a.V, ty) : b.CreateZExtOrTrunc(a.V, ty);
      }
      args.push_back(a.V);
      sizes.push_back(a.L ? a.L : constI32(0));
    }
  }
  auto *lit = dyn_cast<NonNumericLiteralExpression>(stmt->getProcedureName());
  bool push = !args.empty() && opt->isOptionQmasm() &&
              !(lit && lit->getData().compare(0, 16, "handle_exception") == 0);
  if (push)
    QmcobCallParmPush().callFunc(sizes);
  // A program of the same compilation returns what it is defined to return;
  // a declaration made by an earlier CALL, perhaps without RETURNING, or a
  // program found at run time returns what this statement expects.
  // In a RECURSIVE program a CALL may enter the program again, which binds
  // its LINKAGE items to that invocation's arguments: their addresses are
  // kept across the call and set back after it.
  std::vector<std::pair<Value *, Value *>> linkage;
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  DataDivision *data = unit ? unit->getDataDivision() : nullptr;
  if (programIsRecursive() && data && data->getLinkSection())
    for (DataDescription *item : *data->getLinkSection()) {
      auto *holder = dyn_cast_or_null<GlobalVariable>(item->getItemValue());
      if (holder && !item->isReturning() && !item->getGlobal() &&
          holder->getValueType() == i8PtrTy())
        linkage.emplace_back(holder, emitLoad(i8PtrTy(), holder, 8));
    }
  FunctionType *ty = calleeType(stmt);
  auto *fn = dyn_cast<Function>(callee);
  if (fn && !fn->hasExternalWeakLinkage())
    ty = fn->getFunctionType();
  IRBuilder<> b = builder();
  Value *target = callee;
  if (callee->getType() != PointerType::getUnqual(ty))
    target = b.CreateBitCast(callee, PointerType::getUnqual(ty));
  // A program of the same compilation has its own fixed parameters: pass
  // the arguments through the variadic type of the statement instead.
  if (fn && (!ty->isVarArg() || ty->getNumParams())) {
    ty = FunctionType::get(ty->getReturnType(), true);
    target = b.CreateBitCast(callee, PointerType::getUnqual(ty));
  }
  // The called program's entry learns how many arguments it was given.
  CGDecl().emitCallArgumentCount(target, static_cast<unsigned>(args.size()),
                                 b.GetInsertBlock());
  Value *result = b.CreateCall(ty, target, args, ty->getReturnType()->isVoidTy() ? "" : "call");
  if (push)
    QmcobCallParmPop().callFunc();
  for (Value *copy : heapCopies())
    QmcobContentCopyFree().callFunc({copy});
  heapCopies().clear();
  for (auto &kept : linkage)
    emitStore(kept.second, kept.first, 8);
  if (ty->getReturnType()->isVoidTy())
    return;

  Returning *ret = stmt->getReturn();
  if (!ret || !ret->getReturnItem()) {
    Value *rcStore = getTop()->lookupSymbol("RETURN-CODE", true, nullptr);
    if (!rcStore || !result->getType()->isIntegerTy())
      return;
    IRBuilder<> s = builder();
    Value *low = s.CreateTrunc(result, s.getInt16Ty());
    Value *swapped = llvmBswapi16().callFunc({low});
    IRBuilder<> t = builder();
    t.CreateAlignedStore(swapped,
                         t.CreateBitCast(rcStore, PointerType::getUnqual(t.getInt16Ty())),
                         MaybeAlign(4));
    return;
  }
  DataIdentifierExpression *item = ret->getReturnItem();
  DataDescription *d = item->getDataDescription();
  Value *addr = CGExpr().getAddressOfExpr(item);
  if (!addr || !d)
    return;
  UsageType u = d->getUsageType();
  Value *v = result;
  IRBuilder<> s = builder();
  if (u == USAGE_DISPLAY || u == USAGE_PACKED_DECIMAL) {
    if (!v->getType()->isPointerTy())
      return;
    Type *elem = d->getItemElemType() ? d->getItemElemType()
                                      : CGDecl().getElemType(*d);
    // Copied as bytes: a long item as one loaded value would be split into
    // a value per byte. A program of this compilation may give back an
    // item of another size: the bytes both items have are copied, never
    // more than the given item holds.
    const DataLayout &dl = *getTop()->getDataLayout();
    Type *given = returnedItemType(fn);
    if (given && given != elem && given->isSized()) {
      uint64_t n = std::min(dl.getTypeAllocSize(given).getFixedSize(),
                            dl.getTypeAllocSize(elem).getFixedSize());
      llvmMemcpyi32().callFunc({asBytePointer(addr), asBytePointer(v),
                                constI32(static_cast<int64_t>(n)), constI32(1),
                                ConstantInt::getFalse(getCtx())});
      return;
    }
    Value *to = s.CreateBitCast(addr, PointerType::getUnqual(elem));
    emitStore(s.CreateAlignedLoad(elem, v, MaybeAlign(1)), to, 1);
    return;
  } else if ((u == USAGE_BINARY || u == USAGE_COMP || u == USAGE_COMP4) &&
             v->getType()->isIntegerTy()) {
    unsigned w = v->getType()->getIntegerBitWidth();
    v = w == 16 ? llvmBswapi16().callFunc({v})
        : w == 32 ? llvmBswapi32().callFunc({v})
                  : llvmBswapi64().callFunc({builder().CreateSExtOrTrunc(
                        v, Type::getInt64Ty(getCtx()))});
  }
  IRBuilder<> t = builder();
  // The item's own alignment is not known here: store byte-aligned.
  t.CreateAlignedStore(v, t.CreateBitCast(addr, PointerType::getUnqual(v->getType())),
                       MaybeAlign(1));
}

void CGStmtCall::emitQmdebugStart(CallStatement *stmt) {
  char cwd[1024];
  if (!getcwd(cwd, sizeof cwd))
    cwd[0] = '\0';
  LiteralPool *pool = LiteralPool::getLiteralPool();
  Value *dir = pool->lookup(std::string(cwd) + std::string(1, '\0'));
  Value *source = pool->lookup(getTop()->getID() + std::string(1, '\0'));
  Value *arg = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  if (stmt->getArgumentListSize()) {
    Expression *first = (*stmt->getArgumentListBegin())->getExpr();
    if (!first || first->getExprType() != ET_NONNUMERIC_LITERAL) {
      codegenInternalError("invalid argument of QMDEBUG_START");
      return;
    }
    arg = asBytePointer(CGExpr().evaluateExpr(first));
  }
  QmdebugStart().callFunc(
      {dir, source, constI32(static_cast<int64_t>(stmt->getBeginLineNo())), arg});
}

} // namespace qmcob
