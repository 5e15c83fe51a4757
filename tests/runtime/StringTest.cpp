// STRING, UNSTRING and INSPECT statements.
#include "Operand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The operand points straight at the literal with its const cast away, so it may serve only as a
// sending item, delimiter or pattern, not as a receiver. strlen sets the length, so a NUL byte
// would cut the text short.
qmcob_operand text(const char *s, int category = DC_ALPHANUMERIC) {
  return stringOp((void *)s, (int)strlen(s), 0, 0, 0, category);
}
// The operand points into the string's own buffer: statements write through it and the tests read
// the outcome from the string. The string must outlive the operand and must not be resized
// meanwhile.
qmcob_operand field(std::string &s, int category = DC_ALPHANUMERIC) {
  return stringOp(&s[0], (int)s.size(), (int)s.size(), 0, 0, category);
}
} // namespace

TEST(RuntimeString, StringStatement) {
  std::string into(10, 'X');
  qmcob_operand dst = field(into);
  qmcob_operand src = text("AB,CD"), comma = text(",");
  qmcob_operand ptr = binaryOp(INT32, 1, 2, 1);
  // The 3 counts the arguments after it: a flag of 1 saying that a delimiter follows the part, the
  // part, and the delimiter. "AB,CD" cut at the comma sends "AB"; the rest of the receiver keeps
  // its X's, since STRING does not pad.
  EXPECT_EQ(qmcob_string_stmt(&dst, &ptr, 3, 1, &src, &comma), 0);
  EXPECT_EQ(into, "ABXXXXXXXX");
  // The new POINTER value comes back in the receiver's str_len: 1 plus the two characters written
  // gives 3.
  EXPECT_EQ(dst.str_len, 3);

  // Each row sends "HELLO" into five dots from the given POINTER. From 4 only "HE" fits, so the
  // result is 1 and the pointer stops at 6, one past the end. A start outside 1 to 5 writes
  // nothing and hands the pointer back as it came.
  struct {
    int64_t pointer;
    const char *expect;
    int result, newPointer;
  } cases[] = {{0, ".....", 1, 0},   {1, "HELLO", 0, 6},
               {4, "...HE", 1, 6},   {6, ".....", 1, 6},
               {7, ".....", 1, 7},   {-1, ".....", 1, -1}};
  for (auto &c : cases) {
    std::string out(5, '.');
    qmcob_operand d = field(out);
    qmcob_operand hello = text("HELLO");
    qmcob_operand p = binaryOp(INT64, c.pointer, 3, 1);
    EXPECT_EQ(qmcob_string_stmt(&d, &p, 2, 0, &hello), c.result) << c.pointer;
    EXPECT_EQ(out, c.expect) << c.pointer;
    EXPECT_EQ(d.str_len, c.newPointer) << c.pointer;
  }
  // POINTER at the length plus 1 is outside the receiver: overflow at once,
  // even with only empty parts to transfer.
  std::string out(3, '.');
  qmcob_operand d = field(out);
  qmcob_operand p = binaryOp(INT32, 4, 2, 1);
  // Cut at its leading comma, ",X" sends no characters, so the overflow can only come from the
  // starting position.
  qmcob_operand empty = text(",X"), c2 = text(",");
  EXPECT_EQ(qmcob_string_stmt(&d, &p, 3, 1, &empty, &c2), 1);

  std::string nums(10, ' ');
  qmcob_operand nd = field(nums);
  // Each number is sent as five characters, a minus sign taking the place of one digit: 42 gives
  // "00042" and -42 gives "-0042". Together they fill the ten characters exactly, which is not yet
  // an overflow.
  qmcob_operand n42 = binaryOp(INT32, 42, 5, 1), m42 = binaryOp(INT32, -42, 5, 1);
  EXPECT_EQ(qmcob_string_stmt(&nd, nullptr, 4, 0, &n42, 0, &m42), 0);
  EXPECT_EQ(nums, "00042-0042");
  // No POINTER phrase: writing starts at the first character.
  EXPECT_EQ(nd.str_len, 11);
}

