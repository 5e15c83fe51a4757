// The environment division: OBJECT-COMPUTER, the SPECIAL-NAMES clauses with
// the collating tables of user-defined alphabets, and the walk over the
// INPUT-OUTPUT SECTION entries.
#include "Analyzer/SemanticChecker.h"

#include "AST/CompileOption.h"
#include "Analyzer/TopLevel.h"

#include "llvm/Support/Casting.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace qmcob;
using llvm::dyn_cast;
using llvm::dyn_cast_or_null;

namespace {

// The decimal value of the leading digits of `text`; 0 without any.
long long leadingNumber(const std::string &text) {
  // Accumulates decimal digits from the left and stops at the first other character, so "12.5"
  // gives 12. A leading sign stops it at once and gives 0, which is why callers test the sign and
  // the literal type separately.
  long long n = 0;
  for (char c : text) {
    // The cast matters because std::isdigit is undefined for negative values, which a plain char
    // above 127 may have.
    if (!std::isdigit(static_cast<unsigned char>(c)))
      break;
    n = n * 10 + (c - '0');
    // The early return also keeps n from overflowing on a very long literal. The result is then
    // merely some value above 100000, good for a range test but not as the number itself.
    if (n > 100000)
      return n; // far beyond any bound that is tested
  }
  return n;
}

// Returns an upper-case copy. checkClauseEnvName folds the environment name with it, because
// isUpsi and isKnownEnvironmentName compare against capitals only.
std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Accepts exactly UPSI-0 to UPSI-7. The size test comes first, so name[5] is read only when it
// exists.
bool isUpsi(const std::string &name) {
  return name.size() == 6 && name.compare(0, 5, "UPSI-") == 0 &&
         name[5] >= '0' && name[5] <= '7';
}

// The environment names a SPECIAL-NAMES entry may give without ON or OFF.
bool isKnownEnvironmentName(const std::string &name) {
  static const char *const Fixed[] = {"SYSIN",    "SYSIPT", "SYSOUT",
                                      "SYSLIST",  "SYSLST", "SYSPUNCH",
                                      "SYSPCH",   "CONSOLE", "CSP",
                                      "AFP-5A"};
  for (const char *f : Fixed)
    if (name == f)
      return true;
  if (isUpsi(name))
    return true;
  // C01 to C12 and S01 to S05.
  if (name.size() == 3 && (name[0] == 'C' || name[0] == 'S') &&
      std::isdigit(static_cast<unsigned char>(name[1])) &&
      std::isdigit(static_cast<unsigned char>(name[2]))) {
    // For "C12" this gives 1 * 10 + 2 = 12, which is accepted. "S06" gives 6, above the limit of 5
    // for S, and "C00" fails the lower bound.
    int n = (name[1] - '0') * 10 + (name[2] - '0');
    return n >= 1 && n <= (name[0] == 'C' ? 12 : 5);
  }
  return false;
}

// Two missing words do not count as equal. Callers rely on this: an entry without a name is no
// duplicate, and a clause with neither ON nor OFF does not raise ERR_3106. The texts are compared
// as stored, without folding case.
bool sameText(const Word *a, const Word *b) {
  return a && b && a->getWordData() == b->getWordData();
}

// The character codes an alphabet literal denotes; empty for a literal that
// denotes none (a number outside 1 to 256).
std::vector<int> alphabetCodes(const LiteralExpression *lit) {
  std::vector<int> codes;
  if (auto *n = dyn_cast_or_null<NumericLiteralExpression>(lit)) {
    // Ordinals count from 1 and codes from 0, so the literal 66 denotes code 65.
    long long v = leadingNumber(n->getData());
    if (v >= 1 && v <= 256)
      codes.push_back(static_cast<int>(v - 1));
  } else if (auto *t = dyn_cast_or_null<NonNumericLiteralExpression>(lit)) {
    // Every character of the text yields a code, in order. Going through unsigned char keeps bytes
    // above 127 in 128 to 255; a negative value would index outside the 256-entry table.
    for (char c : t->getData())
      codes.push_back(static_cast<unsigned char>(c));
  } else if (auto *f = dyn_cast_or_null<FigurativeLiteralExpression>(lit)) {
    // A figurative constant stands for its character of the native set.
    switch (f->getFigurativeType()) {
    case FT_ZERO:
      codes.push_back('0');
      break;
    case FT_SPACE:
      codes.push_back(' ');
      break;
    case FT_QUOTE:
      codes.push_back('"');
      break;
    case FT_LOW_VALUE:
      codes.push_back(0);
      break;
    case FT_HIGH_VALUE:
      codes.push_back(255);
      break;
    default:
      break;
    }
  }
  return codes;
}

// Builds the collating table of a user-defined alphabet: the ordinal
// position, from 1, of every character code.
int *buildCollatingTable(ClauseAlphabet &clause) {
  // The array is allocated here and passes to the caller, which hands it on to
  // TopLevel::addColseq.
  int *table = new int[256];
  // Zero marks a character that has no position yet. Since real positions start at 1, the final
  // fill can tell the two apart.
  std::fill(table, table + 256, 0);
  int position = 1;
  bool first = true;
  for (auto it = clause.getAlphaListBegin(); it != clause.getAlphaListEnd();
       ++it) {
    PhrsAlphabet *phrase = *it;
    std::vector<int> codes = alphabetCodes(phrase->getLiteral());
    // LOW-VALUE is the first character of the first phrase, the one that receives position 1.
    // Later phrases must not change it, hence the flag.
    if (first && !codes.empty())
      clause.setLowValue(static_cast<char>(codes.front()));
    first = false;
    if (phrase->getThruLiteral()) {
      std::vector<int> last = alphabetCodes(phrase->getThruLiteral());
      if (codes.empty() || last.empty())
        continue;
      int from = codes.front(), to = last.front();
      // A range may run downwards. "A" THRU "C" gives A, B, C the positions 1, 2, 3 when it comes
      // first, while "C" THRU "A" gives C 1, B 2 and A 3.
      int step = from <= to ? 1 : -1;
      // The end test sits after the assignment, so both ends are included and a range with equal
      // ends still places its one character.
      for (int c = from;; c += step) {
        table[c] = position++;
        if (c == to)
          break;
      }
    } else if (phrase->getAlsoListSize() > 0) {
      bool any = !codes.empty();
      // Characters joined by ALSO share one position, so position stays put until the whole phrase
      // is done. "A" ALSO "a" in first place gives both 1, and the next phrase starts at 2.
      if (any)
        table[codes.front()] = position;
      for (auto a = phrase->getAlsoListBegin(); a != phrase->getAlsoListEnd();
           ++a) {
        std::vector<int> also = alphabetCodes(*a);
        if (!also.empty()) {
          table[also.front()] = position;
          any = true;
        }
      }
      if (any)
        ++position;
    } else {
      // Without THRU or ALSO each character of the literal takes its own position: "ZYX" as the
      // first phrase gives Z 1, Y 2 and X 3.
      for (int c : codes)
        table[c] = position++;
    }
  }
  // Unnamed characters follow in code order; HIGH-VALUE is the character in
  // the last position.
  for (int c = 0; c < 256; ++c)
    if (!table[c])
      table[c] = position++;
  // Finds the code with the greatest position; on a tie the strict comparison keeps the lowest
  // code. For an alphabet naming only "A", code 65 has position 1, codes 0 to 64 have 2 to 66 and
  // codes 66 to 255 have 67 to 256, so HIGH-VALUE is code 255.
  int high = 0;
  for (int c = 1; c < 256; ++c)
    if (table[c] > table[high])
      high = c;
  clause.setHighValue(static_cast<char>(high));
  return table;
}

} // namespace

