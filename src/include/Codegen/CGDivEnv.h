// The CONFIGURATION SECTION of a program in generated code: the program
// collating sequence, one global per alphabet, per CLASS clause and per
// environment-name switch, the run-time setting of the UPSI switches and the
// code-page map selection.
#ifndef QMCOB_CODEGEN_CGDIVENV_H
#define QMCOB_CODEGEN_CGDIVENV_H

#include <vector>

namespace llvm {
class Constant;
} // namespace llvm

namespace qmcob {

class ClauseAlphabet;
class ClauseClass;
class ClauseEnvName;
class ClauseSymbolic;
class ParaObjectComputer;
class ParaSpecialNames;

class CGDivEnv {
public:
  // The globals of the current program's configuration section; before its
  // blocks exist.
  void emitEnvironmentDivision();
  void emitObjectComputer(ParaObjectComputer *para);
  void emitSpecialNames(ParaSpecialNames *para);
  void emitEnvNames(ParaSpecialNames *para);
  void emitEnvName(ClauseEnvName *clause);
  void emitAlphaNames(ParaSpecialNames *para);
  void emitAlphaName(ClauseAlphabet *clause, int *table);
  llvm::Constant *getSpecialNameAlphabet(ClauseAlphabet *clause, int *table);
  void emitClassNames(ParaSpecialNames *para);
  void emitClassName(ClauseClass *clause);
  void emitSymbolicNames(ParaSpecialNames *para);
  void emitSymbolicName(ClauseSymbolic *clause);

  // In the program's first block, after the entry and exit frame.
  void emitEnvNameUPSI();
  void setCpmName();

  // The codes of a CLASS clause in table order (exposed for tests).
  static std::vector<int> classCodes(ClauseClass *clause);
};

} // namespace qmcob

#endif
