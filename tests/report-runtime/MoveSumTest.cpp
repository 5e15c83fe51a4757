// Moves into printable items, SUM totals and COUNT counters.
#include "ChildProcess.h"
#include "Recorder.h"
#include "ReportBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// The conversion takes a non-const descriptor, so it gets a copy and the caller's stays as it was.
// The copy is shallow: both describe the same digits in storage.
int64_t zonedValue(const qmcob_operand *op) {
  qmcob_operand copy = *op;
  return qmcob_get_int_from_zoned(&copy, 0);
}

// Storage bytes of a source given by address.
struct Source {
  // len is the length the descriptor states and need not equal bytes.size(): floating-point
  // sources given by address state 0 and still carry their four, eight or nine bytes. The tables
  // fill these members by position, so their order must not change.
  int category, digits, scale, isSigned, len, srcType;
  std::string bytes;
};

// picture and bwz do not go into the descriptor makeTarget builds. The move functions take both as
// arguments of their own, so a case has to hand them over itself.
struct Target {
  int category, digits, scale, isSigned, len;
  const char *picture;
  int bwz;
};

// The bytes go in by memcpy with their counted size, because packed and binary sources contain
// zero bytes at which a C string would end. For the same reason the tables build such strings with
// an explicit length.
qmcob_operand *makeSource(ReportBlock &r, const Source &s) {
  char *data = r.area(s.bytes.size(), "");
  std::memcpy(data, s.bytes.data(), s.bytes.size());
  return r.op(s.category, STRING, s.len, s.digits, s.scale, s.isSigned, data);
}

// The item starts out full of '#', so a position the move fails to write shows up in the compared
// text.
qmcob_operand *makeTarget(ReportBlock &r, const Target &t) {
  return r.op(t.category, STRING, t.len, t.digits, t.scale, t.isSigned,
              r.area(t.len, std::string(t.len, '#')));
}

// Five signed digits hold the values the cases below move into it, up to 40000, which is more than
// the four digits of its COMP-5 source's picture.
const Target kS5 = {DC_NUMERIC, 5, 0, 1, 5, nullptr, 0};

// The same kind of receiver is filled from packed, zoned and binary storage. The descriptor says
// DC_NUMERIC for each of them, so only the usage passed as the last argument tells the move how to
// read the bytes.
TEST(ReportMoveTest, ByAddressIntoNumericItems) {
  struct Case {
    const char *what;
    Source src;
    Target tgt;
    int64_t want;
  };
  // In the zoned case a negative number carries its sign in the last digit: '4' + 0x40 ends the 19
  // bytes of -1234. The two binary cases differ in byte order: COMP has its high byte first, so FF
  // FE is -2, while COMP-5 has its low byte first here, so 40 9C is 0x9C40, or 40000.
  const Case cases[] = {
      {"S9(5) COMP-3 -12345",
       {DC_NUMERIC, 5, 0, 1, 3, USAGE_COMP3, std::string("\x12\x34\x5D", 3)},
       kS5, -12345},
      {"S9(11) COMP-3 3000000000",
       {DC_NUMERIC, 11, 0, 1, 6, USAGE_COMP3,
        std::string("\x03\x00\x00\x00\x00\x0C", 6)},
       {DC_NUMERIC, 11, 0, 1, 11, nullptr, 0}, 3000000000LL},
      {"19-digit zoned -1234",
       {DC_NUMERIC, 19, 0, 1, 19, USAGE_DISPLAY,
        std::string("000000000000000123") + char('4' + 0x40)},
       kS5, -1234},
      {"S9(4) COMP -2 big-endian",
       {DC_NUMERIC, 4, 0, 1, 2, USAGE_COMP, std::string("\xFF\xFE", 2)},
       kS5, -2},
      {"9(4) COMP-5 40000 machine order",
       {DC_NUMERIC, 4, 0, 0, 2, USAGE_COMP5, std::string("\x40\x9C", 2)},
       kS5, 40000},
      {"9(3)V99 zoned 123.45 into 9(5) truncates",
       {DC_NUMERIC, 5, 2, 0, 5, USAGE_DISPLAY, "12345"}, kS5, 123},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    qmcob_operand *src = makeSource(r, c.src);
    qmcob_operand *tgt = makeTarget(r, c.tgt);
    // Neither item is edited, so both picture arguments are null; the 0 after them leaves BLANK
    // WHEN ZERO off.
    qmcob_report_assign_src_addr_to_target(src, tgt, nullptr, nullptr, 0,
                                           c.src.srcType);
    EXPECT_EQ(zonedValue(tgt), c.want) << c.what;
    // The move may need another length while it decodes, such as 5 digits for 3 packed bytes, but
    // the descriptor belongs to the caller and has to come back with the length it had.
    EXPECT_EQ(src->str_len, c.src.len) << c.what << ": source descriptor kept";
  }
}

