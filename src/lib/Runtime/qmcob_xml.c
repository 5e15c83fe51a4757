/* XML GENERATE: elements of a group written into a work buffer; and XML
 * PARSE: one event per call from a document held in a data item, all state
 * kept by the caller. */
#include "qmcob_rt.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#define TEXT_SIZE 1024
#define VALUE_SIZE 4096
/* XML-CODE of a document that does not fit its work buffer. */
#define XML_CODE_TOO_SMALL 400

/* ---- XML GENERATE ---- */

/* Appends a piece when it fits whole; 0 when it does not. */
static int append_piece(char *buf, int32_t *len, int32_t size,
                        const char *piece, int n) {
  if (*len < 0 || (int64_t)*len + n > size)
    return 0;
  memcpy(buf + *len, piece, (size_t)n);
  *len += n;
  return 1;
}

static int needs_underscore(const char *name, int n) {
  if (n > 0 && name[0] >= '0' && name[0] <= '9')
    return 1;
  return n >= 3 && (name[0] == 'x' || name[0] == 'X') &&
         (name[1] == 'm' || name[1] == 'M') &&
         (name[2] == 'l' || name[2] == 'L');
}

/* "<name>" or "</name>" into out (bounded); returns its length. */
static int make_tag(char *out, int cap, const char *name, int n, int end) {
  int k = 0;
  if (!name)
    n = 0;
  if (n > cap - 5)
    n = cap - 5;
  out[k++] = '<';
  if (end)
    out[k++] = '/';
  if (needs_underscore(name, n))
    out[k++] = '_';
  memcpy(out + k, name, (size_t)n);
  k += n;
  out[k++] = '>';
  return k;
}

/* Numeric-edited text of an element value, through its picture. */
QMCOB_EXPORT void qmcob_xml_conv_elem_num_to_string(qmcob_operand *src,
                                                    const char *pic,
                                                    char *data) {
  int plen = (int)strlen(pic);
  int n = src->str_len < 0 ? 0 : src->str_len;
  if (n > plen)
    n = plen;
  char work[VALUE_SIZE + 2];
  if (n > VALUE_SIZE)
    n = VALUE_SIZE;
  memcpy(work, src->data.ptr, (size_t)n);
  work[n] = '\0';
  if (n > 0 && work[0] == '\0') {
    qmcob_assign_string_to_numeric_edited("", 0, src, pic, 0, 0, 0);
    memcpy(work, src->data.ptr, (size_t)n);
  }
  int tlen = (int)strnlen(work, (size_t)n);
  work[tlen] = '\0';
  if (tlen == plen) {
    int lead = 0;
    while (lead < tlen && work[lead] == ' ')
      ++lead;
    if (lead < tlen)
      memmove(work, work + lead, (size_t)(tlen - lead + 1));
  } else {
    const char *dot = strchr(pic, '.');
    int at = dot ? (int)(dot - pic) : 0;
    if (at > tlen)
      at = tlen;
    memmove(work + at + 1, work + at, (size_t)(tlen - at + 1));
    work[at] = '.';
  }
  size_t out = strlen(work);
  if (out > (size_t)plen)
    out = (size_t)plen;
  memcpy(data, work, out);
  data[out] = '\0';
}

/* Value text of an elementary item, with &, <, >, " and ' escaped so that
 * the document stays well formed. Returns its length. */
static int element_value(qmcob_operand *op, const char *pic, char *out,
                         int cap) {
  char raw[VALUE_SIZE + 2];
  int n;
  if (op->data_category == DC_NUMERIC_EDITED && pic) {
    char data[VALUE_SIZE + 2];
    memset(data, 0, sizeof data);
    char piccopy[VALUE_SIZE];
    size_t pl = strnlen(pic, VALUE_SIZE - 1);
    memcpy(piccopy, pic, pl);
    piccopy[pl] = '\0';
    qmcob_xml_conv_elem_num_to_string(op, piccopy, data);
    n = (int)strlen(data);
    memcpy(raw, data, (size_t)n);
  } else {
    n = op->str_len < 0 ? 0 : op->str_len;
    if (n > VALUE_SIZE)
      n = VALUE_SIZE;
    memcpy(raw, op->data.ptr, (size_t)n);
    if (n > 0 && raw[0] == '\0')
      raw[0] = ' ';
    n = (int)strnlen(raw, (size_t)n);
    while (n > 1 && raw[n - 1] == ' ')
      --n;
  }
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const char *esc = NULL;
    switch (raw[i]) {
    case '&':
      esc = "&amp;";
      break;
    case '<':
      esc = "&lt;";
      break;
    case '>':
      esc = "&gt;";
      break;
    case '"':
      esc = "&quot;";
      break;
    case '\'':
      esc = "&apos;";
      break;
    default:
      break;
    }
    int m = esc ? (int)strlen(esc) : 1;
    if (k + m > cap)
      break;
    if (esc)
      memcpy(out + k, esc, (size_t)m);
    else
      out[k] = raw[i];
    k += m;
  }
  return k;
}

/* Start tag, value and end tag of one elementary item; 0 when a piece does
 * not fit. */
static int write_element(const char *name, int name_len, qmcob_operand *op,
                         const char *pic, char *buf, int32_t *len,
                         int32_t size) {
  char tag[300];
  int t = make_tag(tag, sizeof tag, name, name_len, 0);
  if (!append_piece(buf, len, size, tag, t))
    return 0;
  char *value = malloc(VALUE_SIZE * 6 + 1);
  QM_ASSERT(value != NULL, "Out of memory");
  int v = element_value(op, pic, value, VALUE_SIZE * 6);
  int ok = append_piece(buf, len, size, value, v);
  free(value);
  if (!ok)
    return 0;
  t = make_tag(tag, sizeof tag, name, name_len, 1);
  return append_piece(buf, len, size, tag, t);
}

/* XML GENERATE of a whole element tree; 400 when the document does not fit
 * the work buffer, else 0. */
