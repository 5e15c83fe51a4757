// The order in which the shared walk visits children, the kind dispatch and
// the report of statements that no pass supports.
#include "PassWalk.h"
#include "SizeCalculator.h"
#include "StructureMaker.h"
#include "TreeBuilder.h"
#include "VariableResolver.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Records the data names and numeric literals that the walk reaches.
class RecordingWalk : public tarpan::PassWalk {
public:
  RecordingWalk() : PassWalk(false) {}
  using PassWalk::visit;
  // The name is recorded before the base class goes on below the reference, so a parent comes
  // ahead of its children in Seen. The using-declaration keeps the other visit overloads
  // reachable, which these overrides would otherwise hide.
  void visit(DataIdentifierExpression *n) override {
    Seen.push_back(n->getName()->getRearWord()->getWordData());
    PassWalk::visit(n);
  }
  // A literal ends the walk here; the base class is not called.
  void visit(NumericLiteralExpression *n) override {
    Seen.push_back(n->getData());
  }
  // Catches nodes that arrive without a more specific overload, and does not descend into them.
  // The marker cannot be mistaken for a data name.
  void visit(tarpan::Node *) override { Seen.push_back("<node>"); }
  std::vector<std::string> Seen;
};

using Seen = std::vector<std::string>;

RelationalCondition *rel(Expression *l, Expression *r) {
  return new RelationalCondition(loc(), REL_OP_EQ, l, r, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr);
}

