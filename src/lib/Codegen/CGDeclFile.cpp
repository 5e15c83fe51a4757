// Storage of files and reports: the record storage, the file control block
// and key definition block, the LINAGE counters, and a report's group
// storage, counters, INITIATE marker and report control record.
#include "Codegen/CGDecl.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGEmit.h"
#include "Codegen/FileVariables.h"
#include "Codegen/ReportVariables.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Module.h"

#include <algorithm>
#include <vector>

using namespace llvm;

namespace qmcob {

namespace {

// An object of `file`'s storage: private to the program, or for an
// EXTERNAL file one object for every program that describes the file, in
// this module and in every other: one weak symbol, made by the first of
// them, which the file connector's state lives in.
GlobalVariable *fileObject(FileDescription *file, Type *ty, Constant *init,
                           const std::string &name, unsigned align) {
  if (!file || !file->getExternal())
    return createGlobal(ty, GlobalValue::PrivateLinkage, init, name, align);
  GlobalVariable *g = getTop()->getModule()->getNamedGlobal(name);
  if (!g)
    return createGlobal(ty, externalLinkage(init), init, name, align);
  if (g->getValueType() != ty)
    codegenSourceError(file, "the EXTERNAL file " +
                                 file->getFileName()->getWordData() +
                                 " is described otherwise in another program");
  return g;
}

// A zero-initialised integer counter of `bits` bits, alignment 4, of the
// storage of `file` (a report's when null).
GlobalVariable *counter(unsigned bits, const std::string &name,
                        FileDescription *file = nullptr) {
  Type *ty = IntegerType::get(getCtx(), bits);
  return fileObject(file, ty, ConstantInt::get(ty, 0), name,
                    bits > 32 ? 8 : 4);
}

// The bytes the record area of a file needs: its largest record or the
// RECORD clause's size, whichever is larger (the control block and the fill
// at OPEN use the latter).
size_t recordAreaSize(FileDescription &file) {
  size_t area = static_cast<size_t>(std::max(file.getMaxRecordSize(), 0));
  for (DataDescListIt it = file.getDataRecordDescBegin(),
                      end = file.getDataRecordDescEnd();
       it != end; ++it)
    area = std::max(area, (*it)->getAllocSize());
  return area;
}

// The files that share one record area with `file` through a SAME RECORD
// AREA clause of its program, `file` among them; empty when none does.
std::vector<FileDescription *> sameRecordArea(FileDescription &file) {
  SourceUnit *unit = getTop()->getCurrentSourceUnit();
  EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
  InputOutputSection *io = env ? env->getInputOutputSection() : nullptr;
  if (!io || !io->getIOControlListSize())
    return {};
  for (ParaIOControlListIt it = io->getIOControlListBegin(),
                           end = io->getIOControlListEnd();
       it != end; ++it) {
    ClauseSame *same = *it ? (*it)->getSame() : nullptr;
    if (!same || !same->getFileNameListSize())
      continue;
    std::vector<FileDescription *> files;
    bool named = false;
    for (IdentListIt f = same->getFileNameListBegin(),
                     fe = same->getFileNameListEnd();
         f != fe; ++f) {
      auto *id = dyn_cast_or_null<FileIdentifierExpression>(*f);
      FileDescription *fd = id ? id->getFileDescription() : nullptr;
      if (!fd)
        continue;
      files.push_back(fd);
      named |= fd == &file;
    }
    if (named)
      return files;
  }
  return {};
}

} // namespace

void CGDecl::emitFileDeclVar(FileDescription &file) {
  // Files named in one SAME RECORD AREA clause share the area of the first
  // of them that is declared, sized for the largest.
  std::vector<FileDescription *> group = sameRecordArea(file);
  size_t area = recordAreaSize(file);
  for (FileDescription *other : group) {
    if (other == &file || !other->getRecordValue())
      continue;
    DataDescription *first = file.getRecordDescSize()
                                 ? *file.getDataRecordDescBegin()
                                 : nullptr;
    Type *ty = first ? getType(*first) : nullptr;
    auto *shared = dyn_cast<Constant>(other->getRecordValue());
    if (ty && shared) {
      Value *v = ConstantExpr::getBitCast(shared, ty->getPointerTo());
      first->setItemValue(v);
      emitFcdWithKeyInfo(&file, v);
      emitFileDescription(&file);
      return;
    }
  }
  for (FileDescription *other : group)
    area = std::max(area, recordAreaSize(*other));
  // The record area of an EXTERNAL file is shared like its control block
  // (the item storage sees to it).
  Value *record = nullptr;
  for (DataDescListIt it = file.getDataRecordDescBegin(),
                      end = file.getDataRecordDescEnd();
       it != end; ++it) {
    Value *v = emitGlobalDeclVar(**it, record ? 0 : area);
    if (!record)
      record = v;
  }
  emitFcdWithKeyInfo(&file, record);
  emitFileDescription(&file);
}

void CGDecl::emitFcdWithKeyInfo(FileDescription *file, Value *recordValue) {
  if (!file)
    return;
  QM_ASSERT(getTop()->getModule(), "module && \"llvm::Module is NULL\"");
  file->setRecordValue(recordValue);
  // Programs of one source may each have a file of this name: each gets
  // storage of its own, unless the file is EXTERNAL and so shared.
  std::string base = file->getFileName()->getWordData();
  std::string name = base;
  Module *m = getTop()->getModule();
  if (file->getExternal())
    name = externalFileName(file);
  for (int n = 2; !file->getExternal() && m->getNamedGlobal(name + ".qmcob_fcd");
       ++n)
    name = base + "#" + std::to_string(n);
  file->setStorageName(name);
  StructType *ty = QmcobFcd::getType();
  fileObject(file, ty, QmcobFcd::getFcdInitConstant(file, ty),
             name + ".qmcob_fcd", 1);
  ParaFileControl *fc = file->getFileControl();
  if (!fc || !fc->getRecordKey())
    return;
  ArrayType *keyTy = ArrayType::get(
      Type::getInt8Ty(getCtx()),
      static_cast<uint64_t>(QmcobFcdKeyDefinitionBlock::getKeyDefStorageSize(file)));
  fileObject(file, keyTy, ConstantAggregateZero::get(keyTy),
             name + ".qmcob_keyinfo", 1);
  if (file->getExternal())
    noteExternalStorage(name + ".qmcob_keyinfo", base, ExternalKind::FileKeys);
}

void CGDecl::emitFileDescription(FileDescription *file) {
  file->setQmcobFcd(QmcobFcd::create(file));
  std::string name = fileStorageName(file);
  for (const char *prefix :
       {"_linage_count_", "_linage_page_body_", "_linage_top_margin_",
        "_linage_bottom_margin_", "_linage_footing_line_",
        "_linage_line_"})
    counter(64, prefix + name, file);
}

void CGDecl::emitReportDeclVar(ReportDescription &report) {
  if (report.getRecordListSize())
    for (auto it = report.getRecordListBegin(), end = report.getRecordListEnd();
         it != end; ++it)
      if ((*it)->getAllocSize() != 0)
        emitGlobalDeclVar(**it);
  emitReportDescription(&report);
}

void CGDecl::emitReportDescription(ReportDescription *report) {
  QM_ASSERT(getTop()->getModule(), "module && \"llvm::Module is NULL\"");
  std::string name = report->getReportName()->getWordData();
  Type *i32 = Type::getInt32Ty(getCtx());
  GlobalVariable *lines = counter(32, "_line_count_" + name);
  if (DataDescription *item = report->getLineCount()) {
    item->setItemValue(lines);
    item->setItemElemType(i32);
  }
  report->setLineCountValue(lines);
  GlobalVariable *pages = counter(32, "_page_count_" + name);
  if (DataDescription *item = report->getPageCount()) {
    item->setItemValue(pages);
    item->setItemElemType(i32);
  }
  report->setPageCountValue(pages);
  report->setFirstVar(counter(32, "_first_var_" + name));

  // The report control record: the numbers in its initial value, every
  // address stored here in the entry code.
  auto *rcd = new QmcobRcd();
  GlobalVariable *record =
      createGlobal(QmcobRcd::getType(), GlobalValue::PrivateLinkage,
                   QmcobRcd::getRcdInitConstant(report), name + ".qmcob_rcd", 8);
  rcd->setRcdPtr(record);
  rcd->create(report, record);
  report->setQmcobRcd(rcd);
}

} // namespace qmcob
