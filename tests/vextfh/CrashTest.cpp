// A program killed while writing: what was CLOSEd and what passed a commit
// point survives, and the file opens cleanly afterwards.
#include "FhTestUtil.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace fhtest;

namespace {

constexpr int kFirstBatch = 300;
constexpr int kCommitted = 100; // written before a pause of a commit period
constexpr int kSecondStart = 1000;

std::unique_ptr<FhFile> openFile(const std::string &p, int org) {
  std::vector<KeySpec> keys;
  if (org == kIndexedPrimeOnly)
    keys = {{0, 6, false}};
  else if (org == QMCOB_ORG_INDEXED)
    keys = {{0, 6, false}, {6, 6, true}};
  return std::make_unique<FhFile>(p, org & 0xFF, QMCOB_ACCESS_DYNAMIC, 16, 16,
                                  keys);
}

// Record n: its key twice, so that a torn record would show.
void putRecord(FhFile &f, int n) {
  char buf[32];
  snprintf(buf, sizeof buf, "K%05dK%05dpay", n % 100000, n % 100000);
  f.set(buf);
  f.setRel((uint64_t)n + 1);
}

bool writeOne(FhFile &f, int n) {
  putRecord(f, n);
  return f.op(QMCOB_OP_WRITE) == "00";
}

// In a child: a fresh file opened OUTPUT with records 0 to n-1 written; the
// child ends with a status of its own when an operation fails. The file
// stays open.
std::unique_ptr<FhFile> openAndWrite(const std::string &p, int org, int n) {
  auto f = openFile(p, org);
  if (f->op(QMCOB_OP_OPEN_OUTPUT) != "00")
    _exit(2);
  for (int i = 0; i < n; ++i)
    if (!writeOne(*f, i))
      _exit(3);
  return f;
}

// The child: a first batch and CLOSE, then a second batch that is killed.
[[noreturn]] void child(const std::string &p, int org, int notify) {
  auto f = openFile(p, org);
  if (f->op(QMCOB_OP_OPEN_OUTPUT) != "00")
    _exit(2);
  for (int i = 0; i < kFirstBatch; ++i)
    if (!writeOne(*f, i))
      _exit(3);
  if (f->op(QMCOB_OP_CLOSE) != "00" || f->op(QMCOB_OP_OPEN_IO) != "00")
    _exit(4);
  int n = kSecondStart;
  for (; n < kSecondStart + kCommitted; ++n)
    if (!writeOne(*f, n))
      _exit(5);
  // The next operation after the commit period commits what came before.
  usleep(700 * 1000);
  for (int end = n + 50; n < end; ++n)
    if (!writeOne(*f, n))
      _exit(6);
  if (write(notify, "x", 1) != 1)
    _exit(7);
  for (;; ++n)
    if (!writeOne(*f, n))
      _exit(8);
}

class VextfhCrash : public FhTest, public ::testing::WithParamInterface<int> {};

TEST_P(VextfhCrash, ClosedAndCommittedRecordsSurviveAKill) {
  int org = GetParam();
  std::string p = path("crash.dat");
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int to) { child(p, org, to); });
  ASSERT_GE(pid, 0);
  char c = 0;
  ssize_t got = read(from, &c, 1);
  close(from);
  usleep(20 * 1000); // mid-way through the writes that follow
  kill(pid, SIGKILL);
  int wst = 0;
  ASSERT_EQ(waitpid(pid, &wst, 0), pid);
  ASSERT_EQ(got, 1) << "child ended with " << WEXITSTATUS(wst);
  ASSERT_TRUE(WIFSIGNALED(wst));

  auto f = openFile(p, org);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  std::vector<int> seen;
  std::string st;
  while ((st = f->op(QMCOB_OP_READ_NEXT)) == "00") {
    std::string r = f->rec(16);
    ASSERT_EQ(r.substr(0, 6), r.substr(6, 6)) << "torn record " << r;
    seen.push_back(std::stoi(r.substr(1, 5)));
  }
  EXPECT_EQ(st, "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");

  ASSERT_GE(seen.size(), (size_t)(kFirstBatch + kCommitted));
  for (int i = 0; i < kFirstBatch; ++i)
    EXPECT_EQ(seen[i], i);
  // What survived of the second batch is a gap-free run from its start.
  for (size_t i = kFirstBatch; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], kSecondStart + (int)(i - kFirstBatch));

  // The file takes updates again.
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  EXPECT_TRUE(writeOne(*f, 90000));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_P(VextfhCrash, FilesLeftOpenAreFlushedAtExit) {
  int org = GetParam();
  std::string p = path("exit.dat");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto f = openAndWrite(p, org, 50);
    exit(0); // no CLOSE
  }
  int wst = 0;
  ASSERT_EQ(waitpid(pid, &wst, 0), pid);
  ASSERT_TRUE(WIFEXITED(wst) && WEXITSTATUS(wst) == 0);
  auto f = openFile(p, org);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  int n = 0;
  while (f->op(QMCOB_OP_READ_NEXT) == "00")
    EXPECT_EQ(std::stoi(f->rec(16).substr(1, 5)), n++);
  EXPECT_EQ(n, 50);
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

