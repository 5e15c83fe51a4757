// The root of a parse tree, one program of the source, and END PROGRAM.
#ifndef TARPAN_PARSETREE_PROGRAM_H
#define TARPAN_PARSETREE_PROGRAM_H

#include <list>
#include <map>
#include <string>

#include "DivisionIdentification.h"
#include "Node.h"
#include "PreprocessingNode.h"

namespace tarpan {

class ParseError;
TARPAN_DECLARE_LIST(SourceUnit, SrcList)
typedef std::list<PPExecStatement *> ExecList;
// Being a std::map, it holds one comment per key and is walked in ascending key order, whatever
// the order of insertion.
typedef std::map<int, PPComment *> PPCommentList;

class EndProgramPhrase : public Node {
public:
  EndProgramPhrase(Node *loc, Word *end, Word *program, Word *name, Word *dot)
      : Node(loc), EndWord(end), ProgramWord(program), ProgramName(name),
        DotWord(dot) {}
  Word *getEndWord() const { return EndWord; }
  Word *getProgramWord() const { return ProgramWord; }
  Word *getProgramName() const { return ProgramName; }
  Word *getDotWord() const { return DotWord; }
  TARPAN_ACCEPT

private:
  Word *EndWord, *ProgramWord, *ProgramName, *DotWord;
};

class SourceUnit : public Node {
public:
  // Takes the nested list as it is and does not set the Parent of the units in it; addNestedList
  // does that for units appended later.
  SourceUnit(Node *loc, IdentificationDivision *idDiv,
             EnvironmentDivision *envDiv, DataDivision *dataDiv,
             ProcedureDivision *procDiv, SrcList *nested,
             EndProgramPhrase *phrase)
      : Node(loc), IdDiv(idDiv), EnvDiv(envDiv), DataDiv(dataDiv),
        ProcDiv(procDiv), EndPhrase(phrase), Nested(nested) {}

  IdentificationDivision *getIDDivision() const { return IdDiv; }
  EnvironmentDivision *getEnvironmentDivision() const { return EnvDiv; }
  DataDivision *getDataDivision() const { return DataDiv; }
  ProcedureDivision *getProcDiv() const { return ProcDiv; }
  EndProgramPhrase *getEndPhrase() const { return EndPhrase; }
  // Lets the END PROGRAM phrase be attached, or replaced, after the unit is built.
  void setEndPhrase(EndProgramPhrase *p) { EndPhrase = p; }
  // With no nested list the size is 0, but begin and end are fatal assertions, so test the size
  // before iterating.
  TARPAN_LIST_RANGE(NestedList, Nested, SrcList, "NULL Reference")
  // Appends a contained program and makes this unit its parent.
  void addNestedList(SourceUnit *unit);
  SourceUnit *getParent() const { return Parent; }
  // Sets only the upward link; the unit is not added to the parent's nested list. Use
  // addNestedList to keep both directions in step.
  void setParent(SourceUnit *p) { Parent = p; }
  // The PROGRAM-ID name upper-cased, or "" when the unit has none.
  std::string getSourceUnitName() const;
  TARPAN_ACCEPT

private:
  IdentificationDivision *IdDiv;
  EnvironmentDivision *EnvDiv;
  DataDivision *DataDiv;
  ProcedureDivision *ProcDiv;
  EndProgramPhrase *EndPhrase;
  SrcList *Nested;
  // Stays null for a unit that was never nested in another.
  SourceUnit *Parent = nullptr;
};

// Holds the source units of one input together with what was gathered beside them: copybooks,
// errors, EXEC blocks and comments. The constructor sets only the location and input name; the
// rest starts empty or null and arrives through the setters.
class Program : public Node {
public:
  Program(Node *loc, std::string inputName)
      : Node(loc), InputName(std::move(inputName)) {}

  const std::string &getInputName() const { return InputName; }
  // The same rule as for nested units applies: until setSourceUnitList supplies a list, only the
  // size may be asked for.
  TARPAN_LIST_RANGE(SourceUnitList, SourceUnitList, SrcList, "NULL Reference")
  void setSourceUnitList(SrcList *l) { SourceUnitList = l; }

  // Returns a copy of the list whose pointers lead to the same records. Keep it in a local before
  // iterating: begin() and end() taken from two calls belong to different lists.
  std::list<CopybookInformation *> getCopyTargetList() const {
    return CopyTargetList;
  }
  void setCopyTargetList(std::list<CopybookInformation *> l) {
    CopyTargetList = std::move(l);
  }
  std::list<CopybookInformation *> getMissingCopybookList() const {
    return MissingCopybookList;
  }
  void setMissingCopybookList(std::list<CopybookInformation *> l) {
    MissingCopybookList = std::move(l);
  }
  // Also a copy, so adding an error to the result does not change the program; pass the extended
  // list to setErrorList.
  std::list<ParseError *> getErrorList() const { return ErrorList; }
  void setErrorList(std::list<ParseError *> l) { ErrorList = std::move(l); }

  // Unlike the lists above, this is the stored pointer itself: null until set, and changes made
  // through it are seen by every holder.
  ExecList *getExecStmtList() const { return ExecStmtList; }
  void setExecStmtList(ExecList *l) { ExecStmtList = l; }
  PPCommentList *getCommentList() const { return CommentList; }
  void setCommentList(PPCommentList *l) { CommentList = l; }
  TARPAN_ACCEPT

private:
  SrcList *SourceUnitList = nullptr;
  std::string InputName;
  std::list<CopybookInformation *> CopyTargetList;
  std::list<CopybookInformation *> MissingCopybookList;
  std::list<ParseError *> ErrorList;
  ExecList *ExecStmtList = nullptr;
  PPCommentList *CommentList = nullptr;
};

} // namespace tarpan

#endif
