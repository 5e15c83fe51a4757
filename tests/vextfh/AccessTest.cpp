// Relative and indexed files where a program may not write: a file that
// may be read but not written, another user's file in a shared folder, a
// folder the program may not write; the limit of open files; and a file
// opened again in the run after what happened to it meanwhile. Runs as
// other users need root: each runs in a child process that takes the
// user's identity.
#include "FhTestUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace fhtest;

extern "C" int VEXTFH_signal(int sig, int defer);

namespace {

constexpr int IDX = QMCOB_ORG_INDEXED;
constexpr int REL = QMCOB_ORG_RELATIVE;
constexpr uid_t kOwner = 12345;  // a user who makes the files
constexpr uid_t kReader = 65534; // another user, who reads them
constexpr uid_t kSelf = (uid_t)-1;

std::unique_ptr<FhFile> dbFile(const std::string &p, int org,
                               bool optional = false) {
  std::vector<KeySpec> keys;
  if (org == IDX)
    keys = {{0, 4, false}};
  auto f = std::make_unique<FhFile>(p, org, QMCOB_ACCESS_DYNAMIC, 10, 10,
                                    keys);
  if (optional)
    f->setOptional();
  return f;
}

std::string record(int n) {
  char buf[16];
  snprintf(buf, sizeof buf, "K%03dREC%03d", n, n);
  return buf;
}

// OPEN OUTPUT, WRITE of records 1 to n (slots 1 to n), CLOSE: the statuses.
std::string make(const std::string &p, int org, int n = 2) {
  auto f = dbFile(p, org);
  std::string out = f->op(QMCOB_OP_OPEN_OUTPUT);
  if (out != "00")
    return out;
  for (int i = 1; i <= n; ++i) {
    f->set(record(i));
    f->setRel((uint64_t)i);
    out += " " + f->op(QMCOB_OP_WRITE);
  }
  return out + " " + f->op(QMCOB_OP_CLOSE);
}

// OPEN INPUT, READ NEXT to the end, CLOSE: the statuses and the records.
std::string readAll(const std::string &p, int org) {
  auto f = dbFile(p, org);
  std::string out = f->op(QMCOB_OP_OPEN_INPUT);
  if (out != "00")
    return out;
  std::string st;
  while ((st = f->op(QMCOB_OP_READ_NEXT)) == "00")
    out += " " + f->rec(10);
  return out + " " + st + " " + f->op(QMCOB_OP_CLOSE);
}

// OPEN OUTPUT, I-O and EXTEND, each closed again when it succeeds: the
// statuses of the OPENs.
std::string writingOpens(const std::string &p, int org, bool optional) {
  std::string out;
  for (unsigned char op :
       {QMCOB_OP_OPEN_OUTPUT, QMCOB_OP_OPEN_IO, QMCOB_OP_OPEN_EXTEND}) {
    auto f = dbFile(p, org, optional);
    std::string st = f->op(op);
    if (st[0] == '0')
      f->op(QMCOB_OP_CLOSE);
    out += (out.empty() ? "" : " ") + st;
  }
  return out;
}

// What the folder holds beside its file `name`.
std::vector<std::string> beside(const std::string &dir,
                                const std::string &name) {
  std::vector<std::string> out;
  DIR *d = opendir(dir.c_str());
  if (!d)
    return {"(cannot read " + dir + ")"};
  while (dirent *e = readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != ".." && n != name)
      out.push_back(n);
  }
  closedir(d);
  return out;
}

