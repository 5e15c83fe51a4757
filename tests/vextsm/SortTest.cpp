// The sort and merge handler: key kinds and directions, stability, the work
// files of large sorts, collating sequences, USING/GIVING and MERGE through
// the record-file handler, and the statuses of the calls.
#include "FhTestUtil.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include <sys/resource.h>

extern "C" void VEXTSM(unsigned char *opcode, void *fcd);

namespace {

using fhtest::FhFile;

struct Key {
  uint32_t off, len;
  unsigned char type; // component type byte
  bool descending;
};

// A sort file: its control block with record area, key block and file list.
class SortFile {
public:
  SortFile(uint32_t reclen, std::vector<Key> keys, bool dups = false)
      : record_(reclen, ' ') {
    std::memset(&fcd_, 0, sizeof fcd_);
    fcd_.version = 1;
    QMCOB_FCD_SET(fcd_.reclen_maximum, reclen);
    fcd_.record_pointer_x.ptr = record_.data();
    size_t n = keys.size();
    block_.assign(30 + 10 * n, 0);
    qmcob_be_store(&block_[0], 2, block_.size());
    qmcob_be_store(&block_[6], 2, 1);
    qmcob_be_store(&block_[14], 2, n);
    qmcob_be_store(&block_[16], 2, 30);
    for (size_t i = 0; i < n; ++i) {
      unsigned char *c = &block_[30 + 10 * i];
      c[0] = (unsigned char)((dups ? 128 : 0) | (keys[i].descending ? 64 : 0));
      c[1] = keys[i].type;
      qmcob_be_store(c + 2, 4, keys[i].off);
      qmcob_be_store(c + 6, 4, keys[i].len);
    }
    fcd_.keydef_pointer_x.ptr = block_.data();
  }

  std::string op(unsigned char code) {
    unsigned char o[3] = {0xFA, code, 0};
    VEXTSM(o, &fcd_);
    return std::string{(char)fcd_.status1, (char)fcd_.status2};
  }
  std::string release(const std::string &rec) {
    std::memset(record_.data(), ' ', record_.size());
    std::memcpy(record_.data(), rec.data(), std::min(rec.size(), record_.size()));
    QMCOB_FCD_SET(fcd_.reclen_current, std::min(rec.size(), record_.size()));
    return op(0xF3);
  }
  // RETURNs every record until the end.
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    while (op(0xF5) == "00")
      out.emplace_back(record_.data(), QMCOB_FCD_GET(fcd_.reclen_current));
    EXPECT_EQ(std::string((char *)&fcd_.status1, 2), "10");
    return out;
  }
  void files(std::vector<FhFile *> use, std::vector<FhFile *> give) {
    list_.clear();
    for (FhFile *f : use)
      list_.push_back(&f->fcd());
    for (FhFile *f : give)
      list_.push_back(&f->fcd());
    QMCOB_FCD_SET(fcd_.use_files, use.size());
    QMCOB_FCD_SET(fcd_.give_files, give.size());
    fcd_.fildef_pointer_x.ptr = list_.data();
  }
  void collate(const void *alphabet) { fcd_.col_seq_address_x.ptr = (void *)alphabet; }

private:
  qmcob_fcd fcd_;
  std::vector<char> record_;
  std::vector<unsigned char> block_;
  std::vector<qmcob_fcd *> list_;
};

// Sorts the records with an input and output procedure.
std::vector<std::string> sortAll(SortFile &s, const std::vector<std::string> &in) {
  EXPECT_EQ(s.op(0x01), "00");
  for (const std::string &r : in)
    EXPECT_EQ(s.release(r), "00");
  EXPECT_EQ(s.op(0x10), "00");
  std::vector<std::string> out = s.drain();
  EXPECT_EQ(s.op(0x88), "00");
  return out;
}

std::string packed(long v, int bytes) {
  std::string p(bytes, '\0');
  unsigned long m = v < 0 ? -v : v;
  p[bytes - 1] = (char)(((m % 10) << 4) | (v < 0 ? 0x0D : 0x0C));
  m /= 10;
  for (int i = bytes - 2; i >= 0; --i, m /= 100)
    p[i] = (char)(((m / 10 % 10) << 4) | (m % 10));
  return p;
}

std::string beBinary(long v, int bytes) {
  std::string p(bytes, '\0');
  for (int i = bytes - 1; i >= 0; --i, v >>= 8)
    p[i] = (char)(v & 0xFF);
  return p;
}

