// Statement dispatch, exception phrases, the arithmetic, data movement,
// string and console statements, and the control-flow and inter-program
// statements.
#include "ConvertInternal.h"

using namespace tarpan;

// The concrete visit runs on its own sub-converter and leaves its node in that converter's
// ResultStatement; the last line here hands it up. A caller therefore reads one slot,
// ResultStatement, whatever the kind of statement was.
void ConvertAST::visit(Statement *s) {
  // The guard has to be a named local: it then lives until this visit returns and so spans the
  // conversion of every statement nested in this one. As an unnamed temporary it would be gone
  // before the switch. When it refuses, the visit leaves without assigning ResultStatement.
  NestingGuard nesting(s);
  if (!nesting.allowed())
    return;
  ConvertAST sub;
  // The kinds StatementTable.def marks CONVERT or CONVERT_PLAIN; every other
  // kind (ENTER, EXAMINE, USE, IDMS, the EXEC statements, ...) gives null.
  switch (s->getType()) {
// One table row becomes one case label with its cast and break. The static_cast is not checked at
// run time, so a row must pair a kind number with the class that the parser really builds for it.
#define QM_CONVERT_KIND_CONVERT(Kind, Class)                                   \
  case Kind:                                                                   \
    static_cast<Class *>(s)->accept(sub);                                      \
    break;
// For the dispatch a plain statement is like any other. The difference shows in the second pass
// over the table further down, where a CONVERT_PLAIN row also generates the body of the visit.
#define QM_CONVERT_KIND_CONVERT_PLAIN(Kind, Class)                             \
  QM_CONVERT_KIND_CONVERT(Kind, Class)
// Expands to nothing, so these kinds get no case label and end in the default branch, where the
// fresh sub-converter has visited nothing.
#define QM_CONVERT_KIND_NO_CONVERT(Kind, Class)
// The Load column is pasted onto the macro name, so a row with CONVERT selects
// QM_CONVERT_KIND_CONVERT. A new word in that column needs a macro of that ending both here and in
// the QM_PLAIN_VISIT group below, or the table no longer compiles.
#define QM_FRONT_STATEMENT(Kind, N, Class, Walk, Load)                         \
  QM_CONVERT_KIND_##Load(Kind, Class)
#include "StatementTable.def"
#undef QM_CONVERT_KIND_CONVERT
#undef QM_CONVERT_KIND_CONVERT_PLAIN
#undef QM_CONVERT_KIND_NO_CONVERT
  default:
    break;
  }
  ResultStatement = sub.ResultStatement;
}

void ConvertAST::visit(ExceptionHandler *h) {
  unsigned front = h->getType();
  // Kinds 1 to 6 pass unchanged and anything else becomes 0: front-end kind 4 stays 4, kind 7
  // gives 0. The numbering is thus shared between parse tree and AST, and renumbering either side
  // breaks the cast without a compile error.
  auto kind =
      static_cast<qmcob::ExceptionType>(front >= 1 && front <= 6 ? front : 0);
  // The name matters: the list macros expand to lambdas that capture a local called `sub`, so a
  // visit has to declare its converter under this name before it uses one of them.
  ConvertAST sub;
  // Null when the phrase holds no statements, because CONVERT_RANGE tests the size first. The
  // handler is still built, with its kind and its NOT flag.
  qmcob::StmtList *stmts = CONVERT_STATEMENTS(h, ImperStmtList);
  ResultExceptionHandler =
      new qmcob::ExceptionHandler(LOC(h), kind, stmts, h->getIsNegate());
}

// The statements that hold nothing but their location (CONVERT_PLAIN).
#define QM_PLAIN_VISIT_CONVERT_PLAIN(PtClass, AstClass)                        \
  void ConvertAST::visit(PtClass *s) {                                         \
    ResultStatement = new qmcob::AstClass(LOC(s));                             \
  }
// Rows marked CONVERT generate no body because their visits are written by hand below. Moving a
// row to CONVERT_PLAIN while its handwritten visit stays defines the function twice; moving one
// the other way leaves the visit without a body until one is written.
#define QM_PLAIN_VISIT_CONVERT(PtClass, AstClass)
#define QM_PLAIN_VISIT_NO_CONVERT(PtClass, AstClass)
// This pass reads the same table through the QM_STATEMENT rows, which carry the AST class as well
// as the parse-tree class. The trailing dots swallow the columns that are not needed here.
#define QM_STATEMENT(PtKind, PtNumber, PtClass, Walk, Load, AstKind,           \
                     AstNumber, AstClass, ...)                                 \
  QM_PLAIN_VISIT_##Load(PtClass, AstClass)
#include "StatementTable.def"
#undef QM_PLAIN_VISIT_CONVERT_PLAIN
#undef QM_PLAIN_VISIT_CONVERT
#undef QM_PLAIN_VISIT_NO_CONVERT

void ConvertAST::visit(AlterItem *a) {
  ConvertAST sub;
  qmcob::QualifiedWord *src = sub.convertQualWord(a->getSrcProcName());
  qmcob::QualifiedWord *dst = sub.convertQualWord(a->getDstProcName());
  ResultAlterItem = new qmcob::AlterItem(LOC(a), src, dst);
}

void ConvertAST::visit(AlterStatement *s) {
  ConvertAST sub;
  // The third argument is the ending of a result slot, not a type: AlterItem makes the macro read
  // ResultAlterItem after each element's visit. It has to be the slot which that element's own
  // visit fills.
  qmcob::AlterItemList *items = CONVERT_PHRASES(s, AlterList, AlterItem);
  ResultStatement = new qmcob::AlterStatement(LOC(s), items);
}

void ConvertAST::visit(UsingItem *u) {
  // An OMITTED argument still yields a node, with a null expression and the flag set, so the
  // arguments after it keep their positions. ARG_NONE is a placeholder in both branches here;
  // visit(Using) replaces it with the mode of the phrase.
  if (u->getOmitted()) {
    ResultUsingItem =
        new qmcob::Argument(LOC(u), qmcob::ARG_NONE, nullptr, true);
    return;
  }
  ConvertAST sub;
  ResultUsingItem = new qmcob::Argument(LOC(u), qmcob::ARG_NONE,
                                        sub.convertExpr(u->getItem()), false);
}

// The arguments of one BY REFERENCE, BY CONTENT or BY VALUE phrase, each
// with the phrase's passing mode.
void ConvertAST::visit(Using *u) {
  // The passing mode is written once per phrase in the source, so it is worked out once and
  // stamped on each item below. Numbers 0 to 3 are kept and a larger one becomes 0.
  auto mode = keptKind<qmcob::ArgType>(u->getType(), 3);
  ConvertAST sub;
  // CONVERT_PHRASES would convert the items but could not set the mode, hence the lambda written
  // out. It repeats the steps by hand: reset the converter, visit the item, read the slot.
  ResultUsing = CONVERT_RANGE(u, ItemList, [&sub, mode](UsingItem *x) {
    sub.initialize();
    x->accept(sub);
    // The slot is tested because the mode is written through the pointer; an item that left no
    // argument must not be dereferenced.
    if (sub.ResultUsingItem)
      sub.ResultUsingItem->setType(mode);
    return sub.ResultUsingItem;
  });
}

void ConvertAST::visit(Returning *r) {
  ConvertAST sub;
  ResultReturning =
      new qmcob::Returning(LOC(r), sub.convertDataIdent(r->getReturnItem()));
}

