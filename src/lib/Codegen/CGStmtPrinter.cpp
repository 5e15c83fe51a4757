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
  return builder().CreateAlignedLoad(Type::getInt64Ty(getCtx()),
                                     linageVar(file, prefix), MaybeAlign(8),
                                     prefix);
}

void storeLinage(FileDescription *file, const char *prefix, Value *v) {
  builder().CreateAlignedStore(v, linageVar(file, prefix), MaybeAlign(8));
}

// The file's LINAGE-COUNTER item receives a counter value.
void moveToLinageCounter(FileDescription *file, Value *v) {
  DataDescription *item = file->getLineageCounter();
  if (!item)
    return;
  CGExpr rec = binaryRecord(18, EVS_INT64);
  CGStmtMove().assignElem(v, rec, item->createExpression(nullptr), MR_NONE);
}

// Stores the current value of one part of the LINAGE clause in its counter.
void resetLinagePart(FileDescription *file, Expression *part,
                     const char *prefix) {
  if (!part)
    return;
  if (Value *v = linesOf(part))
    storeLinage(file, prefix, v);
}

// A WRITE's step through the page the paper stands on, taken once before
// the handler call from the values of that page; the counting after the
// call uses it again. No sum of counts and margins passes 64 bits.
CGStmtFileIO::LinageStep linageStep(FileDescription *file, Value *inc) {
  IRBuilder<> b = builder();
  Value *count = loadLinage(file, "_linage_count_");
  Value *now = b.CreateAdd(count, inc, "linage.new");
  Value *body = loadLinage(file, "_linage_page_body_");
  return {count, now, body, b.CreateICmpSGT(now, body), nullptr};
}

// The counters of the values that lay out a page.
const char *const PageParts[] = {"_linage_page_body_", "_linage_top_margin_",
                                 "_linage_bottom_margin_",
                                 "_linage_footing_line_"};

// Whether a part of the clause is a data item, whose value each new page
// reads again; literal parts keep the values OPEN stored.
bool linageVaries(ClauseLinage *linage) {
  for (Expression *e : {linage->getNumOfLines(), linage->getWithFootingAt(),
                        linage->getLineAtTop(), linage->getLineAtBottom()})
    if (e && !isa<NumericLiteralExpression>(e))
      return true;
  return false;
}

} // namespace

Value *CGStmtFileIO::getAdvancingVal(unsigned char code, WriteAdvancing *adv) {
  if (!adv)
    return constLines(0);
  if (code == QMCOB_OP_WRITE_BEFORE || code == QMCOB_OP_WRITE_AFTER)
    return adv->getValue() ? linesOf(adv->getValue()) : constLines(1);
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
    return constLines(lines);
  }
  return constLines(0);
}

// ---- LINAGE -----------------------------------------------------------------

