// Faults of the disk and of other programs: a file that cannot grow, pages
// damaged after they were written, and writers sharing one file. Whatever
// happens, a record acknowledged with 00 is either in the file afterwards
// or a failure status was given on the file by CLOSE at the latest.
#include "FhTestUtil.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace fhtest;

namespace {

constexpr int IDX = QMCOB_ORG_INDEXED;
constexpr int REL = QMCOB_ORG_RELATIVE;
constexpr int SEQ = QMCOB_ORG_SEQUENTIAL;
constexpr int LS = QMCOB_ORG_LINE_SEQUENTIAL;
constexpr int DYN = QMCOB_ACCESS_DYNAMIC;

// True for the organizations kept in databases.
bool inDatabase(int org) {
  return (org & 0xFF) == IDX || org == REL;
}

std::unique_ptr<FhFile> openFile(const std::string &p, int org) {
  std::vector<KeySpec> keys;
  if (org == kIndexedPrimeOnly)
    keys = {{0, 8, false}};
  else if (org == IDX)
    keys = {{0, 8, false}, {8, 8, true}};
  int access = inDatabase(org) ? DYN : QMCOB_ACCESS_SEQUENTIAL;
  return std::make_unique<FhFile>(p, org & 0xFF, access, 32, 32, keys);
}

// Runs SQL on an open database, expecting it to succeed.
void exec(sqlite3 *db, const std::string &sql) {
  char *err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
      << sql << ": " << (err ? err : "");
  sqlite3_free(err);
}

// Record n: its number twice and a filler that depends on it.
std::string record(int n) {
  char buf[40];
  snprintf(buf, sizeof buf, "K%07dK%07d%016x", n, n, (unsigned)n * 2654435761u);
  return std::string(buf, 32);
}

std::string writeOne(FhFile &f, int n) {
  f.set(record(n));
  f.setRel((uint64_t)n + 1);
  return f.op(QMCOB_OP_WRITE);
}

// Reads the file from its start: the numbers of the records, each checked
// whole. *end gets the status that ended the reading.
std::vector<int> readAll(FhFile &f, std::string *end) {
  std::vector<int> seen;
  std::string st;
  while ((st = f.op(QMCOB_OP_READ_NEXT)) == "00") {
    std::string r = f.rec(32);
    int n = std::stoi(r.substr(1, 7));
    EXPECT_EQ(r, record(n)) << "damaged record read with 00";
    seen.push_back(n);
  }
  *end = st;
  return seen;
}

// What the child of a full-disk run reports through its pipe.
struct FullRun {
  int acked = 0;       // WRITEs that gave 00 after the first batch
  int okAfterFail = 0; // operations that gave 00 after a failure
  char firstFail[3] = {};
  char close[3] = {};
  char readAfter[3] = {}; // a READ after the failure
};

[[noreturn]] void fullDiskChild(const std::string &p, int org, int out) {
  FullRun r;
  auto f = openFile(p, org);
  // A first batch, closed before the file is limited.
  if (f->op(QMCOB_OP_OPEN_OUTPUT) != "00")
    _exit(2);
  for (int i = 0; i < 200; ++i)
    if (writeOne(*f, i) != "00")
      _exit(3);
  if (f->op(QMCOB_OP_CLOSE) != "00")
    _exit(4);
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit lim = {256 * 1024, 256 * 1024};
  if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
    _exit(5);
  if (f->op(inDatabase(org) ? QMCOB_OP_OPEN_IO
                                     : QMCOB_OP_OPEN_EXTEND) != "00")
    _exit(6);
  for (int i = 200; i < 40000; ++i) {
    std::string st = writeOne(*f, i);
    if (st == "00") {
      if (r.firstFail[0])
        ++r.okAfterFail;
      else
        ++r.acked;
    } else if (!r.firstFail[0]) {
      memcpy(r.firstFail, st.c_str(), 3);
    }
  }
  if (inDatabase(org)) {
    f->set(record(5));
    f->setRel(6);
    f->setKey(0);
    memcpy(r.readAfter, f->op(QMCOB_OP_READ_RANDOM).c_str(), 3);
  }
  memcpy(r.close, f->op(QMCOB_OP_CLOSE).c_str(), 3);
  if (write(out, &r, sizeof r) != (ssize_t)sizeof r)
    _exit(7);
  _exit(0);
}

class VextfhFullDisk : public FhTest,
                       public ::testing::WithParamInterface<int> {};

// Under a file size limit (ulimit -f) met after a first batch was closed.
TEST_P(VextfhFullDisk, AWriteThatMeetsTheSizeLimitIsNeverHidden) {
  int org = GetParam();
  std::string p = path("full.dat");
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int to) { fullDiskChild(p, org, to); });
  ASSERT_GE(pid, 0);
  FullRun r;
  ssize_t got = read(from, &r, sizeof r);
  close(from);
  int wst = 0;
  ASSERT_EQ(waitpid(pid, &wst, 0), pid);
  ASSERT_EQ(got, (ssize_t)sizeof r) << "child ended with " << WEXITSTATUS(wst);

  // A sequential file's WRITE that would pass the limit gets 34, and so
  // does every later operation; a relative or indexed file's gets 24, the
  // boundary of the file, and the file goes on: it is read, and closed.
  bool seq = org == SEQ || org == LS;
  EXPECT_EQ(std::string(r.firstFail), seq ? "34" : "24")
      << "the file never filled up";
  EXPECT_EQ(r.okAfterFail, 0);
  EXPECT_EQ(std::string(r.close), seq ? "34" : "00");
  if (!seq) {
    EXPECT_EQ(std::string(r.readAfter), "00");
  }

  auto f = openFile(p, org);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  std::string end;
  std::vector<int> seen = readAll(*f, &end);
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  // The records committed before the failure are all there, in order,
  // and what follows them is a gap-free run of acknowledged records.
  ASSERT_GE(seen.size(), 200u);
  for (size_t i = 0; i < seen.size(); ++i)
    ASSERT_EQ(seen[i], (int)i);
  EXPECT_LE(seen.size(), 200u + r.acked);
  // The size limit is known at OPEN: every record acknowledged is there.
  EXPECT_EQ(seen.size(), 200u + r.acked);
  // A record cut by the limit is taken off the end of a sequential file.
  EXPECT_EQ(end, "10");
}

