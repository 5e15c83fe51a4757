//===- Scratch.h - Private folders and signal-time cleanup ------*- C++ -*-===//
//
// A compile writes its intermediate files into a folder of its own under
// TMPDIR, and its output into a folder of its own beside the output, from
// which it is renamed into place. Two compiles of one source never share a
// file, and an interrupted compile leaves neither its folders nor a partial
// output behind: while jobs run, a fatal signal stops the running child's
// process group, removes every file and folder registered here, and ends the
// driver by the same signal.
//
//===----------------------------------------------------------------------===//

#ifndef QMCOB_DRIVER_SCRATCH_H
#define QMCOB_DRIVER_SCRATCH_H

#include <string>
#include <sys/types.h>

namespace qmcob {
namespace scratch {

/// Makes a fresh private folder "qmcob-XXXXXX" in Parent (TMPDIR, or /tmp,
/// when Parent is empty). Its name, or empty with the reason in Error.
std::string makeFolder(const std::string &Parent, std::string &Error);

/// Removes Folder and the files in it (a private folder holds no folders).
void removeFolder(const std::string &Folder);

/// The folder part of Name ("." when it has none).
std::string folderOf(const std::string &Name);

/// True when files can be made in Folder.
bool isWritable(const std::string &Folder);

/// Registers a file or an (otherwise empty) folder for removal on a fatal
/// signal; folders are removed after files, last registered first.
void track(const std::string &Path, bool IsFolder);
/// Forgets Path once it is removed or kept.
void untrack(const std::string &Path);
/// Forgets everything registered.
void untrackAll();

/// Installs the signal handlers (once), and removes them again.
void arm();
void disarm();

/// Runs Path with Argv (null-terminated) in a process group of its own and
/// waits for it. The exit status; -1 after a message when the program could
/// not be started; -2 with Signal set when it died of a signal.
int runChild(const char *Path, char *const *Argv, int &Signal,
             std::string &Error);

} // namespace scratch
} // namespace qmcob

#endif // QMCOB_DRIVER_SCRATCH_H