TEST(ReportMoveTest, MovesIntoTextAndEditedItems) {
  struct Case {
    const char *what;
    // The cases go through different entry points, so each brings its own call. It receives the
    // target already built and has only to fill it.
    std::function<void(ReportBlock &, qmcob_operand *)> move;
    Target tgt;
    const char *want;
  };
  const Case cases[] = {
      {"by address 9(5) 42 into X(5)",
       [](ReportBlock &r, qmcob_operand *t) {
         // The character item gets the digits as they are stored, so the leading zeros of 00042
         // stay.
         qmcob_report_assign_src_addr_to_target(
             makeSource(r, {DC_NUMERIC, 5, 0, 0, 5, USAGE_DISPLAY, "00042"}),
             t, nullptr, nullptr, 0, USAGE_DISPLAY);
       },
       {DC_ALPHANUMERIC, 0, 0, 0, 5, nullptr, 0}, "00042"},
      {"BLANK WHEN ZERO with a zero source by address",
       [](ReportBlock &r, qmcob_operand *t) {
         // The 1 switches BLANK WHEN ZERO on. Without it the zero source would leave "000" in the
         // item instead of three spaces.
         qmcob_report_assign_src_addr_to_target(
             makeSource(r, {DC_NUMERIC, 3, 0, 0, 3, USAGE_DISPLAY, "000"}), t,
             nullptr, nullptr, 1, USAGE_DISPLAY);
       },
       {DC_NUMERIC, 3, 0, 0, 3, nullptr, 1}, "   "},
      {"integer -7 into X(4)",
       [](ReportBlock &, qmcob_operand *t) {
         // An integer has no stored digits to copy. It is written as text with a leading minus and
         // no leading zeros, then padded with spaces on the right: "-7" becomes "-7  ".
         qmcob_report_assign_binary_to_target(-7, t, nullptr, 0, 0);
       },
       {DC_ALPHANUMERIC, 0, 0, 0, 4, nullptr, 0}, "-7  "},
      {"numeric-edited 1,234.50 into an edited item without decimals",
       [](ReportBlock &r, qmcob_operand *t) {
         // The source is a text of 8 characters that stands for 6 digits with 2 decimals, so
         // digits and length differ. The move has to take the value 1234.50 out of it, and the
         // receiver without decimals keeps 1234.
         qmcob_operand *s = makeSource(
             r, {DC_NUMERIC_EDITED, 6, 2, 0, 8, USAGE_DISPLAY, "1,234.50"});
         // The target's picture comes first and the source's second; swapping them would edit the
         // value by the wrong one.
         qmcob_report_assign_src_to_target(s, t, r.str("9999"),
                                           r.str("9,999.99"), 0,
                                           USAGE_DISPLAY);
       },
       {DC_NUMERIC_EDITED, 4, 0, 0, 4, "9999", 0}, "1234"},
      {"decimal total 12345.67 into ZZ,ZZ9.99",
       [](ReportBlock &r, qmcob_operand *t) {
         decNumber dn;
         decContext ctx;
         // decContextDefault turns error traps on for this kind of context. Clearing them makes a
         // decimal error set a status bit instead of raising a signal, and digits is then raised
         // to the full size of a decNumber.
         decContextDefault(&ctx, DEC_INIT_BASE);
         ctx.traps = 0;
         ctx.digits = DECNUMDIGITS;
         // The total is a whole number counted in the target's smallest unit. With the target's
         // scale of 2, 1234567 stands for 12345.67.
         decNumberFromString(&dn, "1234567", &ctx);
         qmcob_report_assign_decnumber_to_target(&dn, t, r.str("ZZ,ZZ9.99"),
                                                 0);
       },
       {DC_NUMERIC_EDITED, 7, 2, 0, 9, "ZZ,ZZ9.99", 0}, "12,345.67"},
      {"by address 9(3) into ZZ9",
       [](ReportBlock &r, qmcob_operand *t) {
         // ZZ9 suppresses the two leading zeros of 007 and always shows the last digit, hence two
         // spaces and a 7.
         qmcob_report_assign_src_addr_to_target(
             makeSource(r, {DC_NUMERIC, 3, 0, 0, 3, USAGE_DISPLAY, "007"}), t,
             r.str("ZZ9"), nullptr, 0, USAGE_DISPLAY);
       },
       {DC_NUMERIC_EDITED, 3, 0, 0, 3, "ZZ9", 0}, "  7"},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    qmcob_operand *tgt = makeTarget(r, c.tgt);
    c.move(r, tgt);
    EXPECT_EQ(r.text(tgt), c.want) << c.what;
  }
}

