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

/* The element-path buffer generated code provides, with its NUL: the path
 * of open elements ("/" and the name of each) holds at most PATH_LIMIT
 * bytes, which bounds the nesting depth the parser follows. */
#define PATH_BUFFER 32767
#define PATH_LIMIT (PATH_BUFFER - 1)
/* XML-CODE of a start tag nested past that depth: the parse cannot go on. */
#define XML_CODE_TOO_DEEP 299

typedef struct {
  const char *s; /* the document */
  int n;
  int file;
  char *event, *text, *path;
} xml_state;

static int is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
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

/* Text with the five entity references (lower or upper case) replaced. */
static void set_event_entities(xml_state *x, const char *event,
                               const char *text, int n) {
  static const struct {
    const char *ref;
    char c;
  } refs[] = {{"&amp;", '&'}, {"&AMP;", '&'}, {"&apos;", '\''},
              {"&APOS;", '\''}, {"&gt;", '>'}, {"&GT;", '>'},
              {"&lt;", '<'},  {"&LT;", '<'}, {"&quot;", '"'},
              {"&QUOT;", '"'}};
  char out[TEXT_SIZE + 1];
  int k = 0;
  for (int i = 0; i < n && k < TEXT_SIZE;) {
    int done = 0;
    if (text[i] == '&') {
      for (size_t r = 0; r < sizeof refs / sizeof refs[0] && !done; ++r) {
        int rl = (int)strlen(refs[r].ref);
        if (i + rl <= n && memcmp(text + i, refs[r].ref, (size_t)rl) == 0) {
          out[k++] = refs[r].c;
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
  return p + l <= x->n && memcmp(x->s + p, what, (size_t)l) == 0;
}

/* EXCEPTION with the text from the call's start to the error point. */
static int32_t exception_at(xml_state *x, int start, int end) {
  if (end < start)
    end = start;
  if (end > x->n)
    end = x->n;
  set_event(x, "EXCEPTION", x->s + start, end - start);
  return -1;
}

static int32_t exception_text(xml_state *x, const char *text, int n) {
  set_event(x, "EXCEPTION", text, n);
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

/* Quoted value after "name=" at p: start and end (closing quote) offsets. */
static int quoted_value(const xml_state *x, int eq, int *vstart, int *vend) {
  if (eq + 1 >= x->n || (x->s[eq + 1] != '"' && x->s[eq + 1] != '\''))
    return 0;
  *vstart = eq + 2;
  for (int i = *vstart; i < x->n; ++i)
    if (x->s[i] == '"' || x->s[i] == '\'') {
      *vend = i;
      return 1;
    }
  return 0;
}

/* Position after a declaration value closed at q; -2 for an exception, -1
 * when the item ends first. */
static int declaration_next(const xml_state *x, int q) {
  if (q + 1 < x->n && is_space(x->s[q + 1])) {
    for (int i = q + 2; i < x->n; ++i) {
      if (is_space(x->s[i]))
        continue;
      if (x->s[i] == '?')
        return i + 1 < x->n && x->s[i + 1] == '>' ? i + 2 : -2;
      return i;
    }
    return -1;
  }
  if (q + 1 < x->n && x->s[q + 1] == '?')
    return q + 2 < x->n && x->s[q + 2] == '>' ? q + 3 : -2;
  return q + 1;
}

/* A declaration part "key=" at p (version, encoding or standalone). */
static int32_t declaration(xml_state *x, int start, int eq, const char *event,
                           int *next) {
  int vs, ve;
  if (!quoted_value(x, eq, &vs, &ve))
    return exception_at(x, start, eq + 1);
  int np = declaration_next(x, ve);
  if (np == -2)
    return exception_at(x, start, ve + 2);
  set_event(x, event, x->s + vs, ve - vs);
  *next = np == -1 ? x->n : np;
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
      } else if (x->file) {
        set_event(x, "END-OF-INPUT", "", 0);
        *next = 0;
      } else {
        strcpy(x->path, "/");
        set_event(x, "END-OF-INPUT", "", 0);
        *next = p;
      }
      return 0;
    }
    const char *s = x->s;
    char c = s[p], c1 = p + 1 < x->n ? s[p + 1] : '\0';
    if (c == '<' && c1 == '?') {
      if (starts(x, p + 2, "xml") || starts(x, p + 2, "XML") ||
          starts(x, p + 2, "Xml")) {
        int q = p + 5;
        while (q < x->n && is_space(s[q]))
          ++q;
        if (!starts(x, q, "version=") && !starts(x, q, "VERSION="))
          return exception_at(x, start, q);
        return declaration(x, start, q + 7, "VERSION-INFORMATION", next);
      }
      int e = p + 2;
      while (e < x->n && !is_space(s[e]) && !starts(x, e, "?>"))
        ++e;
      if (e >= x->n)
        return exception_at(x, start, x->n);
      set_event(x, "PROCESSING-INSTRUCTION-TARGET", s + p + 2, e - p - 2);
      *next = is_space(s[e]) ? e + 1 : e;
      return 0;
    }
    if (c == '<' && c1 == '!') {
      if (starts(x, p, "<!--")) {
        int e = find(x, p + 4, "-->");
        if (e < 0)
          return exception_at(x, start, x->n);
        set_event(x, "COMMENT", s + p + 4, e - p - 4);
        *next = e + 3;
        return 0;
      }
      if (starts(x, p, "<![CDATA[")) {
        set_event(x, "START-OF-CDATA-SECTION", s + p, 9);
        *next = p + 9;
        return 0;
      }
      return exception_at(x, start, p + 3);
    }
    if (c == '<' && c1 == '/') {
      int e = find_char(x, p + 2, '>');
      if (e < 0)
        return exception_at(x, start, x->n);
      if (strcmp(x->event, "END-OF-INPUT") == 0) {
        set_event(x, "CONTENT-CHARACTERS", "", 0);
        *next = p;
        return 0;
      }
      int ne = e;
      while (ne > p + 2 && is_space(s[ne - 1]))
        --ne;
      if (!pop_path(x, s + p + 2, ne - p - 2))
        return exception_text(x, s + p + 2, ne - p - 2);
      set_event(x, "END-OF-ELEMENT", s + p + 2, ne - p - 2);
      *next = e + 1;
      return 0;
    }
    if (c == '<') {
      /* A start tag: the name ends at white space, ">" or "/>". */
      int e = p + 1;
      while (e < x->n && !is_space(s[e]) && s[e] != '>' &&
             !(s[e] == '/' && e + 1 < x->n && s[e + 1] == '>'))
        ++e;
      if (e >= x->n)
        return exception_at(x, start, x->n);
      int pushed = push_path(x, s + p + 1, e - p - 1);
      if (pushed <= 0) {
        exception_text(x, s + p + 1, e - p - 1);
        return pushed < 0 ? XML_CODE_TOO_DEEP : -1;
      }
      set_event(x, "START-OF-ELEMENT", s + p + 1, e - p - 1);
      *next = s[e] == '/' ? e : e + 1;
      return 0;
    }
    if (c == '=') {
      int vs, ve;
      if (!quoted_value(x, p, &vs, &ve))
        return exception_at(x, start, p + 1);
      set_event_entities(x, "ATTRIBUTE-CHARACTERS", s + vs, ve - vs);
      int np = ve + 1;
      /* White space after a value leads to the next attribute or the end
       * of the tag. */
      while (np < x->n && is_space(s[np]))
        ++np;
      if (np < x->n && s[np] == '>')
        ++np;
      *next = np;
      return 0;
    }
    if (c == '/') {
      if (c1 != '>')
        return exception_at(x, start, p + 1);
      int lt = p;
      while (lt > 0 && s[lt] != '<')
        --lt;
      int e = lt + 1;
      while (e < p && !is_space(s[e]) && s[e] != '/')
        ++e;
      if (!pop_path(x, s + lt + 1, e - lt - 1))
        return exception_text(x, s + lt + 1, e - lt - 1);
      set_event(x, "END-OF-ELEMENT", s + lt + 1, e - lt - 1);
      *next = p + 2;
      return 0;
    }
    if (c == ']') {
      if (!starts(x, p, "]]>"))
        return exception_at(x, start, p + 1);
      set_event(x, "END-OF-CDATA-SECTION", "]]>", 3);
      *next = p + 3;
      return 0;
    }
    if (starts(x, p, "encoding=") || starts(x, p, "ENCODING="))
      return declaration(x, start, p + 8, "ENCODING-DECLARATION", next);
    if (starts(x, p, "standalone=") || starts(x, p, "STANDALONE="))
      return declaration(x, start, p + 10, "STANDALONE-DECLARATION", next);
    if (p > 0 && s[p - 1] == '>' &&
        strcmp(x->event, "START-OF-CDATA-SECTION") != 0) {
      int e = find_char(x, p, '<');
      if (e < 0) {
        set_event(x, "CONTENT-CHARACTERS", s + p, x->n - p);
        *next = x->n;
      } else {
        set_event_entities(x, "CONTENT-CHARACTERS", s + p, e - p);
        *next = e;
      }
      return 0;
    }
    if (strcmp(x->event, "START-OF-ELEMENT") == 0 ||
        strcmp(x->event, "ATTRIBUTE-CHARACTERS") == 0) {
      /* Inside a start tag: white space and ">" lead on. */
      if (is_space(c)) {
        ++p;
        continue;
      }
      if (c == '>') {
        ++p;
        continue;
      }
      for (int i = p; i < x->n; ++i) {
        if (s[i] == '=') {
          set_event(x, "ATTRIBUTE-NAME", s + p, i - p);
          *next = i;
          return 0;
        }
        if (s[i] == '<' && i != p) {
          set_event_entities(x, "CONTENT-CHARACTERS", s + p, i - p);
          *next = i;
          return 0;
        }
      }
      if (!x->file) {
        set_event(x, "END-OF-DOCUMENT", "", 0);
        *next = x->n;
        return 0;
      }
      *next = x->n;
      return 0;
    }
    if (strcmp(x->event, "PROCESSING-INSTRUCTION-TARGET") == 0) {
      int e = find(x, p, "?>");
      if (e < 0)
        return exception_at(x, start, x->n);
      set_event(x, "PROCESSING-INSTRUCTION-DATA", s + p, e - p);
      *next = e + 2;
      return 0;
    }
    if (strcmp(x->event, "START-OF-CDATA-SECTION") == 0) {
      int e = find_char(x, p, ']');
      if (e < 0)
        return exception_at(x, start, x->n);
      set_event_entities(x, "CONTENT-CHARACTERS", s + p, e - p);
      *next = e;
      return 0;
    }
    if (x->file && strcmp(x->event, "END-OF-INPUT") == 0) {
      int last = x->n - 1;
      while (last > p && s[last] == ' ')
        --last;
      set_event_entities(x, "CONTENT-CHARACTERS", s + p, last - p);
      *next = last;
      return 0;
    }
    if (x->file && strcmp(x->event, "CONTENT-CHARACTERS") == 0) {
      *next = x->n;
      return 0;
    }
    if (is_space(c) && (path_closed(x) || x->path[0] == '\0')) {
      ++p;
      continue;
    }
    /* No rule gives an event here: the document is malformed. */
    return exception_at(x, start, p + 1);
  }
}

QMCOB_EXPORT void qmcob_xml_parse_init(char *event, char *text,
                                       int32_t *parse_len, char *elemBuf) {
  memset(event, 0, strlen(event));
  memset(text, 0, strlen(text));
  memset(elemBuf, 0, strlen(elemBuf));
  *parse_len = 0;
}

/* Delivers the next event; the result is the value for XML-CODE. */
QMCOB_EXPORT int32_t qmcob_xml_parse(qmcob_operand *src, int file, char *event,
                                     char *text, int32_t *parse_len,
                                     int32_t *result_value, char *elemBuf) {
  if (strncmp(event, "END-OF-DOCUMENT", 15) == 0)
    *result_value = 0;
  else if (strncmp(event, "EXCEPTION", 9) == 0)
    *result_value = -1;
  xml_state x = {(const char *)src->data.ptr,
                 src->str_len < 0 ? 0 : src->str_len, file, event, text,
                 elemBuf};
  int p = *parse_len, next = p;
  if (p == 0 && event[0] == '\0') {
    set_event(&x, "START-OF-DOCUMENT", "", 0);
    *parse_len = 0;
    return 0;
  }
  if (p < x.n && (p == 0 || path_closed(&x) || elemBuf[0] == '\0'))
    while (p < x.n && is_space(x.s[p]))
      ++p;
  int32_t rc = parse_event(&x, p, &next);
  if (rc != 0)
    return rc;
  if (next == x.n && file == 1) {
    if (path_closed(&x)) {
      set_event(&x, "END-OF-DOCUMENT", "", 0);
    } else {
      set_event(&x, "END-OF-INPUT", "", 0);
      next = 0;
    }
  } else if (next > x.n) {
    set_event(&x, "EXCEPTION", x.s, x.n);
    *parse_len = next;
    return -1;
  }
  *parse_len = next;
  return 0;
}

/* Current length of XML-TEXT. */
QMCOB_EXPORT int32_t qmcob_xml_text_len(qmcob_operand *op) {
  const char *s = (const char *)op->data.ptr;
  if (op->str_len > 0)
    return (int32_t)strnlen(s, (size_t)op->str_len);
  return (int32_t)strlen(s);
}
