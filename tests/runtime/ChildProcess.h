// Runs a piece of runtime code in a forked child with its standard streams
// captured, so fatal stops and printed output can be checked.
#ifndef QMCOB_TEST_CHILDPROCESS_H
#define QMCOB_TEST_CHILDPROCESS_H

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct ChildResult {
  bool exitedNormally = false;
  int exitCode = -1;
  bool signalled = false;
  std::string out, err;
  bool failed() const { return signalled || (exitedNormally && exitCode != 0); }
};

inline std::string slurpFd(int fd) {
  std::string s;
  char buf[4096];
  lseek(fd, 0, SEEK_SET);
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0)
    s.append(buf, static_cast<size_t>(n));
  close(fd);
  return s;
}

// Runs body in a child; stdin is the given text (empty: end of input).
inline ChildResult runInChild(const std::function<void()> &body,
                              const std::string &input = "") {
  char outName[] = "/tmp/qmrt_outXXXXXX", errName[] = "/tmp/qmrt_errXXXXXX",
       inName[] = "/tmp/qmrt_inXXXXXX";
  int outFd = mkstemp(outName), errFd = mkstemp(errName),
      inFd = mkstemp(inName);
  unlink(outName);
  unlink(errName);
  unlink(inName);
  if (!input.empty() && write(inFd, input.data(), input.size()) < 0)
    _exit(99);
  lseek(inFd, 0, SEEK_SET);
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    body();
    fflush(stdout);
    fflush(stderr);
    _exit(0);
  }
  ChildResult r;
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitedNormally = WIFEXITED(status);
  if (r.exitedNormally)
    r.exitCode = WEXITSTATUS(status);
  r.signalled = WIFSIGNALED(status);
  r.out = slurpFd(outFd);
  r.err = slurpFd(errFd);
  close(inFd);
  return r;
}

#endif
