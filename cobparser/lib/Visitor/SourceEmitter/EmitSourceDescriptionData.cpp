// The source emitter's data description entry, with the DECLARE SECTION
// lines around the items that embedded SQL uses.
#include "SourceEmitter.h"

namespace tarpan {

void SourceEmitter::visit(DataDescription *n) {
  if (Failed)
    return;
  switch (n->getDescType()) {
  case DESC_EXEC_SQL:
  case DESC_EXEC_SQL_INCLUDE:
  case DESC_EXEC_CICS:
    return visit(static_cast<ExecData *>(n));
  case DESC_STRING:
    return visit(static_cast<StrReferDescription *>(n));
  default:
    break;
  }
  LastDescNode = n;
  bool Annotated = n->getExNodeType() == EX_NODE_TYPE_EXDATADESCRIPTION;
  bool Opens = DeclareData && Annotated && !IsDeclareArea &&
               static_cast<ExDataDescription *>(n)->getNeedsDeclare();
  if (Opens) {
    // The BEGIN line takes the entry's first line; when earlier text already
    // stands there it gets a line of its own.
    insertOwnLine(n, n->getBeginLineNo(),
                  "EXEC SQL BEGIN DECLARE SECTION END-EXEC.");
    IsDeclareArea = true;
    Container->increaseLineInterval(1);
  }
  if (DataDescription *Idms = idmsSource(n, Annotated)) {
    idmsEntry(Idms);
  } else {
    item(n->getLevelNum());
    item(n->getDataName());
    item(n->getRedefines());
    item(n->getBlankZero());
    item(n->getExternal());
    item(n->getGlobal());
    item(n->getGroupUsage());
    item(n->getJustified());
    item(n->getOccurs());
    item(n->getPicture());
    item(n->getSign());
    item(n->getSynchronized());
    item(n->getUsage());
    item(n->getValue());
    item(n->getRenames());
    if (ClauseDateFormat *Format = n->getDateFormat())
      visit(Format);
    item(n->getBasedOn());
    item(n->getCharacterType());
    item(n->getPrintingPos());
    item(n->getFujitsuType());
    item(n->getTypeDef());
    item(n->getDotWord());
  }
  if (Annotated) {
    auto *Ex = static_cast<ExDataDescription *>(n);
    if (Ex->getChildrenSize() > 0)
      items(Ex->getChildrenBegin(), Ex->getChildrenEnd());
  }
  if (Opens) {
    Container->increaseLineInterval(1);
    item(makeWord(LastDescNode, LastDescNode->getEndLineNo(), 8,
                  "EXEC SQL END DECLARE SECTION END-EXEC."));
    IsDeclareArea = false;
  }
}

DataDescription *SourceEmitter::idmsSource(DataDescription *n,
                                           bool annotated) {
  if (n->isIDMS() || n->getDescType() == DESC_IDMS)
    return n;
  if (!annotated || IdmsByLevel.empty())
    return nullptr;
  auto Found = IdmsByLevel.find(n->getLevelNum());
  return Found == IdmsByLevel.end() ? nullptr : Found->second;
}

// A COPY IDMS or INCLUDE IDMS entry: its level number where the source wrote
// one, the text of the entry as it stands and its period. The parser gives
// an entry without a level number a level word of its own where the COPY
// stands; that word is not source text.
void SourceEmitter::idmsEntry(DataDescription *n) {
  Word *Level = n->getLevelNum();
  if (Level && (Level->getBeginLineNo() != n->getBeginLineNo() ||
                Level->getBeginCharPos() != n->getBeginCharPos()))
    item(Level);
  sourceText(n);
  item(n->getDotWord());
}

} // namespace tarpan
