// INSPECT, XML GENERATE, XML PARSE, the EXEC blocks of the procedure
// division and the report writer's GENERATE, INITIATE, TERMINATE and
// SUPPRESS.
#include "StatementLists.h"
#include "XMLQmMiner.h"

#include <cctype>

namespace tarpan {

namespace {

const char *const Area = "Statement";

// The BEFORE and AFTER phrases of a list `List` under the wrapper `tag`.
#define XMLQM_REGIONS(tag, node, List, parent)                                 \
  if (node->get##List##Size() > 0)                                             \
  listWrapper(tag, "InspctRgnList", node->get##List##Size(),                   \
              node->get##List##Begin(), node->get##List##End(), parent)

// Line breaks count as blanks because the text of a block can run over several source lines.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The hyphen and underscore belong to a word, which makes END-EXEC a single word. The cast is
// needed because isalnum is undefined for negative char values.
bool wordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// The word at `at` when it is `word` in any case and stands alone: it moves
// `at` past it.
bool takeWord(const std::string &text, size_t &at, const char *word) {
  // Only the text is folded to upper case, so `word` has to be given in upper case. `at` must not
  // exceed the text size, or the unsigned subtraction below would wrap.
  size_t n = std::char_traits<char>::length(word);
  if (text.size() - at < n)
    return false;
  for (size_t i = 0; i < n; ++i)
    if (std::toupper(static_cast<unsigned char>(text[at + i])) != word[i])
      return false;
  // Only the right-hand edge is tested: EXEC does not match the start of EXECUTE because a U
  // follows. The caller has to make sure that `at` is at the start of a word.
  if (at + n < text.size() && wordChar(text[at + n]))
    return false;
  // `at` moves only on success, so after a failed call the caller can try another word at the same
  // place.
  at += n;
  return true;
}

void skipBlanks(const std::string &text, size_t &at) {
  while (at < text.size() && blank(text[at]))
    ++at;
}

// The block's statement: the text after EXEC and the kind's keywords, each
// a whole word in any case, without a closing END-EXEC and without the
// blanks at its two ends. Words that are missing are simply not removed.
std::string execContent(const std::string &text, StatementType kind) {
  // For "EXEC SQL SELECT 1 END-EXEC", 26 characters long, `at` stops at 8 after SQL. END-EXEC
  // starts at 18, so `end` drops from 26 to 18 and then to 17 past the blank. The last skip moves
  // `at` to 9, and the 8 characters from there are "SELECT 1".
  size_t at = 0;
  skipBlanks(text, at);
  if (takeWord(text, at, "EXEC")) {
    skipBlanks(text, at);
    // The dropped word is not lost for CICS and its relatives: execKindWord reads it from the same
    // text for TYPE. In the other branch takeWord stands first in the test, so SQL is removed from
    // every SQL block and INCLUDE only from an include block.
    if (kind == STMT_EXEC_CICS) {
      // CICS, or the word of another kind of block (DLI, ...).
      while (at < text.size() && wordChar(text[at]))
        ++at;
    } else if (takeWord(text, at, "SQL") && kind == STMT_EXEC_SQL_INCLUDE) {
      // A failed takeWord leaves `at` alone, but skipBlanks has already moved it; this remembers
      // the place right after SQL.
      size_t sql = at;
      skipBlanks(text, at);
      if (!takeWord(text, at, "INCLUDE"))
        at = sql;
    }
  }
  size_t end = text.size();
  while (end > at && blank(text[end - 1]))
    --end;
  const size_t closing = 8; // END-EXEC
  // Keeps the subtraction below from wrapping and from reaching back into the keywords already
  // removed.
  if (end - at >= closing) {
    // takeWord does not look to the left, so the blank before END-EXEC is tested here; in
    // X-END-EXEC the ending stays. takeWord advances `word`, hence `end` is shortened by the fixed
    // length instead.
    size_t word = end - closing;
    if ((word == at || blank(text[word - 1])) &&
        takeWord(text, word, "END-EXEC"))
      end -= closing;
  }
  // A second trim, since removing END-EXEC exposes the blanks that stood before it.
  while (end > at && blank(text[end - 1]))
    --end;
  // This skip is bounded by the text and not by `end`, so `at` can pass `end`. "EXEC SQL END-EXEC"
  // leaves `end` at 8 and moves `at` to 9; the test in the return then gives an empty string where
  // the subtraction would wrap.
  skipBlanks(text, at);
  return text.substr(at, end > at ? end - at : 0);
}

} // namespace

// Gives the word after EXEC or EXECUTE in upper case: "exec dli" gives "DLI". Text that does not
// start with either keyword, or has no word after it, counts as "CICS". It has external linkage,
// unlike the helpers above.
std::string execKindWord(const std::string &text) {
  size_t at = 0;
  skipBlanks(text, at);
  if (!takeWord(text, at, "EXECUTE") && !takeWord(text, at, "EXEC"))
    return "CICS";
  skipBlanks(text, at);
  std::string kind;
  for (; at < text.size() && wordChar(text[at]); ++at)
    kind += static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  return kind.empty() ? "CICS" : kind;
}

void XMLQmMiner::visit(InspectStatement *node) {
  XMLElement *e = newElement("INSPECT_STATEMENT");
  holder("SOURCE", node->getIdentifier(), e);
  // TALLYING precedes REPLACING, the order in which COBOL carries them out when one INSPECT has
  // both.
  if (node->getTallyingListSize() > 0)
    listWrapper("TALLYING_LIST", "TallyingItemList",
                node->getTallyingListSize(), node->getTallyingListBegin(),
                node->getTallyingListEnd(), e);
  if (node->getReplacingListSize() > 0)
    listWrapper("REPLACING_LIST", "RplcItemList", node->getReplacingListSize(),
                node->getReplacingListBegin(), node->getReplacingListEnd(), e);
  // The ConvertingItem visit names its own element "CONVERTING" too, so the tag occurs twice, one
  // inside the other.
  holder("CONVERTING", node->getConverting(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(TallyingItem *node) {
  XMLElement *e = newElement("TALLYING_ITEM");
  // "SOURCE" is the counter here, whereas directly under INSPECT_STATEMENT it is the inspected
  // item.
  holder("SOURCE", node->getIdentifier(), e);
  if (node->getTallyingForListSize() > 0)
    listWrapper("TALLYING_ITEM_FOR_LIST", "TallyingItemForList",
                node->getTallyingForListSize(),
                node->getTallyingForListBegin(), node->getTallyingForListEnd(),
                e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(TallyingItemFor *node) {
  XMLElement *e = newElement("TALLYING_ITEM_FOR");
  wordElement("TYPE", node->getTypeWord(), e, true);
  // CHARACTERS has no operand to carry BEFORE and AFTER phrases, so they sit on the FOR phrase
  // itself; those of an ALL or LEADING operand sit on its TALLYING_REGION.
  XMLQM_REGIONS("INSPECT_REGION_LIST", node, InspectRegionList, e);
  if (node->getTallyingRegionListSize() > 0)
    listWrapper("TALLYING_REGION_LIST", "TallyingRgnList",
                node->getTallyingRegionListSize(),
                node->getTallyingRegionListBegin(),
                node->getTallyingRegionListEnd(), e);
  Handler->setRetElement(e);
}

// Here alone the wrapper of the BEFORE and AFTER phrases is "INSPECT_REGION".
void XMLQmMiner::visit(TallyingRegion *node) {
  XMLElement *e = newElement("TALLYING_REGION");
  holder("SOURCE", node->getExpr(), e);
  XMLQM_REGIONS("INSPECT_REGION", node, RegionPhraseList, e);
  Handler->setRetElement(e);
}

// INITIAL is not written.
void XMLQmMiner::visit(InspectRegion *node) {
  XMLElement *e = newElement("INSPECT_REGION_ENTRY");
  // BEFORE INITIAL "X" gives "X" as SOURCE and BEFORE as TYPE.
  holder("SOURCE", node->getExpr(), e);
  wordElement("TYPE", node->getTypeWord(), e, true);
  Handler->setRetElement(e);
}

// The kind of a REPLACING phrase is not written.
void XMLQmMiner::visit(ReplacingItem *node) {
  XMLElement *e = newElement("REPLACING_ITEM");
  holder("SOURCE", node->getExpr(), e);
  XMLQM_REGIONS("INSPECT_REGION_LIST", node, InspectRegionList, e);
  if (node->getReplacingRegionListSize() > 0)
    listWrapper("REPLACING_REGION_LIST", "RplcRgnList",
                node->getReplacingRegionListSize(),
                node->getReplacingRegionListBegin(),
                node->getReplacingRegionListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(ReplacingRegion *node) {
  XMLElement *e = newElement("REPLACING_REGION");
  // ALL "A" BY "B" gives "A" under FROM and "B" under TO.
  holder("FROM", node->getExpr(), e);
  holder("TO", node->getByExpr(), e);
  XMLQM_REGIONS("INSPECT_REGION_LIST", node, RegionList, e);
  Handler->setRetElement(e);
}

// The regions come first; the TO keyword ends the element as a "WORD".
void XMLQmMiner::visit(ConvertingItem *node) {
  XMLElement *e = newElement("CONVERTING");
  XMLQM_REGIONS("INSPECT_REGION_LIST", node, RegionList, e);
  holder("FROM", node->getExpr(), e);
  holder("TO", node->getToExpr(), e);
  appendChild(node->getToWord(), e);
  Handler->setRetElement(e);
}

#undef XMLQM_REGIONS

void XMLQmMiner::visit(XMLGenerateStatement *node) {
  XMLElement *e = newElement("XML_GENERATE_STATEMENT");
  holder("RECEIVING", node->getGenIdent(), e);
  holder("FROM", node->getFromIdent(), e);
  // The COUNT and ENCODING clauses have no elements of their own; only their operand is written,
  // under the clause's name.
  if (ClauseXMLCount *count = node->getCountClause())
    holder("COUNT", count->getCountIdent(), e);
  if (ClauseXMLEncoding *encoding = node->getEncodingClause())
    holder("ENCODING", encoding->getCodePage(), e);
  // For these two flags the clause node itself stands in for the keyword: its presence is all that
  // is recorded.
  flagElement("XML_DECLARATION", node->getDeclarationClause(), e);
  flagElement("ATTRIBUTES", node->getAttributesClause(), e);
  if (ClauseXMLNameSpace *space = node->getNameSpaceClause()) {
    holder("NAMESPACE", space->getNameSpaceExpr(), e);
    // This tag has a hyphen where the other tags here use underscores, and readers of the XML have
    // to match it exactly.
    holder("NAMESPACE-PREFIX", space->getPrefixExpr(), e);
  }
  // The macro opens with an unbraced if, so it must stand as a statement of its own and not
  // directly before an else.
  XMLQM_EXCEPTION_LIST(node, OnExcpHandler, e);
  Handler->setRetElement(e);
}

// A VALIDATING identifier wins over a schema file name.
void XMLQmMiner::visit(XMLParseStatement *node) {
  XMLElement *e = newElement("XML_PARSE_STATEMENT");
  holder("SOURCE", node->getParseIdent(), e);
  if (ClauseXMLEncoding *encoding = node->getEncodingClause())
    holder("ENCODING", encoding->getCodePage(), e);
  flagElement("RETURNING_NATIONAL", node->getReturningClause(), e);
  if (ClauseXMLValidating *validating = node->getValidatingClause()) {
    if (validating->getValidatingIdent())
      holder("VALDATING_IDENT", validating->getValidatingIdent(), e);
    else
      holder("VALIDATING_FILE_XML_SCHEMA", validating->getFileName(), e);
  }
  // PROCESSING PROCEDURE P1 THRU P2 gives P1 here and P2 in the next element.
  holder("PROCESSING_PROCEDURE1", node->getParseProcedure(), e);
  holder("PROCESSING_PROCEDURE2", node->getThruProcedure(), e);
  XMLQM_EXCEPTION_LIST(node, OnExcpHandler, e);
  Handler->setRetElement(e);
}

// TYPE and CONTENT are unstamped and always both written.
void XMLQmMiner::visit(ExecStatement *node) {
  XMLElement *e = newElement("EXEC_STATEMENT");
  StatementType kind = node->getType();
  // Checked first because the code below treats every kind other than CICS as SQL.
  if (kind != STMT_EXEC_SQL && kind != STMT_EXEC_SQL_INCLUDE &&
      kind != STMT_EXEC_CICS)
    internalError("visit(tarpan::ExecStatement*)", Area, kind);
  // An include block is also typed "SQL" and its INCLUDE keyword is cut from CONTENT: EXEC SQL
  // INCLUDE SQLCA END-EXEC gives "SQL" and "SQLCA". A CICS kind takes its word from the text,
  // since the same kind covers DLI blocks.
  textElement("TYPE",
              kind == STMT_EXEC_CICS ? execKindWord(node->getSqlStr()) : "SQL",
              nullptr, e);
  textElement("CONTENT", execContent(node->getSqlStr(), kind), nullptr, e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(RwGenerateStatement *node) {
  XMLElement *e = newElement("REPORT_GENERATE_STATEMENT");
  holder("FILE_NAME", node->getFileName(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(RwInitiateStatement *node) {
  XMLElement *e = newElement("REPORT_INITIATE_STATEMENT");
  // The report names are wrapped in a list, and without names the wrapper is left out, as in the
  // TERMINATE visit.
  if (node->getInitiateNameListSize() > 0)
    listWrapper("REPORT_NAME_LIST", "WordList", node->getInitiateNameListSize(),
                node->getInitiateNameListBegin(),
                node->getInitiateNameListEnd(), e);
  holder("UPON_NAME", node->getUponName(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(RwTerminateStatement *node) {
  XMLElement *e = newElement("REPORT_TERMINATE_STATEMENT");
  if (node->getTerminateNameListSize() > 0)
    listWrapper("REPORT_NAME_LIST", "WordList",
                node->getTerminateNameListSize(),
                node->getTerminateNameListBegin(),
                node->getTerminateNameListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(RwSuppressStatement *) {
  // SUPPRESS has no operands to write, so the bare element is the whole result.
  Handler->setRetElement(newElement("REPORT_SUPPRESS_STATEMENT"));
}

} // namespace tarpan
