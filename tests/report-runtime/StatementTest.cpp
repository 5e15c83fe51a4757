// GENERATE and TERMINATE scenarios: control values and sources are set
// between the statements, as a compiled program does, and the lines the
// runtime writes are compared.
#include "Recorder.h"
#include "ReportBlock.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Lines = std::vector<std::string>;

// The texts of the records written, in order.
Lines texts(const void *fcd = nullptr) {
  Lines out;
  for (const HandlerCall &c : recorder::calls())
    if (!fcd || c.fcd == fcd)
      out.push_back(c.text);
  return out;
}

class StatementTest : public ::testing::Test {
protected:
  void SetUp() override { recorder::reset(); }
};

qmcob_rdd controlGroup(ReportBlock &r, const char *control,
                       std::vector<qmcob_line> lines) {
  qmcob_rdd g = r.group(lines);
  g.control_name = control ? r.str(control) : nullptr;
  g.final_flag = control ? 0 : 1;
  return g;
}

// A CONTROL item: the control field by address, shown in a PIC X item.
qmcob_elem controlItem(ReportBlock &r, int col, char *field) {
  qmcob_operand *src = r.op(DC_ALPHANUMERIC, STRING, 1, 0, 0, 0, field);
  return ReportBlock::item(col, r.alnum(1), REPORT_CTL, src,
                           QMCOB_RPT_ACCESS_ADDRESS);
}

TEST_F(StatementTest, ControlBreaksWithThreeControls) {
  ReportBlock r;
  std::vector<char *> c = r.controls({{"C1", 1}, {"C2", 1}, {"C3", 1}});
  r.rh({r.group({r.textLine(1, 1, "RH")})});
  r.ph({r.group({r.textLine(1, 1, "PH")})});
  r.ch({controlGroup(r, nullptr, {r.textLine(1, 1, "CHF")}),
        controlGroup(r, "C1", {r.textLine(1, 1, "CH1")}),
        controlGroup(r, "C2", {r.textLine(1, 1, "CH2")}),
        controlGroup(r, "C3", {r.line(1, 1, {ReportBlock::item(1, r.alnum(3, "CH3")),
                                             controlItem(r, 5, c[2])})})});
  qmcob_rdd cf3 = controlGroup(
      r, "C3", {r.line(1, 1, {ReportBlock::item(1, r.alnum(3, "CF3")),
                              controlItem(r, 5, c[2])})});
  cf3.is_next_group = 2;
  cf3.plus_next = 2;
  r.cf({controlGroup(r, "C1", {r.textLine(1, 1, "CF1")}),
        controlGroup(r, "C2", {r.textLine(1, 1, "CF2")}), cf3});
  r.de({r.group({r.textLine(1, 1, "D")}, "D")});
  r.initiate();
  auto set = [&](const char *v) {
    for (int i = 0; i < 3; ++i)
      *c[i] = v[i];
  };
  set("AAA");
  generate(&r.rcd, "D");
  // CONTROL HEADING FINAL opens the body once, before the others.
  EXPECT_EQ(texts(), Lines({"RH", "PH", "CHF", "CH1", "CH2", "CH3 A", "D"}));

  recorder::reset();
  set("BAA"); // the most major control
  generate(&r.rcd, "D");
  EXPECT_EQ(texts(),
            Lines({"CF3 A", "CF2", "CF1", "CH1", "CH2", "CH3 A", "D"}));
  // The minor footing's NEXT GROUP is not noted at a major break.
  EXPECT_EQ(recorder::lines()[3], "WRITE \"CH1\"");

  recorder::reset();
  set("BAC"); // the most minor control
  generate(&r.rcd, "D");
  EXPECT_EQ(texts(), Lines({"CF3 A", "CH3 C", "D"}));
  // NEXT GROUP PLUS 2 of the broken control's footing moves the heading.
  EXPECT_EQ(recorder::lines()[1], "ADV 3 \"CH3 C\"");
}

