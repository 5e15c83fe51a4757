/* The main COBOL scanner. */

%option c++
%option prefix="Tarpan"
%option yyclass="tarpan::TarpanScanner"
%option noyywrap stack 8bit debug case-insensitive never-interactive
%option nounput noinput

%top{
// One buffer of 131072 bytes, refilled at most 8192 bytes at a time.
#define YY_BUF_SIZE 131072
#define YY_READ_BUF_SIZE 8192
}

%{
#include <cctype>
#include <cstring>
#include <iostream>
#include <string>
#include <sstream>

#include "Keyword.h"
#include "PreLocation.h"
#include "MagicWord.h"
#include "ParseErrorManager.h"
#include "ScannerTokens.h"
#include "TarpanFactory.h"
#include "TarpanParsingUtil.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"

#undef YY_DECL
#define YY_DECL                                                                \
  int tarpan::TarpanScanner::scan(void **yylval,                               \
                                  tarpan::TarpanLocation *location)

using tarpan::Token;
using tarpan::TarpanLocation;

namespace {
// Thrown by a fatal lexer error; caught where the grammar asks for a token.
struct ScannerFatal {};

std::string upper(const char *text, int len) {
  std::string s(text, len);
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool inColumn7(const TarpanLocation *loc) { return loc->end.column == 7; }

bool inAreaA(const TarpanLocation *loc) {
  return loc->endOrg.column >= 8 && loc->endOrg.column <= 11;
}

// A picture string's last period or comma, where white space or the end of
// the source follows, is a separator and not part of the string.
bool endsInSeparator(const char *text, int len) {
  return text[len - 1] == '.' || text[len - 1] == ',';
}
} // namespace
%}

BLANKS      [ \t]+
WS          [ \t\r\n]+
EOL         \n|\r|\n\r|\r\n
DIGITS      [0-9]+
SIGN        [+-]?
EXP         E[+-]{DIGITS}
 /* After a mantissa with a decimal point or comma the exponent's sign may be
    left out (1.5E2, 1,5E2); without either the sign is what tells 1E+5 from
    the word 1E5. */
PEXP        E[+-]?{DIGITS}
WCHAR       [A-Za-z0-9\xA0-\xDF]
WORD        _*{WCHAR}([A-Za-z0-9_\xA0-\xDF]|-+[A-Za-z0-9_\xA0-\xDF])*
DBCSWORD    ([\x81-\x9F\xE0-\xFC][\x40-\x7E\x80-\xFC])+
NAME        {WORD}|{DBCSWORD}
QUAL        ({WS}(IN|OF){WS}{WORD})*
QSTR        \"([^\"\r\n]|\"\")*\"
ASTR        '([^'\r\n]|'')*'
SJISD       SJIS_DQUOTE([^\"\r\n]|\"\")*SJIS_DQUOTE
SJISQ       SJIS_QUOTE([^\"\r\n]|\"\")*SJIS_QUOTE
NONNUM      {QSTR}|{ASTR}|{SJISD}|{SJISQ}
LITPFX      N|G|X|Z|NC|NK|NX
PSEUDO      "=="([^=]|"="[^=])*"=="
PICCHAR     [$*+\-/019<>A-Za-z\\\xA3]
PICSEP      [,.:]|"("{WS}?{DIGITS}{WS}?")"
PICPUNCT    [,.:]*
PIC         {PICPUNCT}{PICCHAR}({PICCHAR}|{PICSEP}{PICPUNCT}{PICCHAR})*({PICSEP}{PICPUNCT})?
SECTIONEND  {WS}SECTION[ \t.\r\n]
IDMSCOPY    DC-AID-CONDITION-NAMES|LR|MAP|MAP-BINDS|MAP-CONTROL|MAP-CONTROLS|MAP-RECORDS|MAPS|RECORD|SUBSCHEMA-AREANAMES|SUBSCHEMA-BINDS|SUBSCHEMA-CONTROL|SUBSCHEMA-CTRL|SUBSCHEMA-DESCRIPTION|SUBSCHEMA-DML-LR-DESCRIPTION|SUBSCHEMA-LR-CONTROL|SUBSCHEMA-LR-CTRL|SUBSCHEMA-LR-DESCRIPTION|SUBSCHEMA-LR-NAMES|SUBSCHEMA-LR-RECORDS|SUBSCHEMA-NAMES|SUBSCHEMA-RECNAMES|SUBSCHEMA-RECORD-BINDS|SUBSCHEMA-RECORDS|SUBSCHEMA-SETNAMES|SUBSCHEMA-SSNAME|TRANSACTION-STATISTICS

%x SC_MAIN SC_PICTURE SC_COMMENT SC_CONDNAME SC_INSPECT SC_DIRECTIVE
%x SC_COPY SC_IDMS_COPY SC_IDMS_NAME SC_COMMENT_ENTRY SC_EXEC

%%

 /* Text before the program starts. */
<INITIAL>{LITPFX}?{NONNUM}    { location->columns(yyleng); }
<INITIAL>"*"|"/"              {
                                if (inColumn7(location)) { commentLine(location); }
                                else return token(yytext[0], yylval, location);
                              }
<INITIAL>ID|COPY|IDENTIFICATION {
                                reader()->programStarts(location->endOrg.line);
                                BEGIN(SC_MAIN);
                                aftProcDiv = false;
                                yyless(0);
                              }
<INITIAL>DATA{WS}DIVISION     {
                                yyless(4);
                                reader()->IsDataDivision = true;
                                return token(Token::DATA, yylval, location);
                              }
<INITIAL>{BLANKS}             { location->columns(yyleng); }
<INITIAL>{EOL}                { location->lines(1); }
<INITIAL>[^\n]                { location->columns(yyleng); }

 /* The program text: literals, operators and multi-word tokens. */
<SC_MAIN>{BLANKS}             { location->columns(yyleng); }
<SC_MAIN>{EOL}                { location->lines(1); }
<SC_MAIN>{LITPFX}?{NONNUM}    { return literal(Token::ALPHANUMERIC_LITERAL, yylval, location); }
<SC_MAIN>H{NONNUM}            { return literal(Token::INTEGER_LITERAL, yylval, location); }
<SC_MAIN>{SIGN}{DIGITS}       { return literal(Token::INTEGER_LITERAL, yylval, location); }
<SC_MAIN>{SIGN}","{DIGITS}{PEXP} |
<SC_MAIN>{SIGN}","{DIGITS}    {
                                if (reader()->isDecimalPoint())
                                  return literal(Token::NON_INTEGER_LITERAL, yylval, location);
                                int comma = static_cast<int>(std::strchr(yytext, ',') - yytext);
                                yyless(comma + 1);
                                location->step();
                                location->columns(1);
                              }
<SC_MAIN>{SIGN}{DIGITS}","{PEXP} |
<SC_MAIN>{SIGN}{DIGITS}","{DIGITS}{PEXP} |
<SC_MAIN>{SIGN}{DIGITS}","{DIGITS} {
                                if (reader()->isDecimalPoint())
                                  return literal(Token::NON_INTEGER_LITERAL, yylval, location);
                                int comma = static_cast<int>(std::strchr(yytext, ',') - yytext);
                                yyless(comma);
                                location->step();
                                location->columns(yyleng);
                                *yylval = new std::string(yytext, yyleng);
                                return Token::INTEGER_LITERAL;
                              }
<SC_MAIN>{SIGN}"."{DIGITS}{PEXP} |
<SC_MAIN>{SIGN}"."{DIGITS}    |
<SC_MAIN>{SIGN}{DIGITS}{EXP}  |
<SC_MAIN>{SIGN}{DIGITS}"."{PEXP} |
<SC_MAIN>{SIGN}{DIGITS}"."{DIGITS}{PEXP} |
<SC_MAIN>{SIGN}{DIGITS}"."{DIGITS} { return literal(Token::NON_INTEGER_LITERAL, yylval, location); }
<SC_MAIN>"**"                 {
                                if (inColumn7(location)) { commentLine(location); }
                                else return token(Token::EXPONENT, yylval, location);
                              }
<SC_MAIN>"*"|"/"              {
                                if (inColumn7(location)) { commentLine(location); }
                                else return token(yytext[0], yylval, location);
                              }
<SC_MAIN>":"                  { return token(':', yylval, location); }
<SC_MAIN>","|";"              { yytext[0] = ' '; yyless(0); }
<SC_MAIN>"+"                  { return token(Token::PLUS, yylval, location); }
<SC_MAIN>"-"                  { return token(Token::MINUS, yylval, location); }
<SC_MAIN>"."                  { return token(Token::DOT, yylval, location); }
<SC_MAIN>"("                  { return token(Token::LEFT_PARAN, yylval, location); }
<SC_MAIN>")"                  { return token(Token::RIGHT_PARAN, yylval, location); }
<SC_MAIN>"="                  { return token(Token::EQUAL, yylval, location); }
<SC_MAIN>">"                  { return token(Token::GREATER, yylval, location); }
<SC_MAIN>"<"                  { return token(Token::LESS, yylval, location); }
<SC_MAIN>"<="                 { return token(Token::LE, yylval, location); }
<SC_MAIN>">="                 { return token(Token::GE, yylval, location); }
<SC_MAIN>DATA{WS}DIVISION     {
                                yyless(4);
                                reader()->IsDataDivision = true;
                                return token(Token::DATA, yylval, location);
                              }
<SC_MAIN>STACK-ADDR           { return token(Token::TEMP_STACK_ADDR, yylval, location); }
<SC_MAIN>END{WS}KEY           { return merged(Token::END_KEY, yylval, location); }
<SC_MAIN>(LINES{WS}AT{WS}|AT{WS}|LINES{WS})?TOP/{WS} { return merged(Token::LINES_AT_TOP, yylval, location); }
<SC_MAIN>(LINES{WS}AT{WS}|AT{WS}|LINES{WS})?BOTTOM/{WS} { return merged(Token::LINES_AT_BOTTOM, yylval, location); }
<SC_MAIN>WHEN{WS}OTHER/{WS}   { return merged(Token::WHEN_OTHER, yylval, location); }
<SC_MAIN>NOT{WS}(ON{WS})?SIZE/{WS} { return merged(Token::NOT_ON_SIZE, yylval, location); }
<SC_MAIN>NOT{WS}(ON{WS})?OVERFLOW/{WS} { return merged(Token::NOT_ON_OVERFLOW, yylval, location); }
<SC_MAIN>NOT{WS}(AT{WS})?END/{WS} { return merged(Token::NOT_AT_END, yylval, location); }
<SC_MAIN>NOT{WS}ON{WS}EXCEPTION/{WS} { return merged(Token::NOT_ON_EXCEPTION, yylval, location); }
<SC_MAIN>NOT{WS}(AT{WS})?(END-OF-PAGE|EOP)/{WS} { return merged(Token::NOT_AT_END_OF_PAGE, yylval, location); }
<SC_MAIN>NOT{WS}INVALID({WS}KEY)?/{WS} { return merged(Token::NOT_INVALID_KEY, yylval, location); }
<SC_MAIN>(AUTHOR|INSTALLATION|DATE-WRITTEN|DATE-COMPILED|SECURITY|REMARKS)({WS}?".")? {
                                if (commentParagraph(location))
                                  BEGIN(SC_COMMENT_ENTRY);
                                else if (int tok = wordRow(yylval, location); tok >= 0)
                                  return tok;
                              }
<SC_MAIN>READY{WS}TRACE       { return merged(Token::READY_TRACE, yylval, location); }
<SC_MAIN>DATE{WS}FORMAT       { return merged(Token::DATE_FORMAT, yylval, location); }
<SC_MAIN>WITH{WS}(ENCODING|XML-DECLARATION|ATTRIBUTES) {
                                char last = static_cast<char>(std::toupper(static_cast<unsigned char>(yytext[yyleng - 1])));
                                int tok = last == 'G' ? Token::WITH_E
                                        : last == 'N' ? Token::WITH_D : Token::WITH_A;
                                yyless(4);
                                return token(tok, yylval, location);
                              }
<SC_MAIN>PASSWORD|STYLE       {
                                if (aftProcDiv)
                                  return token(Token::WORD, yylval, location);
                                return token(Keyword::getReference()->LookupReservedWord(yytext), yylval, location);
                              }
<SC_MAIN>WITH{WS}WRAP         { return merged(Token::RW_WITH_WRAP, yylval, location); }
<SC_MAIN>WITH{WS}NO{WS}WRAP   { return merged(Token::RW_WITH_NO_WRAP, yylval, location); }
<SC_MAIN>PAGE{WS}BUFFER       { return merged(Token::RW_PAGE_BUFFER, yylval, location); }
<SC_MAIN>REPORT{WS}HEADING    { return merged(Token::RW_REPORT_HEADING, yylval, location); }
<SC_MAIN>REPORT{WS}FOOTING    { return merged(Token::RW_REPORT_FOOTING, yylval, location); }
<SC_MAIN>PAGE{WS}HEADING      { return merged(Token::RW_PAGE_HEADING, yylval, location); }
<SC_MAIN>PAGE{WS}FOOTING      { return merged(Token::RW_PAGE_FOOTING, yylval, location); }
<SC_MAIN>CONTROL{WS}HEADING   { return merged(Token::RW_CONTROL_HEADING, yylval, location); }
<SC_MAIN>CONTROL{WS}FOOTING   { return merged(Token::RW_CONTROL_FOOTING, yylval, location); }
<SC_MAIN>NEXT{WS}PAGE         { yyless(4); return token(Token::RW_CLAUSE_NEXT, yylval, location); }
<SC_MAIN>LINE{WS}LIMIT        { yyless(4); return token(Token::RW_CLAUSE_LINE, yylval, location); }
<SC_MAIN>GROUP{WS}LIMIT       { return merged(Token::RW_GROUP_LIMIT, yylval, location); }
<SC_MAIN>GROUP{WS}INDICATE    { return merged(Token::RW_GROUP_INDICATE, yylval, location); }
<SC_MAIN>MAP{WS}SECTION{WS}?"." { yyless(3); return token(Token::TOK_MAP, yylval, location); }
<SC_MAIN>NEXT{WS}TASK{WS}CODE { return merged(Token::NEXT_TASK_CODE, yylval, location); }
<SC_MAIN>NEXT{WS}TASK{WS}INTERVAL { return merged(Token::NEXT_TASK_INTERVAL, yylval, location); }
<SC_MAIN>END{WS}LINE          { return merged(Token::END_LINE, yylval, location); }
<SC_MAIN>END{WS}TRANSACTION   { return merged(Token::END_TRANSACTION, yylval, location); }
<SC_MAIN>DATE{WS}INTO         { return merged(Token::DATE_INTO, yylval, location); }
<SC_MAIN>INCLUDE{WS}IDMS      { return merged(Token::INCLUDE_IDMS, yylval, location); }
<SC_MAIN>COPY{WS}IDMS{WS}/{IDMSCOPY} { return merged(Token::COPY_IDMS, yylval, location); }
<SC_MAIN>COPY{WS}IDMS{WS}(MODULE{WS})?IDMS-STATUS { return merged(Token::COPY_IDMS_IDMSSTATUS, yylval, location); }
<SC_MAIN>COPY{WS}IDMS{WS}MODULE {
                                tarpan::advanceOverText(*location, yytext, yyleng);
                                BEGIN(SC_IDMS_COPY);
                              }
<SC_MAIN>COPY{WS}IDMS{WS}     {
                                if (!aftProcDiv)
                                  return merged(Token::COPY_IDMS, yylval, location);
                                tarpan::advanceOverText(*location, yytext, yyleng);
                                BEGIN(SC_IDMS_COPY);
                              }
 /* Comment lines between COPY IDMS and what it copies are passed over;
    what follows them is then taken as it would be right after COPY IDMS. */
<SC_MAIN>COPY{WS}IDMS{WS}/[*/] {
                                location->step();
                                idms_copy_loc = *location;
                                idms_copy_head.assign(yytext, yyleng);
                                tarpan::advanceOverText(*location, yytext, yyleng);
                                BEGIN(SC_IDMS_NAME);
                              }
<SC_IDMS_NAME>{BLANKS}        { location->columns(yyleng); }
<SC_IDMS_NAME>{EOL}           { location->lines(1); }
<SC_IDMS_NAME>"*"|"/"         {
                                if (inColumn7(location)) {
                                  commentLine(location);
                                } else {
                                  yyless(0);
                                  if (int tok = idmsCopyFollows(Token::COPY_IDMS, yylval, location); tok >= 0)
                                    return tok;
                                }
                              }
<SC_IDMS_NAME>{IDMSCOPY}      {
                                yyless(0);
                                BEGIN(SC_MAIN);
                                return idmsCopyHead(Token::COPY_IDMS, yylval, location);
                              }
<SC_IDMS_NAME>(MODULE{WS})?IDMS-STATUS {
                                BEGIN(SC_MAIN);
                                idms_copy_head.append(yytext, yyleng);
                                int tok = idmsCopyHead(Token::COPY_IDMS_IDMSSTATUS, yylval, location);
                                tarpan::advanceOverText(*location, yytext, yyleng);
                                return tok;
                              }
<SC_IDMS_NAME>MODULE          {
                                location->columns(yyleng);
                                BEGIN(SC_IDMS_COPY);
                              }
<SC_IDMS_NAME>[^\n]           {
                                yyless(0);
                                if (int tok = idmsCopyFollows(Token::COPY_IDMS, yylval, location); tok >= 0)
                                  return tok;
                              }
<SC_MAIN>(SCREEN|COMMUNICATION|REPORT|CONSTANT)/{WS}SECTION {
                                reportInvalid(yytext, location);
                                countError();
                                fail(-1);
                                return Token::TOK_EOF;
                              }
<SC_MAIN>(SCHEMA|FILE|IDMS-CONTROL|LINKAGE|WORKING-STORAGE|BASED-STORAGE|LOCAL-STORAGE|COMMUNICATION|CONFIGURATION|REPORT|INPUT-OUTPUT|CONSTANT)/{SECTIONEND} {
                                return token(Keyword::getReference()->LookupReservedWord(yytext), yylval, location);
                              }
<SC_MAIN>PROCEDURE{WS}DIVISION {
                                yyless(9);
                                reader()->IsDataDivision = false;
                                aftProcDiv = true;
                                return token(Token::PROCEDURE, yylval, location);
                              }
 /* A section of the procedure division is named by a user-defined word:
    a reserved word before SECTION (EXIT SECTION) stays that word. */
<SC_MAIN>{NAME}/{SECTIONEND}  {
                                if (aftProcDiv &&
                                    Keyword::getReference()->LookupReservedWord(yytext) != Token::WORD) {
                                  int tok = wordRow(yylval, location);
                                  if (tok >= 0)
                                    return tok;
                                } else
                                  return token(Token::SECTION_NAME, yylval, location);
                              }
<SC_MAIN>CHARACTER{WS}TYPE    {
                                if (Keyword::getReference()->getCobolType() == COBOL_TYPE_FUJITSU)
                                  return merged(Token::CHARACTER_TYPE, yylval, location);
                                return token(Token::CHARACTER, yylval, location);
                              }
<SC_MAIN>{DIGITS}/({WS}(IN|OF){WS}{NAME})+ { return literal(Token::INTEGER_LITERAL, yylval, location); }
<SC_MAIN>FROM{WS}DATE/({WS}|".") { return merged(Token::FROM_DATE, yylval, location); }
<SC_MAIN>(PIC|PICTURE)/{WS}SYMBOL {
                                isConditionName = false;
                                dfCondName = false;
                                return token(Keyword::getReference()->LookupReservedWord(yytext), yylval, location);
                              }
<SC_MAIN>"-INC"|"++INCLUDE"   { BEGIN(SC_DIRECTIVE); yyless(0); }
<SC_MAIN>(DFHRESP|DFHVALUE){WS}?"("{WS}?{WORD}{WS}?")" { return literal(Token::INTEGER_LITERAL, yylval, location); }
<SC_MAIN>{NAME}/"("[^)]+")"{WS}FOR{WS} { BEGIN(SC_INSPECT); yyless(0); }
 /* A counter written without subscript, with a blank before its subscript
    or with qualifiers: outside INSPECT it is an ordinary word. */
<SC_MAIN>{NAME}/{QUAL}({WS}?"("[^)]+")")?{WS}FOR{WS} {
                                if (isInspectCounter())
                                  return token(Token::MAGIC_WORD_FOR_INSPECT, yylval, location);
                                int tok = wordRow(yylval, location);
                                if (tok >= 0)
                                  return tok;
                              }
<SC_MAIN>REPLACE{WS}{PSEUDO}{WS}BY{WS}{PSEUDO}({WS}{PSEUDO}{WS}BY{WS}{PSEUDO})* |
<SC_MAIN>REPLACE{WS}OFF       { BEGIN(SC_DIRECTIVE); yyless(0); }
<SC_MAIN>EXEC{WS}SQL{WS}BEGIN{WS}DECLARE{WS}SECTION{WS}END-EXEC"." {
                                return token(Token::TOK_EXEC_SQL_BEGIN_DECLARE, yylval, location);
                              }
<SC_MAIN>EXEC{WS}SQL{WS}END{WS}DECLARE{WS}SECTION{WS}END-EXEC"." {
                                return token(Token::TOK_EXEC_SQL_END_DECLARE, yylval, location);
                              }
<SC_MAIN>{NAME}/{QUAL}        {
                                int tok = wordRow(yylval, location);
                                if (tok >= 0)
                                  return tok;
                              }
<SC_MAIN>[^\r\n]              {
                                reportInvalid(yytext, location);
                                return token(Token::CANNOT_SCAN, yylval, location);
                              }
<SC_MAIN><<EOF>>              {
                                if (!reader()->handleEOF(location)) {
                                  if (!isDotEnd && !idms_entry.empty()) {
                                    // A COPY IDMS entry of the data division
                                    // that the source ends in, before its period.
                                    reportInvalid(idms_entry, &idms_entry_loc);
                                    countError();
                                    idms_entry.clear();
                                  }
                                  if (!isDotEnd) {
                                    location->step();
                                    location->columns(7);
                                    location->step();
                                    return tokenText(Token::DOT, ".", yylval, location);
                                  }
                                  std::cout.flush();
                                  return Token::TOK_EOF;
                                }
                              }

 /* A condition name and its qualification. */
<SC_CONDNAME>{WORD}{QUAL}     {
                                BEGIN(SC_MAIN);
                                if (MagicWord::getReference()->isConditionNameWithParent(yytext, UpperOption))
                                  isConditionName = true;
                                else
                                  dfCondName = true;
                                yyless(0);
                              }
<SC_CONDNAME>(.|\n)           { BEGIN(SC_MAIN); dfCondName = true; yyless(0); }

 /* A word followed by a subscript and FOR. */
<SC_INSPECT>{NAME}            {
                                BEGIN(SC_MAIN);
                                if (isInspectCounter())
                                  return token(Token::MAGIC_WORD_FOR_INSPECT, yylval, location);
                                return token(Keyword::getReference()->LookupReservedWord(yytext), yylval, location);
                              }
<SC_INSPECT>[^\n]             {
                                reportInvalid(yytext, location);
                                location->columns(yyleng);
                                location->step();
                                countError();
                              }

 /* The character string after PICTURE. */
<SC_PICTURE>{EOL}             { location->lines(1); }
<SC_PICTURE>{BLANKS}          { location->columns(yyleng); }
<SC_PICTURE>IS/{WS}{PIC}      { yyless(2); return token(Token::IS, yylval, location); }
<SC_PICTURE>{PIC}/{WS}        {
                                BEGIN(SC_MAIN);
                                if (endsInSeparator(yytext, yyleng))
                                  yyless(yyleng - 1);
                                return token(Token::CHAR_STRING, yylval, location);
                              }
<SC_PICTURE>{PIC}             {
                                BEGIN(SC_MAIN);
                                if (reader()->isNextBufferEOF() && endsInSeparator(yytext, yyleng))
                                  yyless(yyleng - 1);
                                return token(Token::CHAR_STRING, yylval, location);
                              }
<SC_PICTURE>[^\n]             {
                                reportInvalid(yytext, location);
                                location->columns(yyleng);
                                location->step();
                                countError();
                              }

 /* The rest of a comment line. */
<SC_COMMENT>[^\n]*\n          {
                                yy_pop_state();
                                auto *cmt = new PPComment();
                                cmt->setLineNum(location->end.line);
                                cmt->setColumnNum(location->end.column);
                                cmt->setCommentStr(std::string(yytext, yyleng - 1));
                                reader()->addComment(cmt);
                                location->lines(1);
                              }
<SC_COMMENT>[^\n]+            {
                                yy_pop_state();
                                auto *cmt = new PPComment();
                                cmt->setLineNum(location->end.line);
                                cmt->setColumnNum(location->end.column);
                                cmt->setCommentStr(std::string(yytext, yyleng));
                                reader()->addComment(cmt);
                                location->columns(yyleng);
                              }

 /* Comment-entries of the identification division. */
<SC_COMMENT_ENTRY>PROGRAM-ID{WS}|AUTHOR{WS}|INSTALLATION{WS}|DATE-WRITTEN{WS}|DATE-COMPILED{WS}?"."|SECURITY{WS}|REMARKS {
                                entryEnd();
                                yyless(0);
                                BEGIN(SC_MAIN);
                              }
<SC_COMMENT_ENTRY>(AUTHOR|INSTALLATION|DATE-WRITTEN|SECURITY)"." {
                                if (inAreaA(location)) {
                                  entryEnd();
                                  yyless(0);
                                  BEGIN(SC_MAIN);
                                } else {
                                  entryText(location);
                                }
                              }
<SC_COMMENT_ENTRY>"*"|"/"     {
                                if (inColumn7(location)) { entryEnd(); commentLine(location); }
                                else entryText(location);
                              }
<SC_COMMENT_ENTRY>(ENVIRONMENT|DATA|PROCEDURE){WS}DIVISION |
<SC_COMMENT_ENTRY>(FILE|LINKAGE|WORKING-STORAGE|LOCAL-STORAGE){WS}SECTION {
                                if (inAreaA(location)) {
                                  entryEnd();
                                  yyless(0);
                                  BEGIN(SC_MAIN);
                                } else {
                                  entryText(location);
                                }
                              }
<SC_COMMENT_ENTRY>{EOL}       { entryEnd(); location->lines(1); }
<SC_COMMENT_ENTRY>{BLANKS}    { entryText(location); }
<SC_COMMENT_ENTRY>[^\n]       { entryText(location); }

 /* Compiler-directing statements. */
<SC_DIRECTIVE>("-INC"|"++INCLUDE"){WS}{WORD} {
                                // Taken with the blanks and the line end
                                // after the name, before the next line is
                                // read (see the COPY statement's period).
                                if (!takeLineEnd()) {
                                  yyless(1);
                                  reportInvalid(yytext, location);
                                  location->columns(yyleng);
                                  location->step();
                                  countError();
                                } else {
                                  BEGIN(SC_MAIN);
                                  location->step();
                                  TarpanLocation begin = *location;
                                  location->columns(yyleng);
                                  location->lines(1);
                                  handOverStatement(std::string(yytext, yyleng), location, &begin, false, "");
                                }
                              }
<SC_DIRECTIVE>REPLACE{WS}{PSEUDO}{WS}BY{WS}{PSEUDO}({WS}{PSEUDO}{WS}BY{WS}{PSEUDO})*{WS}?"." |
<SC_DIRECTIVE>REPLACE{WS}OFF{WS}?"." {
                                BEGIN(SC_MAIN);
                                std::string text(yytext, yyleng);
                                reader()->preserveCopyStmt(location, text, "");
                                // A statement refused is named by its own place.
                                TarpanLocation at = *location;
                                at.step();
                                tarpan::advanceOverText(at, yytext, yyleng);
                                handOverStatement(text, &at, nullptr, false, "");
                                tarpan::advanceOverText(*location, yytext, yyleng);
                                location->step();
                              }
<SC_DIRECTIVE>SERVICE{WS}LABEL |
<SC_DIRECTIVE>SERVICE{WS}RELOAD{WS}{WORD}{QUAL} {
                                BEGIN(SC_MAIN);
                                location->columns(yyleng);
                              }
<SC_DIRECTIVE>CBL[^\n]*       {
                                BEGIN(SC_MAIN);
                                location->columns(yyleng);
                              }
<SC_DIRECTIVE>{EOL}           { BEGIN(SC_MAIN); location->lines(1); }
<SC_DIRECTIVE>{BLANKS}        { location->columns(yyleng); }
<SC_DIRECTIVE>[^\n]           {
                                reportInvalid(yytext, location);
                                location->columns(yyleng);
                                location->step();
                                countError();
                              }

 /* The text of a COPY statement. */
<SC_COPY>{WORD}("."{WORD})+   { copyAppend(location); }
<SC_COPY>{WORD}               {
                                if (upper(yytext, yyleng) == "COPY") {
                                  // The statement's place starts at COPY.
                                  location->step();
                                  copy_loc = *location;
                                  copy_content += "COPY";
                                  location->columns(yyleng);
                                } else {
                                  copyAppend(location);
                                }
                              }
<SC_COPY>{PSEUDO}             {
                                if (ppComment) {
                                  // A comment line ends at its line end,
                                  // whatever it holds.
                                  if (const void *eol = std::memchr(yytext, '\n', yyleng))
                                    yyless(static_cast<const char *>(eol) - yytext);
                                  location->columns(yyleng);
                                } else {
                                  copy_content.append(yytext, yyleng);
                                  tarpan::advanceOverText(*location, yytext, yyleng);
                                }
                              }
<SC_COPY>"*"|"/"              {
                                if (inColumn7(location)) {
                                  ppComment = true;
                                  location->columns(yyleng);
                                } else {
                                  copyAppend(location);
                                }
                              }
<SC_COPY>{NONNUM}             { copyAppend(location); }
<SC_COPY>"."                  {
                                // A separator period ends the statement. It
                                // is taken as soon as the character after it
                                // is seen: the scanner then has asked for no
                                // text after the statement, which is read
                                // under the REPLACE in force after the
                                // member (the member's REPLACE included).
                                char next = yy_hold_char;
                                if (ppComment || (next != ' ' && next != '\t' && next != '\n')) {
                                  copyAppend(location);
                                } else if (takeLineEnd()) {
                                  BEGIN(SC_MAIN);
                                  copy_content.append(yytext, yyleng);
                                  location->columns(yyleng);
                                  location->lines(1);
                                  std::string text = copy_content;
                                  copy_content.clear();
                                  handOverStatement(text, location, &copy_loc, false, "");
                                } else {
                                  // The line goes on after the statement:
                                  // its rest follows the copybook's text.
                                  BEGIN(SC_MAIN);
                                  location->columns(yyleng);
                                  copy_content.append(yytext, yyleng);
                                  std::string text = copy_content + "\n";
                                  copy_content.clear();
                                  handOverStatement(text, location, &copy_loc, false, "");
                                }
                              }
<SC_COPY>{SIGN}{DIGITS}"."{DIGITS} { copyAppend(location); }
<SC_COPY>{EOL}                {
                                ppComment = false;
                                location->lines(1);
                                copy_content.append(yytext, yyleng);
                              }
<SC_COPY>[^\n]                { copyAppend(location); }

 /* A COPY IDMS module reference. */
<SC_IDMS_COPY>VERSION         { idms_copy_verflag = true; location->columns(yyleng); }
<SC_IDMS_COPY>{NONNUM}        { idms_copy_obj.append(yytext, yyleng); location->columns(yyleng); }
<SC_IDMS_COPY>"."             {
                                BEGIN(SC_MAIN);
                                location->columns(yyleng);
                                int r = reader()->handleCopyIDMSModule(idms_copy_obj, idms_copy_version, location);
                                idms_copy_obj.clear();
                                idms_copy_version.clear();
                                idms_copy_verflag = false;
                                if (r != 0) {
                                  location->columns(-1);
                                  return token(Token::CANNOT_SCAN, yylval, location);
                                }
                              }
<SC_IDMS_COPY>"*"|"/"          {
                                if (inColumn7(location)) {
                                  commentLine(location);
                                } else {
                                  idms_copy_obj.append(yytext, yyleng);
                                  location->columns(yyleng);
                                }
                              }
<SC_IDMS_COPY>{BLANKS}        { location->columns(yyleng); }
<SC_IDMS_COPY>{EOL}           { location->lines(1); }
<SC_IDMS_COPY>{DIGITS}        {
                                if (idms_copy_verflag)
                                  idms_copy_version.assign(yytext, yyleng);
                                else
                                  idms_copy_obj.append(yytext, yyleng);
                                location->columns(yyleng);
                              }
<SC_IDMS_COPY>[^\n]           { idms_copy_obj.append(yytext, yyleng); location->columns(yyleng); }

 /* EXEC ... END-EXEC blocks. */
<SC_EXEC>"*"|"/"              {
                                if (inColumn7(location)) {
                                  exec_content.erase(exec_content.size() >= 6 ? exec_content.size() - 6 : 0);
                                  yy_push_state(SC_COMMENT);
                                  yyless(0);
                                } else {
                                  exec_content.append(yytext, yyleng);
                                  location->columns(yyleng);
                                }
                              }
<SC_EXEC>{BLANKS}             { exec_content.append(yytext, yyleng); location->columns(yyleng); }
 /* A literal of the block, to its closing quote or the end of its line: an
    END-EXEC inside it is text of the block, not its end. */
<SC_EXEC>\"[^"\n]*\"?|'[^'\n]*'? { exec_content.append(yytext, yyleng); location->columns(yyleng); }
<SC_EXEC>{EOL}                { exec_content.append(yytext, yyleng); location->lines(1); }
<SC_EXEC>CICS                 { exec_command = EXEC_STMT_CICS; exec_content.append(yytext, yyleng); location->columns(yyleng); }
<SC_EXEC>SQL                  { exec_command = EXEC_STMT_SQL; exec_content.append(yytext, yyleng); location->columns(yyleng); }
<SC_EXEC>INCLUDE/{WS}         { exec_command = EXEC_STMT_SQL_INCLUDE; exec_content.append(yytext, yyleng); location->columns(yyleng); }
<SC_EXEC>END-EXEC({WS}?".")?  {
                                int tok = execEnd(yylval, location);
                                if (tok >= 0)
                                  return tok;
                              }
 /* An EXEC inside a block (EXECUTE is an SQL statement) begins another
    block: the one before it has no END-EXEC. */
<SC_EXEC>EXEC|EXECUTE         {
                                if (yyleng == 4 && !exec_content.empty()) {
                                  unterminatedExec();
                                  exec_content.clear();
                                  exec_command = EXEC_STMT_ETC;
                                }
                                copy_loc = *location;
                                exec_content.append(yytext, yyleng);
                                location->columns(yyleng);
                              }
<SC_EXEC>{WORD}               {
                                exec_content.append(yytext, yyleng);
                                location->columns(yyleng);
                                if (exec_command == EXEC_STMT_SQL_INCLUDE)
                                  copy_content.assign(yytext, yyleng);
                              }
<SC_EXEC>[^\n]                { exec_content.append(yytext, yyleng); location->columns(yyleng); }
<SC_EXEC><<EOF>>              {
                                if (!reader()->handleEOF(location)) {
                                  unterminatedExec();
                                  std::cout.flush();
                                  return Token::TOK_EOF;
                                }
                              }

 /* Text no pattern of the state takes. */
<*>\n                         { location->lines(1); }
<*>.                          {
                                reportInvalid(yytext, location);
                                location->columns(yyleng);
                                location->step();
                                countError();
                              }

<<EOF>>                       {
                                // The COPY IDMS token held over comment lines
                                // comes first; the end is read again after it.
                                if (YY_START == SC_IDMS_NAME && !aftProcDiv) {
                                  BEGIN(SC_MAIN);
                                  return idmsCopyHead(Token::COPY_IDMS, yylval, location);
                                }
                                bool resumed = reader()->handleEOF(location);
                                if (YY_START == SC_COPY) {
                                  // A COPY statement that its source leaves unfinished.
                                  reportInvalid(copy_content, location);
                                  countError();
                                  copy_content.clear();
                                  ppComment = false;
                                  BEGIN(SC_MAIN);
                                } else if (!resumed && (YY_START == SC_IDMS_NAME ||
                                                        YY_START == SC_IDMS_COPY)) {
                                  // A COPY IDMS module reference that the source ends in.
                                  reportInvalid("COPY IDMS " + idms_copy_obj, location);
                                  countError();
                                  idms_copy_head.clear();
                                  idms_copy_obj.clear();
                                  idms_copy_version.clear();
                                  idms_copy_verflag = false;
                                  BEGIN(SC_MAIN);
                                }
                                if (!resumed)
                                  return Token::TOK_EOF;
                              }

%%

namespace tarpan {

TarpanScanner::TarpanScanner(std::istream *arg_yyin, std::ostream *arg_yyout)
    : TarpanFlexLexer(arg_yyin, arg_yyout) {
  copy_loc.initialize(nullptr, 1, 1);
}

TarpanScanner::~TarpanScanner() = default;

TarpanPreprocessor *TarpanScanner::reader() {
  if (Preprocessor)
    return Preprocessor;
  return TarpanPreprocessor::getInstance(nullptr);
}

int TarpanScanner::lex(void **yylval, TarpanLocation *location) {
  if (Failed)
    return Token::TOK_EOF;
  Current = location;
  try {
    int Tok = nextToken(yylval, location);
    Tok = separateArgument(Tok, yylval, location);
    noteArgumentList(Tok);
    Tok = functionContext(Tok, yylval);
    noteIdmsEntry(Tok, yylval);
    BeforeLast = LastToken;
    LastToken = Tok;
    return Tok;
  } catch (const ScannerFatal &) {
    return Token::TOK_EOF;
  }
}

void TarpanScanner::LexerError(const char *msg) {
  // The one buffer cannot grow: a token longer than it (a long literal, a
  // long parenthesised condition) ends the parse with its line named.
  std::string Text = msg;
  if (std::strstr(msg, "input buffer overflow") && Current)
    Text = "[INPUT]-E- : line " + std::to_string(Current->endOrg.line) +
           ": the text from here holds a word, literal or condition longer "
           "than " + std::to_string(YY_BUF_SIZE) +
           " bytes, the limit of the scanner's buffer";
  std::cerr << Text << std::endl;
  fail(2, Text);
  throw ScannerFatal();
}

void TarpanScanner::fail(int status, const std::string &message) {
  Failed = true;
  if (TarpanFactory *F = reader()->getFactory())
    F->setFatalStatus(status, message);
}

int TarpanScanner::LexerInput(char *buf, int max_size) {
  int n = reader()->getInput(buf, max_size);
  if (n < 0) {
    // The reader has reported why; the parse fails with its status.
    Failed = true;
    throw ScannerFatal();
  }
  return n;
}

// The words of a COPY IDMS or INCLUDE IDMS entry of the data division,
// from its head up to its period, one blank between them.
void TarpanScanner::noteIdmsEntry(int tok, void **yylval) {
  bool head = tok == Token::COPY_IDMS || tok == Token::INCLUDE_IDMS ||
              tok == Token::COPY_IDMS_IDMSSTATUS;
  if (aftProcDiv || tok == Token::DOT || tok == Token::TOK_EOF ||
      (!head && idms_entry.empty())) {
    idms_entry.clear();
    return;
  }
  if (head) {
    idms_entry.clear();
    idms_entry_loc = *Current;
    idms_entry_loc.end = idms_entry_loc.begin;
    idms_entry_loc.endOrg = idms_entry_loc.beginOrg;
  }
  bool gap = !idms_entry.empty();
  for (char c : *static_cast<std::string *>(*yylval)) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      gap = !idms_entry.empty();
      continue;
    }
    if (gap)
      idms_entry += ' ';
    gap = false;
    idms_entry += c;
  }
}

