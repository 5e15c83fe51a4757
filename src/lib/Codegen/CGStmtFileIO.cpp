// Record-file and sort statements: the stores into the file control block,
// the handler call with its operation code, the FILE STATUS update and the
// branches of the exception phrases.
#include "Codegen/CGStmtFileIO.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/CGStmtSet.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"

#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// A builder appending to the current block.
IRBuilder<> builder() { return IRBuilder<>(currentBlock()); }

// A new block placed right after the current one (after `after` if given).
BasicBlock *blockAfter(const char *name, BasicBlock *after = nullptr) {
  BasicBlock *cur = after ? after : currentBlock();
  return BasicBlock::Create(getCtx(), name, cur->getParent(),
                            cur->getNextNode());
}

void setCurrent(BasicBlock *bb) { getTop()->setCurrentBlock(bb); }

ParaFileControl *controlOf(FileDescription *file) {
  return file->getFileControl();
}

FileOrganizationType organizationOf(FileDescription *file) {
  ParaFileControl *fc = controlOf(file);
  FileOrganizationType org = fc ? fc->getOrganizationType() : FOT_SEQUENTIAL;
  return org == FOT_NONE ? FOT_SEQUENTIAL : org;
}

FileAccessModeType accessOf(FileDescription *file) {
  ParaFileControl *fc = controlOf(file);
  FileAccessModeType a =
      fc && fc->getAccess() ? fc->getAccess()->getType() : FAM_SEQUENTIAL;
  return a == FAM_NONE ? FAM_SEQUENTIAL : a;
}

bool randomOrDynamic(FileDescription *file) {
  return accessOf(file) == FAM_RANDOM || accessOf(file) == FAM_DYNAMIC;
}

// The data description of a record name or other data identifier.
DataDescription *descOf(Expression *e) {
  auto *id = dyn_cast_or_null<IdentifierExpression>(e);
  return id ? id->getDataDescription() : nullptr;
}

// The file whose record the identifier names.
FileDescription *fileOfRecord(IdentifierExpression *record) {
  DataDescription *d = descOf(record);
  if (!d)
    return nullptr;
  if (FileDescription *f = d->getFileDescription())
    return f;
  DataDescription *root = d->getRootDesc();
  return root ? root->getFileDescription() : nullptr;
}

// The evaluated value of an expression, loaded when it came as an address.
Value *valueOf(CGExpr &e, Expression *expr) {
  Value *v = e.evaluateExpr(expr);
  if (!v)
    return nullptr;
  if (Value *loaded = e.loadExpr(v, expr))
    return loaded;
  return v;
}

// A value as an integer of the control block: character strings are made
// numeric, decimal numbers binary. Null after an internal error.
Value *integerOf(CGExpr &e, Value *v, int bits) {
  if (!v)
    return nullptr;
  if (e.getStorageType() == EVS_STRING) {
    CGExpr num;
    v = num.conversionExprToNumeric(v, e, nullptr);
    e = num;
  }
  if (v && e.getStorageType() == EVS_BIGNUM) {
    CGExpr bin;
    v = bin.conversionExprDecNumberToBinary(v, e, bits);
    e = bin;
  }
  if (!v || !v->getType()->isIntegerTy()) {
    codegenInternalError("a file control value that is not a binary integer "
                         "is not supported");
    return nullptr;
  }
  return v;
}

// An evaluation record of a binary value that a control-block field gives.
CGExpr binaryRecord(unsigned digits, EvalStorageType storage) {
  CGExpr r;
  r.setDataCategory(DC_NUMERIC);
  r.setStorageType(storage);
  r.setDigitNum(digits);
  r.setScale(0);
  r.setSigned(false);
  return r;
}

Value *nameLiteral(const std::string &name) {
  return LiteralPool::getLiteralPool()->lookup(name + std::string(1, '\0'));
}

std::string programName() {
  CFGFunc *f = getTop()->getCurrentCFGFunction();
  return f ? f->getName() : std::string();
}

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

// The INTO move of READ and RETURN, made only when a record was read (the
// first status character is 0): at the end of the file or after an error the
// INTO item keeps its contents.
void moveIntoOnSuccess(QmcobFcd *fcd, Expression *record,
                       IdentifierExpression *into) {
  Value *s1 = fcd->getStatus1();
  BasicBlock *then = blockAfter("qmdummy_into_then");
  BasicBlock *end = blockAfter("qmdummy_into_end", then);
  IRBuilder<> b = builder();
  b.CreateCondBr(b.CreateICmpEQ(s1, b.getInt8('0')), then, end);
  setCurrent(then);
  CGStmtSet::emitImpliedMove(record, into);
  builder().CreateBr(end);
  setCurrent(end);
}

// A value made 16 bits wide, as the LINAGE counters and the line count hold.
Value *to16(Value *v) {
  return builder().CreateSExtOrTrunc(v, Type::getInt16Ty(getCtx()));
}

Value *const16(int v) {
  return ConstantInt::get(Type::getInt16Ty(getCtx()), v);
}

// One of the six LINAGE counters of a file (made with the file's storage).
Value *linageVar(FileDescription *file, const char *prefix) {
  Value *v = getTop()->lookupSymbol(prefix + fileStorageName(file), true,
                                    nullptr);
  QM_ASSERT(v, "a LINAGE counter without its global");
  return v;
}

Value *loadLinage(FileDescription *file, const char *prefix) {
  return builder().CreateAlignedLoad(Type::getInt16Ty(getCtx()),
                                     linageVar(file, prefix), MaybeAlign(2),
                                     prefix);
}

void storeLinage(FileDescription *file, const char *prefix, Value *v) {
  builder().CreateAlignedStore(to16(v), linageVar(file, prefix), MaybeAlign(2));
}

