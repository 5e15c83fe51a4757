// The source reader: hands the scanner logical lines, expands copybooks and
// applies REPLACE, COPY REPLACING, JOINING, PREFIXING and SUFFIXING.
#ifndef TARPAN_PARSER_TARPANPREPROCESSOR_H
#define TARPAN_PARSER_TARPANPREPROCESSOR_H

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "InputLine.h"
#include "PreprocessingNode.h"
#include "ScannerTokens.h"
#include "TarpanLocation.h"
#include "TarpanPreStatement.h"

namespace tarpan {

class TarpanFactory;
class TarpanScanner;

typedef std::list<PPExecStatement *> ExecList;
typedef std::map<int, PPComment *> PPCommentList;

// One REPLACE or COPY REPLACING pair, normalised.
class ReplaceItem {
public:
  ReplaceItem(const std::string &target, const std::string &substitute);
  std::string Target;
  std::string Substitute;
};

// One JOINING or DISJOINING entry.
class JoiningItem {
public:
  JoiningItem(const std::string &target, const std::string &substitute,
              const std::string &joining, JoiningType type);
  std::string Target;
  std::string Substitute;
  std::string Joining;
  JoiningType Type;
};

// A line whose indicator area holds a character the fixed format does not
// define: where it stands (line 0: no such line), the character, and the
// column of a tab before it (0: none).
struct IndicatorNote {
  const std::string *File = nullptr;
  unsigned Line = 0;
  char Indicator = 0;
  int TabColumn = 0;
};

// Where the text handed out stands in a COPY or REPLACE statement: text
// that REPLACE never changes, and in whose pseudo-text comment lines are
// no text.
struct StatementPlace {
  enum Kind { None, Copy, Replace };
  Kind In = None;
  bool InPseudoText = false;
};

// The rest of a logical line after a COPY or REPLACE statement that ends
// inside it: REPLACE applies to it only once the scanner has read the
// statement, so that a REPLACE statement applies to the text right after
// it. LineEnds are those the replacements before it took out, to be written
// at the end of the logical line.
struct HeldText {
  std::string Text;
  int LineEnds = 0;
  unsigned Line = 0; // where the logical line begins
};

// One copybook being read.
struct InputItem {
  CopyStatement *CopyStmt = nullptr;
  InputLine *PreLine = nullptr;
  TarpanLocation Location;
  std::string FullCopybookName;
  std::string PrefixItem;
  std::string SuffixItem;
  std::unique_ptr<std::istream> Stream;
  // The file name the locations inside the copybook point to; it outlives
  // the copybook, as parse-tree locations may still refer to it.
  std::string *OrgFileName = nullptr;
  // Prepared text of the including source not yet handed out.
  std::string PendingText;
  size_t PendingPos = 0;
  // The column at which the including line goes on after the member, when
  // its statement ended inside the line; 0 when it ended the line.
  unsigned ResumeColumn = 0;
  // The including source's text held after the COPY statement, and its
  // place in statements.
  HeldText Held;
  StatementPlace Place;
  // The number of lines read of the including source, and the note of its
  // look-ahead line.
  unsigned LineNo = 0;
  IndicatorNote LineNote;
  // The COPY REPLACING pairs and JOINING entries in force for the including
  // source, back in force after the member.
  std::list<ReplaceItem *> *OuterReplList = nullptr;
  std::list<JoiningItem *> *OuterJoiningList = nullptr;
};

typedef std::list<ReplaceItem *> ReplaceItemList;
typedef std::list<JoiningItem *> JoiningItemList;

class TarpanPreprocessor {
public:
  // The one reader of the process, created with the first scanner.
  static TarpanPreprocessor *getInstance(TarpanScanner *scanner);

  // Binds the reader to the scanner of a new parse and drops the reading
  // state of the previous one.
  void initialize(TarpanScanner *scanner);
  // Also forgets what the previous parse left behind: copy lists, the
  // decimal-point mode, prefix/suffix, the data-division flag.
  void resetParseState();

