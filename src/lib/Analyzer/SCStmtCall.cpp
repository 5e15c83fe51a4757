// The CALL check: the program name, every USING argument by its phrase, the
// RETURNING item, the exception phrases, the DL/I argument counts, and the
// comparison of the arguments with a called program of the same input.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "SCStmtSupport.h"

#include <cstdio>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;
using llvm::isa;
using llvm::isa_and_nonnull;
using stmtcheck::categoryOf;
using stmtcheck::dataItem;

namespace {

// The ADDRESS OF or LENGTH OF register's operand item, when it is a data
// identifier with an item.
DataDescription *registerOperand(SpecialRegisterIdentifierExpression *sr) {
  return dataItem(sr->getIdent());
}

bool isByValueUsage(UsageType u) {
  // USAGE_NATIONAL is not in the list, so a national item fails this test when passed BY VALUE.
  switch (u) {
  case USAGE_DISPLAY:
  case USAGE_BINARY:
  case USAGE_COMP:
  case USAGE_COMP1:
  case USAGE_COMP2:
  case USAGE_COMP4:
  case USAGE_COMP5:
  case USAGE_POINTER:
  case USAGE_FUNC_POINTER:
  case USAGE_PROC_POINTER:
    return true;
  default:
    return false;
  }
}

int pictureSize(const DataDescription *item) {
  // An item without a picture has size 0, so it also fails the tests that ask for a size of
  // exactly 1.
  return item->getPicture() ? item->getPicture()->getSize() : 0;
}

// The PROGRAM-ID text of a source unit.
std::string programName(const SourceUnit *unit) {
  // Each part on the way to the name can be absent, and the empty result then stands for a unit
  // without a name.
  IdentificationDivision *id = unit->getIDDivision();
  if (!id || !id->getProgramIDPara() ||
      !id->getProgramIDPara()->getProgramName())
    return "";
  return id->getProgramIDPara()->getProgramName()->getWordData();
}

// Whether a CALL literal names `program`: program names are folded to
// upper case, and so is the literal.
bool namesProgram(const std::string &literal, const std::string &program) {
  // Equal lengths are required first, so that SUB does not match SUB1 and program[i] below stays
  // within the name.
  if (literal.size() != program.size())
    return false;
  for (size_t i = 0; i < literal.size(); ++i) {
    char c = literal[i];
    // Only the literal is folded: "sub1" matches SUB1, but a program name handed in with
    // lower-case letters would match no literal.
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    if (c != program[i])
      return false;
  }
  return true;
}

// True when `id` names an item of a table (the item or one of its groups
// has OCCURS) with fewer subscripts than the table has dimensions: such an
// operand names no single storage area that could be passed.
bool lacksSubscripts(DataIdentifierExpression *id) {
  DataDescription *item = id->getDataDescription();
  // The walk goes from the item up through its groups and counts each OCCURS. An item with OCCURS
  // inside a group with OCCURS has two dimensions, so one subscript is too few and two are enough.
  // A null item counts as no table, and surplus subscripts are not judged here.
  size_t dims = 0;
  for (DataDescription *d = item; d; d = d->getParent())
    if (d->getOccurs())
      ++dims;
  if (dims == 0)
    return false;
  SubscriptModifier *subs = id->getSubscriptMod();
  return !subs || subs->getSubscriptSize() < dims;
}

} // namespace

