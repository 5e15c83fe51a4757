// The elements of expressions: each parsed operand printed from a direct
// child visit, the stamps that tie elements to their words, the
// abbreviated combined relations on hand-built nodes, and the stops on
// kinds the parser never builds.
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "OperandHarness.h"

using namespace tarpan;
using operand::ref;
using tinyxml2::XMLElement;

namespace {

// The sending operand of MOVE or the expression of COMPUTE, or null.
Expression *operandOf(Statement *st) {
  if (st && st->getType() == STMT_MOVE)
    return static_cast<MoveStatement *>(st)->getSource();
  if (st && st->getType() == STMT_COMPUTE)
    return static_cast<ComputeStatement *>(st)->getArithmeticExpression();
  return nullptr;
}

struct Snippet {
  xmltest::Parsed P;
  Expression *Operand = nullptr;
};

Snippet parseOperand(const std::string &statement) {
  operand::Snippet p = operand::parseStatement({statement});
  return Snippet{p.P, operandOf(p.First)};
}

std::string moved(const std::string &expr) {
  Snippet s = parseOperand("MOVE " + expr + " TO X.");
  if (!s.Operand)
    return "no operand: " + s.P.Err;
  XMLQmMiner m;
  return operand::masked(xmltest::childVisit(m, s.Operand));
}

// Each MOVE operand gives its element.
void expectMoved(
    std::initializer_list<std::pair<std::string, std::string>> cases) {
  for (const auto &c : cases)
    EXPECT_EQ(moved(c.first), c.second) << c.first;
}

std::string value(const std::string &text) {
  return "<VALUE>" + text + "</VALUE>";
}

// A literal's text is written as the tree holds it, delimiters included.
TEST(XmlExpression, LiteralsAndFigurativeConstants) {
  expectMoved({
      {"\"ABC\"", "<VALUE>\"ABC\"</VALUE>"},
      {"'ABC'", "<VALUE>'ABC'</VALUE>"},
      {"X\"C1\"", "<VALUE>X\"C1\"</VALUE>"},
      {"\"A\tB\"", "<VALUE>DUMMY_LITERAL</VALUE>"},
      {"\"A\x7f\"", "<VALUE>DUMMY_LITERAL</VALUE>"},
      {"\"\xe9t\xe9\"", "<VALUE>DUMMY_LITERAL</VALUE>"},
      {"\"caf\xc3\xa9\"", "<VALUE>DUMMY_LITERAL</VALUE>"},
      {"\"A~B\"", "<VALUE>\"A~B\"</VALUE>"},
      {"-12.50", "<VALUE>-12.50</VALUE>"},
      {"ALL \"AB\"", "<FIGURATIVE_CONSTANT><VALUE><WORD>ALL</WORD></VALUE>"
                     "<LITERAL><VALUE>\"AB\"</VALUE></LITERAL>"
                     "</FIGURATIVE_CONSTANT>"},
      {"zeros", "<FIGURATIVE_CONSTANT><VALUE><WORD>ZEROS</WORD></VALUE>"
                "</FIGURATIVE_CONSTANT>"},
  });
}

// Texts of hand-built literals: ABC stays, an empty text gives an empty
// text node.
TEST(XmlExpression, LiteralTextsAsHeld) {
  auto *abc = new NonNumericLiteralExpression(passtest::loc(), "ABC");
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<LiteralExpression *>(abc)),
            "<VALUE>ABC</VALUE>");
  auto *lit = new NonNumericLiteralExpression(passtest::loc(), "");
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, static_cast<Expression *>(lit));
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->FirstChild(), nullptr);
  EXPECT_STREQ(e->FirstChild()->Value(), "");
  EXPECT_EQ(xmltest::print(e), "<VALUE></VALUE>");
}

