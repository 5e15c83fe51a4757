/* STRING, UNSTRING and INSPECT, each carried out whole by one call, and the
 * byte-string search they share. */
#include "qmcob_rt.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NUMBER_TEXT 64

/* First occurrence of needle in haystack, or NULL; an empty needle is never
 * found. */
QMCOB_EXPORT char *qmcob_strstr(const char *haystack, int haystack_len,
                                const char *needle, int needle_len) {
  if (needle_len <= 0 || needle_len > haystack_len)
    return NULL;
  const char *last = haystack + (haystack_len - needle_len);
  for (const char *p = haystack; p <= last; ++p) {
    p = memchr(p, needle[0], (size_t)(last - p) + 1);
    if (!p)
      return NULL;
    if (memcmp(p + 1, needle + 1, (size_t)needle_len - 1) == 0)
      return (char *)p;
  }
  return NULL;
}

/* The bytes of one character of an operand: 2 for national and DBCS text,
 * whose searches match only on a character and whose blank is the pair
 * 0x81 0x40; 1 for all others. */
static int char_unit(const qmcob_operand *op) {
  return op->data_category == DC_NATIONAL || op->data_category == DC_DBCS ? 2
                                                                          : 1;
}

/* The first occurrence of needle in s that starts on a character of `unit`
 * bytes, or NULL. */
static const char *find_on_char(const char *s, int len, const char *needle,
                                int needle_len, int unit) {
  for (int from = 0; from < len;) {
    const char *hit = qmcob_strstr(s + from, len - from, needle, needle_len);
    if (!hit || unit == 1 || (hit - s) % unit == 0)
      return hit;
    from = (int)(hit - s) + 1;
  }
  return NULL;
}

/* Blanks of `unit`-byte characters over len bytes, as MOVE pads: a byte
 * left over after the last whole character takes the blank's first byte. */
static void fill_blanks(char *p, int len, int unit) {
  if (len <= 0)
    return;
  if (unit == 1) {
    memset(p, ' ', (size_t)len);
    return;
  }
  for (int i = 0; i < len; i += 2) {
    p[i] = (char)0x81;
    if (i + 1 < len)
      p[i + 1] = 0x40;
  }
}

static int is_binary(const qmcob_operand *op) {
  return op->storage_type >= INT8 && op->storage_type <= INT64;
}

/* Text of an operand: its bytes, or the text form of a binary value at the
 * given width. Returns the length; *text points at the bytes. */
static int operand_text(const qmcob_operand *op, int width, char *number,
                        const char **text) {
  if (op->storage_type == STRING) {
    *text = (const char *)op->data.ptr;
    return op->str_len < 0 ? 0 : op->str_len;
  }
  if (!is_binary(op))
    QM_UNREACHABLE("Unreachable");
  if (width < 0)
    width = 0;
  if (width > NUMBER_TEXT - 1)
    width = NUMBER_TEXT - 1;
  char full[NUMBER_TEXT];
  snprintf(full, sizeof full, "%0*lld", width,
           (long long)_qmcob_binary_value(op));
  memcpy(number, full, (size_t)width);
  *text = number;
  return width;
}

/* The POINTER's value: a binary integer, or the decimal number of an item
 * of more than 18 digits, which a value past 64 bits saturates (out of
 * range of every receiver and sending item, so it overflows). */
static int64_t pointer_value(qmcob_operand *pointer) {
  if (pointer->storage_type == BIGNUM)
    return qmcob_conv_decnumber_to_subscript(pointer);
  if (!is_binary(pointer))
    QM_UNREACHABLE("Unreachable");
  return _qmcob_binary_value(pointer);
}

/* What STRING and UNSTRING hand back for a POINTER out of range, which
 * stays as it was: its value, or -1 when that does not fit 32 bits. Callers
 * store no negative value, so either leaves the item alone. */
static int32_t unchanged_pointer(int64_t pv) {
  return pv >= INT32_MIN && pv <= INT32_MAX ? (int32_t)pv : -1;
}

