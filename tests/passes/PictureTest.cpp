// PICTURE decoding of the size calculator: one table of picture strings with
// the category, picture size, digits, scale and sign they decode to, or the
// message they are refused with.
#include "SizeCalculator.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace passtest;

namespace {

// Decodes PICTURE strings with the size calculator and compares the attributes it stores on the
// item, or the message it prints, with a table. Items are created already structured and put
// straight into the ordered list, so neither the structure maker nor the resolver runs. Further
// tests call the string helpers on their own, from expansion to the list of symbol runs, and check
// how far DECIMAL-POINT IS COMMA reaches between programs handled by one calculator.
struct PictureCase {
  const char *Picture;
  bool DecimalComma;
  DataCategory Category;
  uint64_t Size;
  uint64_t Digits;
  int64_t Scale;
  bool Sign;
  const char *Error; // the message after the location, or null
};

const char *const Invalid = "Incomplete or invalid PICTURE string.";

// Size counts S, V and P as well as the digits: S9(5)V99 gives 1 + 5 + 1 + 2 = 9 with 7 digits and
// scale 2. Trailing P makes the scale negative, so 999PPP has -3, while leading P adds to the
// digits after the point, so PPP999 has 6. In +++9 one plus is left out of the digits, giving 3. A
// refused string keeps category DC_NONE, but a sign met before the refusal stays set, as in S9S.
const PictureCase Cases[] = {
    {"X(5)", false, DC_ALPHANUMERIC, 5, 0, 0, false, nullptr},
    {"x(5)", false, DC_ALPHANUMERIC, 5, 0, 0, false, nullptr},
    {"S9(5)V99", false, DC_NUMERIC, 9, 7, 2, true, nullptr},
    {"999PPP", false, DC_NUMERIC, 6, 3, -3, false, nullptr},
    {"PPP999", false, DC_NUMERIC, 6, 3, 6, false, nullptr},
    {"SPP99", false, DC_NUMERIC, 5, 2, 4, true, nullptr},
    {"ZZ,ZZ9.99", false, DC_NUMERIC_EDITED, 9, 7, 2, false, nullptr},
    {"$$$,$$9.99", false, DC_NUMERIC_EDITED, 10, 8, 2, false, nullptr},
    {"+++9", false, DC_NUMERIC_EDITED, 4, 3, 0, false, nullptr},
    {"+9.99E+99", false, DC_EXTERNAL_FLOATING_POINT, 9, 5, 5, false, nullptr},
    {"9(3)CR", false, DC_NUMERIC_EDITED, 5, 3, 0, false, nullptr},
    {"AAB", false, DC_ALPHANUMERIC_EDITED, 3, 0, 0, false, nullptr},
    {"A9X", false, DC_ALPHANUMERIC, 3, 1, 0, false, nullptr},
    {"A(3)", false, DC_ALPHABETIC, 3, 0, 0, false, nullptr},
    {"N(4)", false, DC_DBCS, 4, 0, 0, false, nullptr},
    {"NNBNN", false, DC_NATIONAL_EDITED, 5, 0, 0, false, nullptr},
    {"GGBGG", false, DC_DBCS, 5, 0, 0, false, nullptr},
    {"BBB", false, DC_NONE, 3, 0, 0, false, nullptr},
    {"PPP", false, DC_NUMERIC, 3, 0, 3, false, nullptr},
    {"VPP99", false, DC_NUMERIC, 5, 2, 4, false, nullptr},
    {"SVPP9", false, DC_NUMERIC, 5, 1, 3, true, nullptr},
    {"1(8)", false, DC_NONE, 8, 0, 0, false, nullptr},
    {"9.999,99", true, DC_NUMERIC_EDITED, 8, 6, 2, false, nullptr},
    {"9.999,99", false, DC_NUMERIC_EDITED, 8, 6, 5, false, nullptr},
    {"X(0)", false, DC_ALPHANUMERIC, 1, 0, 0, false, nullptr},
    {"X(1)", false, DC_ALPHANUMERIC, 1, 0, 0, false, nullptr},
    {"X()", false, DC_ALPHANUMERIC, 1, 0, 0, false, nullptr},
    {"X(30000)", false, DC_ALPHANUMERIC, 30000, 0, 0, false, nullptr},
    {"X(4000)9(3000)X(5000)", false, DC_ALPHANUMERIC, 12000, 3000, 0, false,
     nullptr},
    {"9PP9", false, DC_NONE, 0, 0, 0, false, Invalid},
    {",X", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"X,", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"SZZ9", false, DC_NONE, 0, 0, 0, true, Invalid},
    {"9Z", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"S9S", false, DC_NONE, 0, 0, 0, true, Invalid},
    {"9VV9", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"9CRX", false, DC_NONE, 0, 0, 0, false, "invalid PICTURE clause."},
    {"CR", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"9CX", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"(3)X", false, DC_NONE, 0, 0, 0, false, Invalid},
    {"X(3", false, DC_NONE, 0, 0, 0, false, "repeator do not enclosed"},
    {"X(99999999999)", false, DC_NONE, 0, 0, 0, false,
     "PICTURE repetition count too large."},
    {"X(2000000000)X(2000000000)", false, DC_NONE, 0, 0, 0, false,
     "PICTURE repetition count too large."},
};

TEST(SizeCalculatorPicture, DecodesPictureStrings) {
  for (const PictureCase &c : Cases) {
    SCOPED_TRACE(std::string(c.Picture) + (c.DecimalComma ? " comma" : ""));
    ProgramParts parts;
    parts.DecimalComma = c.DecimalComma;
    auto *item = new ExDataDescription(entry(1, "A", c.Picture, 4), nullptr,
                                       nullptr);
    parts.Working = working({});
    // The calculator walks the ordered list, which the structure maker would otherwise fill.
    parts.Working->setOrderedList(list({item}));
    tarpan::SizeCalculator sizes(false);
    testing::internal::CaptureStderr();
    sizes.handle(tree({program(parts)}));
    std::string err = testing::internal::GetCapturedStderr();
    // Category and sign are compared for refused strings too; size, digits and scale only for
    // accepted ones.
    EXPECT_EQ(item->getDataCategory(), c.Category);
    EXPECT_EQ(item->getPictureSign(), c.Sign);
    if (c.Error) {
      // The location is the same for each refused row: the 4 is the line passed to entry above,
      // and the columns do not follow the length of the picture.
      EXPECT_EQ(err, "** Error ** (4.34-4.43) " + std::string(c.Error) + "\n");
      EXPECT_TRUE(sizes.isErrorOccured());
      continue;
    }
    EXPECT_EQ(err, "");
    EXPECT_FALSE(sizes.isErrorOccured());
    EXPECT_EQ(item->getPictureSize(), c.Size);
    EXPECT_EQ(item->getPictureDigit(), c.Digits);
    // The scale is held unsigned, so a negative one such as -3 has to be cast back before it is
    // compared.
    EXPECT_EQ(static_cast<int64_t>(item->getPictureNegativeScale()), c.Scale);
    // The literal fits the one decimal-comma row in the table, 9.999,99 with its marks swapped.
    // Another such row needs an expected string of its own.
    EXPECT_EQ(item->getCommaConvertedPicStr(),
              c.DecimalComma ? "9,999.99" : "");
  }
}

TEST(SizeCalculatorPicture, ExpandsRepetitionsAndSwapsPointAndComma) {
  tarpan::SizeCalculator sizes(false);
  EXPECT_EQ(sizes.extendPictureToStr("s9(3)v9(2)"), "S999V99");
  EXPECT_EQ(sizes.extendPictureToStr("ZZ9"), "ZZ9");
  // The conversion changes the string in place and leaves the repetition count in parentheses
  // alone.
  std::string s = "9(3).99,9";
  sizes.convertPictureString(s);
  EXPECT_EQ(s, "9(3),99.9");
  PictureElemList *runs = sizes.makePictureElemList("ZZ,ZZ9");
  std::vector<std::pair<int, int>> got;
  for (PictureElem *e : *runs)
    got.push_back({e->getPictureType(), e->getPictureLength()});
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{PICTURE_Z, 2},
                                                   {PICTURE_COMMA, 1},
                                                   {PICTURE_Z, 2},
                                                   {PICTURE_9, 1}}));
  // The runs are read from the string as written, repetitions applied but
  // never expanded; CR after a repetition still ends the string.
  auto runsOf = [&](const std::string &text) {
    std::vector<std::pair<int, int>> out;
    for (PictureElem *e : *sizes.makePictureElemList(text))
      out.push_back({e->getPictureType(), e->getPictureLength()});
    return out;
  };
  // One run carries the whole count, so a huge repetition costs no string of that length.
  EXPECT_EQ(runsOf("X(999999999)"),
            (std::vector<std::pair<int, int>>{{PICTURE_X, 999999999}}));
  // The expanded string is S99999V99, so the 9(3) and the 99 beside it have to merge into a single
  // run of five for the two lists to agree.
  EXPECT_EQ(runsOf("S9(3)99V9(2)"),
            runsOf(sizes.extendPictureToStr("S9(3)99V9(2)")));
  EXPECT_EQ(runsOf("Z(2)9(3)CR"),
            (std::vector<std::pair<int, int>>{
                {PICTURE_Z, 2}, {PICTURE_9, 3}, {PICTURE_CR, 2}}));
}

