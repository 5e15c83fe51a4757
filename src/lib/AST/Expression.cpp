// Literal decoding and the category questions asked of any operand.
#include "AST/Expression.h"
#include "AST/DescriptionData.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

using namespace qmcob;

NumericLiteralExpression::NumericLiteralExpression(Node *node,
                                                   std::string text)
    : LiteralExpression(node, ET_NUMERIC_LITERAL), Data(std::move(text)) {
  // Data keeps the text as written, sign included; decode works on a copy.
  decode();
}

// Form, digit count, scale, exponent, sign and leading zeros of the text.
void NumericLiteralExpression::decode() {
  // All results are reset first, because convertDecimalPoint runs decode a second time on the same
  // object.
  LiteralType = NLT_NONE;
  Scale = DigitsNum = Exponent = ZeroCount = 0;
  Signed = false;
  Positive = true;
  std::string w = Data;
  if (!w.empty() && (w[0] == '+' || w[0] == '-')) {
    Signed = true;
    Positive = w[0] == '+';
    // With the sign gone, the positions and lengths below count digits and the point only. The
    // zero count of 007 is 2, while a lone 0 has none.
    w.erase(0, 1);
  }
  // Leading zeros of the integer part; the last character never counts.
  while (w.size() >= 2 && static_cast<size_t>(ZeroCount) != w.size() - 1 &&
         w[ZeroCount] == '0')
    ++ZeroCount;

  int n = static_cast<int>(w.size());
  size_t dot = w.find('.');
  if (dot == std::string::npos) {
    LiteralType = NLT_INTEGER;
    DigitsNum = n;
    return;
  }
  // The point takes one place of the text: -12.345 is 12.345 here, with n = 6 and d = 2, which
  // gives 5 digits and a scale of 3.
  int d = static_cast<int>(dot);
  size_t exp = w.find_first_of("Ee");
  if (exp == std::string::npos) {
    LiteralType = NLT_FIXED;
    DigitsNum = n - 1;
    Scale = n - 1 - d;
    return;
  }
  // For 1.25E-3, d is 1 and e is 4, so the scale is 2, there are 3 digits and the exponent is -3.
  // Scale and digits describe the mantissa alone; the exponent is not worked into them.
  int e = static_cast<int>(exp);
  LiteralType = NLT_FLOAT;
  Scale = e - d - 1;
  DigitsNum = e - 1;
  long long exponent = std::strtoll(w.c_str() + e + 1, nullptr, 10);
  // An exponent beyond an int saturates; the checker refuses its range.
  Exponent = static_cast<int>(exponent > INT_MAX   ? INT_MAX
                              : exponent < INT_MIN ? INT_MIN
                                                   : exponent);
}

// The comma is the decimal point: 1,25 is the fixed-point 1.25 and 1,5E2
// the floating-point 1.5E2.
void NumericLiteralExpression::convertDecimalPoint(std::string text) {
  // Without a comma the literal stays as first decoded. With one it must be decoded again: 1,25
  // was first taken for an integer of 4 characters, and becomes a fixed-point literal of 3 digits
  // with scale 2.
  size_t comma = text.find(',');
  if (comma == std::string::npos)
    return;
  text[comma] = '.';
  Data = std::move(text);
  decode();
}

