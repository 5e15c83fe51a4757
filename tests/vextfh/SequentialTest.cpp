// Line sequential, record sequential and print files; OPEN/CLOSE statuses
// and file name mapping.
#include "FhTestUtil.h"

using namespace fhtest;

namespace {

constexpr int LS = QMCOB_ORG_LINE_SEQUENTIAL;
constexpr int SEQ = QMCOB_ORG_SEQUENTIAL;
constexpr int SQ = QMCOB_ACCESS_SEQUENTIAL;

using VextfhSequential = FhTest;

TEST_F(VextfhSequential, LineSequentialCopyIsByteIdentical) {
  const std::string text = "first line\nsecond, longer line\n\tthird\n";
  spit(path("in.txt"), text);
  FhFile in(path("in.txt"), LS, SQ, 1, 80);
  FhFile out(path("out.txt"), LS, SQ, 1, 80);
  ASSERT_EQ(in.op(QMCOB_OP_OPEN_INPUT), "00");
  ASSERT_EQ(out.op(QMCOB_OP_OPEN_OUTPUT), "00");
  int n = 0;
  while (in.op(QMCOB_OP_READ_NEXT) == "00") {
    // The record is padded with spaces to its full size.
    EXPECT_EQ(in.rec(80).find_first_not_of(' ', in.len()), std::string::npos);
    std::memcpy(out.fcd().record_pointer_x.ptr, in.fcd().record_pointer_x.ptr,
                80);
    QMCOB_FCD_SET(out.fcd().reclen_current, 80);
    ASSERT_EQ(out.op(QMCOB_OP_WRITE), "00");
    ++n;
  }
  EXPECT_EQ(n, 3);
  EXPECT_EQ(in.op(QMCOB_OP_READ_NEXT), "46");
  EXPECT_EQ(in.op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(out.op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(slurp(path("out.txt")), text);
}

TEST_F(VextfhSequential, LineSequentialReadForms) {
  struct Case {
    const char *text;
    std::vector<std::pair<std::string, std::string>> reads; // status, data
  } cases[] = {
      {"", {{"10", ""}}},
      {"a\r\nb\r\n", {{"00", "a"}, {"00", "b"}, {"10", ""}}},
      // A last line without its line end, as editors leave it, is whole;
      // cut to the record it is flagged as any long line is.
      {"no nl", {{"00", "no nl"}, {"10", ""}}},
      {"a\nno nl", {{"00", "a"}, {"00", "no nl"}, {"10", ""}}},
      {"a\r\nb\r", {{"00", "a"}, {"00", "b"}, {"10", ""}}},
      {"a\n0123456789", {{"00", "a"}, {"04", "01234567"}, {"10", ""}}},
      {"\n\nx\n", {{"00", ""}, {"00", ""}, {"00", "x"}, {"10", ""}}},
      // Longer than the 8-byte record: cut, flagged 04, rest of line dropped.
      {"0123456789\nz\n", {{"04", "01234567"}, {"00", "z"}, {"10", ""}}},
      {"01234567\r\n", {{"00", "01234567"}, {"10", ""}}},
  };
  for (const auto &c : cases) {
    spit(path("in.txt"), c.text);
    FhFile in(path("in.txt"), LS, SQ, 1, 8);
    ASSERT_EQ(in.op(QMCOB_OP_OPEN_INPUT), "00");
    for (const auto &r : c.reads) {
      EXPECT_EQ(in.op(QMCOB_OP_READ_NEXT), r.first) << c.text;
      if (r.first[0] == '0') {
        EXPECT_EQ(in.rec(), r.second) << c.text;
        EXPECT_EQ(in.rec(8).substr(r.second.size()),
                  std::string(8 - r.second.size(), ' '));
      }
    }
    EXPECT_EQ(in.op(QMCOB_OP_CLOSE), "00");
  }
}

// Each step: operation code, line count, record text, and the lines left
// for CLOSE after the record.
struct AdvStep {
  unsigned char code;
  uint64_t lines;
  const char *text;
  uint64_t close = 0;
};

TEST_F(VextfhSequential, AdvancingPlacesLineEnds) {
  struct Case {
    int org;
    std::vector<AdvStep> steps;
    std::string expect;
  } cases[] = {
      {LS, {{QMCOB_OP_WRITE, 0, "a"}, {QMCOB_OP_WRITE, 0, "b"}}, "a\nb\n"},
      {LS,
       {{QMCOB_OP_WRITE_AFTER, 1, "a"},
        {QMCOB_OP_WRITE_AFTER, 2, "b"},
        {QMCOB_OP_WRITE_AFTER, 0, "c"}},
       "a\n\nb\rc\n"},
      {LS,
       {{QMCOB_OP_WRITE_BEFORE, 2, "a"},
        {QMCOB_OP_WRITE_BEFORE, 0, "b"},
        {QMCOB_OP_WRITE_BEFORE, 1, "c"}},
       "a\n\nb\rc\n"},
      {LS,
       {{QMCOB_OP_WRITE_AFTER_PAGE, 0, "h"},
        {QMCOB_OP_WRITE_AFTER, 1, "x"},
        {QMCOB_OP_WRITE_AFTER_PAGE, 0, "h"}},
       "\fh\nx\n\fh\n"},
      {LS,
       {{QMCOB_OP_WRITE_BEFORE_PAGE, 0, "end"}, {QMCOB_OP_WRITE, 0, "top"}},
       "end\n\ftop\n"},
      // A blank line opening a page, then a line printed over it.
      {LS,
       {{QMCOB_OP_WRITE_AFTER_PAGE, 0, ""},
        {QMCOB_OP_WRITE_AFTER, 0, "x"},
        {QMCOB_OP_WRITE_AFTER, 1, ""},
        {QMCOB_OP_WRITE_AFTER, 1, "y"}},
       "\fx\n\ny\n"},
      // Channel codes: C01 is a new page, CSP suppresses spacing, others one
      // line.
      {LS,
       {{QMCOB_OP_WRITE_AFTER_MNEMONIC, 1, "p"},
        {QMCOB_OP_WRITE_AFTER_MNEMONIC, QMCOB_CHANNEL_CSP, "o"},
        {QMCOB_OP_WRITE_AFTER_MNEMONIC, 5, "n"}},
       "\fp\ro\nn\n"},
      // A record sequential file written with ADVANCING is a print file.
      {SEQ,
       {{QMCOB_OP_WRITE_AFTER, 1, "a   "}, {QMCOB_OP_WRITE, 0, "b"}},
       "a\nb\n"},
      // A WRITE without ADVANCING skips the lines of its line count first
      // (the margins of a LINAGE page), ending an open line before them;
      // such a record sequential file is a print file too.
      {SEQ,
       {{QMCOB_OP_WRITE, 2, "a"},
        {QMCOB_OP_WRITE, 0, "b"},
        {QMCOB_OP_WRITE_AFTER, 1, "c"},
        {QMCOB_OP_WRITE, 1, "d"}},
       "\n\na\nb\nc\n\nd\n"},
      // BEFORE moves the paper after the record, AFTER before it: each
      // counts its own lines, where a plain write's line end only ends its
      // line.
      {LS,
       {{QMCOB_OP_WRITE_BEFORE, 1, "a1"},
        {QMCOB_OP_WRITE_BEFORE, 2, "b1"},
        {QMCOB_OP_WRITE_AFTER, 1, "a2"},
        {QMCOB_OP_WRITE_AFTER, 2, "a3"},
        {QMCOB_OP_WRITE_BEFORE_PAGE, 0, "p"},
        {QMCOB_OP_WRITE_AFTER, 1, "q"},
        {QMCOB_OP_WRITE, 0, "r"},
        {QMCOB_OP_WRITE_AFTER, 2, "s"}},
       "a1\nb1\n\n\na2\n\na3\np\n\f\nq\nr\n\ns\n"},
      // BEFORE 0 right after an AFTER write prints over that record, as
      // AFTER 0 does, and so again after it; BEFORE 1 then ends the line.
      {LS,
       {{QMCOB_OP_WRITE, 0, "a"},
        {QMCOB_OP_WRITE_AFTER, 1, "b"},
        {QMCOB_OP_WRITE_BEFORE, 0, "c"},
        {QMCOB_OP_WRITE_AFTER, 1, "d"},
        {QMCOB_OP_WRITE_BEFORE_MNEMONIC, QMCOB_CHANNEL_CSP, "e"},
        {QMCOB_OP_WRITE_BEFORE, 1, "f"},
        {QMCOB_OP_WRITE_AFTER, 1, "g"}},
       "a\nb\rc\nd\re\nf\n\ng\n"},
      // The lines a record leaves for CLOSE (a LINAGE BEFORE write) are
      // written after it when CLOSE follows, and dropped by the next WRITE,
      // whose own line count moves the paper.
      {LS,
       {{QMCOB_OP_WRITE_AFTER, 1, "a", 2},
        {QMCOB_OP_WRITE_AFTER, 3, "b"},
        {QMCOB_OP_WRITE_AFTER, 0, "c", 2}},
       "a\n\n\nb\rc\n\n\n"},
      // Counts past 65,535 lines are taken whole, in their two fields.
      {LS,
       {{QMCOB_OP_WRITE_AFTER, 70000, "a"},
        {QMCOB_OP_WRITE_BEFORE, 65536, "b", 65537}},
       std::string(69999, '\n') + "a\nb" + std::string(65536 + 65537, '\n')},
  };
  for (const auto &c : cases) {
    FhFile out(path("print.txt"), c.org, SQ, 4, 4);
    ASSERT_EQ(out.op(QMCOB_OP_OPEN_OUTPUT), "00");
    for (const auto &s : c.steps) {
      out.set(s.text);
      out.setLines(s.lines);
      out.setCloseLines(s.close);
      EXPECT_EQ(out.op(s.code), "00");
      // The WRITE takes the count: the block holds none for the next.
      EXPECT_EQ(out.closeLines(), 0u);
    }
    EXPECT_EQ(out.op(QMCOB_OP_CLOSE), "00");
    EXPECT_EQ(slurp(path("print.txt")), c.expect);
  }
}

// A record sequential file its block marks as a print file is written as
// lines from its first WRITE on, also when that one has no ADVANCING.
TEST_F(VextfhSequential, AMarkedPrintFileIsLinesFromItsFirstWrite) {
  FhFile out(path("print.txt"), SEQ, SQ, 4, 4);
  out.fcd().misc_flags = QMCOB_MISC_PRINT_FILE;
  ASSERT_EQ(out.op(QMCOB_OP_OPEN_OUTPUT), "00");
  for (const AdvStep &s : {AdvStep{QMCOB_OP_WRITE, 0, "L1"},
                           AdvStep{QMCOB_OP_WRITE_AFTER, 1, "L2"},
                           AdvStep{QMCOB_OP_WRITE_AFTER, 1, "L3"}}) {
    out.set(s.text);
    out.setLines(s.lines);
    EXPECT_EQ(out.op(s.code), "00");
  }
  EXPECT_EQ(out.op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(slurp(path("print.txt")), "L1\nL2\nL3\n");
}

TEST_F(VextfhSequential, FixedAndVariableRecordsRoundTrip) {
  // Fixed records are stored back to back.
  {
    FhFile f(path("fixed.dat"), SEQ, SQ, 4, 4);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    for (const char *r : {"AAAA", "BB", "CCCC"}) {
      f.set(r);
      ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
    }
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    EXPECT_EQ(slurp(path("fixed.dat")), "AAAABB  CCCC");
  }
  // Variable records carry a 4-byte big-endian length.
  {
    FhFile f(path("var.dat"), SEQ, SQ, 1, 10, {}, QMCOB_RECMODE_VARIABLE);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    f.set("abc", 3);
    ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
    f.set("0123456789", 10);
    ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
    f.set("x", 11);
    EXPECT_EQ(f.op(QMCOB_OP_WRITE), "44");
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    EXPECT_EQ(slurp(path("var.dat")),
              std::string("\0\0\0\3abc\0\0\0\x0a"
                          "0123456789",
                          21));
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
    ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
    EXPECT_EQ(f.rec(), "abc");
    ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
    EXPECT_EQ(f.rec(), "0123456789");
    EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "10");
    EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "46");
    EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  }
}

TEST_F(VextfhSequential, ReversedReadsFixedRecordsBackwards) {
  spit(path("f.dat"), "AAAABBBBCC");
  FhFile f(path("f.dat"), SEQ, SQ, 4, 4);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT_REVERSED), "00");
  const std::pair<const char *, const char *> reads[] = {
      {"04", "CC  "}, {"00", "BBBB"}, {"00", "AAAA"}, {"10", nullptr}};
  for (const auto &r : reads) {
    EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), r.first);
    if (r.second) {
      EXPECT_EQ(f.rec(4), r.second);
    }
  }
  EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  // Records without a fixed size cannot be found from the end.
  FhFile v(path("f.dat"), SEQ, SQ, 1, 4);
  EXPECT_EQ(v.op(QMCOB_OP_OPEN_INPUT_REVERSED), "37");
  FhFile t(path("f.dat"), LS, SQ, 4, 4);
  EXPECT_EQ(t.op(QMCOB_OP_OPEN_INPUT_REVERSED), "37");
}