INSTANTIATE_TEST_SUITE_P(Orgs, VextfhFullDisk,
                         ::testing::Values(IDX, kIndexedPrimeOnly, REL, SEQ,
                                           LS),
                         orgName);

// The line ends of a long ADVANCING go to the file as they are made. A
// child writes a record AFTER 30,000,000 lines with little more address
// space than it had (building them in memory needed 32 MB), then, under a
// file size limit of 256 KB, a record AFTER 1,000,000 lines: that WRITE
// gives 34 and takes the lines it wrote off again, leaving the records
// before it whole; the next WRITE and CLOSE give 34 too.
using VextfhLongAdvance = FhTest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST_F(VextfhLongAdvance, LinesAreWrittenAsTheyGoAndAFailureTakesThemOff) {
  std::string big = path("big.txt"), cut = path("cut.txt");
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int to) {
    std::string got;
    FhFile f(big, LS, QMCOB_ACCESS_SEQUENTIAL, 1, 8);
    f.set("A");
    got += f.op(QMCOB_OP_OPEN_OUTPUT);
    got += f.op(QMCOB_OP_WRITE);
    long pages = 0;
    FILE *statm = fopen("/proc/self/statm", "r");
    if (!statm || fscanf(statm, "%ld", &pages) != 1)
      _exit(2);
    fclose(statm);
    rlim_t room = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + (24 << 20);
    struct rlimit as = {room, room};
    // A sanitized build maps its own memory: it runs without the limit.
    if (!kSanitized && setrlimit(RLIMIT_AS, &as) != 0)
      _exit(3);
    f.set("B");
    f.setLines(30000000);
    got += f.op(QMCOB_OP_WRITE_AFTER);
    got += f.op(QMCOB_OP_CLOSE);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit fsize = {256 * 1024, 256 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
      _exit(4);
    FhFile g(cut, LS, QMCOB_ACCESS_SEQUENTIAL, 1, 8);
    got += g.op(QMCOB_OP_OPEN_OUTPUT);
    for (const char *r : {"r1", "r2", "r3"}) {
      g.set(r);
      got += g.op(QMCOB_OP_WRITE);
    }
    g.set("C");
    g.setLines(1000000);
    got += g.op(QMCOB_OP_WRITE_AFTER);
    g.setLines(1);
    got += g.op(QMCOB_OP_WRITE_AFTER);
    got += g.op(QMCOB_OP_CLOSE);
    if (write(to, got.data(), got.size()) != (ssize_t)got.size())
      _exit(5);
    _exit(0);
  });
  ASSERT_GE(pid, 0);
  char buf[64] = {};
  ssize_t n = read(from, buf, sizeof buf - 1);
  close(from);
  int wst = 0;
  ASSERT_EQ(waitpid(pid, &wst, 0), pid);
  ASSERT_GT(n, 0) << "child ended with " << WEXITSTATUS(wst);
  // OPEN, A, B, CLOSE; OPEN, r1 to r3, C, the next WRITE, CLOSE.
  EXPECT_EQ(std::string(buf, (size_t)n), "00000000" "00000000343434");
  std::string text = slurp(big);
  EXPECT_EQ(text.size(), 2u + 29999999u + 2u);
  EXPECT_EQ(text.substr(0, 2), "A\n");
  EXPECT_EQ(text.find_first_not_of('\n', 2), text.size() - 2);
  EXPECT_EQ(text.substr(text.size() - 2), "B\n");
  EXPECT_EQ(slurp(cut), "r1\nr2\nr3\n");
}

