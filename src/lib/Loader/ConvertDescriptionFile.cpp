// Conversion of FD and SD entries with their clauses and records.
#include "ConvertInternal.h"

using namespace tarpan;

namespace {

// Each table pairs a source word with the enumerator that wordKind yields for it. The callers cast
// that result to an enum type, so a table must be used with the cast that matches its own
// enumerators.
const WordKind FileWords[] = {{"FD", qmcob::FDT_FD}, {"SD", qmcob::FDT_SD}};
// Data names have no entry here, because no single word announces them; visit(ClauseLabel) sets
// that kind from the list of names instead.
const WordKind LabelWords[] = {{"STANDARD", qmcob::CLB_STANDARD},
                               {"OMITTED", qmcob::CLB_OMITTED}};
// The RECORDING MODE word is compared as the parse tree holds it.
const WordKind ModeWords[] = {{"F", qmcob::RMT_F},
                              {"V", qmcob::RMT_V},
                              {"S", qmcob::RMT_S},
                              {"U", qmcob::RMT_U}};
} // namespace

// The clause has no operands, so its presence and location are all there is to carry over. As in
// the other visits, the result is left in the Result slot named after the node, where the caller
// picks it up.
void ConvertAST::visit(ClauseExternalFile *c) {
  ResultClauseExternalFile = new qmcob::ClauseExternalFile(LOC(c));
}

void ConvertAST::visit(ClauseGlobalFile *c) {
  ResultClauseGlobalFile = new qmcob::ClauseGlobalFile(LOC(c));
}

// The unit is characters unless the RECORDS word is written.
void ConvertAST::visit(ClauseBlock *c) {
  // The operands are converted by a second converter, so whatever slots they fill belong to sub,
  // and this object receives only the finished clause.
  ConvertAST sub;
  qmcob::NumericLiteralExpression *min = numLit(sub, c->getMinLength());
  qmcob::NumericLiteralExpression *max = numLit(sub, c->getMaxLength());
  // BLOCK CONTAINS 10 RECORDS gives CBK_RECORDS, while BLOCK CONTAINS 800 gives CBK_CHARACTERS.
  qmcob::ClauseBlockType unit =
      c->getRecords() ? qmcob::CBK_RECORDS : qmcob::CBK_CHARACTERS;
  ResultClauseBlock = new qmcob::ClauseBlock(LOC(c), unit, min, max);
}

void ConvertAST::visit(ClauseRecord *c) {
  ConvertAST sub;
  qmcob::NumericLiteralExpression *min = numLit(sub, c->getMinLength());
  qmcob::NumericLiteralExpression *max = numLit(sub, c->getMaxLength());
  qmcob::IdentifierExpression *depending =
      sub.convertIdent(c->getDependingOn());
  // VARYING travels as a flag of its own, since the bounds cannot show it: RECORD CONTAINS 10 TO
  // 80 and RECORD VARYING FROM 10 TO 80 both have the bounds 10 and 80.
  ResultClauseRecord = new qmcob::ClauseRecord(
      LOC(c), min, max, c->getVaryingWord() != nullptr, depending);
}

// The lambda captures a variable called sub, so the macro works only where a converter of that
// name is in scope.
#define IDENTS(Obj, Stem)                                                      \
  CONVERT_RANGE(Obj, Stem,                                                     \
                [&sub](Expression *x) { return sub.convertIdent(x); })

// Data names make the kind 3 whatever the word says.
void ConvertAST::visit(ClauseLabel *c) {
  ConvertAST sub;
  // This kind is provisional until the list of names has been looked at.
  auto type =
      static_cast<qmcob::ClauseLabelType>(wordKind(c->getType(), LabelWords));
  qmcob::IdentList *names = IDENTS(c, DataNameList);
  // The test is on the pointer and not on a length. It relies on CONVERT_RANGE yielding null when
  // no names are written; an empty list object would turn STANDARD and OMITTED into data names as
  // well.
  if (names)
    type = qmcob::CLB_DATA_NAMES;
  ResultClauseLabel = new qmcob::ClauseLabel(LOC(c), type, names);
}

void ConvertAST::visit(ValueOfElem *v) {
  ConvertAST sub;
  qmcob::Expression *value = sub.convertExpr(v->getFieldIdLiteral());
  ResultValueOfElem = new qmcob::ValueOfElem(
      LOC(v), value, sub.convertWord(v->getSystemName()));
}

void ConvertAST::visit(ClauseValueOf *c) {
  ConvertAST sub;
  ResultClauseValueOf = new qmcob::ClauseValueOf(
      LOC(c), CONVERT_PHRASES(c, FileValueOfElemList, ValueOfElem));
}

void ConvertAST::visit(ClauseDataRecord *c) {
  ConvertAST sub;
  ResultClauseDataRecord =
      new qmcob::ClauseDataRecord(LOC(c), IDENTS(c, DataRecordList));
}

#undef IDENTS

