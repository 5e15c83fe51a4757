// One table of PICTURE strings with what the parse-tree passes and the
// compiler AST each decode them to. The two follow different rules (the
// passes count S and V in the picture size, keep N as DBCS, accept X(0), and
// read a decimal-comma string after swapping period and comma), so a change
// to either shows here beside the other.
#include "AST/DescriptionData.h"
#include "SizeCalculator.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

namespace {

struct Decoded {
  bool Valid;
  int Category; // the shared DataCategory numbering
  int Size, Digits, Scale;
  bool Signed;
};

struct PictureRuleCase {
  const char *Picture;
  bool DecimalComma;
  Decoded Passes;
  Decoded AST;
};

const Decoded Invalid = {false, 0, 0, 0, 0, false};

const PictureRuleCase Cases[] = {
    {"S9(5)V99", false, {true, 3, 9, 7, 2, true}, {true, 3, 8, 7, 2, true}},
    {"PPP999", false, {true, 3, 6, 3, 6, false}, {true, 3, 6, 3, 6, false}},
    {"999PPP", false, {true, 3, 6, 3, -3, false}, {true, 3, 6, 3, -3, false}},
    {"SPP99", false, {true, 3, 5, 2, 4, true}, {true, 3, 5, 2, 4, true}},
    {"9P9", false, Invalid, Invalid},
    {"VPP99", false, {true, 3, 5, 2, 4, false}, {true, 3, 4, 2, 4, false}},
    {"SVPP9", false, {true, 3, 5, 1, 3, true}, {true, 3, 4, 1, 3, true}},
    {"P", false, {true, 3, 1, 0, 1, false}, {true, 3, 1, 0, 1, false}},
    {"A(5)", false, {true, 1, 5, 0, 0, false}, {true, 1, 5, 0, 0, false}},
    {"N(4)", false, {true, 8, 4, 0, 0, false}, {true, 6, 4, 0, 0, false}},
    {"NNBNN", false, {true, 7, 5, 0, 0, false}, {true, 7, 5, 0, 0, false}},
    {"G(2)", false, {true, 8, 2, 0, 0, false}, {true, 8, 2, 0, 0, false}},
    {"ZZ,ZZ9.99", false, {true, 5, 9, 7, 2, false}, {true, 5, 9, 7, 2, false}},
    {"+9.9E+99", false, {true, 9, 8, 4, 4, false}, {true, 9, 8, 4, 4, true}},
    {"99CR", false, {true, 5, 4, 2, 0, false}, {true, 5, 4, 2, 0, true}},
    {"99CRX", false, Invalid, Invalid},
    {"9,999.99", true, {true, 5, 8, 6, 5, false}, Invalid},
    {"X(0)", false, {true, 2, 1, 0, 0, false}, Invalid},
    {"X(3", false, Invalid, Invalid},
    {"X(99999999999)", false, Invalid, Invalid},
    {"B", false, {true, 0, 1, 0, 0, false}, {true, 0, 1, 0, 0, false}},
    // 1 is the bit symbol for the passes and a currency symbol for the AST;
    // the pound sign is a currency symbol for both.
    {"91", false, {true, 3, 2, 1, 0, false}, Invalid},
    {"1(3)", false, {true, 0, 3, 0, 0, false}, {true, 5, 3, 2, 0, false}},
    {"\xA3" "99", false, {true, 5, 3, 3, 0, false}, {true, 5, 3, 2, 0, false}},
};

Decoded decodeByPasses(const PictureRuleCase &c) {
  using namespace passtest;
  auto *item = new tarpan::ExDataDescription(entry(1, "A", c.Picture), nullptr,
                                             nullptr);
  tarpan::SizeCalculator sizes(false);
  if (c.DecimalComma)
    (new tarpan::ClauseDecimalPoint(loc(), word("DECIMAL-POINT"),
                                    word("COMMA"), nullptr))
        ->accept(sizes);
  testing::internal::CaptureStderr();
  sizes.decodePicture(item);
  testing::internal::GetCapturedStderr();
  if (sizes.isErrorOccured())
    return Invalid;
  return {true, item->getDataCategory(),
          static_cast<int>(item->getPictureSize()),
          static_cast<int>(item->getPictureDigit()),
          static_cast<int>(static_cast<int64_t>(item->getPictureNegativeScale())),
          item->getPictureSign()};
}

Decoded decodeByAST(const PictureRuleCase &c) {
  auto *loc = new qmcob::Node("t.cbl", 1, 8, 1, 20);
  auto *pic = new qmcob::ClausePicture(
      loc, new qmcob::Word(loc, c.Picture, c.Picture));
  if (!pic->decodePicture(c.DecimalComma))
    return Invalid;
  return {true, static_cast<int>(pic->getDataCategory()), pic->getSize(),
          pic->getDigitNum(),
          pic->getScale(), pic->isSigned()};
}

std::string text(const Decoded &d) {
  if (!d.Valid)
    return "invalid";
  return "category " + std::to_string(d.Category) + " size " +
         std::to_string(d.Size) + " digits " + std::to_string(d.Digits) +
         " scale " + std::to_string(d.Scale) +
         (d.Signed ? " signed" : " unsigned");
}

TEST(PictureRules, PassesAndASTDecodeEachAfterTheirOwnRules) {
  for (const PictureRuleCase &c : Cases) {
    SCOPED_TRACE(std::string(c.Picture) + (c.DecimalComma ? " comma" : ""));
    EXPECT_EQ(text(decodeByPasses(c)), text(c.Passes));
    EXPECT_EQ(text(decodeByAST(c)), text(c.AST));
  }
}

// Symbol orders that both decoders accept or refuse alike, the period being
// the decimal point.
struct OrderCase {
  const char *Picture;
  bool Accepted;
};

const OrderCase Orders[] = {
    // Accepted.
    {"XB", true}, {"BX", true}, {"X0", true}, {"0X", true}, {"A9X", true},
    {"Z9", true}, {"*9", true}, {"$Z", true}, {"ZZ.Z", true}, {"9V9", true},
    {"9.9", true}, {"9,9", true}, {",9", true}, {"P9", true}, {"9P", true},
    {"SP9", true}, {"VP9", true}, {"SVP9", true}, {"S9", true}, {"+9", true}, {"9+", true}, {"$9", true},
    {"L9", true}, {"9CR", true}, {"9DB", true}, {"E9", true}, {"NB", true},
    {"BG", true},
    // S only first, and once.
    {"AS", false}, {"9S", false}, {"+S", false}, {"SS9", false},
    // A run refused after a symbol met earlier.
    {"SA", false}, {",A", false}, {"ZX", false}, {"9Z", false}, {"9*", false},
    {"Z$", false}, {"9$", false}, {"9L", false}, {"GX", false}, {"XG", false},
    {"0G", false}, {"N9", false}, {"9N", false}, {"S+9", false},
    {"+CR", false}, {"BE9", false}, {"XP", false}, {"9VP", false},
    {"9VP9", false},
    {"P.9", false}, {"V.", false}, {".V", false}, {"9.9.", false},
    // E, V and the period stand alone.
    {"9EE9", false}, {"9VV9", false}, {"9..9", false},
    // CR and DB end the string.
    {"9CR9", false}, {"9DBX", false},
};

TEST(PictureRules, SymbolOrdersAcceptedAndRefusedAlike) {
  for (const OrderCase &o : Orders) {
    SCOPED_TRACE(o.Picture);
    PictureRuleCase c{o.Picture, false, Invalid, Invalid};
    EXPECT_EQ(decodeByPasses(c).Valid, o.Accepted);
    EXPECT_EQ(decodeByAST(c).Valid, o.Accepted);
  }
}

} // namespace
