// Initial constants of data items and the byte images of items that others
// redefine.
#include "Codegen/CGDecl.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "Codegen/CGEmit.h"
#include "DecimalText.h"
#include "ImagePlan.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace llvm;

namespace qmcob {

namespace {

// Decides what storage without a VALUE starts as: spaces when the option is on, zero bytes
// otherwise. It applies to DISPLAY items and to filler; other usages keep zeros whatever the
// option says.
bool initSpace() {
  return CompileOption::getCompileOptionInstance()->isOptionInit();
}

// A missing literal and a literal that is not figurative both give FT_NONE, so a caller that sees
// FT_NONE still has to test whether there is a numeric literal at all.
FigurativeType figurativeOf(LiteralExpression *lit) {
  auto *f = dyn_cast_or_null<FigurativeLiteralExpression>(lit);
  return f ? f->getFigurativeType() : FT_NONE;
}

// The value of a numeric literal as a double.
double literalDouble(LiteralExpression *lit) {
  // Anything but a numeric literal yields 0.0, and that is how the figurative ZERO, or no literal,
  // becomes a floating zero without a case of its own.
  auto *n = dyn_cast_or_null<NumericLiteralExpression>(lit);
  if (!n)
    return 0.0;
  std::string text = n->getData();
  // strtod in the C locale stops at a comma, so "1,5" would read as 1.0; with the comma turned
  // into a point it reads as 1.5.
  for (char &c : text)
    if (c == ',')
      c = '.';
  return std::strtod(text.c_str(), nullptr);
}

// The bytes come out in the order of the machine running the compiler, since the object's memory
// is copied as it stands.
template <typename T> std::string rawBytes(T v) {
  std::string s(sizeof(T), '\0');
  std::memcpy(&s[0], &v, sizeof(T));
  return s;
}

// The image of a group VALUE over n bytes: a nonnumeric literal or a
// figurative constant.
bool isNumericLike(LiteralExpression *lit) {
  return lit && isa<NumericLiteralExpression>(lit);
}

bool listHolds(DataDescList *list, DataDescription *item) {
  return list && std::find(list->begin(), list->end(), item) != list->end();
}

// The data division among `unit` and its nested programs that holds `root`
// in one of its storage sections.
DataDivision *findDivision(SourceUnit *unit, DataDescription *root) {
  // Searches depth first: the unit's own sections come before its nested programs, and the first
  // division that lists the root wins. A unit without a data division still has its nested
  // programs searched.
  if (!unit)
    return nullptr;
  if (DataDivision *dd = unit->getDataDivision())
    if (listHolds(dd->getWorkSection(), root) ||
        listHolds(dd->getLocalSection(), root) ||
        listHolds(dd->getLinkSection(), root))
      return dd;
  if (unit->getNestedListSize() == 0)
    return nullptr;
  for (auto it = unit->getNestedListBegin(), end = unit->getNestedListEnd();
       it != end; ++it)
    if (DataDivision *dd = findDivision(*it, root))
      return dd;
  return nullptr;
}

// The data division of the program that declares `item`: found in the
// compiled source when its programs are known, else the program being
// checked last.
DataDivision *owningDataDivision(DataDescription &item) {
  TopLevel *top = getTop();
  // The section lists are searched for the root record, so an item deep inside a group is found
  // through the record that contains it.
  DataDescription *root = item.getRootDesc();
  if (Program *prog = top->getCurrentProgram()) {
    if (prog->getSourceUnitListSize() != 0)
      for (auto it = prog->getSourceUnitListBegin(),
                end = prog->getSourceUnitListEnd();
           it != end; ++it)
        if (DataDivision *dd = findDivision(*it, root))
          return dd;
  }
  // Also reached when source units are listed but none of them holds the root. The result may be
  // null, and both storedAtStart forms then refuse.
  SourceUnit *unit = top->getCurrentSourceUnit();
  return unit ? unit->getDataDivision() : nullptr;
}

// The images written at first entry, by item, with the module they were
// made for (an item of an earlier module is never looked up again).
std::map<const DataDescription *, std::pair<Module *, ImagePlan>> &
startPlans() {
  // Allocated once and not freed, so no destructor of the map runs at exit. Entries stay after
  // their module is done, which is why startPlan compares the module before it trusts a match.
  static auto *Plans =
      new std::map<const DataDescription *, std::pair<Module *, ImagePlan>>();
  return *Plans;
}

char noValueByte() { return initSpace() ? ' ' : '\0'; }

} // namespace

// ---- numeric literals -------------------------------------------------

std::int64_t CGDecl::getInt64FromNumericLiteral(NumericLiteralExpression *lit) {
  // For a floating literal the call changes the literal: its scale is overwritten with the one the
  // returned digits stand at. A caller that needs the scale must therefore read it after this
  // call.
  DecimalText d = DecimalText::fromLiteral(lit);
  switch (lit->getLiteralType()) {
  case NLT_INTEGER:
  case NLT_FIXED:
    // The digits stand at the literal's own scale.
    return d.aligned(lit->getScale()).toInt64();
  case NLT_FLOAT:
    // The mantissa's digits at the scale that the exponent leaves, which is
    // recorded on the literal.
    lit->setScale(d.Scale);
    return d.toInt64();
  default:
    QM_UNREACHABLE("Not Impliment");
  }
}

// The one source of a binary item's initial number, shared by the integer and the byte forms below
// so that they agree. The first VALUE literal must be numeric; callers sort out figurative
// constants beforehand. An unsigned item loses the sign, so VALUE -5 is stored as 5.
static DecimalText binaryValue(DataDescription &item) {
  auto *lit = dyn_cast_or_null<NumericLiteralExpression>(firstValueLiteral(item));
  QM_ASSERT(lit, "the first VALUE literal must be numeric");
  DecimalText d = DecimalText::forItemScale(lit, scaleOf(item));
  if (!isSignedItem(item))
    d.Negative = false;
  return d;
}

std::int64_t CGDecl::getInt64ForBinary(DataDescription &item) {
  return binaryValue(item).toInt64();
}

// Serves storage that is held as a byte array and the byte images of redefined items, where no
// LLVM integer constant is built.
std::string CGDecl::getBytesForBinary(DataDescription &item, size_t n,
                                      bool bigEndian) {
  return binaryValue(item).toBinaryBytes(n, bigEndian);
}

// ---- helpers ----------------------------------------------------------

bool CGDecl::storedAtStart(DataDescription &item, size_t n) {
  // Too large for a constant: the value is stored when the program that
  // declares the item starts, in every occurrence of the tables around it.
  if (n <= 100000)
    return false;
  // With no data division to register the item in, nothing could store the value later, so the
  // answer is false and the caller writes the full constant. Exactly 100000 bytes still make a
  // constant; 100001 do not.
  DataDivision *dd = owningDataDivision(item);
  if (!dd)
    return false;
  // This form keeps no image. A plan left from an earlier call is dropped so that startPlan
  // returns null for the item rather than an outdated image.
  startPlans().erase(&item);
  dd->addBigValueData(&item);
  return true;
}

// Like the size form, but keeps the image for startPlan to hand out. True means the item has been
// registered, so the caller must then return a zero constant of the right type; calling this
// merely to ask would leave the item registered.
bool CGDecl::storedAtStart(DataDescription &item, const ImagePlan &plan) {
  if (plan.size() <= ImagePlan::ConstantLimit)
    return false;
  DataDivision *dd = owningDataDivision(item);
  if (!dd)
    return false;
  startPlans()[&item] = {getTop()->getModule(), plan};
  dd->addBigValueData(&item);
  return true;
}

// The pointer leads into the map: it survives insertions of other items, but not the erase in
// storedAtStart, and a new plan for the same item changes what it points to.
const ImagePlan *CGDecl::startPlan(DataDescription &item) {
  auto it = startPlans().find(&item);
  if (it == startPlans().end() || it->second.first != getTop()->getModule())
    return nullptr;
  return &it->second.second;
}

// The result is a plain array of bytes, not the item's own type, on both paths. The plan is
// widened to the largest size before the limit is tested, so that a short item redefined by a
// longer one still reserves and fills the whole area.
Constant *CGDecl::redefinedConstant(DataDescription &item) {
  ImagePlan plan = redefinePlan(item);
  plan.resize(largestSize(item), noValueByte());
  if (storedAtStart(item, plan))
    return Constant::getNullValue(
        ArrayType::get(Type::getInt8Ty(getCtx()), plan.size()));
  return byteArray(plan.flatten());
}

Constant *CGDecl::tableOf(DataDescription &item, Type *ty, Constant *one,
                          size_t n) {
  // An all-zero occurrence makes an all-zero table, so neither a plan nor a registration is
  // needed, however many occurrences there are.
  if (one->isNullValue())
    return Constant::getNullValue(ty);
  // One copy in the module however many occurrences: the table is written
  // at first entry when it is too large for a constant.
  uint64_t size =
      getTop()->getModule()->getDataLayout().getTypeAllocSize(one->getType());
  ImagePlan plan;
  // The size is the allocation size from the module's data layout, which is the distance between
  // array elements, so each repeated image lands on its own occurrence.
  plan.constant(one, size, n);
  if (storedAtStart(item, plan))
    return Constant::getNullValue(ty);
  return ConstantArray::get(cast<ArrayType>(ty),
                            std::vector<Constant *>(n, one));
}

// The false argument leaves out the terminating zero byte: the array has exactly bytes.size()
// elements, as it must to match the storage type. Zero bytes inside the string are kept.
Constant *CGDecl::byteArray(const std::string &bytes) {
  return ConstantDataArray::getString(getCtx(), bytes, false);
}

Constant *CGDecl::fitted(Type *ty, std::string bytes) {
  // A text is exactly as long as its storage; one that is not (a PICTURE
  // without a text rule of its length) is cut or filled with zero bytes.
  if (auto *at = dyn_cast<ArrayType>(ty))
    bytes.resize(at->getNumElements(), '\0');
  return byteArray(bytes);
}

// ---- no-VALUE constants -----------------------------------------------

Constant *CGDecl::getllvmConstantVarNotValue(Type *ty) {
  // Knows only the type, so every integer gets 0 here; the overload for items corrects that for an
  // index.
  if (ty->isFloatTy() || ty->isDoubleTy())
    return ConstantFP::get(ty, 0.0);
  if (ty->isIntegerTy())
    return ConstantInt::get(ty, 0);
  if (ty->isStructTy() || ty->isArrayTy() || ty->isPointerTy())
    return Constant::getNullValue(ty);
  QM_UNREACHABLE("Unknown type");
}

Constant *CGDecl::getllvmConstantVarNotValue(DataDescription &item) {
  Type *ty = getType(item);
  if (!ty)
    return nullptr;
  if (ty->isArrayTy()) {
    // A single item that is not redefined: its allocation size is its whole storage, so one run of
    // spaces covers it.
    if (initSpace() && usageOf(item) == USAGE_DISPLAY && !item.isGroupItem() &&
        !item.getOccurs() && !item.isRedefineObject())
      return byteArray(std::string(item.getAllocSize(), ' '));
    if (initSpace() && usageOf(item) == USAGE_DISPLAY && !item.isGroupItem()) {
      // A table or a redefined item: spaces over all of its bytes.
      ArrayType *at = cast<ArrayType>(ty);
      // With i8 elements the element count is already the byte count. Otherwise each element is
      // one occurrence: 3 occurrences of 5 bytes give three strings of 5 spaces, used only if that
      // string's type matches the element type; if not, the table stays zero.
      if (at->getElementType()->isIntegerTy(8))
        return byteArray(std::string(at->getNumElements(), ' '));
      Constant *one = byteArray(std::string(item.getAllocSize(), ' '));
      if (one->getType() == at->getElementType())
        return ConstantArray::get(
            at, std::vector<Constant *>(at->getNumElements(), one));
    }
    return Constant::getNullValue(ty);
  }
  Constant *c = getllvmConstantVarNotValue(ty);
  // An index starts at 1, the first occurrence, just as getllvmConstantVarElemEach gives it when a
  // VALUE is present.
  if (usageOf(item) == USAGE_INDEX && ty->isIntegerTy())
    return ConstantInt::get(ty, 1);
  return c;
}

// ---- elementary items -------------------------------------------------

Constant *CGDecl::getllvmConstantVarElemEach(DataDescription &item) {
  // Builds the constant of one occurrence; getllvmConstantVarElem repeats it for a table. The type
  // used is therefore the element type, not the array type.
  Type *ty = item.getItemElemType();
  LiteralExpression *lit = firstValueLiteral(item);
  FigurativeType fig = figurativeOf(lit);
  switch (usageOf(item)) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5: {
    bool native = usageOf(item) == USAGE_COMP5;
    // Only a numeric literal counts as a value here; a figurative constant or a missing literal
    // gives 0 and never reaches the assertion in binaryValue.
    bool valued = fig == FT_NONE && isNumericLike(lit);
    if (!ty->isIntegerTy()) {
      // Storage that is not an LLVM integer is filled byte by byte, and the byte order is then
      // chosen by getBytesForBinary instead of by a swap.
      size_t n = binaryBytes(digitsOf(item));
      return byteArray(valued ? getBytesForBinary(item, n, !native)
                              : std::string(n, '\0'));
    }
    std::int64_t v = valued ? getInt64ForBinary(item) : 0;
    unsigned bits = ty->getIntegerBitWidth();
    // The signed flag matters when the storage is wider than 64 bits: a negative number is then
    // extended with ones instead of zeros.
    APInt value(bits, static_cast<std::uint64_t>(v), isSignedItem(item));
    // BINARY storage holds the number big-endian: the constant holds the
    // byte-reversed value, whose bytes in memory read most significant first.
    if (!native)
      value = value.byteSwap();
    return ConstantInt::get(ty, value);
  }
  case USAGE_COMP1:
    // The value is rounded to single precision first, so the double passed on is one that a float
    // holds exactly.
    return ConstantFP::get(ty, static_cast<double>(
                                   static_cast<float>(literalDouble(lit))));
  case USAGE_COMP2:
    return ConstantFP::get(ty, literalDouble(lit));
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return fitted(ty, getStringForPacked(item));
  case USAGE_DISPLAY:
    return fitted(ty, getStringForDisplay(item));
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    return fitted(ty, getStringForDisplay1(item));
  case USAGE_INDEX:
    return ConstantInt::get(ty, 1);
  default:
    return getllvmConstantVarNotValue(ty);
  }
}