// The file's LINAGE-COUNTER item receives a 16-bit counter value.
void moveToLinageCounter(FileDescription *file, Value *v) {
  DataDescription *item = file->getLineageCounter();
  if (!item)
    return;
  CGExpr rec = binaryRecord(18, EVS_INT16);
  CGStmtMove().assignElem(v, rec, item->createExpression(nullptr), MR_NONE);
}

// Stores the current value of one part of the LINAGE clause in its counter.
void resetLinagePart(FileDescription *file, Expression *part,
                     const char *prefix) {
  if (!part)
    return;
  CGExpr e;
  if (Value *v = integerOf(e, valueOf(e, part), 16))
    storeLinage(file, prefix, v);
}

// The second FILE STATUS item, a 6-byte group, is the feedback area of the
// mainframe convention: a 2-byte binary return code (0 success, 8 a logical
// failure, 12 a permanent or implementor-defined error), then the function
// code and the feedback code, 0 here since the handler reports nothing finer.
void storeStatusFeedback(QmcobFcd *fcd, IdentifierExpression *item) {
  Value *addr = CGExpr().getAddressOfExpr(item);
  if (!addr)
    return;
  Value *area = emitBitCast(addr, i8PtrTy());
  llvmMemseti32().callFunc({area, ConstantInt::get(Type::getInt8Ty(getCtx()), 0),
                            constI32(6), constI32(1),
                            ConstantInt::getFalse(getCtx())});
  Value *s1 = fcd->getStatus1();
  IRBuilder<> b = builder();
  Value *hard = b.CreateOr(b.CreateICmpEQ(s1, b.getInt8('3')),
                           b.CreateICmpEQ(s1, b.getInt8('9')));
  Value *rc = b.CreateSelect(b.CreateICmpEQ(s1, b.getInt8('0')), const16(0),
                             b.CreateSelect(hard, const16(12), const16(8)));
  rc = llvmBswapi16().callFunc({rc});
  IRBuilder<> st = builder();
  st.CreateAlignedStore(
      rc, st.CreateBitCast(area, PointerType::getUnqual(st.getInt16Ty())),
      MaybeAlign(1));
}

} // namespace

// ---- the handler call ------------------------------------------------------

QmcobFcd *CGStmtFileIO::fcdOf(FileDescription *file) {
  QmcobFcd *fcd = file ? file->getQmcobFcd() : nullptr;
  if (!fcd)
    codegenInternalError("a file statement names a file without control block");
  return fcd;
}

Value *CGStmtFileIO::emitFcdValue(QmcobFcd *fcd) {
  return fcd->getStatus1Addr();
}

Value *CGStmtFileIO::emitOpcodeValue(const unsigned char *code) {
  LLVMContext &ctx = getCtx();
  Type *ty = ArrayType::get(Type::getInt8Ty(ctx), 3);
  AllocaInst *slot = emitEntryAlloca(ty, 1, "opcode");
  for (unsigned i = 0; i < 3; ++i) {
    IRBuilder<> b = builder();
    Value *p = b.CreateInBoundsGEP(ty, slot, {b.getInt32(0), b.getInt32(i)},
                                   "opcode.ptr");
    b.CreateAlignedStore(b.getInt8(code[i]), p, MaybeAlign(1));
  }
  return emitBitCast(slot, i8PtrTy());
}

void CGStmtFileIO::callVEXTFH(Value *fcd, Value *opcode) {
  QmcobVEXTFH().callFunc({opcode, fcd});
}

void CGStmtFileIO::callFcdHandler(QmcobFcd *fcd, bool open, int mode) {
  QmcobFcdHandler().callFunc({constI32(open ? 1 : 2), emitFcdValue(fcd),
                              constI32(mode), nameLiteral(programName())});
}

void CGStmtFileIO::emitFcdHandler(QmcobFcd *fcd, bool open, int mode) {
  if (!open) {
    callFcdHandler(fcd, false, mode);
    return;
  }
  Value *error = checkStatusError(fcd);
  BasicBlock *then = blockAfter("qmdummy_status_check_then");
  BasicBlock *els = blockAfter("qmdummy_status_check_else");
  builder().CreateCondBr(error, then, els);
  setCurrent(els);
  callFcdHandler(fcd, true, mode);
  builder().CreateBr(then);
  setCurrent(then);
}

Value *CGStmtFileIO::checkStatusError(QmcobFcd *fcd) {
  Value *s1 = fcd->getStatus1();
  Value *s2 = fcd->getStatus2();
  IRBuilder<> b = builder();
  Value *three = b.CreateICmpEQ(s1, b.getInt8('3'));
  Value *four = b.CreateICmpEQ(s1, b.getInt8('4'));
  Value *nine = b.CreateAnd(b.CreateICmpEQ(s1, b.getInt8('9')),
                            b.CreateICmpEQ(s2, b.getInt8('9')));
  return b.CreateOr(b.CreateOr(three, four), nine);
}

void CGStmtFileIO::exitProgramAccordingToStatus(QmcobFcd *fcd,
                                                const std::string &file) {
  Value *error = checkStatusError(fcd);
  BasicBlock *then = blockAfter("qmdummy_status_check_then");
  BasicBlock *els = blockAfter("qmdummy_status_check_else", then);
  builder().CreateCondBr(error, then, els);
  setCurrent(then);
  CGStmtStop().emitAbnormalEnd(
      "on file " + file + ", which has no FILE STATUS item",
      emitFcdValue(fcd));
  setCurrent(els);
}

