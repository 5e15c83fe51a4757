// The fourth parse-tree pass: marks the data items named as host variables
// in EXEC SQL blocks as needing a declaration. In DB2 byte-swap mode it
// instead brackets each call of the DB2 runtime's "sqlgcall" entry with a
// call of comp_swap over the binary host variables handed to "sqlgstlv".
#ifndef TARPAN_PASSES_SQLANALYZER_H
#define TARPAN_PASSES_SQLANALYZER_H

#include <string>
#include <vector>

#include "PassWalk.h"
#include "VariableResolver.h"

namespace tarpan {

class SqlAnalyzer : public PassWalk {
public:
  // `resolver` has finished its run over the same tree and outlives this
  // pass.
  SqlAnalyzer(VariableResolver &resolver, bool passErrorOption,
              bool findCompOption);
  ~SqlAnalyzer() {}

  using PassWalk::visit;
  void visit(SourceUnit *n) override;
  void visit(FileSection *n) override;
  void visit(FileDescription *n) override;
  void visit(WorkingSection *n) override;
  void visit(LocalSection *n) override;
  void visit(LinkageSection *n) override;
  void visit(DataDescription *n) override;
  void visit(ProcedureDivision *n) override;
  void visit(Sentence *n) override;
  void visit(CallStatement *n) override;
  void visit(ExecData *n) override;
  void visit(ExecStatement *n) override;

  bool isFindCompOption() const { return FindCompOption; }
  bool isSecondLoop() const { return SecondLoop; }
  void setSecondLoop() { SecondLoop = true; }
  Statement *getCallStmt() const { return CallStmt; }
  void setCallStmt(Statement *s) { CallStmt = s; }
  void addUsing(Using *u);
  size_t getUsingSize() const { return Db2UsingList ? Db2UsingList->size() : 0; }
  UsingList *getUsingList() const { return Db2UsingList; }
  // Whether a CALL calls the DB2 "sqlgcall" entry (byte-swap mode only).
  bool checkSQLGCALL(CallStatement *call);
  // The comp_swap CALL over the collected arguments; null outside
  // byte-swap mode.
  Statement *createCallStmtForDb2Swap();

  // The host-variable names of an SQL text, in order.
  static std::vector<std::string> hostVariableNames(const std::string &sql);

protected:
  void initialize() {}

private:
  // Marks the entries named by the host variables of an SQL text.
  void markHostVariables(const std::string &sql);
  // The ordered list of a section, entry by entry.
  template <class S> void walkSection(S *section) { walkOrderedList(section); }
  // The body of the procedure division: sentences, paragraphs, sections.
  void walkBody(ProcedureDivision *n);

  bool FindCompOption;
  bool SecondLoop = false;
  UsingList *Db2UsingList = nullptr;
  Statement *CallStmt = nullptr;
  VariableResolver &Resolver;
  SourceUnit *CurrentSourceUnit = nullptr;
};

} // namespace tarpan

#endif
