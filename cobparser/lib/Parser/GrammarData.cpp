/*
 * Turns lists of clauses tagged by kind into finished environment- and data-division nodes. Some
 * builders let lastOfKind file the values in an array indexed by kind and read them back through
 * slot; the others walk the list with a switch, which they need where a kind may repeat or a
 * clause depends on its neighbour. The tag alone decides the class a value is cast to, so a value
 * stored under the wrong kind would be misread without an error. makeDataDivision also feeds the
 * shared MagicWord table, so its effect goes beyond the node it returns.
 */
#include "GrammarData.h"

#include <array>

#include "MagicWord.h"
#include "ParserContext.h"
#include "QmAssert.h"
#include "TarpanParsingUtil.h"

namespace tarpan {

namespace {

// The value of item as a node of class C.
template <typename C, typename T> C *as(const ParsingItemContainer<T> *item) {
  // Nothing is checked at run time: C has to fit what was stored under the item's kind, so callers
  // test the kind before they choose C.
  return static_cast<C *>(item->getValue());
}

// The value of the last item of each kind below N, by kind; null for a
// kind without an item. Other kinds are passed over.
template <size_t N, typename T>
std::array<void *, N> lastOfKind(const ParsingItemList<T> *items) {
  // The braces set every slot to null, so a null list gives the same result as an empty one. A
  // later item overwrites an earlier one of its kind: two items of kind 1 leave the second in slot
  // 1, even when its value is null.
  std::array<void *, N> slots{};
  if (items)
    for (const ParsingItemContainer<T> *item : *items)
      if (static_cast<size_t>(item->getType()) < N)
        slots[item->getType()] = item->getValue();
  return slots;
}

// The slot of kind K as a node of class C.
template <typename C, size_t N> C *slot(const std::array<void *, N> &s,
                                        size_t k) {
  // The index is not checked, so k must be below N. A builder that starts to read a higher kind
  // has to raise the N of its lastOfKind call too.
  return static_cast<C *>(s[k]);
}

} // namespace

ConfigurationSection *
makeConfigurationSection(Node *node, Word *configurationWord,
                         Word *sectionWord, Word *dotWord,
                         ParsingItemList<ConfigurationParaType> *items) {
  QM_ASSERT(items, "configuration section without paragraph list");
  // N is the highest kind read plus one, which holds only while CONFIG_SOURCE and CONFIG_OBJECT
  // come before CONFIG_SPECIAL in the enum.
  auto s = lastOfKind<CONFIG_SPECIAL + 1>(items);
  return new ConfigurationSection(
      node, configurationWord, sectionWord, dotWord,
      slot<ParaSourceComputer>(s, CONFIG_SOURCE),
      slot<ParaObjectComputer>(s, CONFIG_OBJECT),
      slot<ParaSpecialNames>(s, CONFIG_SPECIAL));
}

ParaObjectComputer *makeObjectComputer(Node *node, Word *objectComputerWord,
                                       Word *dot1Word, Word *computerName,
                                       ObjectComputerClauseList *clauses,
                                       Word *dot2Word) {
  ClauseMemorySize *memory = nullptr;
  ClauseSequence *sequence = nullptr;
  ClauseSegmentLimit *segment = nullptr;
  // Without a clause list the three pointers stay null and the paragraph is still built, with just
  // its words and the computer name.
  if (clauses) {
    for (ObjectComputerClauseContainer *clause : *clauses) {
      switch (clause->getType()) {
      case OBJ_COM_MEMORY:
        // Plain assignment is what makes the last clause of a kind win; an earlier one is dropped
        // from the tree without a message.
        memory = static_cast<ClauseMemorySize *>(clause->getValue());
        break;
      case OBJ_COM_COLL:
        sequence = static_cast<ClauseSequence *>(clause->getValue());
        break;
      case OBJ_COM_SEG:
        segment = static_cast<ClauseSegmentLimit *>(clause->getValue());
        break;
      default:
        break;
      }
    }
  }
  return new ParaObjectComputer(node, objectComputerWord, dot1Word,
                                computerName, memory, sequence, segment,
                                dot2Word);
}

ParaSpecialNames *
makeParaSpecialNames(Node *node, Word *specialNamesWord, Word *dot1Word,
                     Word *dot2Word,
                     ParsingItemList<SpecialNameClauseType> *items) {
  // The loop below dereferences the list, so it must exist; an empty list is fine and gives a
  // paragraph whose lists are all empty.
  QM_ASSERT(items, "SPECIAL-NAMES without clause list");
  // The lists are made before the loop, so the paragraph gets a list for each repeatable kind even
  // when no such clause was written. Only decimalPoint can reach it as null.
  ClauseEnvNameList *envNames = new ClauseEnvNameList();
  ClauseAlphabetList *alphabets = new ClauseAlphabetList();
  ClauseSymbolicList *symbolics = new ClauseSymbolicList();
  ClauseSymbolicConstantList *constants = new ClauseSymbolicConstantList();
  ClauseClassList *classes = new ClauseClassList();
  ClauseCurrencyList *currencies = new ClauseCurrencyList();
  ClauseXMLSchemList *schemas = new ClauseXMLSchemList();
  ClauseDecimalPoint *decimalPoint = nullptr;
  for (ParsingItemContainer<SpecialNameClauseType> *item : *items) {
    switch (item->getType()) {
    case SPC_NAME_ENVNAME:
      // Repeatable kinds are appended, not overwritten: with two CURRENCY clauses around an
      // ALPHABET clause, currencies holds both in source order and alphabets holds one.
      envNames->push_back(as<ClauseEnvName>(item));
      break;
    case SPC_NAME_SYMBOLIC_CHAR:
      symbolics->push_back(as<ClauseSymbolic>(item));
      break;
    case SPC_NAME_ALPHA:
      alphabets->push_back(as<ClauseAlphabet>(item));
      break;
    case SPC_NAME_CLASS:
      classes->push_back(as<ClauseClass>(item));
      break;
    case SPC_NAME_CURRENCY:
      currencies->push_back(as<ClauseCurrency>(item));
      break;
    case SPC_NAME_DECIMAL:
      decimalPoint = as<ClauseDecimalPoint>(item);
      break;
    case SPC_NAME_XMLSCHEMA:
      schemas->push_back(as<ClauseXMLSchema>(item));
      break;
    case SPC_NAME_SYMBOLIC_CONST:
      constants->push_back(as<ClauseSymbolicConstant>(item));
      break;
    default:
      break;
    }
  }
  return new ParaSpecialNames(node, specialNamesWord, dot1Word, dot2Word,
                              envNames, alphabets, symbolics, constants,
                              classes, currencies, decimalPoint, schemas);
}

FileControlItem *
makeFileControlItem(Node *node, ClauseSelect *select, Word *dotWord,
                    ParsingItemList<FileControlParaType> *items) {
  QM_ASSERT(items, "FILE-CONTROL entry without clause list");
  ClauseAssign *assign = nullptr;
  ClauseReserve *reserve = nullptr;
  ClauseOrganization *organization = nullptr;
  ClausePadding *padding = nullptr;
  ClauseRecordDelimiter *delimiter = nullptr;
  ClauseAccess *access = nullptr;
  ClauseRelativeKey *relativeKey = nullptr;
  ClauseStatus *status = nullptr;
  ClauseRecordKey *recordKey = nullptr;
  // This is the one clause that may repeat in an entry, so it is a list, and it is empty rather
  // than null when there is no alternate key.
  ClauseAlternateList *alternates = new ClauseAlternateList();
  ClauseRwMode *mode = nullptr;
  ClauseRwDuplicate *duplicated = nullptr;
  ClauseRwType *type = nullptr;
  ClauseRwFirstPage *firstPage = nullptr;
  ClausePassWord *password = nullptr;

  // The loop uses an iterator instead of a range-for because a key has to look at the item after
  // it and may consume it.
  auto end = items->end();
  for (auto it = items->begin(); it != end; ++it) {
    ParsingItemContainer<FileControlParaType> *item = *it;
    // The PASSWORD clause right after a key, taken by that key.
    auto takeKeyPassword = [&]() -> ClausePassWord * {
      // Only the direct neighbour counts. For RECORD KEY, PASSWORD, PASSWORD the first password
      // goes to the key and the second to the entry; for RECORD KEY, STATUS, PASSWORD the key gets
      // none.
      auto next = std::next(it);
      if (next == end || (*next)->getType() != FILE_CONTROL_PASSWORD)
        return nullptr;
      // The iterator is captured by reference, so this moves the outer loop onto the password and
      // its ++it then steps past it. Without this line the same password would also be stored as
      // the entry's own.
      it = next;
      return as<ClausePassWord>(*next);
    };
    switch (item->getType()) {
    case FILE_CONTROL_ASSIGN:
      assign = as<ClauseAssign>(item);
      break;
    case FILE_CONTROL_RESERVE:
      reserve = as<ClauseReserve>(item);
      break;
    case FILE_CONTROL_ORGANIZATION:
      organization = as<ClauseOrganization>(item);
      break;
    case FILE_CONTROL_PADDING:
      padding = as<ClausePadding>(item);
      break;
    case FILE_CONTROL_RECORD_DELIMITER:
      delimiter = as<ClauseRecordDelimiter>(item);
      break;
    case FILE_CONTROL_ACCESS:
      access = as<ClauseAccess>(item);
      break;
    case FILE_CONTROL_RELATIVE:
      relativeKey = as<ClauseRelativeKey>(item);
      break;
    case FILE_CONTROL_FILE_STATUS:
      status = as<ClauseStatus>(item);
      break;
    case FILE_CONTROL_RECORD_KEY:
      recordKey = as<ClauseRecordKey>(item);
      // The lookahead must run while the iterator still stands on the key; it returns null, and
      // leaves the iterator alone, when something else follows.
      if (ClausePassWord *keyPassword = takeKeyPassword())
        recordKey->setClausePassWord(keyPassword);
      break;
    case FILE_CONTROL_ALTERNATE: {
      ClauseAlternate *alternate = as<ClauseAlternate>(item);
      alternates->push_back(alternate);
      // Each alternate key looks for its own password, so two alternates that are each followed by
      // a PASSWORD keep them apart.
      if (ClausePassWord *keyPassword = takeKeyPassword())
        alternate->setPassWord(keyPassword);
      break;
    }
    case FILE_CONTROL_PASSWORD:
      // A password gets here only when no key directly before it has taken it, so it belongs to
      // the file entry as a whole.
      password = as<ClausePassWord>(item);
      break;
    case FILE_CONTROL_MODE:
      mode = as<ClauseRwMode>(item);
      break;
    case FILE_CONTROL_DUPLICATED:
      duplicated = as<ClauseRwDuplicate>(item);
      break;
    case FILE_CONTROL_TYPE:
      type = as<ClauseRwType>(item);
      break;
    case FILE_CONTROL_FIRST_PAGE:
      firstPage = as<ClauseRwFirstPage>(item);
      break;
    default:
      break;
    }
  }
  return new FileControlItem(node, select, dotWord, assign, reserve,
                             organization, padding, delimiter, access, status,
                             recordKey, relativeKey, alternates, mode,
                             duplicated, type, firstPage, password);
}

IOControlItemList *
makeIOControlItemList(ParsingItemList<IOControlParaType> *items) {
  QM_ASSERT(items, "I-O-CONTROL without clause list");
  IOControlItemList *list = new IOControlItemList();
  for (ParsingItemContainer<IOControlParaType> *item : *items) {
    IOControlParaType kind = item->getType();
    // The range test relies on the enum order: RERUN and APPLY must stay the outer two of the four
    // kinds, with SAME and MULTIPLE between them. An item of a kind outside the range adds nothing
    // to the list.
    if (kind < IO_CONTROL_RERUN || kind > IO_CONTROL_APPLY)
      continue;
    Node *clause = as<Node>(item);
    // The item has no location of its own and borrows that of its clause, so the clause value must
    // not be null here.
    Node *loc = clause->getNode();
    // The kinds exclude one another, so at most one of the four pointers is set; a SAME clause
    // gives an item with null for RERUN, MULTIPLE and APPLY.
    list->push_back(new IOControlItem(
        loc, kind == IO_CONTROL_RERUN ? as<ClauseRerun>(item) : nullptr,
        kind == IO_CONTROL_SAME ? as<ClauseSame>(item) : nullptr,
        kind == IO_CONTROL_MULTIPLE ? as<ClauseMultipleFile>(item) : nullptr,
        kind == IO_CONTROL_APPLY ? as<ClauseApplyWriteOnly>(item) : nullptr));
  }
  return list;
}

FileDescription *makeFileDescription(Node *node, Word *fdWord, Word *fileName,
                                     Word *dotWord, DataDescList *recordList,
                                     ParsingItemList<FileDescClsType> *items) {
  QM_ASSERT(items, "file description without clause list");
  // CONTROL and FORMATTED RECORD clauses have a slot but no member.
  auto s = lastOfKind<FILE_DESC_CLS_STYLE + 1>(items);
  // A clause that was not written arrives as null. With two BLOCK clauses the second is passed and
  // the first is left out.
  return new FileDescription(
      node, fdWord, fileName, dotWord, recordList,
      slot<ClauseExternalFile>(s, FILE_DESC_CLS_EXTERNAL),
      slot<ClauseGlobalFile>(s, FILE_DESC_CLS_GLOBAL),
      slot<ClauseBlock>(s, FILE_DESC_CLS_BLOCK),
      slot<ClauseRecord>(s, FILE_DESC_CLS_RECORD),
      slot<ClauseLabel>(s, FILE_DESC_CLS_LABEL),
      slot<ClauseValueOf>(s, FILE_DESC_CLS_VALUE),
      slot<ClauseDataRecord>(s, FILE_DESC_CLS_DATA),
      slot<ClauseLinage>(s, FILE_DESC_CLS_LINAGE),
      slot<ClauseRecordingMode>(s, FILE_DESC_CLS_RECORDING),
      slot<ClauseCodeSet>(s, FILE_DESC_CLS_CODESET),
      slot<ClauseReport>(s, FILE_DESC_CLS_REPORT),
      slot<ClauseRwStyle>(s, FILE_DESC_CLS_STYLE));
}

ClauseLinage *makeClauseLinage(Node *node, Word *linageWord, Word *isWord,
                               Expression *lines, Word *linesWord,
                               ParsingItemList<LinageType> *phrases) {
  // A null phrase list is accepted here and leaves all three phrases null, which is why there is
  // no assertion as in the other builders.
  auto s = lastOfKind<LINAGE_BOTTOM + 1>(phrases);
  return new ClauseLinage(node, linageWord, isWord, lines, linesWord,
                          slot<LinageFooting>(s, LINAGE_FOOTING),
                          slot<LinageTop>(s, LINAGE_TOP),
                          slot<LinageBottom>(s, LINAGE_BOTTOM));
}

DataDivision *makeDataDivision(Node *node, Word *dataWord, Word *divisionWord,
                               Word *dotWord,
                               ParsingItemList<DataDivisionSectionType> *items,
                               ParserContext &ctx) {
  QM_ASSERT(items, "data division without section list");
  MagicWord *magic = MagicWord::getReference();
  bool upper = ctx.isUppderCase();
  // The entries of the file and storage sections go to the context-word
  // table as their sections are met.
  for (ParsingItemContainer<DataDivisionSectionType> *item : *items) {
    // Declared inside the loop so that a section without entries of its own cannot register those
    // of the section before it again.
    DataDescList *entries = nullptr;
    switch (item->getType()) {
    case SECTION_FILE:
      // A file section has one record list per file description, so it registers them here one at
      // a time and leaves entries null for the common call below.
      if (FileSection *file = as<FileSection>(item))
        if (file->getFileSectionSize() > 0)
          for (auto fd = file->getFileSectionBegin(),
                    end = file->getFileSectionEnd();
               fd != end; ++fd)
            magic->setDataStructure((*fd)->getRecordList(), upper);
      break;
    case SECTION_WORKING:
      if (WorkingSection *s = as<WorkingSection>(item))
        entries = s->getWorkSectionDescList();
      break;
    case SECTION_LOCAL:
      if (LocalSection *s = as<LocalSection>(item))
        entries = s->getLocalSectionDescList();
      break;
    case SECTION_LINKAGE:
      if (LinkageSection *s = as<LinkageSection>(item))
        entries = s->getLinkSectionDescList();
      break;
    case SECTION_BASED:
      if (BasedSection *s = as<BasedSection>(item))
        entries = s->getBasedSectionDescList();
      break;
    // Sections of other kinds, such as schema, map, constant and report, register nothing, though
    // they are still stored in the division below.
    default:
      break;
    }
    if (entries && !entries->empty())
      magic->setDataStructure(entries, upper);
  }

  // This second pass keeps one section per kind, while the loop above has registered every one it
  // met. With two WORKING-STORAGE items the entries of both are in the table, but only the second
  // becomes part of the node.
  auto s = lastOfKind<SECTION_REPORT + 1>(items);
  DataDivision *division = new DataDivision(
      node, slot<FileSection>(s, SECTION_FILE),
      slot<WorkingSection>(s, SECTION_WORKING),
      slot<LocalSection>(s, SECTION_LOCAL),
      slot<LinkageSection>(s, SECTION_LINKAGE),
      slot<IDMSSchemaSection>(s, SECTION_SCHEMA),
      slot<IDMSMapSection>(s, SECTION_MAP),
      slot<BasedSection>(s, SECTION_BASED),
      slot<ConstantSection>(s, SECTION_CONSTANT));
  division->setDataWord(dataWord);
  division->setDivisionWord(divisionWord);
  division->setDotWord(dotWord);
  division->setSectionReport(slot<ReportSection>(s, SECTION_REPORT));
  return division;
}

ReportDescription *
makeReportDescription(Node *node, Word *rdWord, Word *reportName, Word *isWord,
                      Word *globalWord, Word *dotWord,
                      ReportDataDescList *entries,
                      ParsingItemList<ReportDescClsType> *clauses) {
  ReportDescription *rd = new ReportDescription(node);
  rd->setReportName(reportName);
  rd->setGlobalWord(globalWord);
  rd->setRdWord(rdWord);
  rd->setIsWord(isWord);
  rd->setDotWord(dotWord);
  rd->setRecordList(entries);

  // The clause list may be null; each setter below then receives null and the description keeps
  // only its words and entries.
  auto s = lastOfKind<RPT_DESC_CLS_PAGELIMIT_PAGE + 1>(clauses);
  rd->setAllowClause(slot<ClauseAllow>(s, RPT_DESC_CLS_ALLOW));
  rd->setCodeClause(slot<ClauseCode>(s, RPT_DESC_CLS_CODE));
  rd->setControlClause(slot<ClauseControl>(s, RPT_DESC_CLS_CONTROL));
  rd->setLineLimitClause(slot<ClauseLineLimit>(s, RPT_DESC_CLS_LINELIMIT));
  rd->setRdStyleClause(slot<ClauseRdStyle>(s, RPT_DESC_CLS_STYLE));
  rd->setOverflowClause(slot<ClauseOverflow>(s, RPT_DESC_CLS_OVERFLOW));

  PhrasePageLimit *page =
      slot<PhrasePageLimit>(s, RPT_DESC_CLS_PAGELIMIT_PAGE);
  // The other PAGE LIMIT phrases hang on this one: HEADING without a page phrase leaves the
  // description with no page limit clause at all.
  if (!page)
    return rd;
  auto *heading = slot<PhraseHeading>(s, RPT_DESC_CLS_PAGELIMIT_HEADING);
  auto *firstDetail =
      slot<PhraseFirstDetail>(s, RPT_DESC_CLS_PAGELIMIT_FIRSTDETAIL);
  auto *lastDetail =
      slot<PhraseLastDetail>(s, RPT_DESC_CLS_PAGELIMIT_LASTDETAIL);
  auto *footing = slot<PhraseControlFooting>(s, RPT_DESC_CLS_PAGELIMIT_FOOTING);

  // The clause begins at the last present phrase of the order HEADING,
  // FIRST DETAIL, LAST DETAIL, FOOTING and ends with the page phrase.
  Node *start = nullptr;
  // The order of this array decides the start, because each present phrase replaces the one
  // before. With HEADING and LAST DETAIL present, start ends as LAST DETAIL. The casts give the
  // four pointers the one type that the braced list needs.
  for (Node *phrase : {static_cast<Node *>(heading),
                       static_cast<Node *>(firstDetail),
                       static_cast<Node *>(lastDetail),
                       static_cast<Node *>(footing)})
    if (phrase)
      start = phrase;
  // With none of the four phrases present, the clause covers exactly the page phrase.
  Node *loc = start ? makeNode(start, page) : page->getNode();
  ClausePageLimit *pageLimit = new ClausePageLimit(loc);
  pageLimit->setHeadingPhrase(heading);
  pageLimit->setFirstDetailPhrase(firstDetail);
  pageLimit->setLastDetailPhrase(lastDetail);
  pageLimit->setControlFootingPhrase(footing);
  pageLimit->setPageLimitPhrase(page);
  rd->setPageLimitClause(pageLimit);
  return rd;
}

} // namespace tarpan
