// What the conversion's source files share: the parse-tree and AST headers
// and the helpers that read parse-tree lists.
#ifndef TARPAN_LOADER_CONVERTINTERNAL_H
#define TARPAN_LOADER_CONVERTINTERNAL_H

#include "AST/AST.h"
#include "AST/CompileOption.h"
#include "AST/DivisionProcedure.h"
#include "ConvertAST.h"
#include "ConvertUtil.h"
#include "ParseTree.h"

// Converts the parse-tree list `Obj->get<Stem>Size/Begin/End()` element by
// element with the function given last; an empty list gives null.
#define CONVERT_RANGE(Obj, Stem, ...)                                          \
  ((Obj)->get##Stem##Size()                                                    \
       ? convertRange((Obj)->get##Stem##Begin(), (Obj)->get##Stem##End(),      \
                      __VA_ARGS__)                                             \
       : nullptr)

// Converts the phrases of a parse-tree list through their own visits on the
// sub-converter `sub`, reading the result slot `Slot` of each.
#define CONVERT_PHRASES(Obj, Stem, Slot)                                       \
  CONVERT_RANGE(Obj, Stem, [&sub](auto *x) {                                   \
    return sub.convertPhrase(x, &ConvertAST::Result##Slot);                    \
  })

// Converts the statements and the expressions of a parse-tree list.
#define CONVERT_STATEMENTS(Obj, Stem)                                          \
  CONVERT_RANGE(Obj, Stem, [&sub](Statement *x) { return sub.convertStmt(x); })
#define CONVERT_EXPRS(Obj, Stem)                                               \
  CONVERT_RANGE(Obj, Stem, [&sub](Expression *x) { return sub.convertExpr(x); })

// Converts the exception phrases of a parse-tree list.
#define CONVERT_HANDLERS(Obj, Stem)                                            \
  CONVERT_RANGE(Obj, Stem,                                                     \
                [&sub](ExceptionHandler *h) { return sub.convertHandler(h); })

// The location node of a parse-tree node.
#define LOC(N) ::tarpan::ConvertUtil::getNodeFromTarpan(N)

namespace tarpan {
// A front-end relation operator in the AST's numbering (NOT without an
// operator is 7, anything unknown 0).
qmcob::RelationalConditionType mapRelOp(unsigned op);
// The intrinsic-function kind of a function name; 0 for an unknown name.
qmcob::IntrinsicType mapIntrinsic(const std::string &name);
// One row of a table that gives a keyword its kind number.
struct WordKind {
  const char *Text;
  unsigned Kind;
};

// The kind of a word by table: `absent` without a word, 0 for a word in no
// row. The text is upper-cased again unless `upperCase` is false.
template <size_t N>
unsigned wordKind(Word *w, const WordKind (&table)[N], unsigned absent = 0,
                  bool upperCase = true) {
  if (!w)
    return absent;
  std::string text =
      upperCase ? toUpperText(w->getWordData()) : w->getWordData();
  for (const WordKind &k : table)
    if (text == k.Text)
      return k.Kind;
  return 0;
}

// A child held as a numeric literal, read without a kind test.
inline qmcob::NumericLiteralExpression *numLit(ConvertAST &sub, Expression *e) {
  return static_cast<qmcob::NumericLiteralExpression *>(sub.convertLiteral(e));
}

// A value looked up in a table indexed by the front-end number; 0 outside.
template <typename T, size_t N> T mapKind(const T (&table)[N], unsigned v) {
  return v < N ? table[v] : static_cast<T>(0);
}

// A front-end kind number kept when it is at most `max`, else 0.
template <typename T> T keptKind(unsigned front, unsigned max) {
  return static_cast<T>(front <= max ? front : 0);
}
} // namespace tarpan

#endif
