// Conversion of data description entries and their clauses.
#include "ConvertInternal.h"

#include <cctype>

using namespace tarpan;

// The decimal value of the leading digits of a level-number text.
static unsigned long levelValue(const std::string &text) {
  // Zero is the result for a text that does not start with a digit. "01" gives 1, and "77" gives 7
  // and then 7 * 10 + 7 = 77.
  unsigned long v = 0;
  for (char c : text) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold.
    if (!std::isdigit(static_cast<unsigned char>(c)))
      break;
    v = v * 10 + static_cast<unsigned long>(c - '0');
  }
  return v;
}

// Converts clause `c` on `sub` and returns its slot `Slot`, or null.
#define CONVERT_CLAUSE(c, Slot) sub.convertPhrase(c, &ConvertAST::Result##Slot)

void ConvertAST::visit(DataDescription *d) {
  auto *out = new qmcob::DataDescription(LOC(d));
  // One sub-converter serves all clauses, since convertPhrase clears its slots before each. A
  // result must be read before the next conversion starts.
  ConvertAST sub;
  if (d->getLevelNum()) {
    qmcob::Word *level = sub.convertWord(d->getLevelNum());
    out->setLevelNum(levelValue(level->getWordData()));
  }
  // From here on a setter is called only for a part the entry has; for the others the new object
  // keeps the state its constructor gave it.
  if (d->getDataName())
    out->setDataName(sub.convertWord(d->getDataName()));
  if (d->getRedefines())
    out->setRedefines(CONVERT_CLAUSE(d->getRedefines(), ClauseRedefines));
  if (d->getBlankZero())
    out->setBlankZero(CONVERT_CLAUSE(d->getBlankZero(), ClauseBlankWhenZero));
  if (d->getExternal())
    out->setExternal(CONVERT_CLAUSE(d->getExternal(), ClauseExternal));
  if (d->getGlobal())
    out->setGlobal(CONVERT_CLAUSE(d->getGlobal(), ClauseGlobal));
  if (d->getGroupUsage())
    out->setGroupUsage(CONVERT_CLAUSE(d->getGroupUsage(), ClauseGroupUsage));
  if (d->getJustified())
    out->setJustified(CONVERT_CLAUSE(d->getJustified(), ClauseJustified));
  if (d->getOccurs())
    out->setOccurs(CONVERT_CLAUSE(d->getOccurs(), ClauseOccurs));
  if (d->getPicture())
    out->setPicture(CONVERT_CLAUSE(d->getPicture(), ClausePicture));
  if (d->getSign())
    out->setSign(CONVERT_CLAUSE(d->getSign(), ClauseSign));
  if (d->getSynchronized())
    out->setSynchronized(
        CONVERT_CLAUSE(d->getSynchronized(), ClauseSynchronized));
  if (d->getUsage())
    out->setUsage(CONVERT_CLAUSE(d->getUsage(), ClauseUsage));
  if (d->getValue())
    out->setValue(CONVERT_CLAUSE(d->getValue(), ClauseValue));
  if (d->getRenames())
    out->setRenames(CONVERT_CLAUSE(d->getRenames(), ClauseRenames));
  if (ClauseDateFormat *df = d->getDateFormat()) {
    // The clause has no accept of its own.
    sub.initialize();
    // These are the steps of convertPhrase done by hand: clear the slots, visit, then read the
    // slot.
    sub.visit(df);
    out->setDateFormat(sub.ResultClauseDateFormat);
  }
  // Stored last and on this object, while the clause results stayed in the slots of sub.
  ResultDataDescription = out;
}

void ConvertAST::visit(ClauseRedefines *c) {
  // Without a data name no clause is built. The slot was cleared by convertPhrase, so the data
  // description receives null.
  if (!c->getData())
    return;
  ConvertAST sub;
  ResultClauseRedefines =
      new qmcob::ClauseRedefines(LOC(c), sub.convertIdent(c->getData()));
}

void ConvertAST::visit(ClauseBlankWhenZero *c) {
  ResultClauseBlankWhenZero = new qmcob::ClauseBlankWhenZero(LOC(c));
}

void ConvertAST::visit(ClauseExternal *c) {
  ResultClauseExternal = new qmcob::ClauseExternal(LOC(c));
}

void ConvertAST::visit(ClauseGlobal *c) {
  ResultClauseGlobal = new qmcob::ClauseGlobal(LOC(c));
}

void ConvertAST::visit(ClauseGroupUsage *c) {
  ResultClauseGroupUsage = new qmcob::ClauseGroupUsage(LOC(c));
}

void ConvertAST::visit(ClauseJustified *c) {
  // JUSTIFIED alone justifies right as well: RIGHT is an optional word.
  auto *out = new qmcob::ClauseJustified(LOC(c), true);
  ResultClauseJustified = out;
}

// A numeric literal child; null when absent or of another kind.
static qmcob::NumericLiteralExpression *numericLiteral(ConvertAST &sub,
                                                       Expression *e) {
  // An absent literal comes back as null from the helper. The classof test must come before the
  // cast, as convertLiteral may return another kind of literal; the caller cannot tell that case
  // from an absent one.
  qmcob::Expression *x = sub.convertLiteral(e);
  if (!x || !qmcob::NumericLiteralExpression::classof(x))
    return nullptr;
  return static_cast<qmcob::NumericLiteralExpression *>(x);
}

