// The visitor protocol of the parse tree: one empty virtual visit operation
// per visitable class, in the slot order of VisitorSlots.def.
#ifndef TARPAN_PARSETREE_VISITOR_H
#define TARPAN_PARSETREE_VISITOR_H

namespace tarpan {

#define TARPAN_VISIT_SLOT(C) class C;
#include "VisitorSlots.def"
#undef TARPAN_VISIT_SLOT

class Visitor {
public:
  Visitor() {}
  // Not virtual: visitors live as locals of the function that runs them.
  ~Visitor() {}

#define TARPAN_VISIT_SLOT(C)                                                   \
  virtual void visit(C *) {}
#include "VisitorSlots.def"
#undef TARPAN_VISIT_SLOT
};

} // namespace tarpan

#endif
