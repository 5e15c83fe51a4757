// The report special registers and the statement entry's guard.
#include "ChildProcess.h"
#include "Recorder.h"
#include "ReportBlock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

struct ClockCase {
  const char *date, *time; // environment values; null = unset
  // Expected text; '*' positions come from the clock.
  const char *wantDate, *wantTime;
};

std::string fromClock(const char *pattern, const struct tm &t, bool isDate) {
  char clock[32];
  if (isDate)
    std::snprintf(clock, sizeof clock, "%02d/%02d/%02d", t.tm_mday,
                  t.tm_mon + 1, t.tm_year % 100);
  else
    std::snprintf(clock, sizeof clock, "%02d.%02d.%02d", t.tm_hour, t.tm_min,
                  t.tm_sec);
  std::string s(pattern);
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == '*')
      s[i] = clock[i];
  return s;
}

void setOrUnset(const char *name, const char *value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

TEST(ReportClockTest, DateAndTimeTable) {
  const ClockCase cases[] = {
      {nullptr, nullptr, "**/**/**", "**.**.**"},
      {"", "", "**/**/**", "**.**.**"},
      {nullptr, "235959", "**/**/**", "23.59.59"},
      {"20241231", nullptr, "20241231", "**.**.**"},
      {"20240305", "090703", "20240305", "09.07.03"},
  };
  for (const ClockCase &c : cases) {
    setOrUnset("QUILLMARK_DATE", c.date);
    setOrUnset("QUILLMARK_TIME", c.time);
    for (int attempt = 0; attempt < 3; ++attempt) {
      char date[9], tod[9];
      std::memset(date, '#', sizeof date);
      std::memset(tod, '#', sizeof tod);
      // The clock the run time reads: time() reads a coarser one, which
      // can still show the second before near its end.
      struct timespec start, end;
      clock_gettime(CLOCK_REALTIME, &start);
      qmcob_report_current_date(date);
      qmcob_report_time_of_day(tod);
      clock_gettime(CLOCK_REALTIME, &end);
      time_t before = start.tv_sec;
      if (start.tv_sec != end.tv_sec)
        continue; // the clock moved on during the calls: take it again
      struct tm t;
      localtime_r(&before, &t);
      EXPECT_EQ(std::string(date, 8), fromClock(c.wantDate, t, true))
          << (c.date ? c.date : "(unset)");
      EXPECT_EQ(std::string(tod, 8), fromClock(c.wantTime, t, false))
          << (c.time ? c.time : "(unset)");
      EXPECT_EQ(date[8], '#') << "guard byte after CURRENT-DATE";
      EXPECT_EQ(tod[8], '#') << "guard byte after TIME-OF-DAY";
      break;
    }
  }
  unsetenv("QUILLMARK_DATE");
  unsetenv("QUILLMARK_TIME");
}

// An override the runtime cannot read gets its run-time error, as wherever
// else the program reads the date or time (a COBOL main program ends there
// with 255; called from C, as here, the real clock serves).
TEST(ReportClockTest, UnreadableOverrideEndsTheRun) {
  struct Bad {
    const char *name, *value, *message;
  } const cases[] = {
      {"QUILLMARK_DATE", "2024", "QUILLMARK_DATE=\"2024\" is not a valid date"},
      {"QUILLMARK_DATE", "20240230",
       "QUILLMARK_DATE=\"20240230\" is not a valid date"},
      {"QUILLMARK_TIME", "23", "QUILLMARK_TIME=\"23\" is not a valid time"},
      {"QUILLMARK_TIME", "246000",
       "QUILLMARK_TIME=\"246000\" is not a valid time"},
  };
  for (const Bad &c : cases) {
    ChildResult res = runInChild([&] {
      setenv(c.name, c.value, 1);
      char text[8];
      qmcob_report_current_date(text);
      qmcob_report_time_of_day(text);
    });
    EXPECT_TRUE(res.exitedNormally) << c.value;
    EXPECT_NE(res.err.find(c.message), std::string::npos) << res.err;
  }
}

TEST(ReportStatementTest, InvalidStatementTypeStops) {
  recorder::reset();
  ReportBlock r;
  ChildResult res = runInChild([&] { qmcob_vextrh(3, &r.rcd, nullptr); });
  EXPECT_TRUE(res.exitedNormally && res.exitCode == 255);
  EXPECT_NE(res.err.find("0 && \"invalid report stmt\""), std::string::npos)
      << res.err;
  EXPECT_TRUE(recorder::calls().empty());
}

TEST(ReportStatementTest, TerminateOfAnIdleReportWritesNothing) {
  recorder::reset();
  ReportBlock r;
  r.initiate();
  qmcob_vextrh(REPORT_TERMINATE, &r.rcd, nullptr);
  EXPECT_TRUE(recorder::calls().empty());
  EXPECT_EQ(r.lineCounter, 0);
  EXPECT_EQ(r.firstVar, 0);
}

} // namespace