// Walks from the current source unit outwards and returns the nearest SPECIAL-NAMES paragraph. The
// result is null when no enclosing unit has one, so callers must test it before looking up an
// alphabet.
ParaSpecialNames *SemanticChecker::getCurrentSpecialNames() {
  // A nested program has no CONFIGURATION SECTION of its own: the
  // SPECIAL-NAMES of the program that contains it apply.
  for (SourceUnit *unit =
           TopLevel::getTopLevelInstance("")->getCurrentSourceUnit();
       unit; unit = unit->getParent()) {
    // A unit without the division is passed over, not taken as the end of the search. The same
    // holds for one whose CONFIGURATION SECTION lacks SPECIAL-NAMES.
    if (!unit->getEnvironmentDivision())
      continue;
    ConfigurationSection *config =
        unit->getEnvironmentDivision()->getConfigurationSection();
    if (config && config->getSpecialNames())
      return config->getSpecialNames();
  }
  return nullptr;
}

bool SemanticChecker::semanticCheck(EnvironmentDivision &division) {
  // Results are gathered with &= and not with &&, so a failing paragraph does not keep the later
  // ones from being checked and reporting their own errors.
  bool ok = true;
  if (ConfigurationSection *config = division.getConfigurationSection()) {
    if (ParaSourceComputer *source = config->getSourceComputer())
      ok &= semanticCheck(*source);
    if (ParaObjectComputer *object = config->getObjectComputer())
      ok &= semanticCheck(*object);
    if (ParaSpecialNames *special = config->getSpecialNames())
      ok &= semanticCheck(*special);
  }
  InputOutputSection *io = division.getInputOutputSection();
  if (!io || io->getFileControlListSize() == 0)
    return ok;
  for (auto it = io->getFileControlListBegin();
       it != io->getFileControlListEnd(); ++it)
    ok &= semanticCheck(**it);
  if (io->getIOControlListSize() > 0 && *io->getIOControlListBegin())
    for (auto it = io->getIOControlListBegin(); it != io->getIOControlListEnd();
         ++it)
      if (*it)
        ok &= semanticCheck(**it);
  return ok;
}