// The USING phrases become one flat argument list in source order.
void ConvertAST::visit(CallStatement *s) {
  ConvertAST sub;
  qmcob::Expression *program = sub.convertExpr(s->getProcedureName());
  // Stays null for a CALL without any USING phrase. With phrases present the list exists even if
  // none of them contributed an argument, so code that reads the node has to cope with null as
  // well as with an empty list.
  qmcob::ArgList *args = nullptr;
  if (s->getArgumentListSize()) {
    args = new qmcob::ArgList();
    for (auto it = s->getArgumentListBegin(); it != s->getArgumentListEnd();
         ++it) {
      sub.initialize();
      (*it)->accept(sub);
      // A phrase without items leaves ResultUsing null, since CONVERT_RANGE gives null for an
      // empty list. Otherwise splice moves the elements over: BY REFERENCE A B BY VALUE C ends as
      // A, B, C. Nothing is lost by flattening, as each argument already carries its own mode.
      if (sub.ResultUsing)
        args->splice(args->end(), *sub.ResultUsing);
    }
  }
  qmcob::Returning *ret =
      sub.convertPhrase(s->getReturn(), &ConvertAST::ResultReturning);
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, ExceptHandler);
  ResultStatement =
      new qmcob::CallStatement(LOC(s), program, args, ret, handlers);
}

void ConvertAST::visit(CancelStatement *s) {
  ConvertAST sub;
  qmcob::ExprList *programs = CONVERT_EXPRS(s, ProgramList);
  ResultStatement = new qmcob::CancelStatement(LOC(s), programs);
}

void ConvertAST::visit(EntryStatement *s) {
  ConvertAST sub;
  qmcob::LiteralExpression *name = sub.convertLiteral(s->getEntryLiter());
  qmcob::ParamList *params =
      sub.convertPhrase(s->getParameters(), &ConvertAST::ResultParamList);
  ResultStatement = new qmcob::EntryStatement(LOC(s), name, params);
}

// The AST kinds of the front end's EVALUATE subjects and objects (index).
static const qmcob::EvalSubType SubjectKinds[] = {
    qmcob::EST_NONE, qmcob::EST_TRUE, qmcob::EST_FALSE, qmcob::EST_CONDITION,
    qmcob::EST_EXPRESSION};
// The position in the table is the key: 1 gives EOT_ANY and 4 gives EOT_CONDITION, while 6 and
// above give 0 through mapKind. The subject table has no ANY entry, so the same number means
// something else there: 1 is TRUE and 3 is CONDITION.
static const qmcob::EvalObjectType ObjectKinds[] = {
    qmcob::EOT_NONE,  qmcob::EOT_ANY,       qmcob::EOT_TRUE,
    qmcob::EOT_FALSE, qmcob::EOT_CONDITION, qmcob::EOT_EXPRESSION};

void ConvertAST::visit(EvaluateSubject *e) {
  qmcob::EvalSubType type = mapKind(SubjectKinds, e->getType());
  ConvertAST sub;
  // Both possible children are converted without looking at the type. The type and the children
  // come separately from the parse tree, and nothing here checks that they agree.
  qmcob::Expression *expr = sub.convertExpr(e->getExpr());
  qmcob::Condition *cond = sub.convertCond(e->getCond());
  ResultEvaluateSubject = new qmcob::EvaluateSubject(LOC(e), type, expr, cond);
}

// An expression object written with NOT is a NOT expression.
void ConvertAST::visit(EvaluateObject *o) {
  qmcob::EvalObjectType type = mapKind(ObjectKinds, o->getType());
  // NOT is folded into the type for expressions alone; the other kinds keep the type from the
  // table. For WHEN NOT 1 THRU 5 the number 5 maps to EOT_EXPRESSION, which then becomes
  // EOT_NOT_EXPRESSION, with 1 as the front and 5 as the rear expression.
  if (type == qmcob::EOT_EXPRESSION && o->getNotWord())
    type = qmcob::EOT_NOT_EXPRESSION;
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(o->getCondition());
  qmcob::Expression *front = sub.convertExpr(o->getFrontExpression());
  qmcob::Expression *rear = sub.convertExpr(o->getRearExpression());
  ResultEvaluateObject =
      new qmcob::EvaluateObject(LOC(o), type, cond, front, rear);
}

void ConvertAST::visit(EvaluateWhen *w) {
  auto type = keptKind<qmcob::EvalWhenType>(w->getType(), 2);
  ConvertAST sub;
  qmcob::EvalObjList *objects = CONVERT_PHRASES(w, WhenObjList, EvaluateObject);
  ResultEvaluateWhen = new qmcob::EvaluateWhen(LOC(w), type, objects);
}

void ConvertAST::visit(EvaluateCase *c) {
  ConvertAST sub;
  // Several WHEN phrases in a row can share one body: WHEN 1 WHEN 2 followed by a DISPLAY gives
  // one case with two entries here and a single statement list.
  qmcob::EvalWhenList *whens = CONVERT_PHRASES(c, WhenList, EvaluateWhen);
  qmcob::StmtList *stmts = CONVERT_STATEMENTS(c, WhenStmtList);
  ResultEvaluateCase = new qmcob::EvaluateCase(LOC(c), whens, stmts);
}

// The WHEN OTHER case, when there is one, is the last case.
void ConvertAST::visit(EvaluateStatement *s) {
  ConvertAST sub;
  qmcob::EvalSubList *subjects =
      CONVERT_PHRASES(s, SubjectList, EvaluateSubject);
  qmcob::EvalCaseList *cases = CONVERT_PHRASES(s, WhenCaseList, EvaluateCase);
  if (EvaluateCase *other = s->getWhenOtherCase()) {
    // An EVALUATE with nothing but WHEN OTHER has a null case list at this point, so the list is
    // made before the push. The position matters because cases are tried in order: two ordinary
    // cases and an OTHER give three entries, and OTHER must not come before the ones it backs up.
    if (!cases)
      cases = new qmcob::EvalCaseList();
    cases->push_back(sub.convertPhrase(other, &ConvertAST::ResultEvaluateCase));
  }
  ResultStatement = new qmcob::EvaluateStatement(LOC(s), subjects, cases);
}

void ConvertAST::visit(ExitStatement *s) {
  // The second argument is null for every EXIT; the location is all that is taken from the parse
  // tree.
  ResultStatement = new qmcob::ExitStatement(LOC(s), nullptr);
}

void ConvertAST::visit(GotoStatement *s) {
  ConvertAST sub;
  // DEPENDING ON picks its target by position, so a value of 2 means the second name. The list
  // must keep the source order, and dropping an entry would shift all later targets.
  qmcob::QualWordList *targets =
      CONVERT_RANGE(s, ProcedureNameList, [&sub](QualifiedWord *q) {
        return sub.convertQualWord(q);
      });
  qmcob::IdentifierExpression *depending =
      sub.convertIdent(s->getDependingName());
  ResultStatement = new qmcob::GotoStatement(LOC(s), targets, depending);
}

void ConvertAST::visit(IfStatement *s) {
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(s->getCondition());
  qmcob::StmtList *thenStmts = CONVERT_STATEMENTS(s, IfStmtList);
  // A missing ELSE and an ELSE list without statements look the same afterwards: both give null.
  qmcob::StmtList *elseStmts = CONVERT_STATEMENTS(s, ElseStmtList);
  ResultStatement = new qmcob::IfStatement(LOC(s), cond, thenStmts, elseStmts);
}

