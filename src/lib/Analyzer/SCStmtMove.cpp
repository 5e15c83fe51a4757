// The move rules: which move routine of the generated code carries out an
// elementary MOVE from one operand into a receiver, and the MOVE check that
// stores one rule per receiver. The rule functions read nothing of the
// checker but its diagnostic collector, so the code generator may call them
// on a checker made only for the call.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "SCStmtSupport.h"

#include "llvm/Support/Casting.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;
using stmtcheck::dataItem;

static_assert(SR_CURRENT_DATE == 35 && SR_TIME_OF_DAY == 36,
              "the OS/VS date registers have fixed kinds");

namespace {

// One cell of a rule table.
enum Cell : unsigned char {
  NO, // refused pair
  ST, // MR_STRING
  NU, // MR_NUMERIC
  NA, // MR_NATIONAL
  RZ, // alphanumeric into numeric: by the source's form and the usages
  RA, // numeric into numeric: by both items' usages and signs
  RF  // floating point into alphanumeric: only into a group
};

// Receiver columns of the expression form: categories 1 to 10.
const unsigned ExprColumns = 10;

// Rows of the expression form.
enum ExprRow {
  ROW_ALPHA,      // 1 alphabetic, 4 alphanumeric-edited
  ROW_ALNUM,      // 2 alphanumeric
  ROW_NUM_INT,    // 3 numeric, integer
  ROW_NUM_FRAC,   // 3 numeric, not an integer
  ROW_NUM_EDITED, // 5 numeric-edited
  ROW_NATIONAL,   // 6 national
  ROW_NAT_EDITED, // 7 national-edited
  ROW_DBCS,       // 8 DBCS
  ROW_FLOAT,      // 9, 10 floating point
  ROW_COUNT
};

const Cell ExprTable[ROW_COUNT][ExprColumns] = {
    //         1   2   3   4   5   6   7   8   9   10
    /*alpha*/ {ST, ST, NO, ST, NO, NA, NA, NO, NO, NO},
    /*alnum*/ {ST, ST, RZ, ST, NU, NA, NA, NO, NU, NU},
    /*int  */ {NO, ST, RA, ST, NU, NA, NA, NO, NU, NU},
    /*frac */ {NO, NO, RA, NO, NU, NO, NO, NO, NU, NU},
    /*numed*/ {NO, ST, NU, ST, NU, NA, NA, NO, NU, NU},
    /*nat  */ {NO, ST, NU, ST, NU, NA, NA, NO, NO, NO},
    /*nated*/ {NO, NO, NO, NO, NO, NA, NA, NO, NO, NO},
    /*dbcs */ {NO, NO, NO, NO, NO, ST, ST, ST, NO, NO},
    /*float*/ {NO, RF, NU, NO, NU, NO, NO, NO, NU, NU},
};

// Rows of the category form.
enum CategoryRow {
  CROW_ALPHA,      // 1 alphabetic, 4 alphanumeric-edited
  CROW_ALNUM,      // 2 alphanumeric
  CROW_NUM,        // 3 numeric, 12 index
  CROW_NUM_EDITED, // 5 numeric-edited
  CROW_NATIONAL,   // 6 national, 7 national-edited
  CROW_DBCS,       // 8 DBCS
  CROW_FLOAT,      // 9, 10 floating point
  CROW_COUNT
};

// Receiver columns of the category form: categories 1 to 10, then 12.
const unsigned CategoryColumns = 11;

const Cell CategoryTable[CROW_COUNT][CategoryColumns] = {
    //         1   2   3   4   5   6   7   8   9   10  12
    /*alpha*/ {ST, ST, NO, ST, NO, NA, NA, NO, NO, NO, NO},
    /*alnum*/ {ST, ST, NU, ST, NU, NA, NA, NO, NU, NU, NO},
    /*num  */ {NO, ST, NU, ST, NU, NA, NA, NO, NU, NU, NU},
    /*numed*/ {NO, ST, NU, ST, NU, NA, NA, NO, NU, NU, NO},
    /*nat  */ {NO, ST, NO, ST, NO, NA, NA, NO, NO, NO, NO},
    /*dbcs */ {NO, NO, NO, NO, NO, ST, ST, ST, NO, NO, NO},
    /*float*/ {NO, NO, NU, NO, NU, NO, NO, NO, NU, NU, NO},
};

// The receiver's item when it is a data identifier of a group.
bool isGroupReceiver(const IdentifierExpression *dst) {
  DataDescription *item = dataItem(dst);
  return item && item->isGroupItem();
}

// The rule for a value stored into a numeric data-identifier receiver, by
// the receiver's usage.
MoveRule byReceiverUsage(const DataDescription *dstItem) {
  UsageType u = dstItem->getUsageType();
  if (u == USAGE_DISPLAY)
    return MR_TO_ZONED;
  if (isPackedUsage(u))
    return MR_STRING_TO_PACKED;
  return MR_NUMERIC;
}

// Numeric into numeric (rules A and B): the storage-to-storage moves where
// both items allow them.
MoveRule numericToNumeric(const Expression *src, const IdentifierExpression *dst,
                          bool integer) {
  const DataDescription *srcItem = dataItem(src);
  if (!srcItem)
    return MR_NUMERIC;
  const DataDescription *dstItem = dataItem(dst);
  UsageType su = srcItem->getUsageType();
  if (isPackedUsage(su))
    return dstItem && isPackedUsage(dstItem->getUsageType()) ? MR_PACKED_TO_PACKED
                                                        : MR_NUMERIC;
  if (su != USAGE_DISPLAY || !dstItem)
    return MR_NUMERIC;
  UsageType du = dstItem->getUsageType();
  if (du == USAGE_DISPLAY)
    return !srcItem->getSign() && !dstItem->getSign() ? MR_ZONED_TO_ZONED
                                                      : MR_NUMERIC;
  if (isPackedUsage(du) && integer) {
    // Taken as its characters only when every digit is stored.
    const ClausePicture *pic = srcItem->getPicture();
    return pic && !pic->isSigned() && pic->getScale() == 0 ? MR_STRING_TO_PACKED
                                                          : MR_NUMERIC;
  }
  return MR_NUMERIC;
}

// Whether `text` holds only the digits 0 to 9.
bool allDigits(const std::string &text) {
  for (char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

// The row of the expression form for a source category; ROW_COUNT when the
// category refuses every receiver.
unsigned exprRow(DataCategory c, bool integer) {
  switch (c) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC_EDITED:
    return ROW_ALPHA;
  case DC_ALPHANUMERIC:
    return ROW_ALNUM;
  case DC_NUMERIC:
    return integer ? ROW_NUM_INT : ROW_NUM_FRAC;
  case DC_NUMERIC_EDITED:
    return ROW_NUM_EDITED;
  case DC_NATIONAL:
    return ROW_NATIONAL;
  case DC_NATIONAL_EDITED:
    return ROW_NAT_EDITED;
  case DC_DBCS:
    return ROW_DBCS;
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    return ROW_FLOAT;
  default:
    return ROW_COUNT;
  }
}

unsigned categoryRow(DataCategory c) {
  switch (c) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC_EDITED:
    return CROW_ALPHA;
  case DC_ALPHANUMERIC:
    return CROW_ALNUM;
  case DC_NUMERIC:
  case DC_INDEX:
    return CROW_NUM;
  case DC_NUMERIC_EDITED:
    return CROW_NUM_EDITED;
  case DC_NATIONAL:
  case DC_NATIONAL_EDITED:
    return CROW_NATIONAL;
  case DC_DBCS:
    return CROW_DBCS;
  case DC_EXTERNAL_FLOATING_POINT:
  case DC_INTERNAL_FLOATING_POINT:
    return CROW_FLOAT;
  default:
    return CROW_COUNT;
  }
}

// The rule of a cell that names one directly; MR_NONE for the others.
MoveRule plainRule(Cell cell) {
  switch (cell) {
  case ST:
    return MR_STRING;
  case NU:
    return MR_NUMERIC;
  case NA:
    return MR_NATIONAL;
  default:
    return MR_NONE;
  }
}

// Whether a source operand counts as an integer; false outside the tables.
bool isIntegerSource(const Expression *e, DataCategory c) {
  if (c == DC_NONE)
    return false;
  if (auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e))
    return !sr->getReferenceMod() && c == DC_NUMERIC;
  if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e))
    return fig->getFigurativeType() == FT_ZERO;
  // A numeric item scaled by P positions to the right of its digits holds
  // integers too.
  DataDescription *item = dataItem(e);
  // A level-66 item that renames one elementary item has that item's
  // PICTURE.
  if (item && !item->getPicture() && item->getRenames() &&
      !item->getRenames()->getToData())
    item = dataItem(item->getRenames()->getFromData());
  if (item && c == DC_NUMERIC && item->getPicture())
    return item->getPicture()->getScale() <= 0;
  return e->isInteger();
}

