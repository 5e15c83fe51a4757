// The elements of data description entries: working-storage entries parsed
// and annotated by the passes, each visited on its own and printed without
// stamps (item numbers masked), the clause elements, the EXEC blocks, a few
// stamps, and entries visited without annotation or after a clause that
// writes nothing.
#include <regex>

#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

// The working-storage entries of a parse: the top-level entries in the
// structure maker's order, each followed by its subordinates in pre-order.
struct Entries {
  // Holds the parse that the entries in List come from, along with the error text used in failure
  // messages.
  xmltest::Parsed P;
  std::vector<DataDescription *> List;

  // Recursion puts an entry ahead of its subordinates: "01 G" with "05 F" below it gives G, F.
  // Tests rely on this order when they pick an entry by index.
  void add(DataDescription *d) {
    List.push_back(d);
    ExDataDescription *ex = passtest::ex(d);
    // An entry without an annotated form has no children to follow. The size is tested first so
    // that iterators are taken only from an entry that has children.
    if (!ex || ex->getChildrenSize() == 0)
      return;
    for (auto it = ex->getChildrenBegin(); it != ex->getChildrenEnd(); ++it)
      add(*it);
  }
  // The entry of that name (upper-cased), or null.
  DataDescription *named(const std::string &name) const {
    // The first match wins, and entries without a data name are passed over. The name has to be
    // given in upper case even if the source is not: "01 f REDEFINES a" is found as "F".
    for (DataDescription *d : List)
      if (d->getDataName() && d->getDataName()->getWordData() == name)
        return d;
    return nullptr;
  }
};

