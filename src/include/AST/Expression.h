// Operands of statements and conditions: the expression base with its kind,
// literals, figurative constants, arithmetic expressions, the polymorphic
// identifier expressions and the subscript and reference modifiers.
#ifndef QMCOB_AST_EXPRESSION_H
#define QMCOB_AST_EXPRESSION_H

#include "AST/DataEnums.h"
#include "AST/Node.h"

namespace qmcob {

class DataDescription;
class FileDescription;
class ReportDescription;
class ReferenceModifier;
class SubscriptModifier;

enum ExpressionType : std::uint32_t {
  ET_NONE = 0,
  ET_NUMERIC_LITERAL = 1,
  ET_NONNUMERIC_LITERAL = 2,
  ET_FIGURATIVE_LITERAL = 3,
  ET_ARITHMETIC = 4,
  ET_DATA_IDENTIFIER = 5,
  ET_FILE_IDENTIFIER = 6,
  ET_FUNCTION_IDENTIFIER = 7,
  ET_SPECIAL_REGISTER = 8,
  ET_ABBR_RELATION_COMBINED = 9,
  ET_REPORT_IDENTIFIER = 10
};

enum NumericLiteralType : std::uint32_t {
  NLT_NONE = 0,
  NLT_INTEGER = 1, // no decimal point
  NLT_FIXED = 2,   // decimal point, no exponent
  NLT_FLOAT = 3    // decimal point and exponent
};

enum NonNumericLiteralType : std::uint32_t {
  NNLT_NONE = 0,
  NNLT_PLAIN = 1,
  NNLT_HEX = 2,             // X'..'
  NNLT_NULL_TERMINATED = 3, // Z'..'
  NNLT_DBCS = 4,            // G'..'
  NNLT_NATIONAL = 5,        // N'..', NC'..'
  NNLT_NATIONAL_HEX = 6     // NX'..'
};

enum FigurativeType : std::uint32_t {
  FT_NONE = 0,
  FT_ZERO = 1,
  FT_SPACE = 2,
  FT_HIGH_VALUE = 3,
  FT_LOW_VALUE = 4,
  FT_QUOTE = 5,
  FT_ALL = 6,
  FT_NULL = 7,
  FT_SYMBOLIC = 8 // a symbolic character, resolved by the checker
};

enum ArithmeticExprType : std::uint32_t {
  AET_NONE = 0,
  AET_UNARY_PLUS = 1,
  AET_UNARY_MINUS = 2,
  AET_ADD = 3,
  AET_SUB = 4,
  AET_MUL = 5,
  AET_DIV = 6,
  AET_REM = 7,
  AET_POW = 8
};

enum IntrinsicType : std::uint32_t {
  FN_NONE = 0,
#define QMCOB_INTRINSIC(E, Name) E,
#include "AST/Intrinsics.def"
};

enum SpecialRegisterType : std::uint32_t {
  SR_NONE = 0,
#define QMCOB_SPECIAL_REGISTER(E, Name, Category) E,
#include "AST/SpecialRegisters.def"
};

class Expression : public Node {
public:
  Expression(Node *node, ExpressionType type) : Node(node), ExprType(type) {}

  ExpressionType getExprType() const { return ExprType; }
  unsigned getSrcDigitNum() const { return SrcDigitNum; }
  void setSrcDigitNum(unsigned n) { SrcDigitNum = n; }
  unsigned getSrcScale() const { return SrcScale; }
  void setSrcScale(unsigned n) { SrcScale = n; }

