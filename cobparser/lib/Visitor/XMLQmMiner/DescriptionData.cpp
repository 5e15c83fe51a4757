// The elements of data description entries: "DATA_DESC_ENTRY" with what the
// passes found out and one element per clause, "EXEC_STATEMENT" for an EXEC
// block among the entries, and the elements of the OCCURS, VALUE and
// CHARACTER TYPE clauses. The other clauses are written by the entry itself,
// so their own visits write nothing.
#include <cctype>
#include <cstdlib>

#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// The storage rule by usage, whether the category is numeric and whether
// the PICTURE holds a sign: [usage][numeric][signed].
const char *const RuleWords[][2][2] = {
    /* NONE          */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
    /* BINARY        */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* COMP          */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* COMP1         */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* COMP2         */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* COMP3         */ {{"U_PACKED", "PACKED"}, {"U_PACKED", "PACKED"}},
    /* COMP4         */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* COMP5         */ {{"COPY", "COPY"}, {"COPY", "COPY"}},
    /* DISPLAY       */ {{"EBC_ASC", "EBC_ASC"}, {"U_ZONED", "ZONED"}},
    /* DISPLAY1      */ {{"GRAPHIC", "GRAPHIC"}, {"GRAPHIC", "GRAPHIC"}},
    /* INDEX         */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
    /* NATIONAL      */ {{"GRAPHIC", "GRAPHIC"}, {"GRAPHIC", "GRAPHIC"}},
    /* PACKED_DECIMAL*/ {{"U_PACKED", "PACKED"}, {"U_PACKED", "PACKED"}},
    /* POINTER       */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
    /* PROC_POINTER  */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
    /* FUNC_POINTER  */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
    /* BIT           */ {{"UNDEFINED", "UNDEFINED"}, {"UNDEFINED", "UNDEFINED"}},
};

const char *ruleWord(const ExDataDescription *d) {
  unsigned usage = d->getUsageTy();
  if (usage >= sizeof RuleWords / sizeof RuleWords[0])
    return "UNDEFINED";
  return RuleWords[usage][d->getDataCategory() == DC_NUMERIC]
                  [d->getPictureSign()];
}

// The usage words written in another form; every other word is written as
// it is (upper-cased).
const struct {
  const char *Word, *Written;
} UsageWords[] = {{"COMPUTATIONAL", "COMP"},
                  {"COMPUTATIONAL-1", "COMP1"},
                  {"COMPUTATIONAL-2", "COMP2"},
                  {"COMPUTATIONAL-3", "COMP3"},
                  {"COMPUTATIONAL-4", "COMP4"},
                  {"COMPUTATIONAL-5", "COMP5"},
                  {"PROCEDURE-POINTER", "PROC-POINTER"},
                  {"FUNCTION-POINTER", "FUNC-POINTER"},
                  {"DISPLAY-1", "DISPLAY1"}};

std::string usageWord(const std::string &word) {
  for (const auto &u : UsageWords)
    if (word == u.Word)
      return u.Written;
  return word;
}

// The text of an EXEC block without its two opening words and its closing
// word: cut at the last blank, then after the first blank twice.
std::string execContent(std::string text) {
  std::string::size_type blank = text.rfind(' ');
  if (blank != std::string::npos)
    text.erase(blank);
  for (int i = 0; i < 2; ++i) {
    blank = text.find(' ');
    if (blank == std::string::npos)
      break;
    text.erase(0, blank + 1);
  }
  return text;
}

// The level number of an entry without annotation, read from its word;
// false for a word that is not a decimal number.
bool levelOfWord(const Word *w, long *level) {
  const std::string &text = w->getWordData();
  if (text.empty() || text.size() > 9)
    return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  *level = std::strtol(text.c_str(), nullptr, 10);
  return true;
}

} // namespace

