// The debug information of a module (-g): the compile unit, one subprogram
// per program and the source locations of the generated statements.
#ifndef QMCOB_CODEGEN_QMCOBDEBUGINFO_H
#define QMCOB_CODEGEN_QMCOBDEBUGINFO_H

#include <string>
#include <vector>

namespace llvm {
class BasicBlock;
class DIBuilder;
class DIFile;
class DISubprogram;
class DIType;
class Function;
class GlobalVariable;
class Instruction;
class MDNode;
class Metadata;
class Value;
} // namespace llvm

namespace qmcob {

class CFGFunc;
class DataDescription;

class QmcobDebugInfo {
public:
  // Creates the builder for the context's module.
  QmcobDebugInfo();

  void createDebugInfoCompileUnit();
  void createDebugInfoFile();
  // The subprogram of the program whose LLVM function is `fn`; it becomes
  // the scope of the locations until the next program.
  void createDebugInfoFunction(llvm::Function *fn);
  // The variable description of a data item held by a module global or by
  // a stack slot (the latter declared at the end of the current block).
  void createDebugInfoVariable(DataDescription *item, llvm::GlobalVariable *g);
  void createDebugInfoLocalVariable(DataDescription *item, llvm::Value *slot);

  // Types of items; `offset` is the running bit offset inside the enclosing
  // record, advanced by the bits the item covers.
  llvm::DIType *createDIType(DataDescription *item, unsigned long &offset);
  llvm::DIType *createDITypeGroup(DataDescription *item, unsigned long &offset);
  llvm::DIType *createDITypeGroupOccurs(DataDescription *item,
                                        unsigned long &offset);
  llvm::DIType *createDITypeGroupMember(DataDescription *item,
                                        unsigned long &offset);
  llvm::DIType *createDITypeRedefines(DataDescription *item,
                                      unsigned long &offset);
  llvm::DIType *createDITypeElem(DataDescription *item);
  llvm::DIType *createDITypeElemOccurs(DataDescription *item);
  llvm::DIType *createDITypeElemEach(DataDescription *item);
  // The "!"-joined description of an elementary item and its DWARF encoding.
  static std::string elemTypeName(DataDescription *item, unsigned *encoding);

  // Stamps `line` on the instructions made since `mark` (exclusive; the
  // whole block when `mark` is null or not in it), from `block` up to the
  // context's current block in function order. Instructions that already
  // carry a location are left as they are.
  void setLocation(llvm::BasicBlock *block, llvm::Instruction *mark, int line);
  // Gives every instruction of `fn` that has no location yet (stack slots
  // apart) the subprogram's scope line, so no call stays without one.
  void locateRest(llvm::Function *fn);
  void finalizeDebugInfo();

  llvm::DIBuilder *getDIBuilder() const { return Builder; }
  void setDIBuilder(llvm::DIBuilder *b) { Builder = b; }
  llvm::MDNode *getFileNode() const { return FileNode; }
  void setFileNode(llvm::MDNode *n) { FileNode = n; }
  llvm::MDNode *getFunctionNode() const { return FunctionNode; }
  void setFunctionNode(llvm::MDNode *n) { FunctionNode = n; }

private:
  std::vector<llvm::Metadata *> groupMembers(DataDescription *item,
                                             unsigned long &o,
                                             unsigned long offset, bool unions);

  llvm::DIBuilder *Builder;
  llvm::MDNode *FileNode = nullptr;
  llvm::MDNode *FunctionNode = nullptr;
};

} // namespace qmcob

#endif
