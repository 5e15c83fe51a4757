// Initial-value images of INITIALIZE: every elementary item gets the value
// of its category and usage (spaces, zero, edited zero), VALUE clauses play
// no part; index, pointer and FILLER items are marked to be kept.
#include "Codegen/CGStmtInitialize.h"

#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "ImagePlan.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

#include <map>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// An image built once per item and extent, with the items it marked.
struct BuiltImage {
  // Null until getGlobalInitVar has built the image, and again after an entry from another module
  // is dropped, so it also tells whether the entry can be reused.
  GlobalVariable *Global = nullptr;
  std::vector<DataDescription *> Marks;
};

// The flag in the key is true for the image of one occurrence, so a table can have two images: one
// for the whole table and one for a single element. The map is allocated once and not destroyed at
// exit. Entries of a std::map do not move on insertion, so a reference to one stays good while an
// image is being built.
std::map<std::pair<DataDescription *, bool>, BuiltImage> &builtImages() {
  static auto *Images = new std::map<std::pair<DataDescription *, bool>, BuiltImage>();
  return *Images;
}

// The marks of the image being built, when one is.
std::vector<DataDescription *> *&currentMarks() {
  // Set only while getGlobalInitVar builds a constant. It is null at other times, and mark() then
  // records in the statement alone.
  static std::vector<DataDescription *> *Marks = nullptr;
  return Marks;
}

// A redefinition lies over the storage of the item it redefines, and a level 88 entry has no
// storage, so neither adds bytes. Level 66 passes this test, and the callers deal with it
// themselves.
bool hasMember(const DataDescription *child) {
  return !child->isRedefineSubject() && child->getLevelNum() != 88;
}

} // namespace

// Records an item whose storage bytes emitSimple must copy into the image before the image is
// copied out. The statement's list serves the current INITIALIZE; the list of the image being
// built lets later statements that reuse the image keep the same items.
void CGStmtInitialize::mark(DataDescription &item) {
  if (CurrStmt)
    CurrStmt->addPointerDescList(&item);
  if (std::vector<DataDescription *> *m = currentMarks())
    m->push_back(&item);
}

// The false argument leaves out the terminating NUL, so the array is exactly as long as the string
// and has the size of the storage it stands for.
Constant *CGStmtInitialize::bytes(const std::string &s) {
  return ConstantDataArray::getString(getCtx(), s, false);
}

// The subscripts serve only as a flag: their values do not matter, since all occurrences have the
// same image. With subscripts, a PIC X(2) OCCURS 5 item gets an image of 2 bytes, without them one
// of 10.
GlobalVariable *CGStmtInitialize::getGlobalInitVar(DataDescription &item,
                                                   SubscriptModifier *sub) {
  bool oneOccurrence = sub && item.getOccurs();
  // A built image is shared, and so are the items it keeps: a later
  // statement must copy them back as the first one did.
  BuiltImage &built = builtImages()[{&item, oneOccurrence}];
  // An image made for an earlier module is not reused.
  if (built.Global && built.Global->getParent() != getTop()->getModule())
    built = BuiltImage();
  // On reuse nothing is built, so mark() does not run. The stored marks are replayed into the
  // statement's list, which emitSimple has just emptied; without this the kept items would be
  // overwritten with the image's placeholder bytes.
  if (built.Global) {
    for (DataDescription *d : built.Marks)
      if (CurrStmt)
        CurrStmt->addPointerDescList(d);
    return built.Global;
  }
  // One occurrence is typed with the item's OCCURS set aside.
  ClauseOccurs *occurs = item.getOccurs();
  Type *savedType = item.getItemType();
  // The item is changed in place for the build and must get both values back afterwards, since
  // other code generation shares the same description. Without OCCURS the builders below return a
  // single element rather than an array.
  if (oneOccurrence) {
    item.setOccurs(nullptr);
    item.setItemType(nullptr);
  }
  CGDecl decl;
  Type *ty = decl.getType(item);
  currentMarks() = &built.Marks;
  Constant *init = getllvmConstantVar(item);
  // Cleared as soon as the constant is done, so that marks made later for other items do not end
  // up in this image's list.
  currentMarks() = nullptr;
  if (oneOccurrence) {
    item.setOccurs(occurs);
    item.setItemType(savedType);
  }
  // Small alignments are raised: a group of alignment 1 gets 8, an elementary item of alignment 2
  // gets 4. Anything above 4 is kept.
  size_t align = item.getAlignBytes();
  if (align <= 4)
    align = item.isGroupItem() ? 8 : 4;
  GlobalVariable *g =
      createGlobal(ty, GlobalValue::InternalLinkage, nullptr,
                   "qmcob_init_" + dataNameOf(item), static_cast<unsigned>(align));
  g->setInitializer(init);
  built.Global = g;
  // The image of one occurrence is not recorded on the item, because it is shorter than the whole
  // table.
  if (!oneOccurrence)
    item.setInitValue(g);
  return g;
}