// A SUM of the detail's value V in the minor footing; the major footing
// rolls the minor's printed totals forward; the FINAL footing rolls the
// major's.
struct SumReport {
  ReportBlock r;
  std::vector<char *> c;
  qmcob_operand *value;
  qmcob_operand *minor, *major, *final_, *count;
  SumReport(int digits = 5) {
    c = r.controls({{"C1", 1}, {"C2", 1}});
    value = r.zoned(digits, 0, 0);
    minor = r.zoned(digits, 0, 0);
    major = r.zoned(digits, 0, 0);
    final_ = r.zoned(digits, 0, 0);
    count = r.zoned(2, 0, 0);
    qmcob_elem sum = ReportBlock::item(5, minor, REPORT_SUM, value,
                                       QMCOB_RPT_ACCESS_ADDRESS);
    sum.is_gensrc = 1;
    qmcob_elem cnt = ReportBlock::item(20, r.zoned(2, 0, 0), REPORT_COUNT,
                                       count, QMCOB_RPT_ACCESS_ADDRESS);
    qmcob_elem roll = ReportBlock::item(5, major, REPORT_SUM_REPORT, minor,
                                        QMCOB_RPT_ACCESS_ADDRESS);
    roll.sum_refer_index = 1;
    qmcob_elem rollFinal = ReportBlock::item(5, final_, REPORT_SUM_REPORT,
                                             major, QMCOB_RPT_ACCESS_ADDRESS);
    rollFinal.sum_refer_index = 2;
    r.cf({controlGroup(r, "C1", {r.line(1, 1, {ReportBlock::item(1, r.alnum(3, "CF1")), roll})}),
          controlGroup(r, "C2", {r.line(1, 1, {ReportBlock::item(1, r.alnum(3, "CF2")), sum, cnt})}),
          controlGroup(r, nullptr, {r.line(1, 1, {ReportBlock::item(1, r.alnum(3, "CFF")), rollFinal})})});
    qmcob_rdd d = r.group({r.textLine(1, 1, "D")}, "D");
    d.count_cnt = 1;
    d.count_data = r.counts({count});
    r.de({d});
    r.initiate();
  }
  void gen(const char *controls, const std::string &v) {
    *c[0] = controls[0];
    *c[1] = controls[1];
    std::memcpy(value->data.ptr, v.data(), v.size());
    generate(&r.rcd, "D");
  }
};

TEST_F(StatementTest, SumsRollForwardOnceAndCountsRestart) {
  SumReport s;
  s.gen("AX", "00100");
  EXPECT_EQ(s.r.text(s.minor), "00100") << "added at the end of the first GENERATE";
  s.gen("AX", "00050");
  s.gen("AY", "00007"); // minor break: CF2 prints 150 and 2 details
  EXPECT_EQ(texts()[2], "CF2 00150          02");
  EXPECT_EQ(s.r.text(s.major), "00150") << "rolled forward at the GENERATE's end";
  EXPECT_EQ(s.r.text(s.minor), "00007");
  s.gen("BZ", "00001"); // major break: CF2 7, CF1 157 (150 counted once)
  Lines got = texts();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[4], "CF2 00007          01");
  EXPECT_EQ(got[5], "CF1 00157");
  EXPECT_EQ(s.r.text(s.major), "00000") << "the rolled node was zeroed";
  recorder::reset();
  terminate(&s.r.rcd);
  // The FINAL footing receives the major totals: 157 and the last 1.
  EXPECT_EQ(texts(), Lines({"CF2 00001          01", "CF1 00001", "CFF 00158"}));
}

TEST_F(StatementTest, TwentyDigitTotalsRollForwardInFull) {
  SumReport s(20);
  s.gen("AX", "12345678901234567890");
  s.gen("BY", "00000000000000000001");
  // CF2 printed the 20-digit total; CF1 rolled it forward in full.
  Lines got = texts();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2], "CF1 12345678901234567890");
}

TEST_F(StatementTest, SumUnderOneWhenAccumulatesWhateverTheCondition) {
  ReportBlock r;
  qmcob_operand *v = r.zoned(3, 0, 0, "005");
  qmcob_operand *t = r.zoned(3, 0, 0);
  qmcob_elem e = ReportBlock::item(1, t);
  qmcob_when w{};
  w.when_type = RPT_WHEN_PRESENT_WHEN;
  w.condition = 0;
  w.elem_type = REPORT_SUM;
  w.src = v;
  e.when_cnt = 1;
  e.when = r.arr({w});
  e.access_way = QMCOB_RPT_ACCESS_ADDRESS;
  r.cf({controlGroup(r, nullptr, {r.line(1, 1, {e})})});
  r.de({r.group({r.textLine(1, 1, "D")}, "D")});
  r.initiate();
  generate(&r.rcd, "D");
  generate(&r.rcd, "D");
  EXPECT_EQ(r.text(t), "010");
}

