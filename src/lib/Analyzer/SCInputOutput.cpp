// The INPUT-OUTPUT SECTION: FILE-CONTROL entries (RESERVE, PADDING, FILE
// STATUS, RECORD, RELATIVE and ALTERNATE keys) and I-O-CONTROL entries
// (RERUN, SAME AREA, MULTIPLE FILE, APPLY WRITE-ONLY).
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::isa;

namespace {

// Null when there is no current source unit or it has no ENVIRONMENT DIVISION. The section itself
// may also be absent, so a caller tests the result before using it.
InputOutputSection *currentIOSection() {
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  if (!unit || !unit->getEnvironmentDivision())
    return nullptr;
  return unit->getEnvironmentDivision()->getInputOutputSection();
}

// A null picture counts as having no P, so a caller may pass the result of getPicture() untested,
// as checkClauseRelativeKey does.
bool hasP(const ClausePicture *pic) {
  return pic && pic->hasSymbol(PICTURE_P);
}

bool isPasswordCategory(DataCategory c) {
  return c == DC_ALPHABETIC || c == DC_ALPHANUMERIC || c == DC_NATIONAL;
}

// The ORGANIZATION clause of the unit's FILE-CONTROL entry for `file` when
// it names a non-sequential organization; null otherwise.
ClauseOrganization *nonSequentialOrganization(FileIdentifierExpression *file) {
  // The lookup goes by name in the current unit only. Null covers every case with nothing to
  // report: no section, no name, no entry, no ORGANIZATION clause, or a sequential one. An entry
  // without the clause is therefore treated like a sequential file. Returning the clause rather
  // than a flag lets the callers attach their diagnostic to it.
  InputOutputSection *io = currentIOSection();
  if (!io || !file->getFileName())
    return nullptr;
  ParaFileControl *fc = io->findFileControlByName(*file->getFileName());
  if (!fc || !fc->getOrganization() ||
      fc->getOrganization()->getType() == FOT_SEQUENTIAL)
    return nullptr;
  return fc->getOrganization();
}

} // namespace

// Each clause is tested for presence here because the clause checks dereference it without a test
// of their own. The results are joined with &=, which does not short-circuit, so an error in one
// clause does not hide those in later ones.
bool SemanticChecker::semanticCheck(ParaFileControl &fc) {
  bool ok = true;
  if (fc.getFileName())
    ok &= semanticCheck(*fc.getFileName());
  if (fc.getReserve())
    ok &= checkClauseReserve(fc);
  if (fc.getPadding())
    ok &= checkClausePadding(fc);
  if (fc.getStatus())
    ok &= checkClauseStatus(fc);
  if (fc.getRecordKey())
    ok &= checkClauseRecordKey(fc);
  if (fc.getRelativeKey())
    ok &= checkClauseRelativeKey(fc);
  if (fc.getAlternateListSize() > 0)
    ok &= checkClauseAlternateList(fc);
  return ok;
}

