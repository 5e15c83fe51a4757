/* CRC-32C of the page checks (fh_crc.c). */
#ifndef VEXTFH_FH_CRC_H
#define VEXTFH_FH_CRC_H

#include <stddef.h>
#include <stdint.h>

/* Continues the CRC-32C `crc` (0 to start) over n bytes. */
typedef uint32_t (*fh_crc_fn)(uint32_t crc, const void *data, size_t n);

/* The fastest implementation this processor runs (`portable` 0), or the
 * table-driven one that runs everywhere (`portable` 1). Both give the same
 * values. */
fh_crc_fn fh_crc32c_impl(int portable);

#endif /* VEXTFH_FH_CRC_H */
