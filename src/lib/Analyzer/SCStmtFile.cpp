// Checks of the record-file statements (OPEN, CLOSE, READ, WRITE, REWRITE,
// DELETE, START) and the sort-file statements (RELEASE, RETURN): file kinds,
// organizations against OPEN phrases and ADVANCING, record, FROM, INTO and
// KEY items, the exception phrases and the declaratives flag.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;
using stmtcheck::impliedMoveAllowed;
using stmtcheck::writtenName;

namespace {

bool isFd(const FileDescription *fd) { return fd && fd->getType() == FDT_FD; }
bool isSd(const FileDescription *fd) { return fd && fd->getType() == FDT_SD; }

// The item whose storage a FROM item shares: the redefined item (the one
// the data description check found for its REDEFINES clause), else the
// first renamed item.
DataDescription *storageTarget(const DataDescription *item) {
  if (ClauseRedefines *r = item->getRedefines())
    return item->getRedefineObject() ? item->getRedefineObject()
                                     : dataItem(r->getData());
  if (ClauseRenames *r = item->getRenames())
    return dataItem(r->getFromData());
  return nullptr;
}

// The level-01 record of `fd` that `item` is; null when it is none.
DataDescription *recordOfFd(FileDescription *fd, DataDescription *item) {
  if (!fd || !item)
    return nullptr;
  for (auto it = fd->getDataRecordDescBegin(), e = fd->getDataRecordDescEnd();
       it != e; ++it)
    if (*it == item)
      return *it;
  return nullptr;
}

// The record that READ INTO moves: the file's largest record.
DataDescription *largestRecord(FileDescription *fd) {
  DataDescription *largest = nullptr;
  for (auto it = fd->getDataRecordDescBegin(), e = fd->getDataRecordDescEnd();
       it != e; ++it)
    if (!largest || (*it)->getAllocSize() > largest->getAllocSize())
      largest = *it;
  return largest;
}

std::string recordNameOf(DataDescription *record) {
  return record->getDataName() ? record->getDataName()->getWordData() : "";
}

// The implied MOVE of READ and RETURN INTO from the record to the INTO
// item follows the rules of MOVE; false, with an error, where they refuse it.
bool intoMoveAllowed(SemanticChecker &sc, DataDescription *record,
                     IdentifierExpression *into) {
  if (!record || !isa<DataIdentifierExpression>(into) || !dataItem(into))
    return true;
  if (impliedMoveAllowed(record->createExpression(nullptr), into))
    return true;
  sc.getErrorHandler().PushError(ERR_4103, into, recordNameOf(record).c_str(),
                                 writtenName(into).c_str());
  return false;
}

// The implied MOVE of WRITE, REWRITE and RELEASE FROM, from the FROM item
// or literal to the record, follows the rules of MOVE as well.
bool fromMoveAllowed(SemanticChecker &sc, Expression *from,
                     DataDescription *record) {
  if (!record)
    return true;
  if (impliedMoveAllowed(from, record->createExpression(nullptr)))
    return true;
  sc.getErrorHandler().PushError(ERR_4111, from, writtenName(from).c_str(),
                                 recordNameOf(record).c_str());
  return false;
}

} // namespace

// Checks the exception phrases of a file statement and sets its
// declaratives flag: a USE procedure may follow a statement without
// phrases, and one with phrases for a condition its phrases do not take.
// A statement with phrases inside a declarative section enters none, so
// that a failing statement there does not enter its own section again.
// RETURN, of a sort file, keeps its AT END phrase to itself.
template <typename Stmt>
static bool finishFileStatement(SemanticChecker &sc, Stmt &stmt,
                                const std::vector<ExceptionHandler *> &phrases,
                                bool phrased = true) {
  bool ok = true;
  for (ExceptionHandler *h : phrases)
    if (h)
      ok &= sc.semanticCheck(*h);
  if (sc.getIsDeclaratives() &&
      (phrases.empty() || (phrased && !sc.getInDeclaratives())))
    stmt.setIsDeclaratives(true);
  return ok;
}

