// The converter's statement dispatch, the statements and phrases that hold
// statements, and the EXEC step.
#include "EsqlConverter.h"
#include "EsqlWalk.h"

namespace tarpan {

namespace {

// Two comment lines whose marker starts in column 8.
const char *const StatementPlaceholder = "      *<<TEST STRING INPUT>>\n"
                                         "      *<<TEST STRING INPUT>>";

} // namespace

int EsqlConverter::convert(Statement *n) {
  switch (n->getType()) {
  case STMT_EXEC_SQL:
    return convert(static_cast<ExecStatement *>(n));
  case STMT_CLASSIC:
    return convert(static_cast<ClassicStatement *>(n));
  case STMT_IDMS:
    return convert(static_cast<IDMSStatement *>(n));
#define ESQL_STATEMENT(K, C, BODY)                                             \
  case K:                                                                      \
    return convert(static_cast<C *>(n));
#define ESQL_PHRASE(C, BODY)
#define ESQL_IDMS(K, C, BODY)
#include "ConvertedStatements.def"
#undef ESQL_STATEMENT
#undef ESQL_PHRASE
#undef ESQL_IDMS
  default:
    return 1;
  }
}

int EsqlConverter::convert(ExecStatement *n) {
  Node loc(EX_NODE_TYPE_NONE);
  loc.setBeginLineNo(n->getEndLineNo() + 1);
  auto *text = new StrReferStatement(&loc);
  text->setStr(StatementPlaceholder);
  n->setConvertedNode(text);
  ++Marked;
  return 1;
}

int EsqlConverter::convert(ClassicStatement *n) {
  if (n->getClassicStmtType() == CLASSIC_ON)
    return convert(static_cast<ClassicOnStatement *>(n));
  return 1;
}

int EsqlConverter::convert(IDMSStatement *n) {
  if (n->getOnClause())
    convert(n->getOnClause());
  switch (n->getIDMSType()) {
#define ESQL_STATEMENT(K, C, BODY)
#define ESQL_PHRASE(C, BODY)
#define ESQL_IDMS(K, C, BODY)                                                  \
  case K:                                                                      \
    return convert(static_cast<C *>(n));
#include "ConvertedStatements.def"
#undef ESQL_STATEMENT
#undef ESQL_PHRASE
#undef ESQL_IDMS
  default:
    return 1;
  }
}

// The walks below the statements and phrases of the table.
#define EACH(F) ESQL_EACH(n, F, [this](auto *child) { convert(child); });
#define ONE(F)                                                                 \
  if (n->get##F())                                                             \
    convert(n->get##F());
#define ESQL_BODY(C, BODY)                                                     \
  int EsqlConverter::convert(C *n) {                                           \
    BODY return 1;                                                             \
  }
#define ESQL_STATEMENT(K, C, BODY) ESQL_BODY(C, BODY)
#define ESQL_PHRASE(C, BODY) ESQL_BODY(C, BODY)
#define ESQL_IDMS(K, C, BODY) ESQL_BODY(C, BODY)
#include "ConvertedStatements.def"
#undef ESQL_STATEMENT
#undef ESQL_PHRASE
#undef ESQL_IDMS
#undef ESQL_BODY
#undef ONE
#undef EACH

} // namespace tarpan
