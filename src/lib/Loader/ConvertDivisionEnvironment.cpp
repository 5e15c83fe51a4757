// Conversion of the environment division: the configuration section with
// SOURCE-COMPUTER, OBJECT-COMPUTER and SPECIAL-NAMES.
#include "ConvertInternal.h"

using namespace tarpan;

namespace {

// Turns the environment division of the front-end tree into qmcob AST nodes. Each visit method
// builds one node and leaves it in a Result slot of its own converter, where the caller picks it
// up. Children are converted by a local converter named sub, so their results stay out of the
// slots of the calling object. Control runs from the division to its two sections, then to
// paragraphs or entries, then to single clauses. The configuration section must be converted
// first, because SPECIAL-NAMES registers the symbolic characters that later data references are
// tested against.
const WordKind MemoryUnits[] = {
    {"WORDS", qmcob::MST_WORDS},
    {"CHARACTERS", qmcob::MST_CHARACTERS},
    {"MODULES", qmcob::MST_MODULES},
};

const WordKind AlphabetWords[] = {
    {"STANDARD-1", qmcob::ALT_STANDARD_1},
    {"STANDARD-2", qmcob::ALT_STANDARD_2},
    {"NATIVE", qmcob::ALT_NATIVE},
    {"EBCDIC", qmcob::ALT_EBCDIC},
};

} // namespace

void ConvertAST::visit(ParaSourceComputer *p) {
  ConvertAST sub;
  // The presence of the debugging word alone sets the flag; the word itself is not carried over.
  ResultParaSourceComputer = new qmcob::ParaSourceComputer(
      LOC(p), sub.convertWord(p->getComputerName()),
      p->getDebuggingWord() != nullptr);
}

void ConvertAST::visit(ClauseMemorySize *c) {
  ConvertAST sub;
  qmcob::NumericLiteralExpression *size = numLit(sub, c->getSize());
  auto unit = static_cast<qmcob::MemorySizeType>(
      wordKind(c->getSizeUnit(), MemoryUnits));
  // The constructor takes the unit before the size, opposite to the source order: 8 MODULES
  // arrives here as MST_MODULES and the literal 8.
  ResultClauseMemorySize = new qmcob::ClauseMemorySize(LOC(c), unit, size);
}

void ConvertAST::visit(ClauseSequence *c) {
  ConvertAST sub;
  // The sequence stays a bare word and is not matched against an alphabet here. It could not be,
  // since visit(ConfigurationSection) converts OBJECT-COMPUTER before the alphabets of
  // SPECIAL-NAMES.
  ResultClauseSequence =
      new qmcob::ClauseSequence(LOC(c), sub.convertWord(c->getSequence()));
}

void ConvertAST::visit(ClauseSegmentLimit *c) {
  ConvertAST sub;
  ResultClauseSegmentLimit =
      new qmcob::ClauseSegmentLimit(LOC(c), numLit(sub, c->getLimit()));
}

void ConvertAST::visit(ParaObjectComputer *p) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(p->getComputerName());
  // One sub can serve all the clauses because each result is copied into a local before the next
  // conversion. The member pointer names the slot to read, so it has to be the slot that the visit
  // method of that clause fills.
  qmcob::ClauseMemorySize *memSize =
      sub.convertPhrase(p->getMemSize(), &ConvertAST::ResultClauseMemorySize);
  qmcob::ClauseSequence *sequence =
      sub.convertPhrase(p->getSequence(), &ConvertAST::ResultClauseSequence);
  qmcob::ClauseSegmentLimit *segment =
      sub.convertPhrase(p->getSegment(), &ConvertAST::ResultClauseSegmentLimit);
  ResultParaObjectComputer =
      new qmcob::ParaObjectComputer(LOC(p), name, memSize, sequence, segment);
}

// An ON or OFF STATUS phrase makes the kind 2, an environment name alone 1.
void ConvertAST::visit(ClauseEnvName *c) {
  ConvertAST sub;
  qmcob::EnvNameType type = qmcob::ENT_NONE;
  qmcob::Word *envName = sub.convertWord(c->getEnvironmentName());
  // This is decided before the status phrases are looked at, so that either of them can override
  // it. An environment name with an ON STATUS phrase and no OFF phrase ends as ENT_STATUS, with
  // onName set and offName null.
  if (envName)
    type = qmcob::ENT_MNEMONIC;
  qmcob::Word *mnemonic = sub.convertWord(c->getMnemonicName());
  qmcob::Word *onName = nullptr, *offName = nullptr;
  if (PhrsOnOff *on = c->getOnCondition()) {
    onName = sub.convertWord(on->getCondition());
    type = qmcob::ENT_STATUS;
  }
  if (PhrsOnOff *off = c->getOffCondition()) {
    offName = sub.convertWord(off->getCondition());
    type = qmcob::ENT_STATUS;
  }
  ResultClauseEnvName = new qmcob::ClauseEnvName(LOC(c), type, envName,
                                                 mnemonic, onName, offName);
}