TEST(XmlExpression, References) {
  std::string xRef = "<DATA_ID>#</DATA_ID><QUALIFIED>tx</QUALIFIED>";
  std::string refMod32 = "<REFERENCE_MODIFIER><START_POSITION>" + value("3") +
                         "</START_POSITION><LENGTH>" + value("2") +
                         "</LENGTH></REFERENCE_MODIFIER>";
  std::string upperArgs =
      "<FUNC_ARGS><SUBSCRIPT_MODIFIER><SubscriptList size=\"1\" "
      "name=\"ExprList\">" +
      ref("X") + "</SubscriptList></SUBSCRIPT_MODIFIER></FUNC_ARGS>";
  expectMoved({
      {"tx(I, J)(3:2)",
       "<DATA_IDENTIFIER>" + xRef +
           "<SUBSCRIPT><SUBSCRIPT_MODIFIER><SubscriptList size=\"2\" "
           "name=\"ExprList\">" +
           ref("I") + ref("J") + "</SubscriptList></SUBSCRIPT_MODIFIER>" +
           "</SUBSCRIPT>" + refMod32 + "</DATA_IDENTIFIER>"},
      {"X(2:)", "<DATA_IDENTIFIER><DATA_ID>#</DATA_ID><QUALIFIED>X</QUALIFIED>"
                "<REFERENCE_MODIFIER><START_POSITION>" +
                    value("2") + "</START_POSITION></REFERENCE_MODIFIER>"
                                 "</DATA_IDENTIFIER>"},
      {"NOSUCH", "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
                 "<QUALIFIED>NOSUCH</QUALIFIED></DATA_IDENTIFIER>"},
      {"a OF B OF C", ref("a")},
      {"FUNCTION upper-case(X)(1:2)",
       "<FUNC_IDENTIFIER><FUNC_NAME>UPPER-CASE</FUNC_NAME>" + upperArgs +
           "<REFERENCE_MODIFIER><REFERENCE_MODIFIER><START_POSITION>" +
           value("1") + "</START_POSITION><LENGTH>" + value("2") +
           "</LENGTH></REFERENCE_MODIFIER></REFERENCE_MODIFIER>"
           "</FUNC_IDENTIFIER>"},
      {"FUNCTION CURRENT-DATE",
       "<FUNC_IDENTIFIER><FUNC_NAME>CURRENT-DATE</FUNC_NAME>"
       "</FUNC_IDENTIFIER>"},
      {"LENGTH OF X", "<SPECIAL_REGISTER_IDENTIFIER><VALUE>LENGTH_OF</VALUE>"
                      "<FILE_NAME>" +
                          ref("X") +
                          "</FILE_NAME></SPECIAL_REGISTER_IDENTIFIER>"},
      {"LINAGE-COUNTER OF F",
       "<SPECIAL_REGISTER_IDENTIFIER><VALUE>LINAGE_COUNTER</VALUE>"
       "</SPECIAL_REGISTER_IDENTIFIER>"},
      {"return-code", "<SPECIAL_REGISTER_IDENTIFIER><VALUE>RETURN_CODE</VALUE>"
                      "</SPECIAL_REGISTER_IDENTIFIER>"},
  });
}

// DATA_ID is the number of the entry the reference is bound to, stamped
// where the name is; the wrapper spans the subscripts.
TEST(XmlExpression, DataIdJoinsTheEntryAndIsStampedByTheName) {
  Snippet s = parseOperand("MOVE tx(I, J) TO X.");
  ASSERT_NE(s.Operand, nullptr) << s.P.Err;
  ExDataDescription *tx = operand::item(s.P, "TX");
  ASSERT_NE(tx, nullptr);
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, s.Operand);
  XMLElement *id = operand::child(e, "DATA_ID");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(std::string(id->GetText()), std::to_string(tx->getID()));

  auto *d = static_cast<DataIdentifierExpression *>(s.Operand);
  EXPECT_EQ(operand::place(id), operand::place(d->getName()));
  EXPECT_EQ(operand::place(operand::child(e, "QUALIFIED")),
            operand::place(d->getName()));
  SubscriptModifier *sub = d->getSubscriptMod();
  ASSERT_EQ(sub->getSubscriptSize(), 2);
  XMLElement *list = operand::child(
      operand::child(operand::child(e, "SUBSCRIPT"), "SUBSCRIPT_MODIFIER"),
      "SubscriptList");
  EXPECT_EQ(operand::place(list),
            std::to_string(sub->getSubscript()->front()->getBeginLineNo()) +
                "." +
                std::to_string(sub->getSubscript()->front()->getBeginCharPos()) +
                "-" +
                std::to_string(sub->getSubscript()->back()->getEndLineNo()) +
                "." +
                std::to_string(sub->getSubscript()->back()->getEndCharPos()));
  EXPECT_EQ(operand::place(operand::child(e, "SUBSCRIPT")),
            operand::place(sub));
}