// Words that a function's context makes ordinary: after FUNCTION [IS] the
// reserved word SIGN is a function name, and within the argument list of
// FUNCTION TRIM the words LEADING and TRAILING are its phrase, both handed
// on as words for the conversion to read.
int TarpanScanner::functionContext(int tok, void **yylval) {
  bool afterFunction = LastToken == Token::FUNCTION ||
                       (LastToken == Token::IS && FunctionIs);
  FunctionIs = LastToken == Token::FUNCTION && tok == Token::IS;
  if (afterFunction) {
    if (tok == Token::SIGN)
      tok = Token::WORD;
    if (tok == Token::WORD) {
      const std::string &text = *static_cast<std::string *>(*yylval);
      TrimPending = upper(text.data(), static_cast<int>(text.size())) == "TRIM";
    } else {
      TrimPending = false;
    }
    return tok;
  }
  if (TrimPending) {
    TrimPending = false;
    if (tok == Token::LEFT_PARAN) {
      TrimLevels.push_back(++ParenDepth);
      return tok;
    }
  }
  if (TrimLevels.empty())
    return tok;
  if (tok == Token::LEFT_PARAN) {
    ++ParenDepth;
  } else if (tok == Token::RIGHT_PARAN) {
    if (ParenDepth == TrimLevels.back())
      TrimLevels.pop_back();
    --ParenDepth;
  } else if ((tok == Token::LEADING || tok == Token::TRAILING) &&
             ParenDepth == TrimLevels.back()) {
    tok = Token::WORD;
  } else if (tok == Token::DOT || tok == Token::TOK_EOF) {
    TrimLevels.clear();
    ParenDepth = 0;
  }
  return tok;
}