  // The data category of the operand, by kind.
  DataCategory getDataCategory() const;
  // Whether the operand is an integer.
  bool isInteger() const;
  // Whether the operand is external floating point.
  bool isExternalFloatingPoint() const;

private:
  ExpressionType ExprType;
  std::uint32_t SrcDigitNum = 0;
  std::uint32_t SrcScale = 0;
};

// The scale a value computed from `e` is wanted at: its source scale. An
// item with PICTURE P positions right of its digits has a negative scale
// (held in the unsigned field) and is an integer, so it asks for scale 0:
// its value is what its integer places hold, never a larger scale than any
// other operand's.
inline unsigned wantedScaleOf(const Expression *e) {
  int s = static_cast<int>(e->getSrcScale());
  return s < 0 ? 0u : static_cast<unsigned>(s);
}

// The decimal places a relation condition keeps in the quotients of its
// operands (each quotient keeps at least these, truncated): the most places
// of any operand of `e` other than a divisor or an exponent, an item scaled
// by P counting as 0. Read from the items' and literals' own scales, so that
// the scale the checker aligns an operand to does not count.
unsigned comparedPlacesOf(const Expression *e);
// The same over both operands of a relation.
unsigned comparedPlacesOf(const Expression *left, const Expression *right);

class LiteralExpression : public Expression {
public:
  LiteralExpression(Node *node, ExpressionType type) : Expression(node, type) {}
  static bool classof(const Expression *e) {
    ExpressionType t = e->getExprType();
    return t == ET_NUMERIC_LITERAL || t == ET_NONNUMERIC_LITERAL ||
           t == ET_FIGURATIVE_LITERAL;
  }
};

class NumericLiteralExpression : public LiteralExpression {
public:
  // Decodes the literal text (sign included) as written.
  NumericLiteralExpression(Node *node, std::string text);

  std::string getData() const { return Data; }
  void setData(std::string s) { Data = std::move(s); }
  NumericLiteralType getLiteralType() const { return LiteralType; }
  int getScale() const { return Scale; }
  void setScale(int s) { Scale = s; }
  int getDigitsNum() const { return DigitsNum; }
  int getExponent() const { return Exponent; }
  int getZeroCount() const { return ZeroCount; }
  bool isSigned() const { return Signed; }
  bool isPositive() const { return Positive; }

  // Re-decodes the text written with a decimal comma (fixed or floating).
  void convertDecimalPoint(std::string text);

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_NUMERIC_LITERAL;
  }

private:
  void decode();

  std::string Data;
  NumericLiteralType LiteralType = NLT_NONE;
  std::int32_t Scale = 0;
  std::int32_t DigitsNum = 0;
  std::int32_t Exponent = 0;
  bool Signed = false;
  bool Positive = true;
  std::int32_t ZeroCount = 0;
};

class NonNumericLiteralExpression : public LiteralExpression {
public:
  // Decodes the literal text with its prefix letters and delimiters.
  NonNumericLiteralExpression(Node *node, std::string text);

  std::string getData() const { return Data; }
  NonNumericLiteralType getNonNumericLiteralType() const { return LiteralType; }
  NonNumericLiteralType getLiteralType() const { return LiteralType; }
  int getLength() const { return Length; }
  // The characters the literal stands for: a hexadecimal literal gives one
  // character for two digits (four for a national one).
  int getValueLength() const {
    if (LiteralType == NNLT_HEX)
      return (Length + 1) / 2;
    if (LiteralType == NNLT_NATIONAL_HEX)
      return (Length + 3) / 4;
    return Length;
  }

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_NONNUMERIC_LITERAL;
  }

private:
  std::string Data;
  std::int32_t Length = 0;
  NonNumericLiteralType LiteralType = NNLT_NONE;
};

class FigurativeLiteralExpression : public LiteralExpression {
public:
  FigurativeLiteralExpression(Node *node, FigurativeType type,
                              LiteralExpression *literal)
      : LiteralExpression(node, ET_FIGURATIVE_LITERAL), FigType(type),
        Literal(literal) {}

  FigurativeType getFigurativeType() const { return FigType; }
  void setFigurativeType(FigurativeType t) { FigType = t; }
  LiteralExpression *getLiteral() const { return Literal; }
  void setLiteral(LiteralExpression *l) { Literal = l; }
  void setSymbolName(std::string s) { SymbolName = std::move(s); }
  std::string getSymbolName() const { return SymbolName; }
  void setIsNational(bool b) { IsNational = b; }
  bool getIsNational() const { return IsNational; }

  DataCategory getDataCategory() const;

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_FIGURATIVE_LITERAL;
  }

private:
  FigurativeType FigType;
  LiteralExpression *Literal;
  std::string SymbolName;
  bool IsNational = false;
};

