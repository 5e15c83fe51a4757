// The code generation driver: one LLVM function per program of the module,
// its entry and exit frame, the statement dispatch and the CANCEL function.
#include "Codegen/CGBuilder.h"

#include "AST/CompileOption.h"
#include "AST/Statement.h"
#include "AST/StatementControl.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "QmAssert.h"

#include "llvm/BinaryFormat/Dwarf.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DIBuilder.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

// The C library's jump buffer: "__jmp_buf_tag" of eight i64, one i32 and the
// signal mask "__sigset_t" of sixteen i64.
StructType *jmpBufTagType(Module &m) {
  LLVMContext &ctx = m.getContext();
  if (StructType *t = StructType::getTypeByName(ctx, "struct.__jmp_buf_tag"))
    return t;
  Type *i64 = Type::getInt64Ty(ctx);
  StructType *sigset = StructType::create(ctx, {ArrayType::get(i64, 16)},
                                          "struct.__sigset_t");
  return StructType::create(
      ctx, {ArrayType::get(i64, 8), Type::getInt32Ty(ctx), sigset},
      "struct.__jmp_buf_tag");
}

// The process-wide exit buffer, common linkage so every program of a process
// shares it.
GlobalVariable *exitJmpBuf(Module &m) {
  if (GlobalVariable *g = m.getGlobalVariable("qmcob_exit_jmpbuf"))
    return g;
  ArrayType *ty = ArrayType::get(jmpBufTagType(m), 1);
  auto *g = new GlobalVariable(m, ty, false, GlobalValue::CommonLinkage,
                               ConstantAggregateZero::get(ty),
                               "qmcob_exit_jmpbuf");
  g->setAlignment(Align(16));
  return g;
}

FunctionCallee setjmpFunc(Module &m) {
  LLVMContext &ctx = m.getContext();
  FunctionType *ty = FunctionType::get(
      Type::getInt32Ty(ctx), {PointerType::getUnqual(jmpBufTagType(m))}, false);
  FunctionCallee f = m.getOrInsertFunction("_setjmp", ty);
  if (auto *fn = dyn_cast<Function>(f.getCallee())) {
    fn->addFnAttr(Attribute::NoUnwind);
    fn->addFnAttr(Attribute::ReturnsTwice);
  }
  return f;
}

FunctionCallee longjmpFunc(Module &m) {
  LLVMContext &ctx = m.getContext();
  FunctionType *ty = FunctionType::get(
      Type::getVoidTy(ctx),
      {PointerType::getUnqual(jmpBufTagType(m)), Type::getInt32Ty(ctx)}, false);
  FunctionCallee f = m.getOrInsertFunction("longjmp", ty);
  if (auto *fn = dyn_cast<Function>(f.getCallee())) {
    fn->addFnAttr(Attribute::NoReturn);
    fn->addFnAttr(Attribute::NoUnwind);
  }
  return f;
}

FunctionCallee runtimeLifecycle(Module &m, const char *name, bool hasResult) {
  LLVMContext &ctx = m.getContext();
  Type *result = hasResult ? Type::getInt32Ty(ctx) : Type::getVoidTy(ctx);
  return m.getOrInsertFunction(
      name, FunctionType::get(result, {Type::getInt8PtrTy(ctx)}, false));
}

// The program's address as the runtime's i8* argument.
Value *functionAddress(IRBuilderBase &b, Function *fn) {
  return b.CreateBitCast(fn, b.getInt8PtrTy());
}

// The statement kinds with a generator, by name for the internal message.
const char *statementKindName(StatementType t) {
  switch (t) {
  case ST_GOBACK:
    return "GOBACK";
  case ST_EXIT_PROGRAM:
    return "EXIT PROGRAM";
  case ST_STOP:
    return "STOP";
  case ST_GOTO:
    return "GO TO";
  default:
    return nullptr;
  }
}

} // namespace

bool CGBuilder::Codegen(CFGModule *module) {
  QM_ASSERT(module, "NULL Reference");
  TopLevel *top = TopLevel::getTopLevelInstance("");
  top->setIsMain(CreateMain);
  bool first = true;
  for (CFGFuncListIt it = module->getFuncListBegin(),
                     end = module->getFuncListEnd();
       it != end; ++it) {
    if (!emitProgram(*it, first && CreateMain))
      return false;
    first = false;
  }
  if (CompileOption::getCompileOptionInstance()->isOptionDebug())
    emitDebugInfo(*module);
  return true;
}