void CGStmtFileIO::updateFileStatus(FileDescription *file) {
  QmcobFcd *fcd = file->getQmcobFcd();
  ParaFileControl *fc = controlOf(file);
  ClauseStatus *status = fc ? fc->getStatus() : nullptr;
  if (!status || !status->getStatus_1()) {
    exitProgramAccordingToStatus(fcd, file->getFileName()->getWordData());
    return;
  }
  // The two status characters move as an alphanumeric value of length 2.
  auto moveBytes = [&](Value *from, IdentifierExpression *to) {
    CGExpr rec;
    rec.setDataCategory(DC_ALPHANUMERIC);
    rec.setStorageType(EVS_STRING);
    rec.setStrlen(constI32(2));
    CGStmtMove().assignElem(from, rec, to, MR_NONE);
  };
  moveBytes(fcd->getStatus1Addr(), status->getStatus_1());
  if (status->getStatus_2())
    storeStatusFeedback(fcd, status->getStatus_2());
}

void CGStmtFileIO::callHandler(FileDescription *file, QmcobFcd *fcd,
                               unsigned char code, Value *runtimeCode) {
  const unsigned char op[3] = {0xFA, code, 0};
  Value *block = emitFcdValue(fcd);
  Value *opcode = emitOpcodeValue(op);
  if (runtimeCode) {
    IRBuilder<> b = builder();
    b.CreateAlignedStore(
        runtimeCode,
        b.CreateInBoundsGEP(Type::getInt8Ty(getCtx()), opcode, b.getInt32(1)),
        MaybeAlign(1));
  }
  callVEXTFH(block, opcode);
  updateFileStatus(file);
}

// ---- OPEN and CLOSE --------------------------------------------------------

void CGStmtFileIO::emitStmtOpen(OpenStatement *stmt) {
  for (OpenItemListIt it = stmt->getItemListBegin(),
                      end = stmt->getItemListEnd();
       it != end; ++it)
    for (OpenFileListIt f = (*it)->getFileListBegin(),
                        fe = (*it)->getFileListEnd();
         f != fe; ++f)
      handlingOpenStmt((*f)->getFileDescription(), (*it)->getType(),
                       (*f)->getOption());
}

void CGStmtFileIO::handlingOpenStmt(FileDescription *file, OpenItemType mode,
                                    OpenFileOption option) {
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  bool plain = option == OFO_NONE || option == OFO_PLAIN;
  int code = -1;
  switch (mode) {
  case OIT_INPUT:
    code = plain ? 0x00 : option == OFO_REVERSED ? 0x08 : 0x04;
    break;
  case OIT_OUTPUT:
    code = plain ? 0x01 : option == OFO_NO_REWIND ? 0x05 : -1;
    break;
  case OIT_I_O:
    code = plain ? 0x02 : -1;
    break;
  case OIT_EXTEND:
    code = plain ? 0x03 : -1;
    break;
  default:
    break;
  }
  if (code < 0) {
    codegenInternalError("this OPEN mode and phrase are not supported");
    return;
  }
  if (organizationOf(file) == FOT_RELATIVE)
    fcd->setRelativeKey(1);
  fcd->initializeRecord(file);
  if (ClauseLinage *linage = file->getLinage()) {
    resetLinageCounter(file);
    if (linage->getNumOfLines())
      resetLinagePageBody(file);
    if (linage->getLineAtTop())
      resetLinageTopMargin(file);
    if (linage->getLineAtBottom())
      resetLinageBottomMargin(file);
    if (linage->getWithFootingAt())
      resetLinageFootingLine(file);
  }
  const unsigned char op[3] = {0xFA, static_cast<unsigned char>(code), 0};
  Value *block = emitFcdValue(fcd);
  callVEXTFH(block, emitOpcodeValue(op));
  emitFcdHandler(fcd, true, static_cast<int>(mode));
  updateFileStatus(file);
}

void CGStmtFileIO::emitStmtClose(CloseStatement *stmt) {
  for (CloseFileListIt it = stmt->getCloseFileListBegin(),
                       end = stmt->getCloseFileListEnd();
       it != end; ++it)
    handlingCloseStmt((*it)->getFileDescription(), (*it)->getOption());
}

void CGStmtFileIO::handlingCloseStmt(FileDescription *file,
                                     CloseOption option) {
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const int Codes[] = {0x80, 0x80, 0x84, 0x86, 0x85, 0x82, 0x81};
  if (option > CLO_LOCK) {
    codegenInternalError("this CLOSE phrase is not supported");
    return;
  }
  const unsigned char op[3] = {0xFA, static_cast<unsigned char>(Codes[option]),
                               0};
  Value *block = emitFcdValue(fcd);
  callVEXTFH(block, emitOpcodeValue(op));
  emitFcdHandler(fcd, false, 0);
  updateFileStatus(file);
}

// ---- fields moved between the program and the control block ----------------

void CGStmtFileIO::relativeKeyIn(FileDescription *file, QmcobFcd *fcd) {
  ParaFileControl *fc = controlOf(file);
  ClauseRelativeKey *key = fc ? fc->getRelativeKey() : nullptr;
  if (!key || !key->getDataName()) {
    std::string message = "a relative file read or written at random needs "
                          "a RELATIVE KEY";
    if (fc)
      codegenSourceError(fc, message);
    else
      codegenInternalError(message);
    return;
  }
  CGExpr e;
  Value *v = integerOf(e, valueOf(e, key->getDataName()),
                       fcd->getVersion() == 3 ? 64 : 32);
  if (v)
    fcd->setRelativeKey(v);
}

