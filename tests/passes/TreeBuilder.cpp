/*
 * Turns short calls into the parse trees that the pass tests feed to the passes, and reads the
 * results back. Locations and words are the leaves, the entry, clause and section builders combine
 * them, and program() and tree() assemble the whole. The clause helpers change the entry they are
 * given and return it, so calls can be nested. The lookups at the end follow the ordered lists and
 * children of annotated entries, so they find something only after a pass has built these.
 */
#include "TreeBuilder.h"

#include <cstdio>

namespace passtest {

Node *loc(unsigned line, unsigned col) {
  return new Node("PROG.cbl", line, col, line, col + 9, "PROG.cbl", line, col,
                  line, col + 9, EX_NODE_TYPE_NONE);
}

Word *word(const std::string &text, unsigned line) {
  return new Word(loc(line), text, false);
}

DataDescription *entry(int level, const std::string &name,
                       const std::string &pic, unsigned line) {
  auto *d = new DataDescription(loc(line));
  char buf[8];
  // Two digits with a leading zero, as in source text: 1 becomes "01" and 77 stays "77". The
  // buffer holds at most seven characters, so longer levels must be set through setLevelNum.
  std::snprintf(buf, sizeof buf, "%02d", level);
  d->setLevelNum(word(buf, line));
  // An unnamed entry gets no name word at all, and names() then reports it as FILLER.
  if (!name.empty())
    d->setDataName(word(name, line));
  if (!pic.empty())
    d->setPicture(new ClausePicture(loc(line, 30), word("PIC", line),
                                    new Word(loc(line, 34), pic, false),
                                    nullptr));
  return d;
}

DataDescription *withUsage(DataDescription *d, const std::string &usage) {
  // The entry itself serves as the location of its clause, where other builders create a new one.
  d->setUsage(new ClauseUsage(d, word(usage), nullptr, nullptr, nullptr));
  return d;
}

DataDescription *withOccurs(DataDescription *d, const std::string &max) {
  auto *occurs = new ClauseOccurs(d);
  // Only the maximum is set, so the clause describes a fixed table and not a range of sizes.
  occurs->setMax(num(max));
  d->setOccurs(occurs);
  return d;
}

DataDescription *withRedefines(DataDescription *d, const std::string &name) {
  d->setRedefines(new ClauseRedefines(d, ref(name), word("REDEFINES")));
  return d;
}

DataDescription *withRenames(DataDescription *d, const std::string &first,
                             const std::string &thru) {
  auto *renames = new ClauseRenames(d);
  renames->setData2(ref(first));
  // Without thru the third data reference stays unset and the clause renames a single item. With
  // it, the clause covers the range from first to thru.
  if (!thru.empty())
    renames->setData3(ref(thru));
  d->setRenames(renames);
  return d;
}

DataDescription *withSignSeparate(DataDescription *d) {
  auto *sign = new ClauseSign(d);
  sign->setSeperateWord(word("SEPARATE"));
  d->setSign(sign);
  return d;
}

ExecData *execData(const std::string &sql, DataDescType type) {
  // No level number or name is set on a block, so code walking a mixed list has to ask isEXEC()
  // before it uses either.
  auto *e = new ExecData(loc(), type);
  e->setSqlStr(sql);
  return e;
}

DataIdentifierExpression *ref(const std::string &name,
                              std::initializer_list<std::string> qualifiers) {
  auto *q = new QualifiedWord(loc(), word(name), nullptr, nullptr);
  // Each qualifier wraps what was built so far, so ref("A", {"B", "C"}) makes C the outermost
  // node, then B, with A innermost. The order of the qualifiers therefore matters.
  for (const std::string &qual : qualifiers)
    q = new QualifiedWord(loc(), word(qual), word("OF"), q);
  return new DataIdentifierExpression(loc(), q, nullptr, nullptr);
}

NumericLiteralExpression *num(const std::string &text) {
  return new NumericLiteralExpression(loc(), text);
}

DataDescList *list(std::initializer_list<DataDescription *> entries) {
  // Empty braces give an empty list, not a null pointer.
  return new DataDescList(entries);
}

WorkingSection *working(std::initializer_list<DataDescription *> entries) {
  return new WorkingSection(loc(), list(entries), word("WORKING-STORAGE"),
                            word("SECTION"), word("."));
}

FileDescription *fd(const std::string &name,
                    std::initializer_list<DataDescription *> records) {
  return new FileDescription(loc(), word("FD"), word(name), word("."),
                             list(records), nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
}

FileControlItem *select(const std::string &file,
                        std::initializer_list<std::string> assign) {
  // Without assign names the ASSIGN clause is still present, with an empty list of words.
  WordList *names = new WordList();
  for (const std::string &a : assign)
    names->push_back(word(a));
  return new FileControlItem(
      loc(), new ClauseSelect(loc(), word(file), nullptr, word("SELECT")),
      word("."), new ClauseAssign(loc(), names, word("ASSIGN"), word("TO")),
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

SourceUnit *program(const ProgramParts &p) {
  EnvironmentDivision *env = nullptr;
  // The division is made if either of its sections is needed. Each section stays null when its own
  // part is missing, so DecimalComma alone gives a configuration section without input-output.
  if (!p.FileControls.empty() || p.DecimalComma) {
    InputOutputSection *io = nullptr;
    if (!p.FileControls.empty())
      io = new InputOutputSection(
          loc(), word("INPUT-OUTPUT"), word("SECTION"), word("."),
          new ParaFileControl(loc(), word("FILE-CONTROL"), word("."),
                              new FileControlItemList(p.FileControls.begin(),
                                                      p.FileControls.end())),
          nullptr);
    ConfigurationSection *config = nullptr;
    if (p.DecimalComma)
      config = new ConfigurationSection(
          loc(), word("CONFIGURATION"), word("SECTION"), word("."), nullptr,
          nullptr,
          new ParaSpecialNames(loc(), word("SPECIAL-NAMES"), word("."),
                               word("."), nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr,
                               new ClauseDecimalPoint(loc(),
                                                      word("DECIMAL-POINT"),
                                                      word("COMMA"), nullptr),
                               nullptr));
    env = new EnvironmentDivision(loc(), word("ENVIRONMENT"), word("DIVISION"),
                                  word("."), config, io, nullptr);
  }
  FileSection *files = nullptr;
  if (!p.Files.empty())
    files = new FileSection(loc(), word("FILE"), word("SECTION"), word("."),
                            new FileDescList(p.Files.begin(), p.Files.end()));
  // Built even when all sections are null, so a test can go through getDataDivision() whatever
  // parts it supplied.
  auto *data = new DataDivision(loc(), files, p.Working, p.Local, p.Linkage,
                                nullptr, nullptr, nullptr, nullptr);
  ProcedureDivision *proc = nullptr;
  // A program without statements has no procedure division, so tests that read sentences must
  // supply at least one statement.
  if (!p.Statements.empty()) {
    proc = new ProcedureDivision(loc(), word("PROCEDURE"), word("DIVISION"),
                                 word("."), nullptr, nullptr, nullptr);
    // The statement pointers are copied into a new list. Calls inserted by a pass show up in this
    // sentence and not in ProgramParts::Statements, which is why tests fetch the sentence again
    // after a run.
    auto *sentence = new Sentence(
        loc(), word("."), new StmtList(p.Statements.begin(), p.Statements.end()));
    proc->setProcedureDivisionBody(new ProcedureDivisionBody(
        loc(), new SntcList{sentence}, nullptr, nullptr));
  }
  auto *unit =
      new SourceUnit(loc(), nullptr, env, data, proc, nullptr, nullptr);
  for (SourceUnit *n : p.Nested)
    unit->addNestedList(n);
  return unit;
}

Program *tree(std::initializer_list<SourceUnit *> units) {
  auto *prog = new Program(loc(), "PROG.cbl");
  prog->setSourceUnitList(new SrcList(units));
  return prog;
}

std::vector<std::string> names(int size, DataDescListIt it,
                               DataDescListIt end) {
  std::vector<std::string> out;
  // Returns before touching the iterators, because an ordered list can be null, as it is for an FD
  // without records.
  if (size == 0)
    return out;
  for (; it != end; ++it) {
    if ((*it)->isEXEC())
      out.push_back("EXEC");
    else
      out.push_back((*it)->getDataName() ? (*it)->getDataName()->getWordData()
                                         : "FILLER");
  }
  return out;
}

ExDataDescription *ex(DataDescription *d) {
  // static_cast makes no check at run time, so the node tag has to be tested first. Parsed entries
  // and EXEC blocks give null.
  if (!d || d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
    return nullptr;
  return static_cast<ExDataDescription *>(d);
}

std::vector<std::string> childNames(DataDescription *d) {
  ExDataDescription *e = ex(d);
  // Null, unannotated and childless entries all give an empty result, so callers cannot tell them
  // apart here.
  if (!e || e->getChildrenSize() == 0)
    return {};
  return names(e->getChildrenSize(), e->getChildrenBegin(),
               e->getChildrenEnd());
}

static ExDataDescription *findIn(DataDescription *d, const std::string &name) {
  ExDataDescription *e = ex(d);
  if (!e)
    return nullptr;
  // The entry is tested before its children, so if a name occurs twice the one met first in source
  // order is returned. The comparison is exact, including case.
  if (e->getDataName() && e->getDataName()->getWordData() == name)
    return e;
  if (e->getChildrenSize() == 0)
    return nullptr;
  for (auto it = e->getChildrenBegin(); it != e->getChildrenEnd(); ++it)
    if (ExDataDescription *f = findIn(*it, name))
      return f;
  return nullptr;
}

// Searches the ordered list, whose roots lead to their descendants through findIn. EXEC blocks
// among the roots are skipped, since findIn returns null for them.
ExDataDescription *find(WorkingSection *ws, const std::string &name) {
  if (ws->getOrderedListSize() == 0)
    return nullptr;
  for (auto it = ws->getOrderedListBegin(); it != ws->getOrderedListEnd(); ++it)
    if (ExDataDescription *f = findIn(*it, name))
      return f;
  return nullptr;
}

} // namespace passtest
