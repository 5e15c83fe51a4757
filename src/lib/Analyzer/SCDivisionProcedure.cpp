// Checks of the procedure division's structure: USING and RETURNING,
// declaratives with their USE statements, sections, paragraphs, sentences.
#include "Analyzer/SemanticChecker.h"

#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <iterator>

using namespace qmcob;

namespace {

// Whether `item` is a level-01 or level-77 item of the LINKAGE SECTION.
bool isLinkageRecord(const DataDescription *item) {
  // A null item gives false, so a name that was bound to no description is reported like one
  // outside the LINKAGE SECTION.
  if (!item || item->getStorageType() != STORAGE_LINKAGE)
    return false;
  return item->getLevelNum() == 1 || item->getLevelNum() == 77;
}

// The decimal value of the leading digits of `text`; 0 without any.
long long leadingInteger(const std::string &text) {
  // Reading stops at the first character that is no digit: "12.7" gives 12, and "-5" gives 0
  // because the sign already stops it.
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      break;
    // Further digits are dropped once the value reaches 1000000, so a literal of any length cannot
    // overflow. The largest result is 9999999, which still fails a range test such as the one for
    // priority numbers.
    if (v < 1000000)
      v = v * 10 + (c - '0');
  }
  return v;
}

} // namespace

// Errors are collected, not fatal: `ok &=` still evaluates its right side, so every part is
// checked after an earlier one has failed. Declaratives come before the body, and those the body's
// checks append come last.
bool SemanticChecker::semanticCheck(ProcedureDivision &division) {
  bool ok = true;
  if (division.getParameterSize() > 0)
    for (auto it = division.getParameterBegin(),
              end = division.getParameterEnd();
         it != end; ++it) {
      DataIdentifierExpression *expr = (*it)->getExpr();
      if (!expr)
        continue;
      // A parameter that fails its own check skips the linkage test, which would add a second
      // error for the same name.
      if (!semanticCheck(*expr, false, false)) {
        ok = false;
        continue;
      }
      if (!isLinkageRecord(expr->getDataDescription())) {
        errorHandler.PushError(ERR_3001, expr);
        ok = false;
      }
    }

  if (Returning *ret = division.getReturning()) {
    SourceUnit *unit =
        TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
    // RETURNING in a nested unit is refused, but its item is still checked below so that its own
    // errors appear too.
    if (unit && unit->isNested()) {
      errorHandler.PushError(ERR_3002, ret);
      ok = false;
    }
    ok &= semanticCheck(*ret);
  }

  // Both flags are captured by reference and outlive each call of the lambda, so the declaratives
  // checked at the very end still see what the first loop found.
  bool ioSeen = false, reportSeen = false;
  // Sorts one declarative section into the report declaratives or the
  // others and checks it. A section without USE belongs to the procedure
  // before it; a copy to the side of the PERFORM it was made for.
  auto checkDeclarative = [&](Declaratives *decl) {
    UseStatement *use = decl->getUseStmt();
    // Copies are sorted before their USE is looked at and leave ioSeen, reportSeen and
    // rptDeclSection alone, so they do not shift the numbering of the sections.
    if (decl->getSection() && decl->getSection()->getProcedureCopy()) {
      if (sideOf(decl->getSection()) == ProcSide::Report)
        division.addRptDeclaratives(decl);
      else
        division.addBaseDeclaratives(decl);
    } else if (use && use->getTimingType() == UTT_BEFORE_REPORTING) {
      division.addRptDeclaratives(decl);
      reportSeen = true;
      // Counted before the check below, because the check of the USE statement stores this number
      // in the report groups it names. The first report section gets 1.
      ++rptDeclSection;
    } else if (use) {
      division.addBaseDeclaratives(decl);
      ioSeen = true;
    } else if (reportSeen || ioSeen) {
      // The two tests are independent: once both kinds have been seen, a section without USE is
      // added to both lists.
      if (reportSeen)
        division.addRptDeclaratives(decl);
      if (ioSeen)
        division.addBaseDeclaratives(decl);
    } else if (Section *section = decl->getSection()) {
      Word *name = section->getSectionName();
      errorHandler.PushError(ERR_4119, section,
                             name ? name->getWordData().c_str() : "");
      ok = false;
    }
    // Holds only while this declarative is checked and is cleared right after, so the body of the
    // program is not checked as report side.
    reportSide = sideOf(decl->getSection()) == ProcSide::Report;
    ok &= semanticCheck(*decl);
    reportSide = false;
  };

  sortDeclarativeSides(division);
  // Counts the declaratives checked so far, including those appended during the loop. With 3 at
  // the start and 1 appended it ends at 4; if the body then appends 2, the last loop skips 4 and
  // checks those 2.
  size_t checkedDecls = 0;
  if (division.getDeclSize() > 0) {
    rptDeclSection = 0;
    // The end is read afresh: checks append declaratives copies of sections
    // performed from a declarative, and those are checked too.
    for (auto it = division.getDeclBegin(); it != division.getDeclEnd();
         ++it, ++checkedDecls)
      checkDeclarative(*it);
  }

  if (division.getSentSize() > 0)
    for (auto it = division.getSentBegin(), end = division.getSentEnd();
         it != end; ++it)
      ok &= semanticCheck(*it, nullptr);
  if (division.getParaSize() > 0)
    for (auto it = division.getParaBegin(), end = division.getParaEnd();
         it != end; ++it)
      ok &= semanticCheck(**it, nullptr);
  if (division.getSectSize() > 0)
    for (auto it = division.getSectBegin(), end = division.getSectEnd();
         it != end; ++it) {
      // Set before the section's statements are checked, and left on the last section afterwards.
      outerSection = *it;
      ok &= semanticCheck(**it);
    }

  // Copies of report declaratives made for PERFORMs of the procedures
  // above are declaratives of the program's own function, checked last.
  if (division.getDeclSize() > checkedDecls) {
    // Checking a declarative resets outerSection to null, so the value the body left is saved and
    // put back.
    Section *last = outerSection;
    auto it = division.getDeclBegin();
    std::advance(it, checkedDecls);
    for (; it != division.getDeclEnd(); ++it)
      checkDeclarative(*it);
    outerSection = last;
  }
  return ok;
}