bool SemanticChecker::semanticCheck(ParaObjectComputer &para) {
  bool ok = true;
  // OBJECT-COMPUTER is checked before SPECIAL-NAMES, so the lookup below shows only that the
  // alphabet clause exists. Its contents are not yet checked and its collating table is not yet
  // built.
  ParaSpecialNames *special = SemanticChecker::getCurrentSpecialNames();
  if (ClauseMemorySize *mem = para.getMemSize())
    if (NumericLiteralExpression *size = mem->getSize()) {
      ok &= semanticCheck(*size);
      if (size->getLiteralType() != NLT_INTEGER) {
        errorHandler.PushError(ERR_3101, size);
        ok = false;
      }
    }
  if (ClauseSequence *seq = para.getSequence()) {
    if (!special || !special->findClauseAlphabetByWord(seq->getSequence())) {
      errorHandler.PushError(ERR_3102, seq);
      return false;
    }
  }
  if (ClauseSegmentLimit *segment = para.getSegment())
    if (NumericLiteralExpression *limit = segment->getLimit()) {
      ok &= semanticCheck(*limit);
      // The tests below are independent, so one literal can push ERR_3103 more than once.
      auto fail = [&]() {
        errorHandler.PushError(ERR_3103, limit);
        ok = false;
      };
      if (limit->getLiteralType() != NLT_INTEGER)
        fail();
      if (limit->isSigned() || !limit->isPositive())
        fail();
      long long n = leadingNumber(limit->getData());
      // The accepted limits are 1 to 49: a literal 49 passes and 50 fails.
      if (n < 1 || n > 49)
        fail();
    }
  return ok;
}

bool SemanticChecker::checkClauseEnvName(ClauseEnvName &clause) {
  bool ok = true;
  Word *on = clause.getOnCondition();
  Word *off = clause.getOffCondition();
  // ON and OFF must name different conditions, or the switch setting could not be told from the
  // name.
  if (sameText(on, off)) {
    errorHandler.PushError(ERR_3106, &clause);
    ok = false;
  }
  Word *envWord = clause.getEnvironmentName();
  std::string name = envWord ? upper(envWord->getWordData()) : std::string();
  // The flag is raised as soon as an UPSI switch is named, even if the clause has already failed
  // another check.
  if (isUpsi(name))
    TopLevel::getTopLevelInstance("")->setHaveUPSI(true);
  // The error is placed on the environment name if there is one, otherwise on the whole clause. A
  // missing name is treated as an empty string, which matches no known name and so is reported
  // below.
  Node *where = envWord ? static_cast<Node *>(envWord) : &clause;
  // ON and OFF conditions belong to UPSI switches alone. With either present, the wider list of
  // known names is not consulted: SYSIN is fine by itself but gives ERR_3105 with an ON condition.
  if (on || off) {
    if (!isUpsi(name)) {
      errorHandler.PushError(ERR_3105, where);
      ok = false;
    }
    return ok;
  }
  if (!isKnownEnvironmentName(name)) {
    errorHandler.PushError(ERR_3104, where);
    ok = false;
  }
  return ok;
}