void ConvertAST::visit(PerformProcedure *p) {
  ConvertAST sub;
  qmcob::QualifiedWord *first = sub.convertQualWord(p->getProcedureName1());
  qmcob::QualifiedWord *thru = sub.convertQualWord(p->getProcedureName2());
  ResultPerformProcedure = new qmcob::PerformProcedure(LOC(p), first, thru);
}

void ConvertAST::visit(PerformTest *t) {
  ResultPerformTest = new qmcob::PerformTest(
      LOC(t), t->getIsAfter() ? qmcob::PTT_AFTER : qmcob::PTT_BEFORE);
}

void ConvertAST::visit(PerformVarying *v) {
  ConvertAST sub;
  qmcob::IdentifierExpression *var =
      sub.convertIdent(v->getVaryingAfterIdentifier());
  qmcob::Expression *from = sub.convertExpr(v->getFromIdentifier());
  qmcob::Expression *by = sub.convertExpr(v->getByIdentifier());
  // This condition ends the one loop that this phrase describes. A PERFORM with AFTER phrases has
  // several such nodes, each with its own UNTIL, apart from the condition held by the PERFORM node
  // itself.
  qmcob::Condition *until = sub.convertCond(v->getUntilCondition());
  ResultPerformVarying =
      new qmcob::PerformVarying(LOC(v), var, from, by, until);
}

// WITH NO LIMIT has no AST form: it is carried as type 0 and refused here,
// since the later stages accept no PERFORM of that type.
void ConvertAST::visit(PerformStatement *s) {
  auto type = keptKind<qmcob::PerformStmtType>(s->getType(), 4);
  // The test reads the front-end number and not `type`, because keptKind has already turned it
  // into 0 and any other number above 4 would look the same. Reporting does not stop the
  // conversion: the node is still built, so errors in the statements of the body can be reported
  // in the same run.
  if (s->getType() == PFM_STMT_NOLIMIT)
    ConvertUtil::reportError(LOC(s), "PERFORM WITH NO LIMIT is not supported");
  ConvertAST sub;
  qmcob::PerformProcedure *proc = nullptr;
  // Tested here because accept is called straight on the pointer. Without a procedure name, as in
  // an inline PERFORM, the procedure part of the node stays null and the statements come from the
  // inline list below.
  if (s->getProcedureName()) {
    s->getProcedureName()->accept(sub);
    proc = sub.ResultPerformProcedure;
  }
  qmcob::StmtList *inlineStmts = CONVERT_STATEMENTS(s, InlineStatements);
  qmcob::Expression *times = sub.convertExpr(s->getTimesInteger());
  qmcob::PerformTest *test =
      sub.convertPhrase(s->getTest(), &ConvertAST::ResultPerformTest);
  // The phrases stay in source order, which is the nesting order of the loops: the first is the
  // outermost, and each later one runs through completely for every step of the one before it.
  qmcob::PfmVryingList *phrases =
      CONVERT_PHRASES(s, PhraseList, PerformVarying);
  qmcob::Condition *until = sub.convertCond(s->getUntilCondition());
  ResultStatement = new qmcob::PerformStatement(LOC(s), type, proc, inlineStmts,
                                                times, test, phrases, until);
}

void ConvertAST::visit(SearchWhen *w) {
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(w->getCondition());
  qmcob::StmtList *stmts = CONVERT_STATEMENTS(w, StatementList);
  ResultSearchWhen = new qmcob::SearchWhen(LOC(w), cond, stmts);
}

void ConvertAST::visit(SearchStatement *s) {
  // Kinds 0 to 2 are kept and 3 or more becomes 0. As with the other keptKind calls, the AST enum
  // has to use the front end's numbers for the values up to the limit.
  auto type = keptKind<qmcob::SearchStmtType>(s->getType(), 2);
  ConvertAST sub;
  qmcob::IdentifierExpression *table =
      sub.convertIdent(s->getSearchIdentifier());
  qmcob::SrchWhenList *whens = CONVERT_PHRASES(s, WhenList, SearchWhen);
  qmcob::ExcpList *atEnd = CONVERT_HANDLERS(s, AtHandler);
  qmcob::IdentifierExpression *varying =
      sub.convertIdent(s->getVaryingIdentifier());
  ResultStatement =
      new qmcob::SearchStatement(LOC(s), type, table, whens, atEnd, varying);
}

// The literal is tested after RUN, so STOP with a literal is type 2.
void ConvertAST::visit(StopStatement *s) {
  // With neither RUN nor a literal the node goes out as STOP_NONE with a null literal.
  qmcob::StopType type = qmcob::STOP_NONE;
  qmcob::LiteralExpression *literal = nullptr;
  if (s->getRun())
    type = qmcob::STOP_RUN;
  if (s->getLiteral()) {
    ConvertAST sub;
    literal = sub.convertLiteral(s->getLiteral());
    type = qmcob::STOP_LITERAL;
  }
  ResultStatement = new qmcob::StopStatement(LOC(s), type, literal);
}

// The conversions every arithmetic statement shares.
#define ROUNDED_LIST(Obj, Stem)                                                \
  CONVERT_RANGE(Obj, Stem, [&sub](RoundedExpression *r) {                      \
    return sub.convertRounded(r);                                              \
  })
// One list holds the ON SIZE ERROR and the NOT ON SIZE ERROR phrases together; the negate flag
// that visit(ExceptionHandler) copies tells them apart. Null when the statement has neither.
#define SIZE_ERRORS(Obj) CONVERT_HANDLERS(Obj, SizeErrorHandler)