// A source carried by value, as the generated program describes it.
qmcob_operand *valueOp(ReportBlock &r, int category, int storage, int digits,
                       int scale, int64_t v) {
  // The operand has no storage address and length 0; the number itself is put into the descriptor
  // afterwards. v is unscaled, so 250 with scale 2 means 2.50.
  qmcob_operand *o = r.op(category, storage, 0, digits, scale, 1, nullptr);
  // The cast to unsigned keeps the bit pattern of a negative value, so -123 reads back as -123
  // when the runtime treats the item as signed.
  o->data.i64 = static_cast<uint64_t>(v);
  return o;
}

// Digits and scale are 0 because a double carries its own magnitude. The category decides whether
// it counts as an internal or an external floating-point value.
qmcob_operand *doubleOp(ReportBlock &r, int category, double d) {
  qmcob_operand *o = r.op(category, DOUBLE, 0, 0, 0, 1, nullptr);
  o->data.d = d;
  return o;
}

// A signed item without SIGN clause holds a negative value as MOVE stores
// it, the sign overpunched on its last digit, whichever entry fills it.
TEST(ReportMoveTest, SignedItemsTakeTheSignOnTheirLastDigit) {
  // The results are compared as text, since a numeric comparison would not show which byte holds
  // the sign. The negative form of a digit is its character plus 0x40: '3' becomes 's', '5'
  // becomes 'u', '7' becomes 'w' and '0' becomes 'p'.
  struct Case {
    const char *what;
    std::function<void(ReportBlock &, qmcob_operand *)> move;
    const char *want;
  };
  const Case cases[] = {
      {"by value -123",
       [](ReportBlock &r, qmcob_operand *t) {
         qmcob_report_assign_src_to_target(
             valueOp(r, DC_NUMERIC, INT64, 3, 0, -123), t, nullptr, nullptr,
             0, USAGE_DISPLAY);
       },
       "12s"},
      {"by address S9(3) -45",
       [](ReportBlock &r, qmcob_operand *t) {
         qmcob_report_assign_src_addr_to_target(
             makeSource(r, {DC_NUMERIC, 3, 0, 1, 3, USAGE_DISPLAY,
                            std::string("04") + char('5' + 0x40)}),
             t, nullptr, nullptr, 0, USAGE_DISPLAY);
       },
       "04u"},
      {"integer -7",
       [](ReportBlock &, qmcob_operand *t) {
         qmcob_report_assign_binary_to_target(-7, t, nullptr, 0, 0);
       },
       "00w"},
      {"decimal total -20",
       [](ReportBlock &, qmcob_operand *t) {
         decNumber dn;
         decContext ctx;
         decContextDefault(&ctx, DEC_INIT_BASE);
         ctx.traps = 0;
         ctx.digits = DECNUMDIGITS;
         decNumberFromString(&dn, "-20", &ctx);
         // The scale of the target is 0, so here -20 is the value itself: "02" and then 'p' for a
         // negative zero digit.
         qmcob_report_assign_decnumber_to_target(&dn, t, nullptr, 0);
       },
       "02p"},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    // The same signed three-digit item serves the four entries, so a difference in the result can
    // only come from the entry used.
    qmcob_operand *t = makeTarget(r, {DC_NUMERIC, 3, 0, 1, 3, nullptr, 0});
    c.move(r, t);
    EXPECT_EQ(r.text(t), c.want) << c.what;
  }
}

// Storage of a COMP-1 or COMP-2 item given by address.
template <typename F> Source floatSource(F v, int srcType) {
  // The stated length is 0, which leaves srcType to tell the size. The type of v and srcType must
  // therefore agree: 1.5f gives the four bytes of COMP-1, whereas 1.5 would store eight.
  return {DC_INTERNAL_FLOATING_POINT, 0, 0, 1, 0, srcType,
          std::string(reinterpret_cast<const char *>(&v), sizeof v)};
}

