// Outside services the runtime binds weakly: a program that uses one that is
// not linked stops with a clear message on standard error.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

TEST(RuntimeAbsentService, EachServiceStopsClearly) {
  struct {
    const char *name;
    std::function<void()> use;
    const char *line, *condition;
  } cases[] = {
      {"console display",
       [] {
         qmcob_operand m = stringOp((void *)"HI", 2, 0, 0, 0, DC_ALPHANUMERIC);
         qmcob_display(&m, 2, 0, nullptr, 0);
       },
       "", "0 && \"VEXTCON is not linked \""},
      {"console accept",
       [] {
         char f[4];
         qmcob_accept(f, 4, DEVICE_CONSOLE);
       },
       "", "0 && \"VEXTCON is not linked \""},
      {"call parameters", [] { qmcob_call_parm_push(0, 1, 4); },
       "[QMCOB ERROR :: The CALL parameter service is not linked\t]\n",
       "\"qmcom_call_parm_push is not linked\""},
      {"file handler",
       [] {
         qmcob_fcd f{};
         qmcob_fcd_write(&f);
       },
       "[QMCOB ERROR :: The file handler VEXTFH is not linked\t]\n",
       "\"VEXTFH is not linked\""},
  };
  for (auto &c : cases) {
    auto r = runInChild(c.use);
    EXPECT_TRUE(r.failed()) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_NE(r.err.find(c.line), std::string::npos) << c.name << r.err;
    EXPECT_NE(r.err.find(c.condition), std::string::npos) << c.name << r.err;
  }
  // A code-page map without the service is a run-time error, never an
  // abort; called from C (no COBOL main program to end), the call returns.
  auto cpm = runInChild([] { qmcob_set_cpm_name("IBM-037"); });
  EXPECT_FALSE(cpm.signalled);
  EXPECT_EQ(cpm.err, "[QMCOB ERROR :: The code-page map IBM-037 cannot be "
                     "loaded: the code-page map service is not available\t]\n");
  // Without a file ever opened, program end needs no file handler.
  int prog = 0;
  EXPECT_EQ(qmcob_initialize(&prog), 1);
  qmcob_finalize(&prog);
  EXPECT_EQ(qmcob_tidy(), 0);
}