// Runs body in a child process as user uid (its group alike, no other
// groups), or as this user for kSelf; returns what body returned. The
// child ends as a program's run does (exit), so the handler closes what it
// keeps open after CLOSE; the fork itself has this process's kept files
// closed first.
std::string asUser(uid_t uid, const std::function<std::string()> &body) {
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int to) {
    std::string out;
    if (uid != kSelf &&
        (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 ||
         setresuid(uid, uid, uid) != 0))
      out = "(cannot become user " + std::to_string(uid) + ")";
    else
      out = body();
    if (write(to, out.data(), out.size()) != (ssize_t)out.size())
      _exit(98);
    exit(0);
  });
  if (pid < 0)
    return "(fork failed)";
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(from, buf, sizeof buf)) > 0)
    out.append(buf, (size_t)n);
  close(from);
  int wst = 0;
  waitpid(pid, &wst, 0);
  if (!WIFEXITED(wst) || WEXITSTATUS(wst) != 0)
    out += " (child ended with " + std::to_string(wst) + ")";
  return out;
}

class VextfhAccess : public FhTest, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    FhTest::SetUp();
    // Other users reach the folders below.
    chmod(dir_.c_str(), 0755);
  }
  void TearDown() override {
    // Folders made read-only are made writable again to be removed.
    for (const auto &d : folders_)
      chmod(d.c_str(), 0755);
    FhTest::TearDown();
  }
  // A folder of the test with the given mode.
  std::string folder(const std::string &name, mode_t mode) {
    std::string d = path(name);
    mkdir(d.c_str(), 0755);
    chmod(d.c_str(), mode);
    folders_.push_back(d);
    return d;
  }
  static bool root() { return geteuid() == 0; }
  // Another user where root can be one, else this one.
  static uid_t reader() { return root() ? kReader : kSelf; }

  const std::string kTwo = "00 K001REC001 K002REC002 10 00";

private:
  std::vector<std::string> folders_;
};

// A file of mode 444 in a folder of mode 555: OPEN INPUT reads it and makes
// nothing beside it; the open modes that write are refused with 37.
TEST_P(VextfhAccess, AReadOnlyFileInAReadOnlyFolderIsRead) {
  int org = GetParam();
  std::string d = folder("ro", 0777), p = d + "/f";
  ASSERT_EQ(asUser(kSelf, [&] { return make(p, org); }), "00 00 00 00");
  chmod(p.c_str(), 0444);
  chmod(d.c_str(), 0555);
  EXPECT_EQ(asUser(reader(), [&] { return readAll(p, org); }), kTwo);
  EXPECT_EQ(asUser(reader(), [&] { return writingOpens(p, org, false); }),
            "37 37 37");
  EXPECT_EQ(beside(d, "f"), std::vector<std::string>{});
}

// One user's file in a folder every user may write (sticky, as /tmp):
// another user reads it and leaves nothing there, so that the owner's next
// OPEN OUTPUT and writes succeed.
TEST_P(VextfhAccess, AReaderLeavesNothingThatStopsTheOwner) {
  if (!root())
    GTEST_SKIP() << "needs root to run as other users";
  int org = GetParam();
  std::string d = folder("shared", 01777), p = d + "/f";
  ASSERT_EQ(asUser(kOwner, [&] { return make(p, org); }), "00 00 00 00");
  EXPECT_EQ(asUser(kReader, [&] { return readAll(p, org); }), kTwo);
  EXPECT_EQ(beside(d, "f"), std::vector<std::string>{});
  EXPECT_EQ(asUser(kOwner, [&] { return make(p, org, 3); }),
            "00 00 00 00 00");
}

