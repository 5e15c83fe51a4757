//===- ScratchDir.h - A temporary directory for one test --------*- C++ -*-===//

#ifndef QMCOB_TESTS_DRIVER_SCRATCHDIR_H
#define QMCOB_TESTS_DRIVER_SCRATCHDIR_H

#include "llvm/ADT/SmallString.h"
#include "llvm/Support/FileSystem.h"

#include <fstream>
#include <string>

/// A fresh directory that is removed with everything in it at the end.
class ScratchDir {
public:
  ScratchDir() {
    llvm::SmallString<128> Dir;
    if (!llvm::sys::fs::createUniqueDirectory("qmcob-driver-test", Dir))
      Path = std::string(Dir);
  }
  ~ScratchDir() {
    if (!Path.empty())
      llvm::sys::fs::remove_directories(Path);
  }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  const std::string &path() const { return Path; }
  std::string path(const std::string &Name) const { return Path + "/" + Name; }

  /// Writes Text to the file Name in the directory; returns its path.
  std::string write(const std::string &Name, const std::string &Text) const {
    std::ofstream(path(Name), std::ios::binary) << Text;
    return path(Name);
  }

  /// The contents of the file Name in the directory (empty when absent).
  std::string read(const std::string &Name) const {
    std::ifstream In(path(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

  bool exists(const std::string &Name) const {
    return llvm::sys::fs::exists(path(Name));
  }

private:
  std::string Path;
};

#endif
