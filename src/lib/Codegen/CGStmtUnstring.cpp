// UNSTRING: one call of qmcob_unstring_stmt with the sending item, the
// POINTER and TALLYING items, the delimiters and per receiver its
// DELIMITER IN and COUNT IN items; the counts come back in the descriptors.
#include "Codegen/CGStmtUnstring.h"

#include "AST/StatementIO.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/PredefinedVariables.h"

using namespace llvm;

namespace qmcob {

void CGStmtUnstring::emitStmtUnstring(UnstringStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  QM_ASSERT(stmt->getSourceIdentifier(), "source expression cannot be null!!");
  int d = static_cast<int>(stmt->getDelimiterListSize());
  int k = static_cast<int>(stmt->getIntoListSize());
  int values = 2 * d + 3 * k;

  StringArgList args(values + 6);
  args.addOperand(stmt->getSourceIdentifier());
  IdentifierExpression *pointer = stmt->getWithPointerId();
  IdentifierExpression *tallying = stmt->getTallyingId();
  // The entry reads the POINTER value as a binary integer.
  QmcobOperand *pointerOp = args.addOperand(pointer, true, true);
  QmcobOperand *tallyingOp = args.addOperand(tallying);
  args.addInt(values + 2);
  args.addInt(d);
  if (d)
    for (UnstrDelListIt it = stmt->getDelimiterListBegin(),
                        e = stmt->getDelimiterListEnd();
         it != e; ++it) {
      args.addInt((*it)->isAll() ? 1 : 0);
      args.addOperand((*it)->getDelimiter());
    }
  args.addInt(k);
  std::vector<std::pair<QmcobOperand *, IdentifierExpression *>> counts;
  if (k)
    for (UnstrIntoListIt it = stmt->getIntoListBegin(),
                         e = stmt->getIntoListEnd();
         it != e; ++it) {
      args.addOperand((*it)->getTargetIdentifier());
      args.addOperand((*it)->getDelimiter());
      IdentifierExpression *count = (*it)->getCountIdentifier();
      QmcobOperand *countOp = args.addOperand(count, true);
      if (count)
        counts.emplace_back(countOp, count);
    }
  if (hasCodegenError())
    return;
  Value *overflow = QmcobUnstringStmt().callFunc(args.getArgs());
  if (tallying)
    storeCount(tallyingOp->getDigitNum(), tallying, true);
  if (pointer)
    storeCount(pointerOp->getDigitNum(), pointer, false);
  for (auto &c : counts)
    storeCount(c.first->getDigitNum(), c.second, false);
  emitOverflowBranch(overflow, stmt->getOverflowHandlerSize());
}

} // namespace qmcob