TEST(SizeCalculatorPicture, DecimalCommaHoldsForNestedProgramsOnly) {
  // DECIMAL-POINT IS COMMA in the first program applies to its nested
  // program and not to the program after it.
  auto item = [] {
    // Each program needs an item of its own, because decoding writes its results into the item.
    return new ExDataDescription(entry(1, "A", "9.999,99"), nullptr, nullptr);
  };
  ExDataDescription *outer = item(), *inner = item(), *next = item();
  auto section = [](ExDataDescription *d) {
    WorkingSection *ws = working({});
    ws->setOrderedList(list({d}));
    return ws;
  };
  ProgramParts innerParts, firstParts, nextParts;
  innerParts.Working = section(inner);
  firstParts.DecimalComma = true;
  firstParts.Working = section(outer);
  firstParts.Nested = {program(innerParts)};
  nextParts.Working = section(next);
  // One calculator handles both programs in this order, so a decimal-comma setting left over from
  // the first would show in the second.
  tarpan::SizeCalculator sizes(false);
  sizes.handle(tree({program(firstParts), program(nextParts)}));
  EXPECT_EQ(outer->getPictureNegativeScale(), 2u);
  EXPECT_EQ(inner->getPictureNegativeScale(), 2u);
  // Here the period is the decimal point again, so the five 9s after it give scale 5; with the
  // comma as the point, two 9s follow and the scale is 2.
  EXPECT_EQ(next->getPictureNegativeScale(), 5u);
  EXPECT_EQ(next->getCommaConvertedPicStr(), "");
}

} // namespace