bool SemanticChecker::semanticCheck(Returning &returning) {
  DataIdentifierExpression *item = returning.getReturnItem();
  if (!item)
    return true;
  // A failed check has settled the result, so no linkage error is added to it.
  if (!semanticCheck(*item, false, false))
    return false;
  if (isLinkageRecord(item->getDataDescription()))
    return true;
  errorHandler.PushError(ERR_3001, item);
  return false;
}

bool SemanticChecker::semanticCheck(Declaratives &decl) {
  bool ok = true;
  if (UseStatement *use = decl.getUseStmt()) {
    // The check of a BEFORE REPORTING statement clears isDeclaratives itself, hence the saved
    // value. After any other USE the flag stays true when this method returns.
    bool fileUseBefore = isDeclaratives;
    isDeclaratives = true;
    ok &= semanticCheck(*use);
    // A report declarative leaves the file USE procedures before it in
    // force for the file statements that follow.
    if (use->getTimingType() == UTT_BEFORE_REPORTING)
      isDeclaratives = fileUseBefore;
  }
  if (Section *section = decl.getSection()) {
    outerSection = section;
    // While this is set, bindDataIdentifier does not record currentRD as a user of the items it
    // binds.
    inDeclaratives = true;
    ok &= semanticCheck(*section);
    section->setIsPerformThru(true);
    inDeclaratives = false;
  }
  // Both are cleared even without a section. A currentRD left set would make bindDataIdentifier
  // record references in the later procedures as uses of this report.
  outerSection = nullptr;
  currentRD = nullptr;
  return ok;
}