/* STRING: sources (DELIMITED BY a text or by SIZE) into dst from POINTER.
 * The new POINTER goes to dst's str_len; 1 on overflow. */
QMCOB_EXPORT BOOL qmcob_string_stmt(qmcob_operand *dst, qmcob_operand *pointer,
                                    int cnt, ...) {
  int dst_len = dst->str_len < 0 ? 0 : dst->str_len;
  char *out = (char *)dst->data.ptr;
  int64_t pv = pointer ? pointer_value(pointer) : 1;
  int64_t offset = pv - 1;
  /* The sources of a national receiver are national: their delimiters end
   * them only on a character. */
  int unit = char_unit(dst);
  /* A POINTER below 1 or past the receiver is the overflow condition at
   * once: nothing is transferred. */
  if (pv < 1 || offset >= dst_len) {
    dst->str_len = unchanged_pointer(pv);
    return 1;
  }
  va_list ap;
  va_start(ap, cnt);
  int overflow = 0;
  for (int used = 0; used < cnt;) {
    int type = va_arg(ap, int);
    ++used;
    if (used >= cnt)
      break;
    qmcob_operand *src = va_arg(ap, qmcob_operand *);
    ++used;
    char snum[NUMBER_TEXT], dnum[NUMBER_TEXT];
    const char *stext;
    int width = src->digit_num > src->str_len ? src->digit_num : src->str_len;
    int part = operand_text(src, width, snum, &stext);
    if (type == 1 && used < cnt) {
      qmcob_operand *delim = va_arg(ap, qmcob_operand *);
      ++used;
      const char *dtext;
      int dlen = operand_text(delim, delim->digit_num, dnum, &dtext);
      const char *hit = find_on_char(stext, part, dtext, dlen, unit);
      if (hit)
        part = (int)(hit - stext);
    }
    int room = dst_len - (int)offset;
    if (part > room) {
      memcpy(out + offset, stext, (size_t)room);
      offset += room;
      overflow = 1;
      break;
    }
    memcpy(out + offset, stext, (size_t)part);
    offset += part;
  }
  va_end(ap);
  dst->str_len = (int32_t)(offset + 1);
  return overflow;
}

/* ---- UNSTRING ---- */

/* A text and its length. */
typedef struct cobol_string {
  int len;
  const char *string;
} cobol_string;

typedef struct delimiter_node {
  int all;
  const char *text;
  int len;
} delimiter_node;

typedef struct target_node {
  qmcob_operand *target, *delimiter, *count;
} target_node;

#define UNSTRING_LOCAL 16

static int op_len(const qmcob_operand *op) {
  return op->str_len < 0 ? 0 : op->str_len;
}

/* Stores one field (possibly empty): left-aligned with blanks (national
 * ones in a national or DBCS item, as MOVE pads it), or right-aligned with
 * zeros for a numeric item. The field's length goes to
 * the target's digit count, where the caller of a work receiver reads it. */
static void unstring_assign_into(qmcob_operand *target, const char *src,
                                 int size) {
  char *t = (char *)target->data.ptr;
  int len = op_len(target);
  target->digit_num = size;
  if (target->data_category != DC_NUMERIC) {
    if (len > size) {
      fill_blanks(t, len, char_unit(target));
      memcpy(t, src, (size_t)size);
    } else {
      memcpy(t, src, (size_t)len);
    }
    return;
  }
  if (len <= size) {
    memcpy(t, src + (size - len), (size_t)len);
  } else {
    memset(t, '0', (size_t)len);
    memcpy(t + (len - size), src, (size_t)size);
  }
}

static void fill_spaces(qmcob_operand *op) {
  if (op)
    fill_blanks(op->data.ptr, op_len(op), char_unit(op));
}

static void set_count(qmcob_operand *op, int value) {
  if (op)
    op->digit_num = value;
}

/* The receivers from `from` on are not acted upon: their COUNT IN items
 * hand back -1, and the caller leaves them as they are. */
