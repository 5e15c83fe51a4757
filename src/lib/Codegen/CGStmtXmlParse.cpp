// XML PARSE: a loop over the blocks that the graph builder made for the
// statement. The runtime delivers one event per call into XML-EVENT and
// XML-TEXT, the processing procedure is performed after each, and when the
// runtime ends the loop XML-CODE selects the exception phrase.
#include "Codegen/CGStmtXml.h"

#include "AST/AST.h"
#include "Analyzer/TopLevel.h"
#include "CGControlFlow.h"
#include "Codegen/BuiltinFunc.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Module.h"

using namespace llvm;

namespace qmcob {

namespace {

// The runtime's element buffer: the path of open elements in 32767 bytes,
// then 16 bytes of what one call of the parser leaves for the next.
const unsigned ElementBufferSize = 32767 + 16;

// A special register as an i8* and its allocated size in bytes.
Value *registerBytes(const char *name, std::uint64_t &size) {
  auto *g = dyn_cast_or_null<GlobalVariable>(
      getTop()->lookupSymbol(name, true, nullptr));
  if (!g) {
    codegenInternalError(std::string("internal: ") + name +
                         " is not declared");
    return nullptr;
  }
  size = getTop()->getModule()->getDataLayout().getTypeAllocSize(
      g->getValueType());
  return emitBitCast(g, i8PtrTy());
}

void emitClear(Value *bytes, std::uint64_t size) {
  llvmMemseti32().callFunc(
      {bytes, ConstantInt::get(Type::getInt8Ty(getCtx()), 0),
       constI32(static_cast<std::int64_t>(size)), constI32(1),
       ConstantInt::getFalse(getCtx())});
}

// Replaces every byte `from` of the `size` bytes at `bytes` by `to`, in one
// vector step.
void replaceBytes(Value *bytes, std::uint64_t size, char from, char to) {
  IRBuilder<> b(currentBlock());
  auto *vt = FixedVectorType::get(b.getInt8Ty(), static_cast<unsigned>(size));
  Value *ptr = b.CreateBitCast(bytes, vt->getPointerTo());
  Value *v = b.CreateAlignedLoad(vt, ptr, Align(1), "xml_event");
  Value *hit = b.CreateICmpEQ(
      v, ConstantVector::getSplat(vt->getElementCount(), b.getInt8(from)));
  b.CreateAlignedStore(
      b.CreateSelect(hit,
                     ConstantVector::getSplat(vt->getElementCount(),
                                              b.getInt8(to)),
                     v),
      ptr, Align(1));
}

// Ends the current block: to `more` while the result variable is 1, else to
// `done`.
void branchWhileParsing(Value *result, BasicBlock *more, BasicBlock *done,
                        const char *loadName, const char *compareName) {
  Value *v = emitLoad(Type::getInt32Ty(getCtx()), result, 4, loadName);
  emitCondBr(new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, v, constI32(1),
                          compareName),
             more, done);
}

// The element buffer of one XML PARSE statement. A program that cannot be
// entered again while it runs keeps it in static storage: a buffer on the
// stack for each statement overflowed the stack of a program of many XML
// PARSE statements before its first statement ran.
Value *elementBuffer() {
  Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), ElementBufferSize);
  if (programIsRecursive())
    return emitBitCast(emitEntryAlloca(ty, 4, "xml_start_elem"), i8PtrTy());
  auto *g = new GlobalVariable(*getTop()->getModule(), ty, false,
                               GlobalValue::InternalLinkage,
                               ConstantAggregateZero::get(ty),
                               "xml_start_elem");
  g->setAlignment(Align(4));
  return emitBitCast(g, i8PtrTy());
}

} // namespace

void CGStmtXml::emitStmtXmlParse(XMLParseStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  CFGBlock *c = currentCFGBlock();
  BasicBlock *setUp = currentBlock();
  CFGBlock *s = c->getSuccessorBlock();
  CFGBlock *p = s ? s->getThenBlock() : nullptr;
  CFGBlock *x = s ? s->getElseBlock() : nullptr;
  BasicBlock *proc = p ? llvmBlockOf(p->getThenBlock()) : nullptr;
  BasicBlock *after = p ? llvmBlockOf(p->getElseBlock()) : nullptr;
  IdentifierExpression *doc = stmt->getParseIdent();
  DataDescription *docItem = doc ? doc->getDataDescription() : nullptr;
  if (!p || !x || !proc || !after || !docItem) {
    codegenInternalError("internal: XML PARSE without its loop blocks");
    return;
  }

  // C: the element buffer, position and result variable, the registers
  // cleared over their whole size.
  Type *i32 = Type::getInt32Ty(getCtx());
  Value *elem = elementBuffer();
  emitClear(elem, ElementBufferSize);
  Value *position = emitEntryAlloca(i32, 4, "xmlParseLen");
  emitStore(constI32(0), position, 4);
  Value *result = emitEntryAlloca(i32, 4, "xmlParseRet");
  emitStore(constI32(1), result, 4);
  std::uint64_t eventSize = 0, textSize = 0;
  Value *event = registerBytes("XML-EVENT", eventSize);
  Value *text = registerBytes("XML-TEXT", textSize);
  if (!event || !text)
    return;
  // The runtime writes a text as long as the document and its terminator.
  // A contained program shares the XML-TEXT of its outermost program, which
  // is sized by that program's documents only.
  if (textSize < docItem->getAllocSize() + 1) {
    codegenSourceError(doc, "XML PARSE: the document " +
                                docItem->getDataName()->getWordDataOrg() +
                                " is larger than XML-TEXT of the outermost "
                                "program");
    return;
  }
  emitClear(event, eventSize);
  emitClear(text, textSize);
  QmcobXmlParseInit().callFunc({event, text, position, elem});
  emitBr(s->getLLVMBlock());

  // S: go on while the result variable is 1.
  setCurrent(s->getLLVMBlock());
  branchWhileParsing(result, p->getLLVMBlock(), x->getLLVMBlock(),
                     "parse_check", "compare.parse_check");

  // P: the next event, then the procedure while events are delivered. The
  // runtime reads and writes the event name NUL-terminated; the program sees
  // it padded with blanks, as an alphanumeric item (event names hold no
  // blank).
  setCurrent(p->getLLVMBlock());
  Value *document = wholeItemOperand(doc);
  if (!document)
    return;
  bool fileRecord = docItem->getRootDesc()->getStorageType() == STORAGE_FILE;
  replaceBytes(event, eventSize, ' ', '\0');
  Value *code = QmcobXmlParse().callFunc({document,
                                          constI32(fileRecord ? 1 : 0), event,
                                          text, position, result, elem});
  replaceBytes(event, eventSize, '\0', ' ');
  storeXmlCode(code);
  branchWhileParsing(result, proc, after, "process.check",
                     "compare.processCheckVal");

  // AFTER: back for the next event, or to the end test.
  setCurrent(after);
  branchWhileParsing(result, p->getLLVMBlock(), s->getLLVMBlock(),
                     "process.check", "compare.processCheckVal");

  // X: XML-CODE 0 is success.
  setCurrent(x->getLLVMBlock());
  Value *failed = new ICmpInst(*currentBlock(), ICmpInst::ICMP_NE,
                               loadXmlCode(), constI32(0), "compare.xml-code");
  branchOnException(failed, x);
  setCurrent(setUp);
}

} // namespace qmcob