Constant *CGStmtInitialize::getllvmConstantVar(DataDescription &item) {
  if (item.isGroupItem())
    return getllvmConstantVarGroup(item);
  return getllvmConstantVarElem(item);
}

Constant *CGStmtInitialize::getllvmConstantVarGroup(DataDescription &item) {
  CGDecl decl;
  Type *ty = decl.getType(item);
  if (item.isRedefineObject()) {
    // The image must be as long as the longest redefinition. If a 4-byte group is redefined by 10
    // bytes, bytes 5 to 10 are zero here, and the mark makes keepBytes fill them from storage, so
    // the copy leaves that tail unchanged.
    mark(item);
    std::string s = groupBytes(item);
    s.resize(largestSize(item), '\0');
    return bytes(s);
  }
  // The constants must match the elements of the struct type in number, order and type, as
  // ConstantStruct::get requires. Children without a constant are left out.
  auto structOf = [&](bool renamesAsZero) {
    std::vector<Constant *> members;
    for (auto it = item.getChildrenBegin(), end = item.getChildrenEnd();
         it != end; ++it) {
      DataDescription *child = *it;
      if (!hasMember(child))
        continue;
      if (child->getLevelNum() == 66) {
        if (renamesAsZero)
          members.push_back(getllvmConstantVarNotValue(*child));
        continue;
      }
      if (Constant *c = getllvmConstantVar(*child))
        members.push_back(c);
    }
    return ConstantStruct::get(cast<StructType>(item.getItemElemType()),
                               members);
  };
  if (!item.getOccurs())
    return structOf(true);
  // The struct is built once and repeated, so a kept item inside a table is marked once, not once
  // per occurrence. The walk over the occurrences takes place at run time in exceptWalk.
  std::vector<Constant *> elems(occursMax(item), structOf(false));
  return ConstantArray::get(cast<ArrayType>(ty), elems);
}

Constant *CGStmtInitialize::getllvmConstantVarElem(DataDescription &item) {
  CGDecl decl;
  Type *ty = decl.getType(item);
  if (!ty)
    return nullptr;
  if (item.isRedefineObject()) {
    mark(item);
    // The byte string already holds every occurrence, so a redefined table needs no array constant
    // here.
    std::string s = getStringRedefineObject(item);
    s.resize(largestSize(item), '\0');
    return bytes(s);
  }
  Constant *one = getllvmConstantVarElemEach(item);
  if (!item.getOccurs())
    return one;
  return ConstantArray::get(cast<ArrayType>(ty),
                            std::vector<Constant *>(occursMax(item), one));
}

Constant *CGStmtInitialize::getllvmConstantVarNotValue(DataDescription &item) {
  CGDecl decl;
  Type *ty = decl.getType(item);
  if (item.getOccurs() && ty->isArrayTy() && !item.isRedefineObject())
    ty = item.getItemElemType();
  return decl.getllvmConstantVarNotValue(ty);
}

