// Byte images as steps: what a plan writes, read back as bytes, against the
// bytes written out by hand.
#include "ImagePlan.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qmcob;

namespace {

// Builds byte images step by step through ImagePlan, from literal bytes, repeated fills, gaps,
// nested repeats and resizes, and compares size, dense flag and flattened bytes with text composed
// without ImagePlan. Each case carries a lambda, so its plan is built inside the checking loop and
// a failure there is reported under the case's name. The helper that repeats a unit to an exact
// length supplies most of the expected text.
std::string times(const std::string &unit, size_t n) {
  std::string s;
  // The unit must not be empty when n is above 0, or s would never grow. ABC to 1001 bytes grows
  // to 1002, then loses one.
  while (s.size() < n)
    s += unit;
  s.resize(n);
  return s;
}

struct Case {
  const char *Name;
  std::function<ImagePlan()> Build;
  std::string Bytes;
  bool Dense;
};

// Gives exactly n bytes: 4 of HEAD, n - 5 of the pattern, 1 of the end mark. n must be at least 5
// because the subtraction is unsigned. For 5000 the fill is 4995 bytes, an odd number, so it ends
// on a lone x.
ImagePlan big(size_t n) {
  ImagePlan p;
  p.bytes("HEAD");
  p.fill("xy", n - 5);
  p.bytes("!");
  return p;
}

ImagePlan holed() {
  ImagePlan p;
  p.bytes("AB");
  // The gap counts towards the size, 2 + 2 + 3 = 7, and flattens to zero bytes, but it makes the
  // plan, and a plan that repeats it, not dense.
  p.gap(2);
  p.fill(" ", 3);
  return p;
}

TEST(ImagePlan, StepsWriteTheBytesOfTheImage) {
  const Case cases[] = {
      {"padding of a short text",
       [] {
         ImagePlan p;
         p.bytes("PQR");
         p.resize(100, '\0');
         return p;
       },
       "PQR" + std::string(97, '\0'), true},
      {"uniform texts of every length",
       [] {
         ImagePlan p;
         for (size_t n : {1, 64, 65, 256, 257, 5000})
           p.bytes(std::string(n, 'u'));
         return p;
       },
       std::string(1 + 64 + 65 + 256 + 257 + 5000, 'u'), true},
      {"a unit repeated and cut",
       [] {
         ImagePlan p;
         p.fill("ABC", 1001);
         p.bytes("z");
         return p;
       },
       times("ABC", 1001) + "z", true},
      {"a small image repeated",
       [] {
         ImagePlan one;
         one.bytes("12");
         one.fill(" ", 300);
         ImagePlan p;
         p.repeat(one, 3);
         return p;
       },
       times("12" + std::string(300, ' '), 906), true},
      {"a large image repeated by copies of itself",
       [] {
         ImagePlan p;
         p.repeat(big(5000), 3);
         return p;
       },
       times("HEAD" + times("xy", 4995) + "!", 15000), true},
      {"an image with a gap repeated one copy at a time",
       [] {
         ImagePlan p;
         p.bytes("<");
         p.repeat(holed(), 3);
         p.bytes(">");
         return p;
       },
       "<" + times(std::string("AB\0\0   ", 7), 21) + ">", false},
      {"a cut inside a repeated image",
       [] {
         ImagePlan p;
         p.repeat(big(5000), 2);
         // Shrinks 10000 bytes to 7000, which cuts the second copy after 2000 bytes; the pad
         // character plays no part when the size goes down.
         p.resize(7000, ' ');
         return p;
       },
       times("HEAD" + times("xy", 4995) + "!", 7000), true},
  };
  for (const Case &c : cases) {
    ImagePlan p = c.Build();
    EXPECT_EQ(p.size(), c.Bytes.size()) << c.Name;
    EXPECT_EQ(p.dense(), c.Dense) << c.Name;
    // Comparing inside EXPECT_TRUE keeps a failure to the case name instead of printing up to
    // 15000 bytes.
    EXPECT_TRUE(p.flatten() == c.Bytes) << c.Name;
  }
}

} // namespace
