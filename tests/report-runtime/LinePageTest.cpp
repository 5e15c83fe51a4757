// Line positioning, page changes, item placement and the USE BEFORE
// REPORTING hook, seen through the calls the runtime makes to the file
// handler.
#include "ChildProcess.h"
#include "Recorder.h"
#include "ReportBlock.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

class LinePageTest : public ::testing::Test {
protected:
  void SetUp() override { recorder::reset(); }
};

// A DETAIL group named D of the given lines.
void detail(ReportBlock &r, std::initializer_list<qmcob_line> lines) {
  r.de({r.group(lines, "D")});
}

TEST_F(LinePageTest, PositioningTable) {
  struct Case {
    const char *what;
    std::function<void(ReportBlock &)> build;
    int generates;
    Lines want;
    int lineCounter; // after the statements; -1 = not checked
  };
  const Case cases[] = {
      {"LINE PLUS 1, 3 and 0 after a written line",
       [](ReportBlock &r) {
         detail(r, {r.textLine(1, 0, "L1"), r.textLine(1, 1, "P1"),
                    r.textLine(3, 1, "P3"), r.textLine(0, 1, "P0")});
       },
       1, {"PAGE \"L1\"", "WRITE \"P1\"", "ADV 3 \"P3\"", "ADV 0 \"P0\""}, -1},
      {"absolute LINE 5 with line 2 next",
       [](ReportBlock &r) {
         detail(r, {r.textLine(1, 0, "L1"), r.textLine(5, 0, "L5")});
       },
       1, {"PAGE \"L1\"", "ADV 4 \"L5\""}, 5},
      {"outside the page-check point: one line up and further up",
       [](ReportBlock &r) {
         r.rh({r.group({r.textLine(1, 0, "R1"), r.textLine(2, 0, "R2"),
                        r.textLine(2, 0, "R2B"), r.textLine(1, 0, "R1B")})});
       },
       1, {"PAGE \"R1\"", "WRITE \"R2\"", "ADV 0 \"R2B\"", "WRITE \"R1B\""},
       -1},
      {"in a DETAIL group an absolute LINE above changes the page",
       [](ReportBlock &r) { detail(r, {r.textLine(3, 0, "D")}); }, 2,
       {"PAGE \"\"", "ADV 2 \"D\"", "PAGE \"\"", "ADV 2 \"D\""}, 3},
      {"an empty LINE PLUS 2 moves the next line",
       [](ReportBlock &r) {
         detail(r, {r.textLine(1, 0, "A"), r.line(2, 1, {}),
                    r.textLine(1, 1, "B")});
       },
       1, {"PAGE \"A\"", "ADV 3 \"B\""}, 4},
  };
  for (const Case &c : cases) {
    recorder::reset();
    ReportBlock r;
    c.build(r);
    r.initiate();
    for (int i = 0; i < c.generates; ++i)
      generate(&r.rcd, r.rcd.de_cnt ? "D" : nullptr);
    EXPECT_EQ(recorder::lines(), c.want) << c.what;
    if (c.lineCounter >= 0) {
      EXPECT_EQ(r.lineCounter, c.lineCounter) << c.what;
    }
  }
}

TEST_F(LinePageTest, NoPageLimitNeverChangesThePage) {
  ReportBlock r;
  detail(r, {r.textLine(1, 1, "X")});
  r.initiate();
  for (int i = 0; i < 100; ++i)
    generate(&r.rcd, "D");
  Lines got = recorder::lines();
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got[0], "PAGE \"X\"");
  for (size_t i = 1; i < got.size(); ++i)
    EXPECT_EQ(got[i], "WRITE \"X\"") << i;
  EXPECT_EQ(r.pageCounter, 1);
}