void ConvertAST::visit(AddStatement *s) {
  ConvertAST sub;
  auto type = keptKind<qmcob::AddStmtType>(s->getType(), 3);
  // Each part is converted in a statement of its own, which fixes the order. Written as
  // constructor arguments the conversions would run in an order C++ leaves open, while all of them
  // work on the one `sub`.
  qmcob::ExprList *operands = CONVERT_EXPRS(s, OperandList);
  qmcob::RoundExprList *to = ROUNDED_LIST(s, ToList);
  qmcob::Expression *toOperand = sub.convertExpr(s->getToOperand());
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::Expression *corr = sub.convertExpr(s->getCorrespondingExpr());
  qmcob::RoundExpr *toRound = sub.convertRounded(s->getToRoundExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  // Every part is passed whatever the ADD format is. `to` and `giving` have the same type, and so
  // do `toOperand` and `corr`, so swapping two of them compiles and quietly changes the meaning.
  ResultStatement = new qmcob::AddStatement(
      LOC(s), type, operands, to, toOperand, giving, corr, toRound, errors);
}

void ConvertAST::visit(SubtractStatement *s) {
  ConvertAST sub;
  auto type = keptKind<qmcob::SubStmtType>(s->getType(), 3);
  qmcob::ExprList *operands = CONVERT_EXPRS(s, OperandList);
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::RoundExprList *from = ROUNDED_LIST(s, FromList);
  qmcob::Expression *fromExpr = sub.convertExpr(s->getFromExpr());
  qmcob::RoundExpr *fromRound = sub.convertRounded(s->getFromRoundExpr());
  qmcob::Expression *corr = sub.convertExpr(s->getCorrespondingExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  // The argument order differs from ADD: here the GIVING list comes before the FROM list, and the
  // rounded FROM item comes before the CORRESPONDING expression. The two lists have one type, so
  // the compiler does not catch a mix-up.
  ResultStatement = new qmcob::SubtractStatement(
      LOC(s), type, operands, giving, from, fromExpr, fromRound, corr, errors);
}

void ConvertAST::visit(MultiplyStatement *s) {
  ConvertAST sub;
  auto type = keptKind<qmcob::MulStmtType>(s->getType(), 2);
  qmcob::Expression *operand = sub.convertExpr(s->getOperand());
  qmcob::RoundExprList *by = ROUNDED_LIST(s, ByList);
  qmcob::Expression *byOperand = sub.convertExpr(s->getByOperand());
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  ResultStatement = new qmcob::MultiplyStatement(LOC(s), type, operand, by,
                                                 byOperand, giving, errors);
}

void ConvertAST::visit(DivideStatement *s) {
  ConvertAST sub;
  // DIVIDE has the widest range of the arithmetic statements: 0 to 5 are kept and 6 or more
  // becomes 0.
  auto type = keptKind<qmcob::DivStmtType>(s->getType(), 5);
  qmcob::Expression *operand = sub.convertExpr(s->getOperand());
  qmcob::RoundExprList *to = ROUNDED_LIST(s, ToList);
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::Expression *into = sub.convertExpr(s->getIntoExpr());
  qmcob::Expression *by = sub.convertExpr(s->getByExpr());
  qmcob::IdentifierExpression *remainder =
      sub.convertIdent(s->getRemainderExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  // `operand`, `into` and `by` are all plain expressions and are told apart by their place in this
  // call alone. The remainder is converted as an identifier, since it is a receiving field and not
  // a value.
  ResultStatement = new qmcob::DivideStatement(
      LOC(s), type, operand, to, giving, into, by, remainder, errors);
}

// The receiving list is always present, empty when the tree has none.
void ConvertAST::visit(ComputeStatement *s) {
  ConvertAST sub;
  qmcob::RoundExprList *receivers = ROUNDED_LIST(s, OperandList);
  if (!receivers)
    receivers = new qmcob::RoundExprList();
  qmcob::Expression *expr = sub.convertExpr(s->getArithmeticExpression());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  ResultStatement =
      new qmcob::ComputeStatement(LOC(s), receivers, expr, errors);
}

#undef SIZE_ERRORS
#undef ROUNDED_LIST

void ConvertAST::visit(AcceptFrom *f) {
  ConvertAST sub;
  auto type = keptKind<qmcob::AcceptFromType>(f->getType(), 5);
  qmcob::Word *from = sub.convertWord(f->getFromName());
  qmcob::Word *dateFormat = sub.convertWord(f->getDateFormat());
  ResultAcceptFrom = new qmcob::AcceptFrom(LOC(f), type, from, dateFormat);
}

void ConvertAST::visit(AcceptStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *target = sub.convertIdent(s->getVariable());
  qmcob::AcceptFrom *from =
      sub.convertPhrase(s->getFromType(), &ConvertAST::ResultAcceptFrom);
  ResultStatement = new qmcob::AcceptStatement(LOC(s), target, from);
}

// The operand list is always present.
void ConvertAST::visit(DisplayStatement *s) {
  ConvertAST sub;
  qmcob::ExprList *items = CONVERT_EXPRS(s, IdenLiterList);
  // CONVERT_RANGE gives null for zero operands. Replacing that with an empty list lets later code
  // walk the operands of a DISPLAY without a null test.
  if (!items)
    items = new qmcob::ExprList();
  auto *out = new qmcob::DisplayStatement(LOC(s), items);
  // The optional parts are set after construction and just when their word is present; otherwise
  // the node keeps whatever its constructor gave it.
  if (s->getUponName())
    out->setUponName(sub.convertWord(s->getUponName()));
  if (s->getNoWord())
    out->setIsNoAdvancing();
  ResultStatement = out;
}

// The receiving list is always present; a receiving item that is not an
// identifier keeps a null place.
void ConvertAST::visit(MoveStatement *s) {
  ConvertAST sub;
  auto *targets = new qmcob::IdentList();
  qmcob::Expression *source = sub.convertExpr(s->getSource());
  // The loop is written out because the list made above must exist even without targets, where
  // CONVERT_RANGE would give null. Results are pushed untested: if the second of three targets is
  // no identifier, the list is first, null, third, so readers must test each entry.
  if (s->getTargetListSize())
    for (auto it = s->getTargetListBegin(); it != s->getTargetListEnd(); ++it)
      targets->push_back(sub.convertIdent(*it));
  auto *out = new qmcob::MoveStatement(LOC(s), source, targets, false);
  // The node is built with the flag false, and the presence of the CORRESPONDING word is what
  // turns it on.
  if (s->getCorrespondingWord())
    out->setCorresponding();
  ResultStatement = out;
}

// INIT_EGCS and INIT_BOOLEAN have no AST category.
void ConvertAST::visit(InitializeReplacingItem *r) {
  ConvertAST sub;
  // Categories 0 to 8 keep their number. A higher one becomes 0, yet the item stays in the list
  // and its BY value is still converted.
  auto type = keptKind<qmcob::InitReplType>(r->getType(), 8);
  ResultInitializeReplacingItem = new qmcob::InitializeReplacingItem(
      LOC(r), type, sub.convertExpr(r->getByExpr()));
}

void ConvertAST::visit(InitializeStatement *s) {
  ConvertAST sub;
  qmcob::IdentList *targets = CONVERT_RANGE(
      s, IdentifierList, [&sub](Expression *x) { return sub.convertIdent(x); });
  qmcob::InitReplList *replacing =
      CONVERT_PHRASES(s, ReplacingList, InitializeReplacingItem);
  ResultStatement = new qmcob::InitializeStatement(LOC(s), targets, replacing);
}

// Later words override earlier ones: a value, then ON, OFF, TRUE, ENTRY and
// NULL.
void ConvertAST::visit(SetToValue *v) {
  ConvertAST sub;
  qmcob::SetToType type = qmcob::STT_NONE;
  qmcob::Expression *value = nullptr;
  if (v->getToExpr()) {
    value = sub.convertExpr(v->getToExpr());
    type = qmcob::STT_VALUE;
  }
  if (v->getOn())
    type = qmcob::STT_ON;
  if (v->getOff())
    type = qmcob::STT_OFF;
  if (v->getTrue())
    type = qmcob::STT_TRUE;
  // The overrides change the type and leave `value` alone. If the tree holds both a TO expression
  // and the ENTRY word, the node has type STT_ENTRY with the expression still attached, so a
  // non-null value does not by itself mean STT_VALUE.
  if (v->getEntry())
    type = qmcob::STT_ENTRY;
  if (v->getNullWord())
    type = qmcob::STT_NULL;
  ResultSetToValue = new qmcob::SetToValue(LOC(v), type, value);
}

void ConvertAST::visit(SetItem *i) {
  ConvertAST sub;
  qmcob::IdentList *receivers = CONVERT_RANGE(
      i, SetList, [&sub](Expression *x) { return sub.convertIdent(x); });
  auto type = keptKind<qmcob::SetItemType>(i->getItemType(), 3);
  qmcob::SetToValue *to =
      sub.convertPhrase(i->getToValue(), &ConvertAST::ResultSetToValue);
  // Condition-names live in a list apart from the ordinary receivers, because they are converted
  // as conditions and not as identifiers. Either list is null when it has no entries, and the last
  // constructor argument below is null for every item.
  qmcob::CondList *conds = CONVERT_RANGE(
      i, CondList, [&sub](Condition *c) { return sub.convertCond(c); });
  ResultSetItem =
      new qmcob::SetItem(LOC(i), receivers, type, to, conds, nullptr);
}

void ConvertAST::visit(SetStatement *s) {
  ConvertAST sub;
  qmcob::SetItemList *items = CONVERT_PHRASES(s, Item, SetItem);
  ResultStatement = new qmcob::SetStatement(LOC(s), items);
}

void ConvertAST::visit(InspectRegion *r) {
  ConvertAST sub;
  ResultInspectRegion = new qmcob::InspectRegion(
      LOC(r), keptKind<qmcob::InspRegType>(r->getType(), 2),
      sub.convertExpr(r->getExpr()));
}

void ConvertAST::visit(TallyingRegion *r) {
  ConvertAST sub;
  qmcob::Expression *value = sub.convertExpr(r->getExpr());
  qmcob::InspctRgnList *regions =
      CONVERT_PHRASES(r, RegionPhraseList, InspectRegion);
  ResultTallyingRegion = new qmcob::TallyingRegion(LOC(r), value, regions);
}

// CHARACTERS keeps its regions itself; ALL and LEADING keep one value with
// its regions per entry of the value list.
void ConvertAST::visit(TallyingItemFor *t) {
  ConvertAST sub;
  qmcob::InspctRgnList *regions =
      CONVERT_PHRASES(t, InspectRegionList, InspectRegion);
  // For ALL "A" BEFORE "X" "B" this list has two entries: "A" with one region and "B" with a null
  // region list. The limit belongs to the value it follows, so it must not be lifted to the list
  // of the whole phrase.
  qmcob::TallyingRgnList *values =
      CONVERT_PHRASES(t, TallyingRegionList, TallyingRegion);
  ResultTallyingItemFor = new qmcob::TallyingItemFor(
      LOC(t), keptKind<qmcob::InspTailType>(t->getType(), 3), regions, values);
}

void ConvertAST::visit(TallyingItem *t) {
  ConvertAST sub;
  qmcob::IdentifierExpression *counter = sub.convertIdent(t->getIdentifier());
  qmcob::TallyingItemForList *fors =
      CONVERT_PHRASES(t, TallyingForList, TallyingItemFor);
  ResultTallyingItem = new qmcob::TallyingItem(LOC(t), counter, fors);
}

void ConvertAST::visit(ReplacingRegion *r) {
  ConvertAST sub;
  qmcob::Expression *value = sub.convertExpr(r->getExpr());
  // Inside a region getExpr is the text to look for and getByExpr is its replacement.
  qmcob::Expression *by = sub.convertExpr(r->getByExpr());
  qmcob::InspctRgnList *regions = CONVERT_PHRASES(r, RegionList, InspectRegion);
  ResultReplacingRegion =
      new qmcob::ReplacingRegion(LOC(r), value, by, regions);
}

void ConvertAST::visit(ReplacingItem *r) {
  ConvertAST sub;
  // At this level getExpr is the replacement itself, unlike in ReplacingRegion, where the
  // replacement comes from getByExpr. The value searched for, if there is one, sits in the entries
  // of `values`.
  qmcob::Expression *by = sub.convertExpr(r->getExpr());
  qmcob::InspctRgnList *regions =
      CONVERT_PHRASES(r, InspectRegionList, InspectRegion);
  qmcob::RplcRgnList *values =
      CONVERT_PHRASES(r, ReplacingRegionList, ReplacingRegion);
  ResultReplacingItem = new qmcob::ReplacingItem(
      LOC(r), keptKind<qmcob::InspReplType>(r->getType(), 4), by, regions,
      values);
}

void ConvertAST::visit(ConvertingItem *c) {
  ConvertAST sub;
  qmcob::Expression *from = sub.convertExpr(c->getExpr());
  qmcob::Expression *to = sub.convertExpr(c->getToExpr());
  qmcob::InspctRgnList *regions = CONVERT_PHRASES(c, RegionList, InspectRegion);
  ResultConvertingItem = new qmcob::ConvertingItem(LOC(c), from, to, regions);
}

void ConvertAST::visit(InspectStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *target = sub.convertIdent(s->getIdentifier());
  qmcob::TallyingItemList *tallying =
      CONVERT_PHRASES(s, TallyingList, TallyingItem);
  // An INSPECT with just TALLYING has a null list here, and one with just REPLACING has a null
  // tallying list. The statement node has no type of its own, so its present parts tell which form
  // was written.
  qmcob::RplcItemList *replacing =
      CONVERT_PHRASES(s, ReplacingList, ReplacingItem);
  qmcob::ConvertingItem *converting =
      sub.convertPhrase(s->getConverting(), &ConvertAST::ResultConvertingItem);
  ResultStatement = new qmcob::InspectStatement(LOC(s), target, tallying,
                                                replacing, converting);
}

void ConvertAST::visit(StringItem *i) {
  ConvertAST sub;
  // Several sending items can share one delimiter: STRING A B DELIMITED BY SIZE gives a single
  // item with two sending expressions.
  qmcob::ExprList *sending = CONVERT_EXPRS(i, StringNameList);
  qmcob::Expression *delimiter = sub.convertExpr(i->getDelimitedName());
  ResultStringItem = new qmcob::StringItem(
      LOC(i), keptKind<qmcob::StringDeliType>(i->getType(), 2), sending,
      delimiter);
}

// The identifier of a POINTER or TALLYING phrase; null without the phrase.
template <typename Phrase, typename Getter>
static qmcob::IdentifierExpression *phraseIdent(ConvertAST &sub, Phrase *p,
                                                Getter get) {
  // The phrase is tested before the getter is called on it. Passing the getter as a member pointer
  // lets POINTER and TALLYING phrases, which are different classes, share this helper; the getter
  // must take no arguments.
  return p ? sub.convertIdent((p->*get)()) : nullptr;
}

void ConvertAST::visit(StringStatement *s) {
  ConvertAST sub;
  qmcob::StrItemList *items = CONVERT_PHRASES(s, ItemList, StringItem);
  qmcob::IdentifierExpression *into = sub.convertIdent(s->getIntoIdentifier());
  qmcob::ExcpList *overflow = CONVERT_HANDLERS(s, OverflowHandler);
  qmcob::IdentifierExpression *pointer = phraseIdent(
      sub, s->getPointerPhrase(), &PointerPhrase::getWithPointerIdentifier);
  ResultStatement =
      new qmcob::StringStatement(LOC(s), items, into, overflow, pointer);
}

void ConvertAST::visit(UnstringDelimitedItem *i) {
  ConvertAST sub;
  // The flag records whether ALL was written, which makes a run of the same delimiter count as
  // one: with ALL "," the text A,,B splits into two fields, without it into three.
  ResultUnstringDelimitedItem = new qmcob::UnstringDelimitedItem(
      LOC(i), sub.convertExpr(i->getDelimiter()), i->getAllWord() != nullptr);
}

void ConvertAST::visit(UnstringIntoItem *i) {
  ConvertAST sub;
  qmcob::IdentifierExpression *target =
      sub.convertIdent(i->getTargetIdentifier());
  qmcob::IdentifierExpression *delimiter = sub.convertIdent(i->getDelimiter());
  qmcob::IdentifierExpression *count =
      sub.convertIdent(i->getCountIdentifier());
  ResultUnstringIntoItem =
      new qmcob::UnstringIntoItem(LOC(i), target, delimiter, count);
}

// The source is converted as an expression.
void ConvertAST::visit(UnstringStatement *s) {
  ConvertAST sub;
  qmcob::Expression *source = sub.convertExpr(s->getSourceIdentifier());
  qmcob::UnstrIntoList *into = CONVERT_PHRASES(s, IntoList, UnstringIntoItem);
  // The delimiters hang on a phrase object of their own. CONVERT_RANGE dereferences its object at
  // once, so the phrase is tested first; without it the list stays null.
  qmcob::UnstrDelList *delimiters = nullptr;
  if (UnstringDelemitedPhrase *d = s->getDelemitedPhrase())
    delimiters = CONVERT_PHRASES(d, DelimiterList, UnstringDelimitedItem);
  qmcob::IdentifierExpression *pointer = phraseIdent(
      sub, s->getPhrasePointer(), &PointerPhrase::getWithPointerIdentifier);
  qmcob::IdentifierExpression *tallying = phraseIdent(
      sub, s->getPhraseTallying(), &UnstringTallyingPhrase::getTallyingId);
  qmcob::ExcpList *overflow = CONVERT_HANDLERS(s, OverflowHandler);
  ResultStatement = new qmcob::UnstringStatement(
      LOC(s), source, into, delimiters, pointer, tallying, overflow);
}

// NO REWIND is tested after REVERSED and wins.
void ConvertAST::visit(OpenFile *f) {
  ConvertAST sub;
  qmcob::OpenFileOption option = qmcob::OFO_PLAIN;
  if (f->getReversedWord())
    option = qmcob::OFO_REVERSED;
  // Both words are required, so NO without REWIND leaves the option as it was.
  if (f->getNoWord() && f->getRewindWord())
    option = qmcob::OFO_NO_REWIND;
  ResultOpenFile = new qmcob::OpenFile(
      LOC(f), sub.convertFileName(f->getFileName()), option);
}

void ConvertAST::visit(OpenItem *i) {
  ConvertAST sub;
  // Building the file list inside the constructor call does no harm here, because no other
  // argument touches `sub` and their order of evaluation cannot matter.
  ResultOpenItem = new qmcob::OpenItem(
      LOC(i), keptKind<qmcob::OpenItemType>(i->getType(), 4),
      CONVERT_PHRASES(i, FileList, OpenFile));
}

void ConvertAST::visit(OpenStatement *s) {
  ConvertAST sub;
  ResultStatement =
      new qmcob::OpenStatement(LOC(s), CONVERT_PHRASES(s, ItemList, OpenItem));
}

// Each later phrase word overrides the option an earlier one gave.
void ConvertAST::visit(CloseFile *f) {
  ConvertAST sub;
  qmcob::CloseOption option = qmcob::CLO_PLAIN;
  // Remembered apart from `option`, because REMOVAL may overwrite the option before REWIND is
  // looked at and the REWIND step still has to know whether REEL or UNIT was written.
  bool reelOrUnit = f->getReelWord() || f->getUnitWord();
  if (reelOrUnit)
    option = qmcob::CLO_REEL;
  if (f->getRemovalWord())
    option = qmcob::CLO_REEL_REMOVAL;
  // CLOSE F REEL WITH NO REWIND first gives CLO_REEL and then CLO_REEL_NO_REWIND; without REEL or
  // UNIT it goes from CLO_PLAIN to CLO_NO_REWIND. LOCK is tested after this and replaces whatever
  // was found.
  if (f->getRewindWord())
    option = reelOrUnit ? qmcob::CLO_REEL_NO_REWIND : qmcob::CLO_NO_REWIND;
  if (f->getLockWord())
    option = qmcob::CLO_LOCK;
  ResultCloseFile = new qmcob::CloseFile(
      LOC(f), sub.convertFileName(f->getFileName()), option);
}

void ConvertAST::visit(CloseStatement *s) {
  ConvertAST sub;
  ResultStatement = new qmcob::CloseStatement(
      LOC(s), CONVERT_PHRASES(s, CloseFileList, CloseFile));
}

void ConvertAST::visit(ReadStatement *s) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  // True just when the record item exists and has the NEXT word. The first test also guards the
  // call in the second.
  bool next = s->getRecordItem() && s->getRecordItem()->getNextWord();
  qmcob::IdentifierExpression *into = sub.convertIdent(s->getIntoIdentifier());
  qmcob::IdentifierExpression *key =
      s->getKeyPhrase() ? sub.convertIdent(s->getKeyPhrase()->getKeyName())
                        : nullptr;
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, ErrorList);
  ResultStatement =
      new qmcob::ReadStatement(LOC(s), file, next, into, key, handlers);
}

// Later hits override: an amount, a mnemonic name, PAGE.
void ConvertAST::visit(WriteAdvancing *a) {
  ConvertAST sub;
  qmcob::WriteAdvTiming timing =
      a->getIsAfter() ? qmcob::WAT_AFTER : qmcob::WAT_BEFORE;
  // WAT_NONE remains when the phrase has no amount, no mnemonic name and no PAGE. AFTER ADVANCING
  // 2 LINES gives WAT_AFTER, WAT_LINES and the amount 2.
  qmcob::WriteAdvType type = qmcob::WAT_NONE;
  qmcob::Expression *amount = nullptr;
  qmcob::Word *mnemonic = nullptr;
  if (a->getValue()) {
    amount = sub.convertExpr(a->getValue());
    type = qmcob::WAT_LINES;
  }
  if (a->getMnemonicName()) {
    mnemonic = sub.convertWord(a->getMnemonicName());
    type = qmcob::WAT_MNEMONIC;
  }
  // PAGE changes the type alone. An amount or mnemonic name found before stays in the node, so
  // readers should go by the type and not by which pointer is set.
  if (a->getPageWord())
    type = qmcob::WAT_PAGE;
  ResultWriteAdvancing =
      new qmcob::WriteAdvancing(LOC(a), type, timing, amount, mnemonic);
}

void ConvertAST::visit(WriteStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *record = sub.convertIdent(s->getRecordName());
  qmcob::IdentifierExpression *from = sub.convertIdent(s->getFromIdentifier());
  qmcob::WriteAdvancing *advancing =
      sub.convertPhrase(s->getAdvancing(), &ConvertAST::ResultWriteAdvancing);
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, ExceptionHandlerList);
  qmcob::WritePositioning *positioning = nullptr;
  // This phrase has no visit of its own in use here: the node is built in place from its location
  // and its line expression, and stays null without the phrase.
  if (WritePositioning *p = s->getPositioning()) {
    positioning = new qmcob::WritePositioning(LOC(p));
    positioning->setLineExpr(sub.convertExpr(p->getLineExpr()));
  }
  auto *write = new qmcob::WriteStatement(LOC(s), record, from, advancing,
                                          handlers, positioning);
  // A null `from` can mean that there is no FROM phrase or that its operand is not an identifier.
  // The second test separates the two: for WRITE R FROM "X" the operand is present, so it is
  // converted again as a literal.
  if (!from && s->getFromIdentifier())
    write->setFromLiteral(sub.convertLiteral(s->getFromIdentifier()));
  ResultStatement = write;
}