// Pushes `code` on the name of the entry at `it` once for every later entry
// up to `end` that bears the same name; false when it pushed.
template <typename It, typename NameOf>
static bool reportLaterNamesakes(ErrorHandler &errors, It it, It end,
                                 NameOf nameOf, ErrorCode code) {
  bool ok = true;
  // The iterator must not be at the end, as it is dereferenced here. Looking only at later entries
  // reports each pair once: three entries of the same name give 2 + 1 + 0 = 3 errors, each placed
  // on the earlier entry's name.
  Word *name = nameOf(*it);
  for (It later = std::next(it); later != end; ++later)
    if (sameText(name, nameOf(*later))) {
      errors.PushError(code, name);
      ok = false;
    }
  return ok;
}

bool SemanticChecker::semanticCheck(ParaSpecialNames &para) {
  bool ok = true;
  if (para.getEnvNameListSize() > 0)
    for (auto it = para.getEnvNameListBegin(); it != para.getEnvNameListEnd();
         ++it) {
      ok &= checkClauseEnvName(**it);
      // The accessor passed as a lambda lets one template serve the different clause types. The
      // search stays within the list being walked.
      ok &= reportLaterNamesakes(
          errorHandler, it, para.getEnvNameListEnd(),
          [](ClauseEnvName *c) { return c->getMnemonicName(); }, ERR_3118);
    }
  if (para.getAlphabetListSize() > 0)
    for (auto it = para.getAlphabetListBegin();
         it != para.getAlphabetListEnd(); ++it) {
      ok &= checkClauseAlphabet(**it);
      ok &= reportLaterNamesakes(
          errorHandler, it, para.getAlphabetListEnd(),
          [](ClauseAlphabet *c) { return c->getAlphabetName(); }, ERR_3119);
    }
  if (para.getSymbolicListSize() > 0)
    for (auto it = para.getSymbolicListBegin();
         it != para.getSymbolicListEnd(); ++it)
      ok &= checkClauseSymbolic(**it);
  // CLASS names share the row of the alphabet names.
  if (para.getClassListSize() > 0)
    for (auto it = para.getClassListBegin(); it != para.getClassListEnd();
         ++it) {
      ok &= checkClauseClass(**it);
      ok &= reportLaterNamesakes(
          errorHandler, it, para.getClassListEnd(),
          [](ClauseClass *c) { return c->getClassName(); }, ERR_3119);
    }
  if (para.getCurrencyListSize() > 0)
    for (auto it = para.getCurrencyListBegin();
         it != para.getCurrencyListEnd(); ++it)
      ok &= checkClauseCurrency(**it);
  // This clause has nothing to verify. It records on the top level that the comma is the decimal
  // point and leaves the result unchanged.
  if (para.getDecimalPoint())
    TopLevel::getTopLevelInstance("")->setIsDecimalPointComma(true);
  return ok;
}