// The expression of a LINAGE phrase; null without the phrase.
template <typename Phrase>
static qmcob::Expression *phraseExpr(ConvertAST &sub, Phrase *p) {
  // A template, because the FOOTING, TOP and BOTTOM phrases need nothing in common but a getExpr.
  return p ? sub.convertExpr(p->getExpr()) : nullptr;
}

void ConvertAST::visit(ClauseLinage *c) {
  ConvertAST sub;
  qmcob::Expression *lines = sub.convertExpr(c->getNumOfLines());
  qmcob::Expression *footing = phraseExpr(sub, c->getWithFootingAt());
  qmcob::Expression *top = phraseExpr(sub, c->getLineAtTop());
  qmcob::Expression *bottom = phraseExpr(sub, c->getLineAtBottom());
  ResultClauseLinage =
      new qmcob::ClauseLinage(LOC(c), lines, footing, top, bottom);
}

void ConvertAST::visit(ClauseRecordingMode *c) {
  ResultClauseRecordingMode = new qmcob::ClauseRecordingMode(
      LOC(c), static_cast<qmcob::RecordingModeType>(
                  wordKind(c->getRecordingMode(), ModeWords, 0, false)));
}

void ConvertAST::visit(ClauseCodeSet *c) {
  ConvertAST sub;
  ResultClauseCodeSet =
      new qmcob::ClauseCodeSet(LOC(c), sub.convertWord(c->getAlphabetName()));
}

// Needs a converter named sub in scope, as IDENTS does. Report and style names are converted as
// words, not as identifier expressions.
#define WORDS(Obj, Stem)                                                       \
  CONVERT_RANGE(Obj, Stem, [&sub](Word *w) { return sub.convertWord(w); })

void ConvertAST::visit(ClauseReport *c) {
  ConvertAST sub;
  ResultClauseReport = new qmcob::ClauseReport(LOC(c), WORDS(c, ReportNameList),
                                               c->getAllWord() != nullptr);
}

void ConvertAST::visit(ClauseRwStyle *c) {
  ConvertAST sub;
  ResultClauseRwStyle = new qmcob::ClauseRwStyle(
      LOC(c), WORDS(c, StyleNameList), c->getNormalWord() != nullptr);
}

#undef WORDS

// The records are handed over flat, in source order, each marked as file
// storage and linked to the file; the data division orders them.
void ConvertAST::visit(FileDescription *f) {
  // The description is created before its records, because each record is given a pointer back to
  // it.
  auto *out = new qmcob::FileDescription(LOC(f));
  ConvertAST sub;
  // Without the word setType is not called, and the type stays as the constructor left it.
  if (f->getFDWord())
    out->setType(static_cast<qmcob::FileDescriptionType>(
        wordKind(f->getFDWord(), FileWords)));
  // The guard looks at the parsed list, not at the converted one. If every entry converted to
  // null, setRecordDesc would still be called, with an empty list.
  if (f->getRecordListSize()) {
    qmcob::DataDescList records;
    for (auto it = f->getRecordListBegin(); it != f->getRecordListEnd(); ++it) {
      qmcob::DataDescription *d =
          sub.convertPhrase(*it, &ConvertAST::ResultDataDescription);
      // An entry that converts to null is dropped here, before the two setters below would be
      // called on it.
      if (!d)
        continue;
      // Converting the entry gives sub no knowledge of the file, so the link has to be made here,
      // where both objects are at hand.
      d->setStorageType(qmcob::STORAGE_FILE);
      d->setFileDescription(out);
      records.push_back(d);
    }
    out->setRecordDesc(records);
  }
  if (f->getFileName())
    out->setFileName(sub.convertWord(f->getFileName()));
// Converts a clause through the slot named by the third argument, so setter and slot names may
// differ, as in setRwStyle and ClauseRwStyle. The getter runs twice, once as the test and once for
// the value. A clause that was not written leaves its setter uncalled.
#define CLAUSE(Getter, Setter, Slot)                                           \
  if (f->Getter())                                                             \
    out->Setter(sub.convertPhrase(f->Getter(), &ConvertAST::Result##Slot));
  CLAUSE(getExternal, setExternal, ClauseExternalFile)
  CLAUSE(getGlobal, setGlobal, ClauseGlobalFile)
  CLAUSE(getBlock, setBlock, ClauseBlock)
  CLAUSE(getRecord, setRecord, ClauseRecord)
  CLAUSE(getLabel, setLabel, ClauseLabel)
  CLAUSE(getValueOf, setValueOf, ClauseValueOf)
  CLAUSE(getDataRecord, setDataRecord, ClauseDataRecord)
  CLAUSE(getLinage, setLinage, ClauseLinage)
  CLAUSE(getRecordingMode, setRecordingMode, ClauseRecordingMode)
  CLAUSE(getCodeSet, setCodeSet, ClauseCodeSet)
  CLAUSE(getReport, setReport, ClauseReport)
  CLAUSE(getStyle, setRwStyle, ClauseRwStyle)
#undef CLAUSE
  ResultFileDescription = out;
}
