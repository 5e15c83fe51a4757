/*
 * Builds extended records from plain data and file descriptions, filling them through the
 * original's getters. Each constructor retags itself as its last step, so the finished record
 * carries its own extension tag whatever the base part brought along. A data record also draws a
 * process-wide number and is linked to the parent and children passed in. Its level number stays a
 * token and is turned into an int on each request.
 */
#include "ExDescriptionData.h"
#include "ExDescriptionFile.h"

#include <sstream>

namespace tarpan {

// Numbers the extension records of the process: 1, 2, 3 ... in the order
// of their construction, across all trees.
static unsigned NextRecordID = 1;

// Overwrites the extension tag of a node, keeping its two locations.
static void retag(Node *n, ExNodeType type) {
  // setNode replaces the tag together with the locations, so the temporary repeats both locations
  // and differs only in its type. It may die on return, since setNode copies values.
  Node tagged(n->getFileName(), n->getBeginLineNo(), n->getBeginCharPos(),
              n->getEndLineNo(), n->getEndCharPos(), n->getFileNameOrg(),
              n->getBeginLineNoOrg(), n->getBeginCharPosOrg(),
              n->getEndLineNoOrg(), n->getEndCharPosOrg(), type);
  n->setNode(&tagged);
}

ExDataDescription::ExDataDescription(DataDescription *desc,
                                     DataDescription *parent,
                                     DataDescList *children)
    : DataDescription(desc) {
  setID();
  Parent = parent;
  Children = children;
  DotWord = desc->getDotWord();
  // desc has the base type, so this call yields the level's Word, not the int computed below.
  LevelNum = desc->getLevelNum();
  DataName = desc->getDataName();
  Redefines = desc->getRedefines();
  BlankZero = desc->getBlankZero();
  External = desc->getExternal();
  Global = desc->getGlobal();
  GroupUsage = desc->getGroupUsage();
  Justified = desc->getJustified();
  Occurs = desc->getOccurs();
  Picture = desc->getPicture();
  Sign = desc->getSign();
  Synchronized = desc->getSynchronized();
  Usage = desc->getUsage();
  Value = desc->getValue();
  Renames = desc->getRenames();
  DateFormat = desc->getDateFormat();
  BasedOn = desc->getBasedOn();
  CharacterType = desc->getCharacterType();
  PrintingPos = desc->getPrintingPos();
  FujitsuType = desc->getFujitsuType();
  TypeDef = desc->getTypeDef();
  retag(this, EX_NODE_TYPE_EXDATADESCRIPTION);
}

// Each call takes a fresh number, so calling it again on a built record changes its ID.
void ExDataDescription::setID() { ID = NextRecordID++; }

int ExDataDescription::getLevelNum() const {
  Word *level = DataDescription::getLevelNum();
  if (!level)
    QM_UNREACHABLE("Invalid level Number");
  // An integer too long for any level number reads as 0, which no entry
  // may have: the structure pass refuses it instead of overflowing.
  const std::string &text = level->getWordData();
  // Leading zeros do not count towards the length: "0077" gives digits = 2, leaving two
  // significant digits. Text that is empty or all zeros ends here as 0.
  size_t digits = text.find_first_not_of('0');
  if (digits == std::string::npos)
    return 0;
  // Nine digits reach at most 999999999, which fits a 32-bit int; ten could overflow it.
  if (text.size() - digits > 9)
    return 0;
  std::istringstream in(text);
  int value = 0;
  if (!(in >> value))
    QM_UNREACHABLE("Invalid level Number");
  return value;
}

ExFileDescription::ExFileDescription(FileDescription *desc)
    : FileDescription(desc, desc->getFDWord(), desc->getFileName(),
                      desc->getDotWord(), desc->getRecordList(),
                      desc->getExternal(), desc->getGlobal(),
                      desc->getBlock(), desc->getRecord(), desc->getLabel(),
                      desc->getValueOf(), desc->getDataRecord(),
                      desc->getLinage(), desc->getRecordingMode(),
                      desc->getCodeSet(), desc->getReport(),
                      desc->getStyle()) {
  retag(this, EX_NODE_TYPE_EXFILEDESCRIPTION);
}

} // namespace tarpan
