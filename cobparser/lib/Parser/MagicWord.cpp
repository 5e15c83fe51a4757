// Context words: the data-name tree, condition names and switch names.
#include "MagicWord.h"
#include "QmTextFile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Node.h"

namespace tarpan {

namespace {
std::string upperCase(std::string s) {
  for (char &C : s)
    C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return s;
}

// Depth first, each item before its children.
void collectConditionNames(DataItem *item, std::list<DataItem *> &out) {
  if (item->getIsConditionName())
    out.push_back(item);
  if (!item->getChildren())
    return;
  for (DataItem *Child : *item->getChildren())
    collectConditionNames(Child, out);
}
} // namespace

int DataItem::getChildrenSize() const {
  return Children ? static_cast<int>(Children->size()) : 0;
}

// Children stays null until the first addChild, so call this and getChildrenEnd only when
// getChildrenSize is above 0.
std::list<DataItem *>::iterator DataItem::getChildrenBegin() const {
  return Children->begin();
}

std::list<DataItem *>::iterator DataItem::getChildrenEnd() const {
  return Children->end();
}

void DataItem::addChild(DataItem *item) {
  if (!Children)
    Children = new std::list<DataItem *>();
  Children->push_back(item);
  item->setParent(this);
}

// The search starts at this item, so it can be the result itself. After 01 A, 05 B, 10 C, a new 05
// climbs from C past B, whose level 5 is not below 5, and stops at A.
DataItem *DataItem::getParent(int levelNum) {
  DataItem *Cur = this;
  while (Cur->LevelNum >= levelNum && Cur->Parent)
    Cur = Cur->Parent;
  return Cur;
}

MagicWord *MagicWord::getReference() {
  static MagicWord *MagicWordReference = new MagicWord();
  return MagicWordReference;
}

void MagicWord::initialize() {
  if (RecordList)
    RecordList->clear();
  if (ConditionNameList)
    ConditionNameList->clear();
  // The index must be emptied with the list: isConditionName uses the list just to see whether one
  // was ever created and answers from the index.
  ConditionNames.clear();
  if (SwitchStatusNameList)
    SwitchStatusNameList->clear();
  InInspectStatement = false;
  SubschemaName.clear();
  SchemaName.clear();
}

void MagicWord::addConditionName(DataItem *item) {
  if (!ConditionNameList)
    ConditionNameList = new std::list<DataItem *>();
  ConditionNameList->push_back(item);
  // Items of the same name are kept side by side, so that a qualified lookup can tell them apart
  // by their parents.
  ConditionNames[item->getName()].push_back(item);
}

void MagicWord::addDataEntries(
    const std::vector<std::pair<std::string, int>> &entries) {
  // Current is the item handled last, from which the parent of the next is searched. It starts
  // empty in each call, so the tree of one section does not continue in another.
  DataItem *Current = nullptr;
  for (const auto &Entry : entries) {
    int Level = Entry.second;
    auto *Item = new DataItem(Entry.first, Level, Level == 88);
    if (Level == 1 || Level == 77) {
      if (!RecordList)
        RecordList = new std::list<DataItem *>();
      RecordList->push_back(Item);
      Current = Item;
      continue;
    }
    // Levels outside these, such as 50, are dropped without moving Current, so the entries after
    // them attach as if they were not there.
    bool Attached = (Level >= 2 && Level <= 49) || Level == 66 || Level == 88;
    if (!Attached)
      continue;
    if (Current)
      Current->getParent(Level)->addChild(Item);
    // A condition name becomes Current too. In 05 FLAG, 88 YES, 88 NO, the search for NO starts at
    // YES, finds 88 not below 88 and climbs to FLAG, so both are its children.
    Current = Item;
  }
  if (!RecordList)
    return;
  std::list<DataItem *> Found;
  for (DataItem *Root : *RecordList)
    collectConditionNames(Root, Found);
  for (DataItem *Item : Found)
    addConditionName(Item);
}

void MagicWord::addSwitchName(Word *word) {
  if (!SwitchStatusNameList)
    SwitchStatusNameList = new std::list<Word *>();
  SwitchStatusNameList->push_back(word);
}

bool MagicWord::isConditionName(std::string name, bool upper) const {
  if (!ConditionNameList)
    return false;
  if (upper)
    name = upperCase(name);
  return ConditionNames.count(name) != 0;
}

bool MagicWord::isConditionNameWithParent(std::string nameList,
                                          bool upper) const {
  if (!ConditionNameList)
    return false;
  if (upper)
    nameList = upperCase(nameList);
  std::vector<std::string> Pieces;
  std::string Cur;
  // The added blank closes the last word, so no extra step is needed after the loop.
  for (char C : nameList + " ") {
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
      if (!Cur.empty())
        Pieces.push_back(Cur);
      Cur.clear();
      continue;
    }
    Cur += C;
  }
  if (Pieces.empty())
    return false;
  std::vector<std::string> Qualifiers;
  for (size_t I = 1; I < Pieces.size(); ++I) {
    // OF and IN are recognised in any case even when upper is false; the qualifier itself keeps
    // its spelling.
    std::string U = upperCase(Pieces[I]);
    if (U != "OF" && U != "IN")
      Qualifiers.push_back(Pieces[I]);
  }
  auto Named = ConditionNames.find(Pieces[0]);
  if (Named == ConditionNames.end())
    return false;
  for (DataItem *Item : Named->second) {
    DataItem *Pos = Item;
    bool AllFound = true;
    for (const std::string &Q : Qualifiers) {
      // Stepping up before comparing gives each qualifier its own ancestor. Levels may be skipped:
      // with YES under FLAG under GRP under REC, YES OF REC matches, while YES OF REC OF FLAG
      // fails, as FLAG is not above REC.
      Pos = Pos->getParent();
      while (Pos && Pos->getName() != Q)
        Pos = Pos->getParent();
      if (!Pos) {
        AllFound = false;
        break;
      }
    }
    if (AllFound)
      return true;
  }
  return false;
}

