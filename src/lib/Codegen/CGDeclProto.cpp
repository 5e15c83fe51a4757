// The functions of the programs of a module: the program function (or
// "main"), the inner and outer functions of a program with entry points,
// the entry points named after the source file and the output module, and
// the CANCEL function's prototype.
#include "Codegen/CGDecl.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/TopLevel.h"
#include "CGDeclUtil.h"
#include "Codegen/CGEmit.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Intrinsics.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

const char *const InnerSuffix = "_qmcob_inner";

DataDescription *itemOf(DataIdentifierExpression *e) {
  return e ? e->getDataDescription() : nullptr;
}

// The base name of a path: its last component, cut before the first ".".
std::string baseNameOf(std::string path) {
  size_t slash = path.rfind('/');
  if (slash != std::string::npos)
    path = path.substr(slash + 1);
  size_t dot = path.find('.');
  if (dot != std::string::npos)
    path = path.substr(0, dot);
  return path;
}

// An entry point of the program under `name` when it differs from the
// program name; it reads the program's own USING list and has no entry
// block, so it runs the program from its start.
void addNamedEntry(CFGFunc &func, const std::string &name) {
  if (name.empty() || name == func.getName())
    return;
  auto *entry = new CFGEntry(name, func.getName(),
                             static_cast<int>(func.getEntryListSize()) + 1);
  entry->setReturning(func.getReturning());
  if (func.getParamListSize())
    entry->insertParams(func.getParamListBegin(), func.getParamListEnd());
  entry->setFunc(&func);
  func.addEntry(entry);
}

// A module function under `name`. A module global of local linkage that
// already holds the name (a data item named like the program) gives it up,
// so the exported symbol stays the program's name.
Function *createFunction(FunctionType *ty, const std::string &name) {
  Module *m = getTop()->getModule();
  if (GlobalValue *taken = m->getNamedValue(name))
    if (!isa<Function>(taken) && taken->hasLocalLinkage())
      taken->setName(name + ".item");
  return Function::Create(ty, GlobalValue::ExternalLinkage, name, m);
}

// A program or ENTRY name that dynamic CALL may reach is marked by an
// exported byte "qmcob_program_" + name, so that the runtime tells the
// entries of COBOL programs from any other symbol of the process.
void markCallable(const std::string &name) {
  Module *m = getTop()->getModule();
  std::string marker = "qmcob_program_" + name;
  if (m->getNamedValue(marker))
    return;
  Type *i8 = Type::getInt8Ty(getCtx());
  new GlobalVariable(*m, i8, true, GlobalValue::ExternalLinkage,
                     ConstantInt::get(i8, 0), marker);
}

// A list of USING parameters as a std::list (null for none).
std::list<Parameter *> paramsOf(ParamListIt first, ParamListIt last) {
  return std::list<Parameter *>(first, last);
}

// A BY VALUE argument travels to the inner function as the address of a
// copy in the outer function's frame, in the item's own byte order, since
// the inner function reads every variable argument as an 8-byte address.
Value *byValueCopy(llvm::Argument &arg, DataDescription &item, BasicBlock *bb) {
  Type *ty = arg.getType();
  auto *slot = new AllocaInst(ty, 0, nullptr, Align(8),
                              dataNameOf(item) + ".addr", bb);
  Value *v = &arg;
  UsageType u = usageOf(item);
  if ((u == USAGE_BINARY || u == USAGE_COMP || u == USAGE_COMP4) &&
      ty->isIntegerTy() && ty->getIntegerBitWidth() >= 16) {
    Function *bswap = Intrinsic::getDeclaration(getTop()->getModule(),
                                                Intrinsic::bswap, {ty});
    v = CallInst::Create(bswap->getFunctionType(), bswap, {v}, "", bb);
  }
  new StoreInst(v, slot, false, Align(8), bb);
  return new BitCastInst(slot, i8PtrTy(), "", bb);
}

