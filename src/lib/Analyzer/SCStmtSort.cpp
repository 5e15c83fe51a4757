// SORT and MERGE checks: the sort file, the keys, the COLLATING SEQUENCE
// alphabet, the USING and GIVING files and the INPUT and OUTPUT procedure
// ranges with their range-end marks.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;
using stmtcheck::dataItem;
using stmtcheck::markRangeEnd;

// Checks one KEY phrase against the sort file. A missing or empty phrase fails without a message
// of its own, and an error in one key does not stop the check of the others.
bool SemanticChecker::checkKeyPhrase(FileIdentifierExpression *file,
                                     SortKey *key) {
  if (!key || key->getKeyNameListSize() == 0)
    return false;
  FileDescription *fd = file ? file->getFileDescription() : nullptr;
  bool ok = true;
  for (Expression *k : QMCOB_LIST_OF(*key, KeyNameList)) {
    if (!k)
      continue;
    if (!semanticCheck(*k)) {
      ok = false;
      continue;
    }
    DataDescription *item = dataItem(k);
    // A key is a data item of the sort file's records.
    if (!item) {
      errorHandler.PushError(ERR_3566, k);
      ok = false;
      continue;
    }
    // The file is known only at the record level, so the parents are followed up to the topmost
    // item. A key in a WORKING-STORAGE record, or any key when the sort file is unbound, fails the
    // comparison.
    DataDescription *record = item;
    while (record->getParent())
      record = record->getParent();
    if (!fd || record->getFileDescription() != fd) {
      errorHandler.PushError(ERR_3566, k);
      ok = false;
    }
    if (item->getOccurs()) {
      errorHandler.PushError(ERR_3571, k);
      ok = false;
    } else {
      // A key inside a table would not name one fixed place in the record, so every enclosing
      // level is searched for OCCURS. This runs only if the key itself has none, to avoid
      // reporting it twice.
      for (DataDescription *up = item->getParent(); up; up = up->getParent())
        if (up->getOccurs()) {
          errorHandler.PushError(ERR_3571, k);
          ok = false;
        }
    }
    DataCategory c = item->getDataCategory();
    if (item->getUsageType() == USAGE_NATIONAL &&
        (c == DC_NUMERIC || c == DC_EXTERNAL_FLOATING_POINT)) {
      errorHandler.PushError(ERR_3572, k);
      ok = false;
    }
    // Just the categories listed here have an order to sort by; others, such as pointers and index
    // items, are refused.
    switch (c) {
    case DC_ALPHABETIC:
    case DC_ALPHANUMERIC:
    case DC_ALPHANUMERIC_EDITED:
    case DC_NUMERIC:
    case DC_NUMERIC_EDITED:
    case DC_NATIONAL:
    case DC_NATIONAL_EDITED:
    case DC_EXTERNAL_FLOATING_POINT:
    case DC_INTERNAL_FLOATING_POINT:
      break;
    default:
      errorHandler.PushError(ERR_3573, k);
      ok = false;
    }
  }
  return ok;
}

// Appends the named procedure to the range and, if it is the last one, marks its end with the
// statement's line. `both` lets a lone procedure serve as start and end: PROCEDURE A gives A, A
// and PROCEDURE A THRU B gives A, B, so a complete range has two entries either way.
bool stmtcheck::addRangeProcedure(SemanticChecker &sc, ProcedureRange *range,
                                  QualifiedWord *name, Statement *stmt,
                                  bool last, bool both) {
  unsigned line = stmt->getBeginLineNo();
  // Sections are tried first, so a name that fits both a section and a paragraph means the
  // section. The statement is passed only to the paragraph lookup.
  if (Section *s = sc.findSectionFromQualWord(name, nullptr)) {
    range->addSection(s);
    if (last) {
      markRangeEnd(s, line);
      if (both)
        range->addSection(s);
    }
    return true;
  }
  Paragraph *p = sc.findParagraphFromQualWord(name, stmt);
  if (!p)
    return false;
  range->addParagraph(p);
  if (last) {
    markRangeEnd(p, line);
    if (both)
      range->addParagraph(p);
  }
  return true;
}

