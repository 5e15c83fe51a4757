// PICTURE strings: symbol runs, the expanded string, and the decoding into
// category, size, digit count, scale and sign.
#include "AST/DescriptionData.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace qmcob;

PictureElem::PictureElem(char symbol, int length, char next)
    : Length(length) {
  switch (symbol) {
#define PICTURE_SYMBOL(Char, Kind)                                             \
  case Char:                                                                   \
    Type = PICTURE_##Kind;                                                     \
    break;
#include "PictureRules.def"
  case 'C': Type = next == 'R' ? PICTURE_CR : PICTURE_CS_OTHER; break;
  case 'D': Type = next == 'B' ? PICTURE_DB : PICTURE_CS_OTHER; break;
  default:
    // Every other character, 1 included, is a currency symbol.
    Type = static_cast<unsigned char>(symbol) == 0xA3 ? PICTURE_CS_POUND
                                                      : PICTURE_CS_OTHER;
    break;
  }
}

static std::string upperText(const std::string &text) {
  std::string s = text;
  for (char &c : s)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return s;
}

namespace {
struct Run {
  char Symbol;
  int Length;
  char Next;
};
} // namespace

// The repetition factor whose "(" is at `open`, read with atoi's rules
// (leading digits count); a factor beyond an int reads as 0, so the
// string is refused rather than expanded without bound.
static long long repetitionFactor(const std::string &s, size_t open) {
  long long n = std::strtoll(s.c_str() + open + 1, nullptr, 10);
  return n > INT_MAX ? 0 : n;
}

// Splits an upper-cased PICTURE string into runs of equal symbols with the
// repetition factors applied; false for a malformed string.
static bool buildRuns(const std::string &s, std::vector<Run> &runs) {
  runs.clear();
  if (s.empty())
    return true;
  if (s[0] == '(' || s[0] == 'C' || s[0] == 'D')
    return false;
  char cur = s[0];
  int count = 1;
  bool open = true;
  size_t i = 1;
  while (i < s.size()) {
    char ch = s[i];
    if (!open)
      return false; // CR or DB must end the string
    if (ch == '(') {
      size_t close = s.find(')', i + 1);
      if (close == std::string::npos)
        return false;
      long long n = repetitionFactor(s, i);
      if (n < 1 || count - 1 + n > INT_MAX)
        return false;
      count = static_cast<int>(count - 1 + n);
      i = close + 1;
      continue;
    }
    if (ch == cur) {
      ++count;
      ++i;
      continue;
    }
    runs.push_back({cur, count, '\0'});
    if (ch == 'C' || ch == 'D') {
      char next = i + 1 < s.size() ? s[i + 1] : '\0';
      if ((ch == 'C' && next != 'R') || (ch == 'D' && next != 'B'))
        return false;
      runs.push_back({ch, 2, next});
      open = false;
      i += 2;
      continue;
    }
    cur = ch;
    count = 1;
    ++i;
  }
  if (open)
    runs.push_back({cur, count, '\0'});
  return true;
}

ClausePicture::ClausePicture(Node *node, Word *characterString)
    : Node(node), CharStringWord(characterString) {
  if (!CharStringWord || CharStringWord->getWordData().empty())
    return;
  extendPicture(CharStringWord->getWordData());
  decodePicture(false);
}

const std::string &ClausePicture::getExtendedPicture() const {
  if (!Expanded && CharStringWord)
    const_cast<ClausePicture *>(this)->extendPictureToStr(
        CharStringWord->getWordData());
  return ExtendedPicture;
}

bool ClausePicture::hasSymbol(PictureType type) const {
  for (PictureElem *elem : PictureElems)
    if (elem->getPictureType() == type)
      return true;
  return false;
}

void ClausePicture::extendPicture(const std::string &text) {
  PictureElems.clear();
  std::vector<Run> runs;
  if (!buildRuns(upperText(text), runs))
    return;
  for (const Run &r : runs)
    PictureElems.push_back(new PictureElem(r.Symbol, r.Length, r.Next));
}