// The next token: one scanned ahead first, in order.
int TarpanScanner::nextToken(void **yylval, TarpanLocation *location) {
  if (Ahead.empty())
    return scan(yylval, location);
  AheadToken T = Ahead.front();
  Ahead.pop_front();
  *yylval = T.Value;
  *location = T.At;
  return T.Tok;
}

// The token `i` places after the current one, scanned on from the latest
// place scanned.
int TarpanScanner::peekToken(size_t i, const TarpanLocation &current) {
  while (Ahead.size() <= i) {
    AheadAt = Ahead.empty() ? current : Ahead.back().At;
    const TarpanLocation *Was = Current;
    Current = &AheadAt;
    AheadToken T;
    T.Tok = scan(&T.Value, &AheadAt);
    Current = Was;
    T.At = AheadAt;
    Ahead.push_back(T);
    if (T.Tok == Token::TOK_EOF)
      return T.Tok;
  }
  return Ahead[i].Tok;
}

// Keeps the parenthesis depth at which the argument list of each function
// being scanned opens: the token after a function's name opens its list.
void TarpanScanner::noteArgumentList(int tok) {
  bool Named = tok != Token::IS &&
               (LastToken == Token::FUNCTION ||
                (LastToken == Token::IS && BeforeLast == Token::FUNCTION));
  if (tok == Token::LEFT_PARAN) {
    ++ParenLevel;
    if (FunctionNamed)
      ArgumentLevels.push_back(ParenLevel);
  } else if (tok == Token::RIGHT_PARAN) {
    if (!ArgumentLevels.empty() && ArgumentLevels.back() == ParenLevel)
      ArgumentLevels.pop_back();
    if (ParenLevel > 0)
      --ParenLevel;
  } else if (tok == Token::DOT || tok == Token::TOK_EOF) {
    ArgumentLevels.clear();
    ParenLevel = 0;
  }
  FunctionNamed = Named;
}