void ConvertAST::visit(RewriteStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *record = sub.convertIdent(s->getRecordName());
  qmcob::IdentifierExpression *from = sub.convertIdent(s->getFromIdentifier());
  auto *rewrite = new qmcob::RewriteStatement(
      LOC(s), record, from, CONVERT_HANDLERS(s, InvalidKeyHandler));
  // The same fallback as in WRITE: the operand exists but gave no identifier, so it is kept as a
  // literal.
  if (!from && s->getFromIdentifier())
    rewrite->setFromLiteral(sub.convertLiteral(s->getFromIdentifier()));
  ResultStatement = rewrite;
}

void ConvertAST::visit(DeleteStatement *s) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  ResultStatement = new qmcob::DeleteStatement(
      LOC(s), file, CONVERT_HANDLERS(s, InvalidKeyHandler));
}

void ConvertAST::visit(StartKey *k) {
  ConvertAST sub;
  ResultStartKey = new qmcob::StartKey(
      LOC(k), keptKind<qmcob::StartKeyType>(k->getType(), 5),
      sub.convertDataIdent(k->getDataName()));
}

// The key is converted first.
void ConvertAST::visit(StartStatement *s) {
  ConvertAST sub;
  qmcob::StartKey *key =
      sub.convertPhrase(s->getKey(), &ConvertAST::ResultStartKey);
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  ResultStatement = new qmcob::StartStatement(
      LOC(s), file, key, CONVERT_HANDLERS(s, InvalidKeyHandler));
}