// An external floating-point item takes what MOVE stores into it, whatever
// the form of the source: a floating-point value as it is, a number as
// the double nearest to its value, a text by the number it begins with.
TEST(ReportMoveTest, ExternalFloatingPointItemsAreFilledAsMoveFillsThem) {
  struct Case {
    const char *what;
    std::function<void(ReportBlock &, qmcob_operand *, char *)> move;
    const char *picture;
    const char *want;
  };
  // byValue and byAddress return the function a case keeps and runs later, after the helper has
  // returned. They capture by copy for that reason; a captured reference to their parameters would
  // dangle.
  auto byValue = [](std::function<qmcob_operand *(ReportBlock &)> src,
                    const char *srcPicture = nullptr) {
    return [=](ReportBlock &r, qmcob_operand *t, char *pic) {
      // USAGE_DISPLAY is passed even for a double. The form of a source by value has to come from
      // the descriptor's category and storage class.
      qmcob_report_assign_src_to_target(
          src(r), t, pic, srcPicture ? r.str(srcPicture) : nullptr, 0,
          USAGE_DISPLAY);
    };
  };
  auto byAddress = [](Source src, const char *srcPicture = nullptr) {
    return [=](ReportBlock &r, qmcob_operand *t, char *pic) {
      qmcob_report_assign_src_addr_to_target(
          makeSource(r, src), t, pic, srcPicture ? r.str(srcPicture) : nullptr,
          0, src.srcType);
    };
  };
  const char *E = "-9.99E+99";
  // The picture -9.99E+99 leaves room for three significant digits, so -123.4 prints as -1.23E+02,
  // and its '-' shows a space for a positive value. In +99V9E-99 the V only marks the decimal
  // point: 1.5 is held as 15.0 times ten to the -1 and prints as +150E-01.
  const Case cases[] = {
      {"COMP-2 2.0", byValue([](ReportBlock &r) {
         return doubleOp(r, DC_INTERNAL_FLOATING_POINT, 2.0);
       }),
       E, " 2.00E+00"},
      {"9V99 2.50", byValue([](ReportBlock &r) {
         return valueOp(r, DC_NUMERIC, INT64, 3, 2, 250);
       }),
       E, " 2.50E+00"},
      {"S9(3)V9 -123.4", byValue([](ReportBlock &r) {
         return valueOp(r, DC_NUMERIC, INT64, 4, 1, -1234);
       }),
       E, "-1.23E+02"},
      {"external floating point 1250 by value", byValue([](ReportBlock &r) {
         return doubleOp(r, DC_EXTERNAL_FLOATING_POINT, 1250.0);
       }),
       E, " 1.25E+03"},
      {"text 1250", byValue([](ReportBlock &r) { return r.alnum(4, "1250"); }),
       E, " 1.25E+03"},
      {"numeric-edited 12.50-", byValue([](ReportBlock &r) {
         // The operand starts as plain text and is then relabelled as an edited number with 5
         // digits and 2 decimals. Left as text, it would test the same path as the case before it.
         qmcob_operand *o = r.alnum(7, " 12.50-");
         o->data_category = DC_NUMERIC_EDITED;
         o->digit_num = 5;
         o->scale = 2;
         return o;
       }, "ZZ9.99-"),
       E, "-1.25E+01"},
      {"COMP-1 1.5 by address", byAddress(floatSource(1.5f, USAGE_COMP1)), E,
       " 1.50E+00"},
      {"external floating point by address",
       byAddress({DC_EXTERNAL_FLOATING_POINT, 0, 0, 1, 0, USAGE_DISPLAY,
                  "-1.25E+03"},
                 "-9.99E+99"),
       E, "-1.25E+03"},
      {"S9(5) COMP-3 -123 by address",
       byAddress({DC_NUMERIC, 5, 0, 1, 3, USAGE_COMP3,
                  std::string("\x00\x12\x3D", 3)}),
       E, "-1.23E+02"},
      {"9(5) 42 by address",
       byAddress({DC_NUMERIC, 5, 0, 0, 5, USAGE_DISPLAY, "00042"}), E,
       " 4.20E+01"},
      {"LINE-COUNTER 7",
       [](ReportBlock &, qmcob_operand *t, char *pic) {
         qmcob_report_assign_binary_to_target(7, t, pic, 0, 0);
       },
       E, " 7.00E+00"},
      {"COMP-2 1.5 into +99V9E-99", byValue([](ReportBlock &r) {
         return doubleOp(r, DC_INTERNAL_FLOATING_POINT, 1.5);
       }),
       "+99V9E-99", "+150E-01"},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    // One character a picture symbol but V.
    std::string pic = c.picture;
    // The comparison yields 1 when the picture has a V and 0 otherwise. -9.99E+99 gives 9
    // positions and +99V9E-99 gives 8, which is the length of "+150E-01".
    int len =
        static_cast<int>(pic.size() - (pic.find('V') != std::string::npos));
    qmcob_operand *t = r.op(DC_EXTERNAL_FLOATING_POINT, STRING, len, 0, 0, 1,
                            r.area(len, std::string(len, '#')));
    c.move(r, t, r.str(c.picture));
    EXPECT_EQ(r.text(t), c.want) << c.what;
  }
}

