// Helpers for driving VEXTFH with hand-built file control blocks.
#ifndef VEXTFH_TESTS_FHTESTUTIL_H
#define VEXTFH_TESTS_FHTESTUTIL_H

#include "qmcob_fcd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace fhtest {

// One key of an indexed file: a single component.
struct KeySpec {
  uint32_t off, len;
  bool dups;
};

// A file control block with its record area, name and key definition block.
class FhFile {
public:
  FhFile(const std::string &name, int org, int access, uint32_t recmin,
         uint32_t recmax, std::vector<KeySpec> keys = {}, int recmode = 0)
      : name_(name), record_(recmax + 1, ' ') {
    std::memset(&fcd_, 0, sizeof fcd_);
    fcd_.version = 1;
    fcd_.organization = (qmcob_char)org;
    fcd_.access = (qmcob_char)access;
    fcd_.open_mode = QMCOB_OPEN_CLOSED;
    fcd_.recording_mode = (qmcob_char)recmode;
    QMCOB_FCD_SET(fcd_.name_length, name_.size());
    fcd_.name_pointer_x.ptr = name_.data();
    fcd_.record_pointer_x.ptr = record_.data();
    QMCOB_FCD_SET(fcd_.reclen_current, recmax);
    QMCOB_FCD_SET(fcd_.reclen_minimum, recmin);
    QMCOB_FCD_SET(fcd_.reclen_maximum, recmax);
    QMCOB_FCD_SET(fcd_.max_rel_key, ~0ull);
    if (!keys.empty())
      buildKeys(keys);
  }
  FhFile(const FhFile &) = delete;
  FhFile &operator=(const FhFile &) = delete;

  // Calls the handler with X'FA', code, X'00'; returns the two status bytes.
  std::string op(unsigned char code) {
    unsigned char o[3] = {QMCOB_OP_PREFIX, code, 0};
    VEXTFH(o, &fcd_);
    return std::string{(char)fcd_.status1, (char)fcd_.status2};
  }

  // Fills the record area with s padded with spaces; the current length is
  // the full record unless len is given.
  void set(const std::string &s, uint32_t len = 0) {
    uint32_t max = maxLen();
    std::memset(record_.data(), ' ', max);
    std::memcpy(record_.data(), s.data(), std::min<size_t>(s.size(), max));
    QMCOB_FCD_SET(fcd_.reclen_current, len ? len : max);
  }
  std::string rec(size_t n) const { return std::string(record_.data(), n); }
  std::string rec() const { return rec(len()); }
  uint32_t len() const { return (uint32_t)QMCOB_FCD_GET(fcd_.reclen_current); }
  uint32_t maxLen() const {
    return (uint32_t)QMCOB_FCD_GET(fcd_.reclen_maximum);
  }
  void setRel(uint64_t r) { QMCOB_FCD_SET(fcd_.relative_key, r); }
  uint64_t rel() const { return QMCOB_FCD_GET(fcd_.relative_key); }
  void setMaxRel(uint64_t r) { QMCOB_FCD_SET(fcd_.max_rel_key, r); }
  void setKey(unsigned id, unsigned length = 0) {
    QMCOB_FCD_SET(fcd_.key_id, id);
    QMCOB_FCD_SET(fcd_.key_length, length);
  }
  void setLines(uint64_t n) {
    qmcob_lines_store(fcd_.line_count, fcd_.line_count_high, n);
  }
  void setCloseLines(uint64_t n) {
    qmcob_lines_store(fcd_.close_lines, fcd_.close_lines_high, n);
  }
  uint64_t closeLines() const {
    return qmcob_lines_load(fcd_.close_lines, fcd_.close_lines_high);
  }
  void setOptional() { fcd_.optional = QMCOB_FCD_OPTIONAL_FILE; }
  qmcob_fcd &fcd() { return fcd_; }

private:
  void buildKeys(const std::vector<KeySpec> &keys) {
    size_t k = keys.size();
    keyblock_.assign(14 + 26 * k, 0);
    auto *gi = reinterpret_cast<qmcob_key_info_area *>(keyblock_.data());
    QMCOB_FCD_SET(gi->key_len, keyblock_.size());
    QMCOB_FCD_SET(gi->key_num, k);
    for (size_t i = 0; i < k; ++i) {
      auto *kd = reinterpret_cast<qmcob_key_def_area *>(keyblock_.data() + 14 +
                                                         16 * i);
      QMCOB_FCD_SET(kd->ent_count, 1);
      QMCOB_FCD_SET(kd->ent_offset, 14 + 16 * k + 10 * i);
      kd->key_flag = keys[i].dups ? QMCOB_KEY_FLAG_DUPS : 0;
      auto *kc = reinterpret_cast<qmcob_key_comp_area *>(
          keyblock_.data() + 14 + 16 * k + 10 * i);
      QMCOB_FCD_SET(kc->offset, keys[i].off);
      QMCOB_FCD_SET(kc->length, keys[i].len);
    }
    fcd_.keydef_pointer_x.ptr = keyblock_.data();
  }

  qmcob_fcd fcd_;
  std::string name_;
  std::vector<char> record_;
  std::vector<unsigned char> keyblock_;
};

// Forks a child that runs body(the write end of a pipe) and must end by
// _exit; returns its pid (-1 on failure), the read end in *from.
template <class Body> pid_t forkWithPipe(int *from, Body body) {
  int fds[2];
  if (pipe(fds) != 0)
    return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(99);
  }
  close(fds[1]);
  *from = fds[0];
  return pid;
}

// CRC-32C one bit at a time, straight from the polynomial.
inline uint32_t crc32cBitwise(const unsigned char *p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  while (n--) {
    c ^= *p++;
    for (int i = 0; i < 8; ++i)
      c = c & 1 ? (c >> 1) ^ 0x82F63B78u : c >> 1;
  }
  return ~c;
}

// An indexed file with a prime key and no alternate key, a test parameter
// beside the organizations: its WRITEs take another path.
constexpr int kIndexedPrimeOnly = 0x100 | QMCOB_ORG_INDEXED;

// The name of a file organization, for the names of parameterized tests.
inline std::string orgName(const ::testing::TestParamInfo<int> &i) {
  switch (i.param) {
  case kIndexedPrimeOnly:
    return "IndexedPrimeKeyOnly";
  case QMCOB_ORG_INDEXED:
    return "Indexed";
  case QMCOB_ORG_RELATIVE:
    return "Relative";
  case QMCOB_ORG_SEQUENTIAL:
    return "Sequential";
  default:
    return "LineSequential";
  }
}

// A fixture with a fresh directory for the files of one test.
class FhTest : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vextfh_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string &name) const { return dir_ + "/" + name; }

  static std::string slurp(const std::string &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void spit(const std::string &p, const std::string &text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
  }

  std::string dir_;
};

} // namespace fhtest

#endif // VEXTFH_TESTS_FHTESTUTIL_H