// Reads the whole file: every record whole, the keys a gap-free run from 0
// (from the first record's key, which goes into *first, when first is
// given). Returns the number of records.
int readRun(FhFile &f, int *first = nullptr) {
  std::string st;
  int n = 0, from = 0;
  while ((st = f.op(QMCOB_OP_READ_NEXT)) == "00") {
    std::string r = f.rec(16);
    EXPECT_EQ(r.substr(0, 6), r.substr(6, 6)) << "torn record " << r;
    int key = std::stoi(r.substr(1, 5));
    if (n == 0 && first)
      from = *first = key;
    EXPECT_EQ(key, from + n) << "gap before record " << r;
    ++n;
  }
  EXPECT_EQ(st, "10");
  return n;
}

// Runs body in a child that is killed with SIGKILL after delay
// microseconds; the child must be killed, or end by itself with 0.
template <class Body> void killAfter(int delay, int round, Body body) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    _exit(0);
  }
  usleep(delay);
  kill(pid, SIGKILL);
  int wst = 0;
  ASSERT_EQ(waitpid(pid, &wst, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(wst) || WEXITSTATUS(wst) == 0)
      << "round " << round << ": child ended with " << WEXITSTATUS(wst);
}

TEST_P(VextfhCrash, AKillDuringOpenOutputLeavesAFileThatOpens) {
  int org = GetParam();
  std::string p = path("early.dat");
  std::mt19937 rng(82);
  std::uniform_int_distribution<int> delayUs(0, 6000);
  for (int round = 0; round < 30; ++round) {
    std::filesystem::remove(p);
    std::filesystem::remove(p + "-wal");
    std::filesystem::remove(p + "-shm");
    int delay = delayUs(rng);
    // Bounded: the child ends by itself if the kill comes late.
    ASSERT_NO_FATAL_FAILURE(killAfter(delay, round, [&] {
      auto f = openAndWrite(p, org, 20000);
      _exit(0);
    }));

    auto f = openFile(p, org);
    std::string st = f->op(QMCOB_OP_OPEN_INPUT);
    if (st == "35")
      continue; // killed before the file was made
    ASSERT_EQ(st, "00") << "round " << round << " after " << delay << " us";
    readRun(*f);
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00") << "round " << round;
    EXPECT_TRUE(writeOne(*f, 90000));
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
}

// A kill while OPEN OUTPUT empties a file and the new records go in leaves
// the file whole as it was, or the new file with a run of the new records:
// never part of the old records.
TEST_P(VextfhCrash, AKillWhileEmptyingAFileLeavesTheOldOrTheNew) {
  int org = GetParam();
  constexpr int kOld = 20000, kNew = 50000;
  std::string p = path("full.dat"), saved = path("saved.dat");
  {
    auto f = openFile(p, org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
    for (int i = 0; i < kOld; ++i)
      ASSERT_TRUE(writeOne(*f, i));
    ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  std::filesystem::copy_file(p, saved);
  std::mt19937 rng(113);
  std::uniform_int_distribution<int> delayUs(0, 8000);
  int kept = 0, made = 0;
  for (int round = 0; round < 30; ++round) {
    std::filesystem::copy_file(
        saved, p, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(p + "-wal");
    std::filesystem::remove(p + "-shm");
    int delay = delayUs(rng);
    ASSERT_NO_FATAL_FAILURE(killAfter(delay, round, [&] {
      auto f = openFile(p, org);
      if (f->op(QMCOB_OP_OPEN_OUTPUT) != "00")
        _exit(2);
      for (int i = kNew; i < kNew + 20000; ++i)
        if (!writeOne(*f, i))
          _exit(3);
    }));

    auto f = openFile(p, org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00") << "round " << round;
    int first = -1, n = readRun(*f, &first);
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    if (first == 0) {
      EXPECT_EQ(n, kOld) << "round " << round << " after " << delay << " us";
      ++kept;
    } else {
      EXPECT_TRUE(n == 0 || first == kNew)
          << "round " << round << ": " << n << " records from " << first;
      ++made;
    }
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00") << "round " << round;
    EXPECT_TRUE(writeOne(*f, 90000));
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  RecordProperty("kept", kept);
  RecordProperty("made", made);
}

TEST_P(VextfhCrash, AFileWithoutStructureIsEmpty) {
  int org = GetParam();
  std::string p = path("bare.dat");
  int fd = open(p.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  close(fd);
  auto f = openFile(p, org);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  // The file is made with the checks of a new file (application id QMFC).
  EXPECT_EQ(slurp(p).substr(68, 4), "QMFC");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_EXTEND), "00");
  EXPECT_TRUE(writeOne(*f, 0));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readRun(*f), 1);
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_P(VextfhCrash, AnIdleWriterHasItsWritesCommittedWithinASecond) {
  int org = GetParam();
  std::string p = path("idle.dat");
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int to) {
    auto f = openAndWrite(p, org, 200);
    if (write(to, "x", 1) != 1)
      _exit(4);
    sleep(10); // idle with the file open; killed long before
    _exit(0);
  });
  ASSERT_GE(pid, 0);
  char c = 0;
  ssize_t got = read(from, &c, 1);
  close(from);
  auto acked = std::chrono::steady_clock::now();
  usleep(1000 * 1000);

  auto f = openFile(p, org);
  std::string st = f->op(QMCOB_OP_OPEN_INPUT);
  int n = st == "00" ? readRun(*f) : -1;
  if (st == "00") {
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  // The writer no longer holds the write lock either.
  std::string io = f->op(QMCOB_OP_OPEN_IO);
  bool wrote = io == "00" && writeOne(*f, 90000);
  if (io == "00") {
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  double waited = std::chrono::duration<double>(
                      std::chrono::steady_clock::now() - acked)
                      .count();

  int wst = 0;
  bool running = waitpid(pid, &wst, WNOHANG) == 0;
  kill(pid, SIGKILL);
  waitpid(pid, &wst, 0);
  ASSERT_EQ(got, 1);
  ASSERT_TRUE(running) << "the writer ended early";
  ASSERT_EQ(st, "00");
  EXPECT_EQ(n, 200);
  EXPECT_EQ(io, "00");
  EXPECT_TRUE(wrote);
  EXPECT_LT(waited, 1.5) << "the second program waited for the lock";
}

INSTANTIATE_TEST_SUITE_P(Orgs, VextfhCrash,
                         ::testing::Values(QMCOB_ORG_INDEXED,
                                           kIndexedPrimeOnly,
                                           QMCOB_ORG_RELATIVE),
                         orgName);

} // namespace
