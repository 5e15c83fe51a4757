// Trees of the IDMS data-communication statements: each form parses alone
// into a statement of its kind, and the statements carry their operands.
#include "IdmsParse.h"

using namespace tarpan;
using namespace idmstest;

namespace {

// One statement and the IDMS form its tree must have.
struct FormCase {
  // The statement without its closing period, which checkForms adds. It may use R, X and N, which
  // parseProc declares in working storage; names such as M1 and EMP-SET have no declaration there
  // and must still parse without an error.
  std::string Line;
  // Compared with getIDMSType alone, so a row proves which form was recognised and says nothing
  // about its operands.
  IDMSStatementType Type;
};

// Parses each row as a program of its own and looks at statement 0. A failed EXPECT lets the next
// row run, but the ASSERT returns from this function, so the rows after a missing statement are
// not tried.
void checkForms(const std::vector<FormCase> &cases) {
  for (const FormCase &c : cases) {
    SCOPED_TRACE(c.Line);
    // The period closes the statement, so the row "DC RETURN" is parsed as "DC RETURN." and STOP
    // RUN stays a separate statement behind it. In the rows that end in THEN DISPLAY X it also
    // closes the nested DISPLAY.
    Parsed p = parseProc({c.Line + ".", "STOP RUN."});
    EXPECT_EQ(0, p.Result) << p.Errors;
    EXPECT_EQ(0, p.ErrorCount) << p.Errors;
    // idmsAt gives null when the first statement is not of the IDMS type. A row taken for an
    // ordinary COBOL statement therefore stops at the ASSERT, before getIDMSType is called on a
    // null pointer.
    IDMSStatement *s = idmsAt(p, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(c.Type, s->getIDMSType());
  }
}

TEST(IdmsDc, TaskAndBindForms) {
  // The words after ACCEPT choose among several kinds, so near neighbours are listed together.
  // FROM CURRENCY and FROM R CURRENCY are both IDMS_ACCEPT_DBKEY, while NEXT before CURRENCY makes
  // it IDMS_ACCEPT_DBKEY_RELATIVE. FOR R in place of FROM gives IDMS_ACCEPT_PAGEINFO.
  checkForms({
      {"ABEND CODE X", IDMS_ABEND},
      {"ABEND CODE X DUMP EXITS IGNORED", IDMS_ABEND},
      {"ACCEPT TASK CODE INTO X", IDMS_ACCEPT_TASK},
      {"ACCEPT SYSVERSION INTO X", IDMS_ACCEPT_TASK},
      {"ACCEPT X FROM R BIND", IDMS_ACCEPT_BIND},
      {"ACCEPT X FROM IDMS-STATISTICS", IDMS_ACCEPT_DB},
      {"ACCEPT X FROM CURRENCY", IDMS_ACCEPT_DBKEY},
      {"ACCEPT X FROM R CURRENCY", IDMS_ACCEPT_DBKEY},
      {"ACCEPT X FROM EMP-SET NEXT CURRENCY", IDMS_ACCEPT_DBKEY_RELATIVE},
      {"ACCEPT X FOR R", IDMS_ACCEPT_PAGEINFO},
      {"ACCEPT X FROM R PROCEDURE", IDMS_ACCEPT_PROC},
      {"ACCEPT TRANSACTION STATISTICS", IDMS_ACCEPT_TRANSACTION},
      {"ACCEPT TRANSACTION STATISTICS WRITE INTO X LENGTH 10",
       IDMS_ACCEPT_TRANSACTION},
      {"ATTACH TASK CODE X", IDMS_ATTACH},
      {"ATTACH TASK CODE X PRIORITY N WAIT", IDMS_ATTACH},
      {"BIND MAP M1", IDMS_BIND_MAP},
      {"BIND MAP M1 RECORD R TO NULL", IDMS_BIND_MAP},
      {"BIND PROCEDURE FOR R TO X", IDMS_BIND_PROCEDURE},
      {"BIND TASK", IDMS_BIND_TASK},
      {"CHANGE PRIORITY 5", IDMS_CHANGE_PRIORITY},
      {"CHECK TERMINAL GET STORAGE INTO X MAX LENGTH N "
       "RETURN LENGTH INTO R",
       IDMS_CHECK_TERMINAL},
      {"DC RETURN", IDMS_DC_RETURN},
      {"DC RETURN NEXT TASK CODE X", IDMS_DC_RETURN},
  });
}

TEST(IdmsDc, QueueScratchStorageForms) {
  // Optional phrases must not change the kind: DELETE QUEUE has the same one with and without ID
  // X. In the long GET QUEUE row the blank before the closing quote matters, since the two
  // literals are joined as they stand. parseProc also breaks that row: 56 characters are used up
  // to N, and a blank with RETURN would make 63, over its limit of 60.
  checkForms({
      {"DELETE QUEUE", IDMS_DELETE_QUEUE},
      {"DELETE QUEUE ID X", IDMS_DELETE_QUEUE},
      {"DELETE SCRATCH RECORD ID X RETURN RECORD ID R", IDMS_DELETE_SCRATCH},
      {"DELETE TABLE R", IDMS_DELETE_TABLE},
      {"DEQUEUE ALL", IDMS_DEQUEUE},
      {"END LINE TERMINAL SESSION", IDMS_END_LINE},
      {"END TRANSACTION STATISTICS", IDMS_END_TRANSACTION},
      {"ENDPAGE", IDMS_ENDPAGE},
      {"ENDPAGE SESSION", IDMS_ENDPAGE},
      {"ENQUEUE NOWAIT NAME1 X LENGTH 8 EXCLUSIVE", IDMS_ENQUEUE},
      {"GET QUEUE ID X NEXT DELETE LOCK WAIT INTO R MAX LENGTH N "
       "RETURN LENGTH INTO X",
       IDMS_GET_QUEUE},
      {"GET SCRATCH INTO R TO X", IDMS_GET_SCRATCH},
      {"GET STORAGE FOR R", IDMS_GET_STORAGE},
      {"GET STORAGE FOR R LENGTH N VALUE IS X LOCATION", IDMS_GET_STORAGE},
      {"GET TIME", IDMS_GET_TIME},
      {"GET TIME INTO X COMP-3", IDMS_GET_TIME},
  });
}

TEST(IdmsDc, MapForms) {
  // The MOVE inquiries share IDMS_INQUIRE_MAP, while the IF inquiries split by what they test:
  // input, cursor or data. The DISPLAY after THEN belongs to the inquiry, which must itself be
  // statement 0.
  checkForms({
      {"INQUIRE MAP M1 MOVE AID TO X", IDMS_INQUIRE_MAP},
      {"INQUIRE MAP M1 MOVE CURSOR TO R X", IDMS_INQUIRE_MAP},
      {"INQUIRE MAP M1 MOVE IN LENGTH FOR R TO X", IDMS_INQUIRE_MAP},
      {"INQUIRE MAP M1 IF INPUT CHANGED THEN DISPLAY X",
       IDMS_INQUIRE_MAP_INPUT},
      {"INQUIRE MAP M1 IF CURSOR DFLD R THEN DISPLAY X",
       IDMS_INQUIRE_MAP_CURSOR},
      {"INQUIRE MAP M1 IF ALL BUT DFLD R DATA IS YES THEN DISPLAY X",
       IDMS_INQUIRE_MAP_DATA},
      {"KEEP CURRENT", IDMS_KEEP_CURRENT},
      {"KEEP EXCLUSIVE CURRENT EMP-SET", IDMS_KEEP_CURRENT},
      {"KEEP EXCLUSIVE CURRENT WITHIN EMP-SET", IDMS_KEEP_CURRENT},
      {"KEEP LONGTERM ALL RELEASE", IDMS_KEEP_LONGTERM},
      {"LOAD TABLE R INTO X TO N WAIT", IDMS_LOAD_TABLE},
      {"MAP IN USING M1", IDMS_MAP_IN},
      {"MAP OUT USING M1 OUTPUT", IDMS_MAP_OUT},
      {"MAP OUTIN USING M1", IDMS_MAP_OUTIN},
      {"MODIFY MAP M1", IDMS_MODIFY_MAP},
      {"MODIFY MAP M1 CURSOR AT 5 10", IDMS_MODIFY_MAP},
      {"MODIFY MAP M1 WCC ALARM RESETKBD", IDMS_MODIFY_MAP},
  });
}

TEST(IdmsDc, MessageTimerWriteForms) {
  // FIND FIRST R has no WITHIN phrase and so is the logical-record form, IDMS_OBTAIN_LRF, not a
  // set form. The two WAIT SHORT rows with operands share one kind although their trees differ;
  // StatementsCarryTheirOperands checks that difference.
  checkForms({
      {"FIND FIRST R", IDMS_OBTAIN_LRF},
      {"POST EVENT X", IDMS_POST},
      {"POST EVENT X 'EV1' CLEAR", IDMS_POST},
      {"PUT QUEUE FROM R TO X", IDMS_PUT_QUEUE},
      {"PUT SCRATCH FROM R LENGTH N", IDMS_PUT_SCRATCH},
      {"READ LINE FROM TERMINAL INTO R TO X", IDMS_READ_LINE},
      {"READ TERMINAL GET STORAGE INTO R MAX LENGTH N", IDMS_READ_TERMINAL},
      {"RETURN R FROM X NEXT CURRENCY", IDMS_RETURN},
      {"SEND MESSAGE TO USER ID X FROM R TO X", IDMS_SEND_MESSAGE},
      {"SET ABEND EXIT OFF", IDMS_SET_ABEND},
      {"SET ABEND EXIT PROGRAM X", IDMS_SET_ABEND},
      {"SET TIMER CANCEL TIMER ID X", IDMS_SET_TIMER},
      {"SNAP FROM R TO X FROM N LENGTH 4", IDMS_SNAP},
      {"STARTPAGE M1", IDMS_STARTPAGE},
      {"TRANSFER CONTROL X", IDMS_TRANSFER},
      {"TRANSFER CONTROL TO X XCTL USING R N", IDMS_TRANSFER},
      {"WAIT", IDMS_WAIT},
      {"WAIT SHORT EVENT R EVENT X", IDMS_WAIT},
      {"WAIT SHORT EVENT X 'EV1'", IDMS_WAIT},
      {"WRITE JOURNAL FROM R TO X", IDMS_WRITE_JOURNAL},
      {"WRITE LINE TO TERMINAL FROM R TO X", IDMS_WRITE_LINE},
      {"WRITE LOG MESSAGE ID 100", IDMS_WRITE_LOG},
      {"WRITE PRINTER ENDRPT SCREEN CONTENTS", IDMS_WRITE_PRINTER},
      {"WRITE TERMINAL FROM R TO X", IDMS_WRITE_TERMINAL},
      {"WRITE THEN READ TERMINAL FROM R LENGTH N INTO X MAX LENGTH N",
       IDMS_WRITE_THEN},
  });
}

} // namespace

namespace {

// The words of a word list, joined by blanks.
template <class It> std::string joined(It begin, It end) {
  // Still empty when the first word is added, so no blank leads the result: TASK and CODE give
  // "TASK CODE". An empty range returns an empty string.
  std::string out;
  for (It it = begin; it != end; ++it)
    out += (out.empty() ? "" : " ") + text(*it);
  return out;
}

TEST(IdmsDc, StatementsCarryTheirOperands) {
  // An ASSERT inside one of these lambdas leaves that lambda alone, and runCases goes on with the
  // next program. The ASSERTs in runCases itself, on the parse result and error count, end the
  // whole loop.
  std::vector<TreeCase> cases = {
      {{"ACCEPT TASK CODE INTO X.", "STOP RUN."},
       [](const Parsed &p) {
         // stmtAs compares the kind and then uses static_cast, so the class and the enumerator
         // must belong together. A mismatched pair would compile and give a pointer of the wrong
         // type.
         auto *s = stmtAs<IDMSAcceptTaskStatement>(p, 0, IDMS_ACCEPT_TASK);
         // The && tests the statement before its option is fetched, so a statement of another kind
         // fails here without a null access.
         ASSERT_TRUE(s && s->getTaskOption());
         EXPECT_EQ(ACCEPT_TASK_CODE, s->getTaskOption()->getOption());
         // The option is kept twice, as an enumerator and as its source words; both are checked,
         // since one could be right without the other.
         EXPECT_EQ("TASK CODE",
                   joined(s->getTaskOption()->getOptionWordsBegin(),
                          s->getTaskOption()->getOptionWordsEnd()));
         // identName returns an empty string for anything but a data identifier, so this also
         // proves what sort of expression the location is.
         EXPECT_EQ("X", identName(s->getReturnLocation()));
       }},
      {{"DELETE QUEUE.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSDeleteQueueStatement>(p, 0, IDMS_DELETE_QUEUE);
         ASSERT_TRUE(s);
         // Phrases that were not written stay null. The three are tested together, so a failure
         // does not tell which one was set.
         EXPECT_FALSE(s->getQueueId() || s->getIdWord() || s->getDeleteWhich());
         // text turns a null word into an empty string, so a missing word shows up as a failed
         // comparison and not as a crash.
         EXPECT_EQ("DELETE", text(s->getDeleteWord()));
       }},
      {{"POST EVENT X 'EV1' CLEAR.", "STOP RUN."},
       [](const Parsed &p) {
         // The identifier only names the event: its name word is kept.
         auto *s = stmtAs<IDMSPostStatement>(p, 0, IDMS_POST);
         ASSERT_TRUE(s);
         // The literal after X decides where X goes. With 'EV1' present the identifier is null, X
         // is held as the name word and the literal as the expression; the next case, without a
         // literal, has these the other way round.
         EXPECT_EQ(nullptr, s->getEcbIdent());
         EXPECT_EQ("X", text(s->getNameWord()));
         EXPECT_NE(nullptr, s->getEcbIdExpr());
         EXPECT_EQ("CLEAR", text(s->getClearWord()));
       }},
      {{"POST EVENT X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSPostStatement>(p, 0, IDMS_POST);
         ASSERT_TRUE(s);
         // With no literal behind it, X is itself the operand and is kept as a data identifier.
         EXPECT_EQ("X", identName(s->getEcbIdent()));
         EXPECT_FALSE(s->getNameWord() || s->getEcbIdExpr());
       }},
      {{"POST EVENT FUNCTION CURRENT-DATE 'EV1'.", "STOP RUN."},
       [](const Parsed &p) {
         // A function has no data name: no name word, no crash.
         auto *s = stmtAs<IDMSPostStatement>(p, 0, IDMS_POST);
         ASSERT_TRUE(s);
         EXPECT_EQ(nullptr, s->getNameWord());
         EXPECT_NE(nullptr, s->getEcbIdExpr());
       }},
      {{"WAIT SHORT EVENT X 'EV1'.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSWaitStatement>(p, 0, IDMS_WAIT);
         ASSERT_TRUE(s && s->getEventName());
         // A name with a literal fills the event name and leaves the list empty. The next case is
         // the opposite: two EVENT phrases give a list of two and no event name.
         EXPECT_EQ(0, s->getEcbListSize());
         EXPECT_EQ("X", text(s->getEventName()->getNameWord()));
         EXPECT_NE(nullptr, s->getEventName()->getEcbId());
       }},
      {{"WAIT SHORT EVENT R EVENT X.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSWaitStatement>(p, 0, IDMS_WAIT);
         ASSERT_TRUE(s);
         // One entry for each EVENT phrase, here R and X.
         EXPECT_EQ(2, s->getEcbListSize());
         EXPECT_EQ(nullptr, s->getEventName());
       }},
      {{"DC RETURN NEXT TASK INTERVAL 5 EVENT TYPE INTERNAL EVENT X 'EV1'.",
        "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSDcReturnStatement>(p, 0, IDMS_DC_RETURN);
         ASSERT_TRUE(s && s->getTaskInterval());
         // The event phrase hangs on the task interval, not on the statement, and follows the same
         // rule as in POST. The program also tests a line break inside the phrase: the text up to
         // X takes 58 characters, so parseProc moves the literal to the next source line.
         IDMSTaskInterval *t = s->getTaskInterval();
         EXPECT_EQ("INTERNAL", text(t->getInternalWord()));
         EXPECT_EQ(nullptr, t->getEcbIdent());
         EXPECT_EQ("X", text(t->getNameWord()));
         EXPECT_NE(nullptr, t->getEcbIdExpr());
       }},
      {{"MODIFY MAP M1 CURSOR AT 5 10 WCC ALARM RESETKBD.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSModifyMapStatement>(p, 0, IDMS_MODIFY_MAP);
         ASSERT_TRUE(s && s->getModifyCursor() && s->getModifyWcc());
         EXPECT_EQ("M1", text(s->getMapName()));
         EXPECT_EQ("AT", text(s->getModifyCursor()->getAtWord()));
         EXPECT_NE(nullptr, s->getModifyCursor()->getCursorRow());
         EXPECT_NE(nullptr, s->getModifyCursor()->getCursorColumn());
         // This must be an ASSERT, because the iterator below is read at two positions. Both
         // options belong to one WCC phrase.
         ASSERT_EQ(2, s->getModifyWcc()->getOptionListSize());
         auto it = s->getModifyWcc()->getOptionListBegin();
         EXPECT_EQ(WCC_ALARM, (*it)->getType());
         // The increment comes before the read, so this looks at the second option. Together with
         // the line above it fixes source order: ALARM, then RESETKBD.
         EXPECT_EQ(WCC_RESETKBD, (*++it)->getType());
       }},
      {{"TRANSFER CONTROL TO X XCTL USING R N.", "STOP RUN."},
       [](const Parsed &p) {
         auto *s = stmtAs<IDMSTransferControlStatement>(p, 0, IDMS_TRANSFER);
         ASSERT_TRUE(s && s->getUsingClause());
         EXPECT_EQ(IDMS_TRANS_XCTL, s->getTransferType());
         // R and N follow a single USING and are separate parameters of its clause.
         EXPECT_EQ(2, s->getUsingClause()->getParamListSize());
       }},
      {{"OBTAIN KEEP FIRST R.", "STOP RUN."},
       [](const Parsed &p) {
         // KEEP between the verb and FIRST does not change the kind: without a WITHIN phrase this
         // is still the logical-record form.
         auto *s = stmtAs<IDMSObtainLrfStatement>(p, 0, IDMS_OBTAIN_LRF);
         ASSERT_TRUE(s && s->getObtainWhere());
         EXPECT_EQ("OBTAIN", text(s->getObtainWord()));
         EXPECT_EQ(IDMS_WHERE_FIRST, s->getObtainWhere()->getType());
         EXPECT_EQ("R", identName(s->getRecordName()));
       }},
  };
  runCases(cases);
}

// The word lists of the MODIFY MAP options hold the keywords as written.
TEST(IdmsDc, ModifyMapOptionWords) {
  struct Case {
    // The text after the two DFLD phrases, again without the period.
    std::string Options;
    ModiOptionsType Type;
    // The keywords expected in the option's word list. An operand is not among them, so "PAD X"
    // expects "PAD". The ATTRIBUTES row leaves this empty and never reaches the comparison.
    std::string Words;
  } cases[] = {
      {"OUTPUT DATA YES", IDMS_MOD_OUTPUT_YES, "OUTPUT DATA YES"},
      {"OUTPUT DATA IS YES", IDMS_MOD_OUTPUT_YES, "OUTPUT DATA IS YES"},
      {"ERROR MESSAGE IS SUPPRESS", IDMS_MOD_ERR_MSG_SUPPRESS,
       "ERROR MESSAGE IS SUPPRESS"},
      {"MESSAGE SUPPRESS", IDMS_MOD_ERR_MSG_SUPPRESS, "MESSAGE SUPPRESS"},
      {"SUPPRESS", IDMS_MOD_ERR_MSG_SUPPRESS, "SUPPRESS"},
      {"RIGHT JUSTIFY", IDMS_MOD_RIGHT_JUSTIFY, "RIGHT JUSTIFY"},
      {"PAD X", IDMS_MOD_PAD, "PAD"},
      {"ATTRIBUTES BRIGHT PROTECTED", IDMS_MOD_ATTRIBUTES, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Options);
    // Two DFLD phrases precede the option, so the field list must hold two entries while the
    // option list holds one.
    Parsed p = parseProc(
        {"MODIFY MAP M1 FOR DFLD R DFLD X " + c.Options + ".", "STOP RUN."});
    ASSERT_EQ(0, p.ErrorCount) << p.Errors;
    auto *s = stmtAs<IDMSModifyMapStatement>(p, 0, IDMS_MODIFY_MAP);
    ASSERT_TRUE(s && s->getModifyFor());
    IDMSClauseModifyFor *f = s->getModifyFor();
    EXPECT_EQ(FOR_DFLD, f->getType());
    EXPECT_EQ(2, f->getDfldListSize());
    // Several keywords still make one option: OUTPUT DATA IS YES is a single entry. The ASSERT
    // also guards the read of the first element below.
    ASSERT_EQ(1, f->getOptionsModifiListSize());
    IDMSModificationOptions *o = *f->getOptionsModifiListBegin();
    EXPECT_EQ(c.Type, o->getOptionType());
    // ATTRIBUTES is stored in another shape: its keyword has a member of its own, BRIGHT and
    // PROTECTED form the attribute list, and the general word list stays empty. The continue skips
    // the checks that apply to the other options.
    if (c.Type == IDMS_MOD_ATTRIBUTES) {
      EXPECT_EQ("ATTRIBUTES", text(o->getAttributesWord()));
      EXPECT_EQ(2, o->getAttrListSize());
      EXPECT_EQ(0, o->getModiOptionsWordsSize());
      continue;
    }
    EXPECT_EQ(c.Words, joined(o->getModiOptionsWordsBegin(),
                              o->getModiOptionsWordsEnd()));
    // Comparing two truth values checks both directions: the PAD row must have an expression, and
    // the other rows that get here must have none.
    EXPECT_EQ(c.Type == IDMS_MOD_PAD, o->getPadExpr() != nullptr);
  }
}

// DEQUEUE shares the statement kind of DELETE QUEUE; its own members hold
// the name phrases in source order.
TEST(IdmsDc, DequeueNamePhrases) {
  Parsed p = parseProc(
      {"DEQUEUE NAME1 X LENGTH 8 NAME2 R LENGTH 4.", "STOP RUN."});
  ASSERT_EQ(0, p.ErrorCount) << p.Errors;
  auto *s = stmtAs<IDMSDequeueStatement>(p, 0, IDMS_DEQUEUE);
  ASSERT_TRUE(s);
  EXPECT_EQ("DEQUEUE", text(s->getDequeueWord()));
  EXPECT_EQ(nullptr, s->getAllWord());
  // The iterator is moved to a second phrase below, so a shorter list has to stop the test here.
  ASSERT_EQ(2, s->getNamePhraseListSize());
  auto it = s->getNamePhraseListBegin();
  EXPECT_EQ("NAME1", text((*it)->getNameWord()));
  EXPECT_EQ("X", identName((*it)->getResourceId()));
  ++it;
  // The keyword is kept as written, so NAME2 can be told from NAME1 by its word as well as by its
  // place in the list.
  EXPECT_EQ("NAME2", text((*it)->getNameWord()));
  EXPECT_NE(nullptr, (*it)->getResourceIdLength());
}

} // namespace
