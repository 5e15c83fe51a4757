/* Text form of SYSADATA symbol records for tests: one line per record with
 * every field, the name, the PICTURE (or assignment name) and the value
 * bytes in hex. */
#ifndef HOSTCTL_TEST_ADATADUMP_H
#define HOSTCTL_TEST_ADATADUMP_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the line of one record: its 12-byte header and its body. */
void adataDumpRecord(FILE *out, const unsigned char *record);

/* Writes the lines of a file of records (each a header followed by
 * SymRecordLength body bytes); 0, or -1 after a message on stderr when the
 * file is cut short or a length is out of range. */
int adataDumpFile(FILE *out, FILE *in);

#ifdef __cplusplus
}
#endif

#endif
