// Hands data description entries to the context-word table.
#include "MagicWord.h"

#include <cctype>
#include <cstdlib>

#if __has_include("DescriptionData.h")
#include "DescriptionData.h"
#define TARPAN_HAVE_DATA_DESCRIPTION 1
#endif

namespace tarpan {

void MagicWord::setDataStructure(std::list<DataDescription *> *dataList,
                                 bool upper) {
#ifndef TARPAN_HAVE_DATA_DESCRIPTION
  (void)dataList;
  (void)upper;
#else
  if (!dataList)
    return;
  std::vector<std::pair<std::string, int>> Entries;
  for (DataDescription *Entry : *dataList) {
    if (!Entry || Entry->isEXEC())
      continue;
    std::string Name = "FILLER";
    if (Word *W = Entry->getDataName())
      Name = upper ? W->getWordData() : W->getWordDataOrg();
    int Level = 0;
    if (Word *L = Entry->getLevelNum())
      Level = std::atoi(L->getWordDataOrg().c_str());
    Entries.emplace_back(Name, Level);
  }
  addDataEntries(Entries);
#endif
}

} // namespace tarpan
