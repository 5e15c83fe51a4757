// The division elements, the level pre-order of data items, sections and
// paragraphs visited directly, the statement dispatch and the exception
// phrases.
#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

// Writes each data item as <ITEM>name</ITEM> ("EXEC" for an EXEC block), so
// the order of the section's items shows without the entry elements.
class ItemMiner : public XMLQmMiner {
public:
  using XMLQmMiner::visit;
  // Hands the element back through the handler's return slot, which is where the surrounding visit
  // picks it up; a visit that leaves the slot empty adds nothing to its parent. The EXEC test
  // comes before the name test, so an EXEC block is labelled by its kind whether or not it has a
  // name. The using-declaration above is needed because this override would otherwise hide the
  // other visit overloads of the base.
  void visit(DataDescription *d) override {
    XMLElement *e = newElement("ITEM");
    bool exec = d->getDescType() != DESC_NORMAL;
    appendText(e, exec ? "EXEC"
                  : d->getDataName() ? d->getDataName()->getWordData()
                                     : "FILLER");
    Handler->setRetElement(e);
  }
};

// Nesting by level number does not become nesting in the XML. A (05) is followed by its children
// A1 and A2 (10) and then by B, all as siblings under the section. The EXEC block keeps its place
// in the source between B and S, and the 88 level X-ON follows the 77 item it belongs to.
TEST(XmlDivisions, DataItemsComeFlatInLevelPreOrder) {
  xmltest::Parsed p = xmltest::parse(xmltest::program(
      {"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 R.", "   05 A.",
       "      10 A1 PIC X.", "      10 A2 PIC X.", "   05 B PIC X.",
       "    EXEC SQL DECLARE C CURSOR FOR SELECT X FROM T END-EXEC.",
       "01 S PIC X.", "77 X PIC 9.", "   88 X-ON VALUE 1.",
       "PROCEDURE DIVISION.", "    STOP RUN."}));
  // Fatal checks, because the lines below follow pointers into the tree and a failed parse might
  // leave none; the error text is printed along with the failure.
  ASSERT_EQ(p.Result, 0) << p.Err;
  ASSERT_EQ(p.Passes, 0) << p.Err;
  ItemMiner m;
  EXPECT_EQ(xmltest::print(
                xmltest::childVisit(m, p.unit()->getDataDivision())),
            "<DATA_DIVISION><WORKING_STORAGE_SECTION><ITEM>R</ITEM>"
            "<ITEM>A</ITEM><ITEM>A1</ITEM><ITEM>A2</ITEM><ITEM>B</ITEM>"
            "<ITEM>EXEC</ITEM><ITEM>S</ITEM><ITEM>X</ITEM><ITEM>X-ON</ITEM>"
            "</WORKING_STORAGE_SECTION></DATA_DIVISION>");
}

TEST(XmlDivisions, FileDescriptionsStandInFileEntries) {
  // A stand-in element for each file description.
  class FileMiner : public XMLQmMiner {
  public:
    using XMLQmMiner::visit;
    // The node is left unnamed because the method takes no location from it. The stamped print
    // below still finds one on FILE_DESC, so the stamping happens outside this method.
    void visit(FileDescription *) override {
      Handler->setRetElement(newElement("FILE_DESC"));
    }
  } m;
  xmltest::Parsed p = xmltest::parse(xmltest::program(
      {"ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
       "    SELECT F1 ASSIGN TO \"F1\".", "    SELECT F2 ASSIGN TO \"F2\".",
       "DATA DIVISION.", "FILE SECTION.", "FD F1. 01 R1 PIC X.",
       "FD F2. 01 R2 PIC X.", "PROCEDURE DIVISION.", "    STOP RUN."}));
  ASSERT_EQ(p.Passes, 0) << p.Err;
  FileSection *fs = p.unit()->getDataDivision()->getSectionFile();
  EXPECT_EQ(xmltest::print(xmltest::childVisit(m, fs)),
            "<FILE_SECTION><FILE_ENTRY><FILE_DESC/></FILE_ENTRY>"
            "<FILE_ENTRY><FILE_DESC/></FILE_ENTRY></FILE_SECTION>");
  // A holder and its element carry the location of the description.
  std::string stamped = xmltest::print(xmltest::childVisit(m, fs), true);
  EXPECT_NE(stamped.find("<FILE_ENTRY lbl=\"10\" lbc=\"8\""), std::string::npos)
      << stamped;
  EXPECT_NE(stamped.find("<FILE_DESC lbl=\"10\" lbc=\"8\""), std::string::npos)
      << stamped;
}

