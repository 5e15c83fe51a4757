// What every AST header shares: the list macros, the list types and their
// iterators, and forward declarations of the AST classes and of the objects
// of later stages that AST nodes only point to.
#ifndef QMCOB_AST_ASTCOMMON_H
#define QMCOB_AST_ASTCOMMON_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <utility>

#include "QmAssert.h"

namespace llvm {
class Type;
class Value;
} // namespace llvm

// Declares `ListName` (a list of pointers to `Elem`) and `ListNameIt`.
#define QMCOB_DECLARE_LIST(Elem, ListName)                                     \
  class Elem;                                                                  \
  typedef std::list<Elem *> ListName;                                          \
  typedef ListName::iterator ListName##It;

// Size of the list member `Field`; 0 for an absent list.
#define QMCOB_LIST_SIZE(Stem, Field)                                           \
  size_t get##Stem##Size() const { return Field ? Field->size() : 0; }

// Begin and end of the list member `Field`; an absent list is a fatal
// assertion with `Msg` (an empty text reports a bare 0).
#define QMCOB_LIST_BEGIN_END(Stem, Field, It, Msg)                             \
  It get##Stem##Begin() const {                                                \
    if (!Field)                                                                \
      QM_UNREACHABLE(Msg);                                                     \
    return Field->begin();                                                     \
  }                                                                            \
  It get##Stem##End() const {                                                  \
    if (!Field)                                                                \
      QM_UNREACHABLE(Msg);                                                     \
    return Field->end();                                                       \
  }

// Size, begin and end of a list member.
#define QMCOB_LIST_RANGE(Stem, Field, It, Msg)                                 \
  QMCOB_LIST_SIZE(Stem, Field)                                                 \
  QMCOB_LIST_BEGIN_END(Stem, Field, It, Msg)

// Appends to a list member, creating the list on first use.
#define QMCOB_LIST_ADD(Name, Field, ListT)                                     \
  void add##Name(ListT::value_type x) {                                        \
    if (!Field)                                                                \
      Field = new ListT();                                                     \
    Field->push_back(x);                                                       \
  }

// Getter and setter of the list pointer itself.
#define QMCOB_LIST_GETSET(Stem, Field, ListT)                                  \
  ListT *get##Stem() const { return Field; }                                   \
  void set##Stem(ListT *l) { Field = l; }

// Getter and setter of a plain member.
#define QMCOB_GETTER(Type, Name, Field)                                        \
  Type get##Name() const { return Field; }
#define QMCOB_SETTER(Type, Name, Field)                                        \
  void set##Name(Type v) { Field = v; }
#define QMCOB_GETSET(Type, Name, Field)                                        \
  QMCOB_GETTER(Type, Name, Field)                                              \
  QMCOB_SETTER(Type, Name, Field)