// The functions whose value is an integer.
bool isIntegerFunction(IntrinsicType kind) {
  switch (kind) {
  case FN_DATE_OF_INTEGER:
  case FN_DATE_TO_YYYYMMDD:
  case FN_DAY_OF_INTEGER:
  case FN_DAY_TO_YYYYDDD:
  case FN_FACTORIAL:
  case FN_INTEGER:
  case FN_INTEGER_OF_DATE:
  case FN_INTEGER_OF_DAY:
  case FN_INTEGER_PART:
  case FN_LENGTH:
  case FN_MOD:
  case FN_ORD:
  case FN_ORD_MAX:
  case FN_ORD_MIN:
  case FN_SIGN:
  case FN_YEAR_TO_YYYY:
    return true;
  default:
    return false;
  }
}

} // namespace

MoveRule SemanticChecker::getMoveRule(Expression *src,
                                      IdentifierExpression *dst) {
  QM_ASSERT(src && dst, "NULL Reference");
  DataCategory dstCat = stmtcheck::categoryOf(dst);
  DataDescription *srcItem = dataItem(src);
  DataDescription *dstItem = dataItem(dst);

  if (srcItem && srcItem->getDateFormat() &&
      (!dstItem || !dstItem->getDateFormat()))
    errorHandler.PushError(ERR_3468, dst);

  auto *fig = dyn_cast<FigurativeLiteralExpression>(src);
  if (fig && fig->getFigurativeType() != FT_ZERO &&
      (dstCat == DC_EXTERNAL_FLOATING_POINT ||
       dstCat == DC_INTERNAL_FLOATING_POINT))
    errorHandler.PushError(ERR_3468, dst);

  if (dstItem && dstItem->isGroupItem()) {
    // NULL holds no character to fill a group with (the table refuses it
    // for every elementary receiver).
    if (fig && fig->getFigurativeType() == FT_NULL) {
      errorHandler.PushError(ERR_3468, dst);
      return MR_NONE;
    }
    return MR_GROUP;
  }

  if (auto *srcId = dyn_cast<DataIdentifierExpression>(src)) {
    if (srcId->getReferenceMod()) {
      // A numeric special register is stored as the item that holds it.
      const DataDescription *numeric =
          dstCat != DC_NUMERIC ? nullptr
          : dstItem            ? dstItem
                               : dst->getDataDescription();
      return numeric ? byReceiverUsage(numeric) : MR_STRING;
    }
    if (srcItem && srcItem->isGroupItem())
      return MR_GROUP;
  }

  DataCategory srcCat = stmtcheck::categoryOf(src);
  if (isa<ArithmeticExpression>(src) && stmtcheck::computesFloat(src))
    srcCat = DC_INTERNAL_FLOATING_POINT;
  bool integer = isIntegerSource(src, srcCat);
  // Into a national receiver a numeric function counts as an integer only
  // when it is an integer function: the others have no national form.
  if (auto *fn = dyn_cast<FunctionIdentifierExpression>(src))
    if (srcCat == DC_NUMERIC &&
        (dstCat == DC_NATIONAL || dstCat == DC_NATIONAL_EDITED))
      integer = isIntegerFunction(fn->getIntrinsicType());
  unsigned row = exprRow(srcCat, integer);
  Cell cell = NO;
  if (row < ROW_COUNT && dstCat >= DC_ALPHABETIC &&
      dstCat <= DC_INTERNAL_FLOATING_POINT)
    cell = ExprTable[row][dstCat - 1];

  if (MoveRule rule = plainRule(cell))
    return rule;
  switch (cell) {
  case RZ:
    if (auto *lit = dyn_cast<NonNumericLiteralExpression>(src)) {
      if (!allDigits(lit->getData()))
        errorHandler.PushError(ERR_3468, dst);
      return MR_NUMERIC;
    }
    if (fig) {
      if (fig->getFigurativeType() != FT_ALL)
        errorHandler.PushError(ERR_3468, dst);
      return MR_NUMERIC;
    }
    return dstItem ? byReceiverUsage(dstItem) : MR_NUMERIC;
  case RA:
    return numericToNumeric(src, dst, integer);
  case RF:
    if (isGroupReceiver(dst))
      return MR_STRING;
    break;
  default:
    break;
  }
  errorHandler.PushError(ERR_3468, dst);
  return MR_NONE;
}

