// The plain visits of the source emitter, expanded from the order tables.
#include "SourceEmitter.h"

namespace tarpan {

// Generates the source emitter's plain visits from two order tables, whose rows name a class and
// its steps. The steps run in the order written, so reordering a row reorders the output. The
// shared Failed flag turns later generated visits into no-ops.
#define M(F) item(n->get##F());
#define L(S)                                                                   \
  if (n->get##S##Size() > 0)                                                   \
    items(n->get##S##Begin(), n->get##S##End());
// Calls visit directly on the getter's static type, and skips a null member.
#define V(F)                                                                   \
  if (auto *X = n->get##F())                                                   \
    visit(X);
// Failed is tested before each element, so the list stops at the first failure.
#define LV(S)                                                                  \
  if (n->get##S##Size() > 0)                                                   \
    for (auto It = n->get##S##Begin(), End = n->get##S##End();                 \
         It != End && !Failed; ++It)                                           \
      if (*It)                                                                 \
        visit(*It);
#define J(F, K) placeJoined(n->get##F(), K);
// The qualified name bypasses virtual dispatch and runs this class's visit for the base part.
#define B(Base) SourceEmitter::visit(static_cast<Base *>(n));
#define EMIT_ORDER(C, MEMBERS)                                                 \
  void SourceEmitter::visit(C *n) {                                            \
    if (Failed)                                                                \
      return;                                                                  \
    MEMBERS                                                                    \
  }
#define EMIT_ORDER_PLAIN EMIT_ORDER
#include "EmitOrder.def"
#include "EmitOrderStatement.def"
#undef EMIT_ORDER_PLAIN
#undef EMIT_ORDER
#undef B
#undef V
#undef LV
#undef J
#undef L
#undef M

} // namespace tarpan
