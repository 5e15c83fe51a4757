// Debug information: compile unit, subprograms and statement locations.
#include "Codegen/QmcobDebugInfo.h"

#include "AST/AST.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "AST/CompileOption.h"

#include "llvm/BinaryFormat/Dwarf.h"
#include "llvm/IR/DIBuilder.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Metadata.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// Producer goes into the compile unit, Ident into the module's llvm.ident metadata.
const char *const Producer = "qmcob version 4.0";
const char *const Ident = "qmcobol version 4.0";

// The process's working directory; "." when it cannot be read.
std::string workingDirectory() {
  char buf[1024];
  // getcwd also fails when the path and its terminator need more than 1024 bytes.
  if (!getcwd(buf, sizeof buf))
    return ".";
  return buf;
}

// The CFG function whose LLVM function is `fn`, searched in the module of
// the current CFG function.
CFGFunc *programOf(Function *fn) {
  CFGFunc *cur = getTop()->getCurrentCFGFunction();
  // The function being generated is the usual case, so it is tried before the list is scanned.
  if (cur && cur->getLLVMFunction() == fn)
    return cur;
  if (!cur || !cur->getModule())
    return nullptr;
  CFGModule *m = cur->getModule();
  for (CFGFuncListIt it = m->getFuncListBegin(), e = m->getFuncListEnd();
       it != e; ++it)
    if ((*it)->getLLVMFunction() == fn)
      return *it;
  return nullptr;
}

bool isDebugOn() {
  return CompileOption::getCompileOptionInstance()->isOptionDebug();
}

} // namespace

// The builder is bound to the module here, so the module must exist before this object is made.
QmcobDebugInfo::QmcobDebugInfo()
    : Builder(new DIBuilder(*getTop()->getModule())) {}

// This has to come before any function or variable is described, since the builder attaches
// definitions to the compile unit. The arguments after Producer say not optimized, no flags and
// runtime version 0.
void QmcobDebugInfo::createDebugInfoCompileUnit() {
  DIFile *file = Builder->createFile(getTop()->getID(), workingDirectory());
  Builder->createCompileUnit(dwarf::DW_LANG_Cobol85, file, Producer, false, "",
                             0);
}

// Sets the file that later types, functions and variables refer to. While it is null,
// createDebugInfoVariable does nothing.
void QmcobDebugInfo::createDebugInfoFile() {
  FileNode = Builder->createFile(getTop()->getID(), workingDirectory());
}

void QmcobDebugInfo::createDebugInfoFunction(Function *fn) {
  QM_ASSERT(fn, "llvm::Function is NULL");
  auto *file = cast<DIFile>(FileNode);
  DIBasicType *intTy =
      Builder->createBasicType("int", 32, dwarf::DW_ATE_signed);
  // The first array element is the return type, so this is a function that returns int and lists
  // no parameters.
  DISubroutineType *ty =
      Builder->createSubroutineType(Builder->getOrCreateTypeArray({intTy}));
  std::string name = fn->getName().str();
  unsigned line = 1, scopeLine = 1;
  if (CFGFunc *func = programOf(fn)) {
    if (SourceUnit *unit = func->getSourceUnit()) {
      IdentificationDivision *id = unit->getIDDivision();
      ProgramIdParagraph *pid = id ? id->getProgramIDPara() : nullptr;
      if (pid && pid->getProgramName()) {
        name = pid->getProgramName()->getWordData();
        line = pid->getBeginLineNo() ? pid->getBeginLineNo() : 1;
      }
      if (ProcedureDivision *pd = unit->getProcDivision())
        scopeLine = pd->getBeginLineNo() ? pd->getBeginLineNo() : line;
    }
  }
  DISubprogram::DISPFlags flags = DISubprogram::SPFlagDefinition;
  if (fn->hasLocalLinkage())
    flags |= DISubprogram::SPFlagLocalToUnit;
  DISubprogram *sp = Builder->createFunction(file, name, name, file, line, ty,
                                             scopeLine, DINode::FlagZero,
                                             flags);
  // Locations inside `fn` must lead back to the subprogram attached to it, or the LLVM verifier
  // rejects them. locateRest also reads it from here.
  fn->setSubprogram(sp);
  FunctionNode = sp;
}

