// Every generated node class, built from its table entry: constructor
// arguments and setter values read back, unset fields start empty, accept
// reaches the class's own visit slot, and each class carries its kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ParseTree.h"

using namespace tarpan;

namespace {

// Records the name of every visit operation called.
struct Recorder : Visitor {
  // Names are kept in call order and repeats are kept too, so an accept that visited twice, or
  // went on into other nodes, would leave more than one entry.
  std::vector<std::string> Seen;
// The slot list expands this once per slot; for Word it yields a visit(Word *) that stores the
// text "Word". Because of override, a slot that Visitor does not declare stops the build instead
// of going unnoticed.
#define TARPAN_VISIT_SLOT(C)                                                   \
  void visit(C *) override { Seen.push_back(#C); }
#include "VisitorSlots.def"
#undef TARPAN_VISIT_SLOT
};

// The probe handed to every catalog entry: distinct arguments, checks and
// the kinds and visit operations the built objects report.
struct CatalogProbe {
  // Texts of failed checks. They are gathered here because the probes run inside a static
  // initializer shared by the tests, and one test reports them later.
  std::vector<std::string> Failures;
  // Class name to the operations its accept called, filled by visit under the name in Current.
  std::map<std::string, std::vector<std::string>> Visited;
  // Kinds are held as int so that the different enumerations can share one map type. A class
  // appears only in the maps of the families it derives from.
  std::map<std::string, int> StmtKind, IdmsKind, ClassicKind, ExprKind,
      CondKind, DescKind, UseKind;
  // Set by made and read by visit, so a probe has to call made for a class before it calls visit
  // for it.
  std::string Current;
  // One counter feeds both ptr and text, which keeps their results distinct across the whole
  // catalog and not just within one class.
  uintptr_t Next = 0x100000;

  // A distinct pointer that is stored but never followed.
  template <class T> T *ptr() {
    // Stepping before use makes the first pointer 0x100040. The address belongs to no object, so a
    // class whose constructor reads through its arguments cannot be built with it; such classes
    // are built in visitHandBuilt.
    Next += 64;
    return reinterpret_cast<T *>(Next);
  }
  // Makes a list with one made-up element. L must hold pointers, since the element type is found
  // by stripping the pointer from value_type. The list itself is real and can be measured, but its
  // element must not be followed, and nothing here deletes it.
  template <class L> L *list() {
    L *l = new L();
    l->push_back(ptr<std::remove_pointer_t<typename L::value_type>>());
    return l;
  }
  // The counter advances after use, so two calls in a row give different texts, such as
  // "text1048640" and then "text1048641".
  std::string text() { return "text" + std::to_string(Next++); }
  // Constant true, so that a flag left at false can be told from one that was stored.
  bool flag() { return true; }
  // The number 1 converted to the wanted type, which separates a stored kind from one still at 0,
  // the number of STMT_NONE for instance.
  template <class V> V value() { return static_cast<V>(1); }
  // Records a failure and returns, so one wrong getter does not hide those checked after it.
  void check(bool ok, const char *what) {
    if (!ok)
      Failures.push_back(what);
  }
  // Files the kinds of a freshly built node under its class name. T is the static type of the
  // pointer, and if constexpr drops the branches of families T does not belong to, whose getters
  // would not compile for it. An IDMS statement passes two of the tests and is entered in both
  // StmtKind and IdmsKind.
  template <class T> void made(T *n, const char *name) {
    Current = name;
    // The cast matters: a class such as DivideStatement has a getType of its own that returns the
    // divide form, and without the cast that one would be called.
    if constexpr (std::is_base_of_v<Statement, T>)
      StmtKind[name] = static_cast<Statement *>(n)->getType();
    if constexpr (std::is_base_of_v<IDMSStatement, T>)
      IdmsKind[name] = n->getIDMSType();
    if constexpr (std::is_base_of_v<ClassicStatement, T>)
      ClassicKind[name] = n->getClassicStmtType();
    if constexpr (std::is_base_of_v<Expression, T>)
      ExprKind[name] = n->getExprType();
    // Cast for the same reason as for statements: ClassCondition answers getType with its class
    // operator, not with the condition family.
    if constexpr (std::is_base_of_v<Condition, T>)
      CondKind[name] = static_cast<Condition *>(n)->getType();
    if constexpr (std::is_base_of_v<DataDescription, T>)
      DescKind[name] = n->getDescType();
    if constexpr (std::is_base_of_v<UseStatement, T>)
      UseKind[name] = static_cast<UseStatement *>(n)->getType();
  }
  // Calls accept through the exact type T, because accept is chosen by the type through which it
  // is called. The fresh Recorder keeps earlier nodes out of the result, and a second call for the
  // same class replaces the first.
  template <class T> void visit(T *n, const char *) {
    Recorder r;
    n->accept(r);
    Visited[Current] = r.Seen;
  }
};

struct CatalogEntry {
  const char *Name;
  const char *Visit;
  // A plain function pointer, so a probe can carry no state of its own; whatever it needs or finds
  // goes through the CatalogProbe it is handed.
  void (*Probe)(CatalogProbe &);
};

const std::vector<CatalogEntry> &catalog() {
  // Built on the first call and then shared. The entry macro is variadic because commas in a
  // probe's body split it into several macro arguments, which __VA_ARGS__ joins again.
  static const std::vector<CatalogEntry> entries = {
#define TARPAN_CATALOG_ENTRY(C, V, ...) {#C, V, __VA_ARGS__},
#include "NodeCatalog.inc"
#undef TARPAN_CATALOG_ENTRY
  };
  return entries;
}

// Runs every probe once per process.
const CatalogProbe &probed() {
  // Whichever test asks first runs the probes, so the result does not depend on test order or on a
  // filter. Later callers get the same object, and only as const.
  static CatalogProbe p = [] {
    CatalogProbe q;
    for (const CatalogEntry &e : catalog())
      e.Probe(q);
    return q;
  }();
  return p;
}

// Reads one slot name per line and skips blank lines. A file that cannot be opened gives an empty
// list rather than an error, which the size assertion in the caller turns into a failure.
std::vector<std::string> readSlots() {
  std::ifstream in(VISITOR_SLOTS_FILE);
  std::vector<std::string> slots;
  for (std::string line; std::getline(in, line);)
    if (!line.empty())
      slots.push_back(line);
  return slots;
}

} // namespace

TEST(NodeCatalog, ConstructorAndSetterValuesReadBackAndUnsetFieldsAreEmpty) {
  const CatalogProbe &p = probed();
  // Without a lower bound, an empty or cut-off catalog would pass, as no probe would have added a
  // failure.
  EXPECT_GT(catalog().size(), 450u);
  // ADD_FAILURE does not end the test, so all mismatches are listed in one run.
  for (const std::string &f : p.Failures)
    ADD_FAILURE() << "getter does not return its field: " << f;
}

// Builds the classes whose constructors take other nodes to follow, and the
// hand-written ones, and runs accept on each.
static std::map<std::string, std::vector<std::string>> visitHandBuilt() {
  std::map<std::string, std::vector<std::string>> seen;
  // One location node serves all the constructors below and is itself the object for the plain
  // Node case.
  Node loc(EX_NODE_TYPE_NONE);
  // The auto pointer keeps the static type of the argument, so the accept being tested is the one
  // seen through the named class. The names given must match the slot names, since they are looked
  // up against them later.
  auto run = [&](const char *name, auto *n) {
    Recorder r;
    n->accept(r);
    seen[name] = r.Seen;
  };
  run("Node", &loc);
  run("Word", new Word(&loc, "a", false));
  run("Program", new Program(&loc, "P"));
  run("SourceUnit", new SourceUnit(&loc, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr));
  run("EndProgramPhrase",
      new EndProgramPhrase(&loc, nullptr, nullptr, nullptr, nullptr));
  run("IdentificationDivision", new IdentificationDivision(&loc));
  run("ProgramIdParagraph", new ProgramIdParagraph(&loc));
  run("IDCommentParagraph", new IDCommentParagraph(&loc));
  run("RoundedExpression", new RoundedExpression(&loc, nullptr, nullptr));
  // A real entry is needed because the extension record copies from it. It is used again below as
  // the target of the extended identifier.
  auto *desc = new DataDescription(&loc);
  desc->setLevelNum(new Word(&loc, "01", false));
  run("ExDataDescription", new ExDataDescription(desc, nullptr, nullptr));
  auto *fd = new FileDescription(&loc, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
  run("ExFileDescription", new ExFileDescription(fd));
  auto *ident = new DataIdentifierExpression(&loc, nullptr, nullptr, nullptr);
  run("ExDataIdentifierExpression",
      new ExDataIdentifierExpression(ident, desc));
  // The declaratives section reads its name, priority and body from this section, so a null or
  // made-up pointer would not do.
  auto *sect = new Section(&loc, nullptr, nullptr, nullptr, nullptr);
  run("DeclarativesSection",
      new DeclarativesSection(&loc, sect, nullptr, nullptr));
  return seen;
}

TEST(NodeCatalog, EverySlotIsReachedByTheAcceptOfItsOwnClass) {
  // A copy, since the hand-built results are merged in and the shared probe result is const. Where
  // both have a name, the hand-built result wins.
  std::map<std::string, std::vector<std::string>> seen = probed().Visited;
  for (auto &kv : visitHandBuilt())
    seen[kv.first] = kv.second;
  std::vector<std::string> slots = readSlots();
  // Ends the test on a wrong count: with an unreadable slot file the loop below would have nothing
  // to check and would pass. Adding or removing a slot means changing this number.
  ASSERT_EQ(slots.size(), 482u);
  // The date-format clause has a slot but no accept: it is reached only
  // through its entry.
  const std::set<std::string> noAccept = {"ClauseDateFormat"};
  for (const std::string &s : slots) {
    // An exempt slot must really be unreached, so giving its class an accept fails here until the
    // name is taken out of the set.
    if (noAccept.count(s)) {
      EXPECT_EQ(seen.count(s), 0u) << s;
      continue;
    }
    auto it = seen.find(s);
    if (it == seen.end()) {
      ADD_FAILURE() << "no class reaches slot " << s;
      continue;
    }
    // Comparing whole vectors demands exactly one call and the right name: Word must give
    // {"Word"}, while no call, two calls or {"Node"} all fail.
    EXPECT_EQ(it->second, std::vector<std::string>{s}) << s;
  }
  // The four classes whose accept goes to the operation for a plain Node.
  for (const char *c : {"ConstantSection", "PhrsSymbolicConstant",
                        "ClauseSymbolicConstant", "BitExpression"}) {
    // Must come before the subscript below, which would insert an empty entry for an absent class.
    ASSERT_TRUE(seen.count(c)) << c;
    EXPECT_EQ(seen[c], std::vector<std::string>{"Node"}) << c;
  }
  // Nothing else reaches a slot other than its own.
  std::set<std::string> slotSet(slots.begin(), slots.end());
  // Covers the classes that have no slot of their own. Their accept must end at the plain Node
  // operation; landing in the slot of some other class is an error. Names that have a slot were
  // checked above.
  for (auto &kv : seen) {
    if (slotSet.count(kv.first) == 0) {
      EXPECT_EQ(kv.second, std::vector<std::string>{"Node"}) << kv.first;
    }
  }
}

// The statement kind each statement class fixes.
TEST(NodeCatalog, StatementClassesReportTheirKind) {
  const struct {
    const char *Class;
    StatementType Kind;
  } cases[] = {
      {"AcceptStatement", STMT_ACCEPT},
      {"AddStatement", STMT_ADD},
      {"AlterStatement", STMT_ALTER},
      {"CallStatement", STMT_CALL},
      {"CancelStatement", STMT_CANCEL},
      {"CloseStatement", STMT_CLOSE},
      {"ComputeStatement", STMT_COMPUTE},
      {"ContinueStatement", STMT_CONTINUE},
      {"DeleteStatement", STMT_DELETE},
      {"DisplayStatement", STMT_DISPLAY},
      {"DivideStatement", STMT_DIVIDE},
      {"EntryStatement", STMT_ENTRY},
      {"EvaluateStatement", STMT_EVALUATE},
      {"ExitStatement", STMT_EXIT},
      {"ExitProgramStatement", STMT_EXIT_PROGRAM},
      {"GotoStatement", STMT_GOTO},
      {"GobackStatement", STMT_GOBACK},
      {"IfStatement", STMT_IF},
      {"InitializeStatement", STMT_INITIALIZE},
      {"InspectStatement", STMT_INSPECT},
      {"MergeStatement", STMT_MERGE},
      {"MoveStatement", STMT_MOVE},
      {"MultiplyStatement", STMT_MULTIPLY},
      {"OpenStatement", STMT_OPEN},
      {"PerformStatement", STMT_PERFORM},
      {"ReadStatement", STMT_READ},
      {"ReleaseStatement", STMT_RELEASE},
      {"ReturnStatement", STMT_RETURN},
      {"RewriteStatement", STMT_REWRITE},
      {"SearchStatement", STMT_SEARCH},
      {"SetStatement", STMT_SET},
      {"SortStatement", STMT_SORT},
      {"StartStatement", STMT_START},
      {"StopStatement", STMT_STOP},
      {"StringStatement", STMT_STRING},
      {"SubtractStatement", STMT_SUBTRACT},
      {"UnstringStatement", STMT_UNSTRING},
      {"WriteStatement", STMT_WRITE},
      {"NextSentenceStatement", STMT_NEXT_SENTENCE},
      {"ReadyTraceStatement", STMT_READY_TRACE},
      {"ResetTraceStatement", STMT_RESET_TRACE},
      {"XMLGenerateStatement", STMT_XML_GEN},
      {"XMLParseStatement", STMT_XML_PARSE},
      {"StackAddrStatement", STMT_STACK_ADDR},
      {"ExitPerformStatement", STMT_EXIT_PERFORM},
      {"RwGenerateStatement", STMT_RW_GENERATE},
      {"RwInitiateStatement", STMT_RW_INITIATE},
      {"RwTerminateStatement", STMT_RW_TERMINATE},
      {"RwSuppressStatement", STMT_RW_SUPPRESS},
      {"StrReferStatement", STMT_STRINGREF},
      {"QmdebugStatement", STMT_QMDEBUG},
      {"ClassicStatement", STMT_CLASSIC},
  };
  const CatalogProbe &p = probed();
  for (const auto &c : cases) {
    auto it = p.StmtKind.find(c.Class);
    // Fatal because the next line reads through the iterator, which must not be the end. A wrong
    // kind is only an EXPECT, so the remaining rows are still compared.
    ASSERT_NE(it, p.StmtKind.end()) << c.Class;
    EXPECT_EQ(it->second, c.Kind) << c.Class;
  }
  EXPECT_EQ(STMT_EXIT_PERFORM, 50);
  EXPECT_EQ(STMT_QMDEBUG, 60);
  EXPECT_EQ(STMT_ERR_RECOV, 61);
  // No class in the table fixes this kind, so it is passed to the Statement base directly.
  EXPECT_EQ(Statement(new Node(EX_NODE_TYPE_NONE), STMT_ERR_RECOV).getType(),
            STMT_ERR_RECOV);
}

// Every IDMS statement reports STMT_IDMS and its own IDMS kind.
TEST(NodeCatalog, IDMSStatementsReportTheirTwoKinds) {
  const struct {
    const char *Class;
    IDMSStatementType Kind;
  } cases[] = {
      {"IDMSCopySubsBindsStatement", IDMS_COPY_SUBS_BINDS},
      {"IDMSCopySubsRecordBindsStatement", IDMS_COPY_SUBS_RECORDS_BINDS},
      {"IDMSCopyMapBindsStatement", IDMS_COPY_MAP_BINDS},
      {"IDMSCopyModuleStatement", IDMS_COPY_MODULE},
      {"IDMSCopyIDMSStatusStatement", IDMS_COPY_IDMSSTATUS},
      {"IDMSBindRunUnitStatement", IDMS_BIND_RUNUNIT},
      {"IDMSBindRecordStatement", IDMS_BIND_RECORD},
      {"IDMSBindProcedureStatement", IDMS_BIND_PROCEDURE},
      {"IDMSReadyStatement", IDMS_READY},
      {"IDMSFinishStatement", IDMS_FINISH},
      {"IDMSCommitStatement", IDMS_COMMIT},
      {"IDMSRollbackStatement", IDMS_ROLLBACK},
      {"IDMSFindObtainCalcStatement", IDMS_FIND_OBTAIN_CALC},
      {"IDMSFindObtainCurrentStatement", IDMS_FIND_OBTAIN_CURRENT},
      {"IDMSFindObtainDbKeyStatement", IDMS_FIND_OBTAIN_DBKEY},
      {"IDMSFindObtainOwnerStatement", IDMS_FIND_OBTAIN_OWNER},
      {"IDMSFindObtainSortKeyStatement", IDMS_FIND_OBTAIN_SORTKEY},
      {"IDMSFindObtainSetStatement", IDMS_FIND_OBTAIN_SET},
      {"IDMSGetStatement", IDMS_GET},
      {"IDMSObtainLrfStatement", IDMS_OBTAIN_LRF},
      {"IDMSReturnStatement", IDMS_RETURN},
      {"IDMSIfStatement", IDMS_IF},
      {"IDMSStoreStatement", IDMS_STORE},
      {"IDMSModifyStatement", IDMS_MODIFY},
      {"IDMSEraseStatement", IDMS_ERASE},
      {"IDMSConnectStatement", IDMS_CONNECT},
      {"IDMSDisconnectStatement", IDMS_DISCONNECT},
      {"IDMSKeepCurrentStatement", IDMS_KEEP_CURRENT},
      {"IDMSKeepLongtermStatement", IDMS_KEEP_LONGTERM},
      {"IDMSAcceptBindStatement", IDMS_ACCEPT_BIND},
      {"IDMSAcceptDbStatement", IDMS_ACCEPT_DB},
      {"IDMSAcceptDbKeyStatement", IDMS_ACCEPT_DBKEY},
      {"IDMSAcceptDbKeyRelativeStatement", IDMS_ACCEPT_DBKEY_RELATIVE},
      {"IDMSAcceptPageInfoStatement", IDMS_ACCEPT_PAGEINFO},
      {"IDMSAcceptProcedureStatement", IDMS_ACCEPT_PROC},
      {"IDMSAbendStatement", IDMS_ABEND},
      {"IDMSSetAbendStatement", IDMS_SET_ABEND},
      {"IDMSAttachStatement", IDMS_ATTACH},
      {"IDMSAcceptTaskStatement", IDMS_ACCEPT_TASK},
      {"IDMSBindTaskStatement", IDMS_BIND_TASK},
      {"IDMSBindTransactionStatement", IDMS_BIND_TRANSACTION},
      {"IDMSAcceptTransactionStatement", IDMS_ACCEPT_TRANSACTION},
      {"IDMSEndTransactionStatement", IDMS_END_TRANSACTION},
      {"IDMSChangeStatement", IDMS_CHANGE_PRIORITY},
      {"IDMSDcReturnStatement", IDMS_DC_RETURN},
      {"IDMSTransferControlStatement", IDMS_TRANSFER},
      {"IDMSLoadTableStatement", IDMS_LOAD_TABLE},
      {"IDMSDeleteTableStatement", IDMS_DELETE_TABLE},
      {"IDMSSnapStatement", IDMS_SNAP},
      {"IDMSGetTimeStatement", IDMS_GET_TIME},
      {"IDMSSetTimerStatement", IDMS_SET_TIMER},
      {"IDMSBindMapStatement", IDMS_BIND_MAP},
      {"IDMSMapInStatement", IDMS_MAP_IN},
      {"IDMSMapOutStatement", IDMS_MAP_OUT},
      {"IDMSMapOutInStatement", IDMS_MAP_OUTIN},
      {"IDMSModifyMapStatement", IDMS_MODIFY_MAP},
      {"IDMSInquireMapStatement", IDMS_INQUIRE_MAP},
      {"IDMSInquireMapInputStatement", IDMS_INQUIRE_MAP_INPUT},
      {"IDMSInquireMapCursorStatement", IDMS_INQUIRE_MAP_CURSOR},
      {"IDMSInquireMapDataStatement", IDMS_INQUIRE_MAP_DATA},
      {"IDMSStartpageStatement", IDMS_STARTPAGE},
      {"IDMSEndpageStatement", IDMS_ENDPAGE},
      {"IDMSReadTerminalStatement", IDMS_READ_TERMINAL},
      {"IDMSWriteTerminalStatement", IDMS_WRITE_TERMINAL},
      {"IDMSWriteThenStatement", IDMS_WRITE_THEN},
      {"IDMSCheckStatement", IDMS_CHECK_TERMINAL},
      {"IDMSReadLineStatement", IDMS_READ_LINE},
      {"IDMSWriteLineStatement", IDMS_WRITE_LINE},
      {"IDMSEndLineStatement", IDMS_END_LINE},
      {"IDMSWritePrinterStatement", IDMS_WRITE_PRINTER},
      {"IDMSSendMessageStatement", IDMS_SEND_MESSAGE},
      {"IDMSWriteLogStatement", IDMS_WRITE_LOG},
      {"IDMSGetStorageStatement", IDMS_GET_STORAGE},
      {"IDMSFreeStorageStatement", IDMS_FREE_STORAGE},
      {"IDMSPutQueueStatement", IDMS_PUT_QUEUE},
      {"IDMSGetQueueStatement", IDMS_GET_QUEUE},
      {"IDMSDeleteQueueStatement", IDMS_DELETE_QUEUE},
      {"IDMSPutScratchStatement", IDMS_PUT_SCRATCH},
      {"IDMSGetScratchStatement", IDMS_GET_SCRATCH},
      {"IDMSDeleteScratchStatement", IDMS_DELETE_SCRATCH},
      {"IDMSWriteJournalStatement", IDMS_WRITE_JOURNAL},
      {"IDMSEnqueueStatement", IDMS_ENQUEUE},
      {"IDMSDequeueStatement", IDMS_DEQUEUE},
      {"IDMSWaitStatement", IDMS_WAIT},
      {"IDMSPostStatement", IDMS_POST},
  };
  // Ties the length of the table to the kind count, so a row dropped by accident is noticed even
  // though the loop would still pass.
  ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), 85u);
  const CatalogProbe &p = probed();
  std::set<std::string> classes;
  for (const auto &c : cases) {
    classes.insert(c.Class);
    auto it = p.IdmsKind.find(c.Class);
    ASSERT_NE(it, p.IdmsKind.end()) << c.Class;
    EXPECT_EQ(it->second, c.Kind) << c.Class;
    // The same object has to answer STMT_IDMS through the Statement base; at() throws if the class
    // never reached that map, which also fails the test.
    EXPECT_EQ(p.StmtKind.at(c.Class), STMT_IDMS) << c.Class;
  }
  // The base itself is the 86th class reporting an IDMS kind.
  EXPECT_EQ(p.IdmsKind.size(), 86u);
  EXPECT_EQ(IDMS_COPY_MODULE, 83);
  EXPECT_EQ(IDMS_COPY_IDMSSTATUS, 84);
  EXPECT_EQ(IDMS_DEQUEUE, 85);
}

TEST(NodeCatalog, FamilyKindsOfExpressionsConditionsEntriesAndUse) {
  const CatalogProbe &p = probed();
  const std::map<std::string, int> expr = {
      {"NumericLiteralExpression", EXPR_LITRL_NUM},
      {"NonNumericLiteralExpression", EXPR_LITRL_NON_NUM},
      {"FigurativeLiteralExpression", EXPR_LITRL_FIGR},
      {"DataIdentifierExpression", EXPR_IDENT_DATA},
      {"FunctionIdentifierExpression", EXPR_IDENT_FUNC},
      {"SpecialRegisterIdentifierExpression", EXPR_IDENT_REGST},
      {"ArithmeticExpression", EXPR_ARITH},
      {"AbbrRelationCombinedExpression", EXPR_ABBR_COMBINED}};
  const std::map<std::string, int> cond = {
      {"ConditionNameCondition", COND_COND_NAME},
      {"SwitchCondition", COND_SWITCH},
      {"RelationalCondition", COND_REL},
      {"ClassCondition", COND_CLASS},
      {"SignCondition", COND_SIGN},
      {"NegatedCondition", COND_NEGA},
      {"CombinedCondition", COND_COMB},
      {"AbbrRelationalCondition", COND_ABBR}};
  // DataDescription and IDMSDataDescription share DESC_NORMAL, so this kind alone cannot tell a
  // reader which of the two it holds.
  const std::map<std::string, int> desc = {
      {"DataDescription", DESC_NORMAL},
      {"ReportDataDescription", DESC_REPORT},
      {"IDMSDataDescription", DESC_NORMAL},
      {"StrReferDescription", DESC_STRING}};
  const std::map<std::string, int> use = {
      {"UseStatementException", USE_EXCEPTION},
      {"UseStatementLabel", USE_LABEL},
      {"UseStatementDebugging", USE_DEBUGGING},
      {"UseStatementReporting", USE_REPORTING}};
  const std::map<std::string, int> classic = {
      {"ClassicOnStatement", CLASSIC_ON},
      {"ClassicExhibitStatement", CLASSIC_EXHIBIT},
      {"ClassicExamineStatement", CLASSIC_EXAMINE},
      {"ClassicTransformStatement", CLASSIC_TRANSFORM}};
  // Want and Got are references, to the local maps above and to the shared probe result, both of
  // which outlive the loop.
  const struct {
    const char *Family;
    const std::map<std::string, int> &Want, &Got;
  } families[] = {{"expression", expr, p.ExprKind},
                  {"condition", cond, p.CondKind},
                  {"entry", desc, p.DescKind},
                  {"use", use, p.UseKind},
                  {"classic", classic, p.ClassicKind}};
  // The lookup goes from Want to Got only, so a class missing from the probe fails, while further
  // classes in Got are allowed.
  for (const auto &f : families)
    for (const auto &kv : f.Want) {
      auto it = f.Got.find(kv.first);
      ASSERT_NE(it, f.Got.end()) << f.Family << " " << kv.first;
      EXPECT_EQ(it->second, kv.second) << f.Family << " " << kv.first;
    }
}
