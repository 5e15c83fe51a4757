// INSPECT: one call of qmcob_inspect_stmt with a value group per TALLYING
// operand, REPLACING operand and CONVERTING phrase. The entry leaves each
// group's count in the group's own counter descriptor; every count is added
// to its counter.
#include "Codegen/CGStmtInspect.h"

#include "AST/DescriptionData.h"
#include "AST/StatementIO.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGExpr.h"
#include "Codegen/PredefinedVariables.h"

using namespace llvm;

namespace qmcob {

namespace {

// The BEFORE and AFTER operands of a region list (the later phrase of a
// kind wins); the list may be absent.
void addRegions(StringArgList &args, std::size_t size, InspctRgnListIt begin,
                InspctRgnListIt end) {
  Expression *before = nullptr, *after = nullptr;
  if (size)
    for (InspctRgnListIt it = begin; it != end; ++it) {
      switch ((*it)->getType()) {
      case IRG_BEFORE:
        before = (*it)->getExpr();
        break;
      case IRG_AFTER:
        after = (*it)->getExpr();
        break;
      default:
        QM_UNREACHABLE("unreachable!!");
      }
    }
  args.addOperand(before);
  args.addOperand(after);
}

// The regions of `OBJ`'s list LIST, which may be absent.
#define QMCOB_REGIONS(ARGS, OBJ, LIST)                                         \
  addRegions(ARGS, (OBJ)->get##LIST##Size(),                                   \
             (OBJ)->get##LIST##Size() ? (OBJ)->get##LIST##Begin()              \
                                      : InspctRgnListIt(),                     \
             (OBJ)->get##LIST##Size() ? (OBJ)->get##LIST##End()                \
                                      : InspctRgnListIt())

// A signed zoned subject, described by its own bytes, carries its sign
// layout in the descriptor's sign field (layout + 1), so that the runtime
// leaves a separate sign out and sees the digit under an embedded one.
void markSignedSubject(QmcobOperand *op, IdentifierExpression *subject) {
  DataDescription *item = subject->getDataDescription();
  if (!op || !item || subject->getReferenceMod() || item->getChildrenSize() ||
      item->getDataCategory() != DC_NUMERIC ||
      item->getUsageType() != USAGE_DISPLAY || !item->getPicture() ||
      !item->getPicture()->isSigned())
    return;
  op->setSign(zonedSignLayout(item) + 1);
}

} // namespace

void CGStmtInspect::emitStmtInspect(InspectStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  QM_ASSERT(stmt->getIdentifier(), "source expression cannot be null!!");
  // The number of values after the count.
  int values = 0;
  if (stmt->getTallyingListSize())
    for (TallyingItemListIt t = stmt->getTallyingListBegin(),
                            te = stmt->getTallyingListEnd();
         t != te; ++t) {
      if (!(*t)->getTallyingForListSize())
        continue;
      for (TallyingItemForListIt f = (*t)->getTallyingForListBegin(),
                                 fe = (*t)->getTallyingForListEnd();
           f != fe; ++f)
        values += (*f)->getType() == ITT_CHARACTERS
                      ? 5
                      : 6 * static_cast<int>((*f)->getTallyingRegionListSize());
    }
  if (stmt->getReplacingListSize())
    for (RplcItemListIt r = stmt->getReplacingListBegin(),
                        re = stmt->getReplacingListEnd();
         r != re; ++r)
      values += (*r)->getType() == IRP_CHARACTERS
                    ? 5
                    : 6 * static_cast<int>((*r)->getReplacingRegionListSize());
  if (stmt->getConverting())
    values += 5;

  StringArgList args(values + 2);
  QmcobOperand *subject = args.addOperand(stmt->getIdentifier());
  markSignedSubject(subject, stmt->getIdentifier());
  args.addInt(values);
  // Each group's counter descriptor and the counter it belongs to.
  std::vector<std::pair<QmcobOperand *, IdentifierExpression *>> counters;
  if (stmt->getTallyingListSize())
    for (TallyingItemListIt t = stmt->getTallyingListBegin(),
                            te = stmt->getTallyingListEnd();
         t != te; ++t) {
      IdentifierExpression *counter = (*t)->getIdentifier();
      if (!(*t)->getTallyingForListSize())
        continue;
      for (TallyingItemForListIt f = (*t)->getTallyingForListBegin(),
                                 fe = (*t)->getTallyingForListEnd();
           f != fe; ++f) {
        TallyingItemFor *phrase = *f;
        if (phrase->getType() == ITT_CHARACTERS) {
          args.addInt(1);
          counters.emplace_back(args.addOperand(counter), counter);
          args.addInt(ITT_CHARACTERS);
          QMCOB_REGIONS(args, phrase, InspectRegionList);
          continue;
        }
        if (!phrase->getTallyingRegionListSize())
          continue;
        for (TallyingRgnListIt o = phrase->getTallyingRegionListBegin(),
                               oe = phrase->getTallyingRegionListEnd();
             o != oe; ++o) {
          args.addInt(1);
          counters.emplace_back(args.addOperand(counter), counter);
          args.addInt(phrase->getType());
          args.addOperand((*o)->getExpr());
          QMCOB_REGIONS(args, *o, RegionPhraseList);
        }
      }
    }
  if (stmt->getReplacingListSize())
    for (RplcItemListIt r = stmt->getReplacingListBegin(),
                        re = stmt->getReplacingListEnd();
         r != re; ++r) {
      ReplacingItem *phrase = *r;
      if (phrase->getType() == IRP_CHARACTERS) {
        args.addInt(2);
        args.addInt(IRP_CHARACTERS);
        args.addOperand(phrase->getExpr());
        QMCOB_REGIONS(args, phrase, InspectRegionList);
        continue;
      }
      if (!phrase->getReplacingRegionListSize())
        continue;
      for (RplcRgnListIt o = phrase->getReplacingRegionListBegin(),
                         oe = phrase->getReplacingRegionListEnd();
           o != oe; ++o) {
        args.addInt(2);
        args.addInt(phrase->getType());
        args.addOperand((*o)->getExpr());
        args.addOperand((*o)->getByExpr());
        QMCOB_REGIONS(args, *o, RegionList);
      }
    }
  if (ConvertingItem *conv = stmt->getConverting()) {
    args.addInt(3);
    QmcobOperand *from = args.addOperand(conv->getExpr());
    args.addOperandAsLong(conv->getToExpr(), conv->getExpr(), from);
    QMCOB_REGIONS(args, conv, RegionList);
  }
  if (hasCodegenError())
    return;
  QmcobInspectStmt().callFunc(args.getArgs());
  for (auto &c : counters)
    storeCount(c.first->getDigitNum(), c.second, true);
}

} // namespace qmcob