// Serves the input and the output side alike: each may hold a list of USING or GIVING files or a
// procedure range, and an absent part is skipped.
bool SemanticChecker::checkSortIO(FileIdentifierExpression *file, SortIO *io,
                                  Statement *stmt) {
  bool ok = true;
  for (IdentifierExpression *f : QMCOB_LIST_OF(*io, FileNameList)) {
    if (!f)
      continue;
    ok &= semanticCheck(*f);
    auto *fid = dyn_cast<FileIdentifierExpression>(f);
    if (!fid) {
      errorHandler.PushError(ERR_3527_SORT_USING, f);
      // The files read or written around the sort must be ordinary FD files, as the SD file is
      // only the work area. The error is placed at the sort file if there is one, otherwise at the
      // statement.
      ok = false;
    } else if (fid->getFileDescription() &&
               fid->getFileDescription()->getType() != FDT_FD) {
      errorHandler.PushError(ERR_3550, file ? static_cast<Node *>(file) : stmt);
      ok = false;
    }
  }
  QualifiedWord *first = io->getFromProcedureName();
  QualifiedWord *thru = io->getToProcedureName();
  // Without THRU the first procedure is also the last, so it is marked as the range end and added
  // twice.
  if (first && !stmtcheck::addRangeProcedure(*this, io, first, stmt, !thru, true))
    return false;
  // The end is added after the start, since the order of the entries tells the two apart. A name
  // that is not found ends the check with false.
  if (thru && !stmtcheck::addRangeProcedure(*this, io, thru, stmt, true, false))
    return false;
  return ok;
}

// The SORT and MERGE check, over the key list that `keys` holds.
template <typename Stmt>
static bool checkSortOrMerge(SemanticChecker &sc, Stmt &stmt,
                             const std::vector<SortKey *> &keys) {
  // SORT and MERGE keep their keys in differently named lists, so the caller passes them in; the
  // other parts are read through accessors both statements share.
  ErrorHandler &eh = sc.getErrorHandler();
  bool ok = true;
  FileIdentifierExpression *file = stmt.getFileName();
  if (file) {
    if (!sc.semanticCheck(*file))
      ok = false;
    else if (file->getFileDescription() &&
             file->getFileDescription()->getType() != FDT_SD) {
      eh.PushError(ERR_3551, file);
      ok = false;
    }
  }
  for (SortKey *k : keys)
    ok &= sc.checkKeyPhrase(file, k);
  if (Word *alpha = stmt.getSeqAlphaName()) {
    ParaSpecialNames *special = stmtcheck::currentSpecialNames();
    if (!special) {
      eh.PushError(ERR_3141, alpha);
      return false;
    }
    // The alphabet clause is stored in the statement, so that later steps need not look the name
    // up again.
    if (ClauseAlphabet *clause = special->findClauseAlphabetByWord(alpha)) {
      stmt.setAlphabetClause(clause);
    } else {
      eh.PushError(ERR_3141, alpha);
      ok = false;
    }
  }
  // Both sides are optional, and a failure on the input side does not keep the output side from
  // being checked.
  if (SortIO *in = stmt.getInput())
    ok &= sc.checkSortIO(file, in, &stmt);
  if (SortIO *out = stmt.getOutput())
    ok &= sc.checkSortIO(file, out, &stmt);
  return ok;
}

bool SemanticChecker::semanticCheck(SortStatement &stmt) {
  return checkSortOrMerge(*this, stmt, QMCOB_LIST_OF(stmt, KeyList));
}

bool SemanticChecker::semanticCheck(MergeStatement &stmt) {
  return checkSortOrMerge(*this, stmt, QMCOB_LIST_OF(stmt, KeySeq));
}