Constant *CGDecl::getllvmConstantVarElem(DataDescription &item) {
  Type *ty = getType(item);
  if (!ty)
    return nullptr;
  bool hasValue = firstValueLiteral(item) != nullptr;
  if (item.isRedefineObject()) {
    // With neither a VALUE nor space filling there is no image to lay out, so the constant follows
    // from the item's type alone.
    if (!hasValue && !initSpace())
      return getllvmConstantVarNotValue(item);
    return redefinedConstant(item);
  }
  if (!hasValue) {
    if (item.getOccurs() && initSpace() && usageOf(item) == USAGE_DISPLAY) {
      // A table of spaces too large for a constant is filled at first entry.
      ImagePlan plan;
      // The plan describes one space repeated over all occurrences, so the size can be tested
      // without building the bytes. If it is small enough, the code goes on to the ordinary
      // constant below.
      plan.fill(" ", item.getAllocSize() * occursMax(item));
      if (storedAtStart(item, plan))
        return Constant::getNullValue(ty);
    }
    return getllvmConstantVarNotValue(item);
  }
  LiteralExpression *lit = firstValueLiteral(item);
  // Null-terminated literals are left out, so an item with such a VALUE goes through
  // getllvmConstantVarElemEach whatever its size.
  bool text = isa<FigurativeLiteralExpression>(lit) ||
              (isa<NonNumericLiteralExpression>(lit) &&
               cast<NonNumericLiteralExpression>(lit)->getLiteralType() !=
                   NNLT_NULL_TERMINATED);
  DataCategory cat = item.getDataCategory();
  // storedAtStart must stay the last condition because it registers the item when it succeeds. A
  // table of 100 occurrences of 2000 bytes (200000 in all) is caught here; one whose single
  // occurrence exceeds 65536 bytes goes on to tableOf, which keeps an image plan.
  if (text && usageOf(item) == USAGE_DISPLAY &&
      (cat == DC_ALPHANUMERIC || cat == DC_ALPHABETIC) &&
      (!item.getOccurs() || item.getAllocSize() <= 65536) &&
      storedAtStart(item, item.getAllocSize() * occursMax(item)))
    return Constant::getNullValue(ty);
  Constant *one = getllvmConstantVarElemEach(item);
  if (!item.getOccurs())
    return one;
  return tableOf(item, ty, one, occursMax(item));
}

