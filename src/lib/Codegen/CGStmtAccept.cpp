// Generation of ACCEPT: standard input and the console are read into the
// receiving item's storage; the date and time texts are read into a string
// temporary and moved into the receiver by the MOVE rules.
#include "Codegen/CGStmtAccept.h"

#include "AST/DescriptionData.h"
#include "AST/Expression.h"
#include "AST/StatementData.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefVarPool.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"

using namespace llvm;

namespace qmcob {

namespace {

// The runtime's input devices and the length of each date and time text.
enum AcceptDevice : unsigned {
  // These numbers go to the runtime as the device argument of the ACCEPT call, so they cannot be
  // renumbered here alone.
  DEV_SYSIN = 0,
  DEV_CONSOLE = 2,
  DEV_DATE_YYYYMMDD = 3,
  DEV_DATE = 4,
  DEV_DAY_YYYYDDD = 5,
  DEV_DAY = 6,
  DEV_DAY_OF_WEEK = 7,
  DEV_TIME = 8
};

struct DateTextLength {
  AcceptDevice Device;
  int Length;
};
// Each device that emitStmtAccept sends to emitStmtAcceptDateFormat needs a row here, with a
// length above 0; a device without one ends in an internal error.
const DateTextLength DateTextLengths[] = {
    {DEV_DATE_YYYYMMDD, 8}, {DEV_DATE, 6},        {DEV_DAY_YYYYDDD, 7},
    {DEV_DAY, 5},           {DEV_DAY_OF_WEEK, 1}, {DEV_TIME, 8}};

unsigned deviceOf(AcceptFrom *from) {
  if (!from)
    return DEV_SYSIN;
  // A FROM name is tested before the type. The comparison is exact, and a name other than CONSOLE
  // reads standard input, as an ACCEPT without FROM does.
  if (Word *name = from->getFromName())
    return name->getWordData() == "CONSOLE" ? DEV_CONSOLE : DEV_SYSIN;
  // Only DATE and DAY look at the format: DATE with one gives device 3 and an 8-character text,
  // without one device 4 and 6 characters.
  bool fourDigitYear = from->getDateFormat() != nullptr;
  switch (from->getType()) {
  case AFT_DATE:
    return fourDigitYear ? DEV_DATE_YYYYMMDD : DEV_DATE;
  case AFT_DAY:
    return fourDigitYear ? DEV_DAY_YYYYDDD : DEV_DAY;
  case AFT_DAY_OF_WEEK:
    return DEV_DAY_OF_WEEK;
  case AFT_TIME:
    return DEV_TIME;
  default:
    return DEV_SYSIN;
  }
}

} // namespace

void CGStmtAccept::emitStmtAccept(AcceptStatement *stmt) {
  QM_ASSERT(stmt && stmt->getVariable(), "NULL Reference");
  unsigned device = deviceOf(stmt->getFromType());
  if (device == DEV_SYSIN || device == DEV_CONSOLE)
    return emitStmtAcceptNormal(stmt, device);
  emitStmtAcceptDateFormat(stmt, device);
}

void CGStmtAccept::emitStmtAcceptNormal(AcceptStatement *stmt,
                                        unsigned device) {
  IdentifierExpression *receiver = stmt->getVariable();
  DataDescription *item = receiver->getDataDescription();
  if (!item) {
    codegenInternalError("ACCEPT into a receiver without data item");
    return;
  }
  CGExpr record;
  Value *address = nullptr;
  Value *length = nullptr;
  if (receiver->getReferenceMod()) {
    // Only the referenced part of the item is filled.
    address = record.evaluateExpr(receiver);
    // The length is read after evaluateExpr, which evaluates the reference into `record`; it may
    // be a run-time value.
    length = record.getStrlen();
  } else {
    address = record.getAddressOfExpr(receiver);
    // The whole item is offered to the runtime, its length a constant taken from its allocated
    // size.
    length = constI32(static_cast<std::int64_t>(item->getAllocSize()));
  }
  // No call is emitted once an error has been noted, even if both values exist.
  if (hasCodegenError() || !address || !length)
    return;
  if (address->getType() != i8PtrTy())
    address = emitBitCast(address, i8PtrTy());
  QmcobAccept().callFunc({address, length, constI32(device)});
}

void CGStmtAccept::emitStmtAcceptDateFormat(AcceptStatement *stmt,
                                            unsigned device) {
  // 0 doubles as the mark for a device not found, which works because every row has a positive
  // length.
  int length = 0;
  for (const DateTextLength &row : DateTextLengths)
    if (row.Device == device)
      length = row.Length;
  if (!length) {
    codegenInternalError("ACCEPT from an unknown device");
    return;
  }
  auto *text = static_cast<Str32767 *>(
      PredefVarPool::getPredefPoolInstance()->getVar(
          PredefinedVar::VT_STR32767));
  // The length passed is 0 and the result of the call is not used: the size of the text comes from
  // the table, so a row must agree with what the runtime writes for its device.
  QmcobAccept().callFunc({text->loadValue(), constI32(0), constI32(device)});
  CGExpr record;
  // The temporary is described by hand, as no expression was evaluated into `record`. For TIME the
  // move sees an alphanumeric sender of 8 characters, whatever the receiver is.
  record.setDataCategory(DC_ALPHANUMERIC);
  record.setStorageType(EVS_STRING);
  record.setStrlen(constI32(length));
  CGStmtMove().assignElem(text->getValue(), record, stmt->getVariable(),
                          MR_NONE);
}

} // namespace qmcob
