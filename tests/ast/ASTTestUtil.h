// Small builders shared by the AST tests.
#ifndef QMCOB_TESTS_AST_ASTTESTUTIL_H
#define QMCOB_TESTS_AST_ASTTESTUTIL_H

#include "AST/AST.h"

namespace asttest {

// Returns a new node per call, so builders never share a location object. Nothing here frees the
// nodes; they last until the test process ends.
inline qmcob::Node *loc() { return new qmcob::Node("t.cbl", 1, 8, 1, 20); }

// Passes the same text for both spellings, so a test that needs them to differ must build its Word
// directly.
inline qmcob::Word *word(const std::string &s) {
  return new qmcob::Word(loc(), s, s);
}

inline qmcob::ClausePicture *pic(const std::string &s) {
  return new qmcob::ClausePicture(loc(), word(s));
}

inline qmcob::NumericLiteralExpression *num(const std::string &s) {
  return new qmcob::NumericLiteralExpression(loc(), s);
}

// An entry with a level, a name, an optional PICTURE and an optional USAGE.
inline qmcob::DataDescription *item(unsigned level, const std::string &name,
                                    const std::string &picture = "",
                                    qmcob::UsageType usage = qmcob::USAGE_NONE) {
  // Empty or USAGE_NONE arguments leave the clause off altogether instead of adding an empty one,
  // so the entry's own defaults can be tested.
  auto *d = new qmcob::DataDescription(loc());
  d->setLevelNum(level);
  if (!name.empty())
    d->setDataName(word(name));
  if (!picture.empty())
    d->setPicture(pic(picture));
  if (usage != qmcob::USAGE_NONE)
    d->setUsage(new qmcob::ClauseUsage(loc(), usage));
  return d;
}

// Links `child` under `parent`.
inline qmcob::DataDescription *under(qmcob::DataDescription *parent,
                                     qmcob::DataDescription *child) {
  // Sets the link in both directions: walks down from a group need the child list, and
  // getRootDesc() climbs through the parents.
  parent->addChildren(child);
  child->setParent(parent);
  return child;
}

inline void occurs(qmcob::DataDescription *d, const char *max,
                   const char *min = nullptr,
                   qmcob::IdentifierExpression *odo = nullptr) {
  // Without `min` the clause gets a null minimum, not a literal 0, and isMinExist() can tell the
  // difference.
  d->setOccurs(new qmcob::ClauseOccurs(loc(), min ? num(min) : nullptr,
                                       num(max), nullptr, nullptr, odo));
}

// Makes `redefining` redefine `redefined`, as the checker links them.
inline void redefine(qmcob::DataDescription *redefining,
                     qmcob::DataDescription *redefined) {
  redefining->setRedefineObject(redefined);
  redefined->addRedefineSubject(redefining);
}

inline qmcob::DataIdentifierExpression *ref(qmcob::DataDescription *d) {
  // The null word list gives a reference that is bound to `d` but has no qualified name.
  return d->createExpression(nullptr);
}

} // namespace asttest

#endif
