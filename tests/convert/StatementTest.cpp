// Statements: dispatch, exception phrases, control flow and CALL, and the
// procedure division's frame.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

TEST(ConvertStatement, CallArgumentsTakeTheModeOfTheirPhrase) {
  // An OMITTED argument has no expression, only the word. It is built by hand because
  // `usingPhrase` makes items from expressions alone.
  auto *omitted = new Using(
      loc(), USING_REFERENCE,
      list<UsingItem>({new UsingItem(loc(), nullptr, word("OMITTED"))}),
      nullptr, nullptr);
  auto *c = only<qmcob::CallStatement>(convertStatements(
      {call(str("'SUB'"), {usingPhrase(USING_REFERENCE, {data("A")}),
                           usingPhrase(USING_CONTENT, {data("B"), data("C")}),
                           usingPhrase(USING_VALUE, {num("5")}), omitted})}));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getType(), qmcob::ST_CALL);
  EXPECT_EQ(c->getProcedureName()->getExprType(), qmcob::ET_NONNUMERIC_LITERAL);
  // Flattens the arguments to pairs of mode and text so that one comparison checks order, mode and
  // content. The modes are 1 for REFERENCE, 2 for CONTENT and 3 for VALUE; one phrase with B and C
  // gives two arguments, both of mode 2.
  std::vector<std::pair<unsigned, std::string>> args;
  for (auto it = c->getArgumentListBegin(); it != c->getArgumentListEnd(); ++it)
    args.push_back({(*it)->getType(),
                    (*it)->isOmitted() ? "OMITTED" : show((*it)->getExpr())});
  EXPECT_EQ(args, (std::vector<std::pair<unsigned, std::string>>{
                      {1, "A"}, {2, "B"}, {2, "C"}, {3, "5"}, {1, "OMITTED"}}));
  EXPECT_EQ(c->getReturn(), nullptr);
  EXPECT_EQ(c->getExceptHandlerSize(), 0u);

  // With no phrases `call` leaves the using phrase null, and the converter must give an empty
  // argument list for it.
  auto *bare =
      only<qmcob::CallStatement>(convertStatements({call(data("PGM"), {})}));
  EXPECT_EQ(bare->getArgumentListSize(), 0u);
}

// ON SIZE ERROR with NOT ON SIZE ERROR, ON EXCEPTION with NOT ON EXCEPTION:
// two handlers in source order, the NOT one flagged.
TEST(ConvertStatement, ExceptionPhrasesBecomeHandlers) {
  struct Case {
    ExceptionType Kind;
    qmcob::ExceptionType Ast;
  };
  // Pairs each parse tree kind with its AST kind. The negated form has no kind of its own: both
  // handlers share the type and differ only in the isNotOn flag.
  const Case Cases[] = {{EXCEPTION_SIZE, qmcob::EXT_SIZE_ERROR},
                        {EXCEPTION_ON, qmcob::EXT_ON_EXCEPTION},
                        {EXCEPTION_END, qmcob::EXT_AT_END},
                        {EXCEPTION_ENDOFPAGE, qmcob::EXT_END_OF_PAGE}};
  for (const Case &k : Cases) {
    std::vector<qmcob::ExceptionHandler *> out;
    for (ExceptionHandler *h :
         {handler(k.Kind, false, {call(str("'ERR'"), {})}),
          handler(k.Kind, true, {cont()})}) {
      // A new converter for each handler, because the result slot holds a single handler and is
      // read straight after the visit.
      ConvertAST cv;
      h->accept(cv);
      out.push_back(Peer::ExceptionHandler(cv));
    }
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->getType(), k.Ast);
    EXPECT_EQ(out[1]->getType(), k.Ast);
    EXPECT_FALSE(out[0]->isNotOn());
    EXPECT_TRUE(out[1]->isNotOn());
    EXPECT_EQ((*out[0]->getImperStmtListBegin())->getType(), qmcob::ST_CALL);
    EXPECT_EQ((*out[1]->getImperStmtListBegin())->getType(),
              qmcob::ST_CONTINUE);
  }
  ConvertAST cv;
  // `list` returns null for an empty vector, so this handler reaches the converter with a null
  // statement list and must still give a handler with no statements.
  handler(EXCEPTION_OVERFLOW, false, {})->accept(cv);
  EXPECT_EQ(Peer::ExceptionHandler(cv)->getImperStmtListSize(), 0u);

  // The same pair again, now attached to a statement, to check that both handlers reach the CALL
  // with the negated one second.
  auto *c = only<qmcob::CallStatement>(
      convertStatements({call(data("PGM"), {},
                              {handler(EXCEPTION_ON, false, {cont()}),
                               handler(EXCEPTION_ON, true, {cont()})})}));
  ASSERT_EQ(c->getExceptHandlerSize(), 2u);
  EXPECT_TRUE((*std::next(c->getExceptHandlerBegin()))->isNotOn());
}