// Getter and setter of a list member's pointer with its size, begin and end
// (an absent list is a fatal assertion with `Msg`).
#define QMCOB_LIST_ACCESS(Stem, Field, ListT, Msg)                             \
  QMCOB_LIST_GETSET(Stem, Field, ListT)                                        \
  QMCOB_LIST_RANGE(Stem, Field, ListT##It, Msg)

// The whole family of a list member: its access as above (the assertion a
// bare 0) and `add<Add>`.
#define QMCOB_LIST_FIELD(Stem, Add, Field, ListT)                              \
  QMCOB_LIST_ACCESS(Stem, Field, ListT, "")                                    \
  QMCOB_LIST_ADD(Add, Field, ListT)

namespace qmcob {

// Objects of later stages that AST nodes hold without using them.
class CFGBlock;
class QmcobFcd;
class QmcobRcd;

typedef std::list<std::string> StrList;
typedef StrList::iterator StrListIt;

QMCOB_DECLARE_LIST(Node, NodeList)
QMCOB_DECLARE_LIST(Word, WordList)
QMCOB_DECLARE_LIST(QualifiedWord, QualWordList)
QMCOB_DECLARE_LIST(SourceUnit, SrcList)
QMCOB_DECLARE_LIST(Statement, StmtList)
QMCOB_DECLARE_LIST(Sentence, SntcList)
QMCOB_DECLARE_LIST(Paragraph, PrgrList)
QMCOB_DECLARE_LIST(Section, SctnList)
typedef SctnList SectList;
typedef SctnListIt SectListIt;
QMCOB_DECLARE_LIST(Declaratives, DclrList)
QMCOB_DECLARE_LIST(Parameter, ParamList)
QMCOB_DECLARE_LIST(UseProcedure, UseProcList)
QMCOB_DECLARE_LIST(Expression, ExprList)
QMCOB_DECLARE_LIST(LiteralExpression, LiteralExprList)
QMCOB_DECLARE_LIST(NumericLiteralExpression, NumLitList)
QMCOB_DECLARE_LIST(IdentifierExpression, IdentList)
QMCOB_DECLARE_LIST(ReportIdentifierExpression, ReportIdentList)
QMCOB_DECLARE_LIST(Condition, CondList)
QMCOB_DECLARE_LIST(AbbrRelationItem, AbbrItemList)
QMCOB_DECLARE_LIST(AbbrCondItem, AbbrParenthItemList)
QMCOB_DECLARE_LIST(ExceptionHandler, ExcpList)
QMCOB_DECLARE_LIST(DataDescription, DataDescList)
QMCOB_DECLARE_LIST(ReportDataDescription, ReportDataDescList)
QMCOB_DECLARE_LIST(FileDescription, FileDescList)
QMCOB_DECLARE_LIST(ReportDescription, ReportDescList)
QMCOB_DECLARE_LIST(Key, KeyList)
QMCOB_DECLARE_LIST(PhraseValue, PhraseValList)
QMCOB_DECLARE_LIST(PictureElem, PictureElemList)

// A receiving operand with its ROUNDED word (null when not rounded).
class Expression;
class Word;
typedef std::pair<Expression *, Word *> RoundExpr;
typedef std::list<RoundExpr *> RoundExprList;
typedef RoundExprList::iterator RoundExprListIt;

// Statement phrases.
QMCOB_DECLARE_LIST(AlterItem, AlterItemList)
QMCOB_DECLARE_LIST(Argument, ArgList)
QMCOB_DECLARE_LIST(CloseFile, CloseFileList)
QMCOB_DECLARE_LIST(EvaluateSubject, EvalSubList)
QMCOB_DECLARE_LIST(EvaluateObject, EvalObjList)
QMCOB_DECLARE_LIST(EvaluateWhen, EvalWhenList)
QMCOB_DECLARE_LIST(EvaluateCase, EvalCaseList)
QMCOB_DECLARE_LIST(GotoProcedure, GotoList)
QMCOB_DECLARE_LIST(InitializeReplacingItem, InitReplList)
QMCOB_DECLARE_LIST(InspectRegion, InspctRgnList)
QMCOB_DECLARE_LIST(TallyingRegion, TallyingRgnList)
QMCOB_DECLARE_LIST(TallyingItemFor, TallyingItemForList)
QMCOB_DECLARE_LIST(TallyingItem, TallyingItemList)
QMCOB_DECLARE_LIST(ReplacingRegion, RplcRgnList)
QMCOB_DECLARE_LIST(ReplacingItem, RplcItemList)
QMCOB_DECLARE_LIST(OpenFile, OpenFileList)
QMCOB_DECLARE_LIST(OpenItem, OpenItemList)
QMCOB_DECLARE_LIST(PerformVarying, PfmVryingList)
typedef PfmVryingList::reverse_iterator PfmVryingListReverseIt;
QMCOB_DECLARE_LIST(SearchWhen, SrchWhenList)
QMCOB_DECLARE_LIST(SetItem, SetItemList)
QMCOB_DECLARE_LIST(SortKey, SrtKeyList)
QMCOB_DECLARE_LIST(StringItem, StrItemList)
QMCOB_DECLARE_LIST(UnstringDelimitedItem, UnstrDelList)
QMCOB_DECLARE_LIST(UnstringIntoItem, UnstrIntoList)

// Environment division.
QMCOB_DECLARE_LIST(ParaFileControl, ParaFileControlList)
QMCOB_DECLARE_LIST(ParaIOControl, ParaIOControlList)
QMCOB_DECLARE_LIST(ClauseAlternate, ClauseAlternateList)
QMCOB_DECLARE_LIST(PrsMultipleFile, PrsMultipleFileList)
QMCOB_DECLARE_LIST(PhrsAlphabet, PhrsAlphaList)
QMCOB_DECLARE_LIST(PhrsSymbolic, PhrsSymbolicList)
QMCOB_DECLARE_LIST(PhrsClass, PhrsClassList)
QMCOB_DECLARE_LIST(ClauseEnvName, ClauseEnvNameList)
QMCOB_DECLARE_LIST(ClauseAlphabet, ClauseAlphabetList)
QMCOB_DECLARE_LIST(ClauseSymbolic, ClauseSymbolicList)
QMCOB_DECLARE_LIST(ClauseClass, ClauseClassList)
QMCOB_DECLARE_LIST(ClauseCurrency, ClauseCurrencyList)
QMCOB_DECLARE_LIST(ClauseXMLSchema, ClauseXMLSchemList)

// File and report descriptions.
QMCOB_DECLARE_LIST(ValueOfElem, ValueOfElemList)
QMCOB_DECLARE_LIST(VaryingPhrase, VaryingPhraseList)
QMCOB_DECLARE_LIST(SumClauseExpr, SumClauseExprList)
QMCOB_DECLARE_LIST(CountClauseExpr, CountClauseExprList)
QMCOB_DECLARE_LIST(SourceClauseExpr, SourceClauseExprList)
QMCOB_DECLARE_LIST(ClausePresentAfter, ClausePresentAfterList)
QMCOB_DECLARE_LIST(ClausePresentWhen, ClausePresentWhenList)

} // namespace qmcob

#endif