// With -g: a compile unit for the source file and a subprogram for each
// program function, every instruction of it located in the source file.
void CGBuilder::emitDebugInfo(CFGModule &module) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  Module &m = *top->getModule();
  const std::string &source = top->getID();
  size_t slash = source.rfind('/');
  std::string dir = slash == std::string::npos ? "." : source.substr(0, slash);
  std::string base =
      slash == std::string::npos ? source : source.substr(slash + 1);
  DIBuilder di(m);
  DIFile *file = di.createFile(base, dir);
  di.createCompileUnit(dwarf::DW_LANG_Cobol85, file, "qmcob", false, "", 0);
  DISubroutineType *ty = di.createSubroutineType(di.getOrCreateTypeArray({}));
  for (CFGFuncListIt it = module.getFuncListBegin(),
                     end = module.getFuncListEnd();
       it != end; ++it) {
    Function *fn = (*it)->getLLVMFunction();
    if (!fn)
      continue;
    DISubprogram *sp = di.createFunction(
        file, fn->getName(), fn->getName(), file, 1, ty, 1, DINode::FlagZero,
        DISubprogram::SPFlagDefinition);
    fn->setSubprogram(sp);
    DILocation *loc = DILocation::get(m.getContext(), 1, 0, sp);
    for (BasicBlock &bb : *fn)
      for (Instruction &inst : bb)
        inst.setDebugLoc(loc);
  }
  di.finalize();
  m.addModuleFlag(Module::Warning, "Dwarf Version", 4);
  m.addModuleFlag(Module::Warning, "Debug Info Version",
                  DEBUG_METADATA_VERSION);
}

// The program function, its CANCEL function and, for the main program of an
// executable, "main".
bool CGBuilder::emitProgram(CFGFunc *func, bool isMainProgram) {
  Module &m = *TopLevel::getTopLevelInstance("")->getModule();
  LLVMContext &ctx = m.getContext();
  const std::string &name = func->getName();
  if (func->getEntryListSize() || func->getParamListSize() ||
      func->getReturning()) {
    ErrorText = "internal: program " + name +
                " has USING, RETURNING or ENTRY, which is not generated yet";
    return false;
  }
  // The program's own name is its exported symbol; an item of the same name
  // never takes it (items are not module functions).
  FunctionType *progTy = FunctionType::get(Type::getInt64Ty(ctx), false);
  Function *fn = m.getFunction(name);
  if (!fn)
    fn = Function::Create(progTy, GlobalValue::ExternalLinkage, name, m);
  fn->addFnAttr(Attribute::NoUnwind);
  func->setLLVMFunction(fn);

  IRBuilder<> b(ctx);
  BasicBlock *entry = BasicBlock::Create(ctx, "entry", fn);
  b.SetInsertPoint(entry);
  makeSetjmpForExit(b, fn);

  // The blocks of the graph in order; their statements run one after another.
  if (CFGGraph *body = func->getBody()) {
    for (CFGBlockListIt bi = body->getBlockListBegin(),
                        be = body->getBlockListEnd();
         bi != be; ++bi) {
      for (CFGElemListIt ei = (*bi)->getElemListBegin(),
                         ee = (*bi)->getElemListEnd();
           ei != ee; ++ei) {
        CFGElem *elem = *ei;
        if (elem->getElemType() == CFGElem::ELEM_DATA_DECL)
          continue;
        if (elem->getElemType() != CFGElem::ELEM_STMT) {
          ErrorText = "internal: file and report declarations are not "
                      "generated yet";
          return false;
        }
        if (!emitStatement(b, fn, elem->getStatement()))
          return false;
      }
    }
  }
  // Falling off the end of the procedure division returns like GOBACK.
  emitGoback(b, fn);

  // CANCEL_<program>: called through its own type, void ().
  Function *cancel = Function::Create(FunctionType::get(b.getVoidTy(), false),
                                      GlobalValue::ExternalLinkage,
                                      "CANCEL_" + name, m);
  b.SetInsertPoint(BasicBlock::Create(ctx, "entry", cancel));
  b.CreateRetVoid();

  if (isMainProgram)
    emitMain(fn);
  return true;
}