// The outer function `name` that forwards its arguments, after `entryNo`,
// to the inner function of `procName`.
void emitForwarder(const std::string &name, const std::string &procName,
                   int entryNo, Returning *returning,
                   std::list<Parameter *> &params) {
  CGDecl decl;
  Function *outer = decl.emitFuncProtoTyShared(name, returning, &params, false);
  Function *inner = dyn_cast_or_null<Function>(
      getTop()->lookupSymbol(procName + InnerSuffix, true, nullptr));
  QM_ASSERT(inner, "Cannot find inner function");
  BasicBlock *bb = BasicBlock::Create(getCtx(), "entry", outer);
  std::vector<Value *> args{constI32(entryNo)};
  auto p = params.begin();
  for (llvm::Argument &a : outer->args()) {
    Parameter *param = p != params.end() ? *p++ : nullptr;
    Value *v = &a;
    if (param && param->getType() == PARAM_BY_VALUE)
      v = byValueCopy(a, *itemOf(param->getExpr()), bb);
    // A parameter the CALL did not pass has no storage.
    if (v->getType()->isPointerTy())
      v = decl.emitPassedParameter(outer, a.getArgNo(), v, bb);
    args.push_back(v);
  }
  // The inner and outer functions share the program's result type; an entry
  // point with a RETURNING phrase of its own converts the program's result.
  Value *rc = CallInst::Create(inner->getFunctionType(), inner, args, "", bb);
  Type *rt = outer->getReturnType();
  if (rc->getType() != rt) {
    if (rc->getType()->isIntegerTy() && rt->isIntegerTy())
      rc = CastInst::CreateIntegerCast(rc, rt, true, "", bb);
    else
      rc = UndefValue::get(rt);
  }
  ReturnInst::Create(getCtx(), rc, bb);
}

} // namespace

Type *CGDecl::getReturnType(Returning *returning) {
  DataDescription *item = returning ? itemOf(returning->getReturnItem()) : nullptr;
  if (!item)
    return Type::getInt64Ty(getCtx());
  item->setIsReturning(true);
  Type *ty = getType(*item);
  UsageType u = usageOf(*item);
  if (u == USAGE_DISPLAY || static_cast<unsigned>(u) == 12)
    return PointerType::getUnqual(ty);
  return ty;
}

Function *CGDecl::emitFuncProtoTy(CFGFunc &func, bool createMain,
                                  bool isFirst) {
  if (createMain && func.getEntryListSize()) {
    // The outermost program is entered by the system alone.
    if (const Node *where = func.getSourceUnit())
      codegenSourceError(where, ERR_4109, func.getName());
    else
      codegenInternalError("a main program with ENTRY points");
    return nullptr;
  }
  Function *fn = nullptr;
  if (createMain) {
    fn = emitFuncProtoTyMain(func);
    // The main program's name is marked too, though no CALL reaches it:
    // the driver refuses another source that defines a program of the
    // name, which a CALL would reach in its place.
    markCallable(func.getName());
  } else {
    std::string name = func.getName();
    if (isFirst) {
      addFileNameEntry(func);
      addOutputNameEntry(func);
    }
    bool inner = func.getEntryListSize() != 0;
    if (inner)
      name += InnerSuffix;
    std::list<Parameter *> params =
        paramsOf(func.getParamListBegin(), func.getParamListEnd());
    fn = emitFuncProtoTyShared(name, func.getReturning(), &params, inner);
    if (inner)
      emitFuncOuter(func);
    // A contained program is called only by the programs of its source that
    // can see it; dynamic CALL must not find it among the process's symbols.
    SourceUnit *unit = func.getSourceUnit();
    // Nor is it marked: two sources may each contain a program of one name.
    if (unit && unit->isNested()) {
      Module *m = getTop()->getModule();
      fn->setLinkage(GlobalValue::InternalLinkage);
      if (Function *outer = m->getFunction(func.getName()))
        outer->setLinkage(GlobalValue::InternalLinkage);
      for (const std::string &marked : {fn->getName().str(), func.getName()})
        if (GlobalVariable *marker =
                m->getNamedGlobal("qmcob_program_" + marked))
          marker->eraseFromParent();
    }
  }
  func.setLLVMFunction(fn);
  return fn;
}