void CGStmtFileIO::relativeKeyOut(FileDescription *file, QmcobFcd *fcd) {
  ClauseRelativeKey *key = controlOf(file)->getRelativeKey();
  bool big = fcd->getVersion() == 3;
  CGExpr rec = binaryRecord(big ? 19 : 9, big ? EVS_INT64 : EVS_INT32);
  CGStmtMove().assignElem(fcd->getRelativeKey(), rec, key->getDataName(),
                          MR_NONE);
}

void CGStmtFileIO::recordLengthIn(FileDescription *file, QmcobFcd *fcd,
                                  DataDescription *record) {
  ClauseRecord *clause = file->getRecord();
  auto *dep = clause ? dyn_cast_or_null<DataIdentifierExpression>(
                           clause->getDependingOn())
                     : nullptr;
  CGExpr e;
  Value *v = dep ? integerOf(e, valueOf(e, dep), 32)
                 : e.getCurrentSize(record, false);
  if (v)
    fcd->setReclenCurrent(v);
}

void CGStmtFileIO::recordLengthOut(FileDescription *file, QmcobFcd *fcd) {
  ClauseRecord *clause = file->getRecord();
  auto *dep = clause ? dyn_cast_or_null<DataIdentifierExpression>(
                           clause->getDependingOn())
                     : nullptr;
  if (!dep)
    return;
  bool big = fcd->getVersion() == 3;
  CGExpr rec = binaryRecord(big ? 9 : 4, big ? EVS_INT32 : EVS_INT16);
  CGStmtMove().assignElem(fcd->getReclenCurrent(), rec, dep, MR_NONE);
}


// ---- keys ------------------------------------------------------------------

Value *CGStmtFileIO::getKeyId(FileDescription *file, IdentifierExpression *key) {
  DataDescription *desc = descOf(key);
  QM_ASSERT(desc, "readKeyDesc");
  DataDescription *root = desc->getRootDesc();
  if (!root || root->getFileDescription() != file)
    return constI32(65535);
  Value *addr = CGExpr().getAddressOfExpr(key);
  if (!addr)
    return constI32(65535);
  return getKeyIdSub(file, emitBitCast(addr, i8PtrTy()));
}

Value *CGStmtFileIO::getKeyIdSub(FileDescription *file, Value *address) {
  ParaFileControl *fc = controlOf(file);
  if (!fc || (!fc->getRecordKey() && !fc->getAlternateListSize()))
    return constI32(65535);
  std::vector<Value *> args = {
      address, constI32(1 + static_cast<int>(fc->getAlternateListSize()))};
  auto keyAddress = [&](DataIdentifierExpression *item) -> Value * {
    Value *a = item ? CGExpr().getAddressOfExpr(item) : nullptr;
    return a ? emitBitCast(a, i8PtrTy())
             : ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  };
  args.push_back(
      keyAddress(fc->getRecordKey() ? fc->getRecordKey()->getDataName()
                                    : nullptr));
  if (fc->getAlternateListSize())
    for (ClauseAlternateListIt it = fc->getAlternateListBegin(),
                               end = fc->getAlternateListEnd();
         it != end; ++it)
      args.push_back(keyAddress((*it)->getDataName()));
  return QmcobGetFcdKeyId().callFunc(args);
}

// ---- exception phrases -----------------------------------------------------

namespace {
// The targets of a statement's phrases: the then and else blocks, or the end
// block for a phrase that is not written. False when nothing is to branch.
bool phraseTargets(CFGBlock *block, BasicBlock *&onTrue, BasicBlock *&onFalse) {
  if (!block->getThenBlock() && !block->getElseBlock())
    return false;
  CFGBlock *end = block->getEndBlock();
  QM_ASSERT(end, "an exception phrase without end block");
  onTrue = (block->getThenBlock() ? block->getThenBlock() : end)->getLLVMBlock();
  onFalse = (block->getElseBlock() ? block->getElseBlock() : end)->getLLVMBlock();
  return true;
}

void branchOnStatus(CFGBlock *block, QmcobFcd *fcd, char status) {
  BasicBlock *onTrue, *onFalse;
  if (!phraseTargets(block, onTrue, onFalse))
    return;
  Value *s1 = fcd->getStatus1();
  IRBuilder<> b = builder();
  b.CreateCondBr(b.CreateICmpEQ(s1, b.getInt8(status), "compare.status.eq"),
                 onTrue, onFalse);
}
} // namespace

void CGStmtFileIO::emitInvalidKeyException(CFGBlock *block, QmcobFcd *fcd) {
  branchOnStatus(block, fcd, '2');
}

void CGStmtFileIO::emitAtEndException(CFGBlock *block, QmcobFcd *fcd) {
  branchOnStatus(block, fcd, '1');
}

void CGStmtFileIO::emitAtEndOfPageException(CFGBlock *block, QmcobFcd *,
                                            Value *flag) {
  BasicBlock *onTrue, *onFalse;
  if (!phraseTargets(block, onTrue, onFalse))
    return;
  IRBuilder<> b = builder();
  if (flag)
    b.CreateCondBr(flag, onTrue, onFalse);
  else
    b.CreateBr(onFalse);
}

bool CGStmtFileIO::dispatch(bool declaratives, int kind, QmcobFcd *fcd,
                            ExcpListIt begin, size_t count,
                            ExceptionType fallback, Value *flag) {
  CFGBlock *block = getTop()->getCurrentCFGBlock();
  if (declaratives) {
    // The end of a page is no error of the WRITE: a USE declarative is not
    // entered for it (a successful WRITE past the footing would run it).
    emitDeclException(block, fcd, kind, nullptr);
    return true;
  }
  if (!count)
    return true;
  ExceptionType first = (*begin)->getType();
  if (first == EXT_INVALID_KEY)
    emitInvalidKeyException(block, fcd);
  else if (fallback == EXT_END_OF_PAGE)
    emitAtEndOfPageException(block, fcd, flag);
  else if (fallback == EXT_AT_END)
    emitAtEndException(block, fcd);
  else
    emitInvalidKeyException(block, fcd);
  return true;
}

