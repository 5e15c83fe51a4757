// Declarations of data items: their LLVM types, their storage (module
// globals, locals of the program's function, LINKAGE address holders, dual
// variables) and the initial constants and byte images of their VALUE
// clauses. The object holds no state; results are recorded on the items.
#ifndef QMCOB_CODEGEN_CGDECL_H
#define QMCOB_CODEGEN_CGDECL_H

#include <cstdint>
#include <list>
#include <string>

namespace llvm {
class BasicBlock;
class Constant;
class Function;
class GlobalVariable;
class Type;
class Value;
} // namespace llvm

namespace qmcob {

// The static storage of one module: code and data are reached with 32-bit
// offsets, so the items, temporaries and literals of a module take at most
// this many bytes in all, which leaves 64 MiB of the 2 GiB for the
// program's code and constants.
constexpr uint64_t MaxModuleStorage = 2147483647 - (64u << 20);

class CFGEntry;
class CFGFunc;
class DataDescription;
class FileDescription;
class Parameter;
class ReportDescription;
class Returning;
class FigurativeLiteralExpression;
class ImagePlan;
class LiteralExpression;
class NumericLiteralExpression;

class CGDecl {
public:
  // Module-wide declarations, once per module before any data item.
  void emitDataLayout();
  void emitTraceFlag();
  void emitDefaultCollatingSequence();
  void emitDebugFlag();
  void emitValistType();
  void emitJmpBufType();
  // The exit buffer and the C library's jump functions, for a program frame.
  void emitExitJmpBuf();
  void emitSetjmpFuncProtoType();
  void emitLongjmpFuncProtoType();
  // The constant of DBCS spaces, made once per module (TopLevel::getDBCSSpace).
  void emitDBCSSpace();
  // The run-time copies of VALUE clauses too large for a constant, in the
  // current program's first block.
  void emitBigValue();

  // Program, inner, outer, entry and CANCEL functions.
  llvm::Function *emitFuncProtoTy(CFGFunc &func, bool createMain,
                                  bool isFirst);
  llvm::Function *emitFuncProtoTyMain(CFGFunc &func);
  llvm::Function *emitFuncProtoTyShared(const std::string &name,
                                        Returning *returning,
                                        std::list<Parameter *> *params,
                                        bool inner);
  void emitFuncOuter(CFGFunc &func);
  void emitFuncOuter(CFGEntry &entry);
  void addFileNameEntry(CFGFunc &func);
  void addOutputNameEntry(CFGFunc &func);
  llvm::Function *emitFuncProtoTyCancel(CFGFunc &func);
  // The arguments of a CALL: just before the call in `bb`, the entry it
  // calls and the number of arguments it passes go to the runtime, where
  // the called program's entry takes them.
  void emitCallArgumentCount(llvm::Value *callee, unsigned count,
                             llvm::BasicBlock *bb);
  // The parameter `arg` (number `index`) of the program function `fn` as
  // its entry keeps it, in `bb`: the null address when the CALL that
  // entered `fn` passed fewer arguments; `arg` when it passed it, or when
  // `fn` was entered by anything but a CALL (a C caller).
  llvm::Value *emitPassedParameter(llvm::Function *fn, unsigned index,
                                   llvm::Value *arg, llvm::BasicBlock *bb);
  // The result type of a program function with the RETURNING phrase
  // `returning` (may be null: i64).
  llvm::Type *getReturnType(Returning *returning);

  // File and report storage.
  void emitFileDeclVar(FileDescription &file);
  void emitFcdWithKeyInfo(FileDescription *file, llvm::Value *recordValue);
  void emitFileDescription(FileDescription *file);
  void emitReportDeclVar(ReportDescription &report);
  void emitReportDescription(ReportDescription *report);

  // Debug information of a module and its functions.
  void initDebugInfo();
  void emitDebugFunction(llvm::Function *fn);
  void createDebugVariable(DataDescription *item, llvm::GlobalVariable *g);
  void createDebugLocalVariable(DataDescription *item, llvm::Value *slot);
  void finiDebugInfo();

  // Storage.
  llvm::Value *emitDeclVar(DataDescription &item);
  // `minBytes`: storage of at least that many bytes (a file's record area
  // when the RECORD clause is larger than its records).
  llvm::Value *emitGlobalDeclVar(DataDescription &item, size_t minBytes = 0);
  llvm::Value *emitLocalDeclVar(DataDescription &item);
  llvm::Value *emitLinkageDeclVar(DataDescription &item, bool fromEntry);
  void emitGlobalVarDual(DataDescription &item);

  // Types.
  llvm::Type *getType(DataDescription &item);
  llvm::Type *getGroupType(DataDescription &item);
  llvm::Type *getElemType(DataDescription &item);

  // Initial constants.
  llvm::Constant *getllvmConstantVar(DataDescription &item);
  llvm::Constant *getllvmConstantVarNotValue(DataDescription &item);
  llvm::Constant *getllvmConstantVarNotValue(llvm::Type *ty);
  llvm::Constant *getllvmConstantVarElem(DataDescription &item);
  llvm::Constant *getllvmConstantVarElemEach(DataDescription &item);
  llvm::Constant *getllvmConstantVarGroup(DataDescription &item);
  llvm::Constant *getGroupValueConstant(DataDescription &item,
                                        DataDescription &group);

