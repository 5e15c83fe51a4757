// The configuration section: SOURCE-COMPUTER, OBJECT-COMPUTER and
// SPECIAL-NAMES with their clauses, each written by a child visit of the
// parsed section.
#include <gtest/gtest.h>

#include "EnvMiner.h"
#include "TreeBuilder.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

// The configuration section of a program whose environment division holds
// the lines.
ConfigurationSection *config(const std::vector<std::string> &lines,
                             const xmltest::Options &options = {}) {
  std::vector<std::string> all = {"ENVIRONMENT DIVISION.",
                                  "CONFIGURATION SECTION."};
  all.insert(all.end(), lines.begin(), lines.end());
  xmltest::Parsed p = xmltest::parse(xmltest::program(all), options);
  // Not a fatal check, because the ASSERT macros of googletest return without a value and cannot
  // be used in a function that returns one. The null test below covers a parse that gave no tree.
  EXPECT_EQ(p.Result, 0) << p.Err;
  SourceUnit *unit = p.unit();
  if (!unit || !unit->getEnvironmentDivision())
    return nullptr;
  return unit->getEnvironmentDivision()->getConfigurationSection();
}

// Parses the lines anew on each call and prints the section. Without a section it gives a text
// that matches no expected XML, so the comparison fails with a readable message and no null
// pointer is followed.
std::string printed(const std::vector<std::string> &lines,
                    bool withLoc = false,
                    const xmltest::Options &options = {}) {
  ConfigurationSection *c = config(lines, options);
  return c ? xmltest::envPrint(c, withLoc) : "(no section)";
}

// The golden subtree of both computer paragraphs: the source computer's
// name upper-cased, the object computer's as written, the memory unit
// before the size.
// The element of the parsed section, built by the given visitor.
XMLElement *visited(xmltest::EnvMiner &m, const std::vector<std::string> &lines) {
  // The visitor belongs to the caller, so it is still alive while the caller walks the element it
  // built. The lines are parsed with the default options, so a clause that needs an option
  // switched on, such as the Fujitsu one below, has to go through config() or printed(). Null
  // means that there was no section or no element.
  ConfigurationSection *c = config(lines);
  return c ? xmltest::childVisit(m, c) : nullptr;
}

// Covers every clause of both paragraphs twice: first the plain text of the whole subtree, then
// the location of each element. The same name linux-pc is used in both paragraphs to show that
// just the source computer's is upper-cased.
TEST(XmlEnvConfig, ComputerParagraphs) {
  // Indentation matters here, since the locations below are counted from it: text at the start of
  // a string is in column 8, and four leading blanks move it to column 12.
  std::vector<std::string> lines = {
      "SOURCE-COMPUTER. linux-pc WITH DEBUGGING MODE.",
      "OBJECT-COMPUTER. linux-pc MEMORY SIZE 8 WORDS",
      "    PROGRAM COLLATING SEQUENCE IS EBCDIC",
      "    SEGMENT-LIMIT IS 40."};
  EXPECT_EQ(printed(lines),
            "<CONFIGURATION_SECTION><SOURCE_COMPUTER><NAME>LINUX-PC</NAME>"
            "<DEBUGGING_MODE>TRUE</DEBUGGING_MODE></SOURCE_COMPUTER>"
            "<OBJECT_COMPUTER><NAME>linux-pc</NAME>"
            "<MEMORY><TYPE>WORDS</TYPE><VALUE>8</VALUE></MEMORY>"
            "<COLLATING_SEQUENCE><Sequence>EBCDIC</Sequence>"
            "</COLLATING_SEQUENCE><SEGMENT><VALUE>40</VALUE></SEGMENT>"
            "</OBJECT_COMPUTER></CONFIGURATION_SECTION>");

  // Each element carries the location of its own node.
  xmltest::EnvMiner m;
  XMLElement *e = visited(m, lines);
  ASSERT_NE(e, nullptr);
  // Gives the span as begin line.column-end line.column. A null element yields a text that equals
  // no span, so a missing child shows as a failed comparison. An element that exists must carry
  // all four attributes, because the result of Attribute() goes into a string unchecked.
  auto at = [](const XMLElement *x) {
    if (!x)
      return std::string("(none)");
    return std::string(x->Attribute("lbl")) + "." + x->Attribute("lbc") +
           "-" + x->Attribute("lel") + "." + x->Attribute("lec");
  };
  const XMLElement *src = e->FirstChildElement("SOURCE_COMPUTER");
  const XMLElement *obj = e->FirstChildElement("OBJECT_COMPUTER");
  // Fatal, because both pointers are followed to their children below.
  ASSERT_TRUE(src && obj);
  // The end column is the one after the last character, and the paragraph includes its period.
  // SOURCE-COMPUTER. fills columns 8 to 23, the name 25 to 32, and the closing period stands in
  // column 53, giving an end of 54.
  EXPECT_EQ(at(src), "5.8-5.54");
  EXPECT_EQ(at(src->FirstChildElement("NAME")), "5.25-5.33");
  // Covers the word DEBUGGING alone, columns 39 to 47; neither WITH before it nor MODE after it is
  // part of the span.
  EXPECT_EQ(at(src->FirstChildElement("DEBUGGING_MODE")), "5.39-5.48");
  EXPECT_EQ(at(obj), "6.8-8.32");
  const XMLElement *memory = obj->FirstChildElement("MEMORY");
  // The clause runs from MEMORY to the end of WORDS. Its children appear in the other order than
  // in the source: TYPE starts in column 48 and VALUE in column 46.
  EXPECT_EQ(at(memory), "6.34-6.53");
  EXPECT_EQ(at(memory->FirstChildElement("TYPE")), "6.48-6.53");
  EXPECT_EQ(at(memory->FirstChildElement("VALUE")), "6.46-6.47");
  const XMLElement *sequence = obj->FirstChildElement("COLLATING_SEQUENCE");
  EXPECT_EQ(at(sequence), "7.12-7.48");
  EXPECT_EQ(at(sequence->FirstChildElement("Sequence")), "7.42-7.48");
  const XMLElement *segment = obj->FirstChildElement("SEGMENT");
  // The clause ends at 31, just after 40, without the period. The period is counted in the
  // paragraph, whose end is 8.32.
  EXPECT_EQ(at(segment), "8.12-8.31");
  EXPECT_EQ(at(segment->FirstChildElement("VALUE")), "8.29-8.31");
}