// Sequential files on a device that is always full: the write that meets
// it gives 34 (no room, as a full disk gives), whether a WRITE fills the
// buffer, the commit timer writes a record that waited, or CLOSE writes
// the last ones, and the file named on standard error.
using VextfhSeqFull = FhTest;

TEST_F(VextfhSeqFull, EveryWritePathGives34) {
  if (access("/dev/full", W_OK) != 0)
    GTEST_SKIP() << "no /dev/full";
  enum Path { kFillBuffer, kTimer, kClose };
  struct Kind {
    const char *what;
    int org;
    int recmode;
    bool print;
  } kinds[] = {{"line sequential", LS, 0, false},
               {"fixed", SEQ, 0, false},
               {"variable", SEQ, QMCOB_RECMODE_VARIABLE, false},
               {"print", SEQ, 0, true}};
  for (const Kind &k : kinds) {
    for (Path p : {kFillBuffer, kTimer, kClose}) {
      SCOPED_TRACE(std::string(k.what) + " path " + std::to_string(p));
      FhFile f("/dev/full", k.org, QMCOB_ACCESS_SEQUENTIAL, 1, 100, {},
               k.recmode);
      if (k.print)
        f.fcd().misc_flags = QMCOB_MISC_PRINT_FILE;
      testing::internal::CaptureStderr();
      ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
      f.set("a record that fills its line");
      std::string st = f.op(QMCOB_OP_WRITE);
      if (p == kFillBuffer) {
        for (int i = 0; i < 5000 && st == "00"; ++i)
          st = f.op(QMCOB_OP_WRITE);
        EXPECT_EQ(st, "34");
        EXPECT_EQ(f.op(QMCOB_OP_WRITE), "34") << "a WRITE after it";
      } else if (p == kTimer) {
        EXPECT_EQ(st, "00");
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        EXPECT_EQ(f.op(QMCOB_OP_WRITE), "34");
      } else {
        EXPECT_EQ(st, "00");
      }
      EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "34");
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_NE(err.find("VEXTFH: /dev/full: "), std::string::npos) << err;
    }
  }
}

// A variable-length record file of five records; the length prefix of the
// second is then replaced. A prefix that says more than the file holds
// after it is damage: its READ gives 30 (never a cut record followed by an
// end of file that loses the records behind it) and names the file, and
// the READ after it 46. A record that is whole in the file but outside the
// program's sizes still reads with 04, and the records after it follow.
using VextfhSeqDamage = FhTest;

std::string framed(const std::vector<std::string> &recs) {
  std::string img;
  for (const auto &r : recs) {
    unsigned char h[4];
    qmcob_be_store(h, 4, r.size());
    img.append((const char *)h, 4).append(r);
  }
  return img;
}

