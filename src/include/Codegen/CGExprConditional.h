// The condition generator: every condition of the procedure division becomes
// one i1 value, appended to the compile context's current block. Stateless:
// all operations are static; callers may make an instance on the stack.
#ifndef QMCOB_CODEGEN_CGEXPRCONDITIONAL_H
#define QMCOB_CODEGEN_CGEXPRCONDITIONAL_H

#include "AST/Condition.h"

#include <vector>

namespace llvm {
class BasicBlock;
class Value;
} // namespace llvm

namespace qmcob {

class CGExpr;
class DataDescription;
class SubscriptModifier;

// Comparison category of one relation operand; gaps are values no operand
// receives.
enum CmpCategoryType : unsigned {
  CMPCAT_NONE = 0,
  CMPCAT_GROUP = 1,
  CMPCAT_ALPHABETIC = 2,
  CMPCAT_ALPHANUMERIC = 3,
  CMPCAT_NUM_LITERAL = 5,
  CMPCAT_ZONED = 6,
  CMPCAT_NUMERIC = 7,
  CMPCAT_EXT_FLOAT = 8,
  CMPCAT_NATIONAL = 10,
  CMPCAT_DBCS = 14,
  CMPCAT_FIG_ZERO = 16,
  CMPCAT_FIG_SPACE = 17,
  CMPCAT_FIG_HIGH_LOW_QUOTE = 18,
  CMPCAT_FIG_ALL = 20,
  CMPCAT_FIG_NULL = 23,
  CMPCAT_POINTER = 24,
  CMPCAT_INDEX = 25,
  CMPCAT_INDEX_ITEM = 26,
  CMPCAT_OTHER = 27,
  CMPCAT_DATE_FORMAT = 28
};

// Comparison family of a pair of categories: which generator compares them.
// Value 0 is a refused pair (the internal error is already reported).
enum CmpResultType : unsigned {
  CMPRES_REFUSED = 0,
  CMPRES_GROUP_ALPHA = 1,
  CMPRES_GROUP_NUMERIC = 2,
  CMPRES_ALPHA = 3,
  CMPRES_ALPHA_NUMERIC = 4,
  CMPRES_NATIONAL = 5,
  CMPRES_NATIONAL_NUMERIC = 6,
  CMPRES_NUMERIC = 7,
  CMPRES_DBCS = 8,
  CMPRES_OTHER = 9,
  CMPRES_POINTER = 10,
  CMPRES_DATE_FORMAT = 12,
  CMPRES_EBCDIC_GROUP = 13
};

class CGExprConditional {
public:
  CGExprConditional() {}
  ~CGExprConditional() {}

  // Condition dispatch and the combining kinds.
  static llvm::Value *emitExprCondition(Condition *cond);
  static llvm::Value *emitRelCondition(RelationalCondition *cond);
  static llvm::Value *emitNegatedCondition(NegatedCondition *cond);
  static llvm::Value *emitCombCondition(CombinedCondition *cond);
  // AND/OR with branches to `trueBB`/`falseBB` for the leading parts; the
  // caller branches on the returned value at the end of the current block.
  static llvm::Value *generateShortCircuit(Condition *cond,
                                           llvm::BasicBlock *trueBB,
                                           llvm::BasicBlock *falseBB);

  // Relation conditions: category, family, dispatch.
  static llvm::Value *evaluateRelCondition(Expression *left, Expression *right,
                                           RelationalConditionType op,
                                           bool sameGroup);
  static CmpResultType getResultCompareType(Expression *left,
                                            Expression *right, bool sameGroup);
  static CmpCategoryType getCompareCategory(Expression *e);
  static CmpResultType getCompareType(CmpCategoryType left,
                                      CmpCategoryType right);

  // Numeric family.
  static llvm::Value *evaluateRelCondExprNumeric(Expression *left,
                                                 Expression *right,
                                                 RelationalConditionType op);
  static llvm::Value *
  evaluateRelCondExprNumericPacked(Expression *left, Expression *right,
                                   RelationalConditionType op);
  static llvm::Value *
  evaluateRelCondExprNumericZoned(Expression *left, Expression *right,
                                  RelationalConditionType op);
  static llvm::Value *
  evaluateRelCondExprNumericBinary(Expression *left, Expression *right,
                                   RelationalConditionType op);
  // Compares two evaluated values as decimal numbers.
  static llvm::Value *evaluateRelCondBigNumber(CGExpr &leftRec,
                                               llvm::Value *leftVal,
                                               CGExpr &rightRec,
                                               llvm::Value *rightVal,
                                               RelationalConditionType op);
  static llvm::Value *excuteRelCondExprNumericFloat(CGExpr &leftRec,
                                                    llvm::Value *&leftVal,
                                                    CGExpr &rightRec,
                                                    llvm::Value *&rightVal,
                                                    RelationalConditionType op);
  static llvm::Value *excuteRelCondExprNumeric(CGExpr &leftRec,
                                               llvm::Value *leftVal,
                                               CGExpr &rightRec,
                                               llvm::Value *rightVal,
                                               RelationalConditionType op);

  // Character families.
  static llvm::Value *evaluateRelCondExprString(Expression *left,
                                                Expression *right,
                                                RelationalConditionType op);
  static void
  setOperandRelCondExprStringForZoned(Expression *zoned,
                                      std::vector<llvm::Value *> &args,
                                      unsigned index);
  static llvm::Value *evaluateRelCondExprDBCS(Expression *left,
                                              Expression *right,
                                              RelationalConditionType op);
  static llvm::Value *evaluateRelCondExprEbcdicGroup(Expression *left,
                                                     Expression *right,
                                                     RelationalConditionType op);

  // Pointer and date-format families.
  static llvm::Value *evaluateRelCondExprPointer(Expression *left,
                                                 Expression *right,
                                                 RelationalConditionType op);
  static llvm::Value *evaluateRelCondExprDateFormat(Expression *left,
                                                    Expression *right,
                                                    RelationalConditionType op);

  // Sign, class, condition-name and switch conditions.
  static llvm::Value *emitSignCondition(SignCondition *cond);
  static llvm::Value *evaluateSignCondBigNumber(Expression *operand,
                                                SignOperatorType op);
  static llvm::Value *emitClassCondition(ClassCondition *cond);
  static llvm::Value *emitConditionNameCondition(Condition *cond);
  static llvm::Value *emitSwitchCondition(SwitchCondition *cond);
};

} // namespace qmcob

#endif
