// Hands data description entries to the context-word table.
#include "MagicWord.h"

#include <cstdlib>

#include "DescriptionData.h"

namespace tarpan {

void MagicWord::setDataStructure(std::list<DataDescription *> *dataList,
                                 bool upper) {
  if (!dataList)
    return;
  std::vector<std::pair<std::string, int>> Entries;
  for (DataDescription *Entry : *dataList) {
    // Null pointers and EXEC entries add no row; the others keep their order.
    if (!Entry || Entry->isEXEC())
      continue;
    // An entry without a data name still goes in, as FILLER, so its level is kept.
    std::string Name = "FILLER";
    if (Word *W = Entry->getDataName())
      Name = upper ? W->getWordData() : W->getWordDataOrg();
    // The text "05" becomes 5; a missing level number gives 0.
    int Level = 0;
    if (Word *L = Entry->getLevelNum())
      Level = std::atoi(L->getWordDataOrg().c_str());
    Entries.emplace_back(Name, Level);
  }
  addDataEntries(Entries);
}

} // namespace tarpan