TEST_F(VextfhSeqDamage, ALengthPrefixPastTheFileGives30) {
  const std::vector<std::string> five = {"ONE", "TWO", "THREE", "FOUR",
                                         "FIVE"};
  const std::string img = framed(five);
  const size_t second = 7; // where the second record's prefix is
  const uint32_t rest = (uint32_t)(img.size() - second - 4);
  auto prefix = [&](uint32_t n) {
    std::string s = img;
    unsigned char h[4];
    qmcob_be_store(h, 4, n);
    s.replace(second, 4, (const char *)h, 4);
    return s;
  };
  using Reads = std::vector<std::pair<std::string, std::string>>;
  const Reads allFive = {{"00", "ONE"},  {"00", "TWO"}, {"00", "THREE"},
                         {"00", "FOUR"}, {"00", "FIVE"}, {"10", ""}};
  struct Case {
    const char *what;
    std::string image;
    Reads reads; // status, and the record for 00 and 04
  } cases[] = {
      {"intact", img, allFive},
      {"X'7FFFFFFF'", prefix(0x7FFFFFFF), {{"00", "ONE"}, {"30", ""}, {"46", ""}}},
      {"X'FFFFFFFF'", prefix(0xFFFFFFFF), {{"00", "ONE"}, {"30", ""}, {"46", ""}}},
      {"one byte more than the file holds",
       prefix(rest + 1), {{"00", "ONE"}, {"30", ""}}},
      // All the rest of the file: a long record, cut to the record area.
      {"the rest of the file", prefix(rest),
       {{"00", "ONE"}, {"04", std::string("TWO\0\0\0\5THR", 10)}, {"10", ""}}},
      {"a record longer than the maximum",
       framed({"ONE", "TWELVE-BYTES", "THREE"}),
       {{"00", "ONE"}, {"04", "TWELVE-BYT"}, {"00", "THREE"}, {"10", ""}}},
      {"a record shorter than the minimum", framed({"ONE", "AB", "THREE"}),
       {{"00", "ONE"}, {"04", "AB"}, {"00", "THREE"}, {"10", ""}}},
      {"the file ends within a prefix", img + std::string(2, '\0'),
       {{"00", "ONE"}, {"00", "TWO"}, {"00", "THREE"}, {"00", "FOUR"},
        {"00", "FIVE"}, {"30", ""}}},
      {"the last record cut", img.substr(0, img.size() - 2),
       {{"00", "ONE"}, {"00", "TWO"}, {"00", "THREE"}, {"00", "FOUR"},
        {"30", ""}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    spit(path("v.dat"), c.image);
    FhFile f(path("v.dat"), SEQ, QMCOB_ACCESS_SEQUENTIAL, 3, 10, {},
             QMCOB_RECMODE_VARIABLE);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
    testing::internal::CaptureStderr();
    bool damaged = false;
    for (const auto &r : c.reads) {
      EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), r.first);
      damaged |= r.first == "30";
      if (r.first == "00" || r.first == "04") {
        EXPECT_EQ(f.rec(), r.second);
      }
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("VEXTFH: " + path("v.dat") + ": ") != std::string::npos,
              damaged)
        << err;
    EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  }
}

// Records each writer writes: few here, to keep the suite fast;
// platform/vextfh/bench/writers.sh runs the full size (200000).
int writerRecords() {
  const char *v = getenv("VEXTFH_WRITER_RECORDS");
  return v && atoi(v) > 0 ? atoi(v) : 3000;
}

using VextfhWriters = FhTest;

TEST_F(VextfhWriters, EightWritersOfOneFileAllSucceed) {
  constexpr int kWriters = 8;
  const int n = writerRecords();
  std::string p = path("shared.dat");
  {
    auto f = openFile(p, IDX);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
    ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  std::vector<pid_t> pids;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto f = openFile(p, IDX);
      if (f->op(QMCOB_OP_OPEN_IO) != "00")
        _exit(2);
      for (int i = 0; i < n; ++i) {
        std::string st = writeOne(*f, w * n + i);
        if (st != "00") {
          fprintf(stderr, "writer %d, record %d: %s\n", w, i, st.c_str());
          _exit(3);
        }
      }
      _exit(f->op(QMCOB_OP_CLOSE) == "00" ? 0 : 4);
    }
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int wst = 0;
    ASSERT_EQ(waitpid(pid, &wst, 0), pid);
    EXPECT_TRUE(WIFEXITED(wst) && WEXITSTATUS(wst) == 0)
        << "a writer ended with " << WEXITSTATUS(wst);
  }
  auto f = openFile(p, IDX);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  std::string end;
  std::vector<int> seen = readAll(*f, &end);
  EXPECT_EQ(end, "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(seen.size(), (size_t)kWriters * n);
  for (size_t i = 0; i < seen.size(); ++i)
    ASSERT_EQ(seen[i], (int)i);
}

