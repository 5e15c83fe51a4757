//===- Phases.h - Phases of a compile unit and file naming ------*- C++ -*-===//
//
// The phases every input file passes through on its way to the link, the two
// kinds of output, and the naming rules of the intermediate files.
//
//===----------------------------------------------------------------------===//

#ifndef QMCOB_DRIVER_PHASES_H
#define QMCOB_DRIVER_PHASES_H

#include <string>

namespace qmcob {

enum class Phases : int {
  None = 0, ///< not known (yet)
  Preprocess = 1,
  Compile = 2,
  Assemble = 3,
  Link = 4,
};

enum class DriverBinaryType : int {
  Executable = 0,
  SharedObject = 1,
};

/// The file part of a path: what follows its last "/".
std::string getFilePart(const std::string &Name);

/// The name without its suffix: up to the last "." of its file part (the
/// whole name when the file part holds none), so "dir/prog.cbl" gives
/// "dir/prog" and "./prog" stays "./prog".
std::string getBaseName(const std::string &Name);

/// The phase a file starts at, judged by its file part: no "." at all or a
/// COBOL suffix (".cob", ".COB", ".cbl", ".CBL" anywhere) is compile, ".bc"
/// assemble, ".o" or ".so" link; anything else is Phases::None.
Phases findStartPhase(const std::string &Name);

/// Whether a file argument names COBOL source or bitcode, which the driver
/// compiles or assembles itself.
bool isCompiledInput(const std::string &Name);

/// The phase after the given one; the link is the last.
Phases getNextPhase(Phases Phase);

} // namespace qmcob

#endif // QMCOB_DRIVER_PHASES_H
