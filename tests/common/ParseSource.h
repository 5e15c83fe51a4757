// Parses a COBOL source given as text or as a file, for tests that look at
// the parse tree; keeps what the parse printed. Temporary source files live
// in one folder per test process, removed when the process ends.
#ifndef QMCOB_TESTS_COMMON_PARSESOURCE_H
#define QMCOB_TESTS_COMMON_PARSESOURCE_H

#include "ParseTree.h"
#include "TarpanFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace qmtest {

// The dialect switches and traces of one parse.
struct Dialect {
  bool ReportWriter = false;
  bool Classic = false;
  bool Idms = false;
  bool Fujitsu = false;
  bool Uppercase = false;
  bool TraceParsing = false;
};

// The folder of this process's temporary files: made on first use, unique
// to the process, removed with its contents when the process ends.
const std::string &tempDir();

// A file of the temporary folder holding `text`, removed with the object.
class TempFile {
public:
  TempFile(const std::string &name, const std::string &text);
  ~TempFile();
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;
  const std::string &path() const { return Path; }

private:
  std::string Path;
};

// One parse: its result, the parser's error count, what it wrote to
// standard output and standard error, and its tree. The factory is kept
// as long as the result.
struct Parse {
  std::shared_ptr<tarpan::TarpanFactory> Factory;
  int Result = -1;
  int ErrorCount = 0;
  std::string Out;
  std::string Err;
  tarpan::Program *Tree = nullptr;

  // The first program of the source; null when there is none.
  tarpan::SourceUnit *unit() const;
};

// How the text reaches the parser: from memory, or written to a file first
// as the compiler reads its input (some word lists load for files only).
enum class Input { Buffer, File };

// Parses `text` with the dialect `d`.
Parse parseSourceText(const std::string &text, const Dialect &d = Dialect(),
                      Input how = Input::Buffer);

// Parses the source file `path` with the dialect `d`.
Parse parseSourceFile(const std::string &path, const Dialect &d = Dialect());

// Keeps `p` (its factory and tree) until the process ends, for trees that
// the tests hold on to.
const Parse &keep(Parse p);

// The statements of the first program's unnamed sentences and of each
// paragraph of its procedure body, in order.
std::vector<tarpan::Statement *> statements(tarpan::Program *p);

} // namespace qmtest

#endif
