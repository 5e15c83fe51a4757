// The SYSADATA symbol records of an analysed program.
#include "Analyzer.h"

#include "ParseTree.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cstdio>
#include <cstring>

using namespace tarpan;

namespace {

// The node type is tested before the downcast, so null and other kinds of node both come back as
// null. Callers use that result to skip an entry or to end a walk up the parents.
ExDataDescription *asEx(DataDescription *d) {
  if (!d || d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return nullptr;
  return static_cast<ExDataDescription *>(d);
}

std::string upper(const std::string &s) {
  std::string out = s;
  for (char &c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A record cleared to zero with the header of a COBOL symbol record.
IgySymTable *newRecord() {
  // The record is zeroed because the builders write just the fields that apply and set flags with
  // |=, so an untouched field has to read as 0. The record is handed on through pushArray(), and
  // Analyzer::free() deletes what SymbolArray holds.
  auto *r = new IgySymTable;
  std::memset(r, 0, sizeof *r);
  r->Header.Bytes[SymLanguageCd] = 0x11;
  igyPut16(r->Header.Bytes + SymType, 0x0042);
  r->Header.Bytes[Filler1] = 3;
  return r;
}

unsigned char *body(IgySymTable *r) { return r->Body.Bytes; }

// The variable field of a record, filled front to back and never past its
// 256 bytes.
class VariableField {
public:
  // Base points into the record itself, so the text is written in place and the record must
  // outlive this object.
  explicit VariableField(IgySymTable *r) : Base(body(r) + SymVariableField) {}
  // The subtraction is unsigned, so Used must never exceed the field size or the room would wrap
  // to a huge number.
  size_t room() const { return IGY_SYM_VARIABLE_SIZE - Used; }
  // Appends as much of the text as fits; returns the length written.
  uint16_t putText(const std::string &text) {
    // With 250 bytes used, a text of 10 characters is cut to 6 and 6 is returned. Callers store
    // that result as the length, so the length fields match what was written.
    size_t n = std::min(text.size(), room());
    std::memcpy(Base + Used, text.data(), n);
    Used += n;
    return static_cast<uint16_t>(n);
  }
  // Unlike putText(), this does not check the room; the caller must know that two bytes are left.
  void put16(uint16_t v) {
    igyPut16(Base + Used, v);
    Used += 2;
  }
  size_t used() const { return Used; }

private:
  unsigned char *Base;
  size_t Used = 0;
};

// Sets the record length from what the variable field holds.
void setLength(IgySymTable *r, const VariableField &var) {
  // Call this after the last write to the variable field. A record holding just "RETURN-CODE" gets
  // the fixed size plus 11.
  igyPut16(r->Header.Bytes + SymRecordLength,
           static_cast<uint16_t>(IGY_SYM_FIXED_SIZE + var.used()));
}

// One bit per lower-case letter of the name as written, 32 characters.
void putCaseVector(IgySymTable *r, const Word *name) {
  // Bits run from the high end of each byte. The name "aB-c" sets bits 0 and 3, so the first byte
  // is 0x80 | 0x10 = 0x90; a lower-case tenth character sets 0x40 in the second byte. The bits are
  // only ever added, which relies on the zeroed record.
  const std::string &text = name->getWordDataOrg();
  unsigned char *v = body(r) + SymCaseVector;
  for (size_t i = 0; i < text.size() && i < 32; ++i)
    if (std::islower(static_cast<unsigned char>(text[i])))
      v[i / 8] |= static_cast<unsigned char>(0x80 >> (i % 8));
}

// The SYSADATA code of a DATE FORMAT pattern, 0 for any other pattern.
unsigned char dateFormatCode(const std::string &pattern) {
  // The match is exact and case-sensitive, so the caller passes the pattern in upper case:
  // "YYYYXX" gives 0x06, while "yyyyxx" or an empty pattern gives 0.
  static const struct {
    const char *Pattern;
    unsigned char Code;
  } Codes[] = {
      {"YY", 0x01},       {"YYXX", 0x02},     {"YYXXXX", 0x03},
      {"YYXXX", 0x04},    {"YYYY", 0x05},     {"YYYYXX", 0x06},
      {"YYYYXXXX", 0x07}, {"YYYYXXX", 0x08},  {"YYX", 0x09},
      {"YYYYX", 0x0A},    {"XXYY", 0x22},     {"XXXXYY", 0x23},
      {"XXXYY", 0x24},    {"XXYYYY", 0x26},   {"XXXXYYYY", 0x27},
      {"XXXYYYY", 0x28},  {"XYY", 0x29},      {"XYYYY", 0x2A},
  };
  for (const auto &c : Codes)
    if (pattern == c.Pattern)
      return c.Code;
  return 0;
}

// The text of a VALUE literal; figurative constants and other operands have
// none.
std::string literalText(const LiteralExpression *lit) {
  if (!lit)
    return std::string();
  switch (lit->getExprType()) {
  case EXPR_LITRL_NUM:
    return static_cast<const NumericLiteralExpression *>(lit)->getData();
  case EXPR_LITRL_NON_NUM:
    return static_cast<const NonNumericLiteralExpression *>(lit)->getData();
  default:
    return std::string();
  }
}

// The data description a clause's reference resolved to, or null.
DataDescription *targetOf(IdentifierExpression *ref) {
  // The expression type decides whether the cast is valid. Any other kind of reference, like an
  // absent one, counts as having no target.
  if (!ref || ref->getExprType() != EXPR_IDENT_DATA)
    return nullptr;
  return static_cast<DataIdentifierExpression *>(ref)->getTarget();
}

std::string usageWord(const DataDescription *d) {
  // Reads the usage word from the item's own clause, not the resolved usage type. Without a clause
  // the result is empty, which matches none of the names it is compared with.
  const ClauseUsage *u = d->getUsage();
  if (!u || !u->getUsageDescWord())
    return std::string();
  return upper(u->getUsageDescWord()->getWordData());
}

bool isPointerUsageWord(const std::string &w) {
  return w == "POINTER" || w == "FUNCTION-POINTER" || w == "PROCEDURE-POINTER";
}

// The tests run from weakest to strongest and a later one overwrites an earlier one: level 88,
// then the usage word, then the data category, then being a group.
unsigned char attributeOf(ExDataDescription *item) {
  unsigned char attr = 0;
  if (item->getLevelNum() == 88)
    attr = 7;
  std::string usage = usageWord(item);
  if (usage == "INDEX")
    attr = 5;
  else if (isPointerUsageWord(usage))
    attr = 4;
  switch (item->getDataCategory()) {
  case DC_ALPHABETIC:
  case DC_ALPHANUMERIC:
  case DC_ALPHANUMERIC_EDITED:
  case DC_DBCS:
    attr = 2;
    break;
  case DC_NUMERIC:
    attr = 1;
    break;
  default:
    break;
  }
  if (item->getChildrenSize() > 0) {
    ExDataDescription *first = asEx(*item->getChildrenBegin());
    // Condition names do not make their parent a group. A PIC X item whose first child is a level
    // 88 keeps 2, while one whose first child is a level 05 becomes 3. Just the first child is
    // looked at.
    if (!first || first->getLevelNum() != 88)
      attr = 3;
  }
  return attr;
}

// The item's OCCURS clause count, itself and every item above it.
uint32_t occursDepth(ExDataDescription *item) {
  uint32_t n = 0;
  // An item with OCCURS inside a group that also has OCCURS gives 2; an item without the clause
  // inside that group gives 1. The walk ends at the first parent that is not a data description.
  for (ExDataDescription *d = item; d; d = asEx(d->getParent()))
    if (d->getOccurs())
      ++n;
  return n;
}

unsigned char clausesOf(ExDataDescription *item) {
  unsigned char c = 0;
  if (item->getValue() && item->getLevelNum() != 88)
    c |= 0x80;
  if (usageWord(item) == "INDEX")
    c |= 0x40;
  if (item->getRedefines())
    c |= 0x20;
  if (item->getRenames())
    c |= 0x10;
  // The four low bits depend on the item's own OCCURS clause. A nested table with keys and no ODO
  // name gives 0x08 | 0x04 | 0x01 = 0x0D, while a plain item inside a table sets none of them.
  if (ClauseOccurs *occ = item->getOccurs()) {
    c |= 0x08;
    if (occ->getKeysSize() > 0)
      c |= 0x04;
    if (occ->getOdoName())
      c |= 0x02;
    if (occursDepth(item) > 1)
      c |= 0x01;
  }
  return c;
}

unsigned char dataFlags1Of(ExDataDescription *item) {
  unsigned char f = 0;
  if (item->getRedefineSubjectSize() > 0)
    f |= 0x80;
  if (item->getRenameSubjectSize() > 0)
    f |= 0x40;
  if (item->getSynchronized())
    f |= 0x20;
  if (item->getDateFormat())
    f |= 0x08;
  // The bit needs a name word that reads FILLER; an item with no name word at all does not get it.
  if (item->getDataName() && upper(item->getDataName()->getWordData()) == "FILLER")
    f |= 0x02;
  if (item->getLevelNum() == 77)
    f |= 0x01;
  return f;
}

unsigned char dataFlags2Of(ExDataDescription *item) {
  unsigned char f = 0;
  UsageType usage = item->getUsageTy();
  // The same bit has different meanings by category: 0x80 is set for alphabetic items and for
  // binary numeric ones, 0x08 for DBCS and for numeric DISPLAY. A change to one category must not
  // be carried over to another by bit value alone.
  switch (item->getDataCategory()) {
  case DC_ALPHABETIC:
    f = 0x80;
    break;
  case DC_ALPHANUMERIC:
  case DC_EXTERNAL_FLOATING_POINT:
    f = 0x40;
    break;
  case DC_ALPHANUMERIC_EDITED:
  case DC_INTERNAL_FLOATING_POINT:
    f = 0x20;
    break;
  case DC_NUMERIC_EDITED:
    f = 0x02;
    break;
  case DC_DBCS:
    f = 0x08;
    break;
  case DC_NUMERIC:
    switch (usage) {
    case USAGE_BINARY:
    case USAGE_COMP:
    case USAGE_COMP4:
    case USAGE_COMP5:
      f = 0x80;
      break;
    case USAGE_DISPLAY:
    case USAGE_NONE:
      f = 0x08;
      break;
    case USAGE_PACKED_DECIMAL:
    case USAGE_COMP3:
      f = 0x10;
      break;
    default:
      f = 0x40;
      break;
    }
    break;
  default:
    break;
  }
  // Added after the switch so that it joins the category's bit: a numeric COMP-5 item ends as 0x80
  // | 0x04 = 0x84.
  if (usage == USAGE_COMP5)
    f |= 0x04;
  return f;
}

unsigned char usageCode(UsageType usage) {
  switch (usage) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
    return 4;
  case USAGE_COMP1:
    return 1;
  case USAGE_COMP2:
    return 2;
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return 3;
  case USAGE_DISPLAY1:
    return 5;
  case USAGE_INDEX:
    return 7;
  case USAGE_NATIONAL:
    return 11;
  case USAGE_POINTER:
    return 6;
  case USAGE_PROC_POINTER:
    return 8;
  case USAGE_FUNC_POINTER:
    return 10;
  // COMP-5 shares 0 with DISPLAY here; the 0x04 bit from dataFlags2Of() is what tells them apart.
  default: // DISPLAY, COMP-5, BIT and no usage
    return 0;
  }
}

unsigned char signCode(const ClauseSign *sign) {
  if (!sign)
    return 0;
  // A separate sign adds one to the position's code: LEADING is 1 or 2, TRAILING is 3 or 4.
  bool separate = sign->getSeperateWord() != nullptr;
  if (sign->getLeadingWord())
    return separate ? 2 : 1;
  if (sign->getTrailingWord())
    return separate ? 4 : 3;
  return 0;
}

unsigned char baseLocatorOf(const ExDataDescription *item) {
  if (item->getLevelNum() == 88)
    return 0;
  switch (item->getAreaSection()) {
  case DATA_FILE:
    return 1;
  case DATA_WORK:
    return 2;
  case DATA_LOCAL:
    return 19;
  case DATA_LINK:
    return 3;
  default:
    return 0;
  }
}

unsigned char dataFlags4Of(const ExDataDescription *item) {
  unsigned char f = 0;
  if (item->getDataCategory() == DC_NATIONAL)
    f = 0x80;
  else if (item->getDataCategory() == DC_NATIONAL_EDITED)
    f = 0x40;
  // The bit is added to the category's own, so a national-edited item with a group usage would
  // keep 0x40 and give 0xC0.
  if (item->getGroupUsage())
    f |= 0x80;
  return f;
}

// Calls fn for every item of a list of roots and every item below each one,
// depth first.
template <class Fn> void forEachItem(DataDescListIt it, DataDescListIt end, Fn fn);

// This and forEachItem() call each other to descend the tree, which is why forEachItem() is
// declared ahead of it. fn is copied at each level, so anything it changes must live outside it,
// as the captured reference own does in isUniqueNameRecord().
template <class Fn> void forEachBelow(ExDataDescription *item, Fn fn) {
  if (item->getChildrenSize() > 0)
    forEachItem(item->getChildrenBegin(), item->getChildrenEnd(), fn);
}

template <class Fn> void forEachItem(DataDescListIt it, DataDescListIt end, Fn fn) {
  for (; it != end; ++it) {
    ExDataDescription *item = asEx(*it);
    if (!item)
      continue;
    // The item comes before its members. buildDataItem() depends on this: a member looks up its
    // parent's id, which must already be registered.
    fn(item);
    forEachBelow(item, fn);
  }
}

// The roots of the three storage sections of a data division, in order.
template <class Fn> void forEachStorageRoot(DataDivision *div, Fn fn) {
  // The lambda is generic because it serves sections reached through three different getters.
  // Entries are passed on unchecked, so fn has to cope with null and other kinds of node, as both
  // callers do through asEx().
  auto each = [&fn](auto *section) {
    if (!section || section->getOrderedListSize() == 0)
      return;
    for (auto it = section->getOrderedListBegin(),
              e = section->getOrderedListEnd();
         it != e; ++it)
      fn(*it);
  };
  each(div->getSectionWork());
  each(div->getSectionLocal());
  each(div->getSectionLink());
}

} // namespace

Analyzer::Analyzer() = default;

Analyzer::~Analyzer() = default;

// Clearing the array after the deletes keeps no dangling pointers and makes a second call
// harmless. Ids and name counts are left as they are.
void Analyzer::free() {
  for (IgySymTable *r : SymbolArray)
    delete r;
  SymbolArray.clear();
}

// Each call takes a fresh number, so a second call for the same node would replace its id while
// earlier records kept the old one.
uint32_t Analyzer::createUniqueSymbolId(Node *node) {
  uint32_t id = NextSymbolId++;
  Ids[node] = id;
  return id;
}

// A node that has not been numbered, null included, gives 0, and callers write that straight into
// the record as the reference.
uint32_t Analyzer::idOf(const Node *node) const {
  auto it = Ids.find(node);
  return it == Ids.end() ? 0 : it->second;
}

int Analyzer::analyzeProgram(Program *program) {
  setCurrentProgram(program);
  // Numbering restarts for each program but not for each source unit, so ids stay distinct across
  // the units of one program. SymbolArray is not emptied here.
  NextSymbolId = FirstId;
  Ids.clear();
  if (!program || program->getSourceUnitListSize() == 0)
    return 0;
  for (auto it = program->getSourceUnitListBegin(),
            e = program->getSourceUnitListEnd();
       it != e; ++it) {
    CurrentSourceUnit = *it;
    // A failing unit ends the loop, so later units are not analysed; records already pushed stay
    // in the array.
    if (analyzeSourceUnit(*it) < 0)
      return -1;
  }
  return 0;
}

int Analyzer::analyzeSourceUnit(SourceUnit *unit) {
  CurrentSourceUnit = unit;
  // Reset before the identification division is read. If that fails, the unit's later records
  // carry 0 instead of the previous unit's program id.
  ProgramSymbolId = 0;
  if (!unit || !unit->getIDDivision())
    return -1;
  // A failure is remembered, not returned at once: the remaining records of the unit are still
  // built, and -1 is reported at the end.
  int result = analyzeIdDivision(unit->getIDDivision());
  createReturnCode();
  DataDivision *data = unit->getDataDivision();
  if (!data)
    return result;
  // Must run before any data item is built, since isUniqueNameRecord() compares against these
  // totals.
  countNames(unit);
  if (data->getFileSectionSize() > 0)
    for (auto it = data->getFileSectionBegin(), e = data->getFileSectionEnd();
         it != e; ++it)
      if (analyzeFileRecord(*it) < 0) {
        std::fprintf(stderr, "IGYCRCTL : Analyzing File record Error!\n");
        result = -1;
      }
  forEachStorageRoot(data, [this](DataDescription *root) { analyzeRecord(root); });
  return result;
}

int Analyzer::analyzeIdDivision(IdentificationDivision *div) {
  ProgramIdParagraph *para = div ? div->getProgramIDPara() : nullptr;
  Word *name = para ? para->getProgramNameWord() : nullptr;
  if (!name) {
    std::fprintf(stderr, "IGYCRCTL : Invalid IdentificationDivision Error!\n");
    return -1;
  }
  IgySymTable *r = newRecord();
  unsigned char *b = body(r);
  // Kept in a member because the RETURN-CODE, file and data records that follow all store it as
  // their SymProgramNameId.
  ProgramSymbolId = createUniqueSymbolId(name);
  igyPut32(b + SymUniqueId, ProgramSymbolId);
  igyPut32(b + SymListingLine, name->getBeginLineNoOrg());
  b[SymSymbolType] = 0x08;
  putCaseVector(r, name);
  VariableField var(r);
  igyPut16(b + SymSymbolNameLen, var.putText(upper(name->getWordData())));
  setLength(r, var);
  pushArray(r);
  return 0;
}

void Analyzer::createReturnCode() {
  IgySymTable *r = newRecord();
  unsigned char *b = body(r);
  // The id is a constant, not one from the counter, and is not entered in Ids, so idOf() does not
  // find it. The fields below use the codes the helpers give a binary numeric item: attribute 1,
  // flags 0x80, usage 4.
  igyPut32(b + SymUniqueId, ReturnCodeId);
  b[SymLevel] = 1;
  b[SymSymbolType] = 0x42;
  b[SymAttribute] = 1;
  b[SymDataFlags2] = 0x80;
  b[SymUsage] = 4;
  igyPut32(b + SymSize, 2);
  b[SymPrecision] = 4;
  b[SymBaseLocatorType] = 5;
  igyPut32(b + SymProgramNameId, ProgramSymbolId);
  VariableField var(r);
  igyPut16(b + SymSymbolNameLen, var.putText("RETURN-CODE"));
  setLength(r, var);
  pushArray(r);
}

int Analyzer::analyzeFileRecord(FileDescription *fd) {
  if (!fd || fd->getExNodeType() != EX_NODE_TYPE_EXFILEDESCRIPTION)
    return -1;
  auto *exfd = static_cast<ExFileDescription *>(fd);
  FileControlItem *fc = exfd->getFileControl();
  // Both early returns come before newRecord(), so a rejected file description allocates nothing
  // and uses up no id.
  if (!fc)
    return -1;
  IgySymTable *r = newRecord();
  unsigned char *b = body(r);
  uint32_t id = createUniqueSymbolId(fd);
  exfd->setSymbolId(id);
  igyPut32(b + SymUniqueId, id);
  igyPut32(b + SymListingLine, fd->getBeginLineNo());
  b[SymSymbolType] = 0x40;
  b[SymAttribute] = 0x0F;

  if (fc->getSelect())
    b[SymClauses] |= 0x80;
  if (fc->getAssign())
    b[SymClauses] |= 0x40;

  if (ClauseAccess *acc = fc->getAccess())
    switch (acc->getType()) {
    case CLS_ACC_SEQUENTIAL:
      b[SymDataFlags2] = 0x20;
      break;
    case CLS_ACC_RANDOM:
      b[SymDataFlags2] = 0x10;
      break;
    case CLS_ACC_DYNAMIC:
      b[SymDataFlags2] = 0x08;
      break;
    default:
      break;
    }

  if (ClauseOrganization *org = fc->getOrganization())
    switch (org->getOrganizationType()) {
    case CLS_ORG_SEQUENTIAL:
      b[SymFileOrganization] = 0x80;
      break;
    case CLS_ORG_INDEXED:
      b[SymFileOrganization] = 0x04;
      break;
    case CLS_ORG_RELATIVE:
      b[SymFileOrganization] = 0x02;
      break;
    case CLS_ORG_LINE_SEQUENTIAL:
      b[SymFileOrganization] = 0x01;
      break;
    default:
      break;
    }
  if (ClauseLabel *label = fd->getLabel()) {
    Word *type = label->getType();
    bool standard = type && upper(type->getWordData()) == "STANDARD";
    // Added to the organization bit set above: an indexed file with standard labels gives 0x04 |
    // 0x20 = 0x24. A label clause with any other type, or none, adds 0x10.
    b[SymFileOrganization] |= standard ? 0x20 : 0x10;
  }

  b[SymBaseLocatorType] = 1;
  igyPut32(b + SymProgramNameId, ProgramSymbolId);

  std::string assignName;
  if (ClauseAssign *assign = fc->getAssign())
    if (assign->getAssignNameListSize() > 0) {
      // Takes the last name when ASSIGN lists several. The size test above is needed because
      // stepping back from the end of an empty list is undefined.
      Word *last = *std::prev(assign->getAssignNameListEnd());
      if (last)
        assignName = upper(last->getWordData());
    }

  VariableField var(r);
  if (Word *name = fd->getFileName()) {
    igyPut16(b + SymSymbolNameLen, var.putText(upper(name->getWordData())));
    // A file has no picture, so its picture length field describes the assign name, which follows
    // the file name directly. For "INFILE" and "INDD" the lengths are 6 and 4, and the variable
    // field holds 10 bytes.
    igyPut16(b + SymPictureDataLen, var.putText(assignName));
  }
  setLength(r, var);
  pushArray(r);
  return 0;
}

int Analyzer::analyzeRecord(DataDescription *desc) {
  ExDataDescription *item = asEx(desc);
  if (!item)
    return 0;
  buildDataItem(item);
  forEachBelow(item, [this](ExDataDescription *d) { buildDataItem(d); });
  return 0;
}

void Analyzer::buildDataItem(ExDataDescription *item) {
  IgySymTable *r = newRecord();
  unsigned char *b = body(r);
  // The id is registered before the references are looked up, and is also set on the item itself.
  uint32_t id = createUniqueSymbolId(item);
  item->setSymbolId(id);
  igyPut32(b + SymUniqueId, id);
  igyPut32(b + SymListingLine, item->getBeginLineNo());
  int level = item->getLevelNum();
  b[SymLevel] = static_cast<unsigned char>(level);
  b[SymSymbolType] = 0x40;
  // Level 1 skips the name check. For other levels the flag says that the name alone does not
  // identify the item.
  if (level != 1 && !isUniqueNameRecord(item))
    b[SymQualification] = 1;
  b[SymAttribute] = attributeOf(item);
  b[SymClauses] = clausesOf(item);
  b[SymDataFlags1] = dataFlags1Of(item);
  b[SymDataFlags2] = dataFlags2Of(item);
  b[SymUsage] = usageCode(item->getUsageTy());
  b[SymSignClause] = signCode(item->getSign());
  if (item->getJustified())
    b[SymIndicators] |= 0x01;
  if (item->getBlankZero())
    b[SymIndicators] |= 0x02;
  igyPut32(b + SymSize, static_cast<uint32_t>(item->getSize()));
  b[SymPrecision] = static_cast<unsigned char>(item->getPictureDigit());
  b[SymScale] = static_cast<unsigned char>(item->getPictureNegativeScale());
  b[SymBaseLocatorType] = baseLocatorOf(item);
  if (ClauseDateFormat *df = item->getDateFormat())
    b[SymDateFormat] = dateFormatCode(
        df->getPatten() ? upper(df->getPatten()->getWordData()) : std::string());
  b[SymDataFlags4] = dataFlags4Of(item);
  igyPut32(b + SymStructureDisplacement, static_cast<uint32_t>(item->getOffSet()));
  igyPut32(b + SymParentDisplacement,
           static_cast<uint32_t>(item->getOffSetFromParent()));

  // These lookups find just nodes numbered so far. A parent or target without an id gives 0, and
  // so does a RENAMES with no second operand, because targetOf() turns null into null.
  igyPut32(b + SymParentId, idOf(item->getParent()));
  if (ClauseRedefines *red = item->getRedefines())
    igyPut32(b + SymRedefinedId, idOf(targetOf(red->getData())));
  if (ClauseRenames *ren = item->getRenames()) {
    igyPut32(b + SymStartRenamedId, idOf(targetOf(ren->getData2())));
    igyPut32(b + SymEndRenamedId, idOf(targetOf(ren->getData3())));
  }
  igyPut32(b + SymProgramNameId, ProgramSymbolId);
  // Counts the OCCURS clauses above the item too, so a plain member of a table has a dimension
  // although its own clause flags show none.
  igyPut32(b + SymDimensions, occursDepth(item));

  if (ClauseOccurs *occ = item->getOccurs()) {
    igyPut16(b + SymKeysCnt, static_cast<uint16_t>(occ->getKeysSize()));
    if (occ->getIndexed())
      igyPut16(b + SymIndexCnt,
               static_cast<uint16_t>(occ->getIndexed()->getDataListSize()));
  }

  // The parts go in as name, picture, then VALUE entries. Since each part starts where the
  // previous one ends, the order of the writes and the stored lengths must stay in step.
  VariableField var(r);
  if (Word *name = item->getDataName()) {
    putCaseVector(r, name);
    igyPut16(b + SymSymbolNameLen, var.putText(upper(name->getWordData())));
  }
  if (ClausePicture *pic = item->getPicture())
    if (Word *str = pic->getCharStringWord())
      igyPut16(b + SymPictureDataLen, var.putText(str->getWordData()));

  // Whole VALUE entries only, as many as fit; the counts say what was written.
  uint16_t pairs = 0;
  size_t valueStart = var.used();
  if (ClauseValue *value = item->getValue())
    if (value->getPhraseValSize() > 0)
      for (auto it = value->getPhraseValBegin(), e = value->getPhraseValEnd();
           it != e; ++it) {
        PhraseValue *entry = *it;
        std::string first = entry ? literalText(entry->getLiteral1()) : "";
        std::string thru = entry ? literalText(entry->getLiteral2()) : "";
        // The 4 covers the two 2-byte lengths. VALUE "A" THRU "Z" needs 4 + 1 + 1 = 6 bytes.
        // Checking the whole entry first means put16() has its room and putText() cuts nothing.
        // The first entry that does not fit ends the list, even if a later one is shorter.
        if (4 + first.size() + thru.size() > var.room())
          break;
        var.put16(static_cast<uint16_t>(first.size()));
        var.putText(first);
        var.put16(static_cast<uint16_t>(thru.size()));
        var.putText(thru);
        ++pairs;
      }
  // An entry without literal text, such as a figurative constant, still counts as a pair and takes
  // 4 bytes for its two zero lengths.
  igyPut16(b + SymValuePairsCnt, pairs);
  igyPut16(b + SymInitialValueLen, static_cast<uint16_t>(var.used() - valueStart));
  setLength(r, var);
  pushArray(r);
}

// Counts the upper-case names of every data description of the unit: the
// records under each file description, then the storage sections.
void Analyzer::countNames(SourceUnit *unit) {
  // Totals are per source unit, so the same name in another unit does not make an item ambiguous.
  NameCount.clear();
  auto count = [this](ExDataDescription *d) {
    if (d->getDataName())
      ++NameCount[upper(d->getDataName()->getWordData())];
  };
  DataDivision *data = unit->getDataDivision();
  if (!data)
    return;
  if (data->getFileSectionSize() > 0)
    for (auto it = data->getFileSectionBegin(), e = data->getFileSectionEnd();
         it != e; ++it)
      if (*it && (*it)->getOrderedListSize() > 0)
        forEachItem((*it)->getOrderedListBegin(), (*it)->getOrderedListEnd(),
                    count);
  forEachStorageRoot(data, [&count](DataDescription *root) {
    if (ExDataDescription *item = asEx(root)) {
      // forEachBelow() leaves out the item it is given, so the root is counted separately.
      count(item);
      forEachBelow(item, count);
    }
  });
}

// A name is unique when no other description of the source unit, apart from
// the item's own members, has the same upper-case name.
bool Analyzer::isUniqueNameRecord(DataDescription *desc) {
  ExDataDescription *item = asEx(desc);
  if (!item || !item->getDataName())
    return true;
  std::string name = upper(item->getDataName()->getWordData());
  auto it = NameCount.find(name);
  unsigned total = it == NameCount.end() ? 0 : it->second;
  if (total <= 1)
    return true;
  // Starts at 1 for the item itself. If group A has a member A and no other A exists, total and
  // own are both 2 and the group is unique. The member itself has own 1 against total 2, so it is
  // not.
  unsigned own = 1;
  forEachBelow(item, [&own, &name](ExDataDescription *d) {
    if (d->getDataName() && upper(d->getDataName()->getWordData()) == name)
      ++own;
  });
  return total <= own;
}
