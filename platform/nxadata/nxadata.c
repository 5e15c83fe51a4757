/* libNXADATA: writes SYSADATA records to the file named by DD_SYSADATA
 * (default "SYSADATA" in the current folder). Each record is written as its
 * 12-byte header followed by SymRecordLength bytes of its body. */
#include "IgySym.h"

#include <stdio.h>
#include <stdlib.h>

#define NXADATA_EXPORT __attribute__((visibility("default")))

/* The record's body length, or -1 when it does not fit the record. */
static int bodyLength(const IgySymTable *r) {
  unsigned len = igyGet16(r->Header.Bytes + SymRecordLength);
  return len <= IGY_SYM_BODY_SIZE ? (int)len : -1;
}

/* Writes count records from the array of record pointers; 0, or -1 on a bad
 * argument (nothing is written then) or a failed write. */
NXADATA_EXPORT short NXADATA(int count, void *records) {
  IgySymTable **recs = records;
  if (count < 0 || (count > 0 && !recs))
    return -1;
  for (int i = 0; i < count; ++i)
    if (!recs[i] || bodyLength(recs[i]) < 0)
      return -1;

  const char *path = getenv("DD_SYSADATA");
  if (!path || !*path)
    path = "SYSADATA";
  FILE *out = fopen(path, "wb");
  if (!out)
    return -1;
  int failed = 0;
  for (int i = 0; i < count && !failed; ++i) {
    size_t len = (size_t)bodyLength(recs[i]);
    failed = fwrite(recs[i]->Header.Bytes, 1, IGY_SYM_HEADER_SIZE, out) !=
                 IGY_SYM_HEADER_SIZE ||
             fwrite(recs[i]->Body.Bytes, 1, len, out) != len;
  }
  if (fclose(out) != 0)
    failed = 1;
  return failed ? -1 : 0;
}
