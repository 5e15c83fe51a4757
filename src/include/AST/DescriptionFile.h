// FD and SD entries of the FILE SECTION with their clauses, records and
// record sizes.
#ifndef QMCOB_AST_DESCRIPTIONFILE_H
#define QMCOB_AST_DESCRIPTIONFILE_H

#include "AST/DescriptionData.h"

namespace qmcob {

// Gathers what is known about one file into a FileDescription: the clause nodes of its entry, its
// record entries and links that are made later. The clause classes keep what they are given:
// lengths stay expression nodes and names stay words or identifiers, with no check or conversion
// in the inline code here. A FileDescription is built either empty and filled through setters or
// with its clauses at once; both ways leave the records, the ParaFileControl link and the LLVM
// value to be set afterwards. The print-file test and the search for a record by name depend on
// that state, so they belong after it has been filled in.
class ParaFileControl;

enum FileDescriptionType : std::uint32_t {
  FDT_NONE = 0,
  FDT_FD = 1,
  FDT_SD = 2
};

// The unit in which the lengths of a ClauseBlock are counted.
enum ClauseBlockType : std::uint32_t {
  CBK_NONE = 0,
  CBK_CHARACTERS = 1,
  CBK_RECORDS = 2
};

enum ClauseLabelType : std::uint32_t {
  CLB_NONE = 0,
  CLB_STANDARD = 1,
  CLB_OMITTED = 2,
  CLB_DATA_NAMES = 3
};

// RMT_NONE is a value inside a clause, while a file without the clause has a null RecordingMode
// pointer, so test the pointer before asking for the type.
enum RecordingModeType : std::uint32_t {
  RMT_NONE = 0,
  RMT_F = 1,
  RMT_V = 2,
  RMT_S = 3,
  RMT_U = 4
};

// Has no data of its own: a non-null pointer in FileDescription is what tells that the clause was
// given. ClauseGlobalFile works the same way.
class ClauseExternalFile : public Node {
public:
  explicit ClauseExternalFile(Node *node) : Node(node) {}
};

class ClauseGlobalFile : public Node {
public:
  explicit ClauseGlobalFile(Node *node) : Node(node) {}
};

// The lengths mean nothing without the type. With 10 and CBK_RECORDS the block holds 10 records,
// which is 800 bytes for records of 80; with 10 and CBK_CHARACTERS it is 10 bytes. The getters
// return the literals as given, so the caller has to convert.
class ClauseBlock : public Node {
public:
  ClauseBlock(Node *node, ClauseBlockType type, NumericLiteralExpression *min,
              NumericLiteralExpression *max)
      : Node(node), Type(type), MinLength(min), MaxLength(max) {}
  ClauseBlockType getType() const { return Type; }
  QMCOB_GETTER(NumericLiteralExpression *, MinLength, MinLength)
  QMCOB_GETTER(NumericLiteralExpression *, MaxLength, MaxLength)

private:
  ClauseBlockType Type;
  NumericLiteralExpression *MinLength;
  NumericLiteralExpression *MaxLength;
};

class ClauseRecord : public Node {
public:
  ClauseRecord(Node *node, NumericLiteralExpression *min,
               NumericLiteralExpression *max, bool varying,
               IdentifierExpression *dependingOn)
      : Node(node), MinLength(min), MaxLength(max), IsVarying(varying),
        DependingOn(dependingOn) {}
  QMCOB_GETSET(NumericLiteralExpression *, MinLength, MinLength)
  QMCOB_GETSET(NumericLiteralExpression *, MaxLength, MaxLength)
  QMCOB_GETTER(bool, IsVarying, IsVarying)
  QMCOB_GETSET(IdentifierExpression *, DependingOn, DependingOn)
  QMCOB_GETSET(bool, ForDetermineV, ForDetermineV)

private:
  NumericLiteralExpression *MinLength;
  NumericLiteralExpression *MaxLength;
  bool IsVarying;
  IdentifierExpression *DependingOn;
  // Not a constructor argument: it stays false until set on the finished clause.
  bool ForDetermineV = false;
};

class ClauseLabel : public Node {
public:
  // Type and names are stored as passed, so the caller must hand over a matching pair, with names
  // for CLB_DATA_NAMES.
  ClauseLabel(Node *node, ClauseLabelType type, IdentList *names)
      : Node(node), Type(type), DataNameList(names) {}
  ClauseLabelType getType() const { return Type; }
  QMCOB_LIST_RANGE(DataNameList, DataNameList, IdentListIt, "NULL Reference")

private:
  ClauseLabelType Type;
  IdentList *DataNameList;
};

class ValueOfElem : public Node {
public:
  ValueOfElem(Node *node, Expression *value, Word *systemName)
      : Node(node), FieldIdLiteral(value), SystemName(systemName) {}
  QMCOB_GETTER(Expression *, FieldIdLiteral, FieldIdLiteral)
  QMCOB_GETTER(Word *, SystemName, SystemName)

private:
  // Typed as a general Expression in spite of its name, so check its kind before using it as a
  // literal.
  Expression *FieldIdLiteral;
  Word *SystemName;
};

class ClauseValueOf : public Node {
public:
  ClauseValueOf(Node *node, ValueOfElemList *pairs)
      : Node(node), Pairs(pairs) {}
  QMCOB_LIST_RANGE(FileValueOfElemList, Pairs, ValueOfElemListIt,
                   "NULL Reference")

private:
  ValueOfElemList *Pairs;
};

class ClauseDataRecord : public Node {
public:
  ClauseDataRecord(Node *node, IdentList *records)
      : Node(node), DataRecordList(records) {}
  QMCOB_LIST_RANGE(DataRecordList, DataRecordList, IdentListIt,
                   "NULL Reference")

private:
  IdentList *DataRecordList;
};

// The four parts are expressions because COBOL allows a data name as well as an integer, so a
// value may be known only at run time. The footing is a line within the page body and adds nothing
// to the page: 60 lines with footing at 55, top 3 and bottom 3 make a logical page of 3 + 60 + 3 =
// 66 lines.
class ClauseLinage : public Node {
public:
  ClauseLinage(Node *node, Expression *lines, Expression *footing,
               Expression *top, Expression *bottom)
      : Node(node), NumOfLines(lines), WithFootingAt(footing),
        LineAtTop(top), LineAtBottom(bottom) {}
  QMCOB_GETTER(Expression *, NumOfLines, NumOfLines)
  QMCOB_GETTER(Expression *, WithFootingAt, WithFootingAt)
  QMCOB_GETTER(Expression *, LineAtTop, LineAtTop)
  QMCOB_GETTER(Expression *, LineAtBottom, LineAtBottom)

private:
  Expression *NumOfLines;
  Expression *WithFootingAt;
  Expression *LineAtTop;
  Expression *LineAtBottom;
};

class ClauseRecordingMode : public Node {
public:
  ClauseRecordingMode(Node *node, RecordingModeType mode)
      : Node(node), Mode(mode) {}
  QMCOB_GETSET(RecordingModeType, RecordingType, Mode)

private:
  RecordingModeType Mode;
};

class ClauseCodeSet : public Node {
public:
  ClauseCodeSet(Node *node, Word *alphabet)
      : Node(node), AlphabetName(alphabet) {}
  QMCOB_GETTER(Word *, AlphabetName, AlphabetName)

private:
  Word *AlphabetName;
};

// A clause that lists names with one flag (REPORT IS ... ALL, STYLE).
class ClauseNameList : public Node {
public:
  ClauseNameList(Node *node, WordList *names, bool flag)
      : Node(node), Names(names), Flag(flag) {}

protected:
  WordList *Names;
  // Its meaning is set by the derived class: the same true reads as getIsAll() in ClauseReport and
  // as getIsNormal() in ClauseRwStyle. Both inherit this constructor unchanged, so keep the
  // argument order in step with them.
  bool Flag;
};

class ClauseReport : public ClauseNameList {
public:
  using ClauseNameList::ClauseNameList;
  WordList *getReportNameList() const { return Names; }
  QMCOB_LIST_RANGE(ReportNameList, Names, WordListIt, "NULL Reference")
  bool getIsAll() const { return Flag; }
};

class ClauseRwStyle : public ClauseNameList {
public:
  using ClauseNameList::ClauseNameList;
  WordList *getStyleNameList() const { return Names; }
  QMCOB_LIST_RANGE(StyleNameList, Names, WordListIt, "NULL Reference")
  bool getIsNormal() const { return Flag; }
};

class FileDescription : public Node {
public:
  explicit FileDescription(Node *node) : Node(node) {}
  // Stores the clause pointers without copying the nodes; a null pointer stands for a clause that
  // is absent.
  FileDescription(Node *node, FileDescriptionType type, Word *name,
                  ClauseExternalFile *external, ClauseGlobalFile *global,
                  ClauseBlock *block, ClauseRecord *record, ClauseLabel *label,
                  ClauseValueOf *valueOf, ClauseDataRecord *dataRecord,
                  ClauseLinage *linage, ClauseRecordingMode *mode,
                  ClauseCodeSet *codeSet, ClauseReport *report,
                  ClauseRwStyle *style)
      : Node(node), Type(type), FileName(name), External(external),
        Global(global), Block(block), Record(record), Label(label),
        ValueOf(valueOf), DataRecord(dataRecord), Linage(linage),
        RecordingMode(mode), CodeSet(codeSet), Report(report), RwStyle(style) {
  }