bool SemanticChecker::semanticCheck(UseStatement &use) {
  bool ok = true;
  UseTimingType timing = use.getTimingType();

  if (timing != UTT_BEFORE_REPORTING && use.getFileListSize() > 0) {
    if (timing == UTT_DEBUGGING) {
      errorHandler.PushError(ERR_3003, &use);
      ok = false;
    }
    for (auto it = use.getFileListBegin(), end = use.getFileListEnd();
         it != end; ++it) {
      IdentifierExpression *entry = *it;
      // The type test must come before the cast below. A bad entry fails the statement, but the
      // remaining files are still checked.
      if (!entry || !semanticCheck(*entry) ||
          entry->getExprType() != ET_FILE_IDENTIFIER) {
        ok = false;
        continue;
      }
      FileDescription *fd =
          static_cast<FileIdentifierExpression *>(entry)->getFileDescription();
      if (!fd)
        continue;
      if (fd->getType() == FDT_SD) {
        errorHandler.PushError(ERR_3005, entry);
        ok = false;
      } else if (fd->getLabel() && fd->getLabel()->getType() == CLB_OMITTED) {
        errorHandler.PushError(ERR_3004, entry);
        ok = false;
      }
    }
  }

  if (timing == UTT_BEFORE_REPORTING) {
    isDeclaratives = false;
    if (use.getFileListSize() == 0)
      return false;
    for (auto it = use.getFileListBegin(), end = use.getFileListEnd();
         it != end; ++it) {
      IdentifierExpression *entry = *it;
      // Unlike the file list, the first bad entry ends the whole check; entries before it keep the
      // index they were given.
      if (!entry || !semanticCheck(*entry))
        return false;
      DataDescription *group = entry->getDataDescription();
      // An item that belongs to no report cannot be numbered as a group:
      // the USE names something it cannot be used with.
      if (!group || group->getType() != DESC_REPORT ||
          !group->getReportDescription()) {
        errorHandler.PushError(ERR_3003, entry);
        return false;
      }
      ReportDescription *rd = group->getReportDescription();
      // With several groups in one USE, the report of the last one stays current while the section
      // is checked.
      currentRD = rd;
      // The report declaratives function numbers its cases by section.
      rd->setDeclIndexCnt(rd->getDeclIndexCnt() + 1);
      // The DESC_REPORT test above makes this cast valid. All groups of one USE share the
      // section's number, while the report's count rises per group: two groups in the second
      // report section both get 2.
      static_cast<ReportDataDescription *>(group)->setDeclIndex(
          rptDeclSection);
    }
  }

  if (use.getProcedureListSize() > 0) {
    auto *procs = new UseProcList();
    for (auto it = use.getProcedureListBegin(), end = use.getProcedureListEnd();
         it != end; ++it) {
      auto *name = new QualifiedWord(*it, new WordList{*it});
      // Sections are tried first, so a name borne by both a section and a paragraph means the
      // section.
      Section *section = findSectionFromQualWord(name, nullptr);
      Paragraph *paragraph =
          section ? nullptr : findParagraphFromQualWord(name, nullptr);
      if (!section && !paragraph) {
        ok = false;
        continue;
      }
      auto *proc = new UseProcedure(*it);
      proc->setSection(section);
      proc->setParagraph(paragraph);
      procs->push_back(proc);
    }
    // Holds only the names that were found, and may be empty.
    use.setUseProcedureList(procs);
  }
  return ok;
}

bool SemanticChecker::semanticCheck(Section &section) {
  bool ok = true;
  if (NumericLiteralExpression *priority = section.getPriorityNumExpr()) {
    ok &= semanticCheck(*priority);
    long long v = leadingInteger(priority->getData());
    // 99 is the highest priority number accepted; 100 is refused.
    if (v < 0 || v > 99) {
      errorHandler.PushError(ERR_3006, priority);
      ok = false;
    }
  }
  if (section.getSentSize() > 0)
    for (auto it = section.getSentBegin(), end = section.getSentEnd();
         it != end; ++it)
      ok &= semanticCheck(*it, &section);
  if (section.getParaSize() > 0)
    for (auto it = section.getParaBegin(), end = section.getParaEnd();
         it != end; ++it)
      ok &= semanticCheck(**it, &section);
  return ok;
}

bool SemanticChecker::semanticCheck(Paragraph &paragraph, Section *section) {
  bool ok = true;
  if (paragraph.getSentSize() > 0)
    for (auto it = paragraph.getSentBegin(), end = paragraph.getSentEnd();
         it != end; ++it)
      ok &= semanticCheck(*it, section);
  return ok;
}

bool SemanticChecker::semanticCheck(Sentence *sentence, Section *) {
  // An empty sentence is valid, and null statements in the list are skipped.
  if (!sentence || sentence->getStmtSize() == 0)
    return true;
  bool ok = true;
  for (auto it = sentence->getStmtBegin(), end = sentence->getStmtEnd();
       it != end; ++it)
    if (*it)
      ok &= semanticCheck(**it);
  return ok;
}
