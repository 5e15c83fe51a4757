// The pool of typed temporaries.
#include "Codegen/PredefVarPool.h"

#include "QmAssert.h"

#include <iterator>

namespace qmcob {

// The pool is built on the first call and is never deleted here, so temporaries and their free
// lists live across the statements that share them.
PredefVarPool *PredefVarPool::getPredefPoolInstance() {
  static PredefVarPool *Instance = new PredefVarPool();
  return Instance;
}

// Constructing a temporary also finds or creates its storage, so a call here can add an alloca or
// a global to the program being generated.
PredefinedVar *PredefVarPool::createPredefVar(PredefinedVar::VariableTypeID kind) {
  switch (kind) {
  case PredefinedVar::VT_INT8:
    return new Int8Var();
  case PredefinedVar::VT_INT16:
    return new Int16Var();
  case PredefinedVar::VT_INT32:
    return new Int32Var();
  case PredefinedVar::VT_INT64:
    return new Int64Var();
  case PredefinedVar::VT_BIGNUM:
    return new BigNumVar();
  case PredefinedVar::VT_FLOAT:
    return new FloatVar();
  case PredefinedVar::VT_DOUBLE:
    return new DoubleVar();
  case PredefinedVar::VT_POINTER:
    return new PointerVar();
  case PredefinedVar::VT_STR255:
    return new Str255();
  case PredefinedVar::VT_STR4096:
    return new Str4096();
  case PredefinedVar::VT_STR32767:
    return new Str32767();
  case PredefinedVar::VT_STR4194304:
    return new Str4194304();
  case PredefinedVar::VT_OPERAND:
    return new QmcobOperand();
  case PredefinedVar::VT_ALPHABET:
    return new SpecialNamesAlphabet();
  default:
    QM_UNREACHABLE("unknown type");
  }
}

// Reused storage still holds what its last user wrote; a caller that needs zero must initialize
// it.
PredefinedVar *PredefVarPool::getVar(PredefinedVar::VariableTypeID kind) {
  std::deque<PredefinedVar *> &queue = Free[kind];
  PredefinedVar *v;
  if (queue.empty()) {
    v = createPredefVar(kind);
  } else {
    v = queue.front();
    queue.pop_front();
  }
  InUse.push_back(v);
  return v;
}

// Appending in hand-out order lets the next statement draw the same temporaries in the same order.
void PredefVarPool::releaseAll() {
  for (PredefinedVar *v : InUse)
    Free[v->getVarType()].push_back(v);
  InUse.clear();
}

// Going to the front, `v` is the next one getVar returns for its kind. A pointer not in use is
// ignored.
void PredefVarPool::release(PredefinedVar *v) {
  // The temporary is most often the one handed out last.
  for (auto it = InUse.rbegin(); it != InUse.rend(); ++it)
    if (*it == v) {
      // base() of a reverse iterator points one element past it, so stepping first yields the
      // match itself.
      InUse.erase(std::next(it).base());
      Free[v->getVarType()].push_front(v);
      return;
    }
}

void PredefVarPool::clear() {
  releaseAll();
  // The temporaries belong to a finished function; they are abandoned.
  Free.clear();
}

// find() is used because operator[] would insert an empty queue.
size_t PredefVarPool::getFreeCount(PredefinedVar::VariableTypeID kind) const {
  auto it = Free.find(kind);
  return it == Free.end() ? 0 : it->second.size();
}

} // namespace qmcob
