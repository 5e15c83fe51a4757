// Static operations of the conversion: locations, USAGE words, the
// level-number hierarchy, the pointer-redefinition rewrite and the
// conversion's diagnostics. The abbreviated-relation expansion is in
// ConvertCondition.cpp.
#include "ConvertInternal.h"

using namespace tarpan;

// Collects the problems found during conversion and reshapes data entries. The diagnostics sit in
// one static list that reportError appends to and printDiagnostics walks without emptying, so
// clearDiagnostics must run between programs. Level numbers are resolved by climbing parent links
// from the entry handled just before, and the file and report variants wrap that same routine. The
// pointer rewrite works on parse-tree entries instead and changes an item's usage, words and size
// together.
static std::list<ConvertDiagnostic> Diagnostics;

void ConvertUtil::reportError(qmcob::Node *loc, std::string message) {
  Diagnostics.push_back({loc, std::move(message)});
}

const std::list<ConvertDiagnostic> &ConvertUtil::getDiagnostics() {
  return Diagnostics;
}

// The nesting flag is reset with the list. If it stayed true, a node nested too deeply in the next
// program would be refused with no diagnostic to explain it.
void ConvertUtil::clearDiagnostics() {
  Diagnostics.clear();
  NestingGuard::Reported = false;
}

// Every location is dereferenced here, so reportError must be given a non-null node. Printing
// leaves the list intact, and the result is true even for entries printed before.
bool ConvertUtil::printDiagnostics(std::FILE *out) {
  for (const ConvertDiagnostic &d : Diagnostics) {
    const qmcob::Node *n = d.Location;
    std::fprintf(out, "%s:%d:%d - %d:%d error : %s\n", n->getFileName().c_str(),
                 n->getBeginLineNo(), n->getBeginCharPos(), n->getEndLineNo(),
                 n->getEndCharPos(), d.Message.c_str());
  }
  return !Diagnostics.empty();
}

unsigned NestingGuard::Depth = 0;
bool NestingGuard::Reported = false;

NestingGuard::NestingGuard(Node *node) {
  // Counted even for a refused node, because the destructor always decrements. With MaxDepth at
  // 100000, the 100001st nested guard is the first one refused.
  ++Depth;
  if (Depth <= MaxDepth || Reported)
    return;
  Reported = true;
  ConvertUtil::reportError(ConvertUtil::getNodeFromTarpan(node),
                           "the statements, conditions or expressions are "
                           "nested more than " +
                               std::to_string(MaxDepth) + " levels deep");
}

// Allocates a new node on each call and reads the given one at once, so it must not be null.
qmcob::Node *ConvertUtil::getNodeFromTarpan(Node *node) {
  return new qmcob::Node(node->getFileNameOrg(), node->getBeginLineNoOrg(),
                         node->getBeginCharPosOrg(), node->getEndLineNoOrg(),
                         node->getEndCharPosOrg());
}

namespace {
struct UsageName {
  const char *Text;
  qmcob::UsageType Usage;
};
} // namespace

// The USAGE descriptor words, compared in this order.
static const UsageName UsageNames[] = {
    {"BINARY", qmcob::USAGE_BINARY},
    {"COMP", qmcob::USAGE_COMP},
    {"COMPUTATIONAL", qmcob::USAGE_COMP},
    {"COMP-1", qmcob::USAGE_COMP1},
    {"COMPUTATIONAL-1", qmcob::USAGE_COMP1},
    {"COMP-2", qmcob::USAGE_COMP2},
    {"COMPUTATIONAL-2", qmcob::USAGE_COMP2},
    {"COMP-3", qmcob::USAGE_COMP3},
    {"COMPUTATIONAL-3", qmcob::USAGE_COMP3},
    {"PACKED-DECIMAL", qmcob::USAGE_COMP3},
    {"COMP-4", qmcob::USAGE_COMP4},
    {"COMPUTATIONAL-4", qmcob::USAGE_COMP4},
    {"COMP-5", qmcob::USAGE_COMP5},
    {"COMPUTATIONAL-5", qmcob::USAGE_COMP5},
    {"DISPLAY", qmcob::USAGE_DISPLAY},
    {"DISPLAY-1", qmcob::USAGE_DISPLAY1},
    {"INDEX", qmcob::USAGE_INDEX},
    {"NATIONAL", qmcob::USAGE_NATIONAL},
    {"POINTER", qmcob::USAGE_POINTER},
    {"FUNCTION-POINTER", qmcob::USAGE_FUNC_POINTER},
    {"PROCEDURE-POINTER", qmcob::USAGE_PROC_POINTER},
};

qmcob::UsageType ConvertUtil::getUsageFromWord(Word *word) {
  if (!word)
    return qmcob::USAGE_NONE;
  std::string text = toUpperText(word->getWordData());
  // Whole texts are compared, so COMP-3 does not stop at the COMP entry. A missing word and an
  // unknown one both give USAGE_NONE.
  for (const UsageName &u : UsageNames)
    if (text == u.Text)
      return u.Usage;
  return qmcob::USAGE_NONE;
}

// Makes `e` a child of `parent`.
static void adopt(qmcob::DataDescription *parent, qmcob::DataDescription *e) {
  // Both directions are needed: placeEntry climbs by the parent link when it places later entries.
  e->setParent(parent);
  parent->addChildren(e);
}

