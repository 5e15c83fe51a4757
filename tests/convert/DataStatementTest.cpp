// Arithmetic, data movement and console statements.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// The presence of the word is the flag: a null word means the receiver is not rounded.
RoundedExpression *rounded(const char *name, bool isRounded) {
  return new RoundedExpression(loc(), data(name),
                               isRounded ? word("ROUNDED") : nullptr);
}

// "A+ B " for a rounded A and a plain B.
std::string showRounded(qmcob::RoundExprListIt b, qmcob::RoundExprListIt e) {
  // Each element is a pair of the receiver and its ROUNDED word, and only whether the word is null
  // matters. A space follows every element, the last one too, so expected strings end in a space.
  std::string s;
  for (; b != e; ++b)
    s += convtest::show((*b)->first) + ((*b)->second ? "+" : "") + " ";
  return s;
}
// Stem is pasted into the accessor names, so ToList calls getToListSize, getToListBegin and
// getToListEnd. The size is asked first because reading the bounds of an absent list is fatal. Obj
// is evaluated several times and should have no side effects.
#define SHOW_ROUNDED(Obj, Stem)                                                \
  ((Obj)->get##Stem##Size()                                                    \
       ? showRounded((Obj)->get##Stem##Begin(), (Obj)->get##Stem##End())       \
       : std::string("null"))

// Stands for ADD X 2 TO A ROUNDED B with both an ON and a NOT ON SIZE ERROR phrase.
TEST(ConvertArithmetic, AddKeepsOperandsRoundingAndBothSizeErrorPhrases) {
  auto *add = new AddStatement(
      loc(), ADD_STMT_SIMPLE, list<Expression>({data("X"), num("2")}),
      list<RoundedExpression>({rounded("A", true), rounded("B", false)}),
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      list<ExceptionHandler>({handler(EXCEPTION_SIZE, false, {cont()}),
                              handler(EXCEPTION_SIZE, true, {cont()})}),
      nullptr, nullptr, nullptr);
  auto *a = only<qmcob::AddStatement>(convertStatements({add}));
  ASSERT_NE(a, nullptr);
  // AddStatement has a getType of its own that hides the one of its base. The cast reaches the
  // statement kind, while the plain call below gives the form of ADD.
  EXPECT_EQ(static_cast<qmcob::Statement *>(a)->getType(), qmcob::ST_ADD);
  EXPECT_EQ(a->getType(), qmcob::AST_TO);
  EXPECT_EQ(a->getOperandListSize(), 2u);
  EXPECT_EQ(SHOW_ROUNDED(a, ToList), "A+ B ");
  // The phrases not written answer with size 0 for a list and null for a single operand.
  EXPECT_EQ(a->getGivingListSize(), 0u);
  EXPECT_EQ(a->getToOperand(), nullptr);
  EXPECT_EQ(a->getCorrespondingExpr(), nullptr);
  EXPECT_EQ(a->getToRoundExpr(), nullptr);
  ASSERT_EQ(a->getSizeErrorHandlerSize(), 2u);
  // Both handlers have the same type and keep their source order; only isNotOn tells them apart.
  auto h = a->getSizeErrorHandlerBegin();
  EXPECT_EQ((*h)->getType(), qmcob::EXT_SIZE_ERROR);
  EXPECT_FALSE((*h)->isNotOn());
  EXPECT_EQ((*std::next(h))->getType(), qmcob::EXT_SIZE_ERROR);
  EXPECT_TRUE((*std::next(h))->isNotOn());
}

TEST(ConvertArithmetic, ComputeReceiversAlwaysPresent) {
  // No receiver list at all, to show that the converter supplies an empty one.
  auto *none = new ComputeStatement(loc(), nullptr, num("1"), nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
  auto *two = new ComputeStatement(
      loc(), list<RoundedExpression>({rounded("A", false), rounded("B", true)}),
      num("1"), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::vector<qmcob::Statement *> out = convertStatements({none, two});
  // Indexing and casting rely on one converted statement for each input, in the same order.
  auto *c0 = static_cast<qmcob::ComputeStatement *>(out[0]);
  auto *c1 = static_cast<qmcob::ComputeStatement *>(out[1]);
  EXPECT_EQ(c0->getOperandListSize(), 0u);
  // Reading an absent list is fatal: the empty list is there.
  EXPECT_EQ(c0->getOperandListBegin(), c0->getOperandListEnd());
  EXPECT_EQ(SHOW_ROUNDED(c1, OperandList), "A B+ ");
  EXPECT_EQ(c1->getSizeErrorHandlerSize(), 0u);
}

// Covers how the forms of DIVIDE, MULTIPLY and SUBTRACT are mapped, and what becomes of a
// REMAINDER operand that is not an identifier.
TEST(ConvertArithmetic, FormsAndTheRemainderIdentifier) {
  struct Case {
    DivStmtType Front;
    // Typed as a general expression so that the table can also hold a literal; null means that no
    // remainder is set.
    Expression *Remainder;
    qmcob::DivStmtType Form;
    bool HasRemainder;
  };
  // In the second case the remainder is the literal 3. The form stays DIV_BY_REMAINDER but the
  // expression is null, so the form alone does not prove that a remainder can be read.
  const Case Cases[] = {
      {DIV_STMT_INTO_REMAINDER, data("R"), qmcob::DIV_INTO_REMAINDER, true},
      {DIV_STMT_BY_REMAINDER, num("3"), qmcob::DIV_BY_REMAINDER, false},
      {DIV_STMT_SIMPLE, nullptr, qmcob::DIV_INTO, false},
  };
  for (const Case &c : Cases) {
    auto *d = new DivideStatement(loc());
    d->setType(c.Front);
    d->setOperand(num("2"));
    d->setIntoExpr(data("X"));
    if (c.Remainder)
      d->setRemainderExpr(static_cast<IdentifierExpression *>(c.Remainder));
    auto *out = only<qmcob::DivideStatement>(convertStatements({d}));
    EXPECT_EQ(out->getType(), c.Form);
    EXPECT_EQ(out->getRemainderExpr() != nullptr, c.HasRemainder);
  }
  // The value 3 given as the type must come out as MUL_NONE; the statement is still converted and
  // not dropped.
  auto *m = new MultiplyStatement(loc(), static_cast<MulStmtType>(3));
  EXPECT_EQ(only<qmcob::MultiplyStatement>(convertStatements({m}))->getType(),
            qmcob::MUL_NONE);
  auto *s = new SubtractStatement(loc(), SUB_STMT_CORRES);
  s->setCorrespondingExpr(data("G"));
  s->setFromRoundExpr(rounded("H", true));
  auto *sub = only<qmcob::SubtractStatement>(convertStatements({s}));
  EXPECT_EQ(sub->getType(), qmcob::SUB_CORRESPONDING);
  EXPECT_EQ(convtest::show(sub->getCorrExpr()), "G");
  ASSERT_NE(sub->getFromRoundExpr(), nullptr);
  // The receiver of the CORRESPONDING form is a pair too, and its non-null second part records
  // ROUNDED.
  EXPECT_NE(sub->getFromRoundExpr()->second, nullptr);
}

// The first statement has a literal between two identifiers as a receiver, and the second has no
// receiver list.
TEST(ConvertDataMovement, MoveReceiversKeepTheirPlaces) {
  auto *move = new MoveStatement(
      loc(), data("S"),
      list<IdentifierExpression>(
          {data("A"), reinterpret_cast<IdentifierExpression *>(num("1")),
           data("B")}),
      nullptr, nullptr, word("CORRESPONDING"));
  auto *empty =
      new MoveStatement(loc(), data("S"), nullptr, nullptr, nullptr, nullptr);
  std::vector<qmcob::Statement *> out = convertStatements({move, empty});
  auto *m = static_cast<qmcob::MoveStatement *>(out[0]);
  EXPECT_EQ(convtest::show(m->getSource()), "S");
  // The literal's place is kept as a null entry, so the size is 3 and B is still third. Code that
  // walks the targets has to test each one for null.
  ASSERT_EQ(m->getTargetListSize(), 3u);
  auto it = m->getTargetListBegin();
  EXPECT_NE(*it, nullptr);
  EXPECT_EQ(*std::next(it), nullptr);
  EXPECT_NE(*std::next(it, 2), nullptr);
  EXPECT_TRUE(m->isCorresponding());
  auto *e = static_cast<qmcob::MoveStatement *>(out[1]);
  EXPECT_EQ(e->getTargetListSize(), 0u);
  // The absent list became an empty one, so walking it is a loop of no passes.
  EXPECT_EQ(e->getTargetListBegin(), e->getTargetListEnd());
  EXPECT_FALSE(e->isCorresponding());
}

TEST(ConvertDataMovement, DisplayUponNoAdvancingAndAcceptFromDate) {
  auto *display =
      new DisplayStatement(loc(), list<Expression>({str("'X'"), data("A")}),
                           word("CONSOLE"), word("UPON"), word("WITH"),
                           word("NO"), word("ADVANCING"), word("DISPLAY"));
  // With every operand and word null, the statement must still convert, to an empty list and no
  // flags.
  auto *bare = new DisplayStatement(loc(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
  // Stands for ACCEPT D FROM DATE YYYYMMDD. The source is a date and not a named device, so
  // getFromName is null further down.
  auto *from = new AcceptFrom(loc(), ACCEPT_FROM_DATE, word("FROM"), nullptr,
                              word("YYYYMMDD"), word("DATE"));
  auto *accept = new AcceptStatement(loc(), data("D"), nullptr, from, nullptr);
  auto *plain =
      new AcceptStatement(loc(), data("D"), nullptr, nullptr, nullptr);
  std::vector<qmcob::Statement *> out =
      convertStatements({display, bare, accept, plain});
  auto *d = static_cast<qmcob::DisplayStatement *>(out[0]);
  EXPECT_EQ(d->getIdenLiterListSize(), 2u);
  // Must hold before the word is read on the next line; a DISPLAY without UPON has no name to
  // read.
  ASSERT_NE(d->getUponName(), nullptr);
  EXPECT_EQ(d->getUponName()->getWordData(), "CONSOLE");
  // The separate words WITH, NO and ADVANCING are reduced to one flag, which is false for the bare
  // statement.
  EXPECT_TRUE(d->getIsNoAdvancing());
  auto *b = static_cast<qmcob::DisplayStatement *>(out[1]);
  EXPECT_EQ(b->getIdenLiterListSize(), 0u);
  EXPECT_FALSE(b->getIsNoAdvancing());
  auto *a = static_cast<qmcob::AcceptStatement *>(out[2]);
  ASSERT_NE(a->getFromType(), nullptr);
  EXPECT_EQ(a->getFromType()->getType(), qmcob::AFT_DATE);
  EXPECT_EQ(a->getFromType()->getDateFormat()->getWordData(), "YYYYMMDD");
  EXPECT_EQ(a->getFromType()->getFromName(), nullptr);
  EXPECT_EQ(static_cast<qmcob::AcceptStatement *>(out[3])->getFromType(),
            nullptr);
}

TEST(ConvertDataMovement, SetValueKindsAndInitializeCategories) {
  struct Case {
    // Null for the kinds that need no expression: TRUE, ON and OFF.
    Expression *Value;
    // Each flag decides whether the word of that name is passed or null, and at most one is set in
    // a case.
    bool On, Off, True, Entry, Null;
    qmcob::SetToType Kind;
  };
  // The word present selects the kind, and with no word the kind is STT_VALUE. The NULL case also
  // passes an expression, to show that the word decides even then.
  const Case Cases[] = {
      {nullptr, false, false, true, false, false, qmcob::STT_TRUE},
      {num("5"), false, false, false, false, false, qmcob::STT_VALUE},
      {str("'P'"), false, false, false, true, false, qmcob::STT_ENTRY},
      {data("Q"), false, false, false, false, true, qmcob::STT_NULL},
      {nullptr, true, false, false, false, false, qmcob::STT_ON},
      {nullptr, false, true, false, false, false, qmcob::STT_OFF},
  };
  for (const Case &c : Cases) {
    auto *to = new SetToValue(
        loc(), c.Value, c.On ? word("ON") : nullptr,
        c.Off ? word("OFF") : nullptr, c.True ? word("TRUE") : nullptr,
        c.Entry ? word("ENTRY") : nullptr, c.Null ? word("NULL") : nullptr);
    auto *item =
        new SetItem(loc(), SET_ITEM_TO, list<IdentifierExpression>({data("T")}),
                    nullptr, to, nullptr, nullptr);
    auto *set = new SetStatement(loc(), list<SetItem>({item}), nullptr);
    auto *s = only<qmcob::SetStatement>(convertStatements({set}));
    qmcob::SetItem *i = *s->getItemListBegin();
    EXPECT_EQ(i->getType(), qmcob::SIT_TO);
    EXPECT_EQ(i->getToValue()->getType(), c.Kind);
    // The expression is carried over exactly when one was given, whatever the kind, so the NULL
    // case keeps Q.
    EXPECT_EQ(i->getToValue()->getToExpr() != nullptr, c.Value != nullptr);
  }

  auto *init = new InitializeStatement(
      loc(), list<IdentifierExpression>({data("A")}), nullptr,
      list<InitializeReplacingItem>(
          {new InitializeReplacingItem(loc(), INIT_NUMERIC, nullptr, num("0"),
                                       nullptr, nullptr),
           new InitializeReplacingItem(loc(), INIT_BOOLEAN, nullptr, num("1"),
                                       nullptr, nullptr)}),
      nullptr);
  auto *i = only<qmcob::InitializeStatement>(convertStatements({init}));
  ASSERT_EQ(i->getReplacingListSize(), 2u);
  auto r = i->getReplacingListBegin();
  EXPECT_EQ((*r)->getType(), qmcob::IRT_NUMERIC);
  // INIT_BOOLEAN comes out as IRT_NONE, but the item stays in the list with its value 1. The
  // category must therefore be tested before the value is used.
  EXPECT_EQ((*std::next(r))->getType(), qmcob::IRT_NONE);
  EXPECT_EQ(convtest::show((*std::next(r))->getByExpr()), "1");
}

} // namespace

namespace {

// The trees are built from the inside out: region, then value, then FOR item, then counter, then
// statement. The first stands for INSPECT S TALLYING N FOR ALL 'A' BEFORE '.'.
TEST(ConvertStringHandling, InspectTallyingAndConverting) {
  auto *before =
      new InspectRegion(loc(), INSP_REG_BEFORE, str("'.'"), nullptr, nullptr);
  auto *value =
      new TallyingRegion(loc(), str("'A'"), list<InspectRegion>({before}));
  auto *forAll = new TallyingItemFor(loc(), INSP_TAIL_ALL, nullptr, nullptr,
                                     list<TallyingRegion>({value}));
  auto *counter = new TallyingItem(loc(), data("N"),
                                   list<TallyingItemFor>({forAll}), nullptr);
  auto *tallying = new InspectStatement(loc(), data("S"), nullptr,
                                        list<TallyingItem>({counter}), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
  // Stands for INSPECT S CONVERTING 'ab' TO 'AB' AFTER 'x'.
  auto *converting = new InspectStatement(
      loc(), data("S"), nullptr, nullptr, nullptr,
      new ConvertingItem(
          loc(), str("'ab'"), str("'AB'"), nullptr,
          list<InspectRegion>({new InspectRegion(
              loc(), INSP_REG_AFTER, str("'x'"), nullptr, nullptr)})),
      nullptr, nullptr, nullptr);
  std::vector<qmcob::Statement *> out =
      convertStatements({tallying, converting});

  auto *t = static_cast<qmcob::InspectStatement *>(out[0]);
  ASSERT_EQ(t->getTallyingListSize(), 1u);
  // Each ASSERT on a size guards the dereference of the first element after it, one level deeper
  // at every step.
  qmcob::TallyingItem *item = *t->getTallyingListBegin();
  EXPECT_EQ(convtest::show(item->getIdentifier()), "N");
  ASSERT_EQ(item->getTallyingForListSize(), 1u);
  qmcob::TallyingItemFor *f = *item->getTallyingForListBegin();
  EXPECT_EQ(f->getType(), qmcob::ITT_ALL);
  // With ALL the BEFORE phrase belongs to the value 'A' and not to the FOR item, whose own region
  // list is therefore empty.
  EXPECT_EQ(f->getInspectRegionListSize(), 0u);
  ASSERT_EQ(f->getTallyingRegionListSize(), 1u);
  qmcob::TallyingRegion *v = *f->getTallyingRegionListBegin();
  ASSERT_EQ(v->getRegionPhraseListSize(), 1u);
  EXPECT_EQ((*v->getRegionPhraseListBegin())->getType(), qmcob::IRG_BEFORE);
  // Phrases of INSPECT that were not written answer in two ways: the replacing list has size 0,
  // while the single CONVERTING item is null.
  EXPECT_EQ(t->getReplacingListSize(), 0u);
  EXPECT_EQ(t->getConverting(), nullptr);

  auto *c = static_cast<qmcob::InspectStatement *>(out[1]);
  EXPECT_EQ(c->getTallyingListSize(), 0u);
  EXPECT_EQ(c->getReplacingListSize(), 0u);
  ASSERT_NE(c->getConverting(), nullptr);
  EXPECT_NE(c->getConverting()->getToExpr(), nullptr);
  EXPECT_EQ(c->getConverting()->getRegionListSize(), 1u);
}

// CHARACTERS keeps its regions in the item; ALL keeps each value with its
// own regions.
TEST(ConvertStringHandling, InspectReplacingForms) {
  // CHARACTERS BY '*' AFTER '=' has one replacement and nothing to search for, so both the
  // expression and the region sit on the item.
  auto *chars = new ReplacingItem(
      loc(), INSP_REPL_CHARACTERS, nullptr, str("'*'"),
      list<InspectRegion>({new InspectRegion(loc(), INSP_REG_AFTER, str("'='"),
                                             nullptr, nullptr)}),
      nullptr, nullptr);
  // ALL 'A' BY 'B' 'C' BY 'D' BEFORE '.' has two pairs under one item, and only the second pair is
  // limited by a region.
  auto *all = new ReplacingItem(
      loc(), INSP_REPL_ALL, nullptr, nullptr, nullptr,
      list<ReplacingRegion>(
          {new ReplacingRegion(loc(), str("'A'"), str("'B'"), nullptr, nullptr),
           new ReplacingRegion(
               loc(), str("'C'"), str("'D'"), nullptr,
               list<InspectRegion>({new InspectRegion(
                   loc(), INSP_REG_BEFORE, str("'.'"), nullptr, nullptr)}))}),
      nullptr);
  auto *inspect = new InspectStatement(loc(), data("S"), nullptr, nullptr,
                                       list<ReplacingItem>({chars, all}),
                                       nullptr, nullptr, nullptr, nullptr);
  auto *i = only<qmcob::InspectStatement>(convertStatements({inspect}));
  ASSERT_EQ(i->getReplacingListSize(), 2u);
  qmcob::ReplacingItem *c = *i->getReplacingListBegin();
  EXPECT_EQ(c->getType(), qmcob::IRP_CHARACTERS);
  EXPECT_NE(c->getExpr(), nullptr);
  EXPECT_EQ(c->getInspectRegionListSize(), 1u);
  EXPECT_EQ(c->getReplacingRegionListSize(), 0u);
  qmcob::ReplacingItem *a = *std::next(i->getReplacingListBegin());
  EXPECT_EQ(a->getType(), qmcob::IRP_ALL);
  // Null here because each pair carries its own replacement; read getByExpr of the pairs instead.
  EXPECT_EQ(a->getExpr(), nullptr);
  ASSERT_EQ(a->getReplacingRegionListSize(), 2u);
  qmcob::ReplacingRegion *second = *std::next(a->getReplacingRegionListBegin());
  EXPECT_NE(second->getByExpr(), nullptr);
  // The region stays with the pair it was written for: one for 'C', none for 'A'.
  EXPECT_EQ(second->getRegionListSize(), 1u);
  EXPECT_EQ((*a->getReplacingRegionListBegin())->getRegionListSize(), 0u);
}

TEST(ConvertStringHandling, StringAndUnstringPhrases) {
  // Two operands share one DELIMITED BY SIZE, so they form a single item with two names.
  auto *bySize = new StringItem(loc(), STR_DEL_SIZE,
                                list<Expression>({data("A"), data("B")}),
                                nullptr, nullptr, nullptr, nullptr);
  // The simple type goes with an explicit delimiter, here the comma, and becomes SDT_DELIMITER.
  auto *byLiteral =
      new StringItem(loc(), STR_DEL_SIMPLE, list<Expression>({data("C")}),
                     str("','"), nullptr, nullptr, nullptr);
  auto *string = new StringStatement(
      loc(), list<StringItem>({bySize, byLiteral}), data("OUT"),
      list<ExceptionHandler>({handler(EXCEPTION_OVERFLOW, false, {cont()}),
                              handler(EXCEPTION_OVERFLOW, true, {cont()})}),
      nullptr, nullptr, nullptr, nullptr);
  // Stands for DELIMITED BY ALL ' ' OR ','. ALL applies to the space alone, and OR merely
  // separates the two.
  auto *delims = new UnstringDelemitedPhrase(
      loc(),
      list<UnstringDelimitedItem>(
          {new UnstringDelimitedItem(loc(), str("' '"), nullptr, word("ALL")),
           new UnstringDelimitedItem(loc(), str("','"), word("OR"), nullptr)}),
      nullptr, nullptr);
  // X has a delimiter receiver DX and a count CX, while Y has neither, so that both the full and
  // the bare form are converted.
  auto *unstring = new UnstringStatement(
      loc(), data("SRC"), delims,
      list<UnstringIntoItem>(
          {new UnstringIntoItem(loc(), data("X"), data("DX"), data("CX"),
                                nullptr, nullptr, nullptr, nullptr),
           new UnstringIntoItem(loc(), data("Y"), nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr)}),
      new PointerPhrase(loc(), nullptr, nullptr, data("P")),
      new UnstringTallyingPhrase(loc(), data("T"), nullptr, nullptr), nullptr,
      nullptr, nullptr, nullptr);
  std::vector<qmcob::Statement *> out = convertStatements({string, unstring});

  auto *s = static_cast<qmcob::StringStatement *>(out[0]);
  ASSERT_EQ(s->getItemListSize(), 2u);
  qmcob::StringItem *first = *s->getItemListBegin();
  qmcob::StringItem *second = *std::next(s->getItemListBegin());
  EXPECT_EQ(first->getType(), qmcob::SDT_SIZE);
  // SIZE names no delimiter, so the pointer is null and the type has to be looked at before it is
  // used.
  EXPECT_EQ(first->getDelimitedName(), nullptr);
  EXPECT_EQ(first->getStringNameListSize(), 2u);
  EXPECT_EQ(second->getType(), qmcob::SDT_DELIMITER);
  EXPECT_NE(second->getDelimitedName(), nullptr);
  EXPECT_EQ(convtest::show(s->getIntoIdentifier()), "OUT");
  EXPECT_EQ(s->getWithPointerIdentifier(), nullptr);
  ASSERT_EQ(s->getOverflowHandlerSize(), 2u);
  // The NOT ON OVERFLOW handler stays second, as it was written.
  EXPECT_TRUE((*std::next(s->getOverflowHandlerBegin()))->isNotOn());

  auto *u = static_cast<qmcob::UnstringStatement *>(out[1]);
  EXPECT_EQ(convtest::show(u->getSourceIdentifier()), "SRC");
  ASSERT_EQ(u->getDelimiterListSize(), 2u);
  EXPECT_TRUE((*u->getDelimiterListBegin())->isAll());
  // The word OR leaves no trace on the second delimiter; only ALL sets a flag.
  EXPECT_FALSE((*std::next(u->getDelimiterListBegin()))->isAll());
  ASSERT_EQ(u->getIntoListSize(), 2u);
  qmcob::UnstringIntoItem *y = *std::next(u->getIntoListBegin());
  // The optional receivers of Y are null and not taken over from X.
  EXPECT_EQ(y->getDelimiter(), nullptr);
  EXPECT_EQ(y->getCountIdentifier(), nullptr);
  EXPECT_EQ(convtest::show(u->getWithPointerId()), "P");
  EXPECT_EQ(convtest::show(u->getTallyingId()), "T");
  // No handler list was given, and its size reads as 0.
  EXPECT_EQ(u->getOverflowHandlerSize(), 0u);
}

} // namespace
