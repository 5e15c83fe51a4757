// The scanner's token stream for small sources, as the token dump shows it.
#include <gtest/gtest.h>

#include "TokenDump.h"

using scannertest::DumpOptions;
using scannertest::DumpResult;
using scannertest::dumpTokens;

namespace {

// Fixed-format source: each line starts in area A (column 8).
std::string source(std::initializer_list<const char *> lines) {
  // This line is 20 characters long with its line end: 7 blanks, 12 characters of text and the
  // newline. The CommentLines case inserts its comment at offset 20, directly after it, so a
  // change of this header must be carried over there.
  std::string S = "       ID DIVISION.\n";
  for (const char *L : lines)
    S += std::string("       ") + L + "\n";
  return S;
}

// NAME:text for every token after the leading ID DIVISION., without the
// end of input.
std::string tokensAfterHeader(const DumpResult &R) {
  std::string Out;
  // The header gives three tokens, ID, DIVISION and the period, so index 3 is the first token of
  // the lines under test. A header with another number of tokens would shift every expected
  // stream.
  for (size_t I = 3; I < R.Tokens.size(); ++I) {
    if (R.Tokens[I].first == "TOK_EOF")
      break;
    // The blank goes before each token but the first, so the result has none at its end and can be
    // compared as a whole. Texts may hold blanks themselves, as in NOT_AT_END:NOT AT END.
    if (!Out.empty())
      Out += ' ';
    Out += R.Tokens[I].first + ":" + R.Tokens[I].second;
  }
  return Out;
}

DumpOptions none() { return DumpOptions(); }

DumpOptions decimalComma() {
  // With this option 1,5 is one NON_INTEGER_LITERAL; without it the comma separates two integers.
  // The comma must touch the digit after it: 1, 5E+2 still gives 1 and 5E+2. A subscript list is
  // read the same way, so A(1,2) holds the single literal 1,2, while A(1,-1) keeps two because a
  // sign follows the comma.
  DumpOptions O;
  O.DecimalComma = true;
  return O;
}

// The arguments only choose the lists. dumpTokens loads them in a fixed order, Fujitsu, then IDMS,
// then report writer, and the first list to bring a word settles its token. With IDMS and report
// writer both on, CONTROL is therefore TRANSFER_CONTROL and not RW_CONTROL.
DumpOptions dialects(bool fujitsu, bool idms, bool rw) {
  DumpOptions O;
  O.Fujitsu = fujitsu;
  O.IDMS = idms;
  O.ReportWriter = rw;
  return O;
}

DumpOptions conditionNames(bool upper) {
  DumpOptions O;
  // The level numbers build the tree: C is a condition name of F, which lies in G, which lies in
  // R. IF C OF F OF R thus yields MAGIC_CONDITION_NAME for C, while C OF R OF G yields a plain
  // WORD because the qualifiers run inwards. In both cases the qualifiers still come out as tokens
  // of their own.
  O.Data = {{"R", 1}, {"G", 5}, {"F", 10}, {"C", 88}};
  // When false, the spelling must match, so c stays a WORD. When true, c is recognised as C, but
  // its token text remains c as written.
  O.Upper = upper;
  return O;
}

DumpOptions switches() {
  DumpOptions O;
  // The name is matched by its exact spelling: SW-ON becomes MAGIC_SWITCH_STATUS and sw-on in the
  // same statement stays a WORD.
  O.Switches = {"SW-ON"};
  return O;
}

DumpOptions inspecting() {
  DumpOptions O;
  // While this flag is set, a word becomes MAGIC_WORD_FOR_INSPECT if FOR follows it, even on a
  // later line or after a qualifier or subscript. In TALLYING CNT FOR ALL A M FOR ALL, both CNT
  // and M qualify but A does not, since M comes next. With the flag off the same words are plain
  // WORD tokens.
  O.Inspect = true;
  return O;
}

struct Case {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits only.
  const char *Name;
  std::string Source;
  DumpOptions Options;
  // Written in the form of tokensAfterHeader: NAME:text pairs joined by single blanks. The text is
  // the source spelling, so quotes, prefixes such as X and lower case stay in it.
  std::string Expected;
};

// The reader fills a fixed-format line with blanks up to column 72, and a token that runs over a
// line end carries that filling in its text. With 7 leading blanks and 25 characters of EXEC SQL
// text, 72 - 32 = 40 blanks follow; for the NOT that ends a 37-character line it is 72 - 44 = 28.
std::string blanks(int n) { return std::string(n, ' '); }

class ScannerTokens : public testing::TestWithParam<Case> {};

TEST_P(ScannerTokens, Stream) {
  const Case &C = GetParam();
  // Only the scan runs under the capture. The text must be fetched before the checks, so that
  // output of the test framework is not mixed into it.
  testing::internal::CaptureStdout();
  DumpResult R = dumpTokens(C.Source, C.Options);
  std::string Out = testing::internal::GetCapturedStdout();
  // The three header tokens and the end of input make four. Stopping here on a shorter stream
  // keeps the accesses to the first and last token valid, and the printed dump shows how far the
  // scan came.
  ASSERT_GE(R.Tokens.size(), 4u) << scannertest::formatTokens(R);
  EXPECT_EQ(R.Tokens[0].first, "ID");
  EXPECT_EQ(tokensAfterHeader(R), C.Expected) << scannertest::formatTokens(R);
  EXPECT_EQ(R.Tokens.back().first, "TOK_EOF");
  EXPECT_EQ(Out, "") << "the scanner writes nothing to standard output";
}

// Commas and semicolons that only separate leave no token, so their absence from an expected
// stream is part of the check. Where the last sentence has no period, the scanner supplies one:
// MOVE A TO B still ends in DOT:. and STOP RUN. gets no second one. Context decides many tokens:
// PASSWORD is a keyword before PROCEDURE DIVISION and a WORD after it, and a comment entry such as
// the text after AUTHOR. is skipped up to the real division header, not to a line that merely
// begins like one.
const Case Cases[] = {
    {"PictureString", source({"PIC X(10)."}), none(),
     "PICTURE:PIC CHAR_STRING:X(10) DOT:."},
    {"PictureIs", source({"PICTURE IS 9(5)V99."}), none(),
     "PICTURE:PICTURE IS:IS CHAR_STRING:9(5)V99 DOT:."},
    {"PictureEdited", source({"PIC $$,$$9.99-. PIC 9."}), none(),
     "PICTURE:PIC CHAR_STRING:$$,$$9.99- DOT:. PICTURE:PIC CHAR_STRING:9 DOT:."},
    {"PictureEndsAtCommaOrSemicolon",
     source({"PIC 9, VALUE 1. PIC X(3), PIC 9; VALUE 7.", "PIC 9,"}), none(),
     "PICTURE:PIC CHAR_STRING:9 VALUE:VALUE INTEGER_LITERAL:1 DOT:. "
     "PICTURE:PIC CHAR_STRING:X(3) PICTURE:PIC CHAR_STRING:9 VALUE:VALUE "
     "INTEGER_LITERAL:7 DOT:. PICTURE:PIC CHAR_STRING:9 DOT:."},
    {"PictureCommaBetweenSymbols", source({"PIC 9,99 PIC Z,ZZ9,. PIC 9(3),9."}),
     none(),
     "PICTURE:PIC CHAR_STRING:9,99 PICTURE:PIC CHAR_STRING:Z,ZZ9, DOT:. "
     "PICTURE:PIC CHAR_STRING:9(3),9 DOT:."},
    {"PictureSymbol", source({"PICTURE SYMBOL '$'."}), none(),
     "PICTURE:PICTURE SYMBOL:SYMBOL ALPHANUMERIC_LITERAL:'$' DOT:."},
    {"CommaBetweenDigits", source({"1,5."}), none(),
     "INTEGER_LITERAL:1 INTEGER_LITERAL:5 DOT:."},
    {"CommaBetweenDigitsDecimalComma", source({"1,5."}), decimalComma(),
     "NON_INTEGER_LITERAL:1,5 DOT:."},
    {"LeadingComma", source({",5."}), none(), "INTEGER_LITERAL:5 DOT:."},
    {"SubscriptList", source({"A(1,2)."}), none(),
     "WORD:A LEFT_PARAN:( INTEGER_LITERAL:1 INTEGER_LITERAL:2 RIGHT_PARAN:) "
     "DOT:."},
    {"SubscriptSignedAfterComma", source({"A(I, -1) A(1,-1) A(I, - 1)."}),
     none(),
     "WORD:A LEFT_PARAN:( WORD:I INTEGER_LITERAL:-1 RIGHT_PARAN:) WORD:A "
     "LEFT_PARAN:( INTEGER_LITERAL:1 INTEGER_LITERAL:-1 RIGHT_PARAN:) WORD:A "
     "LEFT_PARAN:( WORD:I MINUS:- INTEGER_LITERAL:1 RIGHT_PARAN:) DOT:."},
    {"SubscriptSignedAfterCommaDecimalComma", source({"A(1,-1)."}),
     decimalComma(),
     "WORD:A LEFT_PARAN:( INTEGER_LITERAL:1 INTEGER_LITERAL:-1 RIGHT_PARAN:) "
     "DOT:."},
    {"SubscriptListDecimalComma", source({"A(1,2)."}), decimalComma(),
     "WORD:A LEFT_PARAN:( NON_INTEGER_LITERAL:1,2 RIGHT_PARAN:) DOT:."},
    {"DecimalPointBothModes", source({"1.5 1E+5 1E5 -5 - 5."}), none(),
     "NON_INTEGER_LITERAL:1.5 NON_INTEGER_LITERAL:1E+5 WORD:1E5 "
     "INTEGER_LITERAL:-5 MINUS:- INTEGER_LITERAL:5 DOT:."},
    {"ExponentSignAfterDecimalPoint",
     source({"1.5E2 1.5e-2 .5E2 5.E2 -1.5E+2 1E5 1E+5 DISPLAY 2.5E1 X."}),
     none(),
     "NON_INTEGER_LITERAL:1.5E2 NON_INTEGER_LITERAL:1.5e-2 "
     "NON_INTEGER_LITERAL:.5E2 NON_INTEGER_LITERAL:5.E2 "
     "NON_INTEGER_LITERAL:-1.5E+2 WORD:1E5 NON_INTEGER_LITERAL:1E+5 "
     "DISPLAY:DISPLAY NON_INTEGER_LITERAL:2.5E1 WORD:X DOT:."},
    {"ExponentSignAfterDecimalComma",
     source({"1,5E2 2,5E-1 1,5E+2 ,5E2 5,E2 -1,5e2 +,5E-2 1, 5E+2 1,5 E2",
             "1.5E2 1E5 1E+5 A(1, 2) DISPLAY 2,5E1 X."}),
     decimalComma(),
     "NON_INTEGER_LITERAL:1,5E2 NON_INTEGER_LITERAL:2,5E-1 "
     "NON_INTEGER_LITERAL:1,5E+2 NON_INTEGER_LITERAL:,5E2 "
     "NON_INTEGER_LITERAL:5,E2 NON_INTEGER_LITERAL:-1,5e2 "
     "NON_INTEGER_LITERAL:+,5E-2 INTEGER_LITERAL:1 NON_INTEGER_LITERAL:5E+2 "
     "NON_INTEGER_LITERAL:1,5 WORD:E2 NON_INTEGER_LITERAL:1.5E2 WORD:1E5 "
     "NON_INTEGER_LITERAL:1E+5 WORD:A LEFT_PARAN:( INTEGER_LITERAL:1 "
     "INTEGER_LITERAL:2 RIGHT_PARAN:) DISPLAY:DISPLAY "
     "NON_INTEGER_LITERAL:2,5E1 WORD:X DOT:."},
    // Without the decimal comma the comma separates, as before an exponent.
    {"CommaBeforeExponentSeparates", source({"1,5E2 ,5E2 1,E2 1,5E+2."}),
     none(),
     "INTEGER_LITERAL:1 WORD:5E2 WORD:5E2 INTEGER_LITERAL:1 WORD:E2 "
     "INTEGER_LITERAL:1 NON_INTEGER_LITERAL:5E+2 DOT:."},
    {"Literals", source({"X'41' N'AB' 'IT''S' H'1F' \"Q\"."}), none(),
     "ALPHANUMERIC_LITERAL:X'41' ALPHANUMERIC_LITERAL:N'AB' "
     "ALPHANUMERIC_LITERAL:'IT''S' INTEGER_LITERAL:H'1F' "
     "ALPHANUMERIC_LITERAL:\"Q\" DOT:."},
    {"SeparatorsActAsBlanks", source({"A,B;C."}), none(),
     "WORD:A WORD:B WORD:C DOT:."},
    {"NotAtEnd", source({"NOT AT END DISPLAY X."}), none(),
     "NOT_AT_END:NOT AT END DISPLAY:DISPLAY WORD:X DOT:."},
    {"NotOnSizeAndInvalid",
     source({"NOT ON SIZE ERROR NOT INVALID KEY NOT", "  AT END X."}), none(),
     "NOT_ON_SIZE:NOT ON SIZE ERROR:ERROR NOT_INVALID_KEY:NOT INVALID KEY "
     "NOT_AT_END:NOT" + blanks(28) + "\n         AT END WORD:X DOT:."},
    {"SuppliedFinalPeriod", source({"MOVE A TO B"}), none(),
     "MOVE:MOVE WORD:A TO:TO WORD:B DOT:."},
    {"NoSecondFinalPeriod", source({"STOP RUN."}), none(),
     "STOP:STOP RUN:RUN DOT:."},
    {"CommentLines",
     source({"MOVE A", "TO B."}).insert(20, "      * A COMMENT LINE\n"),
     none(), "MOVE:MOVE WORD:A TO:TO WORD:B DOT:."},
    {"CommentEntry",
     source({"AUTHOR. SOMEBODY", "    ENVIRONMENT DIVISION AND MORE.",
             "ENVIRONMENT DIVISION."}),
     none(), "ENVIRONMENT:ENVIRONMENT DIVISION:DIVISION DOT:."},
    {"DirectingWords",
     source({"EJECT", "SKIP1", "TITLE 'X'", "eject", "STOP RUN."}), none(),
     "STOP:STOP RUN:RUN DOT:."},
    {"ConditionName", source({"IF C OF F OF R C."}), conditionNames(false),
     "IF:IF MAGIC_CONDITION_NAME:C OF:OF WORD:F OF:OF WORD:R "
     "MAGIC_CONDITION_NAME:C DOT:."},
    {"ConditionNameWrongQualification", source({"IF C OF R OF G."}),
     conditionNames(false), "IF:IF WORD:C OF:OF WORD:R OF:OF WORD:G DOT:."},
    {"ConditionNameCase", source({"IF c."}), conditionNames(false),
     "IF:IF WORD:c DOT:."},
    {"ConditionNameUpperOption", source({"IF c."}), conditionNames(true),
     "IF:IF MAGIC_CONDITION_NAME:c DOT:."},
    {"SwitchStatus", source({"IF SW-ON sw-on."}), switches(),
     "IF:IF MAGIC_SWITCH_STATUS:SW-ON WORD:sw-on DOT:."},
    {"InspectWord", source({"TALLYING CNT(1) FOR ALL."}), inspecting(),
     "TALLYING:TALLYING MAGIC_WORD_FOR_INSPECT:CNT LEFT_PARAN:( "
     "INTEGER_LITERAL:1 RIGHT_PARAN:) FOR:FOR ALL:ALL DOT:."},
    {"InspectWordPlain", source({"TALLYING CNT FOR ALL A M", "  FOR ALL."}),
     inspecting(),
     "TALLYING:TALLYING MAGIC_WORD_FOR_INSPECT:CNT FOR:FOR ALL:ALL WORD:A "
     "MAGIC_WORD_FOR_INSPECT:M FOR:FOR ALL:ALL DOT:."},
    {"InspectWordBlankBeforeSubscript",
     source({"TALLYING CNT (1,", "  2)", "  FOR ALL."}), inspecting(),
     "TALLYING:TALLYING MAGIC_WORD_FOR_INSPECT:CNT LEFT_PARAN:( "
     "INTEGER_LITERAL:1 INTEGER_LITERAL:2 RIGHT_PARAN:) FOR:FOR ALL:ALL "
     "DOT:."},
    {"InspectWordQualified", source({"TALLYING CNT OF G (I) FOR ALL."}),
     inspecting(),
     "TALLYING:TALLYING MAGIC_WORD_FOR_INSPECT:CNT OF:OF WORD:G LEFT_PARAN:( "
     "WORD:I RIGHT_PARAN:) FOR:FOR ALL:ALL DOT:."},
    {"InspectWordPlainOutsideInspect", source({"USE FOR CNT FOR ALL."}),
     none(), "USE:USE FOR:FOR WORD:CNT FOR:FOR ALL:ALL DOT:."},
    {"InspectWordOutsideInspect", source({"TALLYING CNT(1) FOR ALL."}),
     none(),
     "TALLYING:TALLYING WORD:CNT LEFT_PARAN:( INTEGER_LITERAL:1 "
     "RIGHT_PARAN:) FOR:FOR ALL:ALL DOT:."},
    {"ExecSql", source({"EXEC SQL SELECT A INTO :B", "  FROM T END-EXEC."}),
     none(),
     "TOK_EXEC_SQL_STATEMENT:EXEC SQL SELECT A INTO :B" + blanks(40) +
         "\n         FROM T END-EXEC DOT:."},
    {"ExecSqlLiteralsHoldEndExec",
     source({"EXEC SQL SELECT 'END-EXEC', \"END-EXEC\" END-EXEC."}), none(),
     "TOK_EXEC_SQL_STATEMENT:EXEC SQL SELECT 'END-EXEC', \"END-EXEC\" "
     "END-EXEC DOT:."},
    {"ExecCicsLowerCase", source({"exec cics return end-exec MOVE."}), none(),
     "TOK_EXEC_CICS_STATEMENT:exec cics return end-exec MOVE:MOVE DOT:."},
    {"FindIdmsAlone", source({"FIND."}), dialects(false, true, false),
     "IDMS_FIND:FIND DOT:."},
    {"FindFujitsuAndIdms", source({"FIND."}), dialects(true, true, false),
     "FIND:FIND DOT:."},
    {"FindBase", source({"FIND."}), none(), "WORD:FIND DOT:."},
    {"ControlReportWriter", source({"CONTROL."}), dialects(false, false, true),
     "RW_CONTROL:CONTROL DOT:."},
    {"ControlIdmsAndReportWriter", source({"CONTROL."}),
     dialects(false, true, true), "TRANSFER_CONTROL:CONTROL DOT:."},
    // Any run of separators, a line end among them, joins WITH to the word
    // of its phrase.
    {"WithEncoding", source({"WITH ENCODING WITH  ENCODING."}), none(),
     "WITH_E:WITH ENCODING:ENCODING WITH_E:WITH ENCODING:ENCODING DOT:."},
    {"WithAtLineEnd",
     source({"WITH", "    XML-DECLARATION WITH", "  ATTRIBUTES."}), none(),
     "WITH_D:WITH XML_DECLARATION:XML-DECLARATION WITH_A:WITH "
     "ATTRIBUTES:ATTRIBUTES DOT:."},
    {"ProcedureDivision", source({"PROCEDURE DIVISION."}), none(),
     "PROCEDURE:PROCEDURE DIVISION:DIVISION DOT:."},
    {"Sections", source({"FILE SECTION. MY-SEC SECTION. SCREEN SECTION."}),
     none(),
     "TOK_FILE:FILE SECTION:SECTION DOT:. SECTION_NAME:MY-SEC "
     "SECTION:SECTION DOT:. SECTION_NAME:SCREEN SECTION:SECTION DOT:."},
    {"DigitParagraphName", source({"0100 OF X 1ST-PARA."}), none(),
     "INTEGER_LITERAL:0100 OF:OF WORD:X WORD:1ST-PARA DOT:."},
    {"CopyIdmsName", source({"COPY IDMS SUBSCHEMA-NAMES."}),
     dialects(false, true, false),
     "COPY_IDMS:COPY IDMS  SUBSCHEMA_NAMES:SUBSCHEMA-NAMES DOT:."},
    {"MergedPhrases", source({"LINES AT TOP X WHEN OTHER Y REPORT HEADING."}),
     none(),
     "LINES_AT_TOP:LINES AT TOP WORD:X WHEN_OTHER:WHEN OTHER WORD:Y "
     "RW_REPORT_HEADING:REPORT HEADING DOT:."},
    {"CharacterTypeNotFujitsu", source({"CHARACTER TYPE."}), none(),
     "CHARACTER:CHARACTER TYPE DOT:."},
    {"CharacterTypeFujitsu", source({"CHARACTER TYPE."}),
     dialects(true, false, false), "CHARACTER_TYPE:CHARACTER TYPE DOT:."},
    {"PhraseNeedsWhiteSpaceAfter", source({"TOP. NOT INVALID X."}), none(),
     "WORD:TOP DOT:. NOT_INVALID_KEY:NOT INVALID WORD:X DOT:."},
    {"MapSectionAndFromDate",
     source({"MAP SECTION. ACCEPT X FROM DATE. DFHRESP (NORMAL)."}), none(),
     "TOK_MAP:MAP SECTION:SECTION DOT:. ACCEPT:ACCEPT WORD:X "
     "FROM_DATE:FROM DATE DOT:. INTEGER_LITERAL:DFHRESP (NORMAL) DOT:."},
    {"PasswordBeforeAndAfterProcedure",
     source({"PASSWORD STYLE.", "PROCEDURE DIVISION.", "PASSWORD."}), none(),
     "PASSWORD:PASSWORD WORD:STYLE DOT:. PROCEDURE:PROCEDURE "
     "DIVISION:DIVISION DOT:. WORD:PASSWORD DOT:."},
    {"DataDivisionKeepsFour", source({"DATA DIVISION. NEXT PAGE."}), none(),
     "DATA:DATA DIVISION:DIVISION DOT:. RW_CLAUSE_NEXT:NEXT PAGE:PAGE DOT:."},
    // Inside a function's argument list, a parenthesis right after one
    // that closes begins the next argument when its parentheses hold no
    // colon of their own: a comma goes out before it, over lines too.
    {"ParenthesizedArgumentAfterParenthesis",
     source({"FUNCTION REM(T(1), (N - 1)) FUNCTION MAX(FUNCTION F(X)", "  ((N)",
             "  + 1) T(2))."}),
     none(),
     "FUNCTION:FUNCTION WORD:REM LEFT_PARAN:( WORD:T LEFT_PARAN:( "
     "INTEGER_LITERAL:1 RIGHT_PARAN:) ',':, LEFT_PARAN:( WORD:N MINUS:- "
     "INTEGER_LITERAL:1 RIGHT_PARAN:) RIGHT_PARAN:) FUNCTION:FUNCTION "
     "WORD:MAX LEFT_PARAN:( FUNCTION:FUNCTION WORD:F LEFT_PARAN:( WORD:X "
     "RIGHT_PARAN:) ',':, LEFT_PARAN:( LEFT_PARAN:( WORD:N RIGHT_PARAN:) "
     "PLUS:+ INTEGER_LITERAL:1 RIGHT_PARAN:) WORD:T LEFT_PARAN:( "
     "INTEGER_LITERAL:2 RIGHT_PARAN:) RIGHT_PARAN:) DOT:."},
    // A reference modifier, a subscript's own parentheses and parentheses
    // outside an argument list stay as they are.
    {"ReferenceModifierAfterParenthesis",
     source({"FUNCTION MAX(T(1) (A(2):3)) FUNCTION U(X) (1:2) T(1) (2)",
             "FUNCTION MAX(T((I) (J)))."}),
     none(),
     "FUNCTION:FUNCTION WORD:MAX LEFT_PARAN:( WORD:T LEFT_PARAN:( "
     "INTEGER_LITERAL:1 RIGHT_PARAN:) LEFT_PARAN:( WORD:A LEFT_PARAN:( "
     "INTEGER_LITERAL:2 RIGHT_PARAN:) ':':: INTEGER_LITERAL:3 RIGHT_PARAN:) "
     "RIGHT_PARAN:) FUNCTION:FUNCTION WORD:U LEFT_PARAN:( WORD:X "
     "RIGHT_PARAN:) LEFT_PARAN:( INTEGER_LITERAL:1 ':':: INTEGER_LITERAL:2 "
     "RIGHT_PARAN:) WORD:T LEFT_PARAN:( INTEGER_LITERAL:1 RIGHT_PARAN:) "
     "LEFT_PARAN:( INTEGER_LITERAL:2 RIGHT_PARAN:) FUNCTION:FUNCTION "
     "WORD:MAX LEFT_PARAN:( WORD:T LEFT_PARAN:( LEFT_PARAN:( WORD:I "
     "RIGHT_PARAN:) LEFT_PARAN:( WORD:J RIGHT_PARAN:) RIGHT_PARAN:) "
     "RIGHT_PARAN:) DOT:."},
    {"OperatorCharacters", source({"A * B / C ** D >= E <= F : G."}), none(),
     "WORD:A '*':* WORD:B '/':/ WORD:C EXPONENT:** WORD:D GE:>= WORD:E "
     "LE:<= WORD:F ':':: WORD:G DOT:."},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScannerTokens, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &I) {
                           // Without this function the tests would be numbered by position, and
                           // adding a case in the middle would rename those after it.
                           return std::string(I.param.Name);
                         });

