// Argument lists and result handling shared by STRING, UNSTRING and INSPECT.
#include "CGStringArgs.h"

#include "AST/Expression.h"
#include "CGControlFlow.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"

#include <algorithm>

using namespace llvm;

namespace qmcob {

QmcobOperand *StringArgList::addOperand(Expression *e, bool load,
                                        bool asValue) {
  if (!e) {
    Type *opPtr = PointerType::getUnqual(QmcobOperand::getLLVMType());
    Args.push_back(emitBitCast(
        ConstantPointerNull::get(cast<PointerType>(i8PtrTy())), opPtr));
    Ops.push_back(nullptr);
    return nullptr;
  }
  CGExpr expr;
  if (!asValue)
    expr.setIsEvalToString(true);
  return addEvaluated(expr, e, load);
}

QmcobOperand *StringArgList::addOperandAsLong(Expression *e,
                                              Expression *likeExpr,
                                              QmcobOperand *like) {
  if (!e || !like || !isa<FigurativeLiteralExpression>(e))
    return addOperand(e);
  CGExpr expr;
  expr.setIsEvalToString(true);
  // A literal's length is known here; another operand's only when it runs.
  int n = std::max(expr.evaluateExprLength(likeExpr), 1);
  // National characters are built whole at the longest length the operand
  // can have (the run-time fill makes single bytes); the entry uses no more
  // of it than `like` holds.
  bool national = cast<FigurativeLiteralExpression>(e)->getIsNational();
  expr.setTargetStrlen(static_cast<unsigned>(national ? n + n % 2 : n));
  if (!national && !isa<LiteralExpression>(likeExpr))
    expr.setTargetStrlenValue(like->getStrlen());
  return addEvaluated(expr, e, false);
}

QmcobOperand *StringArgList::addEvaluated(CGExpr &expr, Expression *e,
                                          bool load) {
  Value *v = expr.evaluateExpr(e);
  if (v && load && expr.getEvaluateType() == 2)
    v = expr.loadExpr(v, e);
  auto *op = dyn_cast<QmcobOperand>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  QM_ASSERT(op, "argOp");
  op->initialize();
  if (v)
    op->setOperand(expr, v, false);
  Args.push_back(op->getValue());
  Ops.push_back(op);
  return op;
}

void StringArgList::addInt(int v) {
  Args.push_back(constI32(v));
  Ops.push_back(nullptr);
}

void storeCount(Value *count, IdentifierExpression *receiver, bool add) {
  if (!count || !receiver)
    return;
  // A count of 32 bits holds at most 10 digits; so described, its sum with
  // a counter of up to 8 digits stays on 64-bit integers.
  CGExpr rec;
  rec.setDigitNum(10);
  rec.setScale(0);
  rec.setDataCategory(DC_NUMERIC);
  rec.setIsSigned(true);
  rec.setStorageType(EVS_INT32);
  if (!add) {
    CGStmtMove().assignElem(count, rec, receiver, MR_NONE);
    return;
  }
  CGExpr sum;
  Value *v = sum.evaluateExprArithWithValue(AET_ADD, rec, count, receiver);
  if (!v)
    return;
  CGStmtMove().assignElemToNumeric(v, sum, receiver);
}

void ifHandedBack(Value *value, const char *name, function_ref<void()> body) {
  BasicBlock *then = createBlockAfter(name, currentBlock());
  BasicBlock *done = createBlockAfter("qmdummy_handed_back", then);
  emitCondBr(new ICmpInst(*currentBlock(), CmpInst::ICMP_SGE, value,
                          constI32(0)),
             then, done);
  setCurrent(then);
  body();
  emitBr(done);
  setCurrent(done);
}

void emitOverflowBranch(Value *overflow, size_t handlers) {
  if (!handlers || !overflow)
    return;
  CFGBlock *cfg = currentCFGBlock();
  BasicBlock *onBB = llvmBlockOf(cfg->getThenBlock());
  BasicBlock *notBB = llvmBlockOf(cfg->getElseBlock());
  BasicBlock *endBB = llvmBlockOf(cfg->getEndBlock());
  if (!endBB && (!onBB || !notBB)) {
    codegenInternalError("internal: OVERFLOW phrases without their blocks");
    return;
  }
  emitCondBr(overflow, onBB ? onBB : endBB, notBB ? notBB : endBB);
}

} // namespace qmcob