TEST(XmlExpression, ArithmeticNestsAsTheParserGroups) {
  Snippet s = parseOperand("COMPUTE N = - A + B * C ** 2.");
  ASSERT_NE(s.Operand, nullptr) << s.P.Err;
  XMLQmMiner m;
  auto op = [](const char *w) {
    return std::string("<OPERATOR>") + w + "</OPERATOR>";
  };
  EXPECT_EQ(operand::masked(xmltest::childVisit(m, s.Operand)),
            "<ARITHMETIC_EXPR>" + op("PLUS") +
                "<OPERAND_LEFT><ARITHMETIC_EXPR>" + op("U_MINUS") +
                "<OPERAND_LEFT>" + ref("A") +
                "</OPERAND_LEFT></ARITHMETIC_EXPR></OPERAND_LEFT>"
                "<OPERAND_RIGHT><ARITHMETIC_EXPR>" +
                op("MULTIPLY") + "<OPERAND_LEFT>" + ref("B") +
                "</OPERAND_LEFT><OPERAND_RIGHT><ARITHMETIC_EXPR>" +
                op("SQUARE") + "<OPERAND_LEFT>" + ref("C") +
                "</OPERAND_LEFT><OPERAND_RIGHT>" + value("2") +
                "</OPERAND_RIGHT></ARITHMETIC_EXPR></OPERAND_RIGHT>"
                "</ARITHMETIC_EXPR></OPERAND_RIGHT></ARITHMETIC_EXPR>");
  // The operator is stamped by its own word.
  XMLElement *e = xmltest::childVisit(m, s.Operand);
  EXPECT_EQ(operand::place(operand::child(e, "OPERATOR")),
            operand::place(
                static_cast<ArithmeticExpression *>(s.Operand)->getOperator1()));
}

// Hand-built abbreviated combined relations ("A = B OR (> C OR < D)"): the
// parser resolves them into full relations.
struct Abbr {
  AbbrItemList *Items = new AbbrItemList();
  AbbrRelationCombinedExpression *Expr = nullptr;

