// File descriptions: the binding to the FILE-CONTROL entry, the records with
// the implicit REDEFINES of the first, the dummy record of a report file, the
// clauses, the RECORDING MODE the source left out, LINAGE-COUNTER and the
// report files.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <cstdlib>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;

namespace {

// Gives null when no program is being analyzed, which the callers here test for before they reach
// for a division.
SourceUnit *currentUnit() {
  return TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
}

// Reads the leading whole number of the literal's text: "80" gives 80, "12.5" gives 12, and text
// beyond the range of long long gives the nearest limit. The text is not validated here, so a
// caller that needs an unsigned integer tests the literal's type and sign itself.
long long literalValue(const NumericLiteralExpression *lit) {
  return std::strtoll(lit->getData().c_str(), nullptr, 10);
}

// Words and clauses made by these helpers hang on a fresh Node, as no place in the source wrote
// them.
Word *newWord(const std::string &text) {
  return new Word(new Node(), text, "");
}

ClausePicture *newPicture(const std::string &text) {
  return new ClausePicture(new Node(), newWord(text));
}

// The REDEFINES clause that makes a later record of a file redefine `first`.
ClauseRedefines *implicitRedefines(DataDescription *first) {
  // The clause refers to the first record by name, through an unbound identifier, just as a
  // written REDEFINES would.
  auto *qual = new QualifiedWord(new Node());
  qual->addNames(first->getDataName());
  auto *ident = new DataIdentifierExpression(new Node(), qual, nullptr, nullptr);
  return new ClauseRedefines(new Node(), ident);
}

// The record of a report file that the source gives none.
DataDescription *makeDummyRecord(FileDescription &fd) {
  // The upper length wins over the lower one: RECORD CONTAINS 100 TO 200 gives X(200), a single
  // length of 100 held as the minimum gives X(100), and no RECORD clause leaves X(240).
  std::string size = "240";
  if (ClauseRecord *record = fd.getRecord()) {
    if (record->getMaxLength())
      size = record->getMaxLength()->getData();
    else if (record->getMinLength())
      size = record->getMinLength()->getData();
  }
  auto *d = new DataDescription(new Node());
  d->setLevelNum(1);
  d->setDataName(newWord("QMDUMMY-FILE-VAR"));
  d->setPicture(newPicture("X(" + size + ")"));
  d->setUsage(new ClauseUsage(new Node(), USAGE_DISPLAY));
  // The link to the file and the file storage type are set by hand, because this record was not
  // written under the FD.
  d->setFileDescription(&fd);
  d->setStorageType(STORAGE_FILE);
  return d;
}

void appendToWorkingStorage(DataDescription *item) {
  SourceUnit *unit = currentUnit();
  if (!unit || !unit->getDataDivision())
    return;
  // The working-storage list may not exist when the source has no such section, so it is created
  // on first use. Without a current program or a data division the item is dropped silently.
  DataDivision *data = unit->getDataDivision();
  if (!data->getWorkSection())
    data->setWorkSection(new DataDescList());
  data->getWorkSection()->push_back(item);
}

// Binds each report description of `reports` named `name` (GLOBAL ones only
// when `globalOnly`) to the file, widening the first record to the largest
// LINE LIMIT while the file has no RECORD clause.
int bindReports(ReportDescList *reports, const std::string &name,
                bool globalOnly, FileDescription &fd, DataDescription *record,
                long long &largestLimit) {
  int bound = 0;
  if (!reports)
    return 0;
  for (ReportDescription *rd : *reports) {
    if (!rd->getReportName() || rd->getReportName()->getWordData() != name)
      continue;
    if (globalOnly && !rd->getGlobal())
      continue;
    rd->setReportFileDesc(&fd);
    ++bound;
    ClauseLineLimit *limit = rd->getLineLimitClause();
    auto *lit = limit ? dyn_cast_or_null<NumericLiteralExpression>(
                            limit->getLineLimitExpr())
                      : nullptr;
    // A RECORD clause fixes the record's size, so the limit is ignored then. The report has
    // already been bound above and still counts.
    if (!lit || fd.getRecord() || !record)
      continue;
    long long value = literalValue(lit);
    // The comparison is with the largest limit seen so far, not with the record's present size.
    // With limits 132, 80 and 198 in turn, a dummy record of X(240) becomes X(132), stays so, then
    // becomes X(198). The caller keeps largestLimit across all report names of the file, so the
    // order of the names does not matter.
    if (value > largestLimit) {
      record->setPicture(newPicture("X(" + lit->getData() + ")"));
      largestLimit = value;
    }
  }
  return bound;
}

} // namespace

