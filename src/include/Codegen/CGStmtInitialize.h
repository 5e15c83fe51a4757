// INITIALIZE: the initial-value images that its simple form copies over a
// receiving item, and the marks of the items whose contents it must keep.
#ifndef QMCOB_CODEGEN_CGSTMTINITIALIZE_H
#define QMCOB_CODEGEN_CGSTMTINITIALIZE_H

#include <cstddef>
#include <functional>
#include <string>

namespace llvm {
class Constant;
class GlobalVariable;
class Value;
} // namespace llvm

namespace qmcob {

class DataDescription;
class IdentifierExpression;
class ImagePlan;
class InitializeStatement;
class SourceUnit;
class SubscriptModifier;

class CGStmtInitialize {
public:
  CGStmtInitialize() : CurrStmt(nullptr) {}
  explicit CGStmtInitialize(InitializeStatement *stmt) : CurrStmt(stmt) {}

  // INITIALIZE: each receiver gets its initial-value image or, with
  // REPLACING, the replacing values in its elementary items.
  void emitStmtInitialize(InitializeStatement *stmt);

  InitializeStatement *getCurrStmt() const { return CurrStmt; }

  // The global holding the image of `item`; a subscript modifier asks for
  // one occurrence of an item with OCCURS.
  llvm::GlobalVariable *getGlobalInitVar(DataDescription &item,
                                         SubscriptModifier *sub);

  // The structured image, typed as the item.
  llvm::Constant *getllvmConstantVar(DataDescription &item);
  llvm::Constant *getllvmConstantVarGroup(DataDescription &item);
  llvm::Constant *getllvmConstantVarElem(DataDescription &item);
  llvm::Constant *getllvmConstantVarElemEach(DataDescription &item);
  llvm::Constant *getllvmConstantVarNotValue(DataDescription &item);

  // The byte form, for items that others redefine.
  std::string getStringRedefineObject(DataDescription &item);
  std::string getStringRedefineObjectElemEach(DataDescription &item);
  std::string getStringRedefineObjectNotValue(DataDescription &item);

  // The image of `item` as steps, for a receiver too large for an image
  // constant: the bytes INITIALIZE keeps are gaps, which are left as they
  // are. `inRedefined`: inside an item that others redefine (FILLER items
  // are set); `all`: every occurrence of the item's own OCCURS, else one.
  ImagePlan imagePlan(DataDescription &item, bool inRedefined, bool all);

  // Character images of items held as characters or packed decimal.
  std::string getStringForDisplay(DataDescription &item);
  std::string getStringForDisplayNumeric(DataDescription &item);
  std::string getStringForDisplayNonNumeric(DataDescription &item);
  std::string getStringForDisplayAlphaNumericEdited(DataDescription &item);
  std::string getStringForDisplayNumericEdited(DataDescription &item);
  std::string getStringForPacked(DataDescription &item);
  std::string getStringForDisplay1(DataDescription &item);

private:
  void emitSimple(InitializeStatement *stmt);
  bool emitReferenceModified(IdentifierExpression *id,
                             InitializeStatement *stmt);
  bool emitLarge(IdentifierExpression *id, DataDescription &item,
                 SubscriptModifier *subs);
  void emitReplacing(InitializeStatement *stmt);
  void exceptWalk(DataDescription *item, SubscriptModifier *subs,
                  SubscriptModifier *loop, llvm::GlobalVariable *image,
                  llvm::Value *base, std::size_t depth);
  void replacingWalk(DataDescription *item, InitializeStatement *stmt,
                     SubscriptModifier *subs, SubscriptModifier *loop,
                     std::size_t depth);
  void replacingLeaf(DataDescription *item, InitializeStatement *stmt,
                     SubscriptModifier *subs, SubscriptModifier *loop);
  void emitLoop(DataDescription *table, SubscriptModifier *subs,
                SubscriptModifier *loop, const char *suffix,
                const std::string &prefix,
                const std::function<void(SubscriptModifier *,
                                         SubscriptModifier *)> &body);

  void mark(DataDescription &item);
  llvm::Constant *bytes(const std::string &s);
  std::string groupBytes(DataDescription &item);

  InitializeStatement *CurrStmt;
};

} // namespace qmcob

#endif
