// The condition generator: dispatch, short circuit, comparisons by family,
// sign, class, condition-name and switch conditions.
#include "Codegen/CGExprConditional.h"

#include "Codegen/CGEmit.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Type.h"

using namespace llvm;

namespace qmcob {

// The value returned where no code could be generated.
static Value *notBuilt(const char *what) {
  codegenInternalError(std::string("condition not generated yet: ") + what);
  return UndefValue::get(Type::getInt1Ty(getCtx()));
}

Value *CGExprConditional::emitExprCondition(Condition *) {
  return notBuilt("condition");
}
Value *CGExprConditional::emitRelCondition(RelationalCondition *) {
  return notBuilt("relation");
}
Value *CGExprConditional::emitNegatedCondition(NegatedCondition *) {
  return notBuilt("NOT");
}
Value *CGExprConditional::emitCombCondition(CombinedCondition *) {
  return notBuilt("AND/OR");
}
Value *CGExprConditional::generateShortCircuit(Condition *, BasicBlock *,
                                               BasicBlock *) {
  return notBuilt("short circuit");
}
Value *CGExprConditional::evaluateRelCondition(Expression *, Expression *,
                                               RelationalConditionType, bool) {
  return notBuilt("relation");
}
CmpResultType CGExprConditional::getResultCompareType(Expression *,
                                                      Expression *, bool) {
  return CMPRES_REFUSED;
}
CmpCategoryType CGExprConditional::getCompareCategory(Expression *) {
  return CMPCAT_NONE;
}
CmpResultType CGExprConditional::getCompareType(CmpCategoryType,
                                                CmpCategoryType) {
  return CMPRES_REFUSED;
}
Value *CGExprConditional::evaluateRelCondExprNumeric(Expression *,
                                                     Expression *,
                                                     RelationalConditionType) {
  return notBuilt("numeric comparison");
}
Value *CGExprConditional::evaluateRelCondExprNumericPacked(
    Expression *, Expression *, RelationalConditionType) {
  return notBuilt("packed comparison");
}
Value *CGExprConditional::evaluateRelCondExprNumericZoned(
    Expression *, Expression *, RelationalConditionType) {
  return notBuilt("zoned comparison");
}
Value *CGExprConditional::evaluateRelCondExprNumericBinary(
    Expression *, Expression *, RelationalConditionType) {
  return notBuilt("binary comparison");
}
Value *CGExprConditional::evaluateRelCondBigNumber(Expression *, Expression *,
                                                   RelationalConditionType) {
  return notBuilt("decimal comparison");
}
Value *CGExprConditional::excuteRelCondExprNumericFloat(
    CGExpr &, Value *&, CGExpr &, Value *&, RelationalConditionType) {
  return notBuilt("floating-point comparison");
}
Value *CGExprConditional::excuteRelCondExprNumeric(CGExpr &, Value *, CGExpr &,
                                                   Value *,
                                                   RelationalConditionType) {
  return notBuilt("integer comparison");
}
Value *CGExprConditional::evaluateRelCondExprString(Expression *, Expression *,
                                                    RelationalConditionType) {
  return notBuilt("alphanumeric comparison");
}
void CGExprConditional::setOperandRelCondExprStringForZoned(
    Expression *, std::vector<Value *> &, unsigned) {
  notBuilt("zoned operand");
}
Value *CGExprConditional::evaluateRelCondExprDBCS(Expression *, Expression *,
                                                  RelationalConditionType) {
  return notBuilt("DBCS comparison");
}
Value *CGExprConditional::evaluateRelCondExprEbcdicGroup(
    Expression *, Expression *, RelationalConditionType) {
  return notBuilt("EBCDIC group comparison");
}
Value *CGExprConditional::evaluateRelCondExprPointer(Expression *,
                                                     Expression *,
                                                     RelationalConditionType) {
  return notBuilt("pointer comparison");
}
Value *CGExprConditional::evaluateRelCondExprDateFormat(
    Expression *, Expression *, RelationalConditionType) {
  return notBuilt("date-format comparison");
}
Value *CGExprConditional::emitSignCondition(SignCondition *) {
  return notBuilt("sign condition");
}
Value *CGExprConditional::evaluateSignCondBigNumber(Expression *,
                                                    SignOperatorType) {
  return notBuilt("sign condition");
}
Value *CGExprConditional::emitClassCondition(ClassCondition *) {
  return notBuilt("class condition");
}
Value *CGExprConditional::emitConditionNameCondition(Condition *) {
  return notBuilt("condition-name condition");
}
Value *CGExprConditional::emitSwitchCondition(SwitchCondition *) {
  return notBuilt("switch condition");
}

} // namespace qmcob
