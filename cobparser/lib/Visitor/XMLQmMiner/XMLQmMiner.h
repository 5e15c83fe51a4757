// The XML export visitor: writes a parsed and annotated program as one XML
// document through the document builder it owns.
//
// Every visit makes its element, fills it and hands it to its caller through
// the builder's stored element; the caller stamps it with the node's location
// and appends it. The helpers below are those steps; every area of the export
// (one visits/<Area>.def and one .cpp each) builds its elements with them.
#ifndef TARPAN_XMLQMMINER_H
#define TARPAN_XMLQMMINER_H

#include <list>
#include <string>

#include "ParseErrorManager.h"
#include "ParseTree.h"
#include "XMLHandler.h"

namespace tarpan {

// The kind of an EXEC block that is neither SQL nor SQL INCLUDE, from its
// text: the word after EXEC, upper-cased (CICS, DLI, ...).
std::string execKindWord(const std::string &text);

class XMLQmMiner : public Visitor {
public:
  XMLQmMiner();
  ~XMLQmMiner();
  XMLQmMiner(const XMLQmMiner &) = delete;
  XMLQmMiner &operator=(const XMLQmMiner &) = delete;

  // Clears the stored element: a visit that stores none then yields none.
  void initialize();

  // The document of a program, written to the path ("stdout" for the
  // standard output). Each returns the builder's save result: 0, or -1 with
  // errno telling why. `source`, when not empty, is the name of the
  // source file that the comment and "FILE" give (the parse tree names its
  // root after the first program).
  int EmitXML(Program *program, const char *path, bool removeLoc,
              const std::string &source = std::string());
  // The document of the missing copybooks alone.
  int EmitMissingCopybook(Program *program, const char *path,
                          const std::string &source = std::string());
  // The error document of a parse that failed; without a program, of the
  // input name alone.
  int EmitErrorCase(Program *program, const char *path);
  // The error document from the lists the parse left, for a parse that
  // built no program.
  int EmitErrorCase(const std::string &inputName,
                    const std::list<CopybookInformation *> &missing,
                    const std::list<ParseError *> &errors, const char *path);

  XMLHandler *getHandler() const { return Handler; }

  // The visits of the base that this class does not override write nothing.
  using Visitor::visit;

#define XMLQM_VISIT(C) void visit(C *node) override;
#define XMLQM_OWN_VISIT(C) void visit(C *node);
#include "visits/Frame.def"
#include "visits/Divisions.def"
#include "visits/DescriptionData.def"
#include "visits/DescriptionFile.def"
#include "visits/Expressions.def"
#include "visits/Control.def"
#include "visits/Arith.def"
#include "visits/Call.def"
#include "visits/Data.def"
#include "visits/Text.def"
#include "visits/File.def"
#include "visits/EnvIO.def"
#include "visits/EnvConfig.def"
#include "visits/Report.def"
#include "visits/ReportContent.def"
#undef XMLQM_VISIT
#undef XMLQM_OWN_VISIT

protected:
  typedef tinyxml2::XMLElement XMLElement;

  // Child visit: clears the slot, visits the node through this visitor's own
  // operation for its static class, and yields its element (null for none,
  // and for no node).
  template <class N> XMLElement *childVisit(N *node) {
    if (!node)
      return nullptr;
    initialize();
    visit(node);
    return Handler->getRetElement();
  }

  // Stamps the element with the node's location (both places).
  void stamp(XMLElement *e, const Node *at);

  // Child step: the node's element stamped with its location and appended
  // to the parent; the element, or null when there is none.
  template <class N> XMLElement *appendChild(N *node, XMLElement *parent) {
    XMLElement *e = childVisit(node);
    if (!e)
      return nullptr;
    stamp(e, node);
    Handler->appendChildOrdered(e, parent);
    return e;
  }

  // A new element of the visit (its returned element).
  XMLElement *newElement(const char *tag) { return Handler->newRetElement(tag); }
  // A role element stamped with the location of `at` (unstamped when `at`
  // is null); the caller fills it and appends it with appendRole.
  XMLElement *newRole(const char *tag, const Node *at);
  // Appends a filled role element (or list wrapper) to its parent.
  void appendRole(XMLElement *role, XMLElement *parent) {
    Handler->appendChildOrdered(role, parent);
  }
  // Appends a text node as the element's last child.
  void appendText(XMLElement *e, const std::string &text);

  // Holder: a role element stamped with the location of `at` (the node
  // itself when null) holding the node's stamped element. Written only when
  // the node is present and yields an element; the holder, or null.
  template <class N>
  XMLElement *holder(const char *tag, N *node, XMLElement *parent,
                     const Node *at = nullptr) {
    if (!node)
      return nullptr;
    XMLElement *role = newRole(tag, at ? at : node);
    if (!appendChild(node, role))
      return nullptr;
    appendRole(role, parent);
    return role;
  }