// Stamps the instructions of `bb` from its end back to `mark` (exclusive)
// or to the first one that already has a location.
static void stampBlock(BasicBlock &bb, Instruction *mark, DILocation *loc) {
  for (auto it = bb.rbegin(), e = bb.rend(); it != e; ++it) {
    Instruction &inst = *it;
    if (&inst == mark)
      return;
    // An instruction located earlier, such as one from a nested statement, keeps its location, and
    // the walk goes on past it.
    if (inst.getDebugLoc())
      continue;
    // Allocas stay without a location, so a slot is not tied to the statement that first asked for
    // it.
    if (!isa<AllocaInst>(inst))
      inst.setDebugLoc(loc);
  }
}

// Call this once a statement's code has been emitted: the code then runs from just after `mark` in
// `block` to the current block. A null mark means from the start of `block`. Nothing happens until
// createDebugInfoFunction has set FunctionNode.
void QmcobDebugInfo::setLocation(BasicBlock *block, Instruction *mark,
                                 int line) {
  if (!FunctionNode || !block)
    return;
  TopLevel *top = getTop();
  Function *fn = top->getCurrentFunction();
  BasicBlock *cur = top->getCurrentBlock();
  // FunctionNode describes the current function, so a block of another one must not receive a
  // location in its scope.
  if (!fn || block->getParent() != fn)
    return;
  // Column 0 means that no column is recorded.
  DILocation *loc = DILocation::get(getCtx(), static_cast<unsigned>(line), 0,
                                    FunctionNode);
  // The mark can only bound the walk inside its own block. If it now sits elsewhere, the whole of
  // `block` is stamped.
  if (mark && mark->getParent() != block)
    mark = nullptr;
  if (block == cur) {
    stampBlock(*block, mark, loc);
    return;
  }
  // Visits the blocks in the function's list order, from `block` to the current one. For a list A,
  // B, C with the statement begun in A and ended in C, A is stamped after the mark and B and C in
  // full.
  bool started = false;
  for (BasicBlock &bb : *fn) {
    if (&bb == block)
      started = true;
    if (!started)
      continue;
    // The mark applies to the first block only; later blocks hold nothing from before the
    // statement.
    stampBlock(bb, &bb == block ? mark : nullptr, loc);
    if (&bb == cur)
      return;
  }
  // Reached when the current block comes before `block` in the list, so the loop ran to the end
  // without meeting it.
  if (cur && cur->getParent() == fn)
    stampBlock(*cur, nullptr, loc);
}

// Gives the scope line to whatever the statements left without a location. Run it after the last
// setLocation, because stampBlock will not replace a location set here. The verifier rejects an
// inlinable call without a location in a function that has a subprogram.
void QmcobDebugInfo::locateRest(Function *fn) {
  DISubprogram *sp = fn ? fn->getSubprogram() : nullptr;
  if (!sp)
    return;
  DILocation *loc = DILocation::get(getCtx(), sp->getScopeLine(), 0, sp);
  for (BasicBlock &bb : *fn)
    for (Instruction &inst : bb)
      if (!inst.getDebugLoc() && !isa<AllocaInst>(inst))
        inst.setDebugLoc(loc);
}