namespace {
// One UNSTRING receiver with its DELIMITER IN and COUNT IN items. op and delimOp point into the
// struct's own strings, so copying or moving an object would leave them aimed at the old one. The
// fill characters and the count of -9 make an untouched item recognisable.
struct Receiver {
  std::string data, delim;
  qmcob_operand op, delimOp, countOp;
  Receiver(size_t len, char fill, int category = DC_ALPHANUMERIC)
      : data(len, fill), delim(2, '#') {
    op = stringOp(&data[0], (int)len, (int)len, 0, 0, category);
    delimOp = stringOp(&delim[0], 2, 2, 0, 0, DC_ALPHANUMERIC);
    countOp = binaryOp(INT32, -9, 4, 1);
  }
};
} // namespace

TEST(RuntimeString, UnstringStatement) {
  {
    std::vector<Receiver> r;
    r.reserve(4); // the descriptors point into the strings
    for (int i = 0; i < 4; ++i)
      r.emplace_back(2, '*');
    qmcob_operand src = text("A,B,,C"), comma = text(",");
    qmcob_operand ptr = binaryOp(INT32, 1, 2, 1), tally = binaryOp(INT32, 0, 2, 1);
    // The 16 is 1 + 2 + 1 + 12: the number of delimiters, the ALL flag and operand of the comma,
    // the number of receivers, and four groups of receiver, DELIMITER IN and COUNT IN.
    int res = qmcob_unstring_stmt(
        &src, &ptr, &tally, 16, 1, 0, &comma, 4, &r[0].op, &r[0].delimOp,
        &r[0].countOp, &r[1].op, &r[1].delimOp, &r[1].countOp, &r[2].op,
        &r[2].delimOp, &r[2].countOp, &r[3].op, &r[3].delimOp, &r[3].countOp);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(r[0].data, "A ");
    EXPECT_EQ(r[1].data, "B ");
    EXPECT_EQ(r[2].data, "  "); // an empty field blanks its receiver
    EXPECT_EQ(r[3].data, "C ");
    EXPECT_EQ(r[2].countOp.digit_num, 0);
    EXPECT_EQ(r[0].countOp.digit_num, 1);
    // The comma is stored like any alphanumeric move, padded with a blank to the two characters of
    // the item.
    EXPECT_EQ(r[0].delim, ", ");
    EXPECT_EQ(r[3].delim, "  "); // no delimiter ended the last field
    EXPECT_EQ(tally.digit_num, 4);
    // All six characters were examined, so the pointer ends at 1 + 6.
    EXPECT_EQ(ptr.digit_num, 7);
  }
  {
    Receiver a(3, '*'), b(3, '*');
    qmcob_operand src = text("A;B,C"), comma = text(","), semi = text(";");
    // Each delimiter brings its own flag, and the one found first in the data ends the field
    // whatever its place in the list: the semicolon ends "A" although it is named second.
    int res = qmcob_unstring_stmt(&src, nullptr, nullptr, 12, 2, 0, &comma, 0,
                                  &semi, 2, &a.op, nullptr, nullptr, &b.op,
                                  nullptr, nullptr);
    EXPECT_EQ(res, 1); // "C" is left unexamined
    EXPECT_EQ(a.data, "A  ");
    EXPECT_EQ(b.data, "B  ");
  }
  {
    Receiver a(3, '*'), b(3, '*');
    qmcob_operand src = text("A   B"), blank = text(" ");
    // The flag of 1 before the blank means ALL, so the three blanks act as one delimiter. Taken
    // singly they would make the second field empty and leave b blank.
    EXPECT_EQ(qmcob_unstring_stmt(&src, nullptr, nullptr, 9, 1, 1, &blank, 2,
                                  &a.op, nullptr, nullptr, &b.op, nullptr,
                                  nullptr),
              0);
    EXPECT_EQ(a.data, "A  ");
    EXPECT_EQ(b.data, "B  ");
  }
  {
    // An all-blank sending item is examined whole like any other: its one
    // field takes the rest of the item.
    Receiver a(2, '*');
    qmcob_operand src = text("    "), comma = text(",");
    qmcob_operand ptr = binaryOp(INT32, 1, 2, 1), tally = binaryOp(INT32, 0, 2, 1);
    EXPECT_EQ(qmcob_unstring_stmt(&src, &ptr, &tally, 7, 1, 0, &comma, 1, &a.op,
                                  &a.delimOp, &a.countOp),
              0);
    EXPECT_EQ(a.data, "  ");
    EXPECT_EQ(a.delim, "  ");
    // No comma is found, so the field counts all four blanks and the pointer moves to 1 + 4.
    EXPECT_EQ(a.countOp.digit_num, 4);
    EXPECT_EQ(ptr.digit_num, 5);
    EXPECT_EQ(tally.digit_num, 1);
  }
  {
    Receiver a(2, '*');
    qmcob_operand src = text("ABC");
    qmcob_operand ptr = binaryOp(INT32, 2, 2, 1);
    // Without delimiters the list starts with 0 and goes straight on to the receivers. From
    // position 2 the two characters "BC" are taken, which moves the pointer to 4.
    EXPECT_EQ(qmcob_unstring_stmt(&src, &ptr, nullptr, 5, 0, 1, &a.op, nullptr,
                                  nullptr),
              0);
    EXPECT_EQ(a.data, "BC");
    EXPECT_EQ(ptr.digit_num, 4);
  }
  {
    // Numeric receivers are filled from the right: "12" gains leading zeros, and "123456" loses
    // its high-order digits to become "3456".
    Receiver n1(4, '*', DC_NUMERIC), n2(4, '*', DC_NUMERIC), late(2, '*');
    qmcob_operand src = text("12,123456"), comma = text(",");
    qmcob_unstring_stmt(&src, nullptr, nullptr, 13, 1, 0, &comma, 3, &n1.op,
                        nullptr, nullptr, &n2.op, nullptr, nullptr, &late.op,
                        &late.delimOp, &late.countOp);
    EXPECT_EQ(n1.data, "0012");
    EXPECT_EQ(n2.data, "3456");
    // The receiver the data never reaches is not acted upon: its COUNT IN
    // is handed back as -1 (left as it is) and its DELIMITER IN keeps its
    // content.
    EXPECT_EQ(late.data, "**");
    EXPECT_EQ(late.countOp.digit_num, -1);
    EXPECT_EQ(late.delim, "##");
  }
  {
    // A delimiter of blanks only shortens to nothing and never matches.
    Receiver a(5, '*');
    qmcob_operand src = text("AB CD"), blanks = text("  ");
    EXPECT_EQ(qmcob_unstring_stmt(&src, nullptr, nullptr, 5, 1, 1, &blanks, 1,
                                  &a.op, nullptr, nullptr),
              0);
    EXPECT_EQ(a.data, "AB CD");
  }
}

