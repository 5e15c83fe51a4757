// Opening and reading the files a tool takes as text: sources, copybook
// members, option files and the configuration. Each must be a file (a
// regular file, or a link to one). A folder, a device (/dev/zero never ends)
// or a FIFO (whose open waits for a writer) is refused by what it is, and
// never waited on: the name is looked at first, and what is opened is
// looked at again, so that a file swapped for a FIFO in between is still
// refused rather than read.
#ifndef QM_TEXT_FILE_H
#define QM_TEXT_FILE_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace qm {

enum class TextFile {
  Open,    // a file (open for reading, where it is opened)
  Missing, // nothing there, or it cannot be opened
  NotText, // there, but no file (a folder, a device, a FIFO)
};

// What the name Path leads to, without opening it.
inline TextFile lookAtTextFile(const std::string &Path) {
  struct stat St;
  if (stat(Path.c_str(), &St) != 0)
    return TextFile::Missing;
  return S_ISREG(St.st_mode) ? TextFile::Open : TextFile::NotText;
}

// Opens Path for reading. On Open, Fd is the descriptor and Size the file's
// size; otherwise Fd is -1.
inline TextFile openTextFile(const std::string &Path, int &Fd, size_t &Size) {
  Fd = -1;
  Size = 0;
  TextFile Seen = lookAtTextFile(Path);
  if (Seen != TextFile::Open)
    return Seen;
  struct stat St;
  int F = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (F < 0)
    return TextFile::Missing;
  if (fstat(F, &St) != 0 || !S_ISREG(St.st_mode)) {
    close(F);
    return TextFile::NotText;
  }
  Fd = F;
  Size = static_cast<size_t>(St.st_size);
  return TextFile::Open;
}

// Reads at most Size bytes of Fd into Text and closes Fd: a file that grows
// while it is read is cut at the size it had when it was opened. False on
// a read error.
inline bool readAndClose(int Fd, size_t Size, std::string &Text) {
  Text.resize(Size);
  size_t Got = 0;
  bool Ok = true;
  while (Got < Size) {
    ssize_t N = read(Fd, &Text[Got], Size - Got);
    if (N < 0 && errno == EINTR)
      continue;
    if (N < 0) {
      Ok = false;
      break;
    }
    if (N == 0)
      break;
    Got += static_cast<size_t>(N);
  }
  Text.resize(Got);
  close(Fd);
  return Ok;
}

// Reads the file at Path whole.
inline TextFile readTextFile(const std::string &Path, std::string &Text) {
  int Fd;
  size_t Size;
  TextFile R = openTextFile(Path, Fd, Size);
  if (R != TextFile::Open)
    return R;
  return readAndClose(Fd, Size, Text) ? TextFile::Open : TextFile::Missing;
}

} // namespace qm

#endif // QM_TEXT_FILE_H
