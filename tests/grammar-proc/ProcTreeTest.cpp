// Procedure-division trees: operands, statements, sentences and the
// statement-level error recovery.
#include "ProcParse.h"

using namespace tarpan;
using namespace procparse;

namespace {

// The handlers of a statement with a size-error phrase, in order.
template <class S> std::vector<ExceptionHandler *> sizeHandlers(Statement *st) {
  // The cast is unchecked, so S must be the statement's actual class. Callers test the statement
  // type before they choose S.
  S *s = static_cast<S *>(st);
  std::vector<ExceptionHandler *> out;
  // The iterators are asked for only once the size is known to be nonzero. A statement without the
  // phrase gives an empty vector.
  if (s->getSizeErrorHandlerSize() == 0)
    return out;
  for (ExcpListIt it = s->getSizeErrorHandlerBegin();
       it != s->getSizeErrorHandlerEnd(); ++it)
    out.push_back(*it);
  return out;
}

// The single operand of "MOVE <operand> TO Z".
Expression *moveSource(const Parsed &p) {
  std::vector<Statement *> st = firstSentence(p);
  // Any other shape of sentence gives null, which the tests treat as a failure before they read
  // the expression.
  if (st.size() != 1 || st[0]->getType() != STMT_MOVE)
    return nullptr;
  return static_cast<MoveStatement *>(st[0])->getSource();
}

// The name is stored from its last qualifier inwards, so walking it by the front word visits C, B
// and A, the reverse of the source order.
TEST(ProcTree, QualifiedNamesNestOnePerQualifier) {
  Parsed p = parse({"MOVE A OF B IN C TO Z."});
  ASSERT_EQ(p.Result, 0) << p.Err;
  Expression *e = moveSource(p);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->getExprType(), EXPR_IDENT_DATA);
  QualifiedWord *c = static_cast<DataIdentifierExpression *>(e)->getName();
  // Outermost holds C after IN; then B after OF; innermost A alone.
  const char *names[] = {"C", "B", "A"};
  // A connecting word belongs to the node of the qualifier that follows it: IN is on C's node and
  // OF on B's. The innermost name has none.
  const char *links[] = {"IN", "OF", nullptr};
  QualifiedWord *q = c;
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(q, nullptr) << i;
    EXPECT_EQ(q->getRearWord()->getWordData(), names[i]);
    // The reserved flag separates the user's names from the connecting words, which are checked
    // for the opposite value below.
    EXPECT_FALSE(q->getRearWord()->isReserved());
    if (links[i]) {
      ASSERT_NE(q->getInOfWord(), nullptr);
      EXPECT_EQ(q->getInOfWord()->getWordData(), links[i]);
      EXPECT_TRUE(q->getInOfWord()->isReserved());
    } else {
      EXPECT_EQ(q->getInOfWord(), nullptr);
    }
    q = q->getFrontWord();
  }
  // After three steps the chain must be used up, so an extra node around the innermost name would
  // be caught here.
  EXPECT_EQ(q, nullptr);
}

TEST(ProcTree, SubscriptsAndReferenceModification) {
  // A colon is what makes a parenthesis a reference modification: "(2:)" has no subscript and no
  // length. Without a colon, "(I - 1)" is one arithmetic subscript, while "(I 1)" is two
  // subscripts separated by a space alone.
  struct Case {
    const char *Operand;
    size_t Subscripts; // 0: no subscript phrase
    bool RefMod;
    bool RefCount;
  } cases[] = {
      {"A (1) (2:3)", 1, true, true},
      {"A (2:)", 0, true, false},
      {"A (I - 1)", 1, false, false},
      {"A (I 1)", 2, false, false},
  };
  for (const Case &c : cases) {
    Parsed p = parse({std::string("MOVE ") + c.Operand + " TO Z."});
    ASSERT_EQ(p.Result, 0) << c.Operand << p.Err;
    Expression *e = moveSource(p);
    ASSERT_NE(e, nullptr) << c.Operand;
    ASSERT_EQ(e->getExprType(), EXPR_IDENT_DATA) << c.Operand;
    auto *d = static_cast<DataIdentifierExpression *>(e);
    // A count of zero means that the phrase pointer itself is null, not that there is a phrase
    // with an empty list.
    if (c.Subscripts) {
      ASSERT_NE(d->getSubscriptMod(), nullptr) << c.Operand;
      EXPECT_EQ(d->getSubscriptMod()->getSubscript()->size(), c.Subscripts)
          << c.Operand;
    } else {
      EXPECT_EQ(d->getSubscriptMod(), nullptr) << c.Operand;
    }
    // This has to be an assertion that stops the test, because the next check dereferences the
    // phrase whenever one is expected.
    ASSERT_EQ(d->getReferenceMod() != nullptr, c.RefMod) << c.Operand;
    if (c.RefMod)
      EXPECT_EQ(d->getReferenceMod()->getCountExpr() != nullptr, c.RefCount)
          << c.Operand;
  }
}