  void setCopyLibList(const std::list<std::string> &l) { CopyLibList = l; }
  void setFactory(TarpanFactory *factory) { Factory = factory; }
  TarpanFactory *getFactory() const { return Factory; }
  void setVariableFormat(bool opt);
  bool isVariableFormat() const { return VariableFormat; }
  void setDeclareOption(bool b) { DeclareOption = b; }
  bool isDeclareOption() const { return DeclareOption; }
  void setIgnoreCase(bool b) { IgnoreCase = b; }
  bool isIgnoreCase() const { return IgnoreCase; }
  void setDecimalPoint(bool b) { DecimalPoint = b; }
  bool isDecimalPoint() const { return DecimalPoint; }
  // The main source's size, the start of the expanded text's count.
  void setSourceBytes(size_t n) { ExpandedBytes = n; }
  // The bounds of one parse's expansion: bytes of the source with every
  // member it copies, and the number of members copied. They hold for the
  // process; tests lower them.
  void setExpansionBounds(size_t bytes, size_t inclusions) {
    MaxExpandedBytes = bytes;
    MaxInclusions = inclusions;
  }
  // The number of members a parse copies at most unless lowered.
  static size_t defaultMaxInclusions();
  // The text replacing may add however short the source is.
  static size_t minReplacedBytes();
  // The scanner has met the program's first header (or COPY) at the line
  // of the main source: what stands before it is no program text.
  void programStarts(unsigned line);
  std::list<CopybookInformation *> getCopyTargetList() const {
    return CopyTargetList;
  }
  std::list<CopybookInformation *> getMissingCopybookList() const {
    return MissingCopybookList;
  }
  void setMissingCopybookList(const std::list<CopybookInformation *> &l) {
    MissingCopybookList = l;
  }
  InputLine *getPreLine() const { return PreLine; }
  InputLine *getFormerLine() const { return FormerLine; }
  ExecList *getExecStmtList() const { return ExecStmtList; }
  PPCommentList *getCommentList() const { return CommentList; }
  bool addComment(PPComment *cmt);
  bool isCommentExistAt(int line) const;
  void addExecStmt(PPExecStatement *stmt);

  // Places at most max_size bytes of prepared text; 0 at the end of the
  // current source, -1 when a line cannot be read.
  int getInput(char *buffer, int max_size);
  bool isNextBufferEOF() const;
  TokenType returnMergedToken(TokenType t, std::string str,
                              TarpanLocation *loc, int yylen, void **lval);

  // COPY, -INC, ++INCLUDE and REPLACE statements.
  int parsingPreStatement(const char *str, TarpanLocation *location,
                          TarpanLocation *beginLoc, bool declareOption,
                          bool aftProcDiv, std::string sqlStr);
  void preserveCopyStmt(TarpanLocation *beginLoc, std::string copyString,
                        std::string copyFilePath);
  int handleCopyIDMSModule(std::string moduleName, std::string version,
                           TarpanLocation *location);
  bool handleEOF(TarpanLocation *location);
  std::string openCopyFile(std::string copyName, std::string libPath,
                           bool isSql);

  // Substitutions.
  int handleReplaceStatement(ReplaceStatement *stmt);
  int handleCopyReplClause(CopyStatement *stmt);
  int handleCopyJoiningClause(CopyStatement *stmt);
  bool candiReplace(const char *buffer, int bSize,
                    const ReplaceItemList *list) const;
  bool candiReplace(const char *buffer, int bSize,
                    const JoiningItemList *list) const;
  // True when a pseudo-text target of REPLACE or COPY REPLACING matches up
  // to the end of the text, so that its match goes on in the next line.
  bool continuesPseudoText(const std::string &text) const;
  // Applies the active substitutions to the text: COPY REPLACING and
  // JOINING everywhere, then REPLACE outside COPY and REPLACE statements.
  // Replaces in the logical line that begins at `line`; false, after the
  // message, when the replaced text passes the bounds of a source.
  bool doReplace(std::string &text, unsigned line = 0);

  // PREFIXING and SUFFIXING of a copybook's data names.
  std::string handlePrefixSuffixClause(std::istream *inputStream);
  bool isReservedWordDataClause(const std::string &word) const;
  void setPrefixSuffix(const std::string &p, const std::string &s) {
    Prefix = p;
    Suffix = s;
  }
  std::string getPrefix() const { return Prefix; }
  std::string getSuffix() const { return Suffix; }

  bool IsDataDivision = false;

private:
  explicit TarpanPreprocessor(TarpanScanner *scanner);

