// Look-ups of the environment division and the relative-key limit of a file.
#include "AST/DivisionEnvironment.h"
#include "AST/DescriptionData.h"

#include <limits>

using namespace qmcob;

// The largest record number that the key item can hold, taken from its integer digits. PIC 9(4)
// gives 9999. The largest 64-bit value stands for no limit, so callers can compare with it without
// a special case.
std::uint64_t ParaFileControl::getMaxRelativeKey() const {
  const std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
  if (!RelativeKey || !RelativeKey->getDataName())
    return unlimited;
  // The key's name must have been resolved to its data item before this is asked.
  DataDescription *desc = RelativeKey->getDataName()->getDataDescription();
  QM_ASSERT(desc, "data description isnot exist");
  if (desc->getDataCategory() == DC_INTERNAL_FLOATING_POINT)
    return unlimited;
  ClausePicture *pic = desc->getPicture();
  if (!pic)
    return unlimited; // a key without PICTURE states no limit
  int digits = pic->getDigitNum(), scale = pic->getScale();
  // Only digits left of the decimal point count: 9(5)V99 has 7 digits and scale 2, which leaves 5
  // and a limit of 99999. A negative scale takes nothing away.
  int n = scale > 0 ? digits - scale : digits;
  // Beyond 18 digits there is no limit. This also keeps the power of ten below within 64 bits, as
  // 10 to the 18th still fits.
  if (n > 18)
    return unlimited;
  std::uint64_t limit = 1;
  for (int i = 0; i < n; ++i)
    limit *= 10;
  return limit - 1;
}

// Whole-string, byte-for-byte comparison of a name word with a text.
static bool sameName(const Word *candidate, const std::string &text) {
  return candidate && candidate->getWordData() == text;
}

ParaFileControl *
InputOutputSection::findFileControlByName(const std::string &name) const {
  if (!FileControls)
    return nullptr;
  // An entry without a file name is passed over, and the first match wins.
  for (ParaFileControl *fc : *FileControls)
    if (fc->getFileName() && sameName(fc->getFileName()->getFileName(), name))
      return fc;
  return nullptr;
}

// The first clause of `list` whose name (by `nameOf`) matches the word.
template <typename T, typename NameOf>
static T *findByName(std::list<T *> *list, const Word *word, NameOf nameOf) {
  // A missing list or word finds nothing. Clauses that lack the name asked for are passed over by
  // sameName, so `nameOf` may return null.
  if (!list || !word)
    return nullptr;
  for (T *clause : *list)
    if (sameName(nameOf(clause), word->getWordData()))
      return clause;
  return nullptr;
}

ClauseEnvName *ParaSpecialNames::findClauseEnvNameByWord(Word *word) const {
  return findByName(EnvNames, word,
                    [](ClauseEnvName *c) { return c->getMnemonicName(); });
}

// The result is never null, even when nothing matches, and it is a new list that the caller must
// delete. The clauses in it still belong to the paragraph.
ClauseEnvNameList *
ParaSpecialNames::findClauseEnvNameByCondName(Word *word) const {
  auto *found = new ClauseEnvNameList();
  if (!EnvNames || !word)
    return found;
  for (ClauseEnvName *c : *EnvNames) {
    // The two tests are independent, so a clause whose ON and OFF conditions have the same name is
    // listed twice.
    if (sameName(c->getOnCondition(), word->getWordData()))
      found->push_back(c);
    if (sameName(c->getOffCondition(), word->getWordData()))
      found->push_back(c);
  }
  return found;
}

ClauseAlphabet *ParaSpecialNames::findClauseAlphabetByWord(Word *word) const {
  return findByName(Alphabets, word,
                    [](ClauseAlphabet *c) { return c->getAlphabetName(); });
}

ClauseClass *ParaSpecialNames::findClauseClassByWord(Word *word) const {
  return findByName(Classes, word,
                    [](ClauseClass *c) { return c->getClassName(); });
}

// The names lie two levels down: each clause holds a list of entries, and each entry a list of
// source names. A match returns the whole clause, so the caller must still find the entry and the
// position of the name in it. Empty lists are skipped before their iterators are asked for.
ClauseSymbolic *ParaSpecialNames::findClauseSymbolicByWord(Word *word) const {
  if (!Symbolics || !word)
    return nullptr;
  for (ClauseSymbolic *clause : *Symbolics) {
    if (!clause->getSymbolicListSize())
      continue;
    for (auto p = clause->getSymbolicListBegin(),
              pe = clause->getSymbolicListEnd();
         p != pe; ++p) {
      if (!(*p)->getSourceListSize())
        continue;
      for (auto n = (*p)->getSourceListBegin(), ne = (*p)->getSourceListEnd();
           n != ne; ++n)
        if (sameName(*n, word->getWordData()))
          return clause;
    }
  }
  return nullptr;
}