NonNumericLiteralExpression::NonNumericLiteralExpression(Node *node,
                                                         std::string text)
    : LiteralExpression(node, ET_NONNUMERIC_LITERAL) {
  std::string s = std::move(text);
  // The prefix may be in either case. The cast to unsigned char is needed because toupper is
  // undefined for negative values, which a plain char may have.
  char first = s.empty() ? '\0' : static_cast<char>(std::toupper(
                                      static_cast<unsigned char>(s[0])));
  switch (first) {
  case 'X':
    LiteralType = NNLT_HEX;
    s.erase(0, 1);
    break;
  case 'Z':
    LiteralType = NNLT_NULL_TERMINATED;
    s.erase(0, 1);
    break;
  case 'G':
    LiteralType = NNLT_DBCS;
    s.erase(0, 1);
    break;
  case 'N': {
    s.erase(0, 1);
    char next = s.empty() ? '\0' : static_cast<char>(std::toupper(
                                       static_cast<unsigned char>(s[0])));
    // The letter after N is looked at before it is removed. For N"..." that character is the quote
    // itself, which must stay for the delimiter step below.
    LiteralType = next == 'X' ? NNLT_NATIONAL_HEX : NNLT_NATIONAL;
    if (next == 'X' || next == 'C')
      s.erase(0, 1);
    break;
  }
  case '\'':
  case '"':
    LiteralType = NNLT_PLAIN;
    break;
  default:
    QM_UNREACHABLE("Wrong NonNumeric literal data.");
  }

  char delim = '"';
  // The opening quote decides the delimiter, so the other kind of quote is plain text inside the
  // literal. A closing quote is removed only if it is there.
  if (!s.empty() && (s[0] == '\'' || s[0] == '"')) {
    delim = s[0];
    s.erase(0, 1);
    if (!s.empty() && s.back() == delim)
      s.pop_back();
  }
  // Each doubled delimiter inside the literal stands for one.
  char prev = ' ';
  // After an erase, s[i] is the character that followed the pair, and it becomes `prev`. So a""b
  // turns into a"b, and four quotes in a row become two. The blank that `prev` starts with keeps
  // the first character from matching.
  for (size_t i = 0; i < s.size(); ++i) {
    if (prev == delim && s[i] == delim)
      s.erase(i, 1);
    if (i < s.size())
      prev = s[i];
  }
  Data = std::move(s);
  // Counts the bytes of the text after quotes are resolved. Hexadecimal digits are not converted
  // here, so X"C1" has length 2.
  Length = static_cast<int>(Data.size());
}

DataCategory FigurativeLiteralExpression::getDataCategory() const {
  switch (FigType) {
  case FT_ZERO:
    return DC_NUMERIC;
  case FT_SPACE:
  case FT_HIGH_VALUE:
  case FT_LOW_VALUE:
  case FT_QUOTE:
    return DC_ALPHANUMERIC;
  case FT_ALL:
    QM_ASSERT(Literal, "Invalid type of figurative constant.");
    // The qualified call runs the general switch on the literal's own kind, so ALL with a national
    // literal is DC_NATIONAL.
    return Literal->Expression::getDataCategory();
  case FT_NULL:
    return DC_POINTER;
  default:
    QM_UNREACHABLE("Invalid type of figurative constant.");
  }
}

// Categories of the special registers, in SpecialRegisterType order.
static const DataCategory SpecialRegisterCategories[] = {
    DC_NONE,
#define QMCOB_SPECIAL_REGISTER(E, Name, Category) Category,
#include "AST/SpecialRegisters.def"
};

DataCategory SpecialRegisterIdentifierExpression::getDataCategory() const {
  const size_t count =
      sizeof(SpecialRegisterCategories) / sizeof(SpecialRegisterCategories[0]);
  // The range is tested before the table is indexed. The leading DC_NONE of the table holds the
  // place of SR_NONE.
  if (Register == SR_NONE || Register >= count ||
      SpecialRegisterCategories[Register] == DC_NONE)
    QM_UNREACHABLE("Invalid Special Register Type");
  return SpecialRegisterCategories[Register];
}

// The data item of a data identifier, which the checker must have resolved.
static const DataDescription *resolvedItem(const Expression *e) {
  const DataDescription *d =
      static_cast<const DataIdentifierExpression *>(e)->getDataDescription();
  QM_ASSERT(d, "Can not find DataDescription from Expression.");
  return d;
}

// Each case casts by ExprType without a check, so that field must agree with the object's real
// class. Kinds not listed must not be asked for a category.
DataCategory Expression::getDataCategory() const {
  switch (ExprType) {
  case ET_NUMERIC_LITERAL:
  case ET_ARITHMETIC:
    return DC_NUMERIC;
  case ET_NONNUMERIC_LITERAL:
    switch (static_cast<const NonNumericLiteralExpression *>(this)
                ->getLiteralType()) {
    case NNLT_NATIONAL:
    case NNLT_NATIONAL_HEX:
      return DC_NATIONAL;
    case NNLT_DBCS:
      return DC_DBCS;
    default:
      return DC_ALPHANUMERIC;
    }
  case ET_FIGURATIVE_LITERAL:
    return static_cast<const FigurativeLiteralExpression *>(this)
        ->getDataCategory();
  case ET_DATA_IDENTIFIER:
    // A reference modification makes even a numeric item alphanumeric. It is tested first, so the
    // item need not be resolved in that case.
    if (static_cast<const DataIdentifierExpression *>(this)->getReferenceMod())
      return DC_ALPHANUMERIC;
    return resolvedItem(this)->getDataCategory();
  case ET_FUNCTION_IDENTIFIER:
    return static_cast<const FunctionIdentifierExpression *>(this)
        ->getDataCategory();
  case ET_SPECIAL_REGISTER:
    return static_cast<const SpecialRegisterIdentifierExpression *>(this)
        ->getDataCategory();
  default:
    QM_UNREACHABLE("Can not get DataCategory from Current Expression.");
  }
}

