/* A small console handler: DISPLAY UPON CONSOLE writes the text to standard
 * error (the operator's console of this platform) and ACCEPT FROM CONSOLE
 * reads one line of standard input into the field, blank padded and cut to
 * it. */
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#define VEXTCON_EXPORT __attribute__((visibility("default")))

/* The buffer record the runtime passes: an address and a 4-byte
 * big-endian length. */
typedef struct {
  void *ptr;
  unsigned char length[4];
} console_buffer;

static uint32_t buffer_length(const console_buffer *b) {
  return ((uint32_t)b->length[0] << 24) | ((uint32_t)b->length[1] << 16) |
         ((uint32_t)b->length[2] << 8) | b->length[3];
}

/* opcode 1,1: show and advance; 1,2: show without advancing; 2,1: accept.
 * Returns 0, or -1 for an unknown code, the end of input, or a text the
 * console did not take (errno says why). */
VEXTCON_EXPORT int VEXTCON(unsigned char *opcode, console_buffer *buf) {
  uint32_t len = buffer_length(buf);
  if (opcode[0] == 1) {
    fwrite(buf->ptr, 1, len, stderr);
    if (opcode[1] != 2)
      fputc('\n', stderr);
    if (fflush(stderr) == 0 && !ferror(stderr))
      return 0;
    int err = errno;
    clearerr(stderr);
    errno = err;
    return -1;
  }
  if (opcode[0] != 2)
    return -1;
  /* One whole line, of any length: its first len bytes, the rest of it
   * passed over; only the line end is dropped. */
  char *field = buf->ptr;
  memset(field, ' ', len);
  uint32_t n = 0;
  int c, any = 0;
  flockfile(stdin);
  while ((c = getc_unlocked(stdin)) != EOF && c != '\n') {
    any = 1;
    if (n < len)
      field[n++] = (char)c;
  }
  funlockfile(stdin);
  return any || c == '\n' ? 0 : -1;
}
