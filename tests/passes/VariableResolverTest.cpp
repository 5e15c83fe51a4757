// Binding of data references, links of file descriptions to FILE-CONTROL
// entries and shortened ASSIGN names.
#include "PassRun.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// The moved value is a literal, so the target is the one reference that this statement gives the
// resolver to bind.
MoveStatement *moveTo(DataIdentifierExpression *target) {
  return new MoveStatement(loc(), num("1"), new IdentList{target}, word("MOVE"),
                           word("TO"), nullptr);
}

// Each case resolves one reference against a tree of its own and checks which entry it reached
// through the name of that entry's parent. An unqualified X takes the first of the two, under G1.
// A qualifier need not be the direct parent: A OF B binds although C stands between them.
TEST(VariableResolver, BindsQualifiedNames) {
  struct Case {
    const char *Name;
    std::initializer_list<std::string> Qualifiers;
    const char *Parent; // the parent of the bound entry, or null for none
  };
  // The levels built below put A (10) under C (5) under B (1). Qualifiers therefore run from the
  // inside out: C, B binds A, while B, C binds nothing. REC finds FIELD in the file section, but
  // adding FILE-1 as a further qualifier leaves the reference unbound.
  const Case Cases[] = {
      {"X", {}, "G1"},
      {"X", {"G2"}, "G2"},
      {"X", {"G3"}, nullptr},
      {"A", {"B"}, "C"},
      {"A", {"C", "B"}, "C"},
      {"A", {"B", "C"}, nullptr},
      {"FIELD", {"REC", "FILE-1"}, nullptr},
      {"FIELD", {"REC"}, "REC"},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(std::string(c.Name) + " qualified " +
                 std::to_string(c.Qualifiers.size()));
    ProgramParts parts;
    parts.Files = {fd("FILE-1", {entry(1, "REC"), entry(5, "FIELD")})};
    parts.Working = working({entry(1, "G1"), entry(5, "X"), entry(1, "G2"),
                             entry(5, "X"), entry(1, "B"), entry(5, "C"),
                             entry(10, "A")});
    DataIdentifierExpression *r = ref(c.Name, c.Qualifiers);
    parts.Statements = {moveTo(r)};
    tarpan::VariableResolver resolver(false);
    structureAndResolve(tree({program(parts)}), resolver);
    // A name that binds nothing is no error for the resolver. The cases without a parent pass here
    // too, and show only as a null target.
    EXPECT_FALSE(resolver.isErrorOccured());
    ExDataDescription *target = ex(r->getTarget());
    if (!c.Parent) {
      EXPECT_EQ(r->getTarget(), nullptr);
      continue;
    }
    // An ASSERT rather than an EXPECT, because the next lines go through the pointer. It leaves
    // the whole test, so the cases after a failing one are not run.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getDataName()->getWordData(), c.Name);
    EXPECT_EQ(target->getParent()->getDataName()->getWordData(), c.Parent);
  }
}

// Two programs stand side by side and the first holds a nested one. A reference takes the item of
// its own program, and a nested program also sees the items of the program around it. Nothing is
// visible the other way, from outer to inner, or between the two neighbours. Nothing here marks
// OUTER-ONLY as GLOBAL, and the nested reference binds to it all the same.
TEST(VariableResolver, BindsItemsOfTheProgramItBelongsTo) {
  ProgramParts firstParts, secondParts, innerParts;
  firstParts.Working = working({entry(1, "WS-X"), entry(1, "OUTER-ONLY")});
  DataIdentifierExpression *inFirst = ref("WS-X");
  DataIdentifierExpression *toInner = ref("INNER-ONLY");
  firstParts.Statements = {moveTo(inFirst), moveTo(toInner)};
  innerParts.Working = working({entry(1, "INNER-ONLY")});
  DataIdentifierExpression *toOuter = ref("OUTER-ONLY");
  innerParts.Statements = {moveTo(toOuter)};
  // The inner parts have to be complete at this point, since program() is handed them here. The
  // outer parts are passed on only when the tree is built, so they can still grow until then.
  firstParts.Nested = {program(innerParts)};
  secondParts.Working = working({entry(1, "WS-X")});
  DataIdentifierExpression *inSecond = ref("WS-X");
  DataIdentifierExpression *toOther = ref("OUTER-ONLY");
  secondParts.Statements = {moveTo(inSecond), moveTo(toOther)};
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({program(firstParts), program(secondParts)}), resolver);

  // Both programs declare a WS-X, so comparing names would prove nothing. The checks compare the
  // entry pointers themselves.
  EXPECT_EQ(inFirst->getTarget(), find(firstParts.Working, "WS-X"));
  EXPECT_EQ(inSecond->getTarget(), find(secondParts.Working, "WS-X"));
  EXPECT_EQ(toOuter->getTarget(), find(firstParts.Working, "OUTER-ONLY"));
  EXPECT_EQ(toInner->getTarget(), nullptr);
  EXPECT_EQ(toOther->getTarget(), nullptr);

  // After the run a lookup spans the whole tree; the first entry wins.
  EXPECT_EQ(resolver.variableResolve(ref("WS-X")),
            find(firstParts.Working, "WS-X"));
}

