// hostctl_call [--guard] [SYSADATA-PATH...]: the host program of the tests.
// Builds the option and DD-name blocks, calls IGYCRCTL once per path (with
// DD_SYSADATA set to it), or once when no path is given, and prints "rc=N"
// after each call. With --guard the option block ends a page that is
// followed by an unreadable page, its OptionsLength is 65535, and the DD
// block is null.
#include "IgyHost.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static IgyOption *guardedOptions() {
  long page = sysconf(_SC_PAGESIZE);
  void *mem = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mem == MAP_FAILED || mprotect(static_cast<char *>(mem) + page, page,
                                    PROT_NONE) != 0) {
    perror("hostctl_call: guard page");
    std::exit(2);
  }
  auto *opt = reinterpret_cast<IgyOption *>(static_cast<char *>(mem) + page -
                                            sizeof(IgyOption));
  opt->OptionsLength = 65535;
  std::memcpy(opt->Options, "ADATA", 5);
  return opt;
}

int main(int argc, char **argv) {
  bool guard = false;
  std::vector<std::string> outputs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--guard") == 0)
      guard = true;
    else
      outputs.push_back(argv[i]);
  }

  IgyOption options;
  std::memset(&options, 0, sizeof options);
  options.OptionsLength = 5;
  std::memcpy(options.Options, "ADATA", 5);
  IgyCompilerDd dds;
  std::memset(&dds, ' ', sizeof dds);
  dds.DdCnt = 2;
  std::memcpy(dds.Dd1, "SYSPGM", 6);
  std::memcpy(dds.Dd2, "SYSADATA", 8);

  IgyOption *opt = guard ? guardedOptions() : &options;
  IgyCompilerDd *dd = guard ? nullptr : &dds;
  if (outputs.empty())
    outputs.push_back("");
  int status = 0;
  for (const std::string &out : outputs) {
    if (!out.empty())
      setenv("DD_SYSADATA", out.c_str(), 1);
    int rc = IGYCRCTL(opt, dd);
    std::printf("rc=%d\n", rc);
    std::fflush(stdout);
    if (rc != 0)
      status = 1;
  }
  return status;
}
