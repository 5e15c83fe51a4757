// PICTURE decoding: runs, expanded string, category and counters.
#include "ASTTestUtil.h"

#include <gtest/gtest.h>

using namespace qmcob;
using namespace asttest;

namespace {
// One row of the decoding table: a PICTURE string and what its decoded clause must report.
// Category is compared for every row, while the counters are read only when Valid is set, so the
// zeros in refused rows are fillers.
struct PicCase {
  const char *Text;
  // When set, the string is decoded a second time with the comma as decimal point, and the result
  // of that call is compared with Valid.
  bool Comma; // DECIMAL-POINT IS COMMA
  bool Valid;
  DataCategory Category;
  // Size counts S but not V: S9(5)V99 has size 1+5+2 = 8, 7 digits and scale 2. P counts in the
  // size but is no digit. Leading P's add to the scale, so PPP999 gives 3+3 = 6, and trailing ones
  // make it negative, so 999PPP gives -3. The total must fit an int as well: XX(2147483647) needs
  // 2147483648 positions and is refused.
  int Size, Digits, Scale;
  bool Signed;
};
} // namespace

// DC_NONE alone does not mean a refused string: "B" is valid with size 1 and still has no
// category.
TEST(ASTPicture, DecodingTable) {
  const PicCase cases[] = {
      {"S9(5)V99", false, true, DC_NUMERIC, 8, 7, 2, true},
      {"PPP999", false, true, DC_NUMERIC, 6, 3, 6, false},
      {"999PPP", false, true, DC_NUMERIC, 6, 3, -3, false},
      {"SPP99", false, true, DC_NUMERIC, 5, 2, 4, true},
      {"9P9", false, false, DC_NONE, 0, 0, 0, false},
      // Leading scaling positions may follow the sign and the assumed
      // decimal point; scaling positions alone make a numeric item.
      {"VPP99", false, true, DC_NUMERIC, 4, 2, 4, false},
      {"SVPP9", false, true, DC_NUMERIC, 4, 1, 3, true},
      {"P", false, true, DC_NUMERIC, 1, 0, 1, false},
      {"SP", false, true, DC_NUMERIC, 2, 0, 1, true},
      {"9VPP9", false, false, DC_NONE, 0, 0, 0, false},
      {"V99PP", false, false, DC_NONE, 0, 0, 0, false},
      {"X(3)BX", false, true, DC_ALPHANUMERIC_EDITED, 5, 0, 0, false},
      {"A(5)", false, true, DC_ALPHABETIC, 5, 0, 0, false},
      {"N(4)", false, true, DC_NATIONAL, 4, 0, 0, false},
      {"NNBNN", false, true, DC_NATIONAL_EDITED, 5, 0, 0, false},
      {"N(2)0N(2)", false, true, DC_NATIONAL_EDITED, 5, 0, 0, false},
      {"G(2)", false, true, DC_DBCS, 2, 0, 0, false},
      {"ZZ,ZZ9.99", false, true, DC_NUMERIC_EDITED, 9, 7, 2, false},
      {"ZZ.ZZ9,99", true, true, DC_NUMERIC_EDITED, 9, 7, 2, false},
      {"9,999.99", true, false, DC_NONE, 0, 0, 0, false},
      {"+++9.99", false, true, DC_NUMERIC_EDITED, 7, 5, 2, true},
      {"999.99+", false, true, DC_NUMERIC_EDITED, 7, 5, 2, true},
      {"9.9+", false, true, DC_NUMERIC_EDITED, 4, 2, 1, true},
      {"9,99+", true, true, DC_NUMERIC_EDITED, 5, 3, 2, true},
      // Under a decimal comma, floating symbols after it count as decimals
      // exactly as they do after a decimal period.
      {"+++.++", false, true, DC_NUMERIC_EDITED, 6, 4, 2, true},
      {"+++,++", true, true, DC_NUMERIC_EDITED, 6, 4, 2, true},
      {"$$$.$$", false, true, DC_NUMERIC_EDITED, 6, 4, 2, false},
      {"$$$,$$", true, true, DC_NUMERIC_EDITED, 6, 4, 2, false},
      {"$$$9.99", false, true, DC_NUMERIC_EDITED, 7, 5, 2, false},
      // A floating string split by insertion characters: every symbol but
      // the first is a digit position.
      {"+B+9", false, true, DC_NUMERIC_EDITED, 4, 2, 0, true},
      {"++B++.++", false, true, DC_NUMERIC_EDITED, 8, 5, 2, true},
      {"$,$$9.99", false, true, DC_NUMERIC_EDITED, 8, 5, 2, false},
      {"-,--9", false, true, DC_NUMERIC_EDITED, 5, 3, 0, true},
      {"$ZZ9", false, true, DC_NUMERIC_EDITED, 4, 3, 0, false},
      {"+9.9E+99", false, true, DC_EXTERNAL_FLOATING_POINT, 8, 4, 4, true},
      {"99CR", false, true, DC_NUMERIC_EDITED, 4, 2, 0, true},
      {"99DB", false, true, DC_NUMERIC_EDITED, 4, 2, 0, true},
      {"99CRX", false, false, DC_NONE, 0, 0, 0, false},
      {"99C", false, false, DC_NONE, 0, 0, 0, false},
      {"X(0)", false, false, DC_NONE, 0, 0, 0, false},
      {"X(3", false, false, DC_NONE, 0, 0, 0, false},
      {"(3)X", false, false, DC_NONE, 0, 0, 0, false},
      // A factor beyond an int is refused instead of expanded.
      {"X(99999999999)", false, false, DC_NONE, 0, 0, 0, false},
      {"XX(2147483647)", false, false, DC_NONE, 0, 0, 0, false},
      {"X(100000)", false, true, DC_ALPHANUMERIC, 100000, 0, 0, false},
      {"L99", false, true, DC_NUMERIC_EDITED, 3, 2, 0, false},
      {"99L", false, false, DC_NONE, 0, 0, 0, false},
      {"x(3)", false, true, DC_ALPHANUMERIC, 3, 0, 0, false},
      {"B", false, true, DC_NONE, 1, 0, 0, false},
      {"S9S", false, false, DC_NONE, 0, 0, 0, false},
      {"VV9", false, false, DC_NONE, 0, 0, 0, false},
      {"9(18)", false, true, DC_NUMERIC, 18, 18, 0, false},
      {"Z(3)", false, true, DC_NUMERIC_EDITED, 3, 3, 0, false},
  };
  for (const PicCase &c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Comma ? " (comma)" : ""));
    // Each row gets its own clause, so a decode under the comma rule cannot affect the rows after
    // it.
    ClausePicture *p = pic(c.Text);
    if (c.Comma) {
      // Decoding again must replace the earlier results, because the checks below read the same
      // clause.
      EXPECT_EQ(p->decodePicture(true), c.Valid);
    }
    EXPECT_EQ(p->getDataCategory(), c.Category);
    if (!c.Valid)
      continue;
    EXPECT_EQ(p->getSize(), c.Size);
    // Insertion characters take up size but are not digits: ZZ,ZZ9.99 has size 9 and 7 digits. In
    // +9.9E+99 the exponent digits count too, giving 2+2 = 4.
    EXPECT_EQ(p->getDigitNum(), c.Digits);
    EXPECT_EQ(p->getScale(), c.Scale);
    // The sign may come from S, +, -, CR or DB; a currency symbol or Z leaves the item unsigned.
    EXPECT_EQ(p->isSigned(), c.Signed);
  }
}

