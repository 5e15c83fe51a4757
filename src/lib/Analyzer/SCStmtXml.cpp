// XML GENERATE and XML PARSE checks: their operands, the conversion items
// through which XML GENERATE edits numeric items, the size of XML-TEXT and
// the processing procedure range of XML PARSE.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using stmtcheck::dataItem;

namespace {

const char ConversionPrefix[] = "_inner_xml_conv_";

// How many items of the conversion list of `stmt` are named `name` or
// `name#N`: one pass, where a search per candidate number made a group of
// thousands of items of one name take minutes.
int conversionItemsNamed(XMLGenerateStatement &stmt, const std::string &name) {
  int n = 0;
  for (DataDescription *d : QMCOB_LIST_OF(stmt, ConvDescList)) {
    const std::string &w = d->getDataName()->getWordData();
    if (w.compare(0, name.size(), name) == 0 &&
        (w.size() == name.size() || w[name.size()] == '#'))
      ++n;
  }
  return n;
}

} // namespace

// The numeric-edited picture through which XML GENERATE writes a numeric
// item's value: the value without leading zeros, a leading "-" when it is
// negative and a "." only before decimal places. Every integer position but
// the last is zero-suppressed; with a sign they float the minus (S9(3)V99:
// ---9.99), so that it stands right before the first digit shown. Scaling
// positions are written out as the digit positions they stand for, trailing
// ones in the integer part (9(2)PP: ZZZ9) and leading ones in the fraction
// (PP9(2): .9999), so that the value appears at its full magnitude.
std::string SemanticChecker::conversionPictureStr(DataDescription *item) {
  ClausePicture *pic = item->getPicture();
  QM_ASSERT(pic, "a conversion picture needs a PICTURE");
  const std::string &ext = pic->getExtendedPicture();
  // Trailing scaling positions make the scale negative and so count here.
  const int integerDigits = pic->getDigitNum() - pic->getScale();
  int integerSeen = 0;
  bool digitSeen = false, point = false;
  // The sign comes first in a picture: the suppressed positions after it
  // know whether they float a minus.
  char suppress = 'Z';
  std::string out;
  out.reserve(ext.size() + 1);
  auto putPoint = [&out, &point] {
    if (!point)
      out += '.';
    point = true;
  };
  for (char c : ext) {
    switch (c) {
    case 'S':
    case 's':
      out += '-';
      suppress = '-';
      break;
    case 'V':
    case 'v':
      putPoint();
      break;
    case 'P':
    case 'p':
    case '9':
      // Scaling positions before any digit lie between the point and the
      // digits; after the digits they are integer positions.
      if (c == '9')
        digitSeen = true;
      else if (!digitSeen)
        putPoint();
      out += point || ++integerSeen >= integerDigits ? '9' : suppress;
      break;
    default:
      out += c;
    }
  }
  // A point with no decimal places after it (99V) is not written.
  if (point && out.back() == '.')
    out.pop_back();
  return out;
}

bool SemanticChecker::createConversionXmlNumType(XMLGenerateStatement &stmt,
                                                 DataDescription *item) {
  // Items of one name under different groups may have different pictures:
  // each keeps a conversion item of its own. The first of a name is named
  // after it; a later one gets "#" and its number among them, which no data
  // name can contain.
  std::string name = ConversionPrefix + item->getDataName()->getWordData();
  if (int n = conversionItemsNamed(stmt, name))
    name += "#" + std::to_string(n + 1);
  auto *conv = new DataDescription(new Node());
  conv->setLevelNum(1);
  conv->setDataName(new Word(new Node(), name, ""));
  conv->setGlobal(new ClauseGlobal(new Node()));
  conv->setPicture(new ClausePicture(
      new Node(), new Word(new Node(), conversionPictureStr(item), "")));
  conv->setUsage(new ClauseUsage(new Node(), USAGE_DISPLAY));
  stmt.addConvDesc(conv);
  return true;
}

