// Record input-output, SORT and MERGE, INSPECT, STRING, UNSTRING, and XML
// GENERATE and XML PARSE statements.
#ifndef QMCOB_AST_STATEMENTIO_H
#define QMCOB_AST_STATEMENTIO_H

#include "AST/Statement.h"

namespace qmcob {

// A forward declaration is enough because only pointers to the class are stored here. Code that
// looks inside the clause needs its full definition.
class ClauseAlphabet;

// The file description a file identifier refers to; fatal without one.
inline FileDescription *fileDescriptionOf(FileIdentifierExpression *file) {
  // The assertion covers the identifier pointer alone. The description is passed on exactly as the
  // identifier returns it.
  QM_ASSERT(file, "Invalid  FileIdentifier");
  return file->getFileDescription();
}

// OFO_PLAIN marks a file opened with no extra phrase and is distinct from OFO_NONE, so a test for
// "no option" has to look for 1 and not only for 0.
enum OpenFileOption : std::uint32_t {
  OFO_NONE = 0,
  OFO_PLAIN = 1,
  OFO_REVERSED = 2,
  OFO_NO_REWIND = 3
};

// The mode limits what may follow in COBOL: INPUT allows READ, OUTPUT and EXTEND allow WRITE, and
// I-O is needed for REWRITE and DELETE. EXTEND adds after the existing records, where OUTPUT
// starts an empty file.
enum OpenItemType : std::uint32_t {
  OIT_NONE = 0,
  OIT_INPUT = 1,
  OIT_OUTPUT = 2,
  OIT_I_O = 3,
  OIT_EXTEND = 4
};

// REEL combined with NO REWIND or REMOVAL has its own members, so these are single choices and not
// bits to be combined with an or.
enum CloseOption : std::uint32_t {
  CLO_NONE = 0,
  CLO_PLAIN = 1,
  CLO_REEL = 2,
  CLO_REEL_NO_REWIND = 3,
  CLO_REEL_REMOVAL = 4,
  CLO_NO_REWIND = 5,
  CLO_LOCK = 6
};

// A file together with its own option, since COBOL allows a different option for each file in the
// same OPEN.
class OpenFile : public Node {
public:
  OpenFile(Node *node, FileIdentifierExpression *file, OpenFileOption option)
      : Node(node), FileName(file), Option(option) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(OpenFileOption, Option, Option)
  FileDescription *getFileDescription() const {
    return fileDescriptionOf(FileName);
  }

private:
  FileIdentifierExpression *FileName;
  OpenFileOption Option;
};

// Groups the files that share one mode. OPEN INPUT A B OUTPUT C takes two items: INPUT with A and
// B, then OUTPUT with C.
class OpenItem : public Node {
public:
  OpenItem(Node *node, OpenItemType type, OpenFileList *files)
      : Node(node), Type(type), FileList(files) {}
  OpenItemType getType() const { return Type; }
  QMCOB_LIST_RANGE(FileList, FileList, OpenFileListIt, "NULL Reference")

private:
  OpenItemType Type;
  OpenFileList *FileList;
};

class OpenStatement : public Statement {
public:
  OpenStatement(Node *node, OpenItemList *items)
      : Statement(node, ST_OPEN), ItemList(items) {}
  QMCOB_LIST_RANGE(ItemList, ItemList, OpenItemListIt, "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_OPEN)

private:
  OpenItemList *ItemList;
  // Not a constructor argument, so it is false until set. The other input-output statements below
  // treat their flag in the same way.
  bool IsDeclaratives = false;
};

class CloseFile : public Node {
public:
  CloseFile(Node *node, FileIdentifierExpression *file, CloseOption option)
      : Node(node), FileName(file), Option(option) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(CloseOption, Option, Option)
  FileDescription *getFileDescription() const {
    return fileDescriptionOf(FileName);
  }

private:
  FileIdentifierExpression *FileName;
  CloseOption Option;
};

class CloseStatement : public Statement {
public:
  CloseStatement(Node *node, CloseFileList *files)
      : Statement(node, ST_CLOSE), CloseFileList_(files) {}
  QMCOB_LIST_RANGE(CloseFileList, CloseFileList_, CloseFileListIt,
                   "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_CLOSE)

private:
  // The trailing underscore keeps the member apart from the type CloseFileList. Without it, the
  // name would change meaning inside the class, which C++ forbids.
  CloseFileList *CloseFileList_;
  bool IsDeclaratives = false;
};

// READ names a file, whereas WRITE and REWRITE name a record, which is why the file description
// can be reached directly from this node.
class ReadStatement : public Statement {
public:
  // into and key have the same type and sit side by side, so exchanging them would compile. Check
  // the order at every call.
  ReadStatement(Node *node, FileIdentifierExpression *file, bool next,
                IdentifierExpression *into, IdentifierExpression *key,
                ExcpList *handlers)
      : Statement(node, ST_READ), FileName(file), NextRecord(next),
        IntoIdentifier(into), KeyName(key), ErrorList(handlers) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  FileDescription *getFileDescription() const {
    return fileDescriptionOf(FileName);
  }
  bool isNextRecord() const { return NextRecord; }
  // Lets a later step change the access form in either direction, for instance once the file's
  // access mode is known.
  void setIsNextRecord(bool b) { NextRecord = b; }
  QMCOB_GETTER(IdentifierExpression *, IntoIdentifier, IntoIdentifier)
  QMCOB_GETTER(IdentifierExpression *, KeyName, KeyName)
  QMCOB_LIST_RANGE(ErrorList, ErrorList, ExcpListIt, "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_READ)

private:
  FileIdentifierExpression *FileName;
  bool NextRecord;
  // READ ... INTO acts as the read followed by a MOVE from the record to this item, and COBOL
  // skips that move when the read fails.
  IdentifierExpression *IntoIdentifier;
  // Selects the key for a random read. It plays no part in a sequential READ NEXT.
  IdentifierExpression *KeyName;
  // One list serves all handler phrases, such as AT END and INVALID KEY. The statement does not
  // record which is which, so the entries themselves must be told apart.
  ExcpList *ErrorList;
  bool IsDeclaratives = false;
};

// Tells what the paper movement is measured by: a new page, a mnemonic-defined action or a number
// of lines.
enum WriteAdvType : std::uint32_t {
  WAT_NONE = 0,
  WAT_PAGE = 1,
  WAT_MNEMONIC = 2,
  WAT_LINES = 3
};

// Zero is called WAT_TIMING_NONE because unscoped enumerators share the enclosing namespace and
// WAT_NONE is already taken. WAT_BEFORE and WAT_PAGE are both 1, so never compare one enum with
// the other.
enum WriteAdvTiming : std::uint32_t {
  WAT_TIMING_NONE = 0,
  WAT_BEFORE = 1,
  WAT_AFTER = 2
};

// The ADVANCING phrase. WRITE R AFTER ADVANCING 2 LINES corresponds to WAT_LINES, WAT_AFTER and a
// value of 2: the paper moves two lines and the record is then printed. With BEFORE it is printed
// first.
class WriteAdvancing : public Node {
public:
  WriteAdvancing(Node *node, WriteAdvType type, WriteAdvTiming timing,
                 Expression *value, Word *mnemonic)
      : Node(node), Value(value), MnemonicName(mnemonic), Type(type),
        Timing(timing) {}
  QMCOB_GETSET(Expression *, Value, Value)
  QMCOB_GETSET(Word *, MnemonicName, MnemonicName)
  WriteAdvType getType() const { return Type; }
  // Changes the type alone. Value and MnemonicName keep their contents, so update them in the same
  // step if the new type reads a different one. The timing is fixed at construction.
  void setType(WriteAdvType t) { Type = t; }
  QMCOB_GETTER(WriteAdvTiming, Timing, Timing)

private:
  Expression *Value;
  Word *MnemonicName;
  WriteAdvType Type;
  WriteAdvTiming Timing;
};

class WritePositioning : public Node {
public:
  explicit WritePositioning(Node *node) : Node(node) {}
  QMCOB_GETSET(Expression *, LineExpr, LineExpr)

private:
  // Null until set, because the constructor takes only the node.
  Expression *LineExpr = nullptr;
};

// Writes a record, optionally filled first from a FROM operand. The node names the record and not
// the file, so the file must be found through the record.
class WriteStatement : public Statement {
public:
  WriteStatement(Node *node, IdentifierExpression *record,
                 IdentifierExpression *from, WriteAdvancing *advancing,
                 ExcpList *handlers, WritePositioning *positioning)
      : Statement(node, ST_WRITE), RecordName(record), FromIdentifier(from),
        Advancing(advancing), ExceptionHandlerList(handlers),
        Positioning(positioning) {}
  QMCOB_GETTER(IdentifierExpression *, RecordName, RecordName)
  QMCOB_GETTER(IdentifierExpression *, FromIdentifier, FromIdentifier)
  // FROM a literal (FromIdentifier is null then).
  QMCOB_GETSET(LiteralExpression *, FromLiteral, FromLiteral)
  QMCOB_GETTER(WriteAdvancing *, Advancing, Advancing)
  QMCOB_LIST_RANGE(ExceptionHandlerList, ExceptionHandlerList, ExcpListIt,
                   "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_GETTER(WritePositioning *, Positioning, Positioning)
  QMCOB_STMT_CLASSOF(ST_WRITE)

private:
  IdentifierExpression *RecordName;
  IdentifierExpression *FromIdentifier;
  // Set after construction, as the constructor only accepts an identifier. Code handling FROM has
  // to look at both fields before deciding that the phrase is absent.
  LiteralExpression *FromLiteral = nullptr;
  WriteAdvancing *Advancing;
  ExcpList *ExceptionHandlerList;
  bool IsDeclaratives = false;
  WritePositioning *Positioning;
};

// Replaces an existing record. In sequential access COBOL requires a successful READ of that
// record just before, so moving or removing a READ can make this statement fail.
class RewriteStatement : public Statement {
public:
  RewriteStatement(Node *node, IdentifierExpression *record,
                   IdentifierExpression *from, ExcpList *handlers)
      : Statement(node, ST_REWRITE), RecordName(record), FromIdentifier(from),
        InvalidKeyHandler(handlers) {}
  QMCOB_GETTER(IdentifierExpression *, RecordName, RecordName)
  QMCOB_GETTER(IdentifierExpression *, FromIdentifier, FromIdentifier)
  // FROM a literal (FromIdentifier is null then).
  QMCOB_GETSET(LiteralExpression *, FromLiteral, FromLiteral)
  QMCOB_LIST_RANGE(InvalidKeyHandler, InvalidKeyHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_REWRITE)

private:
  IdentifierExpression *RecordName;
  IdentifierExpression *FromIdentifier;
  LiteralExpression *FromLiteral = nullptr;
  ExcpList *InvalidKeyHandler;
  bool IsDeclaratives = false;
};

// Removes a record but names the file, unlike WRITE and REWRITE. In sequential access it deletes
// the record last read; otherwise the record is picked by the current key value.
class DeleteStatement : public Statement {
public:
  DeleteStatement(Node *node, FileIdentifierExpression *file,
                  ExcpList *handlers)
      : Statement(node, ST_DELETE), FileName(file),
        InvalidKeyHandler(handlers) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  FileDescription *getFileDescription() const {
    return fileDescriptionOf(FileName);
  }
  QMCOB_LIST_RANGE(InvalidKeyHandler, InvalidKeyHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_DELETE)

private:
  FileIdentifierExpression *FileName;
  ExcpList *InvalidKeyHandler;
  bool IsDeclaratives = false;
};

// Relation between record keys and the given key. With keys 10, 20 and 30 and a given key of 20,
// GREATER positions at 30, GREATER_EQUAL at 20 and LESS at 10.
enum StartKeyType : std::uint32_t {
  SKT_NONE = 0,
  SKT_EQUAL = 1,
  SKT_GREATER = 2,
  SKT_GREATER_EQUAL = 3,
  SKT_LESS = 4,
  SKT_LESS_EQUAL = 5
};

// Pairs the relation with the data item compared. The key item supplies its value when START runs,
// so it has to be filled beforehand by the program.
class StartKey : public Node {
public:
  StartKey(Node *node, StartKeyType type, DataIdentifierExpression *key)
      : Node(node), Type(type), DataName(key) {}
  StartKeyType getType() const { return Type; }
  QMCOB_GETTER(DataIdentifierExpression *, DataName, DataName)

private:
  StartKeyType Type;
  DataIdentifierExpression *DataName;
};

// Positions a file for later sequential reads and delivers no record itself.
class StartStatement : public Statement {
public:
  StartStatement(Node *node, FileIdentifierExpression *file, StartKey *key,
                 ExcpList *handlers)
      : Statement(node, ST_START), FileName(file), Key(key),
        InvalidKeyHandler(handlers) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(StartKey *, Key, Key)
  QMCOB_LIST_RANGE(InvalidKeyHandler, InvalidKeyHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_START)

private:
  FileIdentifierExpression *FileName;
  // Passed through unchecked. COBOL allows START without KEY and then compares for equality with
  // the file's key; this node does not fill in that default.
  StartKey *Key;
  ExcpList *InvalidKeyHandler;
  bool IsDeclaratives = false;
};

// Hands one record to a running sort, so in COBOL it belongs in the input procedure of a SORT. The
// record named must be one of the sort file's records.
class ReleaseStatement : public Statement {
public:
  ReleaseStatement(Node *node, IdentifierExpression *record,
                   IdentifierExpression *from)
      : Statement(node, ST_RELEASE), RecordName(record), FromIdentifier(from) {}
  QMCOB_GETTER(IdentifierExpression *, RecordName, RecordName)
  QMCOB_GETTER(IdentifierExpression *, FromIdentifier, FromIdentifier)
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_RELEASE)

private:
  IdentifierExpression *RecordName;
  IdentifierExpression *FromIdentifier;
  bool IsDeclaratives = false;
};

// Counterpart of RELEASE: fetches the next record in key order inside the output procedure of a
// SORT or MERGE.
class ReturnStatement : public Statement {
public:
  // Handlers precede into here, while ReadStatement takes them last. The types differ, so only
  // null arguments could be exchanged unnoticed.
  ReturnStatement(Node *node, FileIdentifierExpression *file,
                  ExcpList *handlers, IdentifierExpression *into)
      : Statement(node, ST_RETURN), FileName(file), IntoIdentifier(into),
        EndHandler(handlers) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(IdentifierExpression *, IntoIdentifier, IntoIdentifier)
  QMCOB_LIST_RANGE(EndHandler, EndHandler, ExcpListIt, "NULL Reference")
  QMCOB_GETSET(bool, IsDeclaratives, IsDeclaratives)
  QMCOB_STMT_CLASSOF(ST_RETURN)

private:
  FileIdentifierExpression *FileName;
  IdentifierExpression *IntoIdentifier;
  // Reaching the end of the sorted records is the normal way out of a RETURN loop, so these
  // handlers usually carry the loop's exit.
  ExcpList *EndHandler;
  bool IsDeclaratives = false;
};

enum SortKeyType : std::uint32_t {
  SKY_NONE = 0,
  SKY_ASCENDING = 1,
  SKY_DESCENDING = 2
};

// Chooses between the two halves of SortIO: a list of files, or a range of procedures to perform.
enum SortIOType : std::uint32_t {
  SIO_NONE = 0,
  SIO_FILES = 1,
  SIO_PROCEDURE = 2
};

// One ASCENDING or DESCENDING phrase, whose direction applies to all its keys. A sort with mixed
// directions needs several of these nodes.
class SortKey : public Node {
public:
  SortKey(Node *node, SortKeyType type, ExprList *keys)
      : Node(node), Type(type), KeyNameList(keys) {}
  SortKeyType getType() const { return Type; }
  QMCOB_LIST_RANGE(KeyNameList, KeyNameList, ExprListIt, "NULL Reference")

private:
  SortKeyType Type;
  // Order matters: earlier keys are more significant, and a later one decides only between records
  // equal on those before it. The same holds between phrases in the statement's key list.
  ExprList *KeyNameList;
};

// Describes one side of a SORT or MERGE, either USING and GIVING files or an INPUT or OUTPUT
// PROCEDURE. With two base classes, a Node pointer and a ProcedureRange pointer to the same object
// may hold different addresses, so convert with C++ casts and not through void pointers.
class SortIO : public Node, public ProcedureRange {
public:
  // Stores the procedure names as written. The paragraph and section pointers belong to the
  // ProcedureRange base and are not filled here, so they have to be resolved before the range is
  // used.
  SortIO(Node *node, SortIOType type, IdentList *files, QualifiedWord *first,
         QualifiedWord *thru)
      : Node(node), Type(type), FileNameList(files), FromProcedureName(first),
        ToProcedureName(thru) {}
  SortIOType getType() const { return Type; }
  QMCOB_LIST_RANGE(FileNameList, FileNameList, IdentListIt, "NULL Reference")
  QMCOB_GETTER(QualifiedWord *, FromProcedureName, FromProcedureName)
  QMCOB_GETTER(QualifiedWord *, ToProcedureName, ToProcedureName)
  QMCOB_GETTER(Paragraph *, FromParagraph, BeginParagraph)
  QMCOB_GETTER(Paragraph *, ToParagraph, ThruParagraph)
  QMCOB_GETTER(Section *, FromSection, BeginSection)
  QMCOB_GETTER(Section *, ToSection, ThruSection)

private:
  SortIOType Type;
  IdentList *FileNameList;
  QualifiedWord *FromProcedureName;
  // End of the THRU range. COBOL allows a single procedure without THRU, in which case the range
  // is just the first name.
  QualifiedWord *ToProcedureName;
};

// Sorts by the key list, taking records from Input and delivering them to Output. The alphabet is
// first known by name only, and its clause is attached in a later step.
class SortStatement : public Statement {
public:
  // input and output have the same type and are adjacent; exchanging them compiles but reverses
  // the data flow.
  SortStatement(Node *node, FileIdentifierExpression *file, SrtKeyList *keys,
                bool duplicates, Word *alphabet, SortIO *input, SortIO *output)
      : Statement(node, ST_SORT), FileName(file), KeyList(keys),
        IsDuplicates(duplicates), SeqAlphaName(alphabet), Input(input),
        Output(output) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_LIST_RANGE(KeyList, KeyList, SrtKeyListIt, "NULL Reference")
  QMCOB_GETTER(bool, IsDuplicates, IsDuplicates)
  QMCOB_GETTER(Word *, SeqAlphaName, SeqAlphaName)
  QMCOB_GETTER(SortIO *, Input, Input)
  QMCOB_GETTER(SortIO *, Output, Output)
  QMCOB_GETSET(ClauseAlphabet *, AlphabetClause, AlphabetClause)
  QMCOB_STMT_CLASSOF(ST_SORT)

private:
  FileIdentifierExpression *FileName;
  SrtKeyList *KeyList;
  // DUPLICATES makes the sort stable: records with equal keys leave in the order they arrived.
  // Without it, COBOL leaves their order undefined.
  bool IsDuplicates;
  Word *SeqAlphaName;
  SortIO *Input;
  SortIO *Output;
  // Resolved form of SeqAlphaName, null until set. When a collating sequence is named, look here
  // for its definition rather than comparing the word.
  ClauseAlphabet *AlphabetClause = nullptr;
};

// Combines files that are already ordered on the same keys, so no DUPLICATES flag is kept.
class MergeStatement : public Statement {
public:
  MergeStatement(Node *node, FileIdentifierExpression *file, SrtKeyList *keys,
                 Word *alphabet, SortIO *input, SortIO *output)
      : Statement(node, ST_MERGE), FileName(file), KeySeq(keys),
        SeqAlphaName(alphabet), Input(input), Output(output) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_LIST_RANGE(KeySeq, KeySeq, SrtKeyListIt, "NULL Reference")
  QMCOB_GETTER(Word *, SeqAlphaName, SeqAlphaName)
  QMCOB_GETTER(SortIO *, Input, Input)
  QMCOB_GETTER(SortIO *, Output, Output)
  QMCOB_GETSET(ClauseAlphabet *, AlphabetClause, AlphabetClause)
  QMCOB_STMT_CLASSOF(ST_MERGE)

private:
  FileIdentifierExpression *FileName;
  SrtKeyList *KeySeq;
  Word *SeqAlphaName;
  // Uses the same class as SORT, although COBOL gives MERGE only USING files and no input
  // procedure. Nothing in this constructor enforces that.
  SortIO *Input;
  SortIO *Output;
  ClauseAlphabet *AlphabetClause = nullptr;
};

// Limits an INSPECT to part of the item, measured from the first occurrence of a delimiter.
enum InspRegType : std::uint32_t {
  IRG_NONE = 0,
  IRG_BEFORE = 1,
  IRG_AFTER = 2
};

// In AABAA, ALL "A" counts 4, LEADING "A" counts 2 because it stops at the B, and CHARACTERS
// counts 5.
enum InspTailType : std::uint32_t {
  ITT_NONE = 0,
  ITT_CHARACTERS = 1,
  ITT_ALL = 2,
  ITT_LEADING = 3
};

// Shares the first four values with InspTailType and adds FIRST. On AABA with "A" BY "X", ALL
// gives XXBX, LEADING gives XXBA and FIRST gives XABA; CHARACTERS BY "X" gives XXXX.
enum InspReplType : std::uint32_t {
  IRP_NONE = 0,
  IRP_CHARACTERS = 1,
  IRP_ALL = 2,
  IRP_LEADING = 3,
  IRP_FIRST = 4
};

// A BEFORE or AFTER phrase. In ABCABC, BEFORE "C" covers AB and AFTER "C" covers ABC. If the
// delimiter does not occur, BEFORE covers the whole item and AFTER covers nothing.
class InspectRegion : public Node {
public:
  InspectRegion(Node *node, InspRegType type, Expression *expr)
      : Node(node), Type(type), Expr(expr) {}
  InspRegType getType() const { return Type; }
  QMCOB_GETTER(Expression *, Expr, Expr)

private:
  InspRegType Type;
  Expression *Expr;
};

// A search operand with the BEFORE and AFTER limits that apply to it alone, so two operands under
// the same ALL can be counted over different parts of the item.
class TallyingRegion : public Node {
public:
  TallyingRegion(Node *node, Expression *expr, InspctRgnList *regions)
      : Node(node), Expr(expr), RegionPhraseList(regions) {}
  QMCOB_GETTER(Expression *, Expr, Expr)
  QMCOB_LIST_RANGE(RegionPhraseList, RegionPhraseList, InspctRgnListIt,
                   "NULL Reference")

private:
  Expression *Expr;
  InspctRgnList *RegionPhraseList;
};

// Has two places for limits. CHARACTERS has no search operand, so its limits sit directly on this
// node; ALL and LEADING carry theirs inside each TallyingRegion. Read the type before choosing the
// list.
class TallyingItemFor : public Node {
public:
  TallyingItemFor(Node *node, InspTailType type, InspctRgnList *regions,
                  TallyingRgnList *tallying)
      : Node(node), Type(type), InspectRegionList(regions),
        TallyingRegionList(tallying) {}
  InspTailType getType() const { return Type; }
  QMCOB_LIST_RANGE(InspectRegionList, InspectRegionList, InspctRgnListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(TallyingRegionList, TallyingRegionList, TallyingRgnListIt,
                   "NULL Reference")

private:
  InspTailType Type;
  InspctRgnList *InspectRegionList;
  TallyingRgnList *TallyingRegionList;
};

// A counter and the FOR phrases that add to it. INSPECT does not clear the counter first: one
// holding 3 that meets two matches ends at 5.
class TallyingItem : public Node {
public:
  TallyingItem(Node *node, IdentifierExpression *counter,
               TallyingItemForList *fors)
      : Node(node), Identifier(counter), TallyingForList(fors) {}
  QMCOB_GETTER(IdentifierExpression *, Identifier, Identifier)
  QMCOB_LIST_RANGE(TallyingForList, TallyingForList, TallyingItemForListIt,
                   "NULL Reference")

private:
  IdentifierExpression *Identifier;
  TallyingItemForList *TallyingForList;
};

// One search operand and its substitute. COBOL requires both to be the same length, since INSPECT
// replaces in place and never shifts the rest of the item.
class ReplacingRegion : public Node {
public:
  // expr is what is searched for and by is what replaces it; both are plain Expression pointers,
  // so their order is up to the caller.
  ReplacingRegion(Node *node, Expression *expr, Expression *by,
                  InspctRgnList *regions)
      : Node(node), Expr(expr), ByExpr(by), RegionList(regions) {}
  QMCOB_GETTER(Expression *, Expr, Expr)
  QMCOB_GETTER(Expression *, ByExpr, ByExpr)
  QMCOB_LIST_RANGE(RegionList, RegionList, InspctRgnListIt, "NULL Reference")

private:
  Expression *Expr;
  Expression *ByExpr;
  InspctRgnList *RegionList;
};

// Mirrors TallyingItemFor: CHARACTERS is described on the node itself, while ALL, LEADING and
// FIRST use the list of ReplacingRegion nodes.
class ReplacingItem : public Node {
public:
  ReplacingItem(Node *node, InspReplType type, Expression *by,
                InspctRgnList *regions, RplcRgnList *replacing)
      : Node(node), Type(type), Expr(by), InspectRegionList(regions),
        ReplacingRegionList(replacing) {}
  InspReplType getType() const { return Type; }
  QMCOB_GETTER(Expression *, Expr, Expr)
  QMCOB_LIST_RANGE(InspectRegionList, InspectRegionList, InspctRgnListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(ReplacingRegionList, ReplacingRegionList, RplcRgnListIt,
                   "NULL Reference")

private:
  InspReplType Type;
  // Receives the constructor's by argument, so this is the replacement value. In ReplacingRegion a
  // field of the same name is the text searched for.
  Expression *Expr;
  InspctRgnList *InspectRegionList;
  RplcRgnList *ReplacingRegionList;
};

// Translates character by character, pairing positions in the two operands: CONVERTING "ABC" TO
// "XYZ" turns CAB into ZXY. The operands must therefore be equally long.
class ConvertingItem : public Node {
public:
  ConvertingItem(Node *node, Expression *expr, Expression *to,
                 InspctRgnList *regions)
      : Node(node), Expr(expr), ToExpr(to), RegionList(regions) {}
  QMCOB_GETTER(Expression *, Expr, Expr)
  QMCOB_GETTER(Expression *, ToExpr, ToExpr)
  QMCOB_LIST_RANGE(RegionList, RegionList, InspctRgnListIt, "NULL Reference")

private:
  Expression *Expr;
  Expression *ToExpr;
  InspctRgnList *RegionList;
};

// Holds the three INSPECT operations side by side. TALLYING and REPLACING may occur together, and
// COBOL then counts over the original contents before replacing; CONVERTING stands alone. The
// constructor accepts every combination.
class InspectStatement : public Statement {
public:
  InspectStatement(Node *node, IdentifierExpression *ident,
                   TallyingItemList *tallying, RplcItemList *replacing,
                   ConvertingItem *converting)
      : Statement(node, ST_INSPECT), Identifier(ident),
        TallyingList(tallying), ReplacingList(replacing),
        Converting(converting) {}
  QMCOB_GETTER(IdentifierExpression *, Identifier, Identifier)
  QMCOB_LIST_RANGE(TallyingList, TallyingList, TallyingItemListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(ReplacingList, ReplacingList, RplcItemListIt,
                   "NULL Reference")
  QMCOB_GETTER(ConvertingItem *, Converting, Converting)
  QMCOB_STMT_CLASSOF(ST_INSPECT)

private:
  IdentifierExpression *Identifier;
  TallyingItemList *TallyingList;
  RplcItemList *ReplacingList;
  ConvertingItem *Converting;
};

// With the sending item "AB CD", a space as delimiter transfers AB, while SIZE transfers all five
// characters.
enum StringDeliType : std::uint32_t {
  SDT_NONE = 0,
  SDT_DELIMITER = 1,
  SDT_SIZE = 2
};

// A run of sending items sharing one DELIMITED BY phrase. Several nodes are needed when the
// delimiter changes within a STRING.
class StringItem : public Node {
public:
  StringItem(Node *node, StringDeliType type, ExprList *items,
             Expression *delimiter)
      : Node(node), Type(type), StringNameList(items),
        DelimitedName(delimiter) {}
  StringDeliType getType() const { return Type; }
  QMCOB_LIST_RANGE(StringNameList, StringNameList, ExprListIt,
                   "NULL Reference")
  QMCOB_GETTER(Expression *, DelimitedName, DelimitedName)

private:
  StringDeliType Type;
  ExprList *StringNameList;
  // Meaningful for SDT_DELIMITER; with SIZE there is no delimiter to compare, so test the type
  // before using it.
  Expression *DelimitedName;
};

// Joins the items in list order into one receiver. COBOL does not blank the part of the receiver
// that is not written, so old contents remain after the last character.
class StringStatement : public Statement {
public:
  // handlers stand between into and pointer, although the matching field comes last. into and
  // pointer share a type, so an exchange would compile.
  StringStatement(Node *node, StrItemList *items, IdentifierExpression *into,
                  ExcpList *handlers, IdentifierExpression *pointer)
      : Statement(node, ST_STRING), ItemList(items), IntoIdentifier(into),
        WithPointerIdentifier(pointer), OverflowHandler(handlers) {}
  QMCOB_LIST_RANGE(ItemList, ItemList, StrItemListIt, "NULL Reference")
  QMCOB_GETTER(IdentifierExpression *, IntoIdentifier, IntoIdentifier)
  QMCOB_GETTER(IdentifierExpression *, WithPointerIdentifier,
               WithPointerIdentifier)
  QMCOB_LIST_RANGE(OverflowHandler, OverflowHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_STRING)

private:
  StrItemList *ItemList;
  IdentifierExpression *IntoIdentifier;
  // Counts from 1 and is both input and output: starting at 3 and writing four characters leaves
  // it at 7. The program has to set it before the statement.
  IdentifierExpression *WithPointerIdentifier;
  // Overflow arises when the receiver fills up before all characters are sent, or when the
  // starting pointer lies outside the receiver.
  ExcpList *OverflowHandler;
};

// One delimiter of an UNSTRING. With ALL, adjacent occurrences count as one: "A,,B" splits into A
// and B, and without ALL into A, an empty field and B.
class UnstringDelimitedItem : public Node {
public:
  UnstringDelimitedItem(Node *node, Expression *delimiter, bool all)
      : Node(node), Delimiter(delimiter), All(all) {}
  QMCOB_GETTER(Expression *, Delimiter, Delimiter)
  bool isAll() const { return All; }

private:
  Expression *Delimiter;
  bool All;
};

// A receiver with its optional side results. For "AB,C" split at a comma, the first target gets
// AB, its delimiter item gets the comma and its count item gets 2.
class UnstringIntoItem : public Node {
public:
  // All three operands have the same type, so the compiler cannot catch a wrong order.
  UnstringIntoItem(Node *node, IdentifierExpression *target,
                   IdentifierExpression *delimiter,
                   IdentifierExpression *count)
      : Node(node), TargetIdentifier(target), Delimiter(delimiter),
        CountIdentifier(count) {}
  QMCOB_GETTER(IdentifierExpression *, TargetIdentifier, TargetIdentifier)
  QMCOB_GETTER(IdentifierExpression *, Delimiter, Delimiter)
  QMCOB_GETTER(IdentifierExpression *, CountIdentifier, CountIdentifier)

private:
  IdentifierExpression *TargetIdentifier;
  IdentifierExpression *Delimiter;
  IdentifierExpression *CountIdentifier;
};

// Splits one source over the INTO items in list order. Delimiters are alternatives tried at each
// position, so any of them can end a field.
class UnstringStatement : public Statement {
public:
  // into comes before delimiters here, while the fields are declared the other way round; pointer
  // and tallying share a type.
  UnstringStatement(Node *node, Expression *source, UnstrIntoList *into,
                    UnstrDelList *delimiters, IdentifierExpression *pointer,
                    IdentifierExpression *tallying, ExcpList *handlers)
      : Statement(node, ST_UNSTRING), SourceIdentifier(source),
        DelimiterList(delimiters), IntoList(into), WithPointerId(pointer),
        TallyingId(tallying), OverflowHandler(handlers) {}
  QMCOB_GETTER(Expression *, SourceIdentifier, SourceIdentifier)
  QMCOB_LIST_RANGE(DelimiterList, DelimiterList, UnstrDelListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(IntoList, IntoList, UnstrIntoListIt, "NULL Reference")
  QMCOB_GETTER(IdentifierExpression *, WithPointerId, WithPointerId)
  QMCOB_GETTER(IdentifierExpression *, TallyingId, TallyingId)
  QMCOB_LIST_RANGE(OverflowHandler, OverflowHandler, ExcpListIt,
                   "NULL Reference")
  QMCOB_STMT_CLASSOF(ST_UNSTRING)

private:
  Expression *SourceIdentifier;
  UnstrDelList *DelimiterList;
  UnstrIntoList *IntoList;
  IdentifierExpression *WithPointerId;
  // Raised by the number of receivers filled and not cleared first, so the program must set a
  // starting value.
  IdentifierExpression *TallyingId;
  ExcpList *OverflowHandler;
};

// The ON EXCEPTION phrases of the XML statements.
#define QMCOB_XML_HANDLERS                                                     \
  ExcpList *getOnExcpHandler() const { return OnExcpHandler; }                 \
  void setOnExcpHandler(ExcpList *l) { OnExcpHandler = l; }                    \
  QMCOB_LIST_RANGE(OnExcpHandler, OnExcpHandler, ExcpListIt, "NULL Reference")

// Turns a data item into an XML document. Everything but the node arrives through setters, so an
// unset option reads as null or false and means that the phrase was not given.
class XMLGenerateStatement : public Statement {
public:
  explicit XMLGenerateStatement(Node *node) : Statement(node, ST_XML_GENERATE) {}
  QMCOB_GETSET(IdentifierExpression *, GenIdent, GenIdent)
  QMCOB_GETSET(IdentifierExpression *, FromIdent, FromIdent)
  QMCOB_GETSET(IdentifierExpression *, CountIdent, CountIdent)
  QMCOB_GETSET(Expression *, CodePage, CodePage)
  bool isXMLDeclOpt() const { return XMLDeclOpt; }
  void setXMLDeclOpt(bool b) { XMLDeclOpt = b; }
  bool isAttributesOpt() const { return AttributesOpt; }
  void setAttributesOpt(bool b) { AttributesOpt = b; }
  QMCOB_GETSET(Expression *, NameSpaceExpr, NameSpaceExpr)
  QMCOB_GETSET(Expression *, PrefixExpr, PrefixExpr)
  QMCOB_XML_HANDLERS
  bool isFromDataOdo() const { return FromDataOdo; }
  void setFromDataOdo(bool b) { FromDataOdo = b; }
  QMCOB_LIST_GETSET(ConvDescList, ConvDescs, DataDescList)
  QMCOB_LIST_RANGE(ConvDescList, ConvDescs, DataDescListIt, "NULL Reference")
  QMCOB_LIST_ADD(ConvDesc, ConvDescs, DataDescList)
  QMCOB_STMT_CLASSOF(ST_XML_GENERATE)

private:
  IdentifierExpression *GenIdent = nullptr;
  IdentifierExpression *FromIdent = nullptr;
  // COUNT IN item, which receives the number of characters of XML produced.
  IdentifierExpression *CountIdent = nullptr;
  Expression *CodePage = nullptr;
  bool XMLDeclOpt = false;
  // Changes the shape of the output: eligible elementary items are written as attributes of their
  // parent element instead of as child elements.
  bool AttributesOpt = false;
  Expression *NameSpaceExpr = nullptr;
  // In COBOL a NAMESPACE-PREFIX is only valid along with NAMESPACE, so this field depends on
  // NameSpaceExpr.
  Expression *PrefixExpr = nullptr;
  // QMCOB_XML_HANDLERS refers to this member by name. Each class that expands the macro must
  // declare it with this name and type.
  ExcpList *OnExcpHandler = nullptr;
  bool FromDataOdo = false;
  // Null until set or added to, and independent of FromIdent; replacing the source does not
  // refresh it.
  DataDescList *ConvDescs = nullptr;
};

// Runs a procedure range for each event the XML parser reports, so the range is entered many times
// in a single statement. Like XML GENERATE, the node starts empty and is filled by setters.
class XMLParseStatement : public Statement, public ProcedureRange {
public:
  explicit XMLParseStatement(Node *node) : Statement(node, ST_XML_PARSE) {}
  QMCOB_GETSET(IdentifierExpression *, ParseIdent, ParseIdent)
  QMCOB_GETSET(QualifiedWord *, ParseProcedure, ParseProcedure)
  QMCOB_GETSET(QualifiedWord *, ThruProcedure, ThruProcedure)
  QMCOB_GETSET(Expression *, CodePage, CodePage)
  bool isRetNationalOpt() const { return RetNationalOpt; }
  // Asks for text in national form, so the processing procedure finds it in XML-NTEXT instead of
  // XML-TEXT.
  void setRetNationalOpt(bool b) { RetNationalOpt = b; }
  QMCOB_GETSET(IdentifierExpression *, ValidatingIdent, ValidatingIdent)
  QMCOB_GETSET(Word *, FileName, FileName)
  QMCOB_XML_HANDLERS
  QMCOB_GETTER(Section *, BeginSection, BeginSection)
  QMCOB_GETSET(Section *, ThruSection, ThruSection)
  QMCOB_GETTER(Paragraph *, BeginParagraph, BeginParagraph)
  QMCOB_GETSET(Paragraph *, ThruParagraph, ThruParagraph)
  QMCOB_STMT_CLASSOF(ST_XML_PARSE)

private:
  IdentifierExpression *ParseIdent = nullptr;
  // Name as written. The paragraph or section it stands for is read from the ProcedureRange base,
  // where this class can replace the THRU end but offers only a getter for the beginning.
  QualifiedWord *ParseProcedure = nullptr;
  QualifiedWord *ThruProcedure = nullptr;
  Expression *CodePage = nullptr;
  bool RetNationalOpt = false;
  // VALIDATING takes its schema either from a data item, held here, or from a file named by
  // FileName. These are alternatives in COBOL, but the setters do not clear one another.
  IdentifierExpression *ValidatingIdent = nullptr;
  Word *FileName = nullptr;
  ExcpList *OnExcpHandler = nullptr;
};

} // namespace qmcob

#endif
