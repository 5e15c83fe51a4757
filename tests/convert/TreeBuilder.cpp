/*
 * Builds parse trees in memory, runs ConvertAST over them, and turns converted expressions and
 * conditions into short strings that tests can compare. The small builders nest into statements,
 * which `programWith` wraps in a sentence, a procedure division and a source unit;
 * `convertStatements` converts that program and unwraps the same layers again. Nodes are allocated
 * with new and never freed here, so a tree may be shared or kept after its converter is gone.
 * Optional parts are passed as null, and `list` turns an empty vector into null too, so the
 * converter meets absent lists rather than empty ones.
 */
#include "TreeBuilder.h"

using namespace tarpan;

namespace convtest {

// Each node covers four columns on a single line, whatever its text: loc(7) runs from 7:8 to 7:12
// in the plain file and from 107:8 to 107:12 in the Org file. The offset of 100 lets a test see
// which of the two positions a converted node took.
Node *loc(unsigned line, unsigned col) {
  return new Node("plain.cbl", line, col, line, col + 4, "org.cbl", line + 100,
                  col, line + 100, col + 4, EX_NODE_TYPE_NONE);
}

Word *word(const std::string &text, unsigned line) {
  return new Word(loc(line), text, false);
}

// Links the names from left to right and returns the node of the last one. For {"A", "B"} the node
// for A is made first, without OF, and the node for B then holds OF and a pointer to A. An empty
// list returns null.
QualifiedWord *qual(std::initializer_list<const char *> names) {
  QualifiedWord *q = nullptr;
  for (const char *n : names)
    q = new QualifiedWord(loc(), word(n), q ? word("OF") : nullptr, q);
  return q;
}

DataIdentifierExpression *data(const char *name,
                               std::vector<Expression *> subscripts) {
  SubscriptModifier *subs = nullptr;
  // The modifier is made only when there are subscripts, so a plain name has a null modifier and
  // not an empty pair of parentheses.
  if (!subscripts.empty())
    subs = new SubscriptModifier(loc(), word("("), word(")"), list(subscripts));
  return new DataIdentifierExpression(loc(), qual({name}), subs, nullptr);
}

// The text is passed on unchanged, sign included: num("+2") is one literal, not a unary plus
// applied to 2.
NumericLiteralExpression *num(const char *text) {
  return new NumericLiteralExpression(loc(), text);
}

// Callers write the COBOL quotes as part of the text, as in str("'ERR'").
NonNumericLiteralExpression *str(const char *text) {
  return new NonNumericLiteralExpression(loc(), text);
}

FunctionIdentifierExpression *func(const char *name,
                                   std::vector<Expression *> args) {
  // Function arguments travel in the same kind of modifier as subscripts, and it is null for a
  // function without arguments.
  SubscriptModifier *argMod = nullptr;
  if (!args.empty())
    argMod = new SubscriptModifier(loc(), word("("), word(")"), list(args));
  return new FunctionIdentifierExpression(loc(), word("FUNCTION"), word(name),
                                          argMod, nullptr);
}

// The relation is given by `op` alone. The operator words and other optional parts stay null, so a
// converter must not need them to find the relation.
RelationalCondition *rel(RelationalConditionType op, Expression *lhs,
                         Expression *rhs) {
  return new RelationalCondition(loc(), op, lhs, rhs, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
}

// Has an operator and a right side but no left side; the left operand has to come from the chain
// in which the condition stands.
AbbrRelationalCondition *abbr(RelationalConditionType op, Expression *rhs) {
  return new AbbrRelationalCondition(loc(), op, rhs, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
}

CombinedCondition *comb(CombinedOperatorType op, Condition *lhs,
                        Condition *rhs) {
  return new CombinedCondition(loc(), op, nullptr, lhs, rhs);
}

// Common constructor call for both kinds of link. Callers fill either `right` or `items` and leave
// the other null; `groupOp` is REL_OP_NONE unless there is a group.
static AbbrRelationCombinedExpression *
makeLink(AbbrRelationCombinedType op, Expression *left, Condition *right,
         AbbrItemList *items, RelationalConditionType groupOp) {
  return new AbbrRelationCombinedExpression(
      loc(), op, nullptr, left, right, items, nullptr, nullptr, groupOp,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr);
}

AbbrRelationCombinedExpression *link(AbbrRelationCombinedType op,
                                     Expression *left, Condition *right) {
  return makeLink(op, left, right, nullptr, REL_OP_NONE);
}

AbbrRelationCombinedExpression *group(
    AbbrRelationCombinedType op, Expression *left,
    RelationalConditionType groupOp,
    std::vector<std::pair<AbbrRelationCombinedType, AbbrRelationalCondition *>>
        items) {
  auto *l = new AbbrItemList();
  // Each item keeps the operator that joins it, the first one included, in the order given.
  for (auto &i : items)
    l->push_back(new AbbrCondItem(i.first, nullptr, i.second));
  return makeLink(op, left, nullptr, l, groupOp);
}

ExceptionHandler *handler(ExceptionType kind, bool negate,
                          std::vector<Statement *> stmts) {
  auto *h = new ExceptionHandler(loc(), kind, list(stmts), nullptr);
  // The negation is set after construction; it is what separates NOT ON SIZE ERROR from ON SIZE
  // ERROR, as `kind` is the same for both.
  h->setIsNegate(negate);
  return h;
}

ContinueStatement *cont() {
  return new ContinueStatement(loc(), word("CONTINUE"));
}

DataDescription *entry(const char *level, const char *name) {
  auto *d = new DataDescription(loc());
  d->setLevelNum(word(level));
  d->setDataName(word(name));
  return d;
}

// The name is stored only in the PROGRAM-ID paragraph of the identification division. `env` and
// `proc` may be null, which leaves that division out.
SourceUnit *unit(const char *name, EnvironmentDivision *env,
                 ProcedureDivision *proc) {
  auto *para = new ProgramIdParagraph(loc());
  para->setProgramNameWord(word(name));
  auto *id = new IdentificationDivision(loc());
  id->setProgramIDPara(para);
  return new SourceUnit(loc(), id, env, nullptr, proc, nullptr, nullptr);
}

EnvironmentDivision *symbolicChars(std::vector<const char *> symbols) {
  auto *names = new WordList();
  auto *ints = new NumLitList();
  // Names and numbers are matched by position, so both lists grow together in the loop. Each
  // symbol gets the value 8: {"S1", "S2"} gives two names and two 8s in one phrase of one clause.
  for (const char *s : symbols) {
    names->push_back(word(s));
    ints->push_back(num("8"));
  }
  auto *phrases =
      new PhrsSymbolicList{new PhrsSymbolic(loc(), names, ints, nullptr)};
  auto *clauses = new ClauseSymbolicList{
      new ClauseSymbolic(loc(), phrases, nullptr, nullptr, nullptr, nullptr)};
  auto *special = new ParaSpecialNames(loc(), nullptr, nullptr, nullptr,
                                       nullptr, nullptr, clauses, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
  auto *config = new ConfigurationSection(loc(), nullptr, nullptr, nullptr,
                                          nullptr, nullptr, special);
  return new EnvironmentDivision(loc(), nullptr, nullptr, nullptr, config,
                                 nullptr, nullptr);
}

CallStatement *call(Expression *program, std::vector<Using *> phrases,
                    std::vector<ExceptionHandler *> handlers) {
  // Stays null when there are no phrases, so CALL without USING differs from a USING with nothing
  // in it.
  UsingPhrase *u = nullptr;
  if (!phrases.empty()) {
    u = new UsingPhrase(loc());
    u->setArgumentList(list(phrases));
  }
  return new CallStatement(loc(), program, word("CALL"), nullptr, u, nullptr,
                           list(handlers));
}

// All items share the one mode; a CALL that mixes modes needs one such phrase for each.
Using *usingPhrase(UsingType mode, std::vector<Expression *> items) {
  std::vector<UsingItem *> converted;
  for (Expression *e : items)
    converted.push_back(new UsingItem(loc(), e, nullptr));
  return new Using(loc(), mode, list(converted), nullptr, nullptr);
}

ProcedureDivision *procWith(std::vector<Statement *> stmts) {
  // The sentence lies directly in the body, outside any section or paragraph, which is why
  // `convertStatements` can read it from the division itself.
  auto *sentences = new SntcList{new Sentence(loc(), word("."), list(stmts))};
  auto *proc = new ProcedureDivision(loc(), word("PROCEDURE"), word("DIVISION"),
                                     word("."), nullptr, nullptr, nullptr);
  proc->setProcedureDivisionBody(
      new ProcedureDivisionBody(loc(), sentences, nullptr, nullptr));
  return proc;
}

Program *programWith(std::vector<Statement *> stmts) {
  auto *p = new Program(loc(), "prog.cbl");
  p->setSourceUnitList(new SrcList{unit("PROG", nullptr, procWith(stmts))});
  return p;
}

qmcob::Program *convert(Program *p) {
  ConvertAST c;
  p->accept(c);
  return c.getProgram();
}

// Follows the path that `programWith` laid down: first source unit, procedure division, first
// sentence. The result has one place for each statement and can contain null where a kind is not
// converted.
std::vector<qmcob::Statement *>
convertStatements(std::vector<Statement *> stmts) {
  qmcob::Program *p = convert(programWith(stmts));
  qmcob::SourceUnit *u = *p->getSourceUnitListBegin();
  qmcob::Sentence *s = *u->getProcDivision()->getSentBegin();
  std::vector<qmcob::Statement *> out;
  // Asks for the size first, so that the iterators of a sentence without statements are not used.
  if (s->getStmtSize())
    out.assign(s->getStmtBegin(), s->getStmtEnd());
  return out;
}

// Visiting through the base class lets accept pick the node's real type, while the result is read
// from the common Expression slot. The converter is new for each call, so no earlier result can be
// left in that slot.
qmcob::Expression *convertExpr(Expression *e) {
  ConvertAST c;
  e->accept(c);
  return Peer::Expression(c);
}

qmcob::Condition *convertCond(Condition *cond) {
  ConvertAST c;
  cond->accept(c);
  return Peer::Condition(c);
}

std::string show(qmcob::Expression *e) {
  if (!e)
    return "null";
  switch (e->getExprType()) {
  case qmcob::ET_DATA_IDENTIFIER: {
    auto *q =
        static_cast<qmcob::DataIdentifierExpression *>(e)->getQualifiedWord();
    // Prints the first name only; further qualifiers and subscripts are lost, so A(1) and A look
    // the same. Tests that care about them must inspect the node.
    return (*q->getNamesBegin())->getWordData();
  }
  case qmcob::ET_NUMERIC_LITERAL:
    return static_cast<qmcob::NumericLiteralExpression *>(e)->getData();
  default:
    return "expr" + std::to_string(e->getExprType());
  }
}

std::string show(qmcob::Condition *c) {
  // Both tables are indexed by the numeric value of the AST enum, so their order must follow it. A
  // new enum value needs an entry here, or the lookup goes past the end.
  static const char *RelOps[] = {"?", ">", "<", "=", ">=", "<=", "<>", "!"};
  static const char *CombOps[] = {"NONE", "OR", "AND", "XOR"};
  if (!c)
    return "null";
  switch (c->getType()) {
  case qmcob::CT_RELATIONAL: {
    // Both sides go through the expression printer, so I > 5 gives "I>5" and a missing operand
    // prints as "null".
    auto *r = static_cast<qmcob::RelationalCondition *>(c);
    return show(r->getLeft()) + RelOps[r->getConditionType()] +
           show(r->getRight());
  }
  case qmcob::CT_COMBINED: {
    auto *k = static_cast<qmcob::CombinedCondition *>(c);
    // The operator comes first and the parentheses are always written, so the nesting of the tree
    // stays visible: A=1 OR B=2 prints as "OR(A=1,B=2)".
    return std::string(CombOps[k->getOpTy()]) + "(" + show(k->getLeft()) + "," +
           show(k->getRight()) + ")";
  }
  case qmcob::CT_NEGATED:
    return "NOT(" +
           show(static_cast<qmcob::NegatedCondition *>(c)->getOperand()) + ")";
  case qmcob::CT_CLASS: {
    auto *k = static_cast<qmcob::ClassCondition *>(c);
    // The class is printed as its number, directly before the operand in parentheses.
    return "CLASS" + std::to_string(k->getType()) + "(" + show(k->getLeft()) +
           ")";
  }
  default:
    return "cond" + std::to_string(c->getType());
  }
}

} // namespace convtest
