// qmcbc: compiles one COBOL source file into one LLVM bitcode file.
#include "CompileOptions.h"
#include "QmMessageStreams.h"

#include <pthread.h>

#include <cstdio>
#include <new>

namespace {

// The compile walks the program's tree recursively in every stage, about
// 3 KB of stack per level of nesting; it runs on a thread whose stack holds
// the deepest nesting the converter accepts.
constexpr size_t CompileStackBytes = size_t(1) << 30;

struct CompileRun {
  int Argc;
  char **Argv;
  int Result;
};

void *runCompile(void *arg) {
  auto *run = static_cast<CompileRun *>(arg);
  try {
    if (!set_config_option() || qmcbc_parse_args(run->Argc, run->Argv) < 0)
      run->Result = -1;
    else
      run->Result = compile();
  } catch (const std::bad_alloc &) {
    // Said plainly instead of ending in std::terminate.
    std::fprintf(stderr, "QMCOBOL : out of memory: the program is too large "
                         "to compile in the memory this process may use\n");
    run->Result = -1;
  }
  return nullptr;
}

} // namespace

int main(int argc, char **argv) {
  qmcob::forgetFailedMessageWrites();
  if (argc <= 2) {
    std::fprintf(stderr, "Usage : %s [file_name]\n", argv[0]);
    return -1;
  }
  CompileRun run{argc, argv, -1};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) == 0) {
    bool started =
        pthread_attr_setstacksize(&attr, CompileStackBytes) == 0 &&
        pthread_create(&thread, &attr, runCompile, &run) == 0;
    pthread_attr_destroy(&attr);
    if (started) {
      pthread_join(thread, nullptr);
      return run.Result;
    }
  }
  // Without a large stack the compile still runs; only very deep nesting
  // is then out of reach.
  runCompile(&run);
  return run.Result;
}
