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

// Stores `v` (of `width` bytes) big-endian at a byte offset of `base`.
void storeBigEndian(Value *base, int offset, int width, Value *v,
                    const std::string &name) {
  IRBuilder<> b = builder();
  Value *p = b.CreateInBoundsGEP(pointeeOf(base), base,
                                 {b.getInt32(0), b.getInt32(offset)},
                                 name + ".ptr");
  Type *ty = b.getIntNTy(8 * width);
  if (v->getType() != ty)
    v = b.CreateSExtOrTrunc(v, ty);
  if (width == 2)
    v = llvmBswapi16().callFunc({v});
  else if (width == 4)
    v = llvmBswapi32().callFunc({v});
  else if (width == 8)
    v = llvmBswapi64().callFunc({v});
  IRBuilder<> s = builder();
  s.CreateAlignedStore(v, s.CreateBitCast(p, PointerType::getUnqual(ty)),
                       MaybeAlign(1));
}

void storeBigEndian(Value *base, int offset, int width, long v,
                    const std::string &name) {
  storeBigEndian(base, offset, width,
                 ConstantInt::get(IntegerType::get(getCtx(), 8 * width), v),
                 name);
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
  std::vector<FileDescription *> files;
  auto collect = [&](SortIO *io) {
    size_t n = 0;
    if (io && io->getType() == SIO_FILES)
      for (IdentListIt it = io->getFileNameListBegin(),
                       end = io->getFileNameListEnd();
           it != end; ++it, ++n)
        files.push_back(cast<FileIdentifierExpression>(*it)->getFileDescription());
    return static_cast<int>(n);
  };
  int use = collect(input), give = collect(output);
  fcd->setUseFiles(use);
  fcd->setGiveFiles(give);
  if (files.empty())
    return;
  Type *ty = ArrayType::get(i8PtrTy(), files.size());
  AllocaInst *array = emitEntryAlloca(ty, 8, "tmp_file_def_array");
  for (size_t k = 0; k < files.size(); ++k) {
    QmcobFcd *f = fcdOf(files[k]);
    if (!f)
      return;
    Value *p = emitBitCast(f->getValue(), i8PtrTy());
    IRBuilder<> b = builder();
    Value *elem = b.CreateInBoundsGEP(
        ty, array, {b.getInt32(0), b.getInt32(static_cast<unsigned>(k))},
        "tmp_def_array_elem.ptr");
    b.CreateAlignedStore(p, elem, MaybeAlign(8));
  }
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
  Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), length);
  AllocaInst *block = emitEntryAlloca(ty, 1, "temp_key_def_array");
  llvmMemseti32().callFunc({emitBitCast(block, i8PtrTy()),
                            ConstantInt::get(Type::getInt8Ty(getCtx()), 0),
                            constI32(length), constI32(1),
                            ConstantInt::getFalse(getCtx())});
  storeBigEndian(block, 0, 2, length, ".key_len");
  storeBigEndian(block, 6, 2, 1L, ".key_num");
  storeBigEndian(block, 14, 2, n, ".ent_count");
  storeBigEndian(block, 16, 2, 30L, ".ent_offset");
  for (int i = 0; i < n; ++i) {
    auto *id = dyn_cast<DataIdentifierExpression>(items[i].first);
    QM_ASSERT(id != nullptr, "idExpr != __null");
    DataDescription *desc = id->getDataDescription();
    QM_ASSERT(desc, "NULL Reference");
    int at = 30 + 10 * i;
    int flags = (duplicates ? 128 : 0) |
                (items[i].second == SKY_DESCENDING ? 64 : 0);
    storeBigEndian(block, at, 1, flags, ".flag1");
    storeBigEndian(block, at + 1, 1, sortComponentType(desc), ".flag2");
    Value *offset =
        CGExpr().getOffsetOfDataDescription(desc, id->getSubscriptMod());
    if (!offset)
      return;
    storeBigEndian(block, at + 2, 4, offset, ".offset");
    storeBigEndian(block, at + 6, 4, static_cast<long>(desc->getAllocSize()),
                   ".length");
  }
  sortFile->getQmcobFcd()->setKeyDefPointerX(block);
}

// After the sort handler's SORT or MERGE: a failure it met on a USING or
// GIVING file is reported on that file, the first one whose status is an
// error (the handler stops at it; those before it it has closed again),
// unless the sort file has a FILE STATUS item that takes it.
void CGStmtFileIO::updateSortStatus(FileDescription *sortFile, SortIO *input,
                                    SortIO *output) {
  ParaFileControl *fc = controlOf(sortFile);
  ClauseStatus *status = fc ? fc->getStatus() : nullptr;
  std::vector<std::pair<FileDescription *, const char *>> files;
  for (auto io : {std::make_pair(input, "USING"), std::make_pair(output, "GIVING")})
    if (io.first && io.first->getType() == SIO_FILES)
      for (IdentListIt it = io.first->getFileNameListBegin(),
                       end = io.first->getFileNameListEnd();
           it != end; ++it)
        files.push_back(
            {cast<FileIdentifierExpression>(*it)->getFileDescription(),
             io.second});
  if (files.empty() || (status && status->getStatus_1())) {
    updateFileStatus(sortFile);
    return;
  }
  BasicBlock *failed = blockAfter("qmdummy_sort_failed");
  BasicBlock *done = blockAfter("qmdummy_sort_checked", failed);
  builder().CreateCondBr(checkStatusError(sortFile->getQmcobFcd()), failed, done);
  setCurrent(failed);
  std::string sortName = sortFile->getFileName()->getWordData();
  for (auto &f : files) {
    QmcobFcd *fcd = fcdOf(f.first);
    if (!fcd)
      return;
    Value *error = checkStatusError(fcd);
    BasicBlock *then = blockAfter("qmdummy_sort_file_failed");
    BasicBlock *els = blockAfter("qmdummy_sort_file_ok", then);
    builder().CreateCondBr(error, then, els);
    setCurrent(then);
    CGStmtStop().emitAbnormalEnd("on file " +
                                     f.first->getFileName()->getWordData() +
                                     ", a " + f.second + " file of " + sortName,
                                 emitFcdValue(fcd));
    setCurrent(els);
  }
  builder().CreateBr(done);
  setCurrent(done);
  updateFileStatus(sortFile);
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
  updateFileStatus(file);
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