TEST(ProcTree, LiteralsAndSpecialRegisters) {
  // The last case shows that parentheses around a single name leave no trace in the expression
  // kind: "(A)" is still a data identifier, not an arithmetic expression.
  struct Case {
    const char *Operand;
    ExpressionType Kind;
  } cases[] = {
      {"'ABC'", EXPR_LITRL_NON_NUM},
      {"12.5", EXPR_LITRL_NUM},
      {"ALL ZERO", EXPR_LITRL_FIGR},
      {"RETURN-CODE", EXPR_IDENT_REGST},
      {"FUNCTION MAX (A B C)", EXPR_IDENT_FUNC},
      {"(A)", EXPR_IDENT_DATA},
  };
  for (const Case &c : cases) {
    Parsed p = parse({std::string("MOVE ") + c.Operand + " TO Z."});
    ASSERT_EQ(p.Result, 0) << c.Operand << p.Err;
    Expression *e = moveSource(p);
    ASSERT_NE(e, nullptr) << c.Operand;
    EXPECT_EQ(e->getExprType(), c.Kind) << c.Operand;
  }
  // Each ALL is a node of its own that holds the next literal, so "ALL ALL SPACE" is three levels
  // deep: ALL, then ALL, then SPACE. Code that looks for the constant has to follow the literal
  // until it is past the last ALL.
  Parsed all = parse({"MOVE ALL ALL SPACE TO Z."});
  auto *outer = static_cast<FigurativeLiteralExpression *>(moveSource(all));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->getFigurativeType(), FIG_CONST_ALL);
  auto *inner = static_cast<FigurativeLiteralExpression *>(outer->getLiteral());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getFigurativeType(), FIG_CONST_ALL);
  auto *space = static_cast<FigurativeLiteralExpression *>(inner->getLiteral());
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->getFigurativeType(), FIG_CONST_SPACE);

  Parsed fn = parse({"MOVE FUNCTION MAX (A B C) TO Z."});
  auto *f = static_cast<FunctionIdentifierExpression *>(moveSource(fn));
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->getSubscriptMod(), nullptr);
  // Function arguments are kept in the same subscript phrase that data names use, so "(A B C)"
  // gives three entries.
  EXPECT_EQ(f->getSubscriptMod()->getSubscript()->size(), 3u);
}

// A new group starts at each BY phrase. A and B come before the first one, so they form a
// reference group without a type word. The type word is thus the only difference between a default
// and a written BY REFERENCE.
TEST(ProcTree, CallUsingGroupsInOrder) {
  Parsed p = parse({"CALL 'SUB' USING A B BY CONTENT C BY VALUE D",
                    "    BY REFERENCE E OMITTED."});
  ASSERT_EQ(p.Result, 0) << p.Err;
  std::vector<Statement *> st = firstSentence(p);
  ASSERT_EQ(st.size(), 1u);
  ASSERT_EQ(st[0]->getType(), STMT_CALL);
  auto *call = static_cast<CallStatement *>(st[0]);
  struct Group {
    UsingType Type;
    bool TypeWord;
    size_t Items;
  } want[] = {{USING_REFERENCE, false, 2},
              {USING_CONTENT, true, 1},
              {USING_VALUE, true, 1},
              {USING_REFERENCE, true, 2}};
  // The loop below indexes want by position, so the number of groups must be settled first; a
  // fifth group would read past the end of the array.
  ASSERT_EQ(call->getArgumentListSize(), 4u);
  size_t i = 0;
  for (UsingListIt it = call->getArgumentListBegin();
       it != call->getArgumentListEnd(); ++it, ++i) {
    EXPECT_EQ((*it)->getType(), want[i].Type) << i;
    EXPECT_EQ((*it)->getTypeWord() != nullptr, want[i].TypeWord) << i;
    EXPECT_EQ((*it)->getItemListSize(), want[i].Items) << i;
  }
  Using *last = *std::prev(call->getArgumentListEnd());
  UsingItem *lastItem = *std::prev(last->getItemListEnd());
  // OMITTED takes a place in the argument list like any other item, but it carries only its word
  // and no expression. Code that reads the items must therefore expect a null item.
  EXPECT_NE(lastItem->getOmitted(), nullptr);
  EXPECT_EQ(lastItem->getItem(), nullptr);
}