class ArithmeticExpression : public Expression {
public:
  ArithmeticExpression(Node *node, ArithmeticExprType op, Expression *lhs,
                       Expression *rhs, bool doubleReturn)
      : Expression(node, ET_ARITHMETIC), Op(op), Operand1(lhs), Operand2(rhs),
        DoubleReturn(doubleReturn) {}

  ArithmeticExprType getArithmeticExprType() const { return Op; }
  Expression *getOperand1() const { return Operand1; }
  Expression *getOperand2() const { return Operand2; }
  bool isDoubleReturn() const { return DoubleReturn; }
  void setDoubleReturn(bool b) { DoubleReturn = b; }

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_ARITHMETIC;
  }

private:
  ArithmeticExprType Op;
  Expression *Operand1;
  Expression *Operand2;
  bool DoubleReturn;
};

// The operands that name something declared in the program. The only
// polymorphic AST classes: any identifier answers its data item and its
// reference modifier.
class IdentifierExpression : public Expression {
public:
  IdentifierExpression(Node *node, ExpressionType type)
      : Expression(node, type) {}
  virtual ~IdentifierExpression() {}
  virtual DataDescription *getDataDescription() const = 0;
  virtual ReferenceModifier *getReferenceMod() const = 0;

  static bool classof(const Expression *e) {
    ExpressionType t = e->getExprType();
    return t == ET_DATA_IDENTIFIER || t == ET_FILE_IDENTIFIER ||
           t == ET_FUNCTION_IDENTIFIER || t == ET_SPECIAL_REGISTER ||
           t == ET_REPORT_IDENTIFIER;
  }
};

class DataIdentifierExpression : public IdentifierExpression {
public:
  DataIdentifierExpression(Node *node, QualifiedWord *name,
                           SubscriptModifier *subscripts,
                           ReferenceModifier *refMod)
      : IdentifierExpression(node, ET_DATA_IDENTIFIER), QualWord(name),
        SubscriptMod(subscripts), RefMod(refMod) {}

  QualifiedWord *getQualifiedWord() const { return QualWord; }
  void setQualifiedWord(QualifiedWord *q) { QualWord = q; }
  SubscriptModifier *getSubscriptMod() const { return SubscriptMod; }
  void setSubscriptMod(SubscriptModifier *s) { SubscriptMod = s; }
  ReferenceModifier *getReferenceMod() const override { return RefMod; }
  DataDescription *getDataDescription() const override { return Desc; }
  void setDataDescription(DataDescription *d) { Desc = d; }
  bool getTreatGroup() const { return TreatGroup; }
  void setTreatGroup(bool b) { TreatGroup = b; }

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_DATA_IDENTIFIER;
  }

private:
  QualifiedWord *QualWord;
  SubscriptModifier *SubscriptMod;
  ReferenceModifier *RefMod;
  DataDescription *Desc = nullptr;
  bool TreatGroup = false;
};

class FileIdentifierExpression : public IdentifierExpression {
public:
  FileIdentifierExpression(Node *node, Word *fileName)
      : IdentifierExpression(node, ET_FILE_IDENTIFIER), FileName(fileName) {}

  Word *getFileName() const { return FileName; }
  FileDescription *getFileDescription() const { return FileDesc; }
  void setFileDescription(FileDescription *f) { FileDesc = f; }
  DataDescription *getDataDescription() const override { return nullptr; }
  ReferenceModifier *getReferenceMod() const override { return nullptr; }

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_FILE_IDENTIFIER;
  }

private:
  Word *FileName;
  FileDescription *FileDesc = nullptr;
};

class ReportIdentifierExpression : public IdentifierExpression {
public:
  ReportIdentifierExpression(Node *node, Word *reportName)
      : IdentifierExpression(node, ET_REPORT_IDENTIFIER),
        ReportName(reportName) {}

  Word *getReportName() const { return ReportName; }
  ReportDescription *getReportDescription() const { return ReportDesc; }
  void setReportDescription(ReportDescription *r) { ReportDesc = r; }
  DataDescription *getDataDescription() const override { return nullptr; }
  ReferenceModifier *getReferenceMod() const override { return nullptr; }

private:
  Word *ReportName;
  ReportDescription *ReportDesc = nullptr;
};

