// The semantic checker: checks a converted program against the language
// rules and the compile options, binds its names, and rewrites the AST where
// the later stages need it. Every check returns true when neither it nor a
// check it called recorded an error; diagnostics go to the collector.
#ifndef QMCOB_ANALYZER_SEMANTICCHECKER_H
#define QMCOB_ANALYZER_SEMANTICCHECKER_H

#include "AST/AST.h"
#include "Analyzer/MoveRule.h"
#include "Analyzer/QmcobErrorHandler.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qmcob {

class SemanticChecker {
public:
  explicit SemanticChecker(ErrorHandler &handler) : errorHandler(handler) {}

  ErrorHandler &getErrorHandler() const { return errorHandler; }

  // Program walk.
  bool semanticCheck(Program &program);
  bool semanticCheck(SourceUnit &unit);
  void setCallableSource(SourceUnit &unit, std::string name);
  bool semanticCheck(DataDivision &division);
  void createSpecialRegister(DataDescList *list);
  void freeIndex();

  // Procedure division structure.
  bool semanticCheck(ProcedureDivision &division);
  bool semanticCheck(Returning &returning);
  bool semanticCheck(Declaratives &decl);
  bool semanticCheck(UseStatement &use);
  bool semanticCheck(Section &section);
  bool semanticCheck(Paragraph &paragraph, Section *section);
  bool semanticCheck(Sentence *sentence, Section *section);
  bool semanticCheck(Sentence &sentence, Section *section) {
    return semanticCheck(&sentence, section);
  }

  // Statements.
  bool semanticCheck(Statement &stmt);
  bool semanticCheck(ExceptionHandler &handler);
  bool semanticCheck(ExitStatement &stmt);
#define QM_CHECK_DECL_CHECK(Class) bool semanticCheck(Class &stmt);
#define QM_CHECK_DECL_CHECK_PASS(Class)
#define QM_CHECK_DECL_CHECK_REFUSE(Class)
#define QM_BACK_STATEMENT(Kind, N, Class, Check, ...)                          \
  QM_CHECK_DECL_##Check(Class)
#include "StatementTable.def"
#undef QM_CHECK_DECL_CHECK
#undef QM_CHECK_DECL_CHECK_PASS
#undef QM_CHECK_DECL_CHECK_REFUSE

  // Expressions and names.
  bool semanticCheck(Expression &expr);
  bool semanticCheck(IdentifierExpression &expr);
  bool semanticCheck(LiteralExpression &expr);
  bool semanticCheck(NumericLiteralExpression &expr);
  bool semanticCheck(NonNumericLiteralExpression &expr);
  bool semanticCheck(FigurativeLiteralExpression &expr);
  bool semanticCheck(ArithmeticExpression &expr);
  bool semanticCheck(AbbrRelationCombinedExpression &expr);
  bool semanticCheck(DataIdentifierExpression &expr, bool quietUndefined,
                     bool preferReport);
  bool checkSubscriptModifier(DataIdentifierExpression &expr);
  bool checkSubscriptArithmetic(ArithmeticExpression &arith);
  bool checkReferenceModifier(Expression &expr);
  bool checkReferenceBounds(Expression &expr, Expression *from,
                            Expression *len);
  bool semanticCheck(FunctionIdentifierExpression &expr);
  // Reads a parenthesised expression after an item that is no table, in a
  // function's argument list, as the next argument instead of a subscript:
  // FUNCTION MAX (A * B (C + 1) / 2) has the arguments A * B and (C + 1) / 2
  // when B is not a table.
  void splitNonTableSubscripts(FunctionIdentifierExpression &fn);
  bool checkAllowArgument(FunctionIdentifierExpression &expr);
  bool checkFunctionNumval(FunctionIdentifierExpression &expr);
  bool checkFunctionArguments(FunctionIdentifierExpression &fn,
                              const std::vector<Expression *> &args);
  bool checkExtendedFunction(FunctionIdentifierExpression &fn,
                             const std::vector<Expression *> &args);
  bool semanticCheck(SpecialRegisterIdentifierExpression &expr);
  bool semanticCheck(FileIdentifierExpression &expr);
  bool semanticCheck(ReportIdentifierExpression &expr);