// The sources MOVE takes into these receivers reach them in both forms of
// a source, as MOVE gives them: a numeric-edited source as the characters
// it shows into a character item and as its value into a numeric one, a
// group as its bytes, a national source as its bytes into a character item
// and as the text it holds into a numeric one, a floating-point item given
// by address as its value.
TEST(ReportMoveTest, SourcesReachEveryItemMoveFills) {
  struct Case {
    const char *what;
    std::function<qmcob_operand *(ReportBlock &)> src;
    const char *srcPicture;
    // srcType has to fit what src builds. For the group it is the only mark that tells it from an
    // ordinary character item.
    int srcType, byAddress;
    Target tgt;
    const char *want;
  };
  auto edited = [](ReportBlock &r) {
    qmcob_operand *o = r.alnum(7, " 12.50-");
    o->data_category = DC_NUMERIC_EDITED;
    o->digit_num = 5;
    o->scale = 2;
    return o;
  };
  // By address the edited item's descriptor gives no length.
  auto editedItem = [=](ReportBlock &r) {
    qmcob_operand *o = edited(r);
    // With length 0 the move must get the 7 characters from the source picture ZZ9.99-. The
    // results by address are the same as those by value.
    o->str_len = 0;
    return o;
  };
  auto group = [](ReportBlock &r) { return r.alnum(5, "GRP07"); };
  auto national = [](ReportBlock &r) {
    qmcob_operand *text = r.alnum(3, "123");
    // Three characters take two bytes each in national form. The runtime's own conversion fills
    // them, so the test need not spell out their encoding.
    char *bytes = r.area(6);
    qmcob_conv_to_national(text, bytes);
    return r.op(DC_NATIONAL, STRING, 6, 0, 0, 0, bytes);
  };
  auto comp2 = [](ReportBlock &r) {
    double v = -2.25;
    char *bytes = r.area(sizeof v);
    std::memcpy(bytes, &v, sizeof v);
    // The length stays 0 as for other floating-point items given by address; USAGE_COMP2 in the
    // table tells the move to read eight bytes.
    return r.op(DC_INTERNAL_FLOATING_POINT, STRING, 0, 0, 0, 1, bytes);
  };
  auto efp = [](ReportBlock &r) {
    return r.op(DC_EXTERNAL_FLOATING_POINT, STRING, 0, 0, 0, 1,
                r.area(9, " 1.25E+03"));
  };
  // x5e has five character positions and one inserted slash, which makes its length 6. ne shows at
  // most three digits before the point, so larger values lose their high-order digits.
  const Target x8 = {DC_ALPHANUMERIC, 0, 0, 0, 8, nullptr, 0};
  const Target x5e = {DC_ALPHANUMERIC_EDITED, 0, 0, 0, 6, "XX/XXX", 0};
  const Target n6 = {DC_NUMERIC, 6, 0, 0, 6, nullptr, 0};
  const Target ne = {DC_NUMERIC_EDITED, 5, 2, 1, 7, "ZZ9.99-", 0};
  // " 12.50-" into XX/XXX fills five positions with " 12.5" and puts the slash after the second: "
  // 1/2.5". Into 9(6) the same source gives its value without decimals and sign, 000012. The
  // floating-point 1250 into ZZ9.99- keeps 250.00, because the thousands digit has no position.
  const Case cases[] = {
      {"edited into X(8)", edited, "ZZ9.99-", USAGE_DISPLAY, 0, x8,
       " 12.50- "},
      {"edited into XX/XXX", edited, "ZZ9.99-", USAGE_DISPLAY, 0, x5e,
       " 1/2.5"},
      {"edited into XX/XXX by address", editedItem, "ZZ9.99-", USAGE_DISPLAY,
       1, x5e, " 1/2.5"},
      {"edited into X(8) by address", editedItem, "ZZ9.99-", USAGE_DISPLAY, 1,
       x8, " 12.50- "},
      {"edited into 9(6)", edited, "ZZ9.99-", USAGE_DISPLAY, 0, n6, "000012"},
      {"group into 9(6)", group, nullptr, QMCOB_RPT_SRC_GROUP, 0, n6,
       "GRP07 "},
      {"group into ZZ9.99- by address", group, nullptr, QMCOB_RPT_SRC_GROUP, 1,
       ne, "GRP07  "},
      {"national into 9(6)", national, nullptr, USAGE_NATIONAL, 0, n6,
       "000123"},
      {"national into ZZ9.99- by address", national, nullptr, USAGE_NATIONAL,
       1, ne, "123.00 "},
      {"COMP-2 -2.25 into ZZ9.99- by address", comp2, nullptr, USAGE_COMP2, 1,
       ne, "  2.25-"},
      {"COMP-2 -2.25 into 9(6) by address, rounded", comp2, nullptr,
       USAGE_COMP2, 1, n6, "000002"},
      {"external floating point into 9(6) by address", efp, "-9.99E+99",
       USAGE_DISPLAY, 1, n6, "001250"},
      {"external floating point into ZZ9.99- by address", efp, "-9.99E+99",
       USAGE_DISPLAY, 1, ne, "250.00 "},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    qmcob_operand *t = makeTarget(r, c.tgt);
    char *pic = c.tgt.picture ? r.str(c.tgt.picture) : nullptr;
    char *srcPic = c.srcPicture ? r.str(c.srcPicture) : nullptr;
    // The two entries take the same arguments in the same order, so one table can drive both.
    if (c.byAddress)
      qmcob_report_assign_src_addr_to_target(c.src(r), t, pic, srcPic, 0,
                                             c.srcType);
    else
      qmcob_report_assign_src_to_target(c.src(r), t, pic, srcPic, 0,
                                        c.srcType);
    EXPECT_EQ(r.text(t), c.want) << c.what;
  }
}

