// Small builders of parse trees for the pass tests: located words, data
// entries with their clauses, data references, sections and programs.
#ifndef PASSES_TEST_TREEBUILDER_H
#define PASSES_TEST_TREEBUILDER_H

#include <initializer_list>
#include <string>
#include <vector>

#include "ParseTree.h"

namespace passtest {

using namespace tarpan;

// A location in PROG.cbl: `line`.`col` to `line`.`col + 9`, both in the
// expanded source and in the file before copybook expansion.
Node *loc(unsigned line = 1, unsigned col = 8);
Word *word(const std::string &text, unsigned line = 1);

// A data description entry: level number, name (empty for none), PICTURE
// (empty for none); the line is used for its location.
DataDescription *entry(int level, const std::string &name,
                       const std::string &pic = "", unsigned line = 1);
DataDescription *withUsage(DataDescription *d, const std::string &usage);
DataDescription *withOccurs(DataDescription *d, const std::string &max);
DataDescription *withRedefines(DataDescription *d, const std::string &name);
DataDescription *withRenames(DataDescription *d, const std::string &first,
                             const std::string &thru = "");
DataDescription *withSignSeparate(DataDescription *d);
// An EXEC SQL block among the data entries.
ExecData *execData(const std::string &sql,
                   DataDescType type = DESC_EXEC_SQL);

// A data reference: the data name, then its qualifiers as written.
DataIdentifierExpression *ref(const std::string &name,
                              std::initializer_list<std::string> qualifiers = {});
NumericLiteralExpression *num(const std::string &text);

DataDescList *list(std::initializer_list<DataDescription *> entries);
WorkingSection *working(std::initializer_list<DataDescription *> entries);
FileDescription *fd(const std::string &name,
                    std::initializer_list<DataDescription *> records);
FileControlItem *select(const std::string &file,
                        std::initializer_list<std::string> assign = {});

// The parts of one program; null or empty parts are left out.
struct ProgramParts {
  std::string Name = "PROG";
  std::vector<FileControlItem *> FileControls;
  bool DecimalComma = false;
  std::vector<FileDescription *> Files;
  WorkingSection *Working = nullptr;
  LocalSection *Local = nullptr;
  LinkageSection *Linkage = nullptr;
  std::vector<Statement *> Statements; // one sentence
  std::vector<SourceUnit *> Nested;
};
SourceUnit *program(const ProgramParts &parts);
Program *tree(std::initializer_list<SourceUnit *> units);

// The data names of a list of entries ("FILLER" for none, "EXEC" for an
// EXEC block).
std::vector<std::string> names(int size, DataDescListIt it, DataDescListIt end);
std::vector<std::string> childNames(DataDescription *d);
ExDataDescription *ex(DataDescription *d);
// The annotated entry of that name, searched depth first in a section.
ExDataDescription *find(WorkingSection *ws, const std::string &name);

} // namespace passtest

#endif