void ConvertAST::visit(PhrsAlphabetThru *p) {
  ConvertAST sub;
  qmcob::LiteralExpression *literal = sub.convertLiteral(p->getLiteral());
  qmcob::LiteralExpression *thru = sub.convertLiteral(p->getThruLiteral());
  // Each ALSO phrase is reduced to its literal, so the list holds literals and no phrase nodes:
  // "A" ALSO "B" ALSO "C" gives the literal "A" and a list of "B" and "C".
  qmcob::LiteralExprList *also =
      CONVERT_RANGE(p, AlsoList, [&sub](PhrsAlphabetAlso *a) {
        return sub.convertLiteral(a->getLiteral());
      });
  // The slot has no Thru in its name, unlike the front-end class. visit(ClauseAlphabet) asks for
  // it under the name PhrsAlphabet, so the two must be changed together.
  ResultPhrsAlphabet = new qmcob::PhrsAlphabet(LOC(p), literal, thru, also);
}

// An alphabet given by literals is kind 5 whatever its word says.
void ConvertAST::visit(ClauseAlphabet *c) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(c->getAlphabetName());
  auto type = static_cast<qmcob::AlphabetType>(
      wordKind(c->getTypeWord(), AlphabetWords));
  qmcob::PhrsAlphaList *phrases = CONVERT_PHRASES(c, ThruList, PhrsAlphabet);
  if (phrases)
    type = qmcob::ALT_LITERALS;
  ResultClauseAlphabet = new qmcob::ClauseAlphabet(LOC(c), type, name, phrases);
}

// Each name becomes known as a symbolic character to the data references
// converted after it.
void ConvertAST::visit(PhrsSymbolic *p) {
  ConvertAST sub;
  qmcob::WordList *names = CONVERT_RANGE(p, SourceList, [&sub](Word *w) {
    qmcob::Word *name = sub.convertWord(w);
    // The lambda captures nothing but sub, so this registration does not go through the current
    // converter object and outlasts it. visit(DataIdentifierExpression) asks for the same names
    // through isSymbolicChar, and both sides pass the text of the front-end word.
    addSymbolicChar(w->getWordData());
    return name;
  });
  // Names and positions go into separate lists and belong together by their place in them: with A
  // B ARE 5 6, A goes with 5 and B with 6. Both lists therefore have to keep the source order.
  qmcob::NumLitList *positions =
      CONVERT_RANGE(p, IntegerList, [&sub](NumericLiteralExpression *n) {
        return numLit(sub, n);
      });
  ResultPhrsSymbolic = new qmcob::PhrsSymbolic(LOC(p), names, positions);
}

void ConvertAST::visit(ClauseSymbolic *c) {
  ConvertAST sub;
  qmcob::Word *alphabet = sub.convertWord(c->getAlphabetName());
  // Converting the phrases also registers their names, so this step has an effect beyond the list
  // it returns.
  qmcob::PhrsSymbolicList *phrases =
      CONVERT_PHRASES(c, SymbolicList, PhrsSymbolic);
  ResultClauseSymbolic = new qmcob::ClauseSymbolic(LOC(c), phrases, alphabet);
}

void ConvertAST::visit(PhrsClass *p) {
  ConvertAST sub;
  qmcob::LiteralExpression *literal = sub.convertLiteral(p->getLiteral());
  qmcob::LiteralExpression *thru = sub.convertLiteral(p->getThruLiteral());
  // A range such as "A" THRU "F" is kept as its two literals; it is not expanded into single
  // characters here.
  ResultPhrsClass = new qmcob::PhrsClass(LOC(p), literal, thru);
}

void ConvertAST::visit(ClauseClass *c) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(c->getClassName());
  qmcob::PhrsClassList *phrases = CONVERT_PHRASES(c, LiteralList, PhrsClass);
  ResultClauseClass = new qmcob::ClauseClass(LOC(c), name, phrases);
}