static void unstring_unreached(const target_node *targets, int from,
                               int ntargets) {
  for (int i = from; i < ntargets; ++i)
    set_count(targets[i].count, -1);
}

static int unstring_process(qmcob_operand *src, qmcob_operand *pointer,
                            qmcob_operand *tallying,
                            const delimiter_node *delims, int ndelims,
                            const target_node *targets, int ntargets) {
  /* The whole sending item is examined, trailing blanks included. */
  cobol_string text;
  text.string = (const char *)src->data.ptr;
  text.len = op_len(src);
  int64_t pv = pointer ? pointer_value(pointer) : 1;
  int64_t offset = pv - 1;
  /* A POINTER below 1 or past the sending item is the overflow condition
   * at once: nothing is transferred and POINTER keeps its value. */
  if (pv < 1 || offset >= text.len) {
    set_count(pointer, unchanged_pointer(pv));
    set_count(tallying, 0);
    unstring_unreached(targets, 0, ntargets);
    return 1;
  }
  int64_t remaining = text.len - offset;
  /* A national sending item is split only between its characters. */
  int unit = char_unit(src);
  int acted = 0;
  for (; acted < ntargets && remaining > 0; ++acted) {
    const target_node *t = &targets[acted];
    const char *at = text.string + offset;
    if (ndelims == 0) {
      /* The receiver takes as many characters as it holds. */
      int take = op_len(t->target) < remaining ? op_len(t->target)
                                               : (int)remaining;
      unstring_assign_into(t->target, at, take);
      set_count(t->count, 0);
      fill_spaces(t->delimiter);
      offset += take;
      remaining = text.len - offset;
      continue;
    }
    const delimiter_node *win = NULL;
    int64_t win_pos = 0;
    for (int d = 0; d < ndelims; ++d) {
      const char *hit = find_on_char(at, (int)remaining, delims[d].text,
                                     delims[d].len, unit);
      if (hit && (!win || hit - at < win_pos)) {
        win = &delims[d];
        win_pos = hit - at;
      }
    }
    if (!win) {
      unstring_assign_into(t->target, at, (int)remaining);
      set_count(t->count, (int)remaining);
      fill_spaces(t->delimiter);
      /* The rest of the sending item was examined for this receiver; the
       * receivers after it are not acted upon. */
      offset = text.len;
      remaining = 0;
      continue;
    }
    /* A delimiter at the very start gives an empty field, which still
     * blanks (or zeroes) the receiver like a MOVE of nothing. */
    unstring_assign_into(t->target, at, (int)win_pos);
    set_count(t->count, (int)win_pos);
    if (t->delimiter) {
      int n = win->len < op_len(t->delimiter) ? win->len : op_len(t->delimiter);
      fill_spaces(t->delimiter);
      memcpy(t->delimiter->data.ptr, win->text, (size_t)n);
    }
    offset += win_pos + win->len;
    if (win->all)
      while (offset + win->len <= text.len &&
             memcmp(text.string + offset, win->text, (size_t)win->len) == 0)
        offset += win->len;
    remaining = text.len - offset;
  }
  unstring_unreached(targets, acted, ntargets);
  set_count(tallying, acted);
  set_count(pointer, (int)(offset + 1));
  return remaining > 0;
}

