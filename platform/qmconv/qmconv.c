/* qmconv: the source converter of the preprocess phase. It takes the source
 * named after "-i" and writes the file named after "-o", which the compiler
 * then reads; this converter copies the source unchanged. Other arguments
 * ("-ms" first of all) are accepted and ignored. Exit status 0 on success,
 * 1 with a message when the files cannot be read or written. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int fail(const char *what, const char *name) {
  fprintf(stderr, "qmconv: cannot %s %s: %s\n", what, name, strerror(errno));
  return 1;
}

int main(int argc, char **argv) {
  const char *in_name = NULL, *out_name = NULL;
  /* The caller puts its own first argument in the place of the name. */
  for (int i = 0; i < argc; ++i) {
    if (strcmp(argv[i], "-i") == 0 && i + 1 < argc)
      in_name = argv[++i];
    else if (strcmp(argv[i], "-o") == 0 && i + 1 < argc)
      out_name = argv[++i];
  }
  if (!in_name || !out_name) {
    fprintf(stderr, "qmconv: usage: qmconv -ms -i source -o output\n");
    return 1;
  }
  /* A source converted onto itself is already in place. */
  struct stat si, so;
  if (stat(in_name, &si) == 0 && stat(out_name, &so) == 0 &&
      si.st_dev == so.st_dev && si.st_ino == so.st_ino)
    return 0;
  /* The source must be a file: a device never ends and a FIFO's open
   * waits for a writer. What is opened is looked at again, without waiting
   * on it, so that one swapped in after the look is refused too. */
  int fd = open(in_name, O_RDONLY | O_NONBLOCK);
  if (fd < 0)
    return fail("read", in_name);
  if (fstat(fd, &si) != 0 || !S_ISREG(si.st_mode)) {
    close(fd);
    fprintf(stderr, "qmconv: SOURCE (%s) is not a file of text\n", in_name);
    return 1;
  }
  FILE *in = fdopen(fd, "rb");
  if (!in) {
    close(fd);
    return fail("read", in_name);
  }
  FILE *out = fopen(out_name, "wb");
  if (!out) {
    fclose(in);
    return fail("write", out_name);
  }
  char buf[65536];
  size_t n;
  int status = 0;
  while ((n = fread(buf, 1, sizeof buf, in)) > 0)
    if (fwrite(buf, 1, n, out) != n) {
      status = fail("write", out_name);
      break;
    }
  if (!status && ferror(in))
    status = fail("read", in_name);
  fclose(in);
  if (fclose(out) != 0 && !status)
    status = fail("write", out_name);
  if (status)
    remove(out_name);
  return status;
}
