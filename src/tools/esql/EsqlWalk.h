// The frame of the walk that the embedded-SQL analyzer and converter share:
// the source units of a program and the sentences, paragraphs and sections
// of a procedure division, each list read through its size first (the begin
// and end of an absent list are fatal) and null elements skipped.
#ifndef QMESQL_ESQLWALK_H
#define QMESQL_ESQLWALK_H

#include "ParseTree.h"

namespace tarpan {
namespace esql {

// Calls op on each element of [it, end) that is not null.
template <class It, class Op> void each(It it, It end, Op &&op) {
  for (; it != end; ++it)
    if (*it)
      op(*it);
}

} // namespace esql
} // namespace tarpan

// Calls OP on each element of the list that node N reads through
// getFSize(), getFBegin() and getFEnd(); nothing when the list is absent.
#define ESQL_EACH(N, F, OP)                                                    \
  do {                                                                         \
    if ((N)->get##F##Size() > 0)                                               \
      ::tarpan::esql::each((N)->get##F##Begin(), (N)->get##F##End(), OP);      \
  } while (0)

namespace tarpan {
namespace esql {

// The program's own source units, in source order.
template <class Op> void eachUnit(Program *n, Op op) {
  ESQL_EACH(n, SourceUnitList, op);
}

// The sentences of the division's body, then its paragraphs, then its
// sections.
template <class Op> void eachBodyPart(ProcedureDivision *n, Op op) {
  ESQL_EACH(n, Sent, op);
  ESQL_EACH(n, Para, op);
  ESQL_EACH(n, Sect, op);
}

// The sentences of a section's body, then its paragraphs.
template <class Op> void eachBodyPart(Section *n, Op op) {
  ESQL_EACH(n, Sent, op);
  ESQL_EACH(n, Para, op);
}

template <class Op> void eachSentence(Paragraph *n, Op op) {
  ESQL_EACH(n, Sent, op);
}

template <class Op> void eachStatement(Sentence *n, Op op) {
  ESQL_EACH(n, Stmt, op);
}

} // namespace esql
} // namespace tarpan

#endif