TEST(ScannerComments, CommentLinesAndDirectingWordsAreKept) {
  std::string S = "       ID DIVISION.\n"
                  "      * FIRST COMMENT\n"
                  "       EJECT\n"
                  "       eject\n"
                  "       STOP RUN.\n";
  DumpResult R = dumpTokens(S, DumpOptions());
  // Each entry is line:column:text. The comment's column is 7, where its asterisk stands, while
  // the directing words begin in column 8. Both spellings of EJECT are kept as written, although
  // neither gives a token.
  std::vector<std::string> Expected = {"2:7:* FIRST COMMENT", "3:8:EJECT",
                                       "4:8:eject"};
  // Guards the indexing below; further entries after the first three are allowed.
  ASSERT_GE(R.Comments.size(), 3u);
  for (size_t I = 0; I < Expected.size(); ++I) {
    std::string Got = R.Comments[I];
    // The kept text may carry the filling of its source line, so trailing blanks are cut before
    // comparing. For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, which
    // empties the string.
    Got.erase(Got.find_last_not_of(' ') + 1);
    EXPECT_EQ(Got, Expected[I]);
  }
}

TEST(ScannerErrors, BadTextIsReportedNotEchoed) {
  struct ErrCase {
    std::string Source;
    // The count held by the factory's error manager, which is not the number of messages. The lone
    // ? writes an invalid-token message but leaves the count at 0. SERVICE XY. counts 10: seven
    // letters, X, Y and the period, with the blank left out.
    int Errors;
    // Fatal status of the factory after the scan. It stays 0 when scanning could go on, even after
    // ten errors, and is -1 for the section that ends the scan.
    int Status;
  } Cases[] = {
      // An unknown character reaches the grammar as CANNOT_SCAN.
      {source({"MOVE A TO B ? ."}), 0, 0},
      // SERVICE without LABEL or RELOAD: every character is an error.
      {source({"SERVICE XY.", "STOP RUN."}), 10, 0},
      // An unsupported section ends the scan with an error result.
      {source({"SCREEN SECTION;"}), 1, -1},
  };
  for (const ErrCase &C : Cases) {
    testing::internal::CaptureStdout();
    // Both streams are captured, because the test must see the message on standard error and also
    // show that standard output stays empty.
    testing::internal::CaptureStderr();
    DumpResult R = dumpTokens(C.Source, DumpOptions());
    std::string Out = testing::internal::GetCapturedStdout();
    std::string Err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Out, "") << C.Source;
    EXPECT_NE(Err.find("[SCANNER]-E-: Invalid Token ["), std::string::npos)
        << C.Source;
    EXPECT_EQ(R.Errors, C.Errors) << C.Source << scannertest::formatTokens(R);
    EXPECT_EQ(R.Status, C.Status) << C.Source;
    // Even the scan that is cut short ends its stream with the end of input, so a caller's loop
    // that waits for token 0 finishes.
    EXPECT_EQ(R.Tokens.back().first, "TOK_EOF");
  }
}

