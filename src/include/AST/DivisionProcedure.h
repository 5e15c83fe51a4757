// The structure of the procedure division: sentences, paragraphs, sections,
// declaratives with their USE statements, and the USING parameters.
#ifndef QMCOB_AST_DIVISIONPROCEDURE_H
#define QMCOB_AST_DIVISIONPROCEDURE_H

#include "AST/StatementControl.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qmcob {

typedef std::list<unsigned> PerformLineList;

class Sentence : public Node {
public:
  Sentence(Node *node, StmtList *stmts) : Node(node), Stmts(stmts) {}
  QMCOB_LIST_ADD(Statement, Stmts, StmtList)
  QMCOB_LIST_RANGE(Stmt, Stmts, StmtListIt, "NULL Reference")

  // A new sentence whose PERFORM, IF and EVALUATE statements are copies.
  Sentence *createCopySentence(Word *first, Word *thru);

private:
  StmtList *Stmts;
};

// What paragraphs and sections share: the PERFORM THRU mark, the lines of
// the PERFORMs whose range ends here, and the code generator's handles.
class ProcedureMarks {
public:
  void setIsPerformThru(bool b) { IsPerformThru = b; }
  bool isPerformThru() const { return IsPerformThru; }
  void setPerformLine(unsigned line) {
    if (!PerformLines)
      PerformLines = new PerformLineList();
    PerformLines->push_back(line);
  }
  PerformLineList *getPerformLine() const { return PerformLines; }
  size_t getPerformLineSize() const {
    return PerformLines ? PerformLines->size() : 0;
  }
  QMCOB_GETSET(llvm::Value *, RetAddr, RetAddr)
  QMCOB_GETSET(CFGBlock *, StartBlock, StartBlock)

private:
  bool IsPerformThru = false;
  llvm::Value *RetAddr = nullptr;
  CFGBlock *StartBlock = nullptr;
  PerformLineList *PerformLines = nullptr;
};

class Paragraph : public Node, public ProcedureMarks {
public:
  Paragraph(Node *node, Word *name, SntcList *sentences)
      : Node(node), ParagraphName(name), Sentences(sentences) {}
  QMCOB_GETTER(Word *, ParagraphName, ParagraphName)
  QMCOB_LIST_ADD(Sentence, Sentences, SntcList)
  QMCOB_LIST_RANGE(Sent, Sentences, SntcListIt, "NULL Reference")

  Paragraph *createCopyParagraph(Word *first, Word *thru);
  // The paragraph written in the source that this one copies; null for
  // that paragraph itself.
  QMCOB_GETTER(Paragraph *, CopyOrigin, Origin)

private:
  Word *ParagraphName;
  SntcList *Sentences;
  Paragraph *Origin = nullptr;
};

class Section : public Node, public ProcedureMarks {
public:
  Section(Node *node, Word *name, SntcList *sentences, PrgrList *paragraphs,
          NumericLiteralExpression *priority)
      : Node(node), SectionName(name), Sentences(sentences),
        Paragraphs(paragraphs), PriorityNum(priority) {}
  QMCOB_GETTER(Word *, SectionName, SectionName)
  QMCOB_LIST_ADD(Sentence, Sentences, SntcList)
  QMCOB_LIST_RANGE(Sent, Sentences, SntcListIt, "NULL Reference")
  QMCOB_LIST_ADD(Paragraph, Paragraphs, PrgrList)
  QMCOB_LIST_RANGE(Para, Paragraphs, PrgrListIt, "NULL Reference")
  QMCOB_GETSET(NumericLiteralExpression *, PriorityNumExpr, PriorityNum)