TEST(ReportMoveTest, UnsupportedCombinationsStop) {
  struct Case {
    int target, via; // via 0 by value, 1 by address, 2 decimal total
    const char *text;
  };
  // The message names the kind of target and not the source. An alphabetic target shares the
  // alphanumeric message, and both text targets of a decimal total share one.
  const Case cases[] = {
      {DC_NUMERIC, 0, "0 && \"not yet other to numeric\""},
      {DC_NUMERIC_EDITED, 0, "0 && \"not yet other to numeric edited\""},
      {DC_ALPHANUMERIC_EDITED, 0,
       "0 && \"not yet other to alpha numeric edited\""},
      {DC_ALPHANUMERIC, 0, "0 && \"not yet other to alpha numeric\""},
      {DC_ALPHABETIC, 0, "0 && \"not yet other to alpha numeric\""},
      {DC_ALPHANUMERIC_EDITED, 1,
       "0 && \"not yet other to alpha numeric edited\""},
      {DC_ALPHANUMERIC, 2, "0 && \"not yet decnumber to target\""},
      {DC_ALPHANUMERIC_EDITED, 2, "0 && \"not yet decnumber to target\""},
  };
  for (const Case &c : cases) {
    // The stop ends the process, so each combination runs in a child and the test goes on with the
    // next one.
    ChildResult res = runInChild([&] {
      ReportBlock r;
      // A pointer operand is a source none of these targets takes. Its data is null, so the move
      // has to refuse it by its category without reading through it.
      qmcob_operand *ptr = r.op(DC_POINTER, POINTER, 8, 0, 0, 0, nullptr);
      qmcob_operand *t = r.op(c.target, STRING, 4, 4, 0, 0, r.area(4, "    "));
      // No newline or flush follows, so the text may still sit in the output buffer when the stop
      // comes. Finding it in res.out means the stop let buffered output through.
      std::printf("before the stop");
      if (c.via == 0) {
        qmcob_report_assign_src_to_target(ptr, t, r.str("XXXX"), nullptr, 0,
                                          USAGE_POINTER);
      } else if (c.via == 1) {
        qmcob_report_assign_src_addr_to_target(ptr, t, r.str("XXXX"), nullptr,
                                               0, USAGE_POINTER);
      } else {
        decNumber dn;
        // Zero will do as the total, since the target's category alone is what has to stop the
        // move.
        decNumberZero(&dn);
        qmcob_report_assign_decnumber_to_target(&dn, t, r.str("XXXX"), 0);
      }
    });
    EXPECT_TRUE(res.exitedNormally && res.exitCode == 255) << c.text;
    EXPECT_NE(res.err.find(c.text), std::string::npos) << res.err;
    // What the run wrote stays on standard output; the stop's line goes
    // to standard error.
    EXPECT_EQ(res.out, "before the stop");
    // rfind with position 0 can match only at the start, so this checks that the message opens the
    // error output.
    EXPECT_EQ(res.err.rfind("[QMCOB ERROR :: The report writer cannot go on "
                            "with the report : ",
                            0),
              0u)
        << res.err;
  }
}