namespace {

const char *const Sep = "!";

// LLVM debug types measure sizes in bits, so a 10-byte item gives 80.
uint64_t bitsOf(DataDescription *item) { return item->getAllocSize() * 8; }

// An item without OCCURS counts as 1, so callers can multiply by the result without a test.
uint64_t occursCount(DataDescription *item) {
  ClauseOccurs *o = item->getOccurs();
  return o && o->getMax() > 0 ? static_cast<uint64_t>(o->getMax()) : 1;
}

// Alignment rule of elementary and union types, in bits.
uint32_t alignA(DataDescription *item) {
  // An item alignment above 4 bytes is used as it is: 8 gives 64 bits. Otherwise a group gets 64
  // and an elementary item 32.
  size_t a = item->getAlignBytes();
  if (a > 4)
    return static_cast<uint32_t>(8 * a);
  return item->isGroupItem() ? 64 : 32;
}

// Alignment rule of members and records: by the topmost ancestor.
uint32_t alignR(DataDescription *item) {
  DataDescription *root = item->getRootDesc() ? item->getRootDesc() : item;
  // Only a root alignment above 4 bytes changes the result: 16 gives 128 bits, while 4 or less
  // gives 64.
  size_t a = root->getAlignBytes();
  return a > 4 ? static_cast<uint32_t>(8 * a) : 64;
}

std::string nameOf(DataDescription *item) {
  return item->getDataName() ? item->getDataName()->getWordData() : "FILLER";
}

unsigned lineOf(DataDescription *item) { return item->getBeginLineNo(); }

bool isLinkage(DataDescription *item) {
  return item->getStorageType() == STORAGE_LINKAGE;
}

// The sign code of a numeric DISPLAY item.
const char *signCode(DataDescription *item) {
  // A SIGN clause decides alone, without a look at the picture. Leading gives 2, or 4 when
  // separate; trailing gives 3, or 5 when separate. With no clause a signed picture counts as
  // trailing, and an unsigned one gives 1.
  if (ClauseSign *s = item->getSign()) {
    if (s->isLeading())
      return s->isSeperate() ? "4" : "2";
    return s->isSeperate() ? "5" : "3";
  }
  return item->getPicture() && item->getPicture()->isSigned() ? "3" : "1";
}

} // namespace

// Packs an item's COBOL attributes into the type name: usage, picture, digits and scale or size,
// sign, and a linkage flag, joined by Sep. A COMP-3 item outside linkage with picture text
// S9(5)V99, 7 digits and scale 2 becomes COMP3!S9(5)V99!7!2!0!0. The DWARF encoding is returned
// through `encoding`, which may be null.
std::string QmcobDebugInfo::elemTypeName(DataDescription *item,
                                         unsigned *encoding) {
  ClausePicture *pic = item->getPicture();
  std::string picText =
      pic && pic->getCharStringWord() ? pic->getCharStringWord()->getWordData()
                                      : "";
  // Without a picture this is the separator alone: two empty fields, so the later fields keep
  // their positions.
  std::string digits = pic ? std::to_string(pic->getDigitNum()) + Sep +
                                 std::to_string(pic->getScale())
                           : std::string(Sep);
  // Takes the place of digits and scale for character data: 10 bytes give 10!0.
  std::string size = std::to_string(item->getAllocSize()) + Sep + "0";
  bool isSigned = pic && pic->isSigned();
  std::string link = isLinkage(item) ? "1" : "0";
  std::string u, p, d, sfield;
  unsigned enc = 0;
  UsageType usage = item->getUsageType();
  // An item with no USAGE clause is DISPLAY, the COBOL default.
  if (usage == USAGE_NONE)
    usage = USAGE_DISPLAY;
  switch (usage) {
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP4:
    // The sign part holds two fields here, so a BINARY name is one field longer than a COMP5 name:
    // BINARY!9(4)!4!0!0!1!0.
    u = "BINARY", p = picText, d = digits, sfield = std::string("0") + Sep + "1";
    enc = isSigned ? dwarf::DW_ATE_signed_fixed : dwarf::DW_ATE_unsigned_fixed;
    break;
  case USAGE_COMP1:
  case USAGE_COMP2:
    u = usage == USAGE_COMP1 ? "COMP1" : "COMP2", p = "NULL";
    d = std::string("0") + Sep + "0", sfield = "0";
    enc = dwarf::DW_ATE_float;
    break;
  case USAGE_COMP3:
  case USAGE_PACKED_DECIMAL:
    u = "COMP3", p = picText, d = digits, sfield = "0";
    enc = dwarf::DW_ATE_packed_decimal;
    break;
  case USAGE_COMP5:
    u = "COMP5", p = picText, d = digits, sfield = "0";
    enc = isSigned ? dwarf::DW_ATE_signed_fixed : dwarf::DW_ATE_unsigned_fixed;
    break;
  case USAGE_DISPLAY:
    u = "DISPLAY", p = picText;
    // Only numeric DISPLAY items carry digits, scale and a sign code. The other categories give
    // their byte size instead.
    switch (item->getDataCategory()) {
    case DC_ALPHABETIC:
    case DC_ALPHANUMERIC:
      d = size, sfield = "0", enc = dwarf::DW_ATE_unsigned_char;
      break;
    case DC_NUMERIC:
      d = digits, sfield = signCode(item), enc = dwarf::DW_ATE_numeric_string;
      break;
    default:
      d = size, sfield = "0", enc = dwarf::DW_ATE_edited;
      break;
    }
    break;
  case USAGE_DISPLAY1:
    u = "DISPLAY1", p = picText, d = size, sfield = "0";
    enc = dwarf::DW_ATE_UTF;
    break;
  case USAGE_INDEX:
    u = "INDEX", p = "NULL", d = std::string("0") + Sep + "0", sfield = "0";
    enc = dwarf::DW_ATE_unsigned;
    break;
  case USAGE_POINTER:
  case USAGE_PROC_POINTER:
  case USAGE_FUNC_POINTER:
    u = "POINTER", p = "NULL", d = std::string("0") + Sep + "0", sfield = "0";
    enc = dwarf::DW_ATE_address;
    // Pointers report 0 even in linkage storage.
    link = "0";
    break;
  // An unlisted usage leaves the text fields empty and the encoding 0, for which
  // createDITypeElemEach substitutes plain bytes.
  default:
    break;
  }
  if (encoding)
    *encoding = enc;
  return u + Sep + p + Sep + d + Sep + sfield + Sep + link;
}