  // A copy named `first` whose sentences and paragraphs are copies.
  Section *createCopySection(Word *first, Word *thru);
  // The section whose own sentences this one copies: that of a copy made
  // whole, or of a range's copy that begins at the section's start; null
  // for a section written in the source and for the copy of a run of
  // paragraphs only.
  QMCOB_GETSET(Section *, CopyOrigin, Origin)
  // Whether the checker made this section, a copy of procedures for the
  // function that performs them: entered only by PERFORM.
  QMCOB_GETSET(bool, ProcedureCopy, ProcedureCopy)
  // The first copy section of the range copy that this one belongs to;
  // null for a copy made of one section whole.
  QMCOB_GETSET(Section *, CopyRangeStart, RangeStart)
  // The copy section that starts the copy this one belongs to: itself for
  // a section copied alone.
  Section *copyGroup() { return RangeStart ? RangeStart : this; }

private:
  Word *SectionName;
  SntcList *Sentences;
  PrgrList *Paragraphs;
  NumericLiteralExpression *PriorityNum;
  Section *Origin = nullptr;
  bool ProcedureCopy = false;
  Section *RangeStart = nullptr;
};

enum UseTimingType : std::uint32_t {
  UTT_NONE = 0,
  UTT_ERROR = 1,
  UTT_STANDARD_LABELS = 2,
  UTT_BEGINNING_LABELS = 3,
  UTT_ENDING_LABELS = 4,
  UTT_DEBUGGING = 5,
  UTT_BEFORE_REPORTING = 6
};

enum UseProcedureType : std::uint32_t {
  UPT_NONE = 0,
  UPT_FILES = 1,
  UPT_PROCEDURES = 2,
  UPT_ALL_PROCEDURES = 3,
  UPT_INPUT = 4,
  UPT_OUTPUT = 5,
  UPT_I_O = 6,
  UPT_EXTEND = 7
};

enum UseLabelDeviceType : std::uint32_t {
  ULD_NONE = 0,
  ULD_NO_DEVICE = 1,
  ULD_FILE = 2,
  ULD_REEL = 3,
  ULD_UNIT = 4
};

class UseProcedure : public Node {
public:
  explicit UseProcedure(Node *node) : Node(node) {}
  QMCOB_GETSET(Section *, Section, Sect)
  QMCOB_GETSET(Paragraph *, Paragraph, Para)

private:
  Section *Sect = nullptr;
  Paragraph *Para = nullptr;
};

class UseStatement : public Node {
public:
  UseStatement(Node *node, UseTimingType timing, UseProcedureType procType,
               UseLabelDeviceType labDev, bool global, IdentList *files,
               WordList *procedures)
      : Node(node), TimingType(timing), ProcType(procType), LabDevType(labDev),
        Global(global), FileList(files), ProcedureList(procedures) {}
  QMCOB_GETTER(UseTimingType, TimingType, TimingType)
  QMCOB_GETTER(UseProcedureType, ProcType, ProcType)
  QMCOB_GETTER(UseLabelDeviceType, LabDevType, LabDevType)
  bool isGlobal() const { return Global; }
  QMCOB_LIST_RANGE(FileList, FileList, IdentListIt, "NULL reference")
  QMCOB_LIST_RANGE(ProcedureList, ProcedureList, WordListIt, "NULL reference")
  void setUseProcedureList(UseProcList *l) { UseProcedureList = l; }
  QMCOB_LIST_RANGE(UseProcedureList, UseProcedureList, UseProcListIt,
                   "NULL reference")

private:
  UseTimingType TimingType;
  UseProcedureType ProcType;
  UseLabelDeviceType LabDevType;
  bool Global;
  IdentList *FileList;
  WordList *ProcedureList;
  UseProcList *UseProcedureList = nullptr;
};

class Declaratives : public Node {
public:
  Declaratives(Node *node, Section *section, UseStatement *use)
      : Node(node), Sect(section), UseStmt(use) {}
  QMCOB_GETTER(Section *, Section, Sect)
  QMCOB_GETTER(UseStatement *, UseStmt, UseStmt)

private:
  Section *Sect;
  UseStatement *UseStmt;
};

enum ParamType : std::uint32_t {
  PARAM_NONE = 0,
  PARAM_BY_REFERENCE = 1,
  PARAM_BY_VALUE = 2
};

class Parameter : public Node {
public:
  Parameter(Node *node, ParamType type, DataIdentifierExpression *expr)
      : Node(node), Type(type), Expr(expr) {}
  ParamType getType() const { return Type; }
  QMCOB_GETTER(DataIdentifierExpression *, Expr, Expr)

private:
  ParamType Type;
  DataIdentifierExpression *Expr;
};

