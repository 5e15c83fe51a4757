// The visitor's life, its three document operations, and the building steps
// that every area of the export shares.
#include "XMLQmMiner.h"

#include "QmAssert.h"

namespace tarpan {

// The visitor is the sole owner of the handler: the class deletes copying, so the destructor frees
// it once. The handler has to exist before initialize() runs, because that call dereferences it.
XMLQmMiner::XMLQmMiner() : Handler(new XMLHandler()) { initialize(); }

XMLQmMiner::~XMLQmMiner() {
  delete Handler;
  Handler = nullptr;
}

void XMLQmMiner::initialize() { Handler->setRetElement(nullptr); }

// The order matters. SourceName is stored before sourceName() reads it, and the slot is cleared
// before the visit, so the element appended afterwards is the one this visit left. With an empty
// source, the document comment falls back to the program's input name.
int XMLQmMiner::EmitXML(Program *program, const char *path, bool removeLoc,
                        const std::string &source) {
  QM_ASSERT(program, "EmitXML without a program");
  SourceName = source;
  Handler->appendCommentToDoc(sourceName(program).c_str());
  initialize();
  visit(program);
  Handler->appendElementToDoc(Handler->getRetElement());
  if (removeLoc)
    Handler->removeAttributeLoc();
  return Handler->saveFile(path);
}

int XMLQmMiner::EmitMissingCopybook(Program *program, const char *path,
                                    const std::string &source) {
  QM_ASSERT(program, "EmitMissingCopybook without a program");
  SourceName = source;
  Handler->appendCommentToDoc(sourceName(program).c_str());
  initialize();
  Handler->removeAttributeLoc();
  XMLElement *root = newElement("COBOL_SOURCE");
  Handler->setAttribute(root, "FILE", sourceName(program).c_str());
  // Null entries add nothing, so a list without usable entries still gives a document whose root
  // carries just its FILE attribute.
  for (CopybookInformation *c : program->getMissingCopybookList())
    if (c)
      Handler->appendChildLast(missingElement(c, false), root);
  // newElement() stores each element it makes in the handler's slot, so after the loop the slot
  // holds the last RESOURCE. Putting root back makes the whole tree the one that is appended.
  Handler->setRetElement(root);
  Handler->appendElementToDoc(Handler->getRetElement());
  return Handler->saveFile(path);
}

int XMLQmMiner::EmitErrorCase(Program *program, const char *path) {
  // Both branches end in the overload that takes the lists. A null program becomes an empty name
  // and two empty lists, which gives a root with an empty FILE and no ERROR_TYPE.
  if (!program)
    return EmitErrorCase(std::string(), {}, {}, path);
  return EmitErrorCase(program->getInputName(),
                       program->getMissingCopybookList(),
                       program->getErrorList(), path);
}

int XMLQmMiner::EmitErrorCase(const std::string &inputName,
                              const std::list<CopybookInformation *> &missing,
                              const std::list<ParseError *> &errors,
                              const char *path) {
  Handler->appendCommentToDoc(inputName.c_str());
  initialize();
  Handler->removeAttributeLoc();
  XMLElement *root = newElement("COBOL_SOURCE");
  Handler->setAttribute(root, "FILE", inputName.c_str());
  // Each usable entry becomes its own ERROR_TYPE under root, in list order: missing copybooks
  // first with CODE 1, then parse errors with CODE 2.
  for (CopybookInformation *c : missing) {
    if (!c)
      continue;
    XMLElement *error = newElement("ERROR_TYPE");
    Handler->setAttribute(error, "CODE", "1");
    Handler->setAttribute(error, "ST_LINE", c->LineBegin);
    Handler->setAttribute(error, "END_LINE", c->LineEnd);
    Handler->setAttribute(error, "FROM", c->CopybookParentName.c_str());
    XMLElement *m = newElement("MISSING");
    Handler->setAttribute(m, "TYPE", "COPYBOOK");
    Handler->setAttribute(m, "NAME", c->CopybookName.c_str());
    Handler->appendChildLast(m, error);
    Handler->appendChildLast(error, root);
  }
  for (ParseError *p : errors) {
    if (!p)
      continue;
    XMLElement *error = newElement("ERROR_TYPE");
    Handler->setAttribute(error, "CODE", "2");
    // An error without a node leaves out ST_LINE, END_LINE and FROM but still gets its keyword and
    // message. Lines and file name all come from the Org getters, so they describe the same place.
    if (const Node *n = p->getErrorNode()) {
      Handler->setAttribute(error, "ST_LINE", n->getBeginLineNoOrg());
      Handler->setAttribute(error, "END_LINE", n->getEndLineNoOrg());
      Handler->setAttribute(error, "FROM", n->getFileNameOrg().c_str());
    }
    XMLElement *keyword = newElement("ERROR_KEYWORD");
    Handler->appendChildLast(Handler->newText(p->getErrorString().c_str()),
                             keyword);
    Handler->appendChildLast(keyword, error);
    XMLElement *message = newElement("MSG_STRING");
    Handler->appendChildLast(Handler->newText(p->getErrorMessage().c_str()),
                             message);
    Handler->appendChildLast(message, error);
    Handler->appendChildLast(error, root);
  }
  // The loops have replaced the slot's content with their own elements, so root is restored before
  // it is read back.
  Handler->setRetElement(root);
  Handler->appendElementToDoc(Handler->getRetElement());
  return Handler->saveFile(path);
}

XMLQmMiner::XMLElement *
XMLQmMiner::missingElement(const CopybookInformation *c, bool positions) {
  XMLElement *missing = newElement("MISSING");
  Handler->setAttribute(missing, "TYPE", "COPYBOOK");
  XMLElement *resource = newElement("RESOURCE");
  Handler->setAttribute(resource, "NAME", c->CopybookName.c_str());
  Handler->setAttribute(resource, "FROM", c->CopybookParentName.c_str());
  Handler->setAttribute(resource, "ST_LINE", c->LineBegin);
  Handler->setAttribute(resource, "END_LINE", c->LineEnd);
  if (positions)
    zeroPositions(resource);
  Handler->appendChildLast(resource, missing);
  if (positions)
    zeroPositions(missing);
  return missing;
}

// Writes just these four attributes; the list wrappers also carry lblo, lbco, lelo and leco, which
// are set elsewhere.
void XMLQmMiner::zeroPositions(XMLElement *e) {
  for (const char *name : {"lbl", "lbc", "lel", "lec"})
    Handler->setAttribute(e, name, 0U);
}

// Dereferences the node without a test, so callers must check for null first, as newRole() does.
void XMLQmMiner::stamp(XMLElement *e, const Node *at) {
  Handler->attributeLoc(e, at->getBeginLineNo(), at->getBeginCharPos(),
                        at->getEndLineNo(), at->getEndCharPos(),
                        at->getFileNameStr(), at->getBeginLineNoOrg(),
                        at->getBeginCharPosOrg(), at->getEndLineNoOrg(),
                        at->getEndCharPosOrg(), at->getFileNameOrgStr());
}

XMLQmMiner::XMLElement *XMLQmMiner::newRole(const char *tag, const Node *at) {
  XMLElement *role = Handler->newElement(tag);
  if (at)
    stamp(role, at);
  return role;
}

void XMLQmMiner::appendText(XMLElement *e, const std::string &text) {
  Handler->appendChildLast(Handler->newText(text.c_str()), e);
}

XMLQmMiner::XMLElement *XMLQmMiner::textElement(const char *tag,
                                                const std::string &text,
                                                const Node *at,
                                                XMLElement *parent) {
  XMLElement *role = newRole(tag, at);
  appendText(role, text);
  // A stamped element goes through the ordered append and an unstamped one through the plain
  // append at the end. Callers that pass no node therefore decide its place by when they call.
  if (at)
    appendRole(role, parent);
  else
    Handler->appendChildLast(role, parent);
  return role;
}

XMLQmMiner::XMLElement *XMLQmMiner::wordElement(const char *tag, const Word *w,
                                                XMLElement *parent,
                                                bool asWritten) {
  // The null test lets callers pass an optional word straight from the tree. A null result means
  // that nothing was appended to the parent.
  if (!w)
    return nullptr;
  return textElement(tag, asWritten ? w->getWordDataOrg() : w->getWordData(),
                     w, parent);
}

XMLQmMiner::XMLElement *XMLQmMiner::flagElement(const char *tag, const Node *at,
                                                XMLElement *parent) {
  if (!at)
    return nullptr;
  return textElement(tag, "TRUE", at, parent);
}

// A null node writes four zeros rather than leaving the attributes out. This happens for a list of
// size 2 whose entries are both null: the wrapper still says size 2, with zero positions.
void XMLQmMiner::setBeginPositions(XMLElement *w, const Node *first) {
  Handler->setAttribute(w, "lbl", first ? first->getBeginLineNo() : 0U);
  Handler->setAttribute(w, "lbc", first ? first->getBeginCharPos() : 0U);
  Handler->setAttribute(w, "lblo", first ? first->getBeginLineNoOrg() : 0U);
  Handler->setAttribute(w, "lbco", first ? first->getBeginCharPosOrg() : 0U);
}

void XMLQmMiner::setEndPositions(XMLElement *w, const Node *last) {
  Handler->setAttribute(w, "lel", last ? last->getEndLineNo() : 0U);
  Handler->setAttribute(w, "lec", last ? last->getEndCharPos() : 0U);
  Handler->setAttribute(w, "lelo", last ? last->getEndLineNoOrg() : 0U);
  Handler->setAttribute(w, "leco", last ? last->getEndCharPosOrg() : 0U);
}

void XMLQmMiner::internalError(const char *visitName, const char *area,
                               long long value) {
  // For example, visitName "visit(tarpan::SubtractStatement*)", area "Statement" and value 7 give
  // "visit(tarpan::SubtractStatement*) in cobparser/lib/Visitor/XMLQmMiner/Statement: unexpected
  // kind 7".
  std::string message = std::string(visitName) +
                        " in cobparser/lib/Visitor/XMLQmMiner/" + area +
                        ": unexpected kind " + std::to_string(value);
  QM_UNREACHABLE(message.c_str());
}

} // namespace tarpan
