// The settings of one compilation: option flags read by conversion, checking,
// control-flow building and code generation, the year window and the name of
// the code-page map. One object per process, shared by every library.
#ifndef QMCOB_AST_COMPILEOPTION_H
#define QMCOB_AST_COMPILEOPTION_H

#include <string>

namespace qmcob {

// The boolean settings, in declaration order: field, setter stem, accessor.
// Every flag defaults to false except OptionTrunc.
#define QMCOB_COMPILE_FLAGS(X)                                                 \
  X(TraceOn, setTraceOn, isTraceOn, false)                                     \
  X(ForceTrace, setForceTrace, isForceTrace, false)                            \
  X(CheckFileID, setCheckFileID, isCheckFileID, false)                         \
  X(OptionTrunc, setOptionTrunc, isOptionTrunc, true)                          \
  X(OptionMfScale, setOptionMfScale, isOptionMfScale, false)                   \
  X(OptionTime, setOptionTime, isOptionTime, false)                            \
  X(OptionIndex, setOptionIndex, isOptionIndex, false)                         \
  X(OptionDateproc, setOptionDateproc, isOptionDateproc, false)                \
  X(OptionDebug, setOptionDebug, isOptionDebug, false)                         \
  X(OptionQmasm, setOptionQmasm, isOptionQmasm, false)                         \
  X(OptionDual, setOptionDual, isOptionDual, false)                            \
  X(OptionInit, setOptionInit, isOptionInit, false)                            \
  X(OptionPtrRedef, setOptionPtrRedef, isOptionPtrRedef, false)                \
  X(OptionEnableDebug, setOptionEnableDebug, isOptionEnableDebug, false)       \
  X(OptionOutput, setOptionOutput, isOptionOutput, false)                      \
  X(OptionEnableCbltdli, setOptionEnableCbltdli, isOptionEnableCbltdli, false) \
  X(OptionEnableAertdli, setOptionEnableAertdli, isOptionEnableAertdli, false) \
  X(OptionEnableRw, setOptionEnableRw, isOptionEnableRw, false)                \
  X(OptionEnableOsvs, setOptionEnableOsvs, isOptionEnableOsvs, false)          \
  X(OptionSeqEbcdic, setOptionSeqEbcdic, isOptionSeqEbcdic, false)             \
  X(OptionCpm, setOptionCpm, isOptionCpm, false)                               \
  X(OptionNoFileEntry, setOptionNoFileEntry, isOptionNoFileEntry, false)

class CompileOption {
public:
  // The one instance of the process, created on the first call. Defined out
  // of line in exactly one library so every library shares the object.
  static CompileOption *getCompileOptionInstance();

  CompileOption() = default;
  CompileOption(const CompileOption &) = delete;
  CompileOption &operator=(const CompileOption &) = delete;

#define QMCOB_FLAG_ACCESS(Field, Setter, Getter, Default)                      \
  void Setter(bool b) { Field = b; }                                           \
  bool Getter() const { return Field; }
  QMCOB_COMPILE_FLAGS(QMCOB_FLAG_ACCESS)
#undef QMCOB_FLAG_ACCESS

  void setOptionYearwindow(int y) { OptionYearwindow = y; }
  int getOptionYearwindow() const { return OptionYearwindow; }
  // "NULL" means that no code-page map is named.
  void setCpmName(std::string s) { CpmName = std::move(s); }
  std::string getCpmName() const { return CpmName; }

private:
#define QMCOB_FLAG_FIELD(Field, Setter, Getter, Default) bool Field = Default;
  QMCOB_COMPILE_FLAGS(QMCOB_FLAG_FIELD)
#undef QMCOB_FLAG_FIELD
  int OptionYearwindow = 0;
  std::string CpmName = "NULL";
};

} // namespace qmcob

#endif
