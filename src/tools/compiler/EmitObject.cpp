// The object file of a compiled module, made in the compiler's own process
// the way llc makes it from the module's bitcode ("-relocation-model=pic
// -filetype=obj", llc's defaults for everything else, and "-mc-relax-all"
// at -O0): the compile is spared llc's start-up and the bitcode's write and
// read.
//
// The functions the split left large and marked optnone get nothing from
// the optimising register allocation and machine passes, which cost there
// more than the rest of the compile: at an optimising level they are cut out
// into a module of their own, generated at -O0, and the two objects are
// joined into one by a relocatable link. What one part uses of the other's
// internal symbols is given a hidden name made from the module's first
// external function, which no other object of a link defines.
#include "EmitObject.h"

#include "QmCodegenLevel.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/Triple.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/Bitcode/BitcodeWriter.h"
#include "llvm/CodeGen/CommandFlags.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DiagnosticInfo.h"
#include "llvm/IR/DiagnosticPrinter.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Process.h"
#include "llvm/Support/Program.h"
#include "llvm/Support/TargetSelect.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"
#include "llvm/Transforms/IPO.h"
#include "llvm/Transforms/Utils/ValueMapper.h"

using namespace llvm;

namespace {

// Counts what is written to it: the size of the bitcode llc would read.
class CountingStream : public raw_ostream {
  uint64_t Count = 0;
  void write_impl(const char *, size_t Size) override { Count += Size; }
  uint64_t current_pos() const override { return Count; }

public:
  CountingStream() { SetUnbuffered(); }
};

// Prints the code generator's diagnostics as llc does and remembers an
// error, instead of the context's default of ending the process.
struct ObjectDiagnostics : DiagnosticHandler {
  bool HasError = false;
  bool handleDiagnostics(const DiagnosticInfo &DI) override {
    if (DI.getSeverity() == DS_Error)
      HasError = true;
    if (DI.getSeverity() == DS_Remark || DI.getSeverity() == DS_Note)
      return true;
    DiagnosticPrinterRawOStream DP(errs());
    errs() << LLVMContext::getDiagnosticMessagePrefix(DI.getSeverity()) << ": ";
    DI.print(DP);
    errs() << "\n";
    return true;
  }
};

CodeGenOpt::Level levelOf(char Level) {
  switch (Level) {
  case '0':
    return CodeGenOpt::None;
  case '1':
    return CodeGenOpt::Less;
  case '3':
    return CodeGenOpt::Aggressive;
  default:
    return CodeGenOpt::Default;
  }
}

} // namespace

char qmcob::codegenLevel(char Level, uint64_t BitcodeSize) {
  return Level == ' ' && BitcodeSize >= LargeBitcodeBytes ? '0' : Level;
}

// Bytes the module's bitcode cannot be smaller than: each global name is
// kept whole in the string table, and each instruction is a record of at
// least an abbreviation id; one of a kind without an abbreviation also has
// its code, its operand count and a six-bit field for each operand.
static uint64_t bitcodeLowerBound(const Module &M) {
  uint64_t Bits = 0;
  for (const GlobalValue &G : M.global_values())
    Bits += 8 * G.getName().size();
  for (const Function &F : M)
    for (const BasicBlock &BB : F)
      for (const Instruction &I : BB) {
        bool Abbreviated = isa<LoadInst>(I) || isa<BinaryOperator>(I) ||
                           isa<UnaryOperator>(I) || isa<CastInst>(I) ||
                           isa<ReturnInst>(I) || isa<UnreachableInst>(I) ||
                           isa<GetElementPtrInst>(I);
        Bits += Abbreviated ? 2 : 14 + 6 * I.getNumOperands();
      }
  return Bits / 8;
}

uint64_t qmcob::bitcodeSize(Module &M) {
  // A module certainly large is not written out to be measured.
  uint64_t Bound = bitcodeLowerBound(M);
  if (Bound >= LargeBitcodeBytes)
    return Bound;
  CountingStream Count;
  WriteBitcodeToFile(M, Count);
  return Count.tell();
}

void qmcob::mergeIdenticalFunctions(Module &M) {
  legacy::PassManager PM;
  PM.add(createMergeFunctionsPass());
  PM.run(M);
}

// A function the split left large and marked optnone, without debugging
// information of its own: the quick code generator makes its code.
static bool isQuick(const Function &F) {
  return !F.isDeclaration() && F.hasOptNone() && !F.getSubprogram();
}

