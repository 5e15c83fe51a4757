// The stand-ins of the two outside libraries: the dataset handler's name
// mapping, line reading and status codes, and the ADATA writer's file.
#include "IgySym.h"
#include "pelt.h"

#include <gtest/gtest.h>

#include <ftw.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// Runs the dataset handler and the ADATA writer against real files in a scratch folder.
// Environment variables named DD_ plus the DD name lead both libraries to those files, so a test
// sets them before it opens or writes. Handler tests compare the return code and the two-character
// status left in the block; writer tests compare the return code and the bytes on disk.
extern "C" short NXADATA(int count, void *records);

namespace {

// A folder of its own for each test process, removed at the end.
class Scratch : public testing::Environment {
public:
  static std::string Dir;
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array, not a
    // pointer to a literal.
    char tmpl[] = "/tmp/hostctl_standin_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Dir = tmpl;
  }
  void TearDown() override {
    // FTW_DEPTH visits a folder's contents before the folder, which remove() needs because it
    // cannot delete a folder that still has files. FTW_PHYS keeps the walk from following symbolic
    // links.
    nftw(Dir.c_str(),
         [](const char *path, const struct stat *, int, struct FTW *) {
           return remove(path);
         },
         8, FTW_DEPTH | FTW_PHYS);
  }
};
std::string Scratch::Dir;
// Initialising this variable registers the environment before the tests run; the framework then
// owns and deletes the object.
testing::Environment *const ScratchEnv =
    testing::AddGlobalTestEnvironment(new Scratch);

std::string scratch(const std::string &name) { return Scratch::Dir + "/" + name; }

