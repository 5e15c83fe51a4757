// A program killed while writing: what was CLOSEd and what passed a commit
// point survives, and the file opens cleanly afterwards.
#include "FhTestUtil.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace fhtest;

namespace {

constexpr int kFirstBatch = 300;
constexpr int kCommitted = 100; // written before a pause of a commit period
constexpr int kSecondStart = 1000;

std::unique_ptr<FhFile> openFile(const std::string &p, int org) {
  std::vector<KeySpec> keys;
  if (org == QMCOB_ORG_INDEXED)
    keys = {{0, 6, false}, {6, 6, true}};
  return std::make_unique<FhFile>(p, org, QMCOB_ACCESS_DYNAMIC, 16, 16, keys);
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
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    child(p, org, fds[1]);
  }
  close(fds[1]);
  char c = 0;
  ssize_t got = read(fds[0], &c, 1);
  close(fds[0]);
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
    auto f = openFile(p, org);
    if (f->op(QMCOB_OP_OPEN_OUTPUT) != "00")
      _exit(2);
    for (int i = 0; i < 50; ++i)
      if (!writeOne(*f, i))
        _exit(3);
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

INSTANTIATE_TEST_SUITE_P(Orgs, VextfhCrash,
                         ::testing::Values(QMCOB_ORG_INDEXED,
                                           QMCOB_ORG_RELATIVE),
                         [](const ::testing::TestParamInfo<int> &i) {
                           return std::string(i.param == QMCOB_ORG_INDEXED
                                                  ? "Indexed"
                                                  : "Relative");
                         });

} // namespace