TEST_F(StatementTest, StatementEdges) {
  // TERMINATE right after INITIATE writes nothing.
  {
    ReportBlock r;
    r.rh({r.group({r.textLine(1, 1, "RH")})});
    r.initiate();
    terminate(&r.rcd);
    EXPECT_TRUE(recorder::calls().empty());
    // After TERMINATE a new INITIATE prints the first-page groups again.
    generate(&r.rcd, nullptr);
    terminate(&r.rcd);
    r.initiate();
    generate(&r.rcd, nullptr);
    EXPECT_EQ(texts(), Lines({"RH", "RH"}));
  }
  // GENERATE of the report name leaves the next GENERATE's output alone.
  auto run = [](bool reportName) {
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 20;
    r.rcd.firstDetail = 5;
    r.ph({r.group({r.textLine(1, 0, "PH")})});
    r.de({r.group({r.textLine(3, 0, "D")}, "D")});
    r.initiate();
    if (reportName)
      generate(&r.rcd, nullptr);
    generate(&r.rcd, "D");
    return recorder::lines();
  };
  Lines plain = run(false);
  EXPECT_EQ(plain, Lines({"PAGE \"PH\"", "ADV 4 \"D\""}));
  EXPECT_EQ(run(true), plain);
  // A pending NEXT GROUP NEXT PAGE at a TERMINATE that prints nothing:
  // no record, the report ends on its last line.
  recorder::reset();
  ReportBlock r;
  r.rcd.pageLimit = 20;
  qmcob_rdd d = r.group({r.textLine(1, 1, "D")}, "D");
  d.is_next_group = 1;
  r.de({d});
  r.initiate();
  generate(&r.rcd, "D");
  terminate(&r.rcd);
  EXPECT_EQ(recorder::lines(), Lines({"PAGE \"D\""}));
}

// TERMINATE breaks at FINAL, above every control: the NEXT GROUP of the
// footings it prints below FINAL is not applied, whatever its form, so the
// FINAL footing and the page footing keep their lines on the page.
TEST_F(StatementTest, TerminateAppliesNoNextGroupBelowFinal) {
  enum { NEXT_PAGE = 1, PLUS = 2, LINE = 3 };
  struct Case {
    const char *what;
    int footing; // 0 the major control's, 1 the minor's
    int kind, next;
  } cases[] = {
      {"minor NEXT PAGE", 1, NEXT_PAGE, 0},
      {"minor PLUS 3", 1, PLUS, 3},
      {"minor line 12", 1, LINE, 12},
      {"major NEXT PAGE", 0, NEXT_PAGE, 0},
      {"both NEXT PAGE", -1, NEXT_PAGE, 0},
  };
  for (const Case &c : cases) {
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 20;
    r.rcd.heading = 1;
    r.rcd.firstDetail = 3;
    std::vector<char *> k = r.controls({{"C1", 1}, {"C2", 1}});
    r.ph({r.group({r.textLine(1, 0, "PH")})});
    std::vector<qmcob_rdd> cf = {
        controlGroup(r, "C1", {r.textLine(1, 1, "CF1")}),
        controlGroup(r, "C2", {r.textLine(1, 1, "CF2")}),
        controlGroup(r, nullptr, {r.textLine(1, 1, "CFF")})};
    for (int f = 0; f < 2; ++f)
      if (c.footing < 0 || c.footing == f) {
        cf[f].is_next_group = c.kind;
        cf[f].plus_next = c.next;
      }
    r.cf(cf);
    r.pf({r.group({r.textLine(20, 0, "PF")})});
    r.de({r.group({r.textLine(1, 1, "D")}, "D")});
    r.initiate();
    *k[0] = 'A';
    *k[1] = 'A';
    generate(&r.rcd, "D");
    recorder::reset();
    terminate(&r.rcd);
    EXPECT_EQ(recorder::lines(), Lines({"WRITE \"CF2\"", "WRITE \"CF1\"",
                                        "WRITE \"CFF\"", "ADV 14 \"PF\""}))
        << c.what;
    EXPECT_EQ(r.pageCounter, 1) << c.what;
  }
}

