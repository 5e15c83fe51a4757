//===- Phases.cpp - Phases of a compile unit and file naming --------------===//

#include "Phases.h"

#include "QmAssert.h"

using namespace qmcob;

namespace {

/// A suffix that, found anywhere in a file part, decides the start phase.
struct SuffixRule {
  const char *Text;
  Phases Phase;
};

/// Tried in order; the first found wins.
const SuffixRule SuffixRules[] = {
    {".cob", Phases::Compile}, {".COB", Phases::Compile},
    {".cbl", Phases::Compile}, {".CBL", Phases::Compile},
    {".bc", Phases::Assemble}, {".o", Phases::Link},
    {".so", Phases::Link},
};

/// The phase of the first suffix rule found in File, or Phases::None.
Phases findSuffixPhase(const std::string &File) {
  for (const SuffixRule &Rule : SuffixRules)
    if (File.find(Rule.Text) != std::string::npos)
      return Rule.Phase;
  return Phases::None;
}

} // namespace

std::string qmcob::getFilePart(const std::string &Name) {
  std::string::size_type Slash = Name.rfind('/');
  if (Slash == std::string::npos)
    return Name;
  return Name.substr(Slash + 1);
}

std::string qmcob::getBaseName(const std::string &Name) {
  std::string::size_type Slash = Name.rfind('/');
  std::string::size_type FileStart = Slash == std::string::npos ? 0 : Slash + 1;
  std::string::size_type Dot = Name.rfind('.');
  if (Dot == std::string::npos || Dot < FileStart)
    return Name;
  return Name.substr(0, Dot);
}

Phases qmcob::findStartPhase(const std::string &Name) {
  std::string File = getFilePart(Name);
  if (File.find('.') == std::string::npos)
    return Phases::Compile;
  return findSuffixPhase(File);
}

bool qmcob::isCompiledInput(const std::string &Name) {
  Phases Phase = findSuffixPhase(getFilePart(Name));
  return Phase == Phases::Compile || Phase == Phases::Assemble;
}

Phases qmcob::getNextPhase(Phases Phase) {
  switch (Phase) {
  case Phases::Preprocess:
    return Phases::Compile;
  case Phases::Compile:
    return Phases::Assemble;
  case Phases::Assemble:
  case Phases::Link:
    return Phases::Link;
  case Phases::None:
    break;
  }
  QM_UNREACHABLE("a phase without a successor");
}
