// Reading compile.conf.
#include "ConfigFile.h"

#include "QmTextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

// Deepest nesting of arrays and objects taken. JsonCpp throws past its
// stack limit, which is set above this so that the scan refuses first.
constexpr int MaxNesting = 500;

const char Bom[] = "\xEF\xBB\xBF";

// A place in the text and what is wrong there.
struct Fault {
  int Line = 0, Column = 0;
  std::string Message;
};

bool before(const Fault &A, const Fault &B) {
  return A.Line < B.Line || (A.Line == B.Line && A.Column < B.Column);
}

// Line and column (from 1, in bytes) of offset At, counted as JsonCpp
// counts them from Begin: "\r\n", "\r" and "\n" each end a line.
Fault faultAt(const std::string &Text, size_t Begin, size_t At,
              std::string Message) {
  Fault F;
  F.Line = 1;
  size_t LineStart = Begin;
  for (size_t I = Begin; I < At; ++I) {
    if (Text[I] == '\r' && I + 1 < At && Text[I + 1] == '\n')
      ++I;
    if (Text[I] == '\r' || Text[I] == '\n') {
      ++F.Line;
      LineStart = I + 1;
    }
  }
  F.Column = static_cast<int>(At - LineStart) + 1;
  F.Message = std::move(Message);
  return F;
}

// Length of the UTF-8 sequence at Text[I] (a byte of 0x80 or more), or 0
// when it is not UTF-8 (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a cut sequence).
size_t utf8Length(const std::string &Text, size_t I) {
  auto Byte = [&](size_t K) {
    return K < Text.size() ? static_cast<unsigned char>(Text[K]) : 0u;
  };
  auto Cont = [&](size_t K) { return (Byte(K) & 0xC0) == 0x80; };
  unsigned C = Byte(I), N = Byte(I + 1);
  if (C >= 0xC2 && C <= 0xDF)
    return Cont(I + 1) ? 2 : 0;
  if (C >= 0xE0 && C <= 0xEF) {
    bool Second = C == 0xE0 ? N >= 0xA0 && N <= 0xBF
                  : C == 0xED ? N >= 0x80 && N <= 0x9F
                              : Cont(I + 1);
    return Second && Cont(I + 2) ? 3 : 0;
  }
  if (C >= 0xF0 && C <= 0xF4) {
    bool Second = C == 0xF0 ? N >= 0x90 && N <= 0xBF
                  : C == 0xF4 ? N >= 0x80 && N <= 0x8F
                              : Cont(I + 1);
    return Second && Cont(I + 2) && Cont(I + 3) ? 4 : 0;
  }
  return 0;
}

// True when the number JsonCpp reads (a sign or digit, digits, a fraction,
// an exponent, each part maybe empty) is a JSON number: no "+", no leading
// zero, a digit on each side of the point and in the exponent.
bool isJsonNumber(const std::string &N) {
  size_t K = N[0] == '-' ? 1 : 0;
  auto Digits = [&] {
    size_t From = K;
    while (K < N.size() && N[K] >= '0' && N[K] <= '9')
      ++K;
    return K - From;
  };
  if (K < N.size() && N[K] == '0')
    ++K;
  else if (Digits() == 0)
    return false;
  if (K < N.size() && N[K] == '.') {
    ++K;
    if (Digits() == 0)
      return false;
  }
  if (K < N.size() && (N[K] == 'e' || N[K] == 'E')) {
    ++K;
    if (K < N.size() && (N[K] == '+' || N[K] == '-'))
      ++K;
    if (Digits() == 0)
      return false;
  }
  return K == N.size();
}

