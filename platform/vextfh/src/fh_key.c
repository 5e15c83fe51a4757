/* Keys of indexed files: reading the key definition block that the file
 * control block points to, and building key values from a record. */
#include "fh_internal.h"

#include <string.h>

/* Reads one key definition area and its components; returns a status. */
static int parse_key(struct fh_file *f, const unsigned char *kb, uint32_t blen,
                     unsigned i) {
  const qmcob_key_def_area *kd =
      (const qmcob_key_def_area *)(kb + sizeof(qmcob_key_info_area) +
                                   sizeof(qmcob_key_def_area) * i);
  struct fh_key *k = &f->keys[i];
  uint32_t ncomp = (uint32_t)QMCOB_FCD_GET(kd->ent_count);
  uint32_t first = (uint32_t)QMCOB_FCD_GET(kd->ent_offset);
  if (ncomp == 0 || ncomp > FH_MAX_COMPS ||
      (uint64_t)first + sizeof(qmcob_key_comp_area) * ncomp > blen)
    return FH_ST_ATTRIBUTES;
  k->ncomp = ncomp;
  /* The prime key is always unique. */
  k->dups = i > 0 && (kd->key_flag & QMCOB_KEY_FLAG_DUPS) != 0;
  k->total = 0;
  for (uint32_t c = 0; c < ncomp; ++c) {
    const qmcob_key_comp_area *ca =
        (const qmcob_key_comp_area *)(kb + first +
                                      sizeof(qmcob_key_comp_area) * c);
    uint64_t off = QMCOB_FCD_GET(ca->offset), len = QMCOB_FCD_GET(ca->length);
    if (len == 0 || off + len > f->recmax)
      return FH_ST_ATTRIBUTES;
    k->off[c] = (uint32_t)off;
    k->len[c] = (uint32_t)len;
    k->total += (uint32_t)len;
  }
  return FH_ST_OK;
}

int fh_key_parse(struct fh_file *f) {
  const unsigned char *kb = f->fcd->keydef_pointer_x.ptr;
  if (!kb)
    return FH_ST_ATTRIBUTES;
  const qmcob_key_info_area *gi = (const qmcob_key_info_area *)kb;
  uint32_t blen = (uint32_t)QMCOB_FCD_GET(gi->key_len);
  uint32_t n = (uint32_t)QMCOB_FCD_GET(gi->key_num);
  if (n == 0 || n > FH_MAX_KEYS ||
      blen < sizeof(qmcob_key_info_area) + sizeof(qmcob_key_def_area) * n)
    return FH_ST_ATTRIBUTES;
  for (unsigned i = 0; i < n; ++i) {
    int st = parse_key(f, kb, blen, i);
    if (st != FH_ST_OK)
      return st;
  }
  f->nkeys = n;
  return FH_ST_OK;
}

uint32_t fh_key_extract(const struct fh_key *k, const unsigned char *rec,
                        unsigned char *out) {
  uint32_t n = 0;
  for (unsigned c = 0; c < k->ncomp; ++c) {
    memcpy(out + n, rec + k->off[c], k->len[c]);
    n += k->len[c];
  }
  return n;
}

uint32_t fh_key_max_total(const struct fh_file *f) {
  uint32_t m = 0;
  for (unsigned i = 0; i < f->nkeys; ++i)
    if (f->keys[i].total > m)
      m = f->keys[i].total;
  return m;
}

size_t fh_key_encode(const struct fh_file *f, unsigned char *out, size_t cap) {
  size_t n = 0;
  if (cap < 2)
    return 0;
  qmcob_be_store(out, 2, f->nkeys);
  n = 2;
  for (unsigned i = 0; i < f->nkeys; ++i) {
    const struct fh_key *k = &f->keys[i];
    if (n + 2 + 8 * k->ncomp > cap)
      return n;
    out[n++] = (unsigned char)k->ncomp;
    out[n++] = (unsigned char)k->dups;
    for (unsigned c = 0; c < k->ncomp; ++c) {
      qmcob_be_store(out + n, 4, k->off[c]);
      qmcob_be_store(out + n + 4, 4, k->len[c]);
      n += 8;
    }
  }
  return n;
}
