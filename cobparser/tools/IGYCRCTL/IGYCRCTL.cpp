// The host-compatible entry IGYCRCTL: reads the source of DD SYSPGM through
// the dataset handler libpelt, parses and analyses it, and hands the SYSADATA
// symbol records to the ADATA writer libNXADATA. Both are loaded by name, so
// LD_LIBRARY_PATH can put other handlers before the ones beside this library.
// The parser and its passes keep process-wide state, so calls of a host's
// threads are made one at a time: each waits for the one before to end.
#include "IgyHost.h"

#include "Analyzer.h"
#include "SizeCalculator.h"
#include "StructureMaker.h"
#include "TarpanFactory.h"
#include "VariableResolver.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

typedef int (*PeltOpenFn)(void *, int, int);
typedef int (*PeltReadFn)(void *, char *, int, char *, int, int);
typedef int (*PeltCloseFn)(void *, int);
typedef short (*NxadataFn)(int, void *);

constexpr int RecordBufferSize = 32760;
// Failed reads in a row after which the dataset counts as unreadable.
constexpr int MaxFailedReads = 10;

// Held for the whole of a call of either export: the parser, the passes and
// the handlers loaded for the call are not made for two calls at once.
std::mutex CallLock;

// The function of a loaded library, or null after "dlsym error : " and the
// loader's text.
void *lookup(void *lib, const char *name) {
  dlerror();
  void *fn = dlsym(lib, name);
  const char *err = dlerror();
  if (err || !fn) {
    std::fprintf(stderr, "dlsym error : %s\n", err ? err : name);
    return nullptr;
  }
  return fn;
}

// The dataset handler loaded for one call, with the dataset it opened.
// Closing and unloading happen on every way out.
class Dataset {
public:
  ~Dataset() {
    close();
    if (Lib)
      dlclose(Lib);
  }

  bool load() {
    Lib = dlopen("libpelt.so", RTLD_NOW);
    if (!Lib)
      std::fprintf(stderr, "IGYCRCTL : dlopen error! %s\n", dlerror());
    return Lib != nullptr;
  }

  bool open() {
    std::memset(&Block, 0, sizeof Block);
    std::memcpy(Block.file_name, "SYSPGM", 6);
    auto openFn = reinterpret_cast<PeltOpenFn>(lookup(Lib, "pelt_open"));
    if (!openFn)
      return false;
    int rc = openFn(&Block, 0, 0);
    if (rc < 0 || Block.file_status[0] != '0') {
      std::fprintf(stderr, "IGYCRCTL : Error While opening dataset!\n");
      return false;
    }
    IsOpen = true;
    return true;
  }

  // Appends every record to text with a newline after each; false when the
  // handler lacks its read function or keeps failing, or when the text
  // passes the longest source a parse takes (a dataset that never ends).
  bool readAll(std::string &text) {
    auto readFn = reinterpret_cast<PeltReadFn>(lookup(Lib, "pelt_read"));
    if (!readFn)
      return false;
    std::vector<char> buffer(RecordBufferSize, '\0');
    int failed = 0;
    for (;;) {
      int n = readFn(&Block, nullptr, 0, buffer.data(), RecordBufferSize, 0);
      const char *status = Block.file_status;
      bool atEnd = status[0] == '1' && status[1] == '0';
      bool bad = n < 0 || (status[0] != '0' && !atEnd);
      if (bad) {
        std::fprintf(stderr, "IGYCRCTL : Error While reading dataset!\n");
        if (++failed >= MaxFailedReads)
          return false;
      }
      if (atEnd)
        return true;
      if (!bad) {
        failed = 0;
        // The bytes delivered, a NUL among them being a byte of the line.
        size_t len = std::min(static_cast<size_t>(n),
                              static_cast<size_t>(RecordBufferSize));
        if (text.size() + len + 1 > tarpan::MaxSourceBytes) {
          std::fprintf(stderr,
                       "IGYCRCTL : the source is longer than %zu bytes!\n",
                       tarpan::MaxSourceBytes);
          return false;
        }
        text.append(buffer.data(), len);
        text += '\n';
      }
      std::memset(buffer.data(), 0, RecordBufferSize);
    }
  }