// The phrase tests of one argument, by its BY phrase.
static bool checkArgumentPhrase(ErrorHandler &eh, CallStatement &stmt,
                                Argument *arg, const std::string &callName) {
  // The expression must not be null, as dyn_cast does not accept that; the caller passes over
  // arguments without one.
  Expression *e = arg->getExpr();
  auto *sr = dyn_cast<SpecialRegisterIdentifierExpression>(e);
  bool ok = true;
  // fail records the error but does not leave the method. Where further tests would make no sense,
  // a break follows it.
  auto fail = [&](ErrorCode code, Node *where) {
    eh.PushError(code, where);
    ok = false;
  };
  // The table is indexed by the value of the argument's type, so its order is tied to that
  // enumeration. The codes are the ones the phrases use for a wrong operand further down, and the
  // range test below keeps the index within the table.
  static const ErrorCode TableArgument[] = {ERR_3446, ERR_3446, ERR_3448,
                                            ERR_3452};
  auto *id = dyn_cast_or_null<DataIdentifierExpression>(e);
  unsigned type = arg->getType();
  if (id && type >= ARG_BY_REFERENCE && type <= ARG_BY_VALUE &&
      id->getDataDescription() && lacksSubscripts(id)) {
    fail(TableArgument[type], id);
    return ok;
  }
  switch (arg->getType()) {
  case ARG_BY_REFERENCE:
    if (sr) {
      // ADDRESS OF is the one register that can be passed by reference; LENGTH OF is refused here
      // and allowed by content or by value.
      if (sr->getType() != SR_ADDRESS_OF) {
        fail(ERR_3446, sr);
        break;
      }
      if (DataDescription *item = registerOperand(sr)) {
        // This changes the data description itself, not just the argument, so its effect reaches
        // beyond this CALL. It applies to an elementary item of level 01.
        if (item->getLevelNum() == 1 && !item->isGroupItem())
          item->setIsDualVar(false);
        // The level and the storage are tested apart, so an item can fail both. The first error is
        // placed on the register, the second on the statement.
        if (item->getLevelNum() != 1 && item->getLevelNum() != 77)
          fail(ERR_3447, sr);
        if (item->getStorageType() != STORAGE_LINKAGE)
          fail(ERR_3447, &stmt);
      }
    } else if (!isa<DataIdentifierExpression>(e) &&
               !isa<FileIdentifierExpression>(e)) {
      fail(ERR_3446, &stmt);
    }
    break;
  case ARG_BY_CONTENT:
  case ARG_BY_VALUE: {
    bool byValue = arg->getType() == ARG_BY_VALUE;
    if (sr) {
      if (sr->getType() != SR_ADDRESS_OF && sr->getType() != SR_LENGTH_OF) {
        fail(byValue ? ERR_3452 : ERR_3448, sr);
        break;
      }
      if (sr->getType() == SR_ADDRESS_OF)
        if (DataDescription *item = registerOperand(sr)) {
          // Levels 66 and 88 rename or describe other items and have no storage of their own whose
          // address could be passed. Other levels are accepted here, where BY REFERENCE asks for
          // 01 or 77.
          if (item->getLevelNum() == 66 || item->getLevelNum() == 88)
            fail(ERR_3449, sr);
          if (item->getStorageType() != STORAGE_LINKAGE)
            fail(ERR_3449, &stmt);
        }
      // The registers are finished here. LENGTH OF is a plain number and needs no test of its
      // operand.
      break;
    }
    if (!byValue) {
      if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
        FigurativeType t = fig->getFigurativeType();
        // NULL and the ALL form of a literal are refused, while a constant such as SPACE or ZERO
        // can be passed by content.
        if (stmtcheck::isWrittenAll(fig) || t == FT_NULL || t == FT_NONE)
          fail(ERR_3450, fig);
      } else if (auto *lit = dyn_cast<NonNumericLiteralExpression>(e)) {
        if (lit->getLiteralType() == NNLT_NATIONAL_HEX)
          fail(ERR_3451, lit);
      } else if (!isa<DataIdentifierExpression>(e)) {
        fail(ERR_3448, &stmt);
      }
      break;
    }
    if (auto *id = dyn_cast<DataIdentifierExpression>(e)) {
      DataDescription *item = id->getDataDescription();
      if (!item) {
        fail(ERR_3452, &stmt);
        break;
      }
      if (item->isGroupItem()) {
        fail(ERR_3454, id);
        break;
      }
      UsageType u = item->getUsageType();
      // A numeric DISPLAY item must be a single digit to be passed by value: PIC 9 passes, PIC 99
      // has size 2 and gives ERR_3452.
      if (u == USAGE_DISPLAY && categoryOf(id) == DC_NUMERIC &&
          pictureSize(item) != 1)
        fail(ERR_3452, &stmt);
      if (!isByValueUsage(u))
        fail(ERR_3452, &stmt);
      // A national text has no value of a machine word to pass.
      DataCategory own = stmtcheck::characterCategory(id);
      if (own == DC_NATIONAL || own == DC_NATIONAL_EDITED) {
        fail(ERR_3452, id);
        break;
      }
      // With reference modification the picture no longer tells how many characters are passed, so
      // the size tests below would judge the wrong length.
      if (id->getReferenceMod())
        break;
      DataCategory c = item->getDataCategory();
      // The single-character rule for text: PIC X passes, PIC X(4) gives ERR_3453.
      if (u == USAGE_DISPLAY &&
          (c == DC_ALPHABETIC || c == DC_ALPHANUMERIC) &&
          pictureSize(item) != 1)
        fail(ERR_3453, id);
      if (u == USAGE_NATIONAL && pictureSize(item) != 1)
        fail(ERR_3453, id);
    } else if (auto *fig = dyn_cast<FigurativeLiteralExpression>(e)) {
      // The accepted constants can each stand for one character. The rest, NULL among them, take
      // the default.
      switch (fig->getFigurativeType()) {
      case FT_ZERO:
      case FT_SPACE:
      case FT_QUOTE:
      case FT_HIGH_VALUE:
      case FT_LOW_VALUE:
        break;
      default:
        fail(ERR_3455, fig);
      }
    } else if (auto *lit = dyn_cast<NonNumericLiteralExpression>(e)) {
      if (lit->getLiteralType() != NNLT_PLAIN &&
          lit->getLiteralType() != NNLT_NATIONAL)
        fail(ERR_3451, lit);
      // A literal passed by value must be one character long: "A" passes, "AB" gives ERR_3453. The
      // exemption depends on callName, which the caller fills only when the program is named by a
      // literal.
      if (callName != "QMDEBUG_START" && lit->getLength() != 1)
        fail(ERR_3453, lit);
    } else if (!isa<NumericLiteralExpression>(e)) {
      // A function's result is no storage a value is passed from.
      fail(ERR_3452, e);
    }
    break;
  }
  default:
    break;
  }
  return ok;
}