  FileDescriptionType getType() const { return Type; }
  void setType(FileDescriptionType t) { Type = t; }
  QMCOB_GETSET(Word *, FileName, FileName)
  QMCOB_GETSET(ClauseExternalFile *, External, External)
  QMCOB_GETSET(ClauseGlobalFile *, Global, Global)
  QMCOB_GETSET(ClauseBlock *, Block, Block)
  QMCOB_GETSET(ClauseRecord *, Record, Record)
  QMCOB_GETSET(ClauseLabel *, Label, Label)
  QMCOB_GETSET(ClauseValueOf *, ValueOf, ValueOf)
  QMCOB_GETSET(ClauseDataRecord *, DataRecord, DataRecord)
  QMCOB_GETSET(ClauseLinage *, Linage, Linage)
  QMCOB_GETSET(ClauseRecordingMode *, RecordingMode, RecordingMode)
  QMCOB_GETSET(ClauseCodeSet *, CodeSet, CodeSet)
  QMCOB_GETSET(ClauseReport *, Report, Report)
  QMCOB_GETSET(ClauseRwStyle *, RwStyle, RwStyle)

  DataDescList *getRecordDesc() { return &RecordDescs; }
  // Copies the list but not the entries, which stay shared with the caller. It does not set the
  // entries' own link back to the file, nor does it advance
  // DataDescription::hierarchyGeneration(), so that counter alone does not tell of new records.
  void setRecordDesc(const DataDescList &l) { RecordDescs = l; }
  size_t getRecordDescSize() const { return RecordDescs.size(); }
  DataDescListIt getDataRecordDescBegin() { return RecordDescs.begin(); }
  DataDescListIt getDataRecordDescEnd() { return RecordDescs.end(); }