// Absent paragraphs, names and clauses leave out exactly their element.
TEST(XmlEnvConfig, AbsentPartsAreLeftOut) {
  // The empty list leaves the bare section header. A paragraph header without a body still gives
  // its element, unlike a paragraph that is not there at all. Clauses are independent of each
  // other: SEGMENT appears without COLLATING_SEQUENCE and the reverse. The memory unit and the
  // sequence name keep their lower case.
  struct {
    std::vector<std::string> Lines;
    const char *Want;
  } cases[] = {
      {{}, "<CONFIGURATION_SECTION/>"},
      {{"SOURCE-COMPUTER."},
       "<CONFIGURATION_SECTION><SOURCE_COMPUTER/></CONFIGURATION_SECTION>"},
      {{"SOURCE-COMPUTER. ibm-370.", "OBJECT-COMPUTER. ibm-370."},
       "<CONFIGURATION_SECTION><SOURCE_COMPUTER><NAME>IBM-370</NAME>"
       "</SOURCE_COMPUTER><OBJECT_COMPUTER><NAME>ibm-370</NAME>"
       "</OBJECT_COMPUTER></CONFIGURATION_SECTION>"},
      {{"OBJECT-COMPUTER. X memory 100 modules", "    SEGMENT-LIMIT 10."},
       "<CONFIGURATION_SECTION><OBJECT_COMPUTER><NAME>X</NAME><MEMORY>"
       "<TYPE>modules</TYPE><VALUE>100</VALUE></MEMORY><SEGMENT>"
       "<VALUE>10</VALUE></SEGMENT></OBJECT_COMPUTER></CONFIGURATION_SECTION>"},
      {{"OBJECT-COMPUTER. X PROGRAM COLLATING SEQUENCE IS my-seq."},
       "<CONFIGURATION_SECTION><OBJECT_COMPUTER><NAME>X</NAME>"
       "<COLLATING_SEQUENCE><Sequence>my-seq</Sequence>"
       "</COLLATING_SEQUENCE></OBJECT_COMPUTER></CONFIGURATION_SECTION>"},
      {{"SPECIAL-NAMES."},
       "<CONFIGURATION_SECTION><SPECIAL_NAMES/></CONFIGURATION_SECTION>"},
  };
  // The label for a failure is the first line of the case, so the empty case needs a branch of its
  // own to avoid reading an element that does not exist.
  for (const auto &c : cases)
    EXPECT_EQ(printed(c.Lines), c.Want)
        << (c.Lines.empty() ? "" : c.Lines[0]);
}