// A function argument may be an expression in parentheses, also right
// after an argument that ends in a parenthesis (a subscripted item, a
// function): `REM(TB(1), (NB - 1))` (the comma is a blank). Such a
// parenthesis would begin a reference modifier of that argument; one whose
// parentheses hold no colon of their own begins the next argument, and a
// comma is handed out before it, which the grammar reads between the
// arguments.
int TarpanScanner::separateArgument(int tok, void **yylval,
                                    TarpanLocation *location) {
  if (tok != Token::LEFT_PARAN || LastToken != Token::RIGHT_PARAN ||
      ArgumentLevels.empty() || ArgumentLevels.back() != ParenLevel)
    return tok;
  int Depth = 1;
  for (size_t I = 0; Depth > 0; ++I) {
    int T = peekToken(I, *location);
    if (T == Token::DOT || T == Token::TOK_EOF || (T == ':' && Depth == 1))
      return tok;
    if (T == Token::LEFT_PARAN)
      ++Depth;
    else if (T == Token::RIGHT_PARAN)
      --Depth;
  }
  AheadToken Paren;
  Paren.Tok = tok;
  Paren.Value = *yylval;
  Paren.At = *location;
  Ahead.push_front(Paren);
  location->end = location->begin;
  location->endOrg = location->beginOrg;
  *yylval = new std::string(",");
  return ',';
}