QMCOB_EXPORT int32_t qmcob_xml_generate(char *buf, int32_t *len, int32_t size,
                                        int count, ...) {
  va_list ap;
  va_start(ap, count);
  int32_t rc = 0;
  for (int used = 0; used < count && rc == 0;) {
    int flag = va_arg(ap, int);
    ++used;
    if (flag != 1 && flag != 0 && flag != -1)
      continue;
    const char *name = va_arg(ap, const char *);
    ++used;
    int name_len = 0;
    if (name) {
      name_len = va_arg(ap, int);
      ++used;
    }
    if (flag == 1) {
      qmcob_operand *op = va_arg(ap, qmcob_operand *);
      ++used;
      const char *pic = NULL;
      if (op->data_category == DC_NUMERIC_EDITED) {
        pic = va_arg(ap, const char *);
        ++used;
      }
      if (!write_element(name, name_len, op, pic, buf, len, size))
        rc = XML_CODE_TOO_SMALL;
    } else {
      char tag[300];
      int t = make_tag(tag, sizeof tag, name, name_len, flag == -1);
      if (!append_piece(buf, len, size, tag, t))
        rc = XML_CODE_TOO_SMALL;
    }
  }
  va_end(ap);
  return rc;
}

/* One elementary item (elem_gen 1), or a wrap of what was written so far. */
QMCOB_EXPORT int32_t qmcob_xml_generate_odo(const char *name, int name_len,
                                            qmcob_operand *src,
                                            const char *pic, char *buf,
                                            int32_t *len, int32_t elem_gen,
                                            int32_t size) {
  if (elem_gen == 1)
    return write_element(name, name_len, src, pic, buf, len, size)
               ? 0
               : XML_CODE_TOO_SMALL;
  char tag[300];
  int t = make_tag(tag, sizeof tag, name, name_len, 0);
  if (*len < 0 || (int64_t)*len + t > size)
    return XML_CODE_TOO_SMALL;
  memmove(buf + t, buf, (size_t)*len);
  memcpy(buf, tag, (size_t)t);
  *len += t;
  t = make_tag(tag, sizeof tag, name, name_len, 1);
  return append_piece(buf, len, size, tag, t) ? 0 : XML_CODE_TOO_SMALL;
}

QMCOB_EXPORT int32_t qmcob_xml_group_generate(const char *name, int name_len,
                                              char *buf, int32_t *len,
                                              int32_t post, int32_t size) {
  char tag[300];
  int t = make_tag(tag, sizeof tag, name, name_len, post == 1);
  return append_piece(buf, len, size, tag, t) ? 0 : XML_CODE_TOO_SMALL;
}

/* Copies the document into the receiving item; 400 when it is cut. */
QMCOB_EXPORT int32_t qmcob_xml_gen_assign(qmcob_operand *target,
                                          const char *buf, int32_t *len) {
  int n = *len < 0 ? 0 : *len;
  int room = target->str_len < 0 ? 0 : target->str_len;
  memcpy(target->data.ptr, buf, (size_t)(n < room ? n : room));
  return n > room ? XML_CODE_TOO_SMALL : 0;
}

/* ---- XML PARSE ---- */

/* The element buffer generated code provides (QMCOB_XML_ELEMENT_BUFFER
 * bytes, zero-filled): the path of open elements ("/" and the name of each)
 * with its NUL in the first QMCOB_XML_PATH_BUFFER bytes, which bounds the
 * nesting depth the parser follows, and behind it what one call leaves for
 * later ones. */
#define PATH_LIMIT (QMCOB_XML_PATH_BUFFER - 1)

/* What one call leaves for later calls, behind the path. Offsets are
 * places in the item plus 1, 0 for none. */
typedef struct {
  int32_t attrs;    /* where the open start tag's attributes begin */
  int32_t names;    /* the attribute names of the tag met so far */
  int32_t repeated; /* the tag's first attribute whose name an earlier
                       attribute of the tag has, once it has two */
  int32_t not_utf8; /* in a document declared UTF-8, the item's first byte
                       that is no part of a UTF-8 character, or -1 */
} parse_memo;

/* XML-CODE of each fault of a document that is not well-formed: IBM's
 * exception codes where one names the fault. */
enum {
  XC_OUTSIDE_CHAR = 1,      /* text before or after the root element */
  XC_OUTSIDE_MARKUP = 2,    /* markup that may not stand outside it */
  XC_DUP_ATTRIBUTE = 3,     /* an attribute named twice in a tag */
  XC_LT_IN_VALUE = 4,       /* "<" in an attribute value */
  XC_TAG_MISMATCH = 5,      /* an end tag of another element */
  XC_BAD_CHAR = 6,          /* a character XML does not allow */
  XC_CDATA_CLOSE = 8,       /* "]]>" in content */
  XC_COMMENT_CHAR = 9,      /* such a character in a comment */
  XC_COMMENT_DASHES = 10,   /* "--" inside a comment */
  XC_PI_CHAR = 11,          /* such a character in an instruction */
  XC_PI_XML = 12,           /* an instruction named xml */
  XC_HEX_REF = 13,          /* a bad digit of &#x...; */
  XC_DEC_REF = 14,          /* a bad digit of &#...; */
  XC_REF_VALUE = 16,        /* a reference to no XML character */
  XC_REF_NAME = 17,         /* a bad character in a reference or no ";" */
  XC_END_DECLARATION = 101, /* the item ends in the XML declaration */
  XC_END_NO_ROOT = 102,     /* the item ends before the root element */
  XC_END_ROOT_NAME = 113,   /* ... in the root element's name */
  XC_END_NAME = 114,        /* ... in an element's name */
  XC_END_IN_ROOT = 115,     /* ... before the root element is closed */
  XC_END_COMMENT = 118,     /* ... in a comment */
  XC_END_CDATA = 119,       /* ... in a CDATA section */
  XC_END_REF = 120,         /* ... in a reference */
  XC_ROOT_NAME = 124,       /* the root element's name starts badly */
  XC_NAME_CHAR = 126,       /* a bad character in an element name */
  XC_ATTR_EQUAL = 127,      /* no "=" after an attribute name */
  XC_ATTR_QUOTE = 128,      /* a value not in quotes */
  XC_ATTR_START = 130,      /* an attribute name starts badly */
  XC_ATTR_CHAR = 131,       /* a bad character in or after the name */
  XC_EMPTY_END = 132,       /* "/" not followed by ">" in a tag */
  XC_END_TAG_START = 133,   /* an end tag's name starts badly */
  XC_END_TAG_END = 134,     /* an end tag not closed after its name */
  XC_ELEMENT_NAME = 135,    /* an element's name starts badly */
  XC_CONTENT_MARKUP = 136,  /* "<!" of no comment or CDATA section */
  XC_COMMENT_START = 137,   /* "<!-" not followed by "-" */
  XC_PI_START = 138,        /* an instruction's target starts badly */
  XC_PI_NAME = 139,         /* a bad character in the target */
  XC_PI_END = 140,          /* an instruction without "?>" */
  XC_REF_START = 141,       /* "&" followed by no name or "#" */
  XC_NO_VERSION = 142,      /* the declaration has no version */
  XC_SECOND_ROOT = 160,     /* an element after the root element */
  XC_NOT_UTF8 = 297,        /* bytes that are no UTF-8 in a document
                               declared UTF-8 */
  XC_UNDEFINED_ENTITY = 298, /* a reference to an entity not defined */
  XC_TOO_DEEP = 299         /* elements nested past the path's room */
};