TEST_F(VextfhWriters, TheLockWaitIsBoundedAndSet) {
  std::string p = path("locked.dat");
  auto f = openFile(p, IDX);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
  ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  sqlite3 *other = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(other, 5000); // until the handler's commit point
  setenv("QMCOB_FILE_LOCK_WAIT", "1", 1);
  struct Case {
    int holdMs;
    const char *status;
  } cases[] = {{300, "00"}, {1600, "30"}};
  int n = 0;
  for (const auto &c : cases) {
    exec(other, "BEGIN IMMEDIATE"); // another program holds the lock
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMs));
      exec(other, "COMMIT");
    });
    auto start = std::chrono::steady_clock::now();
    std::string st = writeOne(*f, n++);
    double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    release.join();
    EXPECT_EQ(st, c.status) << "held for " << c.holdMs << " ms";
    if (st == "30") {
      EXPECT_GE(waited, 0.9);
      EXPECT_LT(waited, 1.5);
    }
  }
  unsetenv("QMCOB_FILE_LOCK_WAIT");
  sqlite3_close(other);
  // Nothing was lost by the wait that failed: the file goes on.
  EXPECT_EQ(writeOne(*f, n), "00");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

class VextfhDamage : public FhTest, public ::testing::WithParamInterface<int> {
protected:
  static constexpr int kRecords = 5000;

  void build(const std::string &p, int org) {
    auto f = openFile(p, org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
    for (int i = 0; i < kRecords; ++i)
      ASSERT_EQ(writeOne(*f, i), "00");
    ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }

  // Twenty random 16-byte damages past the first page.
  void damage(const std::string &p, unsigned seed) {
    std::string img = slurp(p);
    size_t page = 4096;
    ASSERT_GT(img.size(), 4 * page);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> at(page, img.size() - 16);
    for (int i = 0; i < 20; ++i) {
      size_t o = at(rng);
      for (int j = 0; j < 16; ++j)
        img[o + j] = (char)(rng() & 0xFF);
    }
    spit(p, img);
  }

  // Swaps two whole pages past the first, picked by seed.
  void swapPages(const std::string &p, unsigned seed) {
    std::string img = slurp(p);
    size_t page = (unsigned char)img[16] << 8 | (unsigned char)img[17];
    size_t n = img.size() / page;
    ASSERT_GT(n, 4u);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> pick(1, n - 1);
    size_t a = pick(rng), b = pick(rng);
    while (b == a)
      b = pick(rng);
    std::string pa = img.substr(a * page, page);
    img.replace(a * page, page, img, b * page, page);
    img.replace(b * page, page, pa);
    spit(p, img);
  }

  // Reads the damaged file in key order and by key: every record given
  // with 00 is the one written, no end of file comes early, no record is
  // reported missing, and the damage shows as 30. Returns the 30s.
  int check(const std::string &p, int org) {
    auto f = openFile(p, org);
    std::string st = f->op(QMCOB_OP_OPEN_INPUT);
    if (st == "30")
      return 1;
    EXPECT_EQ(st, "00");
    std::string end;
    std::vector<int> seen = readAll(*f, &end);
    int errors = 0;
    if (end == "10")
      EXPECT_EQ(seen.size(), (size_t)kRecords) << "an early end of file";
    else
      EXPECT_EQ(end, "30"), ++errors;
    for (int i = 0; i < kRecords; ++i) {
      f->set(record(i).substr(0, 8));
      f->setRel((uint64_t)i + 1);
      f->setKey(0);
      st = f->op(QMCOB_OP_READ_RANDOM);
      if (st == "30") {
        ++errors;
        continue;
      }
      EXPECT_EQ(st, "00") << "record " << i;
      EXPECT_EQ(f->rec(32), record(i));
    }
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    return errors;
  }
};

TEST_P(VextfhDamage, DamagedPagesAreReportedNeverRead) {
  int org = GetParam();
  std::string p = path("dmg.dat");
  build(p, org);
  // A new file reserves 8 bytes of each page for their checksum.
  EXPECT_EQ(slurp(p)[20], 8);
  for (unsigned seed = 1; seed <= 3; ++seed) {
    std::string copy = path("copy.dat");
    std::filesystem::copy_file(
        p, copy, std::filesystem::copy_options::overwrite_existing);
    damage(copy, seed);
    EXPECT_GT(check(copy, org), 0) << "seed " << seed;
  }
}

// A page's checksum binds its place: two intact pages swapped are damage,
// never an early end of file or a record that is not the one written.
TEST_P(VextfhDamage, PagesSwappedAreReportedNeverRead) {
  int org = GetParam();
  std::string p = path("swap.dat");
  build(p, org);
  // A new file's header says that its pages carry their number and a CRC.
  EXPECT_EQ(slurp(p).substr(68, 4), "QMFC");
  int reported = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::string copy = path("copy.dat");
    std::filesystem::copy_file(
        p, copy, std::filesystem::copy_options::overwrite_existing);
    swapPages(copy, seed);
    reported += check(copy, org) > 0;
    // Every page of the file is in use: the check of every page finds it.
    setenv("QMCOB_FILE_QUICK_CHECK", "1", 1);
    auto f = openFile(copy, org);
    std::string st = f->op(QMCOB_OP_OPEN_INPUT);
    unsetenv("QMCOB_FILE_QUICK_CHECK");
    EXPECT_EQ(st, "30") << "seed " << seed;
    if (st == "00")
      f->op(QMCOB_OP_CLOSE);
  }
  EXPECT_GT(reported, 0);
}

