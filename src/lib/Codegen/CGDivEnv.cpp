// The configuration section of a program: collating sequence, alphabets,
// classes, environment-name switches, UPSI initialisation and the code-page
// map.
#include "Codegen/CGDivEnv.h"

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFG.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGEmit.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefinedVariables.h"
#include "QmAssert.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"

#include <set>

using namespace llvm;

namespace qmcob {

namespace {

// emitObjectComputer and emitAlphaName both build their names from this prefix. The collating
// sequence name recorded for a program must equal the name of the alphabet's global, so the two
// uses have to change together.
const char *const AlphabetPrefix = "special_names_alphabet_";
const char *const ClassPrefix = "qmcob_class_";
const char *const DefaultAlphabetName = "default_special_names_alphabet";

// Null at the first missing link (unit, division, section or paragraph), so callers test only the
// result.
ParaSpecialNames *specialNamesOf(SourceUnit *unit) {
  EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
  ConfigurationSection *cfg = env ? env->getConfigurationSection() : nullptr;
  return cfg ? cfg->getSpecialNames() : nullptr;
}

SourceUnit *currentUnit() {
  CFGFunc *func = getTop()->getCurrentCFGFunction();
  return func ? func->getSourceUnit() : nullptr;
}

// Counts only alphabets of type ALT_LITERALS. emitAlphaNames steps through the table list by the
// same test; if the two differed, later programs would pick up another alphabet's table.
size_t literalAlphabetCount(SourceUnit *unit) {
  ParaSpecialNames *sn = specialNamesOf(unit);
  if (!sn || sn->getAlphabetListSize() == 0)
    return 0;
  size_t n = 0;
  for (auto it = sn->getAlphabetListBegin(), e = sn->getAlphabetListEnd();
       it != e; ++it)
    if ((*it)->getType() == ALT_LITERALS)
      ++n;
  return n;
}

// The position in the context's collating table list of the current
// program's first literal alphabet: the checker appends the tables program
// after program, so the literal alphabets of the programs generated before
// this one come first.
size_t firstColseqIndex() {
  CFGFunc *cur = getTop()->getCurrentCFGFunction();
  if (!cur || !cur->getModule())
    return 0;
  // Several functions of the module may belong to one source unit; the set makes its alphabets
  // count once.
  std::set<SourceUnit *> seen;
  size_t n = 0;
  CFGModule *m = cur->getModule();
  // The walk stops at the current function. With two earlier units holding 2 and 1 literal
  // alphabets, the current program's tables start at index 3.
  for (CFGFuncListIt it = m->getFuncListBegin(), e = m->getFuncListEnd();
       it != e && *it != cur; ++it) {
    SourceUnit *unit = (*it)->getSourceUnit();
    if (unit && seen.insert(unit).second)
      n += literalAlphabetCount(unit);
  }
  return n;
}

// The code a CLASS literal stands for: a numeric literal its ordinal
// position (1 to 256 name the codes 0 to 255), a nonnumeric literal its
// first character. -1 when the literal cannot be used.
int literalCode(LiteralExpression *lit) {
  if (auto *num = dyn_cast_or_null<NumericLiteralExpression>(lit)) {
    if (num->getScale() != 0)
      return -1;
    // Ordinal 66 gives code 65. Ordinal 0 gives -1, the same answer as an unusable literal.
    return static_cast<int>(CGDecl::getInt64FromNumericLiteral(num)) - 1;
  }
  if (auto *str = dyn_cast_or_null<NonNumericLiteralExpression>(lit)) {
    std::string d = str->getData();
    // The cast keeps bytes from 0x80 up positive; a negative value would read as unusable.
    return d.empty() ? -1 : static_cast<unsigned char>(d[0]);
  }
  // A figurative constant is its character; ALL the first of its literal.
  if (auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(lit)) {
    if (fig->getFigurativeType() == FT_ALL)
      return literalCode(fig->getLiteral());
    // Kinds outside this range must stop here: getStringForDisplayFiguLiteral answers them with
    // zero bytes, which would pass for code 0. The test relies on the order of the enumerators.
    if (fig->getFigurativeType() < FT_ZERO ||
        fig->getFigurativeType() > FT_QUOTE)
      return -1;
    // HIGH-VALUE and LOW-VALUE take their character from the program's collating sequence, through
    // findHighLowValue.
    std::string one = CGDecl().getStringForDisplayFiguLiteral(fig, 1);
    return one.empty() ? -1 : static_cast<unsigned char>(one[0]);
  }
  return -1;
}

} // namespace

void CGDivEnv::emitEnvironmentDivision() {
  // Each program starts from the default collating sequence; its own
  // OBJECT-COMPUTER paragraph may replace it.
  getTop()->setCollatingSequenceName(DefaultAlphabetName);
  SourceUnit *unit = currentUnit();
  EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
  ConfigurationSection *cfg = env ? env->getConfigurationSection() : nullptr;
  // The default name is set before this return, so a program without a configuration section does
  // not keep the name an earlier program left in the shared TopLevel.
  if (!cfg)
    return;
  if (cfg->getObjectComputer())
    emitObjectComputer(cfg->getObjectComputer());
  if (cfg->getSpecialNames())
    emitSpecialNames(cfg->getSpecialNames());
}

// Records only the name; the alphabet's global is made later by emitAlphaNames. Without a sequence
// clause the default set by the caller stays.
void CGDivEnv::emitObjectComputer(ParaObjectComputer *para) {
  ClauseSequence *seq = para->getSequence();
  if (!seq || !seq->getSequence())
    return;
  getTop()->setCollatingSequenceName(AlphabetPrefix +
                                     seq->getSequence()->getWordData());
}

void CGDivEnv::emitSpecialNames(ParaSpecialNames *para) {
  emitEnvNames(para);
  emitAlphaNames(para);
  emitClassNames(para);
  emitSymbolicNames(para);
}

void CGDivEnv::emitEnvNames(ParaSpecialNames *para) {
  if (para->getEnvNameListSize() == 0)
    return;
  for (auto it = para->getEnvNameListBegin(), e = para->getEnvNameListEnd();
       it != e; ++it)
    emitEnvName(*it);
}

void CGDivEnv::emitEnvName(ClauseEnvName *clause) {
  Word *name = clause->getMnemonicName();
  if (!name)
    return;
  // The switch starts as false and carries the mnemonic name itself, without a prefix, because
  // emitEnvNameUPSI looks it up by that same word.
  Type *i1 = Type::getInt1Ty(getCtx());
  createGlobal(i1, GlobalValue::PrivateLinkage, ConstantInt::getFalse(i1),
               name->getWordData(), 1);
}

void CGDivEnv::emitAlphaNames(ParaSpecialNames *para) {
  if (para->getAlphabetListSize() == 0)
    return;
  TopLevel *top = getTop();
  size_t next = firstColseqIndex();
  for (auto it = para->getAlphabetListBegin(), e = para->getAlphabetListEnd();
       it != e; ++it) {
    int *table = nullptr;
    if ((*it)->getType() == ALT_LITERALS) {
      // If the list holds no table at this position, the pointer stays null and the alphabet is
      // written with zero codes.
      if (next < top->getColseqSize()) {
        ColseqListIt t = top->getColseqBegin();
        std::advance(t, next);
        table = *t;
      }
      // Advances for each literal alphabet, even when no table was found or emitAlphaName skips it
      // for want of a name, so that the following ones stay aligned with the list.
      ++next;
    }
    emitAlphaName(*it, table);
  }
}

void CGDivEnv::emitAlphaName(ClauseAlphabet *clause, int *table) {
  if (!clause->getAlphabetName())
    return;
  StructType *ty = SpecialNamesAlphabet::getLLVMType();
  createGlobal(ty, GlobalValue::PrivateLinkage,
               getSpecialNameAlphabet(clause, table),
               AlphabetPrefix + clause->getAlphabetName()->getWordData(), 4);
}

// The initialiser is the alphabet's type followed by 256 codes. Alphabets that are not literal
// lists have no table: their codes are all 0 and only the type tells them apart. A table passed in
// must hold at least 256 entries.
Constant *CGDivEnv::getSpecialNameAlphabet(ClauseAlphabet *clause,
                                           int *table) {
  StructType *ty = SpecialNamesAlphabet::getLLVMType();
  std::vector<Constant *> codes;
  codes.reserve(256);
  for (int i = 0; i < 256; ++i)
    codes.push_back(constI32(table ? table[i] : 0));
  auto *arrTy = cast<ArrayType>(ty->getElementType(1));
  return ConstantStruct::get(
      ty, {constI32(static_cast<int>(clause->getType())),
           ConstantArray::get(arrTy, codes)});
}

void CGDivEnv::emitClassNames(ParaSpecialNames *para) {
  if (para->getClassListSize() == 0)
    return;
  for (auto it = para->getClassListBegin(), e = para->getClassListEnd();
       it != e; ++it)
    emitClassName(*it);
}

// Codes come back in the order listed, duplicates included. One unusable literal empties the whole
// result, which emitClassName reports as an error.
std::vector<int> CGDivEnv::classCodes(ClauseClass *clause) {
  std::vector<int> codes;
  if (clause->getLiteralListSize() == 0)
    return codes;
  for (auto it = clause->getLiteralListBegin(), e = clause->getLiteralListEnd();
       it != e; ++it) {
    PhrsClass *phrase = *it;
    LiteralExpression *lit = phrase->getLiteral();
    // In a range a nonnumeric literal counts by its first character only, unlike a literal
    // standing alone.
    if (phrase->getThruLiteral()) {
      int from = literalCode(lit);
      int to = literalCode(phrase->getThruLiteral());
      if (from < 0 || to < 0)
        return {};
      codes.push_back(from);
      // 66 THRU 68 gives 65, 66, 67 here. Equal ends run neither loop and leave the single code
      // pushed above.
      for (int c = from + 1; c <= to; ++c)
        codes.push_back(c);
      // A range written backwards is walked down: 68 THRU 66 gives 67, 66, 65.
      for (int c = from - 1; c >= to && to < from; --c)
        codes.push_back(c);
      continue;
    }
    // Tested before literalCode, which would keep just the first character; here each character
    // joins the class.
    if (auto *str = dyn_cast_or_null<NonNumericLiteralExpression>(lit)) {
      for (char ch : str->getData())
        codes.push_back(static_cast<unsigned char>(ch));
      continue;
    }
    int code = literalCode(lit);
    if (code < 0)
      return {};
    codes.push_back(code);
  }
  return codes;
}

void CGDivEnv::emitClassName(ClauseClass *clause) {
  if (!clause->getClassName())
    return;
  // The codes as listed; past the 256 a table holds, a character listed
  // twice counts once.
  std::vector<int> codes = classCodes(clause);
  // Up to 256 codes, duplicates fit and are kept. Beyond that, at most 256 distinct codes remain,
  // so the list fits the table again.
  if (codes.size() > 256) {
    std::vector<int> listed;
    std::vector<bool> seen(256, false);
    for (int c : codes)
      if (c >= 0 && c < 256 && !seen[c]) {
        seen[c] = true;
        listed.push_back(c);
      }
    codes.swap(listed);
  }
  if (codes.empty()) {
    codegenSourceError(clause, "CLASS " +
                                   clause->getClassName()->getWordData() +
                                   " must list 1 to 256 character codes given "
                                   "by integer or nonnumeric literals");
    return;
  }
  std::vector<Constant *> table;
  for (int c : codes)
    table.push_back(constI32(c));
  // 0 is also a valid code, so padding cannot mark the end of the list; the count stored in the
  // last element does. Three codes fill elements 0 to 2, zeros follow up to 255, and element 256
  // holds 3.
  while (table.size() < 256)
    table.push_back(constI32(0));
  table.push_back(constI32(static_cast<int>(codes.size())));
  ArrayType *ty = ArrayType::get(Type::getInt32Ty(getCtx()), 257);
  createGlobal(ty, GlobalValue::PrivateLinkage, ConstantArray::get(ty, table),
               ClassPrefix + clause->getClassName()->getWordData(), 4, true);
}

void CGDivEnv::emitSymbolicNames(ParaSpecialNames *para) {
  if (para->getSymbolicListSize() == 0)
    return;
  for (auto it = para->getSymbolicListBegin(), e = para->getSymbolicListEnd();
       it != e; ++it)
    emitSymbolicName(*it);
}

// References to symbolic characters are figurative constants already.
void CGDivEnv::emitSymbolicName(ClauseSymbolic *) {}

void CGDivEnv::emitEnvNameUPSI() {
  TopLevel *top = getTop();
  ParaSpecialNames *sn = specialNamesOf(currentUnit());
  if (!top->getHaveUPSI() || !sn || sn->getEnvNameListSize() == 0)
    return;
  Value *null = ConstantPointerNull::get(cast<PointerType>(i8PtrTy()));
  // The count 8 and one pointer for each switch from UPSI-0 to UPSI-7; a switch the program does
  // not name stays null.
  std::vector<Value *> args(9, null);
  args[0] = constI32(8);
  for (auto it = sn->getEnvNameListBegin(), e = sn->getEnvNameListEnd();
       it != e; ++it) {
    ClauseEnvName *clause = *it;
    Word *env = clause->getEnvironmentName();
    Word *mnemonic = clause->getMnemonicName();
    if (!env || !mnemonic)
      continue;
    std::string name = env->getWordData();
    // The length is tested first, so reading the sixth character is within bounds.
    if (name.size() != 6 || name.compare(0, 5, "UPSI-") != 0 || name[5] < '0' ||
        name[5] > '7')
      continue;
    // Needs the switches that emitEnvNames creates, so this runs after emitEnvironmentDivision.
    Value *sw = top->lookupSymbol(mnemonic->getWordData(), true, nullptr);
    if (!sw)
      continue;
    // UPSI-3 goes to argument 4, since argument 0 is the count.
    args[1 + (name[5] - '0')] = emitBitCast(sw, i8PtrTy());
  }
  QmcobInitUpsi().callFunc(args);
}

void CGDivEnv::setCpmName() {
  std::string name = CompileOption::getCompileOptionInstance()->getCpmName();
  // Makes the terminator part of the text: a std::string does not count its own in its size.
  name += '\0';
  QmcobSetCpmName().callFunc({LiteralPool::getLiteralPool()->lookup(name)});
}

} // namespace qmcob