// Expected gives the order of the visits, which is not always the order of the source. IF yields
// both branches before its condition (T, E, then C and 0), and INSPECT yields its counter and
// regions before the subject. Every child has a distinct name or number, so a changed order shows
// in the comparison.
TEST(SharedWalk, VisitsChildrenInOrder) {
  struct Case {
    const char *Title;
    // The case builds its node and starts the walk itself, so the table can hold nodes of
    // unrelated types.
    void (*Run)(tarpan::Visitor &);
    Seen Expected;
  };
  const Case Cases[] = {
      {"OCCURS: keys, minimum, maximum, index, depending on",
       [](tarpan::Visitor &v) {
         auto *o = new ClauseOccurs(loc());
         o->setKeyList(new KeyList{new Key(loc(), nullptr, nullptr, nullptr,
                                           new IdentList{ref("K1"), ref("K2")},
                                           true)});
         o->setMin(num("1"));
         o->setMax(num("10"));
         o->setIndexed(new Index(loc(), nullptr, nullptr,
                                 new IdentList{ref("IX")}));
         o->setOdoName(ref("N"));
         o->accept(v);
       },
       {"K1", "K2", "1", "10", "IX", "N"}},
      {"PERFORM: inline statements, VARYING, TIMES, UNTIL",
       [](tarpan::Visitor &v) {
         // COBOL does not allow VARYING, TIMES and UNTIL together in this form. They share one
         // node here so that a single run fixes the order of all of them: D from the inline
         // statements, V with 1 and 2, then 3, then U and 4.
         auto *p = new PerformStatement(loc(), PFM_STMT_SIMPLE);
         p->setInlineStatement(new StmtList{new DisplayStatement(
             loc(), new ExprList{ref("D")}, nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr)});
         p->setPhraseList(new PfmVryingList{new PerformVarying(
             loc(), ref("V"), num("1"), num("2"), nullptr, nullptr, nullptr,
             nullptr, nullptr)});
         p->setTimesInteger(num("3"));
         p->setUntilCondition(rel(ref("U"), num("4")));
         p->accept(v);
       },
       {"D", "V", "1", "2", "3", "U", "4"}},
      {"IF: true branch, else branch, condition",
       [](tarpan::Visitor &v) {
         auto disp = [](const char *n) -> Statement * {
           return new DisplayStatement(loc(), new ExprList{ref(n)}, nullptr,
                                       nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
         };
         (new IfStatement(loc(), rel(ref("C"), num("0")),
                          new StmtList{disp("T")}, new StmtList{disp("E")},
                          nullptr, nullptr, nullptr, nullptr))
             ->accept(v);
       },
       {"T", "E", "C", "0"}},
      {"DIVIDE without GIVING: remainder after BY",
       [](tarpan::Visitor &v) {
         auto *d = new DivideStatement(loc());
         // The receiving list is visited first, which is why Q comes before the operands A and B
         // in the expected order.
         d->setToList(new RoundExprList{
             new RoundedExpression(loc(), ref("Q"), nullptr)});
         d->setOperand(ref("A"));
         d->setByExpr(ref("B"));
         d->setRemainderExpr(ref("R"));
         d->accept(v);
       },
       {"Q", "A", "B", "R"}},
      {"a null list element is skipped",
       [](tarpan::Visitor &v) {
         (new DisplayStatement(loc(),
                               new ExprList{ref("A"), nullptr, ref("B")},
                               nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr))
             ->accept(v);
       },
       {"A", "B"}},
      {"EVALUATE: subjects, WHEN cases, WHEN OTHER",
       [](tarpan::Visitor &v) {
         auto disp = [](const char *n) -> Statement * {
           return new DisplayStatement(loc(), new ExprList{ref(n)}, nullptr,
                                       nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
         };
         auto *obj = new EvaluateObject(loc(), EVAL_OBJ_NONE);
         obj->setFrontExpression(num("1"));
         auto *when = new EvaluateWhen(loc(), EVAL_WHEN_WHEN,
                                       new EvalObjList{obj}, nullptr, nullptr);
         auto *c = new EvaluateCase(loc(), new EvalWhenList{when},
                                    new StmtList{disp("W")});
         // WHEN OTHER is a case with a null WHEN list, so the walk has to accept null there. It is
         // passed to the statement apart from the ordinary cases and visited after them.
         auto *other = new EvaluateCase(loc(), nullptr, new StmtList{disp("O")});
         (new EvaluateStatement(
              loc(),
              new EvalSubList{new EvaluateSubject(loc(), EVAL_SUB_NONE,
                                                  ref("S"), nullptr, nullptr,
                                                  nullptr)},
              new EvalCaseList{c}, nullptr, other, nullptr))
             ->accept(v);
       },
       {"S", "1", "W", "O"}},
      {"INSPECT TALLYING: counter, then FOR phrases and their regions",
       [](tarpan::Visitor &v) {
         // The region hangs under the compared item X, which belongs to a FOR phrase of the
         // counter CNT. The walk goes down in that order: CNT, X, BEF.
         auto *region = new TallyingRegion(
             loc(), ref("X"),
             new InspctRgnList{new InspectRegion(loc(), INSP_REG_BEFORE,
                                                 ref("BEF"), nullptr, nullptr)});
         auto *forPhrase =
             new TallyingItemFor(loc(), INSP_TAIL_ALL, nullptr, nullptr,
                                 new TallyingRgnList{region});
         auto *item = new TallyingItem(loc(), ref("CNT"),
                                       new TallyingItemForList{forPhrase},
                                       nullptr);
         (new InspectStatement(loc(), ref("SUBJ"), nullptr,
                               new TallyingItemList{item}, nullptr, nullptr,
                               nullptr, nullptr, nullptr))
             ->accept(v);
       },
       {"CNT", "X", "BEF", "SUBJ"}},
      {"ConstantSection and BitExpression arrive at visit(Node*)",
       [](tarpan::Visitor &v) {
         (new ConstantSection(loc(), nullptr, nullptr, nullptr, nullptr))
             ->accept(v);
       },
       {"<node>"}},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Title);
    // A new walk for each case, because both Seen and the error flag would carry over into the
    // next one.
    RecordingWalk walk;
    c.Run(walk);
    EXPECT_EQ(walk.Seen, c.Expected);
    EXPECT_FALSE(walk.isErrorOccured());
  }
}

// The statements are visited alone, without a program around them. A reported kind sets the error
// flag and writes one line; the other kinds leave no trace, although the resolver does nothing
// with them that is checked here.
TEST(SharedWalk, ReportsUnsupportedStatementsAndPassesOverOthers) {
  struct Case {
    const char *Title;
    StatementType Kind;
    bool Reported;
  };
  // The value 63 stands for a kind that no enumerator covers. It has to be reported like
  // STMT_NONE.
  const Case Cases[] = {
      {"IDMS DML", STMT_IDMS, true},
      {"report-writer SUPPRESS", STMT_RW_SUPPRESS, true},
      {"USE", STMT_USE, true},
      {"stack address", STMT_STACK_ADDR, true},
      {"no kind", STMT_NONE, true},
      {"kind outside the table", static_cast<StatementType>(63), true},
      {"report-writer GENERATE", STMT_RW_GENERATE, false},
      {"EXEC CICS", STMT_EXEC_CICS, false},
      {"error recovery", STMT_ERR_RECOV, false},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Title);
    // Apart from IDMS, the base class with a kind is enough, since the outcome depends on the kind
    // and not on the class of the node.
    Statement *s;
    if (c.Kind == STMT_IDMS)
      s = new IDMSStatement(loc(120, 12), IDMS_NONE, nullptr);
    else
      s = new Statement(loc(120, 12), c.Kind);
    tarpan::VariableResolver resolver(false);
    testing::internal::CaptureStderr();
    s->accept(resolver);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(resolver.isErrorOccured(), c.Reported);
    // The position is printed as line.column for both ends. loc(120, 12) covers ten columns, so
    // the end is 12 + 9 = 21.
    EXPECT_EQ(err, c.Reported ? "[REDOZIVERO][ANALYZER]-E-: Not Supported "
                                "Statement PROG.cbl(120.12-120.21)\n"
                              : "");
  }
}

