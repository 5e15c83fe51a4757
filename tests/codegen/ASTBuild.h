// Builders of small ASTs for the code generator tests: data items with
// PICTURE, USAGE, SIGN, OCCURS and VALUE clauses.
#ifndef QMCOB_TESTS_CODEGEN_ASTBUILD_H
#define QMCOB_TESTS_CODEGEN_ASTBUILD_H

#include "AST/AST.h"

#include <string>

namespace cgtest {

// Builds data description trees by hand, without parsing any source text. Clause helpers hang a
// PICTURE, VALUE, OCCURS or SIGN on a node, while two linking helpers tie nodes together as parent
// and child or as redefined and redefining item. Nodes come from new and are handed on as raw
// pointers; nothing here deletes them. They share one made-up source position.
inline qmcob::Node *loc() { return new qmcob::Node("t.cbl", 1, 8, 1, 20); }

inline qmcob::Word *word(const std::string &s) {
  return new qmcob::Word(loc(), s, s);
}

inline qmcob::NumericLiteralExpression *num(const std::string &s) {
  return new qmcob::NumericLiteralExpression(loc(), s);
}

// A nonnumeric literal as written, delimiters and prefix included.
inline qmcob::NonNumericLiteralExpression *str(const std::string &s) {
  return new qmcob::NonNumericLiteralExpression(loc(), s);
}

inline qmcob::FigurativeLiteralExpression *
fig(qmcob::FigurativeType t, qmcob::LiteralExpression *all = nullptr) {
  return new qmcob::FigurativeLiteralExpression(loc(), t, all);
}

// An empty picture or USAGE_NONE leaves that clause unset instead of attaching an empty one, so a
// test can describe an item that has no PICTURE at all.
inline qmcob::DataDescription *item(unsigned level, const std::string &name,
                                    const std::string &picture = "",
                                    qmcob::UsageType usage = qmcob::USAGE_NONE) {
  auto *d = new qmcob::DataDescription(loc());
  d->setLevelNum(level);
  d->setDataName(word(name));
  d->setStorageType(qmcob::STORAGE_WORKING);
  if (!picture.empty())
    d->setPicture(new qmcob::ClausePicture(loc(), word(picture)));
  if (usage != qmcob::USAGE_NONE)
    d->setUsage(new qmcob::ClauseUsage(loc(), usage));
  return d;
}

inline qmcob::DataDescription *value(qmcob::DataDescription *d,
                                     qmcob::LiteralExpression *lit) {
  auto *v = new qmcob::ClauseValue(loc());
  v->addPhraseValue(new qmcob::PhraseValue(lit, nullptr, nullptr, nullptr));
  d->setValue(v);
  return d;
}

// The storage type is copied once, at linking time; changing the parent's afterwards does not
// reach children already added.
inline qmcob::DataDescription *under(qmcob::DataDescription *parent,
                                     qmcob::DataDescription *child) {
  parent->addChildren(child);
  child->setParent(parent);
  child->setStorageType(parent->getStorageType());
  return child;
}

inline void occurs(qmcob::DataDescription *d, const char *max) {
  d->setOccurs(new qmcob::ClauseOccurs(loc(), nullptr, num(max), nullptr,
                                       nullptr, nullptr));
}

// 0 none, 1 leading, 2 trailing, 3 leading separate, 4 trailing separate.
inline void sign(qmcob::DataDescription *d, int kind) {
  // Kind 3 passes true, true (leading, separate) and kind 2 passes false, false; kind 0 leaves the
  // item without a SIGN clause.
  if (kind)
    d->setSign(new qmcob::ClauseSign(loc(), kind == 1 || kind == 3, kind >= 3));
}

// The redefining item comes first: redefine(y, x) means Y REDEFINES X. Both directions are linked.
inline void redefine(qmcob::DataDescription *redefining,
                     qmcob::DataDescription *redefined) {
  redefining->setRedefineObject(redefined);
  redefined->addRedefineSubject(redefining);
}

} // namespace cgtest

#endif
