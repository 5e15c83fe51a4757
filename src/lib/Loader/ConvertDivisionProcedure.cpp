// Conversion of the procedure division's frame: USING parameters,
// declaratives with their USE statements, sections, paragraphs, sentences.
#include "ConvertInternal.h"

#include <cstring>

using namespace tarpan;

// Builds the frame of the procedure division: parameters, declaratives, sections, paragraphs and
// sentences, down to the point where convertStmt takes over single statements. Each level loops
// over its children with one local converter, takes the finished child out of its Result slot and
// adds it to the new parent. Because that converter is reused, initialize is called before each
// accept, so that a child which sets no result cannot pass on the one before it. USE statements
// are checked while they are converted; a malformed one is reported and yields no node.
void ConvertAST::visit(ProcedureDivision *d) {
  auto *out = new qmcob::ProcedureDivision(LOC(d), nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr);
  ConvertAST sub;
  if (ParamPhrase *params = d->getParameters()) {
    sub.initialize();
    params->accept(sub);
    out->setParameterList(sub.ResultParamList);
  }
  if (Returning *ret = d->getReturning()) {
    sub.initialize();
    ret->accept(sub);
    out->setReturning(sub.ResultReturning);
  }
  Declaratives *decls = d->getDeclarativesClause();
  // The list is created just when there is at least one declarative, so an empty DECLARATIVES part
  // looks the same as none: the list stays null.
  if (decls && decls->getDeclSize()) {
    auto *list = new qmcob::DclrList();
    for (auto it = decls->getDeclBegin(); it != decls->getDeclEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      list->push_back(sub.ResultDeclaratives);
    }
    out->setDeclList(list);
  }
  // Sentences, paragraphs and sections hang directly on the division in three separate groups;
  // those inside a section or paragraph are added by the visit method of that parent.
  if (d->getSentSize())
    for (auto it = d->getSentBegin(); it != d->getSentEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addSentence(sub.ResultSentence);
    }
  if (d->getParaSize())
    for (auto it = d->getParaBegin(); it != d->getParaEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addParagraph(sub.ResultParagraph);
    }
  if (d->getSectSize())
    for (auto it = d->getSectBegin(); it != d->getSectEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addSection(sub.ResultSection);
    }
  ResultProcedureDivision = out;
}

// A declarative section: the section itself and its USE statement.
void ConvertAST::visit(DeclarativesSection *d) {
  ConvertAST sub;
  qmcob::UseStatement *use = nullptr;
  if (UseStatement *u = d->getUseStatement()) {
    u->accept(sub);
    // The result has to be saved in a local here, because the initialize call below clears the
    // converter before the section is visited.
    use = sub.ResultUseStatement;
  }
  sub.initialize();
  // The cast gives the call the static type Section, so that visit(Section) runs and fills
  // ResultSection. The call depends on it, as it must not lead back into this method.
  static_cast<Section *>(d)->accept(sub);
  ResultDeclaratives = new qmcob::Declaratives(LOC(d), sub.ResultSection, use);
}

void ConvertAST::visit(Section *s) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(s->getSectionName());
  auto *out = new qmcob::Section(LOC(s), name, nullptr, nullptr, nullptr);
  if (s->getSentSize())
    for (auto it = s->getSentBegin(); it != s->getSentEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addSentence(sub.ResultSentence);
    }
  if (s->getParaSize())
    for (auto it = s->getParaBegin(); it != s->getParaEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addParagraph(sub.ResultParagraph);
    }
  if (s->getPriorityNumExpr()) {
    qmcob::Expression *prio = sub.convertLiteral(s->getPriorityNumExpr());
    // Just a numeric literal is accepted as priority: SECTION 50 stores 50, while a literal of
    // another kind leaves the priority null.
    if (prio && qmcob::NumericLiteralExpression::classof(prio))
      out->setPriorityNumExpr(
          static_cast<qmcob::NumericLiteralExpression *>(prio));
  }
  ResultSection = out;
}

void ConvertAST::visit(Paragraph *p) {
  ConvertAST sub;
  qmcob::Word *name = sub.convertWord(p->getParagraphName());
  auto *out = new qmcob::Paragraph(LOC(p), name, nullptr);
  // The paragraph is created with a null sentence list and grows through addSentence, so a
  // paragraph consisting of its name alone is valid.
  if (p->getSentSize())
    for (auto it = p->getSentBegin(); it != p->getSentEnd(); ++it) {
      sub.initialize();
      (*it)->accept(sub);
      out->addSentence(sub.ResultSentence);
    }
  ResultParagraph = out;
}

// Statements without a conversion keep a null entry at their place.
void ConvertAST::visit(Sentence *s) {
  auto *out = new qmcob::Sentence(LOC(s), nullptr);
  ConvertAST sub;
  if (s->getStmtSize())
    for (auto it = s->getStmtBegin(); it != s->getStmtEnd(); ++it)
      out->addStatement(sub.convertStmt(*it));
  ResultSentence = out;
}

// One parameter per data name, each with the location of its data name.
void ConvertAST::visit(Parameter *p) {
  // With no names the method returns before setting a result. visit(ParamPhrase) tests for that
  // null list.
  if (!p->getIdentListSize())
    return;
  // The passing kind is read once and shared by all names of the phrase: BY REFERENCE A B gives
  // two parameters of the same kind.
  auto type = keptKind<qmcob::ParamType>(p->getType(), 2);
  auto *list = new qmcob::ParamList();
  ConvertAST sub;
  for (auto it = p->getIdentListBegin(); it != p->getIdentListEnd(); ++it) {
    qmcob::DataIdentifierExpression *data = sub.convertDataIdent(*it);
    list->push_back(new qmcob::Parameter(LOC(*it), type, data));
  }
  ResultParamList = list;
}