// Another user reads the file while a program has it open for writing:
// it reads what was committed, and what the CLOSE made durable while the
// program's run goes on; the owner may write the file again, and when the
// runs have ended the folder holds the file alone.
TEST_P(VextfhAccess, AReaderWhileTheFileIsWritten) {
  if (!root())
    GTEST_SKIP() << "needs root to run as other users";
  int org = GetParam();
  std::string d = folder("busy", 01777), p = d + "/f";
  ASSERT_EQ(asUser(kOwner, [&] { return make(p, org); }), "00 00 00 00");
  auto w = dbFile(p, org);
  ASSERT_EQ(w->op(QMCOB_OP_OPEN_IO), "00");
  w->set(record(3));
  w->setRel(3);
  ASSERT_EQ(w->op(QMCOB_OP_WRITE), "00");
  // Opening another block on the file commits the first one's WRITE.
  {
    auto other = dbFile(p, org);
    ASSERT_EQ(other->op(QMCOB_OP_OPEN_INPUT), "00");
    ASSERT_EQ(other->op(QMCOB_OP_CLOSE), "00");
  }
  EXPECT_EQ(asUser(kReader, [&] { return readAll(p, org); }),
            "00 K001REC001 K002REC002 K003REC003 10 00");
  w->set(record(4));
  w->setRel(4);
  EXPECT_EQ(w->op(QMCOB_OP_WRITE), "00");
  EXPECT_EQ(w->op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(asUser(kReader, [&] { return readAll(p, org); }),
            "00 K001REC001 K002REC002 K003REC003 K004REC004 10 00");
  EXPECT_EQ(asUser(kOwner, [&] { return make(p, org); }), "00 00 00 00");
  EXPECT_EQ(beside(d, "f"), std::vector<std::string>{});
}

// A program opens the file for writing while another reads it, read in
// the mode the last CLOSE left: the writer waits for the reader's snapshot
// to end, and the reader's next READ NEXT sees what the writer added.
TEST_P(VextfhAccess, AWriterComesWhileAReaderReads) {
  int org = GetParam();
  std::string p = path("f");
  ASSERT_EQ(asUser(kSelf, [&] { return make(p, org); }), "00 00 00 00");
  auto r = dbFile(p, org);
  ASSERT_EQ(r->op(QMCOB_OP_OPEN_INPUT), "00");
  ASSERT_EQ(r->op(QMCOB_OP_READ_NEXT), "00");
  EXPECT_EQ(asUser(kSelf,
                   [&] {
                     auto w = dbFile(p, org);
                     std::string out = w->op(QMCOB_OP_OPEN_IO);
                     w->set(record(3));
                     w->setRel(3);
                     out += " " + w->op(QMCOB_OP_WRITE);
                     return out + " " + w->op(QMCOB_OP_CLOSE);
                   }),
            "00 00 00");
  std::string out;
  std::string st;
  while ((st = r->op(QMCOB_OP_READ_NEXT)) == "00")
    out += r->rec(10) + " ";
  EXPECT_EQ(out + st, "K002REC002 K003REC003 10");
  EXPECT_EQ(r->op(QMCOB_OP_CLOSE), "00");
  // A program started after it finds the file alone.
  EXPECT_EQ(asUser(kSelf, [&] { return readAll(p, org); }),
            "00 K001REC001 K002REC002 K003REC003 10 00");
  EXPECT_EQ(beside(dir_, "f"), std::vector<std::string>{});
}

// A new file in a folder the program may not write: OPEN OUTPUT, and
// OPEN I-O and EXTEND of an OPTIONAL file, give 37, as for a sequential
// file, and make nothing; in a folder that does not exist, 30 with a line.
TEST_P(VextfhAccess, ANewFileInAFolderThatMayNotBeWrittenGives37) {
  int org = GetParam();
  std::string d = folder("closed", 0555), p = d + "/f";
  EXPECT_EQ(asUser(reader(),
                   [&] {
                     FhFile s(p, QMCOB_ORG_SEQUENTIAL,
                              QMCOB_ACCESS_SEQUENTIAL, 10, 10);
                     return writingOpens(p, org, true) + " sequential " +
                            s.op(QMCOB_OP_OPEN_OUTPUT);
                   }),
            "37 37 37 sequential 37");
  EXPECT_EQ(beside(d, ""), std::vector<std::string>{});
  // In a folder that is not there: 30, and a line that says so.
  auto f = dbFile(path("none/f"), org);
  testing::internal::CaptureStderr();
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "30");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "VEXTFH: " + path("none/f") +
                ": the file cannot be made: a folder of its path is missing\n");
}