  int readLine(InputLine *&line);
  std::string searchCopyFile(std::string copyName, const std::string &libPath,
                             bool isSql);
  // The text of a member found at the path, read whole, within the bounds
  // of the expansion; false, with the member named, when it is no file of
  // text or passes a bound.
  bool readMember(const std::string &name, const std::string &path,
                  std::string &text);
  bool passesBounds(const std::string &name, size_t bytes);
  void noteBadIndicator(const IndicatorNote &note);
  void reportBadIndicator(const IndicatorNote &note);
  void noteDebuggingMode(const InputLine &line);
  InputLine *copyOf(const InputLine *line) const;
  int assembleLogicalLine(std::string &out);
  int appendSourceLine(std::string &out, std::string &candidate, int &skipped);
  // doReplace; with `hold`, the text after a statement that ends inside it
  // goes to Held, not yet replaced by REPLACE.
  bool replaceText(std::string &text, unsigned line, bool hold);
  bool replaceAndHold(std::string &text, size_t before, int lineEnds,
                      unsigned line, bool hold);
  // The held text's leading blanks, or the rest of it, as the next text to
  // hand out.
  bool releaseHeld();
  // REPLACE over the text outside statements; the position after a
  // statement that ends with more text behind it when `hold`, else npos.
  size_t replaceOutsideStatements(std::string &text, int &lineEnds,
                                  bool hold);
  size_t findStatement(const std::string &text, size_t from);
  size_t findStatementEnd(const std::string &text, size_t from);
  bool withinReplacedBound(size_t before, size_t after, unsigned line);
  int mergeContLine(std::string &dest, char *src, int &newLineCnt);
  int continueWord(std::string &dest, char *src, int first, int &newLineCnt);
  void noteInvalidStatement(const char *str, const TarpanLocation &at);
  int handleCopyStatement(CopyStatement *stmt, const char *str,
                          TarpanLocation *location, TarpanLocation *beginLoc,
                          const std::string &sqlStr);
  int pushInputBuffer(CopyStatement *stmt, const char *str,
                      TarpanLocation *location, TarpanLocation *beginLoc,
                      const std::string &sqlStr);
  void pushStream(InputItem *item, std::istream *stream,
                  const std::string &path, TarpanLocation *location);
  void initDataReservedWordList();

  TarpanFactory *Factory = nullptr;
  TarpanScanner *Scanner = nullptr;
  std::list<InputItem *> InputStack;
  // The members being read, the ones of InputStack.
  std::unordered_set<std::string> OpenCopybooks;
  InputLine *PreLine = nullptr;
  InputLine *FormerLine = nullptr;
  ReplaceItemList *CopyReplList = nullptr;
  ReplaceItemList *ReplaceList = nullptr;
  JoiningItemList *CopyJoiningList = nullptr;
  std::list<CopybookInformation *> CopyTargetList;
  std::list<std::string> CopyLibList;
  ExecList *ExecStmtList = nullptr;
  PPCommentList *CommentList = nullptr;
  std::list<CopybookInformation *> MissingCopybookList;
  bool VariableFormat = false;
  bool DeclareOption = false;
  bool IgnoreCase = false;
  bool DecimalPoint = false;
  int SourceSize = 65;
  int SourceEnd = 71;
  int LineEnd = 79;
  std::string Prefix;
  std::string Suffix;
  std::list<std::string> reservedList;
  // Prepared text not yet handed to the scanner.
  std::string Pending;
  size_t PendingPos = 0;
  HeldText Held;
  StatementPlace Place;
  bool ReadFailed = false;
  // WITH DEBUGGING MODE was read: debugging lines are source, not comments.
  bool DebuggingMode = false;
  // The last line ended in DEBUGGING; MODE may begin the next one.
  bool DebuggingWordEnded = false;
  // The number of lines read of the current source, and the note of the
  // look-ahead line, given when the line has been handed out.
  unsigned LineNo = 0;
  IndicatorNote LineNote;
  // Bytes of the text expanded so far and members copied.
  size_t ExpandedBytes = 0;
  // The bytes replacing has added to the expanded source.
  size_t ReplacedBytes = 0;
  size_t Inclusions = 0;
  size_t MaxExpandedBytes;
  size_t MaxInclusions;
  // Indicator notes of lines read before the program is known to start,
  // the latest few (only those at or after its first line are reported).
  bool ProgramStarted = false;
  std::deque<IndicatorNote> HeldNotes;
  // What this parse found for a member name (with its library and kind)
  // and read of a member path: a member copied many times is searched and
  // read once.
  std::unordered_map<std::string, std::string> FoundPaths;
  std::unordered_map<std::string, std::string> MemberTexts;
};

} // namespace tarpan

#endif
