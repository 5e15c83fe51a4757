#include "GrammarData.h"

#include "MagicWord.h"
#include "ParserContext.h"
#include "QmAssert.h"
#include "TarpanParsingUtil.h"

namespace tarpan {

namespace {

// The value of item as a node of class C.
template <typename C, typename T> C *as(const ParsingItemContainer<T> *item) {
  return static_cast<C *>(item->getValue());
}

} // namespace

ConfigurationSection *
makeConfigurationSection(Node *node, Word *configurationWord,
                         Word *sectionWord, Word *dotWord,
                         ParsingItemList<ConfigurationParaType> *items) {
  QM_ASSERT(items, "configuration section without paragraph list");
  ParaSourceComputer *source = nullptr;
  ParaObjectComputer *object = nullptr;
  ParaSpecialNames *special = nullptr;
  for (ParsingItemContainer<ConfigurationParaType> *item : *items) {
    switch (item->getType()) {
    case CONFIG_SOURCE:
      source = as<ParaSourceComputer>(item);
      break;
    case CONFIG_OBJECT:
      object = as<ParaObjectComputer>(item);
      break;
    case CONFIG_SPECIAL:
      special = as<ParaSpecialNames>(item);
      break;
    default:
      break;
    }
  }
  return new ConfigurationSection(node, configurationWord, sectionWord,
                                  dotWord, source, object, special);
}

ParaObjectComputer *makeObjectComputer(Node *node, Word *objectComputerWord,
                                       Word *dot1Word, Word *computerName,
                                       ObjectComputerClauseList *clauses,
                                       Word *dot2Word) {
  ClauseMemorySize *memory = nullptr;
  ClauseSequence *sequence = nullptr;
  ClauseSegmentLimit *segment = nullptr;
  if (clauses) {
    for (ObjectComputerClauseContainer *clause : *clauses) {
      switch (clause->getType()) {
      case OBJ_COM_MEMORY:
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
  QM_ASSERT(items, "SPECIAL-NAMES without clause list");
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
  ClauseAlternateList *alternates = new ClauseAlternateList();
  ClauseRwMode *mode = nullptr;
  ClauseRwDuplicate *duplicated = nullptr;
  ClauseRwType *type = nullptr;
  ClauseRwFirstPage *firstPage = nullptr;
  ClausePassWord *password = nullptr;

  auto end = items->end();
  for (auto it = items->begin(); it != end; ++it) {
    ParsingItemContainer<FileControlParaType> *item = *it;
    // The PASSWORD clause right after a key, taken by that key.
    auto takeKeyPassword = [&]() -> ClausePassWord * {
      auto next = std::next(it);
      if (next == end || (*next)->getType() != FILE_CONTROL_PASSWORD)
        return nullptr;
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
      if (ClausePassWord *keyPassword = takeKeyPassword())
        recordKey->setClausePassWord(keyPassword);
      break;
    case FILE_CONTROL_ALTERNATE: {
      ClauseAlternate *alternate = as<ClauseAlternate>(item);
      alternates->push_back(alternate);
      if (ClausePassWord *keyPassword = takeKeyPassword())
        alternate->setPassWord(keyPassword);
      break;
    }
    case FILE_CONTROL_PASSWORD:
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
    if (kind < IO_CONTROL_RERUN || kind > IO_CONTROL_APPLY)
      continue;
    Node *clause = as<Node>(item);
    Node *loc = clause->getNode();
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
  ClauseExternalFile *external = nullptr;
  ClauseGlobalFile *global = nullptr;
  ClauseBlock *block = nullptr;
  ClauseRecord *record = nullptr;
  ClauseLabel *label = nullptr;
  ClauseValueOf *valueOf = nullptr;
  ClauseRecordingMode *recordingMode = nullptr;
  ClauseDataRecord *dataRecord = nullptr;
  ClauseLinage *linage = nullptr;
  ClauseCodeSet *codeSet = nullptr;
  ClauseReport *report = nullptr;
  ClauseRwStyle *style = nullptr;
  for (ParsingItemContainer<FileDescClsType> *item : *items) {
    switch (item->getType()) {
    case FILE_DESC_CLS_EXTERNAL:
      external = as<ClauseExternalFile>(item);
      break;
    case FILE_DESC_CLS_GLOBAL:
      global = as<ClauseGlobalFile>(item);
      break;
    case FILE_DESC_CLS_BLOCK:
      block = as<ClauseBlock>(item);
      break;
    case FILE_DESC_CLS_RECORD:
      record = as<ClauseRecord>(item);
      break;
    case FILE_DESC_CLS_LABEL:
      label = as<ClauseLabel>(item);
      break;
    case FILE_DESC_CLS_VALUE:
      valueOf = as<ClauseValueOf>(item);
      break;
    case FILE_DESC_CLS_RECORDING:
      recordingMode = as<ClauseRecordingMode>(item);
      break;
    case FILE_DESC_CLS_DATA:
      dataRecord = as<ClauseDataRecord>(item);
      break;
    case FILE_DESC_CLS_LINAGE:
      linage = as<ClauseLinage>(item);
      break;
    case FILE_DESC_CLS_CODESET:
      codeSet = as<ClauseCodeSet>(item);
      break;
    case FILE_DESC_CLS_REPORT:
      report = as<ClauseReport>(item);
      break;
    case FILE_DESC_CLS_STYLE:
      style = as<ClauseRwStyle>(item);
      break;
    default:
      break;
    }
  }
  return new FileDescription(node, fdWord, fileName, dotWord, recordList,
                             external, global, block, record, label, valueOf,
                             dataRecord, linage, recordingMode, codeSet, report,
                             style);
}

ClauseLinage *makeClauseLinage(Node *node, Word *linageWord, Word *isWord,
                               Expression *lines, Word *linesWord,
                               ParsingItemList<LinageType> *phrases) {
  LinageFooting *footing = nullptr;
  LinageTop *top = nullptr;
  LinageBottom *bottom = nullptr;
  if (phrases) {
    for (ParsingItemContainer<LinageType> *phrase : *phrases) {
      switch (phrase->getType()) {
      case LINAGE_FOOTING:
        footing = as<LinageFooting>(phrase);
        break;
      case LINAGE_TOP:
        top = as<LinageTop>(phrase);
        break;
      case LINAGE_BOTTOM:
        bottom = as<LinageBottom>(phrase);
        break;
      default:
        break;
      }
    }
  }
  return new ClauseLinage(node, linageWord, isWord, lines, linesWord, footing,
                          top, bottom);
}

DataDivision *makeDataDivision(Node *node, Word *dataWord, Word *divisionWord,
                               Word *dotWord,
                               ParsingItemList<DataDivisionSectionType> *items,
                               ParserContext &ctx) {
  QM_ASSERT(items, "data division without section list");
  MagicWord *magic = MagicWord::getReference();
  bool upper = ctx.isUppderCase();
  // Hands a storage section's entries to the context-word table.
  auto registerEntries = [&](DataDescList *entries) {
    if (entries && !entries->empty())
      magic->setDataStructure(entries, upper);
  };

  FileSection *file = nullptr;
  WorkingSection *working = nullptr;
  LocalSection *local = nullptr;
  LinkageSection *linkage = nullptr;
  BasedSection *based = nullptr;
  ConstantSection *constant = nullptr;
  IDMSSchemaSection *schema = nullptr;
  IDMSMapSection *map = nullptr;
  ReportSection *report = nullptr;
  for (ParsingItemContainer<DataDivisionSectionType> *item : *items) {
    switch (item->getType()) {
    case SECTION_FILE:
      file = as<FileSection>(item);
      if (file && file->getFileSectionSize() > 0)
        for (auto fd = file->getFileSectionBegin(),
                  fdEnd = file->getFileSectionEnd();
             fd != fdEnd; ++fd)
          magic->setDataStructure((*fd)->getRecordList(), upper);
      break;
    case SECTION_WORKING:
      working = as<WorkingSection>(item);
      if (working)
        registerEntries(working->getWorkSectionDescList());
      break;
    case SECTION_LOCAL:
      local = as<LocalSection>(item);
      if (local)
        registerEntries(local->getLocalSectionDescList());
      break;
    case SECTION_LINKAGE:
      linkage = as<LinkageSection>(item);
      if (linkage)
        registerEntries(linkage->getLinkSectionDescList());
      break;
    case SECTION_BASED:
      based = as<BasedSection>(item);
      if (based)
        registerEntries(based->getBasedSectionDescList());
      break;
    case SECTION_CONSTANT:
      constant = as<ConstantSection>(item);
      break;
    case SECTION_SCHEMA:
      schema = as<IDMSSchemaSection>(item);
      break;
    case SECTION_MAP:
      map = as<IDMSMapSection>(item);
      break;
    case SECTION_REPORT:
      report = as<ReportSection>(item);
      break;
    default:
      break;
    }
  }
  DataDivision *division = new DataDivision(node, file, working, local,
                                            linkage, schema, map, based,
                                            constant);
  division->setDataWord(dataWord);
  division->setDivisionWord(divisionWord);
  division->setDotWord(dotWord);
  division->setSectionReport(report);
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

  PhraseHeading *heading = nullptr;
  PhraseFirstDetail *firstDetail = nullptr;
  PhraseLastDetail *lastDetail = nullptr;
  PhraseControlFooting *footing = nullptr;
  PhrasePageLimit *page = nullptr;
  if (clauses) {
    for (ParsingItemContainer<ReportDescClsType> *item : *clauses) {
      switch (item->getType()) {
      case RPT_DESC_CLS_ALLOW:
        rd->setAllowClause(as<ClauseAllow>(item));
        break;
      case RPT_DESC_CLS_CODE:
        rd->setCodeClause(as<ClauseCode>(item));
        break;
      case RPT_DESC_CLS_CONTROL:
        rd->setControlClause(as<ClauseControl>(item));
        break;
      case RPT_DESC_CLS_LINELIMIT:
        rd->setLineLimitClause(as<ClauseLineLimit>(item));
        break;
      case RPT_DESC_CLS_STYLE:
        rd->setRdStyleClause(as<ClauseRdStyle>(item));
        break;
      case RPT_DESC_CLS_OVERFLOW:
        rd->setOverflowClause(as<ClauseOverflow>(item));
        break;
      case RPT_DESC_CLS_PAGELIMIT_HEADING:
        heading = as<PhraseHeading>(item);
        break;
      case RPT_DESC_CLS_PAGELIMIT_FIRSTDETAIL:
        firstDetail = as<PhraseFirstDetail>(item);
        break;
      case RPT_DESC_CLS_PAGELIMIT_LASTDETAIL:
        lastDetail = as<PhraseLastDetail>(item);
        break;
      case RPT_DESC_CLS_PAGELIMIT_FOOTING:
        footing = as<PhraseControlFooting>(item);
        break;
      case RPT_DESC_CLS_PAGELIMIT_PAGE:
        page = as<PhrasePageLimit>(item);
        break;
      default:
        break;
      }
    }
  }
  if (!page)
    return rd;

  // The clause begins at the last present phrase of the order HEADING,
  // FIRST DETAIL, LAST DETAIL, FOOTING and ends with the page phrase.
  Node *start = nullptr;
  for (Node *phrase : {static_cast<Node *>(heading),
                       static_cast<Node *>(firstDetail),
                       static_cast<Node *>(lastDetail),
                       static_cast<Node *>(footing)})
    if (phrase)
      start = phrase;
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