MoveRule SemanticChecker::getMoveRule(DataCategory category,
                                      IdentifierExpression *dst) {
  QM_ASSERT(dst, "NULL Reference");
  if (isGroupReceiver(dst))
    return MR_STRING;
  DataCategory dstCat = stmtcheck::categoryOf(dst);
  unsigned row = categoryRow(category);
  unsigned column = CategoryColumns;
  if (dstCat >= DC_ALPHABETIC && dstCat <= DC_INTERNAL_FLOATING_POINT)
    column = dstCat - 1;
  else if (dstCat == DC_INDEX)
    column = CategoryColumns - 1;
  Cell cell = NO;
  if (row < CROW_COUNT && column < CategoryColumns)
    cell = CategoryTable[row][column];
  if (MoveRule rule = plainRule(cell))
    return rule;
  errorHandler.PushError(ERR_3468, dst);
  return MR_NONE;
}

// Replaces a sending CURRENT-DATE or TIME-OF-DAY by the OS/VS register of
// that name; any other operand stays.
static Expression *osvsDateRegister(Expression *src) {
  auto *id = dyn_cast<DataIdentifierExpression>(src);
  if (!id || !id->getQualifiedWord() ||
      id->getQualifiedWord()->getNamesSize() == 0)
    return src;
  const std::string &name =
      (*id->getQualifiedWord()->getNamesBegin())->getWordData();
  SpecialRegisterType type;
  const char *registerName;
  if (name == "CURRENT-DATE") {
    type = SR_CURRENT_DATE;
    registerName = "QMCOB-OSVS-CURRENT-DATE";
  } else if (name == "TIME-OF-DAY") {
    type = SR_TIME_OF_DAY;
    registerName = "QMCOB-OSVS-TIME-OF-DAY";
  } else {
    return src;
  }
  return new SpecialRegisterIdentifierExpression(
      src, type, nullptr, new Word(new Node(), registerName, ""), nullptr,
      nullptr, nullptr, nullptr);
}