// A new file's pages end in their number and a CRC-32C of all before the
// CRC, both big-endian. One bit flipped anywhere in a page, the top bit of
// a 32-bit word among them (which the sums of earlier releases could
// miss), is damage: never a record that differs from the one written.
TEST_P(VextfhDamage, EveryFlippedBitIsReported) {
  int org = GetParam();
  std::string p = path("flip.dat");
  build(p, org);
  const std::string img = slurp(p);
  size_t page = (unsigned char)img[16] << 8 | (unsigned char)img[17];
  size_t n = img.size() / page;
  ASSERT_GT(n, 4u);
  auto be32 = [&](size_t at) {
    return (uint32_t)(unsigned char)img[at] << 24 |
           (uint32_t)(unsigned char)img[at + 1] << 16 |
           (uint32_t)(unsigned char)img[at + 2] << 8 |
           (uint32_t)(unsigned char)img[at + 3];
  };
  for (size_t i = 0; i < n; ++i) {
    const unsigned char *pg = (const unsigned char *)img.data() + i * page;
    EXPECT_EQ(be32(i * page + page - 8), i + 1) << "page " << i + 1;
    EXPECT_EQ(be32(i * page + page - 4), crc32cBitwise(pg, page - 4))
        << "page " << i + 1;
  }
  std::mt19937 rng(11);
  for (int trial = 0; trial < 16; ++trial) {
    size_t at = (1 + rng() % (n - 1)) * page;
    int bit;
    if (trial % 2) {
      at += 4 * (rng() % (page / 4)) + 3;
      bit = 7;
    } else {
      at += rng() % page;
      bit = (int)(rng() % 8);
    }
    SCOPED_TRACE("page " + std::to_string(at / page + 1) + " byte " +
                 std::to_string(at % page) + " bit " + std::to_string(bit));
    std::string copy = img;
    copy[at] = (char)(copy[at] ^ (1 << bit));
    std::string q = path("copy.dat");
    spit(q, copy);
    check(q, org);
    // Every page of the file is in use: the check of every page finds it.
    setenv("QMCOB_FILE_QUICK_CHECK", "1", 1);
    auto f = openFile(q, org);
    std::string st = f->op(QMCOB_OP_OPEN_INPUT);
    unsetenv("QMCOB_FILE_QUICK_CHECK");
    EXPECT_EQ(st, "30");
    if (st == "00")
      f->op(QMCOB_OP_CLOSE);
  }
}