bool SemanticChecker::checkLiteralValue(LiteralExpression *literal) {
  // Returns false after pushing the error, so that it can stand directly in a return or an
  // assignment.
  auto fail = [&]() {
    errorHandler.PushError(ERR_3107, literal);
    return false;
  };
  if (auto *text = dyn_cast_or_null<NonNumericLiteralExpression>(literal))
    return text->getLiteralType() == NNLT_PLAIN ? true : fail();
  if (auto *n = dyn_cast_or_null<NumericLiteralExpression>(literal)) {
    bool ok = true;
    // Sign and type are tested separately and may both report. The range test after them runs only
    // if both passed, since leadingNumber would read the digits of a non-integer literal only up
    // to its point.
    if (n->isSigned() || !n->isPositive())
      ok = fail();
    if (n->getLiteralType() != NLT_INTEGER)
      ok = fail();
    // The ordinal of a character: there are 256 of them.
    if (ok && (leadingNumber(n->getData()) < 1 ||
               leadingNumber(n->getData()) > 256))
      ok = fail();
    return ok;
  }
  if (auto *fig = dyn_cast_or_null<FigurativeLiteralExpression>(literal)) {
    FigurativeType t = fig->getFigurativeType();
    // This range test depends on the declaration order of FigurativeType. A constant added between
    // FT_ZERO and FT_QUOTE would be accepted here, yet alphabetCodes yields no code for it until
    // its switch has a case.
    return t >= FT_ZERO && t <= FT_QUOTE ? true : fail();
  }
  return fail();
}

// Checks the clause by its type. Only an alphabet given by literals goes on to the phrase checks
// and gets a collating table; the predefined ones return from the switch.
bool SemanticChecker::checkClauseAlphabet(ClauseAlphabet &clause) {
  switch (clause.getType()) {
  case ALT_NONE:
    errorHandler.PushError(ERR_3109, &clause);
    return false;
  case ALT_EBCDIC:
    // This acts on the shared compile options, so it reaches beyond this clause.
    CompileOption::getCompileOptionInstance()->setOptionSeqEbcdic(true);
    return true;
  case ALT_STANDARD_1:
  case ALT_STANDARD_2:
  case ALT_NATIVE:
    return true;
  case ALT_LITERALS:
    break;
  }
  if (clause.getAlphaListSize() == 0) {
    errorHandler.PushError(ERR_3108, &clause);
    return false;
  }
  bool ok = true;
  // The order counts: the null test guards the dereference, and the value rules apply only to a
  // literal that passed its own check. A null literal fails without a message.
  auto valid = [&](LiteralExpression *lit) {
    return lit && semanticCheck(*lit) && checkLiteralValue(lit);
  };
  // A literal of several characters means nothing where it stands for one
  // character (in a THRU or ALSO phrase).
  auto single = [&](LiteralExpression *lit) {
    // dyn_cast does not accept null, so a literal must have passed valid() before it comes here.
    // Literals that are not text denote one character anyway and pass.
    auto *text = dyn_cast<NonNumericLiteralExpression>(lit);
    if (text && text->getLength() != 1) {
      errorHandler.PushError(ERR_3111, lit);
      return false;
    }
    return true;
  };
  for (auto it = clause.getAlphaListBegin(); it != clause.getAlphaListEnd();
       ++it) {
    PhrsAlphabet *phrase = *it;
    LiteralExpression *lit = phrase->getLiteral();
    // With a bad first literal there is no category to compare against, so the rest of the phrase
    // is skipped and the next phrase is checked.
    if (!valid(lit)) {
      ok = false;
      continue;
    }
    DataCategory cat = lit->getDataCategory();
    // A plain phrase may list many characters, as in "ABC". The one-character rule starts to apply
    // once THRU or ALSO is present.
    bool several = phrase->getThruLiteral() || phrase->getAlsoListSize() > 0;
    if (several)
      ok &= single(lit);
    if (!phrase->getThruLiteral()) {
      if (phrase->getAlsoListSize() == 0)
        continue;
      for (auto a = phrase->getAlsoListBegin(); a != phrase->getAlsoListEnd();
           ++a) {
        if (!valid(*a)) {
          ok = false;
          continue;
        }
        ok &= single(*a);
        // All members of a phrase must be written the same way: "A" ALSO "B" agrees, while "A"
        // ALSO 67 mixes text with an ordinal and gives ERR_3110.
        if ((*a)->getDataCategory() != cat) {
          errorHandler.PushError(ERR_3110, *a);
          ok = false;
        }
      }
      continue;
    }
    LiteralExpression *thru = phrase->getThruLiteral();
    if (!valid(thru)) {
      ok = false;
    } else {
      ok &= single(thru);
      if (thru->getDataCategory() != cat) {
        errorHandler.PushError(ERR_3110, thru);
        ok = false;
      }
    }
    // THRU and ALSO exclude each other in one phrase. buildCollatingTable tests THRU first and
    // would drop the ALSO characters silently.
    if (phrase->getAlsoListSize() > 0) {
      errorHandler.PushError(ERR_3109, phrase);
      ok = false;
    }
  }
  // The table is built only when every phrase passed, so a faulty alphabet leaves no table behind
  // and its LOW-VALUE and HIGH-VALUE are not set.
  if (!ok)
    return false;
  TopLevel::getTopLevelInstance("")->addColseq(buildCollatingTable(clause));
  return true;
}