// X occurs in both R1 and R2. Y stands in R2, so its REDEFINES has to reach the X of R2, although
// the X of R1 comes first and would win a plain lookup by name. At level 1 the same clause binds a
// whole record: R3 to R2.
TEST(VariableResolver, RedefinesBindsTheItemOfTheSameRecord) {
  ProgramParts parts;
  DataDescription *redefining = withRedefines(entry(5, "Y", "X(2)"), "X");
  DataDescription *record = withRedefines(entry(1, "R3"), "R2");
  parts.Working = working({entry(1, "R1"), entry(5, "X", "X(4)"),
                           entry(1, "R2"), entry(5, "X", "X(4)"), redefining,
                           record});
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({program(parts)}), resolver);
  // The entry is fetched again through find() because the parent link is read from an
  // ExDataDescription, while the pointer kept from building is a plain DataDescription.
  ExDataDescription *y = find(parts.Working, "Y");
  // The clause holds its operand under a more general type. The cast relies on withRedefines
  // having put a data reference there.
  auto *target = ex(static_cast<DataIdentifierExpression *>(
                        y->getRedefines()->getData())
                        ->getTarget());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->getParent(), find(parts.Working, "R2"));
  ExDataDescription *r3 = find(parts.Working, "R3");
  EXPECT_EQ(static_cast<DataIdentifierExpression *>(
                r3->getRedefines()->getData())
                ->getTarget(),
            find(parts.Working, "R2"));
}

TEST(VariableResolver, BindsReferencesInEntryClausesAsRegistered) {
  // OCCURS DEPENDING ON a later item binds nothing; FILLER can be bound;
  // a condition name binds its level-88 entry.
  ProgramParts parts;
  // T stands before N in working storage, so its DEPENDING ON names an item that is not yet
  // registered when the clause is reached. Moving N ahead of R would take away the forward
  // reference that the first expectation below rests on.
  DataDescription *table = withOccurs(entry(5, "T", "X"), "5");
  DataIdentifierExpression *odo = ref("N");
  table->getOccurs()->setOdoName(odo);
  parts.Working = working({entry(1, "R"), table, entry(1, "N", "99"),
                           entry(1, "", "X"), entry(1, "A", "X"),
                           entry(88, "A-YES")});
  DataIdentifierExpression *filler = ref("FILLER");
  DataIdentifierExpression *cond = ref("A-YES");
  // One IF covers two places at once: the condition holds the condition name, and the true branch
  // holds the MOVE to FILLER.
  auto *ifStmt = new IfStatement(
      loc(), new ConditionNameCondition(loc(), cond),
      new StmtList{moveTo(filler)}, nullptr, nullptr, word("IF"), nullptr,
      nullptr);
  parts.Statements = {ifStmt};
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({program(parts)}), resolver);
  EXPECT_EQ(odo->getTarget(), nullptr);
  ASSERT_NE(filler->getTarget(), nullptr);
  // The bound entry has no data name of its own, so the reference spelled FILLER reached an entry
  // that was declared without one.
  EXPECT_EQ(filler->getTarget()->getDataName(), nullptr);
  EXPECT_EQ(cond->getTarget(), find(parts.Working, "A-YES"));
}

// The cases agree with keeping what follows the last hyphen: UT-S-MASTER becomes MASTER and DA-X
// becomes X. Where nothing follows the hyphen, as in SYSOUT-, or where there is no hyphen, the
// name stays whole.
TEST(VariableResolver, ShortensAssignNames) {
  const std::pair<const char *, const char *> Cases[] = {
      {"UT-S-MASTER", "MASTER"}, {"DA-X", "X"}, {"SYSOUT-", "SYSOUT-"},
      {"MASTER", "MASTER"}};
  for (const auto &c : Cases) {
    SCOPED_TRACE(c.first);
    ProgramParts parts;
    FileControlItem *item = select("F", {c.first});
    parts.FileControls = {item};
    tarpan::VariableResolver resolver(false);
    structureAndResolve(tree({program(parts)}), resolver);
    // The word is read from the SELECT item after the run, because the resolver changes it in
    // place. The short form replaces the word's data, and the spelling of the source stays
    // available beside it.
    Word *w = *item->getAssign()->getAssignNameListBegin();
    EXPECT_EQ(w->getWordData(), c.second);
    EXPECT_EQ(w->getWordDataOrg(), c.first);
  }
}

