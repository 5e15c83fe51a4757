// The PICTURE clause against the entry's USAGE and clauses, and the currency
// symbols of the program's CURRENCY SIGN clauses.
#include <algorithm>
#include "Analyzer/SemanticChecker.h"

#include <string>

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <cctype>
#include <cstring>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

// The usages each picture category allows; USAGE_NONE ends a row.
struct CategoryUsages {
  DataCategory Category;
  ErrorCode Mismatch;
  UsageType Allowed[9];
};

const CategoryUsages PictureUsages[] = {
    {DC_ALPHABETIC, ERR_3243, {USAGE_DISPLAY}},
    {DC_ALPHANUMERIC, ERR_3242, {USAGE_DISPLAY}},
    {DC_ALPHANUMERIC_EDITED, ERR_3242, {USAGE_DISPLAY}},
    {DC_NUMERIC,
     ERR_3242,
     {USAGE_BINARY, USAGE_COMP, USAGE_COMP3, USAGE_COMP4, USAGE_COMP5,
      USAGE_PACKED_DECIMAL, USAGE_DISPLAY, USAGE_NATIONAL}},
    {DC_NUMERIC_EDITED, ERR_3242, {USAGE_DISPLAY, USAGE_NATIONAL}},
    {DC_NATIONAL, ERR_3242, {USAGE_NATIONAL, USAGE_DISPLAY}},
    {DC_NATIONAL_EDITED, ERR_3242, {USAGE_NATIONAL, USAGE_DISPLAY}},
    {DC_EXTERNAL_FLOATING_POINT, ERR_3242, {USAGE_NATIONAL, USAGE_DISPLAY}},
};

const CategoryUsages *usagesOf(DataCategory c) {
  for (const CategoryUsages &row : PictureUsages)
    if (row.Category == c)
      return &row;
  return nullptr;
}

bool allows(const CategoryUsages &row, UsageType u) {
  for (UsageType a : row.Allowed) {
    if (a == USAGE_NONE)
      return false;
    if (a == u)
      return true;
  }
  return false;
}

} // namespace

bool SemanticChecker::checkClausePicture(DataDescription &desc) {
  bool ok = true;
  auto fail = [&](ErrorCode code, Node *where) {
    errorHandler.PushError(code, where);
    ok = false;
  };
  ClausePicture *pic = desc.getPicture();
  if (TopLevel::getTopLevelInstance("")->getIsDecimalPointComma())
    pic->decodePicture(true);

  if (desc.isGroupItem())
    fail(ERR_3241, &desc);
  UsageType u = desc.getUsageType();
  switch (u) {
  case USAGE_INDEX:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
  case USAGE_COMP1:
  case USAGE_COMP2:
    fail(ERR_3240, &desc);
    break;
  default:
    if (desc.getRenames())
      fail(ERR_3240, &desc);
  }
  std::string text =
      pic->getCharStringWord() ? pic->getCharStringWord()->getWordData() : "";
  if (text.empty() || text.size() > 50)
    fail(ERR_3242, &desc);
  DataCategory cat = pic->getDataCategory();
  if (cat == DC_NONE)
    fail(ERR_3242, &desc);

  if (pic->isDiffCurrencySymbol()) {
    ParaSpecialNames *special = SemanticChecker::getCurrentSpecialNames();
    if (!special || special->getCurrencyListSize() == 0) {
      fail(ERR_3246, pic);
    } else {
      int converted = 0;
      for (auto it = special->getCurrencyListBegin();
           it != special->getCurrencyListEnd(); ++it)
        if (convertCurrencyString(pic, *it))
          ++converted;
      if (converted != 1)
        fail(ERR_3247, pic);
    }
  }

  if (cat == DC_NONE)
    return ok;
  if (cat == DC_DBCS) {
    if (!desc.getUsage())
      desc.setUsage(new ClauseUsage(new Node(), USAGE_DISPLAY1));
    else if (u != USAGE_DISPLAY1)
      fail(ERR_3242, &desc);
    return ok;
  }
  const CategoryUsages *row = usagesOf(cat);
  if (!row)
    return ok;
  if (!allows(*row, u))
    fail(row->Mismatch, &desc);
  if (cat == DC_NUMERIC_EDITED && pic->getSize() > 249)
    fail(ERR_3245, &desc);
  // BLANK WHEN ZERO edits a value: the item must be numeric or
  // numeric-edited (external floating point is refused below).
  if (desc.getBlankZero() && cat != DC_NUMERIC && cat != DC_NUMERIC_EDITED &&
      cat != DC_EXTERNAL_FLOATING_POINT)
    fail(ERR_3211, desc.getBlankZero());
  // An edited move works through the expanded picture: its length is
  // bounded, not the program's memory.
  const long long MaxEditedPositions = 32767;
  if ((cat == DC_ALPHANUMERIC_EDITED || cat == DC_NATIONAL_EDITED) &&
      pic->getSize() > MaxEditedPositions) {
    std::string name =
        desc.getDataName() ? desc.getDataName()->getWordData() : "FILLER";
    errorHandler.PushError(ERR_4110, &desc, name.c_str(),
                           std::to_string(pic->getSize()).c_str());
    ok = false;
  }
  // The scaling positions P are digit positions of the item too: an item
  // of more than 31 of them cannot be held in any of the numeric forms.
  if ((cat == DC_NUMERIC || cat == DC_NUMERIC_EDITED) &&
      static_cast<long long>(pic->getDigitNum()) + pic->getScalingPositions() >
          31)
    fail(ERR_3244, &desc);
  if (cat == DC_EXTERNAL_FLOATING_POINT) {
    if (desc.getBlankZero() || desc.getJustified() || desc.getValue())
      fail(ERR_3515, &desc);
    desc.setSynchronized(nullptr);
    desc.setSign(nullptr);
  }
  return ok;
}

bool SemanticChecker::convertCurrencyString(ClausePicture *picture,
                                            ClauseCurrency *currency) {
  std::string copy = picture->getExtendedPicture();
  LiteralExpression *symbol = currency->getSymbolLiteral();
  if (!symbol)
    symbol = currency->getSignLiteral();
  auto *literal = dyn_cast_or_null<NonNumericLiteralExpression>(symbol);
  if (!literal || literal->getData().empty())
    return false;
  char c = literal->getData()[0];
  if (!checkValidString(c, literal))
    return false;
  bool changed = false;
  for (char &p : copy)
    if (p == c) {
      p = '$';
      changed = true;
    }
  if (!changed)
    return false;
  picture->setCurrencySymbolLiteral(currency->getSignLiteral());
  picture->setExtendedPicture(copy);
  return true;
}

bool SemanticChecker::checkValidString(char c, Expression *where) {
  static const char Forbidden[] = "ABCDEGNPRSVXZ+-,.*/;()=\"'";
  char upper =
      static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c != '\0' && std::strchr(Forbidden, upper)) {
    errorHandler.PushError(ERR_3248, where);
    return false;
  }
  return true;
}
