// Host variables of EXEC SQL blocks, and the DB2 byte-swap calls.
#include "SqlAnalyzer.h"

namespace tarpan {

// FindCompOption is fixed here and decides what the pass does. While it is false, CALL statements
// are left alone and the EXEC SQL entries of the data division are searched for host variables.
// While it is true, those entries are passed over, CALL statements feed Db2UsingList, and the
// procedure division is walked twice.
SqlAnalyzer::SqlAnalyzer(VariableResolver &resolver, bool passErrorOption,
                         bool findCompOption)
    : PassWalk(passErrorOption), FindCompOption(findCompOption),
      Resolver(resolver) {
  EntersClassic = true;
  EntersConditions = false;
  initialize();
}

// A node with an empty location, for the nodes this pass makes itself.
static Node *emptyLocation() { return new Node(EX_NODE_TYPE_NONE); }

// The enclosing unit is put back afterwards, so a program nested in this one cannot leave its own
// unit as the scope in which later host variables are resolved.
void SqlAnalyzer::visit(SourceUnit *n) {
  SourceUnit *outer = CurrentSourceUnit;
  CurrentSourceUnit = n;
  walkAllDivisions(n);
  CurrentSourceUnit = outer;
}

void SqlAnalyzer::visit(FileSection *n) {
  if (n->getFileSectionSize() > 0)
    walkRange(n->getFileSectionBegin(), n->getFileSectionEnd());
}

void SqlAnalyzer::visit(FileDescription *n) {
  walkOrderedList(n);
  walkFileClauses(n);
}

void SqlAnalyzer::visit(WorkingSection *n) { walkSection(n); }
void SqlAnalyzer::visit(LocalSection *n) { walkSection(n); }
void SqlAnalyzer::visit(LinkageSection *n) { walkSection(n); }

// Byte-swap mode stops after the clauses, so neither EXEC SQL entries nor the items below this one
// are looked at.
void SqlAnalyzer::visit(DataDescription *n) {
  if (FindCompOption) {
    walkDescriptionClauses(n);
    return;
  }
  if (n->getDescType() == DESC_EXEC_SQL) {
    visit(static_cast<ExecData *>(n));
    return;
  }
  if (n->getDescType() != DESC_NORMAL)
    return;
  walkDescriptionClauses(n);
  // Only annotated entries carry children, so this test must come before the downcast.
  if (n->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return;
  walkChildren(static_cast<ExDataDescription *>(n));
}

void SqlAnalyzer::walkBody(ProcedureDivision *n) {
  if (n->getSentSize() > 0)
    walkRange(n->getSentBegin(), n->getSentEnd());
  if (n->getParaSize() > 0)
    walkRange(n->getParaBegin(), n->getParaEnd());
  if (n->getSectSize() > 0)
    walkRange(n->getSectBegin(), n->getSectEnd());
}

// In byte-swap mode a second walk inserts the swap call once the first has
// collected its arguments.
void SqlAnalyzer::visit(ProcedureDivision *n) {
  walkBody(n);
  if (!FindCompOption)
    return;
  // The order matters: the argument list is complete only after the first walk, and SecondLoop
  // must be set before the next one, because visit(Sentence) reads it to choose between collecting
  // and inserting.
  setCallStmt(createCallStmtForDb2Swap());
  setSecondLoop();
  walkBody(n);
}

// The second walk looks only at the sentence's own statement list and does not descend into the
// statements, so no CALL is collected twice.
void SqlAnalyzer::visit(Sentence *n) {
  if (!SecondLoop) {
    PassWalk::visit(n);
    return;
  }
  StmtList *stmts = n->getStmt();
  if (!stmts || !CallStmt)
    return;
  for (auto it = stmts->begin(); it != stmts->end(); ++it) {
    Statement *s = *it;
    if (!s || s->getType() != STMT_CALL ||
        !checkSQLGCALL(static_cast<CallStatement *>(s)))
      continue;
    // With S as the swap call, the list A, sqlgcall, B becomes A, S, sqlgcall, S, B. `it` is used
    // again after the first insertion, so StmtList must keep iterators valid, as std::list does.
    // The second insertion moves `it` onto the trailing S, and the loop goes on with B. Each place
    // holds the same CallStmt node, so a change to one shows in all.
    stmts->insert(it, CallStmt);
    it = stmts->insert(std::next(it), CallStmt);
  }
}

// The text of a nonnumeric literal naming the called program, or null.
static NonNumericLiteralExpression *calledLiteral(CallStatement *call) {
  Expression *name = call->getProcedureName();
  if (!name || name->getExprType() != EXPR_LITRL_NON_NUM)
    return nullptr;
  return static_cast<NonNumericLiteralExpression *>(name);
}

// Whether a literal's text, after its opening quotation mark, begins with
// `prefix`.
static bool literalBegins(NonNumericLiteralExpression *lit,
                          const std::string &prefix) {
  std::string text = lit->getData();
  // Position 1 skips the quotation mark. The size test guarantees that the prefix fits behind it,
  // and longer names that start with the prefix match too. The comparison is case-sensitive.
  return text.size() > prefix.size() && text.compare(1, prefix.size(), prefix) == 0;
}

// The item's USAGE is written BINARY, COMP or COMP-4 (COMP-5 is not taken).
static bool isBinaryUsageWithoutComp5(DataDescription *target) {
  if (!target || !target->getUsage() || !target->getUsage()->getUsageDescWord())
    return false;
  std::string word = toUpperText(target->getUsage()->getUsageDescWord()->getWordData());
  return word == "BINARY" || word == "COMP" || word == "COMPUTATIONAL" ||
         word == "COMP-4" || word == "COMPUTATIONAL-4";
}

// Collects the binary host variables passed BY REFERENCE to "sqlgstlv".
void SqlAnalyzer::visit(CallStatement *n) {
  if (!FindCompOption)
    return;
  NonNumericLiteralExpression *lit = calledLiteral(n);
  if (!lit || !literalBegins(lit, "sqlgstlv") || n->getArgumentListSize() == 0)
    return;
  for (auto it = n->getArgumentListBegin(), e = n->getArgumentListEnd();
       it != e; ++it) {
    Using *group = *it;
    if (!group || group->getType() != USING_REFERENCE ||
        group->getItemListSize() == 0)
      continue;
    // Only the first item of each BY REFERENCE group is considered.
    UsingItem *first = *group->getItemListBegin();
    Expression *arg = first ? first->getItem() : nullptr;
    if (!arg || arg->getExprType() != EXPR_IDENT_DATA)
      continue;
    auto *ref = static_cast<DataIdentifierExpression *>(arg);
    // The target is null for a name that was not resolved, and the helper answers false for that,
    // so such an argument is skipped.
    if (!isBinaryUsageWithoutComp5(ref->getTarget()))
      continue;
    // Each accepted variable adds exactly two entries, the item itself and then its LENGTH OF by
    // value. createCallStmtForDb2Swap relies on this pairing when it tests for an even count.
    addUsing(new Using(n, USING_REFERENCE,
                       new UsingItemList{new UsingItem(n, ref, nullptr)},
                       nullptr, new Word(emptyLocation(), "VALUE", true)));
    auto *length = new SpecialRegisterIdentifierExpression(
        n, SR_LENGTH_OF, new Word(emptyLocation(), "LENGTH", true),
        new Word(emptyLocation(), "OF", true), ref, nullptr);
    addUsing(new Using(n, USING_VALUE,
                       new UsingItemList{new UsingItem(n, length, nullptr)},
                       nullptr, new Word(emptyLocation(), "VALUE", true)));
  }
}

// The list is created on first use, so a null Db2UsingList means that nothing was collected, and
// getUsingSize reports 0 for it.
void SqlAnalyzer::addUsing(Using *u) {
  if (!Db2UsingList)
    Db2UsingList = new UsingList();
  Db2UsingList->push_back(u);
}

bool SqlAnalyzer::checkSQLGCALL(CallStatement *call) {
  if (!FindCompOption)
    return false;
  NonNumericLiteralExpression *lit = calledLiteral(call);
  if (!lit)
    return false;
  std::string text = lit->getData();
  // Nine characters are the opening quotation mark plus the eight letters of the name, so compare
  // never starts past the end of the text.
  return text.size() >= 9 && text.compare(1, 8, "sqlgcall") == 0;
}

Statement *SqlAnalyzer::createCallStmtForDb2Swap() {
  if (!FindCompOption)
    return nullptr;
  // The literal's text includes its quotation marks, as the offset of 1 in literalBegins and
  // checkSQLGCALL also assumes.
  auto *program =
      new NonNumericLiteralExpression(emptyLocation(), "\"comp_swap\"");
  UsingPhrase *phrase = nullptr;
  if (getUsingSize() > 0) {
    size_t n = getUsingSize();
    // The count is put in front only while the list holds nothing but pairs. Two variables give 4
    // entries, so the value 4 is prepended and the list grows to 5; a further call finds an odd
    // size and adds no second count. The number counts entries, not variables.
    if (n % 2 == 0) {
      auto *count =
          new NumericLiteralExpression(emptyLocation(), std::to_string(n));
      Db2UsingList->push_front(new Using(
          emptyLocation(), USING_VALUE,
          new UsingItemList{new UsingItem(emptyLocation(), count, nullptr)},
          nullptr, new Word(emptyLocation(), "VALUE", true)));
    }
    phrase = new UsingPhrase(emptyLocation());
    phrase->setUsingWord(new Word(emptyLocation(), "USING", true));
    phrase->setArgumentList(Db2UsingList);
  }
  // With nothing collected, phrase is still null and the CALL has no USING phrase.
  return new CallStatement(emptyLocation(), program,
                           new Word(emptyLocation(), "CALL", true), nullptr,
                           phrase, nullptr, nullptr);
}

// For ":H1:I1, :REC.FLD" the result is H1, I1, REC: a colon ends a name as well as starting one,
// and a qualified name is cut at its first dot. Duplicates are kept, and a colon directly followed
// by a delimiter yields an empty name.
std::vector<std::string> SqlAnalyzer::hostVariableNames(const std::string &sql) {
  std::vector<std::string> names;
  static const char Delimiters[] = ",\t\n) :";
  std::string::size_type p = sql.find(':');
  while (p != std::string::npos) {
    std::string::size_type e = sql.find_first_of(Delimiters, p + 1);
    std::string name = e == std::string::npos ? sql.substr(p + 1)
                                              : sql.substr(p + 1, e - p - 1);
    std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
      name.erase(dot);
    names.push_back(name);
    if (e == std::string::npos)
      break;
    // The search resumes at the delimiter itself, not after it, because that delimiter may be the
    // colon of an indicator variable, as in ":H1:I1".
    p = sql.find(':', e);
  }
  return names;
}

// Each name is wrapped in a throwaway identifier, since the resolver takes an expression and not a
// string. Names that resolve to nothing are passed over silently.
void SqlAnalyzer::markHostVariables(const std::string &sql) {
  for (const std::string &name : hostVariableNames(sql)) {
    Word *word = new Word(emptyLocation(), name, true);
    auto *ref = new DataIdentifierExpression(
        emptyLocation(), new QualifiedWord(emptyLocation(), word, nullptr, nullptr),
        nullptr, nullptr);
    DataDescription *d = Resolver.variableResolve(ref, CurrentSourceUnit);
    if (d && d->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION)
      static_cast<ExDataDescription *>(d)->setNeedsDeclare(true);
  }
}

void SqlAnalyzer::visit(ExecData *n) { markHostVariables(n->getSqlStr()); }

// There is no test of FindCompOption here, so this marking is not limited to the normal mode.
void SqlAnalyzer::visit(ExecStatement *n) { markHostVariables(n->getSqlStr()); }

} // namespace tarpan
