// Generation of DISPLAY: one call of qmcob_display per operand, the operand
// described as a character string; the runtime joins the operands of one
// statement into one line. The runtime only reads the descriptors, so that
// a descriptor known when compiling (a literal's) is passed as its module
// constant, not copied into a slot before each call.
#include "Codegen/CGStmtDisplay.h"

#include "CGDeclUtil.h"

#include "AST/CompileOption.h"
#include "AST/DescriptionData.h"
#include "AST/Expression.h"
#include "AST/StatementData.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtStop.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/NoFolder.h"

#include <algorithm>
#include <string>

using namespace llvm;

namespace qmcob {

namespace {

// With NoFolder the builder emits an instruction even when the operands are constants, so the
// comparisons and selects built below stay in the block as real instructions.
typedef IRBuilder<NoFolder> Builder;

// Where the runtime sends a DISPLAY.
enum UponCode { UPON_SYSOUT = 1, UPON_CONSOLE = 2, UPON_HEXA = 3 };

// Descriptors come from the pool and are initialized on each take, before the caller describes its
// operand in them.
QmcobOperand *takeOperand() {
  auto *op = static_cast<QmcobOperand *>(
      PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
  op->initialize();
  return op;
}

Str32767 *takeString() {
  return static_cast<Str32767 *>(PredefVarPool::getPredefPoolInstance()->getVar(
      PredefinedVar::VT_STR32767));
}

// Matches by substring, CONSOLE before HEXA: a name holding both gives UPON_CONSOLE. A missing
// UPON phrase and a name with neither text both give UPON_SYSOUT.
UponCode uponCode(Word *upon) {
  if (!upon)
    return UPON_SYSOUT;
  const std::string &text = upon->getWordData();
  if (text.find("CONSOLE") != std::string::npos)
    return UPON_CONSOLE;
  if (text.find("HEXA") != std::string::npos)
    return UPON_HEXA;
  return UPON_SYSOUT;
}

// Null when the operand is no data identifier, so callers use the result both as that test and as
// the item.
DataDescription *itemOf(Expression *operand) {
  auto *ident = dyn_cast<DataIdentifierExpression>(operand);
  return ident ? ident->getDataDescription() : nullptr;
}

// The item is dereferenced once the option is on, so callers test it for null first.
bool hasDualValue(DataDescription *item) {
  return CompileOption::getCompileOptionInstance()->isOptionDual() &&
         item->getItemDualValue();
}

// The currency descriptor of a numeric-edited operand whose PICTURE uses
// another currency symbol than the program's; else a null descriptor.
Value *currencyArgument(Expression *operand) {
  Type *opndPtr = getRuntimeType(getCtx(), RtType::OPND);
  DataDescription *item = itemOf(operand);
  ClausePicture *pic = item ? item->getPicture() : nullptr;
  // The null test on the picture comes first: a non-null picture implies a non-null item, which
  // the next test dereferences. The null descriptor is cast to the operand type so that the
  // argument has one type in either case.
  if (!pic || item->getDataCategory() != DC_NUMERIC_EDITED ||
      !pic->isDiffCurrencySymbol() || !pic->getCurrencySymbolLiteral())
    return emitBitCast(ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
                       opndPtr);
  CGExpr record;
  Value *v = record.evaluateExpr(pic->getCurrencySymbolLiteral());
  QmcobOperand *op = takeOperand();
  op->setOperand(record, v, false);
  return op->getReadOnlyValue();
}

} // namespace

// The destination and the time stamp flag hold for the whole statement and are made once; the
// other arguments are made anew for each operand. The first code generation error ends the loop.
void CGStmtDisplay::emitStmtDisplay(DisplayStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  Constant *upon = constI32(uponCode(stmt->getUponName()));
  Constant *timeStamp = constI32(
      CompileOption::getCompileOptionInstance()->isOptionTime() ? 1 : 0);
  for (ExprListIt it = stmt->getIdenLiterListBegin(),
                  end = stmt->getIdenLiterListEnd();
       it != end; ++it) {
    Expression *operand = *it;
    bool last = std::next(it) == end;
    // Only the last operand may end the line. DISPLAY A B C passes 1, 1, 0; with NO ADVANCING it
    // passes 1, 1, 1.
    int noAdvancing = !last || stmt->getIsNoAdvancing() ? 1 : 0;
    // Slot 0 stays null here; callDisplayFunction puts the operand's descriptor there just before
    // the call.
    std::vector<Value *> args(5, nullptr);
    args[1] = upon;
    args[2] = constI32(noAdvancing);
    args[3] = currencyArgument(operand);
    args[4] = timeStamp;
    if (hasCodegenError())
      return;
    // A LINKAGE item has storage only if the caller passed it, so its DISPLAY gets a null test at
    // run time. RETURNING items and operands without an item skip that test.
    DataDescription *item = itemOf(operand);
    if (item && item->getStorageType() == STORAGE_LINKAGE &&
        !item->isReturning())
      callDisplayFunctionLinkage(operand, args);
    else
      callDisplayFunction(operand, args);
    if (hasCodegenError())
      return;
  }
}

void CGStmtDisplay::callDisplayFunction(Expression *operand,
                                        std::vector<Value *> &args) {
  DataDescription *item = itemOf(operand);
  // The cast holds because a non-null item means that the operand is a DataIdentifierExpression.
  // The two shortcuts below describe the whole item, so a reference modification or a dual value
  // goes through the common path.
  bool plain = item && !cast<DataIdentifierExpression>(operand)->getReferenceMod() &&
               !hasDualValue(item);
  Value *desc = nullptr;
  // An unsigned zoned item already holds its digits as characters: PIC 9(3) with value 42 is
  // stored as 042 and needs no conversion. A signed one takes the common path.
  if (plain && item->getUsageType() == USAGE_DISPLAY &&
      item->getDataCategory() == DC_NUMERIC && item->getPicture() &&
      !item->getPicture()->isSigned())
    desc = getOperandValueUnsignedZoned(operand);
  else if (plain && isPackedUsage(item->getUsageType()))
    desc = getOperandValuePacked(operand);
  else
    desc = getOperandValueCommon(operand);
  if (hasCodegenError() || !desc)
    return;
  args[0] = desc;
  QmcobDisplay().callFunc(args);
}

void CGStmtDisplay::callDisplayFunctionLinkage(Expression *operand,
                                               std::vector<Value *> &args) {
  DataDescription *item = itemOf(operand);
  DataDescription *record = item->getRootDesc();
  // A redefining record shares the storage of the record it redefines, so the address to test is
  // looked up there.
  if (record->getRedefines() && record->getRedefineObject())
    record = record->getRedefineObject();
  // The holder is the place that contains the record's address, not the record itself; the load
  // below fetches the address that is compared with null.
  Value *holder = record->getItemValue();
  if (!holder) {
    codegenInternalError("DISPLAY: a LINKAGE record without storage");
    return;
  }
  Builder b(currentBlock());
  Value *address = b.CreateAlignedLoad(i8PtrTy(), holder, MaybeAlign(4));
  Value *isNull = b.CreateICmpEQ(
      address, ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
      "check.null.val");
  Function *fn = currentBlock()->getParent();
  BasicBlock *then = BasicBlock::Create(getCtx(), "qmdummy_linkage_then", fn,
                                        currentBlock()->getNextNode());
  BasicBlock *passed = BasicBlock::Create(getCtx(), "qmdummy_linkage_end", fn,
                                          then->getNextNode());
  BasicBlock *join = BasicBlock::Create(getCtx(), "qmdummy_linkage_end", fn,
                                        passed->getNextNode());
  b.CreateCondBr(isNull, then, passed);

  // Not passed: the run ends, as any other use of the missing storage
  // ends it, naming the item.
  getTop()->setCurrentBlock(then);
  Word *name = item->getDataName();
  // No branch to the join block is added here, so the abnormal end has to finish this block
  // itself.
  CGStmtStop().emitAbnormalEnd(
      "a LINKAGE item used without storage: " +
      (name ? name->getWordData() : std::string("FILLER")));

  getTop()->setCurrentBlock(passed);
  callDisplayFunction(operand, args);
  if (hasCodegenError())
    return;
  // Generating the call may have moved on to another block, so the branch leaves from the current
  // block rather than from `passed`.
  BranchInst::Create(join, currentBlock());
  getTop()->setCurrentBlock(join);
}

Value *CGStmtDisplay::getOperandValueUnsignedZoned(Expression *operand) {
  CGExpr record;
  Value *address = record.getAddressOfExpr(operand);
  if (hasCodegenError() || !address)
    return nullptr;
  record.evaluateExprAlphaCommon(address, itemOf(operand));
  QmcobOperand *op = takeOperand();
  op->setOperand(record, address, false);
  return op->getReadOnlyValue();
}

// Works in two steps with two descriptors: the first describes the packed item for the conversion
// into a pooled string, the second describes that string for the DISPLAY call.
Value *CGStmtDisplay::getOperandValuePacked(Expression *operand) {
  CGExpr addr;
  Value *address = addr.getAddressOfExpr(operand);
  if (hasCodegenError() || !address)
    return nullptr;
  QmcobOperand *packed = takeOperand();
  packed->setOperand(itemOf(operand), address, false);
  Str32767 *text = takeString();
  Value *length =
      QmcobConvPackedToString().callFunc({packed->getValue(), text->loadValue()});
  CGExpr record;
  record.setDataCategory(DC_ALPHANUMERIC);
  record.setStorageType(EVS_STRING);
  // The length is the value the conversion returns at run time, so the descriptor covers the
  // converted text and not the whole buffer.
  record.setStrlen(length);
  QmcobOperand *op = takeOperand();
  op->setOperand(record, text->getValue(), false);
  return op->getReadOnlyValue();
}

// Evaluates any operand and converts the result to a string if it is not one yet. `record` must
// describe `v` at each step, since the final descriptor is built from the pair.
Value *CGStmtDisplay::getOperandValueCommon(Expression *operand) {
  CGExpr record;
  record.setIsEvalToString(true);
  Value *v = record.evaluateExpr(operand);
  if (v && record.getEvaluateType() == EVT_ADDRESS)
    v = record.loadExpr(v, operand);
  if (hasCodegenError() || !v)
    return nullptr;

  DataDescription *item = itemOf(operand);
  // A group with OCCURS DEPENDING ON has a length computed at run time, which is capped at the
  // allocated size. With 100 bytes allocated, a length of 120 becomes 100 and a length of 40 stays
  // 40.
  if (item && item->getChildrenSize() && containsOdo(item) &&
      record.getStrlen()) {
    Builder b(currentBlock());
    Value *alloc = b.getInt32(static_cast<uint32_t>(item->getAllocSize()));
    Value *len = record.getStrlen();
    record.setStrlen(
        b.CreateSelect(b.CreateICmpSGT(len, alloc), alloc, len, "select"));
  }

  if (record.getStorageType() != EVS_STRING) {
    CGExpr text;
    auto *reg = dyn_cast<SpecialRegisterIdentifierExpression>(operand);
    // itemOf looks only at data identifiers, so a special register supplies its own description
    // here.
    DataDescription *numItem =
        reg ? reg->getDataDescription() : item;
    // LENGTH OF is tested first and converted as a binary number, without consulting the usage or
    // sign of a description.
    if (reg && reg->getType() == SR_LENGTH_OF) {
      v = text.conversionExprNumericToDisplayString(v, record, USAGE_BINARY,
                                                    false);
    } else if ((item || reg) && operand->getDataCategory() == DC_NUMERIC &&
               numItem) {
      // An item without a SIGN clause has a null sign, which counts as not leading.
      ClauseSign *sign = numItem->getSign();
      v = text.conversionExprNumericToDisplayString(
          v, record, numItem->getUsageType(), sign && sign->isLeading());
    } else {
      v = text.conversionExprToString(v, record);
    }
    if (hasCodegenError() || !v)
      return nullptr;
    // `v` now points to the converted text, so its record replaces the numeric one; the old record
    // would give the descriptor the wrong category and length.
    record = text;
  }
  QmcobOperand *op = takeOperand();
  op->setOperand(record, v, false);
  return op->getReadOnlyValue();
}

} // namespace qmcob
