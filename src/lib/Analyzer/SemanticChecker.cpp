// The checker's program walk: programs and their nested programs, callable
// names, the DATA DIVISION step, the special registers and the XML-TEXT size.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "AST/GlobalUse.h"
#include "Analyzer/TopLevel.h"

using namespace qmcob;

namespace {

// The value a special register starts with.
enum RegisterValue { RV_NONE, RV_ZERO, RV_SPACE, RV_LITERAL, RV_NUMBER_ZERO };

// The option that makes a register; RO_ALWAYS registers are always made.
enum RegisterOption { RO_ALWAYS, RO_RW, RO_OSVS, RO_CBLTDLI, RO_AERTDLI };

struct RegisterInfo {
  const char *Name;
  bool Global;
  const char *Picture;
  UsageType Usage;
  RegisterValue Value;
  const char *Literal; // the source form of an RV_LITERAL value
  RegisterOption Option;
};

// The special registers, in the order they are appended.
const RegisterInfo Registers[] = {
    {"RETURN-CODE", true, "S9(4)", USAGE_BINARY, RV_ZERO, nullptr, RO_ALWAYS},
    {"SHIFT-OUT", true, "X(1)", USAGE_DISPLAY, RV_LITERAL, "X\"0E\"",
     RO_ALWAYS},
    {"SHIFT-IN", true, "X(1)", USAGE_DISPLAY, RV_LITERAL, "X\"0F\"", RO_ALWAYS},
    {"SORT-CONTROL", true, "X(8)", USAGE_DISPLAY, RV_LITERAL, "\"IGZSRTCD\"",
     RO_ALWAYS},
    {"SORT-CORE-SIZE", true, "S9(8)", USAGE_BINARY, RV_ZERO, nullptr,
     RO_ALWAYS},
    {"SORT-FILE-SIZE", true, "S9(8)", USAGE_BINARY, RV_ZERO, nullptr,
     RO_ALWAYS},
    {"SORT-MESSAGE", true, "X(8)", USAGE_DISPLAY, RV_LITERAL, "\"SYSOUT\"",
     RO_ALWAYS},
    {"SORT-MODE-SIZE", true, "S9(5)", USAGE_BINARY, RV_ZERO, nullptr,
     RO_ALWAYS},
    {"SORT-RETURN", true, "S9(4)", USAGE_BINARY, RV_ZERO, nullptr, RO_ALWAYS},
    {"TALLY", true, "9(5)", USAGE_BINARY, RV_ZERO, nullptr, RO_ALWAYS},
    {"WHEN-COMPILED", true, "X(16)", USAGE_DISPLAY, RV_NONE, nullptr,
     RO_ALWAYS},
    {"XML-CODE", false, "S9(9)", USAGE_BINARY, RV_NUMBER_ZERO, nullptr,
     RO_ALWAYS},
    {"XML-EVENT", false, "X(30)", USAGE_NONE, RV_SPACE, nullptr, RO_ALWAYS},
    {"XML-INFORMATION", false, "S9(9)", USAGE_BINARY, RV_NUMBER_ZERO, nullptr,
     RO_ALWAYS},
    {"XML-TEXT", false, "X(1)", USAGE_DISPLAY, RV_NONE, nullptr, RO_ALWAYS},
    {"PRINT-SWITCH", true, "9(9)", USAGE_BINARY, RV_ZERO, nullptr, RO_RW},
    {"QMCOB-CURRENT-DATE", false, "X(8)", USAGE_DISPLAY, RV_NONE, nullptr,
     RO_RW},
    {"QMCOB-TIME-OF-DAY", false, "X(8)", USAGE_DISPLAY, RV_NONE, nullptr,
     RO_RW},
    {"QMCOB-OSVS-TIME-OF-DAY", false, "X(6)", USAGE_DISPLAY, RV_NONE, nullptr,
     RO_OSVS},
    {"QMCOB-OSVS-CURRENT-DATE", false, "X(8)", USAGE_DISPLAY, RV_NONE, nullptr,
     RO_OSVS},
    {"QUILLMARK-CBLTDLI-PC", false, "S9(9)", USAGE_BINARY, RV_NONE, nullptr,
     RO_CBLTDLI},
    {"QUILLMARK-AERTDLI-PC", false, "S9(9)", USAGE_BINARY, RV_NONE, nullptr,
     RO_AERTDLI},
};

bool isOptionOn(RegisterOption opt) {
  CompileOption *o = CompileOption::getCompileOptionInstance();
  switch (opt) {
  case RO_ALWAYS:
    return true;
  case RO_RW:
    return o->isOptionEnableRw();
  case RO_OSVS:
    return o->isOptionEnableOsvs();
  case RO_CBLTDLI:
    return o->isOptionEnableCbltdli();
  case RO_AERTDLI:
    return o->isOptionEnableAertdli();
  }
  return false;
}

LiteralExpression *makeRegisterValue(const RegisterInfo &r) {
  switch (r.Value) {
  case RV_NONE:
    return nullptr;
  case RV_ZERO:
    return new FigurativeLiteralExpression(new Node(), FT_ZERO, nullptr);
  case RV_SPACE:
    return new FigurativeLiteralExpression(new Node(), FT_SPACE, nullptr);
  case RV_LITERAL:
    return new NonNumericLiteralExpression(new Node(), r.Literal);
  case RV_NUMBER_ZERO:
    return new NumericLiteralExpression(new Node(), "0");
  }
  return nullptr;
}

// A level-01 description of the register, every node at the default place.
DataDescription *makeRegister(const RegisterInfo &r) {
  auto *d = new DataDescription(new Node());
  d->setLevelNum(1);
  d->setDataName(new Word(new Node(), r.Name, ""));
  if (r.Global)
    d->setGlobal(new ClauseGlobal(new Node()));
  d->setPicture(
      new ClausePicture(new Node(), new Word(new Node(), r.Picture, "")));
  if (r.Usage != USAGE_NONE)
    d->setUsage(new ClauseUsage(new Node(), r.Usage));
  if (LiteralExpression *lit = makeRegisterValue(r)) {
    auto *phrase = new PhraseValue();
    phrase->setLiteral1(lit);
    d->setValue(new ClauseValue(new Node(), new PhraseValList{phrase}));
  }
  return d;
}

// The PROGRAM-ID name of `unit`; empty when the unit has none.
std::string programName(const SourceUnit &unit) {
  IdentificationDivision *id = unit.getIDDivision();
  if (!id || !id->getProgramIDPara() ||
      !id->getProgramIDPara()->getProgramName())
    return std::string();
  return unit.getSourceUnitName();
}

// The input name without the part from its last '.' on.
std::string withoutSuffix(const std::string &name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The last path component of `name`.
std::string baseName(const std::string &name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

bool SemanticChecker::isDeclaredByProgram(const std::string &name) const {
  SourceUnit *unit = TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
  if (!unit || !unit->getDataDivision())
    return false;
  DataDescList *found = unit->getDataDivision()->findItemByName(name);
  bool declared = found != nullptr;
  delete found;
  return declared;
}

// Appends the special registers to `list`. A register whose name the program
// already gives one of its own items is left out, so that a program's own
// TALLY or RETURN-CODE stays the one its references name.
void SemanticChecker::createSpecialRegister(DataDescList *list) {
  for (const RegisterInfo &r : Registers) {
    if (!isOptionOn(r.Option) || isDeclaredByProgram(r.Name))
      continue;
    DataDescription *d = makeRegister(r);
    list->push_back(d);
    if (std::string(r.Name) == "XML-TEXT")
      xmlTextDesc = d;
  }
}

bool SemanticChecker::semanticCheck(Program &program) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  top->setCurrentProgram(&program);
  if (program.getSourceUnitListSize() == 0)
    return true;
  // The EBCDIC collating sequence an ALPHABET clause switches on holds for
  // its own program only: every outermost program starts from the option as
  // the command line gave it.
  CompileOption *opt = CompileOption::getCompileOptionInstance();
  bool seqEbcdic = opt->isOptionSeqEbcdic();
  bool ok = true;
  for (auto it = program.getSourceUnitListBegin(),
            end = program.getSourceUnitListEnd();
       it != end; ++it) {
    opt->setOptionSeqEbcdic(seqEbcdic);
    top->setCurrentSourceUnit(*it);
    isDeclaratives = false;
    ok &= semanticCheck(**it);
  }
  top->setCurrentProgram(nullptr);
  freeIndex();
  return ok;
}

bool SemanticChecker::semanticCheck(SourceUnit &unit) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  SourceUnit *saved = top->getCurrentSourceUnit();
  outerSection = nullptr;
  bool ok = true;
  std::string name = programName(unit);

  if (unit.isNested() && unit.getParent())
    unit.getParent()->addCallableList(name);

  // The PROGRAM-ID against the input file's base name (directory and
  // suffix removed).
  if (CompileOption::getCompileOptionInstance()->isCheckFileID()) {
    std::string fileId = withoutSuffix(baseName(top->getID()));
    if (name != fileId) {
      Node *where = &unit;
      if (unit.getIDDivision() && unit.getIDDivision()->getProgramIDPara())
        where = unit.getIDDivision()->getProgramIDPara();
      errorHandler.PushError(ERR_1001, where);
      return false;
    }
  }

  IdentificationDivision *id = unit.getIDDivision();
  SourceUnit *parent = unit.getParent();
  if (id && id->getProgramIDPara() &&
      id->getProgramIDPara()->is(PT_COMMON) && parent &&
      parent->getNestedListSize() > 0)
    for (auto it = parent->getNestedListBegin(),
              end = parent->getNestedListEnd();
         it != end; ++it)
      if (*it != &unit)
        setCallableSource(**it, name);

  if (EnvironmentDivision *env = unit.getEnvironmentDivision())
    ok &= semanticCheck(*env);

  if (DataDivision *data = unit.getDataDivision()) {
    ok &= semanticCheck(*data);
  } else if (!unit.isNested()) {
    auto *division = new DataDivision(new Node());
    auto *work = new DataDescList();
    createSpecialRegister(work);
    division->setWorkSection(work);
    unit.setDataDivision(division);
  }
  if (DataDivision *data = unit.getDataDivision())
    data->enableNameIndex();

  if (ProcedureDivision *proc = unit.getProcDivision())
    ok &= semanticCheck(*proc);

  if (xmlTextSize != 1 && xmlTextDesc) {
    std::string pic = "X(" + std::to_string(xmlTextSize) + ")";
    xmlTextDesc->setPicture(
        new ClausePicture(new Node(), new Word(new Node(), pic, "")));
  }
  xmlTextSize = 1;
  xmlTextDesc = nullptr;

  if (unit.getNestedListSize() == 0)
    return ok;
  for (auto it = unit.getNestedListBegin(), end = unit.getNestedListEnd();
       it != end; ++it) {
    // A GLOBAL USE procedure of a containing program serves the file
    // statements of a contained one as its own would.
    isDeclaratives = underGlobalErrorUse(**it);
    top->setCurrentSourceUnit(*it);
    ok &= semanticCheck(**it);
  }
  top->setCurrentSourceUnit(saved);
  return ok;
}

void SemanticChecker::setCallableSource(SourceUnit &unit, std::string name) {
  unit.addCallableList(name);
  if (unit.getNestedListSize() == 0)
    return;
  for (auto it = unit.getNestedListBegin(), end = unit.getNestedListEnd();
       it != end; ++it)
    setCallableSource(**it, name);
}

bool SemanticChecker::semanticCheck(DataDivision &division) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  SourceUnit *unit = top->getCurrentSourceUnit();
  bool nested = unit && unit->isNested();
  bool ok = true;

