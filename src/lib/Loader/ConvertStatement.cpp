// Statement dispatch, exception phrases, the arithmetic, data movement and
// console statements, and the control-flow and inter-program statements.
#include "ConvertInternal.h"

using namespace tarpan;

// Runs the visit of statement `s`'s own class on `sub`.
template <typename T> static void acceptAs(Statement *s, ConvertAST &sub) {
  static_cast<T *>(s)->accept(sub);
}

// Front-end statement kinds that have a conversion here; the others (and
// the families whose AST classes are not there yet) convert to null.
void ConvertAST::visit(Statement *s) {
  ConvertAST sub;
  switch (s->getType()) {
  case STMT_ACCEPT:
    acceptAs<AcceptStatement>(s, sub);
    break;
  case STMT_ADD:
    acceptAs<AddStatement>(s, sub);
    break;
  case STMT_COMPUTE:
    acceptAs<ComputeStatement>(s, sub);
    break;
  case STMT_DISPLAY:
    acceptAs<DisplayStatement>(s, sub);
    break;
  case STMT_DIVIDE:
    acceptAs<DivideStatement>(s, sub);
    break;
  case STMT_INITIALIZE:
    acceptAs<InitializeStatement>(s, sub);
    break;
  case STMT_MOVE:
    acceptAs<MoveStatement>(s, sub);
    break;
  case STMT_MULTIPLY:
    acceptAs<MultiplyStatement>(s, sub);
    break;
  case STMT_SET:
    acceptAs<SetStatement>(s, sub);
    break;
  case STMT_SUBTRACT:
    acceptAs<SubtractStatement>(s, sub);
    break;
  case STMT_ALTER:
    acceptAs<AlterStatement>(s, sub);
    break;
  case STMT_CALL:
    acceptAs<CallStatement>(s, sub);
    break;
  case STMT_CANCEL:
    acceptAs<CancelStatement>(s, sub);
    break;
  case STMT_CONTINUE:
    acceptAs<ContinueStatement>(s, sub);
    break;
  case STMT_ENTRY:
    acceptAs<EntryStatement>(s, sub);
    break;
  case STMT_EVALUATE:
    acceptAs<EvaluateStatement>(s, sub);
    break;
  case STMT_EXIT:
    acceptAs<ExitStatement>(s, sub);
    break;
  case STMT_EXIT_PROGRAM:
    acceptAs<ExitProgramStatement>(s, sub);
    break;
  case STMT_GOTO:
    acceptAs<GotoStatement>(s, sub);
    break;
  case STMT_GOBACK:
    acceptAs<GobackStatement>(s, sub);
    break;
  case STMT_IF:
    acceptAs<IfStatement>(s, sub);
    break;
  case STMT_PERFORM:
    acceptAs<PerformStatement>(s, sub);
    break;
  case STMT_SEARCH:
    acceptAs<SearchStatement>(s, sub);
    break;
  case STMT_STOP:
    acceptAs<StopStatement>(s, sub);
    break;
  case STMT_NEXT_SENTENCE:
    acceptAs<NextSentenceStatement>(s, sub);
    break;
  case STMT_EXIT_PERFORM:
    acceptAs<ExitPerformStatement>(s, sub);
    break;
  default:
    break;
  }
  ResultStatement = sub.ResultStatement;
}

void ConvertAST::visit(ExceptionHandler *h) {
  unsigned front = h->getType();
  auto kind = static_cast<qmcob::ExceptionType>(
      front >= 1 && front <= 6 ? front : 0);
  ConvertAST sub;
  qmcob::StmtList *stmts = CONVERT_RANGE(
      h, ImperStmtList, [&sub](Statement *x) { return sub.convertStmt(x); });
  ResultExceptionHandler =
      new qmcob::ExceptionHandler(LOC(h), kind, stmts, h->getIsNegate());
}

void ConvertAST::visit(ContinueStatement *s) {
  ResultStatement = new qmcob::ContinueStatement(LOC(s));
}

void ConvertAST::visit(AlterItem *a) {
  ConvertAST sub;
  qmcob::QualifiedWord *src = sub.convertQualWord(a->getSrcProcName());
  qmcob::QualifiedWord *dst = sub.convertQualWord(a->getDstProcName());
  ResultAlterItem = new qmcob::AlterItem(LOC(a), src, dst);
}