// One pass over the text, skipping comments and strings as JsonCpp reads
// them, for what JsonCpp takes though it is not JSON: a control character
// or a byte that is not UTF-8 in a string, a NUL byte (JsonCpp ends the
// text there, whatever follows it), a number out of JSON's form, nesting
// past MaxNesting, a comment left open. True, with the first such fault,
// when there is one. Plain gets the text with each comment blanked (its
// line ends kept, so that places stay where they are): JsonCpp's own
// comment reading lets a comment stand for a missing comma and refuses
// one in an empty array.
bool findNonJson(const std::string &Text, size_t Begin, Fault &F,
                 std::string &Plain) {
  const size_t End = Text.size();
  Plain = Text;
  auto Blank = [&](size_t From, size_t To) {
    for (size_t K = From; K < To; ++K)
      if (Plain[K] != '\r' && Plain[K] != '\n')
        Plain[K] = ' ';
  };
  int Depth = 0;
  auto Found = [&](size_t At, std::string Message) {
    F = faultAt(Text, Begin, At, std::move(Message));
    return true;
  };
  // A NUL byte in [From, To), a comment's text.
  auto NulIn = [&](size_t From, size_t To) {
    size_t At = Text.find('\0', From);
    return At < To ? Found(At, "NUL byte") : false;
  };
  for (size_t I = Begin; I < End;) {
    char C = Text[I];
    if (C == '\0')
      return Found(I, "NUL byte");
    if (C == '/' && I + 1 < End && Text[I + 1] == '*') {
      size_t Close = Text.find("*/", I + 2);
      size_t To = Close == std::string::npos ? End : Close + 2;
      Blank(I, To);
      if (NulIn(I, To))
        return true;
      if (Close == std::string::npos)
        return Found(I, "Comment not closed");
      I = To;
    } else if (C == '/' && I + 1 < End && Text[I + 1] == '/') {
      size_t To = std::min(Text.find_first_of("\r\n", I), End);
      Blank(I, To);
      if (NulIn(I, To))
        return true;
      I = To;
    } else if (C == '"') {
      for (++I; I < End && Text[I] != '"';) {
        unsigned char S = static_cast<unsigned char>(Text[I]);
        if (S == '\\') {
          I += 2;
        } else if (S < 0x20) {
          char Name[64];
          std::snprintf(Name, sizeof Name,
                        "Control character U+%04X in a string", S);
          return Found(I, Name);
        } else if (S < 0x80) {
          ++I;
        } else if (size_t N = utf8Length(Text, I)) {
          I += N;
        } else {
          char Name[64];
          std::snprintf(Name, sizeof Name,
                        "Byte 0x%02X in a string is not UTF-8", S);
          return Found(I, Name);
        }
      }
      ++I;
    } else if (C == '{' || C == '[') {
      if (++Depth > MaxNesting)
        return Found(I, "Nesting deeper than " + std::to_string(MaxNesting));
      ++I;
    } else if (C == '}' || C == ']') {
      --Depth;
      ++I;
    } else if (C == '-' || C == '+' || (C >= '0' && C <= '9')) {
      // The extent JsonCpp gives the number.
      size_t J = I + 1;
      auto Digits = [&] {
        while (J < End && Text[J] >= '0' && Text[J] <= '9')
          ++J;
      };
      Digits();
      if (J < End && Text[J] == '.') {
        ++J;
        Digits();
      }
      if (J < End && (Text[J] == 'e' || Text[J] == 'E')) {
        ++J;
        if (J < End && (Text[J] == '+' || Text[J] == '-'))
          ++J;
        Digits();
      }
      std::string Number = Text.substr(I, J - I);
      if (!isJsonNumber(Number))
        return Found(I, "'" + Number + "' is not a JSON number");
      I = J;
    } else {
      ++I;
    }
  }
  return false;
}

// The first error of JsonCpp's text, which reads "* Line L, Column C" and
// the message on the next line; Line 0 when it has no place.
Fault jsonError(const std::string &Errors) {
  std::istringstream In(Errors);
  std::string Place, Message;
  std::getline(In, Place);
  std::getline(In, Message);
  Fault F;
  if (std::sscanf(Place.c_str(), "* Line %d, Column %d", &F.Line,
                  &F.Column) != 2) {
    F.Line = F.Column = 0;
    F.Message = Errors.empty() ? "no JSON value" : Place;
    return F;
  }
  size_t Start = Message.find_first_not_of(' ');
  F.Message = Start == std::string::npos ? "" : Message.substr(Start);
  return F;
}

} // namespace