void ClausePicture::extendPictureToStr(const std::string &text) {
  std::string s = upperText(text);
  std::vector<Run> runs;
  Expanded = true;
  if (s.find('(') == std::string::npos || !buildRuns(s, runs)) {
    ExtendedPicture = s;
    return;
  }
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '(') {
      out += s[i];
      continue;
    }
    size_t close = s.find(')', i + 1);
    long long n = repetitionFactor(s, i);
    char repeated = out.empty() ? ' ' : out.back();
    if (n > 1)
      out.append(static_cast<size_t>(n - 1), repeated);
    i = close;
  }
  ExtendedPicture = std::move(out);
}

namespace {
// One mark per symbol kind met while decoding; CR and DB share one, and so
// do the currency symbols.
enum Mark {
#define PICTURE_MARK(Name) M_##Name,
#include "PictureRules.def"
  M_COUNT
};

constexpr unsigned bit(Mark m) { return 1u << m; }

// Per run kind: the marks after which it is refused and its own length rule.
struct RunRule {
  unsigned RefusedAfter;
  bool LengthOne;
};
} // namespace

// The decimal-point mark of a period run is added by the caller.
static RunRule ruleOf(PictureType t) {
#define PICTURE_MARKED(Name) bit(M_##Name)
  switch (t) {
#define PICTURE_RULE(Kind, LengthOne, RefusedAfter)                            \
  case PICTURE_##Kind:                                                         \
    return {RefusedAfter, LengthOne};
#define PICTURE_CURRENCY_RULE(LengthOne, RefusedAfter)                         \
  case PICTURE_CS:                                                             \
  case PICTURE_CS_OTHER:                                                       \
  case PICTURE_CS_POUND:                                                       \
    return {RefusedAfter, LengthOne};
#include "PictureRules.def"
  }
#undef PICTURE_MARKED
  QM_UNREACHABLE("invalid PICTURE symbol");
}

static Mark markOf(PictureType t) {
  static const Mark Marks[] = {
      M_A, M_B, M_E, M_G, M_N, M_P, M_S, M_V, M_X, M_Z, M_9, M_0,
      M_SLASH, M_COMMA, M_DOT, M_PLUS, M_MINUS, M_CRDB, M_CRDB,
      M_CS, M_ASTER, M_CS, M_CS};
  return Marks[t];
}