// Whether a USE declarative applies: the at-end or invalid-key class of the
// statement's kind, or an error status (class 3, 4 or 9), which a USE AFTER
// ERROR procedure exists to handle.
Value *CGStmtFileIO::emitDeclCheckException(QmcobFcd *fcd, int kind,
                                            Value *flag) {
  if (kind < 1 || kind > 4)
    return nullptr;
  Value *s1 = fcd->getStatus1();
  IRBuilder<> b = builder();
  Value *atEnd = b.CreateICmpEQ(s1, b.getInt8('1'));
  Value *invalid = b.CreateICmpEQ(s1, b.getInt8('2'));
  Value *cond = kind == 2 ? atEnd : invalid;
  if (kind == 3)
    cond = b.CreateOr(invalid, atEnd);
  if (kind == 4 && flag)
    cond = b.CreateOr(invalid, flag);
  IRBuilder<> c = builder();
  Value *error = c.CreateOr(c.CreateOr(c.CreateICmpEQ(s1, c.getInt8('3')),
                                       c.CreateICmpEQ(s1, c.getInt8('4'))),
                            c.CreateICmpEQ(s1, c.getInt8('9')));
  return c.CreateOr(cond, error);
}

void CGStmtFileIO::emitDeclException(CFGBlock *block, QmcobFcd *fcd, int kind,
                                     Value *flag) {
  CFGBlock *afterCfg = block ? block->getAfterBlock() : nullptr;
  if (!afterCfg)
    afterCfg = block ? block->getSuccessorBlock() : nullptr;
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  ProcedureDivision *proc = unit ? unit->getProcDivision() : nullptr;
  if (!afterCfg || !proc || !proc->getDeclSize()) {
    codegenInternalError("a statement marked for USE declaratives has no "
                         "declaratives or after block");
    return;
  }
  BasicBlock *after = afterCfg->getLLVMBlock();
  Function *fn = currentBlock()->getParent();
  std::vector<Section *> sections;
  for (DclrListIt it = proc->getDeclBegin(), end = proc->getDeclEnd();
       it != end; ++it)
    if ((*it)->getSection())
      sections.push_back((*it)->getSection());
  if (sections.empty())
    return;

  // The runtime's search for the declarative of the file and its open mode.
  IRBuilder<> b0 = builder();
  Value *block0 = b0.CreateInBoundsGEP(pointeeOf(fcd->getValue()), fcd->getValue(),
                                       {b0.getInt32(0), b0.getInt32(0)}, "fcd.ptr");
  std::string file = fcd->getName();
  // The file name: the control block's name without its suffix, and
  // without the number that tells apart files of one name.
  file = file.substr(0, file.find(".qmcob_fcd"));
  file = file.substr(0, file.find('#'));
  auto *found = cast<Int32Var>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
  found->initialize();
  Value *target = QmcobFindDeclAddr().callFunc(
      {emitBitCast(block0, i8PtrTy()), nameLiteral(programName()),
       nameLiteral(file), found->getValue()});
  Value *foundFlag = found->loadValue();
  IRBuilder<> b = builder();
  Value *go = b.CreateAnd(emitDeclCheckException(fcd, kind, flag),
                          b.CreateICmpEQ(foundFlag, ConstantInt::get(foundFlag->getType(), 0)));
  BasicBlock *start = blockAfter("qmdummy_start_exp");
  BasicBlock *then = blockAfter("qmdummy_declarative_then", start);
  BasicBlock *endBB = blockAfter("qmdummy_declarative_end", then);
  builder().CreateCondBr(go, start, after);

  // Inside a declarative entered this way, keep the return address it has.
  Constant *null = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  AllocaInst *backup = emitEntryAlloca(i8PtrTy(), 8, "backupVar");
  new StoreInst(null, backup, false, Align(8), getTop()->getFirstInst());
  // Not null while the statement's declarative runs.
  AllocaInst *entered = emitEntryAlloca(i8PtrTy(), 8, "enteredVar");
  new StoreInst(null, entered, false, Align(8), getTop()->getFirstInst());
  setCurrent(start);
  Value *firstRet = CGStmtPerform::getReturnVariable(sections.front());
  IRBuilder<> s = builder();
  Value *held = s.CreateAlignedLoad(i8PtrTy(), firstRet, MaybeAlign(8));
  s.CreateCondBr(s.CreateIsNotNull(held), then, endBB);
  IRBuilder<> t(then);
  t.CreateAlignedStore(held, backup, MaybeAlign(8));
  t.CreateBr(endBB);

  setCurrent(endBB);
  Value *back = BlockAddress::get(fn, after);
  for (Section *sec : sections)
    builder().CreateAlignedStore(back, CGStmtPerform::getReturnVariable(sec),
                                 MaybeAlign(8));
  builder().CreateAlignedStore(back, entered, MaybeAlign(8));
  IndirectBrInst *jump = IndirectBrInst::Create(target, 4, currentBlock());
  for (BasicBlock &bb : *fn)
    for (Section *sec : sections)
      if (sec->getSectionName() &&
          bb.getName().contains(sec->getSectionName()->getWordData())) {
        jump->addDestination(&bb);
        break;
      }

  // Back in the after block from the declarative: every section gets back
  // what it held before. A statement that entered no declarative leaves the
  // return addresses alone, so that a declarative running it still returns
  // to the statement that entered it.
  IRBuilder<> h(after, after->begin());
  Value *wasEntered = h.CreateIsNotNull(
      h.CreateAlignedLoad(i8PtrTy(), entered, MaybeAlign(8),
                          "declarative_entered"));
  Value *saved = h.CreateAlignedLoad(i8PtrTy(), backup, MaybeAlign(8),
                                     "declarative_backupAddr");
  for (Section *sec : sections) {
    Value *ret = CGStmtPerform::getReturnVariable(sec);
    Value *held = h.CreateAlignedLoad(i8PtrTy(), ret, MaybeAlign(8));
    h.CreateAlignedStore(h.CreateSelect(wasEntered, saved, held), ret,
                         MaybeAlign(8));
  }
  h.CreateAlignedStore(null, backup, MaybeAlign(8));
  h.CreateAlignedStore(null, entered, MaybeAlign(8));
  setCurrent(after);
}

