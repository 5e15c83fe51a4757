// XML GENERATE: the steps that both forms share (generation buffer, length
// variable, INTO, COUNT IN, XML-CODE and the exception branch) and the
// general form, in which one call of the runtime receives a list of every
// tag and element of the document, every fixed table unrolled.
#include "Codegen/CGStmtXml.h"

#include "AST/AST.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/SemanticChecker.h"
#include "CGControlFlow.h"
#include "CGStringArgs.h"
#include "Codegen/BuiltinFunc.h"
#include "Codegen/CGDecl.h"
#include "Codegen/CGExpr.h"
#include "Codegen/CGStmtMove.h"
#include "Codegen/LiteralPool.h"
#include "Codegen/PredefVarPool.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"

using namespace llvm;

namespace qmcob {

namespace {

const unsigned SmallBufferLimit = 32766;
const unsigned LargeBufferLimit = 4194303;

PredefinedVar *takeTemp(PredefinedVar::VariableTypeID kind) {
  return PredefVarPool::getPredefPoolInstance()->getVar(kind);
}

DataDescription *itemOf(IdentifierExpression *id) {
  return id ? id->getDataDescription() : nullptr;
}

// An item written without a name has no tags of its own.
bool hasName(DataDescription *d) {
  return d->getDataName() && !d->getDataName()->getWordDataOrg().empty();
}

std::string nameOf(DataDescription *d) {
  return d->getDataName() ? d->getDataName()->getWordDataOrg() : "";
}

// The name of an item as a pooled text and its length.
void appendName(std::vector<Value *> &args, DataDescription *d) {
  std::string name = nameOf(d);
  args.push_back(LiteralPool::getLiteralPool()->lookup(name));
  args.push_back(constI32(static_cast<std::int64_t>(name.size())));
}

// The expanded picture of an item, NUL-terminated, as an i8*.
Value *pictureOf(DataDescription *d) {
  std::string text = d->getPicture() ? d->getPicture()->getExtendedPicture()
                                     : std::string();
  text.push_back('\0');
  Value *p = LiteralPool::getLiteralPool()->lookup(text);
  return p->getType() == i8PtrTy() ? p : emitBitCast(p, i8PtrTy());
}

} // namespace

// A copy of `subs` (none: an empty list) with `extra` appended when it is
// given; the address computation uses up the list it is given.
SubscriptModifier *CGStmtXml::subscriptsPlus(SubscriptModifier *subs,
                                             Expression *extra) {
  auto *list = subs ? new ExprList(subs->getSubscriptBegin(),
                                   subs->getSubscriptEnd())
                    : new ExprList();
  auto *copy = new SubscriptModifier(subs ? static_cast<Node *>(subs)
                                          : new Node(),
                                     list);
  if (extra)
    copy->addSubscript(extra);
  return copy;
}

// The tags and elements that the general form would list for `item`, up
// to a bound past which it is not counted further.
static std::uint64_t listedPieces(const DataDescription *item,
                                  std::uint64_t bound) {
  std::uint64_t n = 1;
  if (item->isGroupItem()) {
    n = 2;
    for (DataDescription *child : *item->getChildrenList()) {
      n += listedPieces(child, bound);
      if (n > bound)
        return n;
    }
  }
  if (ClauseOccurs *occurs = item->getOccurs())
    if (occurs->getMax() > 1)
      n = n > bound / static_cast<std::uint64_t>(occurs->getMax())
              ? bound + 1
              : n * static_cast<std::uint64_t>(occurs->getMax());
  return n;
}

void CGStmtXml::emitStmtXmlGenerate(XMLGenerateStatement *stmt) {
  QM_ASSERT(stmt, "NULL Reference");
  // The general form lists every occurrence of a fixed table in its one
  // call: past a few thousand pieces the piecewise form, whose tables are
  // loops, keeps the code in proportion to the item's description.
  const std::uint64_t GeneralFormPieces = 4096;
  DataDescription *from = itemOf(stmt->getFromIdent());
  if (stmt->isFromDataOdo() ||
      (from && listedPieces(from, GeneralFormPieces) > GeneralFormPieces))
    emitStmtXmlGenerateOdo(stmt);
  else
    emitStmtXmlGenerateGeneral(stmt);
}

void CGStmtXml::emitStmtXmlGenerateGeneral(XMLGenerateStatement *stmt) {
  if (!beginGenerate(stmt))
    return;
  ArgList args = {Gen.Buffer, Gen.Length, Gen.Size, nullptr};
  Args = &args;
  emitFromXmlGenerate(stmt);
  Args = nullptr;
  if (hasCodegenError())
    return;
  args[3] = constI32(static_cast<std::int64_t>(args.size() - 4));
  finishGenerate(stmt, QmcobXmlGenerate().callFunc(args));
}

// The walk from the FROM item, with no subscripts.
void CGStmtXml::emitFromXmlGenerate(XMLGenerateStatement *stmt) {
  DataDescription *from = itemOf(stmt->getFromIdent());
  if (from->isGroupItem())
    emitGroupXmlGenerate(from, nullptr);
  else
    emitElemXmlGenerate(from, nullptr);
}

// The buffer (cleared over its capacity), the length variable (0), S and
// the conversion items; false after an error.
bool CGStmtXml::beginGenerate(XMLGenerateStatement *stmt) {
  DataDescription *into = itemOf(stmt->getGenIdent());
  if (!into || !itemOf(stmt->getFromIdent())) {
    codegenInternalError("internal: XML GENERATE without its operands");
    return false;
  }
  std::uint64_t size = into->getAllocSize(), capacity = size;
  Value *buffer;
  if (size <= SmallBufferLimit) {
    buffer = takeTemp(PredefinedVar::VT_STR32767)->getValue();
    capacity = 32767;
  } else if (size <= LargeBufferLimit) {
    buffer = takeTemp(PredefinedVar::VT_STR4194304)->getValue();
    capacity = 4194304;
  } else {
    // Receivers of this size share one module buffer.
    std::string name = "qmcob_xml_gen_buf_" + std::to_string(size) + "_byte";
    buffer = getTop()->lookupSymbol(name, true, nullptr);
    if (!buffer) {
      Type *ty = ArrayType::get(Type::getInt8Ty(getCtx()), size);
      buffer = createGlobal(ty, GlobalValue::InternalLinkage,
                            ConstantAggregateZero::get(ty), name, 1);
    }
  }
  Gen.Buffer = emitBitCast(buffer, i8PtrTy());
  Gen.Size = constI32(static_cast<std::int64_t>(size));
  Gen.Into = nullptr;
  if (stmt->getGenIdent()->getReferenceMod()) {
    // A reference-modified receiver bounds the document by its length at
    // run time, never beyond the item's size that the buffer holds.
    QmcobOperand *into = receiverOperand(stmt->getGenIdent());
    if (!into)
      return false;
    Gen.Into = into->getValue();
    Value *length = into->getStrlen();
    Value *fits = new ICmpInst(*currentBlock(), ICmpInst::ICMP_ULT, length,
                               Gen.Size, "xml.receiver.fits");
    Gen.Size = SelectInst::Create(fits, length, Gen.Size, "xml.size",
                                  currentBlock());
  }
  llvmMemseti32().callFunc(
      {Gen.Buffer, ConstantInt::get(Type::getInt8Ty(getCtx()), 0),
       constI32(static_cast<std::int64_t>(capacity)), constI32(1),
       ConstantInt::getFalse(getCtx())});
  auto *length = cast<Int32Var>(takeTemp(PredefinedVar::VT_INT32));
  length->initialize();
  Gen.Length = length->getValue();
  mapConversionItems(stmt);
  return !hasCodegenError();
}

// INTO, COUNT IN, XML-CODE and the branch, on the statement's result.
void CGStmtXml::finishGenerate(XMLGenerateStatement *stmt, Value *result) {
  CFGBlock *decider = currentCFGBlock();
  Value *into = Gen.Into ? Gen.Into : wholeItemOperand(stmt->getGenIdent());
  if (!into)
    return;
  Value *assigned =
      QmcobXmlGenAssign().callFunc({into, Gen.Buffer, Gen.Length});
  // A document that the receiver cuts fails as one that the buffer cuts.
  Value *generated = new ICmpInst(*currentBlock(), ICmpInst::ICMP_EQ, result,
                                  constI32(0), "xml.generated");
  result = SelectInst::Create(generated, assigned, result, "xml.result",
                              currentBlock());

  if (IdentifierExpression *count = stmt->getCountIdent())
    storeCount(emitLoad(Type::getInt32Ty(getCtx()), Gen.Length, 4), count,
               false);
  storeXmlCode(result);
  // Any result other than 0 is a failure: the runtime reports a document
  // that did not fit with a positive code.
  Value *failed = new ICmpInst(*currentBlock(), ICmpInst::ICMP_NE, result,
                               constI32(0), "compare.xml-code");
  branchOnException(failed, decider);
}

QmcobOperand *CGStmtXml::receiverOperand(IdentifierExpression *id) {
  if (auto *d = dyn_cast<DataIdentifierExpression>(id))
    d->setTreatGroup(true);
  CGExpr expr;
  Value *v = expr.evaluateExpr(id);
  if (!v || hasCodegenError())
    return nullptr;
  auto *op = cast<QmcobOperand>(takeTemp(PredefinedVar::VT_OPERAND));
  op->initialize();
  op->setOperand(expr, v, false);
  return op;
}

Value *CGStmtXml::wholeItemOperand(IdentifierExpression *id) {
  QmcobOperand *op = receiverOperand(id);
  return op ? op->getValue() : nullptr;
}

void CGStmtXml::storeXmlCode(Value *code) {
  Value *reg = getTop()->lookupSymbol("XML-CODE", true, nullptr);
  if (!reg) {
    codegenInternalError("internal: XML-CODE is not declared");
    return;
  }
  Type *i32 = Type::getInt32Ty(getCtx());
  emitStore(llvmBswapi32().callFunc({code}),
            emitBitCast(reg, PointerType::getUnqual(i32)), 4);
}

Value *CGStmtXml::loadXmlCode() {
  Value *reg = getTop()->lookupSymbol("XML-CODE", true, nullptr);
  if (!reg) {
    codegenInternalError("internal: XML-CODE is not declared");
    return constI32(0);
  }
  Type *i32 = Type::getInt32Ty(getCtx());
  Value *raw =
      emitLoad(i32, emitBitCast(reg, PointerType::getUnqual(i32)), 4, "xml-code");
  return llvmBswapi32().callFunc({raw});
}

void CGStmtXml::branchOnException(Value *failed, CFGBlock *decider) {
  BasicBlock *on = llvmBlockOf(decider->getThenBlock());
  BasicBlock *notOn = llvmBlockOf(decider->getElseBlock());
  BasicBlock *end = llvmBlockOf(decider->getEndBlock());
  if (!end && (!on || !notOn)) {
    codegenInternalError("internal: exception phrases without their blocks");
    return;
  }
  if (!on && !notOn)
    emitBr(end);
  else
    emitCondBr(failed, on ? on : end, notOn ? notOn : end);
}

void CGStmtXml::mapConversionItems(XMLGenerateStatement *stmt) {
  ConvItems.clear();
  std::vector<DataDescription *> list;
  if (stmt->getConvDescListSize())
    list.assign(stmt->getConvDescListBegin(), stmt->getConvDescListEnd());
  auto next = list.cbegin();
  mapConversionItems(itemOf(stmt->getFromIdent()), next, list.cend());
}

// The checker made one conversion item per numeric item with a PICTURE, in
// the order of this walk.
void CGStmtXml::mapConversionItems(
    DataDescription *item, std::vector<DataDescription *>::const_iterator &next,
    std::vector<DataDescription *>::const_iterator end) {
  if (item->isGroupItem()) {
    for (DataDescription *child : *item->getChildrenList())
      mapConversionItems(child, next, end);
    return;
  }
  if (item->getDataCategory() == DC_NUMERIC && item->getPicture() &&
      next != end)
    ConvItems[item] = *next++;
}

void CGStmtXml::emitGroupXmlGenerate(DataDescription *item,
                                     SubscriptModifier *subs) {
  if (item->getOccurs())
    emitOccursXmlGenerate(item, subs, &CGStmtXml::emitGroupOccurrence);
  else
    emitGroupOccurrence(item, subs);
}

// One occurrence of a group: its tags around its items. An item written
// without a name gives no tags.
void CGStmtXml::emitGroupOccurrence(DataDescription *item,
                                    SubscriptModifier *subs) {
  bool named = hasName(item);
  if (named)
    emitTag(item, false);
  emitChildrenXmlGenerate(item, subs);
  if (named)
    emitTag(item, true);
}

void CGStmtXml::emitChildrenXmlGenerate(DataDescription *item,
                                        SubscriptModifier *subs) {
  unsigned done = 0;
  for (DataDescription *child : *item->getChildrenList()) {
    if (hasCodegenError())
      return;
    // The piecewise form makes a call per item: a group of thousands of
    // items is cut into blocks of bounded length, which the code generator
    // handles in time linear in the group.
    if (!Args && ++done % 64 == 0 && !currentBlock()->getTerminator()) {
      BasicBlock *next = createBlockAfter("qmdummy_xml_gen_next", currentBlock());
      BranchInst::Create(next, currentBlock());
      setCurrent(next);
    }
    if (child->isGroupItem())
      emitGroupXmlGenerate(child, subs);
    else
      emitElemXmlGenerate(child, subs);
  }
}

void CGStmtXml::emitElemXmlGenerate(DataDescription *item,
                                    SubscriptModifier *subs) {
  if (item->getOccurs())
    emitOccursXmlGenerate(item, subs, &CGStmtXml::emitElemEachXmlGenerate);
  else
    emitElemEachXmlGenerate(item, subs);
}

void CGStmtXml::emitOccursXmlGenerate(
    DataDescription *table, SubscriptModifier *subs,
    void (CGStmtXml::*body)(DataDescription *, SubscriptModifier *)) {
  ClauseOccurs *occurs = table->getOccurs();
  // The checker sends every FROM item with a DEPENDING ON table to the
  // piecewise form, which runs each table as a loop.
  QM_ASSERT(!Args || !occurs->getOdoName(),
            "a DEPENDING ON table in the general form");
  if (!Args)
    return emitTableLoop(table, subs, body);
  for (long long k = 1, max = occurs->getMax(); k <= max && !hasCodegenError();
       ++k)
    (this->*body)(table, subscriptsPlus(subs, new NumericLiteralExpression(
                                                  new Node(), std::to_string(k))));
}

void CGStmtXml::emitTag(DataDescription *item, bool close) {
  if (Args) {
    Args->push_back(constI32(close ? -1 : 0));
    appendName(*Args, item);
    return;
  }
  ArgList call;
  appendName(call, item);
  call.insert(call.end(), {Gen.Buffer, Gen.Length, constI32(close ? 1 : 0),
                           Gen.Size});
  keepResult(QmcobXmlGroupGenerate().callFunc(call));
}

void CGStmtXml::emitElemEachXmlGenerate(DataDescription *item,
                                        SubscriptModifier *subs) {
  if (!hasName(item))
    return;
  Value *operand = nullptr, *picture = nullptr;
  if (!elementOperand(item, subs, operand, picture))
    return;
  if (Args) {
    Args->push_back(constI32(1));
    appendName(*Args, item);
    Args->push_back(operand);
    if (picture)
      Args->push_back(picture);
    return;
  }
  ArgList call;
  appendName(call, item);
  call.insert(call.end(),
              {operand,
               picture ? picture
                       : ConstantPointerNull::get(cast<PointerType>(i8PtrTy())),
               Gen.Buffer, Gen.Length, constI32(1), Gen.Size});
  keepResult(QmcobXmlGenerateOdo().callFunc(call));
}

bool CGStmtXml::elementOperand(DataDescription *item, SubscriptModifier *subs,
                               Value *&operand, Value *&picture) {
  DataCategory category = item->getDataCategory();
  auto conv = ConvItems.find(item);
  if (hasNoXmlText(*item) ||
      (category == DC_NUMERIC && conv == ConvItems.end())) {
    codegenSourceError(item, ERR_4126, nameOf(item));
    return false;
  }
  Value *address = CGExpr().getAddressOfDataDescription(
      item, subs ? subscriptsPlus(subs, nullptr) : nullptr);
  if (!address)
    return false;
  // The descriptor is cleared where it is filled, after the code that
  // computes its value: it is then one copy of a constant image.
  auto *op = cast<QmcobOperand>(takeTemp(PredefinedVar::VT_OPERAND));
  picture = nullptr;

  if (category == DC_NUMERIC) {
    // The value is edited into fresh storage of the conversion item.
    CGExpr value;
    Value *v = value.evaluateExprWithDataDescription(address, item);
    if (v && value.getEvaluateType() == EVT_ADDRESS)
      v = value.loadExprWithDataDescription(v, item);
    if (!v || hasCodegenError())
      return false;
    DataDescription *ci = conv->second;
    CGDecl decl;
    Type *ty = decl.getType(*ci);
    ci->setItemValue(createGlobal(
        ty, GlobalValue::PrivateLinkage, decl.getllvmConstantVarNotValue(*ci),
        ci->getDataName()->getWordData(),
        static_cast<unsigned>(ci->getAlignBytes())));
    DataIdentifierExpression *id = ci->createExpression(nullptr);
    CGStmtMove().assignElem(v, value, id, MR_NUMERIC);
    CGExpr text;
    text.setIsEvalToString(true);
    Value *tv = text.evaluateExpr(id);
    if (!tv || hasCodegenError())
      return false;
    op->initialize();
    op->setOperand(text, tv, false);
    // The runtime reads a picture only after a numeric-edited descriptor.
    if (text.getDataCategory() == DC_NUMERIC_EDITED)
      picture = pictureOf(ci);
  } else {
    // As a character string, so that the descriptor carries the length of
    // an edited or external floating-point item too.
    CGExpr value;
    value.setIsEvalToString(true);
    Value *v = value.evaluateExprWithDataDescription(address, item);
    if (!v || hasCodegenError())
      return false;
    op->initialize();
    op->setOperand(value, v, false);
    if (category == DC_NUMERIC_EDITED)
      picture = pictureOf(item);
  }
  operand = op->getValue();
  return true;
}

} // namespace qmcob
