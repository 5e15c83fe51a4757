// Record-file statements: the stores into the file control block, the
// handler call with its operation code, the FILE STATUS update, the
// branches of the exception phrases and the entry into USE declaratives.
#include "Codegen/CGStmtFileIO.h"


#include "AST/AST.h"
#include "AST/GlobalUse.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtInnerRegisterException.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/CGStmtPerform.h"
#include "Codegen/CGStmtSet.h"
#include "CGExprUtil.h"
#include "CGStmtFileIOUtil.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/FileVariables.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"
#include "qmcob_fcd.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"

#include <map>
#include <vector>


using namespace llvm;

namespace qmcob {

namespace fileio {

// A builder appending to the current block.
IRBuilder<> builder() { return IRBuilder<>(currentBlock()); }

// A new block placed right after the current one (after `after` if given).
BasicBlock *blockAfter(const char *name, BasicBlock *after) {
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
  // An item with P positions right of its digits holds a multiple of ten.
  return wholeOfScaledInteger(v, e);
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

Value *to16(Value *v) {
  return builder().CreateSExtOrTrunc(v, Type::getInt16Ty(getCtx()));
}

Value *const16(int v) {
  return ConstantInt::get(Type::getInt16Ty(getCtx()), v);
}

Value *linesOf(Expression *count) {
  Value *v = CGExpr().evaluatePosition(count);
  if (!v)
    return nullptr;
  IRBuilder<> b = builder();
  v = b.CreateSExtOrTrunc(v, b.getInt64Ty());
  Value *most = constLines(QMCOB_LINES_MAX);
  v = b.CreateSelect(b.CreateICmpSLT(v, constLines(0)), constLines(0), v);
  return b.CreateSelect(b.CreateICmpSGT(v, most), most, v, "lines");
}

Value *constLines(std::int64_t v) {
  return ConstantInt::get(Type::getInt64Ty(getCtx()), v);
}

} // namespace fileio

using namespace fileio;

namespace {

// The second FILE STATUS item, a 6-byte group, is the feedback area of the
// mainframe convention: a 2-byte binary return code (0 success, 8 a logical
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

// The handlers only read the operation code: one constant per code serves
// every statement of the module.
Value *CGStmtFileIO::emitOpcodeValue(const unsigned char *code) {
  return LiteralPool::getLiteralPool()->lookup(
      std::string(reinterpret_cast<const char *>(code), 3));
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

// The failing statuses: 3x, 4x, 57 (LINAGE values that lay out no page)
// and 99.
Value *CGStmtFileIO::checkStatusError(QmcobFcd *fcd) {
  Value *s1 = fcd->getStatus1();
  Value *s2 = fcd->getStatus2();
  IRBuilder<> b = builder();
  Value *three = b.CreateICmpEQ(s1, b.getInt8('3'));
  Value *four = b.CreateICmpEQ(s1, b.getInt8('4'));
  Value *five = b.CreateAnd(b.CreateICmpEQ(s1, b.getInt8('5')),
                            b.CreateICmpEQ(s2, b.getInt8('7')));
  Value *nine = b.CreateAnd(b.CreateICmpEQ(s1, b.getInt8('9')),
                            b.CreateICmpEQ(s2, b.getInt8('9')));
  return b.CreateOr(b.CreateOr(b.CreateOr(three, four), five), nine);
}

void CGStmtFileIO::exitProgramAccordingToStatus(QmcobFcd *fcd,
                                                const std::string &file,
                                                int untaken, bool errors) {
  LiteralPool *pool = LiteralPool::getLiteralPool();
  auto causeOf = [&](const std::string &what) {
    return pool->lookup("on file " + file + what + '\0');
  };
  Value *stop = errors ? checkStatusError(fcd) : nullptr;
  Value *cause = errors ? causeOf(", which has no FILE STATUS item") : nullptr;
  // A condition that nothing takes is a failure that nothing reports.
  struct Condition {
    int Bit;
    char Class;
    const char *What;
  };
  static const Condition Conditions[] = {
      {1, '2', ": an INVALID KEY condition that no INVALID KEY phrase, USE "
               "procedure or FILE STATUS item takes"},
      {2, '1', ": an AT END condition that no AT END phrase, USE procedure "
               "or FILE STATUS item takes"}};
  for (const Condition &c : Conditions) {
    if (!(untaken & c.Bit))
      continue;
    IRBuilder<> b = builder();
    Value *met = b.CreateICmpEQ(fcd->getStatus1(), b.getInt8(c.Class));
    cause = cause ? b.CreateSelect(met, causeOf(c.What), cause)
                  : causeOf(c.What);
    stop = stop ? b.CreateOr(stop, met) : met;
  }
  if (!stop)
    return;
  BasicBlock *then = blockAfter("qmdummy_status_check_then");
  BasicBlock *els = blockAfter("qmdummy_status_check_else", then);
  builder().CreateCondBr(stop, then, els);
  setCurrent(then);
  CGStmtStop().emitAbnormalEnd(cause, emitFcdValue(fcd));
  setCurrent(els);
}

void CGStmtFileIO::updateFileStatus(FileDescription *file, bool stopOnError) {
  QmcobFcd *fcd = file->getQmcobFcd();
  ParaFileControl *fc = controlOf(file);
  ClauseStatus *status = fc ? fc->getStatus() : nullptr;
  if (!status || !status->getStatus_1()) {
    if (stopOnError)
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

void CGStmtFileIO::callVEXTFHUnless(QmcobFcd *fcd, Value *opcode,
                                    Value *refused) {
  if (!refused) {
    callVEXTFH(emitFcdValue(fcd), opcode);
    return;
  }
  BasicBlock *call = blockAfter("qmdummy_linage_call");
  BasicBlock *refuse = blockAfter("qmdummy_linage_refused", call);
  BasicBlock *end = blockAfter("qmdummy_linage_call_end", refuse);
  builder().CreateCondBr(refused, refuse, call);
  setCurrent(call);
  callVEXTFH(emitFcdValue(fcd), opcode);
  builder().CreateBr(end);
  setCurrent(refuse);
  fcd->setStatus1('5');
  fcd->setStatus2('7');
  builder().CreateBr(end);
  setCurrent(end);
}

void CGStmtFileIO::callHandler(FileDescription *file, QmcobFcd *fcd,
                               unsigned char code, Value *runtimeCode,
                               bool stopOnError, Value *refused) {
  const unsigned char op[3] = {QMCOB_OP_PREFIX, code, 0};
  Value *opcode = emitOpcodeValue(op);
  if (runtimeCode) {
    // A code chosen at run time goes into a copy of the operation code.
    Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), 3);
    AllocaInst *slot = emitEntryAlloca(ty, 1, "opcode");
    IRBuilder<> b = builder();
    Value *bytes = b.CreateBitCast(slot, i8PtrTy());
    b.CreateMemCpy(bytes, MaybeAlign(1), opcode, MaybeAlign(1), 3);
    b.CreateAlignedStore(
        runtimeCode,
        b.CreateInBoundsGEP(Type::getInt8Ty(getCtx()), bytes, b.getInt32(1)),
        MaybeAlign(1));
    opcode = bytes;
  }
  callVEXTFHUnless(fcd, opcode, refused);
  updateFileStatus(file, stopOnError);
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
                       (*f)->getOption(), stmt->getIsDeclaratives());
}

void CGStmtFileIO::handlingOpenStmt(FileDescription *file, OpenItemType mode,
                                    OpenFileOption option, bool declaratives) {
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  bool plain = option == OFO_NONE || option == OFO_PLAIN;
  int code = -1;
  switch (mode) {
  case OIT_INPUT:
    code = plain                   ? QMCOB_OP_OPEN_INPUT
           : option == OFO_REVERSED ? QMCOB_OP_OPEN_INPUT_REVERSED
                                    : QMCOB_OP_OPEN_INPUT_NOREWIND;
    break;
  case OIT_OUTPUT:
    code = plain                    ? QMCOB_OP_OPEN_OUTPUT
           : option == OFO_NO_REWIND ? QMCOB_OP_OPEN_OUTPUT_NOREWIND
                                     : -1;
    break;
  case OIT_I_O:
    code = plain ? QMCOB_OP_OPEN_IO : -1;
    break;
  case OIT_EXTEND:
    code = plain ? QMCOB_OP_OPEN_EXTEND : -1;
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
  Value *largest = QmcobFcd::largestRecord(file);
  if (largest)
    fcd->setReclenMaximum(largest);
  fcd->initializeRecord(file, largest);
  // An OPEN for writing of a LINAGE file whose values lay out no page
  // fails with 57 and leaves the file closed.
  Value *refused = nullptr;
  if (file->getLinage()) {
    resetLinageCounter(file);
    resetLinagePage(file);
    if (mode == OIT_OUTPUT || mode == OIT_EXTEND)
      refused = builder().CreateNot(emitLinageLaysOutPage(file));
  }
  const unsigned char op[3] = {QMCOB_OP_PREFIX,
                               static_cast<unsigned char>(code), 0};
  callVEXTFHUnless(fcd, emitOpcodeValue(op), refused);
  emitFcdHandler(fcd, true, static_cast<int>(mode));
  updateFileStatus(file, !declaratives);
  if (declaratives)
    dispatch(true, 0, fcd, ExcpListIt(), 0, EXT_NONE, nullptr, file,
             static_cast<int>(mode));
}

void CGStmtFileIO::emitStmtClose(CloseStatement *stmt) {
  for (CloseFileListIt it = stmt->getCloseFileListBegin(),
                       end = stmt->getCloseFileListEnd();
       it != end; ++it)
    handlingCloseStmt((*it)->getFileDescription(), (*it)->getOption(),
                      stmt->getIsDeclaratives());
}

void CGStmtFileIO::handlingCloseStmt(FileDescription *file,
                                     CloseOption option, bool declaratives) {
  QmcobFcd *fcd = fcdOf(file);
  if (!fcd)
    return;
  // By CloseOption: none, plain, REEL, REEL NO REWIND, REMOVAL, NO REWIND,
  // LOCK.
  static const int Codes[] = {QMCOB_OP_CLOSE,          QMCOB_OP_CLOSE,
                              QMCOB_OP_CLOSE_REEL,     QMCOB_OP_CLOSE_REEL_NOREWIND,
                              QMCOB_OP_CLOSE_REMOVAL,  QMCOB_OP_CLOSE_NOREWIND,
                              QMCOB_OP_CLOSE_LOCK};
  if (option > CLO_LOCK) {
    codegenInternalError("this CLOSE phrase is not supported");
    return;
  }
  const unsigned char op[3] = {
      QMCOB_OP_PREFIX, static_cast<unsigned char>(Codes[option]), 0};
  Value *block = emitFcdValue(fcd);
  callVEXTFH(block, emitOpcodeValue(op));
  emitFcdHandler(fcd, false, 0);
  updateFileStatus(file, !declaratives);
  if (declaratives)
    dispatch(true, 0, fcd, ExcpListIt(), 0, EXT_NONE, nullptr, file);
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
bool phraseTargets(CFGBlock *block, BasicBlock *&onTrue, BasicBlock *&onFalse,
                   BasicBlock *&end) {
  if (!block->getThenBlock() && !block->getElseBlock())
    return false;
  CFGBlock *endBlock = block->getEndBlock();
  QM_ASSERT(endBlock, "an exception phrase without end block");
  end = endBlock->getLLVMBlock();
  onTrue = block->getThenBlock() ? block->getThenBlock()->getLLVMBlock() : end;
  onFalse = block->getElseBlock() ? block->getElseBlock()->getLLVMBlock() : end;
  return true;
}

// Ends the current block with the branch into a statement's phrases. For
// INVALID KEY and AT END (`status` the class of the phrase's condition) that
// status takes the phrase, a success (class 0) the NOT phrase. For
// END-OF-PAGE (`status` '0') a success takes the phrase when `endOfPage` is
// set (a file without LINAGE has no flag) and else the NOT phrase. Any other
// status takes neither: a NOT phrase runs only after a success, not on the
// stale record of an earlier one.
void branchOnPhrases(CFGBlock *block, QmcobFcd *fcd, char status,
                     Value *endOfPage) {
  BasicBlock *onTrue, *onFalse, *end;
  if (!phraseTargets(block, onTrue, onFalse, end))
    return;
  IRBuilder<> b = builder();
  Value *s1 = fcd->getStatus1();
  if (status == '0') {
    BasicBlock *done = endOfPage ? blockAfter("qmdummy_write_done") : onFalse;
    b.CreateCondBr(b.CreateICmpEQ(s1, b.getInt8('0'), "compare.status.eq"),
                   done, end);
    if (endOfPage) {
      setCurrent(done);
      builder().CreateCondBr(endOfPage, onTrue, onFalse);
    }
    return;
  }
  if (onFalse == end) {
    b.CreateCondBr(b.CreateICmpEQ(s1, b.getInt8(status), "compare.status.eq"),
                   onTrue, end);
    return;
  }
  SwitchInst *to = b.CreateSwitch(s1, end, 2);
  if (onTrue != end)
    to->addCase(b.getInt8(status), onTrue);
  to->addCase(b.getInt8('0'), onFalse);
}
} // namespace

void CGStmtFileIO::emitInvalidKeyException(CFGBlock *block, QmcobFcd *fcd) {
  branchOnPhrases(block, fcd, '2', nullptr);
}

void CGStmtFileIO::emitAtEndException(CFGBlock *block, QmcobFcd *fcd) {
  branchOnPhrases(block, fcd, '1', nullptr);
}

void CGStmtFileIO::emitAtEndOfPageException(CFGBlock *block, QmcobFcd *fcd,
                                            Value *flag) {
  branchOnPhrases(block, fcd, '0', flag);
}

// The conditions a statement's own phrases take: 1 for INVALID KEY, 2 for
// AT END. Its NOT phrases and END-OF-PAGE take no failing status.
static int phrasesTaken(ExcpListIt begin, size_t count) {
  int taken = 0;
  for (size_t i = 0; i < count; ++i, ++begin) {
    ExceptionHandler *h = *begin;
    if (!h || h->isNotOn())
      continue;
    if (h->getType() == EXT_INVALID_KEY)
      taken |= 1;
    else if (h->getType() == EXT_AT_END)
      taken |= 2;
  }
  return taken;
}

static bool hasStatusItem(FileDescription *file) {
  ParaFileControl *fc = controlOf(file);
  ClauseStatus *status = fc ? fc->getStatus() : nullptr;
  return status && status->getStatus_1();
}

bool CGStmtFileIO::dispatch(bool declaratives, int kind, QmcobFcd *fcd,
                            ExcpListIt begin, size_t count,
                            ExceptionType fallback, Value *flag,
                            FileDescription *file, int openMode) {
  CFGBlock *block = getTop()->getCurrentCFGBlock();
  // The conditions of a record statement (`kind` not 0) that none of its
  // phrases takes.
  int untaken = 3 & ~phrasesTaken(begin, count);
  if (declaratives) {
    // The end of a page is no error of the WRITE: a USE declarative is not
    // entered for it (a successful WRITE past the footing would run it).
    // A failing status that a phrase of the statement takes goes to the
    // phrase; any other enters the USE procedure, which returns to the end
    // of the statement.
    CFGBlock *back = count ? block->getEndBlock() : nullptr;
    BasicBlock *none = blockAfter("qmdummy_no_declarative");
    BasicBlock *after = emitDeclException(
        block, fcd, phrasesTaken(begin, count), nullptr,
        back ? back->getLLVMBlock() : nullptr, none, openMode);
    if (!after)
      return false;
    setCurrent(none);
    // Without FILE STATUS, a failure that no USE procedure took ends the
    // run, and so does a condition that no phrase takes either.
    if (file && !hasStatusItem(file))
      exitProgramAccordingToStatus(fcd, file->getFileName()->getWordData(),
                                   kind ? untaken : 0);
    if (!count) {
      builder().CreateBr(after);
      setCurrent(after);
      return true;
    }
  }
  // Without FILE STATUS and USE procedures, the error statuses ended the
  // run already (see updateFileStatus).
  if (!declaratives && kind && untaken && file && !hasStatusItem(file))
    exitProgramAccordingToStatus(fcd, file->getFileName()->getWordData(),
                                 untaken, false);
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

// Whether a USE declarative applies: a failing status (any class but 0)
// that the statement's own phrases do not take (`kind`, as phrasesTaken
// gives it).
Value *CGStmtFileIO::emitDeclCheckException(QmcobFcd *fcd, int kind,
                                            Value *flag) {
  (void)flag;
  Value *s1 = fcd->getStatus1();
  IRBuilder<> b = builder();
  Value *cond = b.CreateICmpNE(s1, b.getInt8('0'));
  if (kind & 1)
    cond = b.CreateAnd(cond, b.CreateICmpNE(s1, b.getInt8('2')));
  if (kind & 2)
    cond = b.CreateAnd(cond, b.CreateICmpNE(s1, b.getInt8('1')));
  return cond;
}

// The programs containing the current one that have GLOBAL USE AFTER ERROR
// declaratives, the nearest first, as LLVM functions.
static std::vector<Function *> globalUseOwners(SourceUnit *unit) {
  std::vector<Function *> owners;
  CFGFunc *cur = getTop()->getCurrentCFGFunction();
  CFGModule *module = cur ? cur->getModule() : nullptr;
  if (!unit || !module)
    return owners;
  for (SourceUnit *u = unit->getParent(); u; u = u->getParent()) {
    if (!hasGlobalErrorUse(*u))
      continue;
    for (auto it = module->getFuncListBegin(), e = module->getFuncListEnd();
         it != e; ++it)
      if ((*it)->getSourceUnit() == u && (*it)->getLLVMFunction())
        owners.push_back((*it)->getLLVMFunction());
  }
  return owners;
}

// Asks each program of `owners` in turn for a GLOBAL declarative that
// applies; the first that has one runs it (see CGStmtInnerBranch) and
// control goes on in `after`. Without one, control goes on in
// `otherwise`. Gives the block where the asking starts.
BasicBlock *CGStmtFileIO::emitGlobalDecl(const std::vector<Function *> &owners,
                                         QmcobFcd *fcd, const std::string &file,
                                         int kind, Value *flag, int openMode,
                                         BasicBlock *after,
                                         BasicBlock *otherwise) {
  BasicBlock *head = blockAfter("qmdummy_global_declarative");
  BasicBlock *saved = currentBlock();
  setCurrent(head);
  for (Function *owner : owners) {
    auto *found = cast<Int32Var>(PredefVarPool::getPredefPoolInstance()->getVar(
        PredefinedVar::VT_INT32));
    found->initialize();
    GlobalVariable *slot = CGStmtInnerRegisterException::useRequestSlot(owner);
    IRBuilder<> b = builder();
    Value *block0 =
        b.CreateInBoundsGEP(pointeeOf(fcd->getValue()), fcd->getValue(),
                            {b.getInt32(0), b.getInt32(0)}, "fcd.ptr");
    Value *target = QmcobFindGlobalDeclAddr().callFunc(
        {emitBitCast(block0, i8PtrTy()), nameLiteral(file),
         constI32(openMode > 0 ? openMode : 0), emitBitCast(slot, i8PtrTy()),
         found->getValue()});
    Value *foundFlag = found->loadValue();
    IRBuilder<> c = builder();
    Value *go = c.CreateAnd(
        emitDeclCheckException(fcd, kind, flag),
        c.CreateICmpEQ(foundFlag, ConstantInt::get(foundFlag->getType(), 0)));
    BasicBlock *run = blockAfter("qmdummy_global_declarative_run");
    BasicBlock *next = blockAfter("qmdummy_global_declarative_next", run);
    builder().CreateCondBr(go, run, next);
    setCurrent(run);
    IRBuilder<> r = builder();
    r.CreateAlignedStore(target, slot, MaybeAlign(8));
    std::vector<Value *> args;
    for (Type *t : owner->getFunctionType()->params())
      args.push_back(Constant::getNullValue(t));
    r.CreateCall(owner->getFunctionType(), owner, args);
    r.CreateBr(after);
    setCurrent(next);
  }
  builder().CreateBr(otherwise);
  setCurrent(saved);
  return head;
}

// The blocks of a function that a declarative's address can name: those
// of its declarative sections, found by name. The blocks of the program's
// paragraphs and sections all exist before its statements are generated, so
// the scan is made once per function, not once per statement.
static std::map<Function *, std::vector<BasicBlock *>> &declarativeTargets() {
  static std::map<Function *, std::vector<BasicBlock *>> targets;
  return targets;
}

void CGStmtFileIO::resetDeclarativeTargets() { declarativeTargets().clear(); }

static const std::vector<BasicBlock *> &
declarativeBlocks(Function *fn, const std::vector<Section *> &sections) {
  auto found = declarativeTargets().try_emplace(fn);
  std::vector<BasicBlock *> &blocks = found.first->second;
  if (!found.second)
    return blocks;
  for (BasicBlock &bb : *fn)
    for (Section *sec : sections)
      if (sec->getSectionName() &&
          bb.getName().contains(sec->getSectionName()->getWordData())) {
        blocks.push_back(&bb);
        break;
      }
  return blocks;
}

// Enters the USE declarative of the file when one applies; it returns to
// `back` (by default the statement's after block). Without a declarative of
// the program's own, a GLOBAL one of a program containing it is asked for;
// without either, control goes on in `otherwise` (by default the after
// block). With `openMode`, the declarative is looked up for the file and the
// mode its OPEN asked for. Gives the block the declarative returns to; null
// after an internal error.
BasicBlock *CGStmtFileIO::emitDeclException(CFGBlock *block, QmcobFcd *fcd,
                                            int kind, Value *flag,
                                            BasicBlock *back,
                                            BasicBlock *otherwise,
                                            int openMode) {
  CFGBlock *afterCfg = block ? block->getAfterBlock() : nullptr;
  if (!afterCfg)
    afterCfg = block ? block->getSuccessorBlock() : nullptr;
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  ProcedureDivision *proc = unit ? unit->getProcDivision() : nullptr;
  std::vector<Function *> owners = globalUseOwners(unit);
  if ((!afterCfg && !back) || !proc ||
      (!proc->getDeclSize() && owners.empty())) {
    codegenInternalError("a statement marked for USE declaratives has no "
                         "declaratives or after block");
    return nullptr;
  }
  BasicBlock *after = back ? back : afterCfg->getLLVMBlock();
  if (!otherwise)
    otherwise = after;
  Function *fn = currentBlock()->getParent();
  // The report declaratives are generated in a function of their own and
  // are never entered for a file, nor the copies made for PERFORMs.
  std::vector<Section *> sections;
  if (proc->getBaseDeclSize())
    for (DclrListIt it = proc->getBaseDeclBegin(),
                    end = proc->getBaseDeclEnd();
         it != end; ++it)
      if ((*it)->getSection() && !(*it)->getSection()->getProcedureCopy())
        sections.push_back((*it)->getSection());

  // The file name: the control block's name without its suffix, and
  // without the number that tells apart files of one name.
  std::string file = fcd->getName();
  file = file.substr(0, file.find(".qmcob_fcd"));
  file = file.substr(0, file.find('#'));
  if (!owners.empty())
    otherwise = emitGlobalDecl(owners, fcd, file, kind, flag, openMode, after,
                               otherwise);
  if (sections.empty()) {
    builder().CreateBr(otherwise);
    setCurrent(otherwise);
    return after;
  }

  // The runtime's search for the declarative of the file and its open mode.
  auto *found = cast<Int32Var>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_INT32));
  found->initialize();
  Value *target;
  if (openMode > 0) {
    target = QmcobFindOpenDeclAddr().callFunc(
        {nameLiteral(file), constI32(openMode), found->getValue()});
  } else {
    IRBuilder<> b0 = builder();
    Value *block0 =
        b0.CreateInBoundsGEP(pointeeOf(fcd->getValue()), fcd->getValue(),
                             {b0.getInt32(0), b0.getInt32(0)}, "fcd.ptr");
    target = QmcobFindDeclAddr().callFunc(
        {emitBitCast(block0, i8PtrTy()), nameLiteral(programName()),
         nameLiteral(file), found->getValue()});
  }
  Value *foundFlag = found->loadValue();
  IRBuilder<> b = builder();
  Value *go = b.CreateAnd(emitDeclCheckException(fcd, kind, flag),
                          b.CreateICmpEQ(foundFlag, ConstantInt::get(foundFlag->getType(), 0)));
  BasicBlock *start = blockAfter("qmdummy_start_exp");
  BasicBlock *then = blockAfter("qmdummy_declarative_then", start);
  BasicBlock *endBB = blockAfter("qmdummy_declarative_end", then);
  builder().CreateCondBr(go, start, otherwise);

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
  Value *backAddr = CGStmtPerform::loadBlockAddress(after);
  for (Section *sec : sections)
    builder().CreateAlignedStore(backAddr,
                                 CGStmtPerform::getReturnVariable(sec),
                                 MaybeAlign(8));
  builder().CreateAlignedStore(backAddr, entered, MaybeAlign(8));
  IndirectBrInst *jump = IndirectBrInst::Create(target, 4, currentBlock());
  for (BasicBlock *bb : declarativeBlocks(fn, sections))
    jump->addDestination(bb);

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
  setCurrent(otherwise);
  return after;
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
  unsigned char code = sequential ? QMCOB_OP_READ_NEXT : QMCOB_OP_READ_RANDOM;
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
  callHandler(file, fcd, code, nullptr, !stmt->getIsDeclaratives());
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
           n ? stmt->getErrorListBegin() : ExcpListIt(), n, EXT_AT_END,
           nullptr, file);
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
  unsigned char code = QMCOB_OP_WRITE;
  if (adv) {
    bool before = adv->getTiming() == WAT_BEFORE;
    switch (adv->getType()) {
    case WAT_PAGE:
      code = before ? QMCOB_OP_WRITE_BEFORE_PAGE : QMCOB_OP_WRITE_AFTER_PAGE;
      break;
    case WAT_MNEMONIC:
      code = before ? QMCOB_OP_WRITE_BEFORE_MNEMONIC
                    : QMCOB_OP_WRITE_AFTER_MNEMONIC;
      break;
    case WAT_LINES:
      code = before ? QMCOB_OP_WRITE_BEFORE : QMCOB_OP_WRITE_AFTER;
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
    code = QMCOB_OP_WRITE_AFTER;
  } else if (!adv && file->isPrintFile()) {
    // A print file's WRITE without ADVANCING goes to the next line.
    code = QMCOB_OP_WRITE_AFTER;
    lines = constLines(1);
  } else {
    lines = getAdvancingVal(code, adv);
  }
  if (!lines || hasCodegenError())
    return;
  fcd->setLineCounter(lines);
  bool countLines =
      code == QMCOB_OP_WRITE_BEFORE || code == QMCOB_OP_WRITE_AFTER;
  // A phrase with a line count counts its lines; a WRITE without one, or
  // with a mnemonic name, counts 1.
  bool byLineCount = adv && adv->getType() == WAT_LINES && adv->getValue();
  bool linagePage = linage && adv && adv->getType() == WAT_PAGE;
  LinageStep step{};
  if (linage) {
    // Every record of a LINAGE file is written after the lines that bring
    // the paper to its line of the page.
    step = emitLinagePlacement(file, byLineCount ? lines : constLines(1),
                               linagePage,
                               adv && adv->getTiming() == WAT_BEFORE);
    code = QMCOB_OP_WRITE_AFTER;
    runtimeCode = nullptr;
  }
  // A WRITE that would begin a page of values that lay out none fails with
  // 57 when the file is open for writing (else the handler gives its
  // status).
  Value *refused = step.Refused;
  if (refused) {
    IRBuilder<> b = builder();
    Value *mode = fcd->getOpenMode();
    refused = b.CreateAnd(
        refused, b.CreateOr(b.CreateICmpEQ(mode, b.getInt8(QMCOB_OPEN_OUTPUT)),
                            b.CreateICmpEQ(mode, b.getInt8(QMCOB_OPEN_EXTEND))));
  }
  callHandler(file, fcd, code, runtimeCode, !stmt->getIsDeclaratives(),
              refused);
  if (org == FOT_RELATIVE && accessOf(file) == FAM_SEQUENTIAL) {
    if (controlOf(file)->getRelativeKey())
      relativeKeyOut(file, fcd);
    Value *rk = fcd->getRelativeKey();
    IRBuilder<> b = builder();
    fcd->setRelativeKey(b.CreateAdd(rk, ConstantInt::get(rk->getType(), 1)));
  }
  fcd->setLineCounter(countLines ? lines
                                 : ConstantInt::get(lines->getType(), 0));
  Value *flag = nullptr;
  if (linage) {
    if (linagePage) {
      resetLinageCounter(
          file, false,
          step.Refused ? builder().CreateSelect(step.Refused, step.Current,
                                                constLines(1))
                       : nullptr);
      flag = ConstantInt::getFalse(getCtx());
    } else {
      flag = emitIncreaseLineCountBy(file, step);
    }
  }
  size_t n = stmt->getExceptionHandlerListSize();
  dispatch(stmt->getIsDeclaratives(), 4, fcd,
           n ? stmt->getExceptionHandlerListBegin() : ExcpListIt(), n,
           EXT_END_OF_PAGE, flag, file);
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
  callHandler(file, fcd, QMCOB_OP_REWRITE, nullptr,
              !stmt->getIsDeclaratives());
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY, nullptr, file);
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
  callHandler(file, fcd, QMCOB_OP_DELETE, nullptr,
              !stmt->getIsDeclaratives());
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY, nullptr, file);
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
  unsigned char code = QMCOB_OP_START_EQ_PRIME;
  switch (key ? key->getType() : SKT_NONE) {
  case SKT_NONE:
    break;
  case SKT_EQUAL:
    if (org == FOT_INDEXED) {
      bool prime = keyItem && fc->getRecordKey() &&
                   descOf(keyItem) == descOf(fc->getRecordKey()->getDataName());
      code = prime ? QMCOB_OP_START_EQ_PRIME : QMCOB_OP_START_EQ_ANY;
    } else if (org != FOT_RELATIVE) {
      codegenInternalError("START KEY EQUAL of a sequential file is not "
                           "supported");
      return;
    }
    break;
  case SKT_GREATER:
    code = QMCOB_OP_START_GT;
    break;
  case SKT_GREATER_EQUAL:
    code = QMCOB_OP_START_GE;
    break;
  case SKT_LESS:
    code = QMCOB_OP_START_LT;
    break;
  case SKT_LESS_EQUAL:
    code = QMCOB_OP_START_LE;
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
  callHandler(file, fcd, code, nullptr, !stmt->getIsDeclaratives());
  size_t n = stmt->getInvalidKeyHandlerSize();
  dispatch(stmt->getIsDeclaratives(), 1, fcd,
           n ? stmt->getInvalidKeyHandlerBegin() : ExcpListIt(), n,
           EXT_INVALID_KEY, nullptr, file);
}


} // namespace qmcob
