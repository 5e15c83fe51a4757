// INSPECT, the XML statements, EXEC blocks and the report writer
// statements: the stamps and the phrase combinations that the fixtures do
// not reach, the reduction of an EXEC block's text, and the stop on a
// statement kind that is no EXEC block.
#include <gtest/gtest.h>

#include "OperandHarness.h"

using namespace tarpan;
using operand::child;
using operand::place;
using tinyxml2::XMLElement;

namespace {

// Two nested elements carry the name CONVERTING: the role under the statement and the phrase
// element inside it. Neither may take a stamp of the whole statement; both must show the place of
// the phrase node.
TEST(XmlTextStatements, ConvertingRoleAndElementShareThePhraseStamp) {
  operand::Snippet s = operand::parseStatement({"INSPECT X CONVERTING "
                                                "\"ab\" to \"AB\"."});
  // This has to be an assertion that ends the test, because the lines below use the statement
  // pointer without a further check.
  ASSERT_TRUE(s.First) << s.P.Err;
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, s.First);
  // The cast is not checked at run time. It holds only because the parsed text starts with
  // INSPECT, so a change to the snippet must keep that statement first.
  auto *inspect = static_cast<InspectStatement *>(s.First);
  XMLElement *role = child(e, "CONVERTING");
  EXPECT_EQ(place(role), place(inspect->getConverting()));
  EXPECT_EQ(place(child(role, "CONVERTING")), place(inspect->getConverting()));
  // The TO keyword written in lower case is an upper-case WORD with its own
  // stamp.
  XMLElement *to = child(child(role, "CONVERTING"), "WORD");
  ASSERT_TRUE(to) << xmltest::print(e);
  EXPECT_STREQ(to->GetText(), "TO");
  EXPECT_EQ(place(to), place(inspect->getConverting()->getToWord()));
}

// The text of a block as the parse tree keeps it, and its CONTENT.
TEST(XmlTextStatements, ExecContentIsTheTextBetweenTheKeywords) {
  // Kind alone decides the expected TYPE, while Text is reduced to the expected CONTENT. In the
  // SQLX row the leading EXEC goes, but SQLX and END-EXECS stay, and TYPE is still SQL because the
  // kind says so. For the include kind the word INCLUDE is dropped as well. Line breaks and tabs
  // count as blanks between keywords, letter case does not matter, and a block without its closing
  // keyword still yields its text.
  struct {
    StatementType Kind;
    const char *Text, *Type, *Content;
  } cases[] = {
      {STMT_EXEC_SQL_INCLUDE, "EXEC SQL INCLUDE SQLCA END-EXEC", "SQL",
       "SQLCA"},
      {STMT_EXEC_SQL_INCLUDE, "exec sql\n       include   MEMB\n  end-exec",
       "SQL", "MEMB"},
      {STMT_EXEC_SQL, "EXEC SQL END-EXEC", "SQL", ""},
      // Only whole words go: SQLX is not the keyword, nor is END-EXECS.
      {STMT_EXEC_SQL, "EXEC SQLX COMMIT END-EXECS", "SQL",
       "SQLX COMMIT END-EXECS"},
      // A host variable holding the keyword's letters stays.
      {STMT_EXEC_SQL, "EXEC\tSQL FETCH C INTO :SQL-V\tEND-EXEC", "SQL",
       "FETCH C INTO :SQL-V"},
      {STMT_EXEC_CICS, "  Exec Cics SEND MAP('M1') End-Exec  ", "CICS",
       "SEND MAP('M1')"},
      {STMT_EXEC_CICS, "EXEC CICS RETURN", "CICS", "RETURN"},
  };
  for (const auto &c : cases) {
    auto *exec = new ExecStatement(passtest::loc(3, 12), c.Kind);
    exec->setSqlStr(c.Text);
    // With empty content the expected text is an opening and a closing CONTENT tag side by side,
    // not the self-closing form. The block's text is added to the failure message, since the rows
    // share this one check.
    EXPECT_EQ(xmltest::visitAndPrint(exec),
              std::string("<EXEC_STATEMENT><TYPE>") + c.Type +
                  "</TYPE><CONTENT>" + c.Content +
                  "</CONTENT></EXEC_STATEMENT>")
        << c.Text;
  }
}

