// Cuts large generated functions into internal functions of bounded size
// before the optimising code generator sees them. A program's PROCEDURE
// DIVISION becomes one function, and the register allocator and the machine
// passes grow faster than linearly in a function's size; with every piece
// bounded, an optimised compile grows linearly in the program.
//
// A piece is a run of blocks in layout order that has one entry: its first
// block. The blocks that must stay in the original function are its entry
// block, blocks whose address is taken (the return points of PERFORM),
// blocks that end in a return or an indirect branch, and blocks whose code
// depends on the frame it runs in (variable arguments, setjmp, stack save).
// A function that stays large (its return points too close together for
// pieces worth a call) is marked optnone, to be generated at -O0.
//
// Unoptimised, only huge functions are split: the code generator's memory
// grows with the largest function, and a program of tens of thousands of
// statements would need gigabytes.
#include "EmitObject.h"

#include "llvm/ADT/DenseSet.h"
#include "llvm/IR/CFG.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/Alignment.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"
#include "llvm/Transforms/Utils/CodeExtractor.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace llvm;

namespace {

// Functions of more instructions than this are split, into pieces of about
// PieceSize instructions; a smaller run of blocks is not worth a call.
constexpr size_t SplitFunctionSize = 4000;
constexpr size_t PieceSize = 1500;
constexpr size_t SmallestPiece = 40;
// Unoptimised code is split only past this size: the code generator's
// memory grows with the largest function, and a program of tens of
// thousands of statements would need gigabytes.
constexpr size_t HugeFunctionSize = 100000;

bool dependsOnFrame(const Instruction &I) {
  if (isa<VAArgInst>(I) || isa<AllocaInst>(I) || I.isEHPad() ||
      isa<InvokeInst>(I) || isa<CallBrInst>(I))
    return true;
  const auto *Call = dyn_cast<CallInst>(&I);
  if (!Call)
    return false;
  if (Call->hasFnAttr(Attribute::ReturnsTwice) || Call->isMustTailCall())
    return true;
  const Function *Callee = Call->getCalledFunction();
  if (Callee && Callee->hasFnAttribute(Attribute::ReturnsTwice))
    return true;
  switch (Call->getIntrinsicID()) {
  case Intrinsic::vastart:
  case Intrinsic::vaend:
  case Intrinsic::vacopy:
  case Intrinsic::stacksave:
  case Intrinsic::stackrestore:
  case Intrinsic::frameaddress:
  case Intrinsic::returnaddress:
  case Intrinsic::addressofreturnaddress:
  case Intrinsic::localescape:
  case Intrinsic::eh_sjlj_setjmp:
  case Intrinsic::eh_sjlj_longjmp:
    return true;
  default:
    return false;
  }
}

// Whether constant `C` holds a block address (the table of PERFORM return
// points does): the extractor refuses code that reaches one.
bool holdsBlockAddress(const Constant *C, DenseMap<const Constant *, bool> &Known) {
  if (isa<BlockAddress>(C))
    return true;
  auto Found = Known.find(C);
  if (Found != Known.end())
    return Found->second;
  Known[C] = false;
  bool Holds = false;
  if (const auto *G = dyn_cast<GlobalVariable>(C))
    Holds = G->hasInitializer() &&
            holdsBlockAddress(G->getInitializer(), Known);
  else if (!isa<GlobalValue>(C))
    for (const Use &U : C->operands())
      if (const auto *Op = dyn_cast<Constant>(U.get()))
        if ((Holds = holdsBlockAddress(Op, Known)))
          break;
  Known[C] = Holds;
  return Holds;
}

bool reachesBlockAddress(const BasicBlock &BB,
                         DenseMap<const Constant *, bool> &Known) {
  for (const Instruction &I : BB)
    for (const Use &U : I.operands())
      if (const auto *C = dyn_cast<Constant>(U.get()))
        if (holdsBlockAddress(C, Known))
          return true;
  return false;
}

bool staysInFunction(const BasicBlock &BB) {
  if (BB.isEntryBlock() || BB.hasAddressTaken())
    return true;
  const Instruction *T = BB.getTerminator();
  if (!T || isa<ReturnInst>(T) || isa<IndirectBrInst>(T) ||
      isa<ResumeInst>(T) || T->isExceptionalTerminator())
    return true;
  for (const Instruction &I : BB)
    if (dependsOnFrame(I))
      return true;
  return false;
}

// The blocks of `Window` (Window[0] first) that form a region entered only
// through its first block and reached from it.
std::vector<BasicBlock *> singleEntryRegion(ArrayRef<BasicBlock *> Window) {
  DenseSet<BasicBlock *> In(Window.begin(), Window.end());
  bool Changed = true;
  while (Changed) {
    Changed = false;
    // Reached from the first block inside the set.
    DenseSet<BasicBlock *> Reached;
    std::vector<BasicBlock *> Work{Window[0]};
    Reached.insert(Window[0]);
    while (!Work.empty()) {
      BasicBlock *B = Work.back();
      Work.pop_back();
      for (BasicBlock *S : successors(B))
        if (In.count(S) && Reached.insert(S).second)
          Work.push_back(S);
    }
    for (BasicBlock *B : Window) {
      if (!In.count(B) || B == Window[0])
        continue;
      bool Keep = Reached.count(B);
      for (BasicBlock *P : predecessors(B))
        if (!In.count(P)) {
          Keep = false;
          break;
        }
      if (!Keep) {
        In.erase(B);
        Changed = true;
      }
    }
  }
  std::vector<BasicBlock *> Region;
  for (BasicBlock *B : Window)
    if (In.count(B))
      Region.push_back(B);
  return Region;
}

// A block longer than a piece (a report line of thousands of items is one
// block, and the set-up of a report's records the function's first) is cut
// into blocks of a piece each, which the split can move; the first block
// keeps its allocas, moved to its start. The cuts are made from the end, so
// that each instruction moves once.
void cutLongBlocks(Function &F) {
  std::vector<BasicBlock *> Long;
  for (BasicBlock &BB : F)
    if (BB.size() > 2 * PieceSize)
      Long.push_back(&BB);
  for (BasicBlock *BB : Long) {
    auto From = BB->getFirstInsertionPt();
    if (BB->isEntryBlock()) {
      while (From != BB->end() && isa<AllocaInst>(*From) &&
             cast<AllocaInst>(*From).isStaticAlloca())
        ++From;
      if (From == BB->end())
        continue;
      Instruction *Code = &*From;
      for (Instruction &I : make_early_inc_range(make_range(From, BB->end())))
        if (auto *A = dyn_cast<AllocaInst>(&I))
          if (A->isStaticAlloca())
            A->moveBefore(Code);
      From = Code->getIterator();
    }
    std::vector<Instruction *> Cuts;
    size_t Count = 0;
    for (Instruction &I : make_range(From, BB->end()))
      if (++Count > PieceSize && !I.isTerminator()) {
        Cuts.push_back(&I);
        Count = 0;
      }
    for (auto Cut = Cuts.rbegin(); Cut != Cuts.rend(); ++Cut)
      BB->splitBasicBlock(*Cut, BB->getName() + ".cut");
  }
}

// A value of the function that many pieces use (the operand slots the
// statements fill) reaches a piece through a cast of its own, made in a
// block that goes before the piece: the extraction then rewrites the few
// uses of that cast, not the uses of the value in the whole function.
void useThroughLocalCasts(ArrayRef<BasicBlock *> Piece) {
  constexpr unsigned ManyUses = 16;
  BasicBlock *Header = Piece[0];
  DenseSet<BasicBlock *> In(Piece.begin(), Piece.end());
  BasicBlock *Before = nullptr;
  DenseMap<Value *, Value *> Local;
  for (BasicBlock *BB : Piece)
    for (Instruction &I : *BB)
      for (Use &U : I.operands()) {
        Value *V = U.get();
        if (!V->getType()->isPointerTy() || !V->hasNUsesOrMore(ManyUses + 1))
          continue;
        auto *Def = dyn_cast<Instruction>(V);
        if (!(Def ? !In.count(Def->getParent()) : isa<Argument>(V)))
          continue;
        if (!Before) {
          // The branches into the piece go through the new block; the
          // header's PHIs take their values from there.
          std::vector<BasicBlock *> Outside;
          for (BasicBlock *P : predecessors(Header))
            if (!In.count(P))
              Outside.push_back(P);
          if (Outside.empty())
            return;
          Before = SplitBlockPredecessors(Header, Outside, ".in");
          if (!Before)
            return;
        }
        Value *&Cast = Local[V];
        if (!Cast)
          Cast = new BitCastInst(V, V->getType(), V->getName() + ".here",
                                 Before->getTerminator());
        U.set(Cast);
      }
}

// The return after a call that does not return (the longjmp that ends a
// run-time error) is never reached; unreachable, its block may move.
void dropUnreachedReturns(Function &F) {
  for (BasicBlock &BB : F) {
    auto *Ret = dyn_cast<ReturnInst>(BB.getTerminator());
    auto *Call = Ret ? dyn_cast_or_null<CallInst>(Ret->getPrevNode()) : nullptr;
    if (!Call || !Call->doesNotReturn())
      continue;
    new UnreachableInst(BB.getContext(), Ret);
    Ret->eraseFromParent();
  }
}

void splitFunction(Function &F, bool Optimised) {
  cutLongBlocks(F);
  dropUnreachedReturns(F);
  // Return points keep their address in a block of their own; the code
  // after them may move.
  std::vector<BasicBlock *> Taken;
  for (BasicBlock &BB : F)
    if (BB.hasAddressTaken() && !BB.isEntryBlock() &&
        !BB.getFirstNonPHI()->isTerminator())
      Taken.push_back(&BB);
  for (BasicBlock *BB : Taken)
    BB->splitBasicBlock(BB->getFirstNonPHI(), BB->getName() + ".code");

  std::vector<BasicBlock *> Blocks;
  std::vector<size_t> Sizes;
  std::vector<char> Free;
  DenseMap<const Constant *, bool> Known;
  for (BasicBlock &BB : F) {
    Blocks.push_back(&BB);
    Sizes.push_back(BB.size());
    // Unoptimised, a block that saves a PERFORM's return point stays too,
    // so that the code around it is not refused as a whole.
    Free.push_back(!staysInFunction(BB) &&
                   (Optimised || !reachesBlockAddress(BB, Known)));
  }

  std::vector<std::vector<BasicBlock *>> Pieces;
  size_t Moving = 0;
  for (size_t I = 0, N = Blocks.size(); I < N; ++I) {
    if (!Free[I])
      continue;
    std::vector<BasicBlock *> Window;
    std::vector<size_t> Index;
    size_t Size = 0;
    for (size_t J = I; J < N && Free[J] && Size < PieceSize; ++J) {
      Window.push_back(Blocks[J]);
      Index.push_back(J);
      Size += Sizes[J];
    }
    std::vector<BasicBlock *> Region = singleEntryRegion(Window);
    size_t RegionSize = 0;
    DenseSet<BasicBlock *> InRegion(Region.begin(), Region.end());
    for (size_t K = 0; K < Window.size(); ++K)
      if (InRegion.count(Window[K])) {
        RegionSize += Sizes[Index[K]];
        Free[Index[K]] = 0;
      }
    if (RegionSize >= SmallestPiece) {
      Pieces.push_back(std::move(Region));
      Moving += RegionSize;
    }
  }
  // Pieces that leave the function too large, and hold little of it, are
  // the short runs between return points: optimised apart, they would cost
  // more than the rest of the function, which is generated at -O0.
  // Unoptimised, every piece bounds the code generator's memory.
  size_t Total = 0;
  for (size_t Size : Sizes)
    Total += Size;
  if (Optimised && Total - Moving > SplitFunctionSize && Moving * 4 < Total)
    return;

  // Optimised, an alloca that only one piece uses moves into that piece,
  // where it can become a register; the extractor finds them by looking at
  // every alloca of the function at every piece. Unoptimised, where that
  // gains nothing and a huge function has tens of thousands of allocas,
  // the extractor is given no allocas to look at (the analysis of a
  // function of no blocks).
  Function *NoBlocks =
      Optimised ? nullptr
                : Function::Create(FunctionType::get(
                                       Type::getVoidTy(F.getContext()), false),
                                   GlobalValue::PrivateLinkage, "",
                                   F.getParent());
  CodeExtractorAnalysisCache Cache(NoBlocks ? *NoBlocks : F);
  for (std::vector<BasicBlock *> &Piece : Pieces) {
    if (!Optimised)
      useThroughLocalCasts(Piece);
    CodeExtractor Extractor(Piece, nullptr, false, nullptr, nullptr, nullptr,
                            false, false, "piece");
    if (!Extractor.isEligible())
      continue;
    if (Function *Part = Extractor.extractCodeRegion(Cache))
      Part->setLinkage(GlobalValue::InternalLinkage);
  }
  if (NoBlocks)
    NoBlocks->eraseFromParent();
}

} // namespace

