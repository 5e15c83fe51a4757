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
  k->says_dups = k->dups;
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
  f->ndeclared = n;
  for (unsigned i = 0; i < n; ++i)
    f->keymap[i] = i;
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

/* Decodes the keys of fh_key_encode's layout; returns their number, or -1
 * when the layout is damaged or a key does not fit records of `recmax`. */
static int decode_keys(const unsigned char *enc, size_t n, uint32_t recmax,
                       struct fh_key *keys) {
  if (n < 2)
    return -1;
  uint32_t nk = (uint32_t)qmcob_be_load(enc, 2);
  size_t at = 2;
  if (nk == 0 || nk > FH_MAX_KEYS)
    return -1;
  for (uint32_t i = 0; i < nk; ++i) {
    struct fh_key *k = &keys[i];
    if (at + 2 > n)
      return -1;
    k->ncomp = enc[at];
    k->dups = enc[at + 1];
    k->says_dups = 0;
    at += 2;
    if (k->ncomp == 0 || k->ncomp > FH_MAX_COMPS || at + 8 * k->ncomp > n)
      return -1;
    k->total = 0;
    for (unsigned c = 0; c < k->ncomp; ++c, at += 8) {
      k->off[c] = (uint32_t)qmcob_be_load(enc + at, 4);
      k->len[c] = (uint32_t)qmcob_be_load(enc + at + 4, 4);
      if (k->len[c] == 0 || (uint64_t)k->off[c] + k->len[c] > recmax)
        return -1;
      k->total += k->len[c];
    }
  }
  return at == n ? (int)nk : -1;
}

/* True when two keys have the same components and, when `rule`, the same
 * duplicates rule. */
static int same_key(const struct fh_key *a, const struct fh_key *b, int rule) {
  if (a->ncomp != b->ncomp || (rule && a->dups != b->dups))
    return 0;
  for (unsigned c = 0; c < a->ncomp; ++c)
    if (a->off[c] != b->off[c] || a->len[c] != b->len[c])
      return 0;
  return 1;
}

int fh_key_adopt(struct fh_file *f, const unsigned char *enc, size_t n) {
  struct fh_key stored[FH_MAX_KEYS];
  int ns = decode_keys(enc, n, f->recmax, stored);
  /* OPEN OUTPUT keeps the file's keys only when each declared key has the
   * file's DUPLICATES rule too; other opens take the file's rule. */
  int rule = f->open_mode == QMCOB_OPEN_OUTPUT;
  if (ns < 1 || !same_key(&stored[0], &f->keys[0], 1))
    return FH_ST_ATTRIBUTES;
  unsigned map[FH_MAX_KEYS];
  map[0] = 0;
  for (unsigned i = 1; i < f->nkeys; ++i) {
    unsigned j = 1;
    while (j < (unsigned)ns && !same_key(&stored[j], &f->keys[i], rule))
      ++j;
    if (j == (unsigned)ns)
      return FH_ST_ATTRIBUTES;
    map[i] = j;
    stored[j].says_dups = stored[j].dups && f->keys[i].dups;
  }
  memcpy(f->keymap, map, sizeof map[0] * f->nkeys);
  f->ndeclared = f->nkeys;
  memcpy(f->keys, stored, sizeof stored[0] * (unsigned)ns);
  f->nkeys = (unsigned)ns;
  return FH_ST_OK;
}