// Whether the word before FOR is the counter of an INSPECT statement; a
// qualifier (after OF or IN) of the counter is an ordinary word.
bool TarpanScanner::isInspectCounter() const {
  return MagicWord::getReference()->isInInspectStatement() &&
         LastToken != Token::OF && LastToken != Token::IN;
}

// Common return path: steps the location over the text and hands it out.
int TarpanScanner::token(int tok, void **yylval, TarpanLocation *location) {
  return tokenText(tok, std::string(yytext, yyleng), yylval, location);
}

int TarpanScanner::tokenText(int tok, const std::string &text, void **yylval,
                             TarpanLocation *location) {
  location->step();
  location->columns(static_cast<int>(text.size()));
  *yylval = new std::string(text);
  isDotEnd = tok == Token::DOT;
  if (IsRedoziVero && Factory)
    Factory->latestTokenVal = text;
  return tok;
}

// Literals leave the latest token text alone.
int TarpanScanner::literal(int tok, void **yylval, TarpanLocation *location) {
  location->step();
  location->columns(yyleng);
  *yylval = new std::string(yytext, yyleng);
  isDotEnd = false;
  return tok;
}

// The COPY IDMS token kept while comment lines were passed over: its text
// and its place, from COPY up to where the scan stands.
int TarpanScanner::idmsCopyHead(int tok, void **yylval,
                                TarpanLocation *location) {
  location->step();
  location->begin = idms_copy_loc.begin;
  location->beginOrg = idms_copy_loc.beginOrg;
  *yylval = new std::string(idms_copy_head);
  idms_copy_head.clear();
  return tok;
}