// ---- READ, WRITE, REWRITE, DELETE, START -----------------------------------

void CGStmtFileIO::emitStmtRead(ReadStatement *stmt) {
  FileDescription *file = stmt->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  FileAccessModeType access = accessOf(file);
  bool next = stmt->isNextRecord();
  bool sequential =
      access == FAM_SEQUENTIAL || (access == FAM_DYNAMIC && next);
  unsigned char code = sequential ? 0xF5 : 0xF6;
  FileOrganizationType org = organizationOf(file);
  // A variable-length record area is cleared before the read, except for a
  // keyed read of an indexed file: there it holds the key to look for.
  ClauseRecordingMode *mode = file->getRecordingMode();
  if (mode && mode->getRecordingType() == RMT_V &&
      !(org == FOT_INDEXED && !sequential))
    fcd->initializeRecord(file);
  if (org == FOT_RELATIVE && !sequential)
    relativeKeyIn(file, fcd);
  if (org == FOT_INDEXED) {
    // A random READ without KEY phrase reads by the prime key, also in
    // dynamic access after a START on an alternate key; READ NEXT keeps the
    // key of reference that OPEN or START established.
    if (stmt->getKeyName())
      fcd->setKeyId(getKeyId(file, stmt->getKeyName()));
    else if (!sequential)
      fcd->setKeyId(0);
  }
  if (hasCodegenError())
    return;
  callHandler(file, fcd, code);
  recordLengthOut(file, fcd);
  if (org == FOT_RELATIVE && sequential && controlOf(file)->getRelativeKey())
    relativeKeyOut(file, fcd);
  if (IdentifierExpression *into = stmt->getIntoIdentifier()) {
    DataDescription *largest = nullptr;
    for (DataDescListIt it = file->getDataRecordDescBegin(),
                        end = file->getDataRecordDescEnd();
         it != end; ++it)
      if (!largest || (*it)->getAllocSize() > largest->getAllocSize())
        largest = *it;
    if (largest)
      moveIntoOnSuccess(fcd, largest->createExpression(nullptr), into);
  }
  size_t n = stmt->getErrorListSize();
  dispatch(stmt->getIsDeclaratives(), 3, fcd,
           n ? stmt->getErrorListBegin() : ExcpListIt(), n, EXT_AT_END);
}

Value *CGStmtFileIO::getAdvancingVal(unsigned char code, WriteAdvancing *adv) {
  Type *i16 = Type::getInt16Ty(getCtx());
  if (!adv)
    return ConstantInt::get(i16, 0);
  if (code == 0xE1 || code == 0xE2) {
    if (!adv->getValue())
      return ConstantInt::get(i16, 1);
    CGExpr e;
    return integerOf(e, valueOf(e, adv->getValue()), 16);
  }
  if (code == 0xEC || code == 0xED) {
    SourceUnit *unit = getTop()->getCurrentSourceUnit();
    EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
    ConfigurationSection *config =
        env ? env->getConfigurationSection() : nullptr;
    ParaSpecialNames *special = config ? config->getSpecialNames() : nullptr;
    ClauseEnvName *entry =
        special ? special->findClauseEnvNameByWord(adv->getMnemonicName())
                : nullptr;
    int lines = 0;
    if (entry && entry->getEnvironmentName()) {
      std::string name = entry->getEnvironmentName()->getWordData();
      if (name.size() == 3 && name[0] == 'C' && isdigit(name[1]) &&
          isdigit(name[2])) {
        int channel = (name[1] - '0') * 10 + (name[2] - '0');
        lines = channel >= 1 && channel <= 12 ? channel : 0;
      } else if (name == "CSP") {
        lines = 28;
      } else if (name == "AFP-5A") {
        lines = 31;
      }
    }
    return ConstantInt::get(i16, lines);
  }
  return ConstantInt::get(i16, 0);
}

// ---- LINAGE -----------------------------------------------------------------

void CGStmtFileIO::resetLinageCounter(FileDescription *file) {
  storeLinage(file, "_linage_count_", const16(1));
  moveToLinageCounter(file, const16(1));
}

void CGStmtFileIO::resetLinagePageBody(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getNumOfLines(),
                  "_linage_page_body_");
}

void CGStmtFileIO::resetLinageTopMargin(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getLineAtTop(),
                  "_linage_top_margin_");
}

void CGStmtFileIO::resetLinageBottomMargin(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getLineAtBottom(),
                  "_linage_bottom_margin_");
}

void CGStmtFileIO::resetLinageFootingLine(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getWithFootingAt(),
                  "_linage_footing_line_");
}