/* UNSTRING: the sending item split by its delimiters into the receivers. */
QMCOB_EXPORT BOOL qmcob_unstring_stmt(qmcob_operand *src,
                                      qmcob_operand *pointer,
                                      qmcob_operand *tallying, int cnt, ...) {
  (void)cnt;
  va_list ap;
  va_start(ap, cnt);
  int ndelims = va_arg(ap, int);
  if (ndelims < 0)
    ndelims = 0;
  /* Statements name few delimiters and receivers: those fit on the stack. */
  delimiter_node local_delims[UNSTRING_LOCAL];
  delimiter_node *delims = local_delims;
  if (ndelims > UNSTRING_LOCAL) {
    delims = calloc((size_t)ndelims, sizeof *delims);
    QM_ASSERT(delims != NULL, "Out of memory");
  }
  for (int d = 0; d < ndelims; ++d) {
    delims[d].all = va_arg(ap, int) == 1;
    qmcob_operand *op = va_arg(ap, qmcob_operand *);
    if (op->storage_type == INT32) {
      delims[d].text = "0";
      delims[d].len = 1;
    } else if (op->storage_type == STRING) {
      /* Every character of a delimiter counts, trailing blanks included. */
      delims[d].text = (const char *)op->data.ptr;
      delims[d].len = op_len(op);
    } else {
      QM_UNREACHABLE("Unreachable");
    }
  }
  int ntargets = va_arg(ap, int);
  if (ntargets < 0)
    ntargets = 0;
  target_node local_targets[UNSTRING_LOCAL];
  target_node *targets = local_targets;
  if (ntargets > UNSTRING_LOCAL) {
    targets = calloc((size_t)ntargets, sizeof *targets);
    QM_ASSERT(targets != NULL, "Out of memory");
  }
  for (int i = 0; i < ntargets; ++i) {
    targets[i].target = va_arg(ap, qmcob_operand *);
    targets[i].delimiter = va_arg(ap, qmcob_operand *);
    targets[i].count = va_arg(ap, qmcob_operand *);
  }
  va_end(ap);
  int overflow = unstring_process(src, pointer, tallying, delims, ndelims,
                                  targets, ntargets);
  if (delims != local_delims)
    free(delims);
  if (targets != local_targets)
    free(targets);
  return overflow;
}

/* ---- INSPECT ---- */

enum { INSPECT_NONE = 0, INSPECT_TALLYING, INSPECT_REPLACING,
       INSPECT_CONVERTING };
enum { TALLYING_ITEM_FOR_NONE = 0, TALLYING_ITEM_FOR_CHAR,
       TALLYING_ITEM_FOR_ALL, TALLYING_ITEM_FOR_LEADING };
enum { REPLACING_ITEM_NONE = 0, REPLACING_ITEM_CHAR, REPLACING_ITEM_ALL,
       REPLACING_ITEM_LEADING, REPLACING_ITEM_FIRST };

/* The part of the subject a phrase works on, computed once. */
typedef struct region_node {
  int start, end; /* start > end: no region at all */
} region_node;

#define INSPECT_TO_LOCAL 16
#define INSPECT_LOCAL_NODES 32

typedef struct inspect_node {
  struct inspect_node *next;
  int kind; /* INSPECT_TALLYING or INSPECT_REPLACING */
  int type;
  qmcob_operand *tallying;
  int count;
  const char *needle; /* string to count or replace */
  int needle_len;
  char *to; /* fitted replacement: to_local, or the heap past its size */
  int to_len;
  region_node region;
  int lead_at; /* where a LEADING phrase can match next; it matches only
                * at its region's start and right after its own match */
  int is_first;
  int on_heap;
  char to_local[INSPECT_TO_LOCAL];
} inspect_node;

/* The nodes of one statement: a few on the stack, the rest on the heap. */
typedef struct inspect_pool {
  inspect_node local[INSPECT_LOCAL_NODES];
  int used;
} inspect_pool;

/* The first occurrence of `op` in the subject that starts on a character
 * of `unit` bytes, or null. */
static const char *find_in_subject(const char *subject, int len,
                                   const qmcob_operand *op, int unit) {
  return find_on_char(subject, len, op->data.ptr, op_len(op), unit);
}

static void store_region(const qmcob_operand *before,
                         const qmcob_operand *after, const char *subject,
                         int len, int unit, inspect_node *n) {
  region_node *r = &n->region;
  r->start = 0;
  r->end = len;
  if (before) {
    const char *hit = find_in_subject(subject, len, before, unit);
    if (hit)
      r->end = (int)(hit - subject);
  }
  if (after) {
    const char *hit = find_in_subject(subject, len, after, unit);
    if (hit)
      r->start = (int)(hit - subject) + op_len(after);
    else
      r->start = len + 1;
  }
  n->lead_at = r->start;
}