// Gives the constant for one occurrence; the caller repeats it for OCCURS. For a marked item the
// value is only a placeholder of the right type, since keepBytes puts the storage bytes over it.
Constant *CGStmtInitialize::getllvmConstantVarElemEach(DataDescription &item) {
  Type *elem = item.getItemElemType();
  switch (usageOf(item)) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5:
    // Only FILLER is marked. Another item whose element type is not an integer gets the null value
    // as its real initial value.
    if (isFiller(item) || !elem->isIntegerTy()) {
      if (isFiller(item))
        mark(item);
      return Constant::getNullValue(elem);
    }
    return ConstantInt::get(elem, 0, isSignedItem(item));
  case USAGE_COMP1:
  case USAGE_COMP2:
    return ConstantFP::get(elem, 0.0);
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    if (isFiller(item)) {
      mark(item);
      return Constant::getNullValue(elem);
    }
    return bytes(getStringForPacked(item));
  case USAGE_DISPLAY:
    if (isFiller(item)) {
      mark(item);
      return Constant::getNullValue(elem);
    }
    return bytes(getStringForDisplay(item));
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    if (isFiller(item)) {
      mark(item);
      return Constant::getNullValue(elem);
    }
    return bytes(getStringForDisplay1(item));
  case USAGE_INDEX:
    // The mark makes the index keep its current value: its storage bytes replace this 1 in the
    // image.
    mark(item);
    return ConstantInt::get(elem, 1);
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    mark(item);
    return Constant::getNullValue(elem);
  default:
    QM_UNREACHABLE("INITIALIZE of an item of this usage is not supported");
  }
}

// ---- byte form --------------------------------------------------------

std::string CGStmtInitialize::groupBytes(DataDescription &item) {
  // Joins the children end to end, then repeats the result for OCCURS. A group of PIC X(2) and PIC
  // 9(3) that occurs twice gives two spaces, 000, two spaces, 000. Nested groups come back here
  // through getStringRedefineObject.
  std::string one;
  for (auto it = item.getChildrenBegin(), end = item.getChildrenEnd();
       it != end; ++it) {
    DataDescription *child = *it;
    if (hasMember(child) && child->getLevelNum() != 66)
      one += getStringRedefineObject(*child);
  }
  std::string out;
  for (size_t i = 0; i < occursMax(item); ++i)
    out += one;
  return out;
}

std::string CGStmtInitialize::getStringRedefineObject(DataDescription &item) {
  if (item.isGroupItem())
    return groupBytes(item);
  std::string one = getStringRedefineObjectElemEach(item);
  std::string out;
  for (size_t i = 0; i < occursMax(item); ++i)
    out += one;
  return out;
}

std::string CGStmtInitialize::getStringRedefineObjectElemEach(DataDescription &item) {
  // Unlike the typed form, this does not test for FILLER: inside a redefined area FILLER gets the
  // value of its category. imagePlan follows the same rule through inRedefined.
  switch (usageOf(item)) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
  case USAGE_COMP5:
  case USAGE_COMP1:
  case USAGE_COMP2:
    // Zero bytes of the item's size, as when it has no VALUE clause.
    return CGDecl().getStringRedefineObjectNotValue(item);
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    return getStringForPacked(item);
  case USAGE_DISPLAY:
    return getStringForDisplay(item);
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    return getStringForDisplay1(item);
  case USAGE_INDEX:
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    mark(item);
    return getStringRedefineObjectNotValue(item);
  default:
    QM_UNREACHABLE("INITIALIZE of an item of this usage is not supported");
  }
}

std::string CGStmtInitialize::getStringRedefineObjectNotValue(DataDescription &item) {
  switch (usageOf(item)) {
  case USAGE_INDEX:
    return std::string(4, '\0');
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    return std::string(getTop()->getWordSize() == 64 ? 8 : 4, '\0');
  case USAGE_DISPLAY1:
  case USAGE_NATIONAL:
    // National spaces, the bytes MOVE SPACES stores.
    return fitNational(std::string(),
                       2 * static_cast<size_t>(
                               item.getPicture() ? item.getPicture()->getSize()
                                                 : 0));
  default:
    QM_UNREACHABLE("no image for this usage");
  }
}

// ---- images as steps --------------------------------------------------

