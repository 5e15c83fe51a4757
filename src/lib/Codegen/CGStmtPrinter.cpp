// Printer positioning of WRITE: the ADVANCING and POSITIONING line counts
// and the LINAGE counters of a file, reset at OPEN and kept by WRITE.
#include "Codegen/CGStmtFileIO.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGEmit.h"
#include "Codegen/CGExpr.h"
#include "CGStmtFileIOUtil.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/FileVariables.h"
#include "Codegen/PredefVarPool.h"
#include "QmAssert.h"
#include "qmcob_fcd.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/IRBuilder.h"

#include <cctype>

using namespace llvm;

namespace qmcob {

using namespace fileio;

namespace {

// One of the six LINAGE counters of a file (made with the file's storage).
Value *linageVar(FileDescription *file, const char *prefix) {
  Value *v = getTop()->lookupSymbol(prefix + fileStorageName(file), true,
                                    nullptr);
  QM_ASSERT(v, "a LINAGE counter without its global");
  return v;
}

Value *loadLinage(FileDescription *file, const char *prefix) {
  return builder().CreateAlignedLoad(Type::getInt16Ty(getCtx()),
                                     linageVar(file, prefix), MaybeAlign(2),
                                     prefix);
}

void storeLinage(FileDescription *file, const char *prefix, Value *v) {
  builder().CreateAlignedStore(to16(v), linageVar(file, prefix), MaybeAlign(2));
}

// The file's LINAGE-COUNTER item receives a 16-bit counter value.
void moveToLinageCounter(FileDescription *file, Value *v) {
  DataDescription *item = file->getLineageCounter();
  if (!item)
    return;
  CGExpr rec = binaryRecord(18, EVS_INT16);
  CGStmtMove().assignElem(v, rec, item->createExpression(nullptr), MR_NONE);
}

// Stores the current value of one part of the LINAGE clause in its counter.
void resetLinagePart(FileDescription *file, Expression *part,
                     const char *prefix) {
  if (!part)
    return;
  CGExpr e;
  if (Value *v = integerOf(e, valueOf(e, part), 16))
    storeLinage(file, prefix, v);
}

// A WRITE's step through the page the paper stands on, taken once before
// the handler call from the values of that page; the counting after the
// call uses it again.
CGStmtFileIO::LinageStep linageStep(FileDescription *file, Value *inc) {
  IRBuilder<> b = builder();
  Value *count = b.CreateZExt(loadLinage(file, "_linage_count_"),
                              b.getInt32Ty());
  Value *now = b.CreateAdd(count, b.CreateZExt(to16(inc), b.getInt32Ty()),
                           "linage.new");
  Value *body = b.CreateZExt(loadLinage(file, "_linage_page_body_"),
                             b.getInt32Ty());
  return {count, now, body, b.CreateICmpUGT(now, body)};
}

// Whether a part of the clause is a data item, whose value each new page
// reads again; literal parts keep the values OPEN stored.
bool linageVaries(ClauseLinage *linage) {
  for (Expression *e : {linage->getNumOfLines(), linage->getWithFootingAt(),
                        linage->getLineAtTop(), linage->getLineAtBottom()})
    if (e && !isa<NumericLiteralExpression>(e))
      return true;
  return false;
}

// The second FILE STATUS item, a 6-byte group, is the feedback area of the
// mainframe convention: a 2-byte binary return code (0 success, 8 a logical

} // namespace

Value *CGStmtFileIO::getAdvancingVal(unsigned char code, WriteAdvancing *adv) {
  Type *i16 = Type::getInt16Ty(getCtx());
  if (!adv)
    return ConstantInt::get(i16, 0);
  if (code == QMCOB_OP_WRITE_BEFORE || code == QMCOB_OP_WRITE_AFTER) {
    if (!adv->getValue())
      return ConstantInt::get(i16, 1);
    CGExpr e;
    return integerOf(e, valueOf(e, adv->getValue()), 16);
  }
  if (code == QMCOB_OP_WRITE_BEFORE_MNEMONIC ||
      code == QMCOB_OP_WRITE_AFTER_MNEMONIC) {
    SourceUnit *unit = getTop()->getCurrentSourceUnit();
    EnvironmentDivision *env = unit ? unit->getEnvironmentDivision() : nullptr;
    ConfigurationSection *config =
        env ? env->getConfigurationSection() : nullptr;
    ParaSpecialNames *special = config ? config->getSpecialNames() : nullptr;
    ClauseEnvName *entry =
        special ? special->findClauseEnvNameByWord(adv->getMnemonicName())
                : nullptr;
    int lines = 0;
    if (entry && entry->getEnvironmentName()) {
      std::string name = entry->getEnvironmentName()->getWordData();
      if (name.size() == 3 && name[0] == 'C' && isdigit(name[1]) &&
          isdigit(name[2])) {
        int channel = (name[1] - '0') * 10 + (name[2] - '0');
        lines = channel >= 1 && channel <= 12 ? channel : 0;
      } else if (name == "CSP") {
        lines = QMCOB_CHANNEL_CSP;
      } else if (name == "AFP-5A") {
        lines = QMCOB_CHANNEL_AFP_5A;
      }
    }
    return ConstantInt::get(i16, lines);
  }
  return ConstantInt::get(i16, 0);
}

// ---- LINAGE -----------------------------------------------------------------

void CGStmtFileIO::resetLinageCounter(FileDescription *file, bool open) {
  storeLinage(file, "_linage_count_", const16(1));
  if (open)
    storeLinage(file, "_linage_line_", const16(0));
  moveToLinageCounter(file, const16(1));
}

void CGStmtFileIO::resetLinagePageBody(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getNumOfLines(),
                  "_linage_page_body_");
}