bool SemanticChecker::semanticCheck(FileDescription &fd) {
  bool ok = true;
  Word *name = fd.getFileName();
  // Diagnostics point at the file name when there is one, else at the description itself.
  Node *where = name ? static_cast<Node *>(name) : &fd;
  SourceUnit *unit = currentUnit();
  EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
  InputOutputSection *io = env ? env->getInputOutputSection() : nullptr;
  // Without an INPUT-OUTPUT SECTION no file can be bound, so the check ends here and the records
  // and clauses stay unchecked. A missing entry within the section is only noted below, and the
  // rest of the description is still checked.
  if (!io) {
    errorHandler.PushError(ERR_3150, where);
    return false;
  }
  ParaFileControl *control = name ? io->findFileControlByName(*name) : nullptr;
  if (control) {
    fd.setFileControl(control);
  } else {
    errorHandler.PushError(ERR_3150, where);
    ok = false;
  }

  if (fd.getRecordDescSize() > 0) {
    DataDescription *first = *fd.getDataRecordDescBegin();
    for (auto it = fd.getDataRecordDescBegin(); it != fd.getDataRecordDescEnd();
         ++it) {
      // The clause has to be in place before the record is checked, so that the check already sees
      // it as an overlay of the first record.
      if (*it != first)
        (*it)->setRedefines(implicitRedefines(first));
      ok &= semanticCheck(**it);
    }
  } else if (fd.getReport()) {
    DataDescription *dummy = makeDummyRecord(fd);
    semanticCheck(*dummy);
    // From here on the dummy counts as the file's first record; the recording mode and the REPORT
    // clause below both read the record list.
    fd.setRecordDesc(DataDescList{dummy});
  } else {
    // Every statement on the file works on its record area.
    errorHandler.PushError(ERR_4106, where,
                           name ? name->getWordData().c_str() : "");
    ok = false;
  }

  if (fd.getGlobal())
    ok &= checkClauseGlobalFile(fd);
  if (fd.getBlock())
    ok &= checkClauseBlock(fd);
  if (fd.getRecord())
    ok &= checkClauseRecord(fd);
  if (fd.getLabel())
    ok &= checkClauseLabel(fd);
  if (fd.getValueOf())
    ok &= checkClauseValueOf(fd);
  if (fd.getDataRecord())
    ok &= checkClauseDataRecord(fd);
  if (fd.getLinage())
    ok &= checkClauseLinage(fd);

  if (fd.getRecordingMode()) {
    // A written mode is checked and kept. Otherwise one is derived only from a RECORD clause;
    // without that clause the mode stays unset.
    ok &= checkClauseRecordingMode(fd);
  } else if (ClauseRecord *record = fd.getRecord()) {
    // Records that may differ in length, by VARYING or by an upper length, make the file mode V
    // whatever its block size.
    if (record->getIsVarying() || record->getMaxLength()) {
      fd.setRecordingMode(new ClauseRecordingMode(new Node(), RMT_V));
    } else if (fd.getRecordDescSize() > 0 && fd.getBlock() &&
               fd.getBlock()->getMaxLength()) {
      size_t largest = 0;
      for (auto it = fd.getDataRecordDescBegin();
           it != fd.getDataRecordDescEnd(); ++it)
        largest = std::max(largest, (*it)->getAllocSize());
      long long block = literalValue(fd.getBlock()->getMaxLength());
      // A block smaller than the largest record means that a record has to span blocks. With
      // records of 80 and 120 bytes, a block length of 100 gives mode S, and one of 120 or 1200
      // gives mode F.
      RecordingModeType mode =
          block < static_cast<long long>(largest) ? RMT_S : RMT_F;
      fd.setRecordingMode(new ClauseRecordingMode(new Node(), mode));
    }
  }

  if (fd.getCodeSet())
    ok &= checkClauseCodeSet(fd);
  // This runs after the records are settled, since a LINE LIMIT may replace the picture of the
  // first one.
  if (fd.getReport())
    ok &= checkClauseReport(fd);
  return ok;
}

