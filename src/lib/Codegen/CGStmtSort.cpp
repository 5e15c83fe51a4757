// SORT, MERGE, RELEASE and RETURN: the sort file's control block (the USING
// and GIVING files, the collating sequence, the key definition block) and
// the calls of the sort handler.
#include "Codegen/CGStmtFileIO.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "CGStmtFileIOUtil.h"
#include "Codegen/CGStmtSet.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/IRBuilder.h"

#include <vector>

using namespace llvm;

namespace qmcob {

using namespace fileio;

namespace {

// The sort handler's operation codes (after the common prefix byte).
enum : unsigned char {
  SortOpPrefix = 0xFA,
  SortOpStartSort = 0x01,
  SortOpStartMerge = 0x40,
  SortOpEndInput = 0x10,
  SortOpEnd = 0x88,
  SortOpRelease = 0xF3,
  SortOpReturn = 0xF5,
};

// The USING files, then the GIVING files, each with its phrase's name.
std::vector<std::pair<FileDescription *, const char *>>
sortFiles(SortIO *input, SortIO *output) {
  std::vector<std::pair<FileDescription *, const char *>> files;
  for (auto io : {std::make_pair(input, "USING"), std::make_pair(output, "GIVING")})
    if (io.first && io.first->getType() == SIO_FILES)
      for (IdentListIt it = io.first->getFileNameListBegin(),
                       end = io.first->getFileNameListEnd();
           it != end; ++it)
        files.push_back(
            {cast<FileIdentifierExpression>(*it)->getFileDescription(),
             io.second});
  return files;
}

// An array of i8* as the module's shared constant when every element is a
// constant (the control blocks and texts are), else filled on the stack.
Value *pointerArray(const std::vector<Value *> &elems, const char *name) {
  auto *ty = ArrayType::get(i8PtrTy(), elems.size());
  std::vector<Constant *> consts;
  for (Value *v : elems)
    if (auto *c = dyn_cast<Constant>(v))
      consts.push_back(c);
  if (consts.size() == elems.size())
    return LiteralPool::getLiteralPool()->declareConstant(
        ConstantArray::get(ty, consts), name);
  AllocaInst *array = emitEntryAlloca(ty, 8, name);
  for (size_t k = 0; k < elems.size(); ++k) {
    IRBuilder<> b = builder();
    Value *elem = b.CreateInBoundsGEP(
        ty, array, {b.getInt32(0), b.getInt32(static_cast<unsigned>(k))});
    b.CreateAlignedStore(elems[k], elem, MaybeAlign(8));
  }
  return array;
}

// The control blocks of the USING and GIVING files followed by the sort
// file's, as the sort handler and the status check after it read them.
// Null after an internal error.
Value *sortFileArray(FileDescription *sortFile,
                     const std::vector<std::pair<FileDescription *, const char *>> &files) {
  std::vector<Value *> blocks;
  for (auto &f : files) {
    QmcobFcd *fcd = f.first->getQmcobFcd();
    if (!fcd) {
      codegenInternalError("a file statement names a file without control block");
      return nullptr;
    }
    blocks.push_back(emitBitCast(fcd->getValue(), i8PtrTy()));
  }
  blocks.push_back(emitBitCast(sortFile->getQmcobFcd()->getValue(), i8PtrTy()));
  return pointerArray(blocks, "sort_files");
}

// Writes `v` big-endian in `width` bytes at `at`.
void putBigEndian(std::vector<uint8_t> &bytes, int at, int width,
                  std::uint64_t v) {
  for (int i = width - 1; i >= 0; --i, v >>= 8)
    bytes[at + i] = static_cast<uint8_t>(v);
}

// The component type of a sort key item. Beside the types of file keys, a
// zoned item with a trailing separate sign (4) and internal floating-point
// items (5 for COMP-1, 6 for COMP-2) have types of their own, so that the
// sort handler orders them by value rather than by their bytes.
int sortComponentType(DataDescription *d) {
  UsageType usage = d->getUsageType();
  if (usage == USAGE_COMP1)
    return 5;
  if (usage == USAGE_COMP2)
    return 6;
  if (d->getDataCategory() != DC_NUMERIC)
    return 1;
  bool isSigned = d->getPicture() && d->getPicture()->isSigned();
  if (usage == USAGE_DISPLAY || usage == USAGE_NONE) {
    ClauseSign *sign = d->getSign();
    if (sign && sign->isLeading())
      return sign->isSeperate() ? 3 : 2;
    if (sign && sign->isSeperate())
      return 4;
    return 128 + (isSigned ? 64 : 0);
  }
  int type = 128 + 32 + (isSigned ? 64 : 0);
  switch (usage) {
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return type + 1;
  case USAGE_COMP:
    return type + 2;
  case USAGE_COMP5:
    return type + 3;
  default:
    return type;
  }
}

} // namespace

void CGStmtFileIO::callVEXTSM(QmcobFcd *fcd, const unsigned char *code) {
  Value *op = emitOpcodeValue(code);
  IRBuilder<> b = builder();
  Value *block = b.CreateInBoundsGEP(pointeeOf(fcd->getValue()), fcd->getValue(),
                                     {b.getInt32(0), b.getInt32(0)}, "fcd.ptr");
  QmcobVEXTSM().callFunc({op, emitBitCast(block, i8PtrTy())});
}

void CGStmtFileIO::setUseGiveFilesInfo(FileDescription *sortFile,
                                       SortIO *input, SortIO *output) {
  QmcobFcd *fcd = sortFile->getQmcobFcd();
  auto count = [](SortIO *io) {
    return io && io->getType() == SIO_FILES
               ? static_cast<int>(io->getFileNameListSize())
               : 0;
  };
  fcd->setUseFiles(count(input));
  fcd->setGiveFiles(count(output));
  auto files = sortFiles(input, output);
  if (files.empty())
    return;
  if (Value *array = sortFileArray(sortFile, files))
    fcd->setFileDefPointerX(array);
}

void CGStmtFileIO::setCollatingSequence(FileDescription *sortFile,
                                        Word *alphabetName) {
  std::string name =
      alphabetName ? "special_names_alphabet_" + alphabetName->getWordData()
                   : getTop()->getCollatingSequenceName();
  Value *table = getTop()->lookupSymbol(name, true, nullptr);
  QM_ASSERT(table, "No collating sequence defined.");
  sortFile->getQmcobFcd()->setCollatingSeqPointerX(table);
}

// The key definition block: its length, one key of n components, and a
// component per key item (flags, type, offset and length in the record),
// the numbers big-endian. The module's shared constant when the offsets
// are constants, else filled on the stack.
void CGStmtFileIO::setKeyDefBlock(FileDescription *sortFile,
                                  SrtKeyListIt begin, SrtKeyListIt end,
                                  bool duplicates) {
  std::vector<std::pair<Expression *, SortKeyType>> items;
  for (SrtKeyListIt k = begin; k != end; ++k)
    for (ExprListIt it = (*k)->getKeyNameListBegin(),
                    last = (*k)->getKeyNameListEnd();
         it != last; ++it)
      items.emplace_back(*it, (*k)->getType());
  int n = static_cast<int>(items.size());
  int length = 14 + 16 + 10 * n;
  std::vector<uint8_t> bytes(length, 0);
  putBigEndian(bytes, 0, 2, length);
  putBigEndian(bytes, 6, 2, 1);
  putBigEndian(bytes, 14, 2, n);
  putBigEndian(bytes, 16, 2, 30);
  std::vector<std::pair<int, Value *>> offsets; // those known at run time
  for (int i = 0; i < n; ++i) {
    auto *id = dyn_cast<DataIdentifierExpression>(items[i].first);
    QM_ASSERT(id != nullptr, "idExpr != __null");
    DataDescription *desc = id->getDataDescription();
    QM_ASSERT(desc, "NULL Reference");
    int at = 30 + 10 * i;
    bytes[at] = (duplicates ? 128 : 0) |
                (items[i].second == SKY_DESCENDING ? 64 : 0);
    bytes[at + 1] = static_cast<uint8_t>(sortComponentType(desc));
    Value *offset =
        CGExpr().getOffsetOfDataDescription(desc, id->getSubscriptMod());
    if (!offset)
      return;
    if (auto *c = dyn_cast<ConstantInt>(offset))
      putBigEndian(bytes, at + 2, 4, c->getZExtValue());
    else
      offsets.emplace_back(at + 2, offset);
    putBigEndian(bytes, at + 6, 4, desc->getAllocSize());
  }
  Constant *image = ConstantDataArray::get(getCtx(), bytes);
  Value *block;
  if (offsets.empty()) {
    block = LiteralPool::getLiteralPool()->declareConstant(image, "sort_keys");
  } else {
    block = emitEntryAlloca(image->getType(), 1, "temp_key_def_array");
    IRBuilder<> b = builder();
    b.CreateAlignedStore(image, block, MaybeAlign(1));
    for (auto &o : offsets) {
      Value *p = b.CreateInBoundsGEP(image->getType(), block,
                                     {b.getInt32(0), b.getInt32(o.first)});
      Value *v = b.CreateSExtOrTrunc(o.second, b.getInt32Ty());
      b.CreateAlignedStore(llvmBswapi32().callFunc({v}),
                           b.CreateBitCast(p, PointerType::getUnqual(b.getInt32Ty())),
                           MaybeAlign(1));
    }
  }
  sortFile->getQmcobFcd()->setKeyDefPointerX(block);
}

// After the sort handler's SORT or MERGE: a failure it met on a USING or
// GIVING file is reported on that file, the first one whose status is an
// error (the handler stops at it; those before it it has closed again),
// unless the sort file has a FILE STATUS item that takes it. The runtime
// checks the statuses and ends the program through the program's abnormal
// end with the message of that file. With `sortFileOnly` only the sort
// file's status counts, as after the last call of a MERGE.
void CGStmtFileIO::updateSortStatus(FileDescription *sortFile, SortIO *input,
                                    SortIO *output, bool sortFileOnly) {
  ParaFileControl *fc = controlOf(sortFile);
  ClauseStatus *status = fc ? fc->getStatus() : nullptr;
  auto files = sortFiles(input, output);
  if (files.empty() || (status && status->getStatus_1())) {
    updateFileStatus(sortFile);
    return;
  }
  Value *blocks = sortFileArray(sortFile, files);
  if (!blocks)
    return;
  std::string sortName = sortFile->getFileName()->getWordData();
  LiteralPool *pool = LiteralPool::getLiteralPool();
  std::vector<Value *> causes;
  for (auto &f : files)
    causes.push_back(pool->lookup("on file " +
                                  f.first->getFileName()->getWordData() +
                                  ", a " + f.second + " file of " + sortName +
                                  '\0'));
  causes.push_back(
      pool->lookup("on file " + sortName + ", which has no FILE STATUS item" +
                   '\0'));
  Value *texts = pointerArray(causes, "sort_causes");
  int n = static_cast<int>(files.size());
  int from = sortFileOnly ? n : 0;
  auto element = [&](Value *array) {
    Type *ty = ArrayType::get(i8PtrTy(), n + 1);
    return emitBitCast(builder().CreateInBoundsGEP(
                           ty, array, {builder().getInt32(0), builder().getInt32(from)}),
                       i8PtrTy());
  };
  QmcobSortCheck().callFunc(
      {element(blocks), element(texts), constI32(n - from),
       emitBitCast(CGStmtStop().abnormalEndFunction(), i8PtrTy())});
}

void CGStmtFileIO::emitStmtSort(SortStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const unsigned char Start[3] = {SortOpPrefix, SortOpStartSort, 0},
                             EndInput[3] = {SortOpPrefix, SortOpEndInput, 0},
                             End[3] = {SortOpPrefix, SortOpEnd, 0};
  setUseGiveFilesInfo(file, stmt->getInput(), stmt->getOutput());
  setCollatingSequence(file, stmt->getSeqAlphaName());
  if (stmt->getKeyListSize())
    setKeyDefBlock(file, stmt->getKeyListBegin(), stmt->getKeyListEnd(),
                   stmt->getIsDuplicates());
  if (hasCodegenError())
    return;
  callVEXTSM(fcd, Start);
  // A SORT USING ... GIVING does all its work here: its failures must not
  // pass unseen.
  updateSortStatus(file, stmt->getInput(), stmt->getOutput());
  CFGBlock *s = getTop()->getCurrentCFGBlock();
  CFGBlock *afterInput = s->getElseBlock();
  QM_ASSERT(afterInput && afterInput->getElseBlock(), "SORT without its blocks");
  builder().CreateBr(
      (s->getThenBlock() ? s->getThenBlock() : afterInput)->getLLVMBlock());
  setCurrent(afterInput->getLLVMBlock());
  if (stmt->getInput() && stmt->getInput()->getType() == SIO_PROCEDURE) {
    callVEXTSM(fcd, EndInput);
    updateFileStatus(file);
  }
  builder().CreateBr(afterInput->getThenBlock()->getLLVMBlock());
  CFGBlock *start = afterInput->getElseBlock();
  setCurrent(start->getLLVMBlock());
  if (stmt->getOutput() && stmt->getOutput()->getType() == SIO_PROCEDURE) {
    callVEXTSM(fcd, End);
    updateFileStatus(file);
  }
  builder().CreateBr(start->getThenBlock()->getLLVMBlock());
}

void CGStmtFileIO::emitStmtMerge(MergeStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const unsigned char Start[3] = {SortOpPrefix, SortOpStartMerge, 0},
                             EndInput[3] = {SortOpPrefix, SortOpEndInput, 0},
                             End[3] = {SortOpPrefix, SortOpEnd, 0};
  setUseGiveFilesInfo(file, stmt->getInput(), stmt->getOutput());
  setCollatingSequence(file, stmt->getSeqAlphaName());
  if (stmt->getKeySeqSize())
    setKeyDefBlock(file, stmt->getKeySeqBegin(), stmt->getKeySeqEnd(), false);
  if (hasCodegenError())
    return;
  callVEXTSM(fcd, Start);
  updateSortStatus(file, stmt->getInput(), stmt->getOutput());
  // A MERGE opens and reads its USING files here.
  callVEXTSM(fcd, EndInput);
  updateSortStatus(file, stmt->getInput(), stmt->getOutput());
  CFGBlock *s = getTop()->getCurrentCFGBlock();
  CFGBlock *start = s->getElseBlock();
  QM_ASSERT(s->getThenBlock() && start && start->getThenBlock(),
            "MERGE without its blocks");
  builder().CreateBr(s->getThenBlock()->getLLVMBlock());
  setCurrent(start->getLLVMBlock());
  callVEXTSM(fcd, End);
  updateSortStatus(file, stmt->getInput(), stmt->getOutput(), true);
  builder().CreateBr(start->getThenBlock()->getLLVMBlock());
}

void CGStmtFileIO::emitStmtRelease(ReleaseStatement *stmt) {
  FileDescription *file = fileOfRecord(stmt->getRecordName());
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  if (IdentifierExpression *from = stmt->getFromIdentifier())
    CGStmtSet::emitImpliedMove(from, stmt->getRecordName());
  recordLengthIn(file, fcd, descOf(stmt->getRecordName()));
  if (hasCodegenError())
    return;
  static const unsigned char Release[3] = {SortOpPrefix, SortOpRelease, 0};
  callVEXTSM(fcd, Release);
  updateFileStatus(file);
}

void CGStmtFileIO::emitStmtReturn(ReturnStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const unsigned char Return[3] = {SortOpPrefix, SortOpReturn, 0};
  callVEXTSM(fcd, Return);
  recordLengthOut(file, fcd);
  updateFileStatus(file);
  if (IdentifierExpression *into = stmt->getIntoIdentifier())
    if (file->getRecordDescSize())
      moveIntoOnSuccess(
          fcd, (*file->getDataRecordDescBegin())->createExpression(nullptr),
          into);
  size_t n = stmt->getEndHandlerSize();
  if (stmt->getIsDeclaratives()) {
    dispatch(true, 2, fcd, ExcpListIt(), 0, EXT_AT_END);
    return;
  }
  if (n)
    emitAtEndException(getTop()->getCurrentCFGBlock(), fcd);
}

} // namespace qmcob