// A limit of open files that leaves `free` descriptors free: the gaps
// below the highest descriptor open are filled first (with /dev/null).
rlim_t limitLeaving(int free) {
  int high = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (dirent *e = readdir(d))
      high = std::max(high, atoi(e->d_name));
    closedir(d);
  }
  int fd;
  while ((fd = open("/dev/null", O_RDONLY)) >= 0 && fd < high)
    ;
  if (fd >= 0)
    close(fd);
  return (rlim_t)(fd >= 0 ? fd : high + 1) + (rlim_t)free;
}

// Under a limit that leaves twelve descriptors free, four files open (each
// takes three: the database, its log and the log's index); the OPEN of a
// fifth meets the limit, and the file kept after its CLOSE before (warm)
// gives way to it. The OPEN of the next then gets 30 with a line saying
// that too many files are open, naming the file, and leaves that file as
// it was. A sequential file's OPEN there says so too. The files opened
// keep their records.
TEST_P(VextfhAccess, TheOpenThatMeetsTheLimitOfOpenFiles) {
  int org = GetParam();
  std::string old = path("old");
  ASSERT_EQ(make(old, org), "00 00 00 00");
  std::string err = path("stderr");
  std::string got = asUser(kSelf, [&] {
    // SQLite's first use opens what it keeps for the process; the limit
    // then leaves its descriptors to the files.
    make(path("warm"), org);
    int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0)
      return std::string("(no stderr file)");
    close(fd);
    struct rlimit was;
    getrlimit(RLIMIT_NOFILE, &was);
    struct rlimit low = was;
    low.rlim_cur = limitLeaving(12);
    setrlimit(RLIMIT_NOFILE, &low);
    std::string out;
    std::vector<std::unique_ptr<FhFile>> files;
    for (int i = 1; i <= 5; ++i) {
      files.push_back(dbFile(path("f" + std::to_string(i)), org));
      FhFile &f = *files.back();
      std::string st = f.op(QMCOB_OP_OPEN_OUTPUT);
      out += st + " ";
      if (st == "00") {
        f.set(record(i));
        f.setRel(1);
        f.op(QMCOB_OP_WRITE);
      }
    }
    auto o = dbFile(old, org);
    out += "old " + o->op(QMCOB_OP_OPEN_IO);
    FhFile s(path("seq"), QMCOB_ORG_SEQUENTIAL, QMCOB_ACCESS_SEQUENTIAL, 10,
             10);
    out += " sequential " + s.op(QMCOB_OP_OPEN_OUTPUT) + " close";
    for (auto &f : files)
      out += " " + f->op(QMCOB_OP_CLOSE);
    setrlimit(RLIMIT_NOFILE, &was);
    return out;
  });
  EXPECT_EQ(got,
            "00 00 00 00 00 old 30 sequential 30 close 00 00 00 00 00");
  std::string line = slurp(err);
  for (const char *name : {"old", "seq"})
    EXPECT_NE(line.find(path(name) + ": too many files are open"),
              std::string::npos)
        << name << ": " << line;
  EXPECT_NE(line.find("Too many open files"), std::string::npos) << line;
  EXPECT_EQ(line.find("f5"), std::string::npos) << line;
  EXPECT_EQ(readAll(old, org), kTwo);
  for (int i = 1; i <= 5; ++i) {
    auto f = dbFile(path("f" + std::to_string(i)), org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00") << i;
    EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "00");
    EXPECT_EQ(f->rec(10), record(i));
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
  std::vector<std::string> left;
  for (const auto &e : std::filesystem::directory_iterator(dir_))
    left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"f1", "f2", "f3", "f4", "f5",
                                            "old", "stderr", "warm"}));
}

// OPEN I-O, WRITE of record n (slot n), CLOSE: the statuses.
std::string addOne(const std::string &p, int org, int n) {
  auto f = dbFile(p, org);
  std::string out = f->op(QMCOB_OP_OPEN_IO);
  f->set(record(n));
  f->setRel((uint64_t)n);
  out += " " + f->op(QMCOB_OP_WRITE);
  return out + " " + f->op(QMCOB_OP_CLOSE);
}