TEST_F(VextfhSequential, RewriteInPlaceAndExtend) {
  FhFile f(path("v.dat"), SEQ, SQ, 1, 6, {}, QMCOB_RECMODE_VARIABLE);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
  for (const char *r : {"one", "two", "three"}) {
    f.set(r, (uint32_t)strlen(r));
    ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
  }
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");

  ASSERT_EQ(f.op(QMCOB_OP_OPEN_IO), "00");
  f.set("ONE", 3);
  EXPECT_EQ(f.op(QMCOB_OP_REWRITE), "43"); // no READ before
  ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  f.set("TWO!", 4);
  EXPECT_EQ(f.op(QMCOB_OP_REWRITE), "44"); // a record may not change size
  ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  f.set("THREE", 5);
  EXPECT_EQ(f.op(QMCOB_OP_REWRITE), "00");
  EXPECT_EQ(f.op(QMCOB_OP_REWRITE), "43"); // one REWRITE per READ
  EXPECT_EQ(f.op(QMCOB_OP_WRITE), "48");
  EXPECT_EQ(f.op(QMCOB_OP_DELETE), "43");
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");

  ASSERT_EQ(f.op(QMCOB_OP_OPEN_EXTEND), "00");
  f.set("four", 4);
  ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");

  ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
  std::vector<std::string> got;
  while (f.op(QMCOB_OP_READ_NEXT) == "00")
    got.push_back(f.rec());
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "THREE", "four"}));
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhSequential, OpenAndStateStatuses) {
  spit(path("there.txt"), "x\n");
  struct Case {
    const char *what;
    int org;
    bool optional;
    const char *file;
    std::vector<std::pair<unsigned char, std::string>> steps;
  } cases[] = {
      {"missing input", LS, false, "none.txt",
       {{QMCOB_OP_OPEN_INPUT, "35"}, {QMCOB_OP_READ_NEXT, "47"}}},
      {"missing i-o", SEQ, false, "none.txt", {{QMCOB_OP_OPEN_IO, "35"}}},
      {"missing extend", SEQ, false, "none.txt",
       {{QMCOB_OP_OPEN_EXTEND, "35"}}},
      {"optional input", LS, true, "none.txt",
       {{QMCOB_OP_OPEN_INPUT, "05"},
        {QMCOB_OP_READ_NEXT, "10"},
        {QMCOB_OP_READ_NEXT, "46"},
        {QMCOB_OP_CLOSE, "00"}}},
      {"optional extend creates", SEQ, true, "made.dat",
       {{QMCOB_OP_OPEN_EXTEND, "05"},
        {QMCOB_OP_WRITE, "00"},
        {QMCOB_OP_CLOSE, "00"},
        {QMCOB_OP_OPEN_INPUT, "00"},
        {QMCOB_OP_READ_NEXT, "00"}}},
      {"open twice", LS, false, "there.txt",
       {{QMCOB_OP_OPEN_INPUT, "00"}, {QMCOB_OP_OPEN_INPUT, "41"}}},
      {"close unopened", LS, false, "there.txt",
       {{QMCOB_OP_CLOSE, "42"}, {QMCOB_OP_WRITE, "48"}}},
      {"wrong modes", SEQ, false, "out.dat",
       {{QMCOB_OP_OPEN_OUTPUT, "00"},
        {QMCOB_OP_READ_NEXT, "47"},
        {QMCOB_OP_REWRITE, "49"},
        {QMCOB_OP_CLOSE, "00"},
        {QMCOB_OP_OPEN_INPUT, "00"},
        {QMCOB_OP_WRITE, "48"}}},
      {"line sequential i-o", LS, false, "there.txt",
       {{QMCOB_OP_OPEN_IO, "37"}}},
      {"no rewind", LS, false, "there.txt",
       {{QMCOB_OP_OPEN_INPUT_NOREWIND, "07"},
        {QMCOB_OP_CLOSE_REEL, "07"},
        {QMCOB_OP_READ_NEXT, "00"},
        {QMCOB_OP_CLOSE_NOREWIND, "07"},
        {QMCOB_OP_CLOSE, "42"}}},
      {"unknown operation", LS, false, "there.txt", {{0x77, "99"}}},
      {"directory", SEQ, false, "", {{QMCOB_OP_OPEN_OUTPUT, "37"}}},
      {"output in a missing directory", SEQ, false, "nodir/x.dat",
       {{QMCOB_OP_OPEN_OUTPUT, "30"}}},
  };
  for (const auto &c : cases) {
    FhFile f(path(c.file), c.org, SQ, 1, 4);
    if (c.optional)
      f.setOptional();
    for (const auto &s : c.steps)
      EXPECT_EQ(f.op(s.first), s.second) << c.what << " op " << (int)s.first;
    f.op(QMCOB_OP_CLOSE);
  }
}

