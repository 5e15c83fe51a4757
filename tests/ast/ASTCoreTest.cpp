// Locations, program units, literal decoding, kind tests and conditions.
#include "ASTTestUtil.h"

#include "llvm/Support/Casting.h"
#include <gtest/gtest.h>

using namespace qmcob;
using namespace asttest;

TEST(ASTLocation, DefaultAndCopiedLocations) {
  Node def;
  EXPECT_EQ(def.getLocString(), "(0.0-0.0)");
  EXPECT_EQ(def.getFileName(), "empty");

  Node at("a.cbl", 12, 8, 12, 15);
  EXPECT_EQ(at.getLocString(), "(12.8-12.15)");
  // Each getNode() call returns a new object, so overwriting the location of one copy with
  // setNode() must leave the node it came from unchanged: `at` still reads 12.8-12.15 afterwards.
  Node *copy = at.getNode();
  Node *again = at.getNode();
  EXPECT_NE(copy, again);
  copy->setNode(&def);
  EXPECT_EQ(at.getLocString(), "(12.8-12.15)");
  // A word takes its file name from the location node it is built on, not from a default.
  EXPECT_EQ(Word(&at, "A", "a").getFileName(), "a.cbl");
}

TEST(ASTLocation, QualifiedNamesAndNesting) {
  QualifiedWord q(loc());
  EXPECT_EQ(q.getNamesSize(), 0u);
  // The size of an empty name list may be read, but asking for its begin aborts, so callers test
  // getNamesSize() first. A death test runs its statement in a child process, which is why `q` can
  // still be filled below.
  EXPECT_DEATH(q.getNamesBegin(), "NULL Qualified NameList");
  q.addNames(word("A"));
  q.addNameFront(word("B"));
  std::vector<std::string> order;
  for (auto it = q.getNamesBegin(); it != q.getNamesEnd(); ++it)
    order.push_back((*it)->getWordData());
  // A was appended first and B then put in front of it, so iteration gives B, A.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));

  // Builds the smallest usable unit: an identification division that carries the PROGRAM-ID name,
  // with the other divisions null. getSourceUnitName() must therefore find the name through that
  // division.
  auto unit = [](const char *name) {
    auto *id = new IdentificationDivision(
        new ProgramIdParagraph(loc(), PT_NONE, word(name)));
    return new SourceUnit(loc(), id, nullptr, nullptr, nullptr, nullptr);
  };
  SourceUnit *p = unit("OUTER"), *c = unit("INNER");
  EXPECT_EQ(p->getNestedListSize(), 0u);
  // Both unit lists start out absent, and reading the begin of an absent list aborts. Only the
  // size getters can be called before something has been added.
  EXPECT_DEATH(p->getNestedListBegin(), "invalid call get nested source");
  EXPECT_DEATH(p->getCallableListBegin(), "invalid reference");
  // Adding a nested unit also sets the child's parent link, and nothing else here sets it. Nesting
  // is then true for the inner unit and stays false for the outer one.
  p->addNestedList(c);
  EXPECT_EQ(c->getParent(), p);
  EXPECT_TRUE(c->isNested());
  EXPECT_EQ(p->getParent(), nullptr);
  EXPECT_FALSE(p->isNested());
  EXPECT_EQ(c->getSourceUnitName(), "INNER");
  p->addCallableList("INNER");
  p->addCallableList("INNER");
  // The callable list does not filter duplicates: adding the same name twice leaves two entries.
  EXPECT_EQ(p->getCallableListSize(), 2u);

  Program prog("in.cbl");
  EXPECT_EQ(prog.getSourceUnitListSize(), 0u);
  prog.addSourceList(p);
  EXPECT_EQ(*prog.getSourceUnitListBegin(), p);
  // A program built from a file name alone has no position, so it prints the zero range.
  EXPECT_EQ(prog.getLocString(), "(0.0-0.0)");
}