ImagePlan CGStmtInitialize::imagePlan(DataDescription &item, bool inRedefined,
                                      bool all) {
  // Once an item is redefined, everything below it counts as inside a redefined area. Members
  // always cover all their occurrences; only the outermost item can be limited to one. A 4-byte
  // child redefined by 10 bytes gives its own 4 bytes and a gap of 6.
  auto member = [&](DataDescription &child) {
    bool redefined = child.isRedefineObject();
    ImagePlan part = imagePlan(child, inRedefined || redefined, true);
    // The bytes of a longer redefinition beyond the item are kept.
    if (redefined && largestSize(child) > part.size())
      part.gap(largestSize(child) - part.size());
    return part;
  };
  auto leaf = [&](DataDescription &elem) {
    ImagePlan one;
    UsageType usage = usageOf(elem);
    DataCategory cat = elem.getDataCategory();
    uint64_t size =
        elem.getPicture() ? static_cast<uint64_t>(elem.getPicture()->getSize())
                          : 0;
    // A gap leaves storage as it is, which replaces the marks of the constant form. COMP-1 and
    // COMP-2 FILLER is excluded because the constant form also sets it to zero.
    if (usage == USAGE_INDEX || usage == USAGE_POINTER ||
        usage == USAGE_PROC_POINTER || usage == USAGE_FUNC_POINTER ||
        (!inRedefined && isFiller(elem) && usage != USAGE_COMP1 &&
         usage != USAGE_COMP2))
      one.gap(elem.getAllocSize());
    else if (usage == USAGE_DISPLAY1 || usage == USAGE_NATIONAL ||
             (usage == USAGE_DISPLAY && cat == DC_NATIONAL))
      one.fill("\x81\x40", 2 * size);
    else if (usage == USAGE_DISPLAY &&
             (cat == DC_ALPHANUMERIC || cat == DC_ALPHABETIC))
      one.fill(" ", size);
    else
      one.bytes(getStringRedefineObjectElemEach(elem));
    return one;
  };
  // The steps must add up to the item's extent: emitLarge compares the sizes and falls back to the
  // constant image when they differ.
  return ImagePlan::ofItem(item, all ? occursMax(item) : 1, member, leaf);
}

// ---- character images -------------------------------------------------

std::string CGStmtInitialize::getStringForDisplay(DataDescription &item) {
  // No image for the other categories: zero bytes keep the item's length.
  return displayTextByCategory(*this, item,
                               std::string(displayBytes(item), '\0'));
}

std::string CGStmtInitialize::getStringForDisplayNumeric(DataDescription &item) {
  std::string digits(static_cast<size_t>(digitsOf(item)), '0');
  // Only a separate sign takes a byte of its own. Three digits give 000 without one, +000 with a
  // leading and 000+ with a trailing separate sign.
  ClauseSign *sign = item.getSign();
  if (!sign || !sign->isSeperate())
    return digits;
  return sign->isLeading() ? "+" + digits : digits + "+";
}

std::string CGStmtInitialize::getStringForDisplayNonNumeric(DataDescription &item) {
  // The item must have a picture, as it is used without a test. A national item takes two bytes
  // per position, so size 5 gives 10 bytes.
  size_t size = static_cast<size_t>(item.getPicture()->getSize());
  if (item.getDataCategory() != DC_NATIONAL)
    return std::string(size, ' ');
  return fitNational(std::string(), 2 * size);
}

std::string CGStmtInitialize::getStringForDisplayAlphaNumericEdited(DataDescription &item) {
  std::string out;
  // Only the inserted characters / and 0 stay, all other positions become spaces: XX/XX gives two
  // spaces, a slash and two spaces.
  for (char c : item.getPicture()->getExtendedPicture())
    out += c == '/' || c == '0' ? c : ' ';
  out.resize(static_cast<size_t>(item.getPicture()->getSize()), ' ');
  return out;
}

// Zero, as a MOVE of ZERO leaves it.
std::string CGStmtInitialize::getStringForDisplayNumericEdited(DataDescription &item) {
  return editedText(item, "0", 0);
}

std::string CGStmtInitialize::getStringForPacked(DataDescription &item) {
  // Two digits share a byte and the sign takes the last half byte. Five digits give 5 / 2 + 1 = 3
  // bytes: 00 00 0C when signed, 00 00 0F when unsigned. The result has at least one byte, so the
  // sign always has a place.
  size_t n = static_cast<size_t>(digitsOf(item)) / 2 + 1;
  std::string out(n, '\0');
  out[n - 1] = isSignedItem(item) ? '\x0C' : '\x0F';
  return out;
}

std::string CGStmtInitialize::getStringForDisplay1(DataDescription &item) {
  return getStringRedefineObjectNotValue(item);
}

} // namespace qmcob