// Three rules are checked together. Of two SELECT entries with the same name in one program, the
// first is linked. A file description without a SELECT keeps a null link. The second program also
// has an IN-FILE and has to get its own entry, not the one of the program before it.
TEST(VariableResolver, LinksFileDescriptionsToTheirSelect) {
  ProgramParts parts;
  FileControlItem *first = select("IN-FILE", {"IN"});
  FileControlItem *again = select("IN-FILE", {"OTHER"});
  parts.FileControls = {first, again};
  parts.Files = {fd("IN-FILE", {entry(1, "IN-REC", "X(80)")}),
                 fd("LOST-FILE", {entry(1, "LOST-REC", "X(80)")})};
  ProgramParts otherParts;
  FileControlItem *own = select("IN-FILE", {"IN2"});
  otherParts.FileControls = {own};
  otherParts.Files = {fd("IN-FILE", {entry(1, "REC2", "X(10)")})};
  SourceUnit *unit = program(parts), *other = program(otherParts);
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({unit, other}), resolver);

  // Use this only after the run, when the file section is expected to hold ExFileDescription
  // nodes; the cast does not check it. The vector keeps the order of the section, so index 0 is
  // IN-FILE and index 1 is LOST-FILE in the first program.
  auto copies = [](SourceUnit *u) {
    FileSection *fs = u->getDataDivision()->getSectionFile();
    std::vector<ExFileDescription *> out;
    for (auto it = fs->getFileSectionBegin(); it != fs->getFileSectionEnd(); ++it)
      out.push_back(static_cast<ExFileDescription *>(*it));
    return out;
  };
  EXPECT_EQ(copies(unit)[0]->getFileControl(), first);
  EXPECT_EQ(copies(unit)[1]->getFileControl(), nullptr);
  EXPECT_EQ(copies(other)[0]->getFileControl(), own);
}

// The RECORD VARYING clause of F1 depends on LEN2, which is declared only in F2. A single pass in
// file order would meet the reference before the item. This differs from OCCURS DEPENDING ON,
// where a later item stays unbound.
TEST(VariableResolver, SecondSweepBindsRecordsOfLaterFiles) {
  ProgramParts parts;
  DataIdentifierExpression *depending = ref("LEN2");
  FileDescription *first = new FileDescription(
      loc(), word("FD"), word("F1"), word("."), list({entry(1, "R1", "X")}),
      nullptr, nullptr, nullptr,
      new ClauseRecord(loc(), word("RECORD"), word("VARYING"), nullptr,
                       nullptr, nullptr, nullptr, depending, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr),
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // F1 has to stay ahead of F2. With the two exchanged, LEN2 would already be known and the test
  // would pass without a second sweep.
  parts.Files = {first, fd("F2", {entry(1, "R2"), entry(5, "LEN2", "99")})};
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({program(parts)}), resolver);
  ASSERT_NE(depending->getTarget(), nullptr);
  EXPECT_EQ(depending->getTarget()->getDataName()->getWordData(), "LEN2");
}

// The lookup returns every match instead of the first. Four entries are called X; the plain name
// finds those under G1, G2 and REC, which makes three.
TEST(VariableResolver, FindsDataByNameInDivision) {
  ProgramParts parts;
  parts.Working = working({entry(1, "G1"), entry(5, "X"), entry(1, "G2"),
                           entry(5, "X"), entry(1, ""), entry(5, "X")});
  parts.Files = {fd("F", {entry(1, "REC"), entry(5, "X")})};
  SourceUnit *unit = program(parts);
  tarpan::VariableResolver resolver(false);
  structureAndResolve(tree({unit}), resolver);
  Word *x = word("X"), *g2 = word("G2");
  // The name itself comes first in the list and its qualifiers follow, so the second list reads X
  // OF G2.
  std::list<Word *> plain{x}, qualified{x, g2};
  DataDescList *all = resolver.findDataByName(&plain, unit->getDataDivision());
  DataDescList *one =
      resolver.findDataByName(&qualified, unit->getDataDivision());
  // The unnamed record is not searched below.
  EXPECT_EQ(all->size(), 3u);
  // Exactly one match is required before front() is used, since an empty list has no front
  // element.
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ(ex(one->front())->getParent(), find(parts.Working, "G2"));
}

} // namespace