// The bytes of a value in the machine's order.
template <typename T> std::string native(T v) {
  return std::string(reinterpret_cast<const char *>(&v), sizeof v);
}

// Each numeric key form sorts its values by value, not by bytes.
TEST(SortKeys, NumericFormsSortByValue) {
  struct Case {
    const char *name;
    unsigned char type;
    uint32_t len;
    std::vector<std::string> values; // in ascending order of value
  } cases[] = {
      // Zoned, trailing sign: a negative last digit has 0x40 added.
      {"zoned signed", 128 + 64, 3, {"12u", "00q", "000", "005", "120"}},
      {"zoned leading sign", 2, 3, {"r23", "p01", "000", "100", "999"}},
      {"separate leading sign", 3, 4, {"-123", "-001", "+000", "+002", "+100"}},
      {"separate trailing sign", 4, 4, {"123-", "001-", "000+", "002+", "100+"}},
      {"float", 5, 4, {native(-2.5f), native(-0.25f), native(0.0f), native(1e-3f), native(3e8f)}},
      {"double", 6, 8, {native(-1e300), native(-2.0), native(0.5), native(2.0), native(1e300)}},
      {"packed", 128 + 64 + 32 + 1, 3,
       {packed(-500, 3), packed(-1, 3), packed(0, 3), packed(7, 3), packed(12345, 3)}},
      {"binary big-endian signed", 128 + 64 + 32 + 2, 2,
       {beBinary(-300, 2), beBinary(-1, 2), beBinary(0, 2), beBinary(255, 2), beBinary(256, 2)}},
      {"binary unsigned", 128 + 32, 2,
       {beBinary(1, 2), beBinary(255, 2), beBinary(256, 2), beBinary(0xFFFF, 2)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SortFile s(c.len, {{0, c.len, c.type, false}});
    std::vector<std::string> in = c.values;
    std::reverse(in.begin(), in.end());
    std::rotate(in.begin(), in.begin() + 1, in.end());
    EXPECT_EQ(sortAll(s, in), c.values);
  }
}

TEST(SortKeys, NativeBinaryAndNegativeZero) {
  SortFile s(4, {{0, 4, 128 + 64 + 32 + 3, false}});
  std::vector<std::string> in;
  for (int32_t v : {70000, -2, 3, -70000}) {
    std::string r(4, '\0');
    std::memcpy(&r[0], &v, 4);
    in.push_back(r);
  }
  std::vector<std::string> out = sortAll(s, in);
  std::vector<int32_t> got;
  for (const std::string &r : out) {
    int32_t v;
    std::memcpy(&v, r.data(), 4);
    got.push_back(v);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{-70000, -2, 3, 70000}));

  // A negative zero is zero: records keep their order.
  SortFile z(3, {{0, 2, 128 + 64, false}}, true);
  EXPECT_EQ(sortAll(z, {"0pA", "00B", "0pC"}),
            (std::vector<std::string>{"0pA", "00B", "0pC"}));
}

// Major and minor keys, a descending one, and equal keys in release order.
TEST(SortOrder, KeysDirectionsAndStability) {
  SortFile s(8, {{0, 2, 1, false}, {2, 3, 128, true}}, true);
  std::vector<std::string> out =
      sortAll(s, {"AA001 r1", "BB999 r2", "AA500 r3", "AA001 r4", "BB000 r5"});
  EXPECT_EQ(out, (std::vector<std::string>{"AA500 r3", "AA001 r1", "AA001 r4",
                                           "BB999 r2", "BB000 r5"}));
}

// Larger than the memory area: sorted runs on work files, merged back in a
// stable order; with a tiny area also more runs than one merge takes.
TEST(SortOrder, WorkFilesKeepOrderAndStability) {
  for (const char *mem : {"4096", "300"}) {
    SCOPED_TRACE(mem);
    setenv("QMCOB_SORT_MEMORY", mem, 1);
    SortFile s(12, {{0, 4, 1, false}});
    std::mt19937 rng(7);
    std::vector<std::string> in;
    for (int i = 0; i < 5000; ++i) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%04u%08d", (unsigned)(rng() % 300), i);
      in.push_back(buf);
    }
    std::vector<std::string> want = in;
    std::stable_sort(want.begin(), want.end(),
                     [](const std::string &a, const std::string &b) {
                       return a.compare(0, 4, b, 0, 4) < 0;
                     });
    EXPECT_EQ(sortAll(s, in), want);
    unsetenv("QMCOB_SORT_MEMORY");
  }
}