class FunctionIdentifierExpression : public IdentifierExpression {
public:
  FunctionIdentifierExpression(Node *node, IntrinsicType type,
                               ReferenceModifier *refMod, ExprList *args)
      : IdentifierExpression(node, ET_FUNCTION_IDENTIFIER), Intrinsic(type),
        FunctionArgList(args), RefMod(refMod) {}

  IntrinsicType getIntrinsicType() const { return Intrinsic; }
  QMCOB_LIST_RANGE(FunctionArgList, FunctionArgList, ExprListIt,
                   "function argument not exist")
  QMCOB_LIST_GETSET(FunctionArgList, FunctionArgList, ExprList)
  ReferenceModifier *getReferenceMod() const override { return RefMod; }
  DataDescription *getDataDescription() const override { return nullptr; }
  DataCategory getDataCategory() const { return Category; }
  void setDataCategory(DataCategory c) { Category = c; }
  bool isNumeric() const { return Category == DC_NUMERIC; }

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_FUNCTION_IDENTIFIER;
  }

private:
  IntrinsicType Intrinsic;
  ExprList *FunctionArgList;
  ReferenceModifier *RefMod;
  DataCategory Category = DC_NONE;
};

class SpecialRegisterIdentifierExpression : public IdentifierExpression {
public:
  SpecialRegisterIdentifierExpression(Node *node, SpecialRegisterType type,
                                      Expression *operand, Word *registerWord,
                                      FileIdentifierExpression *file,
                                      ReferenceModifier *refMod, Word *qualWord,
                                      ReportIdentifierExpression *report)
      : IdentifierExpression(node, ET_SPECIAL_REGISTER), Register(type),
        Ident(operand), FileExpr(file), RefMod(refMod),
        RegisterWord(registerWord), QualWord(qualWord), ReportExpr(report) {}

  SpecialRegisterType getType() const { return Register; }
  Expression *getIdent() const { return Ident; }
  void setIdent(Expression *e) { Ident = e; }
  DataDescription *getDataDescription() const override { return Desc; }
  void setDataDescription(DataDescription *d) { Desc = d; }
  FileIdentifierExpression *getFileExpr() const { return FileExpr; }
  ReferenceModifier *getReferenceMod() const override { return RefMod; }
  Word *getRegisterWord() const { return RegisterWord; }
  Word *getQualWord() const { return QualWord; }
  ReportIdentifierExpression *getReportExpr() const { return ReportExpr; }
  void setReportExpr(ReportIdentifierExpression *r) { ReportExpr = r; }

  // The category of the register; fatal for registers without one.
  DataCategory getDataCategory() const;

  static bool classof(const Expression *e) {
    return e->getExprType() == ET_SPECIAL_REGISTER;
  }

private:
  SpecialRegisterType Register;
  Expression *Ident;
  DataDescription *Desc = nullptr;
  FileIdentifierExpression *FileExpr;
  ReferenceModifier *RefMod;
  Word *RegisterWord;
  Word *QualWord;
  ReportIdentifierExpression *ReportExpr;
};

class SubscriptModifier : public Node {
public:
  SubscriptModifier(Node *node, ExprList *subscripts)
      : Node(node), Subscripts(subscripts) {}

  QMCOB_LIST_RANGE(Subscript, Subscripts, ExprListIt, "NULL SubscriptList")
  QMCOB_LIST_ADD(Subscript, Subscripts, ExprList)
  // Removes the last subscript; nothing when there is no list.
  void delSubscript() {
    if (Subscripts && !Subscripts->empty())
      Subscripts->pop_back();
  }
  // Removes the first subscript; fatal when there is no list.
  void deleteFirstSubscript() {
    if (!Subscripts)
      QM_UNREACHABLE("NULL SubscriptList");
    if (!Subscripts->empty())
      Subscripts->pop_front();
  }

private:
  ExprList *Subscripts;
};

class ReferenceModifier : public Node {
public:
  ReferenceModifier(Node *node, Expression *from, Expression *count)
      : Node(node), FromExpr(from), CountExpr(count) {}

  Expression *getFromExpr() const { return FromExpr; }
  Expression *getCountExpr() const { return CountExpr; }

private:
  Expression *FromExpr;
  Expression *CountExpr;
};

} // namespace qmcob

#endif
