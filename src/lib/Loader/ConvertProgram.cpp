// Conversion of the program root and its source units.
#include "ConvertInternal.h"

using namespace tarpan;

void ConvertAST::visit(Program *p) {
  ConvertUtil::clearDiagnostics();
  auto *out = new qmcob::Program(p->getInputName());
  ConvertAST sub;
  if (p->getSourceUnitListSize()) {
    for (auto it = p->getSourceUnitListBegin(); it != p->getSourceUnitListEnd();
         ++it) {
      sub.initialize();
      (*it)->accept(sub);
      if (sub.ResultSourceUnit)
        out->addSourceList(sub.ResultSourceUnit);
    }
  }
  ResultProgram = out;
}

// One program with its divisions and, after them, its nested programs. The
// symbolic characters it declares hold in it and in its nested programs
// only; a unit without an identification division is skipped.
void ConvertAST::visit(SourceUnit *u) {
  if (!u->getIDDivision())
    return;
  size_t symbolsBefore = getSymbolicCharCount();
  ConvertAST sub;
  u->getIDDivision()->accept(sub);
  auto *out = new qmcob::SourceUnit(LOC(u), sub.ResultIdentificationDivision,
                                    nullptr, nullptr, nullptr, nullptr);
  // The environment division comes first: its symbolic characters hold in
  // the data and procedure divisions.
  if (EnvironmentDivision *env = u->getEnvironmentDivision()) {
    sub.initialize();
    env->accept(sub);
    out->setEnvironmentDivision(sub.ResultEnvironmentDivision);
  }
  if (DataDivision *data = u->getDataDivision()) {
    sub.initialize();
    data->accept(sub);
    out->setDataDivision(sub.ResultDataDivision);
  }
  if (ProcedureDivision *proc = u->getProcDiv()) {
    sub.initialize();
    proc->accept(sub);
    out->setProcDivision(sub.ResultProcedureDivision);
  }
  if (u->getNestedListSize()) {
    for (auto it = u->getNestedListBegin(); it != u->getNestedListEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      if (sub.ResultSourceUnit)
        out->addNestedList(sub.ResultSourceUnit);
    }
  }
  truncateSymbolicChars(symbolsBefore);
  ResultSourceUnit = out;
}