// ---- groups -----------------------------------------------------------

// Children that hold storage of their own inside a group's structure.
static bool hasMember(DataDescription *child) {
  // A redefining item shares the bytes of the item it redefines, and a level 88 is a condition
  // name without storage. Counting either would give the structure a member its type does not
  // have.
  return !child->isRedefineSubject() && child->getLevelNum() != 88;
}

// Builds one occurrence of the group. With `valued` null the children use their own VALUEs;
// otherwise they cut their bytes from the text held by that group. Members must come out in
// declaration order and match the structure type one for one.
Constant *CGDecl::groupStruct(DataDescription &group, DataDescription *valued) {
  std::vector<Constant *> members;
  for (auto it = group.getChildrenBegin(), end = group.getChildrenEnd();
       it != end; ++it) {
    DataDescription *child = *it;
    if (!hasMember(child))
      continue;
    Constant *c = nullptr;
    if (child->getLevelNum() == 66)
      c = getllvmConstantVarNotValue(*child);
    else if (valued)
      c = cutFromGroup(*child, *valued);
    else
      c = getllvmConstantVar(*child);
    // A child whose type is null yields no constant and takes no place in the structure.
    if (c)
      members.push_back(c);
  }
  return ConstantStruct::get(cast<StructType>(group.getItemElemType()),
                             members);
}