// Inserts the argument count of a DL/I call: a MOVE of the count into the
// register item, and the item as the first argument BY VALUE.
static void insertArgumentCount(SemanticChecker &sc, CallStatement &stmt,
                                const char *registerName) {
  char count[24];
  // The count is taken before the new argument is added, so it leaves itself out: a call with
  // three arguments passes 3 and ends up with four. The buffer has room for any int.
  std::snprintf(count, sizeof(count), "%d",
                static_cast<int>(stmt.getArgumentListSize()));
  auto *literal = new NumericLiteralExpression(new Node(), count);
  auto *word = new Word(new Node(), registerName, "");
  auto *name = new QualifiedWord(word, new WordList{word});
  auto *target = new DataIdentifierExpression(word, name, nullptr, nullptr);
  auto *move = new MoveStatement(new Node(), literal,
                                 new IdentList{target}, false);
  // The check resolves the target of the MOVE to its item; its result is not used here.
  sc.semanticCheck(*move);
  stmt.setMoveStmt(move);
  // The argument gets an expression of its own, separate from the target of the MOVE, though both
  // share the same word and qualified name. It is resolved here before it joins the list.
  auto *countTarget = new DataIdentifierExpression(word, name, nullptr, nullptr);
  sc.semanticCheck(*countTarget, false, false);
  stmt.addArgumentFront(new Argument(&stmt, ARG_BY_VALUE, countTarget, false));
}

void SemanticChecker::checkLiteralCallName(CallStatement &stmt) {
  auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(
      stmt.getProcedureName());
  if (!lit)
    return;
  const std::string name = lit->getData();
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  // Only the first seven characters are compared, so a longer name with this beginning is also
  // taken. The comparison is case-sensitive, unlike namesProgram.
  if (opt->isOptionEnableCbltdli() && name.compare(0, 7, "CBLTDLI") == 0) {
    bool counted = false;
    if (stmt.getArgumentListSize() > 0) {
      Argument *first = *stmt.getArgumentListBegin();
      Expression *e = first ? first->getExpr() : nullptr;
      if (isa_and_nonnull<DataIdentifierExpression>(e)) {
        if (!semanticCheck(*e))
          return;
        // A numeric first argument is taken to be the count the programmer wrote, and no second
        // one is inserted. If it is passed by reference it is changed to BY VALUE, the form that
        // insertArgumentCount uses too.
        if (categoryOf(e) == DC_NUMERIC) {
          counted = true;
          if (first->getType() == ARG_BY_REFERENCE)
            first->setType(ARG_BY_VALUE);
        }
      } else if (isa_and_nonnull<NumericLiteralExpression>(e)) {
        counted = true;
      }
    }
    if (!counted)
      insertArgumentCount(*this, stmt, "QUILLMARK-CBLTDLI-PC");
  }
  // Here the count is inserted without a look at the first argument, so a numeric one is not taken
  // for the count.
  if (opt->isOptionEnableAertdli() && name.compare(0, 7, "AERTDLI") == 0)
    insertArgumentCount(*this, stmt, "QUILLMARK-AERTDLI-PC");
}