// What follows COPY IDMS and its comment lines is no name the grammar
// reads: the data division takes it as the entry's name, the procedures as
// a module's name. -1 when the scan goes on in the module reference.
int TarpanScanner::idmsCopyFollows(int tok, void **yylval,
                                   TarpanLocation *location) {
  if (!aftProcDiv) {
    BEGIN(SC_MAIN);
    return idmsCopyHead(tok, yylval, location);
  }
  idms_copy_head.clear();
  BEGIN(SC_IDMS_COPY);
  return -1;
}

int TarpanScanner::merged(int tok, void **yylval, TarpanLocation *location) {
  return reader()->returnMergedToken(static_cast<TokenType>(tok),
                                     std::string(yytext, yyleng), location,
                                     yyleng, yylval);
}

// Decides what a word is; -1 when it was given back for another state.
int TarpanScanner::wordRow(void **yylval, TarpanLocation *location) {
  tok_word = upper(yytext, yyleng);
  if (tok_word == "COPY") {
    BEGIN(SC_COPY);
    yyless(0);
    return -1;
  }
  if (tok_word == "CBL" || tok_word == "SERVICE") {
    BEGIN(SC_DIRECTIVE);
    yyless(0);
    return -1;
  }
  if (tok_word == "EJECT" || tok_word == "ENTER" || tok_word == "SKIP1" ||
      tok_word == "SKIP2" || tok_word == "SKIP3" || tok_word == "TITLE") {
    yy_push_state(SC_COMMENT);
    yyless(0);
    return -1;
  }
  if (tok_word == "EXEC" || tok_word == "EXECUTE") {
    BEGIN(SC_EXEC);
    yyless(0);
    exec_content.clear();
    location->step();
    exec_command = EXEC_STMT_ETC;
    return -1;
  }
  if (isConditionName) {
    isConditionName = false;
    return token(Token::MAGIC_CONDITION_NAME, yylval, location);
  }
  MagicWord *Magic = MagicWord::getReference();
  if (!dfCondName && Magic->isConditionName(yytext, UpperOption)) {
    BEGIN(SC_CONDNAME);
    yyless(0);
    return -1;
  }
  if (Magic->isSwitchStatusName(yytext)) {
    isConditionName = false;
    dfCondName = false;
    return token(Token::MAGIC_SWITCH_STATUS, yylval, location);
  }
  isConditionName = false;
  dfCondName = false;
  int tok = Keyword::getReference()->LookupReservedWord(yytext);
  if (tok == Token::PICTURE)
    BEGIN(SC_PICTURE);
  return token(tok, yylval, location);
}