namespace {
// Runs an INSPECT with the given argument list over a subject.
template <typename... Args>
std::string inspect(const char *subject, int cnt, Args... args) {
  // INSPECT changes its subject in place, so it works on a copy and the changed copy is returned.
  std::string s(subject);
  qmcob_operand op = stringOp(&s[0], (int)s.size(), 0, 0, 0, DC_ALPHANUMERIC);
  // The callee is variadic and cannot check its list, so cnt must equal the number of arguments
  // passed on. A nullptr among them travels as a null void pointer and stands for an absent BEFORE
  // or AFTER.
  qmcob_inspect_stmt(&op, cnt, args...);
  return s;
}
// The two groups share values, so a number's meaning depends on its place in the list: first the
// kind of phrase, then how it matches.
enum { T = 1, R = 2, CONV = 3, CHARS = 1, ALL = 2, LEADING = 3, FIRST = 4 };
} // namespace

TEST(RuntimeString, InspectTallying) {
  qmcob_operand a = text("A"), b = text("B"), y = text("Y"), z = text("Z");
  struct {
    const char *subject;
    int type;
    // A missing AFTER text leaves an empty region, so the 'Z' row counts 0; a missing BEFORE text
    // leaves the whole subject, so its row counts 2.
    qmcob_operand *what, *before, *after;
    int count;
  } cases[] = {{"AABAA", LEADING, &a, nullptr, nullptr, 2},
               {"AABAA", ALL, &a, nullptr, nullptr, 4},
               {"AABAA", CHARS, nullptr, nullptr, nullptr, 5},
               {"XAYA", ALL, &a, nullptr, &y, 1},
               {"XAYA", ALL, &a, nullptr, &z, 0},
               {"XAYA", ALL, &a, &z, nullptr, 2},
               {"XAYA", ALL, &a, &y, nullptr, 1},
               {"BBB", LEADING, &a, nullptr, nullptr, 0}};
  for (auto &c : cases) {
    qmcob_operand counter = binaryOp(INT32, 0, 4, 1);
    // CHARACTERS has no operand to search for, so its phrase is one argument shorter.
    if (c.type == CHARS)
      inspect(c.subject, 5, T, &counter, c.type, c.before, c.after);
    else
      inspect(c.subject, 6, T, &counter, c.type, c.what, c.before, c.after);
    EXPECT_EQ(counter.digit_num, c.count) << c.subject << " type " << c.type;
  }
  // Several phrases: positions taken by an earlier phrase are not counted
  // again.
  qmcob_operand c1 = binaryOp(INT32, 0, 4, 1), c2 = binaryOp(INT32, 0, 4, 1);
  inspect("ABA", 11, T, &c1, ALL, &a, nullptr, nullptr, T, &c2, CHARS, nullptr,
          nullptr);
  EXPECT_EQ(c1.digit_num, 2);
  EXPECT_EQ(c2.digit_num, 1);
  // LEADING matches only at its region's start: there the first phrase took
  // the position, so the later 'A's are not leading.
  inspect("BAA", 12, T, &c1, ALL, &b, nullptr, nullptr, T, &c2, LEADING, &a,
          nullptr, nullptr);
  // c1 read 2 after the previous statement; 1 here shows that the count handed back is this
  // statement's own, not a running sum.
  EXPECT_EQ(c1.digit_num, 1);
  EXPECT_EQ(c2.digit_num, 0);
  // Here the first 'A' stands at the start and is free, so it counts; the 'B' after it ends the
  // leading run.
  inspect("ABAA", 12, T, &c1, ALL, &b, nullptr, nullptr, T, &c2, LEADING, &a,
          nullptr, nullptr);
  EXPECT_EQ(c1.digit_num, 1);
  EXPECT_EQ(c2.digit_num, 1);
}