void ConvertAST::visit(ClauseCurrency *c) {
  ConvertAST sub;
  qmcob::LiteralExpression *sign = sub.convertLiteral(c->getSignLiteral());
  qmcob::LiteralExpression *symbol = sub.convertLiteral(c->getSymbolLiteral());
  // Sign and symbol have the same pointer type, so swapping them would still compile. The sign
  // literal goes first.
  ResultClauseCurrency = new qmcob::ClauseCurrency(LOC(c), sign, symbol);
}

void ConvertAST::visit(ClauseDecimalPoint *c) {
  // The clause has no operands to convert, so the existence of the node is all the information it
  // carries and no sub is needed.
  ResultClauseDecimalPoint = new qmcob::ClauseDecimalPoint(LOC(c));
}

void ConvertAST::visit(ClauseXMLSchema *c) {
  ConvertAST sub;
  // The node starts with just its location, and the schema name, object name and object literal
  // are filled in through setters.
  auto *out = new qmcob::ClauseXMLSchema(LOC(c));
  out->setSchemaName(sub.convertWord(c->getSchemaName()));
  out->setSchemaObjectName(sub.convertWord(c->getSchemaObjectName()));
  qmcob::Expression *literal = sub.convertLiteral(c->getSchemaObjectLiteral());
  out->setSchemaObjectLiteral(
      static_cast<qmcob::NonNumericLiteralExpression *>(literal));
  ResultClauseXMLSchema = out;
}

// The clauses in this order, so that symbolic characters are known in the
// order they are declared.
void ConvertAST::visit(ParaSpecialNames *p) {
  ConvertAST sub;
  qmcob::ClauseEnvNameList *envNames =
      CONVERT_PHRASES(p, EnvNameList, ClauseEnvName);
  qmcob::ClauseAlphabetList *alphabets =
      CONVERT_PHRASES(p, AlphabetList, ClauseAlphabet);
  qmcob::ClauseSymbolicList *symbolics =
      CONVERT_PHRASES(p, SymbolicList, ClauseSymbolic);
  qmcob::ClauseClassList *classes = CONVERT_PHRASES(p, ClassList, ClauseClass);
  qmcob::ClauseCurrencyList *currencies =
      CONVERT_PHRASES(p, CurrencyList, ClauseCurrency);
  // The paragraph holds a single DECIMAL-POINT clause, not a list, so this one goes through
  // convertPhrase between the list conversions.
  qmcob::ClauseDecimalPoint *decimalPoint = sub.convertPhrase(
      p->getDecimalPoint(), &ConvertAST::ResultClauseDecimalPoint);
  qmcob::ClauseXMLSchemList *schemas =
      CONVERT_PHRASES(p, XMLList, ClauseXMLSchema);
  ResultParaSpecialNames =
      new qmcob::ParaSpecialNames(LOC(p), envNames, alphabets, symbolics,
                                  classes, currencies, decimalPoint, schemas);
}

void ConvertAST::visit(ConfigurationSection *c) {
  ConvertAST sub;
  qmcob::ParaSourceComputer *source = sub.convertPhrase(
      c->getSourceComputer(), &ConvertAST::ResultParaSourceComputer);
  qmcob::ParaObjectComputer *object = sub.convertPhrase(
      c->getObjectComputer(), &ConvertAST::ResultParaObjectComputer);
  // The names in SPECIAL-NAMES become known during this call. Neither computer paragraph converts
  // a data reference, so placing them earlier loses nothing.
  qmcob::ParaSpecialNames *special = sub.convertPhrase(
      c->getSpecialNames(), &ConvertAST::ResultParaSpecialNames);
  ResultConfigurationSection =
      new qmcob::ConfigurationSection(LOC(c), source, object, special);
}

// The file identifiers of a list of file-name words.
#define FILE_IDENTS(Obj, Stem)                                                 \
  CONVERT_RANGE(Obj, Stem, [&sub](Word *w) -> qmcob::IdentifierExpression * {  \
    return sub.convertFileName(w);                                             \
  })

