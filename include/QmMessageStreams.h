// The message streams of the suite's commands, llvm::outs() and
// llvm::errs(), when they can no longer be written.
//
// A write that fails (a pipe whose reader is gone while SIGPIPE is ignored,
// as `qmcob ... 2>&1 | head -1` under many build tools) leaves an error mark
// on the stream, and LLVM ends the process with "LLVM ERROR: IO failure on
// output stream" and abort() when it destroys a marked stream at exit. The
// messages are lost either way; the command ends with the status it chose.
#ifndef QM_MESSAGE_STREAMS_H
#define QM_MESSAGE_STREAMS_H

#include "llvm/Support/raw_ostream.h"

#include <cstdlib>

namespace qmcob {

// Called once at the start of main: at exit, before the streams are
// destroyed, what is left is flushed and a failed write forgotten.
inline void forgetFailedMessageWrites() {
  // Made first, so that the handler below runs before their destructors.
  llvm::outs();
  llvm::errs();
  std::atexit([] {
    for (llvm::raw_fd_ostream *stream : {&llvm::outs(), &llvm::errs()}) {
      stream->flush();
      stream->clear_error();
    }
  });
}

} // namespace qmcob

#endif
