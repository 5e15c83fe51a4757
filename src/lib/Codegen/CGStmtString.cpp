// STRING: one call of qmcob_string_stmt with the receiving item, the
// POINTER item and per sending operand its delimiter kind, the operand and
// its delimiter; the next POINTER position comes back in the receiving
// item's descriptor.
#include "Codegen/CGStmtString.h"

#include "AST/StatementIO.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/PredefinedVariables.h"

using namespace llvm;

namespace qmcob {

void CGStmtString::emitStmtString(StringStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  QM_ASSERT(stmt->getIntoIdentifier(), "into expression cannot be null!!");
  int values = 0;
  for (StrItemListIt it = stmt->getItemListBegin(), e = stmt->getItemListEnd();
       it != e; ++it)
    values += static_cast<int>((*it)->getStringNameListSize()) *
              ((*it)->getType() == SDT_DELIMITER ? 3 : 2);

  StringArgList args(values + 3);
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
      args.addInt(item->getType());
      args.addOperand(*s);
      if (item->getType() == SDT_DELIMITER) {
        QM_ASSERT(item->getDelimitedName(),
                  "delimiter expression must be exist!!");
        args.addOperand(item->getDelimitedName());
      }
    }
  }
  if (hasCodegenError())
    return;
  Value *overflow = QmcobStringStmt().callFunc(args.getArgs());
  if (pointer)
    storeCount(into->getStrlen(), pointer, false);
  emitOverflowBranch(overflow, stmt->getOverflowHandlerSize());
}

} // namespace qmcob