// An ordinary entry gives "DATA_DESC_ENTRY", an EXEC block "EXEC_STATEMENT";
// an entry of another kind leaves no element.
void XMLQmMiner::visit(DataDescription *node) {
  switch (node->getDescType()) {
  case DESC_NORMAL:
    break;
  case DESC_EXEC_SQL:
  case DESC_EXEC_SQL_INCLUDE:
  case DESC_EXEC_CICS:
    return visit(static_cast<ExecData *>(node));
  default:
    initialize();
    return;
  }
  XMLElement *e = newElement("DATA_DESC_ENTRY");
  // The passes' results, read only from an annotated entry.
  ExDataDescription *ex =
      node->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION
          ? static_cast<ExDataDescription *>(node)
          : nullptr;
  if (ex) {
    numberElement("ID", ex->getID(), node, e);
    numberElement("SIZE", ex->getSize(), node, e);
    numberElement("OFFSET", ex->getOffSet(), node, e);
    textElement("RULE", ruleWord(ex), node, e);
  }
  if (Word *level = node->getLevelNum()) {
    long n = 0;
    if (ex)
      numberElement("LEVEL", ex->getLevelNum(), level, e);
    else if (levelOfWord(level, &n))
      numberElement("LEVEL", n, level, e);
    else
      wordElement("LEVEL", level, e, true);
  }
  wordElement("NAME", node->getDataName(), e, true);
  if (ClauseRedefines *c = node->getRedefines())
    holder("REDEFINES", c->getData(), e);
  flagElement("BLANK_WHEN_ZERO", node->getBlankZero(), e);
  flagElement("EXTERNAL", node->getExternal(), e);
  flagElement("GLOBAL", node->getGlobal(), e);
  if (ClauseJustified *c = node->getJustified())
    wordElement("JUSTIFIED", c->getRightWord(), e, true);
  appendChild(node->getOccurs(), e);
  if (ClausePicture *c = node->getPicture())
    wordElement("PICTURE", c->getCharStringWord(), e, true);
  if (ClauseSign *c = node->getSign()) {
    wordElement("SIGN", c->getLeadingWord(), e, true);
    wordElement("SIGN", c->getTrailingWord(), e, true);
  }
  if (ClauseSynchronized *c = node->getSynchronized()) {
    if (c->getLeftRightWord())
      wordElement("SYNCHRONIZED", c->getLeftRightWord(), e, true);
    else
      textElement("SYNCHRONIZED", "NONE", c, e);
  }
  if (ClauseBasedOn *c = node->getBasedOn())
    holder("BASE_DON", c->getData(), e);
  appendChild(node->getCharacterType(), e);
  if (ClausePrintingPosition *c = node->getPrintingPos()) {
    holder("PRINTING_POSITION_EXPR", c->getPositionExpr(), e);
    holder("PRINTING_POSITION_UNITNAME", c->getUnitName(), e);
  }
  if (ClauseFujitsuType *c = node->getFujitsuType())
    holder("FUJITSU_TYPE", c->getTypeName(), e);
  if (ClauseTypeDef *c = node->getTypeDef()) {
    flagElement("TYPEDEF", c, e);
    flagElement("TYPEDEF_STRONG", c->getStrongWord(), e);
  }
  if (ClauseUsage *c = node->getUsage())
    if (Word *w = c->getUsageDescWord())
      textElement("USAGE", usageWord(w->getWordData()), c, e);
  appendChild(node->getValue(), e);
  Handler->setRetElement(e);
}

// "EXEC_STATEMENT": its kind and its text, neither stamped.
void XMLQmMiner::visit(ExecData *node) {
  XMLElement *e = newElement("EXEC_STATEMENT");
  textElement("TYPE",
              node->getDescType() == DESC_EXEC_CICS
                  ? execKindWord(node->getSqlStr())
                  : "SQL",
              nullptr, e);
  textElement("CONTENT", execContent(node->getSqlStr()), nullptr, e);
  Handler->setRetElement(e);
}

// "OCCURS": the keys, the bounds, the DEPENDING ON object, then the
// INDEXED BY phrase.
void XMLQmMiner::visit(ClauseOccurs *node) {
  XMLElement *e = newElement("OCCURS");
  if (node->getKeysSize() > 0)
    listWrapper("KEY", "KeyList", node->getKeysSize(), node->getKeysBegin(),
                node->getKeysEnd(), e);
  holder("MIN", node->getMin(), e);
  holder("MAX", node->getMax(), e);
  holder("DEPENDING_ON", node->getOdoName(), e);
  appendChild(node->getIndexed(), e);
  Handler->setRetElement(e);
}