Constant *CGDecl::cutFromGroup(DataDescription &item, DataDescription &group) {
  getType(item);
  // The group carries the text not yet consumed, and each cut writes the remainder back, so later
  // siblings and nested calls go on from there: "ABCDEF" over items of 2 and 4 bytes gives "AB",
  // then "CDEF". The local copy is read once on entry, so `take` must not be used in the same call
  // after a nested groupStruct has consumed text.
  std::string rest = group.getTmpGroupValue();
  auto take = [&](size_t n) {
    std::string part = rest.substr(0, n);
    // Once the text runs out, the remaining items are filled with zero bytes.
    part.resize(n, '\0');
    rest = n < rest.size() ? rest.substr(n) : std::string();
    group.setTmpGroupValue(rest);
    return byteArray(part);
  };
  // The whole redefined area is taken in one piece and its children are not visited, which matches
  // the byte array that redefined items are given.
  if (item.isRedefineObject())
    return take(largestSize(item));
  if (item.isGroupItem()) {
    if (!item.getOccurs())
      return groupStruct(item, &group);
    std::vector<Constant *> elems;
    // The occurrences are cut one after another, so they can differ; building one and repeating it
    // would consume too little and shift all the items that follow.
    for (size_t i = 0; i < occursMax(item); ++i)
      elems.push_back(groupStruct(item, &group));
    return ConstantArray::get(cast<ArrayType>(item.getItemType()), elems);
  }
  // Under a group VALUE every item is held as characters; an item of
  // another usage (which the checker refuses) consumes its bytes and keeps
  // the constant of its own type.
  Type *elem = item.getItemElemType();
  auto piece = [&]() -> Constant * {
    Constant *bytes = take(item.getAllocSize());
    return bytes->getType() == elem ? bytes
                                    : getllvmConstantVarNotValue(elem);
  };
  if (!item.getOccurs())
    return piece();
  std::vector<Constant *> elems;
  for (size_t i = 0; i < occursMax(item); ++i)
    elems.push_back(piece());
  return ConstantArray::get(cast<ArrayType>(item.getItemType()), elems);
}