// Sections and paragraphs visited directly: NAME upper-cased as an
// attribute, a paragraph's name as written in "NAME", then the statements.
TEST(XmlDivisions, SectionAndParagraphVisitedDirectly) {
  // CONTINUE comes before any paragraph and is therefore a direct child of SECTION. EXIT and
  // GOBACK are two sentences of p-two, yet both end up side by side in the one PARAGRAPH element.
  xmltest::Parsed p = xmltest::parse(xmltest::program(
      {"PROCEDURE DIVISION.", "s1 SECTION.", "    CONTINUE.", "p-two.",
       "    EXIT.", "    GOBACK."}));
  ASSERT_EQ(p.Result, 0) << p.Err;
  ProcedureDivision *proc = p.unit()->getProcDiv();
  // Fatal, because the next line dereferences the first section and an empty list would have none.
  ASSERT_EQ(proc->getSectSize(), 1u);
  Section *s = *proc->getSectBegin();
  EXPECT_EQ(xmltest::visitAndPrint(s),
            "<SECTION NAME=\"S1\"><CONTINUE_STATEMENT/>"
            "<PARAGRAPH NAME=\"P-TWO\"><NAME>p-two</NAME><EXIT_STATEMENT/>"
            "<GOBACK_STATEMENT/></PARAGRAPH></SECTION>");
  // The sentence has no element of its own.
  XMLQmMiner m;
  // Takes the section's own first sentence, the one with CONTINUE. A null result here does not
  // mean that its statements are lost: the print above shows CONTINUE_STATEMENT when the whole
  // section is visited.
  EXPECT_EQ(xmltest::childVisit(m, *s->getSentBegin()), nullptr);
}

// Kinds without a visit write nothing and leave the slot empty; an OS/VS
// statement is one empty element.
TEST(XmlDivisions, StatementDispatchOfKindsWithoutVisit) {
  // The kinds are given as raw enum values, so renumbering StatementType changes which kinds this
  // loop covers. Each is set on a plain Statement node, which is enough because no member of a
  // concrete statement class is expected to be read.
  for (int kind : {0, 12, 15, 40, 47, 49, 54, 59, 60, 61, 62, 63}) {
    auto *s = new Statement(passtest::loc(), static_cast<StatementType>(kind));
    // A new visitor for each kind keeps an element left by one round from being seen in the next.
    XMLQmMiner m;
    EXPECT_EQ(xmltest::childVisit(m, s), nullptr) << kind;
    // Checks the slot as well as the return value, since an element left there could be picked up
    // by a later visit.
    EXPECT_EQ(m.getHandler()->getRetElement(), nullptr) << kind;
  }
  auto *osvs = new Statement(passtest::loc(), STMT_CLASSIC);
  EXPECT_EQ(xmltest::visitAndPrint(osvs), "<OSVS_COBOL_STATEMENT/>");
  Word *w = passtest::word("NEXT");
  // The cast makes the static type Statement *, so the element name has to come from the node's
  // own kind and not from the overload that the argument type would select.
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(
                new NextSentenceStatement(passtest::loc(), w, w))),
            "<NEXT_SENTENCE_STATEMENT/>");
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Statement *>(
                new ExitPerformStatement(passtest::loc(), w, w, nullptr))),
            "<EXIT_PERFORM_STATEMENT/>");
}