// The two cases end differently, the ADD with END-ADD and the COMPUTE with the period alone. In
// both, the NOT phrase must close the statement list of the first handler and attach to the same
// arithmetic statement.
TEST(ProcTree, SizeErrorHandlersBothKept) {
  struct Case {
    std::vector<std::string> Lines;
    StatementType Type;
  } cases[] = {
      {{"ADD 1 TO X ON SIZE ERROR DISPLAY 'E'",
        "    NOT ON SIZE ERROR DISPLAY 'N' END-ADD."},
       STMT_ADD},
      {{"COMPUTE X = Y + 1 ON SIZE ERROR DISPLAY 'E'",
        "    NOT ON SIZE ERROR DISPLAY 'N'."},
       STMT_COMPUTE},
  };
  for (const Case &c : cases) {
    Parsed p = parse(c.Lines);
    ASSERT_EQ(p.Result, 0) << p.Err;
    std::vector<Statement *> st = firstSentence(p);
    ASSERT_EQ(st.size(), 1u);
    ASSERT_EQ(st[0]->getType(), c.Type);
    // The handler accessors are reached through the concrete class, so the template argument has
    // to match the type asserted just above. Everything that is not an ADD is read as a COMPUTE,
    // so a case of a third type would need its own branch.
    std::vector<ExceptionHandler *> h =
        c.Type == STMT_ADD ? sizeHandlers<AddStatement>(st[0])
                           : sizeHandlers<ComputeStatement>(st[0]);
    ASSERT_EQ(h.size(), 2u);
    // Both handlers have the same exception type, and only the negate flag tells them apart. They
    // stand in source order, the plain phrase first.
    EXPECT_EQ(h[0]->getType(), EXCEPTION_SIZE);
    EXPECT_FALSE(h[0]->getIsNegate());
    EXPECT_EQ(h[1]->getType(), EXCEPTION_SIZE);
    EXPECT_TRUE(h[1]->getIsNegate());
    EXPECT_EQ(h[0]->getImperStmtListSize(), 1u);
    EXPECT_EQ(h[1]->getImperStmtListSize(), 1u);
  }
}

// With no END-ADD, everything after ON SIZE ERROR up to the period belongs to the handler. The
// sentence therefore has two statements, MOVE and ADD, and the DISPLAY is found inside the ADD.
TEST(ProcTree, UnterminatedStatementEndsTheSentence) {
  Parsed p = parse({"MOVE A TO B ADD 1 TO C ON SIZE ERROR DISPLAY 'X'."});
  ASSERT_EQ(p.Result, 0) << p.Err;
  ASSERT_NE(p.Proc->getBody()->getSentenceList(), nullptr);
  EXPECT_EQ(p.Proc->getBody()->getSentenceList()->size(), 1u);
  std::vector<Statement *> st = firstSentence(p);
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(st[0]->getType(), STMT_MOVE);
  ASSERT_EQ(st[1]->getType(), STMT_ADD);
  auto *add = static_cast<AddStatement *>(st[1]);
  // The null end word is how the tree records that the period, not END-ADD, closed the statement.
  EXPECT_EQ(add->getEndAddWord(), nullptr);
  std::vector<ExceptionHandler *> hs = sizeHandlers<AddStatement>(add);
  ASSERT_EQ(hs.size(), 1u);
  ExceptionHandler *h = hs[0];
  ASSERT_EQ(h->getImperStmtListSize(), 1u);
  EXPECT_EQ((*h->getImperStmtListBegin())->getType(), STMT_DISPLAY);
}