TEST_F(LinePageTest, LastDetailBoundsDetailsAndControlHeadings) {
  ReportBlock r;
  r.rcd.pageLimit = 20;
  r.rcd.lastDetail = 10;
  std::vector<char *> ctl = r.controls({{"C", 1}});
  qmcob_rdd ch = r.group({r.textLine(10, 1, "H")});
  ch.control_name = r.str("C");
  r.ch({ch});
  detail(r, {r.textLine(1, 1, "D")});
  r.initiate();
  *ctl[0] = 'A';
  // The first page: the heading on line 10; the detail after it passes
  // LAST DETAIL and goes to a new page.
  generate(&r.rcd, "D");
  for (int i = 0; i < 3; ++i)
    generate(&r.rcd, "D"); // lines 2 to 4
  *ctl[0] = 'B';
  // The heading would end on line 14, past LAST DETAIL: it goes whole to
  // a new page, on its first line (no FIRST DETAIL), the detail below it.
  generate(&r.rcd, "D");
  Lines want = {"PAGE \"\"", "ADV 9 \"H\"", "PAGE \"D\"", "WRITE \"D\"",
                "WRITE \"D\"", "WRITE \"D\"", "PAGE \"H\"", "WRITE \"D\""};
  EXPECT_EQ(recorder::lines(), want);
  EXPECT_EQ(r.pageCounter, 3);

  // The eleventh detail line of a page passes LAST DETAIL.
  recorder::reset();
  ReportBlock d;
  d.rcd.pageLimit = 20;
  d.rcd.lastDetail = 10;
  detail(d, {d.textLine(1, 1, "D")});
  d.initiate();
  for (int i = 0; i < 11; ++i)
    generate(&d.rcd, "D");
  Lines got = recorder::lines();
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[9], "WRITE \"D\"");
  EXPECT_EQ(got[10], "PAGE \"D\"");
}

// PAGE LIMIT 10, HEADING 1, FIRST DETAIL 3, LAST DETAIL 8, a page heading
// with PAGE-COUNTER and a page footing on line 10.
TEST_F(LinePageTest, PageChangePrintsFootingHeadingAndFirstDetail) {
  ReportBlock r;
  r.rcd.pageLimit = 10;
  r.rcd.heading = 1;
  r.rcd.firstDetail = 3;
  r.rcd.lastDetail = 8;
  qmcob_operand *pc = r.zoned(2, 0, 0);
  r.ph({r.group({r.line(1, 0,
                        {ReportBlock::item(1, r.alnum(3, "PH ")),
                         ReportBlock::item(4, pc, REPORT_SRC_PC)})})});
  r.pf({r.group({r.textLine(10, 0, "PF")})});
  detail(r, {r.textLine(1, 1, "D")});
  r.initiate();
  for (int i = 0; i < 7; ++i)
    generate(&r.rcd, "D");
  Lines want = {"PAGE \"PH 01\"", "ADV 2 \"D\"", "WRITE \"D\"", "WRITE \"D\"",
                "WRITE \"D\"", "WRITE \"D\"", "WRITE \"D\"", "ADV 2 \"PF\"",
                "PAGE \"PH 02\"", "ADV 2 \"D\""};
  EXPECT_EQ(recorder::lines(), want);
  EXPECT_EQ(r.pageCounter, 2);
  EXPECT_EQ(r.lineCounter, 3);
}

// A NEXT GROUP of a detail ending on LAST DETAIL starts the next page at
// its line; the next detail, fitted to that page, would pass LAST DETAIL
// and goes on to the page after it. The page left empty is begun all the
// same, by its page footing or else by a blank line, so that every page
// PAGE-COUNTER counts stands in the report.
TEST_F(LinePageTest, APageNothingWasWrittenOnIsBegun) {
  for (bool footing : {true, false}) {
    SCOPED_TRACE(footing ? "with a page footing" : "without");
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 10;
    r.rcd.heading = 1;
    r.rcd.firstDetail = 1;
    r.rcd.lastDetail = 9;
    if (footing)
      r.pf({r.group({r.textLine(10, 0, "PF")})});
    qmcob_rdd a = r.group({r.textLine(2, 1, "A")}, "A");
    qmcob_rdd b = r.group({r.textLine(2, 1, "B")}, "B");
    b.is_next_group = 3; // NEXT GROUP 9
    b.plus_next = 9;
    r.de({a, b});
    r.initiate();
    for (int i = 0; i < 4; ++i)
      generate(&r.rcd, "A"); // lines 1, 3, 5 and 7
    generate(&r.rcd, "B");   // line 9
    generate(&r.rcd, "A");
    Lines want = {"PAGE \"A\"", "ADV 2 \"A\"", "ADV 2 \"A\"", "ADV 2 \"A\"",
                  "ADV 2 \"B\""};
    if (footing)
      want.insert(want.end(),
                  {"WRITE \"PF\"", "PAGE \"\"", "ADV 9 \"PF\""});
    else
      want.push_back("PAGE \"\"");
    want.push_back("PAGE \"A\"");
    EXPECT_EQ(recorder::lines(), want);
    EXPECT_EQ(r.pageCounter, 3);
  }
}