class ProcedureDivision : public Node {
public:
  ProcedureDivision(Node *node, ParamList *params, Returning *returning,
                    DclrList *decls, SntcList *sentences, PrgrList *paragraphs,
                    SctnList *sections)
      : Node(node), Parameters(params), Return(returning), Decls(decls),
        Sentences(sentences), Paragraphs(paragraphs), Sections(sections) {}

  QMCOB_GETSET(Returning *, Returning, Return)
  void setParameterList(ParamList *l) { Parameters = l; }
  void setDeclList(DclrList *l) { Decls = l; }
  QMCOB_LIST_RANGE(Parameter, Parameters, ParamListIt, "NULL reference")
  QMCOB_LIST_ADD(Sentence, Sentences, SntcList)
  QMCOB_LIST_RANGE(Sent, Sentences, SntcListIt, "NULL Reference")
  QMCOB_LIST_ADD(Paragraph, Paragraphs, PrgrList)
  QMCOB_LIST_RANGE(Para, Paragraphs, PrgrListIt, "NULL Reference")
  QMCOB_LIST_ADD(Section, Sections, SctnList)
  QMCOB_LIST_RANGE(Sect, Sections, SctnListIt, "NULL Reference")
  // Drops every occurrence of the section from the section list.
  void removeSection(Section *s);
  QMCOB_LIST_ADD(Declaratives, Decls, DclrList)
  QMCOB_LIST_RANGE(Decl, Decls, DclrListIt, "NULL Reference")
  QMCOB_LIST_ADD(RptDeclaratives, RptDecls, DclrList)
  QMCOB_LIST_RANGE(RptDecl, RptDecls, DclrListIt, "NULL Reference")
  QMCOB_LIST_ADD(BaseDeclaratives, BaseDecls, DclrList)
  QMCOB_LIST_RANGE(BaseDecl, BaseDecls, DclrListIt, "NULL Reference")
  QMCOB_LIST_ADD(RenameSection, RenameSections, SctnList)
  QMCOB_LIST_RANGE(RenameSectionList, RenameSections, SctnListIt,
                   "NULL reference")

  // A paragraph and the section that holds it (null outside sections).
  typedef std::vector<std::pair<Paragraph *, Section *>> NamedParagraphs;
  // The paragraphs named `name`: first those outside sections, then those
  // of each section, each in source order. Declaratives are not included.
  // The index behind it is built again when a paragraph or section list
  // changes.
  const NamedParagraphs &paragraphsNamed(const std::string &name);

private:
  std::unordered_map<std::string, NamedParagraphs> ParagraphIndex;
  std::vector<const void *> ParagraphIndexStamp;
  ParamList *Parameters;
  Returning *Return;
  DclrList *Decls;
  SntcList *Sentences;
  PrgrList *Paragraphs;
  SctnList *Sections;
  DclrList *RptDecls = nullptr;
  DclrList *BaseDecls = nullptr;
  SctnList *RenameSections = nullptr;
};

// The copies that the checker made of a division's procedures, found in
// one walk of its declaratives: the copies of each paragraph, and what
// stands for a procedure inside one copy section.
class ProcedureCopies {
public:
  typedef std::vector<std::pair<Paragraph *, Section *>> CopyList;
  explicit ProcedureCopies(ProcedureDivision *division);
  // The copies of `p`, each with the copy section that holds it.
  const CopyList &copiesOf(Paragraph *p) const;
  // What stands for section `s` or paragraph `p` (one of them null) within
  // the copy that copy section `copy` belongs to (all the sections of a
  // range's copy): the copy section that begins at that section, the
  // paragraph that copies that paragraph; else `s` or `p` itself.
  ProcedureMarks *within(Section *copy, Section *s, Paragraph *p) const;

private:
  std::unordered_map<Paragraph *, CopyList> Copies;
  // By the first section of a copy and the procedure copied.
  std::map<std::pair<Section *, Paragraph *>, Paragraph *> InCopy;
  std::map<std::pair<Section *, Section *>, Section *> SectionInCopy;
};

} // namespace qmcob

#endif