// Places `e` below the entry placed before it, `prev`; false when the level
// numbers admit no place. A sibling of a root that has no parent becomes a
// root itself (only possible when a section begins below level 01).
static bool placeEntry(qmcob::DataDescription *e, qmcob::DataDescription *prev,
                       qmcob::DataDescList *roots) {
  unsigned long level = e->getLevelNum();
  // Level 66 must be handled before the general climb, where it would count as a deeper level and
  // land under the previous item. After 01, 05, 10, it is attached to the 01.
  if (level == 66) {
    for (qmcob::DataDescription *p = prev; p; p = p->getParent())
      if (p->getLevelNum() == 1) {
        adopt(p, e);
        return true;
      }
    return false;
  }
  for (qmcob::DataDescription *p = prev; p; p = p->getParent()) {
    // Nothing may be placed after a 66 except another 66, handled above, or a 01 or 77, which the
    // caller makes a root.
    if (p->getLevelNum() == 66)
      return false;
    // A 77 can hold condition names (88) but no subordinate items.
    if (level != 88 && p->getLevelNum() == 77)
      return false;
    // Equal levels are siblings: in 01, 05, 10, 05 the last entry climbs past the 10 to the first
    // 05 and joins it under the 01. Consecutive 88s share their parent the same way.
    if (p->getLevelNum() == level) {
      if (qmcob::DataDescription *parent = p->getParent())
        adopt(parent, e);
      else
        roots->push_back(e);
      return true;
    }
    // The nearest entry with a lower number becomes the parent. In 01, 05, 10, 07 the 07 passes
    // the 10 and goes under the 05.
    if (p->getLevelNum() < level) {
      adopt(p, e);
      return true;
    }
  }
  // Reached when the climb runs out, as for 03 after a root 05.
  return false;
}

// An entry that cannot be placed is reported for the checker to print and
// kept as a root, so that the rest of the section still converts.
qmcob::DataDescList *
ConvertUtil::setDataDescListOrder(qmcob::DataDescList *flat) {
  auto *roots = new qmcob::DataDescList();
  if (!flat)
    return roots;
  qmcob::DataDescription *prev = nullptr;
  for (qmcob::DataDescription *e : *flat) {
    unsigned long level = e->getLevelNum();
    // The first entry becomes a root whatever its level, so placeEntry never starts from a null
    // prev.
    if (roots->empty() || level == 1 || level == 77) {
      roots->push_back(e);
    } else if (!placeEntry(e, prev, roots)) {
      reportError(e, "invalid level hierarchy");
      roots->push_back(e);
    }
    // Advances past a refused entry too, so the entries after it are placed below that new root.
    prev = e;
  }
  return roots;
}

void ConvertUtil::orderQmcobFileDesc(qmcob::FileDescription *fd) {
  qmcob::DataDescList records = *fd->getRecordDesc();
  qmcob::DataDescList *roots = setDataDescListOrder(&records);
  // Only the roots are given the file here; lower entries are not touched.
  for (qmcob::DataDescription *r : *roots)
    r->setFileDescription(fd);
  fd->setRecordDesc(*roots);
}

// Every entry of a report group list is a report entry.
qmcob::ReportDataDescList *
ConvertUtil::orderQmcobReportDesc(qmcob::DataDescList *entries) {
  auto *out = new qmcob::ReportDataDescList();
  // The cast is unchecked, so entries of another kind must not reach this list. A null list gives
  // an empty result.
  for (qmcob::DataDescription *r : *setDataDescListOrder(entries))
    out->push_back(static_cast<qmcob::ReportDataDescription *>(r));
  return out;
}

// A new reserved word with the location of `old` and the text `text`.
static Word *replacementWord(Word *old, const char *text) {
  return new Word(old, text, true);
}

void ConvertUtil::processPtrRedefOption(DataDescription *entry) {
  if (!entry || entry->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return;
  auto *ex = static_cast<ExDataDescription *>(entry);
  UsageType usage = ex->getUsageTy();
  bool binary =
      usage == USAGE_BINARY || usage == USAGE_COMP || usage == USAGE_COMP4;
  DataDescription *object = ex->getRedefineObject();
  bool redefinesPointer =
      object && object->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION &&
      static_cast<ExDataDescription *>(object)->getUsageTy() == USAGE_POINTER;
  ClauseUsage *usageClause = ex->getUsage();
  ClausePicture *picture = ex->getPicture();
  // Everything is tested before anything changes, so both words exist when they are replaced. For
  // example, PIC S9(9) COMP of size 4 redefining a pointer becomes S9(18) COMP-5 of size 8. A
  // second pass skips it, since COMP-5 is not among the usages tested.
  if (binary && redefinesPointer && ex->getSize() == 4 && usageClause &&
      usageClause->getUsageDescWord() && picture &&
      picture->getCharStringWord()) {
    ex->setUsageTy(USAGE_COMP5);
    Word *comp5 = replacementWord(usageClause->getUsageDescWord(), "COMP-5");
    if (!usageClause->getUsageWord()) {
      comp5->setBeginCharPos(comp5->getBeginCharPos() + 1);
      comp5->setBeginCharPosOrg(comp5->getBeginCharPosOrg() + 1);
    } else {
      usageClause->setUsageWord(nullptr);
    }
    usageClause->setUsageDescWord(comp5);
    picture->setCharStringWord(
        replacementWord(picture->getCharStringWord(), "S9(18)"));
    ex->setSize(8);
  }
  // Children are visited whether or not this entry was rewritten, and each is judged by its own
  // REDEFINES object.
  if (ex->getChildrenSize())
    for (auto it = ex->getChildrenBegin(); it != ex->getChildrenEnd(); ++it)
      processPtrRedefOption(*it);
}