  // Word element: a role element stamped with the word's location holding
  // its text, as written or upper-cased. Nothing for no word.
  XMLElement *wordElement(const char *tag, const Word *w, XMLElement *parent,
                          bool asWritten);
  // Flag element: "TRUE", stamped with the location of `at`; nothing when
  // `at` is null (the flag does not hold).
  XMLElement *flagElement(const char *tag, const Node *at, XMLElement *parent);
  // Fixed-text element: a role element holding the text, stamped with the
  // location of `at`, or unstamped when `at` is null.
  XMLElement *textElement(const char *tag, const std::string &text,
                          const Node *at, XMLElement *parent);
  // Number element: the decimal text of the value, as textElement.
  template <class Int>
  XMLElement *numberElement(const char *tag, Int value, const Node *at,
                            XMLElement *parent) {
    return textElement(tag, std::to_string(value), at, parent);
  }

  // List wrapper of the range [first, last) of a list of `size` entries:
  // "size", "name" = `kind`, the begin positions of the first non-null
  // entry, each non-null entry through `each(entry, wrapper)` with the slot
  // cleared around it, then the end positions of the last non-null entry.
  // Nothing when `size` is 0. The wrapper, or null.
  template <class It, class Each>
  XMLElement *listWrapperWith(const char *tag, const char *kind,
                              unsigned long size, It first, It last,
                              XMLElement *parent, Each each) {
    if (size == 0)
      return nullptr;
    const Node *firstNode = nullptr, *lastNode = nullptr;
    for (It i = first; i != last; ++i)
      if (*i) {
        if (!firstNode)
          firstNode = *i;
        lastNode = *i;
      }
    XMLElement *w = Handler->newElement(tag);
    Handler->setAttribute(w, "size", size);
    Handler->setAttribute(w, "name", kind);
    setBeginPositions(w, firstNode);
    for (It i = first; i != last; ++i) {
      if (!*i)
        continue;
      initialize();
      each(*i, w);
      initialize();
    }
    setEndPositions(w, lastNode);
    Handler->appendChildOrdered(w, parent);
    return w;
  }
  // The list wrapper whose entries are child steps.
  template <class It>
  XMLElement *listWrapper(const char *tag, const char *kind,
                          unsigned long size, It first, It last,
                          XMLElement *parent) {
    return listWrapperWith(tag, kind, size, first, last, parent,
                           [this](decltype(*first) entry, XMLElement *w) {
                             appendChild(entry, w);
                           });
  }
  // The same over a list pointer (absent: nothing).
  template <class T>
  XMLElement *listWrapper(const char *tag, const char *kind,
                          const std::list<T *> *list, XMLElement *parent) {
    if (!list)
      return nullptr;
    return listWrapper(tag, kind, list->size(), list->begin(), list->end(),
                       parent);
  }

  // Plain list: a child step for each non-null entry, straight under the
  // parent.
  template <class It> void appendEach(It first, It last, XMLElement *parent) {
    for (It i = first; i != last; ++i)
      if (*i)
        appendChild(*i, parent);
  }

  // A list of statements: each statement that is present and not the
  // parser's error placeholder goes through the statement dispatch, its
  // element stamped and appended.
  template <class It>
  void appendStatements(It first, It last, XMLElement *parent) {
    for (It i = first; i != last; ++i) {
      Statement *s = *i;
      if (!s || s->getType() == STMT_ERR_RECOV)
        continue;
      appendChild(s, parent);
    }
  }

  // Stops the export on a kind or value that the parser never builds: the
  // message names the visit (e.g. "visit(tarpan::SubtractStatement*)"), the
  // source of the area (e.g. "Statement") and the value.
  [[noreturn]] void internalError(const char *visitName, const char *area,
                                  long long value);

  XMLHandler *Handler = nullptr;

private:
  // The name the comment and "FILE" give.
  std::string sourceName(Program *program) const {
    return SourceName.empty() ? program->getInputName() : SourceName;
  }
  // "MISSING" holding "RESOURCE" of a missing copybook, with zero positions
  // when asked for.
  XMLElement *missingElement(const CopybookInformation *c, bool positions);
  // "lbl", "lbc", "lel" and "lec" of 0, for the elements of the frame.
  void zeroPositions(XMLElement *e);
protected:
  // The begin and end positions of a list wrapper built by hand.
  void setBeginPositions(XMLElement *w, const Node *first);
  void setEndPositions(XMLElement *w, const Node *last);
private:

  // The items of a data section or file description in level pre-order.
  std::string SourceName;

  std::list<DataDescription *> *getChildList(ExDataDescription *item);
  void acceptDataList(unsigned long count, DataDescListIt first,
                      DataDescListIt last, XMLElement *parent);
  // The element of a working-storage, local-storage or linkage section.
  template <class S> void storageSection(const char *tag, S *section);
};

} // namespace tarpan

#endif