// The quick instruction selector makes copies of at most 32 bytes in line
// and calls memcpy for longer ones; the descriptors of run-time calls are
// copied 40 bytes at a time. A short copy of known length is cut into
// copies of 32 bytes and less.
static void cutShortCopies(Function &F) {
  constexpr uint64_t InLine = 32, Longest = 4 * InLine;
  std::vector<MemCpyInst *> Copies;
  for (BasicBlock &BB : F)
    for (Instruction &I : BB)
      if (auto *Copy = dyn_cast<MemCpyInst>(&I))
        if (auto *Length = dyn_cast<ConstantInt>(Copy->getLength()))
          if (!Copy->isVolatile() && Length->getZExtValue() > InLine &&
              Length->getZExtValue() <= Longest)
            Copies.push_back(Copy);
  for (MemCpyInst *Copy : Copies) {
    IRBuilder<> B(Copy);
    uint64_t Length = cast<ConstantInt>(Copy->getLength())->getZExtValue();
    Value *To = B.CreateBitCast(Copy->getRawDest(), B.getInt8PtrTy());
    Value *From = B.CreateBitCast(Copy->getRawSource(), B.getInt8PtrTy());
    for (uint64_t At = 0; At < Length; At += InLine)
      B.CreateMemCpy(B.CreateConstInBoundsGEP1_64(B.getInt8Ty(), To, At),
                     commonAlignment(Copy->getDestAlign().valueOrOne(), At),
                     B.CreateConstInBoundsGEP1_64(B.getInt8Ty(), From, At),
                     commonAlignment(Copy->getSourceAlign().valueOrOne(), At),
                     std::min(InLine, Length - At));
    Copy->eraseFromParent();
  }
}

