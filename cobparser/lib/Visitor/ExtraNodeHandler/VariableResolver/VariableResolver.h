// The second parse-tree pass: binds data references to the data entries they
// name, links annotated file descriptions to their FILE-CONTROL entries and
// shortens ASSIGN names to the part after their last hyphen.
#ifndef TARPAN_PASSES_VARIABLERESOLVER_H
#define TARPAN_PASSES_VARIABLERESOLVER_H

#include <list>
#include <map>
#include <string>

#include "PassWalk.h"

namespace tarpan {

class VariableResolver : public PassWalk {
public:
  typedef std::multimap<std::string, DataDescription *> VariableMap;
  typedef std::map<std::string, FileControlItem *> FileMap;

  explicit VariableResolver(bool passErrorOption);
  ~VariableResolver() {}

  using PassWalk::visit;
  void visit(SourceUnit *n) override;
  void visit(FileSection *n) override;
  void visit(FileDescription *n) override;
  void visit(ExFileDescription *n) override;
  void visit(WorkingSection *n) override;
  void visit(LocalSection *n) override;
  void visit(LinkageSection *n) override;
  void visit(DataDescription *n) override;
  void visit(ExDataDescription *n) override;
  void visit(FileControlItem *n) override;
  void visit(ClauseAssign *n) override;
  void visit(DataIdentifierExpression *n) override;
  void visit(AbbrRelationCombinedExpression *n) override;
  void visit(UsingItem *n) override;
  void visit(Using *n) override;
  void visit(CallStatement *n) override;
  void visit(XMLGenerateStatement *n) override;
  void visit(XMLParseStatement *n) override;

  // Whether the ancestors of a candidate carry the qualifiers of the
  // qualified-word list (the data name first, then its qualifiers).
  bool confirmWithQualName(DataDescription *dataDesc,
                           std::list<Word *> *qualifiedWordList,
                           std::string fileName);
  // Every entry at or below `dataDesc` that the qualified name denotes.
  DataDescList *findDataByName(std::list<Word *> *qualifiedWordList,
                               ExDataDescription *dataDesc);
  // The same over all ordered lists of a data division.
  DataDescList *findDataByName(std::list<Word *> *qualifiedWordList,
                               DataDivision *dataDiv);
  // The entry that a data reference denotes, or null. During the run the
  // reference is looked up in the program being walked and the programs
  // containing it; afterwards among all entries, the first registered
  // winning.
  DataDescription *variableResolve(DataIdentifierExpression *expr);
  // The same, looked up from the given program (all programs when null).
  DataDescription *variableResolve(DataIdentifierExpression *expr,
                                   SourceUnit *scope);

protected:
  void initialize();

private:
  void addVariable(std::string name, DataDescription *desc);
  void addFileControl(std::string name, FileControlItem *item);
  DataDescList *getDescList(std::string name);
  // The FILE-CONTROL entry of a file name seen from the current program.
  FileControlItem *findFileControl(const std::string &name);
  // The program that contains a program, as the walk met it.
  SourceUnit *containerOf(SourceUnit *unit) const;
  // Walks the ordered list of a section or file description.
  template <class S> void walkOrderedSiblings(S *section);
  // Walks the entries [it, end), which are siblings of one another.
  void walkSiblings(DataDescListIt it, DataDescListIt end);
  // Binds a REDEFINES to the nearest earlier sibling of that name.
  void bindRedefines(DataDescription *entry);
  // Visits a file description's records and clauses.
  void walkFile(FileDescription *n);

  SourceUnit *CurrentSourceUnit = nullptr;
  VariableMap VarMap;
  FileMap FileControlMap;
  // The program each registered entry and FILE-CONTROL entry belongs to.
  std::map<DataDescription *, SourceUnit *> VarOwner;
  std::multimap<std::string, std::pair<SourceUnit *, FileControlItem *>>
      ScopedFileControls;
  std::map<SourceUnit *, SourceUnit *> ContainerOf;
  // The siblings being walked: the first one and the one being walked.
  bool InSiblings = false;
  DataDescListIt SiblingsBegin, CurrentSibling;
};

} // namespace tarpan

#endif