bool SemanticChecker::checkProtoTypeCallStmt(CallStatement &stmt) {
  auto *lit = dyn_cast_or_null<NonNumericLiteralExpression>(
      stmt.getProcedureName());
  TopLevel *top = TopLevel::getTopLevelInstance("");
  Program *prog = top->getCurrentProgram();
  // Without a literal name or a program to search there is nothing to compare, and that is no
  // error.
  if (!lit || !prog || prog->getSourceUnitListSize() == 0)
    return true;
  std::vector<SourceUnit *> candidates;
  // With several source units in the input, the called program is looked for among them. With a
  // single one, it can only be a program nested directly in that unit.
  bool nestedMode = prog->getSourceUnitListSize() == 1;
  if (!nestedMode) {
    candidates.assign(prog->getSourceUnitListBegin(),
                      prog->getSourceUnitListEnd());
  } else {
    SourceUnit *outer = *prog->getSourceUnitListBegin();
    candidates = QMCOB_LIST_OF(*outer, NestedList);
  }
  std::vector<Argument *> args = QMCOB_LIST_OF(stmt, ArgumentList);
  for (SourceUnit *callee : candidates) {
    // A literal that matches no candidate leaves the loop without an error, since the program may
    // lie outside this input.
    if (!callee || !namesProgram(lit->getData(), programName(callee)))
      continue;
    ProcedureDivision *proc = callee->getProcDivision();
    std::vector<Parameter *> params;
    if (proc)
      params = QMCOB_LIST_OF(*proc, Parameter);
    // A called program without a procedure division counts as having no parameters, so a call that
    // passes any argument to it fails here.
    if (params.size() != args.size()) {
      errorHandler.PushError(ERR_3439, &stmt);
      return false;
    }
    if (params.empty())
      continue;
    // The called program becomes the current unit while its items are checked, so that they are
    // judged in their own context. The code up to the restore leaves its loops with break and
    // never returns; a return added in between would leave the wrong unit current for the rest of
    // the check.
    SourceUnit *saved = top->getCurrentSourceUnit();
    top->setCurrentSourceUnit(callee);
    bool ok = true;
    if (DataDivision *data = callee->getDataDivision())
      for (DataDescription *d : QMCOB_LIST_OF(*data, LinkSection))
        if (d && !(ok = semanticCheck(*d)))
          break;
    // ok is part of the condition, so a failed linkage item skips the parameters altogether and
    // the first misfit ends the comparison.
    for (size_t i = 0; ok && i < params.size(); ++i) {
      Parameter *p = params[i];
      DataIdentifierExpression *id = p ? p->getExpr() : nullptr;
      if (!id)
        continue;
      // The parameter is recorded in the CALL only for nested programs, and before its own check.
      if (nestedMode)
        stmt.addParam(id);
      if (!semanticCheck(*id, false, false)) {
        ok = false;
        break;
      }
      DataDescription *item = id->getDataDescription();
      if (item && item->getStorageType() != STORAGE_LINKAGE &&
          item->getLevelNum() != 1 && item->getLevelNum() != 77) {
        errorHandler.PushError(ERR_3001, id);
        ok = false;
        break;
      }
      // For a nested program, a parameter taken by value must have one of the binary usages.
      if (nestedMode && p->getType() == PARAM_BY_VALUE && item) {
        UsageType u = item->getUsageType();
        if (u != USAGE_COMP && u != USAGE_COMP4 && u != USAGE_COMP5 &&
            u != USAGE_BINARY) {
          errorHandler.PushError(ERR_3008, id);
          ok = false;
          break;
        }
      }
      Argument *a = args[i];
      ArgType at = a ? a->getType() : ARG_NONE;
      // A parameter by reference takes an argument passed by reference or by content, as both hand
      // over an address; one by value takes only BY VALUE. A null argument has type ARG_NONE and
      // so fits only a parameter without a phrase.
      bool fits = p->getType() == PARAM_NONE ||
                  (p->getType() == PARAM_BY_REFERENCE &&
                   (at == ARG_BY_REFERENCE || at == ARG_BY_CONTENT)) ||
                  (p->getType() == PARAM_BY_VALUE && at == ARG_BY_VALUE);
      if (!fits) {
        errorHandler.PushError(ERR_3439, a ? static_cast<Node *>(a) : &stmt);
        ok = false;
      }
    }
    top->setCurrentSourceUnit(saved);
    if (!ok)
      return false;
  }
  return true;
}