// A NEXT PAGE still pending when TERMINATE comes to the FINAL footing (the
// last detail's NEXT GROUP NEXT PAGE; no footing below FINAL takes it)
// puts the FINAL footing on the next page: the page footing closes the
// page, and the new page has no page heading, its lines going down from
// the top. A FINAL footing that begins with LINE NEXT PAGE takes the
// pending NEXT PAGE along: one page, which has its heading and FIRST
// DETAIL when that line holds the items, and no heading when the line is
// empty.
TEST_F(StatementTest, PendingNextPageBeforeTheFinalFooting) {
  struct Case {
    const char *what;
    std::function<qmcob_rdd(ReportBlock &)> footing;
    Lines want;
  } cases[] = {
      {"LINE PLUS 2",
       [](ReportBlock &r) {
         return controlGroup(r, nullptr, {r.textLine(2, 1, "CFF")});
       },
       {"ADV 7 \"PF\"", "PAGE \"\"", "ADV 1 \"CFF\"", "ADV 8 \"PF\""}},
      {"absolute LINE 6",
       [](ReportBlock &r) {
         return controlGroup(r, nullptr, {r.textLine(6, 0, "CFF")});
       },
       {"ADV 7 \"PF\"", "PAGE \"\"", "ADV 5 \"CFF\"", "ADV 4 \"PF\""}},
      {"LINE NEXT PAGE with its items",
       [](ReportBlock &r) {
         return controlGroup(r, nullptr, {r.textLine(0, 2, "CFF")});
       },
       {"ADV 7 \"PF\"", "PAGE \"PH\"", "ADV 2 \"CFF\"", "ADV 7 \"PF\""}},
      {"an empty LINE NEXT PAGE line, then LINE PLUS 1",
       [](ReportBlock &r) {
         return controlGroup(r, nullptr,
                             {r.line(0, 2, {}), r.textLine(1, 1, "CFF")});
       },
       {"ADV 7 \"PF\"", "PAGE \"\"", "ADV 0 \"CFF\"", "ADV 9 \"PF\""}},
  };
  for (const Case &c : cases) {
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 10;
    r.rcd.heading = 1;
    r.rcd.firstDetail = 3;
    r.ph({r.group({r.textLine(1, 0, "PH")})});
    r.pf({r.group({r.textLine(10, 0, "PF")})});
    qmcob_rdd d = r.group({r.textLine(1, 1, "D")}, "D");
    d.is_next_group = 1;
    r.de({d});
    r.cf({c.footing(r)});
    r.initiate();
    generate(&r.rcd, "D");
    EXPECT_EQ(recorder::lines(), Lines({"PAGE \"PH\"", "ADV 2 \"D\""}));
    recorder::reset();
    terminate(&r.rcd);
    EXPECT_EQ(recorder::lines(), c.want) << c.what;
    EXPECT_EQ(r.pageCounter, 2) << c.what;
    EXPECT_EQ(r.lineCounter, 10) << c.what;
  }
}

// A REPORT HEADING's NEXT GROUP integer moves LINE-COUNTER down before the
// next group: a relative PAGE HEADING line, or the first detail, which
// takes FIRST DETAIL only when that lies lower. PLUS n counts from the
// heading's last line; a line number without PLUS is the next group's
// line. A movement that leaves no line of the page below it, or a line the
// heading has reached already, opens the next page, as NEXT PAGE does.
TEST_F(StatementTest, ReportHeadingNextGroupMovesTheNextGroup) {
  enum { PLUS = 2, LINE = 3 };
  struct Case {
    const char *what;
    int kind, next, firstDetail;
    bool pageHeading;
    Lines want;
  } cases[] = {
      {"page heading PLUS 1", PLUS, 5, 3, true,
       {"PAGE \"RH\"", "ADV 6 \"PH\"", "WRITE \"D\""}},
      {"no page heading", PLUS, 4, 3, false, {"PAGE \"RH\"", "ADV 5 \"D\""}},
      {"FIRST DETAIL lower", PLUS, 2, 8, false, {"PAGE \"RH\"", "ADV 7 \"D\""}},
      {"to the page's last line", PLUS, 29, 3, true,
       {"PAGE \"RH\"", "PAGE \"PH\"", "ADV 2 \"D\""}},
      {"line 6", LINE, 6, 3, true,
       {"PAGE \"RH\"", "ADV 5 \"PH\"", "WRITE \"D\""}},
      {"line 2, the next one", LINE, 2, 3, false, {"PAGE \"RH\"", "ADV 2 \"D\""}},
      {"line 1, reached", LINE, 1, 3, true,
       {"PAGE \"RH\"", "PAGE \"PH\"", "ADV 2 \"D\""}},
      {"line 31, past the page", LINE, 31, 3, true,
       {"PAGE \"RH\"", "PAGE \"PH\"", "ADV 2 \"D\""}},
  };
  for (const Case &c : cases) {
    recorder::reset();
    ReportBlock r;
    r.rcd.pageLimit = 30;
    r.rcd.heading = 1;
    r.rcd.firstDetail = c.firstDetail;
    qmcob_rdd rh = r.group({r.textLine(1, 0, "RH")});
    rh.is_next_group = c.kind;
    rh.plus_next = c.next;
    r.rh({rh});
    if (c.pageHeading)
      r.ph({r.group({r.textLine(1, 1, "PH")})});
    r.de({r.group({r.textLine(1, 1, "D")}, "D")});
    r.initiate();
    generate(&r.rcd, "D");
    EXPECT_EQ(recorder::lines(), c.want) << c.what;
  }
}

