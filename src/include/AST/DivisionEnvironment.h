// The environment division: the configuration section with SOURCE-COMPUTER,
// OBJECT-COMPUTER and SPECIAL-NAMES, and the input-output section with its
// file-control and I-O-CONTROL entries.
#ifndef QMCOB_AST_DIVISIONENVIRONMENT_H
#define QMCOB_AST_DIVISIONENVIRONMENT_H

#include "AST/DivisionProcedure.h"

namespace qmcob {

// Holds the syntax tree of the environment division, from EnvironmentDivision at the root through
// its two sections and their paragraphs down to single clauses. Most nodes receive their parts in
// the constructor and afterwards just hand them out; the pointers are stored as given, and these
// classes do not free them. Data flows upward while the tree is built, and readers then walk down
// through the getters. Names are resolved at two places, InputOutputSection for files and
// ParaSpecialNames for the words of SPECIAL-NAMES. A few getters, such as the one for the file
// organization, replace an absent part with a default.
enum FileOrganizationType : std::uint32_t {
  FOT_NONE = 0,
  FOT_SEQUENTIAL = 1,
  FOT_INDEXED = 2,
  FOT_RELATIVE = 3,
  FOT_LINE_SEQUENTIAL = 4
};

// ParaFileControl supplies no default for the access mode, unlike the organization: getAccess may
// return null, and the reader has to decide what an absent clause means.
enum FileAccessModeType : std::uint32_t {
  FAM_NONE = 0,
  FAM_SEQUENTIAL = 1,
  FAM_DYNAMIC = 2,
  FAM_RANDOM = 3
};

enum ClauseRwDuplicateType : std::uint32_t {
  RWD_NONE = 0,
  RWD_PAGE = 1,
  RWD_RANDOM = 2
};

// IRR_RECORDS goes with the RecordCount of ClauseRerun; for IRR_END_OF_REEL there is no count to
// read.
enum IORerunTiming : std::uint32_t {
  IRR_NONE = 0,
  IRR_RECORDS = 1,
  IRR_END_OF_REEL = 2
};

enum MemorySizeType : std::uint32_t {
  MST_NONE = 0,
  MST_WORDS = 1,
  MST_CHARACTERS = 2,
  MST_MODULES = 3
};

enum EnvNameType : std::uint32_t {
  ENT_NONE = 0,
  ENT_MNEMONIC = 1, // environment-name IS mnemonic-name
  ENT_STATUS = 2    // with an ON STATUS or OFF STATUS condition name
};

// Just ALT_LITERALS describes the alphabet by literal phrases. The other named kinds are
// predefined sequences, so their meaning does not come from the phrase list of ClauseAlphabet.
enum AlphabetType : std::uint32_t {
  ALT_NONE = 0,
  ALT_STANDARD_1 = 1,
  ALT_STANDARD_2 = 2,
  ALT_NATIVE = 3,
  ALT_EBCDIC = 4,
  ALT_LITERALS = 5
};

// Input-output section.

class ClauseAssign : public Node {
public:
  ClauseAssign(Node *node, WordList *names) : Node(node), AssignNames(names) {}
  QMCOB_LIST_RANGE(AssignNameList, AssignNames, WordListIt, "NULL Reference")

private:
  WordList *AssignNames;
};

class ClauseReserve : public Node {
public:
  ClauseReserve(Node *node, NumericLiteralExpression *count)
      : Node(node), ReserveCount(count) {}
  QMCOB_GETTER(NumericLiteralExpression *, ReserveCount, ReserveCount)

private:
  NumericLiteralExpression *ReserveCount;
};

class ClauseOrganization : public Node {
public:
  ClauseOrganization(Node *node, FileOrganizationType type)
      : Node(node), Type(type) {}
  FileOrganizationType getType() const { return Type; }

private:
  FileOrganizationType Type;
};

// The padding character is a general expression, so code that reads it must be ready for a data
// item as well as a literal.
class ClausePadding : public Node {
public:
  ClausePadding(Node *node, Expression *character)
      : Node(node), Character(character) {}
  QMCOB_GETTER(Expression *, Character, Character)

private:
  Expression *Character;
};

class ClauseRecordDelimiter : public Node {
public:
  ClauseRecordDelimiter(Node *node, Word *delimiter, bool standard1)
      : Node(node), Delimiter(delimiter), Standard1(standard1) {}
  QMCOB_GETTER(Word *, Delimiter, Delimiter)
  bool isStandard_1() const { return Standard1; }

private:
  Word *Delimiter;
  // Stored independently of the delimiter word; test this flag to recognise STANDARD-1 instead of
  // comparing the word's text.
  bool Standard1;
};

class ClauseAccess : public Node {
public:
  ClauseAccess(Node *node, FileAccessModeType type) : Node(node), Type(type) {}
  FileAccessModeType getType() const { return Type; }

private:
  FileAccessModeType Type;
};

// A clause that names one data item (RELATIVE KEY, PASSWORD).
class ClauseDataName : public Node {
public:
  ClauseDataName(Node *node, DataIdentifierExpression *item)
      : Node(node), DataName(item) {}
  QMCOB_GETTER(DataIdentifierExpression *, DataName, DataName)

private:
  DataIdentifierExpression *DataName;
};

// Adds nothing but a distinct type. That type keeps a RELATIVE KEY from being passed where a
// password is expected, although both nodes hold one data item.
class ClauseRelativeKey : public ClauseDataName {
public:
  using ClauseDataName::ClauseDataName;
};

// Reached through the key it protects: ClauseRecordKey and ClauseAlternate each point at one,
// while ParaFileControl has no password field of its own.
class ClausePassWord : public ClauseDataName {
public:
  using ClauseDataName::ClauseDataName;
};

class ClauseStatus : public Node {
public:
  ClauseStatus(Node *node, DataIdentifierExpression *status1,
               DataIdentifierExpression *status2)
      : Node(node), Status1(status1), Status2(status2) {}
  QMCOB_GETTER(DataIdentifierExpression *, Status_1, Status1)
  QMCOB_GETTER(DataIdentifierExpression *, Status_2, Status2)

private:
  DataIdentifierExpression *Status1;
  // FILE STATUS may name one or two items, so the second pointer must be checked before use even
  // when the first is present.
  DataIdentifierExpression *Status2;
};

class ClauseRecordKey : public Node {
public:
  ClauseRecordKey(Node *node, DataIdentifierExpression *key,
                  ClausePassWord *password)
      : Node(node), DataName(key), PassWord(password) {}
  QMCOB_GETTER(DataIdentifierExpression *, DataName, DataName)
  QMCOB_GETTER(ClausePassWord *, PassWord, PassWord)

private:
  DataIdentifierExpression *DataName;
  ClausePassWord *PassWord;
};

class ClauseAlternate : public Node {
public:
  ClauseAlternate(Node *node, DataIdentifierExpression *key, bool duplicates,
                  ClausePassWord *password)
      : Node(node), DataName(key), Duplicates(duplicates),
        PassWord(password) {}
  QMCOB_GETTER(DataIdentifierExpression *, DataName, DataName)
  bool isDuplicates() const { return Duplicates; }
  QMCOB_GETTER(ClausePassWord *, PassWord, PassWord)

private:
  DataIdentifierExpression *DataName;
  // Whether several records may have the same value in this alternate key. It belongs to the one
  // key, so two alternate keys of a file can differ in it.
  bool Duplicates;
  ClausePassWord *PassWord;
};

class ClauseRwMode : public Node {
public:
  ClauseRwMode(Node *node, Word *mode, bool batch, ParamList *params)
      : Node(node), RwModeWord(mode), IsBatch(batch), Parameters(params) {}
  QMCOB_GETTER(Word *, RwModeWord, RwModeWord)
  QMCOB_GETTER(bool, IsBatch, IsBatch)
  // Unlike other lists, an absent parameter list is fatal even for its size.
  ParamList *getParameterList() const {
    // The size getter comes through here too, so asking for the size of an absent list trips the
    // assertion instead of giving 0. A caller that is unsure cannot use the size as a test for
    // presence.
    QM_ASSERT(Parameters, "NULL Reference");
    return Parameters;
  }
  size_t getParameterListSize() const { return getParameterList()->size(); }
  QMCOB_LIST_BEGIN_END(ParameterList, Parameters, ParamListIt,
                       "NULL Reference")
  void setParameterList(ParamList *l) { Parameters = l; }

private:
  Word *RwModeWord;
  bool IsBatch;
  // May still be null after construction. In that case setParameterList has to supply the list
  // before the getter or the size is used.
  ParamList *Parameters;
};

class ClauseRwDuplicate : public Node {
public:
  ClauseRwDuplicate(Node *node, NumericLiteralExpression *times,
                    ClauseRwDuplicateType type)
      : Node(node), Times(times), Type(type) {}
  QMCOB_GETTER(NumericLiteralExpression *, Times, Times)
  ClauseRwDuplicateType getType() const { return Type; }

private:
  NumericLiteralExpression *Times;
  ClauseRwDuplicateType Type;
};

class ClauseRwType : public Node {
public:
  ClauseRwType(Node *node, bool deferred, Word *type)
      : Node(node), IsDeferred(deferred), Type(type) {}
  QMCOB_GETTER(bool, IsDeferred, IsDeferred)
  Word *getType() const { return Type; }

private:
  bool IsDeferred;
  Word *Type;
};

class ClauseRwFirstPage : public Node {
public:
  ClauseRwFirstPage(Node *node, bool withAdvancing)
      : Node(node), IsWithAdvancing(withAdvancing) {}
  QMCOB_GETTER(bool, IsWithAdvancing, IsWithAdvancing)

private:
  bool IsWithAdvancing;
};

class ParaFileControl : public Node {
public:
  // Each clause arrives as its own pointer, null when the entry lacks it. No two parameters have
  // the same type, so two variables passed in the wrong order do not compile; literal nulls get no
  // such check and have to be counted with care.
  ParaFileControl(Node *node, FileIdentifierExpression *file,
                  ClauseAssign *assign, ClauseReserve *reserve,
                  ClauseOrganization *organization, ClausePadding *padding,
                  ClauseRecordDelimiter *delimiter, ClauseAccess *access,
                  ClauseStatus *status, ClauseRecordKey *recordKey,
                  ClauseRelativeKey *relativeKey, ClauseAlternateList *alternates,
                  ClauseRwMode *mode, ClauseRwDuplicate *duplicated,
                  ClauseRwType *type, ClauseRwFirstPage *firstPage)
      : Node(node), FileName(file), Assign(assign), Reserve(reserve),
        Organization(organization), Padding(padding),
        RecordDelimiter(delimiter), Access(access), Status(status),
        RecordKey(recordKey), RelativeKey(relativeKey), Alternates(alternates),
        RwMode(mode), RwDuplicate(duplicated), RwType(type),
        RwFirstPage(firstPage) {}

  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(ClauseAssign *, Assign, Assign)
  QMCOB_GETTER(ClauseReserve *, Reserve, Reserve)
  QMCOB_GETTER(ClauseOrganization *, Organization, Organization)
  QMCOB_GETTER(ClausePadding *, Padding, Padding)
  QMCOB_GETTER(ClauseRecordDelimiter *, RecordDelimiter, RecordDelimiter)
  QMCOB_GETTER(ClauseAccess *, Access, Access)
  QMCOB_GETTER(ClauseStatus *, Status, Status)
  QMCOB_GETTER(ClauseRecordKey *, RecordKey, RecordKey)
  QMCOB_GETTER(ClauseRelativeKey *, RelativeKey, RelativeKey)
  QMCOB_LIST_RANGE(AlternateList, Alternates, ClauseAlternateListIt,
                   "NULL Reference")