bool SemanticChecker::checkClauseReserve(ParaFileControl &fc) {
  NumericLiteralExpression *count = fc.getReserve()->getReserveCount();
  if (!count)
    return true;
  bool ok = semanticCheck(*count);
  // The type is tested even when the check above failed, so ok may already be false here.
  if (count->getLiteralType() != NLT_INTEGER) {
    errorHandler.PushError(ERR_3101, count);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClausePadding(ParaFileControl &fc) {
  Expression *c = fc.getPadding()->getCharacter();
  if (!c)
    return true;
  // The result is kept apart from ok because the two branches use it differently: a data item that
  // failed has no description to rely on and stops at once, while a literal is still tested for
  // its length.
  bool checked = semanticCheck(*c);
  bool ok = checked;
  if (auto *data = dyn_cast<DataIdentifierExpression>(c)) {
    if (!checked)
      return false;
    DataDescription *item = data->getDataDescription();
    // An item without PICTURE has no character size: it is no single
    // character either.
    if (!item->getPicture() || item->getPicture()->getSize() != 1) {
      errorHandler.PushError(ERR_3120, c);
      ok = false;
    }
    // Independent of the size test, so one item can get both errors. This one is placed on the
    // item's declaration, the size error on the reference in the clause.
    if (item->getStorageType() == STORAGE_FILE) {
      errorHandler.PushError(ERR_3121, item);
      ok = false;
    }
    return ok;
  }
  // Whatever is not a data item must be a nonnumeric literal of length 1. A literal of length 2,
  // or another kind of expression, falls through to ERR_3120. A literal of length 1 returns ok,
  // not true, so a failure of its own check is kept.
  auto *text = dyn_cast<NonNumericLiteralExpression>(c);
  if (text && text->getLength() == 1)
    return ok;
  errorHandler.PushError(ERR_3120, c);
  return false;
}

// The two status items are checked independently: a first one that fails to resolve does not stop
// the check of the second.
bool SemanticChecker::checkClauseStatus(ParaFileControl &fc) {
  bool ok = true;
  ClauseStatus *status = fc.getStatus();
  if (DataIdentifierExpression *first = status->getStatus_1()) {
    if (!semanticCheck(*first, false, false)) {
      ok = false;
    } else {
      DataDescription *item = first->getDataDescription();
      // Reports on the item's declaration and lets the checks go on, so one item can collect
      // several errors.
      auto fail = [&](ErrorCode code) {
        errorHandler.PushError(code, item);
        ok = false;
      };
      if (item->getStorageType() == STORAGE_FILE)
        fail(ERR_3122);
      // A RENAMES item is resolved only when the DATA DIVISION is checked.
      DataCategory cat =
          hasKnownCategory(*item) ? item->getDataCategory() : DC_ALPHANUMERIC;
      // An item whose category is not yet known stands as alphanumeric: it passes this test and
      // skips the numeric ones below.
      if (cat != DC_ALPHANUMERIC && cat != DC_NATIONAL && cat != DC_NUMERIC)
        fail(ERR_3123);
      if (cat == DC_NUMERIC) {
        UsageType u = item->getUsageType();
        if (u != USAGE_DISPLAY && u != USAGE_NATIONAL)
          fail(ERR_3124);
        if (!item->getPicture())
          fail(ERR_3124);
        else if (hasP(item->getPicture()))
          fail(ERR_3126);
      }
    }
  }
  if (DataIdentifierExpression *second = status->getStatus_2()) {
    if (!semanticCheck(*second, false, false)) {
      ok = false;
    } else {
      DataDescription *item = second->getDataDescription();
      // Both conditions must hold: an elementary item of size 6 fails just as a group of size 5
      // does.
      if (!item->isGroupItem() || item->getAllocSize() != 6) {
        errorHandler.PushError(ERR_3125, item);
        ok = false;
      }
    }
  }
  return ok;
}

// A record or alternate key is a data item of the file's own record
// description; the message says which key and file, and where the key
// belongs.
bool SemanticChecker::checkKeyInRecord(ParaFileControl &fc,
                                       DataDescription &item, ErrorCode code) {
  // Storage in a file is required first; the owning record is compared only when the file's
  // description is known. Without one, any item with file storage is accepted.
  FileIdentifierExpression *fileName = fc.getFileName();
  FileDescription *fd = fileName ? fileName->getFileDescription() : nullptr;
  bool inRecord = item.getStorageType() == STORAGE_FILE;
  if (inRecord && fd) {
    // Climbs from the item to its outermost ancestor, since the file description lists only whole
    // records. For a key at level 10 inside a level 05 group of record R, the climb takes two
    // steps and R is looked up in the list. A key that is itself the record takes none.
    DataDescription *record = &item;
    while (record->getParent())
      record = record->getParent();
    inRecord = std::find(fd->getDataRecordDescBegin(),
                         fd->getDataRecordDescEnd(),
                         record) != fd->getDataRecordDescEnd();
  }
  if (inRecord)
    return true;
  // The message takes both names as C strings, so a missing one is passed as an empty string,
  // never as null.
  Word *file = fileName ? fileName->getFileName() : nullptr;
  errorHandler.PushError(
      code, &item,
      item.getDataName() ? item.getDataName()->getWordData().c_str() : "",
      file ? file->getWordData().c_str() : "");
  return false;
}

bool SemanticChecker::checkClauseRecordKey(ParaFileControl &fc) {
  bool ok = true;
  ClauseRecordKey *key = fc.getRecordKey();
  if (DataIdentifierExpression *name = key->getDataName()) {
    if (!semanticCheck(*name, false, false)) {
      ok = false;
    } else {
      DataDescription *item = name->getDataDescription();
      ok &= checkKeyInRecord(fc, *item, ERR_3127_RECORD_KEY);
      // Tested whether or not the key lies in the record, so both errors can appear for one key.
      if (item->checkContainsOdo()) {
        errorHandler.PushError(ERR_3128, item);
        ok = false;
      }
    }
  }
  // The password name must be resolved before checkPassword, which reads its data description. The
  // early return loses nothing: errors of the key itself are already pushed.
  ClausePassWord *password = key->getPassWord();
  if (password && password->getDataName() &&
      !semanticCheck(*password->getDataName(), false, false))
    return false;
  // checkPassword stands on the left so that it runs even when ok is already false; the other way
  // round, && would skip it.
  return checkPassword(password) && ok;
}

// The PASSWORD item of a key, already resolved: a WORKING-STORAGE item of
// category alphabetic, alphanumeric or national.
bool SemanticChecker::checkPassword(ClausePassWord *password) {
  // No clause, no name or no description all count as valid here; reporting a name that does not
  // resolve is left to the caller's check.
  DataIdentifierExpression *pw = password ? password->getDataName() : nullptr;
  if (!pw || !pw->getDataDescription())
    return true;
  bool ok = true;
  DataDescription *item = pw->getDataDescription();
  if (item->getStorageType() != STORAGE_WORKING) {
    errorHandler.PushError(ERR_3127, item);
    ok = false;
  }
  // The category is judged only once it is known. The error goes on the reference, while the
  // storage error above goes on the item's declaration.
  if (hasKnownCategory(*item) && !isPasswordCategory(pw->getDataCategory())) {
    errorHandler.PushError(ERR_3129, pw);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::checkClauseRelativeKey(ParaFileControl &fc) {
  DataIdentifierExpression *name = fc.getRelativeKey()->getDataName();
  if (!name)
    return true;
  if (!semanticCheck(*name, false, false))
    return false;
  bool ok = true;
  DataDescription *item = name->getDataDescription();
  // The three tests below share one code and do not exclude each other, so an item that breaks two
  // of them is reported twice.
  auto fail = [&]() {
    errorHandler.PushError(ERR_3130, item);
    ok = false;
  };
  if (hasKnownCategory(*item) && item->getDataCategory() != DC_NUMERIC)
    fail();
  // An item without PICTURE passes both picture tests; only its category can fail it. A picture
  // with two decimal places has scale 2 and is refused, as is a signed one.
  ClausePicture *pic = item->getPicture();
  if (pic && (pic->isSigned() || pic->getScale() > 0))
    fail();
  if (hasP(pic))
    fail();
  return ok;
}

bool SemanticChecker::checkClauseAlternateList(ParaFileControl &fc) {
  bool ok = true;
  for (auto it = fc.getAlternateListBegin(); it != fc.getAlternateListEnd();
       ++it) {
    ClauseAlternate *alt = *it;
    if (DataIdentifierExpression *name = alt->getDataName()) {
      if (!semanticCheck(*name, false, false))
        ok = false;
      else
        ok &= checkKeyInRecord(fc, *name->getDataDescription(),
                               ERR_3127_ALTERNATE_KEY);
    }
    ClausePassWord *password = alt->getPassWord();
    if (password && password->getDataName() &&
        !semanticCheck(*password->getDataName(), false, false)) {
      ok = false;
      // Skips only checkPassword for this entry. Its key has been checked above, and the loop goes
      // on to the next alternate key.
      continue;
    }
    ok &= checkPassword(password);
  }
  return ok;
}

// As for a file entry, the presence tests here are what allow each clause check to use its clause
// directly.
bool SemanticChecker::semanticCheck(ParaIOControl &io) {
  bool ok = true;
  if (io.getRerun())
    ok &= checkClauseRerun(io);
  if (io.getSame())
    ok &= checkClauseSame(io);
  if (io.getMultipleFile())
    ok &= checkClauseMultipleFile(io);
  if (io.getApplyWriteOnly())
    ok &= checkClauseApplyWriteOnly(io);
  return ok;
}

bool SemanticChecker::checkClauseRerun(ParaIOControl &io) {
  bool ok = true;
  ClauseRerun *rerun = io.getRerun();
  if (FileIdentifierExpression *file = rerun->getFileName()) {
    if (!semanticCheck(*file)) {
      // A name that does not check as a file is still recorded as the assignment of the clause,
      // though the check as a whole fails.
      rerun->setAssignment(file->getFileName());
      // Reached only for a file that passed its check. The error is placed on the ORGANIZATION
      // clause in FILE-CONTROL, not on RERUN.
      ok = false;
    } else if (ClauseOrganization *org = nonSequentialOrganization(file)) {
      errorHandler.PushError(ERR_3131, org);
      ok = false;
    }
  }
  if (NumericLiteralExpression *count = rerun->getRecordCount())
    ok &= semanticCheck(*count);
  if (FileIdentifierExpression *of = rerun->getEveryFileName())
    ok &= semanticCheck(*of);
  return ok;
}

bool SemanticChecker::checkClauseSame(ParaIOControl &io) {
  ClauseSame *same = io.getSame();
  if (same->getFileNameListSize() == 0) {
    errorHandler.PushError(ERR_3132, same);
    return false;
  }
  bool ok = true;
  for (auto it = same->getFileNameListBegin(); it != same->getFileNameListEnd();
       ++it) {
    IdentifierExpression *entry = *it;
    auto *file = dyn_cast<FileIdentifierExpression>(entry);
    // The loop does not stop here: the entry still gets its own check below, which may add errors.
    // This is why file is tested again before its description is read.
    if (!file) {
      errorHandler.PushError(ERR_3133, entry);
      ok = false;
    }
    if (!semanticCheck(*entry)) {
      ok = false;
      continue;
    }
    // An EXTERNAL file is refused with the same code as an entry that is no file. A file without a
    // description passes.
    if (file && file->getFileDescription() &&
        file->getFileDescription()->getExternal()) {
      errorHandler.PushError(ERR_3133, entry);
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::checkClauseMultipleFile(ParaIOControl &io) {
  ClauseMultipleFile *multiple = io.getMultipleFile();
  if (multiple->getMultipleFileListSize() == 0) {
    errorHandler.PushError(ERR_3134, multiple);
    return false;
  }
  bool ok = true;
  for (auto it = multiple->getMultipleFileListBegin();
       it != multiple->getMultipleFileListEnd(); ++it) {
    // File name and position are each optional and checked separately, so a bad name does not hide
    // a bad position in the same entry.
    if (FileIdentifierExpression *file = (*it)->getFileName())
      ok &= semanticCheck(*file);
    if (NumericLiteralExpression *position = (*it)->getPosition())
      ok &= semanticCheck(*position);
  }
  return ok;
}

bool SemanticChecker::checkClauseApplyWriteOnly(ParaIOControl &io) {
  ClauseApplyWriteOnly *apply = io.getApplyWriteOnly();
  // An empty list and an entry that is no file share ERR_3135; the first is placed on the clause,
  // the second on the entry.
  if (apply->getFileNameListSize() == 0) {
    errorHandler.PushError(ERR_3135, apply);
    return false;
  }
  bool ok = true;
  for (auto it = apply->getFileNameListBegin();
       it != apply->getFileNameListEnd(); ++it) {
    IdentifierExpression *entry = *it;
    auto *file = dyn_cast<FileIdentifierExpression>(entry);
    if (!file) {
      errorHandler.PushError(ERR_3135, entry);
      ok = false;
    }
    if (!semanticCheck(*entry)) {
      ok = false;
      continue;
    }
    // Already reported above, and nonSequentialOrganization dereferences its argument, so null
    // must not reach it.
    if (!file)
      continue;
    // Each file is judged alone: in a list of an indexed and a sequential file, only the indexed
    // one is reported, on its ORGANIZATION clause.
    if (ClauseOrganization *org = nonSequentialOrganization(file)) {
      errorHandler.PushError(ERR_3136, org);
      ok = false;
    }
  }
  return ok;
}
