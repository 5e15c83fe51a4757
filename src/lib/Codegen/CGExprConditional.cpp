// The condition generator: dispatch, short circuit, comparisons by family,
// sign, class, condition-name and switch conditions. Every operation appends
// to the compile context's current block and returns an i1 value.
#include "Codegen/CGExprConditional.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "AST/DivisionEnvironment.h"
#include "Analyzer/TopLevel.h"
#include "CGControlFlow.h"
#include "CGDecimalInline.h"
#include "CGExprUtil.h"
#include "CGIntrinsicForms.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Type.h"

#include <cstdlib>

using namespace llvm;

namespace qmcob {

namespace {

Type *i1Ty() { return Type::getInt1Ty(getCtx()); }

// The value returned where no code could be generated.
Value *refuse(const std::string &message) {
  codegenInternalError(message);
  return UndefValue::get(i1Ty());
}

// Evaluates `e` into `rec` and loads it when the record says "address".
Value *evalLoaded(CGExpr &rec, Expression *e) {
  Value *v = rec.evaluateExpr(e);
  if (v && rec.getEvaluateType() == EVT_ADDRESS)
    v = rec.loadExpr(v, e);
  return v;
}

bool isFigurative(Expression *e) {
  return e->getExprType() == ET_FIGURATIVE_LITERAL;
}

bool isLiteralOrFigurative(Expression *e) {
  return e->getExprType() == ET_NUMERIC_LITERAL || isFigurative(e);
}

// The data item of a data identifier, or null.
DataDescription *itemOf(Expression *e) {
  auto *id = dyn_cast<DataIdentifierExpression>(e);
  return id ? id->getDataDescription() : nullptr;
}

// The figurative flag of the string and double-byte comparisons.
int figurativeFlag(Expression *left, Expression *right) {
  return (isFigurative(left) ? 1 : 0) | (isFigurative(right) ? 2 : 0);
}

// A cleared operand descriptor describing a data item at `address`.
QmcobOperand *operandOfItem(DataDescription *item, Value *address) {
  auto *op = static_cast<QmcobOperand *>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(item, address, true);
  return op;
}

// Describes an evaluated operand, first converted to a character string
// when `toString` says so.
QmcobOperand *operandAsString(CGExpr &rec, Value *v, bool toString) {
  if (!toString)
    return operandOf(rec, v);
  CGExpr conv;
  Value *s = conv.conversionExprToString(v, rec);
  return operandOf(conv, s);
}

// The compare instructions of the relation operators 1-6: signed and
// unsigned integer predicates with their value name, and the floating-point
// predicate with its name. A NaN operand makes every relation false except
// NOT EQUAL TO, so floating point uses the ordered predicates but for NOT
// EQUAL TO, which is unordered.
struct RelationPredicates {
  CmpInst::Predicate Signed, Unsigned;
  const char *IntName;
  CmpInst::Predicate Float;
  const char *FloatName;
};
const RelationPredicates RelationTable[] = {
    {CmpInst::ICMP_SGT, CmpInst::ICMP_UGT, "compare.isgt", CmpInst::FCMP_OGT,
     "compare.fogt"},
    {CmpInst::ICMP_SLT, CmpInst::ICMP_ULT, "compare.islt", CmpInst::FCMP_OLT,
     "compare.folt"},
    {CmpInst::ICMP_EQ, CmpInst::ICMP_EQ, "compare.ieq", CmpInst::FCMP_OEQ,
     "compare.foeq"},
    {CmpInst::ICMP_SGE, CmpInst::ICMP_UGE, "compare.isge", CmpInst::FCMP_OGE,
     "compare.foge"},
    {CmpInst::ICMP_SLE, CmpInst::ICMP_ULE, "compare.isle", CmpInst::FCMP_OLE,
     "compare.fole"},
    {CmpInst::ICMP_NE, CmpInst::ICMP_NE, "compare.ine", CmpInst::FCMP_UNE,
     "compare.fune"},
};

const RelationPredicates *predicatesOf(RelationalConditionType op) {
  if (op < RCT_GREATER || op > RCT_NOT_EQUAL)
    return nullptr;
  return &RelationTable[op - RCT_GREATER];
}

// The integer compare of a relation operator (signed unless asked).
Value *emitIntCompare(RelationalConditionType op, Value *l, Value *r,
                      bool isUnsigned = false) {
  const RelationPredicates *p = predicatesOf(op);
  if (!p)
    return refuse("Unreachable!");
  return emitICmp(isUnsigned ? p->Unsigned : p->Signed, l, r, p->IntName);
}

// The floating-point compare of a relation operator.
Value *emitFloatCompare(RelationalConditionType op, Value *l, Value *r) {
  const RelationPredicates *p = predicatesOf(op);
  if (!p)
    return refuse("Unreachable!");
  return new FCmpInst(*currentBlock(), p->Float, l, r, p->FloatName);
}

// The packed or zoned data item of a data identifier, or null.
DataDescription *packedOrZonedItem(Expression *e) {
  DataDescription *d = itemOf(e);
  if (!d)
    return nullptr;
  UsageType u = d->getUsageType();
  return isPackedUsage(u) || u == USAGE_DISPLAY ? d : nullptr;
}

// A family of the table, or the refusal letter.
enum : unsigned char { U = 'u', S = 's', N = 'n' };

// Column and row order of the family table.
const CmpCategoryType TableOrder[] = {
    CMPCAT_GROUP,        CMPCAT_ALPHABETIC,  CMPCAT_ALPHANUMERIC,
    CMPCAT_NUM_LITERAL,  CMPCAT_ZONED,       CMPCAT_NUMERIC,
    CMPCAT_EXT_FLOAT,    CMPCAT_NATIONAL,    CMPCAT_DBCS,
    CMPCAT_FIG_ZERO,     CMPCAT_FIG_SPACE,   CMPCAT_FIG_HIGH_LOW_QUOTE,
    CMPCAT_FIG_ALL,      CMPCAT_FIG_NULL,    CMPCAT_POINTER,
    CMPCAT_INDEX,        CMPCAT_INDEX_ITEM,  CMPCAT_OTHER,
    CMPCAT_DATE_FORMAT};
constexpr unsigned NumCategories = sizeof(TableOrder) / sizeof(TableOrder[0]);

// The family of each (left, right) pair of categories, in TableOrder.
const unsigned char FamilyTable[NumCategories][NumCategories] = {
    /* 1 */ {1, 1, 1, 2, 2, 9, 1, 1, 1, 1, 1, 1, 1, 10, 10, U, U, U, 9},
    /* 2 */ {1, 3, 3, 4, 4, 9, 3, 5, 9, 3, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 3 */ {1, 3, 3, 4, 4, 9, 3, 5, 9, 3, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 5 */ {2, 4, 4, 7, 7, 7, 7, 6, 9, 7, 4, 4, 4, 10, 10, 7, 7, U, 12},
    /* 6 */ {2, 4, 4, 7, 7, 7, 7, 6, 9, 7, 4, 4, 4, 10, 10, 7, 7, U, 12},
    /* 7 */ {9, 9, 9, 7, 7, 7, 7, 9, 9, 7, 9, 9, 9, 10, 10, 7, 7, U, 12},
    /* 8 */ {1, 3, 3, 7, 7, 7, 7, 5, 9, 7, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 10 */ {1, 5, 5, 6, 6, 9, 5, 5, 5, 5, 5, 5, 5, 10, 10, U, U, U, 9},
    /* 14 */ {1, 9, 9, 9, 9, 9, 9, 5, 8, 8, 8, 9, 9, 10, 10, U, U, U, 9},
    /* 16 */ {1, 3, 3, 7, 7, 7, 7, 5, 8, 7, 3, 3, 3, 10, 10, 7, 7, U, 9},
    /* 17 */ {1, 3, 3, 4, 4, 9, 3, 5, 8, 3, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 18 */ {1, 3, 3, 4, 4, 9, 3, 5, 9, 3, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 20 */ {1, 3, 3, 4, 4, 9, 3, 5, 9, 3, 3, 3, 3, 10, 10, U, U, U, 9},
    /* 23 */ {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, N, 10, 10,
              10, 10, 10},
    /* 24 */ {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
              10, 10, 10},
    /* 25 */ {U, U, U, 7, 7, 7, U, U, U, 7, U, U, U, 10, 10, 7, 7, S, 9},
    /* 26 */ {U, U, U, 7, 7, 7, U, U, U, 7, U, U, U, 10, 10, 7, 7, S, 9},
    /* 27 */ {S, S, S, S, S, S, S, S, S, S, S, S, S, 10, 10, S, S, S, 9},
    /* 28 */ {9, 9, 9, 12, 12, 12, 9, 9, 9, 9, 9, 9, 9, 10, 10, 9, 9, 9, 12},
};

int tableIndex(CmpCategoryType c) {
  for (unsigned i = 0; i < NumCategories; ++i)
    if (TableOrder[i] == c)
      return static_cast<int>(i);
  return -1;
}

// The table cell of a pair: a family number or a refusal letter; 'u' for a
// category outside the table.
unsigned char familyCell(CmpCategoryType l, CmpCategoryType r) {
  int li = tableIndex(l), ri = tableIndex(r);
  if (li < 0 || ri < 0)
    return U;
  return FamilyTable[li][ri];
}

} // namespace

// ---------------------------------------------------------------------------
// Dispatch and the combining kinds
// ---------------------------------------------------------------------------

Value *CGExprConditional::emitExprCondition(Condition *cond) {
  if (!cond)
    return refuse("Only conditional expression is acceptable");
  switch (cond->getType()) {
  case CT_CONDITION_NAME:
    return emitConditionNameCondition(cond);
  case CT_SWITCH:
    return emitSwitchCondition(static_cast<SwitchCondition *>(cond));
  case CT_RELATIONAL:
    return emitRelCondition(static_cast<RelationalCondition *>(cond));
  case CT_CLASS:
    return emitClassCondition(static_cast<ClassCondition *>(cond));
  case CT_SIGN:
    return emitSignCondition(static_cast<SignCondition *>(cond));
  case CT_NEGATED:
    return emitNegatedCondition(static_cast<NegatedCondition *>(cond));
  case CT_COMBINED:
    return emitCombCondition(static_cast<CombinedCondition *>(cond));
  default:
    return refuse("Unreachable!");
  }
}

Value *CGExprConditional::emitRelCondition(RelationalCondition *cond) {
  return evaluateRelCondition(cond->getLeft(), cond->getRight(),
                              cond->getConditionType(),
                              cond->getIsSameGroup());
}

Value *CGExprConditional::emitNegatedCondition(NegatedCondition *cond) {
  if (!cond->getOperand())
    return refuse("NOT without operand");
  Value *v = emitExprCondition(cond->getOperand());
  return BinaryOperator::Create(Instruction::Xor, v, ConstantInt::getTrue(getCtx()),
                                "expr.not", currentBlock());
}

Value *CGExprConditional::emitCombCondition(CombinedCondition *cond) {
  Value *l = emitExprCondition(cond->getLeft());
  Value *r = emitExprCondition(cond->getRight());
  switch (cond->getOpTy()) {
  case CBT_OR:
    return emitBinOp(Instruction::Or, l, r, "cond.or");
  case CBT_AND:
    return emitBinOp(Instruction::And, l, r, "cond.and");
  case CBT_EXOR:
    return emitBinOp(Instruction::Xor, l, r, "cond.xor");
  default:
    return refuse("unreachable!!");
  }
}

Value *CGExprConditional::generateShortCircuit(Condition *cond,
                                               BasicBlock *trueBB,
                                               BasicBlock *falseBB) {
  auto *comb = dyn_cast_or_null<CombinedCondition>(cond);
  if (!comb || (comb->getOpTy() != CBT_AND && comb->getOpTy() != CBT_OR))
    return emitExprCondition(cond);

  if (comb->getOpTy() == CBT_AND) {
    BasicBlock *next =
        createBlockAfter("qmdummy_if_short_circuit_then", currentBlock());
    Value *l = generateShortCircuit(comb->getLeft(), next, falseBB);
    emitCondBr(l, next, falseBB);
    setCurrent(next);
    return generateShortCircuit(comb->getRight(), trueBB, falseBB);
  }

  BasicBlock *next = createBlockAfter("qmdummy_if_short_circuit_else", nullptr);
  Value *l = generateShortCircuit(comb->getLeft(), trueBB, next);
  emitCondBr(l, trueBB, next);
  next->moveAfter(currentBlock());
  setCurrent(next);
  return generateShortCircuit(comb->getRight(), trueBB, falseBB);
}

// ---------------------------------------------------------------------------
// Categories and families
// ---------------------------------------------------------------------------

CmpCategoryType CGExprConditional::getCompareCategory(Expression *e) {
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
    switch (fig->getFigurativeType()) {
    case FT_ZERO:
      return CMPCAT_FIG_ZERO;
    case FT_SPACE:
      return CMPCAT_FIG_SPACE;
    case FT_HIGH_VALUE:
    case FT_LOW_VALUE:
    case FT_QUOTE:
      return CMPCAT_FIG_HIGH_LOW_QUOTE;
    case FT_ALL:
      return CMPCAT_FIG_ALL;
    case FT_NULL:
      return CMPCAT_FIG_NULL;
    default:
      break;
    }
  }
  if (auto *fn = dyn_cast<FunctionIdentifierExpression>(e)) {
    IntrinsicType t = fn->getIntrinsicType();
    if (t == FN_DATEVAL || t == FN_UNDATE)
      return CMPCAT_DATE_FORMAT;
    // A national or DBCS text compares as such an item does, also with
    // another function's text.
    switch (twoByteCategoryOf(fn)) {
    case DC_NATIONAL:
      return CMPCAT_NATIONAL;
    case DC_DBCS:
      return CMPCAT_DBCS;
    default:
      break;
    }
    return fn->isNumeric() ? CMPCAT_NUMERIC : CMPCAT_ALPHANUMERIC;
  }
  if (e->getExprType() == ET_NUMERIC_LITERAL)
    return CMPCAT_NUM_LITERAL;

  auto *id = dyn_cast<DataIdentifierExpression>(e);
  DataDescription *item = id ? id->getDataDescription() : nullptr;
  // A reference-modified identifier is alphanumeric whatever its item.
  if (auto *ident = dyn_cast<IdentifierExpression>(e))
    if (ident->getReferenceMod())
      return CMPCAT_ALPHANUMERIC;

  DataCategory dc = e->getDataCategory();
  if (dc == DC_NUMERIC || dc == DC_INTERNAL_FLOATING_POINT) {
    if (!item)
      return CMPCAT_NUMERIC;
    if (item->getDateFormat())
      return CMPCAT_DATE_FORMAT;
    return item->getUsageType() == USAGE_DISPLAY ? CMPCAT_ZONED
                                                 : CMPCAT_NUMERIC;
  }
  if (item) {
    if (dc == DC_NUMERIC_EDITED && item->getType() == DESC_REPORT)
      return CMPCAT_ZONED;
    if (item->getDateFormat())
      return CMPCAT_DATE_FORMAT;
    if (item->isGroupItem())
      return CMPCAT_GROUP;
  }
  switch (dc) {
  case DC_INDEX:
    return item ? CMPCAT_INDEX_ITEM : CMPCAT_INDEX;
  case DC_POINTER:
    return CMPCAT_POINTER;
  case DC_DBCS:
    return CMPCAT_DBCS;
  case DC_EXTERNAL_FLOATING_POINT:
    return CMPCAT_EXT_FLOAT;
  case DC_NATIONAL:
  case DC_NATIONAL_EDITED:
    return CMPCAT_NATIONAL;
  case DC_ALPHABETIC:
    return CMPCAT_ALPHABETIC;
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_NUMERIC_EDITED:
    return CMPCAT_ALPHANUMERIC;
  default:
    return CMPCAT_OTHER;
  }
}

CmpResultType CGExprConditional::getCompareType(CmpCategoryType left,
                                                CmpCategoryType right) {
  switch (familyCell(left, right)) {
  case U:
    codegenInternalError("unrecognized comparison");
    return CMPRES_REFUSED;
  case S:
    codegenInternalError("not supported data category");
    return CMPRES_REFUSED;
  case N:
    codegenInternalError("NULL comparison is not allowed");
    return CMPRES_REFUSED;
  default:
    return static_cast<CmpResultType>(familyCell(left, right));
  }
}

CmpResultType CGExprConditional::getResultCompareType(Expression *left,
                                                      Expression *right,
                                                      bool sameGroup) {
  CmpCategoryType l = getCompareCategory(left);
  CmpCategoryType r = getCompareCategory(right);
  if (CompileOption::getCompileOptionInstance()->isOptionSeqEbcdic() &&
      l == CMPCAT_GROUP && r == CMPCAT_GROUP && sameGroup)
    return CMPRES_EBCDIC_GROUP;
  if (familyCell(l, r) != familyCell(r, l)) {
    codegenInternalError("compare type is not eqaul");
    return CMPRES_REFUSED;
  }
  return getCompareType(l, r);
}

Value *CGExprConditional::evaluateRelCondition(Expression *left,
                                               Expression *right,
                                               RelationalConditionType op,
                                               bool sameGroup) {
  if (!left || !right)
    return refuse("relation without operand");
  switch (getResultCompareType(left, right, sameGroup)) {
  case CMPRES_REFUSED:
    return UndefValue::get(i1Ty());
  case CMPRES_GROUP_ALPHA:
  case CMPRES_GROUP_NUMERIC:
  case CMPRES_ALPHA:
  case CMPRES_ALPHA_NUMERIC:
  case CMPRES_OTHER:
    return evaluateRelCondExprString(left, right, op);
  case CMPRES_NATIONAL:
  case CMPRES_NATIONAL_NUMERIC:
  case CMPRES_DBCS:
    return evaluateRelCondExprDBCS(left, right, op);
  case CMPRES_NUMERIC:
    return evaluateRelCondExprNumeric(left, right, op);
  case CMPRES_POINTER:
    return evaluateRelCondExprPointer(left, right, op);
  case CMPRES_DATE_FORMAT:
    return evaluateRelCondExprDateFormat(left, right, op);
  case CMPRES_EBCDIC_GROUP:
    return evaluateRelCondExprEbcdicGroup(left, right, op);
  }
  return refuse("unknown type of comparison");
}

// ---------------------------------------------------------------------------
// Numeric family
// ---------------------------------------------------------------------------

Value *CGExprConditional::evaluateRelCondExprNumeric(Expression *left,
                                                     Expression *right,
                                                     RelationalConditionType op) {
  DataDescription *l = packedOrZonedItem(left);
  DataDescription *r = packedOrZonedItem(right);
  DataDescription *deciding = l ? l : r;
  Expression *other = l ? right : left;
  if (!deciding)
    return evaluateRelCondExprNumericBinary(left, right, op);

  bool decidingPacked = isPackedUsage(deciding->getUsageType());
  // A floating-point literal has no decimal digits to line up: compared by
  // value, as a COMP-2 item is.
  if (auto *lit = dyn_cast<NumericLiteralExpression>(other))
    if (lit->getLiteralType() == NLT_FLOAT)
      return evaluateRelCondExprNumericBinary(left, right, op);
  if (isLiteralOrFigurative(other))
    return decidingPacked ? evaluateRelCondExprNumericPacked(left, right, op)
                          : evaluateRelCondExprNumericZoned(left, right, op);
  if (other->getExprType() != ET_DATA_IDENTIFIER)
    return evaluateRelCondExprNumericBinary(left, right, op);

  DataDescription *o = l ? r : l; // the other item when it is packed/zoned
  if (!o)
    return evaluateRelCondExprNumericBinary(left, right, op);
  if (decidingPacked || isPackedUsage(o->getUsageType()))
    return evaluateRelCondExprNumericPacked(left, right, op);
  // The runtime's zoned comparison reads both items with one sign layout;
  // two zoned items of different layouts are compared by their values.
  if (zonedSignLayout(l) != zonedSignLayout(r))
    return evaluateRelCondExprNumericBinary(left, right, op);
  return evaluateRelCondExprNumericZoned(left, right, op);
}

namespace {

// The descriptor and usage code of one operand of a packed or zoned
// runtime comparison; `address` is the item's when already computed.
QmcobOperand *packedZonedOperand(Expression *e, int &usage, bool &failed,
                                 Value *address) {
  if (DataDescription *item = itemOf(e)) {
    CGExpr rec;
    Value *addr = address ? address : rec.getAddressOfExpr(e);
    usage = static_cast<int>(item->getUsageType());
    return operandOfItem(item, addr);
  }
  if (!isLiteralOrFigurative(e)) {
    failed = true;
    return nullptr;
  }
  CGExpr rec;
  Value *v = rec.evaluateExpr(e);
  usage = 0;
  return operandOf(rec, v);
}

Value *runtimePackedZonedCompare(BuiltinFunc &fn, Expression *left,
                                 Expression *right, RelationalConditionType op,
                                 Value *leftAddress = nullptr,
                                 Value *rightAddress = nullptr) {
  int usage1 = 0, usage2 = 0;
  bool failed = false;
  QmcobOperand *a = packedZonedOperand(left, usage1, failed, leftAddress);
  QmcobOperand *b = packedZonedOperand(right, usage2, failed, rightAddress);
  if (failed)
    return refuse("Unreachable!");
  // One packed item among the operands is named for the report of data
  // that is not packed decimal.
  DataDescription *l = itemOf(left), *r = itemOf(right);
  bool lp = l && isPackedUsage(l->getUsageType());
  bool rp = r && isPackedUsage(r->getUsageType());
  DataDescription *packed = lp != rp ? (lp ? l : r) : nullptr;
  // The sign layout is the zoned item's (both zoned items share one).
  DataDescription *signed_ = r && !rp ? r : l && !lp ? l : nullptr;
  if (packed)
    namePackedItem(packed);
  // The comparison only reads its descriptors.
  Value *result = fn.callFunc({a->getReadOnlyValue(), b->getReadOnlyValue(),
                               constI32(usage1),
                               constI32(usage2), constI32(op),
                               constI32(zonedSignLayout(signed_))});
  if (packed)
    namePackedItem(nullptr);
  return result;
}

// A fixed numeric literal of up to 18 digits, or null.
NumericLiteralExpression *integerLiteral(Expression *e) {
  auto *lit = dyn_cast<NumericLiteralExpression>(e);
  if (!lit || lit->getDigitsNum() > 18 || lit->getScale() < 0 ||
      lit->getScale() > 18 ||
      (lit->getLiteralType() != NLT_INTEGER &&
       lit->getLiteralType() != NLT_FIXED))
    return nullptr;
  return lit;
}

// One side of an inline decimal comparison: a packed or zoned item of up to
// 18 digits without reference modification, or a numeric literal of up to
// 18 digits.
struct InlineCompareSide {
  DataIdentifierExpression *Item = nullptr;
  NumericLiteralExpression *Literal = nullptr;
  DecimalLayout Layout;
  int scale() const { return Item ? Layout.Scale : Literal->getScale(); }
};

bool inlineCompareSide(Expression *e, InlineCompareSide &side) {
  if ((side.Literal = integerLiteral(e)))
    return true;
  side.Item = dyn_cast<DataIdentifierExpression>(e);
  return side.Item && !side.Item->getReferenceMod() &&
         inlineDecimalLayout(side.Item->getDataDescription(), side.Layout);
}

// The last inline decimal comparison: another relation of the same two
// operands right after it (SEARCH ALL asks for equal, then greater) shares
// its loads and its branch.
struct LastDecimalCompare {
  Expression *Left = nullptr, *Right = nullptr;
  std::string Runtime;
  WeakVH Phi, LeftValue, RightValue, LeftAddress, RightAddress;
};

LastDecimalCompare &lastDecimalCompare() {
  static LastDecimalCompare last;
  return last;
}

// Inserts before the terminator of `block` what `emit` generates there and
// gives the block that then ends in that terminator.
template <typename Emit>
BasicBlock *emitBeforeTerminator(BasicBlock *block, Emit emit) {
  Instruction *br = block->getTerminator();
  br->removeFromParent();
  setCurrent(block);
  emit();
  BasicBlock *last = currentBlock();
  last->getInstList().push_back(br);
  return last;
}

// The relation `op` of the operands of the comparison just emitted, when
// nothing came after it; else null.
Value *sharedDecimalCompare(BuiltinFunc &fn, Expression *left,
                            Expression *right, RelationalConditionType op,
                            bool leftItem, bool rightItem) {
  LastDecimalCompare &last = lastDecimalCompare();
  auto *phi = cast_or_null<PHINode>(static_cast<Value *>(last.Phi));
  if (!phi || last.Left != left || last.Right != right ||
      last.Runtime != fn.getName() || phi->getParent() != currentBlock() ||
      &currentBlock()->back() != phi || phi->getNumIncomingValues() != 2 ||
      !last.LeftValue || !last.RightValue ||
      (leftItem && !last.LeftAddress) || (rightItem && !last.RightAddress))
    return nullptr;
  BasicBlock *end = currentBlock();
  BasicBlock *fastEnd = phi->getIncomingBlock(0);
  BasicBlock *slowEnd = phi->getIncomingBlock(1);
  Value *fastResult = nullptr, *slowResult = nullptr;
  emitBeforeTerminator(fastEnd, [&] {
    fastResult = emitIntCompare(op, last.LeftValue, last.RightValue);
  });
  BasicBlock *slowLast = emitBeforeTerminator(slowEnd, [&] {
    slowResult = runtimePackedZonedCompare(fn, left, right, op,
                                           last.LeftAddress, last.RightAddress);
  });
  // Every phi of the end block comes from the slow path's last block.
  if (slowLast != slowEnd)
    for (PHINode &p : end->phis())
      p.setIncomingBlock(1, slowLast);
  setCurrent(end);
  PHINode *result = PHINode::Create(i1Ty(), 2, "", end);
  result->addIncoming(fastResult, fastEnd);
  result->addIncoming(slowResult, slowLast);
  last.Phi = result;
  return result;
}

// A packed or zoned item of up to 18 digits compared with a numeric literal
// or with another such item compares their values as integers; the
// runtime's digit comparison is kept for data that is not plain digits.
Value *emitPackedZonedCompare(BuiltinFunc &&fn, Expression *left,
                              Expression *right, RelationalConditionType op) {
  InlineCompareSide l, r;
  if (!inlineCompareSide(left, l) || !inlineCompareSide(right, r) ||
      (!l.Item && !r.Item) || std::abs(l.scale() - r.scale()) > 18 ||
      CompileOption::getCompileOptionInstance()->isOptionEnableDebug())
    return runtimePackedZonedCompare(fn, left, right, op);
  if (Value *shared = sharedDecimalCompare(fn, left, right, op, l.Item,
                                           r.Item))
    return shared;
  // Each item's value and whether its data is plain digits with a valid
  // sign; a literal's value is a constant.
  Value *plain = nullptr;
  Value *values[2];
  Value *addresses[2] = {nullptr, nullptr};
  InlineCompareSide *sides[2] = {&l, &r};
  for (int i = 0; i < 2; ++i) {
    InlineCompareSide &side = *sides[i];
    if (!side.Item) {
      values[i] =
          constInt(64, CGDecl::getInt64FromNumericLiteral(side.Literal));
      continue;
    }
    CGExpr rec;
    Value *address = addresses[i] = rec.getAddressOfExpr(side.Item);
    if (!address)
      return refuse("comparison operand without address");
    Value *itemPlain = nullptr;
    values[i] = emitDecimalTryLoad(side.Layout, address, itemPlain);
    plain = plain ? emitBinOp(Instruction::And, plain, itemPlain) : itemPlain;
  }
  BasicBlock *fast = createBlockAfter("qmdummy_deccmp_plain", currentBlock());
  BasicBlock *slow = createBlockAfter("qmdummy_deccmp_other", fast);
  BasicBlock *end = createBlockAfter("qmdummy_deccmp_end", slow);
  emitCondBr(plain, fast, slow);

  setCurrent(fast);
  // Both values at the larger scale, in 64 bits when both stay below 10^18
  // there, else in 128 bits, where 36 digits fit.
  int ls = l.scale(), rs = r.scale();
  int top = std::max(ls, rs);
  auto fits64 = [top](const InlineCompareSide &side) {
    int up = top - side.scale();
    if (side.Literal) {
      uint64_t v = static_cast<uint64_t>(
          std::llabs(CGDecl::getInt64FromNumericLiteral(side.Literal)));
      return v < static_cast<uint64_t>(exp10LL[18 - up]);
    }
    // An even number of packed digits leaves a pad half-byte read as one.
    unsigned digits = side.Layout.Digits +
                      (side.Layout.Packed && side.Layout.Digits % 2 == 0);
    return digits + static_cast<unsigned>(up) <= 18;
  };
  unsigned bits = fits64(l) && fits64(r) ? 64 : 128;
  Value *lv = emitIntResize(values[0], bits, true);
  Value *rv = emitIntResize(values[1], bits, true);
  if (ls < rs)
    lv = emitBinOp(Instruction::Mul, lv, constInt(bits, exp10LL[rs - ls]));
  else if (rs < ls)
    rv = emitBinOp(Instruction::Mul, rv, constInt(bits, exp10LL[ls - rs]));
  Value *fastResult = emitIntCompare(op, lv, rv);
  BasicBlock *fastEnd = currentBlock();
  emitBr(end);

  setCurrent(slow);
  // The items' addresses, computed before the branch, serve here too.
  Value *slowResult = runtimePackedZonedCompare(fn, left, right, op,
                                                addresses[0], addresses[1]);
  BasicBlock *slowEnd = currentBlock();
  emitBr(end);

  setCurrent(end);
  PHINode *phi = PHINode::Create(i1Ty(), 2, "", end);
  phi->addIncoming(fastResult, fastEnd);
  phi->addIncoming(slowResult, slowEnd);
  LastDecimalCompare &last = lastDecimalCompare();
  last.Left = left;
  last.Right = right;
  last.Runtime = fn.getName();
  last.Phi = phi;
  last.LeftValue = lv;
  last.RightValue = rv;
  last.LeftAddress = addresses[0];
  last.RightAddress = addresses[1];
  return phi;
}

} // namespace

Value *CGExprConditional::evaluateRelCondExprNumericPacked(
    Expression *left, Expression *right, RelationalConditionType op) {
  return emitPackedZonedCompare(QmcobComparePacked(), left, right, op);
}

Value *CGExprConditional::evaluateRelCondExprNumericZoned(
    Expression *left, Expression *right, RelationalConditionType op) {
  return emitPackedZonedCompare(QmcobCompareZoned(), left, right, op);
}

Value *CGExprConditional::evaluateRelCondExprNumericBinary(
    Expression *left, Expression *right, RelationalConditionType op) {
  // A quotient on either side keeps the places of the relation, whatever
  // the usages, and the value is compared as it was computed.
  unsigned places = comparedPlacesOf(left, right);
  CGExpr lrec, rrec;
  for (auto [rec, e] : {std::pair<CGExpr *, Expression *>(&lrec, left),
                        std::pair<CGExpr *, Expression *>(&rrec, right)}) {
    rec->setComparedOperand(true);
    rec->setTargetScale(places);
    rec->setTargetDigitNum(e->getSrcDigitNum());
  }
  Value *lv = evalLoaded(lrec, left);
  Value *rv = evalLoaded(rrec, right);
  if (!lv || !rv)
    return refuse("comparison operand without value");

  if (lrec.getStorageType() == EVS_BIGNUM ||
      rrec.getStorageType() == EVS_BIGNUM)
    return evaluateRelCondBigNumber(lrec, lv, rrec, rv, op);
  if (isFloatStorage(lrec.getStorageType()) ||
      isFloatStorage(rrec.getStorageType()))
    return excuteRelCondExprNumericFloat(lrec, lv, rrec, rv, op);

  EvalStorageType lt = lrec.getStorageType(), rt = rrec.getStorageType();
  if (!isIntStorage(lt) || !isIntStorage(rt))
    return refuse("Unreachable!");
  int ls = lrec.getScale(), rs = rrec.getScale();
  int diff = ls > rs ? ls - rs : rs - ls;
  // Scales further apart than a 64-bit power of ten (items with P
  // positions on either side) are lined up by the decimal comparison.
  if (diff > 18)
    return evaluateRelCondBigNumber(lrec, lv, rrec, rv, op);
  // Both values in one width that holds them, an unsigned value with one
  // bit more than its own; the value with the smaller scale brought to the
  // other's scale, in a width that holds it too where that is at most 64
  // bits. Beyond, the scaled value is tested against the width's bounds:
  // a value past them is larger in magnitude than the other operand.
  auto magnitudeBits = [](Value *v, bool isSigned) -> unsigned {
    if (auto *c = dyn_cast<ConstantInt>(v)) {
      const APInt &a = c->getValue();
      return (isSigned ? a.abs() : a).getActiveBits();
    }
    unsigned w = v->getType()->getIntegerBitWidth();
    return isSigned ? w - 1 : w;
  };
  unsigned lbits = magnitudeBits(lv, lrec.isSigned());
  unsigned rbits = magnitudeBits(rv, rrec.isSigned());
  unsigned need = std::max(lbits, rbits);
  if (diff) {
    // 10^diff takes at most diff * log2(10) bits.
    unsigned shift = (static_cast<unsigned>(diff) * 3322 + 999) / 1000;
    unsigned scaled = (ls < rs ? lbits : rbits) + shift;
    // Beyond 64 bits the bounds test serves, in at least 64 bits, where
    // the power of ten fits.
    need = std::max(need, std::min(scaled, 63u));
  }
  unsigned bits = std::max(lv->getType()->getIntegerBitWidth(),
                           rv->getType()->getIntegerBitWidth());
  while (bits <= need && bits < 128)
    bits *= 2;
  lv = emitIntResize(lv, bits, lrec.isSigned());
  rv = emitIntResize(rv, bits, rrec.isSigned());
  if (!diff)
    return excuteRelCondExprNumeric(lrec, lv, rrec, rv, op);
  bool leftScaled = ls < rs;
  Value *&lower = leftScaled ? lv : rv;
  Value *unscaled = lower;
  APInt power(bits, static_cast<uint64_t>(exp10LL[diff]));
  lower = emitBinOp(Instruction::Mul, lower, ConstantInt::get(lv->getType(), power));
  Value *result = excuteRelCondExprNumeric(lrec, lv, rrec, rv, op);
  APInt limit = APInt::getSignedMaxValue(bits).udiv(power);
  if ((leftScaled ? lbits : rbits) < limit.getActiveBits())
    return result;
  // The scaled value past the bounds decides by its sign alone.
  auto outcome = [op, leftScaled](bool scaledAbove) {
    bool greater = scaledAbove == leftScaled; // left > right
    switch (op) {
    case RCT_GREATER:
    case RCT_GREATER_EQUAL:
      return greater;
    case RCT_LESS:
    case RCT_LESS_EQUAL:
      return !greater;
    case RCT_NOT_EQUAL:
      return true;
    default:
      return false;
    }
  };
  Type *ty = unscaled->getType();
  Value *above = emitICmp(CmpInst::ICMP_SGT, unscaled, ConstantInt::get(ty, limit));
  Value *below = emitICmp(CmpInst::ICMP_SLT, unscaled, ConstantInt::get(ty, -limit));
  auto pick = [](Value *c, bool t, Value *f) -> Value * {
    return SelectInst::Create(c, ConstantInt::getBool(getCtx(), t), f, "",
                              currentBlock());
  };
  return pick(above, outcome(true), pick(below, outcome(false), result));
}

Value *CGExprConditional::evaluateRelCondBigNumber(CGExpr &lrec, Value *lv,
                                                   CGExpr &rrec, Value *rv,
                                                   RelationalConditionType op) {
  QmcobOperand *a = operandOf(lrec, lv);
  QmcobOperand *b = operandOf(rrec, rv);
  return QmcobCompareBignum().callFunc(
      {a->getValue(), b->getValue(), constI32(op)});
}

Value *CGExprConditional::excuteRelCondExprNumericFloat(
    CGExpr &leftRec, Value *&leftVal, CGExpr &rightRec, Value *&rightVal,
    RelationalConditionType op) {
  // Brings one operand to floating point, to float when the other is float.
  auto toFP = [](CGExpr &rec, Value *&v, const CGExpr &other) {
    if (isFloatStorage(rec.getStorageType()))
      return;
    CGExpr conv;
    v = conv.conversionExprToFP(v, rec);
    rec = conv;
    if (other.getStorageType() == EVS_FLOAT && v->getType()->isDoubleTy()) {
      v = emitCast(Instruction::FPTrunc, v, Type::getFloatTy(getCtx()));
      rec.setStorageType(EVS_FLOAT);
    }
  };
  toFP(leftRec, leftVal, rightRec);
  toFP(rightRec, rightVal, leftRec);
  Type *dbl = Type::getDoubleTy(getCtx());
  if (leftVal->getType()->isFloatTy() && rightVal->getType()->isDoubleTy())
    leftVal = emitCast(Instruction::FPExt, leftVal, dbl);
  else if (rightVal->getType()->isFloatTy() && leftVal->getType()->isDoubleTy())
    rightVal = emitCast(Instruction::FPExt, rightVal, dbl);
  return emitFloatCompare(op, leftVal, rightVal);
}

Value *CGExprConditional::excuteRelCondExprNumeric(CGExpr &, Value *leftVal,
                                                   CGExpr &, Value *rightVal,
                                                   RelationalConditionType op) {
  return emitIntCompare(op, leftVal, rightVal);
}

// ---------------------------------------------------------------------------
// Character families
// ---------------------------------------------------------------------------

namespace {

bool isZonedOperand(Expression *e) {
  auto *id = dyn_cast<DataIdentifierExpression>(e);
  DataDescription *d = id ? id->getDataDescription() : nullptr;
  return d && !id->getReferenceMod() && d->getUsageType() == USAGE_DISPLAY &&
         d->getDataCategory() == DC_NUMERIC;
}

} // namespace

Value *CGExprConditional::evaluateRelCondExprString(Expression *left,
                                                    Expression *right,
                                                    RelationalConditionType op) {
  std::vector<Value *> args(2, nullptr);
  QmcobOperand *described[2] = {nullptr, nullptr};
  Expression *operands[2] = {left, right};
  for (unsigned i = 0; i < 2; ++i) {
    Expression *e = operands[i];
    if (isZonedOperand(e)) {
      setOperandRelCondExprStringForZoned(e, args, i);
      continue;
    }
    CGExpr rec;
    rec.setIsEvalToString(true);
    // ALL literal: the literal once, which the comparison repeats.
    if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e))
      if (auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(
              fig->getLiteral()))
        if (fig->getFigurativeType() == FT_ALL && lit->getValueLength() > 0)
          rec.setTargetStrlen(static_cast<unsigned>(lit->getValueLength()));
    Value *v = evalLoaded(rec, e);
    if (!v)
      return refuse("comparison operand without value");
    bool convert = rec.getStorageType() != EVS_STRING || rec.isNational();
    described[i] = operandAsString(rec, v, convert);
    args[i] = described[i]->getValue();
  }
  if (!args[0] || !args[1])
    return UndefValue::get(i1Ty());
  // The comparison only reads its descriptors.
  for (unsigned i = 0; i < 2; ++i)
    if (described[i])
      args[i] = described[i]->getReadOnlyValue();
  auto *alphabet = static_cast<SpecialNamesAlphabet *>(
      takeTemp(PredefinedVar::VT_ALPHABET));
  args.push_back(constI32(op));
  args.push_back(alphabet->getValue());
  args.push_back(constI32(figurativeFlag(left, right)));
  return QmcobCompareString().callFunc(args);
}

void CGExprConditional::setOperandRelCondExprStringForZoned(
    Expression *zoned, std::vector<Value *> &args, unsigned index) {
  CGExpr rec;
  rec.setIsEvalToString(true);
  Value *v = evalLoaded(rec, zoned);
  if (!v) {
    codegenInternalError("comparison operand without value");
    return;
  }
  Value *strlen = rec.getStrlen() ? rec.getStrlen() : constI32(0);
  if (strlen->getType() != Type::getInt32Ty(getCtx()))
    strlen = emitIntResize(strlen, 32, false);
  Value *invalid =
      emitICmp(CmpInst::ICMP_EQ, constI32(1), strlen, "check.valid.zoned");
  QmcobOperand *chars = operandAsString(rec, v, true);

  DataDescription *item = itemOf(zoned);
  CGExpr raw;
  Value *addr = raw.getAddressOfExpr(zoned);
  Value *bytes = raw.evaluateExprAlphaCommon(addr, item);
  QmcobOperand *rawOp = operandOf(raw, bytes);
  args[index] = SelectInst::Create(invalid, rawOp->getValue(),
                                   chars->getValue(), "select.result",
                                   currentBlock());
}

Value *CGExprConditional::evaluateRelCondExprDBCS(Expression *left,
                                                  Expression *right,
                                                  RelationalConditionType op) {
  Value *descs[2];
  Expression *operands[2] = {left, right};
  for (unsigned i = 0; i < 2; ++i) {
    CGExpr rec;
    // ZERO is its character here, as for any other figurative constant.
    if (isa<FigurativeLiteralExpression>(operands[i]))
      rec.setIsEvalToString(true);
    Value *v = evalLoaded(rec, operands[i]);
    if (!v)
      return refuse("comparison operand without value");
    DataCategory dc = operands[i]->getDataCategory();
    bool keep = dc == DC_ALPHABETIC || dc == DC_ALPHANUMERIC ||
                dc == DC_ALPHANUMERIC_EDITED || dc == DC_NATIONAL ||
                dc == DC_DBCS || rec.isNational();
    descs[i] = operandAsString(rec, v, !keep)->getValue();
  }
  return QmcobCompareDBCS().callFunc({descs[0], descs[1], constI32(op),
                                      constI32(figurativeFlag(left, right))});
}

namespace {

// A fresh copy of an identifier's subscripts, or null without subscripts.
SubscriptModifier *copySubscripts(SubscriptModifier *s) {
  if (!s || !s->getSubscriptSize())
    return nullptr;
  auto *list = new ExprList();
  for (auto it = s->getSubscriptBegin(); it != s->getSubscriptEnd(); ++it)
    list->push_back(*it);
  return new SubscriptModifier(s, list);
}

void convertEbcdicItem(DataDescription *item, Value *buf, Value *base,
                       SubscriptModifier *subs);

void convertEbcdicGroupItems(DataDescription *group, Value *buf, Value *base,
                             SubscriptModifier *subs) {
  for (auto it = group->getChildrenBegin(); it != group->getChildrenEnd(); ++it)
    convertEbcdicItem(*it, buf, base, copySubscripts(subs));
}

void convertEbcdicElemItem(DataDescription *item, Value *buf, Value *base,
                           SubscriptModifier *subs) {
  if (item->getUsageType() != USAGE_DISPLAY)
    return;
  CGExpr rec;
  Value *addr = rec.getAddressOfDataDescription(item, subs);
  Type *i64 = Type::getInt64Ty(getCtx());
  Value *a = emitCast(Instruction::PtrToInt, addr, i64);
  Value *b = emitCast(Instruction::PtrToInt, base, i64);
  Value *off = emitIntResize(emitBinOp(Instruction::Sub, a, b), 32, false);
  QmcobConvEbcdic().callFunc(
      {buf, constI32(static_cast<int64_t>(item->getAllocSize())), off});
}

void convertEbcdicItem(DataDescription *item, Value *buf, Value *base,
                       SubscriptModifier *subs) {
  if (item->isGroupItem())
    convertEbcdicGroupItems(item, buf, base, subs);
  else
    convertEbcdicElemItem(item, buf, base, subs);
}

// Copies one group into its work buffer; for the ordering operators its
// DISPLAY parts are converted to EBCDIC there.
void copyGroupToBuffer(Expression *e, Value *buf, bool equality) {
  auto *id = cast<DataIdentifierExpression>(e);
  DataDescription *item = id->getDataDescription();
  CGExpr rec;
  rec.setIsEvalToString(true);
  Value *addr = emitToI8Ptr(rec.evaluateExpr(e));
  Value *len = rec.getCurrentSize(item, false);
  llvmMemcpyi32().callFunc(
      {buf, addr, len, constI32(1), ConstantInt::getFalse(getCtx())});
  if (equality)
    return;
  convertEbcdicItem(item, buf, addr, copySubscripts(id->getSubscriptMod()));
}

} // namespace

Value *CGExprConditional::evaluateRelCondExprEbcdicGroup(
    Expression *left, Expression *right, RelationalConditionType op) {
  DataDescription *l = itemOf(left), *r = itemOf(right);
  if (!l || !r)
    return refuse("EBCDIC group comparison without two groups");
  size_t size = std::max(l->getAllocSize(), r->getAllocSize());
  if (size > 32767)
    return refuse("group comparison above 32767 bytes");
  PredefinedVar::VariableTypeID kind =
      size < 255    ? PredefinedVar::VT_STR255
      : size < 4096 ? PredefinedVar::VT_STR4096
                    : PredefinedVar::VT_STR32767;
  Value *buf1 = takeTemp(kind)->loadValue();
  Value *buf2 = takeTemp(kind)->loadValue();
  bool equality = op == RCT_EQUAL || op == RCT_NOT_EQUAL;
  copyGroupToBuffer(left, buf1, equality);
  copyGroupToBuffer(right, buf2, equality);
  int fig = isFigurative(left) ? 1 : isFigurative(right) ? 2 : 0;
  return QmcobCompareHexaString().callFunc(
      {buf1, buf2, constI32(op), constI32(static_cast<int64_t>(size)),
       constI32(fig)});
}

// ---------------------------------------------------------------------------
// Pointer and date-format families
// ---------------------------------------------------------------------------

Value *CGExprConditional::evaluateRelCondExprPointer(Expression *left,
                                                     Expression *right,
                                                     RelationalConditionType op) {
  if (op != RCT_EQUAL && op != RCT_NOT_EQUAL)
    return refuse("Not supported comparison for pointer type");
  Type *i8p = i8PtrTy();
  // The pointer value of one operand.
  auto pointerOf = [&](Expression *e) -> Value * {
    if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
      if (fig->getFigurativeType() != FT_NULL) {
        codegenInternalError("Figurative Constant Must be \"NULL\"");
        return nullptr;
      }
      return ConstantPointerNull::get(cast<PointerType>(i8p));
    }
    if (DataDescription *item = itemOf(e)) {
      CGExpr rec;
      Value *addr = rec.getAddressOfExpr(e);
      Value *slot = emitBitCast(addr, PointerType::getUnqual(i8p));
      return emitLoad(i8p, slot,
                      static_cast<unsigned>(item->getAlignBytes()));
    }
    CGExpr rec;
    Value *v = evalLoaded(rec, e);
    if (!v)
      return nullptr;
    if (v->getType() != i8p)
      v = v->getType()->isPointerTy()
              ? emitBitCast(v, i8p)
              : emitCast(Instruction::IntToPtr, v, i8p);
    return v;
  };
  Value *l = pointerOf(left);
  Value *r = l ? pointerOf(right) : nullptr;
  if (!l || !r)
    return refuse("pointer comparison operand without value");
  return emitIntCompare(op, l, r);
}

Value *CGExprConditional::evaluateRelCondExprDateFormat(
    Expression *left, Expression *right, RelationalConditionType op) {
  Value *descs[2];
  int pattens[2];
  Expression *operands[2] = {left, right};
  for (unsigned i = 0; i < 2; ++i) {
    Expression *e = operands[i];
    CGExpr rec;
    Value *v = evalLoaded(rec, e);
    if (!v)
      return refuse("comparison operand without value");
    QmcobOperand *date = dateOperandOf(rec, v, e);
    if (!date)
      return refuse("comparison operand without value");
    descs[i] = date->getValue();
    DataDescription *item = itemOf(e);
    ClauseDateFormat *df = item ? item->getDateFormat() : nullptr;
    pattens[i] = df ? static_cast<int>(df->getPattenType()) : datevalPatternOf(e);
  }
  int window = CompileOption::getCompileOptionInstance()->getOptionYearwindow();
  return QmcobCompareDate().callFunc({descs[0], descs[1], constI32(op),
                                      constI32(pattens[0]),
                                      constI32(pattens[1]), constI32(window)});
}

// ---------------------------------------------------------------------------
// Sign, class, condition-name and switch conditions
// ---------------------------------------------------------------------------

Value *CGExprConditional::emitSignCondition(SignCondition *cond) {
  SignOperatorType op = cond->getOpType();
  if (op < SOT_POSITIVE || op > SOT_NOT_ZERO)
    return refuse("unreachable!!");
  CGExpr rec;
  Value *v = evalLoaded(rec, cond->getOperand());
  if (!v)
    return refuse("sign condition operand without value");
  if (rec.getStorageType() == EVS_BIGNUM)
    return evaluateSignCondBigNumber(cond->getOperand(), op);

  // Each sign test as the relation of the value to zero.
  static const RelationalConditionType AsRelation[] = {
      RCT_OMITTED,       RCT_GREATER,    RCT_LESS,     RCT_EQUAL,
      RCT_LESS_EQUAL,    RCT_GREATER_EQUAL, RCT_NOT_EQUAL};
  RelationalConditionType rel = AsRelation[op];
  if (isFloatStorage(rec.getStorageType())) {
    // NaN is neither positive, negative nor zero: only the NOT forms hold.
    Value *zero = ConstantFP::get(v->getType(), 0.0);
    if (op >= SOT_NOT_POSITIVE) {
      static const CmpInst::Predicate NotForms[] = {
          CmpInst::FCMP_ULE, CmpInst::FCMP_UGE, CmpInst::FCMP_UNE};
      static const char *NotNames[] = {"compare.fule", "compare.fuge",
                                       "compare.fune"};
      unsigned i = op - SOT_NOT_POSITIVE;
      return new FCmpInst(*currentBlock(), NotForms[i], v, zero, NotNames[i]);
    }
    return emitFloatCompare(rel, v, zero);
  }
  if (!v->getType()->isIntegerTy())
    return refuse("sign condition on a value that is not a number");
  // An unsigned value is never negative, whatever its high bit.
  return emitIntCompare(rel, v, ConstantInt::get(v->getType(), 0),
                        !rec.isSigned());
}

Value *CGExprConditional::evaluateSignCondBigNumber(Expression *operand,
                                                    SignOperatorType op) {
  CGExpr rec;
  Value *v = evalLoaded(rec, operand);
  QmcobOperand *d = operandOf(rec, v);
  return QmcobSigncondBignum().callFunc({d->getValue(), constI32(op)});
}

namespace {

// The runtime reads a zoned item's sign layout from above the usage of a
// class test.
constexpr int SignLayoutUnit = 0x100;
// The longest operand whose NUMERIC test is made in line.
constexpr int InlineNumericBytes = 64;

// NUMERIC of a DISPLAY operand of a constant length (an alphanumeric or
// alphabetic item, a zoned item, a reference-modified one) made in line by
// the runtime's rule, on the operand as its descriptor would describe it;
// null for other operands, left to the runtime.
Value *inlineNumericTest(CGExpr &rec, Value *v, int usage,
                         DataDescription *item) {
  if (usage % SignLayoutUnit != USAGE_DISPLAY || !v->getType()->isPointerTy())
    return nullptr;
  DataCategory category = rec.getDataCategory();
  if (category != DC_NUMERIC && category != DC_ALPHANUMERIC &&
      category != DC_ALPHABETIC)
    return nullptr;
  auto *len = dyn_cast_or_null<ConstantInt>(rec.getStrlen());
  if (!len || len->getSExtValue() < 1 ||
      len->getSExtValue() > InlineNumericBytes)
    return nullptr;
  int size = static_cast<int>(len->getSExtValue());
  int layout = category == DC_NUMERIC && rec.isSigned()
                   ? usage / SignLayoutUnit
                   : -1;
  int digits = size - (layout >= 2);
  if (rec.getDigitNum() >= 1)
    digits = std::min(digits, static_cast<int>(rec.getDigitNum()));
  if (digits < 0)
    return nullptr;
  return emitDisplayNumericTest(v, static_cast<unsigned>(digits), layout,
                                category == DC_NUMERIC ? item : nullptr);
}

} // namespace

Value *CGExprConditional::emitClassCondition(ClassCondition *cond) {
  CGExpr rec;
  rec.setIsEvalToString(true);
  Value *v = rec.evaluateExpr(cond->getLeft());
  if (!v)
    return refuse("class condition operand without value");
  ClassOperatorType type = cond->getType();
  DataDescription *item = itemOf(cond->getLeft());
  int usage = item ? static_cast<int>(item->getUsageType()) : 0;
  // Text of no data item (a function's result) is tested by its
  // characters, as an alphanumeric item's are.
  if (!item && (rec.getDataCategory() == DC_ALPHANUMERIC ||
                rec.getDataCategory() == DC_ALPHABETIC))
    usage = USAGE_DISPLAY;
  auto *ident = dyn_cast<IdentifierExpression>(cond->getLeft());
  if (ident && ident->getReferenceMod()) {
    // A reference-modified item is alphanumeric: its bytes are tested as
    // characters, whatever its item's sign.
    rec.setDataCategory(DC_ALPHANUMERIC);
    rec.setIsSigned(false);
    rec.setDigitNum(0);
    usage = USAGE_DISPLAY;
  } else if (item && usage == USAGE_DISPLAY &&
             item->getDataCategory() == DC_NUMERIC) {
    // The scans look at the item's own bytes, as its evaluation describes
    // them.
    usage += zonedSignLayout(item) * SignLayoutUnit;
  }
  if (type == COT_NUMERIC || type == COT_NOT_NUMERIC)
    if (Value *holds = inlineNumericTest(rec, v, usage, item))
      return type == COT_NUMERIC
                 ? holds
                 : BinaryOperator::CreateNot(holds, "not.numeric",
                                             currentBlock());
  QmcobOperand *d = operandOf(rec, v);
  Value *table = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  if (type == COT_CLASS_NAME || type == COT_NOT_CLASS_NAME) {
    std::string name = "qmcob_class_" + cond->getClassName()->getWordData();
    Value *g = getTop()->lookupSymbol(name, true);
    if (!g)
      return refuse("class table " + name + " not found");
    table = emitBitCast(g, i8PtrTy());
  }
  return QmcobCompareClass().callFunc(
      {d->getValue(), constI32(type), constI32(usage), table});
}

Value *CGExprConditional::emitConditionNameCondition(Condition *c) {
  auto *cond = dyn_cast_or_null<ConditionNameCondition>(c);
  if (!cond)
    return refuse("not a condition-name condition");
  Value *result =
      emitICmp(CmpInst::ICMP_EQ, ConstantInt::getFalse(getCtx()),
               ConstantInt::getTrue(getCtx()), "make.false.val");
  DataIdentifierExpression *ref = cond->getConditionName();
  DataDescription *level88 = ref ? ref->getDataDescription() : nullptr;
  DataDescription *parent = level88 ? level88->getCondNameParent() : nullptr;
  ClauseValue *values = level88 ? level88->getValue() : nullptr;
  if (!parent || !values)
    return refuse("condition name without its variable or values");
  DataIdentifierExpression *var = parent->createExpression(nullptr);
  if (ref->getSubscriptMod())
    var->setSubscriptMod(ref->getSubscriptMod());
  for (auto it = values->getPhraseValBegin(); it != values->getPhraseValEnd();
       ++it) {
    PhraseValue *pv = *it;
    Value *one;
    if (pv->getLiteral2()) {
      Value *lo =
          evaluateRelCondition(var, pv->getLiteral1(), RCT_GREATER_EQUAL, false);
      Value *hi =
          evaluateRelCondition(var, pv->getLiteral2(), RCT_LESS_EQUAL, false);
      one = emitBinOp(Instruction::And, lo, hi, "cond.and");
    } else {
      one = evaluateRelCondition(var, pv->getLiteral1(), RCT_EQUAL, false);
    }
    result = emitBinOp(Instruction::Or, result, one, "cond.or");
  }
  return result;
}

Value *CGExprConditional::emitSwitchCondition(SwitchCondition *cond) {
  ClauseEnvName *env = cond->getEnvClause();
  Word *mnemonic = env ? env->getMnemonicName() : cond->getMnemonicName();
  if (!mnemonic)
    return refuse("switch condition without its SPECIAL-NAMES clause");
  const std::string &name = mnemonic->getWordData();
  Value *g = getTop()->lookupSymbol(name, true);
  if (!g)
    return refuse("switch " + name + " not found");
  Value *v = emitLoad(i1Ty(), g, 1, name + "_value");
  Value *want = cond->isOnCond() ? ConstantInt::getTrue(getCtx())
                                 : ConstantInt::getFalse(getCtx());
  return emitICmp(CmpInst::ICMP_EQ, v, want, "env.compare.ieq");
}

} // namespace qmcob