// What the constructor decodes from a numeric literal's text.
struct Decoded {
  NumericLiteralType Type;
  // Signed says that a sign was written, Positive how the value reads: "+.5" is signed and
  // positive, "0.50" unsigned and positive, "-007" signed and not positive.
  bool Signed, Positive;
  // Digits counts the digits on both sides of the point, Scale those after it, and Zeros the
  // leading zeros before it. For "0.50" that is 3, 2 and 1. A lone "0" has no leading zero, while
  // "00" has one, because the last digit is the value itself.
  int Digits, Scale, Zeros, Exponent;
};

// Shared by the decimal-point and decimal-comma tests. The checks are EXPECTs, so one run reports
// each field that differs; the caller's SCOPED_TRACE tells which literal it was.
static void expectDecoded(const NumericLiteralExpression &lit, const Decoded &d) {
  EXPECT_EQ(lit.getLiteralType(), d.Type);
  EXPECT_EQ(lit.isSigned(), d.Signed);
  EXPECT_EQ(lit.isPositive(), d.Positive);
  EXPECT_EQ(lit.getDigitsNum(), d.Digits);
  EXPECT_EQ(lit.getScale(), d.Scale);
  EXPECT_EQ(lit.getZeroCount(), d.Zeros);
  EXPECT_EQ(lit.getExponent(), d.Exponent);
}