// Clause kinds come out in fixed order whatever the source order, the
// decimal-point flag last; SYMBOLIC CONSTANT (a Fujitsu clause) writes
// nothing.
TEST(XmlEnvConfig, SpecialNamesKindByKind) {
  // The source order is far from the written one: currency, class, alphabet, environment name and
  // symbolic characters come out as environment name, alphabet, symbolic characters, class and
  // currency. A writer that simply followed the source would fail here.
  std::vector<std::string> lines = {
      "SPECIAL-NAMES.",
      "    CURRENCY SIGN IS \"$\"",
      "    CLASS HEXA IS \"0\" THRU \"9\"",
      "    ALPHABET ALPHA IS STANDARD-1",
      "    UPSI-0 IS SW0",
      "    SYMBOLIC CHARACTERS BEL IS 8",
      "    SYMBOLIC CONSTANT MAXV IS 10",
      "    DECIMAL-POINT IS COMMA."};
  // SYMBOLIC CONSTANT is parsed with this option on; the other clauses are also tested without it
  // further down.
  xmltest::Options fujitsu;
  fujitsu.Fujitsu = true;
  EXPECT_EQ(printed(lines, false, fujitsu),
            "<CONFIGURATION_SECTION><SPECIAL_NAMES>"
            "<ENVIRONMENT_NAME_ENTRY><ENVIRONMENT_NAME>UPSI-0</ENVIRONMENT_NAME>"
            "<MNEMONIC_NAME>SW0</MNEMONIC_NAME></ENVIRONMENT_NAME_ENTRY>"
            "<ALPHABET_ENTRY><TYPE>STANDARD-1</TYPE>"
            "<ALPHABET_NAME>ALPHA</ALPHABET_NAME></ALPHABET_ENTRY>"
            "<SYMBOLIC_NAME><SYMBOLIC_DEF><CHARACTER>BEL</CHARACTER>"
            "<VALUE>8</VALUE></SYMBOLIC_DEF></SYMBOLIC_NAME>"
            "<CLASS_NAME_ENTRY><CLASS_SCOPE><CLASS_FROM><VALUE>\"0\"</VALUE>"
            "</CLASS_FROM><CLASS_THRU><VALUE>\"9\"</VALUE></CLASS_THRU>"
            "</CLASS_SCOPE><NAME>HEXA</NAME></CLASS_NAME_ENTRY>"
            "<CURRENCY_ENTRY><SYMBOL><VALUE>\"$\"</VALUE></SYMBOL>"
            "</CURRENCY_ENTRY><DECIMAL_POINT_COMMA>TRUE</DECIMAL_POINT_COMMA>"
            "</SPECIAL_NAMES></CONFIGURATION_SECTION>");
  ConfigurationSection *c = config(lines, fujitsu);
  ASSERT_NE(c, nullptr);
  // Proves that the constant did reach the tree. Without this check, its absence from the XML
  // could just as well mean that the parser had dropped the clause.
  EXPECT_EQ(c->getSpecialNames()->getSymbolicConstantListSize(), 1);
  // The flag carries the location of the clause.
  std::string withLoc = printed({"SPECIAL-NAMES. DECIMAL-POINT IS COMMA."},
                                true);
  // SPECIAL-NAMES. fills columns 8 to 21, so the clause starts at 23. COMMA ends in column 44,
  // which gives the end 45; the period is not included.
  EXPECT_NE(withLoc.find("<DECIMAL_POINT_COMMA lbl=\"5\" lbc=\"23\" lel=\"5\" "
                         "lec=\"45\""),
            std::string::npos)
      << withLoc;
}