static int is_in_region(const region_node *r, int p) {
  return r->start <= p && p < r->end;
}

static inspect_node *new_node(inspect_pool *pool, inspect_node ***tail) {
  inspect_node *n;
  if (pool->used < INSPECT_LOCAL_NODES) {
    n = &pool->local[pool->used++];
    memset(n, 0, sizeof *n);
  } else {
    n = calloc(1, sizeof *n);
    QM_ASSERT(n != NULL, "Out of memory");
    n->on_heap = 1;
  }
  n->is_first = 1;
  n->to = n->to_local;
  **tail = n;
  *tail = &n->next;
  return n;
}

/* The BY text fitted to the FROM length: cut, or repeated from the left.
 * It is copied: the BY item may lie in the subject being replaced. */
static void fit_replacement(inspect_node *n, const qmcob_operand *by,
                            int len) {
  int by_len = op_len(by);
  if (len > INSPECT_TO_LOCAL) {
    n->to = calloc((size_t)len, 1);
    QM_ASSERT(n->to != NULL, "Out of memory");
  }
  const char *b = (const char *)by->data.ptr;
  if (by_len >= len)
    memcpy(n->to, b, (size_t)(len > 0 ? len : 0));
  else
    for (int i = 0; i < len && by_len > 0; ++i)
      n->to[i] = b[i % by_len];
  n->to_len = len;
}

/* Whether the phrase's string is at p, wholly inside the phrase's region. */
static int matches_at(const char *text, int end, int p, const inspect_node *n) {
  return n->needle_len > 0 && p + n->needle_len <= end &&
         text[p] == n->needle[0] &&
         memcmp(text + p + 1, n->needle + 1, (size_t)n->needle_len - 1) == 0;
}

/* The first bytes that can begin a match of any phrase of `kind`, when
 * every such phrase is an ALL phrase: positions that start with no such
 * byte are passed over in one scan. 0 when some phrase looks at every
 * position (CHARACTERS, LEADING, FIRST). */
static int first_bytes(const inspect_node *head, int kind,
                       unsigned char set[256], int *distinct,
                       unsigned char *only) {
  memset(set, 0, 256);
  *distinct = 0;
  for (const inspect_node *n = head; n; n = n->next) {
    if (n->kind != kind)
      continue;
    int all = kind == INSPECT_TALLYING ? n->type == TALLYING_ITEM_FOR_ALL
                                       : n->type == REPLACING_ITEM_ALL;
    if (!all)
      return 0;
    if (n->needle_len <= 0)
      continue;
    unsigned char c = (unsigned char)n->needle[0];
    if (!set[c]) {
      set[c] = 1;
      *only = c;
      ++*distinct;
    }
  }
  return 1;
}

/* The next position from p that can begin a match, or len. */
static int next_candidate(const char *text, int len, int p,
                          const unsigned char set[256], int distinct,
                          unsigned char only) {
  if (distinct == 0)
    return len;
  if (distinct == 1) {
    const char *hit = memchr(text + p, only, (size_t)(len - p));
    return hit ? (int)(hit - text) : len;
  }
  while (p < len && !set[(unsigned char)text[p]])
    ++p;
  return p;
}

/* The scans step by characters of `unit` bytes: 1, or 2 for national and
 * DBCS subjects, whose matches start only on a character. */
static void inspect_tallying(const char *subject, int len, int unit,
                             inspect_node *head) {
  unsigned char set[256], only = 0;
  int distinct = 0;
  int scan = unit == 1 &&
             first_bytes(head, INSPECT_TALLYING, set, &distinct, &only);
  for (int p = 0; p < len;) {
    if (scan && (p = next_candidate(subject, len, p, set, distinct, only)) >= len)
      break;
    int applied = 0;
    for (inspect_node *n = head; n && !applied; n = n->next) {
      if (n->kind != INSPECT_TALLYING || !is_in_region(&n->region, p))
        continue;
      if (n->type == TALLYING_ITEM_FOR_CHAR) {
        ++n->count;
        p += unit;
        applied = 1;
      } else if (n->type == TALLYING_ITEM_FOR_ALL ||
                 (n->type == TALLYING_ITEM_FOR_LEADING && n->lead_at == p)) {
        if (matches_at(subject, n->region.end, p, n)) {
          ++n->count;
          p += n->needle_len;
          n->lead_at = p;
          applied = 1;
        }
      }
    }
    if (!applied)
      p += unit;
  }
}

