// The expression dispatch, literals and figurative constants, and the
// current size of items that contain OCCURS DEPENDING ON tables.
#include "CGDeclUtil.h"
#include "CGExprUtil.h"
#include "DecimalText.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

using namespace llvm;

namespace qmcob {

// Storage bytes of a binary integer, indexed by its digit count: 1 to 4 digits take 2 bytes, 5 to
// 9 take 4 and 10 upward take 8. The unsigned table reaches 19 digits because nineteen nines still
// fit an unsigned 64-bit integer. Nothing checks the index, so a caller must test the digit count
// first.
const unsigned unsignedBinarySize[20] = {0, 2, 2, 2, 2, 4, 4, 4, 4, 4,
                                         8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
// Ends at 18 digits, one earlier than the unsigned table: nineteen nines exceed the signed 64-bit
// maximum of about 9.22 * 10^18.
const unsigned signedBinarySize[19] = {0, 2, 2, 2, 2, 4, 4, 4, 4, 4,
                                       8, 8, 8, 8, 8, 8, 8, 8, 8};
// Entry n is 10 to the power n. 10^18 is the largest power a signed 64-bit integer holds, so a
// scale difference used as an index must lie between 0 and 18.
const std::int64_t exp10LL[19] = {1LL,
                                  10LL,
                                  100LL,
                                  1000LL,
                                  10000LL,
                                  100000LL,
                                  1000000LL,
                                  10000000LL,
                                  100000000LL,
                                  1000000000LL,
                                  10000000000LL,
                                  100000000000LL,
                                  1000000000000LL,
                                  10000000000000LL,
                                  100000000000000LL,
                                  1000000000000000LL,
                                  10000000000000000LL,
                                  100000000000000000LL,
                                  1000000000000000000LL};

// The result has two halves: the returned value, and the fields of this record (storage, category,
// scale, length) that the chosen handler sets to say how to read it. A caller needs both, and must
// take null as no value generated.
Value *CGExpr::evaluateExpr(Expression *expr) {
  if (!expr) {
    codegenInternalError("an absent expression");
    return nullptr;
  }
  Value *v = nullptr;
  switch (expr->getExprType()) {
  case ET_NUMERIC_LITERAL:
    v = evaluateExprNumericLiteral(cast<NumericLiteralExpression>(expr));
    break;
  case ET_NONNUMERIC_LITERAL:
    v = evaluateExprNonNumericLiteral(cast<NonNumericLiteralExpression>(expr));
    break;
  case ET_FIGURATIVE_LITERAL:
    v = evaluateExprFigurative(cast<FigurativeLiteralExpression>(expr));
    break;
  case ET_ARITHMETIC:
    v = evaluateExprArith(cast<ArithmeticExpression>(expr));
    break;
  case ET_DATA_IDENTIFIER:
    v = evaluateExprDataIdentifier(cast<DataIdentifierExpression>(expr));
    break;
  case ET_FUNCTION_IDENTIFIER:
    v = evaluateExprIntrinsicFunction(cast<FunctionIdentifierExpression>(expr));
    break;
  case ET_SPECIAL_REGISTER:
    v = evaluateExprSpecialRegister(
        cast<SpecialRegisterIdentifierExpression>(expr));
    break;
  default:
    codegenInternalError("evaluating an expression of kind " +
                         std::to_string(expr->getExprType()));
    return nullptr;
  }
  // Reference modification comes last because it starts from the value the handler produced. A
  // handler that failed leaves v null, and the step is skipped.
  auto *ident = dyn_cast<IdentifierExpression>(expr);
  if (v && ident && ident->getReferenceMod())
    v = evaluateReferenceModifier(ident, v);
  return v;
}

// --- Literals ---------------------------------------------------------------

Value *CGExpr::evaluateExprNumericLiteral(NumericLiteralExpression *lit) {
  switch (lit->getLiteralType()) {
  case NLT_INTEGER:
  case NLT_FIXED:
    return evaluateExprFixedLiteral(lit);
  case NLT_FLOAT:
    return evaluateExprFloatLiteral(lit);
  default:
    codegenInternalError("a numeric literal of form " +
                         std::to_string(lit->getLiteralType()));
    return nullptr;
  }
}

// A literal in its character form, as written.
static Value *literalAsText(CGExpr &rec, const std::string &text) {
  rec.setDataCategory(DC_ALPHANUMERIC);
  rec.setStorageType(EVS_STRING);
  // The length comes from the string's size and not from a terminator, so NUL bytes inside the
  // text count.
  rec.setStrlen(constI32(static_cast<std::int64_t>(text.size())));
  return LiteralPool::getLiteralPool()->lookup(text);
}

// A numeric literal's characters as the program writes them: with
// DECIMAL-POINT IS COMMA its decimal point is a comma (1,5).
static std::string numericLiteralText(const NumericLiteralExpression *lit) {
  // This is a copy, so changing the point leaves the literal in the tree as it was.
  std::string text = lit->getData();
  if (getTop()->getIsDecimalPointComma())
    std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// Yields characters when text is wanted, an integer constant for up to 18 digits, and otherwise a
// decimal number that the generated program builds at run time.
Value *CGExpr::evaluateExprFixedLiteral(NumericLiteralExpression *lit) {
  if (EvalToString)
    return literalAsText(*this, numericLiteralText(lit));
  DigitNum = static_cast<unsigned>(lit->getDigitsNum());
  Scale = lit->getScale();
  Category = DC_NUMERIC;
  Signed = true;
  // A literal of 5 digits takes 4 bytes and becomes an i32 constant; one of 12 digits takes 8 and
  // becomes an i64. The position of the decimal point is kept in Scale, apart from the value.
  if (DigitNum < 19) {
    unsigned bytes = unsignedBinarySize[DigitNum];
    Storage = bytes == 2 ? EVS_INT16 : bytes == 4 ? EVS_INT32 : EVS_INT64;
    return constInt(bytes * 8, CGDecl::getInt64FromNumericLiteral(lit));
  }
  DecimalText d = DecimalText::fromLiteral(lit).aligned(lit->getScale());
  // Only a sign and digits go into the string, with no decimal point, since Scale already records
  // its place. The NUL ends the C string that the conversion call reads.
  std::string text = (d.Negative ? "-" : "") + d.Digits + std::string(1, '\0');
  BigNumVar *dec = takeBigNum();
  QmcobConvCStringToDecNumber().callFunc(
      {dec->loadValue(), LiteralPool::getLiteralPool()->lookup(text)});
  Storage = EVS_BIGNUM;
  return dec->loadValue();
}

Value *CGExpr::evaluateExprFloatLiteral(NumericLiteralExpression *lit) {
  if (EvalToString)
    return literalAsText(*this, numericLiteralText(lit));
  // Marks the constant as a value already at hand, so that a caller which loads addresses does not
  // try to load it.
  EvaluateType = EVT_LOADED;
  Category = DC_EXTERNAL_FLOATING_POINT;
  Storage = EVS_DOUBLE;
  return ConstantFP::get(Type::getDoubleTy(getCtx()),
                         DecimalText::floatValue(lit));
}

Value *CGExpr::evaluateExprNonNumericLiteral(NonNumericLiteralExpression *lit) {
  NonNumericLiteralType kind = lit->getLiteralType();
  // The range test relies on NNLT_NATIONAL_HEX being the last accepted kind in the enumeration.
  if (kind == NNLT_NONE || kind > NNLT_NATIONAL_HEX) {
    codegenInternalError("a nonnumeric literal of kind " +
                         std::to_string(kind));
    return nullptr;
  }
  std::string bytes = literalBytes(lit);
  // Appended before the length is taken, so the terminator is part of the literal: AB gets a
  // length of 3.
  if (kind == NNLT_NULL_TERMINATED)
    bytes += '\0';
  // The text helper called next sets the alphanumeric category for national literals too, so this
  // flag is what tells them apart.
  National = kind == NNLT_NATIONAL || kind == NNLT_NATIONAL_HEX;
  Value *v = literalAsText(*this, bytes);
  return emitToI8Ptr(v);
}

Value *CGExpr::findHighLowValue(bool high) {
  return constInt(8, CGDecl().findHighLowValue(high));
}

// Takes one of three ways: a run-time fill when the receiver's length is a generated value, a
// plain integer for ZERO when neither text nor a length is asked for, or else a constant string
// built now. A TargetStrlen of 0 means that no length was given.
Value *CGExpr::evaluateExprFigurative(FigurativeLiteralExpression *fig) {
  FigurativeType code = fig->getFigurativeType();
  unsigned n = TargetStrlen;
  auto *allLit =
      dyn_cast_or_null<NonNumericLiteralExpression>(fig->getLiteral());
  bool nationalAll =
      code == FT_ALL && allLit &&
      (allLit->getLiteralType() == NNLT_NATIONAL ||
       allLit->getLiteralType() == NNLT_NATIONAL_HEX);

  if (TargetStrlenValue) {
    // The receiver's length is known at run time only: the runtime fills.
    PredefinedVar *buf =
        takeTemp(n < 32768 ? PredefinedVar::VT_STR32767
                           : PredefinedVar::VT_STR4194304);
    // Stays a null pointer with length 0 for constants other than HIGH-VALUE, LOW-VALUE and ALL
    // with a literal; for those the code alone tells the runtime what to fill with.
    Value *literal = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
    size_t literalLength = 0;
    LiteralPool *pool = LiteralPool::getLiteralPool();
    if (code == FT_HIGH_VALUE || code == FT_LOW_VALUE) {
      std::string one(1, static_cast<char>(
                             CGDecl().findHighLowValue(code == FT_HIGH_VALUE)));
      // The added NUL only terminates the pooled string; the length passed to the runtime stays 1.
      literal = pool->lookup(one + std::string(1, '\0'));
      literalLength = 1;
    } else if (code == FT_ALL && allLit) {
      // The length goes with the text, which may hold NUL bytes.
      std::string text = literalBytes(allLit);
      literalLength = text.size();
      literal = pool->lookup(text + std::string(1, '\0'));
      National = nationalAll;
    }
    // The fill stays inside the temporary whatever the run-time length; a
    // negative length fills nothing.
    unsigned bound = n < 32768 ? 32767u : 4194304u;
    Value *len = TargetStrlenValue;
    Value *limit = ConstantInt::get(len->getType(), bound);
    Value *none = ConstantInt::get(len->getType(), 0);
    IRBuilder<> b(currentBlock());
    // Both comparisons are signed. With a bound of 32767, a length of 40000 becomes 32767 and one
    // of -5 becomes 0; an unsigned comparison would turn -5 into the full bound.
    len = b.CreateSelect(b.CreateICmpSGT(len, limit), limit, len, "fill.len");
    len = b.CreateSelect(b.CreateICmpSLT(len, none), none, len, "fill.len");
    QmcobGetFigConstant().callFunc(
        {len, constI32(code), buf->loadValue(), literal,
         constI32(static_cast<std::int64_t>(literalLength))});
    // Records the clamped length, so later code sees no more bytes than the fill was asked to
    // write.
    Strlen = len;
    Category = DC_ALPHANUMERIC;
    Storage = EVS_STRING;
    return buf->loadValue();
  }

  if (code == FT_NONE || code == FT_NULL || code > FT_ALL) {
    codegenInternalError("a figurative constant of code " +
                         std::to_string(code));
    return nullptr;
  }
  // With a receiver length of 5, or when text is wanted, ZERO skips this branch and is built as
  // characters below.
  if (code == FT_ZERO && !EvalToString && n == 0) {
    Category = DC_NUMERIC;
    Storage = EVS_INT32;
    DigitNum = 1;
    Scale = 0;
    return constI32(0);
  }
  if (fig->getIsNational()) {
    // Without a length the constant is one character long: 2 bytes if national, 1 otherwise.
    if (n == 0)
      n = 2;
    Category = DC_NATIONAL;
    National = true;
  } else {
    if (n == 0)
      n = 1;
    Category = DC_ALPHANUMERIC;
    National = nationalAll;
  }
  // An odd national length yields whole characters: the length is rounded
  // down to the bytes built.
  std::string bytes = CGDecl().getStringForDisplayFiguLiteral(fig, n);
  Storage = EVS_STRING;
  // Uses the size of the built string rather than n, since the two differ for an odd national
  // length: 5 gives 4.
  Strlen = constI32(static_cast<std::int64_t>(bytes.size()));
  return LiteralPool::getLiteralPool()->lookup(bytes);
}

// --- Current size -----------------------------------------------------------

namespace {
// Remembers layout answers by item address. They hold only while the items exist and keep their
// layout, because a new item at a reused address would get the old answer.
struct LayoutFacts {
  std::unordered_map<const DataDescription *, bool> Odo;
  std::unordered_map<const DataDescription *, size_t> Size;
};
LayoutFacts &layoutFacts() {
  static LayoutFacts facts;
  return facts;
}
} // namespace

bool containsOdo(const DataDescription *item) {
  auto found = layoutFacts().Odo.try_emplace(item, false);
  // The iterator is used again after the computation returns, so checkContainsOdo must not add
  // entries to this map: a rehash would invalidate it.
  if (found.second)
    found.first->second = item->checkContainsOdo();
  return found.first->second;
}

size_t fixedAllocSize(const DataDescription *item) {
  auto found = layoutFacts().Size.try_emplace(item, 0);
  if (found.second)
    found.first->second = item->getAllocSize();
  return found.first->second;
}

// Must run before items are freed or laid out anew. Both maps go together, as they describe the
// same items.
void resetLayoutFacts() {
  layoutFacts().Odo.clear();
  layoutFacts().Size.clear();
}

Value *CGExpr::getCurrentSize(DataDescription *item, bool maxForOwnOdo) {
  return getCurrentSize(item, item, maxForOwnOdo);
}

// Gives the size of one occurrence; the enclosing group multiplies by the count. The root is the
// item first asked about and passes unchanged through the recursion, so that nested tables can
// tell whether their counter lies within it.
Value *CGExpr::getCurrentSize(DataDescription *item, DataDescription *root,
                              bool maxForOwnOdo) {
  if (!containsOdo(item))
    return constI32(static_cast<std::int64_t>(fixedAllocSize(item)));
  if (item->isGroupItem())
    return getCurrentSizeGroup(item, maxForOwnOdo, root);
  return getCurrentSizeElem(item);
}

Value *CGExpr::getCurrentSizeElem(DataDescription *item) {
  Type *ty = item->getItemElemType();
  const DataLayout *dl = getTop()->getDataLayout();
  if (!ty || !dl)
    return constI32(static_cast<std::int64_t>(item->getElemAllocSize()));
  return constI32(static_cast<std::int64_t>(dl->getTypeAllocSize(ty)));
}

// Whether `ancestor` is above `item`.
static bool isInside(DataDescription *item, DataDescription *ancestor) {
  for (DataDescription *p = item ? item->getParent() : nullptr; p;
       p = p->getParent())
    if (p == ancestor)
      return true;
  return false;
}

// Emits code that adds up the children. Take a 4-byte field and a 3-byte entry occurring up to 10
// times depending on a counter that holds 2: the size is 4 + 3 * 2 = 10. If maxForOwnOdo is set
// and the counter lies inside the root, it is 4 + 3 * 10 = 34.
Value *CGExpr::getCurrentSizeGroup(DataDescription *group, bool maxForOwnOdo,
                                   DataDescription *root) {
  Value *total = constI32(0);
  for (auto it = group->getChildrenBegin(), end = group->getChildrenEnd();
       it != end; ++it) {
    DataDescription *child = *it;
    Value *part;
    // Storage shared through REDEFINES is counted once: the redefined item stands for it with the
    // maximum size, and the items redefining it are skipped below.
    if (child->isRedefineObject()) {
      part = constI32(static_cast<std::int64_t>(child->getMaxAllocSize(child)));
    } else if (child->isRedefineSubject() || child->getLevelNum() == 66 ||
               child->getLevelNum() == 88) {
      // Level 66 renames existing storage and level 88 names a condition, so neither adds bytes.
      continue;
    } else if (!containsOdo(child)) {
      // A fixed child counts with all its occurrences.
      part = constI32(static_cast<std::int64_t>(fixedAllocSize(child) *
                                                occursMax(*child)));
    } else {
      part = getCurrentSize(child, root, maxForOwnOdo);
      if (ClauseOccurs *o = child->getOccurs()) {
        Expression *countExpr = o->getOdoName();
        // A counter inside the root may itself be overwritten when the root is filled, so its
        // present value cannot be relied on for the size; the maximum replaces it when the caller
        // asks.
        if (countExpr && maxForOwnOdo &&
            isInside(o->getOdoName()->getDataDescription(), root))
          countExpr = nullptr;
        // A table without DEPENDING ON also arrives here when a variable table is nested in it,
        // and it counts with its maximum.
        Value *count = countExpr ? evaluateOccursCount(child)
                                 : constI32(o->getMax());
        if (!count)
          return nullptr;
        part = emitBinOp(Instruction::Mul, part, count);
      }
    }
    total = emitBinOp(Instruction::Add, part, total);
  }
  return total;
}

} // namespace qmcob