// END-EXEC: the whole block becomes one token, or a copy for SQL INCLUDE.
int TarpanScanner::execEnd(void **yylval, TarpanLocation *location) {
  isDotEnd = false;
  BEGIN(SC_MAIN);
  exec_content.append(yytext, yyleng);
  if (exec_command == EXEC_STMT_SQL_INCLUDE) {
    TarpanFactory *F = reader()->getFactory();
    bool redozivero = F && F->getModuleType() == MODULE_REDOZIVERO;
    // The member is read as a COPY member is, so that the names it declares
    // are known to what follows, and one that is nowhere fails as a COPY
    // member does. The communication areas SQLCA and SQLDA, which the SQL
    // precompiler supplies, stay blocks unless a member of theirs is found.
    std::string name = upper(copy_content.data(), static_cast<int>(copy_content.size()));
    bool sqlArea = name == "SQLCA" || name == "SQLDA";
    if (reader()->isDeclareOption() || redozivero || !sqlArea ||
        !reader()->openCopyFile(copy_content, "", true).empty()) {
      std::string text = "COPY " + copy_content + ".";
      location->columns(yyleng);
      copy_content.clear();
      handOverStatement(text, location, &copy_loc, true, exec_content);
      return -1;
    }
    copy_content.clear();
    location->columns(yyleng);
    *yylval = new std::string(exec_content);
    return Token::TOK_EXEC_SQL_INCLUDE_STATEMENT;
  }
  if (yytext[yyleng - 1] == '.') {
    std::string up = upper(yytext, yyleng);
    int keep = static_cast<int>(up.rfind('C')) + 1;
    int back = yyleng - keep;
    exec_content.erase(exec_content.size() - back);
    yyless(keep);
  }
  location->columns(yyleng);
  int tok = exec_command == EXEC_STMT_SQL    ? Token::TOK_EXEC_SQL_STATEMENT
            : exec_command == EXEC_STMT_CICS ? Token::TOK_EXEC_CICS_STATEMENT
                                             : Token::TOK_EXEC_STATEMENT;
  *yylval = new std::string(exec_content);
  return tok;
}