// Only a group advances `offset`; an elementary item leaves it alone. createDITypeGroupMember
// depends on this difference.
DIType *QmcobDebugInfo::createDIType(DataDescription *item,
                                     unsigned long &offset) {
  if (item->isGroupItem())
    return createDITypeGroup(item, offset);
  return createDITypeElem(item);
}

DIType *QmcobDebugInfo::createDITypeElem(DataDescription *item) {
  if (item->getOccurs())
    return createDITypeElemOccurs(item);
  return createDITypeElemEach(item);
}

DIType *QmcobDebugInfo::createDITypeElemEach(DataDescription *item) {
  unsigned enc = 0;
  std::string name = elemTypeName(item, &enc);
  // A basic type must have an encoding for the verifier: an item without
  // one is described as plain bytes.
  DIType *ty = Builder->createBasicType(name, bitsOf(item),
                                        enc ? enc : dwarf::DW_ATE_unsigned_char);
  // A top-level linkage item is described as a 64-bit pointer to its data. Items below it belong
  // to the data pointed to and need no pointer of their own.
  if (isLinkage(item) && !item->getParent())
    ty = Builder->createPointerType(ty, 64, 64, llvm::None, name);
  return ty;
}

DIType *QmcobDebugInfo::createDITypeElemOccurs(DataDescription *item) {
  DIType *elem = createDITypeElemEach(item);
  // COBOL subscripts start at 1, so OCCURS 12 gives a lower bound of 1 and a count of 12.
  llvm::Metadata *range = Builder->getOrCreateSubrange(
      1, static_cast<int64_t>(occursCount(item)));
  return Builder->createArrayType(bitsOf(item), alignR(item), elem,
                                  Builder->getOrCreateArray({range}));
}

DIType *QmcobDebugInfo::createDITypeGroupMember(DataDescription *child,
                                                unsigned long &o) {
  auto *file = cast<DIFile>(FileNode);
  uint64_t s = bitsOf(child) * (child->getOccurs() ? occursCount(child) : 1);
  // The position is saved first because a group child advances `o` inside createDIType.
  unsigned long at = o;
  DIType *ty = createDIType(child, o);
  // An elementary child has not moved `o` yet. Starting from 0, a 4-byte item sits at bit 0 and
  // moves `o` to 32; a 2-byte item with OCCURS 3 then sits at 32 and moves it to 80.
  if (!child->isGroupItem())
    o += s;
  return Builder->createMemberType(file, nameOf(child), file, lineOf(child), s,
                                   alignR(child), at, DINode::FlagZero, ty);
}