// Each clause is set without the partners it usually comes with, to pin down what is exported when
// only part of a phrase is present.
TEST(XmlTextStatements, XmlPhrasesThatStandAlone) {
  auto *gen = new XMLGenerateStatement(passtest::loc(3, 12));
  // A count clause that holds no identifier leaves no trace: the expected output below goes
  // straight from the statement to the prefix.
  gen->setCountClause(new ClauseXMLCount(passtest::loc(3, 20)));
  auto *space = new ClauseXMLNameSpace(passtest::loc(3, 30));
  space->setPrefixExpr(passtest::num("1"));
  gen->setNameSpaceClause(space);
  EXPECT_EQ(xmltest::visitAndPrint(gen),
            "<XML_GENERATE_STATEMENT><NAMESPACE-PREFIX><VALUE>1</VALUE>"
            "</NAMESPACE-PREFIX></XML_GENERATE_STATEMENT>");

  // With an identifier and a file name both set, the identifier wins and the file element must be
  // missing, which the two searches below check.
  auto *both = new ClauseXMLValidating(passtest::loc(3, 20));
  both->setValidatingIdent(passtest::ref("V"));
  both->setFileName(passtest::word("schema"));
  auto *parse = new XMLParseStatement(passtest::loc(3, 12));
  parse->setValidatingClause(both);
  std::string printed = xmltest::visitAndPrint(parse);
  EXPECT_NE(printed.find("<VALDATING_IDENT>"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("VALIDATING_FILE_XML_SCHEMA"), std::string::npos);

  auto *file = new ClauseXMLValidating(passtest::loc(3, 20));
  file->setFileName(passtest::word("schema"));
  // The same statement node is used again with its clause replaced. This works because
  // visitAndPrint starts a fresh visitor for each call, so nothing of the first export carries
  // over.
  parse->setValidatingClause(file);
  // The end of the procedure range is set without a start. It must still come out as
  // PROCESSING_PROCEDURE2 and not move up into the first place.
  parse->setThruProcedure(new QualifiedWord(passtest::loc(3, 40),
                                            passtest::word("P2"), nullptr,
                                            nullptr));
  EXPECT_EQ(xmltest::visitAndPrint(parse),
            "<XML_PARSE_STATEMENT><VALIDATING_FILE_XML_SCHEMA><WORD>SCHEMA"
            "</WORD></VALIDATING_FILE_XML_SCHEMA><PROCESSING_PROCEDURE2>"
            "<QUALIFIED>P2</QUALIFIED></PROCESSING_PROCEDURE2>"
            "</XML_PARSE_STATEMENT>");
}

TEST(XmlTextStatements, ReportWriterNamesAndSuppress) {
  auto *names = new std::list<Word *>{passtest::word("r1", 3)};
  auto *init = new RwInitiateStatement(passtest::loc(3, 12), names,
                                       passtest::word("prn", 4), nullptr,
                                       nullptr);
  // The visitor is kept in a variable because the element is read again after it is printed, and
  // it comes from this visitor's handler.
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, init);
  EXPECT_EQ(xmltest::print(e),
            "<REPORT_INITIATE_STATEMENT><REPORT_NAME_LIST size=\"1\" "
            "name=\"WordList\"><WORD>R1</WORD></REPORT_NAME_LIST><UPON_NAME>"
            "<WORD>PRN</WORD></UPON_NAME></REPORT_INITIATE_STATEMENT>");
  XMLElement *list = child(e, "REPORT_NAME_LIST");
  // The list is a plain container without a location node, so its stamp is taken from its first
  // name. The list and its first WORD therefore share one place, which is not the statement's.
  EXPECT_EQ(place(list), place(names->front()));
  EXPECT_EQ(place(child(list, "WORD")), place(names->front()));
  EXPECT_EQ(xmltest::visitAndPrint(new RwSuppressStatement(passtest::loc())),
            "<REPORT_SUPPRESS_STATEMENT/>");
}

TEST(XmlTextStatementsDeathTest, ExecVisitOfAnotherKindStops) {
  auto *exec = new ExecStatement(passtest::loc(3, 12), STMT_MOVE);
  // The text is an ordinary SQL block, so the statement kind is the only thing that can cause the
  // stop.
  exec->setSqlStr("EXEC SQL COMMIT END-EXEC");
  // The expected message is a regular expression, hence the escaped parentheses and star. The kind
  // number is taken from the enumeration, so renumbering the kinds does not break the test.
  EXPECT_DEATH(xmltest::visitAndPrint(exec),
               "visit\\(tarpan::ExecStatement\\*\\) in "
               "cobparser/lib/Visitor/XMLQmMiner/Statement: unexpected kind " +
                   std::to_string(STMT_MOVE));
}

} // namespace