  // SELECT OPTIONAL: the file need not exist when it is opened.
  QMCOB_GETSET(bool, Optional, Optional)

  // The ORGANIZATION, SEQUENTIAL when the entry has none.
  FileOrganizationType getOrganizationType() const {
    // The default replaces an absent clause, not an absent type: a ClauseOrganization that holds
    // FOT_NONE is returned as FOT_NONE. Code that needs to know whether the clause was written
    // must test getOrganization for null.
    return Organization ? Organization->getType() : FOT_SEQUENTIAL;
  }
  // The largest record number the RELATIVE KEY item holds; all ones when
  // there is no limit to state.
  std::uint64_t getMaxRelativeKey() const;

private:
  FileIdentifierExpression *FileName;
  ClauseAssign *Assign;
  ClauseReserve *Reserve;
  ClauseOrganization *Organization;
  ClausePadding *Padding;
  ClauseRecordDelimiter *RecordDelimiter;
  ClauseAccess *Access;
  ClauseStatus *Status;
  ClauseRecordKey *RecordKey;
  // The item whose capacity limits the record numbers: a four-digit DISPLAY item can hold numbers
  // up to 9999. With no limit, getMaxRelativeKey states all ones, the largest 64-bit value, so a
  // test for a number above the maximum is never true and needs no special case.
  ClauseRelativeKey *RelativeKey;
  ClauseAlternateList *Alternates;
  ClauseRwMode *RwMode;
  ClauseRwDuplicate *RwDuplicate;
  ClauseRwType *RwType;
  ClauseRwFirstPage *RwFirstPage;
  // Not a constructor argument, so an entry counts as required until setOptional is called after
  // it is built.
  bool Optional = false;
};

class ClauseRerun : public Node {
public:
  // The two file parameters have the same type, so exchanging them compiles: file is the one after
  // ON, and everyFile the one whose records or reels are counted. The assignment comes last among
  // the parameters although its field is third.
  ClauseRerun(Node *node, IORerunTiming timing, FileIdentifierExpression *file,
              NumericLiteralExpression *count,
              FileIdentifierExpression *everyFile, Word *assignment)
      : Node(node), Timing(timing), FileName(file), Assignment(assignment),
        RecordCount(count), EveryFileName(everyFile) {}
  QMCOB_GETTER(IORerunTiming, Timing, Timing)
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETSET(Word *, Assignment, Assignment)
  QMCOB_GETTER(NumericLiteralExpression *, RecordCount, RecordCount)
  QMCOB_GETTER(FileIdentifierExpression *, EveryFileName, EveryFileName)

private:
  IORerunTiming Timing;
  FileIdentifierExpression *FileName;
  // The one field of this node with a setter, so it can be filled in or replaced after
  // construction while the rest stays as built. It is the alternative to FileName for saying where
  // the rerun information goes.
  Word *Assignment;
  NumericLiteralExpression *RecordCount;
  FileIdentifierExpression *EveryFileName;
};

// A clause that lists files (SAME AREA, APPLY WRITE-ONLY).
class ClauseFileList : public Node {
public:
  // Takes over the list pointer without copying the list, so later changes to that list show up in
  // the clause.
  ClauseFileList(Node *node, IdentList *files) : Node(node), Files(files) {}
  QMCOB_LIST_RANGE(FileNameList, Files, IdentListIt, "NULL Reference")

private:
  IdentList *Files;
};

// A separate type for the same contents as ClauseApplyWriteOnly, so ParaIOControl can take both
// clauses without one being mistaken for the other.
class ClauseSame : public ClauseFileList {
public:
  using ClauseFileList::ClauseFileList;
};

class ClauseApplyWriteOnly : public ClauseFileList {
public:
  using ClauseFileList::ClauseFileList;
};

class PrsMultipleFile : public Node {
public:
  PrsMultipleFile(Node *node, FileIdentifierExpression *file,
                  NumericLiteralExpression *position)
      : Node(node), FileName(file), Position(position) {}
  QMCOB_GETTER(FileIdentifierExpression *, FileName, FileName)
  QMCOB_GETTER(NumericLiteralExpression *, Position, Position)

private:
  FileIdentifierExpression *FileName;
  // The place of the file on the reel. POSITION is optional in COBOL, so check for null; the order
  // of the entries in the clause then has to tell the place.
  NumericLiteralExpression *Position;
};

class ClauseMultipleFile : public Node {
public:
  ClauseMultipleFile(Node *node, PrsMultipleFileList *entries)
      : Node(node), Entries(entries) {}
  QMCOB_LIST_RANGE(MultipleFileList, Entries, PrsMultipleFileListIt,
                   "NULL Reference")

private:
  PrsMultipleFileList *Entries;
};

// Has room for one clause of each kind. Several clauses of one kind, such as two SAME AREA
// clauses, need several of these nodes, which is why the section keeps a list of them and why a
// search must visit the whole list.
class ParaIOControl : public Node {
public:
  ParaIOControl(Node *node, ClauseRerun *rerun, ClauseSame *same,
                ClauseMultipleFile *multiple, ClauseApplyWriteOnly *apply)
      : Node(node), Rerun(rerun), Same(same), MultipleFile(multiple),
        ApplyWriteOnly(apply) {}
  QMCOB_GETTER(ClauseRerun *, Rerun, Rerun)
  QMCOB_GETTER(ClauseSame *, Same, Same)
  QMCOB_GETTER(ClauseMultipleFile *, MultipleFile, MultipleFile)
  QMCOB_GETTER(ClauseApplyWriteOnly *, ApplyWriteOnly, ApplyWriteOnly)

private:
  ClauseRerun *Rerun;
  ClauseSame *Same;
  ClauseMultipleFile *MultipleFile;
  ClauseApplyWriteOnly *ApplyWriteOnly;
};

class InputOutputSection : public Node {
public:
  InputOutputSection(Node *node, ParaFileControlList *fileControls,
                     ParaIOControlList *ioControls)
      : Node(node), FileControls(fileControls), IOControls(ioControls) {}
  QMCOB_LIST_RANGE(FileControlList, FileControls, ParaFileControlListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(IOControlList, IOControls, ParaIOControlListIt,
                   "NULL Reference")

  // The first entry whose SELECT file name has the text; null when none.
  ParaFileControl *findFileControlByName(const Word &name) const {
    // Just unwraps the text of the word, so both forms of the look-up follow one matching rule. It
    // takes a reference, so a caller with a Word pointer must rule out null first.
    return findFileControlByName(name.getWordData());
  }
  // When two entries name the same file, the first one is returned and the later one stays hidden,
  // so this look-up cannot be used to detect duplicates.
  ParaFileControl *findFileControlByName(const std::string &name) const;

private:
  ParaFileControlList *FileControls;
  ParaIOControlList *IOControls;
};

// Configuration section.

class ClauseMemorySize : public Node {
public:
  ClauseMemorySize(Node *node, MemorySizeType type,
                   NumericLiteralExpression *size)
      : Node(node), Type(type), Size(size) {}
  MemorySizeType getType() const { return Type; }
  QMCOB_GETTER(NumericLiteralExpression *, Size, Size)

private:
  // The size has no meaning without this unit: 8 with MST_MODULES is a different amount of memory
  // from 8 with MST_WORDS.
  MemorySizeType Type;
  NumericLiteralExpression *Size;
};

class ClauseSequence : public Node {
public:
  ClauseSequence(Node *node, Word *name) : Node(node), Sequence(name) {}
  QMCOB_GETTER(Word *, Sequence, Sequence)

private:
  // Keeps just the name of the alphabet. The alphabet node itself can be looked up with
  // findClauseAlphabetByWord of ParaSpecialNames.
  Word *Sequence;
};

class ClauseSegmentLimit : public Node {
public:
  ClauseSegmentLimit(Node *node, NumericLiteralExpression *limit)
      : Node(node), Limit(limit) {}
  QMCOB_GETTER(NumericLiteralExpression *, Limit, Limit)

private:
  NumericLiteralExpression *Limit;
};

class ParaSourceComputer : public Node {
public:
  ParaSourceComputer(Node *node, Word *name, bool debugging)
      : Node(node), ComputerName(name), DebuggingMode(debugging) {}
  QMCOB_GETTER(Word *, ComputerName, ComputerName)
  bool isDebuggingMode() const { return DebuggingMode; }

private:
  Word *ComputerName;
  // WITH DEBUGGING MODE turns the debugging lines, those with D in the indicator column, into
  // ordinary source; without it they count as comments.
  bool DebuggingMode;
};

class ParaObjectComputer : public Node {
public:
  ParaObjectComputer(Node *node, Word *name, ClauseMemorySize *memSize,
                     ClauseSequence *sequence, ClauseSegmentLimit *segment)
      : Node(node), ComputerName(name), MemSize(memSize), Sequence(sequence),
        Segment(segment) {}
  QMCOB_GETTER(Word *, ComputerName, ComputerName)
  QMCOB_GETTER(ClauseMemorySize *, MemSize, MemSize)
  QMCOB_GETTER(ClauseSequence *, Sequence, Sequence)
  QMCOB_GETTER(ClauseSegmentLimit *, Segment, Segment)

private:
  Word *ComputerName;
  ClauseMemorySize *MemSize;
  ClauseSequence *Sequence;
  ClauseSegmentLimit *Segment;
};

class ClauseEnvName : public Node {
public:
  ClauseEnvName(Node *node, EnvNameType type, Word *envName, Word *mnemonic,
                Word *onName, Word *offName)
      : Node(node), Type(type), EnvironmentName(envName), Mnemonic(mnemonic),
        OnCondition(onName), OffCondition(offName) {}
  QMCOB_GETTER(EnvNameType, EnvNameType, Type)
  QMCOB_GETTER(Word *, EnvironmentName, EnvironmentName)
  // The mnemonic name; the environment name when the entry has none.
  Word *getMnemonicName() const { return Mnemonic ? Mnemonic : EnvironmentName; }
  QMCOB_GETTER(Word *, OnCondition, OnCondition)
  QMCOB_GETTER(Word *, OffCondition, OffCondition)

private:
  EnvNameType Type;
  Word *EnvironmentName;
  // Null when the entry has no mnemonic, and getMnemonicName then answers with the environment
  // name. C01 IS TOP-PAGE gives TOP-PAGE, while UPSI-0 with just an ON STATUS name gives UPSI-0.
  // There is no getter for the raw pointer, so the result does not tell a caller whether a
  // mnemonic was written.
  Word *Mnemonic;
  // Either condition name may be missing, so each must be checked for null. A look-up by condition
  // name matches this field or OffCondition, and the caller still has to see which of the two it
  // was.
  Word *OnCondition;
  Word *OffCondition;
};

// One step of an alphabet written with literals. "A" THRU "Z" fills the literal and the THRU
// literal and covers a run of characters; "A" ALSO "a" fills the literal and the ALSO list and
// gives both characters one position.
class PhrsAlphabet : public Node {
public:
  PhrsAlphabet(Node *node, LiteralExpression *literal, LiteralExpression *thru,
               LiteralExprList *also)
      : Node(node), Literal(literal), ThruLiteral(thru), AlsoList(also) {}
  QMCOB_GETTER(LiteralExpression *, Literal, Literal)
  QMCOB_GETTER(LiteralExpression *, ThruLiteral, ThruLiteral)
  QMCOB_LIST_RANGE(AlsoList, AlsoList, LiteralExprListIt, "NULL Reference")

private:
  LiteralExpression *Literal;
  LiteralExpression *ThruLiteral;
  LiteralExprList *AlsoList;
};

class ClauseAlphabet : public Node {
public:
  ClauseAlphabet(Node *node, AlphabetType type, Word *name,
                 PhrsAlphaList *phrases)
      : Node(node), Type(type), AlphabetName(name), AlphaList(phrases) {}
  AlphabetType getType() const { return Type; }
  QMCOB_GETTER(Word *, AlphabetName, AlphabetName)
  QMCOB_LIST_RANGE(AlphaList, AlphaList, PhrsAlphaListIt, "NULL Reference")
  QMCOB_GETSET(char, HighValue, HighValue)
  QMCOB_GETSET(char, LowValue, LowValue)

private:
  AlphabetType Type;
  Word *AlphabetName;
  // The order of the phrases is the collating order: characters of an earlier phrase sort before
  // those of a later one, so the list must not be sorted or merged.
  PhrsAlphaList *AlphaList;
  // The two values start at the ends of the byte range and stay there until a setter changes them.
  // The cast is needed because 255 does not fit a signed char; where char is signed the field
  // reads as -1, so convert to unsigned char before comparing it with byte values.
  char HighValue = static_cast<char>(0xFF);
  char LowValue = 0x00;
};

// Two parallel lists: the first name goes with the first integer, the second with the second, so
// they must have equal lengths and be walked in step. The integers are ordinal positions counted
// from 1, so position 1 is the character with code 0 and position 66 the one with code 65.
class PhrsSymbolic : public Node {
public:
  PhrsSymbolic(Node *node, WordList *names, NumLitList *positions)
      : Node(node), SourceList(names), IntegerList(positions) {}
  QMCOB_LIST_RANGE(SourceList, SourceList, WordListIt, "NULL Reference")
  QMCOB_LIST_RANGE(IntegerList, IntegerList, NumLitListIt, "NULL Reference")

private:
  WordList *SourceList;
  NumLitList *IntegerList;
};

class ClauseSymbolic : public Node {
public:
  ClauseSymbolic(Node *node, PhrsSymbolicList *phrases, Word *alphabet)
      : Node(node), SymbolicList(phrases), AlphabetName(alphabet) {}
  QMCOB_LIST_RANGE(SymbolicList, SymbolicList, PhrsSymbolicListIt,
                   "NULL Reference")
  QMCOB_GETTER(Word *, AlphabetName, AlphabetName)

private:
  PhrsSymbolicList *SymbolicList;
  // The alphabet named after IN, in which the positions are counted. When it is null the positions
  // refer to the native character set.
  Word *AlphabetName;
};

class PhrsClass : public Node {
public:
  PhrsClass(Node *node, LiteralExpression *literal, LiteralExpression *thru)
      : Node(node), Literal(literal), ThruLiteral(thru) {}
  QMCOB_GETTER(LiteralExpression *, Literal, Literal)
  QMCOB_GETTER(LiteralExpression *, ThruLiteral, ThruLiteral)

private:
  LiteralExpression *Literal;
  LiteralExpression *ThruLiteral;
};

// A character belongs to the class when at least one phrase covers it. CLASS HEX "0" THRU "9" "A"
// THRU "F" gives two phrases with a THRU literal each. In a phrase without THRU, each character of
// the literal belongs to the class by itself.
class ClauseClass : public Node {
public:
  ClauseClass(Node *node, Word *name, PhrsClassList *phrases)
      : Node(node), ClassName(name), LiteralList(phrases) {}
  QMCOB_GETTER(Word *, ClassName, ClassName)
  QMCOB_LIST_RANGE(LiteralList, LiteralList, PhrsClassListIt, "NULL Reference")

private:
  Word *ClassName;
  PhrsClassList *LiteralList;
};

// With CURRENCY SIGN "EUR" PICTURE SYMBOL "E", the sign is the text that appears in the edited
// item and the symbol is the one character that stands for it in PICTURE strings. Without the
// PICTURE SYMBOL phrase there is no separate symbol, so check that pointer for null.
class ClauseCurrency : public Node {
public:
  ClauseCurrency(Node *node, LiteralExpression *sign, LiteralExpression *symbol)
      : Node(node), SignLiteral(sign), SymbolLiteral(symbol) {}
  QMCOB_GETTER(LiteralExpression *, SignLiteral, SignLiteral)
  QMCOB_GETTER(LiteralExpression *, SymbolLiteral, SymbolLiteral)

private:
  LiteralExpression *SignLiteral;
  LiteralExpression *SymbolLiteral;
};

// Has no data, because its presence is the information: a non-null getDecimalPoint means that
// comma and period exchange their roles in numeric literals and PICTURE strings.
class ClauseDecimalPoint : public Node {
public:
  explicit ClauseDecimalPoint(Node *node) : Node(node) {}
};

// Unlike most nodes here it is built empty and filled by setters. The schema's object is given
// either as a word or as a literal, in two separate fields, so a reader has to check both for
// null.
class ClauseXMLSchema : public Node {
public:
  explicit ClauseXMLSchema(Node *node) : Node(node) {}
  QMCOB_GETSET(Word *, SchemaName, SchemaName)
  QMCOB_GETSET(Word *, SchemaObjectName, SchemaObjectName)
  QMCOB_GETSET(NonNumericLiteralExpression *, SchemaObjectLiteral,
               SchemaObjectLiteral)

private:
  Word *SchemaName = nullptr;
  Word *SchemaObjectName = nullptr;
  NonNumericLiteralExpression *SchemaObjectLiteral = nullptr;
};

class ParaSpecialNames : public Node {
public:
  ParaSpecialNames(Node *node, ClauseEnvNameList *envNames,
                   ClauseAlphabetList *alphabets, ClauseSymbolicList *symbolics,
                   ClauseClassList *classes, ClauseCurrencyList *currencies,
                   ClauseDecimalPoint *decimalPoint, ClauseXMLSchemList *schemas)
      : Node(node), EnvNames(envNames), Alphabets(alphabets),
        Symbolics(symbolics), Classes(classes), Currencies(currencies),
        DecimalPoint(decimalPoint), Schemas(schemas) {}
  QMCOB_LIST_RANGE(EnvNameList, EnvNames, ClauseEnvNameListIt, "NULL Reference")
  QMCOB_LIST_RANGE(AlphabetList, Alphabets, ClauseAlphabetListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(SymbolicList, Symbolics, ClauseSymbolicListIt,
                   "NULL Reference")
  QMCOB_LIST_RANGE(ClassList, Classes, ClauseClassListIt, "NULL Reference")
  QMCOB_LIST_RANGE(CurrencyList, Currencies, ClauseCurrencyListIt,
                   "NULL Reference")
  QMCOB_GETTER(ClauseDecimalPoint *, DecimalPoint, DecimalPoint)
  QMCOB_LIST_RANGE(XMLList, Schemas, ClauseXMLSchemListIt, "NULL Reference")

  // Look-ups by the normalised text of a word, first match in source order.
  ClauseEnvName *findClauseEnvNameByWord(Word *word) const;
  // Every entry whose ON or OFF condition name matches; a new list.
  ClauseEnvNameList *findClauseEnvNameByCondName(Word *word) const;
  ClauseAlphabet *findClauseAlphabetByWord(Word *word) const;
  ClauseClass *findClauseClassByWord(Word *word) const;
  // Returns the whole clause, not the phrase or the position. To get the character, the caller
  // still has to walk the phrases, find the name and take the integer paired with it.
  ClauseSymbolic *findClauseSymbolicByWord(Word *word) const;

private:
  // Like the other lists of this paragraph, null or the list handed to the constructor. Iteration
  // goes through the list macros, which are given the text "NULL Reference", so establish that a
  // list is present before walking it.
  ClauseEnvNameList *EnvNames;
  ClauseAlphabetList *Alphabets;
  ClauseSymbolicList *Symbolics;
  ClauseClassList *Classes;
  ClauseCurrencyList *Currencies;
  ClauseDecimalPoint *DecimalPoint;
  ClauseXMLSchemList *Schemas;
};

class ConfigurationSection : public Node {
public:
  // COBOL lets a program omit each of the three paragraphs, so a caller must check a pointer
  // before going on, for instance from getSpecialNames to an alphabet look-up.
  ConfigurationSection(Node *node, ParaSourceComputer *source,
                       ParaObjectComputer *object, ParaSpecialNames *special)
      : Node(node), SourceComputer(source), ObjectComputer(object),
        SpecialNames(special) {}
  QMCOB_GETTER(ParaSourceComputer *, SourceComputer, SourceComputer)
  QMCOB_GETTER(ParaObjectComputer *, ObjectComputer, ObjectComputer)
  QMCOB_GETTER(ParaSpecialNames *, SpecialNames, SpecialNames)

private:
  ParaSourceComputer *SourceComputer;
  ParaObjectComputer *ObjectComputer;
  ParaSpecialNames *SpecialNames;
};

class EnvironmentDivision : public Node {
public:
  EnvironmentDivision(Node *node, ConfigurationSection *config,
                      InputOutputSection *io)
      : Node(node), Config(config), IO(io) {}
  QMCOB_GETTER(ConfigurationSection *, ConfigurationSection, Config)
  QMCOB_GETTER(InputOutputSection *, InputOutputSection, IO)

private:
  ConfigurationSection *Config;
  // Null when the program has no INPUT-OUTPUT SECTION, so a search for a file's SELECT entry has
  // to test this pointer before it calls findFileControlByName.
  InputOutputSection *IO;
};

} // namespace qmcob

#endif
