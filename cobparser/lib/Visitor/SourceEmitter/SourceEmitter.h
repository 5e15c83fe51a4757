// The source emitter: writes a parse tree back as fixed-format COBOL source,
// every word at the line and column where the parser found it, with the
// comment lines of the source and the lines its options insert.
//
// The plain visits (members handled in a fixed order) are rows of the order
// tables EmitOrder*.def; the visits written by hand are named in the tables
// EmitHand*.def. A visit named in neither is the visitor's empty one. The
// statement tables (EmitOrderStatement.def, EmitHandStatement.def) are kept
// apart so that statement visits live in files of their own.
#ifndef TARPAN_SOURCEEMITTER_SOURCEEMITTER_H
#define TARPAN_SOURCEEMITTER_SOURCEEMITTER_H

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "ParseTree.h"
#include "SrcContainer.h"

namespace tarpan {

// The base name of an input file for its expanded source: the name without
// the suffix of its file part ("dir.v1/prog.cbl" gives "dir.v1/prog",
// "./prog" stays "./prog").
std::string getSourceBaseName(const std::string &inputName);

class SourceEmitter : public Visitor {
public:
  SourceEmitter();
  ~SourceEmitter();
  SourceEmitter(const SourceEmitter &) = delete;
  SourceEmitter &operator=(const SourceEmitter &) = delete;

  SrcContainer *getContainer() const { return Container; }

  // Writes the program to the output name, or to the base name followed by
  // ".cobi" when the output name is empty. 0 on success; -1 when a node
  // cannot be written or the file cannot be written (nothing is left then:
  // an existing file of that name keeps its contents).
  int emitSource(Program *program, const char *baseName,
                 std::string outputName);
  // Writes the layout to the file; 0 on success, -1 after "output Error!".
  int makeOutputFile(std::string name);
  // Writes the layout's lines in ascending line number.
  void writeLine(FILE *out);
  // Writes the text of one line, without its newline.
  void writeColumn(FILE *out, LineElement *line);
  // The line text with the piece's text appended, continued on continuation
  // lines past column 72.
  std::string splitContinuedLine(std::string lineText, ColumnElement *piece,
                                 int lineNum, bool comment);
  // True when a comment not yet placed stands at exactly that line.
  bool isCommentExistAt(int line);

  // Writes the inserted swap-call text for a held call in front of `next`.
  void createCallStmt(Statement *held, Statement *next);
  // The text of a qualified data name, qualifiers joined with " OF ".
  std::string getStringQualifiedWord(QualifiedWord *q);
  // The text of a subscript list: literals and data names, each followed by
  // a blank, in parentheses.
  std::string getStringSubsMod(SubscriptModifier *s);

  // True once a node could not be written; the emission then stops.
  bool hasFailed() const { return Failed; }

  using Visitor::visit;
#define EMIT_ORDER(C, MEMBERS) void visit(C *n) override;
  // Classes without a visit slot of their own, reached only from the visit
  // of the node that holds them.
#define EMIT_ORDER_PLAIN(C, MEMBERS) void visit(C *n);
#define EMIT_HAND(C) void visit(C *n) override;
#define EMIT_SOURCE_TEXT(C) void visit(C *n) override;
#include "EmitHand.def"
#include "EmitHandStatement.def"
#include "EmitOrder.def"
#include "EmitOrderStatement.def"
#include "EmitSourceText.def"
  // The bit expression of COMPUTE, reached only through its statement.
  void visit(BitExpression *n);
#undef EMIT_ORDER
#undef EMIT_ORDER_PLAIN
#undef EMIT_HAND
#undef EMIT_SOURCE_TEXT

private:
  SrcContainer *Container;
  // The period of the sentence being written, until it is placed.
  Word *SentenceDot = nullptr;

public:
  bool DeclareOption = false;
  bool DeclareData = false;
  bool IsDeclareArea = false;
  Node *LastDescNode = nullptr;
  bool DeclareComp5 = false;
  bool CreateCollSeq = false;

private:
  // Places a present word.
  void item(Word *w) {
    if (w && !Failed)
      Container->insertElement(w, false);
  }
  // Visits a present child through its own accept.
  template <class T> void item(T *child) {
    if (child && !Failed)
      child->accept(*this);
  }
  // Places or visits each element of a list, in list order.
  template <class It> void items(It it, It end) {
    for (; it != end && !Failed; ++it)
      item(*it);
  }

  // A generated word: the location of `loc` at the given line and column.
  Word *makeWord(Node *loc, unsigned line, unsigned column,
                 const std::string &text);
  // Inserts one generated line per text from column 8, on the lines after
  // `afterLine`, then pushes everything placed later down by as many lines.
  void insertLines(Node *loc, unsigned afterLine,
                   std::initializer_list<const char *> texts);
  // Inserts generated lines after the anchor's last line (nothing without an
  // anchor).
  void insertAfter(Node *anchor, std::initializer_list<const char *> texts);
  // Places a generated line of its own from column 8 at the line that `loc`
  // begins on (an existing text there first moves the rest one line down).
  void insertOwnLine(Node *loc, unsigned line, const std::string &text);
  // An EXEC block's lines at their places, framed by DECLARE SECTION lines
  // when `frame` is set.
  void emitExecText(Node *n, const std::string &sqlStr, bool frame,
                    const char *endText);
  // Inserted reference text: whole lines from column 1, each pushing the
  // rest of the program one line down.
  void emitReferenceText(Node *n, const std::string &str);
  // The header and the body of a section.
  void emitSectionHeader(Section *n);
  void emitSectionBody(Section *n);
  // The WITH ENCODING clause of the XML statements.
  void emitXmlEncoding(ClauseXMLEncoding *c);
  // Places a word that the parser made of two keywords, the first of
  // `firstLength` characters, as the two words that the source wrote.
  void placeJoined(Word *w, size_t firstLength);
  // Reports a node that the emitter does not write, by its first word and
  // its line, and fails the emission.
  void unsupported(Node *n);
  // Writes a node back as the text of the source lines it spans (a node
  // whose file cannot be read is refused).
  void sourceText(Node *n);
  // The entries of a storage section or the records of a file: under the
  // declare-data option from the structure maker's ordered list (none
  // before it ran), else from the flat list of the entries.
  void entries(DataDescList *flat, DataDescList *ordered);
  // The COPY IDMS or INCLUDE IDMS entry that an entry is or copies; null for
  // any other entry.
  DataDescription *idmsSource(DataDescription *n, bool annotated);
  // Writes a COPY IDMS or INCLUDE IDMS entry of the data division.
  void idmsEntry(DataDescription *n);
  // The COPY IDMS entries of the flat lists by their level words, for the
  // structure maker's copies of them.
  std::map<const Word *, DataDescription *> IdmsByLevel;
  // The lines of a source file, read once; null when it cannot be read.
  const std::vector<std::string> *sourceLines(const std::string &file);
  std::map<std::string, std::vector<std::string>> SourceFiles;
  // The rows of one layout line: its comment text, then its program text
  // laid out within columns 8 to 72 (a piece that does not fit goes to a
  // row of its own from column 12, a literal or a word longer than a row is
  // continued on continuation rows).
  // `carry` is a row that the line's text follows (the last continuation
  // row of the line before).
  std::vector<std::string> lineRows(LineElement *line, std::string carry);
  // True when the line's program text starts in area B and it holds no
  // comment, so that it may follow a continuation row.
  bool continuesInAreaB(LineElement *line);
  // Marks the emission as failed: no further node is visited and no file is
  // written.
  void fail() { Failed = true; }

  bool Failed = false;
};

} // namespace tarpan

#endif