// A main program with USING items takes the command line, from which the
// runtime makes their storage.
Function *CGDecl::emitFuncProtoTyMain(CFGFunc &func) {
  Type *i64 = Type::getInt64Ty(getCtx());
  if (func.getParamListBegin() == func.getParamListEnd())
    return createFunction(FunctionType::get(i64, false), "main");
  Type *argv = PointerType::getUnqual(i8PtrTy());
  Function *fn = createFunction(
      FunctionType::get(i64, {Type::getInt32Ty(getCtx()), argv}, false),
      "main");
  fn->getArg(0)->setName("argc");
  fn->getArg(1)->setName("argv");
  return fn;
}

Function *CGDecl::emitFuncProtoTyShared(const std::string &name,
                                        Returning *returning,
                                        std::list<Parameter *> *params,
                                        bool inner) {
  Type *result = getReturnType(returning);
  if (inner) {
    FunctionType *ty =
        FunctionType::get(result, {Type::getInt32Ty(getCtx())}, true);
    Function *fn = createFunction(ty, name);
    fn->addFnAttr(Attribute::NoUnwind);
    fn->getArg(0)->setName("qmcob_entryno");
    return fn;
  }
  std::vector<Type *> types;
  std::vector<std::string> names;
  if (params) {
    for (Parameter *p : *params) {
      DataDescription *item = itemOf(p->getExpr());
      if (!item) {
        codegenInternalError("a USING item of " + name + " is not resolved");
        types.push_back(i8PtrTy());
        names.push_back("");
        continue;
      }
      if (p->getType() == PARAM_BY_VALUE) {
        item->setIsByValue(true);
        types.push_back(getType(*item));
      } else {
        types.push_back(i8PtrTy());
      }
      names.push_back(dataNameOf(*item));
    }
  }
  Function *fn = createFunction(FunctionType::get(result, types, false), name);
  markCallable(name);
  fn->addFnAttr(Attribute::NoUnwind);
  for (size_t i = 0; i < names.size(); ++i)
    fn->getArg(static_cast<unsigned>(i))->setName(names[i]);
  return fn;
}

void CGDecl::emitFuncOuter(CFGFunc &func) {
  std::list<Parameter *> params =
      paramsOf(func.getParamListBegin(), func.getParamListEnd());
  emitForwarder(func.getName(), func.getName(), 0, func.getReturning(), params);
  for (CFGEntryListIt it = func.getEntryListBegin(),
                      end = func.getEntryListEnd();
       it != end; ++it)
    emitFuncOuter(**it);
}

void CGDecl::emitFuncOuter(CFGEntry &entry) {
  std::list<Parameter *> params =
      paramsOf(entry.getParamListBegin(), entry.getParamListEnd());
  emitForwarder(entry.getName(), entry.getProcName(), entry.getEntryNo(),
                entry.getReturning(), params);
}

// A source linked into the module of another source has no entry of its
// file's name ("--no-file-entry"): only the module's own name loads it, and
// two sources of one name would define that entry twice.
void CGDecl::addFileNameEntry(CFGFunc &func) {
  if (CompileOption::getCompileOptionInstance()->isOptionNoFileEntry())
    return;
  addNamedEntry(func, baseNameOf(getTop()->getID()));
}

void CGDecl::addOutputNameEntry(CFGFunc &func) {
  if (!CompileOption::getCompileOptionInstance()->isOptionOutput())
    return;
  std::string out = getTop()->getOutputFileName();
  if (out.empty())
    return;
  addNamedEntry(func, baseNameOf(out));
}

// The CANCEL function of a program, declared on first use.
Function *CGDecl::emitFuncProtoTyCancel(CFGFunc &func) {
  if (Function *f = getTop()->getModule()->getFunction("CANCEL_" +
                                                       func.getName()))
    return f;
  // A contained program is cancelled only by the programs that can see it.
  SourceUnit *unit = func.getSourceUnit();
  return Function::Create(FunctionType::get(Type::getVoidTy(getCtx()), false),
                          unit && unit->isNested() ? GlobalValue::InternalLinkage
                                                   : GlobalValue::ExternalLinkage,
                          "CANCEL_" + func.getName(), getTop()->getModule());
}

} // namespace qmcob