// The two middle statements have no conversion, yet four statements in must give four places out.
// Dropping them would shift the ones behind, so code that walks a converted sentence has to expect
// null entries.
TEST(ConvertStatement, UnconvertedKindsKeepANullPlace) {
  auto *unknown = new Statement(loc(), STMT_EXEC_SQL);
  auto *examine = new Statement(loc(), STMT_EXAMINE);
  std::vector<qmcob::Statement *> out =
      convertStatements({cont(), unknown, examine, cont()});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0]->getType(), qmcob::ST_CONTINUE);
  EXPECT_EQ(out[1], nullptr);
  EXPECT_EQ(out[2], nullptr);
  EXPECT_EQ(out[3]->getType(), qmcob::ST_CONTINUE);
}

// Builds one case with a single WHEN and a single CONTINUE. Passing no objects leaves the object
// list null, which is the form used for WHEN OTHER.
EvaluateCase *whenCase(EvalWhenType type, std::vector<EvaluateObject *> objs) {
  auto *w = new EvaluateWhen(loc(), type, list(objs), nullptr, nullptr);
  return new EvaluateCase(loc(), list<EvaluateWhen>({w}),
                          list<Statement>({cont()}));
}

TEST(ConvertStatement, EvaluateKeepsWhenOtherLast) {
  // Stands for WHEN NOT 5 THRU 9. NOT is a separate word in the parse tree but becomes part of the
  // object's type, EOT_NOT_EXPRESSION, while both bounds stay as they are.
  auto *range = new EvaluateObject(loc(), EVAL_OBJ_EXPR);
  range->setNotWord(word("NOT"));
  range->setFrontExpression(num("5"));
  range->setRearExpression(num("9"));
  auto *any = new EvaluateObject(loc(), EVAL_OBJ_ANY);
  auto *subject = new EvaluateSubject(loc(), EVAL_SUB_EXPR, data("X"), nullptr,
                                      nullptr, nullptr);
  // WHEN OTHER is a constructor argument of its own, apart from the case list. The AST has just
  // one list, so two ordinary cases plus OTHER give three, with OTHER at the end.
  auto *eval = new EvaluateStatement(
      loc(), list<EvaluateSubject>({subject}),
      list<EvaluateCase>(
          {whenCase(EVAL_WHEN_WHEN, {range}), whenCase(EVAL_WHEN_WHEN, {any})}),
      nullptr, whenCase(EVAL_WHEN_OTHER, {}), nullptr);
  auto *e = only<qmcob::EvaluateStatement>(convertStatements({eval}));
  ASSERT_EQ(e->getType(), qmcob::ST_EVALUATE);
  ASSERT_EQ(e->getSubjectListSize(), 1u);
  EXPECT_EQ((*e->getSubjectListBegin())->getType(), qmcob::EST_EXPRESSION);
  ASSERT_EQ(e->getWhenCaseListSize(), 3u);
  auto it = e->getWhenCaseListBegin();
  qmcob::EvaluateWhen *first = *(*it)->getWhenListBegin();
  qmcob::EvaluateObject *obj = *first->getWhenObjListBegin();
  EXPECT_EQ(obj->getType(), qmcob::EOT_NOT_EXPRESSION);
  EXPECT_EQ(show(obj->getFrontExpression()), "5");
  EXPECT_EQ(show(obj->getRearExpression()), "9");
  ++it;
  EXPECT_EQ((*(*(*it)->getWhenListBegin())->getWhenObjListBegin())->getType(),
            qmcob::EOT_ANY);
  ++it;
  // OTHER is recognised by the type of its WHEN, EWT_OTHER, and has no objects.
  qmcob::EvaluateWhen *other = *(*it)->getWhenListBegin();
  EXPECT_EQ(other->getType(), qmcob::EWT_OTHER);
  EXPECT_EQ(other->getWhenObjListSize(), 0u);

  // Here the case list is null and only OTHER is given, so the single converted case comes from
  // OTHER alone. The subject node is shared with the statement above, which works because nothing
  // here frees or changes it.
  auto *onlyOther =
      new EvaluateStatement(loc(), list<EvaluateSubject>({subject}), nullptr,
                            nullptr, whenCase(EVAL_WHEN_OTHER, {}), nullptr);
  EXPECT_EQ(only<qmcob::EvaluateStatement>(convertStatements({onlyOther}))
                ->getWhenCaseListSize(),
            1u);
}