  // The first VALUE literal of an item as an integer at the PICTURE's scale.
  std::int64_t getInt64ForBinary(DataDescription &item);
  // The same value as the `n` bytes of a binary item of any width.
  std::string getBytesForBinary(DataDescription &item, size_t n,
                                bool bigEndian);
  // The digits of a numeric literal as an integer; the literal's scale says
  // where the decimal point stands (a floating-point literal's scale is set
  // here, never negative).
  static std::int64_t getInt64FromNumericLiteral(NumericLiteralExpression *lit);

  // Byte images of items that others redefine, as the steps that write
  // them (a large one is written at run time).
  ImagePlan redefinePlan(DataDescription &item);
  std::string getStringRedefineObjectElemEach(DataDescription &item);
  std::string getStringRedefineObjectNotValue(DataDescription &item);

  // Display-form value texts.
  std::string getStringForDisplay(DataDescription &item);
  std::string getStringForDisplayNumeric(DataDescription &item);
  std::string getStringForDisplayNonNumeric(DataDescription &item);
  std::string getStringForDisplayAlphaNumericEdited(DataDescription &item);
  std::string getStringForDisplayNumericEdited(DataDescription &item);
  std::string getStringForDisplay1(DataDescription &item);
  std::string getStringForPacked(DataDescription &item);
  std::string getStringForDisplayFiguLiteral(FigurativeLiteralExpression *fig,
                                             size_t length);
  // HIGH-VALUE (true) or LOW-VALUE (false) of the program being generated.
  unsigned char findHighLowValue(bool high);

  // Fills N bytes at ADDR (an i8*) with HEAD followed by UNIT repeated, when
  // LIVE (an i1) is true. The module holds only the head and one unit
  // whatever N is.
  static void fillImage(llvm::Value *addr, const std::string &head,
                        const std::string &unit, size_t n, llvm::Value *live);
  // Fills N bytes at ADDR with the figurative constant, as a text of N
  // bytes of it would, when LIVE is true.
  void fillFigurative(llvm::Value *addr, FigurativeLiteralExpression *fig,
                      size_t n, llvm::Value *live);
  // The image of N bytes of the figurative constant, as steps.
  ImagePlan figurativePlan(FigurativeLiteralExpression *fig, size_t n);
  // The display text of an elementary item's VALUE (or of its no-VALUE
  // state), as steps: a long alphanumeric text is its literal and a fill.
  ImagePlan displayPlan(DataDescription &item);

private:
  llvm::Constant *byteArray(const std::string &bytes);
  llvm::Constant *fitted(llvm::Type *ty, std::string bytes);
  // True when the item's VALUE of N bytes is stored at the program's first
  // entry (emitBigValue) instead of by a constant; records it then.
  bool storedAtStart(DataDescription &item, size_t n);
  // Records `plan` as the item's image, written at the program's first
  // entry, when it is too large for a constant; returns whether it is.
  bool storedAtStart(DataDescription &item, const ImagePlan &plan);
  // The image recorded by the above for the item in this module, if any.
  const ImagePlan *startPlan(DataDescription &item);
  // The constant of an item that others redefine: its image padded to its
  // largest size, or zero bytes when the image is written at run time.
  llvm::Constant *redefinedConstant(DataDescription &item);
  // An array of `n` copies of `one` (the table `item` of type `ty`), or
  // zero bytes when the copies are written at run time.
  llvm::Constant *tableOf(DataDescription &item, llvm::Type *ty,
                          llvm::Constant *one, size_t n);
  llvm::Constant *groupStruct(DataDescription &group, DataDescription *valued);
  llvm::Constant *cutFromGroup(DataDescription &item, DataDescription &group);
  std::string groupValueImage(DataDescription &group, size_t n);
};

// What the storage of an EXTERNAL symbol holds (the run time's table names
// it so in its message).
enum class ExternalKind : int { Item = 0, FileRecord = 1, FileKeys = 2 };

// The linkage of EXTERNAL storage that starts as `init`: common when that
// is zero bytes, so that the linker gives it the size of the largest
// description, else weak (the first definition serves). A linkage type of
// llvm::GlobalValue, as createGlobal takes it.
unsigned externalLinkage(const llvm::Constant *init);
// Records the EXTERNAL storage of `symbol` (the item or file `name`) that
// the module describes; its size is taken at the module's end.
void noteExternalStorage(const std::string &symbol, const std::string &name,
                         ExternalKind kind);
// The check, first in the current program's function, that the EXTERNAL
// storage the module has described so far holds what its descriptions need
// (once per module); nothing when there is no such storage. `programName`
// is the program's name for the message.
void emitExternalCheck(llvm::Value *programName);
// The i64 where the check leaves the size of the object that the EXTERNAL
// file record area `symbol` of this module is bound to (0 when unknown),
// or null when the module has no such area.
llvm::Value *externalHeldSize(const std::string &symbol);
// The table of the module's EXTERNAL storage that the checks read, at the
// module's end; and the reset at its start.
void emitExternalTable();
void resetExternalStorage();

// Releases, at each return of `fn`, the LOCAL-STORAGE that an invocation of
// a RECURSIVE program allocated because the stack could not hold it.
void releaseHeapLocals(llvm::Function &fn);

} // namespace qmcob

#endif
