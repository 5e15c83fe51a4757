// The object file of a compiled module, made in the compiler's own process
// the way llc makes it from the module's bitcode ("-relocation-model=pic
// -filetype=obj", llc's defaults for everything else): the compile is spared
// llc's start-up and the bitcode's write and read.
#include "EmitObject.h"

#include "QmCodegenLevel.h"

#include "llvm/ADT/Triple.h"
#include "llvm/Analysis/TargetLibraryInfo.h"
#include "llvm/Bitcode/BitcodeWriter.h"
#include "llvm/CodeGen/CommandFlags.h"
#include "llvm/CodeGen/MachineModuleInfo.h"
#include "llvm/IR/DiagnosticInfo.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/DiagnosticPrinter.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/MC/TargetRegistry.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/TargetSelect.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"
#include "llvm/Transforms/IPO.h"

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

bool qmcob::emitObjectFile(Module &M, const std::string &Name, char Level,
                           uint64_t BitcodeSize, std::string &Error) {
  // llc's code generation options, all at their defaults.
  static codegen::RegisterCodeGenFlags CodegenFlags;
  InitializeNativeTarget();
  InitializeNativeTargetAsmPrinter();

  Level = codegenLevel(Level, BitcodeSize);
  Triple TT(M.getTargetTriple());
  const Target *T = TargetRegistry::lookupTarget(codegen::getMArch(), TT, Error);
  if (!T)
    return false;
  TargetOptions Options = codegen::InitTargetOptionsFromCodeGenFlags(TT);
  std::string CPU = codegen::getCPUStr(), Features = codegen::getFeaturesStr();
  std::unique_ptr<TargetMachine> TM(T->createTargetMachine(
      TT.getTriple(), CPU, Features, Options, Reloc::PIC_,
      codegen::getExplicitCodeModel(), levelOf(Level)));
  if (!TM) {
    Error = "no target machine for " + TT.getTriple();
    return false;
  }
  // llc gives the module the target's data layout and the function
  // attributes of its options.
  M.setDataLayout(TM->createDataLayout());
  codegen::setFunctionAttributes(CPU, Features, M);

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
  TargetLibraryInfoImpl TLII(TT);
  PM.add(new TargetLibraryInfoWrapperPass(TLII));
  auto *MMIWP =
      new MachineModuleInfoWrapperPass(static_cast<LLVMTargetMachine *>(TM.get()));
  // The module was verified before it came here.
  if (TM->addPassesToEmitFile(PM, Out, nullptr, CGFT_ObjectFile,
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