// Takes bytes from the front of what the group still holds, so the result depends on the cuts made
// before: items have to be asked for in storage order.
Constant *CGDecl::getGroupValueConstant(DataDescription &item,
                                        DataDescription &group) {
  return cutFromGroup(item, group);
}

std::string CGDecl::groupValueImage(DataDescription &group, size_t n) {
  LiteralExpression *lit = firstValueLiteral(group);
  if (auto *nn = dyn_cast_or_null<NonNumericLiteralExpression>(lit)) {
    std::string bytes = literalBytes(nn);
    // A literal longer than the group is cut, and a shorter one is followed by zero bytes,
    // whatever the option for spaces says.
    bytes.resize(n, '\0');
    return bytes;
  }
  auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit);
  if (!fig)
    QM_UNREACHABLE("Not Impliment");
  switch (fig->getFigurativeType()) {
  case FT_ZERO:
  case FT_SPACE:
  case FT_HIGH_VALUE:
  case FT_LOW_VALUE:
  case FT_QUOTE:
  case FT_ALL: {
    // The single-byte forms, whatever national mark the constant carries.
    FigurativeLiteralExpression plain(fig, fig->getFigurativeType(),
                                      fig->getLiteral());
    return getStringForDisplayFiguLiteral(&plain, n);
  }
  default:
    return std::string(n, '\0');
  }
}

