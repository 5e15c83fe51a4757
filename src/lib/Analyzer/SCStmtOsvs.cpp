// OS/VS ON, TRANSFORM and EXAMINE: each is rewritten into ordinary
// statements (an ADD to a counter item and a condition; INSPECT CONVERTING;
// MOVE ZERO TO TALLY and INSPECT TALLYING or REPLACING), which are checked
// by their own checks and stored for the control-flow graph builder.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast_or_null;

namespace {

// A new node with the location of `n`.
Node *at(const Node &n) { return n.getNode(); }

// The WORKING-STORAGE counter item of an ON statement beginning on `line`.
DataDescription *makeOnCounter(OnStatement &stmt) {
  auto *item = new DataDescription(at(stmt));
  item->setLevelNum(1);
  std::string name = "QMCOB-ON" + std::to_string(stmt.getBeginLineNo()) + "LINE";
  item->setDataName(new Word(at(stmt), name, ""));
  // With 9(8) the counter holds eight digits, up to 99999999. No VALUE clause is attached here,
  // while the conditions built from the counter take the first execution as count 1, so they rely
  // on its storage starting at zero.
  item->setPicture(new ClausePicture(at(stmt), new Word(at(stmt), "9(8)", "")));
  item->setUsage(new ClauseUsage(at(stmt), USAGE_COMP));
  item->setStorageType(STORAGE_WORKING);
  return item;
}

} // namespace

// Counter, ADD and condition are built on the first check only; the statements of both branches
// are checked on every call. The ADD is meant to run before the condition is tested, so the
// counter already includes the current execution.
bool SemanticChecker::semanticCheck(OnStatement &stmt) {
  bool ok = true;
  // A statement that a declaratives copy shares is checked twice; its
  // counter and rewrite are made once, so the counter name stays unique.
  if (!stmt.getAddStmt()) {
    DataDescription *counter = makeOnCounter(stmt);
    // A program without WORKING-STORAGE (a nested one) gets the section,
    // so that its counter is found and allocated like any other item.
    SourceUnit *unit = stmtcheck::currentUnit();
    DataDivision *data = unit ? unit->getDataDivision() : nullptr;
    if (unit && !data) {
      data = new DataDivision(at(stmt));
      unit->setDataDivision(data);
    }
    // A DATA DIVISION can exist without this section, so the two are tested separately before the
    // counter is appended.
    if (data && !data->getWorkSection())
      data->setWorkSection(new DataDescList());
    if (data)
      data->getWorkSection()->push_back(counter);
    auto *counterId = new DataIdentifierExpression(
        new Node(), new QualifiedWord(new Node(), new WordList{counter->getDataName()}),
        nullptr, nullptr);
    // The reference is bound straight to the item just made. The same node then serves as the ADD
    // receiver and as the counter operand of every condition below.
    counterId->setDataDescription(counter);
    auto *one = new NumericLiteralExpression(new Node(), "1");
    auto *add = new AddStatement(at(stmt), AST_TO, new ExprList{one},
                                 new RoundExprList{new RoundExpr(counterId, nullptr)},
                                 nullptr, nullptr, nullptr, nullptr, nullptr);
    // Storing the ADD is also what marks the statement as rewritten: the guard above tests it, so
    // a later check skips this block whatever the checks below return.
    stmt.setAddStmt(add);
    ok &= semanticCheck(*add);
    if (Expression *on = stmt.getOnExpr()) {
      ok &= semanticCheck(*on);
      Expression *until = stmt.getUntilExpr();
      if (!until) {
        // Without UNTIL the branch is taken on one execution: ON 3 becomes counter = 3.
        auto *eq = new RelationalCondition(at(stmt), RCT_EQUAL, counterId, on);
        ok &= semanticCheck(*eq);
        stmt.setCondition(eq);
      } else {
        ok &= semanticCheck(*until);
        // With UNTIL the range includes its start and excludes its end. ON 3 UNTIL 6 becomes
        // counter > 3 - 1 AND 6 > counter, which holds for counts 3, 4 and 5.
        auto *minus =
            new ArithmeticExpression(at(stmt), AET_SUB, on, one, false);
        ok &= semanticCheck(*minus);
        auto *from =
            new RelationalCondition(at(stmt), RCT_GREATER, counterId, minus);
        ok &= semanticCheck(*from);
        auto *to =
            new RelationalCondition(at(stmt), RCT_GREATER, until, counterId);
        ok &= semanticCheck(*to);
        auto *both = new CombinedCondition(at(stmt), CBT_AND, from, to);
        ok &= semanticCheck(*both);
        stmt.setCondition(both);
      }
    }
    // The EVERY operand is only checked here; the condition stored above does not take it into
    // account.
    if (Expression *every = stmt.getEveryExpr())
      ok &= semanticCheck(*every);
  }
  for (Statement *s : QMCOB_LIST_OF(stmt, UntilStmtList))
    if (s)
      ok &= semanticCheck(*s);
  for (Statement *s : QMCOB_LIST_OF(stmt, ElseStmtList))
    if (s)
      ok &= semanticCheck(*s);
  return ok;
}