ExceptionHandler *handler(ExceptionType type, bool negate,
                          std::initializer_list<Statement *> statements) {
  auto *h = new ExceptionHandler(passtest::loc(4, 20), type,
                                 new StmtList(statements), nullptr);
  h->setIsNegate(negate);
  return h;
}

// Runs the six kinds plain and negated, twelve phrases in all. NOT_ is put in front of the whole
// word, so EXCEPTION_END gives AT_END and, negated, NOT_AT_END.
TEST(XmlDivisions, ExceptionPhraseWords) {
  struct {
    ExceptionType Type;
    const char *Word;
  } cases[] = {{EXCEPTION_ON, "ON_EXCEPTION"},
               {EXCEPTION_SIZE, "ON_SIZE_ERROR"},
               {EXCEPTION_END, "AT_END"},
               {EXCEPTION_INVALIDKEY, "INVALID_KEY"},
               {EXCEPTION_OVERFLOW, "ON_OVERFLOW"},
               {EXCEPTION_ENDOFPAGE, "AT_END_OF_PAGE"}};
  Word *w = passtest::word("CONTINUE", 5);
  for (const auto &c : cases)
    for (bool negate : {false, true}) {
      // The explicit std::string is needed: without it both operands of the first plus would be
      // character pointers, which cannot be added.
      std::string word = std::string(negate ? "NOT_" : "") + c.Word;
      EXPECT_EQ(xmltest::visitAndPrint(handler(
                    c.Type, negate,
                    {new ContinueStatement(passtest::loc(5, 12), w)})),
                "<EXCEPTION><TYPE>" + word +
                    "</TYPE><CONTINUE_STATEMENT/></EXCEPTION>");
    }
  // TYPE and each statement carry their own locations.
  std::string stamped = xmltest::visitAndPrint(
      handler(EXCEPTION_END, false,
              {new ContinueStatement(passtest::loc(5, 12), w)}),
      true);
  // TYPE has no node of its own and takes the start of the phrase, 4.20, while the statement below
  // keeps its own 5.12.
  EXPECT_NE(stamped.find("<TYPE lbl=\"4\" lbc=\"20\""), std::string::npos)
      << stamped;
  EXPECT_NE(stamped.find("<CONTINUE_STATEMENT lbl=\"5\" lbc=\"12\""),
            std::string::npos)
      << stamped;
}

// Without a kind there is no word to negate, so TYPE is written but stays empty, with no NOT_ in
// it. The null entry and the error placeholder are both skipped without ending the loop, as the
// second CONTINUE after them shows.
TEST(XmlDivisions, ExceptionPhraseOfNoKindOrOnlyErrorPlaceholder) {
  Word *w = passtest::word("CONTINUE");
  EXPECT_EQ(xmltest::visitAndPrint(handler(
                EXCEPTION_NONE, true,
                {new ContinueStatement(passtest::loc(), w), nullptr,
                 new Statement(passtest::loc(), STMT_ERR_RECOV),
                 new ContinueStatement(passtest::loc(), w)})),
            "<EXCEPTION><TYPE></TYPE><CONTINUE_STATEMENT/>"
            "<CONTINUE_STATEMENT/></EXCEPTION>");
  // With the placeholder as the sole statement, the phrase still writes its element and TYPE.
  EXPECT_EQ(xmltest::visitAndPrint(handler(
                EXCEPTION_SIZE, false,
                {new Statement(passtest::loc(), STMT_ERR_RECOV)})),
            "<EXCEPTION><TYPE>ON_SIZE_ERROR</TYPE></EXCEPTION>");
}

// A rounded operand is its operand's element; without one, nothing.
TEST(XmlDivisions, RoundedOperandWithoutOperandWritesNothing) {
  // The ROUNDED word is present but does not lead to an element of its own.
  auto *r = new RoundedExpression(passtest::loc(), nullptr,
                                  passtest::word("ROUNDED"));
  XMLQmMiner m;
  EXPECT_EQ(xmltest::childVisit(m, r), nullptr);
}

} // namespace
