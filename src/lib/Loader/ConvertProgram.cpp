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

// Makes the SYMBOLIC CHARACTERS names of the unit's SPECIAL-NAMES known
// before its data and procedure divisions are converted.
static void registerSymbolicChars(EnvironmentDivision *env) {
  ConfigurationSection *config = env ? env->getConfigurationSection() : nullptr;
  ParaSpecialNames *names = config ? config->getSpecialNames() : nullptr;
  if (!names || !names->getSymbolicListSize())
    return;
  ConvertAST sub;
  for (auto c = names->getSymbolicListBegin(); c != names->getSymbolicListEnd();
       ++c) {
    if (!(*c)->getSymbolicListSize())
      continue;
    for (auto p = (*c)->getSymbolicListBegin(); p != (*c)->getSymbolicListEnd();
         ++p) {
      sub.initialize();
      (*p)->accept(sub);
    }
  }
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
  // The environment division joins with the conversion of its sections;
  // its symbolic characters are registered already.
  registerSymbolicChars(u->getEnvironmentDivision());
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

// Each symbolic-character name becomes known to the data references that
// follow.
void ConvertAST::visit(PhrsSymbolic *p) {
  if (!p->getSourceListSize())
    return;
  for (auto it = p->getSourceListBegin(); it != p->getSourceListEnd(); ++it)
    addSymbolicChar(toUpperText((*it)->getWordData()));
}