bool SemanticChecker::semanticCheck(CallStatement &stmt) {
  bool ok = true;
  // This stays empty when the program is named by an identifier.
  std::string callName;
  if (Expression *name = stmt.getProcedureName()) {
    ok &= semanticCheck(*name);
    if (auto *id = dyn_cast<DataIdentifierExpression>(name)) {
      DataDescription *item = id->getDataDescription();
      if (!item)
        return false;
      UsageType u = item->getUsageType();
      DataCategory c = stmtcheck::characterCategory(id);
      // A program can be named by text, by DISPLAY digits or by a function or procedure pointer.
      // An item of PIC 9(4) DISPLAY passes, the same picture with COMP does not.
      if ((u != USAGE_DISPLAY && u != USAGE_FUNC_POINTER &&
           u != USAGE_PROC_POINTER) ||
          (u == USAGE_DISPLAY && c != DC_ALPHABETIC && c != DC_ALPHANUMERIC &&
           c != DC_NUMERIC)) {
        errorHandler.PushError(ERR_3441, name);
        ok = false;
      }
    } else if (auto *lit = dyn_cast<NonNumericLiteralExpression>(name)) {
      if (categoryOf(lit) != DC_ALPHANUMERIC) {
        errorHandler.PushError(ERR_3441, name);
        ok = false;
      }
      callName = lit->getData();
      // This must run before the loop over the arguments: it can put a count in front of them or
      // change the phrase of the first, and the loop then checks the list in its final form.
      checkLiteralCallName(stmt);
    } else {
      errorHandler.PushError(ERR_3441, name);
      ok = false;
    }
  }

  for (Argument *arg : QMCOB_LIST_OF(stmt, ArgumentList)) {
    if (!arg)
      continue;
    if (arg->isOmitted()) {
      // BY VALUE needs a value, so OMITTED is an error there. With the other phrases it is
      // accepted, and no further test applies.
      if (arg->getType() == ARG_BY_VALUE) {
        errorHandler.PushError(ERR_3443, &stmt);
        ok = false;
      }
      continue;
    }
    Expression *e = arg->getExpr();
    if (!e)
      continue;
    if (auto *id = dyn_cast<DataIdentifierExpression>(e)) {
      // A name that fails as a data item may be that of a file. The first word of the qualified
      // name is tried as one, and if that succeeds the file expression replaces the argument.
      // ERR_3440 is pushed only when both readings fail.
      if (!semanticCheck(*id, true, false)) {
        QualifiedWord *q = id->getQualifiedWord();
        Word *first = q && q->getNamesSize() > 0 ? *q->getNamesBegin() : nullptr;
        auto *file = first ? new FileIdentifierExpression(first, first) : nullptr;
        if (file && semanticCheck(*file)) {
          arg->setExpr(file);
        } else {
          errorHandler.PushError(ERR_3440, first ? static_cast<Node *>(first)
                                                 : static_cast<Node *>(id));
          ok = false;
        }
      }
    } else if (!semanticCheck(*e)) {
      ok = false;
      continue;
    }
    // The phrase tests see the argument as written.
    Expression *written = arg->getExpr();
    // The expression is swapped back for the length of the phrase tests, then the replacement is
    // restored. If the second setExpr were left out, an argument that names a file would lose its
    // resolved form.
    arg->setExpr(e);
    ok &= checkArgumentPhrase(errorHandler, stmt, arg, callName);
    arg->setExpr(written);
  }

  if (Returning *ret = stmt.getReturn())
    if (DataIdentifierExpression *item = ret->getReturnItem())
      ok &= semanticCheck(*item, false, false);

  // Every phrase is kept: a NOT ON EXCEPTION without ON EXCEPTION still runs
  // its statements after the called program returns.
  for (ExceptionHandler *h : QMCOB_LIST_OF(stmt, ExceptHandler))
    if (h && !semanticCheck(*h))
      ok = false;

  // The comparison comes last because it relies on the final number and phrases of the arguments,
  // including a count inserted for a DL/I call.
  if (isa_and_nonnull<NonNumericLiteralExpression>(stmt.getProcedureName()))
    ok &= checkProtoTypeCallStmt(stmt);
  return ok;
}