// The rules on the lengths of a BLOCK or RECORD clause, with `bad` for a
// length that is no unsigned integer.
static bool checkLengths(SemanticChecker &checker, ErrorHandler &errors,
                         NumericLiteralExpression *min,
                         NumericLiteralExpression *max, ErrorCode bad) {
  bool ok = true;
  long long minimum = 0;
  // Returns false only when the literal itself fails its check and leaves no value. A literal of
  // the wrong form clears ok but still yields its value, so the two lengths can be compared as
  // well.
  auto checkOne = [&](NumericLiteralExpression *lit, long long &value) {
    if (!checker.semanticCheck(*lit)) {
      ok = false;
      return false;
    }
    if (lit->getLiteralType() != NLT_INTEGER || lit->isSigned()) {
      errors.PushError(bad, lit);
      ok = false;
    }
    value = literalValue(lit);
    if (value < 0) {
      errors.PushError(bad, lit);
      ok = false;
    }
    return true;
  };
  if (min)
    checkOne(min, minimum);
  long long maximum = 0;
  // An absent or failed minimum counts as 0. For 200 TO 100 the minimum is 200 and the maximum
  // 100, so the error is put at the maximum; equal lengths pass.
  if (max && checkOne(max, maximum) && maximum < minimum) {
    errors.PushError(ERR_3153, max);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseBlock(FileDescription &fd) {
  ClauseBlock *block = fd.getBlock();
  return checkLengths(*this, errorHandler, block->getMinLength(),
                      block->getMaxLength(), ERR_3151);
}

bool SemanticChecker::checkClauseRecord(FileDescription &fd) {
  ClauseRecord *record = fd.getRecord();
  bool ok = checkLengths(*this, errorHandler, record->getMinLength(),
                         record->getMaxLength(), ERR_3152);
  IdentifierExpression *depending = record->getDependingOn();
  if (!depending)
    return ok;
  // The identifier must be resolved before its data description and integer property are read
  // below.
  if (!semanticCheck(*depending))
    return false;
  auto *data = dyn_cast<DataIdentifierExpression>(depending);
  if (!data) {
    errorHandler.PushError(ERR_3155, depending);
    return false;
  }
  DataDescription *item = data->getDataDescription();
  if (!item)
    return false;
  if (item->isGroupItem()) {
    errorHandler.PushError(ERR_3154, depending);
    ok = false;
  }
  if (!depending->isInteger()) {
    errorHandler.PushError(ERR_3154, depending);
    ok = false;
  }
  // A signed item is refused unless the clause has getForDetermineV set.
  if (item->getPicture() && item->getPicture()->isSigned() &&
      !record->getForDetermineV()) {
    errorHandler.PushError(ERR_3154, depending);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseLabel(FileDescription &fd) {
  bool ok = true;
  ClauseLabel *label = fd.getLabel();
  if (label->getDataNameListSize() == 0)
    return true;
  for (auto it = label->getDataNameListBegin();
       it != label->getDataNameListEnd(); ++it) {
    IdentifierExpression *name = *it;
    if (!semanticCheck(*name))
      ok = false;
    // A name that resolves to something other than a data item, such as a special register, is
    // still refused.
    if (!isa<DataIdentifierExpression>(name)) {
      errorHandler.PushError(ERR_3161, name);
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::checkClauseValueOf(FileDescription &fd) {
  bool ok = true;
  ClauseValueOf *valueOf = fd.getValueOf();
  if (valueOf->getFileValueOfElemListSize() == 0)
    return true;
  for (auto it = valueOf->getFileValueOfElemListBegin();
       it != valueOf->getFileValueOfElemListEnd(); ++it) {
    Expression *value = (*it)->getFieldIdLiteral();
    if (!value)
      continue;
    if (!semanticCheck(*value)) {
      ok = false;
      continue;
    }
    switch (value->getExprType()) {
    case ET_DATA_IDENTIFIER: {
      DataDescription *item =
          static_cast<DataIdentifierExpression *>(value)->getDataDescription();
      // A data item must lie in working storage and must not be an index. An identifier left
      // without an item is passed over here.
      if (item && (item->getStorageType() != STORAGE_WORKING ||
                   item->getUsageType() == USAGE_INDEX)) {
        errorHandler.PushError(ERR_3158, value);
        ok = false;
      }
      break;
    }
    case ET_NUMERIC_LITERAL:
    case ET_NONNUMERIC_LITERAL:
    case ET_FIGURATIVE_LITERAL: {
      // The category decides for literals and figurative constants alike, so a national literal is
      // refused although its expression type is accepted.
      DataCategory cat = value->getDataCategory();
      if (cat != DC_NUMERIC && cat != DC_ALPHANUMERIC) {
        errorHandler.PushError(ERR_3156, value);
        ok = false;
      }
      break;
    }
    default:
      errorHandler.PushError(ERR_3157, value);
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::checkUnsigendInteger(Expression *expr) {
  if (!expr->isInteger()) {
    errorHandler.PushError(ERR_3159, expr);
    return false;
  }
  if (auto *data = dyn_cast<DataIdentifierExpression>(expr)) {
    DataDescription *item = data->getDataDescription();
    // An item without a picture has no digits to judge and is refused like a signed one. The error
    // is put at the item's declaration, not at the reference.
    if (item->getPicture() && !item->getPicture()->isSigned())
      return true;
    errorHandler.PushError(ERR_3159, item);
    return false;
  }
  if (auto *lit = dyn_cast<NumericLiteralExpression>(expr)) {
    if (lit->getLiteralType() != NLT_INTEGER) {
      errorHandler.PushError(ERR_3160, expr);
      return false;
    }
    if (!lit->isSigned())
      return true;
  }
  // Signed literals and expressions of every other kind, such as a special register, end here.
  errorHandler.PushError(ERR_3159, expr);
  return false;
}

bool SemanticChecker::checkClauseLinage(FileDescription &fd) {
  bool ok = true;
  ClauseLinage *linage = fd.getLinage();
  // Each value must resolve before its integer test can read its item.
  auto checkValue = [&](Expression *e) {
    if (!semanticCheck(*e)) {
      ok = false;
      return;
    }
    ok &= checkUnsigendInteger(e);
  };
  if (Expression *lines = linage->getNumOfLines()) {
    checkValue(lines);
    auto *counter = new DataDescription(new Node());
    counter->setLevelNum(1);
    counter->setDataName(newWord("LINAGE-COUNTER"));
    // GLOBAL lets a contained program find the counter, as the special register check accepts only
    // global items from enclosing programs.
    counter->setGlobal(new ClauseGlobal(new Node()));
    if (auto *data = dyn_cast<DataIdentifierExpression>(lines)) {
      if (DataDescription *item = data->getDataDescription()) {
        // The counter shares the clause objects of the item that gives the number of lines, so it
        // can hold every value that item can.
        counter->setUsage(item->getUsage());
        counter->setPicture(item->getPicture());
      }
    } else if (auto *lit = dyn_cast<NumericLiteralExpression>(lines)) {
      // The counter is as wide as the literal: LINAGE IS 66 gives a binary item of picture 9(2).
      counter->setPicture(
          newPicture("9(" + std::to_string(lit->getDigitsNum()) + ")"));
      counter->setUsage(new ClauseUsage(new Node(), USAGE_BINARY));
    }
    // When several files have a LINAGE clause, their counters all bear the same name. The special
    // register check tells them apart by this link to the file.
    counter->setFileDescription(&fd);
    fd.setLineageCounter(counter);
    appendToWorkingStorage(counter);
  }
  for (Expression *e : {linage->getWithFootingAt(), linage->getLineAtTop(),
                        linage->getLineAtBottom()})
    if (e)
      checkValue(e);
  return ok;
}

bool SemanticChecker::checkClauseCodeSet(FileDescription &fd) {
  SourceUnit *unit = currentUnit();
  EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
  ConfigurationSection *config = env ? env->getConfigurationSection() : nullptr;
  ParaSpecialNames *special = config ? config->getSpecialNames() : nullptr;
  // The alphabet must be declared in SPECIAL-NAMES of the current program; a missing division,
  // section or paragraph on the way there gives the same error as an unknown name.
  if (special &&
      special->findClauseAlphabetByWord(fd.getCodeSet()->getAlphabetName()))
    return true;
  errorHandler.PushError(ERR_3102, &fd);
  return false;
}

bool SemanticChecker::checkClauseReport(FileDescription &fd) {
  ClauseReport *clause = fd.getReport();
  if (clause->getReportNameListSize() == 0)
    return true;
  DataDescription *record =
      fd.getRecordDescSize() > 0 ? *fd.getDataRecordDescBegin() : nullptr;
  long long largestLimit = 0;
  int bound = 0;
  SourceUnit *unit = currentUnit();
  for (auto it = clause->getReportNameListBegin();
       it != clause->getReportNameListEnd(); ++it) {
    const std::string &name = (*it)->getWordData();
    DataDivision *data = unit ? unit->getDataDivision() : nullptr;
    int here = bindReports(data ? data->getReportSection() : nullptr, name,
                           false, fd, record, largestLimit);
    bound += here;
    // Reports of the current program hide those of enclosing ones. Only when none matches are the
    // outer programs searched, for GLOBAL reports, and that search runs through all of them
    // without stopping at the first match.
    if (here > 0 || !unit)
      continue;
    for (SourceUnit *outer = unit->getParent(); outer;
         outer = outer->getParent())
      if (DataDivision *od = outer->getDataDivision())
        bound += bindReports(od->getReportSection(), name, true, fd, record,
                             largestLimit);
  }
  return true;
}
