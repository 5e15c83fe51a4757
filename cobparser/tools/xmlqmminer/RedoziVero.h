// The option record of xmlqmminer: its command line, help and version
// texts, and one run.
#ifndef XMLQMMINER_REDOZIVERO_H
#define XMLQMMINER_REDOZIVERO_H

#include <list>
#include <string>

namespace tarpan {

class RedoziVero {
public:
  // 0, or -1 for an invalid argument ("invalid option" on the standard
  // error) or an empty command line. argv[0] is the program name.
  int parseArguments(int argc, char **argv);
  // Appends the folder and each folder directly inside it.
  void setChildDirectories(std::string parent);
  bool passErrorOption() const { return Fujitsu; }
  // One run; its result code (the exit status).
  int process();

  bool ParseOnly = false;
  bool EmitEXECSQL = false;
  bool VariableInfo = false;
  bool XMLInfoEmit = false;
  bool XMLInfoRemoveLoc = true;
  bool PrintVersion = false;
  bool TraceScanner = false;
  bool TraceParser = false;
  bool Fujitsu = false;
  bool ReportWriter = false;
  bool PrintHelp = false;
  bool VariableFormat = false;
  bool OSVS = false;
  bool IgnoreCase = false;
  std::string InputFileName;
  std::string OutputFileName;
  std::string InfoXMLFileName;
  std::list<std::string> CopyLibList;
};

// The help and version texts.
std::string helpText();
std::string versionText();

} // namespace tarpan

#endif