Constant *CGDecl::getllvmConstantVarGroup(DataDescription &group) {
  Type *ty = getType(group);
  bool hasValue = firstValueLiteral(group) != nullptr;
  // Counts all occurrences, because a group VALUE is spread over the whole table rather than
  // repeated in each occurrence.
  size_t n = group.getAllocSize() * occursMax(group);
  // The test for a VALUE comes first so that a group without one is not registered here. The zero
  // constant has the same type as the full one would: bytes for a redefined group, the group's own
  // type otherwise.
  if (hasValue && storedAtStart(group, n))
    return group.isRedefineObject()
               ? Constant::getNullValue(
                     ArrayType::get(Type::getInt8Ty(getCtx()),
                                    largestSize(group)))
               : Constant::getNullValue(ty);
  if (!hasValue) {
    if (group.isRedefineObject())
      return redefinedConstant(group);
    // Building the children may itself register some of them to be stored at first entry; those
    // arrive here as zero members.
    Constant *one = groupStruct(group, nullptr);
    if (!group.getOccurs()) {
      // A large record whose items have values (its large tables already
      // zero) would be written in full into the program: its image is
      // written at first entry instead.
      if (!group.getParent() && !one->isNullValue() &&
          n > ImagePlan::ConstantLimit &&
          storedAtStart(group, redefinePlan(group)))
        return Constant::getNullValue(ty);
      return one;
    }
    return tableOf(group, ty, one, occursMax(group));
  }
  std::string image = groupValueImage(group, n);
  // Has to be set before groupStruct runs, since cutFromGroup reads its bytes from the group.
  group.setTmpGroupValue(image);
  if (group.isRedefineObject()) {
    image.resize(largestSize(group), '\0');
    return byteArray(image);
  }
  if (!group.getOccurs())
    return groupStruct(group, &group);
  std::vector<Constant *> elems;
  // For a 2-byte group occurring twice with VALUE "ABCD", the first occurrence takes "AB" and the
  // second "CD"; with VALUE "AB" the second takes two zero bytes.
  for (size_t i = 0; i < occursMax(group); ++i)
    elems.push_back(groupStruct(group, &group));
  return ConstantArray::get(cast<ArrayType>(ty), elems);
}

// The entry point for any item. It recurses through groupStruct, which calls it again for each
// child of a group that has no VALUE.
Constant *CGDecl::getllvmConstantVar(DataDescription &item) {
  if (item.isGroupItem())
    return getllvmConstantVarGroup(item);
  return getllvmConstantVarElem(item);
}

// ---- byte images of redefined items -----------------------------------

