// PICTURE decoding of the size calculator: period/comma swap, expansion of
// repetition counts, runs of one symbol, and the symbol-order rules that give
// the category, digit count, scale and picture size of an item.
#include "SizeCalculator.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarpan {

static const char *const IncompletePicture =
    "Incomplete or invalid PICTURE string.";

PictureElem::PictureElem(char picChar, int size, char secondChar)
    : Length(size) {
  switch (picChar) {
#define PICTURE_SYMBOL(Char, Kind)                                             \
  case Char:                                                                   \
    Type = PICTURE_##Kind;                                                     \
    break;
#include "PictureRules.def"
  case 'C': Type = secondChar == 'R' ? PICTURE_CR : PICTURE_INVALID; break;
  case 'D': Type = secondChar == 'B' ? PICTURE_DB : PICTURE_INVALID; break;
  case '1': Type = PICTURE_BIT; break;
  default: Type = PICTURE_CS_DIFF; break;
  }
}

namespace {

// One presence mark per symbol; CR and DB share one, and so do the currency
// symbols. The bit symbol 1 has a mark of its own that no rule refuses.
enum Mark {
#define PICTURE_MARK(Name) M_##Name,
#include "PictureRules.def"
  M_BIT,
  M_COUNT
};
typedef uint32_t MarkSet;

// The kinds A to MINUS have the numbers of their marks.
static_assert(M_A == static_cast<int>(PICTURE_A) &&
                  M_MINUS == static_cast<int>(PICTURE_MINUS),
              "PICTURE marks out of step with the symbol kinds");

Mark markOf(PictureType t) {
  switch (t) {
  case PICTURE_DB: return M_CRDB;
  case PICTURE_CS_DIFF: return M_CS;
  case PICTURE_CR: return M_CRDB;
  case PICTURE_CS: return M_CS;
  case PICTURE_ASTER: return M_ASTER;
  case PICTURE_BIT: return M_BIT;
  default: return static_cast<Mark>(t);
  }
}

// Per run kind: the marks after which it is refused and its own length rule.
struct RunRule {
  MarkSet RefusedAfter;
  bool LengthOne;
};

RunRule ruleOf(PictureType t) {
#define PICTURE_MARKED(Name) (1u << M_##Name)
  switch (t) {
#define PICTURE_RULE(Kind, LengthOne, RefusedAfter)                            \
  case PICTURE_##Kind:                                                         \
    return {RefusedAfter, LengthOne};
#define PICTURE_BIT_RULE(LengthOne, RefusedAfter)                              \
  case PICTURE_BIT:                                                            \
    return {RefusedAfter, LengthOne};
#define PICTURE_CURRENCY_RULE(LengthOne, RefusedAfter)                         \
  case PICTURE_CS:                                                             \
  case PICTURE_CS_DIFF:                                                        \
    return {RefusedAfter, LengthOne};
#include "PictureRules.def"
  case PICTURE_INVALID:
    break;
  }
#undef PICTURE_MARKED
  return {0, false};
}

bool has(MarkSet set, Mark m) { return set & (1u << m); }

// Reads a repetition count as atoi would, refusing values that do not fit
// the size type.
bool readCount(const std::string &text, long long &count) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
       ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX)
      return false;
  }
  count = negative ? -value : value;
  return true;
}

} // namespace

void SizeCalculator::reportPicture(ExDataDescription *item,
                                   const std::string &msg) {
  PictureRefused = true;
  if (!item || !item->getPicture())
    return;
  Word *str = item->getPicture()->getCharStringWord();
  reportAt(str ? static_cast<Node *>(str) : item->getPicture(), msg);
}

// Items are decoded parent first, depth first, in source order.
void SizeCalculator::handlePicture(size_t size, DataDescListIt it,
                                   DataDescListIt end) {
  if (size == 0)
    return;
  forEachOrdinary(it, end, [this](ExDataDescription *item) {
    decodePicture(item);
  });
}

void SizeCalculator::decodePicture(ExDataDescription *item) {
  ClausePicture *pic = item->getPicture();
  if (!pic || !pic->getCharStringWord())
    return;
  std::string picStr = pic->getCharStringWord()->getWordData();
  if (DecimalComma) {
    convertPictureString(picStr);
    item->setCommaConvertedPicStr(picStr);
  }
  CurrentPictureItem = item;
  PictureRefused = false;
  // The runs are read from the string as written, so that a repetition
  // such as X(999999999) is never expanded.
  std::string upper = toUpperText(picStr);
  if (!measurePicture(upper))
    return;
  PictureElemList *elems = makePictureElemList(upper);
  if (!PictureRefused && !elems->empty() &&
      !decodePictureElem(elems->size(), elems->begin(), elems->end(), item))
    reportPicture(item, IncompletePicture);
  for (PictureElem *e : *elems)
    delete e;
  delete elems;
  CurrentPictureItem = nullptr;
}