// The descriptors this process has open.
int openDescriptors() {
  int n = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (readdir(d))
      ++n;
    closedir(d);
  }
  return n;
}

// Files closed in turn are kept for their next OPEN, three descriptors
// each, as many as an eighth of the limit of open files holds (16 at the
// most): all eight at a limit of 1024, two at 64; the rounds of all of them
// keep every record.
TEST_P(VextfhAccess, EightFilesClosedInTurnAreKeptWithinTheLimit) {
  int org = GetParam();
  for (rlim_t limit : {1024, 64}) {
    std::string got = asUser(kSelf, [&] {
      struct rlimit rl;
      getrlimit(RLIMIT_NOFILE, &rl);
      rl.rlim_cur = std::min(limit, rl.rlim_max);
      setrlimit(RLIMIT_NOFILE, &rl);
      std::string out;
      make(path("warm"), org);
      int before = openDescriptors();
      for (int i = 1; i <= 8; ++i)
        out += make(path("m" + std::to_string(i)), org) + " ";
      for (int round = 0; round < 2; ++round)
        for (int i = 1; i <= 8; ++i)
          out += addOne(path("m" + std::to_string(i)), org, 3 + round) + " ";
      out += std::to_string(openDescriptors() - before);
      return out;
    });
    std::string want;
    for (int i = 0; i < 8; ++i)
      want += "00 00 00 00 ";
    for (int i = 0; i < 16; ++i)
      want += "00 00 00 ";
    // warm's store was kept before: 9 then, 2 where only two are kept.
    EXPECT_EQ(got, want + (limit == 1024 ? "24" : "3")) << limit;
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(readAll(path("m" + std::to_string(i)), org),
                "00 K001REC001 K002REC002 K003REC003 K004REC004 10 00")
          << limit << " m" << i;
  }
}

// The journal mode the header of a database gives: 1 rollback, 2 the log.
int headerMode(const std::string &p) {
  std::ifstream in(p, std::ios::binary);
  char h[20] = {};
  in.read(h, sizeof h);
  return h[18];
}

