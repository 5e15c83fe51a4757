// XML GENERATE of a FROM item that holds OCCURS DEPENDING ON tables or
// more occurrences than the general form lists: one runtime call per tag
// and per element occurrence, each table a run-time loop over its (current)
// occurrences.
#include "Codegen/CGStmtXml.h"

#include "AST/AST.h"
#include "CGControlFlow.h"
#include "CGExprUtil.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Instructions.h"

using namespace llvm;

namespace qmcob {

namespace {

// The value of an integer item by its whole value, as an i64; null after
// an error.
Value *loadAsInt64(Expression *e) {
  Value *v = CGExpr().evaluatePosition(e);
  return v ? emitIntResize(v, 64, true) : nullptr;
}

// A loop counter: a signed 9-digit zoned item of its own.
DataDescription *makeCounter() {
  Node *loc = new Node();
  auto *item = new DataDescription(loc);
  item->setLevelNum(1);
  item->setDataName(new Word(loc, "_inner_subs_ident", ""));
  item->setPicture(new ClausePicture(loc, new Word(loc, "S9(9)", "")));
  item->setUsage(new ClauseUsage(loc, USAGE_DISPLAY));
  item->setGlobal(new ClauseGlobal(loc));
  CGDecl().emitDeclVar(*item);
  return item;
}

} // namespace

void CGStmtXml::emitStmtXmlGenerateOdo(XMLGenerateStatement *stmt) {
  if (!beginGenerate(stmt))
    return;
  auto *result = cast<Int32Var>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
  result->initialize();
  Result = result->getValue();
  emitFromXmlGenerate(stmt);
  if (hasCodegenError())
    return;
  Value *code = emitLoad(Type::getInt32Ty(getCtx()), Result, 4);
  Result = nullptr;
  finishGenerate(stmt, code);
}

// The statement's result is the first failing call's: a piece that did not
// fit is reported even when later, shorter pieces fitted.
void CGStmtXml::keepResult(Value *call) {
  Type *i32 = Type::getInt32Ty(getCtx());
  Value *kept = emitLoad(i32, Result, 4);
  Value *none = new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, kept,
                             constI32(0));
  emitStore(SelectInst::Create(none, call, kept, "", currentBlock()), Result,
            4);
}

// The occurrences 1 up to the table's maximum or, with DEPENDING ON, up to
// the smaller of the object's value and the maximum, with a counter of the
// loop's own.
void CGStmtXml::emitTableLoop(
    DataDescription *table, SubscriptModifier *subs,
    void (CGStmtXml::*body)(DataDescription *, SubscriptModifier *)) {
  ClauseOccurs *occurs = table->getOccurs();
  DataDescription *counter = makeCounter();
  if (hasCodegenError())
    return;
  DataIdentifierExpression *idx = counter->createExpression(nullptr);
  BasicBlock *cond = createBlockAfter("qmdummy_xml_gen_table_cond", currentBlock());
  BasicBlock *then = createBlockAfter("qmdummy_xml_gen_table_then", cond);
  BasicBlock *set = createBlockAfter("qmdummy_xml_gen_table_set", then);
  BasicBlock *end = createBlockAfter("qmdummy_xml_gen_table_end", set);
  CGStmtMove().emitElemMove(new NumericLiteralExpression(idx, "1"), idx,
                            MR_NUMERIC);
  emitBr(cond);

  setCurrent(cond);
  Value *max = ConstantInt::get(Type::getInt64Ty(getCtx()), occurs->getMax());
  Value *n = occurs->getOdoName() ? loadAsInt64(occurs->getOdoName()) : max;
  Value *i = n ? loadAsInt64(idx) : nullptr;
  if (!i)
    return;
  // The loads may have ended in a later block than `cond`.
  Value *bound = max;
  if (n != max) {
    Value *over = new ICmpInst(*currentBlock(), ICmpInst::ICMP_SGT, n, max);
    bound = SelectInst::Create(over, max, n, "", currentBlock());
  }
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_SLE, i, bound,
                          "compare.xml_odo_subs"),
             then, end);

  setCurrent(then);
  (this->*body)(table, subscriptsPlus(subs, counter->createExpression(nullptr)));
  if (hasCodegenError())
    return;
  emitBr(set);

  setCurrent(set);
  auto *next = new ArithmeticExpression(
      idx, AET_ADD, idx, new NumericLiteralExpression(idx, "1"), false);
  CGExpr sum;
  Value *v = sum.evaluateExpr(next);
  if (v && sum.getEvaluateType() == EVT_ADDRESS)
    v = sum.loadExpr(v, next);
  if (!v)
    return;
  CGStmtMove().assignElem(v, sum, idx, MR_NONE);
  emitBr(cond);
  setCurrent(end);
}

} // namespace qmcob
