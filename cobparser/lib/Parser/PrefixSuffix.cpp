// COPY PREFIXING and SUFFIXING: rewrites the data names of a copybook.
#include <cctype>
#include <string>

#include "TarpanPreprocessor.h"

namespace tarpan {

namespace {
// A period inside a word does not end the sentence: in "9.99." the first one is followed by a
// digit, the second by the line end or a blank. A period in the last source column counts whatever
// follows it.
bool endsSentence(const std::string &line, size_t i, size_t last) {
  return line[i] == '.' &&
         (i == last || i + 1 >= line.size() || line[i + 1] == ' ' ||
          line[i + 1] == '\n');
}

// The word at *idx: up to a blank or a sentence-ending period, cut at the
// last source column (index `last`); *idx is left on its last character.
std::string getNextWord(size_t *idx, const std::string &line, size_t last) {
  size_t I = *idx;
  while (I < line.size() && line[I] == ' ')
    ++I;
  // With no word left, *idx stays unchanged and the result is empty.
  if (I > last || I >= line.size())
    return std::string();
  size_t B = I;
  // For "       05 AB." with *idx at 10 the loop stops on the period at 12, so "AB" is returned
  // and *idx becomes 11.
  while (I < line.size() && I <= last && line[I] != ' ' &&
         !endsSentence(line, I, last))
    ++I;
  *idx = I - 1;
  return line.substr(B, I - B);
}

// The per-entry state of the rewriting.
struct EntryState {
  // The After flags tell whether the next word that is not reserved names another data item and
  // must be renamed too.
  bool LevelSeen = false, NameSeen = false, AfterRedefines = false,
       RenamesObjectSeen = false, AfterThru = false, AfterAscDesc = false,
       AfterKey = false, AfterKeyIs = false, AfterIndexed = false,
       AfterIndexedBy = false;

  bool objectExpected() const {
    return AfterRedefines || AfterAscDesc || AfterKey || AfterKeyIs ||
           AfterIndexed || AfterIndexedBy || AfterThru;
  }

  // Two flags outlive the period; both last until the next reserved word, which clears or
  // recomputes them.
  void endEntry() {
    bool Renames = RenamesObjectSeen, Thru = AfterThru;
    *this = EntryState();
    RenamesObjectSeen = Renames;
    AfterThru = Thru;
  }

