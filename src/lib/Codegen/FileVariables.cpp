// The file control block and key definition block of a file: their LLVM
// types (laid out byte for byte as the handlers read them), initial values,
// the stores of program entry and the field loads and stores of statements.
#include "Codegen/FileVariables.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "QmAssert.h"
#include "qmcob_fcd.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Module.h"

#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// One member of a block type: its width in bytes and its form.
enum MemberKind { MK_INT, MK_BYTES, MK_PTR };
struct Member {
  MemberKind Kind;
  unsigned Width; // bytes of an integer or byte run
};

// "cb_fcd3": 63 members, one per field of the 216-byte block in order.
const Member Fcd3Members[] = {
    {MK_INT, 1}, {MK_INT, 1}, {MK_BYTES, 2},                       // 0-2
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 3-7
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 8-12
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 13-17
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 18-22
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 23-27
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1},              // 28-31
    {MK_BYTES, 15}, {MK_INT, 2}, {MK_INT, 2}, {MK_BYTES, 2},         // 32-35
    {MK_INT, 2}, {MK_BYTES, 2}, {MK_BYTES, 2}, {MK_INT, 2},          // 36-39
    {MK_INT, 2}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 2},              // 40-43
    {MK_INT, 4}, {MK_INT, 4}, {MK_BYTES, 12},                        // 44-46
    {MK_INT, 4}, {MK_INT, 4}, {MK_INT, 4},                           // 47-49
    {MK_INT, 4}, {MK_BYTES, 24}, {MK_INT, 8}, {MK_INT, 8},           // 50-53
    {MK_INT, 8}, {MK_PTR, 8}, {MK_PTR, 8}, {MK_PTR, 8},              // 54-57
    {MK_BYTES, 8}, {MK_PTR, 8}, {MK_PTR, 8}, {MK_PTR, 8},            // 58-61
    {MK_PTR, 8}};                                                    // 62

// "cb_fcd2": 52 members of the 100-byte block.
const Member Fcd2Members[] = {
    {MK_INT, 1}, {MK_INT, 1}, {MK_BYTES, 2},                       // 0-2
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1},              // 3-6
    {MK_BYTES, 2}, {MK_INT, 1}, {MK_INT, 2}, {MK_INT, 8},            // 7-10
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 11-15
    {MK_BYTES, 2}, {MK_PTR, 4}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 16-20
    {MK_BYTES, 3}, {MK_INT, 2}, {MK_BYTES, 2}, {MK_INT, 1},          // 21-24
    {MK_INT, 4}, {MK_INT, 1}, {MK_INT, 2}, {MK_INT, 2}, {MK_INT, 2}, // 25-29
    {MK_INT, 2}, {MK_PTR, 4}, {MK_PTR, 4}, {MK_PTR, 4}, {MK_PTR, 4}, // 30-34
    {MK_INT, 4}, {MK_INT, 2}, {MK_INT, 1}, {MK_INT, 4}, {MK_INT, 2}, // 35-39
    {MK_INT, 4}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 40-44
    {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, {MK_INT, 1}, // 45-49
    {MK_INT, 1}, {MK_INT, 1}};                                       // 50-51

// Member numbers of the fields in each form (-1: the form has none) and
// the field names that label their addresses.
struct FieldRow {
  int Fcd3, Fcd2;
  const char *Name;
};
const FieldRow Fields[QmcobFcd::F_FIELD_COUNT] = {
    {0, 0, "status1"},          {1, 1, "status2"},
    {3, 3, "version"},          {4, 4, "organization"},
    {5, 5, "access"},           {6, 6, "open_mode"},
    {7, 26, "recording_mode"},  {13, 48, "idxcache_size"},
    {36, 9, "name_length"},     {39, 29, "key_id"},
    {40, -1, "line_count"},     {41, -1, "use_files"},
    {42, -1, "give_files"},     {43, 30, "key_length"},
    {47, 27, "reclen_current"}, {48, 28, "reclen_minimum"},
    {49, 22, "reclen_maximum"}, {53, 40, "max_rel_key"},
    {54, 25, "relative_key"},   {56, 31, "record_pointer_x"},
    {57, 32, "name_pointer_x"}, {59, 33, "keydef_pointer_x"},
    {60, 34, "col_seq_address_x"}, {61, -1, "fildef_pointer_x"},
    {20, -1, "optional"},       {25, -1, "misc_flags"},
    {33, -1, "close_lines"},    {44, -1, "line_count_high"},
    {45, -1, "close_lines_high"}};