// The block would take the rest of the program as its text: the source is
// refused, naming where the block begins.
void TarpanScanner::unterminatedExec() {
  std::ostringstream Message;
  Message << "EXEC block without END-EXEC (" << copy_loc.beginOrg << ")";
  std::cerr << "[SCANNER]-E-: " << Message.str() << std::endl;
  TarpanFactory *F = reader()->getFactory();
  if (!F)
    return;
  F->ErrorManager.increaseErrorCount();
  F->ErrorManager.noteInputError();
  Node *At = copy_loc.begin.filename && copy_loc.beginOrg.filename
                 ? makeNode(copy_loc)
                 : nullptr;
  F->ErrorManager.addError(new ParseError(At, "EXEC", Message.str()));
}

void TarpanScanner::reportInvalid(const std::string &text,
                                  TarpanLocation *location) {
  std::cerr << "[SCANNER]-E-: " << "Invalid Token [" << text << "] error! "
            << "(" << location->endOrg << ")" << std::endl;
  if (TarpanFactory *F = reader()->getFactory())
    F->ErrorManager.noteInputError();
}

void TarpanScanner::countError(bool input) {
  if (TarpanFactory *F = reader()->getFactory()) {
    F->ErrorManager.increaseErrorCount();
    if (input)
      F->ErrorManager.noteInputError();
  }
}

// The name of a comment paragraph (and its period, when the match holds
// one) starts the paragraph; false when the word names the program
// ("PROGRAM-ID. AUTHOR."): only the name is kept in the match then.
bool TarpanScanner::commentParagraph(TarpanLocation *location) {
  int Name = 0;
  while (Name < yyleng && (std::isalpha(static_cast<unsigned char>(yytext[Name])) ||
                           yytext[Name] == '-'))
    ++Name;
  if (LastToken == Token::PROGRAM_ID ||
      (LastToken == Token::DOT && BeforeLast == Token::PROGRAM_ID)) {
    yyless(Name);
    return false;
  }
  entryEnd();
  TarpanLocation At = *location;
  At.step();
  At.columns(Name);
  CommentEntry Entry;
  Entry.Type = new Word(makeNode(At), std::string(yytext, Name), true);
  At.step();
  for (int I = Name; I < yyleng; ++I) {
    if (yytext[I] == '\n') {
      At.lines(1);
    } else if (yytext[I] == '.') {
      At.step();
      At.columns(1);
      Entry.Dot = new Word(makeNode(At), ".", true);
    } else {
      At.columns(1);
    }
    At.step();
  }
  CommentEntries.push_back(Entry);
  location->end = At.end;
  location->endOrg = At.endOrg;
  return true;
}

// One character of a comment entry's text; blanks between characters of a
// line belong to the text, those at its two ends do not.
void TarpanScanner::entryText(TarpanLocation *location) {
  for (int I = 0; I < yyleng; ++I) {
    char C = yytext[I];
    if (C == '\n') {
      entryEnd();
      location->lines(1);
      continue;
    }
    if (C == ' ' || C == '\t') {
      if (!EntryText.empty())
        EntryBlanks += C;
      location->columns(1);
      continue;
    }
    if (EntryText.empty()) {
      EntryAt = *location;
      EntryAt.step();
    }
    EntryText += EntryBlanks;
    EntryBlanks.clear();
    EntryText += C;
    location->columns(1);
    EntryAt.end = location->end;
    EntryAt.endOrg = location->endOrg;
  }
}

// The text of the entry on the line so far becomes one word.
void TarpanScanner::entryEnd() {
  EntryBlanks.clear();
  if (EntryText.empty())
    return;
  if (!CommentEntries.empty()) {
    CommentEntry &Entry = CommentEntries.back();
    if (!Entry.Text)
      Entry.Text = new WordList();
    Entry.Text->push_back(new Word(makeNode(EntryAt), EntryText, false));
  }
  EntryText.clear();
}

// Starts a comment line at the matched indicator.
void TarpanScanner::commentLine(TarpanLocation *) {
  yy_push_state(SC_COMMENT);
  yyless(0);
}

void TarpanScanner::copyAppend(TarpanLocation *location) {
  location->columns(yyleng);
  if (!ppComment)
    copy_content.append(yytext, yyleng);
}

// Grows the token over the blanks and the line end that follow it, when
// they all stand in the buffer already; false, the token unchanged,
// otherwise. A statement that copies a member is taken this way without
// the scanner asking the reader for the line after it, which must be read
// under what the member changes (its REPLACE statements).
bool TarpanScanner::takeLineEnd() {
  const char *End = YY_CURRENT_BUFFER_LVALUE->yy_ch_buf + yy_n_chars;
  // The character after the token is held aside, a NUL in its place.
  size_t K = 0;
  for (char C = yy_hold_char; yy_c_buf_p + K < End; C = yy_c_buf_p[K]) {
    if (C == '\n') {
      *yy_c_buf_p = yy_hold_char;
      yy_c_buf_p += K + 1;
      yyleng += static_cast<int>(K + 1);
      yy_hold_char = *yy_c_buf_p;
      *yy_c_buf_p = '\0';
      return true;
    }
    if (C != ' ' && C != '\t')
      return false;
    ++K;
  }
  return false;
}

// Gives a COPY-type statement to the source reader; a failure is counted.
void TarpanScanner::handOverStatement(const std::string &text,
                                      TarpanLocation *location,
                                      TarpanLocation *beginLoc,
                                      bool declareOption,
                                      const std::string &sqlStr) {
  int r = reader()->parsingPreStatement(text.c_str(), location, beginLoc,
                                        declareOption, aftProcDiv, sqlStr);
  if (r == 0)
    return;
  // A missing member is passed over by the pass-error option; a statement
  // the reader refused was noted as an input error where it was refused.
  countError(false);
  location->step();
}

} // namespace tarpan