// "OCCURS_KEY": ASCENDING or DESCENDING as written, then the key items.
void XMLQmMiner::visit(Key *node) {
  XMLElement *e = newElement("OCCURS_KEY");
  wordElement("ORDER_TYPE", node->getAscDscWord(), e, true);
  if (node->getDataListSize() > 0)
    appendEach(node->getDataListBegin(), node->getDataListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(Index *node) {
  XMLElement *e = newElement("INDEX");
  if (node->getDataListSize() > 0)
    for (auto it = node->getDataListBegin(), end = node->getDataListEnd();
         it != end; ++it)
      holder("INDEX_ENTRY", *it, e);
  Handler->setRetElement(e);
}

// "VALUES": one "VALUE_ENTRY" per value or range.
void XMLQmMiner::visit(ClauseValue *node) {
  XMLElement *e = newElement("VALUES");
  if (node->getPhraseValSize() > 0)
    appendEach(node->getPhraseValBegin(), node->getPhraseValEnd(), e);
  Handler->setRetElement(e);
}

// "VALUE_ENTRY": the value (or the start of the range) and the THROUGH
// value, each a literal or, where the phrase holds a word, its "WORD".
void XMLQmMiner::visit(PhraseValue *node) {
  XMLElement *e = newElement("VALUE_ENTRY");
  if (node->getLiteral1())
    holder("MIN", node->getLiteral1(), e);
  else
    holder("MIN", node->getWord1(), e);
  if (node->getLiteral2())
    holder("MAX", node->getLiteral2(), e);
  else
    holder("MAX", node->getWord2(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ClauseCharacterType *node) {
  XMLElement *e = newElement("CHARACTER_TYPE");
  wordElement("MODE", node->getModeType(), e, true);
  wordElement("BY_MNEMONIC_NAME", node->getByMnemonicName(), e, true);
  wordElement("TYPE_MNEMONIC_NAME", node->getMnemonicName(), e, true);
  if (node->getMnemonicNameList1Size() > 0)
    listWrapper("PRINTING_MODE_NAME", "WordList",
                node->getMnemonicNameList1Size(),
                node->getMnemonicNameList1Begin(),
                node->getMnemonicNameList1End(), e);
  holder("DEPENDING_ON", node->getDataName1(), e);
  if (node->getMnemonicNameList2Size() > 0)
    listWrapper("OR_PRINTING_MODE_NAME", "WordList",
                node->getMnemonicNameList2Size(),
                node->getMnemonicNameList2Begin(),
                node->getMnemonicNameList2End(), e);
  holder("OR_DEPENDING_ON", node->getDataName2(), e);
  Handler->setRetElement(e);
}

// The clauses that the entry writes itself: their own visits leave no
// element.
#define XMLQM_ENTRY_CLAUSE(C)                                                  \
  void XMLQmMiner::visit(C *) { initialize(); }
XMLQM_ENTRY_CLAUSE(ClauseRedefines)
XMLQM_ENTRY_CLAUSE(ClauseBlankWhenZero)
XMLQM_ENTRY_CLAUSE(ClauseExternal)
XMLQM_ENTRY_CLAUSE(ClauseGlobal)
XMLQM_ENTRY_CLAUSE(ClauseGroupUsage)
XMLQM_ENTRY_CLAUSE(ClauseJustified)
XMLQM_ENTRY_CLAUSE(ClausePicture)
XMLQM_ENTRY_CLAUSE(ClauseSign)
XMLQM_ENTRY_CLAUSE(ClauseSynchronized)
XMLQM_ENTRY_CLAUSE(ClauseUsage)
XMLQM_ENTRY_CLAUSE(ClauseRenames)
XMLQM_ENTRY_CLAUSE(ClauseDateFormat)
#undef XMLQM_ENTRY_CLAUSE

} // namespace tarpan