// A single literal is the range from it through it (a second element of
// the same literal, at its location); ALSO literals go straight under
// "SCOPE"; a literal alphabet has no TYPE.
TEST(XmlEnvConfig, AlphabetRanges) {
  // Two ranges in one clause. The first has both ends, A through Z. The second has the single
  // literal 0, which becomes FROM 0 and THRU 0, followed by the ALSO literals 1 and 2 as bare
  // VALUE elements beside them.
  std::vector<std::string> lines = {
      "SPECIAL-NAMES.",
      "    ALPHABET X IS \"A\" THRU \"Z\", \"0\" ALSO \"1\" ALSO \"2\"."};
  EXPECT_EQ(printed(lines),
            "<CONFIGURATION_SECTION><SPECIAL_NAMES><ALPHABET_ENTRY>"
            "<SCOPE><FROM><VALUE>\"A\"</VALUE></FROM>"
            "<THRU><VALUE>\"Z\"</VALUE></THRU></SCOPE>"
            "<SCOPE><FROM><VALUE>\"0\"</VALUE></FROM>"
            "<THRU><VALUE>\"0\"</VALUE></THRU>"
            "<VALUE>\"1\"</VALUE><VALUE>\"2\"</VALUE></SCOPE>"
            "<ALPHABET_NAME>X</ALPHABET_NAME></ALPHABET_ENTRY>"
            "</SPECIAL_NAMES></CONFIGURATION_SECTION>");
  xmltest::EnvMiner m;
  XMLElement *e = visited(m, lines);
  ASSERT_NE(e, nullptr);
  // The last SCOPE is the one of the single literal; the first, A through Z, has two different
  // literals and would not show the doubling.
  const XMLElement *second = e->FirstChildElement("SPECIAL_NAMES")
                                 ->FirstChildElement("ALPHABET_ENTRY")
                                 ->LastChildElement("SCOPE");
  const XMLElement *from = second->FirstChildElement("FROM");
  const XMLElement *thru = second->FirstChildElement("THRU");
  // Equal start and end columns show that THRU is stamped from the literal of FROM, as there is no
  // second literal in the source to take a location from.
  EXPECT_STREQ(thru->Attribute("lbc"), from->Attribute("lbc"));
  EXPECT_STREQ(thru->Attribute("lec"), from->Attribute("lec"));
  // The two VALUE elements must be separate objects, because a tinyxml2 node has one parent:
  // inserting the same element under THRU would take it away from FROM.
  EXPECT_NE(from->FirstChildElement("VALUE"), thru->FirstChildElement("VALUE"));

  // A named alphabet is the opposite case: it has a TYPE, in the case of the source, and no SCOPE.
  EXPECT_EQ(printed({"SPECIAL-NAMES. alphabet mine is native."}),
            "<CONFIGURATION_SECTION><SPECIAL_NAMES><ALPHABET_ENTRY>"
            "<TYPE>native</TYPE><ALPHABET_NAME>mine</ALPHABET_NAME>"
            "</ALPHABET_ENTRY></SPECIAL_NAMES></CONFIGURATION_SECTION>");
}