void ConvertAST::visit(ClauseRerun *c) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file =
      sub.convertFileName(c->getFileName1());
  qmcob::NumericLiteralExpression *count = numLit(sub, c->getRecordCount());
  qmcob::FileIdentifierExpression *every =
      sub.convertFileName(c->getFileName2());
  // The timing is derived from what the clause contains, and the later test wins. A record count
  // gives IRR_RECORDS, an end word gives IRR_END_OF_REEL even if a count is present, and with
  // neither the timing stays IRR_NONE. The count is passed on in each of these cases.
  qmcob::IORerunTiming timing = qmcob::IRR_NONE;
  if (count)
    timing = qmcob::IRR_RECORDS;
  if (c->getEndWord())
    timing = qmcob::IRR_END_OF_REEL;
  ResultClauseRerun =
      new qmcob::ClauseRerun(LOC(c), timing, file, count, every, nullptr);
}

void ConvertAST::visit(ClauseSame *c) {
  ConvertAST sub;
  // FILE_IDENTS expands to a lambda that captures sub by name, so a method that uses the macro
  // needs a local converter with exactly that name. The return type written in the lambda turns
  // each file identifier into a pointer to the base class IdentifierExpression.
  ResultClauseSame =
      new qmcob::ClauseSame(LOC(c), FILE_IDENTS(c, FileNameList));
}

void ConvertAST::visit(PrsMultipleFile *p) {
  ConvertAST sub;
  qmcob::FileIdentifierExpression *file = sub.convertFileName(p->getFileName());
  // File and position stay together in one node, so the enclosing clause needs one list and not
  // two parallel ones.
  ResultPrsMultipleFile =
      new qmcob::PrsMultipleFile(LOC(p), file, numLit(sub, p->getPosition()));
}

void ConvertAST::visit(ClauseMultipleFile *c) {
  ConvertAST sub;
  ResultClauseMultipleFile = new qmcob::ClauseMultipleFile(
      LOC(c), CONVERT_PHRASES(c, MultipleFileList, PrsMultipleFile));
}

void ConvertAST::visit(ClauseApplyWriteOnly *c) {
  ConvertAST sub;
  ResultClauseApplyWriteOnly =
      new qmcob::ClauseApplyWriteOnly(LOC(c), FILE_IDENTS(c, FileNameList));
}

#undef FILE_IDENTS

void ConvertAST::visit(IOControlItem *i) {
  ConvertAST sub;
  qmcob::ClauseRerun *rerun =
      sub.convertPhrase(i->getRerun(), &ConvertAST::ResultClauseRerun);
  qmcob::ClauseSame *same =
      sub.convertPhrase(i->getSame(), &ConvertAST::ResultClauseSame);
  qmcob::ClauseMultipleFile *multiple = sub.convertPhrase(
      i->getMultipleFile(), &ConvertAST::ResultClauseMultipleFile);
  qmcob::ClauseApplyWriteOnly *apply = sub.convertPhrase(
      i->getApplyWriteOnly(), &ConvertAST::ResultClauseApplyWriteOnly);
  // Each front-end item becomes a ParaIOControl of its own, which is why the result goes into
  // ResultParaIOControl and not into a slot named after the item. visit(InputOutputSection)
  // collects the items from that slot.
  ResultParaIOControl =
      new qmcob::ParaIOControl(LOC(i), rerun, same, multiple, apply);
}

void ConvertAST::visit(ClauseAssign *c) {
  ConvertAST sub;
  // The assignment names are kept as plain words, with no decision here on what they refer to.
  ResultClauseAssign = new qmcob::ClauseAssign(
      LOC(c), CONVERT_RANGE(c, AssignNameList,
                            [&sub](Word *w) { return sub.convertWord(w); }));
}

void ConvertAST::visit(ClauseReserve *c) {
  ConvertAST sub;
  ResultClauseReserve =
      new qmcob::ClauseReserve(LOC(c), numLit(sub, c->getReserveCount()));
}

// The parser gives every ORGANIZATION clause one of the four kinds.
void ConvertAST::visit(ClauseOrganization *c) {
  // The front-end number is cast without a table, so the values 1 to 4 must mean the same in
  // FileOrganizationType. If either numbering changes, a mapping is needed here; 0 and anything
  // above 4 count as impossible.
  unsigned front = c->getOrganizationType();
  if (front < 1 || front > 4)
    QM_UNREACHABLE("0");
  ResultClauseOrganization = new qmcob::ClauseOrganization(
      LOC(c), static_cast<qmcob::FileOrganizationType>(front));
}

void ConvertAST::visit(ClausePadding *c) {
  ConvertAST sub;
  // The padding character may be written as a literal or as a data name, hence the general
  // expression conversion and not convertLiteral.
  ResultClausePadding =
      new qmcob::ClausePadding(LOC(c), sub.convertExpr(c->getCharacter()));
}