// TRANSFORM x FROM a TO b becomes INSPECT x CONVERTING a TO b. All operands are checked before the
// rewrite is built, and the INSPECT is checked even if one of them failed, so that its own errors
// are reported as well.
bool SemanticChecker::semanticCheck(TransformStatement &stmt) {
  bool ok = true;
  for (Expression *e :
       {stmt.getTransformExpr(), stmt.getFromExpr(), stmt.getToExpr()})
    if (e)
      ok &= semanticCheck(*e);
  auto *conv = new ConvertingItem(at(stmt), stmt.getFromExpr(),
                                  stmt.getToExpr(), nullptr);
  // An operand that is no identifier turns into a null subject of the INSPECT.
  auto *inspect = new InspectStatement(
      at(stmt), dyn_cast_or_null<IdentifierExpression>(stmt.getTransformExpr()),
      nullptr, nullptr, conv);
  ok &= semanticCheck(*inspect);
  // The rewrite is attached only if the operands and the INSPECT all passed, so a stored INSPECT
  // has been fully checked.
  if (ok)
    stmt.setInspectStmt(inspect);
  return ok;
}

// In the rewrite x is the character looked for and y the replacing one, null without a BY phrase.
// TALLYING and REPLACING phrases end up in one INSPECT, while the reset of TALLY stays a separate
// MOVE that has to run before it.
bool SemanticChecker::semanticCheck(ExamineStatement &stmt) {
  bool ok = true;
  for (Expression *e :
       {stmt.getExamineExpr(), stmt.getOptExpr(), stmt.getByExpr()})
    if (e)
      ok &= semanticCheck(*e);
  Expression *x = stmt.getOptExpr();
  Expression *y = stmt.getByExpr();
  ExamineOptionType option = stmt.getOptionType();

  TallyingItemList *tallying = nullptr;
  if (stmt.getExamType() == EXA_TALLYING) {
    auto *zero = new FigurativeLiteralExpression(at(stmt), FT_ZERO, nullptr);
    auto *tally = new SpecialRegisterIdentifierExpression(
        at(stmt), SR_TALLY, nullptr, new Word(at(stmt), "TALLY", ""), nullptr,
        nullptr, nullptr, nullptr);
    // INSPECT TALLYING adds to its counter and does not clear it, so TALLY must be set to zero
    // first.
    auto *move =
        new MoveStatement(at(stmt), zero, new IdentList{tally}, false);
    semanticCheck(*move);
    stmt.setMoveStmt(move);
    TallyingItemFor *phrase;
    switch (option) {
    // UNTIL FIRST counts the characters in front of x, hence CHARACTERS BEFORE x: for "AB,C" and x
    // = "," TALLY becomes 2.
    case EXO_UNTIL_FIRST:
      phrase = new TallyingItemFor(
          at(stmt), ITT_CHARACTERS,
          new InspctRgnList{new InspectRegion(at(stmt), IRG_BEFORE, x)},
          nullptr);
      break;
    default: {
      InspTailType kind = option == EXO_ALL       ? ITT_ALL
                          : option == EXO_LEADING ? ITT_LEADING
                                                  : ITT_NONE;
      phrase = new TallyingItemFor(
          at(stmt), kind, nullptr,
          new TallyingRgnList{new TallyingRegion(at(stmt), x, nullptr)});
      break;
    }
    }
    tallying = new TallyingItemList{
        new TallyingItem(at(stmt), tally, new TallyingItemForList{phrase})};
  }

  RplcItemList *replacing = nullptr;
  // A BY operand also asks for replacement when the statement is a TALLYING one: TALLYING ALL "A"
  // REPLACING BY "B" both counts and replaces.
  if (stmt.getExamType() == EXA_REPLACING || y) {
    ReplacingItem *item;
    // Each character in front of x is replaced by y, and x itself stays: "AB,C" with x = "," and y
    // = "*" becomes "**,C".
    if (option == EXO_UNTIL_FIRST) {
      item = new ReplacingItem(
          at(stmt), IRP_CHARACTERS, y,
          new InspctRgnList{new InspectRegion(at(stmt), IRG_BEFORE, x)},
          nullptr);
    } else {
      InspReplType kind = option == EXO_ALL       ? IRP_ALL
                          : option == EXO_LEADING ? IRP_LEADING
                          : option == EXO_FIRST   ? IRP_FIRST
                                                  : IRP_NONE;
      item = new ReplacingItem(
          at(stmt), kind, nullptr, nullptr,
          new RplcRgnList{new ReplacingRegion(at(stmt), x, y, nullptr)});
    }
    replacing = new RplcItemList{item};
  }

  auto *inspect = new InspectStatement(
      at(stmt), dyn_cast_or_null<IdentifierExpression>(stmt.getExamineExpr()),
      tallying, replacing, nullptr);
  ok &= semanticCheck(*inspect);
  if (ok)
    stmt.setInspectStmt(inspect);
  return ok;
}