void ConvertAST::visit(ReleaseStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *record = sub.convertIdent(s->getRecordName());
  qmcob::IdentifierExpression *from = sub.convertIdent(s->getFromIdentifier());
  ResultStatement = new qmcob::ReleaseStatement(LOC(s), record, from);
}

void ConvertAST::visit(ReturnStatement *s) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, EndHandler);
  qmcob::IdentifierExpression *into = sub.convertIdent(s->getIntoIdentifier());
  ResultStatement = new qmcob::ReturnStatement(LOC(s), file, handlers, into);
}

void ConvertAST::visit(SortKey *k) {
  ConvertAST sub;
  // One key phrase gives one node with one direction for all its names: ON ASCENDING KEY A B is a
  // single SortKey with two expressions. The order of names and of phrases runs from the major to
  // the minor key and must be kept.
  ResultSortKey =
      new qmcob::SortKey(LOC(k), keptKind<qmcob::SortKeyType>(k->getType(), 2),
                         CONVERT_EXPRS(k, KeyNameList));
}

// USING or GIVING files, or an INPUT or OUTPUT PROCEDURE (tested second).
void ConvertAST::visit(SortIO *io) {
  ConvertAST sub;
  // The lambda states its return type because convertFileName gives a FileIdentifierExpression
  // while the list holds its base, IdentifierExpression. Without it the lambda's result type would
  // be the derived pointer.
  qmcob::IdentList *files = CONVERT_RANGE(
      io, FileName, [&sub](Word *w) -> qmcob::IdentifierExpression * {
        return sub.convertFileName(w);
      });
  qmcob::QualifiedWord *first = sub.convertQualWord(io->getFromProcedureName());
  qmcob::QualifiedWord *last = sub.convertQualWord(io->getToProcedureName());
  // Stays SIO_NONE when neither word is present. The names and files were converted above
  // regardless of the type, so the type decides which of them count.
  qmcob::SortIOType type = qmcob::SIO_NONE;
  if (io->getUsingGivingWord())
    type = qmcob::SIO_FILES;
  if (io->getIOWord())
    type = qmcob::SIO_PROCEDURE;
  ResultSortIO = new qmcob::SortIO(LOC(io), type, files, first, last);
}