// The members of a group's record: one per child, advancing `o`; children
// that redefine another and RENAMES entries have none. In a group without
// OCCURS (`unions`) a child that others redefine is a union member.
std::vector<llvm::Metadata *>
QmcobDebugInfo::groupMembers(DataDescription *item, unsigned long &o,
                             unsigned long offset, bool unions) {
  auto *file = cast<DIFile>(FileNode);
  std::vector<llvm::Metadata *> members;
  for (DataDescListIt it = item->getChildrenBegin(), e = item->getChildrenEnd();
       it != e; ++it) {
    DataDescription *child = *it;
    // Both only give another view of storage that is already counted, so adding them would push
    // the following members too far.
    if (child->isRedefineSubject() || child->getRenames())
      continue;
    if (unions && child->isRedefineObject()) {
      // This call moves `o` past the largest view of the shared storage, so the next child starts
      // after all of them.
      DIType *u = createDITypeRedefines(child, o);
      members.push_back(Builder->createMemberType(
          file, nameOf(child), file, 0, bitsOf(item), alignR(item), offset,
          DINode::FlagZero, u));
      continue;
    }
    members.push_back(createDITypeGroupMember(child, o));
  }
  return members;
}

DIType *QmcobDebugInfo::createDITypeGroup(DataDescription *item,
                                          unsigned long &offset) {
  if (item->getOccurs())
    return createDITypeGroupOccurs(item, offset);
  auto *file = cast<DIFile>(FileNode);
  // Positions inside a record count from its own start, so each group begins again at 0.
  unsigned long o = 0;
  std::vector<llvm::Metadata *> members = groupMembers(item, o, offset, true);
  DIType *ty = Builder->createStructType(
      file, nameOf(item), file, lineOf(item), bitsOf(item), alignR(item),
      DINode::FlagZero, nullptr, Builder->getOrCreateArray(members));
  // Passes the group's length in bits to the caller, which places the next member after it.
  offset += o;
  if (isLinkage(item) && !item->getParent())
    ty = Builder->createPointerType(ty, 64, 64, llvm::None, nameOf(item));
  return ty;
}

DIType *QmcobDebugInfo::createDITypeGroupOccurs(DataDescription *item,
                                                unsigned long &offset) {
  auto *file = cast<DIFile>(FileNode);
  unsigned long o = 0;
  std::vector<llvm::Metadata *> members = groupMembers(item, o, offset, false);
  size_t own = item->getAlignBytes();
  uint32_t a = static_cast<uint32_t>(own > 4 ? own : (item->isGroupItem() ? 8 : 4));
  DIType *rec = Builder->createStructType(
      file, nameOf(item), file, lineOf(item), bitsOf(item), a,
      DINode::FlagZero, nullptr, Builder->getOrCreateArray(members));
  llvm::Metadata *range = Builder->getOrCreateSubrange(
      1, static_cast<int64_t>(occursCount(item)));
  // `o` covers one occurrence, so the table takes that many bits times the count: a 10-byte group
  // with OCCURS 5 adds 400.
  offset += occursCount(item) * o;
  return Builder->createArrayType(bitsOf(item), a, rec,
                                  Builder->getOrCreateArray({range}));
}

// Builds a union of an item and the items that redefine it. The caller's offset moves once, by the
// largest of them, since they share the same storage.
DIType *QmcobDebugInfo::createDITypeRedefines(DataDescription *item,
                                              unsigned long &offset) {
  auto *file = cast<DIFile>(FileNode);
  // For an 8-byte item redefined by one of 12 bytes and one of 4, the result is 96 bits.
  uint64_t largest = bitsOf(item);
  for (DataDescListIt it = item->getRedefineSubjectBegin(),
                      e = item->getRedefineSubjectEnd();
       it != e; ++it)
    largest = std::max<uint64_t>(largest, bitsOf(*it));
  uint32_t a = alignA(item);
  std::vector<llvm::Metadata *> members;
  unsigned long o = 0;
  DIType *own = createDIType(item, o);
  members.push_back(Builder->createMemberType(file, nameOf(item), file,
                                              lineOf(item), largest, a, offset,
                                              DINode::FlagZero, own));
  for (DataDescListIt it = item->getRedefineSubjectBegin(),
                      e = item->getRedefineSubjectEnd();
       it != e; ++it) {
    // `o` is scratch space here: what each view adds is dropped, because views overlap and do not
    // follow one another.
    o = 0;
    DIType *ty = createDIType(*it, o);
    members.push_back(Builder->createMemberType(file, nameOf(*it), file,
                                                lineOf(*it), bitsOf(*it), a,
                                                offset, DINode::FlagZero, ty));
  }
  offset += largest;
  return Builder->createUnionType(file, "", file, lineOf(item), largest, a,
                                  DINode::FlagZero,
                                  Builder->getOrCreateArray(members));
}

