//===- Scratch.cpp - Private folders and signal-time cleanup --------------===//

#include "Scratch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace qmcob {
namespace scratch {

namespace {

/// The signals that end the driver and after which nothing may be left:
/// SIGPIPE ends it when its messages go into a pipe whose reader has gone.
const int FatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int NumFatal = sizeof(FatalSignals) / sizeof(FatalSignals[0]);

/// What the handler removes: a fixed table, so that the handler reads only
/// memory that is complete whenever the signals are not blocked.
constexpr int MaxTracked = 256;
struct Tracked {
  char *Path;
  bool IsFolder;
};
Tracked Entries[MaxTracked];
volatile sig_atomic_t NumTracked = 0;

/// The process group of the running child (its pid), 0 when none runs.
volatile sig_atomic_t ChildGroup = 0;

struct sigaction Previous[NumFatal];
bool Armed = false;

sigset_t fatalSet() {
  sigset_t Set;
  sigemptyset(&Set);
  for (int Sig : FatalSignals)
    sigaddset(&Set, Sig);
  return Set;
}

/// Blocks the fatal signals for the life of the object.
class SignalsBlocked {
public:
  SignalsBlocked() {
    sigset_t Set = fatalSet();
    sigprocmask(SIG_BLOCK, &Set, &Old);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &Old, nullptr); }
  const sigset_t &old() const { return Old; }

private:
  sigset_t Old;
};

extern "C" void onFatalSignal(int Sig) {
  // Only async-signal-safe calls from here on.
  pid_t Group = static_cast<pid_t>(ChildGroup);
  if (Group > 0) {
    kill(-Group, SIGKILL);
    while (waitpid(Group, nullptr, 0) < 0 && errno == EINTR)
      ;
  }
  int N = NumTracked;
  for (int I = N - 1; I >= 0; --I)
    if (!Entries[I].IsFolder)
      unlink(Entries[I].Path);
  for (int I = N - 1; I >= 0; --I)
    if (Entries[I].IsFolder)
      rmdir(Entries[I].Path);
  // End by the same signal, as if the driver had not caught it.
  struct sigaction Default;
  std::memset(&Default, 0, sizeof Default);
  Default.sa_handler = SIG_DFL;
  sigaction(Sig, &Default, nullptr);
  sigset_t Set;
  sigemptyset(&Set);
  sigaddset(&Set, Sig);
  sigprocmask(SIG_UNBLOCK, &Set, nullptr);
  raise(Sig);
  _exit(128 + Sig);
}

} // namespace

std::string makeFolder(const std::string &Parent, std::string &Error) {
  std::string Base = Parent;
  bool Beside = !Base.empty();
  if (!Beside) {
    const char *Tmp = std::getenv("TMPDIR");
    Base = Tmp && *Tmp ? Tmp : "/tmp";
  }
  // A folder beside an output is hidden: it lives only while the link runs.
  std::string Template = Base + (Beside ? "/.qmcob-XXXXXX" : "/qmcob-XXXXXX");
  std::vector<char> Name(Template.begin(), Template.end());
  Name.push_back('\0');
  if (!mkdtemp(Name.data())) {
    Error = Base + ": " + std::strerror(errno);
    return std::string();
  }
  return std::string(Name.data());
}

void removeFolder(const std::string &Folder) {
  if (Folder.empty())
    return;
  if (DIR *D = opendir(Folder.c_str())) {
    while (struct dirent *E = readdir(D)) {
      if (!std::strcmp(E->d_name, ".") || !std::strcmp(E->d_name, ".."))
        continue;
      unlink((Folder + "/" + E->d_name).c_str());
    }
    closedir(D);
  }
  rmdir(Folder.c_str());
}

std::string folderOf(const std::string &Name) {
  std::string::size_type Slash = Name.rfind('/');
  if (Slash == std::string::npos)
    return ".";
  return Slash == 0 ? "/" : Name.substr(0, Slash);
}

bool isWritable(const std::string &Folder) {
  return access(Folder.c_str(), W_OK | X_OK) == 0;
}

void track(const std::string &Path, bool IsFolder) {
  SignalsBlocked Blocked;
  if (NumTracked >= MaxTracked)
    return;
  Entries[NumTracked] = {strdup(Path.c_str()), IsFolder};
  NumTracked = NumTracked + 1;
}

void untrack(const std::string &Path) {
  SignalsBlocked Blocked;
  int N = NumTracked;
  for (int I = 0; I < N; ++I) {
    if (std::strcmp(Entries[I].Path, Path.c_str()))
      continue;
    std::free(Entries[I].Path);
    for (int J = I + 1; J < N; ++J)
      Entries[J - 1] = Entries[J];
    NumTracked = N - 1;
    return;
  }
}

void untrackAll() {
  SignalsBlocked Blocked;
  int N = NumTracked;
  NumTracked = 0;
  for (int I = 0; I < N; ++I)
    std::free(Entries[I].Path);
}

void arm() {
  if (Armed)
    return;
  struct sigaction Action;
  std::memset(&Action, 0, sizeof Action);
  Action.sa_handler = onFatalSignal;
  Action.sa_mask = fatalSet();
  for (int I = 0; I < NumFatal; ++I) {
    sigaction(FatalSignals[I], &Action, &Previous[I]);
    // A broken pipe that the driver's caller has it ignore stays a failed
    // write.
    if (FatalSignals[I] == SIGPIPE && Previous[I].sa_handler == SIG_IGN)
      sigaction(SIGPIPE, &Previous[I], nullptr);
  }
  Armed = true;
}

void disarm() {
  if (!Armed)
    return;
  for (int I = 0; I < NumFatal; ++I)
    sigaction(FatalSignals[I], &Previous[I], nullptr);
  Armed = false;
}

int runChild(const char *Path, char *const *Argv, int &Signal,
             std::string &Error) {
  Signal = 0;
  posix_spawnattr_t Attributes;
  posix_spawnattr_init(&Attributes);
  pid_t Pid = 0;
  int Rc;
  {
    // The child's group is known to the handler before a signal can come;
    // the child itself starts with the signals as the driver had them.
    SignalsBlocked Blocked;
    posix_spawnattr_setsigmask(&Attributes, &Blocked.old());
    posix_spawnattr_setpgroup(&Attributes, 0);
    posix_spawnattr_setflags(&Attributes,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    Rc = posix_spawn(&Pid, Path, nullptr, &Attributes, Argv, environ);
    if (Rc == 0)
      ChildGroup = Pid;
  }
  posix_spawnattr_destroy(&Attributes);
  if (Rc != 0) {
    Error = std::strerror(Rc);
    return -1;
  }
  int Status = 0;
  pid_t Waited;
  while ((Waited = waitpid(Pid, &Status, 0)) < 0 && errno == EINTR)
    ;
  ChildGroup = 0;
  if (Waited < 0) {
    Error = std::strerror(errno);
    return -1;
  }
  if (WIFEXITED(Status))
    return WEXITSTATUS(Status);
  if (WIFSIGNALED(Status))
    Signal = WTERMSIG(Status);
  return -2;
}

} // namespace scratch
} // namespace qmcob
