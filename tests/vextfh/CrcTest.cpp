// The CRC-32C of the page checks: the processor's instruction and the
// tables that stand in for it where it is missing give the same values,
// the standard ones, at every length and alignment.
extern "C" {
#include "fh_crc.h"
}

#include "FhTestUtil.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(VextfhCrc, KnownValues) {
  const struct {
    std::string data;
    uint32_t crc;
  } cases[] = {
      {"", 0},
      {"123456789", 0xE3069283u},
      {std::string(32, '\0'), 0x8A9136AAu},
      {std::string(32, '\xFF'), 0x62A8AB43u},
  };
  for (int portable = 0; portable < 2; ++portable)
    for (const auto &c : cases)
      EXPECT_EQ(fh_crc32c_impl(portable)(0, c.data.data(), c.data.size()),
                c.crc)
          << "portable " << portable << ", " << c.data.size() << " bytes";
}

TEST(VextfhCrc, ImplementationsAgreeAtEveryLengthAndAlignment) {
  std::mt19937 rng(7);
  std::vector<unsigned char> buf(4096 + 16);
  for (auto &b : buf)
    b = (unsigned char)rng();
  for (size_t n : {1u, 7u, 8u, 9u, 15u, 63u, 100u, 4088u, 4092u, 4096u})
    for (size_t at = 0; at < 8; ++at) {
      uint32_t want = fhtest::crc32cBitwise(buf.data() + at, n);
      EXPECT_EQ(fh_crc32c_impl(0)(0, buf.data() + at, n), want) << n << "@" << at;
      EXPECT_EQ(fh_crc32c_impl(1)(0, buf.data() + at, n), want) << n << "@" << at;
      // Continued over two pieces, as a page and its number are.
      size_t half = n / 2;
      for (int portable = 0; portable < 2; ++portable) {
        fh_crc_fn crc = fh_crc32c_impl(portable);
        EXPECT_EQ(crc(crc(0, buf.data() + at, half), buf.data() + at + half,
                      n - half),
                  want);
      }
    }
}

} // namespace