// The relation has no object after ">". The error stays within the condition, which becomes null,
// while the IF and both its branches are still built. A reader of such a tree must not count on an
// IF having a condition.
TEST(ProcTree, BadIfConditionReportsOnceAndKeepsBranches) {
  Parsed p = parse({"IF A > DISPLAY 'T' ELSE DISPLAY 'F'."});
  EXPECT_EQ(count(p.Err, "Invalid condition expression in IF statement."), 1u)
      << p.Err;
  std::vector<Statement *> st = firstSentence(p);
  ASSERT_EQ(st.size(), 1u);
  ASSERT_EQ(st[0]->getType(), STMT_IF);
  auto *ifs = static_cast<IfStatement *>(st[0]);
  EXPECT_EQ(ifs->getCondition(), nullptr);
  EXPECT_EQ(ifs->getIfStmtListSize(), 1u);
  EXPECT_EQ(ifs->getElseStmtListSize(), 1u);
}

// "ADD TO X" lacks its first operand. The MOVE already read in that sentence is kept, and the
// broken ADD is replaced by a single recovery statement, so later statements keep their places.
TEST(ProcTree, BrokenStatementBecomesOnePlaceholder) {
  Parsed p = parse({"MOVE A TO B ADD TO X.", "DISPLAY 'NEXT'."});
  EXPECT_NE(p.Result, 0);
  EXPECT_EQ(count(p.Err, "[PARSER][RULE]-E-: "), 1u) << p.Err;
  EXPECT_EQ(count(p.Err, "Incomplete or unknown ProcedureDivision Statement."),
            1u)
      << p.Err;
  std::vector<Statement *> st = firstSentence(p);
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(st[0]->getType(), STMT_MOVE);
  EXPECT_EQ(st[1]->getType(), STMT_ERR_RECOV);
  // Recovery ends at the period of the broken statement. A second sentence here means that the
  // DISPLAY on the next line was not swallowed along with it.
  ASSERT_EQ(p.Proc->getBody()->getSentenceList()->size(), 2u);
}

TEST(ProcTree, ErrorInsideInspectClearsTheInspectWords) {
  // TALLY-N is an INSPECT word only while an INSPECT is read; after the
  // broken INSPECT the next statement must scan it as an ordinary name.
  Parsed p = parse({"INSPECT X TALLYING N FOR ALL BY.", "MOVE 1 TO N."});
  // Statements are gathered from all sentences, so the check does not depend on which sentence
  // holds the placeholder.
  std::vector<Statement *> all;
  for (Sentence *s : *p.Proc->getBody()->getSentenceList())
    for (Statement *st : *s->getStmt())
      all.push_back(st);
  ASSERT_EQ(all.size(), 2u) << p.Err;
  EXPECT_EQ(all[0]->getType(), STMT_ERR_RECOV);
  // If N were still scanned as an INSPECT word, "MOVE 1 TO N" would not fit the MOVE syntax, so a
  // proper MOVE here shows that the state was reset.
  EXPECT_EQ(all[1]->getType(), STMT_MOVE);
}

