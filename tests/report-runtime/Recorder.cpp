/*
 * Logs every file-handler call in process-wide variables, then answers it with a scripted status
 * or hands it to another handler. VEXTFH appends to the log, which calls() exposes and lines()
 * renders as text for comparison. All reports share this state, so a scenario calls reset() first
 * to see only its own calls.
 */
#include "Recorder.h"

#include "qmcob_fcd.h"

#include <cstdio>
#include <cstring>

namespace {
std::vector<HandlerCall> g_calls;
char g_status[2] = {'0', '0'};
void (*g_forward)(unsigned char *, void *) = nullptr;
std::map<int, int64_t> g_declResults;
std::vector<int> g_declCalls;

// Reads n bytes, most significant first: 01 02 gives 1 * 256 + 2 = 258.
uint64_t getBE(const unsigned char *p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; ++i)
    v = (v << 8) | p[i];
  return v;
}
} // namespace

extern "C" __attribute__((visibility("default"))) void
VEXTFH(unsigned char *opcode, void *fcdp) {
  qmcob_fcd *fcd = static_cast<qmcob_fcd *>(fcdp);
  HandlerCall c;
  c.op = opcode[1];
  c.lineCount = static_cast<int>(getBE(fcd->line_count, 2));
  c.fcd = fcdp;
  const char *rec = static_cast<const char *>(fcd->record_pointer_x.ptr);
  size_t len = getBE(fcd->reclen_maximum, 4);
  if (rec)
    c.record.assign(rec, len);
  c.text = c.record;
  // A blank record ends up as an empty text, which lines() shows as "".
  while (!c.text.empty() && (c.text.back() == ' ' || c.text.back() == '\0'))
    c.text.pop_back();
  g_calls.push_back(c);
  // A forwarded call leaves the status to that handler; the scripted one is not stored.
  if (g_forward) {
    g_forward(opcode, fcdp);
    return;
  }
  fcd->status1 = static_cast<unsigned char>(g_status[0]);
  fcd->status2 = static_cast<unsigned char>(g_status[1]);
}

namespace recorder {
std::vector<HandlerCall> &calls() { return g_calls; }
void setStatus(const char *status) {
  g_status[0] = status[0];
  g_status[1] = status[1];
}
void forwardTo(void (*handler)(unsigned char *, void *)) { g_forward = handler; }
void reset() {
  g_calls.clear();
  setStatus("00");
  g_forward = nullptr;
  g_declResults.clear();
  g_declCalls.clear();
}
std::vector<std::string> lines(const void *fcd) {
  std::vector<std::string> out;
  for (const HandlerCall &c : g_calls) {
    // The block address is only compared, never dereferenced; null selects the calls of every
    // report.
    if (fcd && c.fcd != fcd)
      continue;
    std::string quoted = "\"" + c.text + "\"";
    switch (c.op) {
    case QMCOB_OP_WRITE:
      out.push_back("WRITE " + quoted);
      break;
    case QMCOB_OP_WRITE_AFTER:
      out.push_back("ADV " + std::to_string(c.lineCount) + " " + quoted);
      break;
    case QMCOB_OP_WRITE_AFTER_PAGE:
      out.push_back("PAGE " + quoted);
      break;
    default: {
      char buf[16];
      std::snprintf(buf, sizeof buf, "OP %02X", c.op);
      out.push_back(buf);
    }
    }
  }
  return out;
}
std::map<int, int64_t> &declResults() { return g_declResults; }
std::vector<int> &declCalls() { return g_declCalls; }
int64_t declFunc(int32_t useIndex) {
  g_declCalls.push_back(useIndex);
  // Looking up with find keeps an unscripted index out of the map; it answers 0.
  auto it = g_declResults.find(useIndex);
  return it == g_declResults.end() ? 0 : it->second;
}
} // namespace recorder