StructType *blockType(const char *name, const Member *members, size_t n) {
  LLVMContext &ctx = getCtx();
  if (StructType *t = StructType::getTypeByName(ctx, name))
    return t;
  std::vector<Type *> elems;
  for (size_t i = 0; i < n; ++i) {
    const Member &m = members[i];
    switch (m.Kind) {
    case MK_INT:
      elems.push_back(IntegerType::get(ctx, 8 * m.Width));
      break;
    case MK_BYTES:
      elems.push_back(ArrayType::get(Type::getInt8Ty(ctx), m.Width));
      break;
    case MK_PTR:
      elems.push_back(Type::getInt8PtrTy(ctx));
      break;
    }
  }
  return StructType::create(ctx, elems, name, /*isPacked=*/true);
}

const Member &memberRow(int version, int index) {
  return version == 3 ? Fcd3Members[index] : Fcd2Members[index];
}

// The byte swap of a 2-, 4- or 8-byte value.
Value *byteSwap(Value *v, unsigned width) {
  switch (width) {
  case 2:
    return llvmBswapi16().callFunc({v});
  case 4:
    return llvmBswapi32().callFunc({v});
  case 8:
    return llvmBswapi64().callFunc({v});
  default:
    return v;
  }
}

int organizationCode(ParaFileControl *fc) {
  switch (fc ? fc->getOrganizationType() : FOT_SEQUENTIAL) {
  case FOT_NONE:
  case FOT_SEQUENTIAL:
    return 1;
  case FOT_INDEXED:
    return 2;
  case FOT_RELATIVE:
    return 3;
  case FOT_LINE_SEQUENTIAL:
    return 0;
  }
  QM_UNREACHABLE("invalid file organization type");
}

int accessCode(ParaFileControl *fc) {
  if (!fc)
    return 0;
  int code = fc->getStatus() && fc->getStatus()->getStatus_1() ? 0x80 : 0;
  switch (fc->getAccess() ? fc->getAccess()->getType() : FAM_SEQUENTIAL) {
  case FAM_NONE:
  case FAM_SEQUENTIAL:
    return code;
  case FAM_DYNAMIC:
    return code | 0x08;
  case FAM_RANDOM:
    return code | 0x04;
  }
  QM_UNREACHABLE("invalid access mode");
}

std::string fileNameOf(FileDescription *file) { return fileStorageName(file); }

} // namespace

std::string externalFileName(FileDescription *file) {
  QM_ASSERT(file && file->getFileName(), "NULL Reference");
  return file->getFileName()->getWordData() + "#ext";
}

std::string fileStorageName(FileDescription *file) {
  QM_ASSERT(file && file->getFileName(), "NULL Reference");
  if (!file->getStorageName().empty())
    return file->getStorageName();
  return file->getFileName()->getWordData();
}

// The external name of an ASSIGN clause: a literal loses its quotes; an
// assignment name loses every prefix up to a hyphen (UT-S-SYSUT1 is SYSUT1).
// A literal is a path as written and keeps its hyphens.
std::string QmcobFcd::getExternalName(const Word *w) {
  std::string name = w->getWordDataOrg().empty() ? w->getWordData()
                                                 : w->getWordDataOrg();
  bool literal = !name.empty() && (name[0] == '\'' || name[0] == '"');
  if (literal) {
    name.erase(0, 1);
    if (!name.empty() && (name.back() == '\'' || name.back() == '"'))
      name.pop_back();
    return name;
  }
  name = w->getWordData();
  size_t hyphen;
  while ((hyphen = name.find('-')) != std::string::npos)
    name.erase(0, hyphen + 1);
  return name;
}

QmcobFcd::QmcobFcd(const std::string &globalName, int version)
    : PredefinedVar(VT_FCD),
      Type(version == 3 ? getTypeFcd3() : getTypeFcd2()), Version(version) {
  setStorage(getTop()->lookupSymbol(globalName, true, nullptr), globalName);
}

StructType *QmcobFcd::getType() {
  switch (getTop()->getWordSize()) {
  case 64:
    return getTypeFcd3();
  case 32:
    return getTypeFcd2();
  default:
    QM_UNREACHABLE("Unsupported word size");
  }
}

StructType *QmcobFcd::getTypeFcd3() {
  return blockType("cb_fcd3", Fcd3Members, std::size(Fcd3Members));
}

StructType *QmcobFcd::getTypeFcd2() {
  return blockType("cb_fcd2", Fcd2Members, std::size(Fcd2Members));
}