// The first WRITE of a new page also moves past the old page's bottom
// margin: counter 1 with the end-page mark set.
void CGStmtFileIO::emitLinageBottomMargin(FileDescription *file) {
  QmcobFcd *fcd = file->getQmcobFcd();
  Value *bottom = loadLinage(file, "_linage_bottom_margin_");
  Value *count = loadLinage(file, "_linage_count_");
  Value *mark = loadLinage(file, "_linage_check_end_page_");
  Value *lc = to16(fcd->getLineCount());
  IRBuilder<> b = builder();
  Value *newPage = b.CreateAnd(b.CreateICmpEQ(count, const16(1)),
                               b.CreateICmpEQ(mark, const16(1)));
  fcd->setLineCounter(b.CreateSelect(newPage, b.CreateAdd(lc, bottom), lc));
}

// The first WRITE of a page moves past the top margin.
void CGStmtFileIO::emitLinageTopMargin(FileDescription *file) {
  QmcobFcd *fcd = file->getQmcobFcd();
  Value *top = loadLinage(file, "_linage_top_margin_");
  Value *count = loadLinage(file, "_linage_count_");
  Value *lc = to16(fcd->getLineCount());
  IRBuilder<> b = builder();
  fcd->setLineCounter(b.CreateSelect(b.CreateICmpEQ(count, const16(1)),
                                     b.CreateAdd(lc, top), lc));
}

Value *CGStmtFileIO::emitIncreaseLineCountBy(FileDescription *file,
                                             bool byLineCount) {
  QmcobFcd *fcd = file->getQmcobFcd();
  bool footing = file->getLinage()->getWithFootingAt() != nullptr;
  Value *count = loadLinage(file, "_linage_count_");
  Value *body = loadLinage(file, "_linage_page_body_");
  Value *foot = footing ? loadLinage(file, "_linage_footing_line_") : nullptr;
  Value *inc = byLineCount ? to16(fcd->getLineCount()) : const16(1);
  IRBuilder<> b = builder();
  Value *now = b.CreateAdd(count, inc, "linage.new");
  Value *over = b.CreateICmpUGT(now, body);
  storeLinage(file, "_linage_check_end_page_",
              b.CreateZExt(over, Type::getInt16Ty(getCtx())));
  Value *next = b.CreateSelect(over, const16(1), now);
  storeLinage(file, "_linage_count_", next);
  moveToLinageCounter(file, next);
  IRBuilder<> f = builder();
  Value *flag = f.CreateICmpUGE(now, body);
  if (foot)
    flag = f.CreateOr(flag, f.CreateICmpUGE(now, foot));
  return flag;
}

bool CGStmtFileIO::positioningValues(Expression *line, Value *&lines,
                                     Value *&code) {
  CGExpr e;
  Value *v = valueOf(e, line);
  if (!v)
    return false;
  Value *page;
  if (e.getDataCategory() == DC_NUMERIC) {
    v = integerOf(e, v, 16);
    if (!v)
      return false;
    lines = to16(v);
    page = builder().CreateICmpEQ(lines, const16(0));
  } else {
    // A carriage-control character: the runtime gives its line count,
    // 4 standing for a new page.
    auto *op = cast<QmcobOperand>(
        PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
    op->initialize();
    op->setOperand(e, v, false);
    Value *c = QmcobGetOsvsPositioning().callFunc({op->getValue()});
    IRBuilder<> b = builder();
    page = b.CreateICmpEQ(c, b.getInt32(4));
    lines = b.CreateSelect(page, const16(0), to16(c));
  }
  IRBuilder<> b = builder();
  code = b.CreateSelect(page, b.getInt8(0xE6), b.getInt8(0xE2), "opcode.byte");
  return true;
}

// ---- WRITE -------------------------------------------------------------------

void CGStmtFileIO::emitStmtWrite(WriteStatement *stmt) {
  FileDescription *file = fileOfRecord(stmt->getRecordName());
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  ClauseLinage *linage = file->getLinage();
  WriteAdvancing *adv = stmt->getAdvancing();
  WritePositioning *positioning = adv ? nullptr : stmt->getPositioning();
  if (positioning && !positioning->getLineExpr()) {
    codegenInternalError("WRITE AFTER POSITIONING without a value is not "
                         "supported");
    return;
  }
  if (IdentifierExpression *from = stmt->getFromIdentifier())
    CGStmtSet::emitImpliedMove(from, stmt->getRecordName());
  else if (LiteralExpression *lit = stmt->getFromLiteral())
    CGStmtSet::emitImpliedMove(lit, stmt->getRecordName());
  unsigned char code = 0xF3;
  if (adv) {
    bool before = adv->getTiming() == WAT_BEFORE;
    switch (adv->getType()) {
    case WAT_PAGE:
      code = before ? 0xE5 : 0xE6;
      break;
    case WAT_MNEMONIC:
      code = before ? 0xEC : 0xED;
      break;
    case WAT_LINES:
      code = before ? 0xE1 : 0xE2;
      break;
    default:
      codegenInternalError("this ADVANCING phrase is not supported");
      return;
    }
  }
  FileOrganizationType org = organizationOf(file);
  if (org == FOT_RELATIVE && randomOrDynamic(file))
    relativeKeyIn(file, fcd);
  recordLengthIn(file, fcd, descOf(stmt->getRecordName()));
  Value *lines = nullptr, *runtimeCode = nullptr;
  if (positioning) {
    if (!positioningValues(positioning->getLineExpr(), lines, runtimeCode))
      return;
    code = 0xE2;
  } else {
    lines = getAdvancingVal(code, adv);
  }
  if (!lines || hasCodegenError())
    return;
  fcd->setLineCounter(lines);
  if (linage && linage->getLineAtBottom()) {
    resetLinageBottomMargin(file);
    emitLinageBottomMargin(file);
  }
  if (linage && linage->getLineAtTop()) {
    resetLinageTopMargin(file);
    emitLinageTopMargin(file);
  }
  callHandler(file, fcd, code, runtimeCode);
  if (org == FOT_RELATIVE && accessOf(file) == FAM_SEQUENTIAL) {
    if (controlOf(file)->getRelativeKey())
      relativeKeyOut(file, fcd);
    Value *rk = fcd->getRelativeKey();
    IRBuilder<> b = builder();
    fcd->setRelativeKey(b.CreateAdd(rk, ConstantInt::get(rk->getType(), 1)));
  }
  bool countLines = code == 0xE1 || code == 0xE2;
  fcd->setLineCounter(countLines ? lines
                                 : ConstantInt::get(lines->getType(), 0));
  Value *flag = nullptr;
  if (linage) {
    if (adv && adv->getType() == WAT_PAGE) {
      resetLinageCounter(file);
      flag = ConstantInt::getFalse(getCtx());
    } else {
      // A phrase with a line count counts its lines; a WRITE without one,
      // or with a mnemonic name, counts 1.
      bool byLineCount = adv && adv->getType() == WAT_LINES && adv->getValue();
      flag = emitIncreaseLineCountBy(file, byLineCount);
    }
  }
  size_t n = stmt->getExceptionHandlerListSize();
  dispatch(stmt->getIsDeclaratives(), 4, fcd,
           n ? stmt->getExceptionHandlerListBegin() : ExcpListIt(), n,
           EXT_END_OF_PAGE, flag);
}

void CGStmtFileIO::emitStmtRewrite(RewriteStatement *stmt) {
  FileDescription *file = fileOfRecord(stmt->getRecordName());
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  if (IdentifierExpression *from = stmt->getFromIdentifier())
    CGStmtSet::emitImpliedMove(from, stmt->getRecordName());
  else if (LiteralExpression *lit = stmt->getFromLiteral())
    CGStmtSet::emitImpliedMove(lit, stmt->getRecordName());
  if (organizationOf(file) == FOT_RELATIVE && randomOrDynamic(file))
    relativeKeyIn(file, fcd);
  recordLengthIn(file, fcd, descOf(stmt->getRecordName()));
  if (hasCodegenError())
    return;
  callHandler(file, fcd, 0xF4);
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY);
}

