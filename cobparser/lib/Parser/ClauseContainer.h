// Tagged containers in which the grammar collects the clauses of paragraphs,
// entries and divisions that may come in any order, the tags of each kind of
// list, and the application of collected data-description clauses.
#ifndef TARPAN_PARSER_CLAUSECONTAINER_H
#define TARPAN_PARSER_CLAUSECONTAINER_H

#include <list>

namespace tarpan {

class DataDescription;
class Node;
class ReportDataDescription;

// Sections of the environment division.
enum EnvDivisionSectionType {
  ENV_SECTION_NONE = 0,
  ENV_SECTION_CONFIG = 1,
  ENV_SECTION_IO = 2,
  ENV_SECTION_IDMS_CONTROL = 3
};

// Paragraphs of the configuration section.
enum ConfigurationParaType {
  CONFIG_NONE = 0,
  CONFIG_SOURCE = 1,
  CONFIG_OBJECT = 2,
  CONFIG_SPECIAL = 3,
  CONFIG_SUBSCHEMA = 4
};

// Clauses of the SPECIAL-NAMES paragraph.
enum SpecialNameClauseType {
  SPC_NAME_NONE = 0,
  SPC_NAME_ENVNAME = 1,
  SPC_NAME_SYMBOLIC_CHAR = 2,
  SPC_NAME_ALPHA = 3,
  SPC_NAME_CLASS = 4,
  SPC_NAME_CURRENCY = 5,
  SPC_NAME_DECIMAL = 6,
  SPC_NAME_XMLSCHEMA = 7,
  SPC_NAME_SYMBOLIC_CONST = 8,
  SPC_NAME_PRINTING = 9
};

// Clauses of one FILE-CONTROL entry.
enum FileControlParaType {
  FILE_CONTROL_NONE = 0,
  FILE_CONTROL_ASSIGN = 1,
  FILE_CONTROL_RESERVE = 2,
  FILE_CONTROL_ORGANIZATION = 3,
  FILE_CONTROL_PADDING = 4,
  FILE_CONTROL_RECORD_DELIMITER = 5,
  FILE_CONTROL_ACCESS = 6,
  FILE_CONTROL_RELATIVE = 7,
  FILE_CONTROL_FILE_STATUS = 8,
  FILE_CONTROL_RECORD_KEY = 9,
  FILE_CONTROL_ALTERNATE = 10,
  FILE_CONTROL_PASSWORD = 11,
  FILE_CONTROL_MODE = 12,
  FILE_CONTROL_DUPLICATED = 13,
  FILE_CONTROL_TYPE = 14,
  FILE_CONTROL_FIRST_PAGE = 15
};

// Clauses of the I-O-CONTROL paragraph.
enum IOControlParaType {
  IO_CONTROL_NONE = 0,
  IO_CONTROL_RERUN = 1,
  IO_CONTROL_SAME = 2,
  IO_CONTROL_MULTIPLE = 3,
  IO_CONTROL_APPLY = 4
};

// Sections of the data division.
enum DataDivisionSectionType {
  SECTION_NONE = 0,
  SECTION_FILE = 1,
  SECTION_WORKING = 2,
  SECTION_LOCAL = 3,
  SECTION_LINKAGE = 4,
  SECTION_BASED = 5,
  SECTION_CONSTANT = 6,
  SECTION_SCHEMA = 7,
  SECTION_MAP = 8,
  SECTION_REPORT = 9
};

// Clauses of an FD or SD entry.
enum FileDescClsType {
  FILE_DESC_CLS_NONE = 0,
  FILE_DESC_CLS_EXTERNAL = 1,
  FILE_DESC_CLS_GLOBAL = 2,
  FILE_DESC_CLS_BLOCK = 3,
  FILE_DESC_CLS_RECORD = 4,
  FILE_DESC_CLS_LABEL = 5,
  FILE_DESC_CLS_VALUE = 6,
  FILE_DESC_CLS_RECORDING = 7,
  FILE_DESC_CLS_DATA = 8,
  FILE_DESC_CLS_LINAGE = 9,
  FILE_DESC_CLS_CODESET = 10,
  FILE_DESC_CLS_CONTROL = 11,
  FILE_DESC_CLS_FORMAT = 12,
  FILE_DESC_CLS_REPORT = 13,
  FILE_DESC_CLS_STYLE = 14
};

// Phrases of the LINAGE clause.
enum LinageType {
  LINAGE_NONE = 0,
  LINAGE_FOOTING = 1,
  LINAGE_TOP = 2,
  LINAGE_BOTTOM = 3
};

// Clauses of a report description (RD) entry.
enum ReportDescClsType {
  RPT_DESC_CLS_NONE = 0,
  RPT_DESC_CLS_ALLOW = 1,
  RPT_DESC_CLS_CODE = 2,
  RPT_DESC_CLS_CONTROL = 3,
  RPT_DESC_CLS_LINELIMIT = 4,
  RPT_DESC_CLS_STYLE = 5,
  RPT_DESC_CLS_OVERFLOW = 6,
  RPT_DESC_CLS_PAGELIMIT_HEADING = 7,
  RPT_DESC_CLS_PAGELIMIT_FIRSTDETAIL = 8,
  RPT_DESC_CLS_PAGELIMIT_LASTDETAIL = 9,
  RPT_DESC_CLS_PAGELIMIT_FOOTING = 10,
  RPT_DESC_CLS_PAGELIMIT_PAGE = 11
};

// Clauses of the OBJECT-COMPUTER paragraph.
enum ObjectComputerClauseType {
  OBJ_COM_NONE = 0,
  OBJ_COM_MEMORY = 1,
  OBJ_COM_COLL = 2,
  OBJ_COM_SEG = 3
};

// Clauses of a data description entry (ordinary and report group items).
enum DataDescAttrType {
  DATA_ATTR_EXTERNAL = 0,
  DATA_ATTR_GLOBAL = 1,
  DATA_ATTR_SIGN = 2,
  DATA_ATTR_SYNCHRONIZED = 3,
  DATA_ATTR_REDEFINE = 4,
  DATA_ATTR_PICTURE = 5,
  DATA_ATTR_GROUP_USAGE = 6,
  DATA_ATTR_USAGE = 7,
  DATA_ATTR_OCCURS = 8,
  DATA_ATTR_JUSTIFIED = 9,
  DATA_ATTR_BLANK_ZERO = 10,
  DATA_ATTR_VALUE = 11,
  DATA_ATTR_RENAMES = 12,
  DATA_ATTR_DATE_FORMAT = 13,
  DATA_ATTR_BASED_ON = 14,
  DATA_ATTR_CHARACTER_TYPE = 15,
  DATA_ATTR_PRINTING_POSITION = 16,
  DATA_ATTR_FUJITSU_TYPE = 17,
  DATA_ATTR_TYPEDEF = 18,
  DATA_ATTR_RPT_TYPE = 19,
  DATA_ATTR_RPT_NEXTGROUP = 20,
  DATA_ATTR_RPT_GROUPLIMIT = 21,
  DATA_ATTR_RPT_REPEATED = 22,
  DATA_ATTR_RPT_LINE = 23,
  DATA_ATTR_RPT_COLUMN = 24,
  DATA_ATTR_RPT_WRAP = 25,
  DATA_ATTR_RPT_MULTIPLE = 26,
  DATA_ATTR_RPT_OCCURS = 27,
  DATA_ATTR_RPT_SIGN = 28,
  DATA_ATTR_RPT_STYLE = 29,
  DATA_ATTR_RPT_PRESENTAFTER = 30,
  DATA_ATTR_RPT_PRESENTWHEN = 31,
  DATA_ATTR_RPT_MULTIPLE_VALUES = 32,
  DATA_ATTR_RPT_SUM = 33,
  DATA_ATTR_RPT_COUNT = 34,
  DATA_ATTR_NONE = 35
};

// One clause, paragraph or section node with the tag that tells its class.
template <typename T> class ParsingItemContainer {
public:
  ParsingItemContainer(T type, void *value) : Type(type), Value(value) {}
  T getType() const { return Type; }
  void *getValue() const { return Value; }

private:
  T Type;
  void *Value;
};

// The tagged items of one paragraph, entry or division in source order.
template <typename T>
class ParsingItemList : public std::list<ParsingItemContainer<T> *> {
public:
  using std::list<ParsingItemContainer<T> *>::list;
  ParsingItemList() = default;
};

// One OBJECT-COMPUTER clause with its kind.
class ObjectComputerClauseContainer {
public:
  ObjectComputerClauseContainer(ObjectComputerClauseType type, Node *value)
      : Type(type), Value(value) {}
  ObjectComputerClauseType getType() const { return Type; }
  Node *getValue() const { return Value; }

private:
  ObjectComputerClauseType Type;
  Node *Value;
};

typedef std::list<ObjectComputerClauseContainer *> ObjectComputerClauseList;

// One clause of a data description entry tagged with its kind.
template <typename T> class DataDescriptionAttr {
public:
  DataDescriptionAttr(DataDescAttrType type, T value)
      : Type(type), Value(value) {}
  DataDescAttrType getAttrType() const { return Type; }
  T getValue() const { return Value; }
  void setValue(T value) { Value = value; }

private:
  DataDescAttrType Type;
  T Value;
};

typedef std::list<DataDescriptionAttr<void *> *> DataAttrList;

// Stores each clause of attributes in entry by its kind. A kind met a second
// time (other than DATA_ATTR_NONE) stops the walk: the clauses before it
// stay applied, and the result is false. True when no kind repeats.
bool setDataDescClause(DataDescription *entry, DataAttrList *attributes);

// Stores each clause of attributes in a report group entry by its kind; a
// later clause of a kind replaces an earlier one, kinds without a member of
// the report entry are ignored.
void setReportDataDescClause(ReportDataDescription *entry,
                             DataAttrList *attributes);

} // namespace tarpan

#endif
