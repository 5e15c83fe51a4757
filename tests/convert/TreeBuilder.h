// Small builders of parse trees for the conversion tests, a peer that reads
// the converter's result slots, and a printer of AST conditions.
#ifndef CONVERT_TESTS_TREEBUILDER_H
#define CONVERT_TESTS_TREEBUILDER_H

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "AST/AST.h"
#include "AST/DivisionProcedure.h"
#include "ConvertAST.h"
#include "ConvertUtil.h"
#include "ParseTree.h"

namespace tarpan {
// Reads every result slot of a converter.
struct ConvertASTTestPeer {
#define CONVERT_SLOT(Name, Type)                                               \
  static Type *Name(ConvertAST &c) { return c.Result##Name; }
#define CONVERT_LIST_SLOT(Name, Type) CONVERT_SLOT(Name, Type)
#include "ConvertSlots.def"
#undef CONVERT_LIST_SLOT
#undef CONVERT_SLOT
};
} // namespace tarpan

namespace convtest {

using Peer = tarpan::ConvertASTTestPeer;

// A location whose Org set differs from the plain set: the Org line is the
// plain line plus 100, the Org file "org.cbl".
tarpan::Node *loc(unsigned line = 1, unsigned col = 8);
tarpan::Word *word(const std::string &text, unsigned line = 1);

// A OF B OF C from {"A", "B", "C"}.
tarpan::QualifiedWord *qual(std::initializer_list<const char *> names);
tarpan::DataIdentifierExpression *
data(const char *name, std::vector<tarpan::Expression *> subscripts = {});
tarpan::NumericLiteralExpression *num(const char *text);
tarpan::NonNumericLiteralExpression *str(const char *text);
tarpan::FunctionIdentifierExpression *
func(const char *name, std::vector<tarpan::Expression *> args);

tarpan::RelationalCondition *rel(tarpan::RelationalConditionType op,
                                 tarpan::Expression *lhs,
                                 tarpan::Expression *rhs);
tarpan::AbbrRelationalCondition *abbr(tarpan::RelationalConditionType op,
                                      tarpan::Expression *rhs);
tarpan::CombinedCondition *comb(tarpan::CombinedOperatorType op,
                                tarpan::Condition *lhs, tarpan::Condition *rhs);
// One link of an abbreviated chain with a right condition.
tarpan::AbbrRelationCombinedExpression *
link(tarpan::AbbrRelationCombinedType op, tarpan::Expression *left,
     tarpan::Condition *right);
// One link holding a parenthesised group after the relation `groupOp`.
tarpan::AbbrRelationCombinedExpression *
group(tarpan::AbbrRelationCombinedType op, tarpan::Expression *left,
      tarpan::RelationalConditionType groupOp,
      std::vector<std::pair<tarpan::AbbrRelationCombinedType,
                            tarpan::AbbrRelationalCondition *>>
          items);

tarpan::ExceptionHandler *handler(tarpan::ExceptionType kind, bool negate,
                                  std::vector<tarpan::Statement *> stmts);
tarpan::ContinueStatement *cont();
tarpan::DataDescription *entry(const char *level, const char *name);

template <typename T> std::list<T *> *list(std::vector<T *> v) {
  if (v.empty())
    return nullptr;
  return new std::list<T *>(v.begin(), v.end());
}

// CALL `program` USING the phrases.
tarpan::CallStatement *
call(tarpan::Expression *program, std::vector<tarpan::Using *> phrases,
     std::vector<tarpan::ExceptionHandler *> handlers = {});
tarpan::Using *usingPhrase(tarpan::UsingType mode,
                           std::vector<tarpan::Expression *> items);

// A procedure division of one sentence of `stmts`.
tarpan::ProcedureDivision *procWith(std::vector<tarpan::Statement *> stmts);
// A program PROG whose procedure division holds one sentence of `stmts`.
tarpan::Program *programWith(std::vector<tarpan::Statement *> stmts);
tarpan::SourceUnit *unit(const char *name,
                         tarpan::EnvironmentDivision *env = nullptr,
                         tarpan::ProcedureDivision *proc = nullptr);
// An environment division whose SPECIAL-NAMES declares `symbols`.
tarpan::EnvironmentDivision *symbolicChars(std::vector<const char *> symbols);

// Converts a whole tree; and the statements of the one sentence of a tree
// built by programWith.
qmcob::Program *convert(tarpan::Program *p);
std::vector<qmcob::Statement *>
convertStatements(std::vector<tarpan::Statement *> stmts);

// The one statement of a converted sentence, as the AST class T.
template <typename T> T *only(std::vector<qmcob::Statement *> v) {
  EXPECT_EQ(v.size(), 1u);
  if (v.empty())
    return nullptr;
  return static_cast<T *>(v.front());
}

// Converts one node held through its base class.
qmcob::Expression *convertExpr(tarpan::Expression *e);
qmcob::Condition *convertCond(tarpan::Condition *c);

// "OR(A=B,AND(A=C,A=D))": combined conditions by operator, relations with
// their operator (? for none), class and other conditions by kind.
std::string show(qmcob::Condition *c);
std::string show(qmcob::Expression *e);

} // namespace convtest

#endif