// Tells the runtime the program starts; in the main program of the process
// a _setjmp on the exit buffer turns STOP RUN into the program's return.
void CGBuilder::makeSetjmpForExit(IRBuilderBase &b, Function *fn) {
  Module &m = *fn->getParent();
  LLVMContext &ctx = m.getContext();
  GlobalVariable *buf = exitJmpBuf(m);
  FunctionCallee setjmp = setjmpFunc(m);
  longjmpFunc(m);
  Value *isMain = b.CreateCall(runtimeLifecycle(m, "qmcob_initialize", true),
                               {functionAddress(b, fn)});
  BasicBlock *mainThen = BasicBlock::Create(ctx, "qmdummy_ismain_then", fn);
  BasicBlock *jumpThen = BasicBlock::Create(ctx, "qmdummy_exit_setjmp_then", fn);
  BasicBlock *normal = BasicBlock::Create(ctx, "qmdummy_setjmp_return", fn);
  BasicBlock *abend = BasicBlock::Create(ctx, "qmdummy_setjmp_abend", fn);
  BasicBlock *mainEnd = BasicBlock::Create(ctx, "qmdummy_ismain_end", fn);
  b.CreateCondBr(b.CreateICmpEQ(isMain, b.getInt32(1)), mainThen, mainEnd);

  b.SetInsertPoint(mainThen);
  Value *tag = b.CreateInBoundsGEP(buf->getValueType(), buf,
                                   {b.getInt32(0), b.getInt32(0)});
  Value *jumped = b.CreateCall(setjmp, {tag});
  b.CreateCondBr(b.CreateICmpNE(jumped, b.getInt32(0)), jumpThen, mainEnd);

  b.SetInsertPoint(jumpThen);
  b.CreateCondBr(b.CreateICmpEQ(jumped, b.getInt32(1)), normal, abend);

  b.SetInsertPoint(normal);
  emitGoback(b, fn);

  b.SetInsertPoint(abend);
  b.CreateCall(runtimeLifecycle(m, "qmcob_finalize", false),
               {functionAddress(b, fn)});
  b.CreateRet(ConstantInt::get(fn->getReturnType(), 255));

  b.SetInsertPoint(mainEnd);
}

// GOBACK and EXIT PROGRAM: finalize and return the program's result. Code
// after it in the same block is unreachable and goes to a fresh block.
void CGBuilder::emitGoback(IRBuilderBase &b, Function *fn) {
  b.CreateCall(runtimeLifecycle(*fn->getParent(), "qmcob_finalize", false),
               {functionAddress(b, fn)});
  b.CreateRet(ConstantInt::get(fn->getReturnType(), 0));
}

// STOP RUN: finalize, then jump to the main program's exit frame with 1.
void CGBuilder::emitStopRun(IRBuilderBase &b, Function *fn) {
  Module &m = *fn->getParent();
  b.CreateCall(runtimeLifecycle(m, "qmcob_finalize", false),
               {functionAddress(b, fn)});
  GlobalVariable *buf = exitJmpBuf(m);
  Value *tag = b.CreateInBoundsGEP(buf->getValueType(), buf,
                                   {b.getInt32(0), b.getInt32(0)});
  b.CreateCall(longjmpFunc(m), {tag, b.getInt32(1)});
  b.CreateUnreachable();
}

// The statement dispatch: kinds without a generator stop the compilation.
bool CGBuilder::emitStatement(IRBuilderBase &b, Function *fn, Statement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  StatementType kind = stmt->getType();
  const char *known = statementKindName(kind);
  bool generated = true;
  switch (kind) {
  case ST_GOBACK:
  case ST_EXIT_PROGRAM:
    emitGoback(b, fn);
    break;
  case ST_STOP:
    if (static_cast<StopStatement *>(stmt)->getType() == STOP_RUN)
      emitStopRun(b, fn);
    else
      generated = false;
    break;
  default:
    generated = false;
    break;
  }
  if (!generated) {
    ErrorText = std::string("internal: no code generator for statement kind ") +
                (known ? known : std::to_string(static_cast<unsigned>(kind))) +
                (known ? " in this form" : "");
    return false;
  }
  // What follows a terminator starts a block of its own.
  b.SetInsertPoint(BasicBlock::Create(fn->getContext(), "qmdummy_after", fn));
  return true;
}

// "main" of an executable: calls the program and exits with its result.
void CGBuilder::emitMain(Function *program) {
  Module &m = *program->getParent();
  LLVMContext &ctx = m.getContext();
  Type *i32 = Type::getInt32Ty(ctx);
  FunctionType *ty = FunctionType::get(
      i32, {i32, PointerType::getUnqual(Type::getInt8PtrTy(ctx))}, false);
  Function *mainFn =
      Function::Create(ty, GlobalValue::ExternalLinkage, "main", m);
  IRBuilder<> b(BasicBlock::Create(ctx, "entry", mainFn));
  Value *rc = b.CreateCall(program->getFunctionType(), program, {});
  b.CreateRet(b.CreateTrunc(rc, i32));
}

} // namespace qmcob