// The real file handler renders the calls into a print file.
std::string renderWithVextfh(int heading) {
  void *h = dlopen(QMCOB_VEXTFH_PATH, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(h, nullptr) << dlerror();
  auto fh = reinterpret_cast<void (*)(unsigned char *, void *)>(
      dlsym(h, "VEXTFH"));
  EXPECT_NE(fh, nullptr);
  char path[] = "/tmp/qmrpt_printXXXXXX";
  int fd = mkstemp(path);
  close(fd);
  ReportBlock r(20);
  r.fcd.organization = QMCOB_ORG_LINE_SEQUENTIAL;
  std::string name = path;
  r.fcd.name_pointer_x.ptr = &name[0];
  r.fcd.name_length[0] = static_cast<unsigned char>(name.size() >> 8);
  r.fcd.name_length[1] = static_cast<unsigned char>(name.size() & 0xFF);
  r.rcd.pageLimit = 20;
  r.rcd.heading = heading;
  r.ph({r.group({r.textLine(heading, 0, "HEAD")})});
  detail(r, {r.textLine(1, 1, "D")});
  recorder::forwardTo(fh);
  unsigned char open[3] = {QMCOB_OP_PREFIX, QMCOB_OP_OPEN_OUTPUT, 0};
  VEXTFH(open, &r.fcd);
  EXPECT_EQ(r.fcd.status1, '0');
  r.initiate();
  generate(&r.rcd, "D");
  unsigned char close[3] = {QMCOB_OP_PREFIX, QMCOB_OP_CLOSE, 0};
  VEXTFH(close, &r.fcd);
  recorder::forwardTo(nullptr);
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  unlink(path);
  dlclose(h);
  return ss.str();
}

TEST_F(LinePageTest, HeadingOpensThePage) {
  struct Case {
    int heading;
    Lines calls;
  };
  const Case cases[] = {
      {1, {"PAGE \"HEAD\"", "WRITE \"D\""}},
      {3, {"PAGE \"\"", "ADV 2 \"HEAD\"", "WRITE \"D\""}},
  };
  for (const Case &c : cases) {
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 20;
    r.rcd.heading = c.heading;
    r.ph({r.group({r.textLine(c.heading, 0, "HEAD")})});
    detail(r, {r.textLine(1, 1, "D")});
    r.initiate();
    generate(&r.rcd, "D");
    EXPECT_EQ(recorder::lines(), c.calls) << "HEADING " << c.heading;
  }
  // In the print file the heading stands on the HEADING line of the page.
  for (int heading : {1, 3}) {
    recorder::reset();
    std::string text = renderWithVextfh(heading);
    size_t ff = text.find('\f');
    ASSERT_NE(ff, std::string::npos) << text;
    std::vector<std::string> lines;
    std::stringstream page(text.substr(ff + 1));
    for (std::string l; std::getline(page, l);)
      lines.push_back(l);
    ASSERT_GE(lines.size(), static_cast<size_t>(heading)) << text;
    EXPECT_EQ(lines[heading - 1], "HEAD") << "HEADING " << heading << ": "
                                          << text;
  }
}

TEST_F(LinePageTest, ColumnPlacement) {
  // COLUMN 1 of the full record length fits.
  {
    ReportBlock r(10);
    detail(r, {r.line(1, 0, {ReportBlock::item(1, r.alnum(10, "ABCDEFGHIJ"))})});
    r.initiate();
    generate(&r.rcd, "D");
    EXPECT_EQ(recorder::lines(), Lines({"PAGE \"ABCDEFGHIJ\""}));
  }
  // COLUMN PLUS 2 after position 10 starts at 13; COLUMN 0 places nothing.
  {
    recorder::reset();
    ReportBlock r;
    detail(r, {r.line(1, 1,
                      {ReportBlock::item(1, r.alnum(10, "ABCDEFGHIJ")),
                       ReportBlock::plusItem(2, r.alnum(2, "KL")),
                       ReportBlock::item(0, r.alnum(2, "ZZ")),
                       ReportBlock::plusItem(1, r.alnum(1, "M"))})});
    r.initiate();
    generate(&r.rcd, "D");
    generate(&r.rcd, "D"); // VALUE items print on every line
    EXPECT_EQ(recorder::lines(),
              Lines({"PAGE \"ABCDEFGHIJ  KL M\"", "WRITE \"ABCDEFGHIJ  KL M\""}));
  }
}

TEST_F(LinePageTest, ColumnOverflowStops) {
  ChildResult res = runInChild([] {
    ReportBlock r(132);
    detail(r, {r.line(1, 0, {ReportBlock::item(1, r.alnum(133, "X"))})});
    r.initiate();
    generate(&r.rcd, "D");
  });
  EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
  EXPECT_EQ(res.out, "");
  EXPECT_EQ(res.err,
            "[QMCOB ERROR :: The size of the report column "
            "data(report:RPT/col:1/len:133) exceeded the record length[132] "
            "of the file.]\n"
            "0 && \"Exceeded the record length of the file.\"\n");
}

TEST_F(LinePageTest, WhenClausesOfItems) {
  ReportBlock r;
  // ABSENT WHEN with a true condition: left out.
  qmcob_elem absent = ReportBlock::item(1, r.alnum(3, "ABS"));
  qmcob_when w1{};
  w1.when_type = RPT_WHEN_ABSENT_WHEN;
  w1.condition = -1;
  absent.when_cnt = 1;
  absent.when = r.arr({w1});
  // Three false alternatives and no OTHER: absent, the old content is
  // not placed.
  qmcob_elem three = ReportBlock::item(5, r.alnum(3, "OLD"));
  qmcob_when f{};
  f.when_type = RPT_WHEN_PRESENT_WHEN;
  f.src = r.alnum(3, "NEW");
  three.when_cnt = 3;
  three.when = r.arr({f, f, f});
  // One true alternative of three: its source is moved in.
  qmcob_elem taken = ReportBlock::item(9, r.alnum(3, "OLD"));
  qmcob_when t = f;
  t.condition = -1;
  taken.when_cnt = 3;
  taken.when = r.arr({f, t, f});
  detail(r, {r.line(1, 0, {absent, three, taken})});
  r.initiate();
  generate(&r.rcd, "D");
  EXPECT_EQ(recorder::lines(), Lines({"PAGE \"        NEW\""}));
}

TEST_F(LinePageTest, WhenAndAfterClausesOfLines) {
  ReportBlock r;
  r.rcd.pageLimit = 3;
  // Two WHEN clauses that hold: each writes the line; the buffer keeps what
  // the first placed. A third that does not hold writes nothing.
  qmcob_when a{}, b{}, c{};
  a.when_type = b.when_type = RPT_WHEN_PRESENT_WHEN;
  a.condition = b.condition = -1;
  a.elem_cnt = b.elem_cnt = c.elem_cnt = 1;
  a.elem = r.arr({ReportBlock::item(1, r.alnum(1, "A"))});
  b.elem = r.arr({ReportBlock::item(3, r.alnum(1, "B"))});
  c.when_type = RPT_WHEN_ABSENT_UNLESS;
  c.elem = r.arr({ReportBlock::item(5, r.alnum(1, "C"))});
  qmcob_line whens = r.line(1, 1, {});
  whens.when_cnt = 3;
  whens.when = r.arr({a, b, c});
  // A line's GROUP INDICATE clause: its first evaluation and every one on
  // a later page.
  qmcob_after g{};
  g.after_type = RPT_AFT_GROUP;
  g.elem_cnt = 1;
  g.elem = r.arr({ReportBlock::item(1, r.alnum(1, "G"))});
  qmcob_line gi = r.line(1, 1, {});
  gi.after_cnt = 1;
  gi.after = r.arr({g});
  detail(r, {whens, gi});
  r.initiate();
  generate(&r.rcd, "D");
  generate(&r.rcd, "D");
  Lines want = {"PAGE \"A\"", "WRITE \"A B\"", "WRITE \"G\"",
                "PAGE \"A\"", "WRITE \"A B\"", "WRITE \"G\""};
  EXPECT_EQ(recorder::lines(), want);
}

TEST_F(LinePageTest, GroupIndicateAndPresentAfterNewPage) {
  ReportBlock r;
  r.rcd.pageLimit = 3;
  qmcob_elem gi = ReportBlock::item(1, r.alnum(1, "G"));
  qmcob_after ga{};
  ga.after_type = RPT_AFT_GROUP;
  gi.after_cnt = 1;
  gi.after = r.arr({ga});
  qmcob_elem np = ReportBlock::item(3, r.alnum(1, "P"));
  qmcob_after pa{};
  pa.after_type = RPT_AFT_PRESENT_AFTER;
  pa.page = 1;
  np.after_cnt = 1;
  np.after = r.arr({pa});
  detail(r, {r.line(1, 1, {gi, np, ReportBlock::item(5, r.alnum(1, "D"))})});
  r.initiate();
  for (int i = 0; i < 5; ++i)
    generate(&r.rcd, "D");
  // Each holds once a page, the first time the item is printed on it.
  Lines want = {"PAGE \"G P D\"", "WRITE \"    D\"", "WRITE \"    D\"",
                "PAGE \"G P D\"", "WRITE \"    D\""};
  EXPECT_EQ(recorder::lines(), want);
}

TEST_F(LinePageTest, CounterItemsThatCannotBePrintedStop) {
  struct Case {
    int type, scale;
    const char *text;
  };
  const Case cases[] = {
      {REPORT_SUM_LC, 0, "0 && \"not yet sum line counter\""},
      {REPORT_SUM_PC, 0, "0 && \"not yet sum page counter\""},
      {REPORT_SRC_LC, 19, "0 && \"report counter item scale out of range\""},
      {REPORT_SRC_PC, -1, "0 && \"report counter item scale out of range\""}};
  for (const Case &c : cases) {
    ChildResult res = runInChild([&] {
      ReportBlock r;
      detail(r, {r.line(1, 0, {ReportBlock::item(1, r.zoned(3, c.scale, 0),
                                                 c.type)})});
      r.initiate();
      generate(&r.rcd, "D");
    });
    EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
    EXPECT_NE(res.err.find(c.text), std::string::npos) << res.err;
  }
}

TEST_F(LinePageTest, NextPageInThePageHeadingStopsInsteadOfRecursing) {
  ChildResult res = runInChild([] {
    ReportBlock r;
    r.rcd.pageLimit = 10;
    r.ph({r.group({r.textLine(0, 2, "PH")})});
    detail(r, {r.textLine(1, 1, "D")});
    r.initiate();
    generate(&r.rcd, "D");
  });
  EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
  EXPECT_EQ(res.out, "");
  EXPECT_EQ(res.err, "[QMCOB ERROR :: The report RPT asks for a new page "
                     "while it prints its page footing or page heading]\n"
                     "0 && \"page change while changing the page\"\n");
}

TEST_F(LinePageTest, UseBeforeReportingHook) {
  for (int64_t result : {1, 0}) {
    recorder::reset();
    recorder::declResults()[2] = result;
    ReportBlock r;
    qmcob_operand *counter = r.zoned(3, 0, 0);
    qmcob_rdd d = r.group({r.textLine(1, 1, "D")}, "D");
    d.use_index = 2;
    d.count_cnt = 1;
    d.count_data = r.counts({counter});
    r.de({d});
    r.initiate();
    generate(&r.rcd, "D");
    EXPECT_EQ(recorder::declCalls(), std::vector<int>({2}));
    if (result) {
      EXPECT_TRUE(recorder::lines().empty());
      EXPECT_EQ(r.text(counter), "000");
    } else {
      EXPECT_EQ(recorder::lines(), Lines({"PAGE \"D\""}));
      EXPECT_EQ(r.text(counter), "001");
    }
  }
  // No function registered: the run stops with a message.
  ChildResult res = runInChild([] {
    ReportBlock r;
    qmcob_rdd d = r.group({r.textLine(1, 1, "D")}, "D");
    d.use_index = 1;
    r.de({d});
    r.initiate();
    generate(&r.rcd, "D", nullptr);
  });
  EXPECT_TRUE(res.failed());
  EXPECT_EQ(res.out, "");
  EXPECT_EQ(res.err.rfind("[QMCOB ERROR :: The report RPT has USE BEFORE "
                          "REPORTING procedures that the program does not "
                          "define]\n",
                          0),
            0u)
      << res.err;
}

TEST_F(LinePageTest, FailedWriteEndsTheRun) {
  ChildResult res = runInChild([] {
    recorder::setStatus("48");
    ReportBlock r;
    detail(r, {r.textLine(1, 1, "D")});
    r.initiate();
    generate(&r.rcd, "D");
    std::printf("after the write");
  });
  EXPECT_TRUE(res.failed());
  EXPECT_EQ(res.out, "");
  EXPECT_EQ(res.err.rfind("[QMCOB ERROR :: The report RPT could not be "
                          "written to its file: status 48]\n",
                          0),
            0u)
      << res.err;
}

TEST_F(LinePageTest, InnerStringStaysWithin250Bytes) {
  ReportBlock r;
  std::string buf(260, '#');
  int length = 0;
  qmcob_inner_string(0, 1, r.alnum(3, "ABC"), &buf[0], &length);
  qmcob_inner_string(2, 0, r.alnum(2, "DE"), &buf[0], &length);
  EXPECT_EQ(buf.substr(0, 8), "ABC  DE ");
  EXPECT_EQ(length, 7);
  EXPECT_EQ(buf.substr(250), std::string(10, '#'));
  ChildResult res = runInChild([&] {
    qmcob_inner_string(0, 249, r.alnum(5, "VWXYZ"), &buf[0], &length);
    std::printf("%s", buf.substr(248).c_str());
  });
  EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
  EXPECT_EQ(res.out, "");
  EXPECT_EQ(res.err.rfind("[QMCOB ERROR :: ", 0), 0u) << res.err;
}

} // namespace