void CGStmtFileIO::resetLinageTopMargin(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getLineAtTop(),
                  "_linage_top_margin_");
}

void CGStmtFileIO::resetLinageBottomMargin(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getLineAtBottom(),
                  "_linage_bottom_margin_");
}

void CGStmtFileIO::resetLinageFootingLine(FileDescription *file) {
  resetLinagePart(file, file->getLinage()->getWithFootingAt(),
                  "_linage_footing_line_");
}

void CGStmtFileIO::resetLinagePage(FileDescription *file) {
  resetLinagePageBody(file);
  resetLinageTopMargin(file);
  resetLinageBottomMargin(file);
  resetLinageFootingLine(file);
}

void CGStmtFileIO::emitLinageNewPage(FileDescription *file, Value *begins) {
  if (!linageVaries(file->getLinage()))
    return;
  if (auto *c = dyn_cast<ConstantInt>(begins)) {
    if (c->isOne())
      resetLinagePage(file);
    return;
  }
  BasicBlock *page = blockAfter("qmdummy_linage_page");
  BasicBlock *end = blockAfter("qmdummy_linage_page_end", page);
  builder().CreateCondBr(begins, page, end);
  setCurrent(page);
  resetLinagePage(file);
  builder().CreateBr(end);
  setCurrent(end);
}