TEST(ProcTree, SectionsParagraphsAndUsingParameters) {
  // The program is written out in full because the shared parse helper supplies a division header
  // without USING. The factory must stay in scope while its tree is read.
  TarpanFactory f;
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. T.\n"
                     "       PROCEDURE DIVISION USING A B BY VALUE C D\n"
                     "           BY REFERENCE E.\n"
                     "           DISPLAY 'LEAD'.\n"
                     "       P0.\n"
                     "       S1 SECTION.\n"
                     "       P1.\n"
                     "           DISPLAY 'X'.\n"
                     "       P2.\n"
                     "       0100.\n"
                     "           .\n";
  ASSERT_EQ(f.createParseTreeWithBuffer(text), 0);
  ProcedureDivision *proc =
      (*f.getProgram()->getSourceUnitListBegin())->getProcDiv();
  ASSERT_NE(proc, nullptr);
  ParamPhrase *params = proc->getParameters();
  ASSERT_NE(params, nullptr);
  // As with CALL arguments, A and B precede any BY and form a reference group without a type word.
  // C and D share the one BY VALUE, and E starts a new group although its type equals that of the
  // first.
  struct Group {
    ParamType Type;
    bool TypeWord;
    size_t Names;
  } want[] = {{PARAM_REFERENCE, false, 2},
              {PARAM_VALUE, true, 2},
              {PARAM_REFERENCE, true, 1}};
  ASSERT_EQ(params->getParamListSize(), 3);
  size_t i = 0;
  for (ParamListIt it = params->getParamListBegin();
       it != params->getParamListEnd(); ++it, ++i) {
    EXPECT_EQ((*it)->getType(), want[i].Type) << i;
    EXPECT_EQ((*it)->getTypeWord() != nullptr, want[i].TypeWord) << i;
    EXPECT_EQ((*it)->getIdentListSize(), static_cast<int>(want[i].Names)) << i;
  }
  ProcedureDivisionBody *body = proc->getBody();
  ASSERT_NE(body->getSentenceList(), nullptr);
  ASSERT_NE(body->getParagraphList(), nullptr);
  // Text before the first section hangs directly on the division body: the DISPLAY as a sentence
  // and P0 as a paragraph. P0 is followed at once by a section header, so it has no sentences.
  EXPECT_EQ(body->getParagraphList()->size(), 1u);
  EXPECT_EQ(body->getParagraphList()->front()->getSentSize(), 0);
  ASSERT_NE(body->getSectionList(), nullptr);
  Section *s1 = body->getSectionList()->front();
  ASSERT_NE(s1->getSectionBody(), nullptr);
  PrgrList *paras = s1->getSectionBody()->getParagraphList();
  ASSERT_NE(paras, nullptr);
  ASSERT_EQ(paras->size(), 3u);
  Paragraph *digits = paras->back();
  // A paragraph name may consist of digits alone. It is kept as text, so the leading zero
  // survives, and its word carries the reserved flag that ordinary names do not have.
  EXPECT_EQ(digits->getParagraphName()->getWordData(), "0100");
  EXPECT_TRUE(digits->getParagraphName()->isReserved());
  ASSERT_EQ(digits->getSentSize(), 1);
  // A period on its own still makes a sentence, but its statement list is null, not empty. Loops
  // over sentences must test the pointer first, as firstSentence does.
  EXPECT_EQ((*digits->getSentBegin())->getStmt(), nullptr);
}

} // namespace

namespace {

// The lines marked ">" go to area A, where division, section and paragraph headers belong; the USE
// and other statements go to area B. The three sections cover USE by open mode, for debugging, and
// by file name.
TEST(ProcTree, DeclarativeSectionsKeepTheirUseStatements) {
  Parsed p = parse({">DECLARATIVES.", ">D1 SECTION.",
                    "USE AFTER STANDARD ERROR PROCEDURE ON INPUT.", ">D1-P.",
                    "DISPLAY 'E'.", ">D2 SECTION.",
                    "USE FOR DEBUGGING ON ALL PROCEDURES.", ">D3 SECTION.",
                    "USE AFTER EXCEPTION PROCEDURE F1 F2.",
                    ">END DECLARATIVES.", ">MAIN SECTION.", "STOP RUN."});
  ASSERT_EQ(p.Result, 0) << p.Err;
  Declaratives *decl = p.Proc->getDeclarativesClause();
  ASSERT_NE(decl, nullptr);
  // The iterator is advanced and read three times below without comparing it to the end, so the
  // count has to be exact before that.
  ASSERT_EQ(decl->getDeclSize(), 3);
  DclrListIt it = decl->getDeclBegin();
  DeclarativesSection *d1 = *it++;
  DeclarativesSection *d2 = *it++;
  DeclarativesSection *d3 = *it;

  ASSERT_NE(d1->getUseStatement(), nullptr);
  // The USE statement is cast to its concrete class next, and its type is the only evidence that
  // the cast is right.
  ASSERT_EQ(d1->getUseStatement()->getType(), USE_EXCEPTION);
  auto *onInput = static_cast<UseStatementException *>(d1->getUseStatement());
  // The open mode and the file list are alternatives: D1 has the word INPUT here, while D3 below
  // has a null mode and two files.
  ASSERT_NE(onInput->getOnType(), nullptr);
  EXPECT_EQ(onInput->getOnType()->getWordData(), "INPUT");
  EXPECT_NE(onInput->getStandardWord(), nullptr);
  // The section body is copied along with the header.
  ASSERT_NE(d1->getSectionBody(), nullptr);
  ASSERT_NE(d1->getSectionBody()->getParagraphList(), nullptr);
  EXPECT_EQ(d1->getSectionBody()->getParagraphList()->size(), 1u);

  ASSERT_EQ(d2->getUseStatement()->getType(), USE_DEBUGGING);
  auto *debug = static_cast<UseStatementDebugging *>(d2->getUseStatement());
  ASSERT_NE(debug->getAllProcedures(), nullptr);
  // The two source words ALL PROCEDURES arrive as one word whose text has no space, so a
  // comparison with the spelling in the source would not match.
  EXPECT_EQ(debug->getAllProcedures()->getWordData(), "ALLPROCEDURES");
  EXPECT_EQ(debug->getProcedureSize(), 0);

  auto *files = static_cast<UseStatementException *>(d3->getUseStatement());
  EXPECT_EQ(files->getOnType(), nullptr);
  EXPECT_EQ(files->getFileListSize(), 2);

  ASSERT_NE(p.Proc->getBody(), nullptr);
  ASSERT_NE(p.Proc->getBody()->getSectionList(), nullptr);
  // Only MAIN is counted. The three declarative sections are reached through the declaratives
  // clause and do not appear among the body's sections.
  EXPECT_EQ(p.Proc->getBody()->getSectionList()->size(), 1u);
}

} // namespace