TEST(RuntimeString, InspectReplacingAndConverting) {
  qmcob_operand a = text("A"), b = text("B"), x = text("X"), ab = text("AB"),
                abc = text("ABC"), xy = text("XY"), star = text("*");
  EXPECT_EQ(inspect("AAA", 6, R, FIRST, &a, &x, nullptr, nullptr), "XAA");
  // A one-character replacement is repeated over the whole match, so the subject keeps its length.
  EXPECT_EQ(inspect("ABCAB", 6, R, ALL, &ab, &x, nullptr, nullptr), "XXCXX");
  // A shorter replacement starts over when used up: "XY" laid over three characters gives "XYX".
  EXPECT_EQ(inspect("ABC", 6, R, ALL, &abc, &xy, nullptr, nullptr), "XYX");
  EXPECT_EQ(inspect("AAB", 5, R, CHARS, &star, &b, nullptr), "**B");
  // The region starts behind the first 'A', which therefore stays.
  EXPECT_EQ(inspect("AAA", 6, R, ALL, &a, &b, nullptr, &a), "ABB");
  EXPECT_EQ(inspect("AABA", 6, R, LEADING, &a, &x, nullptr, nullptr), "XXBA");
  // 'A' occurs twice in the source list; its first entry decides, so it becomes 'X' and not 'Z'.
  qmcob_operand from = text("ABA"), to = text("XYZ");
  EXPECT_EQ(inspect("AB", 5, CONV, &from, &to, nullptr, nullptr), "XY");
  // TALLYING counts the subject before REPLACING changes it.
  qmcob_operand counter = binaryOp(INT32, 0, 4, 1);
  EXPECT_EQ(inspect("AAA", 12, T, &counter, ALL, &a, nullptr, nullptr, R, ALL,
                    &a, &b, nullptr, nullptr),
            "BBB");
  EXPECT_EQ(counter.digit_num, 3);
  EXPECT_EQ(inspect("AAA", 0), "AAA");
}