void SizeCalculator::convertPictureString(std::string &str) {
  for (char &c : str) {
    if (c == '.')
      c = ',';
    else if (c == ',')
      c = '.';
  }
}

// Walks the repetitions of an upper-cased string: calls `text` with each
// stretch copied as written and `repeat` with each character and its extra
// copies. Reports and returns false for a string that cannot be expanded.
template <class TextFn, class RepeatFn>
static bool forEachRepetition(const std::string &upper, TextFn text,
                              RepeatFn repeat, std::string &error) {
  size_t start = 0;
  for (;;) {
    size_t open = upper.find('(', start);
    if (open == std::string::npos)
      break;
    if (open == 0) {
      error = IncompletePicture;
      return false;
    }
    size_t close = upper.find(')', open + 1);
    if (close == std::string::npos) {
      error = "repeator do not enclosed";
      return false;
    }
    long long count = 0;
    if (!readCount(upper.substr(open + 1, close - open - 1), count)) {
      error = "PICTURE repetition count too large.";
      return false;
    }
    text(start, open - start);
    if (count > 1)
      repeat(upper[open - 1], static_cast<size_t>(count - 1));
    start = close + 1;
  }
  text(start, upper.size() - start);
  return true;
}

bool SizeCalculator::measurePicture(const std::string &upper) {
  std::string error;
  unsigned long long total = 0;
  bool ok = forEachRepetition(
      upper, [&](size_t, size_t n) { total += n; },
      [&](char, size_t n) { total += n; }, error);
  if (ok && total > static_cast<unsigned long long>(INT_MAX)) {
    error = "PICTURE repetition count too large.";
    ok = false;
  }
  if (!ok)
    reportPicture(CurrentPictureItem, error);
  return ok;
}

std::string SizeCalculator::extendPictureToStr(const std::string &str) {
  std::string upper = toUpperText(str);
  std::string error;
  // Measure first, so that a string too long for the size type is refused
  // before it is built.
  if (!measurePicture(upper))
    return "";
  std::string result;
  forEachRepetition(
      upper, [&](size_t from, size_t n) { result.append(upper, from, n); },
      [&](char c, size_t n) { result.append(n, c); }, error);
  return result;
}

PictureElemList *SizeCalculator::makePictureElemList(const std::string &str) {
  PictureElemList *list = new PictureElemList();
  // Runs of one symbol, repetition factors applied without expanding them.
  std::vector<std::pair<char, size_t>> runs;
  size_t total = 0;
  auto add = [&](char c, size_t n) {
    if (n == 0)
      return;
    total += n;
    if (!runs.empty() && runs.back().first == c)
      runs.back().second += n;
    else
      runs.push_back({c, n});
  };
  std::string error;
  forEachRepetition(
      str,
      [&](size_t from, size_t n) {
        for (size_t i = 0; i < n; ++i)
          add(str[from + i], 1);
      },
      add, error);
  auto append = [&](char c, size_t n, char second) {
    PictureElem *e = new PictureElem(c, static_cast<int>(n), second);
    list->push_back(e);
    if (e->getPictureType() == PICTURE_INVALID && !PictureRefused)
      reportPicture(CurrentPictureItem, IncompletePicture);
  };
  for (size_t k = 0; k < runs.size(); ++k) {
    char c = runs[k].first;
    size_t n = runs[k].second;
    // CR or DB after another symbol takes two positions and ends the string.
    if (k > 0 && (c == 'C' || c == 'D')) {
      char second = n > 1 ? c : k + 1 < runs.size() ? runs[k + 1].first : '\0';
      append(c, 2, second);
      if (total != 2 && !PictureRefused)
        reportPicture(CurrentPictureItem, "invalid PICTURE clause.");
      return list;
    }
    append(c, n, '\0');
    total -= n;
  }
  return list;
}