// A file closed and opened again in the run, with what happened to it in
// between: each OPEN sees the file as it is then, never the one its last
// CLOSE left, whatever the handler kept of it. The second CLOSE of each
// comes right after the first, as in a program that opens and closes the
// file over and over.
TEST_P(VextfhAccess, AFileOpenedAgainIsTheFileAsItIsNow) {
  int org = GetParam();
  const std::string kThree =
      "00 K001REC001 K002REC002 K003REC003 10 00";
  struct Case {
    const char *what;
    std::function<void(const std::string &p)> meanwhile;
    const char *input;  // OPEN INPUT and READ NEXT of the name then
    const char *output; // OPEN OUTPUT, READ NEXT after OPEN INPUT
  };
  std::string moved = path("moved");
  std::string older = path("older");
  const Case cases[] = {
      {"nothing", [](const std::string &) {}, kThree.c_str(), "10"},
      {"removed", [](const std::string &p) { unlink(p.c_str()); }, "35",
       "10"},
      {"renamed",
       [&](const std::string &p) { rename(p.c_str(), moved.c_str()); },
       "35", "10"},
      // Once the log of the CLOSE is folded into the file: replaced with
      // its log any earlier, as while it is open.
      {"replaced by an older copy",
       [&](const std::string &p) {
         usleep(800000);
         std::filesystem::copy_file(
             older, p, std::filesystem::copy_options::overwrite_existing);
       },
       kTwo.c_str(), "10"},
      {"emptied by another connection",
       [](const std::string &p) {
         sqlite3 *db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_busy_timeout(db, 5000);
         sqlite3_exec(db, "DELETE FROM qmfh_data", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "00 10 00", "10"},
  };
  ASSERT_EQ(asUser(kSelf, [&] { return make(older, org); }), "00 00 00 00");
  for (const Case &c : cases) {
    std::string p = path("f");
    unlink(moved.c_str());
    ASSERT_EQ(make(p, org), "00 00 00 00") << c.what;
    ASSERT_EQ(addOne(p, org, 3), "00 00 00") << c.what;
    c.meanwhile(p);
    EXPECT_EQ(readAll(p, org), c.input) << c.what;
    if (std::filesystem::exists(moved)) {
      EXPECT_EQ(readAll(moved, org), kThree) << c.what;
    }
    auto f = dbFile(p, org);
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00") << c.what;
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
    EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), c.output) << c.what;
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
}

// OPEN OUTPUT by a program that declares the file indexed with another
// prime key makes it anew with its keys, where the file was opened and
// closed just before as a relative file or with the old key; these then
// give 39.
TEST_P(VextfhAccess, AnotherProgramsKeysAfterTheFileWasClosed) {
  int org = GetParam();
  std::string p = path("f");
  ASSERT_EQ(make(p, org), "00 00 00 00");
  FhFile g(p, IDX, QMCOB_ACCESS_DYNAMIC, 10, 10, {{4, 6, false}});
  ASSERT_EQ(g.op(QMCOB_OP_OPEN_OUTPUT), "00");
  g.set("K009REC001");
  EXPECT_EQ(g.op(QMCOB_OP_WRITE), "00");
  g.set("K008REC002");
  EXPECT_EQ(g.op(QMCOB_OP_WRITE), "00");
  EXPECT_EQ(g.op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(g.op(QMCOB_OP_OPEN_INPUT), "00");
  std::string out;
  while (g.op(QMCOB_OP_READ_NEXT) == "00")
    out += g.rec(10) + " ";
  EXPECT_EQ(out, "K009REC001 K008REC002 ");
  EXPECT_EQ(g.op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(readAll(p, org), "39");
}

// A file opened and closed over and over: every CLOSE makes its records
// durable, so a program killed right after one loses none of them; its
// log is folded into the file half a second after the last CLOSE, from
// then on the file alone holds them all, and at the end of the run, by
// exit or by a signal, the file is left alone, in rollback-journal mode,
// as one CLOSE left it.
TEST_P(VextfhAccess, AFileClosedOverAndOver) {
  int org = GetParam();
  std::string p = path("f"), copy = path("copy");
  const std::string kAll =
      "00 K001REC001 K002REC002 K003REC003 K004REC004 K005REC005 10 00";
  auto rounds = [&] {
    std::string out = make(p, org);
    for (int n = 3; n <= 5; ++n)
      out += " " + addOne(p, org, n);
    return out;
  };
  const std::string kRounds = "00 00 00 00 00 00 00 00 00 00 00 00 00";
  // Killed (its run ends without the end of the run) after the CLOSEs.
  int from = -1;
  pid_t pid = forkWithPipe(&from, [&](int) {
    if (rounds() != kRounds)
      _exit(1);
    kill(getpid(), SIGKILL);
  });
  ASSERT_GT(pid, 0);
  close(from);
  int wst = 0;
  waitpid(pid, &wst, 0);
  ASSERT_TRUE(WIFSIGNALED(wst)) << wst;
  EXPECT_EQ(readAll(p, org), kAll);
  // In the run: the file alone holds them half a second later.
  unlink(p.c_str());
  ASSERT_EQ(rounds(), kRounds);
  usleep(800000);
  std::filesystem::copy_file(p, copy,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(readAll(copy, org), kAll);
  EXPECT_EQ(std::filesystem::file_size(p + "-wal"), 0u);
  // At the end of the run.
  unlink(p.c_str());
  EXPECT_EQ(asUser(kSelf, rounds), kRounds);
  EXPECT_EQ(headerMode(p), 1);
  EXPECT_EQ(beside(dir_, "f"), std::vector<std::string>{"copy"});
  EXPECT_EQ(readAll(p, org), kAll);
  // At a run's end by a signal, as the runtime's handler ends it: it tells
  // the handler, closes the open files, and the signal ends the process.
  unlink(p.c_str());
  pid = forkWithPipe(&from, [&](int) {
    if (rounds() != kRounds)
      _exit(1);
    if (VEXTFH_signal(SIGTERM, 1) != 0)
      _exit(2);
    signal(SIGTERM, SIG_DFL);
    raise(SIGTERM);
  });
  ASSERT_GT(pid, 0);
  close(from);
  waitpid(pid, &wst, 0);
  ASSERT_TRUE(WIFSIGNALED(wst)) << wst;
  EXPECT_EQ(headerMode(p), 1);
  EXPECT_EQ(beside(dir_, "f"), std::vector<std::string>{"copy"});
  EXPECT_EQ(readAll(p, org), kAll);
}

// A file closed twice in a row (its log synced, not yet folded into it),
// then renamed, removed, replaced or written over before the run ends: the
// log goes into the file it belongs to wherever that is now, never into
// what the path holds, and nothing is left beside any name.
TEST_P(VextfhAccess, AKeptFileMovedOrWrittenOverBeforeTheRunEnds) {
  int org = GetParam();
  std::string p = path("f"), moved = path("moved"), older = path("older");
  const std::string kThree =
      "00 K001REC001 K002REC002 K003REC003 10 00";
  struct Case {
    const char *what;
    std::function<std::string()> meanwhile; // in the run, after the CLOSEs
    const char *name;   // the file read after the run
    const char *input;  // what it then holds
    std::vector<std::string> left; // the folder then
  };
  const Case cases[] = {
      {"renamed", [&] { return std::to_string(rename(p.c_str(), moved.c_str())); },
       "moved", kThree.c_str(), {"moved", "older"}},
      {"removed", [&] { return std::to_string(unlink(p.c_str())); }, "f",
       "35", {"older"}},
      {"replaced by another file",
       [&] {
         std::filesystem::copy_file(older, moved);
         return std::to_string(rename(moved.c_str(), p.c_str()));
       },
       "f", kTwo.c_str(), {"f", "older"}},
      {"copied over",
       [&] {
         std::filesystem::copy_file(
             older, p, std::filesystem::copy_options::overwrite_existing);
         return std::string("0");
       },
       "f", kTwo.c_str(), {"f", "older"}},
      {"written over as a sequential file",
       [&] {
         FhFile s(p, QMCOB_ORG_SEQUENTIAL, QMCOB_ACCESS_SEQUENTIAL, 10, 10);
         std::string out = s.op(QMCOB_OP_OPEN_OUTPUT);
         s.set("SEQUENTIAL");
         out += " " + s.op(QMCOB_OP_WRITE);
         out += " " + s.op(QMCOB_OP_CLOSE);
         return out == "00 00 00" ? std::string("0") : out;
       },
       "f", "39", {"f", "older"}},
  };
  ASSERT_EQ(make(older, org), "00 00 00 00");
  for (const Case &c : cases) {
    unlink(p.c_str());
    unlink(moved.c_str());
    EXPECT_EQ(asUser(kSelf,
                     [&] {
                       std::string out = make(p, org);
                       out += " " + addOne(p, org, 3);
                       return out + " " + c.meanwhile();
                     }),
              "00 00 00 00 00 00 00 0")
        << c.what;
    std::vector<std::string> left = beside(dir_, "");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.left) << c.what;
    EXPECT_EQ(readAll(path(c.name), org), c.input) << c.what;
  }
  EXPECT_EQ(slurp(p), "SEQUENTIAL");
}

INSTANTIATE_TEST_SUITE_P(Orgs, VextfhAccess, ::testing::Values(IDX, REL),
                         orgName);

} // namespace