// Symbolic characters, classes, currency signs and environment names, each
// with its words as written.
TEST(XmlEnvConfig, SpecialNamesClauses) {
  // Grouping of symbolic characters follows the source: BEL IS 8 TAB IS 10 gives two SYMBOLIC_DEF
  // elements with a pair each, while c-a c-b ARE 66 67 gives one that holds both names and then
  // both values. The reader must match them by position. For an environment name, MNEMONIC_NAME is
  // left out when the clause has just its ON and OFF conditions.
  struct {
    const char *Clause, *Want;
  } cases[] = {
      {"SYMBOLIC CHARACTERS BEL IS 8 TAB IS 10",
       "<SYMBOLIC_NAME><SYMBOLIC_DEF><CHARACTER>BEL</CHARACTER>"
       "<VALUE>8</VALUE></SYMBOLIC_DEF><SYMBOLIC_DEF><CHARACTER>TAB"
       "</CHARACTER><VALUE>10</VALUE></SYMBOLIC_DEF></SYMBOLIC_NAME>"},
      // Names first, then positions; the IN alphabet writes nothing.
      {"SYMBOLIC CHARACTERS c-a c-b ARE 66 67 IN ALPHA",
       "<SYMBOLIC_NAME><SYMBOLIC_DEF><CHARACTER>c-a</CHARACTER>"
       "<CHARACTER>c-b</CHARACTER><VALUE>66</VALUE><VALUE>67</VALUE>"
       "</SYMBOLIC_DEF></SYMBOLIC_NAME>"},
      // A one-literal item has no CLASS_THRU.
      {"CLASS digit IS \"0\" THRU \"9\" \"X\"",
       "<CLASS_NAME_ENTRY><CLASS_SCOPE><CLASS_FROM><VALUE>\"0\"</VALUE>"
       "</CLASS_FROM><CLASS_THRU><VALUE>\"9\"</VALUE></CLASS_THRU>"
       "</CLASS_SCOPE><CLASS_SCOPE><CLASS_FROM><VALUE>\"X\"</VALUE>"
       "</CLASS_FROM></CLASS_SCOPE><NAME>digit</NAME></CLASS_NAME_ENTRY>"},
      {"CURRENCY SIGN IS \"$\"",
       "<CURRENCY_ENTRY><SYMBOL><VALUE>\"$\"</VALUE></SYMBOL>"
       "</CURRENCY_ENTRY>"},
      {"CURRENCY SIGN IS \"EUR\" WITH PICTURE SYMBOL \"E\"",
       "<CURRENCY_ENTRY><SYMBOL><VALUE>\"EUR\"</VALUE></SYMBOL><PIC_SYMBOL>"
       "<VALUE>\"E\"</VALUE></PIC_SYMBOL></CURRENCY_ENTRY>"},
      {"UPSI-0 ON STATUS IS u-on OFF STATUS IS u-off",
       "<ENVIRONMENT_NAME_ENTRY><ENVIRONMENT_NAME>UPSI-0</ENVIRONMENT_NAME>"
       "<ON>u-on</ON><OFF>u-off</OFF></ENVIRONMENT_NAME_ENTRY>"},
      // OFF before ON in the source: still ON first.
      {"UPSI-1 IS sw1 OFF IS sw1-off ON IS sw1-on",
       "<ENVIRONMENT_NAME_ENTRY><ENVIRONMENT_NAME>UPSI-1</ENVIRONMENT_NAME>"
       "<MNEMONIC_NAME>sw1</MNEMONIC_NAME><ON>sw1-on</ON><OFF>sw1-off</OFF>"
       "</ENVIRONMENT_NAME_ENTRY>"},
  };
  // Each case is one clause without indentation or period, both of which are added here, and the
  // expected text leaves out the section and paragraph elements around it.
  for (const auto &c : cases)
    EXPECT_EQ(printed({"SPECIAL-NAMES.", std::string("    ") + c.Clause + "."}),
              std::string("<CONFIGURATION_SECTION><SPECIAL_NAMES>") + c.Want +
                  "</SPECIAL_NAMES></CONFIGURATION_SECTION>")
        << c.Clause;
}

// Null list items and absent literals are skipped without a trace.
TEST(XmlEnvConfig, NullItemsAreSkipped) {
  Node *at = passtest::loc(3, 12);
  // Three entries, of which one leaves an element: the null one and the one without a literal
  // vanish, and the literal 7 becomes the single VALUE after THRU.
  auto *also = new AlphaAlsoList{nullptr, new PhrsAlphabetAlso(at, nullptr, nullptr),
                                 new PhrsAlphabetAlso(at, nullptr, passtest::num("7"))};
  // A range with no upper literal, so the 5 is written under both FROM and THRU.
  auto *range = new PhrsAlphabetThru(at, passtest::num("5"), also, nullptr, nullptr);
  auto *alphabet = new ClauseAlphabet(at, passtest::word("AL"), nullptr, nullptr,
                                      new AlphaThruList{nullptr, range}, nullptr);
  // The list exists but has nothing usable in it. The clause still writes its element, seen below
  // as an empty SYMBOLIC_NAME.
  auto *symbolic = new ClauseSymbolic(
      at, new PhrsSymbolicList{nullptr}, nullptr, nullptr, nullptr, nullptr);
  // Covers three ways in which a clause kind can be absent: a null list, an empty list as for the
  // classes, and a list with just a null item as for the environment names. None of them writes
  // anything. The alphabet list also has its null item first, so the loop has to go on to the real
  // clause after it.
  auto *names = new ParaSpecialNames(
      at, nullptr, nullptr, nullptr, new ClauseEnvNameList{nullptr},
      new ClauseAlphabetList{nullptr, alphabet}, new ClauseSymbolicList{symbolic},
      nullptr, new ClauseClassList{}, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::envPrint(names),
            "<SPECIAL_NAMES><ALPHABET_ENTRY><SCOPE><FROM><VALUE>5</VALUE>"
            "</FROM><THRU><VALUE>5</VALUE></THRU><VALUE>7</VALUE></SCOPE>"
            "<ALPHABET_NAME>AL</ALPHABET_NAME></ALPHABET_ENTRY><SYMBOLIC_NAME/>"
            "</SPECIAL_NAMES>");
}

} // namespace