bool parseConfigText(const std::string &text, const std::string &path,
                     const char *tool, Json::Value &root) {
  Json::CharReaderBuilder Builder;
  Builder["collectComments"] = false;
  // JsonCpp takes these by default though they are not JSON.
  Builder["failIfExtra"] = true;
  Builder["allowTrailingCommas"] = false;
  // Two values for one setting: which one was meant is unknown.
  Builder["rejectDupKeys"] = true;
  Builder["stackLimit"] = 2 * MaxNesting;
  // A UTF-8 byte order mark at the start is skipped (JsonCpp's default),
  // and lines and columns are counted after it.
  size_t Begin = text.compare(0, 3, Bom) == 0 ? 3 : 0;

  Fault Scan;
  std::string Plain;
  bool ScanFound = findNonJson(text, Begin, Scan, Plain);
  // Comments were blanked in Plain; JsonCpp reads none of its own.
  Builder["allowComments"] = false;
  std::string Errors;
  std::istringstream In(Plain);
  bool Parsed = false;
  try {
    Parsed = Json::parseFromStream(Builder, In, &root, &Errors);
  } catch (const Json::Exception &E) {
    Errors = E.what();
  }
  if (Parsed && !ScanFound) {
    if (root.isObject())
      return true;
    // Valid JSON, but no settings: the keys are members of one object.
    // Where the one value begins: Plain has its comments blanked.
    size_t At = std::min(Plain.find_first_not_of(" \t\r\n", Begin),
                         Plain.size());
    Fault F = faultAt(text, Begin, At, "");
    std::fprintf(stderr,
                 "%s - CONFIGURATION (%s) is not a JSON object: line %d, "
                 "column %d\n",
                 tool, path.c_str(), F.Line, F.Column);
    root = Json::Value();
    return false;
  }
  // The first fault in the text: JsonCpp's where both stand at one place.
  Fault F = Scan;
  if (!Parsed) {
    Fault J = jsonError(Errors);
    if (!ScanFound || (J.Line > 0 && !before(Scan, J)))
      F = J;
  }
  std::string Place =
      F.Line > 0 ? "line " + std::to_string(F.Line) + ", column " +
                       std::to_string(F.Column) +
                       (F.Message.empty() ? "" : ": " + F.Message)
                 : F.Message;
  std::fprintf(stderr, "%s - CONFIGURATION (%s) is not valid JSON: %s\n",
               tool, path.c_str(), Place.c_str());
  root = Json::Value();
  return false;
}

ConfigFile loadConfigFile(const char *tool, Json::Value &root,
                          ConfigSource &source) {
  root = Json::Value();
  source = ConfigSource();
  const char *Home = std::getenv("QMCOB_HOME");
  if (!Home)
    return ConfigFile::Absent;
  source.Path = std::string(Home) + "/config/compile.conf";
  switch (qm::readTextFile(source.Path, source.Text)) {
  case qm::TextFile::Open:
    return parseConfigText(source.Text, source.Path, tool, root)
               ? ConfigFile::Read
               : ConfigFile::Refused;
  case qm::TextFile::NotText:
    std::fprintf(stderr, "%s - CONFIGURATION (%s) is not a file of text\n",
                 tool, source.Path.c_str());
    return ConfigFile::Refused;
  case qm::TextFile::Missing:
    break;
  }
  return ConfigFile::Absent;
}