bool SemanticChecker::checkGenFromDataDesc(XMLGenerateStatement &stmt,
                                           DataDescription *item) {
  if (item->isGroupItem()) {
    for (DataDescription *child : QMCOB_LIST_OF(*item, Children))
      checkGenFromDataDesc(stmt, child);
    return true;
  }
  // A numeric item of USAGE NATIONAL is edited like the others: its
  // conversion item is a DISPLAY item of the same picture rules. An item
  // without PICTURE (a RENAMES of a numeric item) has nothing to edit by.
  // A picture of more than 31 digits was refused with the item (3244) and
  // is never expanded into a conversion picture.
  ClausePicture *pic = item->getPicture();
  if (item->getDataCategory() == DC_NUMERIC && pic &&
      static_cast<long long>(pic->getDigitNum()) + pic->getScalingPositions() <=
          31)
    createConversionXmlNumType(stmt, item);
  return true;
}

bool qmcob::hasNoXmlText(const DataDescription &item) {
  DataCategory c = item.getDataCategory();
  return c == DC_INTERNAL_FLOATING_POINT || c == DC_INDEX || c == DC_POINTER ||
         (c == DC_NUMERIC && item.getUsageType() == USAGE_NATIONAL);
}

bool SemanticChecker::semanticCheck(XMLGenerateStatement &stmt) {
  // The receiver, the sender and the count are data items.
  auto isItem = [this](IdentifierExpression *id) {
    if (dataItem(id))
      return true;
    errorHandler.PushError(ERR_3407, id);
    return false;
  };
  if (IdentifierExpression *gen = stmt.getGenIdent())
    if (!semanticCheck(*gen) || !isItem(gen))
      return false;
  if (IdentifierExpression *from = stmt.getFromIdent()) {
    if (!semanticCheck(*from) || !isItem(from))
      return false;
    DataDescription *item = dataItem(from);
    // The items of a group are judged where they are declared, when the
    // statement is generated.
    if (!item->isGroupItem() && hasNoXmlText(*item)) {
      errorHandler.PushError(ERR_4126, from, stmtcheck::entryName(*item));
      return false;
    }
    checkGenFromDataDesc(stmt, item);
    if (item->checkContainsOdo())
      stmt.setFromDataOdo(true);
  }
  if (IdentifierExpression *count = stmt.getCountIdent()) {
    if (!semanticCheck(*count) || !isItem(count))
      return false;
    // The number of characters generated is stored into an integer item.
    DataDescription *item = dataItem(count);
    if (item && (item->getDataCategory() != DC_NUMERIC || !count->isInteger())) {
      errorHandler.PushError(ERR_4121, count, stmtcheck::entryName(*item));
      return false;
    }
  }
  for (Expression *e :
       {stmt.getCodePage(), stmt.getNameSpaceExpr(), stmt.getPrefixExpr()})
    if (e && !semanticCheck(*e))
      return false;
  bool ok = true;
  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, OnExcpHandler))
    ok &= semanticCheck(*h);
  return ok;
}

bool SemanticChecker::semanticCheck(XMLParseStatement &stmt) {
  if (IdentifierExpression *doc = stmt.getParseIdent()) {
    if (!semanticCheck(*doc))
      return false;
    if (!dataItem(doc)) {
      errorHandler.PushError(ERR_3407, doc);
      return false;
    }
    // One byte beyond the largest document holds the terminator the
    // runtime writes after a text as long as the document.
    if (DataDescription *item = dataItem(doc))
      raiseXmlTextSize(item->getAllocSize() + 1);
    if (auto *id = llvm::dyn_cast<DataIdentifierExpression>(doc))
      id->setTreatGroup(true);
  }
  if (Expression *cp = stmt.getCodePage())
    if (!semanticCheck(*cp))
      return false;
  if (IdentifierExpression *v = stmt.getValidatingIdent()) {
    if (!semanticCheck(*v))
      return false;
    // VALIDATING takes an identifier or a FILE, not both.
    if (stmt.getFileName())
      return false;
  }
  QualifiedWord *first = stmt.getParseProcedure();
  QualifiedWord *thru = stmt.getThruProcedure();
  if (first &&
      !stmtcheck::addRangeProcedure(*this, &stmt, first, &stmt, !thru, true))
    return false;
  if (thru &&
      !stmtcheck::addRangeProcedure(*this, &stmt, thru, &stmt, true, false))
    return false;
  bool ok = true;
  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, OnExcpHandler))
    ok &= semanticCheck(*h);
  return ok;
}