  void reservedWord(const std::string &w) {
    // Any reserved word closes the name position, so in "05 FILLER PIC X" neither FILLER nor X is
    // renamed.
    NameSeen = true;
    AfterRedefines = AfterKeyIs = AfterIndexedBy = AfterThru = false;
    bool KeepKeyIndexed = false;
    if (w == "REDEFINES" || w == "RENAMES") {
      AfterRedefines = true;
    } else if (w == "ASCENDING" || w == "DESCENDING") {
      AfterAscDesc = true;
      AfterKey = AfterIndexed = false;
      KeepKeyIndexed = true;
    } else if (w == "KEY") {
      AfterKey = true;
      AfterIndexed = false;
      KeepKeyIndexed = true;
    } else if (w == "IS") {
      // IS counts only within a key phrase; in "PIC IS X" it leaves X alone.
      if (AfterKey || AfterAscDesc)
        AfterKeyIs = true;
      AfterKey = AfterIndexed = false;
      KeepKeyIndexed = true;
    } else if (w == "INDEXED") {
      AfterIndexed = true;
      AfterAscDesc = AfterKey = false;
      KeepKeyIndexed = true;
    } else if (w == "BY") {
      if (AfterIndexed)
        AfterIndexedBy = true;
    } else if (w == "THRU" || w == "THROUGH") {
      // THRU expects a name only directly after the object that the rewriting loop has just
      // renamed.
      if (RenamesObjectSeen)
        AfterThru = true;
    }
    // A word outside the key and index phrases ends them. BY comes here too: AfterIndexed is
    // dropped, but AfterIndexedBy stays set for the index names that follow.
    if (!KeepKeyIndexed)
      AfterKey = AfterIndexed = AfterAscDesc = false;
    RenamesObjectSeen = false;
  }
};
} // namespace

void TarpanPreprocessor::initDataReservedWordList() {
  static const char *const Words[] = {
      "FILLER",    "REDEFINES",   "INDEXED",  "BY",       "KEY",
      "IS",        "ASCENDING",   "DESCENDING", "BLANK",  "DATE",
      "JUST",      "JUSTIFIED",   "GROUP-USAGE", "PIC",   "PICTURE",
      "OCCURS",    "RENAMES",     "THRU",     "THROUGH",  "SIGN",
      "LEADING",   "TRAILING",    "SYN",      "SYNCHRONIZED", "USAGE",
      "VALUE"};
  // Assigning replaces the old contents, so a repeated call adds no duplicates.
  reservedList.assign(std::begin(Words), std::end(Words));
}

bool TarpanPreprocessor::isReservedWordDataClause(
    const std::string &word) const {
  for (const std::string &W : reservedList)
    if (W == word)
      return true;
  return false;
}

// Copies each line piece by piece into O and renames on the way. With prefix "P-" and no suffix,
// "05 B REDEFINES A PIC X." becomes "05 P-B REDEFINES P-A PIC X.". The state lives outside the
// line loop, so an entry may span several lines.
std::string TarpanPreprocessor::handlePrefixSuffixClause(
    std::istream *inputStream) {
  std::string Out;
  EntryState St;
  size_t Added = Prefix.size() + Suffix.size();
  // Lines are rewritten within the source area of the reader's format.
  const size_t LastColumn = static_cast<size_t>(SourceEnd);
  std::string Raw;
  while (std::getline(*inputStream, Raw)) {
    // LastColumn is an index, hence the + 1. Trailing blanks are cut as well, so that the length
    // tests below measure real text only.
    std::string Line = Raw.substr(0, LastColumn + 1);
    size_t E = Line.find_last_not_of(' ');
    Line.erase(E == std::string::npos ? 0 : E + 1);
    // Index 6 is the indicator column; a comment line is copied without renaming and ends the
    // current entry.
    if (Line.size() > 6 && (Line[6] == '*' || Line[6] == '/')) {
      Out += Line + "\n";
      St.endEntry();
      continue;
    }
    std::string O = Line.substr(0, 7);
    bool Literal = false, Ended = false, Moved = false;
    size_t I = 7;
    // Writes out what O holds and goes on with the rest of the line behind seven blanks. Moved
    // allows one break per source line; without it, a word too long even for a fresh line would be
    // moved forever.
    auto BreakLine = [&](size_t from) {
      Out += O + "\n";
      Line = "       " + Line.substr(from);
      O = Line.substr(0, 7);
      I = 7;
      Moved = true;
    };
    while (I < Line.size()) {
      char C = Line[I];
      if (C == '\'' || C == '"') {
        Literal = !Literal;
        O += C;
        ++I;
        continue;
      }
      // Text between quotes is copied as it stands, so periods and words in it have no effect.
      if (Literal) {
        O += C;
        ++I;
        continue;
      }
      if (endsSentence(Line, I, LastColumn)) {
        O += Line.substr(I);
        Ended = true;
        break;
      }
      // Until a level number, digits up to a blank or the line end, has been found, characters are
      // copied one by one and nothing is renamed.
      if (!St.LevelSeen) {
        if (std::isdigit(static_cast<unsigned char>(C))) {
          size_t J = I;
          while (J < Line.size() && Line[J] != ' ')
            ++J;
          bool AllDigits = true;
          for (size_t K = I; K < J; ++K)
            AllDigits &= std::isdigit(static_cast<unsigned char>(Line[K])) != 0;
          if (AllDigits) {
            O += Line.substr(I, J - I);
            if (J < Line.size())
              O += ' ';
            St.LevelSeen = true;
            // Skips the blank that was just added to O.
            I = J + 1;
            continue;
          }
        }
        O += C;
        ++I;
        continue;
      }
      if (C == ' ') {
        O += C;
        ++I;
        continue;
      }
      size_t WordStart = I;
      size_t Idx = I;
      std::string W = getNextWord(&Idx, Line, LastColumn);
      if (W.empty()) {
        O += C;
        ++I;
        continue;
      }
      I = Idx + 1;
      if (isReservedWordDataClause(W)) {
        O += W;
        St.reservedWord(W);
        continue;
      }
      if (!St.objectExpected()) {
        if (!St.NameSeen) {
          // If LastColumn is 71, O holds 60 characters, the name has 10 and 4 are added, the sum
          // 74 is too long and the name moves. NameSeen is still false then, so the word is read
          // again on the new line.
          if (!Moved && W.size() + O.size() + Added > LastColumn) {
            BreakLine(WordStart);
            continue;
          }
          St.NameSeen = true;
          O += Prefix + W + Suffix;
        } else {
          O += W;
        }
      } else {
        if (Moved || W.size() + O.size() + Added < LastColumn + 1) {
          O += Prefix + W + Suffix;
          // REDEFINES and RENAMES take one object, so the flag falls after it. The key and index
          // flags stay, so each further name in such a list is renamed.
          if (St.AfterRedefines) {
            St.AfterRedefines = false;
            St.RenamesObjectSeen = true;
          }
        } else {
          BreakLine(WordStart);
          continue;
        }
      }
      // Renaming may have pushed the unread rest past the limit; it then moves to a new line, even
      // if it holds no name.
      if (!Moved && O.size() + (Line.size() - I) > LastColumn)
        BreakLine(I);
    }
    Out += O + "\n";
    // Reset only after a sentence end; otherwise the next line continues the same entry.
    if (Ended)
      St.endEntry();
  }
  return Out;
}

} // namespace tarpan