// The paper stands on the page line of the last record ("_linage_line_",
// lines counted from the top of the page, 0 at OPEN). The record goes on
// the body line LINAGE-COUNTER names: its value after the WRITE for AFTER
// and a WRITE without ADVANCING, before it for BEFORE. A record that would
// pass the body, and one written AFTER ADVANCING PAGE, goes on the first
// body line of the next page. The handler moves the paper by the lines
// between the two, which is 0 for a BEFORE write on the line of the last
// record (an overprint, as on the host). The lines a BEFORE write moves
// after its record are left to the next WRITE; the handler writes them at
// CLOSE when none follows. A page keeps the margins and body it began
// with: the clause's data items are read again only as the next page
// begins (for BEFORE, after the record).
CGStmtFileIO::LinageStep
CGStmtFileIO::emitLinagePlacement(FileDescription *file, Value *inc,
                                  bool page, bool before) {
  IRBuilder<> b = builder();
  Type *i32 = b.getInt32Ty();
  auto load = [&](const char *prefix) {
    return builder().CreateZExt(loadLinage(file, prefix), i32);
  };
  LinageStep step = linageStep(file, inc);
  Value *top = load("_linage_top_margin_");
  Value *pageLines = b.CreateAdd(b.CreateAdd(top, step.Body),
                                 load("_linage_bottom_margin_"));
  // Below 0 when LINAGE-COUNTER has moved on to the next page already.
  Value *last = b.CreateSExt(loadLinage(file, "_linage_line_"), i32);
  // The counter leaves this page (for BEFORE, after the record).
  Value *next = page ? b.getTrue() : step.Over;
  QmcobFcd *fcd = file->getQmcobFcd();
  // The paper never moves back, nor further than the line count holds.
  auto clamp = [](Value *n) {
    IRBuilder<> c = builder();
    n = c.CreateSelect(c.CreateICmpSLT(n, c.getInt32(0)), c.getInt32(0), n);
    return c.CreateSelect(c.CreateICmpSGT(n, c.getInt32(0xFFFF)),
                          c.getInt32(0xFFFF), n);
  };
  if (before) {
    Value *line = b.CreateAdd(top, step.Current);
    fcd->setLineCounter(clamp(b.CreateSub(line, last)));
    // Left for CLOSE: the lines down to the one LINAGE-COUNTER names, or,
    // when the counter leaves the page, the rest of the page.
    IRBuilder<> e = builder();
    Value *end = e.CreateSelect(
        next, pageLines, e.CreateSub(e.CreateAdd(top, step.Count),
                                     e.getInt32(1)));
    fcd->setCloseLines(clamp(e.CreateSub(end, line)));
    // The record's line, counted on the page the counter stands on after
    // the WRITE.
    IRBuilder<> l = builder();
    storeLinage(file, "_linage_line_",
                l.CreateSelect(next, l.CreateSub(line, pageLines), line));
    emitLinageNewPage(file, next);
    return step;
  }
  // The lines from the last record to the top of the record's page.
  Value *rest = b.CreateSelect(next, b.CreateSub(pageLines, last),
                               b.CreateNeg(last));
  emitLinageNewPage(file, next);
  IRBuilder<> n = builder();
  Value *line = n.CreateAdd(load("_linage_top_margin_"),
                            n.CreateSelect(next, n.getInt32(1), step.Count));
  fcd->setLineCounter(clamp(builder().CreateAdd(rest, line)));
  storeLinage(file, "_linage_line_", line);
  return step;
}

Value *CGStmtFileIO::emitIncreaseLineCountBy(FileDescription *file,
                                             const LinageStep &step) {
  IRBuilder<> b = builder();
  Value *next = b.CreateSelect(step.Over, const16(1), to16(step.Count));
  storeLinage(file, "_linage_count_", next);
  moveToLinageCounter(file, next);
  IRBuilder<> f = builder();
  Value *flag = f.CreateICmpUGE(step.Count, step.Body);
  // Past the body the page is left, whatever its footing line.
  if (file->getLinage()->getWithFootingAt())
    flag = f.CreateOr(
        flag, f.CreateICmpUGE(
                  step.Count, f.CreateZExt(loadLinage(file,
                                                      "_linage_footing_line_"),
                                           f.getInt32Ty())));
  return flag;
}

bool CGStmtFileIO::positioningValues(Expression *line, Value *&lines,
                                     Value *&code) {
  CGExpr e;
  Value *v = valueOf(e, line);
  if (!v)
    return false;
  Value *page;
  if (e.getDataCategory() == DC_NUMERIC) {
    v = integerOf(e, v, 16);
    if (!v)
      return false;
    lines = to16(v);
    page = builder().CreateICmpEQ(lines, const16(0));
  } else {
    // A carriage-control character: the runtime gives its line count,
    // 4 standing for a new page.
    auto *op = cast<QmcobOperand>(
        PredefVarPool::getPredefPoolInstance()->getVar(PredefinedVar::VT_OPERAND));
    op->initialize();
    op->setOperand(e, v, false);
    Value *c = QmcobGetOsvsPositioning().callFunc({op->getValue()});
    IRBuilder<> b = builder();
    page = b.CreateICmpEQ(c, b.getInt32(4));
    lines = b.CreateSelect(page, const16(0), to16(c));
  }
  IRBuilder<> b = builder();
  code = b.CreateSelect(page, b.getInt8(QMCOB_OP_WRITE_AFTER_PAGE),
                        b.getInt8(QMCOB_OP_WRITE_AFTER), "opcode.byte");
  return true;
}

} // namespace qmcob