namespace {

TEST(ProcTree, SpecialRegisterKinds) {
  // What follows OF is stored in one of two ways. For LINAGE-COUNTER the file name is kept as a
  // plain qualifying word, while for LENGTH and ADDRESS the operand is kept as an identifier.
  struct Case {
    const char *Operand;
    SpecialRegisterType Type;
    bool QualWord;
    bool Ident;
  } cases[] = {
      {"RETURN-CODE", SR_RETURN_CODE, false, false},
      {"LINAGE-COUNTER OF F", SR_LINAGE_COUNTER, true, false},
      {"LINAGE-COUNTER IN F", SR_LINAGE_COUNTER, true, false},
      {"LENGTH OF A", SR_LENGTH_OF, false, true},
      {"ADDRESS OF A", SR_ADDRESS_OF, false, true},
      {"TALLY", SR_TALLY, false, false},
  };
  for (const Case &c : cases) {
    Parsed p = parse({std::string("MOVE ") + c.Operand + " TO Z."});
    ASSERT_EQ(p.Result, 0) << c.Operand << p.Err;
    Expression *e = moveSource(p);
    ASSERT_NE(e, nullptr) << c.Operand;
    ASSERT_EQ(e->getExprType(), EXPR_IDENT_REGST) << c.Operand;
    auto *r = static_cast<SpecialRegisterIdentifierExpression *>(e);
    EXPECT_EQ(r->getType(), c.Type) << c.Operand;
    EXPECT_EQ(r->getQualWord() != nullptr, c.QualWord) << c.Operand;
    // The connecting word is expected with either form, so it alone does not tell which of the two
    // fields is filled.
    EXPECT_EQ(r->getInOfWord() != nullptr, c.QualWord || c.Ident) << c.Operand;
    EXPECT_EQ(r->getIdent() != nullptr, c.Ident) << c.Operand;
    if (c.QualWord)
      EXPECT_FALSE(r->getQualWord()->isReserved()) << c.Operand;
  }
}

// A USING without names is accepted and leaves no parameter phrase at all, and a division with
// nothing after its header has a null body. Both pointers must be tested before use.
TEST(ProcTree, HeaderWithoutBodyOrParameters) {
  TarpanFactory f;
  std::string text = "       IDENTIFICATION DIVISION.\n"
                     "       PROGRAM-ID. T.\n"
                     "       PROCEDURE DIVISION USING.\n";
  ASSERT_EQ(f.createParseTreeWithBuffer(text), 0);
  ProcedureDivision *proc =
      (*f.getProgram()->getSourceUnitListBegin())->getProcDiv();
  ASSERT_NE(proc, nullptr);
  EXPECT_EQ(proc->getParameters(), nullptr);
  EXPECT_EQ(proc->getBody(), nullptr);
  // The header stands on the third source line. With no body to extend the span, the division both
  // begins and ends there.
  EXPECT_EQ(proc->getBeginLineNo(), 3u);
  EXPECT_EQ(proc->getEndLineNo(), 3u);
}

} // namespace