TEST_F(StatementTest, SuppressedDetailStillSums) {
  SumReport s;
  s.r.rcd.de[0].use_index = 1;
  recorder::declResults()[1] = 1;
  s.gen("AX", "00100");
  s.gen("AX", "00020");
  EXPECT_EQ(texts(), Lines()) << "the details are not printed";
  EXPECT_EQ(s.r.text(s.count), "00") << "nor counted";
  EXPECT_EQ(s.r.text(s.minor), "00120") << "but summed";
  EXPECT_EQ(recorder::declCalls(), std::vector<int>({1, 1}));
}

TEST_F(StatementTest, TwoReportsKeepTheirOwnMovement) {
  ReportBlock a(20, "A"), b(20, "B");
  a.rcd.pageLimit = b.rcd.pageLimit = 20;
  qmcob_rdd da = a.group({a.textLine(1, 1, "A")}, "D");
  da.is_next_group = 1; // NEXT GROUP NEXT PAGE
  a.de({da});
  b.de({b.group({b.textLine(1, 1, "B")}, "D")});
  a.initiate();
  b.initiate();
  generate(&a.rcd, "D");
  generate(&b.rcd, "D");
  generate(&b.rcd, "D");
  generate(&a.rcd, "D");
  EXPECT_EQ(recorder::lines(&b.fcd), Lines({"PAGE \"B\"", "WRITE \"B\""}));
  EXPECT_EQ(recorder::lines(&a.fcd), Lines({"PAGE \"A\"", "PAGE \"A\""}));
  EXPECT_EQ(b.lineCounter, 2);
  EXPECT_EQ(a.lineCounter, 1);
  EXPECT_EQ(a.pageCounter, 2);
  EXPECT_EQ(b.pageCounter, 1);
}

TEST_F(StatementTest, SeventyFinalFootingsPrintOnce) {
  ReportBlock r;
  std::vector<qmcob_rdd> cf;
  for (int i = 0; i < 70; ++i)
    cf.push_back(controlGroup(r, nullptr, {r.textLine(1, 1, "F" + std::to_string(i))}));
  r.cf(cf);
  r.de({r.group({r.textLine(1, 1, "D")}, "D")});
  r.initiate();
  generate(&r.rcd, "D");
  recorder::reset();
  terminate(&r.rcd);
  Lines got = texts();
  ASSERT_EQ(got.size(), 70u);
  for (int i = 0; i < 70; ++i)
    EXPECT_EQ(got[i], "F" + std::to_string(i));
}

TEST_F(StatementTest, StartingPageSetAfterInitiate) {
  ReportBlock r;
  r.rcd.pageLimit = 3;
  r.ph({r.group({r.line(1, 0, {ReportBlock::item(1, r.zoned(2, 0, 0),
                                                 REPORT_SRC_PC)})})});
  r.de({r.group({r.textLine(1, 1, "D")}, "D")});
  r.initiate();
  r.pageCounter = 5;
  for (int i = 0; i < 3; ++i)
    generate(&r.rcd, "D");
  EXPECT_EQ(texts(), Lines({"05", "D", "D", "06", "D"}));
}

} // namespace