// A collating sequence of literal weights orders the characters by them.
TEST(SortOrder, CollatingSequence) {
  struct {
    int32_t type;
    int32_t weight[256];
  } alphabet;
  alphabet.type = 5; // literal list
  for (int i = 0; i < 256; ++i)
    alphabet.weight[i] = i;
  for (int d = '0'; d <= '9'; ++d)
    alphabet.weight[d] = 300 + d; // digits after the letters
  SortFile s(2, {{0, 2, 1, false}});
  s.collate(&alphabet);
  EXPECT_EQ(sortAll(s, {"1A", "AB", "A1", "ZZ"}),
            (std::vector<std::string>{"AB", "A1", "ZZ", "1A"}));
}

class SortFiles : public fhtest::FhTest {};

// SORT USING ... GIVING in the one start call; short records are padded.
TEST_F(SortFiles, UsingGiving) {
  spit(path("in.txt"), "30c\n10a\n20b\n10z\n");
  spit(path("in2.txt"), "15\n");
  FhFile in(path("in.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 3);
  FhFile in2(path("in2.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 3);
  FhFile out(path("out.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 3);
  SortFile s(3, {{0, 2, 128, false}}, true);
  s.files({&in, &in2}, {&out});
  EXPECT_EQ(s.op(0x01), "00");
  EXPECT_EQ(slurp(path("out.txt")), "10a\n10z\n15\n20b\n30c\n");
  EXPECT_EQ(s.op(0x10), "00"); // nothing left to do
  EXPECT_EQ(s.op(0x88), "00");
}

// A short USING record goes to a fixed-length GIVING file padded to its
// length (the handler refuses a record shorter than the file's records).
TEST_F(SortFiles, ShortRecordsFillFixedGivingRecords) {
  spit(path("in.txt"), "b\na\n");
  FhFile in(path("in.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 4);
  FhFile out(path("out.dat"), QMCOB_ORG_SEQUENTIAL, 0, 4, 4);
  SortFile s(4, {{0, 1, 1, false}});
  s.files({&in}, {&out});
  EXPECT_EQ(s.op(0x01), "00");
  EXPECT_EQ(slurp(path("out.dat")), "a   b   ");
}

// INPUT PROCEDURE with GIVING: the end of the input writes the files.
TEST_F(SortFiles, ReleaseThenGiving) {
  FhFile out(path("out.dat"), QMCOB_ORG_SEQUENTIAL, 0, 4, 4);
  SortFile s(4, {{0, 4, 1, true}});
  s.files({}, {&out});
  EXPECT_EQ(s.op(0x01), "00");
  for (const char *r : {"BBBB", "DDDD", "AAAA"})
    EXPECT_EQ(s.release(r), "00");
  EXPECT_EQ(s.op(0x10), "00");
  EXPECT_EQ(slurp(path("out.dat")), "DDDDBBBBAAAA");
}

// MERGE of two ordered files, equal keys from the first file first, to an
// OUTPUT PROCEDURE.
TEST_F(SortFiles, MergeToOutputProcedure) {
  spit(path("a.txt"), "1a\n3a\n5a\n");
  spit(path("b.txt"), "2b\n3b\n6b\n");
  FhFile a(path("a.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 2, 2);
  FhFile b(path("b.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 2, 2);
  SortFile s(2, {{0, 1, 1, false}});
  s.files({&a, &b}, {});
  EXPECT_EQ(s.op(0x40), "00");
  EXPECT_EQ(s.op(0x10), "00");
  EXPECT_EQ(s.drain(), (std::vector<std::string>{"1a", "2b", "3a", "3b", "5a", "6b"}));
  EXPECT_EQ(s.op(0x88), "00");
}

// The folders of the files the process has open whose paths begin with
// `prefix`, from /proc/self/fd.
std::vector<std::string> openFilesUnder(const std::string &prefix) {
  std::vector<std::string> found;
  for (const auto &e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    std::string target = std::filesystem::read_symlink(e.path(), ec).string();
    if (!ec && target.compare(0, prefix.size(), prefix) == 0)
      found.push_back(target);
  }
  return found;
}

// Releases `records` records through a memory area of `memory` bytes, so
// that runs spill to work files, with TMPDIR set to `tmpdir` (unset when
// null); returns the status of the first RELEASE that fails, or "00", and
// the files under `where` that the sort opened: those open after the
// releases that were not open before it (the test's runner may hold files
// there too). A sort that succeeds must give its records in order.
std::string spillWith(const char *tmpdir, const std::string &where,
                      std::vector<std::string> *open, int records = 400,
                      const char *memory = "300") {
  std::multiset<std::string> before;
  if (open)
    for (const std::string &f : openFilesUnder(where))
      before.insert(f);
  setenv("QMCOB_SORT_MEMORY", memory, 1);
  if (tmpdir)
    setenv("TMPDIR", tmpdir, 1);
  else
    unsetenv("TMPDIR");
  SortFile s(12, {{0, 4, 1, true}});
  std::string status = s.op(0x01);
  std::vector<std::string> in;
  for (int i = 0; i < records && status == "00"; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%08d", i % 97, i);
    in.push_back(buf);
    status = s.release(buf);
  }
  if (open) {
    open->clear();
    for (const std::string &f : openFilesUnder(where)) {
      auto held = before.find(f);
      if (held != before.end())
        before.erase(held);
      else
        open->push_back(f);
    }
  }
  if (status == "00") {
    EXPECT_EQ(s.op(0x10), "00");
    std::vector<std::string> want = in;
    std::stable_sort(want.begin(), want.end(),
                     [](const std::string &a, const std::string &b) {
                       return a.compare(0, 4, b, 0, 4) > 0;
                     });
    EXPECT_EQ(s.drain(), want);
  }
  s.op(0x88);
  unsetenv("QMCOB_SORT_MEMORY");
  unsetenv("TMPDIR");
  return status;
}

// The work files of a sort go in the folder TMPDIR names, and in /tmp when
// it is unset or empty; none stays once the sort has ended.
TEST_F(SortFiles, WorkFilesInTmpdir) {
  std::filesystem::create_directory(path("work"));
  std::vector<std::string> open;
  // All in the folder TMPDIR names, none in /tmp itself (this test's
  // folder is under /tmp).
  EXPECT_EQ(spillWith(path("work").c_str(), "/tmp/", &open), "00");
  EXPECT_FALSE(open.empty());
  for (const std::string &f : open)
    EXPECT_EQ(f.compare(0, path("work/").size(), path("work/")), 0) << f;
  EXPECT_TRUE(openFilesUnder(path("work/")).empty());
  EXPECT_TRUE(std::filesystem::is_empty(path("work")));

  for (const char *tmpdir : {static_cast<const char *>(nullptr), ""}) {
    SCOPED_TRACE(tmpdir ? "TMPDIR empty" : "TMPDIR unset");
    EXPECT_EQ(spillWith(tmpdir, "/tmp/", &open), "00");
    EXPECT_FALSE(open.empty());
  }
}

// A work folder that is missing, or that takes no more data (here a file
// size limit, as a full device would refuse it), gives 30 on the RELEASE
// that needs a work file.
TEST_F(SortFiles, WorkFolderMissingOrFull) {
  EXPECT_EQ(spillWith(path("none").c_str(), "", nullptr), "30");

  std::filesystem::create_directory(path("work"));
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  void (*was)(int) = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // One run of 1250 records of 16 bytes: past the limit.
  std::string status =
      spillWith(path("work").c_str(), "", nullptr, 2000, "40000");
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, was);
  EXPECT_EQ(status, "30");
}

// A USING file that does not exist: its status on the sort file.
TEST_F(SortFiles, MissingUsingFileAndOutOfOrderCalls) {
  FhFile in(path("none.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 3);
  FhFile out(path("out.txt"), QMCOB_ORG_LINE_SEQUENTIAL, 0, 1, 3);
  SortFile s(3, {{0, 3, 1, false}});
  s.files({&in}, {&out});
  EXPECT_EQ(s.op(0x01), "35");

  SortFile t(3, {{0, 3, 1, false}});
  EXPECT_EQ(t.op(0xF5), "90"); // RETURN before any sort
  EXPECT_EQ(t.op(0x01), "00");
  EXPECT_EQ(t.op(0xF5), "90"); // RETURN before the end of the input
  EXPECT_EQ(t.op(0x88), "00");
}

} // namespace