void writeFile(const std::string &path, const std::string &text) {
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

pelt_file_t block(const char *dd) {
  pelt_file_t f;
  // Clearing the whole block gives pelt_open and the closed-block test a defined starting state.
  std::memset(&f, 0, sizeof f);
  std::strncpy(f.file_name, dd, sizeof f.file_name);
  return f;
}

// The explicit length is needed because the status is taken as two characters without a
// terminator.
std::string status(const pelt_file_t &f) { return std::string(f.file_status, 2); }

// Reads one record into a cleared buffer of the given length.
std::string readLine(pelt_file_t &f, int length, int *rc) {
  std::string buf(static_cast<size_t>(length), '\0');
  *rc = pelt_read(&f, nullptr, 0, &buf[0], length, 0);
  // When the text fills the buffer there is no NUL to find, and substr then returns all of it.
  return buf.substr(0, buf.find('\0'));
}

TEST(Pelt, MapsTheDdNameThroughDdVariableThenNameThenItself) {
  std::string a = scratch("a.txt"), b = scratch("b.txt");
  writeFile(a, "from DD_\n");
  writeFile(b, "from name\n");
  struct Case {
    const char *DdVar, *NameVar, *Want;
  } cases[] = {{a.c_str(), b.c_str(), "from DD_"},
               {nullptr, b.c_str(), "from name"},
               {nullptr, nullptr, nullptr}};
  for (const Case &c : cases) {
    // Unused variables are removed so that neither the previous case nor the caller's environment
    // decides the mapping.
    c.DdVar ? setenv("DD_PELTIN", c.DdVar, 1) : unsetenv("DD_PELTIN");
    c.NameVar ? setenv("PELTIN", c.NameVar, 1) : unsetenv("PELTIN");
    pelt_file_t f = block("PELTIN");
    int rc = pelt_open(&f, 0, 0);
    if (!c.Want) { // no file called PELTIN in the current folder
      EXPECT_EQ(rc, -1);
      EXPECT_EQ(status(f), "35");
      continue;
    }
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(readLine(f, 100, &rc), c.Want);
    EXPECT_EQ(pelt_close(&f, 0), 0);
  }
  unsetenv("DD_PELTIN");
  unsetenv("PELTIN");
}

TEST(Pelt, ReadsLinesWithoutTheirLineEnds) {
  std::string path = scratch("lines.txt");
  // LF, CRLF, a line of exactly the length with CRLF, a longer one, and a
  // last line without a line end.
  writeFile(path, "one\ntwo\r\n12345678\r\n123456789AB\nlast");
  setenv("DD_LINES", path.c_str(), 1);
  pelt_file_t f = block("LINES");
  ASSERT_EQ(pelt_open(&f, 0, 0), 0);
  // With a length of 8, the CR after 12345678 must not count as a ninth character, so its status
  // is 00. The longer line gives its first 8 characters with 04, and its rest 9AB is dropped: the
  // next read returns "last". Reading again at the end repeats 10.
  struct Step {
    const char *Text, *Status;
    int Rc;
  } steps[] = {{"one", "00", 3},      {"two", "00", 3},
               {"12345678", "00", 8}, {"12345678", "04", 8},
               {"last", "00", 4},     {"", "10", 0},
               {"", "10", 0}};
  for (const Step &s : steps) {
    int rc = 0;
    EXPECT_EQ(readLine(f, 8, &rc), s.Text);
    EXPECT_EQ(status(f), s.Status) << s.Text;
    EXPECT_EQ(rc, s.Rc) << s.Text;
  }
  EXPECT_EQ(pelt_close(&f, 0), 0);
}

TEST(Pelt, StatusOfCallsOnAClosedBlock) {
  pelt_file_t f = block("NEVEROPEN");
  char buf[8];
  EXPECT_EQ(pelt_read(&f, nullptr, 0, buf, sizeof buf, 0), -1);
  EXPECT_EQ(status(f), "47");
  EXPECT_EQ(pelt_close(&f, 0), -1);
  EXPECT_EQ(status(f), "42");
  // Without a block there is nowhere to put a status, so only the return code is checked.
  EXPECT_EQ(pelt_open(nullptr, 0, 0), -1);
}

// Two records of different lengths.
struct Records {
  IgySymTable A, B;
  // The pointers refer to this object's own members, so a copy would still point into the
  // original.
  IgySymTable *Array[2] = {&A, &B};
  Records() {
    std::memset(&A, 0x11, sizeof A);
    std::memset(&B, 0x22, sizeof B);
    // The lengths go in after the fill, which would overwrite them. A gets 3 body bytes and B 360.
    igyPut16(A.Header.Bytes + SymRecordLength, 3);
    igyPut16(B.Header.Bytes + SymRecordLength, 360);
  }
};

TEST(Nxadata, WritesHeaderAndBodyLengthOfEachRecord) {
  std::string path = scratch("out.adata");
  setenv("DD_SYSADATA", path.c_str(), 1);
  Records r;
  EXPECT_EQ(NXADATA(2, r.Array), 0);
  std::string got = readFile(path);
  // Each record takes its 12-byte header plus the stated length: 15 bytes, then 372, with nothing
  // between them.
  std::string want(reinterpret_cast<char *>(&r.A), 12 + 3);
  want.append(reinterpret_cast<char *>(&r.B), 12 + 360);
  EXPECT_EQ(got, want);
  // A count of 0 accepts a null array and still replaces the file, leaving it empty.
  EXPECT_EQ(NXADATA(0, nullptr), 0);
  EXPECT_EQ(readFile(path), "");
  unsetenv("DD_SYSADATA");
}

TEST(Nxadata, RefusesBadArgumentsAndFailedWrites) {
  std::string path = scratch("refused.adata");
  setenv("DD_SYSADATA", path.c_str(), 1);
  Records r;
  // One more than the 360 accepted in the test above.
  igyPut16(r.B.Header.Bytes + SymRecordLength, 361);
  IgySymTable *withNull[2] = {&r.A, nullptr};
  EXPECT_EQ(NXADATA(-1, r.Array), -1);
  EXPECT_EQ(NXADATA(1, nullptr), -1);
  // The first record is good, yet the file must not appear: a bad later record refuses the whole
  // call.
  EXPECT_EQ(NXADATA(2, withNull), -1);
  EXPECT_EQ(NXADATA(2, r.Array), -1);
  EXPECT_NE(access(path.c_str(), F_OK), 0) << "nothing is written";
  // The arguments are valid this time, so the failure comes from the output path itself.
  setenv("DD_SYSADATA", scratch("").c_str(), 1); // a folder
  EXPECT_EQ(NXADATA(1, r.Array), -1);
  unsetenv("DD_SYSADATA");
}

} // namespace