// Makes one VARYING phrase for `var` in which both numbers are 1, so that phrases differ only in
// variable and condition.
PerformVarying *varying(const char *var, Condition *until) {
  return new PerformVarying(loc(), data(var), num("1"), num("1"), until,
                            nullptr, nullptr, nullptr, nullptr);
}

TEST(ConvertStatement, PerformForms) {
  auto *vary = new PerformStatement(loc(), PFM_STMT_VARYING);
  // The final `true` alone selects TEST AFTER; no words are given for it.
  vary->setTest(new PerformTest(loc(), nullptr, nullptr, nullptr, true));
  vary->setPhraseList(list<PerformVarying>(
      {varying("I", rel(REL_OP_GT, data("I"), num("5"))),
       varying("J", rel(REL_OP_GT, data("J"), num("3")))}));
  vary->setInlineStatement(list<Statement>({cont()}));
  auto *p = only<qmcob::PerformStatement>(convertStatements({vary}));
  EXPECT_EQ(p->getType(), qmcob::PST_VARYING);
  ASSERT_NE(p->getTest(), nullptr);
  EXPECT_EQ(p->getTest()->getType(), qmcob::PTT_AFTER);
  ASSERT_EQ(p->getPhraseListSize(), 2u);
  EXPECT_EQ(show((*p->getPhraseListBegin())->getUntilCondition()), "I>5");
  EXPECT_EQ(show((*std::next(p->getPhraseListBegin()))->getUntilCondition()),
            "J>3");
  // An inline PERFORM has statements and no procedure name. The TIMES form below is the opposite:
  // a procedure range and no inline statements.
  EXPECT_EQ(p->getProcedureName(), nullptr);
  EXPECT_EQ(p->getInlineStatementsSize(), 1u);

  auto *times = new PerformStatement(loc(), PFM_STMT_TIMES);
  times->setProcedureName(
      new PerformProcedure(loc(), qual({"P1"}), qual({"P2"}), nullptr));
  times->setTimesInteger(num("4"));
  auto *t = only<qmcob::PerformStatement>(convertStatements({times}));
  EXPECT_EQ(t->getType(), qmcob::PST_TIMES);
  EXPECT_EQ(show(t->getTimesInteger()), "4");
  // Reads the end of the range P1 to P2, so a converter that kept only the first name would fail
  // here.
  EXPECT_EQ((*t->getProcedureName()->getProcedureName2()->getNamesBegin())
                ->getWordData(),
            "P2");
  EXPECT_EQ(t->getTest(), nullptr);
  EXPECT_EQ(t->getInlineStatementsSize(), 0u);

  auto *forever = new PerformStatement(loc(), PFM_STMT_NOLIMIT);
  // Diagnostics are static and shared by all converters, so they are cleared before the
  // conversion; otherwise messages from earlier work would break the count of one below.
  ConvertUtil::clearDiagnostics();
  // The unsupported form still yields a statement, of type PST_NONE, together with the diagnostic.
  // It does not become a null place as an unconverted kind does.
  EXPECT_EQ(
      only<qmcob::PerformStatement>(convertStatements({forever}))->getType(),
      qmcob::PST_NONE);
  ASSERT_EQ(ConvertUtil::getDiagnostics().size(), 1u);
  EXPECT_EQ(ConvertUtil::getDiagnostics().front().Message,
            "PERFORM WITH NO LIMIT is not supported");
}