  Abbr(AbbrRelationCombinedType kind, Word *opWord, RelationalConditionType rel,
       Condition *right = nullptr) {
    Expr = new AbbrRelationCombinedExpression(
        passtest::loc(5, 20), kind, opWord, passtest::ref("A"), right, Items,
        nullptr, nullptr, rel, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  void add(AbbrRelationCombinedType kind, Word *opWord, const char *operand,
           unsigned col) {
    Expression *e = passtest::ref(operand);
    auto *cond = new AbbrRelationalCondition(
        passtest::loc(6, col), REL_OP_GT, e, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Items->push_back(new AbbrCondItem(kind, opWord, cond));
  }
  std::string print() {
    XMLQmMiner m;
    return operand::masked(
        xmltest::childVisit(m, static_cast<Expression *>(Expr)));
  }
};

std::string abbrCond(const std::string &name) {
  return "<ABBR_RELATION_CONDITION><DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
         "<QUALIFIED>" +
         name + "</QUALIFIED></DATA_IDENTIFIER></ABBR_RELATION_CONDITION>";
}

const std::string LeftA = "<LEFT><DATA_IDENTIFIER><DATA_ID>0</DATA_ID>"
                          "<QUALIFIED>A</QUALIFIED></DATA_IDENTIFIER></LEFT>";

TEST(XmlExpression, AbbreviatedRelationCombiningWords) {
  struct {
    AbbrRelationCombinedType Kind;
    bool HasWord;
    const char *Type;
  } cases[] = {
      {ABBR_OP_OR, true, "<TYPE>OR</TYPE>"},
      {ABBR_OP_OR_WITH_PARENTH, true, "<TYPE>OR</TYPE>"},
      {ABBR_OP_AND, true, "<TYPE>AND</TYPE>"},
      {ABBR_OP_EXOR_WITH_PARENTH, true, "<TYPE>EXOR</TYPE>"},
      {ABBR_OP_NONE, true, ""},
      {static_cast<AbbrRelationCombinedType>(7), true, ""},
      {ABBR_OP_OR, false, ""},
  };
  for (const auto &c : cases) {
    Abbr a(c.Kind, c.HasWord ? passtest::word("or", 5) : nullptr, REL_OP_GT);
    EXPECT_EQ(a.print(), "<ABBR_RELATION_EXPR>" + std::string(c.Type) +
                             LeftA + "</ABBR_RELATION_EXPR>")
        << c.Kind;
  }
}

TEST(XmlExpression, AbbreviatedRelationList) {
  // A right condition, then the list: PARENTH_RELTYPE, then RIGHT_PARENTH
  // last, whose entries carry TYPE only with a combining word.
  auto *right = new RelationalCondition(
      passtest::loc(5, 30), REL_OP_EQ, passtest::ref("B"), passtest::ref("C"),
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr);
  Abbr a(ABBR_OP_OR, passtest::word("OR", 5), REL_OP_GT, right);
  a.add(ABBR_OP_NONE, nullptr, "D", 10);
  a.add(ABBR_OP_AND_WITH_PARENTH, passtest::word("AND", 6), "E", 20);
  a.add(ABBR_OP_NONE, passtest::word("XX", 6), "F", 30);
  std::string rel = "<RIGHT><RELATIONAL_CONDITION><LEFT><DATA_IDENTIFIER>"
                    "<DATA_ID>0</DATA_ID><QUALIFIED>B</QUALIFIED>"
                    "</DATA_IDENTIFIER></LEFT><TYPE>EQ</TYPE><RIGHT>"
                    "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>C"
                    "</QUALIFIED></DATA_IDENTIFIER></RIGHT>"
                    "</RELATIONAL_CONDITION></RIGHT>";
  EXPECT_EQ(a.print(),
            "<ABBR_RELATION_EXPR><TYPE>OR</TYPE>" + LeftA + rel +
                "<PARENTH_RELTYPE>GT</PARENTH_RELTYPE><RIGHT_PARENTH>" +
                abbrCond("D") + "<TYPE>AND</TYPE>" + abbrCond("E") +
                "<TYPE></TYPE>" + abbrCond("F") +
                "</RIGHT_PARENTH></ABBR_RELATION_EXPR>");

  // Stamps: PARENTH_RELTYPE by the expression itself, an entry's TYPE by
  // its condition; RIGHT_PARENTH has none.
  XMLQmMiner m;
  XMLElement *e = xmltest::childVisit(m, static_cast<Expression *>(a.Expr));
  EXPECT_EQ(operand::place(operand::child(e, "PARENTH_RELTYPE")),
            operand::place(a.Expr));
  XMLElement *parenth = operand::child(e, "RIGHT_PARENTH");
  ASSERT_NE(parenth, nullptr);
  EXPECT_EQ(parenth, e->LastChildElement());
  EXPECT_EQ(parenth->FirstAttribute(), nullptr);
  EXPECT_EQ(operand::place(operand::child(parenth, "TYPE")),
            operand::place((*++a.Items->begin())->getCond()));
}

TEST(XmlExpression, AbbreviatedRelationListWithoutRelationalWord) {
  // Every value the type holds is a kind: none lies beyond them.
  for (RelationalConditionType rel : {REL_OP_NOT_NONE, REL_OP_NONE}) {
    Abbr a(ABBR_OP_NONE, nullptr, rel);
    a.add(ABBR_OP_NONE, nullptr, "D", 10);
    EXPECT_EQ(a.print(), "<ABBR_RELATION_EXPR>" + LeftA + "<RIGHT_PARENTH>" +
                             abbrCond("D") +
                             "</RIGHT_PARENTH></ABBR_RELATION_EXPR>")
        << rel;
  }
  // An empty list gives neither.
  Abbr none(ABBR_OP_NONE, nullptr, REL_OP_GT);
  EXPECT_EQ(none.print(), "<ABBR_RELATION_EXPR>" + LeftA +
                              "</ABBR_RELATION_EXPR>");
}

// The stop on a kind the parser never builds: the message names the visit,
// the area and the value, and nothing is written.
void expectStop(const std::function<void(XMLQmMiner &)> &visit,
                const std::string &message) {
  std::string path = std::string(P_tmpdir) + "/xmlexport-expr-" +
                     std::to_string(getpid()) + ".XML";
  std::remove(path.c_str());
  EXPECT_DEATH(
      {
        XMLQmMiner m;
        m.initialize();
        visit(m);
        m.getHandler()->appendElementToDoc(m.getHandler()->getRetElement());
        m.getHandler()->saveFile(path.c_str());
      },
      message);
  EXPECT_NE(access(path.c_str(), F_OK), 0) << message;
}

TEST(XmlExpressionDeathTest, ImpossibleKindsStop) {
  Node *at = passtest::loc();
  const std::string in = " in cobparser/lib/Visitor/XMLQmMiner/Expression: "
                         "unexpected kind ";
  for (int kind : {0, 9})
    expectStop(
        [&](XMLQmMiner &m) {
          m.visit(new Expression(at, static_cast<ExpressionType>(kind),
                                 nullptr, nullptr));
        },
        "visit\\(tarpan::Expression\\*\\)" + in + std::to_string(kind));
  expectStop([&](XMLQmMiner &m) { m.visit(new IdentifierExpression(at, EXPR_ARITH)); },
             "visit\\(tarpan::IdentifierExpression\\*\\)" + in + "7");
  expectStop(
      [&](XMLQmMiner &m) { m.visit(new LiteralExpression(at, EXPR_IDENT_DATA)); },
      "visit\\(tarpan::LiteralExpression\\*\\)" + in + "4");
  // Every other value the type holds is a kind.
  expectStop(
      [&](XMLQmMiner &m) {
        m.visit(new ArithmeticExpression(at, ARITH_EXPR_NONE,
                                         passtest::ref("A"), nullptr,
                                         passtest::word("+"), nullptr));
      },
      "visit\\(tarpan::ArithmeticExpression\\*\\)" + in + "0");
  for (int kind : {0, 33, 35})
    expectStop(
        [&](XMLQmMiner &m) {
          m.visit(new SpecialRegisterIdentifierExpression(
              at, static_cast<SpecialRegisterType>(kind), passtest::word("R"),
              nullptr, nullptr, nullptr));
        },
        "visit\\(tarpan::SpecialRegisterIdentifierExpression\\*\\)" + in +
            std::to_string(kind));
}

// Register kinds beyond the common ones: the report counters share the
// words of the file counters, and two kinds the parser does not build still
// have words.
TEST(XmlExpression, RegisterWordsOfTheRarerKinds) {
  struct {
    SpecialRegisterType Kind;
    const char *Word;
  } cases[] = {{SR_RW_LINE_COUNTER, "LINE_COUNTER"},
               {SR_RW_PAGE_COUNTER, "PAGE_COUNTER"},
               {SR_PROGRAM_STATUS, "PROGRAM_STATUS"},
               {SR_CURRENT_DATE, "CURRENT_DATE"}};
  for (const auto &c : cases) {
    auto *r = new SpecialRegisterIdentifierExpression(
        passtest::loc(), c.Kind, passtest::word("REG"), nullptr, nullptr,
        nullptr);
    EXPECT_EQ(xmltest::visitAndPrint(static_cast<Expression *>(r)),
              "<SPECIAL_REGISTER_IDENTIFIER><VALUE>" + std::string(c.Word) +
                  "</VALUE></SPECIAL_REGISTER_IDENTIFIER>")
        << c.Kind;
  }
  // Without a register word only the element itself remains.
  auto *bare = new SpecialRegisterIdentifierExpression(
      passtest::loc(), SR_TALLY, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(static_cast<Expression *>(bare)),
            "<SPECIAL_REGISTER_IDENTIFIER/>");
}

} // namespace