// Builds a complete program around the entries, with `front` placed ahead of the DATA DIVISION.
// When the parse yields no working-storage section the list is empty, and the caller finds the
// reason in P.Err.
Entries parseEntries(const std::vector<std::string> &working,
                     const std::vector<std::string> &front = {}) {
  std::vector<std::string> lines = front;
  lines.push_back("DATA DIVISION.");
  lines.push_back("WORKING-STORAGE SECTION.");
  lines.insert(lines.end(), working.begin(), working.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.push_back("    STOP RUN.");
  Entries e;
  e.P = xmltest::parse(xmltest::program(lines));
  SourceUnit *u = e.P.unit();
  // Each link of the chain can be null after a failed parse, so all are tested before the section
  // is used.
  if (!u || !u->getDataDivision() || !u->getDataDivision()->getSectionWork())
    return e;
  WorkingSection *ws = u->getDataDivision()->getSectionWork();
  if (ws->getOrderedListSize() == 0)
    return e;
  // The ordered list supplies the top-level entries only; add() brings in the levels below them.
  for (auto it = ws->getOrderedListBegin(); it != ws->getOrderedListEnd(); ++it)
    e.add(*it);
  return e;
}

// The printed element with the item numbers written "#": they come from a
// counter of the whole process.
std::string masked(const XMLElement *e) {
  // The regular expressions are static, so they are compiled once and not for every element. This
  // one cannot touch DATA_ID, since it needs "<" directly before ID.
  static const std::regex id("<ID>[0-9]+</ID>");
  // Only numbers that do not start with 0 are masked. A reference bound to an entry shows "#",
  // while an unbound one keeps its 0, so expected texts can tell the two apart.
  static const std::regex dataId("<DATA_ID>[1-9][0-9]*</DATA_ID>");
  std::string s = std::regex_replace(xmltest::print(e), id, "<ID>#</ID>");
  return std::regex_replace(s, dataId, "<DATA_ID>#</DATA_ID>");
}

// Null gives a text and not a crash, so a comparison with the expected element fails readably.
// Each call has its own miner.
std::string entryOf(DataDescription *d) {
  if (!d)
    return "no entry";
  XMLQmMiner m;
  return masked(xmltest::childVisit(m, d));
}

// The element of the working-storage entry of that name, as masked.
std::string entry(const std::vector<std::string> &working,
                  const std::string &name) {
  // Parses afresh on every call, so rows of a table share no entries. A name that is not found
  // returns the parse error in place of the element.
  Entries e = parseEntries(working);
  if (!e.named(name))
    return "no entry " + name + ": " + e.P.Err;
  return entryOf(e.named(name));
}

// The children of an element by tag, in order, e.g. "ID SIZE OFFSET".
std::string tags(const XMLElement *e) {
  // Lists direct children only, and a null element gives an empty string. It serves checks on
  // which rows exist and in what order, where their texts do not matter.
  std::string s;
  for (const XMLElement *c = e ? e->FirstChildElement() : nullptr; c;
       c = c->NextSiblingElement())
    s += (s.empty() ? "" : " ") + std::string(c->Name());
  return s;
}

const std::string Head = "<DATA_DESC_ENTRY><ID>#</ID>";

// Fixes the full row order once: ID, SIZE, OFFSET and RULE from the passes, then LEVEL, NAME and
// the clauses. SIZE is 3 because five digits and a sign take six half-bytes in packed form.
TEST(XmlDataEntry, PackedEntry) {
  EXPECT_EQ(entry({"01 A PIC S9(5) COMP-3."}, "A"),
            Head + "<SIZE>3</SIZE><OFFSET>0</OFFSET><RULE>PACKED</RULE>"
                   "<LEVEL>1</LEVEL><NAME>A</NAME><PICTURE>S9(5)</PICTURE>"
                   "<USAGE>COMP-3</USAGE></DATA_DESC_ENTRY>");
}

// The storage rule by usage, category and sign, and the usage word.
TEST(XmlDataEntry, RuleAndUsageWords) {
  // A null Usage means that the entry must have no USAGE element. The rule still follows the
  // default there: PIC S9(3) without a usage is ZONED. An unsigned picture turns ZONED and PACKED
  // into U_ZONED and U_PACKED, but binary items are COPY with or without a sign. The usage word is
  // not always the source word: COMPUTATIONAL-3 is written COMP3, while COMP-5 stays as it is.
  struct {
    const char *Source, *Rule, *Usage;
  } cases[] = {
      {"01 E PIC S9(3).", "ZONED", nullptr},
      {"01 E PIC 9(3) DISPLAY.", "U_ZONED", "DISPLAY"},
      {"01 E PIC X(3).", "EBC_ASC", nullptr},
      {"01 E PIC S9(3) PACKED-DECIMAL.", "PACKED", "PACKED-DECIMAL"},
      {"01 E PIC 9(3) COMPUTATIONAL-3.", "U_PACKED", "COMP3"},
      {"01 E PIC S9(4) computational.", "COPY", "COMP"},
      {"01 E PIC 9(4) BINARY.", "COPY", "BINARY"},
      {"01 E PIC S9(4) COMP-5.", "COPY", "COMP-5"},
      {"01 E PIC N(2) USAGE NATIONAL.", "GRAPHIC", "NATIONAL"},
      {"01 E PIC G(2) DISPLAY-1.", "GRAPHIC", "DISPLAY1"},
      {"01 E USAGE INDEX.", "UNDEFINED", "INDEX"},
      {"01 E PROCEDURE-POINTER.", "UNDEFINED", "PROC-POINTER"},
      {"01 E FUNCTION-POINTER.", "UNDEFINED", "FUNC-POINTER"},
  };
  for (const auto &c : cases) {
    // Every row names its entry E, so each needs a parse of its own.
    Entries e = parseEntries({c.Source});
    ASSERT_NE(e.named("E"), nullptr) << c.Source << e.P.Err;
    XMLQmMiner m;
    XMLElement *x = xmltest::childVisit(m, e.named("E"));
    XMLElement *rule = x->FirstChildElement("RULE");
    // Fatal, as GetText() is called on the element in the next step.
    ASSERT_NE(rule, nullptr) << c.Source;
    EXPECT_STREQ(rule->GetText(), c.Rule) << c.Source;
    XMLElement *usage = x->FirstChildElement("USAGE");
    // Absence is checked as strictly as presence: a row without a usage clause fails if the
    // visitor writes a default.
    if (c.Usage) {
      ASSERT_NE(usage, nullptr) << c.Source;
      EXPECT_STREQ(usage->GetText(), c.Usage) << c.Source;
    } else {
      EXPECT_EQ(usage, nullptr) << c.Source;
    }
  }
}

// The rows of the entry in order, each with its text.
TEST(XmlDataEntry, ClauseRows) {
  // Element holds the text from LEVEL up to the closing tag, which the comparison adds. Clause
  // rows have a fixed order whatever the source order: BLANK WHEN ZERO is written after PIC but
  // comes out ahead of PICTURE. JUSTIFIED gives a row only when RIGHT follows it, whereas SYNC
  // without a side gives NONE. Words such as right, left and leading keep the case of the source.
  struct {
    std::vector<std::string> Source;
    const char *Name;
    std::string Element;
  } cases[] = {
      {{"01 G.", "    05 F PIC X(2) JUSTIFIED."}, "F",
       "<LEVEL>5</LEVEL><NAME>F</NAME><PICTURE>X(2)</PICTURE>"},
      {{"01 F PIC X(2) JUST right."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><JUSTIFIED>right</JUSTIFIED>"
       "<PICTURE>X(2)</PICTURE>"},
      {{"01 F PIC 9(4) BINARY SYNC."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><PICTURE>9(4)</PICTURE>"
       "<SYNCHRONIZED>NONE</SYNCHRONIZED><USAGE>BINARY</USAGE>"},
      {{"01 F PIC 9(4) BINARY SYNC left."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><PICTURE>9(4)</PICTURE>"
       "<SYNCHRONIZED>left</SYNCHRONIZED><USAGE>BINARY</USAGE>"},
      {{"01 F PIC S9(3) SIGN leading SEPARATE."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><PICTURE>S9(3)</PICTURE>"
       "<SIGN>leading</SIGN>"},
      {{"01 F PIC 9(3) BLANK WHEN ZERO EXTERNAL GLOBAL."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><BLANK_WHEN_ZERO>TRUE</BLANK_WHEN_ZERO>"
       "<EXTERNAL>TRUE</EXTERNAL><GLOBAL>TRUE</GLOBAL>"
       "<PICTURE>9(3)</PICTURE>"},
      {{"01 A PIC X(4).", "01 f REDEFINES a PIC 9(4)."}, "F",
       "<LEVEL>1</LEVEL><NAME>f</NAME><REDEFINES><DATA_IDENTIFIER>"
       "<DATA_ID>#</DATA_ID><QUALIFIED>a</QUALIFIED></DATA_IDENTIFIER>"
       "</REDEFINES><PICTURE>9(4)</PICTURE>"},
      {{"01 F PIC X(3) VALUE 'ABC'."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><PICTURE>X(3)</PICTURE><VALUES>"
       "<VALUE_ENTRY><MIN><VALUE>'ABC'</VALUE></MIN></VALUE_ENTRY>"
       "</VALUES>"},
      {{"01 F PIC 9 VALUE ZERO."}, "F",
       "<LEVEL>1</LEVEL><NAME>F</NAME><PICTURE>9</PICTURE><VALUES>"
       "<VALUE_ENTRY><MIN><FIGURATIVE_CONSTANT><VALUE><WORD>ZERO</WORD>"
       "</VALUE></FIGURATIVE_CONSTANT></MIN></VALUE_ENTRY></VALUES>"},
  };
  for (const auto &c : cases) {
    std::string got = entry(c.Source, c.Name);
    // Past the passes' four rows.
    std::string::size_type level = got.find("<LEVEL>");
    // If no LEVEL is found the whole text is compared, so an error message from entry() reaches
    // the failure output uncut.
    EXPECT_EQ(level == std::string::npos ? got : got.substr(level),
              c.Element + "</DATA_DESC_ENTRY>")
        << c.Source.back();
  }
}

TEST(XmlDataEntry, LevelsNamesAndRenames) {
  // Covers a group, a named and an unnamed item, a RENAMES entry and a condition name, each of
  // which counts as an entry of its own.
  Entries e = parseEntries({"01 G.", "    05 F PIC X.", "    05 PIC X.",
                            "66 R RENAMES F.", "01 K PIC 9.",
                            "    88 K-ON VALUES 1 2 3."});
  // Six are expected: G, F, the unnamed item, R, K and K-ON. The loops below depend on all of them
  // being in the list.
  ASSERT_EQ(e.List.size(), 6u) << e.P.Err;
  XMLQmMiner m;
  // Levels are written as numbers, so the source's 05 is expected as 5.
  struct {
    const char *Name, *Level;
  } levels[] = {{"G", "1"}, {"F", "5"}, {"R", "66"}, {"K-ON", "88"}};
  for (const auto &c : levels) {
    ASSERT_NE(e.named(c.Name), nullptr) << c.Name;
    XMLElement *level =
        xmltest::childVisit(m, e.named(c.Name))->FirstChildElement("LEVEL");
    ASSERT_NE(level, nullptr) << c.Name;
    EXPECT_STREQ(level->GetText(), c.Level) << c.Name;
  }
  // A FILLER without a name has no NAME.
  DataDescription *filler = nullptr;
  // Exactly one entry in the source has no name, so it does not matter that the loop keeps the
  // last match.
  for (DataDescription *d : e.List)
    if (!d->getDataName())
      filler = d;
  ASSERT_NE(filler, nullptr);
  EXPECT_EQ(tags(xmltest::childVisit(m, filler)),
            "ID SIZE OFFSET RULE LEVEL PICTURE");
  // Three values, each a VALUE_ENTRY with MIN only.
  std::string cond = entryOf(e.named("K-ON"));
  // No value has a THRU part, so none of the entries gets a MAX.
  std::string values = "<VALUES><VALUE_ENTRY><MIN><VALUE>1</VALUE></MIN>"
                       "</VALUE_ENTRY><VALUE_ENTRY><MIN><VALUE>2</VALUE>"
                       "</MIN></VALUE_ENTRY><VALUE_ENTRY><MIN><VALUE>3"
                       "</VALUE></MIN></VALUE_ENTRY></VALUES>";
  // The searched text runs from LEVEL to the closing tag, which proves that nothing stands between
  // NAME and VALUES or after VALUES. The rows ahead of LEVEL are left unchecked.
  EXPECT_NE(cond.find("<LEVEL>88</LEVEL><NAME>K-ON</NAME>" + values +
                      "</DATA_DESC_ENTRY>"),
            std::string::npos)
      << cond;
  // The RENAMES clause is not written.
  EXPECT_EQ(tags(xmltest::childVisit(m, e.named("R"))),
            "ID SIZE OFFSET RULE LEVEL NAME");
}

TEST(XmlDataEntry, OccursClause) {
  // Three forms of the clause: a fixed count, a range with DEPENDING ON, and a table with keys in
  // both directions and two index names.
  Entries e = parseEntries(
      {"01 N PIC 99.", "01 T.", "    05 O5 PIC X OCCURS 5 TIMES.",
       "    05 ODO OCCURS 1 TO 10 DEPENDING ON N.", "        10 OX PIC X.",
       "01 T2.",
       "    05 OK OCCURS 4 ascending KEY IS A B DESCENDING KEY C",
       "          INDEXED BY I1 I2.",
       "        10 A PIC X.", "        10 B PIC X.", "        10 C PIC X."});
  ASSERT_NE(e.named("OK"), nullptr) << e.P.Err;
  auto occurs = [](const std::string &element) {
    // Cuts out the OCCURS element; the 9 added below is the length of "</OCCURS>". OCCURS_KEY tags
    // cannot be mistaken for it, because the closing bracket is part of both search texts. An
    // entry without the element comes back whole, so that a failure shows it.
    std::string::size_type b = element.find("<OCCURS>");
    std::string::size_type x = element.find("</OCCURS>");
    return b == std::string::npos ? element
                                  : element.substr(b, x + 9 - b);
  };
  // Key items and index names may be unbound: every number is masked.
  auto ref = [](const char *name) {
    return std::string("<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>") +
           name + "</QUALIFIED></DATA_IDENTIFIER>";
  };
  // Unlike masked(), this also replaces a 0, so bound and unbound references look the same.
  auto any = [](const std::string &element) {
    static const std::regex id("<DATA_ID>[0-9]+</DATA_ID>");
    return std::regex_replace(element, id, "<DATA_ID>#</DATA_ID>");
  };
  // A fixed count is written as MAX alone, without a MIN.
  EXPECT_EQ(occurs(entryOf(e.named("O5"))),
            "<OCCURS><MAX><VALUE>5</VALUE></MAX></OCCURS>");
  // Compared without any(): the "#" for N then requires a number other than 0, so the DEPENDING ON
  // item must be bound to its entry.
  EXPECT_EQ(occurs(entryOf(e.named("ODO"))),
            "<OCCURS><MIN><VALUE>1</VALUE></MIN><MAX><VALUE>10</VALUE></MAX>"
            "<DEPENDING_ON>" +
                ref("N") + "</DEPENDING_ON></OCCURS>");
  // The size counts KEY phrases and not names: A and B share the ascending phrase, C has the
  // descending one, which makes 2. The order of the children is KEY, MAX, INDEX, although the
  // count comes first in the source.
  EXPECT_EQ(any(occurs(entryOf(e.named("OK")))),
            "<OCCURS><KEY size=\"2\" name=\"KeyList\"><OCCURS_KEY>"
            "<ORDER_TYPE>ascending</ORDER_TYPE>" +
                ref("A") + ref("B") +
                "</OCCURS_KEY><OCCURS_KEY><ORDER_TYPE>DESCENDING</ORDER_TYPE>" +
                ref("C") + "</OCCURS_KEY></KEY><MAX><VALUE>4</VALUE></MAX>"
                           "<INDEX><INDEX_ENTRY>" +
                ref("I1") + "</INDEX_ENTRY><INDEX_ENTRY>" + ref("I2") +
                "</INDEX_ENTRY></INDEX></OCCURS>");
}

TEST(XmlDataEntry, ValueRangesAndWords) {
  // A THRU range is one VALUE_ENTRY with both MIN and MAX, not two entries.
  Entries e = parseEntries({"01 L PIC X.", "    88 AZ VALUE 'A' THRU 'Z'."});
  ASSERT_NE(e.named("AZ"), nullptr) << e.P.Err;
  std::string az = entryOf(e.named("AZ"));
  EXPECT_NE(az.find("<VALUES><VALUE_ENTRY><MIN><VALUE>'A'</VALUE></MIN>"
                    "<MAX><VALUE>'Z'</VALUE></MAX></VALUE_ENTRY></VALUES>"),
            std::string::npos)
      << az;
  // A value phrase that holds words gives their WORD elements.
  auto *words = new PhraseValue(passtest::loc(3), nullptr,
                                passtest::word("THRU", 3), nullptr,
                                passtest::word("low", 3),
                                passtest::word("high", 3));
  // Mixes the two forms in one range: a literal as the lower bound and a word as the upper one.
  auto *mixed = new PhraseValue(passtest::loc(4), passtest::num("1"),
                                passtest::word("THRU", 4), nullptr, nullptr,
                                passtest::word("TOP", 4));
  // The null between the phrases must be skipped, so three list items give two VALUE_ENTRY
  // elements.
  auto *value = new ClauseValue(passtest::loc(3), passtest::word("VALUE", 3),
                                new PhraseValList{words, nullptr, mixed},
                                nullptr);
  // WORD elements are in upper case, so low is expected as LOW.
  EXPECT_EQ(xmltest::visitAndPrint(value),
            "<VALUES><VALUE_ENTRY><MIN><WORD>LOW</WORD></MIN><MAX><WORD>HIGH"
            "</WORD></MAX></VALUE_ENTRY><VALUE_ENTRY><MIN><VALUE>1</VALUE>"
            "</MIN><MAX><WORD>TOP</WORD></MAX></VALUE_ENTRY></VALUES>");
}

TEST(XmlDataEntry, CharacterType) {
  // The clause with a mode word only. MODE keeps the word as written, unlike the WORD elements of
  // the lists below.
  auto *mode = new ClauseCharacterType(passtest::loc(3));
  mode->setModeType(passtest::word("mode-1", 3));
  EXPECT_EQ(xmltest::visitAndPrint(mode),
            "<CHARACTER_TYPE><MODE>mode-1</MODE></CHARACTER_TYPE>");
  // The clause with two name lists, each followed by its own data name. The second pair is written
  // under the tags that begin with OR_.
  auto *lists = new ClauseCharacterType(passtest::loc(3));
  lists->setMnemonicNameList1(
      new WordList{passtest::word("p1", 3), passtest::word("p2", 3)});
  lists->setDataName1(passtest::ref("D1"));
  lists->setMnemonicNameList2(new WordList{passtest::word("p3", 4)});
  lists->setDataName2(passtest::ref("D2"));
  // Each size attribute counts the words of its own list, 2 and then 1. The data names are built
  // by hand and bound to no entry, so their DATA_ID is 0.
  EXPECT_EQ(xmltest::visitAndPrint(lists),
            "<CHARACTER_TYPE><PRINTING_MODE_NAME size=\"2\" name=\"WordList\">"
            "<WORD>P1</WORD><WORD>P2</WORD></PRINTING_MODE_NAME><DEPENDING_ON>"
            "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>D1</QUALIFIED>"
            "</DATA_IDENTIFIER></DEPENDING_ON><OR_PRINTING_MODE_NAME "
            "size=\"1\" name=\"WordList\"><WORD>P3</WORD>"
            "</OR_PRINTING_MODE_NAME><OR_DEPENDING_ON><DATA_IDENTIFIER>"
            "<DATA_ID>0</DATA_ID><QUALIFIED>D2</QUALIFIED></DATA_IDENTIFIER>"
            "</OR_DEPENDING_ON></CHARACTER_TYPE>");
}

TEST(XmlDataEntry, ExecBlocks) {
  struct {
    // Decides TYPE together with nothing from the text: "EXECSQL" is still SQL, and an SQL INCLUDE
    // has the same TYPE as any other SQL block.
    DataDescType Kind;
    const char *Text, *Element;
  } cases[] = {
      {DESC_EXEC_SQL_INCLUDE, "EXEC SQL INCLUDE SQLCA END-EXEC",
       "<EXEC_STATEMENT><TYPE>SQL</TYPE><CONTENT>INCLUDE SQLCA</CONTENT>"
       "</EXEC_STATEMENT>"},
      {DESC_EXEC_CICS, "EXEC CICS RETURN END-EXEC",
       "<EXEC_STATEMENT><TYPE>CICS</TYPE><CONTENT>RETURN</CONTENT>"
       "</EXEC_STATEMENT>"},
      {DESC_EXEC_SQL, "EXEC SQL",
       "<EXEC_STATEMENT><TYPE>SQL</TYPE><CONTENT>EXEC</CONTENT>"
       "</EXEC_STATEMENT>"},
      {DESC_EXEC_SQL, "EXEC SQL COMMIT ",
       "<EXEC_STATEMENT><TYPE>SQL</TYPE><CONTENT>COMMIT</CONTENT>"
       "</EXEC_STATEMENT>"},
      {DESC_EXEC_SQL, "EXECSQL",
       "<EXEC_STATEMENT><TYPE>SQL</TYPE><CONTENT>EXECSQL</CONTENT>"
       "</EXEC_STATEMENT>"},
  };
  for (const auto &c : cases) {
    ExecData *x = passtest::execData(c.Text, c.Kind);
    x->setSqlStr(c.Text);
    // Passed as the base type, the way entries in a list are held, so the visit has to find the
    // EXEC form by itself. For a complete block CONTENT drops the leading EXEC and its type word
    // as well as END-EXEC.
    EXPECT_EQ(xmltest::visitAndPrint(static_cast<DataDescription *>(x)),
              c.Element)
        << c.Text;
    // Neither child is stamped.
    EXPECT_EQ(xmltest::visitAndPrint(static_cast<DataDescription *>(x), true),
              c.Element)
        << c.Text;
  }
  // Parsed among the entries.
  Entries e = parseEntries(
      {"01 A PIC X.", "    EXEC SQL DECLARE C1 CURSOR FOR SELECT B FROM T",
       "    END-EXEC.", "01 B PIC X."});
  // The EXEC block takes its own place between A and B, so three entries are expected and it is
  // the one at index 1. It is picked by position because named() finds only entries that have a
  // data name.
  ASSERT_EQ(e.List.size(), 3u) << e.P.Err;
  std::string exec = entryOf(e.List[1]);
  // Position 0 means that the element starts with this text. What follows the table name is left
  // open.
  EXPECT_EQ(exec.find("<EXEC_STATEMENT><TYPE>SQL</TYPE><CONTENT>DECLARE C1 "
                      "CURSOR FOR SELECT B FROM T"),
            0u)
      << exec;
}

// Stamps: a role wrapper and its element carry the same stamp, the name is
// stamped by its word, a flag by its clause, a one-phrase KEY list by that
// phrase.
TEST(XmlDataEntry, Stamps) {
  // F supplies a reference, a name and a flag; K supplies a KEY list with a single phrase.
  Entries e = parseEntries({"01 A PIC X(4).", "01 F REDEFINES A PIC 9(4) GLOBAL.",
                            "01 T.", "    05 K OCCURS 3 DESCENDING KEY KX.",
                            "        10 KX PIC X."});
  DataDescription *f = e.named("F");
  ASSERT_NE(f, nullptr) << e.P.Err;
  XMLQmMiner m;
  XMLElement *x = xmltest::childVisit(m, f);
  std::string printed = xmltest::print(x, true);
  // Joins the attributes in document order as "name=value ", with a blank after each one. A null
  // element gives an empty string, so the searches below fail without dereferencing it.
  auto attrs = [](const XMLElement *el) {
    std::string s;
    for (const tinyxml2::XMLAttribute *a = el ? el->FirstAttribute() : nullptr;
         a; a = a->Next())
      s += std::string(a->Name()) + "=" + a->Value() + " ";
    return s;
  };
  // The start of a stamp in the form attrs() gives, with lel directly after lbc. It does not suit
  // the KEY list, whose stamp has lblo and lbco in between; that one is spelled out in full below.
  auto place = [](const Node *n) {
    return "lbl=" + std::to_string(n->getBeginLineNo()) +
           " lbc=" + std::to_string(n->getBeginCharPos()) +
           " lel=" + std::to_string(n->getEndLineNo()) +
           " lec=" + std::to_string(n->getEndCharPos());
  };
  XMLElement *redefines = x->FirstChildElement("REDEFINES");
  ASSERT_NE(redefines, nullptr) << printed;
  EXPECT_EQ(attrs(redefines), attrs(redefines->FirstChildElement()));
  // The stamp is that of the data name after REDEFINES, not of the whole clause. Position 0 means
  // that the attributes begin with it.
  EXPECT_EQ(attrs(redefines).find(place(f->getRedefines()->getData())), 0u)
      << attrs(redefines);
  EXPECT_EQ(attrs(x->FirstChildElement("NAME")).find(place(f->getDataName())),
            0u);
  EXPECT_EQ(attrs(x->FirstChildElement("GLOBAL")).find(place(f->getGlobal())),
            0u);
  // ID has no word of its own in the source, so it takes the place of the whole entry.
  EXPECT_EQ(attrs(x->FirstChildElement("ID")).find(place(f)), 0u);

  DataDescription *k = e.named("K");
  ASSERT_NE(k, nullptr);
  XMLElement *key = xmltest::childVisit(m, k)
                        ->FirstChildElement("OCCURS")
                        ->FirstChildElement("KEY");
  ASSERT_NE(key, nullptr);
  // The source has one KEY phrase, so the first is also the last and gives both ends of the list's
  // stamp.
  Key *phrase = *k->getOccurs()->getKeysBegin();
  // An exact match: size and name come before the stamp, and the blank at the end is the one
  // attrs() puts after every attribute.
  EXPECT_EQ(attrs(key),
            "size=1 name=KeyList lbl=" +
                std::to_string(phrase->getBeginLineNo()) +
                " lbc=" + std::to_string(phrase->getBeginCharPos()) +
                " lblo=" + std::to_string(phrase->getBeginLineNoOrg()) +
                " lbco=" + std::to_string(phrase->getBeginCharPosOrg()) +
                " lel=" + std::to_string(phrase->getEndLineNo()) +
                " lec=" + std::to_string(phrase->getEndCharPos()) +
                " lelo=" + std::to_string(phrase->getEndLineNoOrg()) +
                " leco=" + std::to_string(phrase->getEndCharPosOrg()) + " ");
}

// A clause that the entry writes itself leaves no element when visited on
// its own, and the next entry gets no stray child.
TEST(XmlDataEntry, ClauseVisitedAloneLeavesNoElement) {
  // A has the clauses that are visited alone; B is the entry visited after them, where a stray
  // child would show up.
  Entries e = parseEntries({"01 A PIC X(4) JUSTIFIED RIGHT SYNC.",
                            "01 B PIC 9(4) BINARY."});
  DataDescription *a = e.named("A"), *b = e.named("B");
  ASSERT_TRUE(a && b) << e.P.Err;
  XMLQmMiner m;
  XMLElement *first = xmltest::childVisit(m, a);
  // Taken before any clause is visited, to be compared at the end: a visit that attached something
  // to this element would change its text.
  std::string before = masked(first);
  // Each clause visited straight after an element was returned.
  m.getHandler()->setRetElement(first);
  // The handler still holds the element of A at this point. The visit has to clear it, or a caller
  // would take that old element for the result of the clause.
  m.visit(a->getPicture());
  EXPECT_EQ(m.getHandler()->getRetElement(), nullptr);
  // Set again because the visit before has just cleared it; otherwise the null below would prove
  // nothing.
  m.getHandler()->setRetElement(first);
  m.visit(a->getJustified());
  EXPECT_EQ(m.getHandler()->getRetElement(), nullptr);
  EXPECT_EQ(xmltest::childVisit(m, a->getSynchronized()), nullptr);
  EXPECT_EQ(xmltest::childVisit(m, b->getUsage()), nullptr);
  XMLElement *second = xmltest::childVisit(m, b);
  // Exactly B's own rows, with nothing left over from the clauses visited before it.
  EXPECT_EQ(tags(second), "ID SIZE OFFSET RULE LEVEL NAME PICTURE USAGE");
  EXPECT_EQ(masked(first), before);
  // An entry of another kind leaves no element either.
  m.getHandler()->setRetElement(first);
  // The handler again holds an old element, so the null checked below must come from this visit.
  auto *other = new DataDescription(passtest::loc());
  other->setDescType(DESC_IDMS);
  m.visit(other);
  EXPECT_EQ(m.getHandler()->getRetElement(), nullptr);
}

// Before the passes an entry has no annotation: LEVEL, NAME and the clauses
// only.
TEST(XmlDataEntry, EntryWithoutAnnotation) {
  Entries e = parseEntries({"01 G.", "    05 F PIC 9(3) COMP-3 VALUE 7."});
  SourceUnit *u = e.P.unit();
  ASSERT_NE(u, nullptr) << e.P.Err;
  WorkingSection *ws = u->getDataDivision()->getSectionWork();
  // This list is flat and holds G and F side by side, unlike the ordered list, which
  // parseEntries() follows down from the top-level entries.
  ASSERT_EQ(ws->getWorkSectionSize(), 2);
  DataDescription *f = *std::next(ws->getWorkSectionBegin());
  // A precondition of the check below: the section's own list must give the plain entry, as an
  // annotated one would add ID, SIZE, OFFSET and RULE.
  ASSERT_EQ(f->getExNodeType(), EX_NODE_TYPE_NONE);
  // LEVEL comes first because the four rows of the passes are missing. It is still turned into a
  // number, 05 becoming 5.
  EXPECT_EQ(entryOf(f), "<DATA_DESC_ENTRY><LEVEL>5</LEVEL><NAME>F</NAME>"
                        "<PICTURE>9(3)</PICTURE><USAGE>COMP-3</USAGE><VALUES>"
                        "<VALUE_ENTRY><MIN><VALUE>7</VALUE></MIN>"
                        "</VALUE_ENTRY></VALUES></DATA_DESC_ENTRY>");
  // A level word that is not a number is written as it stands.
  DataDescription *odd = passtest::entry(1, "ODD");
  // Replaces the numeric level with a word that cannot be converted.
  odd->setLevelNum(passtest::word("L1"));
  EXPECT_EQ(entryOf(odd),
            "<DATA_DESC_ENTRY><LEVEL>L1</LEVEL><NAME>ODD</NAME>"
            "</DATA_DESC_ENTRY>");
}

// Numbers: ID then OFFSET 0 stay apart; an unset size is all ones.
TEST(XmlDataEntry, Numbers) {
  // Built by hand, with only the offset set afterwards, so SIZE and RULE show what a new
  // annotation starts with.
  auto *ex = new ExDataDescription(passtest::entry(1, "N", "9"), nullptr,
                                   nullptr);
  ex->setOffSet(0);
  XMLQmMiner m;
  // Cast to the base type, as the entries of a parse are passed to the visitor.
  XMLElement *x = xmltest::childVisit(m, static_cast<DataDescription *>(ex));
  // Compared with the real number, unmasked. This is the place where the value of ID itself is
  // checked, since the other tests replace it with "#".
  EXPECT_EQ(std::string(x->FirstChildElement("ID")->GetText()),
            std::to_string(ex->getID()));
  // The value is 2 to the power of 64 minus 1, so an unset size is printed as an unsigned 64-bit
  // number and not as -1.
  EXPECT_STREQ(x->FirstChildElement("SIZE")->GetText(),
               "18446744073709551615");
  // An offset of 0 is a real value and has to be written, not treated as missing.
  EXPECT_STREQ(x->FirstChildElement("OFFSET")->GetText(), "0");
  EXPECT_STREQ(x->FirstChildElement("RULE")->GetText(), "UNDEFINED");
}

} // namespace