void ConvertAST::visit(AlterStatement *s) {
  ConvertAST sub;
  qmcob::AlterItemList *items = CONVERT_RANGE(s, AlterList, [&sub](AlterItem *x) {
    sub.initialize();
    x->accept(sub);
    return sub.ResultAlterItem;
  });
  ResultStatement = new qmcob::AlterStatement(LOC(s), items);
}

void ConvertAST::visit(UsingItem *u) {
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
  unsigned front = u->getType();
  auto mode = static_cast<qmcob::ArgType>(front <= 3 ? front : 0);
  ConvertAST sub;
  ResultUsing = CONVERT_RANGE(u, ItemList, [&sub, mode](UsingItem *x) {
    sub.initialize();
    x->accept(sub);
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
  qmcob::ArgList *args = nullptr;
  if (s->getArgumentListSize()) {
    args = new qmcob::ArgList();
    for (auto it = s->getArgumentListBegin(); it != s->getArgumentListEnd();
         ++it) {
      sub.initialize();
      (*it)->accept(sub);
      if (sub.ResultUsing)
        args->splice(args->end(), *sub.ResultUsing);
    }
  }
  qmcob::Returning *ret = nullptr;
  if (s->getReturn()) {
    sub.initialize();
    s->getReturn()->accept(sub);
    ret = sub.ResultReturning;
  }
  qmcob::ExcpList *handlers =
      CONVERT_RANGE(s, ExceptHandler, [&sub](ExceptionHandler *h) {
        return sub.convertHandler(h);
      });
  ResultStatement =
      new qmcob::CallStatement(LOC(s), program, args, ret, handlers);
}

void ConvertAST::visit(CancelStatement *s) {
  ConvertAST sub;
  qmcob::ExprList *programs = CONVERT_RANGE(
      s, ProgramList, [&sub](Expression *x) { return sub.convertExpr(x); });
  ResultStatement = new qmcob::CancelStatement(LOC(s), programs);
}

void ConvertAST::visit(EntryStatement *s) {
  ConvertAST sub;
  qmcob::LiteralExpression *name = sub.convertLiteral(s->getEntryLiter());
  qmcob::ParamList *params = nullptr;
  if (s->getParameters()) {
    sub.initialize();
    s->getParameters()->accept(sub);
    params = sub.ResultParamList;
  }
  ResultStatement = new qmcob::EntryStatement(LOC(s), name, params);
}

void ConvertAST::visit(EvaluateSubject *e) {
  qmcob::EvalSubType type = qmcob::EST_NONE;
  switch (e->getType()) {
  case EVAL_SUB_EXPR:
    type = qmcob::EST_EXPRESSION;
    break;
  case EVAL_SUB_COND:
    type = qmcob::EST_CONDITION;
    break;
  case EVAL_SUB_TRUE:
    type = qmcob::EST_TRUE;
    break;
  case EVAL_SUB_FALSE:
    type = qmcob::EST_FALSE;
    break;
  default:
    break;
  }
  ConvertAST sub;
  qmcob::Expression *expr = sub.convertExpr(e->getExpr());
  qmcob::Condition *cond = sub.convertCond(e->getCond());
  ResultEvaluateSubject = new qmcob::EvaluateSubject(LOC(e), type, expr, cond);
}

void ConvertAST::visit(EvaluateObject *o) {
  qmcob::EvalObjectType type = qmcob::EOT_NONE;
  switch (o->getType()) {
  case EVAL_OBJ_EXPR:
    type = o->getNotWord() ? qmcob::EOT_NOT_EXPRESSION : qmcob::EOT_EXPRESSION;
    break;
  case EVAL_OBJ_TRUE:
    type = qmcob::EOT_TRUE;
    break;
  case EVAL_OBJ_FALSE:
    type = qmcob::EOT_FALSE;
    break;
  case EVAL_OBJ_ANY:
    type = qmcob::EOT_ANY;
    break;
  case EVAL_OBJ_COND:
    type = qmcob::EOT_CONDITION;
    break;
  default:
    break;
  }
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(o->getCondition());
  qmcob::Expression *front = sub.convertExpr(o->getFrontExpression());
  qmcob::Expression *rear = sub.convertExpr(o->getRearExpression());
  ResultEvaluateObject =
      new qmcob::EvaluateObject(LOC(o), type, cond, front, rear);
}

void ConvertAST::visit(EvaluateWhen *w) {
  unsigned front = w->getType();
  auto type = static_cast<qmcob::EvalWhenType>(front <= 2 ? front : 0);
  ConvertAST sub;
  qmcob::EvalObjList *objects =
      CONVERT_RANGE(w, WhenObjList, [&sub](EvaluateObject *x) {
        sub.initialize();
        x->accept(sub);
        return sub.ResultEvaluateObject;
      });
  ResultEvaluateWhen = new qmcob::EvaluateWhen(LOC(w), type, objects);
}

void ConvertAST::visit(EvaluateCase *c) {
  ConvertAST sub;
  qmcob::EvalWhenList *whens =
      CONVERT_RANGE(c, WhenList, [&sub](EvaluateWhen *x) {
        sub.initialize();
        x->accept(sub);
        return sub.ResultEvaluateWhen;
      });
  qmcob::StmtList *stmts = CONVERT_RANGE(
      c, WhenStmtList, [&sub](Statement *x) { return sub.convertStmt(x); });
  ResultEvaluateCase = new qmcob::EvaluateCase(LOC(c), whens, stmts);
}

// The WHEN OTHER case, when there is one, is the last case.
void ConvertAST::visit(EvaluateStatement *s) {
  ConvertAST sub;
  qmcob::EvalSubList *subjects =
      CONVERT_RANGE(s, SubjectList, [&sub](EvaluateSubject *x) {
        sub.initialize();
        x->accept(sub);
        return sub.ResultEvaluateSubject;
      });
  auto convertCase = [&sub](EvaluateCase *x) {
    sub.initialize();
    x->accept(sub);
    return sub.ResultEvaluateCase;
  };
  qmcob::EvalCaseList *cases = CONVERT_RANGE(s, WhenCaseList, convertCase);
  if (EvaluateCase *other = s->getWhenOtherCase()) {
    if (!cases)
      cases = new qmcob::EvalCaseList();
    cases->push_back(convertCase(other));
  }
  ResultStatement = new qmcob::EvaluateStatement(LOC(s), subjects, cases);
}

void ConvertAST::visit(ExitStatement *s) {
  ResultStatement = new qmcob::ExitStatement(LOC(s), nullptr);
}

void ConvertAST::visit(ExitProgramStatement *s) {
  ResultStatement = new qmcob::ExitProgramStatement(LOC(s));
}

void ConvertAST::visit(ExitPerformStatement *s) {
  ResultStatement = new qmcob::ExitPerformStatement(LOC(s));
}

void ConvertAST::visit(GobackStatement *s) {
  ResultStatement = new qmcob::GobackStatement(LOC(s));
}

void ConvertAST::visit(NextSentenceStatement *s) {
  ResultStatement = new qmcob::NextSentenceStatement(LOC(s));
}

void ConvertAST::visit(GotoStatement *s) {
  ConvertAST sub;
  qmcob::QualWordList *targets =
      CONVERT_RANGE(s, ProcedureNameList,
                    [&sub](QualifiedWord *q) { return sub.convertQualWord(q); });
  qmcob::IdentifierExpression *depending =
      sub.convertIdent(s->getDependingName());
  ResultStatement = new qmcob::GotoStatement(LOC(s), targets, depending);
}

void ConvertAST::visit(IfStatement *s) {
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(s->getCondition());
  auto stmt = [&sub](Statement *x) { return sub.convertStmt(x); };
  qmcob::StmtList *thenStmts = CONVERT_RANGE(s, IfStmtList, stmt);
  qmcob::StmtList *elseStmts = CONVERT_RANGE(s, ElseStmtList, stmt);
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
  qmcob::Condition *until = sub.convertCond(v->getUntilCondition());
  ResultPerformVarying = new qmcob::PerformVarying(LOC(v), var, from, by, until);
}

// WITH NO LIMIT has no AST form and is carried as type 0.
void ConvertAST::visit(PerformStatement *s) {
  unsigned front = s->getType();
  auto type = static_cast<qmcob::PerformStmtType>(front <= 4 ? front : 0);
  ConvertAST sub;
  qmcob::PerformProcedure *proc = nullptr;
  if (s->getProcedureName()) {
    s->getProcedureName()->accept(sub);
    proc = sub.ResultPerformProcedure;
  }
  qmcob::StmtList *inlineStmts =
      CONVERT_RANGE(s, InlineStatements,
                    [&sub](Statement *x) { return sub.convertStmt(x); });
  qmcob::Expression *times = sub.convertExpr(s->getTimesInteger());
  qmcob::PerformTest *test = nullptr;
  if (s->getTest()) {
    sub.initialize();
    s->getTest()->accept(sub);
    test = sub.ResultPerformTest;
  }
  qmcob::PfmVryingList *phrases =
      CONVERT_RANGE(s, PhraseList, [&sub](PerformVarying *x) {
        sub.initialize();
        x->accept(sub);
        return sub.ResultPerformVarying;
      });
  qmcob::Condition *until = sub.convertCond(s->getUntilCondition());
  ResultStatement = new qmcob::PerformStatement(LOC(s), type, proc, inlineStmts,
                                                times, test, phrases, until);
}

void ConvertAST::visit(SearchWhen *w) {
  ConvertAST sub;
  qmcob::Condition *cond = sub.convertCond(w->getCondition());
  qmcob::StmtList *stmts = CONVERT_RANGE(
      w, StatementList, [&sub](Statement *x) { return sub.convertStmt(x); });
  ResultSearchWhen = new qmcob::SearchWhen(LOC(w), cond, stmts);
}

void ConvertAST::visit(SearchStatement *s) {
  unsigned front = s->getType();
  auto type = static_cast<qmcob::SearchStmtType>(front <= 2 ? front : 0);
  ConvertAST sub;
  qmcob::IdentifierExpression *table = sub.convertIdent(s->getSearchIdentifier());
  qmcob::SrchWhenList *whens = CONVERT_RANGE(s, WhenList, [&sub](SearchWhen *x) {
    sub.initialize();
    x->accept(sub);
    return sub.ResultSearchWhen;
  });
  qmcob::ExcpList *atEnd =
      CONVERT_RANGE(s, AtHandler, [&sub](ExceptionHandler *h) {
        return sub.convertHandler(h);
      });
  qmcob::IdentifierExpression *varying =
      sub.convertIdent(s->getVaryingIdentifier());
  ResultStatement =
      new qmcob::SearchStatement(LOC(s), type, table, whens, atEnd, varying);
}

// The literal is tested after RUN, so STOP with a literal is type 2.
void ConvertAST::visit(StopStatement *s) {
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

// A form number kept when it is at most `max`, else 0.
template <typename T> static T form(unsigned front, unsigned max) {
  return static_cast<T>(front <= max ? front : 0);
}

// The conversions every arithmetic statement shares.
#define ROUNDED_LIST(Obj, Stem)                                                \
  CONVERT_RANGE(Obj, Stem,                                                     \
                [&sub](RoundedExpression *r) { return sub.convertRounded(r); })
#define EXPR_LIST(Obj, Stem)                                                   \
  CONVERT_RANGE(Obj, Stem, [&sub](Expression *x) { return sub.convertExpr(x); })
#define SIZE_ERRORS(Obj)                                                       \
  CONVERT_RANGE(Obj, SizeErrorHandler,                                         \
                [&sub](ExceptionHandler *h) { return sub.convertHandler(h); })

void ConvertAST::visit(AddStatement *s) {
  ConvertAST sub;
  auto type = form<qmcob::AddStmtType>(s->getType(), 3);
  qmcob::ExprList *operands = EXPR_LIST(s, OperandList);
  qmcob::RoundExprList *to = ROUNDED_LIST(s, ToList);
  qmcob::Expression *toOperand = sub.convertExpr(s->getToOperand());
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::Expression *corr = sub.convertExpr(s->getCorrespondingExpr());
  qmcob::RoundExpr *toRound = sub.convertRounded(s->getToRoundExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  ResultStatement = new qmcob::AddStatement(
      LOC(s), type, operands, to, toOperand, giving, corr, toRound, errors);
}

void ConvertAST::visit(SubtractStatement *s) {
  ConvertAST sub;
  auto type = form<qmcob::SubStmtType>(s->getType(), 3);
  qmcob::ExprList *operands = EXPR_LIST(s, OperandList);
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::RoundExprList *from = ROUNDED_LIST(s, FromList);
  qmcob::Expression *fromExpr = sub.convertExpr(s->getFromExpr());
  qmcob::RoundExpr *fromRound = sub.convertRounded(s->getFromRoundExpr());
  qmcob::Expression *corr = sub.convertExpr(s->getCorrespondingExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  ResultStatement = new qmcob::SubtractStatement(
      LOC(s), type, operands, giving, from, fromExpr, fromRound, corr, errors);
}

void ConvertAST::visit(MultiplyStatement *s) {
  ConvertAST sub;
  auto type = form<qmcob::MulStmtType>(s->getType(), 2);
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
  auto type = form<qmcob::DivStmtType>(s->getType(), 5);
  qmcob::Expression *operand = sub.convertExpr(s->getOperand());
  qmcob::RoundExprList *to = ROUNDED_LIST(s, ToList);
  qmcob::RoundExprList *giving = ROUNDED_LIST(s, GivingList);
  qmcob::Expression *into = sub.convertExpr(s->getIntoExpr());
  qmcob::Expression *by = sub.convertExpr(s->getByExpr());
  qmcob::IdentifierExpression *remainder =
      sub.convertIdent(s->getRemainderExpr());
  qmcob::ExcpList *errors = SIZE_ERRORS(s);
  ResultStatement = new qmcob::DivideStatement(LOC(s), type, operand, to,
                                               giving, into, by, remainder,
                                               errors);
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
  auto type = form<qmcob::AcceptFromType>(f->getType(), 5);
  qmcob::Word *from = sub.convertWord(f->getFromName());
  qmcob::Word *dateFormat = sub.convertWord(f->getDateFormat());
  ResultAcceptFrom = new qmcob::AcceptFrom(LOC(f), type, from, dateFormat);
}

void ConvertAST::visit(AcceptStatement *s) {
  ConvertAST sub;
  qmcob::IdentifierExpression *target = sub.convertIdent(s->getVariable());
  qmcob::AcceptFrom *from = nullptr;
  if (s->getFromType()) {
    sub.initialize();
    s->getFromType()->accept(sub);
    from = sub.ResultAcceptFrom;
  }
  ResultStatement = new qmcob::AcceptStatement(LOC(s), target, from);
}

// The operand list is always present.
void ConvertAST::visit(DisplayStatement *s) {
  ConvertAST sub;
  qmcob::ExprList *items = EXPR_LIST(s, IdenLiterList);
  if (!items)
    items = new qmcob::ExprList();
  auto *out = new qmcob::DisplayStatement(LOC(s), items);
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
  if (s->getTargetListSize())
    for (auto it = s->getTargetListBegin(); it != s->getTargetListEnd(); ++it)
      targets->push_back(sub.convertIdent(*it));
  auto *out = new qmcob::MoveStatement(LOC(s), source, targets, false);
  if (s->getCorrespondingWord())
    out->setCorresponding();
  ResultStatement = out;
}

// INIT_EGCS and INIT_BOOLEAN have no AST category.
void ConvertAST::visit(InitializeReplacingItem *r) {
  ConvertAST sub;
  auto type = form<qmcob::InitReplType>(r->getType(), 8);
  ResultInitializeReplacingItem = new qmcob::InitializeReplacingItem(
      LOC(r), type, sub.convertExpr(r->getByExpr()));
}

void ConvertAST::visit(InitializeStatement *s) {
  ConvertAST sub;
  qmcob::IdentList *targets =
      CONVERT_RANGE(s, IdentifierList,
                    [&sub](Expression *x) { return sub.convertIdent(x); });
  qmcob::InitReplList *replacing =
      CONVERT_RANGE(s, ReplacingList, [&sub](InitializeReplacingItem *r) {
        sub.initialize();
        r->accept(sub);
        return sub.ResultInitializeReplacingItem;
      });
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
  auto type = form<qmcob::SetItemType>(i->getItemType(), 3);
  qmcob::SetToValue *to = nullptr;
  if (i->getToValue()) {
    sub.initialize();
    i->getToValue()->accept(sub);
    to = sub.ResultSetToValue;
  }
  qmcob::CondList *conds = CONVERT_RANGE(
      i, CondList, [&sub](Condition *c) { return sub.convertCond(c); });
  ResultSetItem =
      new qmcob::SetItem(LOC(i), receivers, type, to, conds, nullptr);
}

void ConvertAST::visit(SetStatement *s) {
  ConvertAST sub;
  qmcob::SetItemList *items = CONVERT_RANGE(s, Item, [&sub](SetItem *i) {
    sub.initialize();
    i->accept(sub);
    return sub.ResultSetItem;
  });
  ResultStatement = new qmcob::SetStatement(LOC(s), items);
}

#undef EXPR_LIST