// The alphabet name of COLLATING SEQUENCE, in the Word slot.
void ConvertAST::visit(SortCollating *c) {
  ConvertAST sub;
  ResultWord = sub.convertWord(c->getSeqAlphaName());
}

void ConvertAST::visit(SortStatement *s) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  qmcob::SrtKeyList *keys = CONVERT_PHRASES(s, KeyList, SortKey);
  // The slot is ResultWord because the visit of the COLLATING SEQUENCE phrase stores a bare word
  // there and has no slot of its own. MERGE reads it in the same way.
  qmcob::Word *collating =
      sub.convertPhrase(s->getSortCollating(), &ConvertAST::ResultWord);
  // Input and output are the same kind of phrase and use the same slot, ResultSortIO. Each result
  // is taken into a local before the next conversion reuses the slot.
  qmcob::SortIO *input =
      sub.convertPhrase(s->getInput(), &ConvertAST::ResultSortIO);
  qmcob::SortIO *output =
      sub.convertPhrase(s->getOutput(), &ConvertAST::ResultSortIO);
  ResultStatement = new qmcob::SortStatement(LOC(s), file, keys,
                                             s->getSortDuplicates() != nullptr,
                                             collating, input, output);
}

void ConvertAST::visit(MergeStatement *s) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(s->getFileName());
  // The stem differs from SORT: the parse tree names this list KeySeq for a MERGE, though its
  // elements are the same SortKey phrases. MERGE also passes no duplicates flag.
  qmcob::SrtKeyList *keys = CONVERT_PHRASES(s, KeySeq, SortKey);
  qmcob::Word *collating =
      sub.convertPhrase(s->getSortCollating(), &ConvertAST::ResultWord);
  qmcob::SortIO *input =
      sub.convertPhrase(s->getInput(), &ConvertAST::ResultSortIO);
  qmcob::SortIO *output =
      sub.convertPhrase(s->getOutput(), &ConvertAST::ResultSortIO);
  ResultStatement =
      new qmcob::MergeStatement(LOC(s), file, keys, collating, input, output);
}

// The XML statements are built from their location, then every part is set,
// present or not.
void ConvertAST::visit(XMLGenerateStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *gen = sub.convertIdent(s->getGenIdent());
  qmcob::IdentifierExpression *from = sub.convertIdent(s->getFromIdent());
  // The identifier sits one level down in an optional clause, so the clause is tested before its
  // getter is called. The encoding clause below is handled in the same way.
  qmcob::IdentifierExpression *count =
      s->getCountClause()
          ? sub.convertIdent(s->getCountClause()->getCountIdent())
          : nullptr;
  qmcob::Expression *codePage =
      s->getEncodingClause()
          ? sub.convertExpr(s->getEncodingClause()->getCodePage())
          : nullptr;
  // One clause supplies two values, the namespace and its prefix. Both are null without the
  // clause.
  ClauseXMLNameSpace *ns = s->getNameSpaceClause();
  qmcob::Expression *nameSpace =
      ns ? sub.convertExpr(ns->getNameSpaceExpr()) : nullptr;
  qmcob::Expression *prefix =
      ns ? sub.convertExpr(ns->getPrefixExpr()) : nullptr;
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, OnExcpHandler);
  auto *out = new qmcob::XMLGenerateStatement(LOC(s));
  out->setGenIdent(gen);
  out->setFromIdent(from);
  out->setCountIdent(count);
  out->setCodePage(codePage);
  // These two clauses carry no operand that is read here; their presence alone becomes the flag.
  out->setXMLDeclOpt(s->getDeclarationClause() != nullptr);
  out->setAttributesOpt(s->getAttributesClause() != nullptr);
  out->setNameSpaceExpr(nameSpace);
  out->setPrefixExpr(prefix);
  out->setOnExcpHandler(handlers);
  ResultStatement = out;
}