TEST(ScannerLocations, TokensCoverOnlyTheirText) {
  // Places of the tokens after ID DIVISION.
  std::string S = "       ID DIVISION.\n"
                  "       MOVE 'X' TO C OF F.\n"
                  "       PIC X(3).\n";
  // C has to be a known condition name here, because recognising it means looking ahead over OF F.
  // The expected places show that this leaves the positions of C, OF and F unchanged.
  DumpOptions O = conditionNames(false);
  // In dumpTokens this option also gives the scanner the factory, whose latest token text is
  // compared at the end of this test.
  O.Redozivero = true;
  DumpResult R = dumpTokens(S, O);
  // Each string gives the place in the scanned text, then the one in the original file. Ends are
  // exclusive: MOVE fills columns 8 to 11 and reads 2.8-2.12, and F ends at 2.26 where the period
  // begins.
  std::vector<std::string> Expected = {
      "2.8-2.12 source:2.8-2.12",   // MOVE
      "2.13-2.16 source:2.13-2.16", // 'X'
      "2.17-2.19 source:2.17-2.19", // TO
      "2.20-2.21 source:2.20-2.21", // C, scanned twice
      "2.22-2.24 source:2.22-2.24", // OF
      "2.25-2.26 source:2.25-2.26", // F
      "2.26-2.27 source:2.26-2.27", // .
      "3.8-3.11 source:3.8-3.11",   // PIC
      "3.12-3.16 source:3.12-3.16", // X(3)
      "3.16-3.17 source:3.16-3.17", // .
  };
  ASSERT_EQ(R.Places.size(), 3 + Expected.size() + 1);
  for (size_t I = 0; I < Expected.size(); ++I)
    EXPECT_EQ(R.Places[3 + I], Expected[I]) << R.Tokens[3 + I].second;
  // Index 6 is C: the header takes 0 to 2, then come MOVE, 'X' and TO.
  EXPECT_EQ(R.Tokens[6].first, "MAGIC_CONDITION_NAME");
  // A literal leaves the latest token text of the token before it.
  EXPECT_EQ(R.Latest[3], "MOVE");
  // Index 4 is the literal 'X'. Its entry still reads MOVE, and TO replaces that one token later.
  EXPECT_EQ(R.Latest[4], "MOVE");
  EXPECT_EQ(R.Latest[5], "TO");
}

TEST(ScannerState, EachScanStartsAfresh) {
  // The first scan ends inside a PICTURE clause after a period token...
  DumpResult First = dumpTokens(source({"PIC"}), DumpOptions());
  // The source stops right after PIC, where a picture string would come next. Reaching the end of
  // input from there leaves the scan in the middle of a clause, which is the state that must not
  // last.
  EXPECT_EQ(First.Tokens.back().first, "TOK_EOF");
  // ...the next one starts before the program again and supplies its period.
  DumpResult Second = dumpTokens(source({"MOVE A TO B"}), DumpOptions());
  // The second scan goes through the same shared reader. A leftover PICTURE state could turn its
  // first word into a picture string, and a leftover record of a final period could suppress the
  // last DOT, which is not in the source.
  EXPECT_EQ(scannertest::tokenNames(Second),
            "ID DIVISION DOT MOVE WORD TO WORD DOT");
}

} // namespace
