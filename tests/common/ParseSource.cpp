// Parsing of COBOL texts for the tests, and their temporary files.
#include "ParseSource.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace qmtest {

namespace {

int removeEntry(const char *path, const struct stat *, int, struct FTW *) {
  return std::remove(path);
}

std::string &tempDirPath() {
  static std::string path;
  return path;
}

// The process that made the folder; a child that ends through exit()
// leaves it alone.
pid_t tempDirOwner = 0;

void removeTempDir() {
  if (!tempDirPath().empty() && getpid() == tempDirOwner)
    nftw(tempDirPath().c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
}

void applyDialect(tarpan::TarpanFactory &f, const Dialect &d) {
  f.setReportWriter(d.ReportWriter);
  f.setClassicCobol(d.Classic);
  f.setIDMS(d.Idms);
  f.setFujitsu(d.Fujitsu);
  f.setUppercase(d.Uppercase);
  f.setTraceParsing(d.TraceParsing);
}

// Runs one parse with the process's standard output and error captured.
template <typename ParseFn> Parse run(const Dialect &d, ParseFn parse) {
  Parse p;
  p.Factory = std::make_shared<tarpan::TarpanFactory>();
  applyDialect(*p.Factory, d);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  p.Result = parse(*p.Factory);
  p.Err = testing::internal::GetCapturedStderr();
  p.Out = testing::internal::GetCapturedStdout();
  p.ErrorCount = p.Factory->getErrorManager().getErrorCount();
  p.Tree = p.Factory->getProgram();
  return p;
}

} // namespace

const std::string &tempDir() {
  std::string &path = tempDirPath();
  if (path.empty()) {
    const char *base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base ? base : P_tmpdir) + "/qmcob-test-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) {
      path = buf.data();
      tempDirOwner = getpid();
      std::atexit(removeTempDir);
    }
  }
  return path;
}

TempFile::TempFile(const std::string &name, const std::string &text)
    : Path(tempDir() + "/" + name) {
  std::ofstream out(Path, std::ios::binary);
  out << text;
}

TempFile::~TempFile() { std::remove(Path.c_str()); }

tarpan::SourceUnit *Parse::unit() const {
  if (!Tree || Tree->getSourceUnitListSize() == 0)
    return nullptr;
  return *Tree->getSourceUnitListBegin();
}

Parse parseSourceText(const std::string &text, const Dialect &d, Input how) {
  if (how == Input::File) {
    TempFile file("source.cbl", text);
    return parseSourceFile(file.path(), d);
  }
  return run(d, [&text](tarpan::TarpanFactory &f) {
    std::string buffer = text;
    return f.createParseTreeWithBuffer(buffer);
  });
}

Parse parseSourceFile(const std::string &path, const Dialect &d) {
  return run(d, [&path](tarpan::TarpanFactory &f) {
    return f.createParseTree(path);
  });
}

const Parse &keep(Parse p) {
  // A deque: what it hands out stays where it is.
  static std::deque<Parse> *kept = new std::deque<Parse>();
  kept->push_back(std::move(p));
  return kept->back();
}

std::vector<tarpan::Statement *> statements(tarpan::Program *p) {
  std::vector<tarpan::Statement *> out;
  if (!p || p->getSourceUnitListSize() == 0)
    return out;
  tarpan::SourceUnit *unit = *p->getSourceUnitListBegin();
  if (!unit || !unit->getProcDiv() || !unit->getProcDiv()->getBody())
    return out;
  tarpan::ProcedureDivisionBody *body = unit->getProcDiv()->getBody();
  auto addSentences = [&out](tarpan::SntcList *sentences) {
    if (!sentences)
      return;
    for (tarpan::Sentence *s : *sentences)
      if (s && s->getStmt())
        for (tarpan::Statement *st : *s->getStmt())
          out.push_back(st);
  };
  addSentences(body->getSentenceList());
  if (body->getParagraphList())
    for (tarpan::Paragraph *para : *body->getParagraphList())
      if (para->getSentSize() > 0)
        for (auto it = para->getSentBegin(); it != para->getSentEnd(); ++it)
          if ((*it)->getStmt())
            for (tarpan::Statement *st : *(*it)->getStmt())
              out.push_back(st);
  return out;
}

} // namespace qmtest