// Gives each return point back the code that follows it, where it stayed
// in the function: a block that only branches on costs the quick selector
// and the register allocator as much as one with code.
static void rejoinReturnPoints(Function &F) {
  std::vector<BasicBlock *> Code;
  for (BasicBlock &BB : F)
    if (BB.hasAddressTaken())
      if (BasicBlock *Next = BB.getSingleSuccessor())
        if (Next != &BB && Next->getSinglePredecessor() == &BB &&
            !Next->hasAddressTaken())
          Code.push_back(Next);
  for (BasicBlock *Next : Code)
    MergeBlockIntoPredecessor(Next);
}

static size_t instructionCount(const Function &F) {
  size_t Count = 0;
  for (const BasicBlock &BB : F)
    Count += BB.size();
  return Count;
}

namespace {

// The extractor looks through every constant that a piece's code names,
// the initial values of the globals named too, once per piece: a global
// whose initial value names other globals (the tables of a report of
// thousands of items) would make a split grow as the program squared.
// While the pieces are cut, such initial values are held by globals of
// their own that no code names. A global whose initial value holds a
// block address keeps it, for the extractor must see it.
class InitialValuesAside {
public:
  explicit InitialValuesAside(Module &M) {
    DenseMap<const Constant *, bool> Known;
    std::vector<GlobalVariable *> Deep;
    for (GlobalVariable &G : M.globals())
      if (G.hasInitializer() && !isa<ConstantData>(G.getInitializer()) &&
          !holdsBlockAddress(&G, Known))
        Deep.push_back(&G);
    for (GlobalVariable *G : Deep) {
      auto *Holder = new GlobalVariable(M, G->getValueType(), true,
                                        GlobalValue::PrivateLinkage,
                                        G->getInitializer());
      G->setInitializer(nullptr);
      Held.push_back({G, Holder});
    }
  }
  ~InitialValuesAside() {
    for (auto &Entry : Held) {
      Entry.first->setInitializer(Entry.second->getInitializer());
      Entry.second->eraseFromParent();
    }
  }
  InitialValuesAside(const InitialValuesAside &) = delete;
  InitialValuesAside &operator=(const InitialValuesAside &) = delete;

private:
  std::vector<std::pair<GlobalVariable *, GlobalVariable *>> Held;
};

} // namespace

void qmcob::splitLargeFunctions(Module &M, bool Optimised) {
  size_t Bound = Optimised ? SplitFunctionSize : HugeFunctionSize;
  std::vector<Function *> Large;
  for (Function &F : M)
    if (!F.isDeclaration() && !F.getSubprogram() && instructionCount(F) > Bound)
      Large.push_back(&F);
  if (Large.empty())
    return;
  InitialValuesAside Aside(M);
  for (Function *F : Large) {
    splitFunction(*F, Optimised);
    if (!Optimised)
      continue;
    // What stays too large is code that runs between the return points of
    // PERFORM, each a few statements long: a program that performs a
    // paragraph every few lines, mostly calls of the run time. The
    // optimising passes of the code generator cost there several times the
    // rest of the compile and give little; the function is marked so that
    // it is generated at -O0, apart from the rest (see EmitObject.cpp). The
    // small functions it calls, the arithmetic helpers and the pieces, are
    // optimised as before.
    if (instructionCount(*F) > SplitFunctionSize) {
      F->addFnAttr(Attribute::OptimizeNone);
      F->addFnAttr(Attribute::NoInline);
      cutShortCopies(*F);
      rejoinReturnPoints(*F);
    }
  }
}