bool SizeCalculator::decodePictureElem(size_t size, PictureElemListIt it,
                                       PictureElemListIt end,
                                       ExDataDescription *item) {
  item->setPictureSign(false);
  MarkSet seen = 0;
  uint64_t length = 0, digit = 0;
  int64_t scale = 0;
  size_t pos = 0;
  for (; it != end; ++it, ++pos) {
    PictureType t = (*it)->getPictureType();
    int64_t n = (*it)->getPictureLength();
    RunRule rule = ruleOf(t);
    // The period is the decimal point here: a decimal-comma string has been
    // swapped before decoding.
    if (t == PICTURE_DOT)
      rule.RefusedAfter |= 1u << M_DOT;
    // Leading scaling positions may follow the sign and the assumed
    // decimal point (SVPP9), and nothing else.
    bool leadingP = (seen & ~((1u << M_S) | (1u << M_V))) == 0;
    if (t == PICTURE_P && leadingP)
      rule.RefusedAfter &= ~(1u << M_V);
    if (t == PICTURE_INVALID || (seen & rule.RefusedAfter) ||
        (rule.LengthOne && n != 1)) {
      item->setDataCategory(DC_NONE);
      return false;
    }
    bool afterPoint = has(seen, M_V) || has(seen, M_DOT);
    bool ok = true;
    switch (t) {
    case PICTURE_E:
      // The exponent letter is a character position of the item.
      length += n;
      break;
    case PICTURE_S:
      ok = pos == 0;
      if (ok) {
        item->setPictureSign(true);
        length += n;
      }
      break;
    case PICTURE_P: {
      if (leadingP)
        scale += n;
      else if (std::next(it) == end)
        scale -= n;
      else
        ok = false;
      length += n;
      break;
    }
    case PICTURE_Z:
    case PICTURE_ASTER:
    case PICTURE_CS:
    case PICTURE_CS_DIFF:
      length += n;
      digit += n;
      if (afterPoint)
        scale += n;
      break;
    case PICTURE_9:
      length += n;
      digit += n;
      if (afterPoint || has(seen, M_P))
        scale += n;
      break;
    case PICTURE_PLUS:
    case PICTURE_MINUS:
      length += n;
      if (n > 1)
        digit += n - 1;
      if (afterPoint)
        scale += n;
      break;
    default:
      length += n;
      break;
    }
    if (!ok) {
      item->setDataCategory(DC_NONE);
      return false;
    }
    seen |= 1u << markOf(t);
    if (t == PICTURE_COMMA)
      seen |= 1u << M_0;
  }

  auto any = [&](std::initializer_list<Mark> ms) {
    for (Mark m : ms)
      if (has(seen, m))
        return true;
    return false;
  };
  bool edited = any({M_B, M_0, M_SLASH});
  const MarkSet scalingOnly = (1u << M_S) | (1u << M_V) | (1u << M_P);
  if (has(seen, M_P) && (seen & ~scalingOnly) == 0) {
    // Only scaling positions: a numeric item whose value is always zero.
    item->setDataCategory(DC_NUMERIC);
  } else if (size == 1) {
    if (has(seen, M_A))
      item->setDataCategory(DC_ALPHABETIC);
    else if (has(seen, M_N))
      item->setDataCategory(DC_DBCS);
    else if (has(seen, M_X))
      item->setDataCategory(DC_ALPHANUMERIC);
    else if (has(seen, M_9))
      item->setDataCategory(DC_NUMERIC);
    else if (has(seen, M_G))
      item->setDataCategory(DC_DBCS);
    else if (any({M_Z, M_ASTER, M_PLUS, M_MINUS, M_CS}))
      item->setDataCategory(DC_NUMERIC_EDITED);
  } else if (any({M_X, M_A})) {
    item->setDataCategory(edited ? DC_ALPHANUMERIC_EDITED : DC_ALPHANUMERIC);
  } else if (has(seen, M_N)) {
    if (edited)
      item->setDataCategory(DC_NATIONAL_EDITED);
  } else if (has(seen, M_G)) {
    item->setDataCategory(DC_DBCS);
  } else if (has(seen, M_9)) {
    if (has(seen, M_E))
      item->setDataCategory(DC_EXTERNAL_FLOATING_POINT);
    else if (any({M_B, M_SLASH, M_Z, M_0, M_COMMA, M_DOT, M_ASTER, M_CS,
                  M_PLUS, M_MINUS, M_CRDB}))
      item->setDataCategory(DC_NUMERIC_EDITED);
    else
      item->setDataCategory(DC_NUMERIC);
  } else if (any({M_ASTER, M_Z, M_PLUS, M_MINUS, M_CS})) {
    item->setDataCategory(DC_NUMERIC_EDITED);
  }
  item->setPictureSize(length);
  item->setPictureDigit(digit);
  item->setPictureNegativeScale(static_cast<uint64_t>(scale));
  return true;
}

} // namespace tarpan