void CGStmtFileIO::emitStmtDelete(DeleteStatement *stmt) {
  FileDescription *file = stmt->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  if (organizationOf(file) == FOT_RELATIVE && randomOrDynamic(file))
    relativeKeyIn(file, fcd);
  if (hasCodegenError())
    return;
  callHandler(file, fcd, 0xF7);
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY);
}

void CGStmtFileIO::emitStmtStart(StartStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  FileOrganizationType org = organizationOf(file);
  StartKey *key = stmt->getKey();
  DataIdentifierExpression *keyItem = key ? key->getDataName() : nullptr;
  ParaFileControl *fc = controlOf(file);
  unsigned char code = 0xE8;
  switch (key ? key->getType() : SKT_NONE) {
  case SKT_NONE:
    break;
  case SKT_EQUAL:
    if (org == FOT_INDEXED) {
      bool prime = keyItem && fc->getRecordKey() &&
                   descOf(keyItem) == descOf(fc->getRecordKey()->getDataName());
      code = prime ? 0xE8 : 0xE9;
    } else if (org != FOT_RELATIVE) {
      codegenInternalError("START KEY EQUAL of a sequential file is not "
                           "supported");
      return;
    }
    break;
  case SKT_GREATER:
    code = 0xEA;
    break;
  case SKT_GREATER_EQUAL:
    code = 0xEB;
    break;
  case SKT_LESS:
    code = 0xFE;
    break;
  case SKT_LESS_EQUAL:
    code = 0xFF;
    break;
  }
  if (org == FOT_RELATIVE)
    relativeKeyIn(file, fcd);
  if (org == FOT_INDEXED) {
    fcd->setKeyId(keyItem ? getKeyId(file, keyItem) : constI32(0));
    DataDescription *keyDesc =
        keyItem ? descOf(keyItem)
                : fc->getRecordKey() ? descOf(fc->getRecordKey()->getDataName())
                                     : nullptr;
    fcd->setKeyLength(keyDesc ? static_cast<int>(keyDesc->getAllocSize()) : 0);
  }
  if (hasCodegenError())
    return;
  callHandler(file, fcd, code);
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY);
}

// ---- SORT, MERGE, RELEASE, RETURN ------------------------------------------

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

void CGStmtFileIO::emitStmtSort(SortStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const unsigned char Start[3] = {0xFA, 0x01, 0}, EndInput[3] = {0xFA, 0x10, 0},
                             End[3] = {0xFA, 0x88, 0};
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
  updateFileStatus(file);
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
  static const unsigned char Start[3] = {0xFA, 0x40, 0}, EndInput[3] = {0xFA, 0x10, 0},
                             End[3] = {0xFA, 0x88, 0};
  setUseGiveFilesInfo(file, stmt->getInput(), stmt->getOutput());
  setCollatingSequence(file, stmt->getSeqAlphaName());
  if (stmt->getKeySeqSize())
    setKeyDefBlock(file, stmt->getKeySeqBegin(), stmt->getKeySeqEnd(), false);
  if (hasCodegenError())
    return;
  callVEXTSM(fcd, Start);
  updateFileStatus(file);
  callVEXTSM(fcd, EndInput);
  updateFileStatus(file);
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
  static const unsigned char Release[3] = {0xFA, 0xF3, 0};
  callVEXTSM(fcd, Release);
  updateFileStatus(file);
}

void CGStmtFileIO::emitStmtReturn(ReturnStatement *stmt) {
  FileDescription *file = stmt->getFileName()->getFileDescription();
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  static const unsigned char Return[3] = {0xFA, 0xF5, 0};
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