void ConvertAST::visit(ClauseOccurs *c) {
  ConvertAST sub;
  qmcob::NumericLiteralExpression *min = numericLiteral(sub, c->getMin());
  qmcob::NumericLiteralExpression *max = numericLiteral(sub, c->getMax());
  // The key list is created even when there are no KEY phrases, so the clause gets an empty list
  // and not null. Keys are added in source order.
  auto *keys = new qmcob::KeyList();
  if (c->getKeysSize())
    for (auto it = c->getKeysBegin(); it != c->getKeysEnd(); ++it)
      keys->push_back(CONVERT_CLAUSE(*it, Key));
  // Unlike the keys, this is null when there is no INDEXED BY phrase, because convertPhrase
  // returns null for a null child. The same holds for the DEPENDING ON name converted next.
  qmcob::IdentList *indexes = CONVERT_CLAUSE(c->getIndexed(), IndexList);
  qmcob::IdentifierExpression *odo = sub.convertIdent(c->getOdoName());
  ResultClauseOccurs =
      new qmcob::ClauseOccurs(LOC(c), min, max, keys, indexes, odo);
}

// The data names of a KEY or INDEXED BY phrase, always as a list.
template <typename Phrase>
static qmcob::IdentList *
identNames(Phrase *p, ConvertAST &sub,
           qmcob::IdentifierExpression *(ConvertAST::*conv)(Expression *)) {
  // The conversion is passed as a member pointer and run on the caller's sub-converter for each
  // name, in source order. A phrase without names gives an empty list.
  auto *list = new qmcob::IdentList();
  if (p->getDataListSize())
    for (auto it = p->getDataListBegin(); it != p->getDataListEnd(); ++it)
      list->push_back((sub.*conv)(*it));
  return list;
}

void ConvertAST::visit(Key *k) {
  ConvertAST sub;
  ResultKey = new qmcob::Key(LOC(k), k->getIsAsc(),
                             identNames(k, sub, &ConvertAST::convertIdent));
}

void ConvertAST::visit(Index *i) {
  ConvertAST sub;
  // The result is the bare list of names, without a node for the phrase, so the location of the
  // phrase is not carried over.
  ResultIndexList = identNames(i, sub, &ConvertAST::convertIdent);
}

void ConvertAST::visit(ClausePicture *c) {
  // Without a character string the slot stays as convertPhrase cleared it, and the entry gets a
  // null picture.
  if (!c->getCharStringWord())
    return;
  ConvertAST sub;
  ResultClausePicture =
      new qmcob::ClausePicture(LOC(c), sub.convertWord(c->getCharStringWord()));
}

void ConvertAST::visit(ClauseSign *c) {
  // The first flag is true unless TRAILING was written, the second only when the SEPARATE word is
  // present. SIGN TRAILING SEPARATE gives false and true; SIGN LEADING gives true and false.
  ResultClauseSign = new qmcob::ClauseSign(LOC(c), !c->getTrailingWord(),
                                           c->getSeperateWord() != nullptr);
}

void ConvertAST::visit(ClauseSynchronized *c) {
  // The clause is built even without LEFT or RIGHT; its word is then null.
  ConvertAST sub;
  ResultClauseSynchronized = new qmcob::ClauseSynchronized(
      LOC(c), sub.convertWord(c->getLeftRightWord()));
}

void ConvertAST::visit(ClauseUsage *c) {
  ResultClauseUsage = new qmcob::ClauseUsage(
      LOC(c), ConvertUtil::getUsageFromWord(c->getUsageDescWord()));
}

void ConvertAST::visit(ClauseValue *c) {
  // The clause object is stored even if no phrase was added to it. The phrases keep their source
  // order.
  auto *out = new qmcob::ClauseValue(LOC(c));
  ConvertAST sub;
  // A list element the parser left empty carries no value: it is passed
  // over so that no later stage meets a null phrase.
  if (c->getPhraseValSize())
    for (auto it = c->getPhraseValBegin(); it != c->getPhraseValEnd(); ++it)
      if (*it)
        out->addPhraseValue(CONVERT_CLAUSE(*it, PhraseValue));
  ResultClauseValue = out;
}

// A value phrase carries the default location.
void ConvertAST::visit(PhraseValue *p) {
  auto *out = new qmcob::PhraseValue();
  // The two literals and two words are independent. Each is converted and set only when present,
  // and the shared sub-converter is cleared between them by the helpers.
  ConvertAST sub;
  if (p->getLiteral1())
    out->setLiteral1(sub.convertLiteral(p->getLiteral1()));
  if (p->getLiteral2())
    out->setLiteral2(sub.convertLiteral(p->getLiteral2()));
  if (p->getWord1())
    out->setWord1(sub.convertWord(p->getWord1()));
  if (p->getWord2())
    out->setWord2(sub.convertWord(p->getWord2()));
  ResultPhraseValue = out;
}

void ConvertAST::visit(ClauseRenames *c) {
  ConvertAST sub;
  // The start of the range is held in a local before the second name is converted. When there is
  // no second name, the end is null and not a repeat of the start.
  qmcob::IdentifierExpression *from = sub.convertIdent(c->getData2());
  qmcob::IdentifierExpression *to = sub.convertIdent(c->getData3());
  ResultClauseRenames = new qmcob::ClauseRenames(LOC(c), from, to);
}

// Called directly by the visit of DataDescription, which then reads this slot from its
// sub-converter.
void ConvertAST::visit(ClauseDateFormat *c) {
  ConvertAST sub;
  ResultClauseDateFormat =
      new qmcob::ClauseDateFormat(LOC(c), sub.convertWord(c->getPatten()));
}