void ConvertAST::visit(ClauseRecordDelimiter *c) {
  ConvertAST sub;
  // The delimiter word and the STANDARD-1 flag are passed side by side, the flag being true
  // whenever that word is present.
  ResultClauseRecordDelimiter = new qmcob::ClauseRecordDelimiter(
      LOC(c), sub.convertWord(c->getDelimiter()),
      c->getStandard_1() != nullptr);
}

// Sequential and dynamic are kept; random and no mode give random.
void ConvertAST::visit(ClauseAccess *c) {
  qmcob::FileAccessModeType mode = qmcob::FAM_RANDOM;
  if (c->getType() == CLS_ACC_SEQUENTIAL)
    mode = qmcob::FAM_SEQUENTIAL;
  else if (c->getType() == CLS_ACC_DYNAMIC)
    mode = qmcob::FAM_DYNAMIC;
  ResultClauseAccess = new qmcob::ClauseAccess(LOC(c), mode);
}

void ConvertAST::visit(ClauseRelativeKey *c) {
  ConvertAST sub;
  ResultClauseRelativeKey = new qmcob::ClauseRelativeKey(
      LOC(c), sub.convertDataIdent(c->getDataName()));
}

void ConvertAST::visit(ClausePassWord *c) {
  ConvertAST sub;
  ResultClausePassWord =
      new qmcob::ClausePassWord(LOC(c), sub.convertDataIdent(c->getDataName()));
}

void ConvertAST::visit(ClauseStatus *c) {
  ConvertAST sub;
  qmcob::DataIdentifierExpression *first =
      sub.convertDataIdent(c->getStatus_1());
  qmcob::DataIdentifierExpression *second =
      sub.convertDataIdent(c->getStatus_2());
  // Both status fields have the same type, so their order in the call is the sole thing that tells
  // them apart.
  ResultClauseStatus = new qmcob::ClauseStatus(LOC(c), first, second);
}

void ConvertAST::visit(ClauseRecordKey *c) {
  ConvertAST sub;
  qmcob::DataIdentifierExpression *key = sub.convertDataIdent(c->getDataName());
  // The password belongs to the key and is stored inside its node. visit(ClauseAlternate) does the
  // same, so each alternate key can have its own password.
  qmcob::ClausePassWord *password = sub.convertPhrase(
      c->getClausePassWord(), &ConvertAST::ResultClausePassWord);
  ResultClauseRecordKey = new qmcob::ClauseRecordKey(LOC(c), key, password);
}

void ConvertAST::visit(ClauseAlternate *c) {
  ConvertAST sub;
  qmcob::DataIdentifierExpression *key = sub.convertDataIdent(c->getDataName());
  qmcob::ClausePassWord *password =
      sub.convertPhrase(c->getPassWord(), &ConvertAST::ResultClausePassWord);
  // Duplicates are allowed for the key exactly when the DUPLICATES word is present.
  ResultClauseAlternate = new qmcob::ClauseAlternate(
      LOC(c), key, c->getDuplicatesWord() != nullptr, password);
}

void ConvertAST::visit(ClauseRwMode *c) {
  ConvertAST sub;
  auto *out = new qmcob::ClauseRwMode(
      LOC(c), sub.convertWord(c->getRwModeWord()), c->getIsBatch(), nullptr);
  // The node is built with a null parameter list, and the list is set just for a clause that has
  // parameters. Without them it stays null and is not replaced by an empty list.
  if (c->getParameters())
    out->setParameterList(
        sub.convertPhrase(c->getParameters(), &ConvertAST::ResultParamList));
  ResultClauseRwMode = out;
}

void ConvertAST::visit(ClauseRwDuplicate *c) {
  ConvertAST sub;
  // The RANDOM word selects RWD_RANDOM; its absence means RWD_PAGE, so there is no third state for
  // an unspecified kind.
  ResultClauseRwDuplicate = new qmcob::ClauseRwDuplicate(
      LOC(c), numLit(sub, c->getTimes()),
      c->getRandomWord() ? qmcob::RWD_RANDOM : qmcob::RWD_PAGE);
}

void ConvertAST::visit(ClauseRwType *c) {
  ConvertAST sub;
  ResultClauseRwType = new qmcob::ClauseRwType(
      LOC(c), c->getDeferredWord() != nullptr, sub.convertWord(c->getType()));
}

