// The pool of typed temporaries: hands them out by kind, takes them all back
// after each statement and forgets them after each function.
#ifndef QMCOB_CODEGEN_PREDEFVARPOOL_H
#define QMCOB_CODEGEN_PREDEFVARPOOL_H

#include "Codegen/PredefinedVariables.h"

#include <deque>
#include <list>
#include <map>

namespace qmcob {

class PredefVarPool {
public:
  static PredefVarPool *getPredefPoolInstance();

  PredefinedVar *getVar(PredefinedVar::VariableTypeID kind);
  void releaseAll();
  // Takes back one temporary in use before the statement ends, one that
  // nothing refers to any more.
  void release(PredefinedVar *v);
  void clear();
  PredefinedVar *createPredefVar(PredefinedVar::VariableTypeID kind);

  // Free temporaries of `kind`, for tests and diagnostics.
  size_t getFreeCount(PredefinedVar::VariableTypeID kind) const;
  size_t getInUseCount() const { return InUse.size(); }

private:
  std::map<unsigned, std::deque<PredefinedVar *>> Free;
  std::list<PredefinedVar *> InUse;
};

} // namespace qmcob

#endif
