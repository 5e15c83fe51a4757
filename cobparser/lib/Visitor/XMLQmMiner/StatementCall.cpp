// CALL with one ARG per argument, the USING parameter lists with one PARAM
// per identifier, ACCEPT and ALTER. Keywords are not written, nor is the
// RETURNING phrase of a CALL.
#include <memory>
#include <vector>

#include "ExpressionWords.h"
#include "XMLQmMiner.h"

namespace tarpan {

namespace {

// By UsingType and by ParamType; mode 0 has no word.
const char *const UsingWords[] = {nullptr, "BY_REFERENCE", "BY_CONTENT",
                                  "BY_VALUE"};
const char *const ParamWords[] = {nullptr, "BY_REFERENCE", "BY_VALUE"};

// The name of a data reference as written, from the name that the
// qualifiers qualify outwards, upper-cased and joined by " OF ".
std::string qualifiedName(const QualifiedWord *q) {
  std::vector<std::string> words;
  for (; q; q = q->getFrontWord())
    words.push_back(q->getRearWord() ? q->getRearWord()->getWordData()
                                     : std::string());
  std::string name;
  for (auto w = words.rbegin(); w != words.rend(); ++w)
    name += (name.empty() ? "" : " OF ") + *w;
  return name;
}

} // namespace

void XMLQmMiner::visit(CallStatement *node) {
  XMLElement *e = newElement("CALL_STATEMENT");
  if (Expression *name = node->getProcedureName()) {
    if (name->getExprType() == EXPR_IDENT_DATA) {
      auto *ref = static_cast<DataIdentifierExpression *>(name);
      textElement("CALL_NAME", qualifiedName(ref->getName()), name, e);
    } else if (name->getExprType() == EXPR_LITRL_NON_NUM) {
      // The literal's own element holds its text, or DUMMY_LITERAL for a
      // text that would not be printable in the document.
      XMLElement *v =
          childVisit(static_cast<NonNumericLiteralExpression *>(name));
      const char *text = v ? v->GetText() : nullptr;
      textElement("CALL_NAME", text ? text : "", name, e);
    }
  }
  // One phrase per argument, each located at its whole BY phrase; the
  // copies are freed here, since the tree's nodes do not own their parts.
  std::vector<std::unique_ptr<UsingItemList>> itemLists;
  std::vector<std::unique_ptr<Using>> args;
  if (node->getArgumentListSize() > 0)
    for (UsingListIt p = node->getArgumentListBegin(),
                     end = node->getArgumentListEnd();
         p != end; ++p) {
      if (!*p || (*p)->getItemListSize() == 0)
        continue;
      for (UsingItemListIt i = (*p)->getItemListBegin(),
                           iend = (*p)->getItemListEnd();
           i != iend; ++i) {
        itemLists.emplace_back(new UsingItemList({*i}));
        args.emplace_back(new Using(*p, (*p)->getType(), itemLists.back().get(),
                                    (*p)->getTypeWord(), nullptr));
      }
    }
  if (!args.empty()) {
    XMLElement *w = Handler->newElement("ARGS_LIST");
    Handler->setAttribute(w, "size", static_cast<unsigned long>(args.size()));
    Handler->setAttribute(w, "name", "usingList");
    Handler->setAttribute(w, "loc", args.front()->getLocStringOrg().c_str());
    setBeginPositions(w, args.front().get());
    for (const std::unique_ptr<Using> &a : args)
      appendChild(a.get(), w);
    setEndPositions(w, args.back().get());
    appendRole(w, e);
  }
  if (node->getExceptHandlerSize() > 0)
    listWrapper("EXCEPTION_LIST", "ExceptionHandler",
                node->getExceptHandlerSize(), node->getExceptHandlerBegin(),
                node->getExceptHandlerEnd(), e);
  Handler->setRetElement(e);
}

// "ARG": per item, its kind, the passing mode and the argument. A mode
// without a word leaves the element empty.
void XMLQmMiner::visit(Using *node) {
  XMLElement *e = newElement("ARG");
  const char *mode = xmlwords::lookup(UsingWords, node->getType());
  if (mode && node->getItemListSize() > 0)
    for (UsingItemListIt i = node->getItemListBegin(),
                         end = node->getItemListEnd();
         i != end; ++i) {
      UsingItem *item = *i;
      if (!item)
        continue;
      textElement("ARG_TYPE", item->getOmitted() ? "OMITTED" : "NORMAL", item,
                  e);
      textElement("BY_TYPE", mode, node, e);
      holder("ARGUMENT", item->getItem(), e);
    }
  Handler->setRetElement(e);
}

// Reached through no element of the walk: writes nothing.
void XMLQmMiner::visit(UsingItem *) {}

void XMLQmMiner::visit(UsingPhrase *) {
  Handler->setRetElement(newElement("UsingPhrase"));
}

// One PARAM per identifier, each located at its identifier; the copies are
// freed here.
void XMLQmMiner::visit(ParamPhrase *node) {
  XMLElement *e = newElement("PARAM_LIST");
  if (node->getParamListSize() > 0)
    for (ParamListIt g = node->getParamListBegin(), end = node->getParamListEnd();
         g != end; ++g) {
      if (!*g || (*g)->getIdentListSize() == 0)
        continue;
      for (DataIdentListIt i = (*g)->getIdentListBegin(),
                           iend = (*g)->getIdentListEnd();
           i != iend; ++i) {
        if (!*i)
          continue;
        DataIdentList one({*i});
        Parameter param(*i, &one, nullptr, nullptr, (*g)->getType());
        appendChild(&param, e);
      }
    }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(Parameter *node) {
  XMLElement *e = newElement("PARAM");
  if (const char *mode = xmlwords::lookup(ParamWords, node->getType())) {
    textElement("PARAM_TYPE", mode, node, e);
    if (node->getIdentListSize() == 1)
      holder("VALUE", *node->getIdentListBegin(), e);
  }
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(Returning *node) {
  XMLElement *e = newElement("Returning");
  appendChild(node->getReturnItem(), e);
  appendChild(node->getReturningWord(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(AcceptStatement *node) {
  XMLElement *e = newElement("ACCEPT_STATEMENT");
  holder("RECEIVING", node->getVariable(), e);
  appendChild(node->getFromType(), e);
  Handler->setRetElement(e);
}

// "TYPE" with the kind of source (DATE and DAY with their format), stamped
// with the source word or, without one, the phrase; "VALUE" with a mnemonic
// or environment name as written. A kind the parser never builds leaves the
// element empty.
void XMLQmMiner::visit(AcceptFrom *node) {
  XMLElement *e = newElement("ACCEPT_FROM");
  std::string suffix;
  if (Word *format = node->getDateFormat())
    suffix = "_" + format->getWordData();
  std::string kind;
  const Node *at = node->getDateWord();
  switch (node->getType()) {
  case ACCEPT_FROM_ENVIRONMENT_NAME:
    kind = "MNEMONIC";
    at = node->getFromName();
    break;
  case ACCEPT_FROM_DATE:
    kind = "DATE" + suffix;
    break;
  case ACCEPT_FROM_DAY:
    kind = "DAY" + suffix;
    break;
  case ACCEPT_FROM_DAY_OF_WEEK:
    kind = "DAY_OF_WEEK";
    break;
  case ACCEPT_FROM_TIME:
    kind = "TIME";
    break;
  default:
    Handler->setRetElement(e);
    return;
  }
  textElement("TYPE", kind, at ? at : node, e);
  wordElement("VALUE", node->getFromName(), e, true);
  Handler->setRetElement(e);
}

// One ALTER_TRANSFER per item, with no wrapper.
void XMLQmMiner::visit(AlterStatement *node) {
  XMLElement *e = newElement("ALTER_STATEMENT");
  if (node->getAlterListSize() > 0)
    appendEach(node->getAlterListBegin(), node->getAlterListEnd(), e);
  Handler->setRetElement(e);
}

void XMLQmMiner::visit(AlterItem *node) {
  XMLElement *e = newElement("ALTER_TRANSFER");
  holder("SOURCE", node->getSrcProcName(), e);
  holder("TARGET", node->getDstProcName(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