namespace {

// How a key of compile.conf is read.
enum class KeyRule {
  Flag,     // on when the text begins "ON"
  Sequence, // the EBCDIC collating sequence when the text begins "EBCDIC"
  Name,     // a name, unless the text begins "NULL"
};

// Every key that a tool of the suite reads: qmcbc's, then qmcbpp's own.
const struct {
  const char *Name;
  KeyRule Rule;
} SuiteKeys[] = {
    {"ENABLE_REPORT_WRITER", KeyRule::Flag},
    {"ENABLE_OSVS", KeyRule::Flag},
    {"ENABLE_QMASM", KeyRule::Flag},
    {"ENABLE_DEBUG", KeyRule::Flag},
    {"ENABLE_CBLTDLI", KeyRule::Flag},
    {"ENABLE_AERTDLI", KeyRule::Flag},
    {"CHECK_INDEX", KeyRule::Flag},
    {"CPM_NAME", KeyRule::Name},
    {"COLLATING_SEQUENCE", KeyRule::Sequence},
};

// A value as JSON on one line, cut short past 60 bytes (at a character).
std::string shown(const Json::Value &V) {
  Json::StreamWriterBuilder Writer;
  Writer["indentation"] = "";
  Writer["emitUTF8"] = true;
  std::string S = Json::writeString(Writer, V);
  if (S.size() <= 60)
    return S;
  size_t Cut = 57;
  while (Cut > 0 && (static_cast<unsigned char>(S[Cut]) & 0xC0) == 0x80)
    --Cut;
  return S.substr(0, Cut) + "...";
}

// The line of the member whose value is V: that of its key, found back from
// the value over blanks and the colon (of the value where no key is found
// so).
int memberLine(const ConfigSource &Source, const Json::Value &V) {
  const std::string &Text = Source.Text;
  size_t Begin = Text.compare(0, 3, Bom) == 0 ? 3 : 0;
  size_t At = std::min(Begin + static_cast<size_t>(V.getOffsetStart()),
                       Text.size());
  size_t K = At;
  auto Blanks = [&] {
    while (K > Begin && std::strchr(" \t\r\n", Text[K - 1]))
      --K;
  };
  Blanks();
  if (K > Begin && Text[K - 1] == ':') {
    --K;
    Blanks();
    if (K > Begin && Text[K - 1] == '"')
      At = K - 1;
  }
  return faultAt(Text, Begin, At, "").Line;
}

bool beginsWith(const std::string &S, const char *Head) {
  return S.compare(0, std::strlen(Head), Head) == 0;
}

// What is wrong with a value of a key read by its rule; empty when the
// value is taken as written.
std::string valueFault(const Json::Value &V, KeyRule Rule) {
  if (V.isNull())
    return "";
  static const char FlagRule[] =
      "a flag is ON with a value that begins \"ON\", OFF with one that begins "
      "\"OFF\"";
  static const char SequenceRule[] =
      "the collating sequence is EBCDIC with a value that begins \"EBCDIC\"";
  bool NoText = V.isArray() || V.isObject();
  switch (Rule) {
  case KeyRule::Flag:
    if (NoText)
      return std::string("no text, and is passed over: ") + FlagRule;
    if (!beginsWith(V.asString(), "ON") && !beginsWith(V.asString(), "OFF"))
      return std::string("taken as OFF: ") + FlagRule;
    return "";
  case KeyRule::Sequence: {
    if (NoText)
      return std::string("no text, and is passed over: ") + SequenceRule;
    std::string Text = V.asString();
    bool OtherCase = Text.size() >= 6 && !beginsWith(Text, "EBCDIC") &&
                     strncasecmp(Text.c_str(), "EBCDIC", 6) == 0;
    if (!V.isString() || OtherCase)
      return std::string("taken as the native sequence: ") + SequenceRule;
    return "";
  }
  case KeyRule::Name:
    return NoText ? "no text, and is passed over: it names a code-page map"
                  : "";
  }
  return "";
}

} // namespace

void warnConfigKeys(const char *tool, const ConfigSource &source,
                    const Json::Value &root,
                    const std::vector<const char *> &read) {
  if (!root.isObject())
    return;
  std::vector<std::pair<ptrdiff_t, std::string>> Lines;
  for (const std::string &Key : root.getMemberNames()) {
    const Json::Value &V = root[Key];
    std::string Fault;
    auto Known = std::find_if(std::begin(SuiteKeys), std::end(SuiteKeys),
                              [&](const auto &K) { return Key == K.Name; });
    if (Known == std::end(SuiteKeys)) {
      Fault = "is no key of compile.conf and is passed over; the keys are";
      for (const auto &K : SuiteKeys)
        Fault += std::string(&K == SuiteKeys ? " " : ", ") + K.Name;
    } else if (std::find_if(read.begin(), read.end(), [&](const char *R) {
                 return Key == R;
               }) != read.end()) {
      Fault = valueFault(V, Known->Rule);
      if (!Fault.empty())
        Fault = "is " + shown(V) + ", " + Fault;
    }
    if (Fault.empty())
      continue;
    Lines.push_back(
        {V.getOffsetStart(), tool + std::string(" - CONFIGURATION (") +
                                 source.Path + ") line " +
                                 std::to_string(memberLine(source, V)) +
                                 ": warning: " + shown(Json::Value(Key)) +
                                 " " + Fault});
  }
  std::sort(Lines.begin(), Lines.end());
  for (const auto &L : Lines)
    std::fprintf(stderr, "%s\n", L.second.c_str());
}

bool configValueText(const Json::Value &root, const char *key,
                     std::string &text) {
  if (!root.isObject() || !root.isMember(key))
    return false;
  const Json::Value &V = root[key];
  if (V.isNull() || V.isArray() || V.isObject())
    return false;
  text = V.asString();
  return true;
}