int QmcobFcd::memberOf(int version, Field f) {
  QM_ASSERT(version == 2 || version == 3, "Unsupported FCD");
  return version == 3 ? Fields[f].Fcd3 : Fields[f].Fcd2;
}

int QmcobFcd::widthOf(int version, Field f) {
  int m = memberOf(version, f);
  return m < 0 ? 0 : static_cast<int>(memberRow(version, m).Width);
}

Constant *QmcobFcd::getFcdInitConstant(FileDescription *file, llvm::Type *ty) {
  auto *st = cast<StructType>(ty);
  int version = st->getNumElements() == std::size(Fcd3Members) ? 3 : 2;
  std::vector<Constant *> members;
  for (unsigned i = 0; i < st->getNumElements(); ++i) {
    llvm::Type *et = st->getElementType(i);
    QM_ASSERT(et->isIntegerTy() || et->isArrayTy() || et->isPointerTy(),
              "Unknown type");
    members.push_back(Constant::getNullValue(et));
  }
  ParaFileControl *fc = file->getFileControl();
  auto set = [&](Field f, int v) {
    int m = memberOf(version, f);
    members[m] = ConstantInt::get(st->getElementType(m), v);
  };
  set(F_VERSION, 1);
  set(F_ORGANIZATION, organizationCode(fc));
  set(F_ACCESS, accessCode(fc));
  set(F_OPEN_MODE, 0x80);
  ClauseRecordingMode *mode = file->getRecordingMode();
  set(F_RECORDING_MODE, mode && mode->getRecordingType() == RMT_V ? 1 : 0);
  // SELECT OPTIONAL: the handler lets a missing file open (status 05).
  if (fc && fc->getOptional() && memberOf(version, F_OPTIONAL) >= 0)
    set(F_OPTIONAL, 1);
  // A print file is written as lines from its first WRITE on.
  if (file->isPrintFile() && memberOf(version, F_MISC_FLAGS) >= 0)
    set(F_MISC_FLAGS, QMCOB_MISC_PRINT_FILE);
  return ConstantStruct::get(st, members);
}

QmcobFcd *QmcobFcd::create(FileDescription *file) {
  std::string name = fileNameOf(file);
  int version = getTop()->getWordSize() == 32 ? 2 : 3;
  auto *fcd = new QmcobFcd(name + ".qmcob_fcd", version);
  QM_ASSERT(fcd->getValue(), "NULL Reference");
  uint64_t size = getTop()->getDataLayout()->getTypeAllocSize(fcd->Type);
  if (version == 3)
    QM_ASSERT(size == 216, "fcdSize == 216");
  else
    QM_ASSERT(size == 100, "fcdSize == 100");

  ParaFileControl *fc = file->getFileControl();
  ClauseAssign *assign = fc ? fc->getAssign() : nullptr;
  if (assign) {
    QM_ASSERT(assign->getAssignNameListSize() != 0, " assign list is empty");
    std::string ext = getExternalName(*assign->getAssignNameListBegin());
    Constant *text = ConstantDataArray::getString(getCtx(), ext, false);
    GlobalVariable *dd = createGlobal(text->getType(),
                                      GlobalValue::PrivateLinkage, text,
                                      "_ddname_" + name, 1);
    emitStore(text, dd, 1);
    fcd->setNamePointerX(dd);
    fcd->setNameLength(static_cast<int>(ext.size()));
  } else {
    fcd->setNameLength(0);
  }
  fcd->setReclenCurrent(file->getMaxRecordSize());
  fcd->setReclenMaximum(file->getMaxRecordSize());
  fcd->setReclenMinimum(file->getMinRecordSize());
  if (Value *record = file->getRecordValue())
    fcd->setRecordPointerX(record);
  if (Value *keys = QmcobFcdKeyDefinitionBlock::create(file))
    fcd->setKeyDefPointerX(keys);
  fcd->setMaxRelKey(fc ? fc->getMaxRelativeKey() : ~std::uint64_t(0));
  return fcd;
}

Value *QmcobFcd::largestRecord(FileDescription *file) {
  Value *held = file->getExternal()
                    ? externalHeldSize(externalFileName(file) + ".qmcob_record")
                    : nullptr;
  if (!held)
    return nullptr;
  Value *own = constI32(file->getMaxRecordSize());
  // An EXTERNAL file has the largest record of the descriptions linked
  // with the program: the record area they share is sized for it.
  IRBuilder<> b(currentBlock());
  Value *area = b.CreateTrunc(
      b.CreateAlignedLoad(b.getInt64Ty(), held, MaybeAlign(8)), b.getInt32Ty());
  return b.CreateSelect(b.CreateICmpUGT(area, own), area, own);
}