  // These three links start null and neither constructor takes them, so test them before use.
  QMCOB_GETSET(ParaFileControl *, FileControl, FileControl)
  QMCOB_GETSET(QmcobFcd *, QmcobFcd, Fcd)
  QMCOB_GETSET(llvm::Value *, RecordValue, RecordValue)
  bool isOpened() const { return Opened; }
  void setIsOpened(bool b) { Opened = b; }
  // A WRITE of one of the file's records has an ADVANCING or POSITIONING
  // phrase somewhere in the program.
  bool hasAdvancingWrite() const { return AdvancingWrite; }
  // The flag starts false, so a false answer is final only once each WRITE in the program has been
  // seen.
  void setHasAdvancingWrite(bool b) { AdvancingWrite = b; }
  // A record sequential file printed as lines: one written with ADVANCING,
  // or with a LINAGE clause or reports. Each of its WRITEs is a line.
  bool isPrintFile() const;
  // Stays null even when a LINAGE clause is passed to the constructor; it has to be set
  // separately.
  QMCOB_GETSET(DataDescription *, LineageCounter, LineageCounter)
  // The name the file's storage globals are made from: the file name, made
  // unique in the module when programs of one source have files of the same
  // name.
  const std::string &getStorageName() const { return StorageName; }
  // Leaves FileName as it is; the storage name is empty until this is called.
  void setStorageName(const std::string &s) { StorageName = s; }

  // The largest and smallest record sizes in bytes.
  int getMaxRecordSize();
  int getMinRecordSize();
  // Appends to `found` the items of the file's records named `name`; true
  // when anything was found.
  bool findRecordByName(DataDescList *found, const std::string &name);

private:
  FileDescriptionType Type = FDT_NONE;
  Word *FileName = nullptr;
  ClauseExternalFile *External = nullptr;
  ClauseGlobalFile *Global = nullptr;
  ClauseBlock *Block = nullptr;
  ClauseRecord *Record = nullptr;
  ClauseLabel *Label = nullptr;
  ClauseValueOf *ValueOf = nullptr;
  ClauseDataRecord *DataRecord = nullptr;
  ClauseLinage *Linage = nullptr;
  ClauseRecordingMode *RecordingMode = nullptr;
  ClauseCodeSet *CodeSet = nullptr;
  ClauseReport *Report = nullptr;
  ClauseRwStyle *RwStyle = nullptr;
  // Held by value, unlike the child lists of DataDescription, so a file without records has an
  // empty list and never a null one. getRecordDesc() hands out this very list, and changes made
  // through it change the file.
  DataDescList RecordDescs;
  ParaFileControl *FileControl = nullptr;
  QmcobFcd *Fcd = nullptr;
  llvm::Value *RecordValue = nullptr;
  bool Opened = false;
  bool AdvancingWrite = false;
  DataDescription *LineageCounter = nullptr;
  std::string StorageName;
};

} // namespace qmcob

#endif
