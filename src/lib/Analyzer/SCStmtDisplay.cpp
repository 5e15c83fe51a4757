// DISPLAY and ACCEPT checks: operands that can be shown or received, and the
// device names. A mnemonic-name of SPECIAL-NAMES is replaced by its
// environment name, so later stages only see device names.
#include "Analyzer/SemanticChecker.h"

#include "SCStmtSupport.h"

#include <cctype>

using namespace qmcob;
using llvm::dyn_cast;
using stmtcheck::isOneOf;

namespace {

// Both checks look at the operands first and the device last, and most refusals push an error
// before returning false. A device word found in these tables stays in the statement as written.
// Any other word goes to resolveMnemonic, whose callback writes the environment name back, so a
// check can change the statement it is given. The tables are passed without a length, so each must
// keep its closing nullptr.
const char *const DisplayDevices[] = {"SYSOUT", "SYSLIST", "SYSLST",  "SYSPUNCH",
                                      "SYSPCH", "HEXA",    "CONSOLE", nullptr};
// The devices a mnemonic-name may stand for in DISPLAY UPON: all but HEXA.
const char *const DisplayMnemonicDevices[] = {
    "SYSOUT", "SYSLIST", "SYSLST", "SYSPUNCH", "SYSPCH", "CONSOLE", nullptr};
const char *const AcceptDevices[] = {"CONSOLE", "SYSIN", "SYSIPT", nullptr};

std::string upperCase(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values
  // other than EOF.
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Undefined means that no entry was found and the statement is untouched; Refused means that an
// entry was found but does not fit, after the word was already replaced.
enum class DeviceResult { Passed, Refused, Undefined };

// Resolves a mnemonic-name to its SPECIAL-NAMES environment name: stores
// the environment-name word through `replace` whenever an entry exists,
// and tells whether the entry names one of `devices`.
template <typename Replace>
DeviceResult resolveMnemonic(Word *name, const char *const *devices,
                             Replace replace) {
  ParaSpecialNames *special = stmtcheck::currentSpecialNames();
  if (!special)
    return DeviceResult::Undefined;
  ClauseEnvName *entry = special->findClauseEnvNameByWord(name);
  if (!entry)
    return DeviceResult::Undefined;
  Word *env = entry->getEnvironmentName();
  // The null test on env must come before its word is read.
  bool ok = entry->getEnvNameType() == ENT_MNEMONIC && env &&
            isOneOf(env->getWordData(), devices);
  replace(env);
  return ok ? DeviceResult::Passed : DeviceResult::Refused;
}

} // namespace

bool SemanticChecker::semanticCheck(DisplayStatement &stmt) {
  bool ok = true;
  if (stmt.getIdenLiterListSize() > 0)
    for (auto it = stmt.getIdenLiterListBegin(),
              end = stmt.getIdenLiterListEnd();
         it != end; ++it) {
      Expression *e = *it;
      if (!e)
        continue;
      if (!semanticCheck(*e)) {
        // A bad operand is skipped, not returned on, so one pass can report errors for several
        // operands.
        ok = false;
        continue;
      }
      if (DataDescription *item = stmtcheck::dataItem(e)) {
        UsageType u = item->getUsageType();
        if (u == USAGE_PROC_POINTER || u == USAGE_FUNC_POINTER) {
          errorHandler.PushError(ERR_3505, &stmt);
          ok = false;
        }
      }
      auto *fig = dyn_cast<FigurativeLiteralExpression>(e);
      if (fig && fig->getFigurativeType() == FT_NULL) {
        errorHandler.PushError(ERR_3506, fig);
        ok = false;
      }
    }

  Word *upon = stmt.getUponName();
  // Upper case serves the comparison only: "sysout" matches SYSOUT and keeps its spelling. HEXA
  // passes here when written directly, but a mnemonic-name standing for HEXA is refused below.
  if (!upon || isOneOf(upperCase(upon->getWordData()), DisplayDevices))
    return ok;
  DeviceResult r = resolveMnemonic(upon, DisplayMnemonicDevices,
                                   [&](Word *w) { stmt.setUponName(w); });
  if (r == DeviceResult::Passed)
    return ok;
  // The error uses the pointer read before the replacement, so it points at the word the source
  // wrote.
  errorHandler.PushError(ERR_3507, upon);
  return false;
}

bool SemanticChecker::semanticCheck(AcceptStatement &stmt) {
  IdentifierExpression *target = stmt.getVariable();
  if (!target) {
    errorHandler.PushError(ERR_3486, &stmt);
    return false;
  }
  // A failure here does not return at once; it is carried in ok, so the checks below can still
  // report their own errors.
  bool ok = semanticCheck(*target);
  auto *id = dyn_cast<DataIdentifierExpression>(target);
  if (!id) {
    errorHandler.PushError(ERR_3486, &stmt);
    return false;
  }
  DataDescription *item = id->getDataDescription();
  if (!item)
    return false;

  AcceptFrom *from = stmt.getFromType();
  if (!from) {
    if (isDisplayUsage(item->getUsageType()))
      return ok;
    errorHandler.PushError(ERR_3488, &stmt);
    return false;
  }

  // Only AFT_MNEMONIC leaves this switch for the device check; the date and time sources are
  // decided by the category of the receiving item, and an alphabetic one, for example, gets
  // ERR_3490.
  switch (from->getType()) {
  case AFT_DATE:
  case AFT_DAY:
  case AFT_DAY_OF_WEEK:
  case AFT_TIME:
    switch (item->getDataCategory()) {
    case DC_ALPHANUMERIC:
    case DC_ALPHANUMERIC_EDITED:
    case DC_NUMERIC:
    case DC_NUMERIC_EDITED:
    case DC_NATIONAL:
    case DC_NATIONAL_EDITED:
    case DC_INTERNAL_FLOATING_POINT:
    case DC_EXTERNAL_FLOATING_POINT:
      return ok;
    default:
      errorHandler.PushError(ERR_3490, &stmt);
      return false;
    }
  case AFT_MNEMONIC:
    break;
  default:
    errorHandler.PushError(ERR_3486, &stmt);
    return false;
  }

  // A group item passes whatever its own usage type is.
  if (!item->isGroupItem() && !isDisplayUsage(item->getUsageType())) {
    errorHandler.PushError(ERR_3489, &stmt);
    ok = false;
  }
  Word *name = from->getFromName();
  if (!name || isOneOf(name->getWordData(), AcceptDevices))
    return ok;
  DeviceResult r = resolveMnemonic(name, AcceptDevices,
                                   [&](Word *w) { from->setFromName(w); });
  if (r == DeviceResult::Passed)
    return ok;
  errorHandler.PushError(ERR_3487, name);
  return false;
}