// Calls Visit with each function and global that uses C, directly or
// through constants.
static void forEachUser(const Constant &C,
                        function_ref<void(const GlobalValue &)> Visit) {
  for (const User *U : C.users()) {
    if (const auto *I = dyn_cast<Instruction>(U))
      Visit(*I->getFunction());
    else if (const auto *G = dyn_cast<GlobalValue>(U))
      Visit(*G);
    else if (const auto *K = dyn_cast<Constant>(U))
      forEachUser(*K, Visit);
  }
}

// Erases the declarations nothing uses any more.
static void dropUnusedDeclarations(Module &M) {
  for (Function &F : make_early_inc_range(M.functions())) {
    F.removeDeadConstantUsers();
    if (F.isDeclaration() && F.use_empty())
      F.eraseFromParent();
  }
  for (GlobalVariable &V : make_early_inc_range(M.globals())) {
    V.removeDeadConstantUsers();
    if (V.isDeclaration() && V.use_empty())
      V.eraseFromParent();
  }
}

// Moves the quick functions of M, and the globals only they use, into a
// module of their own, which it returns; null when M has none, or no
// external function to name the symbols the two parts share after.
static std::unique_ptr<Module> splitOffQuickPart(Module &M) {
  // Debugging information stays whole, with the rest.
  if (!M.getComdatSymbolTable().empty() ||
      M.debug_compile_units_begin() != M.debug_compile_units_end())
    return nullptr;
  const Function *Owner = nullptr;
  for (const Function &F : M)
    if (!F.isDeclaration() && F.hasExternalLinkage()) {
      Owner = &F;
      break;
    }
  if (!Owner)
    return nullptr;
  // The quick functions and the globals only they use, or nothing uses. An
  // alias, and a block address, must be in the module of the function they
  // name: what would be parted from those stays with the rest.
  DenseSet<const GlobalValue *> Quick, Stays;
  for (bool Settled = false; !Settled;) {
    Quick.clear();
    for (const Function &F : M)
      if (isQuick(F) && !Stays.count(&F))
        Quick.insert(&F);
    if (Quick.empty())
      return nullptr;
    for (const GlobalVariable &V : M.globals()) {
      if (V.isDeclaration() || V.getName().startswith("llvm.") ||
          Stays.count(&V))
        continue;
      bool Elsewhere = false;
      forEachUser(V,
                  [&](const GlobalValue &G) { Elsewhere |= !Quick.count(&G); });
      if (!Elsewhere)
        Quick.insert(&V);
    }
    Settled = true;
    for (const Function &F : M) {
      bool Here = Quick.count(&F);
      auto Keep = [&](const GlobalValue &G) {
        if (Here || Quick.count(&G)) {
          Stays.insert(&F);
          Stays.insert(&G);
          Settled = false;
        }
      };
      for (const User *U : F.users())
        if (const auto *Address = dyn_cast<BlockAddress>(U))
          forEachUser(*Address, [&](const GlobalValue &G) {
            if (Quick.count(&G) != Here)
              Keep(G);
          });
      forEachUser(F, [&](const GlobalValue &G) {
        if (isa<GlobalAlias>(G) || isa<GlobalIFunc>(G))
          Keep(G);
      });
    }
  }
  // An internal symbol one part uses of the other becomes hidden, under a
  // name that only this module's object can define; what the quick part
  // uses of the rest is declared there.
  std::string Prefix = (Owner->getName() + ".part.").str();
  unsigned Unnamed = 0;
  std::vector<GlobalValue *> Used;
  for (GlobalValue &G : M.global_values()) {
    bool Here = Quick.count(&G), Crosses = false;
    forEachUser(
        G, [&](const GlobalValue &U) { Crosses |= Quick.count(&U) != Here; });
    if (!Crosses)
      continue;
    if (!Here)
      Used.push_back(&G);
    if (!G.hasLocalLinkage())
      continue;
    G.setName(G.hasName() ? Prefix + G.getName() : Prefix + Twine(Unnamed++));
    G.setLinkage(GlobalValue::ExternalLinkage);
    G.setVisibility(GlobalValue::HiddenVisibility);
  }
  auto Part = std::make_unique<Module>(M.getModuleIdentifier(), M.getContext());
  Part->setSourceFileName(M.getSourceFileName());
  Part->setTargetTriple(M.getTargetTriple());
  Part->setDataLayout(M.getDataLayout());
  if (NamedMDNode *Flags = M.getModuleFlagsMetadata()) {
    NamedMDNode *To = Part->getOrInsertModuleFlagsMetadata();
    for (MDNode *Flag : Flags->operands())
      To->addOperand(Flag);
  }
  // A declaration of the rest stays one, weak or not.
  ValueToValueMapTy Map;
  for (GlobalValue *G : Used) {
    GlobalValue::LinkageTypes Linkage =
        G->isDeclaration() ? G->getLinkage() : GlobalValue::ExternalLinkage;
    GlobalValue *D;
    if (auto *F = dyn_cast<Function>(G)) {
      auto *DF =
          Function::Create(F->getFunctionType(), Linkage, F->getAddressSpace(),
                           F->getName(), Part.get());
      DF->copyAttributesFrom(F);
      DF->setPersonalityFn(nullptr);
      D = DF;
    } else {
      auto *V = cast<GlobalVariable>(G);
      auto *DV = new GlobalVariable(
          *Part, V->getValueType(), V->isConstant(), Linkage, nullptr,
          V->getName(), nullptr, V->getThreadLocalMode(), V->getAddressSpace());
      DV->copyAttributesFrom(V);
      D = DV;
    }
    Map[G] = D;
  }
  // The quick globals move, and a quick function's body moves into a
  // function of the part: the one left is the declaration the rest may call.
  std::vector<Function *> Moved;
  for (Function &F : M) {
    if (!Quick.count(&F))
      continue;
    Function *To =
        Function::Create(F.getFunctionType(), F.getLinkage(),
                         F.getAddressSpace(), F.getName(), Part.get());
    To->copyAttributesFrom(&F);
    To->copyMetadata(&F, 0);
    To->getBasicBlockList().splice(To->end(), F.getBasicBlockList());
    for (auto Args : zip(F.args(), To->args())) {
      std::get<0>(Args).replaceAllUsesWith(&std::get<1>(Args));
      std::get<1>(Args).takeName(&std::get<0>(Args));
    }
    F.deleteBody();
    Map[&F] = To;
    Moved.push_back(To);
  }
  std::vector<GlobalVariable *> Variables;
  for (GlobalVariable &V : M.globals())
    if (Quick.count(&V))
      Variables.push_back(&V);
  for (GlobalVariable *V : Variables) {
    V->removeFromParent();
    Part->getGlobalList().push_back(V);
  }
  ValueMapper Mapper(Map, RF_IgnoreMissingLocals);
  for (GlobalVariable *V : Variables)
    if (V->hasInitializer())
      V->setInitializer(Mapper.mapConstant(*V->getInitializer()));
  for (Function *F : Moved)
    Mapper.remapFunction(*F);
  dropUnusedDeclarations(M);
  return Part;
}

