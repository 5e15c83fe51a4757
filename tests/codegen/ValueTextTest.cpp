// Value texts of DISPLAY, packed and DBCS items and figurative constants:
// tables of PICTURE, VALUE and expected bytes.
#include "ASTBuild.h"
#include "CodegenTestUtil.h"

#include "AST/CompileOption.h"
#include "Codegen/CGDecl.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace cgtest;

namespace {

// A VALUE literal: numeric text, a quoted or prefixed literal, or ZERO,
// SPACE, HIGH, LOW, QUOTE, NULL.
LiteralExpression *literalOf(const std::string &v) {
  if (v == "ZERO")
    return fig(FT_ZERO);
  if (v == "SPACE")
    return fig(FT_SPACE);
  if (v == "HIGH")
    return fig(FT_HIGH_VALUE);
  if (v == "LOW")
    return fig(FT_LOW_VALUE);
  if (v == "QUOTE")
    return fig(FT_QUOTE);
  if (v == "NULL")
    return fig(FT_NULL);
  if (!v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) ||
                     v[0] == '-' || v[0] == '+' || v[0] == '.'))
    return num(v);
  return str(v);
}

// Makes the middle dot of the tables a blank.
std::string blanks(std::string s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xc2\xb7") == 0) {
      out += ' ';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string hex(const std::string &s) {
  static const char *digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

struct TextCase {
  const char *Picture;
  UsageType Usage;
  int Sign; // as cgtest::sign
  const char *Value;
  std::string Expected;
};

void runCases(const std::vector<TextCase> &cases) {
  CodegenFixture fx;
  CGDecl decl;
  for (const TextCase &c : cases) {
    SCOPED_TRACE(std::string(c.Picture) + " VALUE " + c.Value);
    DataDescription *d = value(item(1, "V", c.Picture, c.Usage),
                               literalOf(c.Value));
    sign(d, c.Sign);
    std::string got;
    switch (c.Usage) {
    case USAGE_COMP3:
      got = decl.getStringForPacked(*d);
      break;
    case USAGE_DISPLAY1:
      got = decl.getStringForDisplay1(*d);
      break;
    default:
      got = decl.getStringForDisplay(*d);
      break;
    }
    EXPECT_EQ(hex(got), hex(c.Expected)) << "text '" << got << "'";
  }
}

TEST(ValueTextTest, NumericEditedPictures) {
  std::vector<TextCase> cases = {
      {"ZZ9.99", USAGE_NONE, 0, "12.5", blanks("·12.50")},
      {"ZZ9.99", USAGE_NONE, 0, "0", blanks("··0.00")},
      {"ZZZ9CR", USAGE_NONE, 0, "-12", blanks("··12CR")},
      {"ZZZ9CR", USAGE_NONE, 0, "12", blanks("··12··")},
      {"Z,ZZ9.99DB", USAGE_NONE, 0, "-1234.56", "1,234.56DB"},
      {"-ZZ9", USAGE_NONE, 0, "-5", blanks("-··5")},
      {"+++9", USAGE_NONE, 0, "12", blanks("·+12")},
      {"+++9", USAGE_NONE, 0, "-12", blanks("·-12")},
      {"9999+", USAGE_NONE, 0, "-12", "0012-"},
      {"$$,$$9.99", USAGE_NONE, 0, "1234.5", "$1,234.50"},
      {"$$,$$9.99", USAGE_NONE, 0, "5", blanks("····$5.00")},
      {"$$$.99", USAGE_NONE, 0, ".5", blanks("··$.50")},
      {"***9.99", USAGE_NONE, 0, "5", "***5.00"},
      {"ZZ,ZZ9", USAGE_NONE, 0, "5", blanks("·····5")},
      {"ZZ/ZZ/Z9", USAGE_NONE, 0, "10203", blanks("·1/02/03")},
      {"ZZBZZ9", USAGE_NONE, 0, "1234", blanks("·1·234")},
      {"ZZZZ", USAGE_NONE, 0, "5", blanks("···5")},
      // A zero that every position suppresses is blank, not NUL bytes.
      {"ZZZ.ZZ", USAGE_NONE, 0, "0", "      "},
      {"ZZZZ", USAGE_NONE, 0, "ZERO", "    "},
      // The text a MOVE of the literal gives: insertion characters inside
      // a suppressed or floating string take its fill, one sign symbol
      // shows, an all-'*' zero keeps its point, surplus decimals drop.
      {"*B*99", USAGE_NONE, 0, "43", "***43"},
      {"+B++9999.99", USAGE_NONE, 0, "-98", blanks("···-0098.00")},
      {"+B+9", USAGE_NONE, 0, "60", blanks("·+60")},
      {"-,--9", USAGE_NONE, 0, "-123", blanks("·-123")},
      {"***.**", USAGE_NONE, 0, "ZERO", "***.**"},
      {"ZZ9.99", USAGE_NONE, 0, "1.239", blanks("··1.23")},
      // Wider values keep their low-order digits.
      {"ZZ9", USAGE_NONE, 0, "1234", "234"},
      {"ZZ9", USAGE_NONE, 0, "'AB'", "AB "},
  };
  runCases(cases);
}

TEST(ValueTextTest, ZonedDecimal) {
  std::vector<TextCase> cases = {
      {"S9(3)", USAGE_NONE, 0, "-12", "01r"},
      {"S9(3)", USAGE_NONE, 1, "-12", "p12"},
      {"S9(3)", USAGE_NONE, 3, "-12", "-012"},
      {"S9(3)", USAGE_NONE, 4, "12", "012+"},
      {"S9(3)V9", USAGE_NONE, 0, "1.25", "0012"},
      {"9V9", USAGE_NONE, 0, "1.99", "19"},
      {"9(3)", USAGE_NONE, 0, "1234", "234"},
      {"9(3)", USAGE_NONE, 0, "-5", "005"},
      {"9(4)", USAGE_NONE, 0, "ZERO", "0000"},
      {"9(3)", USAGE_NONE, 0, "SPACE", std::string(3, '\0')},
      // An exponent literal is scaled by its exponent.
      {"9(5)", USAGE_NONE, 0, "1.5E2", "00150"},
      {"9(3)V9(3)", USAGE_NONE, 0, "25.E-3", "000025"},
      {"9(18)", USAGE_NONE, 0, "1.0E40", std::string(18, '0')},
      // Scaling positions: digits in thousands, or below the point.
      {"999PPP", USAGE_NONE, 0, "12000", "012"},
      {"PPP999", USAGE_NONE, 0, ".000123", "123"},
  };
  runCases(cases);
}

TEST(ValueTextTest, PackedDecimal) {
  std::vector<TextCase> cases = {
      {"S9(5)", USAGE_COMP3, 0, "-123", std::string("\x00\x12\x3D", 3)},
      {"9(4)", USAGE_COMP3, 0, "12", std::string("\x00\x01\x2F", 3)},
      {"S9(3)", USAGE_COMP3, 0, "ZERO", std::string("\x00\x0C", 2)},
      {"9(3)", USAGE_COMP3, 0, "ZERO", std::string("\x00\x0F", 2)},
      // An over-wide value keeps its low-order digits.
      {"S9(3)", USAGE_COMP3, 0, "12345", "\x34\x5C"},
      {"S9(7)V99", USAGE_COMP3, 0, "1234.5", std::string("\x00\x01\x23\x45\x0C", 5)},
      {"S9(3)", USAGE_COMP3, 0, "SPACE", std::string(2, '\0')},
  };
  runCases(cases);
}

TEST(ValueTextTest, CharacterItems) {
  std::vector<TextCase> cases = {
      {"X(5)", USAGE_NONE, 0, "'AB'", "AB   "},
      {"X(2)", USAGE_NONE, 0, "'ABCD'", "AB"},
      {"X(3)", USAGE_NONE, 0, "X'41424'", std::string("AB\x04", 3)},
      {"X(4)", USAGE_NONE, 0, "Z'AB'", std::string("AB \0", 4)},
      {"X(4)", USAGE_NONE, 0, "SPACE", "    "},
      {"X(3)", USAGE_NONE, 0, "HIGH", "\xFF\xFF\xFF"},
      {"X(3)", USAGE_NONE, 0, "QUOTE", "\"\"\""},
      // An alphanumeric-edited VALUE is stored as written, not edited.
      {"XXBXX", USAGE_NONE, 0, "'AB CD'", "AB CD"},
      {"XXBXX", USAGE_NONE, 0, "'ABCD'", "ABCD "},
      {"XX/XX/XX", USAGE_NONE, 0, "'123456'", "123456  "},
      {"X0X", USAGE_NONE, 0, "'AB'", "AB "},
      {"XX/XX", USAGE_NONE, 0, "ZERO", "00000"},
      {"G(2)", USAGE_DISPLAY1, 0, "G'\x81\x41'", "\x81\x41\x81\x40"},
      // SPACE is the DBCS space, as a MOVE stores it.
      {"G(2)", USAGE_DISPLAY1, 0, "SPACE", "\x81\x40\x81\x40"},
  };
  runCases(cases);
}

TEST(ValueTextTest, FigurativesOverALength) {
  CodegenFixture fx;
  CGDecl decl;
  FigurativeLiteralExpression *all = fig(FT_ALL, str("'AB'"));
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(all, 5), "ABABA");
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(fig(FT_ALL, str("'ABCDEF'")), 4),
            "ABCD");
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(fig(FT_ALL, fig(FT_ZERO)), 3),
            "000");
  FigurativeLiteralExpression *space = fig(FT_SPACE);
  space->setIsNational(true);
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(space, 6),
            "\x81\x40\x81\x40\x81\x40");
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(fig(FT_SPACE), 6), "      ");
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(fig(FT_LOW_VALUE), 2),
            std::string(2, '\0'));
  EXPECT_EQ(decl.getStringForDisplayFiguLiteral(fig(FT_NULL), 2),
            std::string(2, '\0'));
}

} // namespace