TEST(ConvertStatement, IfStopGotoSearchExit) {
  auto *ifs = new IfStatement(loc(), rel(REL_OP_EQ, data("A"), num("1")),
                              list<Statement>({cont()}), nullptr, nullptr,
                              nullptr, nullptr, nullptr);
  // The kind of STOP follows from what is present: the word RUN gives STOP_RUN, a literal without
  // RUN gives STOP_LITERAL.
  auto *stopRun = new StopStatement(loc(), word("STOP"), nullptr, word("RUN"));
  auto *stopLit =
      new StopStatement(loc(), word("STOP"), str("'TEXT'"), nullptr);
  auto *go = new GotoStatement(
      loc(), word("GO"),
      list<QualifiedWord>({qual({"P1"}), qual({"P2"}), qual({"P3"})}),
      data("K"), nullptr, nullptr, nullptr);
  auto *search = new SearchStatement(
      loc(), SRCH_STMT_BINARY, data("TBL"),
      list<SearchWhen>(
          {new SearchWhen(loc(), rel(REL_OP_EQ, data("K"), num("1")),
                          list<Statement>({cont()}), nullptr)}),
      list<ExceptionHandler>({handler(EXCEPTION_END, false, {cont()})}),
      nullptr, nullptr, nullptr, nullptr, nullptr);
  auto *exitProgram =
      new ExitProgramStatement(loc(), nullptr, nullptr, nullptr);
  // All six statements go into one sentence, so the index in `out` is the position in this list.
  // The casts below are unchecked and depend on that order; a new statement is best added at the
  // end.
  std::vector<qmcob::Statement *> out =
      convertStatements({ifs, stopRun, stopLit, go, search, exitProgram});
  ASSERT_EQ(out.size(), 6u);

  auto *i = static_cast<qmcob::IfStatement *>(out[0]);
  EXPECT_EQ(show(i->getCondition()), "A=1");
  EXPECT_EQ(i->getIfStmtListSize(), 1u);
  EXPECT_EQ(i->getElseStmtListSize(), 0u);
  // The cast matters for the meaning of getType: on a StopStatement it gives the kind of STOP, on
  // the base Statement the kind of statement, as in the last check of this test.
  EXPECT_EQ(static_cast<qmcob::StopStatement *>(out[1])->getType(),
            qmcob::STOP_RUN);
  auto *s = static_cast<qmcob::StopStatement *>(out[2]);
  EXPECT_EQ(s->getType(), qmcob::STOP_LITERAL);
  EXPECT_NE(s->getLiteral(), nullptr);
  auto *g = static_cast<qmcob::GotoStatement *>(out[3]);
  EXPECT_EQ(g->getProcedureNameListSize(), 3u);
  EXPECT_NE(g->getDependingName(), nullptr);
  auto *sr = static_cast<qmcob::SearchStatement *>(out[4]);
  // SRCH_STMT_BINARY is the SEARCH ALL form. Its AT END phrase arrives as an ordinary exception
  // handler but is read from the statement's own handler list.
  EXPECT_EQ(sr->getType(), qmcob::SST_ALL);
  EXPECT_EQ(sr->getWhenListSize(), 1u);
  EXPECT_EQ(sr->getAtHandlerSize(), 1u);
  EXPECT_EQ(out[5]->getType(), qmcob::ST_EXIT_PROGRAM);
}