void QmcobFcd::initializeRecord(FileDescription *file, Value *length) {
  Value *record = file->getRecordValue();
  QM_ASSERT(record, "NULL Reference");
  LLVMContext &ctx = getCtx();
  bool spaces = CompileOption::getCompileOptionInstance()->isOptionInit();
  llvmMemseti32().callFunc(
      {emitBitCast(record, i8PtrTy()),
       ConstantInt::get(Type::getInt8Ty(ctx), spaces ? 0x20 : 0x00),
       length ? length : constI32(file->getMaxRecordSize()), constI32(8),
       ConstantInt::getFalse(ctx)});
}

int QmcobFcd::member(Field f) const { return memberOf(Version, f); }

Value *QmcobFcd::getStatus1() {
  return getField(member(F_STATUS1), Fields[F_STATUS1].Name);
}
Value *QmcobFcd::getStatus2() {
  return getField(member(F_STATUS2), Fields[F_STATUS2].Name);
}
Value *QmcobFcd::getStatus1Addr() {
  return getMemberAddress(member(F_STATUS1), Fields[F_STATUS1].Name);
}
Value *QmcobFcd::getStatus2Addr() {
  return getMemberAddress(member(F_STATUS2), Fields[F_STATUS2].Name);
}

void QmcobFcd::setConst(Field f, long v) {
  int m = member(f);
  if (m < 0)
    return; // the form has no such field
  int width = widthOf(Version, f);
  setField(width, v, m, Fields[f].Name, width > 1);
}

void QmcobFcd::setRuntime(Field f, Value *v) {
  int m = member(f);
  if (m < 0)
    return;
  int width = widthOf(Version, f);
  llvm::Type *ty = IntegerType::get(getCtx(), 8 * width);
  QM_ASSERT(v->getType()->isIntegerTy(), "integer value expected");
  unsigned from = v->getType()->getIntegerBitWidth();
  if (from < ty->getIntegerBitWidth())
    v = CastInst::Create(Instruction::SExt, v, ty, "", currentBlock());
  else if (from > ty->getIntegerBitWidth())
    v = CastInst::Create(Instruction::Trunc, v, ty, "", currentBlock());
  setField(width, v, m, Fields[f].Name, width > 1);
}

void QmcobFcd::setLines(Field low, Field high, Value *v) {
  if (member(low) < 0)
    return;
  QM_ASSERT(v->getType()->isIntegerTy(), "integer value expected");
  IRBuilder<> b(currentBlock());
  v = b.CreateZExtOrTrunc(v, b.getInt64Ty());
  Value *most = b.getInt64(QMCOB_LINES_MAX);
  v = b.CreateSelect(b.CreateICmpUGT(v, most), most, v);
  setRuntime(low, v);
  setRuntime(high, b.CreateLShr(v, 16));
}

Value *QmcobFcd::getLineCount() {
  IRBuilder<> b(currentBlock());
  Value *low = b.CreateZExt(loadInt(F_LINE_COUNT), b.getInt64Ty());
  Value *high = b.CreateZExt(loadInt(F_LINE_COUNT_HIGH), b.getInt64Ty());
  return b.CreateOr(low, b.CreateShl(high, 16));
}

Value *QmcobFcd::loadInt(Field f) {
  int m = member(f);
  QM_ASSERT(m >= 0, "Unsupported FCD");
  return byteSwap(getField(m, Fields[f].Name), widthOf(Version, f));
}

void QmcobFcd::setPointer(Field f, Value *p) {
  int m = member(f);
  if (m < 0)
    return;
  setPtrField(p, m, Fields[f].Name);
}

// ---- key definition block ------------------------------------------------

QmcobFcdKeyDefinitionBlock::QmcobFcdKeyDefinitionBlock(
    const std::string &globalName)
    : PredefinedVar(VT_FCD_KEYDEF) {
  setStorage(getTop()->lookupSymbol(globalName, true, nullptr), globalName);
}

int QmcobFcdKeyDefinitionBlock::getNumberOfKeys(FileDescription *file) {
  ParaFileControl *fc = file->getFileControl();
  return 1 + (fc ? static_cast<int>(fc->getAlternateListSize()) : 0);
}

int QmcobFcdKeyDefinitionBlock::getKeyDefStorageSize(FileDescription *file) {
  return getGlobalInfoAreaSize() +
         (getKeyDefAreaSize() + getComponentDefAreaSize()) *
             getNumberOfKeys(file);
}