void CGStmtFileIO::resetLinageCounter(FileDescription *file, bool open,
                                      Value *to) {
  if (!to)
    to = constLines(1);
  storeLinage(file, "_linage_count_", to);
  if (open)
    storeLinage(file, "_linage_line_", constLines(0));
  moveToLinageCounter(file, to);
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

Value *CGStmtFileIO::emitLinageLaysOutPage(FileDescription *file) {
  Value *body = loadLinage(file, "_linage_page_body_");
  IRBuilder<> b = builder();
  Value *ok = b.CreateICmpSGE(body, constLines(1));
  if (!file->getLinage()->getWithFootingAt())
    return ok;
  Value *footing = loadLinage(file, "_linage_footing_line_");
  IRBuilder<> f = builder();
  return f.CreateAnd(ok, f.CreateAnd(f.CreateICmpSGE(footing, constLines(1)),
                                     f.CreateICmpSLE(footing, body)));
}

Value *CGStmtFileIO::emitLinageNewPage(FileDescription *file, Value *begins) {
  if (!linageVaries(file->getLinage()))
    return nullptr;
  auto *c = dyn_cast<ConstantInt>(begins);
  if (c && !c->isOne())
    return nullptr;
  // Reads the page's values; refused ones give way to the old again.
  auto read = [&]() {
    Value *old[4];
    for (int i = 0; i < 4; ++i)
      old[i] = loadLinage(file, PageParts[i]);
    resetLinagePage(file);
    Value *ok = emitLinageLaysOutPage(file);
    for (int i = 0; i < 4; ++i) {
      Value *now = loadLinage(file, PageParts[i]);
      storeLinage(file, PageParts[i], builder().CreateSelect(ok, now, old[i]));
    }
    return builder().CreateNot(ok, "linage.refused");
  };
  if (c)
    return read();
  BasicBlock *from = currentBlock();
  BasicBlock *page = blockAfter("qmdummy_linage_page");
  BasicBlock *end = blockAfter("qmdummy_linage_page_end", page);
  builder().CreateCondBr(begins, page, end);
  setCurrent(page);
  Value *refused = read();
  BasicBlock *read_end = currentBlock();
  builder().CreateBr(end);
  setCurrent(end);
  PHINode *phi = builder().CreatePHI(Type::getInt1Ty(getCtx()), 2,
                                     "linage.refused");
  phi->addIncoming(ConstantInt::getFalse(getCtx()), from);
  phi->addIncoming(refused, read_end);
  return phi;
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
// begins (for BEFORE, after the record). A WRITE that would begin a page
// whose values lay out none is refused (`Refused`): the paper, the page's
// values and, by emitIncreaseLineCountBy, the counter stay as they were.
CGStmtFileIO::LinageStep
CGStmtFileIO::emitLinagePlacement(FileDescription *file, Value *inc,
                                  bool page, bool before) {
  IRBuilder<> b = builder();
  LinageStep step = linageStep(file, inc);
  Value *top = loadLinage(file, "_linage_top_margin_");
  Value *pageLines = b.CreateAdd(b.CreateAdd(top, step.Body),
                                 loadLinage(file, "_linage_bottom_margin_"));
  // Below 0 when LINAGE-COUNTER has moved on to the next page already.
  Value *last = loadLinage(file, "_linage_line_");
  // The counter leaves this page (for BEFORE, after the record).
  Value *next = page ? b.getTrue() : step.Over;
  QmcobFcd *fcd = file->getQmcobFcd();
  // The paper never moves back.
  auto clamp = [](Value *n) {
    IRBuilder<> c = builder();
    return c.CreateSelect(c.CreateICmpSLT(n, constLines(0)), constLines(0), n);
  };
  if (before) {
    Value *line = b.CreateAdd(top, step.Current);
    fcd->setLineCounter(clamp(b.CreateSub(line, last)));
    // Left for CLOSE: the lines down to the one LINAGE-COUNTER names, or,
    // when the counter leaves the page, the rest of the page.
    IRBuilder<> e = builder();
    Value *end = e.CreateSelect(
        next, pageLines, e.CreateSub(e.CreateAdd(top, step.Count),
                                     constLines(1)));
    Value *closeLines = clamp(e.CreateSub(end, line));
    // The record's line, counted on the page the counter stands on after
    // the WRITE.
    IRBuilder<> l = builder();
    Value *onPage = l.CreateSelect(next, l.CreateSub(line, pageLines), line);
    step.Refused = emitLinageNewPage(file, next);
    if (step.Refused) {
      // A refused WRITE leaves the paper where it was.
      IRBuilder<> r = builder();
      onPage = r.CreateSelect(step.Refused, last, onPage);
      closeLines = r.CreateSelect(step.Refused, constLines(0), closeLines);
    }
    fcd->setCloseLines(closeLines);
    storeLinage(file, "_linage_line_", onPage);
    return step;
  }
  // The lines from the last record to the top of the record's page.
  Value *rest = b.CreateSelect(next, b.CreateSub(pageLines, last),
                               b.CreateNeg(last));
  step.Refused = emitLinageNewPage(file, next);
  IRBuilder<> n = builder();
  Value *line = n.CreateAdd(loadLinage(file, "_linage_top_margin_"),
                            n.CreateSelect(next, constLines(1), step.Count));
  fcd->setLineCounter(clamp(builder().CreateAdd(rest, line)));
  if (step.Refused)
    line = builder().CreateSelect(step.Refused, last, line);
  storeLinage(file, "_linage_line_", line);
  return step;
}

Value *CGStmtFileIO::emitIncreaseLineCountBy(FileDescription *file,
                                             const LinageStep &step) {
  IRBuilder<> b = builder();
  Value *next = b.CreateSelect(step.Over, constLines(1), step.Count);
  if (step.Refused)
    next = b.CreateSelect(step.Refused, step.Current, next);
  storeLinage(file, "_linage_count_", next);
  moveToLinageCounter(file, next);
  IRBuilder<> f = builder();
  Value *flag = f.CreateICmpSGE(step.Count, step.Body);
  // The footing line loaded here is the next page's after a WRITE that
  // began one; such a WRITE passed the body and raises the flag anyway.
  if (file->getLinage()->getWithFootingAt())
    flag = f.CreateOr(flag, f.CreateICmpSGE(step.Count,
                                            loadLinage(file,
                                                       "_linage_footing_line_")));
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
  lines = b.CreateZExt(lines, b.getInt64Ty());
  code = b.CreateSelect(page, b.getInt8(QMCOB_OP_WRITE_AFTER_PAGE),
                        b.getInt8(QMCOB_OP_WRITE_AFTER), "opcode.byte");
  return true;
}

} // namespace qmcob