TEST(ConvertProcedureDivision, UsingParametersOnePerDataName) {
  // One Parameter can name several items. A and B share this one and must come out as two
  // parameters, which with C makes three.
  auto *byRef = new Parameter(
      loc(), list<DataIdentifierExpression>({data("A"), data("B")}), nullptr,
      nullptr, PARAM_REFERENCE);
  // The parameter and its identifier lie on different lines, 7 and 9, so that the line check below
  // can tell which location is used.
  auto *byValue = new Parameter(
      loc(7),
      list<DataIdentifierExpression>({new DataIdentifierExpression(
          loc(9), qual({"C"}), nullptr, nullptr)}),
      nullptr, nullptr, PARAM_VALUE);
  // Only the body of this division is wanted; it is put under a second one that has the parameter
  // phrase, which `procWith` cannot supply.
  auto *proc = procWith({cont()});
  auto *phrase =
      new ParamPhrase(loc(), list<Parameter>({byRef, byValue}), nullptr);
  auto *div = new ProcedureDivision(loc(), nullptr, nullptr, nullptr, phrase,
                                    nullptr, nullptr);
  div->setProcedureDivisionBody(proc->getBody());
  ConvertAST cv;
  div->accept(cv);
  qmcob::ProcedureDivision *out = Peer::ProcedureDivision(cv);
  ASSERT_EQ(out->getParameterSize(), 3u);
  std::vector<std::pair<unsigned, std::string>> params;
  for (auto it = out->getParameterBegin(); it != out->getParameterEnd(); ++it)
    params.push_back({(*it)->getType(), show((*it)->getExpr())});
  // By value is code 2 here but code 3 among CALL arguments, so the two sets of numbers must not
  // be mixed.
  EXPECT_EQ(params, (std::vector<std::pair<unsigned, std::string>>{
                        {1, "A"}, {1, "B"}, {2, "C"}}));
  EXPECT_EQ((*std::prev(out->getParameterEnd()))->getBeginLineNo(), 109u);
  EXPECT_EQ(out->getSentSize(), 1u);
  EXPECT_EQ(out->getParaSize(), 0u);
}

TEST(ConvertProcedureDivision, UseStatementCodes) {
  // Holds the USE statement to convert, then the expected timing code, procedure code, and sizes
  // of the file and procedure lists.
  struct Case {
    UseStatement *Use;
    unsigned Timing, Proc;
    size_t Files, Words;
  };
  // For exceptions, the word INPUT gives procedure code 4 and a list of two files gives code 1.
  // For debugging, ALL gives 3 and a named procedure gives 2. The REPORTING name G is counted in
  // the file list, not the procedure list.
  const Case Cases[] = {
      {new UseStatementException(loc(), word("INPUT"), nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr),
       1, 4, 0, 0},
      {new UseStatementException(
           loc(), nullptr, list<Word>({word("F1"), word("F2")}), nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
       1, 1, 2, 0},
      {new UseStatementDebugging(loc(), word("ALL"), nullptr, nullptr, nullptr,
                                 nullptr, nullptr),
       5, 3, 0, 0},
      {new UseStatementDebugging(loc(), nullptr, list<Word>({word("P1")}),
                                 nullptr, nullptr, nullptr, nullptr),
       5, 2, 0, 1},
      {new UseStatementReporting(loc(), nullptr, word("G"), nullptr, nullptr,
                                 nullptr),
       6, 1, 1, 0},
  };
  for (const Case &c : Cases) {
    ConvertAST cv;
    c.Use->accept(cv);
    qmcob::UseStatement *u = Peer::UseStatement(cv);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getTimingType(), c.Timing);
    EXPECT_EQ(u->getProcType(), c.Proc);
    EXPECT_EQ(u->getFileListSize(), c.Files);
    EXPECT_EQ(u->getProcedureListSize(), c.Words);
  }
  // Starts from an empty diagnostics list, so that the single message checked below can only come
  // from the incomplete statement.
  ConvertUtil::clearDiagnostics();
  ConvertAST cv;
  // With neither a mode word nor a file list there is nothing to derive a procedure code from: the
  // result slot stays null and one diagnostic is added.
  UseStatement *incomplete =
      new UseStatementException(loc(), nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr);
  incomplete->accept(cv);
  EXPECT_EQ(Peer::UseStatement(cv), nullptr);
  ASSERT_EQ(ConvertUtil::getDiagnostics().size(), 1u);
  EXPECT_EQ(ConvertUtil::getDiagnostics().front().Message,
            "invalid use statement");
}

} // namespace