// The same tree goes through three passes. The first two stay silent about its statements because
// they do not enter the procedure division; only the resolver reports them.
TEST(SharedWalk, OnlyPassesEnteringProceduresReportStatements) {
  auto build = [] {
    ProgramParts parts;
    parts.Working = working({entry(1, "A", "X")});
    // Two statements on different lines show that the walk goes on after the first report, and
    // that the reports follow source order. With no column given, loc starts at 8, hence 7.8-7.17.
    parts.Statements = {new IDMSStatement(loc(7), IDMS_NONE, nullptr),
                        new IDMSStatement(loc(8), IDMS_NONE, nullptr)};
    return tree({program(parts)});
  };
  Program *p = build();
  tarpan::StructureMaker maker(false);
  tarpan::VariableResolver resolver(false);
  tarpan::SizeCalculator sizes(false);
  testing::internal::CaptureStderr();
  // The structure pass runs ahead of the other two, which work on the tree it leaves.
  maker.handle(p);
  sizes.handle(p);
  std::string quiet = testing::internal::GetCapturedStderr();
  EXPECT_EQ(quiet, "");
  EXPECT_FALSE(maker.isErrorOccured());
  EXPECT_FALSE(sizes.isErrorOccured());
  // GoogleTest allows one stderr capture at a time, so the first has to be collected before this
  // one starts.
  testing::internal::CaptureStderr();
  resolver.handle(p);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(resolver.isErrorOccured());
  EXPECT_EQ(err,
            "[REDOZIVERO][ANALYZER]-E-: Not Supported Statement "
            "PROG.cbl(7.8-7.17)\n"
            "[REDOZIVERO][ANALYZER]-E-: Not Supported Statement "
            "PROG.cbl(8.8-8.17)\n");
}

// This message has its own prefix and wording, unlike the one for unsupported statements, but it
// sets the same error flag.
TEST(SharedWalk, StructureMakerReportsExpressionOfNoKind) {
  auto *bad = new Expression(loc(3), EXPR_NONE, nullptr, nullptr);
  tarpan::StructureMaker maker(false);
  testing::internal::CaptureStderr();
  bad->accept(maker);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "redozivero analyzing error : PROG.cbl(3.8-3.17) Invalid "
            "expression!\n");
  EXPECT_TRUE(maker.isErrorOccured());
}

TEST(SharedWalk, DeclarativesAreNeverEntered) {
  // A declaratives section holding an unsupported statement, beside a body
  // section whose sentences come before its paragraphs and priority.
  auto sentence = [](Statement *s) {
    return new Sentence(loc(), word("."), new StmtList{s});
  };
  auto display = [](const char *n) -> Statement * {
    return new DisplayStatement(loc(), new ExprList{ref(n)}, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr);
  };
  auto *useSection = new Section(loc(), word("ERR"), word("SECTION"),
                                 word("."), nullptr);
  // The IDMS statement holds no name or number that Seen could record. Entering the declaratives
  // would therefore show in the error flag checked at the end, not in the list.
  useSection->setSectionBody(new SectionBody(
      loc(), new SntcList{sentence(new IDMSStatement(loc(), IDMS_NONE, nullptr))},
      nullptr));
  auto *declaratives = new Declaratives(
      loc(), nullptr, nullptr,
      new DclrList{new DeclarativesSection(loc(), useSection, nullptr, nullptr)},
      nullptr, nullptr, nullptr);
  // The priority number is a literal, so it appears in Seen. Section and paragraph names are plain
  // words and do not, which is why MAIN and P1 are absent from the expected list.
  auto *section =
      new Section(loc(), word("MAIN"), word("SECTION"), word("."), num("50"));
  section->setSectionBody(new SectionBody(
      loc(), new SntcList{sentence(display("S1"))},
      new PrgrList{new Paragraph(loc(), word("P1"), word("."),
                                 new SntcList{sentence(display("P"))})}));
  auto *proc = new ProcedureDivision(loc(), nullptr, nullptr, nullptr, nullptr,
                                     nullptr, declaratives);
  proc->setProcedureDivisionBody(
      new ProcedureDivisionBody(loc(), nullptr, nullptr, new SctnList{section}));
  RecordingWalk walk;
  proc->accept(walk);
  // The sentence directly in the section comes first, then the paragraph's, and the priority last,
  // although 50 stands in the section header.
  EXPECT_EQ(walk.Seen, (Seen{"S1", "P", "50"}));
  EXPECT_FALSE(walk.isErrorOccured());
}

} // namespace