void ConvertAST::visit(ParamPhrase *p) {
  if (!p->getParamListSize())
    return;
  auto *list = new qmcob::ParamList();
  ConvertAST sub;
  for (auto it = p->getParamListBegin(); it != p->getParamListEnd(); ++it) {
    sub.initialize();
    (*it)->accept(sub);
    // Splicing moves the entries to the end of the common list without copying them and leaves the
    // source list empty. The lists A B and C become A B C, in source order.
    if (sub.ResultParamList)
      list->splice(list->end(), *sub.ResultParamList);
  }
  ResultParamList = list;
}

namespace {

// Used for both the exception form and the label form of USE.
const WordKind OpenModes[] = {
    {"INPUT", qmcob::UPT_INPUT},
    {"OUTPUT", qmcob::UPT_OUTPUT},
    {"I-O", qmcob::UPT_I_O},
    {"EXTEND", qmcob::UPT_EXTEND},
};
const WordKind LabelTimings[] = {
    {"BEGINNING", qmcob::UTT_BEGINNING_LABELS},
    {"ENDING", qmcob::UTT_ENDING_LABELS},
};
const WordKind LabelDevices[] = {
    {"FILE", qmcob::ULD_FILE},
    {"REEL", qmcob::ULD_REEL},
    {"UNIT", qmcob::ULD_UNIT},
};

} // namespace

// A USE statement that the parser cannot build (no files, procedures or
// group where its form needs them) fails the compilation.
void ConvertAST::visit(UseStatement *u) {
  // The location is taken once, as both the error reports and the finished node use it.
  qmcob::Node *loc = LOC(u);
  ConvertAST sub;
  unsigned timing = 0, procType = 0, device = 0;
  bool global = false;
  qmcob::IdentList *idents = nullptr;
  qmcob::WordList *words = nullptr;
  switch (u->getType()) {
  case USE_EXCEPTION: {
    auto *e = static_cast<UseStatementException *>(u);
    timing = qmcob::UTT_ERROR;
    // An open mode takes precedence over a file list. With neither, the statement has nothing to
    // apply to and is rejected, leaving ResultUseStatement unset.
    if (e->getOnType()) {
      procType = wordKind(e->getOnType(), OpenModes, 0);
    } else if (e->getFileListSize()) {
      procType = qmcob::UPT_FILES;
      idents = new qmcob::IdentList();
      for (auto it = e->getFileListBegin(); it != e->getFileListEnd(); ++it)
        idents->push_back(new qmcob::FileIdentifierExpression(
            LOC(*it), sub.convertWord(*it)));
    } else {
      ConvertUtil::reportError(loc, "invalid use statement");
      return;
    }
    global = e->getGlobalWord() != nullptr;
    break;
  }
  case USE_LABEL: {
    auto *l = static_cast<UseStatementLabel *>(u);
    // A statement with neither BEGINNING nor ENDING is meant to count as standard labels, and one
    // without a device word as ULD_NO_DEVICE; both values are passed as the last argument.
    timing = wordKind(l->getBeginEndWord(), LabelTimings,
                      qmcob::UTT_STANDARD_LABELS);
    device =
        wordKind(l->getFileReelUnitWord(), LabelDevices, qmcob::ULD_NO_DEVICE);
    procType = wordKind(l->getOnType(), OpenModes, 0);
    global = l->getGlobalWord() != nullptr;
    break;
  }
  case USE_DEBUGGING: {
    auto *d = static_cast<UseStatementDebugging *>(u);
    timing = qmcob::UTT_DEBUGGING;
    if (d->getAllProcedures()) {
      procType = qmcob::UPT_ALL_PROCEDURES;
    } else if (d->getProcedureSize()) {
      procType = qmcob::UPT_PROCEDURES;
      // Procedure names stay plain words in their own list, while files and report groups go into
      // idents as identifier expressions.
      words = new qmcob::WordList();
      for (auto it = d->getProcedureBegin(); it != d->getProcedureEnd(); ++it)
        words->push_back(sub.convertWord(*it));
    } else {
      ConvertUtil::reportError(loc, "invalid use statement");
      return;
    }
    break;
  }
  case USE_REPORTING: {
    auto *r = static_cast<UseStatementReporting *>(u);
    Word *group = r->getReportGroupName();
    if (!group) {
      ConvertUtil::reportError(loc, "invalid use statement");
      return;
    }
    timing = qmcob::UTT_BEFORE_REPORTING;
    procType = qmcob::UPT_FILES;
    qmcob::Node *groupLoc = LOC(group);
    // The group name is wrapped as a qualified word with a single name inside a data identifier,
    // because idents takes expressions and not words. UPT_FILES is the kind used here as well,
    // although the list holds a report group.
    auto *name = new qmcob::QualifiedWord(groupLoc);
    name->addNames(sub.convertWord(group));
    idents = new qmcob::IdentList();
    idents->push_back(
        new qmcob::DataIdentifierExpression(groupLoc, name, nullptr, nullptr));
    break;
  }
  default:
    ConvertUtil::reportError(loc, "invalid use statement");
    return;
  }
  // The numbers collected in the switch are cast to their enumerations in this one place, so each
  // case has to store values of the matching enumeration.
  ResultUseStatement = new qmcob::UseStatement(
      loc, static_cast<qmcob::UseTimingType>(timing),
      static_cast<qmcob::UseProcedureType>(procType),
      static_cast<qmcob::UseLabelDeviceType>(device), global, idents, words);
}