bool SemanticChecker::semanticCheck(MoveStatement &stmt) {
  bool ok = true;
  Expression *src = stmt.getSource();
  if (!src) {
    errorHandler.PushError(ERR_3407, &stmt);
    ok = false;
  } else {
    if (CompileOption::getCompileOptionInstance()->isOptionEnableOsvs()) {
      src = osvsDateRegister(src);
      stmt.setSource(src);
    }
    ok &= semanticCheck(*src);
  }

  if (stmt.getTargetListSize() == 0) {
    errorHandler.PushError(ERR_3407, &stmt);
    ok = false;
  }

  auto *rules = new MoveRuleList();
  if (stmt.getTargetListSize() == 0) {
    stmt.setMoveRuleList(rules);
    return false;
  }
  for (auto it = stmt.getTargetListBegin(), end = stmt.getTargetListEnd();
       it != end; ++it) {
    IdentifierExpression *dst = *it;
    if (!dst)
      continue;
    if (isa<FunctionIdentifierExpression>(dst)) {
      errorHandler.PushError(ERR_3504, &stmt);
      ok = false;
      continue;
    }
    if (!semanticCheck(*dst)) {
      ok = false;
      continue;
    }
    if (ok)
      rules->push_back(getMoveRule(src, dst));
  }
  stmt.setMoveRuleList(rules);
  if (ok && stmt.isCorresponding()) {
    // Pairs are found between the subordinate items of two groups.
    auto isGroup = [](Expression *e) {
      auto *id = llvm::dyn_cast_or_null<DataIdentifierExpression>(e);
      return id && !id->getReferenceMod() && id->getDataDescription() &&
             id->getDataDescription()->isGroupItem();
    };
    bool groups = isGroup(src);
    for (auto it = stmt.getTargetListBegin(), end = stmt.getTargetListEnd();
         groups && it != end; ++it)
      groups = isGroup(*it);
    if (!groups) {
      errorHandler.PushError(ERR_4124, &stmt);
      ok = false;
    }
  }
  return ok;
}