  if (division.getWorkSectionSize() > 0) {
    DataDescList *work = division.getWorkSection();
    if (!nested)
      createSpecialRegister(work);
    top->setCurrentDescSection(work);
    top->setCurrentFlatSection(division.getWorkFlatList());
    // Entries appended during the walk are checked too.
    for (auto it = work->begin(); it != work->end(); ++it)
      ok &= semanticCheck(**it);
    top->setCurrentDescSection(nullptr);
    top->setCurrentFlatSection(nullptr);
  } else if (!nested) {
    auto *work = new DataDescList();
    createSpecialRegister(work);
    division.setWorkSection(work);
  }

  for (DataDescList *section :
       {division.getLocalSection(), division.getLinkSection()})
    if (section)
      for (auto it = section->begin(); it != section->end(); ++it)
        ok &= semanticCheck(**it);
  if (FileDescList *files = division.getFileSection())
    for (FileDescription *fd : *files)
      ok &= semanticCheck(*fd);
  if (ReportDescList *reports = division.getReportSection())
    for (ReportDescription *rd : *reports)
      ok &= semanticCheck(*rd);
  return ok;
}

void SemanticChecker::freeIndex() {
  if (!indexFreeList)
    return;
  for (DataDescription *d : *indexFreeList)
    d->setParent(nullptr);
}
