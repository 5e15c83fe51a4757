// The literal pool: every text that generated code passes to the runtime
// becomes a private constant global ".str" of exactly its bytes, one global
// per distinct text in a module.
#ifndef QMCOB_CODEGEN_LITERALPOOL_H
#define QMCOB_CODEGEN_LITERALPOOL_H

#include <string>

namespace llvm {
class Constant;
class GlobalVariable;
class Value;
} // namespace llvm

namespace qmcob {

class LiteralPool {
public:
  static LiteralPool *getLiteralPool();

  // An i8* to the first byte of the module's global holding `text`.
  llvm::Value *lookup(const std::string &text);
  llvm::GlobalVariable *declareLiteralString(const std::string &text);
  // The module's private constant global of the value `init`, made at its
  // first use: statements that pass the same constant block share it.
  llvm::GlobalVariable *declareConstant(llvm::Constant *init,
                                        const char *name);
  llvm::Value *getGlobalStringPtr(llvm::Value *global);
};

} // namespace qmcob

#endif