// Judges by kind and description, not by value. Arithmetic and functions count as integers without
// a look at their operands, and ZERO is the only figurative constant that does.
bool Expression::isInteger() const {
  switch (ExprType) {
  case ET_NUMERIC_LITERAL:
    return static_cast<const NumericLiteralExpression *>(this)
               ->getLiteralType() == NLT_INTEGER;
  case ET_NONNUMERIC_LITERAL:
    return false;
  case ET_FIGURATIVE_LITERAL:
    return static_cast<const FigurativeLiteralExpression *>(this)
               ->getFigurativeType() == FT_ZERO;
  case ET_ARITHMETIC:
  case ET_FUNCTION_IDENTIFIER:
    return true;
  case ET_DATA_IDENTIFIER: {
    // P positions right of the digits (9P, 99PP) scale an integer by a
    // power of ten: no digit position stands right of the decimal point.
    const DataDescription *d = resolvedItem(this);
    // 9(3)V99 has scale 2 and is no integer, while 9(3) with scale 0 is one.
    return d->getDataCategory() == DC_NUMERIC && d->getPicture() &&
           d->getPicture()->getScale() <= 0;
  }
  case ET_SPECIAL_REGISTER:
    return static_cast<const SpecialRegisterIdentifierExpression *>(this)
               ->getDataCategory() == DC_NUMERIC;
  default:
    QM_UNREACHABLE("Can not get Integer from Current Expression.");
  }
}

// Narrower than isInteger in what it accepts: an arithmetic expression ends in the default case,
// so callers must sort those out first.
bool Expression::isExternalFloatingPoint() const {
  switch (ExprType) {
  case ET_NUMERIC_LITERAL:
    return static_cast<const NumericLiteralExpression *>(this)
               ->getLiteralType() == NLT_FLOAT;
  case ET_NONNUMERIC_LITERAL:
  case ET_FIGURATIVE_LITERAL:
  case ET_FUNCTION_IDENTIFIER:
  case ET_SPECIAL_REGISTER:
    return false;
  case ET_DATA_IDENTIFIER:
    return getDataCategory() == DC_EXTERNAL_FLOATING_POINT;
  default:
    QM_UNREACHABLE("Can not get FloatingPoint from Current Expression.");
  }
}

// The number of decimal places an operand brings to a comparison, found by walking down arithmetic
// expressions. A missing operand brings none.
unsigned qmcob::comparedPlacesOf(const Expression *e) {
  if (!e)
    return 0;
  if (auto *arith = llvm::dyn_cast<ArithmeticExpression>(e)) {
    unsigned places = comparedPlacesOf(arith->getOperand1());
    switch (arith->getArithmeticExprType()) {
    case AET_DIV:
    case AET_REM:
    case AET_POW:
      // For division, remainder and power the second operand adds no places: an item with 1 place
      // divided by 1.25 gives 1, while the sum of the two gives 2.
      return places;
    default:
      return std::max(places, comparedPlacesOf(arith->getOperand2()));
    }
  }
  // This scale is the fallback; a numeric literal or an item with a PICTURE replaces it with its
  // own. A floating-point literal such as 1.25E2 gives 2, as its exponent is not counted.
  int scale = static_cast<int>(e->getSrcScale());
  if (auto *lit = llvm::dyn_cast<NumericLiteralExpression>(e)) {
    scale = lit->getScale();
  } else if (auto *id = llvm::dyn_cast<DataIdentifierExpression>(e)) {
    // An unresolved item is allowed here and keeps the fallback scale, unlike in getDataCategory,
    // which asserts that it is resolved.
    const DataDescription *d = id->getDataDescription();
    if (d && d->getPicture())
      scale = d->getPicture()->getScale();
  }
  // A negative scale, as of 99PP, means no decimal places. Cast without this test it would become
  // a huge unsigned number.
  return scale < 0 ? 0u : static_cast<unsigned>(scale);
}

// The side with more places decides, so comparing an item of 2 places with one of 3 gives 3.
unsigned qmcob::comparedPlacesOf(const Expression *left,
                                 const Expression *right) {
  return std::max(comparedPlacesOf(left), comparedPlacesOf(right));
}