TEST_F(VextfhSequential, CloseWithLockRefusesReopen) {
  spit(path("there.txt"), "x\n");
  // Never freed: a block closed WITH LOCK stays locked for the whole run,
  // so its address must not come back for another test's block.
  auto *f = new FhFile(path("there.txt"), LS, SQ, 1, 4);
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE_LOCK), "00");
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "38");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "42");
}

TEST_F(VextfhSequential, NamesMapThroughTheEnvironment) {
  spit(path("dd.txt"), "from DD_\n");
  spit(path("plain.txt"), "from name\n");
  spit(path("SYSUT9"), "itself\n");
  struct Case {
    const char *name;
    const char *expect;
  } cases[] = {
      {"SYSUT7", "from DD_"},  // DD_SYSUT7 wins over SYSUT7
      {"SYSUT8  ", "from name"}, // trailing blanks do not count
      {"SYSUT9", "itself"},
  };
  setenv("DD_SYSUT7", path("dd.txt").c_str(), 1);
  setenv("SYSUT7", path("plain.txt").c_str(), 1);
  setenv("SYSUT8", path("plain.txt").c_str(), 1);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  for (const auto &c : cases) {
    FhFile f(c.name, LS, SQ, 1, 20);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00") << c.name;
    ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
    EXPECT_EQ(f.rec(), c.expect) << c.name;
    f.op(QMCOB_OP_CLOSE);
  }
  ASSERT_EQ(chdir("/"), 0);
  unsetenv("DD_SYSUT7");
  unsetenv("SYSUT7");
  unsetenv("SYSUT8");
}

} // namespace