bool SemanticChecker::checkClauseSymbolic(ClauseSymbolic &clause) {
  bool ok = true;
  if (clause.getSymbolicListSize() > 0)
    for (auto it = clause.getSymbolicListBegin();
         it != clause.getSymbolicListEnd(); ++it)
      ok &= checkPhraseSymbolic(*it);
  // The alphabet name is optional. When given, it must be found in the SPECIAL-NAMES in effect,
  // which may be those of a containing program.
  if (Word *alphabet = clause.getAlphabetName()) {
    ParaSpecialNames *special = SemanticChecker::getCurrentSpecialNames();
    if (!special || !special->findClauseAlphabetByWord(alphabet)) {
      errorHandler.PushError(ERR_3102, &clause);
      return false;
    }
  }
  return ok;
}

bool SemanticChecker::checkPhraseSymbolic(PhrsSymbolic *phrase) {
  bool ok = true;
  // Names and integers must be equal in number. Two names with three integers give ERR_3112, and
  // the integers are still checked one by one afterwards.
  if (phrase->getSourceListSize() != phrase->getIntegerListSize()) {
    errorHandler.PushError(ERR_3112, phrase);
    ok = false;
  }
  if (phrase->getIntegerListSize() == 0)
    return ok;
  for (auto it = phrase->getIntegerListBegin();
       it != phrase->getIntegerListEnd(); ++it) {
    NumericLiteralExpression *n = *it;
    ok &= semanticCheck(*n);
    auto fail = [&]() {
      errorHandler.PushError(ERR_3113, n);
      ok = false;
    };
    if (n->getLiteralType() != NLT_INTEGER)
      fail();
    // The range test hangs on the else, so a signed or non-positive literal is not reported a
    // second time for its range.
    if (n->isSigned() || !n->isPositive())
      fail();
    // An ordinal names one of the 256 characters.
    else if (n->getLiteralType() == NLT_INTEGER &&
             (leadingNumber(n->getData()) < 1 ||
              leadingNumber(n->getData()) > 256))
      fail();
  }
  return ok;
}

bool SemanticChecker::checkPhraseClass(PhrsClass *phrase) {
  bool ok = true;
  // Stores the category through cat for the later comparison. It returns false only if the
  // literal's own check failed; a wrong category pushes ERR_3114 and still returns true, so the
  // remaining tests go on.
  auto category = [&](LiteralExpression *lit, DataCategory &cat) {
    if (!semanticCheck(*lit)) {
      ok = false;
      return false;
    }
    cat = lit->getDataCategory();
    if (cat != DC_ALPHANUMERIC && cat != DC_NUMERIC) {
      errorHandler.PushError(ERR_3114, lit);
      ok = false;
    }
    return true;
  };
  // A numeric literal names a character by its ordinal, 1 to 256; a text
  // literal on either side of THRU is one character.
  auto single = [&](LiteralExpression *lit, bool thru) {
    if (auto *n = dyn_cast<NumericLiteralExpression>(lit)) {
      if (n->isSigned() || n->getLiteralType() != NLT_INTEGER ||
          leadingNumber(n->getData()) < 1 || leadingNumber(n->getData()) > 256) {
        errorHandler.PushError(ERR_4115, lit);
        ok = false;
      }
    } else if (auto *fig = dyn_cast<FigurativeLiteralExpression>(lit)) {
      // ALL repeats a text, which beside THRU is one character too.
      auto *t = dyn_cast_or_null<NonNumericLiteralExpression>(fig->getLiteral());
      // ALL "A" may stand beside THRU, but ALL "AB" may not. Without THRU the length of the
      // repeated text is not restricted here.
      if (thru && fig->getFigurativeType() == FT_ALL &&
          (!t || t->getData().size() != 1)) {
        errorHandler.PushError(ERR_4116, lit);
        ok = false;
      }
    } else if (auto *t = dyn_cast<NonNumericLiteralExpression>(lit)) {
      // Length matters only beside THRU: a class may list "ABC" as three characters, but "AB" THRU
      // "Z" has no single starting point.
      if (thru && t->getData().size() != 1) {
        errorHandler.PushError(ERR_4116, lit);
        ok = false;
      }
    }
  };
  DataCategory first = DC_NONE, second = DC_NONE;
  if (!phrase->getLiteral())
    return true;
  bool checked = category(phrase->getLiteral(), first);
  LiteralExpression *thru = phrase->getThruLiteral();
  if (checked)
    single(phrase->getLiteral(), thru != nullptr);
  // The THRU literal is examined even when the first one failed, so both can report. The
  // categories are compared only when both are known.
  if (thru && category(thru, second)) {
    single(thru, true);
    if (checked && first != second) {
      errorHandler.PushError(ERR_3115, phrase);
      ok = false;
    }
  }
  return ok;
}