// OPEN and CLOSE enter a USE procedure when they fail, except inside a
// declarative section: there a failing OPEN or CLOSE would enter it again.
bool SemanticChecker::semanticCheck(OpenStatement &stmt) {
  if (isDeclaratives && !inDeclaratives)
    stmt.setIsDeclaratives(true);
  bool ok = true;
  if (stmt.getItemListSize() == 0)
    return false;
  for (OpenItem *group : QMCOB_LIST_OF(stmt, ItemList)) {
    if (!group || group->getFileListSize() == 0) {
      ok = false;
      continue;
    }
    for (OpenFile *f : QMCOB_LIST_OF(*group, FileList)) {
      FileIdentifierExpression *name = f ? f->getFileName() : nullptr;
      if (!name || !semanticCheck(*name)) {
        ok = false;
        continue;
      }
      FileDescription *fd = name->getFileDescription();
      if (!isFd(fd)) {
        errorHandler.PushError(ERR_3550, name);
        ok = false;
        continue;
      }
      ParaFileControl *control = fd->getFileControl();
      if (!control)
        continue;
      bool sequential = control->getOrganizationType() == FOT_SEQUENTIAL;
      OpenItemType mode = group->getType();
      if (f->getOption() == OFO_NO_REWIND) {
        if (!sequential) {
          errorHandler.PushError(ERR_3555, f);
          ok = false;
        } else if (mode != OIT_INPUT && mode != OIT_OUTPUT) {
          errorHandler.PushError(ERR_3554, f);
          ok = false;
        }
      } else if (f->getOption() == OFO_REVERSED) {
        if (!sequential) {
          errorHandler.PushError(ERR_3553, f);
          ok = false;
        } else if (mode != OIT_INPUT) {
          errorHandler.PushError(ERR_3552, f);
          ok = false;
        }
      }
    }
  }
  return ok;
}

