// Parses, converts and checks a COBOL source given as text.
#include "ParsedProgram.h"

#include "CheckSource.h"

using namespace qmcob;

namespace checkstmt {

namespace {

// Turns COBOL text into a checked program and reads results back from it. fixedForm lays the lines
// out in columns, parseAndCheck fills a ParsedProgram's Prog and Errors, and the member functions
// only read those two, so they give useful results only after that call. The two helpers here
// flatten sentences into one statement list.
void addSentences(std::vector<Statement *> &out, Sentence *s) {
  if (!s || s->getStmtSize() == 0)
    return;
  for (auto it = s->getStmtBegin(), e = s->getStmtEnd(); it != e; ++it)
    out.push_back(*it);
}

template <typename T>
void addParagraphSentences(std::vector<Statement *> &out, T *p) {
  if (!p || p->getSentSize() == 0)
    return;
  for (auto it = p->getSentBegin(), e = p->getSentEnd(); it != e; ++it)
    addSentences(out, *it);
}

} // namespace

// The pointers still belong to the tree under Prog. Only statements held directly by a sentence
// are listed, not those nested inside another statement.
std::vector<Statement *> ParsedProgram::statements() const {
  std::vector<Statement *> out;
  if (!Prog || Prog->getSourceUnitListSize() == 0)
    return out;
  ProcedureDivision *proc = (*Prog->getSourceUnitListBegin())->getProcDivision();
  if (!proc)
    return out;
  // Sentences standing before the first paragraph or section come first, which keeps the list in
  // source order.
  addParagraphSentences(out, proc);
  if (proc->getParaSize() > 0)
    for (auto it = proc->getParaBegin(), e = proc->getParaEnd(); it != e; ++it)
      addParagraphSentences(out, *it);
  if (proc->getSectSize() > 0)
    for (auto it = proc->getSectBegin(), e = proc->getSectEnd(); it != e;
         ++it) {
      addParagraphSentences(out, *it);
      if ((*it)->getParaSize() > 0)
        for (auto p = (*it)->getParaBegin(), pe = (*it)->getParaEnd();
             p != pe; ++p)
          addParagraphSentences(out, *p);
    }
  return out;
}

std::vector<std::string> ParsedProgram::lines() const {
  return qmtest::diagnosticLines(Errors);
}

int ParsedProgram::countOn(int number, unsigned line) const {
  int n = 0;
  // An entry without a node has no line to compare, so it is never counted.
  for (const ErrorEntry *e : Errors.getEntries())
    if (e->getNumber() == number && e->getNode() &&
        e->getNode()->getBeginLineNo() == line)
      ++n;
  return n;
}

std::string fixedForm(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines) {
    if (!l.empty() && (l[0] == '*' || l[0] == '-'))
      text += "      " + l + "\n";
    else
      text += "       " + l + "\n";
  }
  return text;
}

void parseAndCheck(ParsedProgram &out, const std::string &name,
                   const std::string &text, bool classic, bool reportWriter) {
  qmtest::Dialect d;
  d.Classic = classic;
  d.ReportWriter = reportWriter;
  // The file object stays in scope until the parse and check have returned.
  qmtest::TempFile file(name, text);
  out.Prog = qmtest::parseAndCheckFile(file.path(), d, out.Errors);
}

} // namespace checkstmt
