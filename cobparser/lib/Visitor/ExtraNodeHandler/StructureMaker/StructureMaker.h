// The first parse-tree pass: builds the level-number hierarchy of the data
// entries of every storage section and file description, records each
// entry's storage area, and replaces the file descriptions of the FILE
// SECTION by their annotated copies.
#ifndef TARPAN_PASSES_STRUCTUREMAKER_H
#define TARPAN_PASSES_STRUCTUREMAKER_H

#include <string>

#include "PassWalk.h"

namespace tarpan {

class StructureMaker : public PassWalk {
public:
  explicit StructureMaker(bool passErrorOption);
  ~StructureMaker() {}

  using PassWalk::visit;
  void visit(SourceUnit *n) override;
  void visit(FileSection *n) override;
  void visit(FileDescription *n) override;
  void visit(WorkingSection *n) override;
  void visit(LocalSection *n) override;
  void visit(LinkageSection *n) override;
  void visit(DataDescription *n) override;

  // Links annotated copies of the entries [it, end) by level number and
  // returns the roots: level-01 and level-77 copies and the EXEC blocks.
  DataDescList *makeStructure(unsigned size, DataDescListIt it,
                              DataDescListIt end);
  // Gives an annotated entry and everything below it the storage area.
  void setAreaSection(DataDescription *desc, DataArea area);
  // One annotated copy per file description, in order.
  FileDescList *makeFileStructure(unsigned size, FileDescListIt it,
                                  FileDescListIt end);
  // Reports an error at a node and fails the pass.
  void error(Node *n, std::string msg);

protected:
  void initialize() {}
  void invalidExpression(Expression *n) override;

private:
  // Builds and annotates the ordered list of one storage section.
  template <class S>
  void structureSection(S *section, unsigned size, DataDescListIt begin,
                        DataDescListIt end, DataArea area);

  SourceUnit *CurrentSourceUnit = nullptr;
};

} // namespace tarpan

#endif
