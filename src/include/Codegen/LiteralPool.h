// The literal pool: every text that generated code passes to the runtime
// becomes a private constant global ".str" of exactly its bytes.
#ifndef QMCOB_CODEGEN_LITERALPOOL_H
#define QMCOB_CODEGEN_LITERALPOOL_H

#include <string>

namespace llvm {
class GlobalVariable;
class Value;
} // namespace llvm

namespace qmcob {

class LiteralPool {
public:
  static LiteralPool *getLiteralPool();

  // An i8* to the first byte of a new global holding `text`, emitted at the
  // end of the current block.
  llvm::Value *lookup(const std::string &text);
  llvm::GlobalVariable *declareLiteralString(const std::string &text);
  llvm::Value *getGlobalStringPtr(llvm::Value *global);
};

} // namespace qmcob

#endif
