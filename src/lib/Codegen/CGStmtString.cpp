// STRING: one call of qmcob_string_stmt with the receiving item, the
// POINTER item and per sending operand its delimiter kind, the operand and
// its delimiter; the next POINTER position comes back in the receiving
// item's descriptor.
#include "Codegen/CGStmtString.h"

#include "AST/StatementIO.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/PredefinedVariables.h"

using namespace llvm;

namespace qmcob {

void CGStmtString::emitStmtString(StringStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  QM_ASSERT(stmt->getIntoIdentifier(), "into expression cannot be null!!");
  // An item without a DELIMITED phrase is sent whole, as DELIMITED BY SIZE.
  auto typeOf = [](StringItem *item) {
    return item->getType() == SDT_DELIMITER && !item->getDelimitedName()
               ? SDT_NONE
               : item->getType();
  };
  int values = 0;
  for (StrItemListIt it = stmt->getItemListBegin(), e = stmt->getItemListEnd();
       it != e; ++it)
    values += static_cast<int>((*it)->getStringNameListSize()) *
              (typeOf(*it) == SDT_DELIMITER ? 3 : 2);

  StringArgList args(values + 3);
  // The receiving item's subscripts are checked as a MOVE's.
  CGStmtMove().assignElemCheckIndex(nullptr, stmt->getIntoIdentifier(),
                                    MR_NONE);
  QmcobOperand *into = args.addOperand(stmt->getIntoIdentifier());
  IdentifierExpression *pointer = stmt->getWithPointerIdentifier();
  args.addOperand(pointer, true, true);
  args.addInt(values);
  for (StrItemListIt it = stmt->getItemListBegin(), e = stmt->getItemListEnd();
       it != e; ++it) {
    StringItem *item = *it;
    if (!item->getStringNameListSize())
      continue;
    for (ExprListIt s = item->getStringNameListBegin(),
                    se = item->getStringNameListEnd();
         s != se; ++s) {
      args.addInt(typeOf(item));
      args.addOperand(*s);
      if (typeOf(item) == SDT_DELIMITER)
        args.addOperand(item->getDelimitedName());
    }
  }
  if (hasCodegenError())
    return;
  Value *overflow = QmcobStringStmt().callFunc(args.getArgs());
  if (pointer) {
    // A POINTER out of range is left as it was.
    Value *next = into->getStrlen();
    ifHandedBack(next, "qmdummy_string_pointer",
                 [&] { storeCount(next, pointer, false); });
  }
  emitOverflowBranch(overflow, stmt->getOverflowHandlerSize());
}

} // namespace qmcob
