// What the conversion's source files share: the parse-tree and AST headers
// and the helpers that read parse-tree lists.
#ifndef TARPAN_LOADER_CONVERTINTERNAL_H
#define TARPAN_LOADER_CONVERTINTERNAL_H

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "AST/DivisionProcedure.h"
#include "ConvertAST.h"
#include "ConvertUtil.h"
#include "ParseTree.h"

// Converts the parse-tree list `Obj->get<Stem>Size/Begin/End()` element by
// element with the function given last; an empty list gives null.
#define CONVERT_RANGE(Obj, Stem, ...)                                          \
  ((Obj)->get##Stem##Size() ? convertRange((Obj)->get##Stem##Begin(),          \
                                           (Obj)->get##Stem##End(),            \
                                           __VA_ARGS__)                        \
                            : nullptr)

// The location node of a parse-tree node.
#define LOC(N) ::tarpan::ConvertUtil::getNodeFromTarpan(N)

namespace tarpan {
// A front-end relation operator in the AST's numbering (NOT without an
// operator is 7, anything unknown 0).
qmcob::RelationalConditionType mapRelOp(unsigned op);
// The intrinsic-function kind of a function name; 0 for an unknown name.
qmcob::IntrinsicType mapIntrinsic(const std::string &name);
} // namespace tarpan

#endif