// A target machine for the module's triple at the level.
static std::unique_ptr<TargetMachine>
targetMachine(Triple TT, CodeGenOpt::Level Level, std::string &Error) {
  const Target *T =
      TargetRegistry::lookupTarget(codegen::getMArch(), TT, Error);
  if (!T)
    return nullptr;
  TargetOptions Options = codegen::InitTargetOptionsFromCodeGenFlags(TT);
  // Quickly generated code has its branches in their long forms from the
  // start (llc's -mc-relax-all): the assembler otherwise lengthens them a
  // round at a time, and 20,000 nested loops took it minutes.
  if (Level == CodeGenOpt::None)
    Options.MCOptions.MCRelaxAll = true;
  std::unique_ptr<TargetMachine> TM(T->createTargetMachine(
      TT.getTriple(), codegen::getCPUStr(), codegen::getFeaturesStr(), Options,
      Reloc::PIC_, codegen::getExplicitCodeModel(), Level));
  if (!TM)
    Error = "no target machine for " + TT.getTriple();
  return TM;
}

// Writes the object file `Name` of M with TM; false with `Error` set, and no
// file left, when it cannot.
static bool writeObject(Module &M, TargetMachine &TM, const std::string &Name,
                        std::string &Error) {
  // A plain stream, not a ToolOutputFile: that one registers the file for
  // removal on a signal, which installs LLVM's signal handlers and its own
  // alternate signal stack on the compile thread. A failed generation
  // removes the file itself.
  std::error_code EC;
  raw_fd_ostream Out(Name, EC, sys::fs::OF_None);
  if (EC) {
    Error = "cannot write " + Name + ": " + EC.message();
    return false;
  }
  auto Discard = [&](const std::string &Why) {
    Out.close();
    Out.clear_error();
    sys::fs::remove(Name);
    Error = Why;
    return false;
  };
  legacy::PassManager PM;
  TargetLibraryInfoImpl TLII(Triple(M.getTargetTriple()));
  PM.add(new TargetLibraryInfoWrapperPass(TLII));
  auto *MMIWP =
      new MachineModuleInfoWrapperPass(static_cast<LLVMTargetMachine *>(&TM));
  // The module was verified before it came here.
  if (TM.addPassesToEmitFile(PM, Out, nullptr, CGFT_ObjectFile,
                             /*DisableVerify=*/true, MMIWP))
    return Discard("the target cannot write an object file");
  LLVMContext &Ctx = M.getContext();
  auto Handler = std::make_unique<ObjectDiagnostics>();
  ObjectDiagnostics *Diagnostics = Handler.get();
  std::unique_ptr<DiagnosticHandler> Previous = Ctx.getDiagnosticHandler();
  Ctx.setDiagnosticHandler(std::move(Handler));
  PM.run(M);
  bool Failed = Diagnostics->HasError;
  Ctx.setDiagnosticHandler(std::move(Previous));
  if (Failed)
    return Discard("the object file could not be generated");
  Out.close();
  if (Out.has_error())
    return Discard("cannot write " + Name + ": " + Out.error().message());
  return true;
}

