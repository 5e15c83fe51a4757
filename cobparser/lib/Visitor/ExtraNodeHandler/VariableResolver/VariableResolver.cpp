// Name resolution of data references and file descriptions.
#include "VariableResolver.h"

namespace tarpan {

// Binds each data reference to the entry it names while walking a program in order. Entries
// register by name in VarMap and by program in VarOwner, and FILE-CONTROL entries go into tables
// of their own. A lookup starts at CurrentSourceUnit and climbs ContainerOf, so it depends on what
// the walk has registered so far: the data division comes before the procedure division, and a
// containing program before its nested ones. After the run CurrentSourceUnit is null again and
// lookups cover all registered programs.
VariableResolver::VariableResolver(bool passErrorOption)
    : PassWalk(passErrorOption) {
  // Without this flag PassWalk skips the operands of the OS/VS statements, and their references
  // would stay unbound.
  EntersClassic = true;
  // The tables are cleared at construction only; they outlive handle(), which lets
  // variableResolve() answer after the run.
  initialize();
}

void VariableResolver::initialize() {
  VarMap.clear();
  FileControlMap.clear();
  VarOwner.clear();
  ScopedFileControls.clear();
  ContainerOf.clear();
}

// All four divisions, then the nested programs, which therefore see the
// entries of the programs containing them.
void VariableResolver::visit(SourceUnit *n) {
  SourceUnit *outer = CurrentSourceUnit;
  // Recorded before the walk because lookups inside this program already climb through it. An
  // outermost program maps to null, which ends the climb.
  ContainerOf[n] = outer;
  CurrentSourceUnit = n;
  walkAllDivisions(n);
  // Restoring the outer program gives the next nested program the right container, and leaves null
  // once the outermost one is done.
  CurrentSourceUnit = outer;
}

// Two sweeps: the second binds references to records of later files and
// links each annotated file description to its FILE-CONTROL entry.
void VariableResolver::visit(FileSection *n) {
  if (n->getFileSectionSize() == 0)
    return;
  walkRange(n->getFileSectionBegin(), n->getFileSectionEnd());
  // Plain file descriptions get only the first sweep. An entry walked in both sweeps is held twice
  // in VarMap, which does not change a lookup, since the first fit is taken.
  for (auto it = n->getFileSectionBegin(), e = n->getFileSectionEnd(); it != e;
       ++it)
    if (*it && (*it)->getExNodeType() == EX_NODE_TYPE_EXFILEDESCRIPTION)
      visit(static_cast<ExFileDescription *>(*it));
}

void VariableResolver::walkFile(FileDescription *n) {
  // Records come first so that a clause naming a record of the same file finds it already
  // registered.
  walkOrderedSiblings(n);
  walkFileClauses(n);
}

void VariableResolver::visit(FileDescription *n) { walkFile(n); }

void VariableResolver::visit(ExFileDescription *n) {
  walkFile(n);
  // The link can be made here because the environment division, which registers FILE-CONTROL
  // entries, is walked before the data division. When nothing is found, the existing link is left
  // as it is.
  Word *name = n->getFileName();
  if (name)
    if (FileControlItem *item = findFileControl(name->getWordData()))
      n->setFileControl(item);
}

template <class S> void VariableResolver::walkOrderedSiblings(S *section) {
  // Goes through walkSiblings rather than PassWalk::walkOrderedList because bindRedefines needs to
  // know the position in the list.
  if (section->getOrderedListSize() > 0)
    walkSiblings(section->getOrderedListBegin(), section->getOrderedListEnd());
}

void VariableResolver::visit(WorkingSection *n) { walkOrderedSiblings(n); }
void VariableResolver::visit(LocalSection *n) { walkOrderedSiblings(n); }
void VariableResolver::visit(LinkageSection *n) { walkOrderedSiblings(n); }

void VariableResolver::walkSiblings(DataDescListIt it, DataDescListIt end) {
  // The position is saved because the call recurses: a group's children are walked while the
  // group's own list is still in progress.
  bool outerIn = InSiblings;
  DataDescListIt outerBegin = SiblingsBegin, outerCurrent = CurrentSibling;
  // The flag tells bindRedefines that the two iterators point into a real list; before the first
  // call they are only default-constructed.
  InSiblings = true;
  SiblingsBegin = it;
  for (; it != end; ++it) {
    CurrentSibling = it;
    walk(*it);
  }
  InSiblings = outerIn;
  // For A with children B and C, followed by D REDEFINES A, the start must be A's list again when
  // D is reached; otherwise the search would run from B's list towards an iterator of another
  // list.
  SiblingsBegin = outerBegin;
  CurrentSibling = outerCurrent;
}

// The entry's clauses are resolved before the entry and its later siblings
// are registered; subordinate entries are registered before their group.
void VariableResolver::visit(DataDescription *n) {
  // Entries of other kinds are neither walked nor registered, so a lookup by name cannot return
  // them.
  if (n->getDescType() != DESC_NORMAL)
    return;
  if (n->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION) {
    // The annotated form's own visit walks the children as well, so they enter VarMap ahead of
    // this entry. If group A holds a child A, a plain reference to A from the procedure division
    // therefore binds to the child.
    static_cast<ExDataDescription *>(n)->accept(*this);
  } else {
    walkDescriptionClauses(n);
    bindRedefines(n);
  }
  // Unnamed entries share the key FILLER; VarMap is a multimap and keeps them all.
  Word *name = n->getDataName();
  addVariable(name ? name->getWordData() : "FILLER", n);
}

void VariableResolver::visit(ExDataDescription *n) {
  walkDescriptionClauses(n);
  // Comes after the clause walk so that a sibling match replaces a target set by the general
  // lookup. Registration is left to the caller.
  bindRedefines(n);
  if (n->getChildrenSize() > 0)
    walkSiblings(n->getChildrenBegin(), n->getChildrenEnd());
}

// The data name of a reference: the name written first.
static Word *dataNameOf(DataIdentifierExpression *expr) {
  QualifiedWord *q = expr->getName();
  if (!q)
    return nullptr;
  // The chain starts at the outermost qualifier: for A OF B OF C the first node's rear word is C,
  // and following the front words leads to B and then A.
  while (q->getFrontWord())
    q = q->getFrontWord();
  return q->getRearWord();
}

// A redefined item is an earlier entry of the same group (or of the same
// section for a record), so the nearest earlier sibling of the name wins over
// an item of that name elsewhere.
void VariableResolver::bindRedefines(DataDescription *entry) {
  // An entry that is not the one at the current list position is left alone, since its earlier
  // siblings are unknown.
  ClauseRedefines *clause = entry->getRedefines();
  if (!clause || !InSiblings || *CurrentSibling != entry)
    return;
  IdentifierExpression *ref = clause->getData();
  if (!ref || ref->getExprType() != EXPR_IDENT_DATA)
    return;
  auto *data = static_cast<DataIdentifierExpression *>(ref);
  Word *name = dataNameOf(data);
  if (!name)
    return;
  DataDescription *found = nullptr;
  // The loop runs on after a match, so the last one before the entry wins: with siblings A, B, A,
  // C, a REDEFINES A on C binds to the second A. Qualifiers written in the clause are not
  // consulted.
  for (auto it = SiblingsBegin; it != CurrentSibling; ++it) {
    DataDescription *s = *it;
    if (s && s->getDescType() == DESC_NORMAL && s->getDataName() &&
        s->getDataName()->getWordData() == name->getWordData())
      found = s;
  }
  // Without a sibling match, the target from the general lookup stands.
  if (found)
    data->setTarget(found);
}

void VariableResolver::visit(FileControlItem *n) {
  // The clauses are walked first, which also shortens the ASSIGN names through
  // visit(ClauseAssign).
  PassWalk::visit(n);
  if (ClauseSelect *select = n->getSelect())
    if (Word *name = select->getFileName())
      addFileControl(name->getWordData(), n);
}

void VariableResolver::visit(ClauseAssign *n) {
  if (n->getAssignNameListSize() == 0)
    return;
  for (auto it = n->getAssignNameListBegin(), e = n->getAssignNameListEnd();
       it != e; ++it) {
    Word *w = *it;
    if (!w)
      continue;
    const std::string &text = w->getWordData();
    std::string::size_type hyphen = text.rfind('-');
    // UT-S-INFILE becomes INFILE. A name without a hyphen, or with nothing after its last one,
    // stays whole. The word in the tree itself is changed, and a second pass over it changes
    // nothing more.
    if (hyphen != std::string::npos && hyphen + 1 < text.size())
      w->setWordData(text.substr(hyphen + 1));
  }
}

void VariableResolver::visit(DataIdentifierExpression *n) {
  // Binds the references inside subscripts and reference modifiers before the outer one.
  PassWalk::visit(n);
  // The target is overwritten even with null, so a repeated visit reflects what is registered by
  // then.
  n->setTarget(variableResolve(n));
}

void VariableResolver::visit(AbbrRelationCombinedExpression *n) {
  walk(n->getLeft());
  walk(n->getRight());
  if (n->getAbbrCondListSize() == 0)
    return;
  for (auto it = n->getAbbrCondListBegin(), e = n->getAbbrCondListEnd();
       it != e; ++it)
    if (*it)
      walk((*it)->getCond());
}

void VariableResolver::visit(UsingItem *n) { walk(n->getItem()); }

void VariableResolver::visit(Using *n) {
  if (n->getItemListSize() > 0)
    walkRange(n->getItemListBegin(), n->getItemListEnd());
}

// Only the USING arguments are resolved.
void VariableResolver::visit(CallStatement *n) {
  if (n->getArgumentListSize() > 0)
    walkRange(n->getArgumentListBegin(), n->getArgumentListEnd());
}

void VariableResolver::visit(XMLGenerateStatement *n) {
  walk(n->getGenIdent());
  walk(n->getFromIdent());
  if (ClauseXMLCount *count = n->getCountClause())
    walk(count->getCountIdent());
  if (ClauseXMLEncoding *encoding = n->getEncodingClause())
    walk(encoding->getCodePage());
  if (ClauseXMLNameSpace *ns = n->getNameSpaceClause()) {
    walk(ns->getNameSpaceExpr());
    walk(ns->getPrefixExpr());
  }
  if (n->getOnExcpHandlerSize() > 0)
    walkRange(n->getOnExcpHandlerBegin(), n->getOnExcpHandlerEnd());
}

void VariableResolver::visit(XMLParseStatement *n) {
  walk(n->getParseIdent());
  if (ClauseXMLEncoding *encoding = n->getEncodingClause())
    walk(encoding->getCodePage());
  if (ClauseXMLValidating *validating = n->getValidatingClause())
    walk(validating->getValidatingIdent());
  if (n->getOnExcpHandlerSize() > 0)
    walkRange(n->getOnExcpHandlerBegin(), n->getOnExcpHandlerEnd());
}

void VariableResolver::addVariable(std::string name, DataDescription *desc) {
  // emplace does not replace, so an entry met again keeps its first owner.
  VarOwner.emplace(desc, CurrentSourceUnit);
  VarMap.emplace(std::move(name), desc);
}

void VariableResolver::addFileControl(std::string name,
                                      FileControlItem *item) {
  // Must precede the next line, which moves the name away. This table keeps every entry of a name,
  // while FileControlMap keeps the first.
  ScopedFileControls.emplace(name, std::make_pair(CurrentSourceUnit, item));
  FileControlMap.emplace(std::move(name), item);
}

FileControlItem *VariableResolver::findFileControl(const std::string &name) {
  auto range = ScopedFileControls.equal_range(name);
  // The innermost program that has the file name wins, then its containers in turn.
  for (SourceUnit *scope = CurrentSourceUnit; scope;
       scope = containerOf(scope))
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.first == scope)
        return it->second.second;
  // During a run there is no wider search, so a file of an unrelated program is not linked. The
  // unscoped map serves only when no program is being walked.
  if (CurrentSourceUnit)
    return nullptr;
  auto it = FileControlMap.find(name);
  return it == FileControlMap.end() ? nullptr : it->second;
}

