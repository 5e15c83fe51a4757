// Builders of the environment- and data-division nodes whose parts the
// grammar collects in tagged lists: each reads its list once, front to back,
// and makes the finished node. Nothing is freed.
#ifndef TARPAN_PARSER_GRAMMARDATA_H
#define TARPAN_PARSER_GRAMMARDATA_H

#include "ClauseContainer.h"
#include "ParseTree.h"

namespace tarpan {

class ParserContext;

// The configuration section with the last SOURCE-COMPUTER, OBJECT-COMPUTER
// and SPECIAL-NAMES paragraph of items; SUBSCHEMA-NAMES is not kept.
ConfigurationSection *
makeConfigurationSection(Node *node, Word *configurationWord,
                         Word *sectionWord, Word *dotWord,
                         ParsingItemList<ConfigurationParaType> *items);

// An OBJECT-COMPUTER paragraph with its clauses filed by kind (the last of
// a kind wins); clauses may be null.
ParaObjectComputer *makeObjectComputer(Node *node, Word *objectComputerWord,
                                       Word *dot1Word, Word *computerName,
                                       ObjectComputerClauseList *clauses,
                                       Word *dot2Word);

// The SPECIAL-NAMES paragraph: seven new lists, each clause appended to the
// list of its kind in source order; the last DECIMAL-POINT clause wins.
ParaSpecialNames *
makeParaSpecialNames(Node *node, Word *specialNamesWord, Word *dot1Word,
                     Word *dot2Word,
                     ParsingItemList<SpecialNameClauseType> *items);

// One FILE-CONTROL entry; a PASSWORD right after a RECORD KEY or an
// ALTERNATE RECORD KEY belongs to that key.
FileControlItem *makeFileControlItem(Node *node, ClauseSelect *select,
                                     Word *dotWord,
                                     ParsingItemList<FileControlParaType> *items);

// One I-O-CONTROL item per RERUN, SAME, MULTIPLE FILE or APPLY clause.
IOControlItemList *
makeIOControlItemList(ParsingItemList<IOControlParaType> *items);

// An FD or SD entry with its clauses filed by kind (the last of a kind
// wins); CONTROL and FORMATTED RECORD clauses are not kept.
FileDescription *makeFileDescription(Node *node, Word *fdWord, Word *fileName,
                                     Word *dotWord, DataDescList *recordList,
                                     ParsingItemList<FileDescClsType> *items);

// A LINAGE clause with its FOOTING, LINES AT TOP and LINES AT BOTTOM
// phrases filed by kind; phrases may be null.
ClauseLinage *makeClauseLinage(Node *node, Word *linageWord, Word *isWord,
                               Expression *lines, Word *linesWord,
                               ParsingItemList<LinageType> *phrases);

// The data division with its sections filed by kind (the last of a kind
// wins). The entries of the file and storage sections are handed to the
// context-word table section by section, in source order.
DataDivision *makeDataDivision(Node *node, Word *dataWord, Word *divisionWord,
                               Word *dotWord,
                               ParsingItemList<DataDivisionSectionType> *items,
                               ParserContext &ctx);

// A report description with its clauses filed by kind; the PAGE LIMIT
// phrases become one clause when the page phrase is present.
ReportDescription *
makeReportDescription(Node *node, Word *rdWord, Word *reportName, Word *isWord,
                      Word *globalWord, Word *dotWord,
                      ReportDataDescList *entries,
                      ParsingItemList<ReportDescClsType> *clauses);

} // namespace tarpan

#endif
