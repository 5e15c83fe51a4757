// The root of one compilation and its program units.
#ifndef QMCOB_AST_PROGRAM_H
#define QMCOB_AST_PROGRAM_H

#include "AST/Node.h"

namespace qmcob {

// Holds the root of a compilation and the tree of program units below it. A Program keeps the
// input name and its list of units; a SourceUnit keeps its divisions and the units nested in it,
// so the tree is walked down through NestedList and up through Parent. Both classes store plain
// pointers and declare no destructor, so deleting one frees nothing it points to.
class IdentificationDivision;
class EnvironmentDivision;
class DataDivision;
class ProcedureDivision;

class Program : public Node {
public:
  // No node is passed on, so the location is the default one, file "empty"; the real input name is
  // in InputName.
  explicit Program(std::string inputName) : InputName(std::move(inputName)) {}

  const std::string &getInputName() const { return InputName; }
  void addSourceList(SourceUnit *unit) {
    // The list is made on the first add. Until then it is null, which getSourceUnitListSize
    // reports as 0.
    if (!SourceUnitList)
      SourceUnitList = new SrcList();
    SourceUnitList->push_back(unit);
  }
  size_t getSourceUnitListSize() const {
    return SourceUnitList ? SourceUnitList->size() : 0;
  }
  // Asked only of a program that holds a source unit.
  SrcListIt getSourceUnitListBegin() const { return SourceUnitList->begin(); }
  SrcListIt getSourceUnitListEnd() const { return SourceUnitList->end(); }

private:
  SrcList *SourceUnitList = nullptr;
  std::string InputName;
};

class SourceUnit : public Node {
public:
  // Units already in `nested` are not linked back here: their Parent has to be set by setParent or
  // addNestedList.
  SourceUnit(Node *node, IdentificationDivision *id, EnvironmentDivision *env,
             DataDivision *data, ProcedureDivision *proc, SrcList *nested)
      : Node(node), IDDivision(id), EnvDivision(env), DataDiv(data),
        ProcDivision(proc), NestedList(nested) {}

  IdentificationDivision *getIDDivision() const { return IDDivision; }
  void setIDDivision(IdentificationDivision *d) { IDDivision = d; }
  EnvironmentDivision *getEnvironmentDivision() const { return EnvDivision; }
  void setEnvironmentDivision(EnvironmentDivision *d) { EnvDivision = d; }
  DataDivision *getDataDivision() const { return DataDiv; }
  void setDataDivision(DataDivision *d) { DataDiv = d; }
  ProcedureDivision *getProcDivision() const { return ProcDivision; }
  void setProcDivision(ProcedureDivision *d) { ProcDivision = d; }

  // Appends a nested program and makes this unit its parent.
  void addNestedList(SourceUnit *unit);
  QMCOB_LIST_RANGE(NestedList, NestedList, SrcListIt,
                   "invalid call get nested source")

  void setParent(SourceUnit *p) { Parent = p; }
  SourceUnit *getParent() const { return Parent; }
  void setNested(bool b) { Nested = b; }
  bool isNested() const { return Nested; }

  // The PROGRAM-ID name of the unit.
  std::string getSourceUnitName() const;

  QMCOB_LIST_ADD(CallableList, CallableList, StrList)
  QMCOB_LIST_RANGE(CallableList, CallableList, StrListIt, "invalid reference")

private:
  IdentificationDivision *IDDivision;
  EnvironmentDivision *EnvDivision;
  DataDivision *DataDiv;
  ProcedureDivision *ProcDivision;
  StrList *CallableList = nullptr;
  SrcList *NestedList;
  SourceUnit *Parent = nullptr;
  // Kept apart from Parent: setParent leaves this flag alone, and setNested leaves Parent alone.
  bool Nested = false;
};

} // namespace qmcob

#endif