TEST(ASTLiteral, NumericDecoding) {
  // The exponent is read only from a literal that has a point: "1.5E+10" is floating point with
  // exponent 10, while "1E5" is expected as an integer with exponent 0. In "12.5E-3" the
  // exponent's sign does not make the literal itself signed.
  struct Case {
    const char *Text;
    Decoded Want;
  } cases[] = {
      {"-007", {NLT_INTEGER, true, false, 3, 0, 2, 0}},
      {"+.5", {NLT_FIXED, true, true, 1, 1, 0, 0}},
      {"0.50", {NLT_FIXED, false, true, 3, 2, 1, 0}},
      {"1.5E+10", {NLT_FLOAT, false, true, 2, 1, 0, 10}},
      {"12.5E-3", {NLT_FLOAT, false, true, 3, 1, 0, -3}},
      {"1E5", {NLT_INTEGER, false, true, 3, 0, 0, 0}},
      {"0", {NLT_INTEGER, false, true, 1, 0, 0, 0}},
      {"00", {NLT_INTEGER, false, true, 2, 0, 1, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    NumericLiteralExpression lit(loc(), c.Text);
    // The stored text stays exactly as written, with its sign and leading zeros; only the decoded
    // fields interpret it.
    EXPECT_EQ(lit.getData(), c.Text);
    expectDecoded(lit, c.Want);
  }
}

TEST(ASTLiteral, DecimalCommaConversion) {
  NumericLiteralExpression lit(loc(), "-1,25");
  // The text is decoded again with the comma as the decimal point. "-1,25" becomes "-1.25" with
  // three digits, two of them after the point, and the sign is kept.
  lit.convertDecimalPoint("-1,25");
  EXPECT_EQ(lit.getLiteralType(), NLT_FIXED);
  EXPECT_EQ(lit.getDigitsNum(), 3);
  EXPECT_EQ(lit.getScale(), 2);
  EXPECT_EQ(lit.getData(), "-1.25");
  EXPECT_FALSE(lit.isPositive());

  NumericLiteralExpression plain(loc(), "125");
  // Text without a comma must pass through the conversion unchanged and stay an integer.
  plain.convertDecimalPoint("125");
  EXPECT_EQ(plain.getLiteralType(), NLT_INTEGER);
  EXPECT_EQ(plain.getData(), "125");
}

// A floating-point literal written with a decimal comma stays one: its
// mantissa's digits and scale and its exponent, signed or not.
TEST(ASTLiteral, DecimalCommaFloatingPoint) {
  // Data is the text after conversion: only the comma changes, while the sign, leading zeros and
  // letter case of the exponent mark stay. In "008,77E+02" the mantissa has five digits, two after
  // the comma and two leading zeros. "5,E2" has nothing after its comma, so its scale is 0, yet it
  // is still floating point.
  struct Case {
    const char *Text, *Data;
    Decoded Want;
  } cases[] = {
      {"1,5E2", "1.5E2", {NLT_FLOAT, false, true, 2, 1, 0, 2}},
      {"-2,5E-1", "-2.5E-1", {NLT_FLOAT, true, false, 2, 1, 0, -1}},
      {"+,5e+3", "+.5e+3", {NLT_FLOAT, true, true, 1, 1, 0, 3}},
      {"008,77E+02", "008.77E+02", {NLT_FLOAT, false, true, 5, 2, 2, 2}},
      {"5,E2", "5.E2", {NLT_FLOAT, false, true, 1, 0, 0, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    NumericLiteralExpression lit(loc(), c.Text);
    // The constructor has already seen the comma form, so the conversion must replace the decoded
    // fields as well as the text; both are compared below.
    lit.convertDecimalPoint(c.Text);
    EXPECT_EQ(lit.getData(), c.Data);
    expectDecoded(lit, c.Want);
  }
}

TEST(ASTLiteral, NonNumericDecoding) {
  // Decoding drops the prefix and the outer quotes, and a doubled quote becomes one only if it is
  // the delimiter. The six quotes of '''''' are two delimiters around two pairs, which gives two
  // quotes. In "A""B''C" the inner '' stays as it is, because the delimiter there is the double
  // quote.
  struct Case {
    const char *Text, *Data;
    NonNumericLiteralType Type;
    // Length counts the characters of the decoded text, not bytes: X'C1C2' gives 4 for its hex
    // digits, and G'AB' gives 2.
    int Length;
    DataCategory Category;
  } cases[] = {
      {"'IT''S'", "IT'S", NNLT_PLAIN, 4, DC_ALPHANUMERIC},
      {"''''''", "''", NNLT_PLAIN, 2, DC_ALPHANUMERIC},
      {"\"A\"\"B''C\"", "A\"B''C", NNLT_PLAIN, 6, DC_ALPHANUMERIC},
      {"X'C1C2'", "C1C2", NNLT_HEX, 4, DC_ALPHANUMERIC},
      {"x'c1'", "c1", NNLT_HEX, 2, DC_ALPHANUMERIC},
      {"Z'ABC'", "ABC", NNLT_NULL_TERMINATED, 3, DC_ALPHANUMERIC},
      {"G'AB'", "AB", NNLT_DBCS, 2, DC_DBCS},
      {"N'AB'", "AB", NNLT_NATIONAL, 2, DC_NATIONAL},
      {"NC'AB'", "AB", NNLT_NATIONAL, 2, DC_NATIONAL},
      {"NX'0041'", "0041", NNLT_NATIONAL_HEX, 4, DC_NATIONAL},
      {"''", "", NNLT_PLAIN, 0, DC_ALPHANUMERIC},
  };
  // The prefix is recognized in either case, as x'c1' shows, but the data between the quotes keeps
  // its own case.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    NonNumericLiteralExpression lit(loc(), c.Text);
    EXPECT_EQ(lit.getData(), c.Data);
    EXPECT_EQ(lit.getLiteralType(), c.Type);
    EXPECT_EQ(lit.getLength(), c.Length);
    EXPECT_EQ(lit.getDataCategory(), c.Category);
  }
  // Text without quotes is a precondition failure: the constructor itself aborts, so no
  // half-decoded literal can be seen.
  EXPECT_DEATH(NonNumericLiteralExpression(loc(), "ABC"),
               "Wrong NonNumeric literal data.");
}

TEST(ASTKinds, IdentifierTypeTests) {
  DataDescription *d = item(1, "A", "X(5)");
  auto *data = ref(d);
  auto *file = new FileIdentifierExpression(loc(), word("F"));
  auto *fn = new FunctionIdentifierExpression(loc(), FN_LENGTH, nullptr,
                                              nullptr);
  auto *reg = new SpecialRegisterIdentifierExpression(
      loc(), SR_TALLY, nullptr, word("TALLY"), nullptr, nullptr, nullptr,
      nullptr);
  auto *rpt = new ReportIdentifierExpression(loc(), word("R"));
  // The elements are held as Expression pointers on purpose. LLVM answers an isa<> to a base of
  // the static type without looking at the object, so testing the derived pointers directly would
  // prove nothing about the kind check.
  Expression *identifiers[] = {data, file, fn, reg, rpt};
  for (Expression *e : identifiers)
    EXPECT_TRUE(llvm::isa<IdentifierExpression>(e)) << e->getExprType();

  Expression *others[] = {
      num("1"), new NonNumericLiteralExpression(loc(), "'A'"),
      new FigurativeLiteralExpression(loc(), FT_ZERO, nullptr),
      new ArithmeticExpression(loc(), AET_ADD, num("1"), num("2"), false),
      new AbbrRelationCombinedExpression(loc(), num("1"), nullptr)};
  for (Expression *e : others)
    EXPECT_FALSE(llvm::isa<IdentifierExpression>(e)) << e->getExprType();
  // dyn_cast gives null when the kind does not match, whereas cast asserts; code that is unsure of
  // the kind must use dyn_cast and test the result.
  EXPECT_EQ(llvm::dyn_cast<DataIdentifierExpression>(others[0]), nullptr);
  EXPECT_EQ(llvm::dyn_cast<DataIdentifierExpression>(identifiers[0]), data);
  EXPECT_TRUE(llvm::isa<FileIdentifierExpression>(identifiers[1]));

  // The virtual operations answer through the base.
  IdentifierExpression *asFile = llvm::cast<IdentifierExpression>(identifiers[1]);
  // A file identifier has neither a data description nor a reference modifier, and through the
  // base class it answers null for both instead of aborting.
  EXPECT_EQ(asFile->getDataDescription(), nullptr);
  EXPECT_EQ(asFile->getReferenceMod(), nullptr);
  auto *mod = new ReferenceModifier(loc(), num("1"), nullptr);
  // This identifier has only a modifier, with no name and no data description, so the modifier
  // must be found without resolving the name.
  Expression *modded = new DataIdentifierExpression(loc(), nullptr, nullptr, mod);
  EXPECT_EQ(llvm::cast<IdentifierExpression>(modded)->getReferenceMod(), mod);
  EXPECT_EQ(llvm::cast<IdentifierExpression>(identifiers[0])->getDataDescription(), d);
}

TEST(ASTKinds, FunctionsRegistersAndSubscripts) {
  FunctionIdentifierExpression fn(loc(), FN_LENGTH, nullptr, nullptr);
  EXPECT_FALSE(fn.isNumeric());
  EXPECT_DEATH(fn.getFunctionArgListBegin(), "function argument not exist");
  // The category is not derived from the function kind here: FN_LENGTH reads as not numeric until
  // a category has been set on the node.
  fn.setDataCategory(DC_NUMERIC);
  EXPECT_TRUE(fn.isNumeric());
  // Pins the numeric value of this enumerator, so a change to the enumeration that moves it fails
  // here.
  EXPECT_EQ(FN_NATIONAL_OF, 72u);

  struct Reg {
    SpecialRegisterType Type;
    DataCategory Category;
  } regs[] = {{SR_TALLY, DC_NUMERIC},
              {SR_ADDRESS_OF, DC_POINTER},
              {SR_WHEN_COMPILED, DC_ALPHANUMERIC},
              {SR_TIME_OF_DAY, DC_ALPHANUMERIC},
              {SR_RW_PRINT_SWITCH, DC_NUMERIC}};
  // All operands are null, so the category must come from the register type alone.
  for (const Reg &r : regs) {
    SpecialRegisterIdentifierExpression e(loc(), r.Type, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(e.getDataCategory(), r.Category) << r.Type;
  }
  // Not every register type has a category. This one aborts instead of returning a default.
  SpecialRegisterIdentifierExpression none(loc(), SR_XML_NTEXT, nullptr,
                                           nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
  EXPECT_DEATH(none.getDataCategory(), "Invalid Special Register Type");

  SubscriptModifier sub(loc(), nullptr);
  // Deleting the subscripts of a modifier that has no list is harmless, but deleting the first one
  // aborts when there is no list. addSubscript() creates the list when needed, and removing the
  // first of 1 and 2 leaves 2.
  sub.delSubscript();
  EXPECT_EQ(sub.getSubscriptSize(), 0u);
  EXPECT_DEATH(sub.deleteFirstSubscript(), "NULL SubscriptList");
  sub.addSubscript(num("1"));
  sub.addSubscript(num("2"));
  sub.deleteFirstSubscript();
  EXPECT_EQ(llvm::cast<NumericLiteralExpression>(*sub.getSubscriptBegin())
                ->getData(),
            "2");
}

TEST(ASTKinds, OperandCategoriesAndIntegers) {
  DataDescription *num9 = item(1, "N", "9(4)");
  DataDescription *dec = item(1, "D", "9(4)V99");
  DataDescription *fl = item(1, "F", "+9.9E+99");
  // P right of the digits scales an integer; P left of them makes places.
  DataDescription *tens = item(1, "P1", "9P");
  DataDescription *thousands = item(1, "P3", "S9(3)PPP");
  DataDescription *places = item(1, "P0", "PP9");
  // The modifier is given at construction and the numeric item attached afterwards. Reference
  // modification makes the operand alphanumeric, while isInteger() still follows the 9(4) picture
  // and stays true.
  auto *modded = new DataIdentifierExpression(
      loc(), nullptr, nullptr, new ReferenceModifier(loc(), num("1"), nullptr));
  modded->setDataDescription(num9);
  // An ALL constant takes the category of the literal it repeats, which is national here.
  auto *all = new FigurativeLiteralExpression(
      loc(), FT_ALL, new NonNumericLiteralExpression(loc(), "N'AB'"));
  struct Case {
    Expression *E;
    DataCategory Category;
    // ExternalFloat is separate from the category: the literal 1.5E3 is DC_NUMERIC and still
    // external floating point, while the item with picture +9.9E+99 has a category of its own.
    bool Integer, ExternalFloat;
  } cases[] = {
      {num("12"), DC_NUMERIC, true, false},
      {num("1.5"), DC_NUMERIC, false, false},
      {num("1.5E3"), DC_NUMERIC, false, true},
      {new FigurativeLiteralExpression(loc(), FT_ZERO, nullptr), DC_NUMERIC,
       true, false},
      {new FigurativeLiteralExpression(loc(), FT_SPACE, nullptr),
       DC_ALPHANUMERIC, false, false},
      {new FigurativeLiteralExpression(loc(), FT_NULL, nullptr), DC_POINTER,
       false, false},
      {all, DC_NATIONAL, false, false},
      {ref(num9), DC_NUMERIC, true, false},
      {ref(dec), DC_NUMERIC, false, false},
      {ref(fl), DC_EXTERNAL_FLOATING_POINT, false, true},
      {ref(tens), DC_NUMERIC, true, false},
      {ref(thousands), DC_NUMERIC, true, false},
      {ref(places), DC_NUMERIC, false, false},
      {modded, DC_ALPHANUMERIC, true, false},
  };
  for (const Case &c : cases) {
    // The label is the expression kind, which the plain item references share, so the expected
    // category in the failure message is needed to tell those cases apart.
    SCOPED_TRACE(c.E->getExprType());
    EXPECT_EQ(c.E->getDataCategory(), c.Category);
    EXPECT_EQ(c.E->isInteger(), c.Integer);
    EXPECT_EQ(c.E->isExternalFloatingPoint(), c.ExternalFloat);
  }
  auto *arith = new ArithmeticExpression(loc(), AET_ADD, num("1"), num("2"),
                                         false);
  // The sum of two integer literals counts as an integer, but an arithmetic node has no answer for
  // external floating point and aborts. Callers must know the kind before they ask.
  EXPECT_TRUE(arith->isInteger());
  EXPECT_DEATH(arith->isExternalFloatingPoint(),
               "Can not get FloatingPoint from Current Expression.");
  auto *file = new FileIdentifierExpression(loc(), word("F"));
  EXPECT_DEATH(file->getDataCategory(),
               "Can not get DataCategory from Current Expression.");
  EXPECT_DEATH(file->isInteger(), "Can not get Integer from Current Expression.");
  // A data identifier has to be linked to its description before its category is read; without the
  // link the call aborts.
  auto *unresolved = new DataIdentifierExpression(loc(), nullptr, nullptr, nullptr);
  EXPECT_DEATH(unresolved->getDataCategory(),
               "Can not find DataDescription from Expression.");
  // A symbolic constant has no category of its own, unlike ZERO, SPACE and NULL above.
  FigurativeLiteralExpression sym(loc(), FT_SYMBOLIC, nullptr);
  EXPECT_DEATH(sym.getDataCategory(), "Invalid type of figurative constant.");
}

TEST(ASTCondition, KindsAndAbbreviatedRelations) {
  Expression *a = num("1"), *b = num("2");
  auto *rel = new RelationalCondition(loc(), RCT_GREATER, a, b);
  EXPECT_FALSE(rel->getIsSameGroup());
  auto *abbr = new AbbrRelationalCondition(loc(), RCT_NOT_OMITTED, b);
  auto *andc = new CombinedCondition(loc(), CBT_AND, rel, abbr);
  auto *cls = new ClassCondition(loc(), COT_NOT_CLASS_NAME, a, word("HEX"));
  // The static type of the pointer decides what getType() means. Through ClassCondition it gives
  // the class operator; through Condition, as in the loop below, the same node gives CT_CLASS.
  EXPECT_EQ(cls->getType(), COT_NOT_CLASS_NAME);
  // A class name given as a word is not looked up by the constructor, so the link to its CLASS
  // clause starts null.
  EXPECT_EQ(cls->getClauseClass(), nullptr);
  Condition *conds[] = {rel, abbr, andc, cls,
                        new NegatedCondition(loc(), rel),
                        new SignCondition(loc(), SOT_ZERO, a)};
  // Runs in step with conds: a condition added to one array needs its kind at the same index in
  // the other, and the loop bound raised.
  ConditionType kinds[] = {CT_RELATIONAL, CT_ABBR_RELATIONAL, CT_COMBINED,
                           CT_CLASS, CT_NEGATED, CT_SIGN};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(conds[i]->getType(), kinds[i]);
  EXPECT_TRUE(llvm::isa<CombinedCondition>(conds[2]));
  EXPECT_FALSE(llvm::isa<RelationalCondition>(conds[1]));
  EXPECT_TRUE(llvm::isa<ClassCondition>(conds[3]));
  EXPECT_EQ(llvm::cast<CombinedCondition>(conds[2])->getOpTy(), CBT_AND);

  // An item holds either one condition or a parenthesized list. The list form has a null
  // condition, so getCond() tells the two apart, and asking the single form for its list aborts.
  auto *paren = new AbbrRelationItem(loc(), CBT_OR, nullptr,
                                     new AbbrParenthItemList{new AbbrCondItem(
                                         CBT_AND, abbr)},
                                     RCT_EQUAL);
  auto *single = new AbbrRelationItem(loc(), CBT_AND, abbr, nullptr, RCT_OMITTED);
  EXPECT_EQ(paren->getCond(), nullptr);
  EXPECT_EQ(paren->getAbbrCondListSize(), 1u);
  // The expected text is the message of a failed assert, so this check needs a build with asserts
  // enabled.
  EXPECT_DEATH(single->getAbbrCondListBegin(), "Assertion `0' failed");
  AbbrRelationCombinedExpression empty(loc(), a, nullptr);
  EXPECT_DEATH(empty.getRightAbbrListBegin(), "NULL RightAbbrList");
  // The cast to the base makes isa<> read the node's kind; on the derived type the answer would be
  // fixed at compile time.
  EXPECT_TRUE(llvm::isa<AbbrRelationCombinedExpression>(
      static_cast<Expression *>(&empty)));
}