/* Replaces in place: a match is judged at p and written over [p, p + its
 * length), and the scan never looks back, so every judgement is made on the
 * subject as it was at the start. */
static void inspect_replacing(char *subject, int len, int unit,
                              inspect_node *head) {
  unsigned char set[256], only = 0;
  int distinct = 0;
  int scan = unit == 1 &&
             first_bytes(head, INSPECT_REPLACING, set, &distinct, &only);
  char *work = subject;
  for (int p = 0; p < len;) {
    if (scan && (p = next_candidate(subject, len, p, set, distinct, only)) >= len)
      break;
    int applied = 0;
    for (inspect_node *n = head; n && !applied; n = n->next) {
      if (n->kind != INSPECT_REPLACING || !is_in_region(&n->region, p))
        continue;
      if (n->type == REPLACING_ITEM_CHAR) {
        if (n->to_len >= unit && p + unit <= len)
          memcpy(work + p, n->to, (size_t)unit);
        p += unit;
        applied = 1;
        continue;
      }
      int armed = n->type == REPLACING_ITEM_ALL ||
                  (n->type == REPLACING_ITEM_LEADING && n->lead_at == p) ||
                  (n->type == REPLACING_ITEM_FIRST && n->is_first);
      if (!armed)
        continue;
      if (matches_at(subject, n->region.end, p, n)) {
        memcpy(work + p, n->to, (size_t)n->needle_len);
        p += n->needle_len;
        applied = 1;
        if (n->type == REPLACING_ITEM_FIRST)
          n->is_first = 0;
        else
          n->lead_at = p;
      }
    }
    if (!applied)
      p += unit;
  }
}

/* The digit d put back under the sign it was taken from: the runtime's
 * negative form (0x70 zone), or the host's "{" "A"-"I" / "}" "J"-"R". */
static char resign_digit(char d, unsigned char sign_byte) {
  int v = d - '0';
  if (sign_byte >= 0x70 && sign_byte <= 0x79)
    return (char)(d + 0x40);
  if (qmcob_zoned_sign_byte(sign_byte) >= 0x70)
    return v == 0 ? '}' : (char)('J' + v - 1);
  return v == 0 ? '{' : (char)('A' + v - 1);
}

/* A signed zoned subject carries its sign layout + 1 in is_signed: a
 * separate sign byte is left out of the characters inspected, and the
 * digit under an embedded (overpunched) sign is inspected as the digit, its
 * sign put back afterwards. Returns the position of the taken-off sign, or
 * -1. */
static int unsign_subject(const qmcob_operand *src, char **subject,
                          int *len, unsigned char *sign_byte) {
  if (src->data_category != DC_NUMERIC || src->is_signed <= 0 || *len <= 0)
    return -1;
  switch (src->is_signed - 1) {
  case SIGN_SEPERATE_LEADING:
    ++*subject;
    --*len;
    return -1;
  case SIGN_SEPERATE_TRAILING:
    --*len;
    return -1;
  default: {
    int at = src->is_signed - 1 == SIGN_INCLUDE_LEADING ? 0 : *len - 1;
    unsigned char c = (unsigned char)(*subject)[at];
    unsigned char read = qmcob_zoned_sign_byte(c);
    if (read == c && (c < 0x70 || c > 0x79))
      return -1; /* a plain digit, or no sign character */
    *sign_byte = c;
    (*subject)[at] = (char)(0x30 | (read & 0x0F));
    return at;
  }
  }
}