TEST(ASTPicture, RunsExpansionAndCurrency) {
  ClausePicture *p = pic("S9(5)V99");
  EXPECT_EQ(p->getExtendedPicture(), "S99999V99");
  // Four runs, since the V keeps the two groups of nines apart. A wrong count ends the test here,
  // before the runs are compared.
  ASSERT_EQ(p->getPictureElemListSize(), 4u);
  std::vector<std::pair<PictureType, int>> runs;
  for (auto it = p->getPictureElemListBegin(); it != p->getPictureElemListEnd();
       ++it)
    runs.push_back({(*it)->getPictureType(), (*it)->getPictureLength()});
  EXPECT_EQ(runs, (std::vector<std::pair<PictureType, int>>{
                      {PICTURE_S, 1}, {PICTURE_9, 5}, {PICTURE_V, 1},
                      {PICTURE_9, 2}}));

  EXPECT_EQ(pic("x(3)")->getExtendedPicture(), "XXX");
  // Neighbouring equal symbols join into one run whether or not they carry a factor: X and X(3)
  // give length 1+3 = 4.
  EXPECT_EQ(pic("XX(3)")->getPictureElemListSize(), 1u);
  EXPECT_EQ((*pic("XX(3)")->getPictureElemListBegin())->getPictureLength(), 4);
  EXPECT_EQ(pic("99CR")->getExtendedPicture(), "99CR");
  // An invalid string keeps no runs and its upper-cased text.
  ClausePicture *bad = pic("x(0)");
  EXPECT_EQ(bad->getPictureElemListSize(), 0u);
  EXPECT_EQ(bad->getExtendedPicture(), "X(0)");

  ClausePicture *front = pic("PPP999");
  EXPECT_TRUE(front->isPFront());
  // This is 1 for three leading P's, so it is not the number of scaling positions;
  // getScalingPositions gives that, with factors applied, as in 3 for 99P(3).
  EXPECT_EQ(front->getPSize(), 1);
  EXPECT_TRUE(pic("SPP99")->isPFront());
  EXPECT_TRUE(pic("VPP99")->isPFront());
  EXPECT_TRUE(pic("SVPP9")->isPFront());
  EXPECT_FALSE(pic("999PPP")->isPFront());
  // A clause built without a string must still answer, with false.
  EXPECT_FALSE(ClausePicture(loc(), nullptr).isPFront());
  EXPECT_EQ(pic("SPP99")->getScalingPositions(), 2);
  EXPECT_EQ(pic("99P(3)")->getScalingPositions(), 3);

  // A billion digits are decoded from one run.
  ClausePicture *huge = pic("9(999999999)");
  EXPECT_EQ(huge->getDigitNum(), 999999999);
  EXPECT_EQ(huge->getDataCategory(), DC_NUMERIC);
  EXPECT_TRUE(pic("S9(4)")->hasSymbol(PICTURE_S));
  EXPECT_FALSE(pic("9(4)")->hasSymbol(PICTURE_S));

  ClausePicture *other = pic("L99");
  // The leading L is taken as a currency symbol other than the dollar sign, which also makes the
  // item numeric edited.
  EXPECT_TRUE(other->isDiffCurrencySymbol());
  EXPECT_FALSE(pic("$$$9.99")->isDiffCurrencySymbol());
  // The literal is split because a hex escape takes in every hex digit that follows; written as
  // one piece, the two nines would become part of the escape.
  std::string pound = "\xA3" "99";
  EXPECT_FALSE(pic(pound)->isDiffCurrencySymbol());
  EXPECT_EQ(pic(pound)->getDataCategory(), DC_NUMERIC_EDITED);
  // C and D are told apart from other symbols with the help of the second letter, passed as the
  // last argument.
  EXPECT_EQ(PictureElem('C', 2, 'R').getPictureType(), PICTURE_CR);
  EXPECT_EQ(PictureElem('D', 2, 'B').getPictureType(), PICTURE_DB);
}