namespace {

// Statements whose references only the resolver binds: XML GENERATE and
// PARSE, CALL arguments (not the called name), OS/VS statements and
// abbreviated combined relations. Each case gives the references that must
// be bound and those that must stay unbound.
TEST(VariableResolver, BindsReferencesOfDispatchedStatementForms) {
  struct Case {
    const char *Title;
    // Build creates the references as well as the statement, so it hands them back through the two
    // vectors for checking after the run. It is a plain function pointer, which means that the
    // lambdas in the table cannot capture anything.
    Statement *(*Build)(std::vector<DataIdentifierExpression *> &bound,
                        std::vector<DataIdentifierExpression *> &unbound);
  };
  const Case Cases[] = {
      {"XML GENERATE",
       [](auto &bound, auto &) -> Statement * {
         auto *s = new XMLGenerateStatement(loc());
         bound = {ref("A"), ref("B")};
         s->setGenIdent(bound[0]);
         s->setFromIdent(bound[1]);
         return s;
       }},
      {"XML PARSE",
       [](auto &bound, auto &) -> Statement * {
         auto *s = new XMLParseStatement(loc());
         bound = {ref("A")};
         s->setParseIdent(bound[0]);
         return s;
       }},
      {"CALL binds its arguments, not the called name",
       [](auto &bound, auto &unbound) -> Statement * {
         // A is declared in working storage just like B. If it stays unbound, that is due to its
         // place as the called name and not to a lookup that found nothing.
         bound = {ref("B")};
         unbound = {ref("A")};
         auto *phrase = new UsingPhrase(loc());
         phrase->setArgumentList(new UsingList{new Using(
             loc(), USING_REFERENCE,
             new UsingItemList{new UsingItem(loc(), bound[0], nullptr)},
             nullptr, nullptr)});
         return new CallStatement(loc(), unbound[0], word("CALL"), nullptr,
                                  phrase, nullptr, nullptr);
       }},
      {"EXHIBIT",
       [](auto &bound, auto &) -> Statement * {
         auto *s = new ClassicExhibitStatement(loc());
         bound = {ref("A"), ref("B")};
         s->setExhibitExprList(new ExprList{bound[0], bound[1]});
         return s;
       }},
      {"abbreviated combined relation in an IF",
       [](auto &bound, auto &) -> Statement * {
         // The shape is A = B OR = C. All three references bind only if the walk enters the
         // subject, the first abbreviated relation and the list of further ones.
         bound = {ref("A"), ref("B"), ref("C")};
         auto abbr = [](Expression *e) {
           return new AbbrRelationalCondition(loc(), REL_OP_EQ, e, nullptr,
                                              nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr,
                                              nullptr, nullptr);
         };
         auto *combined = new AbbrRelationCombinedExpression(
             loc(), ABBR_OP_OR, nullptr, bound[0], abbr(bound[1]),
             new AbbrItemList{new AbbrCondItem(ABBR_OP_OR, nullptr,
                                               abbr(bound[2]))},
             nullptr, nullptr, REL_OP_NONE, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         // The combined expression is the left operand of an ordinary relation, so it is reached
         // through an operand and not as the condition itself. The literal on the right needs no
         // binding.
         auto *cond = new RelationalCondition(
             loc(), REL_OP_EQ, combined, num("1"), nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         return new IfStatement(loc(), cond, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr);
       }},
  };
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.Title);
    std::vector<DataIdentifierExpression *> bound, unbound;
    ProgramParts parts;
    parts.Working = working({entry(1, "A", "X"), entry(1, "B", "X"),
                             entry(1, "C", "X")});
    // Build has to run before the tree is made, as it supplies the statement and fills the vectors
    // that the loops below go through.
    parts.Statements = {c.Build(bound, unbound)};
    tarpan::VariableResolver resolver(false);
    structureAndResolve(tree({program(parts)}), resolver);
    for (DataIdentifierExpression *r : bound)
      EXPECT_NE(r->getTarget(), nullptr)
          << r->getName()->getRearWord()->getWordData();
    for (DataIdentifierExpression *r : unbound)
      EXPECT_EQ(r->getTarget(), nullptr)
          << r->getName()->getRearWord()->getWordData();
  }
}

} // namespace