// Sums: counter and item are the same PIC 9(n)V9(q) item unless noted.
TEST(ReportSumTest, SumTable) {
  struct Case {
    const char *what;
    // Digits and scale describe the counter. It starts at zero, so the text wanted is the addend
    // itself, aligned to the counter's scale.
    int counterDigits, counterScale;
    std::function<void(ReportBlock &, qmcob_operand *)> add;
    std::string want;
  };
  auto byValue = [](int64_t v, int scale, int storage = INT64,
                    int isSigned = 1, int comp5 = 0) {
    return [=](ReportBlock &r, qmcob_operand *t) {
      qmcob_operand *s = r.op(DC_NUMERIC, storage, 8, 9, scale, isSigned, nullptr);
      s->is_comp5 = comp5;
      // The value must go into the member that matches the storage class. 40000 does not fit a
      // signed 16-bit number and would read back as -25536, so that case is marked unsigned and
      // COMP-5.
      switch (storage) {
      case INT16:
        s->data.i16 = static_cast<uint16_t>(v);
        break;
      default:
        s->data.i64 = static_cast<uint64_t>(v);
      }
      qmcob_emit_sum_clause(s, t, nullptr, 0, nullptr, USAGE_DISPLAY);
    };
  };
  auto byAddress = [](Source src) {
    return [=](ReportBlock &r, qmcob_operand *t) {
      // The final 0 means that the source itself is added. A number above 0 there picks a recorded
      // total instead, as the rolling-forward test shows.
      qmcob_emit_addr_sum_clause(makeSource(r, src), t, nullptr, nullptr, 0,
                                 nullptr, src.srcType, 0);
    };
  };
  const Source zoned12345 = {DC_NUMERIC, 5, 2, 0, 5, USAGE_DISPLAY, "12345"};
  // The addend is brought to the counter's scale before it is added. 123.45 becomes 12345 at scale
  // 2, loses its decimals at scale 0 to give 123, and gains two zeros at scale 4 to give 1234500.
  const Case cases[] = {
      {"value 123.45 into 2 decimals", 7, 2, byValue(12345, 2), "0012345"},
      {"value 123.45 into 0 decimals", 7, 0, byValue(12345, 2), "0000123"},
      {"value 123.45 into 4 decimals", 9, 4, byValue(12345, 2), "001234500"},
      {"address 123.45 into 2 decimals", 7, 2, byAddress(zoned12345),
       "0012345"},
      {"address 123.45 into 0 decimals", 7, 0, byAddress(zoned12345),
       "0000123"},
      {"address 123.45 into 4 decimals", 9, 4, byAddress(zoned12345),
       "001234500"},
      {"packed 3000000000", 12, 0,
       byAddress({DC_NUMERIC, 11, 0, 1, 6, USAGE_COMP3,
                  std::string("\x03\x00\x00\x00\x00\x0C", 6)}),
       "003000000000"},
      {"unsigned COMP-5 9(4) 40000 by value", 6, 0,
       byValue(40000, 0, INT16, 0, 1), "040000"},
      {"S9(4) COMP 256 by address", 6, 0,
       byAddress({DC_NUMERIC, 4, 0, 1, 2, USAGE_COMP, std::string("\x01\x00", 2)}),
       "000256"},
  };
  for (const Case &c : cases) {
    ReportBlock r;
    qmcob_operand *t = r.zoned(c.counterDigits, c.counterScale, 0);
    c.add(r, t);
    EXPECT_EQ(r.text(t), c.want) << c.what;
  }
}

TEST(ReportSumTest, TwentyDigitCounterGoesThroughTheDecimalRoute) {
  ReportBlock r;
  // The total of 10000000000000000000 is beyond the largest signed 64-bit integer, about 9.22
  // times ten to the 18, so integer arithmetic of that width could not hold it. The carry also
  // runs through 19 nines.
  qmcob_operand *t = r.zoned(20, 0, 0, "09999999999999999999");
  qmcob_operand *s = r.binary(1);
  qmcob_emit_sum_clause(s, t, nullptr, 0, nullptr, USAGE_DISPLAY);
  EXPECT_EQ(r.text(t), "10000000000000000000");
  // A SUM backup receives the same total as the item.
  qmcob_operand *item = r.zoned(5, 0, 0, "00010");
  qmcob_operand *backup = r.zoned(5, 0, 1, "00010");
  // Item and backup both start at 10 and are passed in one call, so each must end at 15; adding to
  // the item alone would leave the backup at 10.
  qmcob_emit_sum_clause(r.binary(5), item, r.str("99999"), 0, backup,
                        USAGE_DISPLAY);
  EXPECT_EQ(r.text(item), "00015");
  EXPECT_EQ(zonedValue(backup), 15);
}