bool ClausePicture::decodePicture(bool decimalPointIsComma) {
  Signed = false;
  PSize = 0;
  ScalingPositions = 0;
  if (PictureElems.empty())
    return false;
  const unsigned pointMark = bit(decimalPointIsComma ? M_COMMA : M_DOT);
  unsigned marks = 0;
  // Summed wide: runs of 2147483647 positions each must not wrap around.
  long long size = 0, digits = 0, scale = 0, scalingLen = 0;
  // The first currency symbol and the first sign symbol hold no digit:
  // they are fixed insertion or the leftmost symbol of a floating string,
  // however insertion characters split the string into runs.
  bool seenCurrency = false, seenSign = false;
  const size_t runCount = PictureElems.size();
  size_t index = 0;
  for (PictureElem *elem : PictureElems) {
    PictureType type = elem->getPictureType();
    int len = elem->getPictureLength();
    bool last = index + 1 == runCount;
    RunRule rule = ruleOf(type);
    if (type == PICTURE_DOT)
      rule.RefusedAfter |= pointMark;
    // Leading scaling positions may follow the sign and the assumed
    // decimal point (SVPP9), and nothing else.
    bool leadingP = (marks & ~(bit(M_S) | bit(M_V))) == 0;
    if (type == PICTURE_P && leadingP)
      rule.RefusedAfter &= ~bit(M_V);
    bool refused = (marks & rule.RefusedAfter) || (rule.LengthOne && len != 1);
    if (type == PICTURE_S && index != 0)
      refused = true;
    if (type == PICTURE_P && !leadingP && !last)
      refused = true;
    if (refused) {
      Category = DC_NONE;
      return false;
    }
    bool afterPoint = marks & (bit(M_V) | pointMark);
    switch (type) {
    case PICTURE_E:
      // The exponent letter is a character position of the item; the
      // exponent's own sign holds no digit.
      size += len;
      seenSign = false;
      break;
    case PICTURE_V:
      break;
    case PICTURE_P:
      scale += leadingP ? len : -len;
      ++PSize;
      size += len;
      scalingLen += len;
      break;
    case PICTURE_S:
      size += len;
      Signed = true;
      break;
    case PICTURE_Z:
    case PICTURE_ASTER:
      size += len;
      digits += len;
      if (afterPoint)
        scale += len;
      break;
    case PICTURE_9:
      size += len;
      digits += len;
      if (afterPoint || (marks & bit(M_P)))
        scale += len;
      break;
    case PICTURE_COMMA:
      size += len;
      marks |= bit(M_0);
      break;
    case PICTURE_PLUS:
    case PICTURE_MINUS: {
      size += len;
      long long held = len - (seenSign ? 0 : 1);
      seenSign = true;
      digits += held;
      // Digits after the decimal point, whichever symbol it is; the sign
      // of an exponent counts as one, unless it ends the picture.
      if (afterPoint)
        scale += marks & bit(M_E) ? len - (last ? 1 : 0) : held;
      Signed = true;
      break;
    }
    case PICTURE_CR:
    case PICTURE_DB:
      Signed = true;
      size += len;
      break;
    case PICTURE_CS_OTHER:
    case PICTURE_CS:
    case PICTURE_CS_POUND:
      if (type == PICTURE_CS_OTHER)
        DiffCurrencySymbol = true;
      size += len;
      digits += len - (seenCurrency ? 0 : 1);
      if (afterPoint)
        scale += len - (seenCurrency ? 0 : 1);
      seenCurrency = true;
      break;
    default: // A, B, G, N, X, 0, /, period
      size += len;
      break;
    }
    marks |= bit(markOf(type));
    ++index;
  }

  auto has = [marks](unsigned m) { return (marks & m) != 0; };
  const unsigned insertion = bit(M_B) | bit(M_0) | bit(M_SLASH);
  const unsigned floating = bit(M_Z) | bit(M_ASTER) | bit(M_PLUS) |
                            bit(M_MINUS) | bit(M_CS);
  const unsigned scalingOnly = bit(M_S) | bit(M_V) | bit(M_P);
  if (has(bit(M_P)) && (marks & ~scalingOnly) == 0) {
    // Only scaling positions: a numeric item whose value is always zero.
    Category = DC_NUMERIC;
  } else if (runCount == 1) {
    switch (PictureElems.front()->getPictureType()) {
    case PICTURE_A: Category = DC_ALPHABETIC; break;
    case PICTURE_N: Category = DC_NATIONAL; break;
    case PICTURE_X: Category = DC_ALPHANUMERIC; break;
    case PICTURE_9: Category = DC_NUMERIC; break;
    case PICTURE_G: Category = DC_DBCS; break;
    default:
      if (has(floating))
        Category = DC_NUMERIC_EDITED;
      break;
    }
  } else if (has(bit(M_X) | bit(M_A))) {
    Category = has(insertion) ? DC_ALPHANUMERIC_EDITED : DC_ALPHANUMERIC;
  } else if (has(bit(M_N))) {
    if (has(insertion))
      Category = DC_NATIONAL_EDITED;
  } else if (has(bit(M_G))) {
    Category = DC_DBCS;
  } else if (has(bit(M_9))) {
    if (has(bit(M_E)))
      Category = DC_EXTERNAL_FLOATING_POINT;
    else if (has(insertion | floating | bit(M_COMMA) | bit(M_DOT) |
                 bit(M_CRDB)))
      Category = DC_NUMERIC_EDITED;
    else
      Category = DC_NUMERIC;
  } else if (has(floating)) {
    Category = DC_NUMERIC_EDITED;
  }
  // A picture of more positions than an item can hold describes none.
  const long long Most = std::numeric_limits<int>::max();
  if (size > Most || digits > Most || scale > Most || scale < -Most) {
    Category = DC_NONE;
    return false;
  }
  Scale = static_cast<int>(scale);
  // Scaling positions take no character position of an edited item.
  Size = static_cast<int>(Category == DC_NUMERIC_EDITED ? size - scalingLen
                                                         : size);
  DigitNum = static_cast<int>(digits);
  ScalingPositions = static_cast<int>(scalingLen);
  return true;
}

// Whether the scaling positions lead: the first run after the sign and the
// assumed decimal point is P.
bool ClausePicture::isPFront() const {
  for (PictureElem *elem : PictureElems) {
    PictureType type = elem->getPictureType();
    if (type != PICTURE_S && type != PICTURE_V)
      return type == PICTURE_P;
  }
  return false;
}
