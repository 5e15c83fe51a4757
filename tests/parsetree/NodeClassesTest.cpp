// Behaviour of the node classes beyond plain storage: copies, forwarding
// list operations, irregular accessors, extension records, default states
// and the fatal assertions of absent lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ParseTree.h"

using namespace tarpan;

namespace {

Node *at(unsigned line) {
  return new Node("prog.cbl", line, 8, line, 20, "copy.cpy", line + 100, 1,
                  line + 100, 9, EX_NODE_TYPE_NONE);
}
Word *word(const char *text) { return new Word(at(1), text, false); }

// Reads a qualified name from the outermost link back to the name.
std::vector<std::string> names(QualifiedWord *q) {
  // The chain runs from the last name to the first, so inserting at the front restores source
  // order: starting at C it collects C, then B C, then A B C. A null start gives an empty result.
  std::vector<std::string> out;
  for (; q; q = q->getFrontWord())
    out.insert(out.begin(), q->getRearWord()->getWordData());
  return out;
}

} // namespace

TEST(Expressions, QualifiedNameReadsInSourceOrderAndCopiesDeeply) {
  Word *a = word("a"), *of1 = word("of"), *b = word("b"), *of2 = word("of"),
       *c = word("c");
  // The first name of the chain has neither a connecting word nor a front link; a null front link
  // is what ends a walk.
  auto *qa = new QualifiedWord(at(2), a, nullptr, nullptr);
  // Links are built front to back, as each takes the one before it: qb holds b, the word joining
  // it to a, and the link of a.
  auto *qb = new QualifiedWord(at(2), b, of1, qa);
  auto *qc = new QualifiedWord(at(2), c, of2, qb);
  EXPECT_EQ(names(qc), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(qa->getInOfWord(), nullptr);

  // This constructor takes a pointer to the source, so it is the class's own deep copy and not the
  // copy constructor the language would supply.
  QualifiedWord copy(qc);
  EXPECT_EQ(names(&copy), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(copy.getFileName(), "empty");
  EXPECT_EQ(copy.getBeginLineNo(), 0u);
  // No word or link is shared with the source.
  std::vector<const Node *> orig = {qa, qb, qc, a, b, c, of1, of2};
  // Compares all links and words of the copy with all originals, not just the matching ones, so a
  // link shared at another position is caught too.
  for (QualifiedWord *q = &copy; q; q = q->getFrontWord()) {
    for (const Node *n : orig) {
      EXPECT_NE(q, n);
      EXPECT_NE(q->getRearWord(), n);
      // The innermost link has no connecting word, so the check has to be skipped there.
      if (q->getInOfWord()) {
        EXPECT_NE(q->getInOfWord(), n);
      }
    }
  }
  // Built from "of", the copied word gives upper case even from getWordDataOrg.
  EXPECT_EQ(copy.getInOfWord()->getWordDataOrg(), "OF");
  // Two steps to the front reach the link of A, whose missing connecting word must stay null in
  // the copy.
  EXPECT_EQ(copy.getFrontWord()->getFrontWord()->getInOfWord(), nullptr);
}

TEST(Expressions, OwnKindGettersHideTheBaseOnes) {
  // The result of getType depends on the type of the pointer: through ClassCondition it is the
  // class operator, through Condition the family. Code that switches on the family has to hold the
  // base type.
  auto *cls = new ClassCondition(at(3), CLS_OP_NOT_NUM, nullptr, nullptr,
                                 nullptr, nullptr);
  EXPECT_EQ(cls->getType(), CLS_OP_NOT_NUM);
  EXPECT_EQ(static_cast<Condition *>(cls)->getType(), COND_CLASS);

  auto *rel = new RelationalCondition(at(3), REL_OP_GE, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
  // Here getType is not replaced: it still gives the family, and the operator has a getter of its
  // own.
  EXPECT_EQ(rel->getType(), COND_REL);
  EXPECT_EQ(rel->getConditionType(), REL_OP_GE);

  // A data identifier's own parentheses are write-only and hidden from the
  // Expression getters, which read the pair of a parenthesized expression.
  auto *id = new DataIdentifierExpression(at(3), nullptr, nullptr, nullptr);
  Word *lp = word("("), *outer = word("(");
  id->setLeftParan(lp);
  EXPECT_EQ(id->getLeftParan(), nullptr);
  // The cast selects the setter of the base. The same call without it would overwrite the
  // identifier's own field, and the getter below would still return null.
  static_cast<Expression *>(id)->setLeftParan(outer);
  EXPECT_EQ(id->getLeftParan(), outer);

  // The reverse of the identifier above: this class's getter reads the parenthesis given to its
  // constructor, and the pair held by the Expression base stays null.
  auto *abbr = new AbbrRelationCombinedExpression(
      at(3), ABBR_OP_OR, nullptr, nullptr, nullptr, nullptr, lp, nullptr,
      REL_OP_EQ, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(abbr->getExprType(), EXPR_ABBR_COMBINED);
  EXPECT_EQ(abbr->getLeftParan(), lp);
  EXPECT_EQ(static_cast<Expression *>(abbr)->getLeftParan(), nullptr);
  EXPECT_EQ(abbr->getAbbrCondListSize(), 0);

  auto *fig = new FigurativeLiteralExpression(at(3), word("zero"), nullptr);
  // The kind is not worked out from the word: even for "zero" it stays FIG_CONST_NONE when only
  // the constructor has run.
  EXPECT_EQ(fig->getFigurativeType(), FIG_CONST_NONE);
  auto *num = new NumericLiteralExpression(at(3), "12");
  // A caller's string is separate from the node, so extending it must leave the literal at "12".
  std::string text = num->getData();
  text += "x";
  EXPECT_EQ(num->getData(), "12");
}

// Every begin operation of an absent list stops the process with the
// assertion text of its area.
TEST(AbsentListsDeathTest, BeginAndEndAreFatalWithTheirAreaText) {
  // Each row makes an object whose list is absent and then asks for an iterator into it. The size
  // getters answer 0 for such a list, so callers have to test the size before taking begin or end.
  const struct {
    const char *What;
    // Run inside the child process of the death test, so the objects it builds and the abort
    // itself do not touch the test program.
    std::function<void()> Run;
    // A pattern searched for in the child's error output. Upper and lower case count: the areas
    // differ in "NULL Reference", "NULL reference", "Null Reference" and "invalid reference". As
    // the texts come from assert, they appear only in a build that has assertions on.
    const char *Report;
  } cases[] = {
      {"subscripts",
       [] { SubscriptModifier(at(1), nullptr, nullptr, nullptr)
                .getSubscriptBegin(); },
       "0 && \"NULL Reference\""},
      {"exception statements",
       [] { ExceptionHandler(at(1), EXCEPTION_SIZE, nullptr, nullptr)
                .getImperStmtListEnd(); },
       "0 && \"NULL Reference\""},
      {"CALL without USING",
       [] { CallStatement(at(1), nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr)
                .getArgumentListBegin(); },
       "NULL Reference"},
      {"INITIALIZE without REPLACING",
       [] { InitializeStatement(at(1), nullptr, nullptr, nullptr, nullptr)
                .getReplacingListBegin(); },
       "NULL Reference"},
      {"USE file list",
       [] { UseStatementException(at(1), nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr)
                .getFileListBegin(); },
       "0 && \"NULL reference\""},
      {"working storage through the division",
       [] { DataDivision(at(1)).getWorkSectionBegin(); },
       "NULL Reference"},
      {"procedure division without body",
       [] { ProcedureDivision(at(1), nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr)
                .getSentBegin(); },
       "NULL Reference"},
      {"OCCURS keys",
       [] { ClauseOccurs(at(1)).getKeysBegin(); },
       "NULL Reference"},
      {"REPORT ALL names",
       [] { ClauseReport(at(1), nullptr, true, nullptr, nullptr, nullptr)
                .getReportNameListBegin(); },
       "NULL Reference"},
      {"report description groups",
       [] { ReportDescription(at(1)).getRecordListBegin(); },
       "Assertion `0' failed"},
      {"abbreviated combined list",
       [] { AbbrRelationCombinedExpression(
                at(1), ABBR_OP_OR, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, REL_OP_EQ, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
                .getAbbrCondListEnd(); },
       "Assertion `0' failed"},
      {"XML GENERATE handlers",
       [] { XMLGenerateStatement(at(1)).getOnExcpHandlerBegin(); },
       "Assertion `0' failed"},
      {"OS/VS ON statements",
       [] { ClassicOnStatement(at(1)).getUntilStmtListBegin(); },
       "Assertion `0' failed"},
      {"IDMS IF else branch",
       [] { IDMSIfStatement(at(1), nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr)
                .getElseStatementListBegin(); },
       "invalid reference"},
      {"IDMS ON phrase",
       [] { IDMSOnDMLClause(at(1), nullptr, nullptr, nullptr)
                .getOnStmtListBegin(); },
       "Assertion `0' failed"},
      {"IDMS map names",
       [] { IDMSMapSection(at(1), nullptr, nullptr, nullptr, nullptr, nullptr)
                .getMapNameListBegin(); },
       "NULL reference"},
      {"extension children",
       [] {
         // A real entry is needed because the extension record copies from it in its constructor;
         // the missing list under test is that of the record, not of the entry.
         auto *d = new DataDescription(at(1));
         ExDataDescription(d, nullptr, nullptr).getChildrenBegin();
       },
       "Null Reference"},
      {"extension redefinitions",
       [] {
         // Uses the end operation, which has to be as fatal as begin, since a loop may evaluate
         // either one first.
         auto *d = new DataDescription(at(1));
         ExDataDescription(d, nullptr, nullptr).getRedefineSubjectEnd();
       },
       "NULL Reference"},
  };
  // The parent goes on after each child dies, so all rows are tried, and the label tells which one
  // failed.
  for (const auto &c : cases)
    EXPECT_DEATH(c.Run(), c.Report) << c.What;
}

TEST(DataDivision, ConstructorOrderAndForwardingListOperations) {
  auto *file = new FileSection(at(1), nullptr, nullptr, nullptr, nullptr);
  auto *work = new WorkingSection(at(1), nullptr, nullptr, nullptr, nullptr);
  // The local section alone gets a list, an empty one, so that an absent list and an empty one can
  // be compared below.
  auto *local = new LocalSection(at(1), new DataDescList(), nullptr, nullptr,
                                 nullptr);
  auto *link = new LinkageSection(at(1), nullptr, nullptr, nullptr, nullptr);
  auto *schema = new IDMSSchemaSection(at(1), nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
  auto *map = new IDMSMapSection(at(1), nullptr, nullptr, nullptr, nullptr,
                                 nullptr);
  auto *based = new BasedSection(at(1), nullptr, nullptr, nullptr, nullptr);
  auto *konst = new ConstantSection(at(1), nullptr, nullptr, nullptr, nullptr);
  // The order is file, working, local, linkage, schema, map, based, constant. The getters after it
  // check that each section arrived in its own field.
  DataDivision div(at(1), file, work, local, link, schema, map, based, konst);
  EXPECT_EQ(div.getSectionFile(), file);
  EXPECT_EQ(div.getSectionWork(), work);
  EXPECT_EQ(div.getSectionLocal(), local);
  EXPECT_EQ(div.getSectionLink(), link);
  EXPECT_EQ(div.getSectionSchema(), schema);
  EXPECT_EQ(div.getSectionMap(), map);
  EXPECT_EQ(div.getSectionBased(), based);
  EXPECT_EQ(div.getSectionConstant(), konst);
  // The constructor has no parameter for the word or the report section, so both start as null.
  EXPECT_EQ(div.getDataWord(), nullptr);
  EXPECT_EQ(div.getSectionReport(), nullptr);

  // A section built with an absent list counts 0; addDesc creates the list.
  EXPECT_EQ(div.getWorkSectionSize(), 0u);
  // An empty list and an absent one both count 0, so the size alone does not say whether begin may
  // be called.
  EXPECT_EQ(div.getLocalSectionSize(), 0u);
  auto *entry = new DataDescription(at(2));
  work->addDesc(entry);
  // Asserted first, because the lines after it read through the list that addDesc had to create.
  ASSERT_NE(work->getWorkSectionDescList(), nullptr);
  // The division was built before the entry was added, so the count of 1 shows that it asks the
  // section each time and keeps no copy.
  EXPECT_EQ(div.getWorkSectionSize(), 1u);
  EXPECT_EQ(*div.getWorkSectionBegin(), entry);
  // addDesc fills the list of descriptions only; the ordered list is separate and has to be filled
  // on its own.
  EXPECT_EQ(work->getOrderedListSize(), 0);
  auto *fd = new FileDescription(at(2), nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
  // Setting a whole list on the section is seen through the division as well, again after the
  // division was built.
  file->setFileList(new FileDescList{fd});
  EXPECT_EQ(div.getFileSectionSize(), 1u);
  EXPECT_EQ(*div.getFileSectionBegin(), fd);

  // With no sections at all the size getters still have to answer 0, so a caller can ask them
  // without first testing for the section.
  DataDivision bare(at(1));
  const size_t sizes[] = {
      bare.getFileSectionSize(),  bare.getWorkSectionSize(),
      bare.getLocalSectionSize(), bare.getLinkSectionSize(),
      bare.getBasedSectionSize(), bare.getConstantSectionSize()};
  for (size_t s : sizes)
    EXPECT_EQ(s, 0u);
  EXPECT_EQ(bare.getSectionWork(), nullptr);
}

TEST(DataDescription, FreshEntryFlagsAndValueClauses) {
  DataDescription d(at(1));
  EXPECT_EQ(d.getDescType(), DESC_NORMAL);
  EXPECT_FALSE(d.isIDMS());
  EXPECT_FALSE(d.isEXEC());
  EXPECT_EQ(d.getPicture(), nullptr);
  EXPECT_EQ(d.getTypeDef(), nullptr);
  // Called twice to show that it sets the flag and does not toggle it; a toggle would end at
  // false.
  d.setIDMS();
  d.setIDMS();
  EXPECT_TRUE(d.isIDMS());

  // Builds a list of n value phrases; n = 0 gives an empty list, which is a different case from
  // the null list in the table below.
  auto phrases = [](int n) {
    auto *l = new PhraseValList();
    for (int i = 0; i < n; ++i)
      l->push_back(new PhraseValue(at(1), nullptr, nullptr, nullptr, nullptr,
                                   nullptr));
    return l;
  };
  // The boundary lies between one and two phrases: null, empty and single lists are not list
  // values, two phrases are.
  const struct {
    PhraseValList *List;
    bool IsList;
  } values[] = {{nullptr, false},
                {phrases(0), false},
                {phrases(1), false},
                {phrases(2), true}};
  for (const auto &v : values)
    EXPECT_EQ(ClauseValue(at(1), nullptr, v.List, nullptr).isListValue(),
              v.IsList);

  auto *lit = new NumericLiteralExpression(at(1), "1");
  // The connecting word decides, not the second literal: with both literals present but no word,
  // the phrase is not a range.
  EXPECT_FALSE(PhraseValue(at(1), lit, nullptr, lit, nullptr, nullptr)
                   .isThroughValue());
  EXPECT_TRUE(PhraseValue(at(1), lit, word("thru"), lit, nullptr, nullptr)
                  .isThroughValue());

  ClauseTypeDef td(at(1));
  Word *is = word("is"), *typedefWord = word("typedef");
  td.setIsWord(is);
  td.setTypeDefWord(typedefWord);
  EXPECT_EQ(td.getIsWord(), is);
  EXPECT_EQ(td.getTypeDefWord(), typedefWord);
}

TEST(ExtensionRecords, DataDescriptionCopiesClausesAndHoldsSizes) {
  // A report entry is used as the source so that its kind, DESC_REPORT, differs from the
  // DESC_NORMAL expected of the record made from it.
  auto *desc = new ReportDataDescription(at(4));
  desc->setLevelNum(word("05"));
  desc->setDataName(word("item"));
  auto *pic = new ClausePicture(at(4), word("pic"), word("x(3)"), nullptr);
  auto *occurs = new ClauseOccurs(at(4));
  desc->setPicture(pic);
  desc->setOccurs(occurs);
  // Set on the source so that the check below can show the flag is not carried over; a reader who
  // needs it has to ask the original entry.
  desc->setIDMS();

  // The null second argument is the parent, so this record is the root of its tree.
  ExDataDescription ex(desc, nullptr, nullptr);
  // The node type is what marks a record as extended. Making the record must not mark the entry it
  // was made from.
  EXPECT_EQ(ex.getExNodeType(), EX_NODE_TYPE_EXDATADESCRIPTION);
  EXPECT_EQ(desc->getExNodeType(), EX_NODE_TYPE_NONE);
  EXPECT_EQ(ex.getLocString(), desc->getLocString());
  EXPECT_EQ(ex.getDescType(), DESC_NORMAL);
  EXPECT_FALSE(ex.isIDMS());
  // The same pointer and not a copy: the record and the entry share their clauses, so a change to
  // the clause is visible through both.
  EXPECT_EQ(ex.getPicture(), pic);
  EXPECT_EQ(ex.getOccurs(), occurs);
  EXPECT_EQ(ex.getDataName(), desc->getDataName());
  // The record returns the level as a number, turning the word "05" into 5.
  EXPECT_EQ(ex.getLevelNum(), 5);

  // UINT64_MAX stands for "not yet set", which keeps an unknown size apart from a size of 0.
  // Arithmetic on these values needs a check first, since adding 1 would wrap to 0.
  EXPECT_EQ(ex.getSize(), UINT64_MAX);
  EXPECT_EQ(ex.getOffSet(), UINT64_MAX);
  EXPECT_EQ(ex.getOffSetFromParent(), UINT64_MAX);
  ex.setSize(12);
  EXPECT_EQ(ex.getSize(), 12u);
  // Sizes beyond 32 bits are kept whole.
  const uint64_t big = (uint64_t(1) << 32) + 5;
  ex.setSize(big);
  ex.setOffSet(big + 1);
  ex.setOffSetFromParent(big + 2);
  EXPECT_EQ(ex.getSize(), big);
  EXPECT_EQ(ex.getOffSet(), big + 1);
  EXPECT_EQ(ex.getOffSetFromParent(), big + 2);

  // The remaining defaults: counts and ids at 0, pointers null, text empty, kinds at their none
  // value.
  EXPECT_EQ(ex.getSymbolId(), 0u);
  EXPECT_EQ(ex.getChildrenSize(), 0u);
  EXPECT_EQ(ex.getReachable(), nullptr);
  EXPECT_EQ(ex.getCommaConvertedPicStr(), "");
  EXPECT_EQ(ex.getUsageTy(), USAGE_NONE);
  EXPECT_EQ(ex.getAreaSection(), DATA_NONE);

  // A group reads alphanumeric until a category is set; an elementary item
  // reads none.
  EXPECT_EQ(ex.getDataCategory(), DC_NONE);
  // Adding a child alone turns the record into a group, so the category read below changes without
  // a call to its setter.
  ex.addChild(new DataDescription(at(5)));
  EXPECT_EQ(ex.getChildrenSize(), 1u);
  EXPECT_EQ(ex.getDataCategory(), DC_ALPHANUMERIC);
  // An explicit category takes precedence over the group default, even though the record still has
  // a child.
  ex.setDataCategory(DC_NUMERIC);
  EXPECT_EQ(ex.getDataCategory(), DC_NUMERIC);

  // The first add creates each of these lists. Redefinitions and renames are kept apart, so one
  // entry may stand in both.
  ex.addRedefineSubject(desc);
  ex.addRenameSubject(desc);
  EXPECT_EQ(ex.getRedefineSubjectSize(), 1u);
  EXPECT_EQ(*ex.getRenameSubjectBegin(), desc);

  // Accept dispatches on the class through which it is called.
  struct Seen : Visitor {
    // Holds only the latest call, which is enough because it is read after each accept. Visit
    // operations not overridden here keep the behaviour of Visitor.
    std::string Last;
    void visit(ExDataDescription *) override { Last = "ex"; }
    void visit(DataDescription *) override { Last = "plain"; }
  } v;
  ex.accept(v);
  EXPECT_EQ(v.Last, "ex");
  // The same object now reaches the plain operation. A walker that holds extension records by
  // their base type has to convert them first, or it will miss the extended visit.
  static_cast<DataDescription &>(ex).accept(v);
  EXPECT_EQ(v.Last, "plain");
}

TEST(ExtensionRecordsDeathTest, LevelNumberMustBeANumber) {
  auto *desc = new DataDescription(at(1));
  desc->setLevelNum(word("fd"));
  // Building the record with a level of "fd" succeeds; the text is converted only when the number
  // is asked for, which is where the process stops.
  ExDataDescription ex(desc, nullptr, nullptr);
  EXPECT_DEATH(ex.getLevelNum(), "Invalid level Number");
}

TEST(ExtensionRecords, FileDescriptionSharesTheRecordList) {
  // Kept in a variable because it is extended after the extension record exists, to tell sharing
  // from copying.
  auto *records = new DataDescList();
  auto *ext = new ClauseExternalFile(at(1), nullptr, nullptr);
  auto *style = new ClauseRwStyle(at(1), nullptr, true, nullptr, nullptr,
                                  nullptr);
  auto *fd = new FileDescription(at(6), word("sd"), word("sortf"), nullptr,
                                 records, ext, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, style);
  // Gives the source an ordered list so that the null expected from the record shows it was left
  // out, not merely absent in both.
  fd->setOrderedList(new DataDescList());
  ExFileDescription ex(fd);
  EXPECT_EQ(ex.getExNodeType(), EX_NODE_TYPE_EXFILEDESCRIPTION);
  EXPECT_EQ(ex.getRecordList(), records);
  EXPECT_EQ(ex.getOrderedList(), nullptr);
  EXPECT_EQ(ex.getExternal(), ext);
  EXPECT_EQ(ex.getStyle(), style);
  EXPECT_EQ(ex.getFDWord(), fd->getFDWord());
  EXPECT_EQ(ex.getFileControl(), nullptr);
  // Added to the original list after the record was made. The size of 1 seen through the record
  // proves that both use one list, so changes made through either affect the other.
  records->push_back(new DataDescription(at(7)));
  EXPECT_EQ(ex.getRecordListSize(), 1);

  auto *target = new DataDescription(at(8));
  auto *id = new DataIdentifierExpression(at(8), nullptr, nullptr, nullptr);
  // There are two targets, one in the extension and one in its base, and the constructor fills
  // only the first. Through a base reference the target is therefore still null.
  ExDataIdentifierExpression exId(id, target);
  EXPECT_EQ(exId.getTarget(), target);
  EXPECT_EQ(static_cast<DataIdentifierExpression &>(exId).getTarget(),
            nullptr);
}

TEST(Statements, DefaultStatesOfStatementsBuiltBySetters) {
  // Built from a location alone, so its own form is DIV_STMT_NONE while the statement kind is
  // fixed from the start. Until setType is called, a reader cannot tell which form of DIVIDE it
  // has.
  DivideStatement div(at(1));
  EXPECT_EQ(div.getType(), DIV_STMT_NONE);
  EXPECT_EQ(static_cast<Statement &>(div).getType(), STMT_DIVIDE);
  EXPECT_EQ(div.getOperand(), nullptr);
  // Lists never set count 0 here, the same rule as for the data sections.
  EXPECT_EQ(div.getToListSize(), 0u);
  EXPECT_EQ(div.getGivingListSize(), 0u);
  EXPECT_EQ(div.getSizeErrorHandlerSize(), 0u);
  div.setType(DIV_STMT_BY_REMAINDER);
  EXPECT_EQ(div.getType(), DIV_STMT_BY_REMAINDER);

  PerformStatement perf(at(1), PFM_STMT_VARYING);
  EXPECT_EQ(perf.getType(), PFM_STMT_VARYING);
  EXPECT_EQ(perf.getProcedureName(), nullptr);
  EXPECT_EQ(perf.getInlineStatementsSize(), 0u);
  EXPECT_EQ(perf.getPhraseListSize(), 0u);
  auto *inl = new StmtList();
  // The statement must return this very list, which is still empty, so null and empty remain
  // distinguishable through the getter.
  perf.setInlineStatement(inl);
  EXPECT_EQ(perf.getInlineStatements(), inl);
  EXPECT_TRUE(PerformTest(at(1), nullptr, nullptr, nullptr, true).getIsAfter());

  // The form comes from the constructor and is not derived from the lists: the GIVING list set
  // afterwards leaves it as it was.
  SubtractStatement sub(at(1), SUB_STMT_GIVING);
  sub.setGivingList(new RoundExprList());
  EXPECT_EQ(sub.getType(), SUB_STMT_GIVING);

  ExceptionHandler h(at(1), EXCEPTION_SIZE, nullptr, nullptr);
  // Negation is off after construction and is a separate flag: setting it leaves the handler's
  // exception type at EXCEPTION_SIZE.
  EXPECT_FALSE(h.getIsNegate());
  h.setIsNegate(true);
  EXPECT_TRUE(h.getIsNegate());
  EXPECT_EQ(h.getType(), EXCEPTION_SIZE);
  EXPECT_EQ(h.getImperStmtListSize(), 0u);

  auto *bits = new BitExpression(at(1), BIT_OP_AND, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
  EXPECT_EQ(ComputeStatement(at(1), nullptr, nullptr, bits, nullptr, nullptr,
                             nullptr, nullptr)
                .getBitExpression(),
            bits);

  auto *conds = new CondList{new Condition(at(1), COND_COND_NAME)};
  // Only the condition list is given. It counts 1, and the absent item list counts 0 instead of
  // failing.
  SetItem toTrue(at(1), SET_ITEM_TO, nullptr, nullptr, nullptr, conds,
                 nullptr);
  EXPECT_EQ(toTrue.getCondListSize(), 1);
  EXPECT_EQ(toTrue.getSetListSize(), 0);

  auto *targets = new IdentList();
  auto *from = new NumericLiteralExpression(at(1), "1");
  // The source is missing at construction and added by the setter, which must leave the target
  // list alone.
  MoveStatement move(at(1), nullptr, targets, nullptr, nullptr, nullptr);
  move.setSource(from);
  EXPECT_EQ(move.getSource(), from);
  EXPECT_EQ(move.getTargetList(), targets);

  // The parts are public members named first and second; a null second argument has to stay null,
  // not become a placeholder word.
  RoundedExpression plain(at(1), from, nullptr);
  EXPECT_EQ(plain.first, from);
  EXPECT_EQ(plain.second, nullptr);
  EXPECT_EQ(SortDuplicates(at(1), nullptr, word("duplicates"), nullptr,
                           nullptr)
                .getDubplicatesWord()
                ->getWordData(),
            "DUPLICATES");
}

TEST(Statements, CallForwardsToItsUsingPhrase) {
  // Without a USING phrase the statement answers 0 and null itself, as there is nothing to forward
  // to. Only begin and end are fatal in this state.
  CallStatement bare(at(1), nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
  EXPECT_EQ(bare.getArgumentListSize(), 0u);
  EXPECT_EQ(bare.getUsingWord(), nullptr);

  auto *phrase = new UsingPhrase(at(1));
  EXPECT_EQ(phrase->getArgumentListSize(), 0u);
  Word *usingWord = word("using");
  auto *group = new Using(at(1), USING_REFERENCE, nullptr, nullptr, nullptr);
  // The phrase is filled before it is handed to the statement, and the results below come from it:
  // the statement has no argument list of its own.
  phrase->setUsingWord(usingWord);
  phrase->setArgumentList(new UsingList{group});
  CallStatement call(at(1), nullptr, nullptr, nullptr, phrase, nullptr,
                     nullptr);
  EXPECT_EQ(call.getArgumentListSize(), 1u);
  EXPECT_EQ(*call.getArgumentListBegin(), group);
  EXPECT_EQ(call.getUsingWord(), usingWord);
}

TEST(ProcedureDivision, BodiesAreReadThroughTheirOwners) {
  // A division without a body counts 0 sentences, paragraphs and sections, so its sizes can be
  // read before a body is attached.
  ProcedureDivision proc(at(1), nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  EXPECT_EQ(proc.getBody(), nullptr);
  EXPECT_EQ(proc.getSentSize(), 0u);
  EXPECT_EQ(proc.getParaSize(), 0u);
  EXPECT_EQ(proc.getSectSize(), 0u);

  auto *para = new Paragraph(at(2), word("p1"), nullptr, nullptr);
  auto *s1 = new Sentence(at(2), nullptr, nullptr);
  auto *s2 = new Sentence(at(3), nullptr, nullptr);
  // The paragraph was given no list, so the first call has to create it and the second has to
  // append behind s1.
  para->addSentence(s1);
  para->addSentence(s2);
  EXPECT_EQ(para->getSentSize(), 2);
  EXPECT_EQ(*para->getSentBegin(), s1);

  auto *section = new Section(at(4), word("s"), nullptr, nullptr,
                              new NumericLiteralExpression(at(4), "50"));
  EXPECT_EQ(section->getSentSize(), 0u);
  EXPECT_EQ(section->getParaSize(), 0u);
  // One paragraph is entered twice to show that the lists keep duplicates: the section reports 2.
  // The sentence s1 also belongs to the paragraph, so a node here may be reachable from two lists.
  auto *body = new SectionBody(at(5), new SntcList{s1},
                               new PrgrList{para, para});
  EXPECT_EQ(body->getBeginLineNo(), 5u);
  section->setSectionBody(body);
  EXPECT_EQ(section->getSentSize(), 1u);
  EXPECT_EQ(section->getParaSize(), 2u);

  DeclarativesSection decl(at(9), section, nullptr, nullptr);
  EXPECT_EQ(decl.getSectionName(), section->getSectionName());
  EXPECT_EQ(decl.getPriorityNumExpr(), section->getPriorityNumExpr());
  EXPECT_EQ(decl.getParaSize(), 2u);
  EXPECT_EQ(decl.getBeginLineNo(), 9u);

  // The paragraph list is null while the other two are filled, so each count must look at its own
  // list and treat the missing one as 0.
  proc.setProcedureDivisionBody(new ProcedureDivisionBody(
      at(6), new SntcList{s2}, nullptr, new SctnList{section}));
  EXPECT_EQ(proc.getSentSize(), 1u);
  EXPECT_EQ(proc.getParaSize(), 0u);
  EXPECT_EQ(*proc.getSectBegin(), section);
}

TEST(Reports, GroupEntriesAndTheReportValueClause) {
  ReportDataDescription group(at(1));
  EXPECT_EQ(group.getDescType(), DESC_REPORT);
  EXPECT_EQ(group.getTypeClause(), nullptr);
  EXPECT_EQ(group.getMultipleValuesListSize(), 0);
  EXPECT_EQ(group.getPicture(), nullptr);

  auto *values = new PhraseValList();
  Word *valueWord = word("value"), *is = word("is");
  ClauseValue plain(at(7), valueWord, values, is);
  // Made from an ordinary value clause: it takes the same list, words and location, and the parts
  // found only in reports start as null.
  ClauseReportValue report(&plain);
  EXPECT_EQ(report.getPhraseValList(), values);
  EXPECT_EQ(report.getValueWord(), valueWord);
  EXPECT_EQ(report.getIsWord(), is);
  EXPECT_EQ(report.getLocString(), plain.getLocString());
  EXPECT_EQ(report.getRoundedWord(), nullptr);
  EXPECT_EQ(report.getAfterClause(), nullptr);
  EXPECT_EQ(report.getWhenClause(), nullptr);

  ClauseRddStyle style(at(1));
  Word *names[] = {word("a"), word("b"), word("c")};
  // The first name creates the list and the others go to its end, so the order of the source, a to
  // c, is kept.
  for (Word *w : names)
    style.addStyleName(w);
  ASSERT_EQ(style.getStyleNameListSize(), 3);
  EXPECT_EQ(*style.getStyleNameListBegin(), names[0]);
  EXPECT_EQ(style.getStyleNameList()->back(), names[2]);

  ReportDescription rd(at(1));
  // The same group is added twice and counted twice; the list does not look for duplicates.
  rd.addRecord(&group);
  rd.addRecord(&group);
  EXPECT_EQ(rd.getRecordListSize(), 2);
  // Setting a list replaces what was added before and is not a merge, which is why the count falls
  // from 2 to 0.
  rd.setRecordList(new ReportDataDescList());
  EXPECT_EQ(rd.getRecordListSize(), 0);

  SourceArithExpr arith(at(1));
  EXPECT_EQ(arith.getArithType(), ARITH_EXPR_NONE);
  EXPECT_EQ(arith.getLhs(), nullptr);
}

TEST(ClassicStatements, AddOperationsCreateAndExtendTheirLists) {
  ClassicOnStatement on(at(1));
  EXPECT_EQ(on.getType(), STMT_CLASSIC);
  EXPECT_EQ(on.getClassicStmtType(), CLASSIC_ON);
  EXPECT_EQ(on.getUntilStmtListSize(), 0u);
  auto *first = new ContinueStatement(at(1), nullptr);
  auto *second = new ContinueStatement(at(2), nullptr);
  // The two branches keep separate lists, each created on its first add. The second statement goes
  // into both, and neither count may include the other.
  on.addUntilStmt(first);
  on.addUntilStmt(second);
  on.addElseStmt(second);
  // Asserted because front and back below may not be called on an empty list.
  ASSERT_EQ(on.getUntilStmtListSize(), 2u);
  EXPECT_EQ(on.getUntilStmtList()->front(), first);
  EXPECT_EQ(on.getUntilStmtList()->back(), second);
  EXPECT_EQ(on.getElseStmtListSize(), 1u);

  ClassicExhibitStatement exhibit(at(1));
  EXPECT_EQ(exhibit.getExhibitType(), CLASSIC_EXHIBIT_NONE);
  auto *e1 = new NumericLiteralExpression(at(1), "1");
  exhibit.addExhibitExpr(e1);
  EXPECT_EQ(exhibit.getExhibitExprListSize(), 1u);
  auto *given = new ExprList();
  // Replaces the list made by the first add. The next add must then extend the caller's own list,
  // so it holds 1 expression and not 2.
  exhibit.setExhibitExprList(given);
  exhibit.addExhibitExpr(e1);
  EXPECT_EQ(exhibit.getExhibitExprList(), given);
  EXPECT_EQ(given->size(), 1u);

  EXPECT_EQ(ClassicExamineStatement(at(1)).getExamType(), CLASSIC_EXAM_NONE);
}

TEST(ExecNodes, KindsAndFlagsOfTheBlocks) {
  // The kind comes from the constructor. isEXEC is true here without a setter call, unlike in a
  // plain DataDescription.
  ExecData include(at(1), DESC_EXEC_SQL_INCLUDE);
  EXPECT_EQ(include.getDescType(), DESC_EXEC_SQL_INCLUDE);
  EXPECT_TRUE(include.isEXEC());
  EXPECT_FALSE(include.getDeclareBegin());
  EXPECT_FALSE(include.getDeclareEnd());
  EXPECT_EQ(include.getPicture(), nullptr);
  include.setSqlStr("INCLUDE SQLCA");
  EXPECT_EQ(include.getSqlStr(), "INCLUDE SQLCA");
  // These two fix their kind themselves and need only a location, whereas ExecStatement is told
  // its kind.
  EXPECT_EQ(StrReferDescription(at(1)).getDescType(), DESC_STRING);
  EXPECT_EQ(StrReferStatement(at(1)).getType(), STMT_STRINGREF);
  EXPECT_EQ(ExecStatement(at(1), STMT_EXEC_CICS).getType(), STMT_EXEC_CICS);
}

TEST(IDMS, OnPhraseWhereChainAndTheQueueKinds) {
  IDMSGetStatement get(at(1), nullptr, nullptr);
  EXPECT_EQ(get.getOnClause(), nullptr);
  auto *on1 = new IDMSOnDMLClause(at(1), nullptr, nullptr, nullptr);
  auto *on2 = new IDMSOnDMLClause(at(1), nullptr, nullptr, nullptr);
  get.setOnClause(on1);
  // A second call replaces the first phrase and does not chain the two, so the last one set is the
  // one read.
  get.setOnClause(on2);
  EXPECT_EQ(get.getOnClause(), on2);
  EXPECT_EQ(on1->getOnStmtListSize(), 0);

  // A AND B OR C is a chain in source order.
  auto term = [](const char *) {
    // The name passed in is for the reader of the test only; the three terms are told apart by
    // address.
    return new IDMSLogicalExpression(at(1), nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
  };
  auto *a = term("A"), *b = term("B"), *c = term("C");
  Word *andWord = word("and"), *orWord = word("or");
  // The first link has no front condition. Each later link takes the previous one as its front,
  // and carries the word that joins it to that one: cc holds c and "or", cb holds b and "and", ca
  // holds a. Readers get the last term first and have to walk to the front for source order; AND
  // and OR are not grouped by precedence.
  auto *ca = new IDMSLogicalCombinedCondition(at(1), nullptr, a, nullptr,
                                              nullptr);
  auto *cb = new IDMSLogicalCombinedCondition(at(1), ca, b, andWord, nullptr);
  auto *cc = new IDMSLogicalCombinedCondition(at(1), cb, c, nullptr, orWord);
  EXPECT_EQ(cc->getOrWord(), orWord);
  EXPECT_EQ(cc->getRearExpression(), c);
  EXPECT_EQ(cc->getFrontCondition()->getAndWord(), andWord);
  // Going to the front from cc passes cb and ca and then gives null, which is the end of the
  // chain.
  EXPECT_EQ(cc->getFrontCondition()->getFrontCondition()->getFrontCondition(),
            nullptr);

  // DEQUEUE has a kind of its own, so readers holding the base can tell it
  // from DELETE QUEUE.
  IDMSDequeueStatement deq(at(1), nullptr, nullptr, nullptr);
  IDMSDeleteQueueStatement del(at(1), nullptr, nullptr, nullptr, nullptr,
                               nullptr);
  EXPECT_EQ(deq.getIDMSType(), IDMS_DEQUEUE);
  EXPECT_EQ(del.getIDMSType(), IDMS_DELETE_QUEUE);

  // The map-length phrase of MAP OUT is the RETURN LENGTH phrase itself.
  auto *ret = new IDMSClauseReturn(at(1), nullptr, nullptr, nullptr, nullptr);
  IDMSMapOutIO io(at(1), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, ret);
  EXPECT_EQ(io.getMapLengthClause(), ret);

  IDMSDataDescription copy(at(1));
  EXPECT_EQ(copy.getCopyType(), IDMS_COPY_NONE);
  EXPECT_EQ(copy.getDescType(), DESC_NORMAL);
  EXPECT_EQ(copy.getLrcBlockSize(), nullptr);
}

TEST(Environment, IrregularAccessorsOfTheFileControlClauses) {
  auto *pw1 = new ClausePassWord(at(1), nullptr, nullptr, nullptr);
  auto *pw2 = new ClausePassWord(at(1), nullptr, nullptr, nullptr);
  ClauseRecordKey key(at(1), nullptr, nullptr, nullptr, nullptr, pw1);
  EXPECT_EQ(key.getClausePassWord(), pw1);
  // The second clause is a different object, so reading it back shows the setter replaced the one
  // from the constructor.
  key.setClausePassWord(pw2);
  EXPECT_EQ(key.getClausePassWord(), pw2);

  // For batch mode the flag is set and the word is passed as the last argument. The mode word
  // stays null, so readers have to test the flag before using it.
  ClauseRwMode batch(at(1), nullptr, true, nullptr, nullptr, nullptr,
                     word("batch"));
  EXPECT_EQ(batch.getRwModeWord(), nullptr);
  EXPECT_TRUE(batch.getIsBatch());

  EnvironmentDivision env(at(1), nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr);
  EXPECT_EQ(env.getConfigurationSection(), nullptr);
  auto *io = new InputOutputSection(at(1), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
  env.setInputOutputSection(io);
  EXPECT_EQ(env.getInputOutputSection(), io);

  // Handed over as the argument after the ON word and compared by address, so returning the ON
  // word instead would fail.
  Word *cond = word("sw-on");
  EXPECT_EQ(PhrsOnOff(at(1), word("on"), cond, nullptr, nullptr)
                .getCondition(),
            cond);
  EXPECT_EQ(ParaFileControl(at(1), nullptr, nullptr, nullptr)
                .getFileControlItemListSize(),
            0);
}

// Every statement kind keeps its number: the numbers are stored and compared
// by readers in other libraries, and the kinds are generated from a table.
TEST(Kinds, StatementKindsKeepTheirNumbers) {
  // The 62 rows run from 0 to 61 without a gap. A kind inserted in the middle of the generated
  // table moves the ones after it, and the rows from that point on fail together.
  const struct {
    int Value, Expected;
  } cases[] = {
      {STMT_NONE, 0},
      {STMT_ACCEPT, 1},
      {STMT_ADD, 2},
      {STMT_ALTER, 3},
      {STMT_CALL, 4},
      {STMT_CANCEL, 5},
      {STMT_CLOSE, 6},
      {STMT_COMPUTE, 7},
      {STMT_CONTINUE, 8},
      {STMT_DELETE, 9},
      {STMT_DISPLAY, 10},
      {STMT_DIVIDE, 11},
      {STMT_ENTER, 12},
      {STMT_ENTRY, 13},
      {STMT_EVALUATE, 14},
      {STMT_EXAMINE, 15},
      {STMT_EXIT, 16},
      {STMT_EXIT_PROGRAM, 17},
      {STMT_GOTO, 18},
      {STMT_GOBACK, 19},
      {STMT_IF, 20},
      {STMT_INITIALIZE, 21},
      {STMT_INSPECT, 22},
      {STMT_MERGE, 23},
      {STMT_MOVE, 24},
      {STMT_MULTIPLY, 25},
      {STMT_OPEN, 26},
      {STMT_PERFORM, 27},
      {STMT_READ, 28},
      {STMT_RELEASE, 29},
      {STMT_RETURN, 30},
      {STMT_REWRITE, 31},
      {STMT_SEARCH, 32},
      {STMT_SET, 33},
      {STMT_SORT, 34},
      {STMT_START, 35},
      {STMT_STOP, 36},
      {STMT_STRING, 37},
      {STMT_SUBTRACT, 38},
      {STMT_UNSTRING, 39},
      {STMT_USE, 40},
      {STMT_WRITE, 41},
      {STMT_NEXT_SENTENCE, 42},
      {STMT_READY_TRACE, 43},
      {STMT_RESET_TRACE, 44},
      {STMT_XML_GEN, 45},
      {STMT_XML_PARSE, 46},
      {STMT_IDMS, 47},
      {STMT_CLASSIC, 48},
      {STMT_STACK_ADDR, 49},
      {STMT_EXIT_PERFORM, 50},
      {STMT_RW_GENERATE, 51},
      {STMT_RW_INITIATE, 52},
      {STMT_RW_TERMINATE, 53},
      {STMT_RW_SET, 54},
      {STMT_RW_SUPPRESS, 55},
      {STMT_EXEC_SQL, 56},
      {STMT_EXEC_SQL_INCLUDE, 57},
      {STMT_EXEC_CICS, 58},
      {STMT_STRINGREF, 59},
      {STMT_QMDEBUG, 60},
      {STMT_ERR_RECOV, 61},
  };
  // The failure text shows only the two numbers. As no expected number occurs twice here, it is
  // enough to find the row.
  for (const auto &c : cases)
    EXPECT_EQ(c.Value, c.Expected);
}

// The last value of every kind enumeration, as readers in other libraries
// compare against the numbers.
TEST(Kinds, EveryEnumerationEndsAtItsNumber) {
  // Checking an end value is a short test of the whole enumeration: one value inserted before
  // REL_OP_NE would move it from 7 to 8. Two inner values that change places leave the end as it
  // was, so this does not replace a full table like the one for statements.
  const struct {
    int Value, Expected;
  } cases[] = {
      {EXPR_ABBR_COMBINED, 8},
      {ARITH_EXPR_SQUARE, 7},
      {FIG_CONST_NULL, 7},
      {BIT_OP_EXOR, 4},
      {SR_CURRENT_DATE, 34},
      {COND_ABBR, 8},
      {REL_OP_NE, 7},
      {CLS_OP_NOT_BOOLEAN, 16},
      {SIGN_OP_NOT_ZERO, 6},
      {COMB_OP_EXOR, 3},
      {ABBR_OP_EXOR_WITH_PARENTH, 6},
      {STMT_ERR_RECOV, 61},
      {EXCEPTION_ENDOFPAGE, 6},
      {USING_VALUE, 3},
      {ADD_STMT_CORRES, 3},
      {SUB_STMT_CORRES, 3},
      {MUL_STMT_GIVING, 2},
      {DIV_STMT_BY_REMAINDER, 5},
      {INIT_BOOLEAN, 10},
      {SET_ITEM_TO, 3},
      {EVAL_SUB_EXPR, 4},
      {EVAL_OBJ_EXPR, 5},
      {EVAL_WHEN_OTHER, 2},
      {PFM_STMT_NOLIMIT, 5},
      {SRCH_STMT_BINARY, 2},
      {ACCEPT_FROM_TIME, 5},
      {OPEN_STMT_EXTEND, 4},
      {KEY_OP_LE, 5},
      {SRT_KEY_DSC, 2},
      {STR_DEL_SIZE, 2},
      {INSP_REG_AFTER, 2},
      {INSP_TAIL_LEADING, 3},
      {INSP_REPL_FIRST, 4},
      {CLASSIC_TRANSFORM, 4},
      {CLASSIC_EXHIBIT_CHANGED_NAMED, 3},
      {CLASSIC_EXAM_REPLACING, 2},
      {DESC_STRING, 7},
      {CLS_ORG_LINE_SEQUENTIAL, 4},
      {CLS_ACC_RANDOM, 3},
      {CLS_DUP_RANDOM, 2},
      {USE_REPORTING, 4},
      {PARAM_VALUE, 2},
      {RPT_TYPE_RF, 7},
      {RPT_SRC_ARITH, 4},
      {RPT_AFT_GROUP, 4},
      {RPT_WHEN_OTHER, 5},
      {RPT_OCC_DEPTH_COLUMNS, 9},
      {PROTOCOL_USERMODE, 3},
      {IDMS_MAP_RECORDS, 25},
      {IDMS_COPY_IDMSSTATUS, 84},
      {IDMS_DEQUEUE, 85},
      {LOGICAL_LE, 7},
      {IDMS_WHERE_NUMBER, 4},
      {ACCEPT_SYSTEM_ID, 7},
      {IDMS_TRANS_XCTL, 5},
      {IDMS_SET_CANCEL, 3},
      {PAGE_NUMBER, 6},
      {WCC_80CR, 11},
      {FOR_DFLD, 2},
      {IDMS_MOD_ATTRIBUTES, 17},
      {ATTR_WHITE, 24},
      {INQUIRE_EXTRANEOUS, 3},
      {INQUIRE_DFLD, 11},
      {EDIT_CORRECT, 7},
      {WHICH_RECORD_ID, 6},
      {DELETE_RECORD_ID, 6},
      {IDMS_WAIT_REDISPATCH, 6},
      {IDMS_JOURNAL_NOSPAN, 3},
      {DATA_LINK, 4},
      {DC_INDEX, 12},
      {USAGE_BIT, 16},
  };
  // Many rows expect the same number, so unlike in the statement table a failure here does not
  // point to one enumeration by its number alone.
  for (const auto &c : cases)
    EXPECT_EQ(c.Value, c.Expected);
}
