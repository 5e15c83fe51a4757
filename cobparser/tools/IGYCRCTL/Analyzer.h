// Builds the SYSADATA symbol records of an analysed program: one for the
// program name and one for RETURN-CODE per top-level program, one per file
// description and one per data item of WORKING-STORAGE, LOCAL-STORAGE and
// LINKAGE, in walk order.
#ifndef IGYCRCTL_ANALYZER_H
#define IGYCRCTL_ANALYZER_H

#include "IgySym.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarpan {
class DataDescription;
class ExDataDescription;
class FileDescription;
class IdentificationDivision;
class Node;
class Program;
class SourceUnit;
} // namespace tarpan

class Analyzer {
public:
  Analyzer();
  // Releases the array, not the records (free() does that).
  ~Analyzer();
  Analyzer(const Analyzer &) = delete;
  Analyzer &operator=(const Analyzer &) = delete;

  // Builds every record of the program; 0, or -1 when a source unit failed
  // (the records made so far stay in the array).
  int analyzeProgram(tarpan::Program *program);

  void setCurrentProgram(tarpan::Program *program) { CurrentProgram = program; }
  int analyzeSourceUnit(tarpan::SourceUnit *unit);
  int analyzeIdDivision(tarpan::IdentificationDivision *div);
  void createReturnCode();
  int analyzeFileRecord(tarpan::FileDescription *fd);
  int analyzeRecord(tarpan::DataDescription *desc);
  bool isUniqueNameRecord(tarpan::DataDescription *desc);
  // The next id of this call, remembered for the node so that later records
  // can name it.
  uint32_t createUniqueSymbolId(tarpan::Node *node);

  void pushArray(IgySymTable *record) { SymbolArray.push_back(record); }
  int getArraySize() const { return static_cast<int>(SymbolArray.size()); }
  IgySymTable **getArrayPointer() {
    return SymbolArray.empty() ? nullptr : SymbolArray.data();
  }
  // Releases every record and empties the array.
  void free();

  // The id that RETURN-CODE always has; source symbols count from FirstId.
  static constexpr uint32_t ReturnCodeId = 89;
  static constexpr uint32_t FirstId = 100;

private:
  // The id given to the node in this call, 0 when it has none.
  uint32_t idOf(const tarpan::Node *node) const;
  void countNames(tarpan::SourceUnit *unit);
  void buildDataItem(tarpan::ExDataDescription *item);

  tarpan::Program *CurrentProgram = nullptr;
  tarpan::SourceUnit *CurrentSourceUnit = nullptr;
  std::vector<IgySymTable *> SymbolArray;
  uint32_t ProgramSymbolId = 0;
  uint32_t NextSymbolId = FirstId;
  std::unordered_map<const tarpan::Node *, uint32_t> Ids;
  // Upper-case data names of the current source unit with their counts.
  std::unordered_map<std::string, unsigned> NameCount;
};

#endif