  // Report declaratives bookkeeping.
  bool checkCurrentRD(ReportDescription *rd) const {
    return !currentRD || currentRD == rd;
  }
  bool checkDataAccessWayForRptDecl(DataIdentifierExpression &expr);
  bool findUsedSrc(DataDescription *item, ReportDataDescription *src);
  void addUsedSrc(ReportDataDescription *src);

  // Checks of the divisions, descriptions and conditions that the walk and
  // the expression checks call.
  bool semanticCheck(EnvironmentDivision &division);
  bool semanticCheck(DataDescription &desc);
  bool semanticCheck(FileDescription &desc);
  bool semanticCheck(ReportDescription &desc);
  bool semanticCheck(Condition &cond);
  // A symbolic character named by `word` as an ALL literal of one character;
  // null after a diagnostic.
  FigurativeLiteralExpression *convertSymbolicValue(Word *word);
  MoveRule getMoveRule(Expression *src, IdentifierExpression *dst);
  Paragraph *findParagraphFromQualWord(QualifiedWord *name, Statement *stmt);
  Section *findSectionFromQualWord(QualifiedWord *name, Statement *stmt);
  // A resolved PERFORM range generated in the other function than the
  // PERFORM (the USE BEFORE REPORTING procedures have a function of their
  // own) is replaced by a copy of its procedures on the PERFORM's side.
  void placeRangeWithPerformer(PerformStatement &stmt);

  void addIndexFreeList(DataDescription *item) {
    if (!indexFreeList)
      indexFreeList = new DataDescList();
    indexFreeList->push_back(item);
  }
  void addEntryName(LiteralExpression *name) {
    if (!entryNameList)
      entryNameList = new LiteralExprList();
    entryNameList->push_back(name);
  }
  LiteralExprList *getEntryNameList() const { return entryNameList; }

  // State of the walk.
  bool getIsDeclaratives() const { return isDeclaratives; }
  void setIsDeclaratives(bool b) { isDeclaratives = b; }
  bool getInDeclaratives() const { return inDeclaratives; }
  void setInDeclaratives(bool b) { inDeclaratives = b; }
  ReportDescription *getCurrentRD() const { return currentRD; }
  void setCurrentRD(ReportDescription *rd) { currentRD = rd; }
  Section *getOuterSection() const { return outerSection; }
  void setOuterSection(Section *s) { outerSection = s; }
  QMCOB_LIST_RANGE(UsedSrcList, usedSrcList, ReportDataDescListIt,
                   "NULL Reference")
  std::uint64_t getXmlTextSize() const { return xmlTextSize; }
  // Raises the XML-TEXT size of the program to at least `size`.
  void raiseXmlTextSize(std::uint64_t size) {
    if (size > xmlTextSize)
      xmlTextSize = size;
  }
  DataDescription *getXmlTextDesc() const { return xmlTextDesc; }

  // The members of the data, environment and file description checks, and
  // those of the statement checks.
#include "Analyzer/SCDataMembers.inc"
#include "Analyzer/SCStmtMembers.inc"

private:
  // Binds `expr` to `item` and records its digits, scale and report use.
  void bindDataIdentifier(DataIdentifierExpression &expr,
                          DataDescription *item);
  // Checks one operand of an arithmetic expression and takes its digits.
  bool checkArithmeticOperand(ArithmeticExpression &arith, Expression *op);
  // Whether a register of this name is already an item of the program.
  bool isDeclaredByProgram(const std::string &name) const;