bool SemanticChecker::checkClauseClass(ClauseClass &clause) {
  bool ok = true;
  if (clause.getLiteralListSize() > 0)
    for (auto it = clause.getLiteralListBegin();
         it != clause.getLiteralListEnd(); ++it)
      ok &= checkPhraseClass(*it);
  return ok;
}

bool SemanticChecker::checkClauseCurrency(ClauseCurrency &clause) {
  // The characters barred from serving as the currency symbol in a PICTURE, in both cases of each
  // letter.
  static const char SignForbidden[] =
      "0123456789ABCDEGNPRSVXZabcdegnprsvxz+-,.*/;()='\"";
  static const char WithSymbolForbidden[] = "0123456789+-,.";
  bool ok = true;
  LiteralExpression *sign = clause.getSignLiteral();
  LiteralExpression *symbol = clause.getSymbolLiteral();
  // Without a sign literal there is nothing to check, and the symbol is not looked at either.
  if (!sign)
    return true;
  ok &= semanticCheck(*sign);
  auto *text = dyn_cast<NonNumericLiteralExpression>(sign);
  if (!text) {
    errorHandler.PushError(ERR_3116, sign);
    ok = false;
  } else {
    if (text->getLiteralType() == NNLT_DBCS) {
      errorHandler.PushError(ERR_3116, sign);
      ok = false;
    }
    if (text->getLength() != 1) {
      errorHandler.PushError(ERR_3116, sign);
      ok = false;
    }
    // A sign without a separate symbol serves as the PICTURE symbol itself and must meet the
    // strict list. With a symbol the short list is enough: "E" alone gives ERR_3117, but passes
    // this test when a symbol is given.
    const char *forbidden = symbol ? WithSymbolForbidden : SignForbidden;
    std::string data = text->getData();
    if (std::any_of(data.begin(), data.end(), [&](char c) {
          // strchr also finds the terminating null of the list, so a null character in the literal
          // would count as forbidden without the first test.
          return c != '\0' && std::strchr(forbidden, c);
        })) {
      errorHandler.PushError(ERR_3117, sign);
      ok = false;
    }
  }
  if (auto *sym = dyn_cast_or_null<NonNumericLiteralExpression>(symbol)) {
    ok &= semanticCheck(*sym);
    if (sym->getLength() != 1) {
      errorHandler.PushError(ERR_3116, sym);
      ok = false;
    }
    std::string data = sym->getData();
    // The symbol appears in PICTURE strings, so the strict list applies to it whatever the sign
    // is. any_of stops at the first match, so the error is pushed at most once here.
    if (std::any_of(data.begin(), data.end(), [&](char c) {
          return c != '\0' && std::strchr(SignForbidden, c);
        })) {
      errorHandler.PushError(ERR_3117, sym);
      ok = false;
    }
  }
  return ok;
}
