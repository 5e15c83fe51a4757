// The argument lists of the variadic STRING, UNSTRING and INSPECT entries:
// operand descriptors interleaved with i32 codes and counts, and the
// descriptors kept by position so that values the entry hands back in them
// can be read after the call.
#ifndef QMCOB_CODEGEN_CGSTRINGARGS_H
#define QMCOB_CODEGEN_CGSTRINGARGS_H

#include "llvm/ADT/STLExtras.h"

#include <cstddef>
#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class CGExpr;
class Expression;
class IdentifierExpression;
class QmcobOperand;

class StringArgList {
public:
  explicit StringArgList(std::size_t size) { Args.reserve(size); Ops.reserve(size); }

  // A descriptor of `e` (the absent operand for null), evaluated as a
  // character string unless `asValue`; with `load` an address is loaded.
  QmcobOperand *addOperand(Expression *e, bool load = false,
                           bool asValue = false);
  // A descriptor of `e` as a character string; a figurative constant
  // stands for as many characters as `like`, the descriptor already built
  // of `likeExpr`.
  QmcobOperand *addOperandAsLong(Expression *e, Expression *likeExpr,
                                 QmcobOperand *like);
  void addInt(int v);
  // A descriptor built by the caller.
  void addValue(llvm::Value *v, QmcobOperand *op) {
    Args.push_back(v);
    Ops.push_back(op);
  }

  std::vector<llvm::Value *> &getArgs() { return Args; }
  QmcobOperand *operandAt(std::size_t position) const { return Ops[position]; }
  std::size_t size() const { return Args.size(); }

private:
  QmcobOperand *addEvaluated(CGExpr &expr, Expression *e, bool load);

  std::vector<llvm::Value *> Args;
  std::vector<QmcobOperand *> Ops;
};

// Moves an i32 count that an entry handed back into `receiver`; with `add`
// the count is added to the receiver's value instead.
void storeCount(llvm::Value *count, IdentifierExpression *receiver, bool add);

// Emits `body` under the test that `value`, handed back by an entry, is not
// negative: the entries hand back -1 for an UNSTRING receiver they did not
// act upon, and a negative POINTER for one they leave as it was.
void ifHandedBack(llvm::Value *value, const char *name,
                  llvm::function_ref<void()> body);

// Ends the current block with the ON OVERFLOW / NOT ON OVERFLOW branch on
// `overflow` when the statement has such phrases.
void emitOverflowBranch(llvm::Value *overflow, std::size_t handlers);

} // namespace qmcob

#endif