bool MagicWord::isSwitchStatusName(std::string name) const {
  if (!SwitchStatusNameList)
    return false;
  for (Word *W : *SwitchStatusNameList)
    if (W && W->getWordData() == name)
      return true;
  return false;
}

// A list that is not there, or is no file (a FIFO is never waited on), is
// passed over.
void MagicWord::parseItem(const std::string &path) {
  std::string Text;
  if (qm::readTextFile(path, Text) != qm::TextFile::Open)
    return;
  std::istringstream In(Text);
  DataItem *Last = nullptr;
  std::string Tok;
  while (In >> Tok) {
    if (Tok == "@88") {
      if (!(In >> Tok))
        return;
      Last = new DataItem(Tok, 88, true);
      addConditionName(Last);
      continue;
    }
    if (!Last)
      continue;
    // Names after an @88 name run from inner to outer: @88 YES FLAG REC puts YES under FLAG under
    // REC. Level 0 is enough here, as the qualified lookup follows names and parent links, not
    // levels.
    auto *Parent = new DataItem(Tok, 0, false);
    Parent->addChild(Last);
    Last = Parent;
  }
}

void MagicWord::lookUp88LevelItems() {
  static const char *const Predefined[] = {
      "DB-STATUS-OK",     "DB-END-OF-SET",         "DB-REC-NOT-FOUND",
      "ANY-ERROR-STATUS", "ANY-STATUS",            "DC-DEADLOCK",
      "DC-NO-STORAGE",    "DC-AREA-ID-UNK",        "DC-QUEUE-ID-UNK",
      "DC-REC-NOT-FOUND", "DC-RESOURCE-NOT-AVAIL", "DC-RESOURCE-AVAIL",
      "DC-NEW-STORAGE",   "DC-MAX-TASKS",          "DC-REC-REPLACED",
      "DC-TRUNCATED-DATA", "DC-ATTN-INT",          "DC-OPER-CANCEL",
      "ENTER-HIT",        "CLEAR-HIT"};
  // These have no parent, so they match unqualified but fail once a qualifier is given.
  for (const char *Name : Predefined)
    addConditionName(new DataItem(Name, 88, true));
  for (int I = 1; I <= 24; ++I) {
    char Buf[16];
    std::snprintf(Buf, sizeof(Buf), "PF%02d-HIT", I);
    addConditionName(new DataItem(Buf, 88, true));
  }
  static const char *const Trailing[] = {"PA01-HIT", "PA02-HIT", "PA03-HIT",
                                         "PEN-ATTN-SPACE-NULL", "PEN-ATTN"};
  for (const char *Name : Trailing)
    addConditionName(new DataItem(Name, 88, true));

  const char *Env = std::getenv("QMCONV_PATH");
  std::string Dir = Env ? std::string(Env) + "/" : std::string("./");
  // The subschema name must be registered by now, as it names the directory: with QMCONV_PATH set
  // to /q and SUB1 registered, the first list is /q/SUB1/condnamelist.
  parseItem(Dir + SubschemaName + "/condnamelist");
  parseItem(Dir + "IDD/records/condnamelist");
}

void MagicWord::print(std::list<DataItem *> *list) const {
  if (!list)
    return;
  for (DataItem *Item : *list) {
    std::cout << "Name : " << Item->getName() << "\n";
    std::cout << "Lev  : " << Item->getLevelNum() << "\n";
    if (!Item->getChildren())
      continue;
    std::cout << "-----------child------------\n";
    print(Item->getChildren());
    std::cout << "---end-----child------------\n";
  }
}

} // namespace tarpan