void ConvertAST::visit(ClauseRwFirstPage *c) {
  // The WITH word is reduced to a flag, and nothing else in the clause needs converting.
  ResultClauseRwFirstPage =
      new qmcob::ClauseRwFirstPage(LOC(c), c->getWithWord() != nullptr);
}

// One FILE-CONTROL entry, its clauses in the order of the AST entry.
void ConvertAST::visit(FileControlItem *f) {
  ConvertAST sub;
  // The select clause is dereferenced without a test, here and for OPTIONAL below, so each entry
  // must come with one.
  qmcob::FileIdentifierExpression *file =
      sub.convertFileName(f->getSelect()->getFileName());
// The shorthand pairs a getter with the slot its visit method fills and relies on the locals f and
// sub. It is undefined right after the last use so that the short name does not reach later code.
#define CLAUSE(Getter, Slot)                                                   \
  sub.convertPhrase(f->Getter(), &ConvertAST::Result##Slot)
  qmcob::ClauseAssign *assign = CLAUSE(getAssign, ClauseAssign);
  qmcob::ClauseReserve *reserve = CLAUSE(getReserve, ClauseReserve);
  qmcob::ClauseOrganization *org = CLAUSE(getOrganization, ClauseOrganization);
  qmcob::ClausePadding *padding = CLAUSE(getPadding, ClausePadding);
  qmcob::ClauseRecordDelimiter *delimiter =
      CLAUSE(getRecordDelimiter, ClauseRecordDelimiter);
  qmcob::ClauseAccess *access = CLAUSE(getAccess, ClauseAccess);
  qmcob::ClauseStatus *status = CLAUSE(getStatus, ClauseStatus);
  qmcob::ClauseRecordKey *recordKey = CLAUSE(getRecordKey, ClauseRecordKey);
  qmcob::ClauseRelativeKey *relativeKey =
      CLAUSE(getRelativeKey, ClauseRelativeKey);
  // An entry may have several alternate keys, so they form a list, while each other clause appears
  // once.
  qmcob::ClauseAlternateList *alternates =
      CONVERT_PHRASES(f, AlternateList, ClauseAlternate);
  qmcob::ClauseRwMode *mode = CLAUSE(getRwMode, ClauseRwMode);
  qmcob::ClauseRwDuplicate *duplicated =
      CLAUSE(getRwDuplicate, ClauseRwDuplicate);
  qmcob::ClauseRwType *type = CLAUSE(getRwType, ClauseRwType);
  qmcob::ClauseRwFirstPage *firstPage =
      CLAUSE(getRwFirstPage, ClauseRwFirstPage);
#undef CLAUSE
  ResultParaFileControl = new qmcob::ParaFileControl(
      LOC(f), file, assign, reserve, org, padding, delimiter, access, status,
      recordKey, relativeKey, alternates, mode, duplicated, type, firstPage);
  // OPTIONAL is written in the select clause but kept on the entry. It is not a constructor
  // argument and has to be set after the node exists.
  ResultParaFileControl->setOptional(f->getSelect()->getOptional() != nullptr);
}

// The entries of FILE-CONTROL and I-O-CONTROL go straight into the section.
void ConvertAST::visit(InputOutputSection *s) {
  ConvertAST sub;
  // A missing FILE-CONTROL paragraph leaves this list null, and the I-O-CONTROL list below behaves
  // the same way. The paragraph nodes themselves have no counterpart in the result.
  qmcob::ParaFileControlList *files = nullptr;
  if (ParaFileControl *fc = s->getFileControl())
    files = CONVERT_PHRASES(fc, FileControlItemList, ParaFileControl);
  qmcob::ParaIOControlList *io = nullptr;
  if (ParaIOControl *ioc = s->getIOControl())
    io = CONVERT_PHRASES(ioc, IOControlItemList, ParaIOControl);
  ResultInputOutputSection = new qmcob::InputOutputSection(LOC(s), files, io);
}

void ConvertAST::visit(EnvironmentDivision *d) {
  ConvertAST sub;
  // The order matters: this call registers the symbolic characters, and the file-control entries
  // converted next contain data references, such as record keys, that may be checked against them.
  qmcob::ConfigurationSection *config = sub.convertPhrase(
      d->getConfigurationSection(), &ConvertAST::ResultConfigurationSection);
  qmcob::InputOutputSection *io = sub.convertPhrase(
      d->getInputOutputSection(), &ConvertAST::ResultInputOutputSection);
  ResultEnvironmentDivision =
      new qmcob::EnvironmentDivision(LOC(d), config, io);
}