/* The codes of the three parts of the XML declaration, in their order:
 * missing "=", value not quoted, bad value, bad character after it, and
 * a part where this one should stand. */
typedef struct {
  const char *lower, *upper, *event;
  int equal, quote, value, after, misplaced;
} decl_part_codes;

static const decl_part_codes DECL_PARTS[3] = {
    {"version", "VERSION", "VERSION-INFORMATION", 143, 144, 145, 146, 142},
    {"encoding", "ENCODING", "ENCODING-DECLARATION", 148, 149, 150, 151, 147},
    {"standalone", "STANDALONE", "STANDALONE-DECLARATION", 153, 154, 155, 157,
     152}};
/* A part or text after the declaration's last part. */
#define XC_DECL_END 158

typedef struct {
  const char *s; /* the document */
  int n;
  int file;
  char *event, *text, *path;
  parse_memo memo;
  int fault; /* where the last EXCEPTION stands: the end of its text */
} xml_state;

static int is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/* A character XML allows in a document (bytes from 0x80 on are taken as
 * parts of characters of the document's encoding). */
static int is_xml_char(char c) {
  unsigned char u = (unsigned char)c;
  return u >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

static int is_name_start(char c) {
  unsigned char u = (unsigned char)c;
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
         u == ':' || u >= 0x80;
}

static int is_name_char(char c) {
  return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/* 0 when s[a, b) is a name; 1 when it is empty or starts badly; 2 when a
 * later character is no name character. */
static int name_fault(const char *s, int a, int b) {
  if (b <= a || !is_name_start(s[a]))
    return 1;
  for (int i = a + 1; i < b; ++i)
    if (!is_name_char(s[i]))
      return 2;
  return 0;
}

/* Replaces an event or text: the old value cleared, the new one bounded. */
static void put_text(char *dst, const char *src, int n) {
  memset(dst, 0, strlen(dst));
  if (n < 0)
    n = 0;
  if (n > TEXT_SIZE)
    n = TEXT_SIZE;
  memcpy(dst, src, (size_t)n);
  dst[n] = '\0';
}

static void set_event(xml_state *x, const char *event, const char *text,
                      int n) {
  put_text(x->event, event, (int)strlen(event));
  put_text(x->text, text, n);
}

static int event_is(const xml_state *x, const char *event) {
  return strcmp(x->event, event) == 0;
}

/* The five entity references, in lower or upper case, and their
 * characters. */
static const struct {
  const char *ref;
  char c;
} ENTITIES[] = {{"&amp;", '&'},  {"&AMP;", '&'}, {"&apos;", '\''},
                {"&APOS;", '\''}, {"&gt;", '>'},  {"&GT;", '>'},
                {"&lt;", '<'},   {"&LT;", '<'},  {"&quot;", '"'},
                {"&QUOT;", '"'}};
#define ENTITY_COUNT ((int)(sizeof ENTITIES / sizeof ENTITIES[0]))

/* Text with the five entity references (lower or upper case) replaced. */
static void set_event_entities(xml_state *x, const char *event,
                               const char *text, int n) {
  char out[TEXT_SIZE + 1];
  int k = 0;
  for (int i = 0; i < n && k < TEXT_SIZE;) {
    int done = 0;
    if (text[i] == '&') {
      for (int r = 0; r < ENTITY_COUNT && !done; ++r) {
        int rl = (int)strlen(ENTITIES[r].ref);
        if (i + rl <= n && memcmp(text + i, ENTITIES[r].ref, (size_t)rl) == 0) {
          out[k++] = ENTITIES[r].c;
          i += rl;
          done = 1;
        }
      }
    }
    if (!done)
      out[k++] = text[i++];
  }
  set_event(x, event, out, k);
}

/* Offset of the first occurrence of a string at or after p, or -1. */
static int find(const xml_state *x, int p, const char *what) {
  if (p >= x->n)
    return -1;
  const char *hit = qmcob_strstr(x->s + p, x->n - p, what, (int)strlen(what));
  return hit ? (int)(hit - x->s) : -1;
}

static int find_char(const xml_state *x, int p, char c) {
  for (int i = p; i < x->n; ++i)
    if (x->s[i] == c)
      return i;
  return -1;
}

static int starts(const xml_state *x, int p, const char *what) {
  int l = (int)strlen(what);
  return p >= 0 && p + l <= x->n && memcmp(x->s + p, what, (size_t)l) == 0;
}

static int skip_space(const xml_state *x, int p) {
  while (p < x->n && is_space(x->s[p]))
    ++p;
  return p;
}

/* EXCEPTION with the text from the call's start to the error point; the
 * result is the code. */
static int32_t exception_at(xml_state *x, int start, int end, int code) {
  if (end < start)
    end = start;
  if (end > x->n)
    end = x->n;
  set_event(x, "EXCEPTION", x->s + start, end - start);
  x->fault = end;
  return code;
}

/* EXCEPTION with the n bytes at text, a place in the item, as its text. */
static int32_t exception_text(xml_state *x, const char *text, int n,
                              int code) {
  set_event(x, "EXCEPTION", text, n);
  x->fault = (int)(text - x->s) + n;
  return code;
}

/* The reference that begins with the "&" at i, in text that ends at `to`:
 * 0 when it is one the parser knows, else the code; *end is where it ends
 * or where the fault stands. */
static int check_reference(const xml_state *x, int i, int to, int *end) {
  const char *s = x->s;
  int cut = to >= x->n ? XC_END_REF : XC_REF_NAME;
  int j = i + 1;
  *end = j;
  if (j >= to)
    return to >= x->n ? XC_END_REF : XC_REF_START;
  if (s[j] == '#') {
    int hex = j + 1 < to && s[j + 1] == 'x';
    int code = hex ? XC_HEX_REF : XC_DEC_REF;
    int k = j + 1 + hex;
    long value = 0;
    int digits = 0;
    for (; k < to && s[k] != ';'; ++k, ++digits) {
      char c = s[k];
      int d = c >= '0' && c <= '9'               ? c - '0'
              : hex && c >= 'a' && c <= 'f'      ? c - 'a' + 10
              : hex && c >= 'A' && c <= 'F'      ? c - 'A' + 10
                                                 : -1;
      *end = k;
      if (d < 0)
        return code;
      if (value <= 0x10FFFF)
        value = value * (hex ? 16 : 10) + d;
    }
    *end = k;
    if (k >= to)
      return to >= x->n ? XC_END_REF : code;
    if (digits == 0)
      return code;
    int legal = value == 0x9 || value == 0xA || value == 0xD ||
                (value >= 0x20 && value <= 0xD7FF) ||
                (value >= 0xE000 && value <= 0xFFFD) ||
                (value >= 0x10000 && value <= 0x10FFFF);
    *end = k + 1;
    return legal ? 0 : XC_REF_VALUE;
  }
  if (!is_name_start(s[j]))
    return XC_REF_START;
  int k = j;
  while (k < to && s[k] != ';') {
    if (!is_name_char(s[k])) {
      *end = k;
      return XC_REF_NAME;
    }
    ++k;
  }
  *end = k;
  if (k >= to)
    return cut;
  *end = k + 1;
  for (int r = 0; r < ENTITY_COUNT; ++r) {
    int rl = (int)strlen(ENTITIES[r].ref);
    if (k + 1 - i == rl && memcmp(s + i, ENTITIES[r].ref, (size_t)rl) == 0)
      return 0;
  }
  return XC_UNDEFINED_ENTITY;
}

/* Character data s[from, to) of content or of an attribute value: its
 * references, characters, and in content "]]>". 0, or the code with *at
 * where the fault stands. */
static int check_text(const xml_state *x, int from, int to, int value,
                      int *at) {
  const char *s = x->s;
  for (int i = from; i < to; ++i) {
    char c = s[i];
    *at = i + 1;
    if (c == '&') {
      int e, code = check_reference(x, i, to, &e);
      if (code) {
        *at = e + 1;
        return code;
      }
      i = e - 1;
    } else if (!is_xml_char(c)) {
      return XC_BAD_CHAR;
    } else if (value && c == '<') {
      return XC_LT_IN_VALUE;
    } else if (!value && c == ']' && i + 2 < to && s[i + 1] == ']' &&
               s[i + 2] == '>') {
      *at = i + 3;
      return XC_CDATA_CLOSE;
    }
  }
  return 0;
}

/* The first character of s[from, to) XML does not allow, or -1. */
static int bad_char_in(const xml_state *x, int from, int to) {
  for (int i = from; i < to; ++i)
    if (!is_xml_char(x->s[i]))
      return i;
  return -1;
}

/* Pushes an element name on the path; 0 for a second root element, -1
 * when the path would pass PATH_LIMIT. */
static int push_path(xml_state *x, const char *name, int n) {
  size_t used = strlen(x->path);
  if (used == 1 && x->path[0] == '/')
    return 0;
  if (used + (size_t)n + 1 > PATH_LIMIT)
    return -1;
  x->path[used] = '/';
  memcpy(x->path + used + 1, name, (size_t)n);
  x->path[used + 1 + n] = '\0';
  return 1;
}

/* Pops an element name; 0 when it does not close the innermost element. */
static int pop_path(xml_state *x, const char *name, int n) {
  size_t used = strlen(x->path);
  if (used == 0)
    return 1;
  char *last = strrchr(x->path, '/');
  if ((int)strlen(last + 1) != n || memcmp(last + 1, name, (size_t)n) != 0)
    return 0;
  if (last == x->path) {
    x->path[1] = '\0';
    memset(x->path + 1, 0, used - 1);
  } else {
    memset(last, 0, strlen(last));
  }
  return 1;
}

static int path_closed(const xml_state *x) { return strcmp(x->path, "/") == 0; }

/* Before the root element or after it. */
static int outside_root(const xml_state *x) {
  return x->path[0] == '\0' || path_closed(x);
}

/* The quoted value that follows "=" and optional white space from p:
 * *vstart and *vend (its closing quote). 0, or the code of a value not in
 * quotes; -1 when the item ends first. */
static int quoted_value(const xml_state *x, int p, int *vstart, int *vend,
                        int quote_code) {
  int q = skip_space(x, p);
  if (q >= x->n)
    return -1;
  char open = x->s[q];
  if (open != '"' && open != '\'')
    return quote_code;
  int e = find_char(x, q + 1, open);
  if (e < 0)
    return -1;
  *vstart = q + 1;
  *vend = e;
  return 0;
}

static int valid_decl_value(int part, const char *v, int n) {
  if (part == 0) { /* 1.digits */
    if (n < 3 || v[0] != '1' || v[1] != '.')
      return 0;
    for (int i = 2; i < n; ++i)
      if (v[i] < '0' || v[i] > '9')
        return 0;
    return 1;
  }
  if (part == 1) { /* a letter, then letters, digits, ".", "_", "-" */
    if (n < 1 || !((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z')))
      return 0;
    for (int i = 1; i < n; ++i)
      if (!(is_name_char(v[i]) && v[i] != ':' && (unsigned char)v[i] < 0x80))
        return 0;
    return 1;
  }
  return (n == 3 && memcmp(v, "yes", 3) == 0) ||
         (n == 2 && memcmp(v, "no", 2) == 0);
}

/* The first byte of s[from, n) that is no part of a well-formed UTF-8
 * character, or -1. */
static int first_not_utf8(const char *s, int from, int n) {
  const unsigned char *u = (const unsigned char *)s;
  for (int i = from; i < n;) {
    if (u[i] < 0x80) {
      ++i;
      continue;
    }
    int len = _qmcob_utf8_char(u + i, n - i);
    if (len == 0)
      return i;
    i += len;
  }
  return -1;
}

/* The memo of an item declared UTF-8: its first byte that is not UTF-8
 * plus 1, or -1. */
static int32_t utf8_memo(const xml_state *x) {
  int bad = first_not_utf8(x->s, 0, x->n);
  return bad < 0 ? -1 : bad + 1;
}

/* After the ENCODING-DECLARATION of value v: a document declared UTF-8 is
 * checked to be UTF-8 (each record again, for a file's record). */
static void note_encoding(xml_state *x, const char *v, int n) {
  static const char utf8[] = "utf-8";
  int is_utf8 = n == 5;
  for (int i = 0; is_utf8 && i < n; ++i)
    is_utf8 = (v[i] | 0x20) == utf8[i];
  x->memo.not_utf8 = is_utf8 ? utf8_memo(x) : 0;
}

/* A part of the XML declaration whose key stands at p: its event, and the
 * position of the next part or after "?>". */
static int32_t declaration(xml_state *x, int start, int p, int part,
                           int *next) {
  const decl_part_codes *c = &DECL_PARTS[part];
  int eq = skip_space(x, p + (int)strlen(c->lower));
  if (eq >= x->n)
    return exception_at(x, start, x->n, XC_END_DECLARATION);
  if (x->s[eq] != '=')
    return exception_at(x, start, eq + 1, c->equal);
  int vs = 0, ve = 0;
  int r = quoted_value(x, eq + 1, &vs, &ve, c->quote);
  if (r < 0)
    return exception_at(x, start, x->n, XC_END_DECLARATION);
  if (r > 0)
    return exception_at(x, start, eq + 2, r);
  if (!valid_decl_value(part, x->s + vs, ve - vs))
    return exception_at(x, start, ve + 1, c->value);
  int q = skip_space(x, ve + 1);
  if (q >= x->n)
    return exception_at(x, start, x->n, XC_END_DECLARATION);
  if (starts(x, q, "?>")) {
    *next = q + 2;
  } else if (q == ve + 1 || x->s[q] == '?') {
    return exception_at(x, start, q + 1, x->s[q] == '?' ? XC_DECL_END : c->after);
  } else {
    *next = q;
  }
  set_event(x, c->event, x->s + vs, ve - vs);
  if (part == 1)
    note_encoding(x, x->s + vs, ve - vs);
  return 0;
}

/* The part of the declaration at p after the part of index `done`. */
static int32_t declaration_part(xml_state *x, int start, int p, int done,
                                int *next) {
  for (int part = done + 1; part < 3; ++part) {
    const decl_part_codes *c = &DECL_PARTS[part];
    if (starts(x, p, c->lower) || starts(x, p, c->upper))
      return declaration(x, start, p, part, next);
  }
  return exception_at(x, start, p + 1,
                      done + 1 < 3 ? DECL_PARTS[done + 1].misplaced
                                   : XC_DECL_END);
}

/* The attribute names of one start tag, by their places in the item: an
 * open-addressing table that doubles as it fills. */
typedef struct {
  int32_t at, len; /* at: the name's offset plus 1; 0 for a free slot */
} name_ref;
typedef struct {
  name_ref *slot;
  unsigned mask;
  int count;
  name_ref local[32];
} name_set;

static unsigned name_hash(const char *name, int n) {
  unsigned h = 2166136261u;
  for (int i = 0; i < n; ++i)
    h = (h ^ (unsigned char)name[i]) * 16777619u;
  return h;
}

/* The free slot for s[a, a + n), or the slot of the same name. */
static name_ref *name_slot(const name_set *set, const char *s, int a, int n) {
  for (unsigned h = name_hash(s + a, n) & set->mask;; h = (h + 1) & set->mask) {
    name_ref *r = &set->slot[h];
    if (!r->at ||
        (r->len == n && memcmp(s + r->at - 1, s + a, (size_t)n) == 0))
      return r;
  }
}

/* 1 when the set holds the name s[a, a + n) already; else adds it. */
static int name_seen(name_set *set, const char *s, int a, int n) {
  if (2u * ((unsigned)set->count + 1) > set->mask + 1) {
    name_set grown = *set;
    grown.mask = set->mask * 2 + 1;
    grown.slot = calloc((size_t)grown.mask + 1, sizeof(name_ref));
    QM_ASSERT(grown.slot != NULL, "Out of memory");
    for (unsigned i = 0; i <= set->mask; ++i)
      if (set->slot[i].at)
        *name_slot(&grown, s, set->slot[i].at - 1, set->slot[i].len) =
            set->slot[i];
    if (set->slot != set->local)
      free(set->slot);
    set->slot = grown.slot;
    set->mask = grown.mask;
  }
  name_ref *r = name_slot(set, s, a, n);
  if (r->at)
    return 1;
  r->at = a + 1;
  r->len = n;
  ++set->count;
  return 0;
}

/* The attributes of the start tag whose name ends at i, walked as the
 * events will take them and as far as they are well formed: the place of
 * the first one whose name an earlier one has, or -1. One walk per tag of
 * two attributes or more, so that the events of a tag of many attributes
 * take time in proportion. */
static int first_repeated_attribute(const xml_state *x, int i) {
  const char *s = x->s;
  name_set set = {NULL, 31, 0, {{0, 0}}};
  set.slot = set.local;
  int found = -1;
  for (;;) {
    int ns = skip_space(x, i);
    if (ns == i || ns >= x->n || !is_name_start(s[ns]))
      break;
    int e = ns;
    while (e < x->n && is_name_char(s[e]))
      ++e;
    int eq = skip_space(x, e);
    if (eq >= x->n || s[eq] != '=')
      break;
    if (name_seen(&set, s, ns, e - ns)) {
      found = ns;
      break;
    }
    int vs, ve;
    if (quoted_value(x, eq + 1, &vs, &ve, 1) != 0)
      break;
    i = ve + 1;
  }
  if (set.slot != set.local)
    free(set.slot);
  return found;
}

/* One position inside a start tag, after its name: an attribute, its
 * value, or the tag's end. */
static int32_t in_start_tag(xml_state *x, int start, int p, int *next) {
  const char *s = x->s;
  for (;;) {
    if (p >= x->n) {
      if (x->file) {
        *next = x->n;
        return 0;
      }
      return exception_at(x, start, x->n, XC_END_IN_ROOT);
    }
    char c = s[p];
    if (is_space(c)) {
      ++p;
      continue;
    }
    if (c == '>') {
      *next = p + 1;
      return -1; /* content follows: the caller goes on from there */
    }
    if (c == '/') {
      if (p + 1 >= x->n || s[p + 1] != '>')
        return exception_at(x, start, p + 1, XC_EMPTY_END);
      int lt = p;
      while (lt > 0 && s[lt] != '<')
        --lt;
      int e = lt + 1;
      while (e < p && !is_space(s[e]) && s[e] != '/')
        ++e;
      if (!pop_path(x, s + lt + 1, e - lt - 1))
        return exception_text(x, s + lt + 1, e - lt - 1, XC_TAG_MISMATCH);
      set_event(x, "END-OF-ELEMENT", s + lt + 1, e - lt - 1);
      *next = p + 2;
      return 0;
    }
    if (c == '=' && event_is(x, "ATTRIBUTE-NAME")) {
      int vs = 0, ve = 0;
      int r = quoted_value(x, p + 1, &vs, &ve, XC_ATTR_QUOTE);
      if (r < 0) {
        if (x->file) {
          *next = x->n;
          return 0;
        }
        return exception_at(x, start, x->n, XC_END_IN_ROOT);
      }
      if (r > 0)
        return exception_at(x, start, skip_space(x, p + 1) + 1, r);
      int at, code = check_text(x, vs, ve, 1, &at);
      if (code)
        return exception_at(x, start, at, code);
      set_event_entities(x, "ATTRIBUTE-CHARACTERS", s + vs, ve - vs);
      /* White space after a value leads to the next attribute or the end
       * of the tag. */
      int np = skip_space(x, ve + 1);
      if (np < x->n && s[np] == '>')
        ++np;
      *next = np;
      return 0;
    }
    /* An attribute name, after white space. */
    if (p > 0 && !is_space(s[p - 1]))
      return exception_at(x, start, p + 1, XC_ATTR_CHAR);
    if (!is_name_start(c))
      return exception_at(x, start, p + 1, XC_ATTR_START);
    int e = p;
    while (e < x->n && is_name_char(s[e]))
      ++e;
    int eq = skip_space(x, e);
    if (eq >= x->n) {
      if (x->file) {
        *next = x->n;
        return 0;
      }
      return exception_at(x, start, x->n, XC_END_IN_ROOT);
    }
    if (s[eq] != '=')
      return exception_at(x, start, eq + 1,
                          eq == e ? XC_ATTR_CHAR : XC_ATTR_EQUAL);
    if (++x->memo.names == 2)
      x->memo.repeated = first_repeated_attribute(x, x->memo.attrs - 1) + 1;
    if (x->memo.repeated == p + 1)
      return exception_at(x, start, e, XC_DUP_ATTRIBUTE);
    set_event(x, "ATTRIBUTE-NAME", s + p, eq - p);
    *next = eq;
    return 0;
  }
}

/* Markup that begins with "<" at p. */
static int32_t markup(xml_state *x, int start, int p, int *next) {
  const char *s = x->s;
  int outside = outside_root(x);
  char c1 = p + 1 < x->n ? s[p + 1] : '\0';
  if (c1 == '?') {
    int e = p + 2;
    while (e < x->n && !is_space(s[e]) && !starts(x, e, "?>"))
      ++e;
    int xml = e - p - 2 == 3 && (s[p + 2] | 0x20) == 'x' &&
              (s[p + 3] | 0x20) == 'm' && (s[p + 4] | 0x20) == 'l';
    if (xml && p == 0 && x->path[0] == '\0' &&
        event_is(x, "START-OF-DOCUMENT") &&
        (starts(x, 2, "xml") || starts(x, 2, "XML") || starts(x, 2, "Xml"))) {
      if (e >= x->n)
        return exception_at(x, start, x->n, XC_END_DECLARATION);
      int q = skip_space(x, e);
      if (q == e || !(starts(x, q, "version") || starts(x, q, "VERSION")))
        return exception_at(x, start, q + 1, XC_NO_VERSION);
      return declaration(x, start, q, 0, next);
    }
    if (e >= x->n)
      return exception_at(x, start, x->n, XC_PI_END);
    int fault = name_fault(s, p + 2, e);
    if (fault)
      return exception_at(x, start, e, fault == 1 ? XC_PI_START : XC_PI_NAME);
    if (xml)
      return exception_at(x, start, e, XC_PI_XML);
    set_event(x, "PROCESSING-INSTRUCTION-TARGET", s + p + 2, e - p - 2);
    *next = is_space(s[e]) ? e + 1 : e;
    return 0;
  }
  if (c1 == '!') {
    if (starts(x, p, "<!--")) {
      int e = find(x, p + 4, "-->");
      if (e < 0)
        return exception_at(x, start, x->n, XC_END_COMMENT);
      int dashes = find(x, p + 4, "--");
      if (dashes >= 0 && dashes < e)
        return exception_at(x, start, dashes + 2, XC_COMMENT_DASHES);
      if (e > p + 4 && s[e - 1] == '-')
        return exception_at(x, start, e + 1, XC_COMMENT_DASHES);
      int bad = bad_char_in(x, p + 4, e);
      if (bad >= 0)
        return exception_at(x, start, bad + 1, XC_COMMENT_CHAR);
      set_event(x, "COMMENT", s + p + 4, e - p - 4);
      *next = e + 3;
      return 0;
    }
    if (outside)
      return exception_at(x, start, p + 2, XC_OUTSIDE_MARKUP);
    if (starts(x, p, "<![CDATA[")) {
      set_event(x, "START-OF-CDATA-SECTION", s + p, 9);
      *next = p + 9;
      return 0;
    }
    return exception_at(x, start, p + 3,
                        starts(x, p, "<!-") ? XC_COMMENT_START
                                            : XC_CONTENT_MARKUP);
  }
  if (c1 == '/') {
    if (outside)
      return exception_at(x, start, p + 2, XC_OUTSIDE_MARKUP);
    int e = find_char(x, p + 2, '>');
    if (e < 0)
      return exception_at(x, start, x->n, XC_END_IN_ROOT);
    if (event_is(x, "END-OF-INPUT")) {
      set_event(x, "CONTENT-CHARACTERS", "", 0);
      *next = p;
      return 0;
    }
    int ne = e;
    while (ne > p + 2 && is_space(s[ne - 1]))
      --ne;
    int fault = name_fault(s, p + 2, ne);
    if (fault)
      return exception_at(x, start, e + 1,
                          fault == 1 ? XC_END_TAG_START : XC_END_TAG_END);
    if (!pop_path(x, s + p + 2, ne - p - 2))
      return exception_text(x, s + p + 2, ne - p - 2, XC_TAG_MISMATCH);
    set_event(x, "END-OF-ELEMENT", s + p + 2, ne - p - 2);
    *next = e + 1;
    return 0;
  }
  /* A start tag: the name ends at white space, ">" or "/>". */
  int root = x->path[0] == '\0';
  int e = p + 1;
  while (e < x->n && !is_space(s[e]) && s[e] != '>' &&
         !(s[e] == '/' && e + 1 < x->n && s[e + 1] == '>'))
    ++e;
  if (e >= x->n)
    return exception_at(x, start, x->n, root ? XC_END_ROOT_NAME : XC_END_NAME);
  int fault = name_fault(s, p + 1, e);
  if (fault)
    return exception_at(x, start, e,
                        fault == 2 ? XC_NAME_CHAR
                        : root     ? XC_ROOT_NAME
                                   : XC_ELEMENT_NAME);
  int pushed = push_path(x, s + p + 1, e - p - 1);
  if (pushed <= 0)
    return exception_text(x, s + p + 1, e - p - 1,
                          pushed < 0 ? XC_TOO_DEEP : XC_SECOND_ROOT);
  set_event(x, "START-OF-ELEMENT", s + p + 1, e - p - 1);
  x->memo.attrs = e + 1;
  x->memo.names = x->memo.repeated = 0;
  *next = s[e] == '/' ? e : e + 1;
  return 0;
}

/* One event from position p; sets *next. Returns the XML-CODE. */
static int32_t parse_event(xml_state *x, int p, int *next) {
  const int start = p;
  for (;;) {
    if (p >= x->n) {
      if (path_closed(x)) {
        set_event(x, "END-OF-DOCUMENT", "", 0);
        *next = p;
      } else if (x->path[0] == '\0' && !x->file) {
        return exception_at(x, start, x->n, XC_END_NO_ROOT);
      } else if (x->file) {
        set_event(x, "END-OF-INPUT", "", 0);
        *next = 0;
      } else {
        return exception_at(x, start, x->n, XC_END_IN_ROOT);
      }
      return 0;
    }
    const char *s = x->s;
    char c = s[p];
    int after_tag = p > 0 && s[p - 1] == '>';
    if (event_is(x, "PROCESSING-INSTRUCTION-TARGET")) {
      int e = find(x, p, "?>");
      if (e < 0)
        return exception_at(x, start, x->n, XC_PI_END);
      int bad = bad_char_in(x, p, e);
      if (bad >= 0)
        return exception_at(x, start, bad + 1, XC_PI_CHAR);
      set_event(x, "PROCESSING-INSTRUCTION-DATA", s + p, e - p);
      *next = e + 2;
      return 0;
    }
    if (starts(x, p, "]]>") && (event_is(x, "START-OF-CDATA-SECTION") ||
                                event_is(x, "CONTENT-CHARACTERS"))) {
      set_event(x, "END-OF-CDATA-SECTION", "]]>", 3);
      *next = p + 3;
      return 0;
    }
    if (event_is(x, "START-OF-CDATA-SECTION")) {
      int e = find(x, p, "]]>");
      if (e < 0)
        return exception_at(x, start, x->n, XC_END_CDATA);
      int bad = bad_char_in(x, p, e);
      if (bad >= 0)
        return exception_at(x, start, bad + 1, XC_BAD_CHAR);
      set_event_entities(x, "CONTENT-CHARACTERS", s + p, e - p);
      *next = e;
      return 0;
    }
    if (!after_tag &&
        (event_is(x, "START-OF-ELEMENT") || event_is(x, "ATTRIBUTE-NAME") ||
         event_is(x, "ATTRIBUTE-CHARACTERS"))) {
      int32_t r = in_start_tag(x, start, p, next);
      if (r >= 0)
        return r;
      p = *next; /* the tag ended: its content follows */
      continue;
    }
    if (c == '<')
      return markup(x, start, p, next);
    if (!after_tag && (event_is(x, "VERSION-INFORMATION") ||
                       event_is(x, "ENCODING-DECLARATION") ||
                       event_is(x, "STANDALONE-DECLARATION")))
      return declaration_part(x, start, p,
                              event_is(x, "VERSION-INFORMATION")    ? 0
                              : event_is(x, "ENCODING-DECLARATION") ? 1
                                                                    : 2,
                              next);
    if (outside_root(x) &&
        !(x->file && event_is(x, "END-OF-INPUT"))) {
      if (is_space(c)) {
        ++p;
        continue;
      }
      return exception_at(x, start, p + 1,
                          is_xml_char(c) ? XC_OUTSIDE_CHAR : XC_BAD_CHAR);
    }
    if (after_tag) {
      int e = find_char(x, p, '<');
      int to = e < 0 ? x->n : e;
      int at, code = check_text(x, p, to, 0, &at);
      if (code)
        return exception_at(x, start, at, code);
      if (e < 0) {
        set_event(x, "CONTENT-CHARACTERS", s + p, x->n - p);
        *next = x->n;
      } else {
        set_event_entities(x, "CONTENT-CHARACTERS", s + p, e - p);
        *next = e;
      }
      return 0;
    }
    if (x->file && event_is(x, "END-OF-INPUT")) {
      int last = x->n - 1;
      while (last > p && s[last] == ' ')
        --last;
      set_event_entities(x, "CONTENT-CHARACTERS", s + p, last - p);
      *next = last;
      return 0;
    }
    if (x->file && event_is(x, "CONTENT-CHARACTERS")) {
      *next = x->n;
      return 0;
    }
    /* No rule gives an event here: the document is malformed. */
    return exception_at(x, start, p + 1, XC_BAD_CHAR);
  }
}

QMCOB_EXPORT void qmcob_xml_parse_init_v2(char *event, char *text,
                                          int32_t *parse_len, char *elemBuf) {
  memset(event, 0, strlen(event));
  memset(text, 0, strlen(text));
  memset(elemBuf, 0, strlen(elemBuf));
  memset(elemBuf + QMCOB_XML_PATH_BUFFER, 0, sizeof(parse_memo));
  *parse_len = 0;
}

/* The event of one call from position p, as qmcob_xml_parse_v2 delivers it. */
static int32_t next_event(xml_state *x, int p, int32_t *parse_len) {
  int next = p;
  /* The first call on a further record of a file's document: the record
   * is checked as the first was. */
  if (x->file && p == 0 && x->memo.not_utf8 && event_is(x, "END-OF-INPUT")) {
    x->memo.not_utf8 = utf8_memo(x);
    x->memo.names = 2; /* a tag cut by the record is not walked */
    x->memo.repeated = 0;
  }
  /* Blanks before the root element and after it. */
  if (p < x->n && (p == 0 || path_closed(x) || x->path[0] == '\0'))
    p = skip_space(x, p);
  int32_t rc = parse_event(x, p, &next);
  if (rc == 0 && next > x->n)
    rc = exception_at(x, 0, x->n, XC_END_IN_ROOT);
  /* Bytes that are no UTF-8 within what this call took, or before its
   * fault (the last character of the exception's text, or the end of the
   * item), are the first fault. */
  if (x->memo.not_utf8 > 0) {
    int bad = x->memo.not_utf8 - 1;
    int reach = rc ? (x->fault < x->n ? x->fault - 1 : x->n)
                   : (next < p ? x->n : next);
    if (bad >= p && bad < reach)
      rc = exception_at(x, p, bad + 1, XC_NOT_UTF8);
  }
  if (rc != 0) {
    *parse_len = -rc;
    return rc;
  }
  if (next == x->n && x->file == 1) {
    if (path_closed(x)) {
      set_event(x, "END-OF-DOCUMENT", "", 0);
    } else {
      set_event(x, "END-OF-INPUT", "", 0);
      next = 0;
    }
  }
  *parse_len = next;
  return 0;
}

/* Delivers the next event; the result is the value for XML-CODE. After an
 * EXCEPTION the position holds its code, negated, so that the call which
 * ends the parse gives the same code. */
QMCOB_EXPORT int32_t qmcob_xml_parse_v2(qmcob_operand *src, int file,
                                        char *event, char *text,
                                        int32_t *parse_len,
                                        int32_t *result_value, char *elemBuf) {
  if (strncmp(event, "END-OF-DOCUMENT", 15) == 0)
    *result_value = 0;
  else if (strncmp(event, "EXCEPTION", 9) == 0)
    *result_value = -1;
  if (*parse_len < 0) {
    *result_value = -1;
    return -*parse_len;
  }
  xml_state x = {(const char *)src->data.ptr,
                 src->str_len < 0 ? 0 : src->str_len,
                 file,
                 event,
                 text,
                 elemBuf,
                 {0, 0, 0, 0},
                 0};
  if (*parse_len == 0 && event[0] == '\0') {
    set_event(&x, "START-OF-DOCUMENT", "", 0);
    return 0;
  }
  char *memo = elemBuf + QMCOB_XML_PATH_BUFFER;
  memcpy(&x.memo, memo, sizeof x.memo);
  int32_t rc = next_event(&x, *parse_len, parse_len);
  memcpy(memo, &x.memo, sizeof x.memo);
  return rc;
}

/* Current length of XML-TEXT. */
QMCOB_EXPORT int32_t qmcob_xml_text_len(qmcob_operand *op) {
  const char *s = (const char *)op->data.ptr;
  if (op->str_len > 0)
    return (int32_t)strnlen(s, (size_t)op->str_len);
  return (int32_t)strlen(s);
}