SourceUnit *VariableResolver::containerOf(SourceUnit *unit) const {
  auto it = ContainerOf.find(unit);
  // A recorded null is an answer too, meaning outermost. The parent stored in the tree is used
  // only for programs the walk has not entered.
  if (it != ContainerOf.end())
    return it->second;
  return unit->getParent();
}

DataDescList *VariableResolver::getDescList(std::string name) {
  // The caller owns the list. It is empty for an unknown name, and equal keys come out in
  // registration order.
  DataDescList *list = new DataDescList();
  auto range = VarMap.equal_range(name);
  for (auto it = range.first; it != range.second; ++it)
    list->push_back(it->second);
  return list;
}

// The kind tag guards the cast. A null or plain entry gives null, which callers read as having no
// parent and no children.
static ExDataDescription *asEx(DataDescription *d) {
  if (!d || d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return nullptr;
  return static_cast<ExDataDescription *>(d);
}

bool VariableResolver::confirmWithQualName(
    DataDescription *dataDesc, std::list<Word *> *qualifiedWordList,
    std::string fileName) {
  // An unqualified name has nothing to confirm. The candidate's own name is not compared here;
  // callers have matched it already.
  if (qualifiedWordList->size() <= 1)
    return true;
  auto q = std::next(qualifiedWordList->begin());
  ExDataDescription *ex = asEx(dataDesc);
  DataDescription *a = ex ? ex->getParent() : nullptr;
  while (a) {
    // Unnamed ancestors cannot carry a qualifier and are skipped, but the outermost one is kept
    // even if unnamed, hence the name test below.
    while (!a->getDataName() && asEx(a) && asEx(a)->getParent())
      a = asEx(a)->getParent();
    const std::string &qualifier = (*q)->getWordData();
    bool matched = a->getDataName() && a->getDataName()->getWordData() == qualifier;
    a = asEx(a) ? asEx(a)->getParent() : nullptr;
    // The qualifier advances only on a match, so levels may be left out: for A OF C with A under B
    // under C, B fails, C matches and the list is used up. An ancestor that fails costs nothing.
    if (matched && ++q == qualifiedWordList->end())
      return true;
    if (!a && qualifier == fileName)
      return true;
  }
  return false;
}

DataDescList *VariableResolver::findDataByName(
    std::list<Word *> *qualifiedWordList, ExDataDescription *dataDesc) {
  DataDescList *found = new DataDescList();
  if (!dataDesc || !dataDesc->getDataName() || qualifiedWordList->empty())
    return found;
  if (dataDesc->getDataName()->getWordData() ==
          qualifiedWordList->front()->getWordData() &&
      confirmWithQualName(dataDesc, qualifiedWordList, ""))
    found->push_back(dataDesc);
  if (dataDesc->getChildrenSize() == 0)
    return found;
  for (auto it = dataDesc->getChildrenBegin(), e = dataDesc->getChildrenEnd();
       it != e; ++it) {
    DataDescList *sub = findDataByName(qualifiedWordList, asEx(*it));
    // splice moves the nodes over and leaves the sublist empty, so deleting it takes nothing from
    // the result. A parent stands before its descendants.
    found->splice(found->end(), *sub);
    delete sub;
  }
  return found;
}

DataDescList *
VariableResolver::findDataByName(std::list<Word *> *qualifiedWordList,
                                 DataDivision *dataDiv) {
  DataDescList *found = new DataDescList();
  if (!dataDiv)
    return found;
  // Results follow the order of the calls below: working storage, local storage, linkage, then the
  // files.
  auto searchRoots = [&](int size, DataDescListIt it, DataDescListIt end) {
    if (size == 0)
      return;
    for (; it != end; ++it) {
      DataDescList *sub = findDataByName(qualifiedWordList, asEx(*it));
      found->splice(found->end(), *sub);
      delete sub;
    }
  };
  if (WorkingSection *s = dataDiv->getSectionWork())
    searchRoots(s->getOrderedListSize(), s->getOrderedListBegin(),
                s->getOrderedListEnd());
  if (LocalSection *s = dataDiv->getSectionLocal())
    searchRoots(s->getOrderedListSize(), s->getOrderedListBegin(),
                s->getOrderedListEnd());
  if (LinkageSection *s = dataDiv->getSectionLink())
    searchRoots(s->getOrderedListSize(), s->getOrderedListBegin(),
                s->getOrderedListEnd());
  if (dataDiv->getFileSectionSize() > 0)
    for (auto it = dataDiv->getFileSectionBegin(),
              e = dataDiv->getFileSectionEnd();
         it != e; ++it)
      if (*it)
        searchRoots((*it)->getOrderedListSize(), (*it)->getOrderedListBegin(),
                    (*it)->getOrderedListEnd());
  return found;
}

DataDescription *
VariableResolver::variableResolve(DataIdentifierExpression *expr) {
  return variableResolve(expr, CurrentSourceUnit);
}

DataDescription *
VariableResolver::variableResolve(DataIdentifierExpression *expr,
                                  SourceUnit *scope) {
  if (!expr || !expr->getName())
    return nullptr;
  Word *name = dataNameOf(expr);
  if (!name)
    return nullptr;
  std::list<Word *> qualified;
  // Pushing to the front turns the outermost-first chain into the order confirmWithQualName
  // expects: A OF B OF C gives A, B, C.
  for (QualifiedWord *q = expr->getName(); q; q = q->getFrontWord())
    qualified.push_front(q->getRearWord());
  // confirmWithQualName dereferences the words unchecked, so a gap in the name ends the lookup
  // here.
  for (Word *w : qualified)
    if (!w)
      return nullptr;
  DataDescList *candidates = getDescList(name->getWordData());
  DataDescription *result = nullptr;
  // Candidates come from every program registered, so the owner is checked before the qualifiers.
  // An ambiguous name is not reported; the first fit is returned.
  auto firstIn = [&](SourceUnit *owner, bool anyOwner) {
    for (DataDescription *c : *candidates) {
      if (!anyOwner) {
        auto o = VarOwner.find(c);
        if (o == VarOwner.end() || o->second != owner)
          continue;
      }
      if (confirmWithQualName(c, &qualified, ""))
        return c;
    }
    // The cast gives both returns of the lambda the same type, which its deduced return type
    // requires.
    return static_cast<DataDescription *>(nullptr);
  };
  if (!scope) {
    result = firstIn(nullptr, true);
  } else {
    // An entry of the inner program hides one of the same name in its container; the container is
    // tried only when nothing inner fits, qualifiers included.
    for (SourceUnit *s = scope; s && !result; s = containerOf(s))
      result = firstIn(s, false);
  }
  delete candidates;
  return result;
}

} // namespace tarpan