  // Which function a procedure is generated in: the program's own, the
  // report declaratives function, or (a section without USE after both
  // kinds of declaratives) both, where the program's own one is performed.
  enum class ProcSide { Main, Report, Both };
  void sortDeclarativeSides(ProcedureDivision &division);
  ProcSide sideOf(Section *section) const;
  ProcSide sideOf(Paragraph *paragraph) const;
  // Whether the procedure was written in the DECLARATIVES (a copy of a
  // section named from them counts as the section it copies).
  bool isDeclarativeProcedure(Section *section) const;
  bool isDeclarativeProcedure(Paragraph *paragraph) const;
  // Refuses a GO TO, written in the paragraph `from` (null: the paragraph
  // being checked) or altered by an ALTER, that leads from outside the
  // DECLARATIVES to the section or paragraph inside them; true otherwise.
  bool checkGotoIntoDeclaratives(Statement &stmt, Paragraph *from,
                                 Section *section, Paragraph *paragraph);
  // Appends `copy` to the declaratives, placed on the report side or not.
  void addDeclarativesCopy(ProcedureDivision &division, Section *copy,
                           bool report);
  // The copy sections of the copy that the section being checked belongs
  // to (the runs of a range's copy, or a section's copy alone); none when
  // that section is not a copy.
  const std::vector<Section *> &checkedCopy() const;
  // The section of that copy that stands for the section `name` names;
  // null when the copy holds no copy of that section's start.
  Section *copiedSectionNamed(QualifiedWord *name) const;
  // The paragraph of that copy that copies `p`; `p` itself when there is
  // none.
  Paragraph *copiedParagraph(Paragraph *p) const;
  // One place in the source order of the procedures: a section's own
  // sentences (no paragraph), or one paragraph of a section or of none.
  struct LaidOut {
    Section *Owner;
    Paragraph *Para;
  };
  const std::vector<LaidOut> &sourceOrder(ProcedureDivision &division,
                                          Section *bs, Paragraph *bp,
                                          Section *ts, Paragraph *tp,
                                          size_t &first, size_t &end);
  // The declarative sections named `name`, copies too, in list order.
  const std::vector<Section *> &declarativesNamed(const std::string &name) const;
  // The copy sections, in source order, of the procedures `first` to `end`
  // of `order` for the side `report`.
  std::vector<Section *> copyRange(ProcedureDivision &division,
                                   const std::vector<LaidOut> &order,
                                   size_t first, size_t end, bool report,
                                   Node *where);

  LiteralExprList *entryNameList = nullptr;
  ErrorHandler &errorHandler;
  DataDescList *indexFreeList = nullptr;
  // The group whose items are being placed one after another, while one of
  // them is checked.
  DataDescription *placingGroup = nullptr;
  Section *outerSection = nullptr;
  bool isDeclaratives = false;
  bool inDeclaratives = false;
  ReportDescription *currentRD = nullptr;
  // The position of the USE BEFORE REPORTING section being checked among the
  // program's report-declarative sections: the use index of its groups.
  int rptDeclSection = 0;
  ReportDataDescList *usedSrcList = nullptr;
  // The entries on usedSrcList, to keep each once without a walk of it.
  std::set<ReportDataDescription *> usedSrcSeen;
  std::uint64_t xmlTextSize = 1;
  DataDescription *xmlTextDesc = nullptr;
  // While a declarative of the report declaratives function is checked.
  bool reportSide = false;
  std::map<Section *, ProcSide> declSide;
  std::map<Paragraph *, Section *> declParagraphOwner;
  // The declarative sections by name, copies too; the paragraphs of those
  // written in the source by name, with their sections, in source order.
  std::unordered_map<std::string, std::vector<Section *>> declSectionsByName;
  std::unordered_map<std::string, std::vector<std::pair<Paragraph *, Section *>>>
      declParagraphsByName;
  // The source order of the procedures, laid out at its first use, with
  // the places of each section (its sentences, its last paragraph) and
  // paragraph in it.
  std::vector<LaidOut> procedureOrder;
  std::unordered_map<Section *, std::pair<size_t, size_t>> sectionSpan;
  std::unordered_map<Paragraph *, size_t> paragraphPlace;
  bool orderBuilt = false;
  // The copies made of a range for a side, by first and last procedure.
  std::map<std::tuple<void *, void *, bool>, std::vector<Section *>>
      rangeCopies;
  // The copy sections made, by the first section of the copy they belong to.
  std::unordered_map<Section *, std::vector<Section *>> copyMembers;
  // The copied paragraphs, by the first section of their copy and the
  // paragraph written in the source that they copy.
  std::map<std::pair<Section *, Paragraph *>, Paragraph *> copiedParagraphs;
};

// Whether XML GENERATE has no text for the elementary item: floating-point,
// index and pointer items have none, and a numeric item of USAGE NATIONAL
// gives no number.
bool hasNoXmlText(const DataDescription &item);

} // namespace qmcob

#endif