void ConvertAST::visit(XMLParseStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *doc = sub.convertIdent(s->getParseIdent());
  qmcob::QualifiedWord *proc = sub.convertQualWord(s->getParseProcedure());
  qmcob::QualifiedWord *thru = sub.convertQualWord(s->getThruProcedure());
  qmcob::Expression *codePage =
      s->getEncodingClause()
          ? sub.convertExpr(s->getEncodingClause()->getCodePage())
          : nullptr;
  // VALIDATING may name a data item or a file, and the clause has a getter for each. Both are
  // converted here without deciding between them.
  ClauseXMLValidating *v = s->getValidatingClause();
  qmcob::IdentifierExpression *validating =
      v ? sub.convertIdent(v->getValidatingIdent()) : nullptr;
  qmcob::Word *file = v ? sub.convertWord(v->getFileName()) : nullptr;
  qmcob::ExcpList *handlers = CONVERT_HANDLERS(s, OnExcpHandler);
  auto *out = new qmcob::XMLParseStatement(LOC(s));
  out->setParseIdent(doc);
  out->setParseProcedure(proc);
  out->setThruProcedure(thru);
  out->setCodePage(codePage);
  out->setRetNationalOpt(s->getReturningClause() != nullptr);
  out->setValidatingIdent(validating);
  out->setFileName(file);
  out->setOnExcpHandler(handlers);
  ResultStatement = out;
}

// A new report reference for a report-name word; null without a word.
static qmcob::ReportIdentifierExpression *reportName(ConvertAST &sub, Word *w) {
  if (!w)
    return nullptr;
  qmcob::Node *loc = LOC(w);
  // The name is wrapped in an expression of its own. The wrapper's location comes from LOC, while
  // the word inside gets the plain token location that visit(Word) builds.
  return new qmcob::ReportIdentifierExpression(loc, sub.convertWord(w));
}

#define REPORT_NAMES(Obj, Stem)                                                \
  CONVERT_RANGE(Obj, Stem, [&sub](Word *w) { return reportName(sub, w); })

void ConvertAST::visit(RwGenerateStatement *s) {
  ConvertAST sub;
  ResultStatement =
      new qmcob::RwGenerateStatement(LOC(s), reportName(sub, s->getFileName()));
}

void ConvertAST::visit(RwInitiateStatement *s) {
  ConvertAST sub;
  // Taken into a local because the UPON name in the call below is converted with the same `sub`.
  qmcob::ReportIdentList *names = REPORT_NAMES(s, InitiateNameList);
  ResultStatement = new qmcob::RwInitiateStatement(
      LOC(s), names, sub.convertWord(s->getUponName()));
}

void ConvertAST::visit(RwTerminateStatement *s) {
  ConvertAST sub;
  ResultStatement = new qmcob::RwTerminateStatement(
      LOC(s), REPORT_NAMES(s, TerminateNameList));
}

#undef REPORT_NAMES

// The OS/VS statements by their classic kind.
void ConvertAST::visit(ClassicStatement *s) {
  ConvertAST sub;
  // A second dispatch below that of visit(Statement): the table knows these statements as one
  // kind, and the classic number selects the class. The casts are unchecked, so each number must
  // match its class. An unlisted number visits nothing and hands up the untouched slot of the
  // fresh converter.
  switch (s->getClassicStmtType()) {
  case CLASSIC_ON:
    static_cast<ClassicOnStatement *>(s)->accept(sub);
    break;
  case CLASSIC_EXHIBIT:
    static_cast<ClassicExhibitStatement *>(s)->accept(sub);
    break;
  case CLASSIC_EXAMINE:
    static_cast<ClassicExamineStatement *>(s)->accept(sub);
    break;
  case CLASSIC_TRANSFORM:
    static_cast<ClassicTransformStatement *>(s)->accept(sub);
    break;
  default:
    break;
  }
  ResultStatement = sub.ResultStatement;
}

void ConvertAST::visit(ClassicOnStatement *s) {
  ConvertAST sub;
  auto *out = new qmcob::OnStatement(LOC(s));
  if (s->getOnExpr())
    out->setOnExpr(sub.convertExpr(s->getOnExpr()));
  // The macro gives null for an empty list, so the test skips the setter and the node keeps its
  // initial state for that part. The ELSE list works alike.
  if (qmcob::StmtList *until = CONVERT_STATEMENTS(s, UntilStmtList))
    out->setUntilStmtList(until);
  if (qmcob::StmtList *otherwise = CONVERT_STATEMENTS(s, ElseStmtList))
    out->setElseStmtList(otherwise);
  if (s->getEveryClause())
    out->setEveryExpr(sub.convertExpr(s->getEveryClause()->getEveryExpr()));
  // Not to be confused with the UNTIL statement list above: that one holds statements to run,
  // while this clause holds the count at which the ON stops applying.
  if (s->getUntilClause())
    out->setUntilExpr(sub.convertExpr(s->getUntilClause()->getUntilExpr()));
  ResultStatement = out;
}

void ConvertAST::visit(ClassicTransformStatement *s) {
  ConvertAST sub;
  auto *out = new qmcob::TransformStatement(LOC(s));
  if (s->getTransformExpr())
    out->setTransformExpr(sub.convertExpr(s->getTransformExpr()));
  if (s->getFromExpr())
    out->setFromExpr(sub.convertExpr(s->getFromExpr()));
  if (s->getToExpr())
    out->setToExpr(sub.convertExpr(s->getToExpr()));
  ResultStatement = out;
}

// The first option word present decides: UNTIL FIRST, ALL, LEADING, FIRST.
void ConvertAST::visit(ClassicExamineStatement *s) {
  ConvertAST sub;
  auto *out = new qmcob::ExamineStatement(LOC(s));
  // The type and the option are independent: the type comes from the front-end number, 0 to 2,
  // while the option is worked out from the words that were written.
  out->setExamType(keptKind<qmcob::ExamineType>(s->getExamType(), 2));
  if (s->getExamineExpr())
    out->setExamineExpr(sub.convertExpr(s->getExamineExpr()));
  qmcob::ExamineOptionType option = qmcob::EXO_NONE;
  if (ExamineOption *o = s->getOption()) {
    // UNTIL must be tested before FIRST, because UNTIL FIRST contains both words; with FIRST
    // tested earlier it would come out as EXO_FIRST. Unlike the OPEN and CLOSE options, where a
    // later word overrides, this chain stops at the first hit.
    if (o->getUntilWord())
      option = qmcob::EXO_UNTIL_FIRST;
    else if (o->getAllWord())
      option = qmcob::EXO_ALL;
    else if (o->getLeadingWord())
      option = qmcob::EXO_LEADING;
    else if (o->getFirstWord())
      option = qmcob::EXO_FIRST;
  }
  // Set in every case, so an EXAMINE without an option phrase is marked EXO_NONE explicitly.
  out->setOptionType(option);
  if (s->getOptExpr())
    out->setOptExpr(sub.convertExpr(s->getOptExpr()));
  if (s->getByExpr())
    out->setByExpr(sub.convertExpr(s->getByExpr()));
  ResultStatement = out;
}

void ConvertAST::visit(ClassicExhibitStatement *s) {
  ConvertAST sub;
  auto *out = new qmcob::ExhibitStatement(LOC(s));
  out->setExhibitType(keptKind<qmcob::ExhibitType>(s->getExhibitType(), 3));
  // Operands are added one at a time in source order, which is the order EXHIBIT prints them. With
  // no operands the loop is skipped and the node is still returned.
  if (s->getExhibitExprListSize())
    for (auto it = s->getExhibitExprListBegin();
         it != s->getExhibitExprListEnd(); ++it)
      out->addExhibitExpr(sub.convertExpr(*it));
  ResultStatement = out;
}
