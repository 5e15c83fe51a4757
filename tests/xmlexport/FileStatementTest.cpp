// The file and sort statements: the stamps that the shapes of the fixtures
// do not show, and the stops on an OPEN mode or a START relation that the
// parser never builds.
#include <gtest/gtest.h>

#include "OperandHarness.h"

using namespace tarpan;
using operand::child;
using operand::place;
using tinyxml2::XMLElement;

namespace {

// The element of the first statement of the procedure lines, stamped as the
// statement list stamps it.
struct Visited {
  operand::Snippet S;
  XMLQmMiner Miner;
  XMLElement *E = nullptr;
  explicit Visited(const std::vector<std::string> &proc)
      : S(operand::parseStatement(proc)) {
    if (S.First)
      E = xmltest::childVisit(Miner, S.First);
  }
};

TEST(XmlFileStatements, StartConditionAndKeyCondShareTheKeyPhraseStamp) {
  Visited v({"START F KEY IS > X INVALID KEY CONTINUE."});
  ASSERT_TRUE(v.E) << v.S.P.Err;
  auto *start = static_cast<StartStatement *>(v.S.First);
  XMLElement *cond = child(v.E, "START_CONDITION");
  ASSERT_TRUE(cond) << xmltest::print(v.E);
  EXPECT_EQ(place(cond), place(start->getKey()));
  EXPECT_EQ(place(child(cond, "KEY_COND")), place(start->getKey()));
  EXPECT_EQ(place(child(cond, "DATA_NAME")),
            place(start->getKey()->getDataName()));
}

TEST(XmlFileStatements, SortPhrasesCarryTheirOwnStamps) {
  Visited v({"SORT F ON ASCENDING KEY X WITH DUPLICATES",
             "    COLLATING SEQUENCE IS NATIVE-SEQ",
             "    INPUT PROCEDURE IS P1 GIVING F."});
  ASSERT_TRUE(v.E) << v.S.P.Err;
  auto *sort = static_cast<SortStatement *>(v.S.First);
  // DUPLICATE stands for the whole phrase, COLLATING_SEQUENCE for the
  // alphabet name alone.
  EXPECT_EQ(place(child(v.E, "DUPLICATE")), place(sort->getSortDuplicates()));
  EXPECT_EQ(place(child(v.E, "COLLATING_SEQUENCE")),
            place(sort->getSortCollating()->getSeqAlphaName()));
  EXPECT_NE(place(sort->getSortCollating()),
            place(sort->getSortCollating()->getSeqAlphaName()));
  XMLElement *in = child(v.E, "SORT_IN");
  EXPECT_EQ(place(in), place(sort->getInput()));
  EXPECT_EQ(place(child(in, "INPUT_TYPE")),
            place(sort->getInput()->getProcedureWord()));
  XMLElement *proc = child(in, "PROC_NAME");
  EXPECT_EQ(place(proc), place(sort->getInput()->getFromProcedureName()));
  EXPECT_EQ(place(child(proc, "QUALIFIED")), place(proc));
  XMLElement *out = child(v.E, "SORT_OUT");
  EXPECT_EQ(place(child(out, "OUTPUT_TYPE")),
            place(sort->getOutput()->getUsingGivingWord()));
  XMLElement *files = child(out, "FILE_LIST");
  EXPECT_EQ(place(child(files, "WORD")), place(files));
}

// The parser builds neither REVERSED with NO REWIND nor the relations LT
// and LE.
TEST(XmlFileStatements, HandBuiltFilesAndRelations) {
  auto *file = new OpenFile(passtest::loc(3, 12), passtest::word("t", 3),
                            passtest::word("REVERSED", 3), nullptr, nullptr,
                            passtest::word("REWIND", 3));
  EXPECT_EQ(xmltest::visitAndPrint(file),
            "<FILE_ENTRY><FILE_NAME>t</FILE_NAME><RESERVED>TRUE</RESERVED>"
            "<NO_REWIND>TRUE</NO_REWIND></FILE_ENTRY>");
  for (auto [kind, word] : {std::pair<StartKeyType, const char *>{
                                KEY_OP_LT, "LT"},
                            {KEY_OP_LE, "LE"}}) {
    auto *key = new StartKey(passtest::loc(3, 12), kind);
    EXPECT_EQ(xmltest::visitAndPrint(key), std::string("<START_CONDITION>"
                                                       "<KEY_COND>") +
                                               word +
                                               "</KEY_COND></START_CONDITION>");
  }
}

// A phrase with neither INPUT/OUTPUT nor USING/GIVING is an output phrase
// without a type element; the empty visits leave the slot as it was.
TEST(XmlFileStatements, SortPhraseWithoutWordsAndEmptyVisits) {
  auto *io = new SortIO(passtest::loc(3, 12), nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(io), "<SORT_OUT/>");
  XMLQmMiner m;
  XMLElement *kept = m.getHandler()->newRetElement("KEPT");
  m.getHandler()->setRetElement(kept);
  m.visit(new SortCollating(passtest::loc(), passtest::word("ALPHA"), nullptr,
                            nullptr, nullptr));
  m.visit(new SortDuplicates(passtest::loc(), nullptr, nullptr, nullptr,
                             nullptr));
  m.visit(new ReadRecordItem(passtest::loc(), passtest::word("NEXT"),
                             nullptr));
  EXPECT_EQ(m.getHandler()->getRetElement(), kept);
}

TEST(XmlFileStatementsDeathTest, KindsWithoutWordStop) {
  const std::string in = " in cobparser/lib/Visitor/XMLQmMiner/Statement: "
                         "unexpected kind ";
  auto *none = new StartKey(passtest::loc(3, 12), KEY_OP_NONE);
  EXPECT_DEATH(xmltest::visitAndPrint(none),
               "visit\\(tarpan::StartKey\\*\\)" + in + "0");
  auto *beyond =
      new StartKey(passtest::loc(3, 12), static_cast<StartKeyType>(6));
  EXPECT_DEATH(xmltest::visitAndPrint(beyond),
               "visit\\(tarpan::StartKey\\*\\)" + in + "6");
  auto *mode = new OpenItem(passtest::loc(3, 12), OPEN_STMT_NONE, nullptr,
                            passtest::word("INPUT"), nullptr, nullptr,
                            nullptr);
  EXPECT_DEATH(xmltest::visitAndPrint(mode),
               "visit\\(tarpan::OpenItem\\*\\)" + in + "0");
  auto *far = new OpenItem(passtest::loc(3, 12),
                           static_cast<OpenStmtType>(7), nullptr, nullptr,
                           nullptr, nullptr, nullptr);
  EXPECT_DEATH(xmltest::visitAndPrint(far),
               "visit\\(tarpan::OpenItem\\*\\)" + in + "7");
}

} // namespace