// Joins the objects into the one relocatable object `Name`.
static bool joinObjects(const std::string &Linker, const std::string &Name,
                        ArrayRef<std::string> Parts, std::string &Error) {
  SmallVector<StringRef, 6> Args = {Linker, "-r", "-o", Name};
  Args.append(Parts.begin(), Parts.end());
  std::string Why;
  bool NotRun = false;
  int Status = sys::ExecuteAndWait(Linker, Args, None, {}, 0, 0, &Why, &NotRun);
  if (Status == 0 && !NotRun)
    return true;
  sys::fs::remove(Name);
  Error = "cannot join the objects of " + Name + ": " +
          (Why.empty() ? Linker + " ended with status " + std::to_string(Status)
                       : Why);
  return false;
}

bool qmcob::emitObjectFile(Module &M, const std::string &Name, char Level,
                           uint64_t BitcodeSize, std::string &Error) {
  // llc's code generation options, all at their defaults.
  static codegen::RegisterCodeGenFlags CodegenFlags;
  InitializeNativeTarget();
  InitializeNativeTargetAsmPrinter();

  Triple TT(M.getTargetTriple());
  std::unique_ptr<TargetMachine> TM =
      targetMachine(TT, levelOf(codegenLevel(Level, BitcodeSize)), Error);
  if (!TM)
    return false;
  // llc gives the module the target's data layout and the function
  // attributes of its options.
  M.setDataLayout(TM->createDataLayout());
  codegen::setFunctionAttributes(codegen::getCPUStr(),
                                 codegen::getFeaturesStr(), M);

  // The system's linker joins the two objects, as the driver runs the
  // system's gcc: the search path does not choose it. Without it the module
  // is generated whole.
  const std::string Linker = "/usr/bin/ld";
  std::unique_ptr<Module> Part;
  if (TM->getOptLevel() != CodeGenOpt::None && sys::fs::can_execute(Linker))
    Part = splitOffQuickPart(M);
  if (!Part)
    return writeObject(M, *TM, Name, Error);
  std::string Broken;
  raw_string_ostream Why(Broken);
  if (verifyModule(M, &Why) || verifyModule(*Part, &Why)) {
    Error = "internal: the parts of the module are not valid\n" + Why.str();
    return false;
  }
  std::unique_ptr<TargetMachine> QuickTM =
      targetMachine(TT, CodeGenOpt::None, Error);
  if (!QuickTM)
    return false;
  // The two objects are written beside the one they are joined into.
  std::string Parts[2];
  auto RemoveParts = [&] {
    for (const std::string &P : Parts)
      if (!P.empty())
        sys::fs::remove(P);
  };
  for (std::string &P : Parts) {
    SmallString<128> Path;
    int FD;
    if (std::error_code EC =
            sys::fs::createUniqueFile(Name + "-%%%%%%.o", FD, Path)) {
      Error = "cannot write beside " + Name + ": " + EC.message();
      RemoveParts();
      return false;
    }
    sys::Process::SafelyCloseFileDescriptor(FD);
    P = std::string(Path);
  }
  bool Written = writeObject(M, *TM, Parts[0], Error) &&
                 writeObject(*Part, *QuickTM, Parts[1], Error) &&
                 joinObjects(Linker, Name, Parts, Error);
  RemoveParts();
  return Written;
}