TEST(ReportSumTest, RollingForwardTakesTheRecordedTotal) {
  ReportBlock r;
  // Two printed totals recorded: node 1 holds 0, node 2 holds 150.
  qmcob_set_report_data_sum_value(r.zoned(5, 0, 0, "00000"), nullptr, 0,
                                  nullptr, USAGE_DISPLAY);
  // Nodes count from 1 in the order of recording, so this call has to come second for its 150 to
  // be node 2. The list is kept by the runtime and not by r.
  qmcob_set_report_data_sum_value(r.zoned(5, 0, 0, "00150"), nullptr, 0,
                                  nullptr, USAGE_DISPLAY);
  qmcob_operand *src = r.zoned(5, 0, 0, "00007");
  qmcob_operand *t = r.zoned(5, 0, 0, "00000");
  // Node 2 is asked for, so its 150 goes into the total and the 7 in src is ignored.
  qmcob_emit_addr_sum_clause(src, t, nullptr, nullptr, 0, nullptr,
                             USAGE_DISPLAY, 2);
  EXPECT_EQ(r.text(t), "00150");
  // With 0 the source counts again: 150 + 7 = 157.
  qmcob_emit_addr_sum_clause(src, t, nullptr, nullptr, 0, nullptr,
                             USAGE_DISPLAY, 0);
  EXPECT_EQ(r.text(t), "00157");
  // A statement frees the list.
  ReportBlock idle;
  // The statement runs on another, idle report and still clears the list, which also leaves
  // nothing recorded for tests that run later.
  qmcob_vextrh(REPORT_TERMINATE, &idle.rcd, nullptr);
  // Node 2 no longer exists, so the sum falls back to the source and adds 7: 157 becomes 164,
  // where a list still in place would have given 307.
  qmcob_emit_addr_sum_clause(src, t, nullptr, nullptr, 0, nullptr,
                             USAGE_DISPLAY, 2);
  EXPECT_EQ(r.text(t), "00164");
}

TEST(ReportSumTest, CountCounters) {
  ReportBlock r;
  qmcob_operand *small = r.zoned(3, 0, 0, "041");
  count_report_entry(small);
  EXPECT_EQ(r.text(small), "042");
  // 4294967295 is the largest unsigned 32-bit number. A count kept in 32 bits would wrap to 0
  // here, while the 11-digit counter has to go on to 4294967296.
  qmcob_operand *big = r.zoned(11, 0, 0, "04294967295");
  count_report_entry(big);
  EXPECT_EQ(r.text(big), "04294967296");
}

TEST(ReportSumTest, TextSumTargetsStop) {
  struct Case {
    int category;
    const char *text;
  };
  const Case cases[] = {
      {DC_ALPHANUMERIC,
       "0 && \"Unreachable report sum target is alphanumeric\""},
      {DC_ALPHABETIC, "0 && \"Unreachable report sum target is alphanumeric\""},
      {DC_ALPHANUMERIC_EDITED,
       "0 && \"Unreachable report sum target is alphanumeric edited\""},
  };
  for (const Case &c : cases) {
    // Both sum entries must refuse a text target with the same message, so each category runs once
    // by value and once by address.
    for (int byAddress = 0; byAddress < 2; ++byAddress) {
      ChildResult res = runInChild([&] {
        ReportBlock r;
        // Source and picture are ones a sum could use, which leaves the target's category as the
        // reason for the stop.
        qmcob_operand *t = r.op(c.category, STRING, 5, 0, 0, 0, r.area(5, "     "));
        qmcob_operand *s = r.zoned(3, 0, 0, "001");
        if (byAddress)
          qmcob_emit_addr_sum_clause(s, t, r.str("XXXXX"), nullptr, 0, nullptr,
                                     USAGE_DISPLAY, 0);
        else
          qmcob_emit_sum_clause(r.binary(1), t, r.str("XXXXX"), 0, nullptr,
                                USAGE_DISPLAY);
      });
      EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
      EXPECT_NE(res.err.find(c.text), std::string::npos) << res.err;
    }
  }
}

} // namespace
