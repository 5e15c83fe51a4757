// The test program's own file handler VEXTFH, which records every call the
// runtime makes, and a scriptable USE BEFORE REPORTING function.
#ifndef QMCOB_TEST_RECORDER_H
#define QMCOB_TEST_RECORDER_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct HandlerCall {
  unsigned char op = 0; // the operation byte
  int lineCount = 0;    // line_count of the block at the call
  std::string text;     // the record, trailing blanks and NULs dropped
  std::string record;   // the record as it was
  const void *fcd = nullptr;
};

namespace recorder {
// The calls since the last reset.
std::vector<HandlerCall> &calls();
// Status the next calls answer with ("00" by default).
void setStatus(const char *status);
// Forward every call to another handler too (null: record only).
void forwardTo(void (*handler)(unsigned char *, void *));
void reset();
// The calls as text: WRITE "x", ADV n "x", PAGE "x"; other ops as OP hh.
std::vector<std::string> lines(const void *fcd = nullptr);

// Declaratives: use_index -> result; every call is noted.
std::map<int, int64_t> &declResults();
std::vector<int> &declCalls();
int64_t declFunc(int32_t useIndex);
} // namespace recorder

#include "qmcob_report.h"

// The statements as a compiled program makes them: the declaratives
// function is registered right before each call.
inline void generate(qmcob_rcd *rcd, const char *name,
                     qmcob_report_decl_func decl = recorder::declFunc) {
  qmcob_report_set_decl_func(decl);
  qmcob_vextrh(REPORT_GENERATE, rcd, const_cast<char *>(name));
}
inline void terminate(qmcob_rcd *rcd,
                      qmcob_report_decl_func decl = recorder::declFunc) {
  qmcob_report_set_decl_func(decl);
  qmcob_vextrh(REPORT_TERMINATE, rcd, nullptr);
}

#endif