int QmcobFcdKeyDefinitionBlock::getComponentType(DataDescription *item) {
  DataCategory cat = item->getDataCategory();
  if (cat != DC_NUMERIC && cat != DC_INTERNAL_FLOATING_POINT)
    return 0;
  bool isSigned = item->getPicture() && item->getPicture()->isSigned();
  int type = 0x80 | (isSigned ? 0x40 : 0);
  UsageType usage = item->getUsageType();
  if (usage == USAGE_DISPLAY || usage == USAGE_NONE) {
    ClauseSign *sign = item->getSign();
    if (!sign)
      return type;
    if (sign->isLeading())
      return sign->isSeperate() ? 3 : 2;
    return sign->isSeperate() ? 1 : type;
  }
  type |= 0x20;
  switch (usage) {
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return type + 1;
  case USAGE_COMP:
    return type + 2;
  case USAGE_COMP5:
    return type + 3;
  case USAGE_COMP1:
  case USAGE_COMP2:
    return type + 4;
  default:
    return type;
  }
}

Value *QmcobFcdKeyDefinitionBlock::create(FileDescription *file) {
  ParaFileControl *fc = file->getFileControl();
  if (!fc || !fc->getRecordKey())
    return nullptr;
  int keys = getNumberOfKeys(file);
  int length = getKeyDefStorageSize(file);
  QmcobFcdKeyDefinitionBlock block(fileNameOf(file) + ".qmcob_keyinfo");
  QM_ASSERT(block.getValue(), "NULL Reference");
  block.initialize(length, 1);
  block.createKeyInfoArea(length, keys);
  int def = getGlobalInfoAreaSize();
  int comp = def + getKeyDefAreaSize() * keys;
  block.createKeyDefArea(def, comp, false);
  block.createKeyCompArea(file, comp, fc->getRecordKey()->getDataName());
  if (fc->getAlternateListSize())
    for (ClauseAlternateListIt it = fc->getAlternateListBegin(),
                               end = fc->getAlternateListEnd();
         it != end; ++it) {
      ClauseAlternate *alt = *it;
      def += getKeyDefAreaSize();
      comp += getComponentDefAreaSize();
      block.createKeyDefArea(def, comp, alt->isDuplicates());
      block.createKeyCompArea(file, comp, alt->getDataName());
    }
  return block.getValue();
}

void QmcobFcdKeyDefinitionBlock::createKeyInfoArea(int length, int keys) {
  setBytes(2, length, 0, ".qmcob_keyinfo");
  setBytes(2, keys, 6, ".qmcob_keyinfo");
}

// One component at `compOffset`. A key WITH DUPLICATES says so in its key
// flags: the file handler must accept equal values of it.
void QmcobFcdKeyDefinitionBlock::createKeyDefArea(int defOffset,
                                                  int compOffset,
                                                  bool duplicates) {
  setBytes(2, 1, defOffset, ".qmcob_keydef");
  setBytes(2, compOffset, defOffset + 2, ".qmcob_keydef");
  if (duplicates)
    setBytes(1, 0x40, defOffset + 5, ".qmcob_keydef");
}

void QmcobFcdKeyDefinitionBlock::createKeyCompArea(FileDescription *,
                                                   int compOffset,
                                                   Expression *keyItem) {
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(keyItem);
  QM_ASSERT(id != nullptr, "idExpr != __null");
  DataDescription *desc = id->getDataDescription();
  QM_ASSERT(desc, "can't find key data item");
  setBytes(1, 0L, compOffset, ".qmcob_keyent");
  setBytes(1, getComponentType(desc), compOffset + 1, ".qmcob_keyent");
  CGExpr expr;
  Value *offset = expr.getOffsetOfDataDescription(desc, nullptr);
  QM_ASSERT(offset != nullptr, "offset != __null");
  setBytes(4, offset, compOffset + 2, ".qmcob_keyent");
  setBytes(4, static_cast<long>(desc->getAllocSize()), compOffset + 6,
           ".qmcob_keyent");
}

void QmcobFcdKeyDefinitionBlock::setBytes(int width, long value, int offset,
                                          const std::string &name) {
  setField(width, value, offset, name, width > 1);
}

void QmcobFcdKeyDefinitionBlock::setBytes(int width, Value *value, int offset,
                                          const std::string &name) {
  setField(width, value, offset, name, width > 1);
}

} // namespace qmcob
