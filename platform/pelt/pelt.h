/* The dataset handler libpelt: the 312-byte dataset control block and the
 * three calls on it. */
#ifndef PELT_H
#define PELT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct pelt_file_t {
  char file_name[10];    /* DD name, zero-filled */
  char file_status[2];   /* "00" done, "04" record cut, "10" end of file,
                            "30" I/O error, "35" open failed,
                            "41" already open, "42"/"47" not open */
  unsigned char organization;
  unsigned char access_mode;
  unsigned char open_mode;
  unsigned char misc_flags;
  char file_path[256];   /* the path the DD name was mapped to */
  int32_t file_handle;   /* the handler's own handle, 0 when closed */
  int32_t relative_key;
  int16_t key_length;
  int16_t key_loc;
  int16_t rec_size;
  int16_t cur_reclen;    /* bytes delivered by the last read */
  char *key_address;
  char *record_addr;
  unsigned char is_open;
  unsigned char is_read;
  char filler[6];
} pelt_file_t;

/* Opens the dataset of the DD name in file_name for reading; 0, or -1 with
 * the status set. */
int pelt_open(void *file, int mode, int flags);
/* Reads the next line (line end removed) into buffer, at most length bytes;
 * the number of bytes delivered, 0 at end of file (status "10"), or -1. */
int pelt_read(void *file, char *key, int keyLength, char *buffer, int length,
              int flags);
/* Closes the dataset; 0, or -1 when it was not open. */
int pelt_close(void *file, int flags);

#ifdef __cplusplus
}
#endif

#endif