// Files of the checksums of earlier releases: of the page's content alone
// (application id 0) and of its content and number ("QMFH"), written by the
// handler then (600 records, see openFile and record). They open, read and
// grow as before, and keep their layout, also through OPEN OUTPUT.
TEST_P(VextfhDamage, FilesOfEarlierChecksumsStayReadable) {
  int org = GetParam();
  constexpr int kOld = 600;
  const struct {
    const char *release, *appId;
  } forms[] = {{"v1", "\0\0\0\0"}, {"v2", "QMFH"}};
  for (const auto &form : forms) {
    SCOPED_TRACE(form.release);
    std::string p = path(std::string(form.release) + ".dat");
    std::filesystem::copy_file(std::string(VEXTFH_TEST_DATA) + "/checksum-" +
                                   form.release + "-" +
                                   (org == IDX ? "indexed" : "relative") +
                                   ".dat",
                               p);
    const std::string mark(form.appId, 4);
    ASSERT_EQ(slurp(p)[20], 8);
    ASSERT_EQ(slurp(p).substr(68, 4), mark);
    auto f = openFile(p, org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
    EXPECT_EQ(writeOne(*f, kOld), "00");
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    for (int pass = 0; pass < 2; ++pass) {
      // Every page read and checked.
      setenv("QMCOB_FILE_QUICK_CHECK", "1", 1);
      std::string st = f->op(QMCOB_OP_OPEN_INPUT);
      unsetenv("QMCOB_FILE_QUICK_CHECK");
      ASSERT_EQ(st, "00") << "pass " << pass;
      std::string end;
      EXPECT_EQ(readAll(*f, &end).size(), pass == 0 ? kOld + 1u : 3u);
      EXPECT_EQ(end, "10");
      EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
      EXPECT_EQ(slurp(p).substr(68, 4), mark) << "pass " << pass;
      if (pass == 0) {
        ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
        for (int i = 0; i < 3; ++i)
          EXPECT_EQ(writeOne(*f, i), "00");
        EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
      }
    }
  }
}

// Makes the closed file p a database without checksums, as files written
// before them are: its tables copied into a database made by SQLite alone.
void dropChecksums(const std::string &p) {
  std::string old = p + ".plain";
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(old.c_str(), &db), SQLITE_OK);
  exec(db, "ATTACH '" + p + "' AS src");
  std::vector<std::pair<std::string, std::string>> objs; // name, sql
  sqlite3_stmt *st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT type, name, sql FROM src.sqlite_master "
                               "WHERE sql IS NOT NULL ORDER BY type DESC",
                               -1, &st, nullptr),
            SQLITE_OK);
  while (sqlite3_step(st) == SQLITE_ROW)
    objs.emplace_back(std::string((const char *)sqlite3_column_text(st, 0)) ==
                              "table"
                          ? (const char *)sqlite3_column_text(st, 1)
                          : "",
                      (const char *)sqlite3_column_text(st, 2));
  sqlite3_finalize(st);
  for (const auto &o : objs)
    exec(db, o.second);
  for (const auto &o : objs)
    if (!o.first.empty())
      exec(db, "INSERT INTO main." + o.first + " SELECT * FROM src." + o.first);
  exec(db, "DETACH src");
  sqlite3_close(db);
  std::filesystem::rename(old, p);
}

TEST_P(VextfhDamage, OlderFilesOpenUncheckedOrWithQuickCheck) {
  int org = GetParam();
  std::string p = path("old.dat");
  build(p, org);
  dropChecksums(p);
  ASSERT_EQ(slurp(p)[20], 0);
  auto f = openFile(p, org);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  EXPECT_EQ(writeOne(*f, kRecords), "00");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  std::string end;
  EXPECT_EQ(readAll(*f, &end).size(), (size_t)kRecords + 1);
  EXPECT_EQ(end, "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(slurp(p)[20], 0) << "the file keeps its page layout";

  // A page header damaged: OPEN runs PRAGMA quick_check when asked to.
  std::string img = slurp(p);
  for (int j = 0; j < 16; ++j)
    img[2 * 4096 + j] = (char)0xA5;
  spit(p, img);
  setenv("QMCOB_FILE_QUICK_CHECK", "1", 1);
  std::string st = f->op(QMCOB_OP_OPEN_INPUT);
  unsetenv("QMCOB_FILE_QUICK_CHECK");
  EXPECT_EQ(st, "30");
  if (st == "00")
    f->op(QMCOB_OP_CLOSE);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00") << "unchecked without it";
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

INSTANTIATE_TEST_SUITE_P(Orgs, VextfhDamage, ::testing::Values(IDX, REL),
                         orgName);

} // namespace