/* INSPECT: all TALLYING phrases, then REPLACING and CONVERTING. */
QMCOB_EXPORT void qmcob_inspect_stmt(qmcob_operand *src, int cnt, ...) {
  int len = op_len(src);
  char *subject = (char *)src->data.ptr;
  unsigned char sign_byte = 0;
  int sign_at = unsign_subject(src, &subject, &len, &sign_byte);
  int unit = char_unit(src);
  inspect_pool pool;
  pool.used = 0;
  int tallies = 0, replaces = 0;
  inspect_node *head = NULL, **tail = &head;
  va_list ap;
  va_start(ap, cnt);
  for (int used = 0; used < cnt;) {
    int kind = va_arg(ap, int);
    ++used;
    if (kind == INSPECT_TALLYING) {
      inspect_node *n = new_node(&pool, &tail);
      n->kind = INSPECT_TALLYING;
      tallies = 1;
      n->tallying = va_arg(ap, qmcob_operand *);
      n->type = va_arg(ap, int);
      used += 2;
      if (n->type != TALLYING_ITEM_FOR_CHAR) {
        qmcob_operand *s = va_arg(ap, qmcob_operand *);
        n->needle = s->data.ptr;
        n->needle_len = op_len(s);
        ++used;
      }
      qmcob_operand *before = va_arg(ap, qmcob_operand *);
      qmcob_operand *after = va_arg(ap, qmcob_operand *);
      used += 2;
      store_region(before, after, subject, len, unit, n);
    } else if (kind == INSPECT_REPLACING) {
      inspect_node *n = new_node(&pool, &tail);
      n->kind = INSPECT_REPLACING;
      replaces = 1;
      n->type = va_arg(ap, int);
      ++used;
      if (n->type != REPLACING_ITEM_CHAR) {
        qmcob_operand *from = va_arg(ap, qmcob_operand *);
        n->needle = from->data.ptr;
        n->needle_len = op_len(from);
        ++used;
      }
      qmcob_operand *by = va_arg(ap, qmcob_operand *);
      ++used;
      fit_replacement(n, by,
                      n->type == REPLACING_ITEM_CHAR ? op_len(by) : n->needle_len);
      qmcob_operand *before = va_arg(ap, qmcob_operand *);
      qmcob_operand *after = va_arg(ap, qmcob_operand *);
      used += 2;
      store_region(before, after, subject, len, unit, n);
    } else {
      qmcob_operand *from = va_arg(ap, qmcob_operand *);
      qmcob_operand *to = va_arg(ap, qmcob_operand *);
      qmcob_operand *before = va_arg(ap, qmcob_operand *);
      qmcob_operand *after = va_arg(ap, qmcob_operand *);
      used += 4;
      int n = (op_len(from) < op_len(to) ? op_len(from) : op_len(to)) / unit;
      for (int j = 0; j < n; ++j) {
        inspect_node *node = new_node(&pool, &tail);
        node->kind = INSPECT_REPLACING;
        node->type = REPLACING_ITEM_ALL;
        node->needle = (const char *)from->data.ptr + j * unit;
        node->needle_len = unit;
        replaces = 1;
        memcpy(node->to, (const char *)to->data.ptr + j * unit, (size_t)unit);
        node->to_len = unit;
        store_region(before, after, subject, len, unit, node);
      }
    }
  }
  va_end(ap);
  if (tallies)
    inspect_tallying(subject, len, unit, head);
  if (replaces)
    inspect_replacing(subject, len, unit, head);
  if (sign_at >= 0 && subject[sign_at] >= '0' && subject[sign_at] <= '9')
    subject[sign_at] = resign_digit(subject[sign_at], sign_byte);
  while (head) {
    inspect_node *next = head->next;
    if (head->kind == INSPECT_TALLYING)
      head->tallying->digit_num = head->count;
    if (head->to != head->to_local)
      free(head->to);
    if (head->on_heap)
      free(head);
    head = next;
  }
}
