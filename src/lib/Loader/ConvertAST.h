// The converting visitor that turns a parse tree (tarpan::Program) into the
// back end's program model (qmcob::Program).
#ifndef TARPAN_LOADER_CONVERTAST_H
#define TARPAN_LOADER_CONVERTAST_H

#include <list>
#include <string>

#include "AST/ASTCommon.h"
#include "Visitor.h"

namespace qmcob {
#define CONVERT_SLOT(Name, Type) class Name;
#define CONVERT_LIST_SLOT(Name, Type)
#include "ConvertSlots.def"
#undef CONVERT_LIST_SLOT
#undef CONVERT_SLOT
class DataIdentifierExpression;
class FileIdentifierExpression;
class IdentifierExpression;
class LiteralExpression;
} // namespace qmcob

namespace tarpan {

class ConvertAST : public Visitor {
public:
  ConvertAST() { initialize(); }
  ~ConvertAST() {}

  // Clears every result slot; the symbolic-character list is kept.
  void initialize();

  // The converted program after accept of a tarpan::Program.
  qmcob::Program *getProgram() const { return ResultProgram; }

#define CONVERT_VISIT(C) void visit(C *) override;
#include "ConvertVisits.def"
#define QM_CONVERT_VISIT_CONVERT(C) CONVERT_VISIT(C)
#define QM_CONVERT_VISIT_CONVERT_PLAIN(C) CONVERT_VISIT(C)
#define QM_CONVERT_VISIT_NO_CONVERT(C)
#define QM_FRONT_STATEMENT(K, N, C, Walk, Load) QM_CONVERT_VISIT_##Load(C)
#include "StatementTable.def"
#undef QM_CONVERT_VISIT_CONVERT
#undef QM_CONVERT_VISIT_CONVERT_PLAIN
#undef QM_CONVERT_VISIT_NO_CONVERT
#undef CONVERT_VISIT
  using Visitor::visit;

  // The symbolic characters of SPECIAL-NAMES seen so far.
  static void addSymbolicChar(std::string name);
  static bool isSymbolicChar(std::string name);
  // The list's length, and cutting it back to a length: a program's symbolic
  // characters hold in it and the programs nested in it, not after it.
  static size_t getSymbolicCharCount();
  static void truncateSymbolicChars(size_t count);

  // Converts `child` on this (sub-)converter and returns the slot read by the
  // caller; each helper clears the slots first. A null child gives null.
  qmcob::Expression *convertExpr(Expression *child);
  qmcob::IdentifierExpression *convertIdent(Expression *child);
  qmcob::DataIdentifierExpression *convertDataIdent(Expression *child);
  qmcob::LiteralExpression *convertLiteral(Expression *child);
  qmcob::Condition *convertCond(Condition *child);
  qmcob::Statement *convertStmt(Statement *child);
  qmcob::Word *convertWord(Word *child);
  qmcob::QualifiedWord *convertQualWord(QualifiedWord *child);
  qmcob::ExceptionHandler *convertHandler(ExceptionHandler *child);
  // Converts a phrase through its own visit and returns the slot `slot`.
  template <typename Child, typename T>
  T *convertPhrase(Child *child, T *ConvertAST::*slot) {
    initialize();
    if (!child)
      return nullptr;
    child->accept(*this);
    return this->*slot;
  }
  // A new file reference for a file-name word; null without a word.
  qmcob::FileIdentifierExpression *convertFileName(Word *child);
  // A receiving operand with its ROUNDED word (null when not rounded).
  qmcob::RoundExpr *convertRounded(RoundedExpression *child);

  // Converts each element of [b, e) with `conv` into a new AST list, in
  // order, null results included.
  template <typename It, typename Fn>
  static auto convertRange(It b, It e, Fn conv)
      -> std::list<decltype(conv(*b))> * {
    auto *out = new std::list<decltype(conv(*b))>();
    for (; b != e; ++b)
      out->push_back(conv(*b));
    return out;
  }

private:
#define CONVERT_SLOT(Name, Type) Type *Result##Name;
#define CONVERT_LIST_SLOT(Name, Type) Type *Result##Name;
#include "ConvertSlots.def"
#undef CONVERT_LIST_SLOT
#undef CONVERT_SLOT

  static std::list<std::string> SymbolicCharList;

  friend struct ConvertASTTestPeer;
};

} // namespace tarpan

#endif