bool SemanticChecker::semanticCheck(CloseStatement &stmt) {
  if (isDeclaratives && !inDeclaratives)
    stmt.setIsDeclaratives(true);
  if (stmt.getCloseFileListSize() == 0)
    return false;
  bool ok = true;
  for (CloseFile *f : QMCOB_LIST_OF(stmt, CloseFileList)) {
    FileIdentifierExpression *name = f ? f->getFileName() : nullptr;
    if (!name || !semanticCheck(*name)) {
      ok = false;
      continue;
    }
    if (ok && !isFd(name->getFileDescription())) {
      errorHandler.PushError(ERR_3550, name);
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::checkFromItem(IdentifierExpression *from,
                                    DataDescription *record, bool release,
                                    bool &stop) {
  stop = false;
  bool ok = semanticCheck(*from);
  if (isa<FunctionIdentifierExpression>(from)) {
    if (!isAlnumOrNational(categoryOf(from))) {
      errorHandler.PushError(ERR_3560, from);
      ok = false;
    }
    return ok;
  }
  if (auto *id = dyn_cast<DataIdentifierExpression>(from)) {
    DataDescription *item = id->getDataDescription();
    if (!item) {
      stop = true;
      return false;
    }
    if (record && storageTarget(item) == record) {
      errorHandler.PushError(release ? ERR_3564 : ERR_3559, from);
      ok = false;
    }
    return ok && fromMoveAllowed(*this, from, record);
  }
  if (!release) {
    errorHandler.PushError(ERR_3560, from);
    ok = false;
  }
  return ok;
}

bool SemanticChecker::semanticCheck(WriteStatement &stmt) {
  bool ok = true;
  DataDescription *record = nullptr;
  FileDescription *fd = nullptr;
  if (IdentifierExpression *rec = stmt.getRecordName()) {
    if (!semanticCheck(*rec))
      return false;
    if (!isa<DataIdentifierExpression>(rec)) {
      errorHandler.PushError(ERR_3558, rec);
      return false;
    }
    record = dataItem(rec);
    fd = record ? record->getFileDescription() : nullptr;
    if (!isFd(fd)) {
      errorHandler.PushError(ERR_3550, rec);
      ok = false;
    } else if (stmt.getAdvancing() || stmt.getPositioning()) {
      // The file is a print file: its other WRITEs advance a line too.
      fd->setHasAdvancingWrite(true);
    }
  }
  if (IdentifierExpression *from = stmt.getFromIdentifier()) {
    bool stop;
    ok &= checkFromItem(from, record, false, stop);
    if (stop)
      return false;
  } else if (LiteralExpression *lit = stmt.getFromLiteral()) {
    ok &= semanticCheck(*lit) && fromMoveAllowed(*this, lit, record);
  }
  if (WriteAdvancing *adv = stmt.getAdvancing()) {
    ParaFileControl *control = fd ? fd->getFileControl() : nullptr;
    if (control && (control->getOrganizationType() == FOT_INDEXED ||
                    control->getOrganizationType() == FOT_RELATIVE)) {
      errorHandler.PushError(ERR_3574, adv);
      return false;
    }
    Expression *value = adv->getValue();
    // A data item counts the lines by its integer part; a literal or other
    // operand must be an integer.
    bool dataItemCount = false;
    if (auto *id = dyn_cast_or_null<DataIdentifierExpression>(value)) {
      dataItemCount = true;
      if (!semanticCheck(*id, true, false)) {
        QualifiedWord *q = id->getQualifiedWord();
        if (!q || q->getNamesSize() != 1) {
          errorHandler.PushError(ERR_3561, q ? static_cast<Node *>(q) : id);
          return false;
        }
        Word *word = *q->getNamesBegin();
        ParaSpecialNames *special = stmtcheck::currentSpecialNames();
        if (!special || !special->findClauseEnvNameByWord(word)) {
          errorHandler.PushError(ERR_3405, word);
          return false;
        }
        adv->setMnemonicName(word);
        adv->setValue(nullptr);
        adv->setType(WAT_MNEMONIC);
        value = nullptr;
      }
    } else if (value && !semanticCheck(*value)) {
      ok = false;
      value = nullptr;
    }
    // A count of lines: a number, an integer unless it is a data item.
    if (value && stmtcheck::isResolved(value) &&
        ((!dataItemCount && !value->isInteger()) ||
         stmtcheck::categoryOf(value) != DC_NUMERIC)) {
      errorHandler.PushError(ERR_3561, value);
      ok = false;
    }
  }
  if (WritePositioning *pos = stmt.getPositioning())
    if (pos->getLineExpr())
      ok &= semanticCheck(*pos->getLineExpr());
  return finishFileStatement(*this, stmt,
                             QMCOB_LIST_OF(stmt, ExceptionHandlerList)) &&
         ok;
}

bool SemanticChecker::semanticCheck(RewriteStatement &stmt) {
  bool ok = true;
  DataDescription *record = nullptr;
  if (IdentifierExpression *rec = stmt.getRecordName()) {
    if (!semanticCheck(*rec)) {
      ok = false;
    } else if (!isa<DataIdentifierExpression>(rec)) {
      errorHandler.PushError(ERR_3558, rec);
      ok = false;
    } else {
      record = dataItem(rec);
      if (!isFd(record ? record->getFileDescription() : nullptr)) {
        errorHandler.PushError(ERR_3550, rec);
        ok = false;
      }
    }
  }
  if (IdentifierExpression *from = stmt.getFromIdentifier()) {
    bool stop;
    ok &= checkFromItem(from, record, false, stop);
  } else if (LiteralExpression *lit = stmt.getFromLiteral()) {
    ok &= semanticCheck(*lit) && fromMoveAllowed(*this, lit, record);
  }
  return finishFileStatement(*this, stmt,
                             QMCOB_LIST_OF(stmt, InvalidKeyHandler)) &&
         ok;
}

bool SemanticChecker::semanticCheck(ReadStatement &stmt) {
  FileIdentifierExpression *name = stmt.getFileName();
  if (!name || !semanticCheck(*name))
    return false;
  FileDescription *fd = name->getFileDescription();
  if (!isFd(fd)) {
    errorHandler.PushError(ERR_3550, name);
    return false;
  }
  bool ok = true;
  bool keyed = false;
  if (IdentifierExpression *into = stmt.getIntoIdentifier()) {
    ok &= semanticCheck(*into);
    if (ok && !isa<DataIdentifierExpression>(into)) {
      errorHandler.PushError(ERR_4125, into);
      ok = false;
    } else if (recordOfFd(fd, dataItem(into))) {
      errorHandler.PushError(ERR_3565, into);
      ok = false;
    } else if (ok) {
      ok = intoMoveAllowed(*this, largestRecord(fd), into);
    }
  }
  if (IdentifierExpression *key = stmt.getKeyName()) {
    keyed = true;
    ok &= semanticCheck(*key);
    auto *id = dyn_cast<DataIdentifierExpression>(key);
    if (!id) {
      errorHandler.PushError(ERR_3569, key);
      ok = false;
    } else if (id->getDataDescription()) {
      if (id->getSubscriptMod()) {
        errorHandler.PushError(ERR_3567, key);
        ok = false;
      }
      if (id->getDataDescription()->getFileDescription() != fd) {
        errorHandler.PushError(ERR_3566, key);
        ok = false;
      }
    }
  }
  std::vector<ExceptionHandler *> phrases = QMCOB_LIST_OF(stmt, ErrorList);
  for (ExceptionHandler *h : phrases)
    if (h && h->getType() == EXT_INVALID_KEY)
      keyed = true;
  ok &= finishFileStatement(*this, stmt, phrases);
  if (stmt.isNextRecord() && keyed)
    stmt.setIsNextRecord(false);
  return ok;
}

bool SemanticChecker::checkFdFileName(FileIdentifierExpression *name) {
  if (!name)
    return true;
  if (!semanticCheck(*name))
    return false;
  if (isFd(name->getFileDescription()))
    return true;
  errorHandler.PushError(ERR_3550, name);
  return false;
}

bool SemanticChecker::semanticCheck(DeleteStatement &stmt) {
  bool ok = checkFdFileName(stmt.getFileName());
  return finishFileStatement(*this, stmt,
                             QMCOB_LIST_OF(stmt, InvalidKeyHandler)) &&
         ok;
}

bool SemanticChecker::semanticCheck(StartStatement &stmt) {
  bool ok = checkFdFileName(stmt.getFileName());
  // Only a relative or an indexed file has records to be positioned at.
  if (FileIdentifierExpression *name = stmt.getFileName())
    if (ok && name->getFileDescription()) {
      ParaFileControl *control = name->getFileDescription()->getFileControl();
      FileOrganizationType org =
          control ? control->getOrganizationType() : FOT_SEQUENTIAL;
      if (org != FOT_INDEXED && org != FOT_RELATIVE) {
        errorHandler.PushError(ERR_4113, name);
        ok = false;
      }
    }
  if (StartKey *key = stmt.getKey())
    if (DataIdentifierExpression *id = key->getDataName()) {
      ok &= semanticCheck(*id, false, false);
      if (id->getSubscriptMod()) {
        errorHandler.PushError(ERR_3567, id);
        ok = false;
      }
    }
  return finishFileStatement(*this, stmt,
                             QMCOB_LIST_OF(stmt, InvalidKeyHandler)) &&
         ok;
}

bool SemanticChecker::semanticCheck(ReleaseStatement &stmt) {
  if (isDeclaratives)
    stmt.setIsDeclaratives(true);
  bool ok = true;
  DataDescription *record = nullptr;
  if (IdentifierExpression *rec = stmt.getRecordName()) {
    ok &= semanticCheck(*rec);
    if (isa<DataIdentifierExpression>(rec) && stmtcheck::isResolved(rec)) {
      record = dataItem(rec);
      if (!isSd(record->getFileDescription())) {
        errorHandler.PushError(ERR_3551, rec);
        ok = false;
      }
    }
  }
  if (IdentifierExpression *from = stmt.getFromIdentifier()) {
    bool stop;
    ok &= checkFromItem(from, record, true, stop);
  }
  return ok;
}

bool SemanticChecker::semanticCheck(ReturnStatement &stmt) {
  FileIdentifierExpression *name = stmt.getFileName();
  if (!name || !semanticCheck(*name))
    return false;
  FileDescription *fd = name->getFileDescription();
  if (!isSd(fd)) {
    errorHandler.PushError(ERR_3551, name);
    return false;
  }
  bool ok = true;
  if (IdentifierExpression *into = stmt.getIntoIdentifier()) {
    ok &= semanticCheck(*into);
    if (isa<DataIdentifierExpression>(into)) {
      if (DataDescription *rec = recordOfFd(fd, dataItem(into))) {
        errorHandler.PushError(ERR_3562, rec);
        ok = false;
      } else if (ok && fd->getRecordDescSize()) {
        ok = intoMoveAllowed(*this, *fd->getDataRecordDescBegin(), into);
      }
    } else {
      errorHandler.PushError(ERR_3563, into);
      ok = false;
    }
  }
  return finishFileStatement(*this, stmt, QMCOB_LIST_OF(stmt, EndHandler),
                             false) &&
         ok;
}