ImagePlan CGDecl::redefinePlan(DataDescription &item) {
  // A redefined child is widened to the largest size of its area, so the next sibling starts at
  // its true offset even when the redefinition is longer than the child.
  auto member = [&](DataDescription &child) {
    ImagePlan part = redefinePlan(child);
    if (child.isRedefineObject())
      part.resize(largestSize(child), noValueByte());
    return part;
  };
  // One elementary occurrence. The fill byte of the option applies only to DISPLAY items without a
  // VALUE; other usages without one take zero bytes from getStringRedefineObjectNotValue.
  auto leaf = [&](DataDescription &elem) {
    ImagePlan one;
    if (firstValueLiteral(elem) && usageOf(elem) == USAGE_DISPLAY)
      return displayPlan(elem);
    if (firstValueLiteral(elem))
      one.bytes(getStringRedefineObjectElemEach(elem));
    else if (usageOf(elem) == USAGE_DISPLAY)
      one.fill(std::string(1, noValueByte()), displayBytes(elem));
    else
      one.bytes(getStringRedefineObjectNotValue(elem));
    return one;
  };
  return ImagePlan::ofItem(item, occursMax(item), member, leaf);
}

std::string CGDecl::getStringRedefineObjectElemEach(DataDescription &item) {
  LiteralExpression *lit = firstValueLiteral(item);
  FigurativeType fig = figurativeOf(lit);
  UsageType u = usageOf(item);
  switch (u) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5: {
    size_t s = binaryBytes(digitsOf(item));
    // In a byte image NULL and ZERO give zero bytes and the other figurative constants give
    // spaces, while the typed constant in getllvmConstantVarElemEach is 0 for all of them.
    if (fig == FT_NULL)
      return std::string(s, '\0');
    if (fig != FT_NONE && fig != FT_ZERO)
      return std::string(s, ' ');
    if (fig == FT_ZERO)
      return std::string(s, '\0');
    // Only a literal that is not figurative gets here, and binaryValue requires it to be numeric.
    // COMP-5 alone is written in native order.
    return getBytesForBinary(item, s, u != USAGE_COMP5);
  }
  case USAGE_COMP1:
  case USAGE_COMP2: {
    size_t s = u == USAGE_COMP1 ? 4 : 8;
    if (fig == FT_NULL)
      return std::string(s, '\0');
    if (fig != FT_NONE && fig != FT_ZERO)
      return std::string(s, ' ');
    // For the figurative ZERO literalDouble finds no numeric literal and returns 0.0, so it needs
    // no branch here.
    double d = literalDouble(lit);
    return u == USAGE_COMP1 ? rawBytes(static_cast<float>(d)) : rawBytes(d);
  }
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return getStringForPacked(item);
  case USAGE_DISPLAY:
    return getStringForDisplay(item);
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    return getStringForDisplay1(item);
  default:
    return getStringRedefineObjectNotValue(item);
  }
}

// The length matters as much as the content: it places every item that follows in the image, so it
// must equal the storage the item occupies.
std::string CGDecl::getStringRedefineObjectNotValue(DataDescription &item) {
  switch (usageOf(item)) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5:
    return std::string(binaryBytes(digitsOf(item)), '\0');
  case USAGE_COMP1:
  case USAGE_INDEX:
    return std::string(4, '\0');
  case USAGE_COMP2:
    return std::string(8, '\0');
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    // Two digits share a byte and the sign takes a half-byte: 5 digits need 5 / 2 + 1 = 3 bytes,
    // and 4 digits also need 3.
    return std::string(static_cast<size_t>(digitsOf(item)) / 2 + 1, '\0');
  case USAGE_DISPLAY:
    return std::string(displayBytes(item), initSpace() ? ' ' : '\0');
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    // Each PICTURE position takes two bytes; an item without a PICTURE adds nothing.
    return std::string(2 * static_cast<size_t>(
                               item.getPicture() ? item.getPicture()->getSize()
                                                 : 0),
                       '\0');
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    // The pointer width follows the word size of the target, not that of the machine running the
    // compiler.
    return std::string(getTop()->getWordSize() == 64 ? 8 : 4, '\0');
  default:
    return std::string();
  }
}

} // namespace qmcob