// Needs the file node, so createDebugInfoFile must have run; otherwise the item goes undescribed.
void QmcobDebugInfo::createDebugInfoVariable(DataDescription *item,
                                             GlobalVariable *g) {
  if (!item || !g || !FileNode)
    return;
  auto *file = cast<DIFile>(FileNode);
  unsigned long offset = 0;
  // A redefined item is described as a union, so its other views are reachable through the same
  // global. `offset` only satisfies the interface and is not read afterwards.
  DIType *ty = item->isRedefineObject() ? createDITypeRedefines(item, offset)
                                        : createDIType(item, offset);
  auto *expr = Builder->createGlobalVariableExpression(
      file, nameOf(item), nameOf(item), file, lineOf(item), ty,
      g->hasLocalLinkage());
  g->addDebugInfo(expr);
}

// For an item reached through `slot` inside the current function. FunctionNode must already
// describe that function.
void QmcobDebugInfo::createDebugInfoLocalVariable(DataDescription *item,
                                                  Value *slot) {
  if (!item || !slot || !FunctionNode)
    return;
  auto *file = cast<DIFile>(FileNode);
  unsigned long offset = 0;
  DIType *ty = item->isRedefineObject() ? createDITypeRedefines(item, offset)
                                        : createDIType(item, offset);
  // The scope is the program's subprogram: the verifier wants a local
  // variable inside the function that declares it.
  auto *scope = cast<DISubprogram>(FunctionNode);
  DILocalVariable *var = Builder->createAutoVariable(
      scope, nameOf(item), file, lineOf(item), ty, false);
  // The location names the line that declares the item, with the subprogram as its scope.
  DILocation *loc = DILocation::get(getCtx(), lineOf(item), 0, scope);
  // The declare goes to the end of the current block, so a block must be open when this is called.
  Builder->insertDeclare(slot, var, Builder->createExpression(), loc,
                         currentBlock());
}

void QmcobDebugInfo::finalizeDebugInfo() {
  Module &m = *getTop()->getModule();
  // The two behaviours take effect when modules are linked: differing DWARF versions give a
  // warning, differing metadata versions an error.
  m.addModuleFlag(Module::Warning, "Dwarf Version", 4);
  m.addModuleFlag(Module::Error, "Debug Info Version", DEBUG_METADATA_VERSION);
  NamedMDNode *ident = m.getOrInsertNamedMetadata("llvm.ident");
  ident->addOperand(MDNode::get(getCtx(), {MDString::get(getCtx(), Ident)}));
  // Must come last: it resolves the builder's temporary nodes and completes the compile unit's
  // lists, so anything described later would be left out.
  Builder->finalize();
}

// The hooks through which the rest of the code generator reaches the debug
// information; without -g they do nothing.

void CGDecl::initDebugInfo() {
  if (!isDebugOn())
    return;
  // The constructor reads the module, so that must exist by now. The object is published through
  // setDebugInfo only after its compile unit and file are in place.
  auto *info = new QmcobDebugInfo();
  info->createDebugInfoCompileUnit();
  info->createDebugInfoFile();
  getTop()->setDebugInfo(info);
}

void CGDecl::emitDebugFunction(Function *fn) {
  if (!isDebugOn())
    return;
  // With no debug object set, the call does nothing, as in the hooks below.
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->createDebugInfoFunction(fn);
}

void CGDecl::createDebugVariable(DataDescription *item, GlobalVariable *g) {
  if (!isDebugOn())
    return;
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->createDebugInfoVariable(item, g);
}

void CGDecl::createDebugLocalVariable(DataDescription *item, Value *slot) {
  if (!isDebugOn())
    return;
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->createDebugInfoLocalVariable(item, slot);
}

// To be called once, after all functions and variables have been described. The debug object is
// not deleted here.
void CGDecl::finiDebugInfo() {
  if (!isDebugOn())
    return;
  if (QmcobDebugInfo *info = getTop()->getDebugInfo())
    info->finalizeDebugInfo();
}

} // namespace qmcob