  // Closes the dataset once; false when the close function is missing.
  bool close() {
    if (!IsOpen)
      return true;
    IsOpen = false;
    auto closeFn = reinterpret_cast<PeltCloseFn>(lookup(Lib, "pelt_close"));
    if (!closeFn)
      return false;
    closeFn(&Block, 0);
    return true;
  }

private:
  void *Lib = nullptr;
  pelt_file_t Block;
  bool IsOpen = false;
};

// Reads the whole source of DD SYSPGM; false after a message.
bool readSource(std::string &text) {
  Dataset ds;
  if (!ds.load() || !ds.open() || !ds.readAll(text))
    return false;
  return ds.close();
}

// Whether the option text asks for ADATA. The text is at most the five
// characters of the block, and a missing block has none.
bool optionsAskForAdata(const IgyOption *opt) {
  if (!opt)
    return false;
  size_t len = opt->OptionsLength < sizeof opt->Options ? opt->OptionsLength
                                                        : sizeof opt->Options;
  return len == 5 && std::memcmp(opt->Options, "ADATA", 5) == 0;
}

// Runs one pass; false after "Analyzing Error!" when it reports an error.
template <class Pass> bool runPass(tarpan::Program *program) {
  Pass pass(false);
  pass.handle(program);
  if (!pass.isErrorOccured())
    return true;
  std::fprintf(stderr, "IGYCRCTL : Analyzing Error!\n");
  return false;
}

// Hands the records to the writer; 0, or -1 after a message.
int writeRecords(int arrSize, IgySymTable **pointer) {
  void *lib = dlopen("libNXADATA.so", RTLD_NOW);
  if (!lib) {
    std::fprintf(stderr, "dlopen error : %s\n", dlerror());
    return -1;
  }
  auto fn = reinterpret_cast<NxadataFn>(lookup(lib, "NXADATA"));
  short res = fn ? fn(arrSize, pointer) : -1;
  dlclose(lib);
  if (!fn)
    return -1;
  if (res < 0) {
    std::fprintf(stderr, "IGYCRCTL : ADATA writer failed!\n");
    return -1;
  }
  return 0;
}

int compileForAdata(IgyOption *igyOption, IgyCompilerDd *dd) {
  // The records always go to the writer, whatever the options say.
  (void)optionsAskForAdata(igyOption);

  std::string source;
  if (!readSource(source))
    return -1;

  tarpan::TarpanFactory factory;
  int r = factory.createParseTreeWithBuffer(source);
  tarpan::Program *program = factory.getProgram();
  if (r != 0 || !program) {
    std::fprintf(stderr, "IGYCRCTL : Parsing Error!\n");
    return -1;
  }
  if (!runPass<tarpan::StructureMaker>(program) ||
      !runPass<tarpan::VariableResolver>(program) ||
      !runPass<tarpan::SizeCalculator>(program))
    return -1;

  Analyzer analyzer;
  if (analyzer.analyzeProgram(program) < 0) {
    std::fprintf(stderr, "IGYCRCTL : Analyzing Error!\n");
    analyzer.free();
    return -1;
  }
  int rc = writeRecords(analyzer.getArraySize(), analyzer.getArrayPointer());
  analyzer.free();
  return rc;
}

} // namespace

// No exception leaves the entry for its C caller: a source too large for
// the memory the process may take ends the call with -1 and a message.
extern "C" int IGYCRCTL(IgyOption *igyOption, IgyCompilerDd *dd) {
  std::lock_guard<std::mutex> hold(CallLock);
  try {
    return compileForAdata(igyOption, dd);
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "IGYCRCTL : not enough memory for the source!\n");
    return -1;
  }
}

extern "C" int writeFile(IgyOption *, IgyCompilerDd *, int arrSize,
                         IgySymTable **pointer) {
  std::lock_guard<std::mutex> hold(CallLock);
  return writeRecords(arrSize, pointer);
}
