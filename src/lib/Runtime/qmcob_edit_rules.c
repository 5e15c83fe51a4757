/* The rules of numeric editing: the analysis of a picture and the passes
 * that turn aligned digits into the edited text. The runtime edits through
 * them, and the compiler makes the initial text of a numeric VALUE on an
 * edited item through them too, so both give the same text. Nothing here
 * reports or allocates. */
#include "qmcob_edit_rules.h"

#include <string.h>

#define ZERO_MARK '\x01'
#define BLANK_MARK '\x02'

/* What the first pass does at a symbol; the picture alone decides it. */
enum {
  ACT_DIGIT,     /* the digit (9, X) */
  ACT_IMPLIED,   /* V: nothing, significance on */
  ACT_SCALING,   /* P: past one digit, nothing written */
  ACT_BLANK,     /* B */
  ACT_ZERO,      /* 0 */
  ACT_COPY,      /* itself: /, the grouping symbol, the first currency or
                    sign symbol, no edit symbol */
  ACT_POINT,     /* the decimal point: itself, significance on */
  ACT_COPY_ADV,  /* itself, past one digit: an IDEAL ")", and the first
                    currency, sign or "(" of an IDEAL template */
  ACT_FLOAT      /* Z, *, later currency and sign: digit once significant */
};

/* Result of the analysis of a picture. */
typedef struct {
  char symbols[EDIT_BUF]; /* picture without CR/DB */
  unsigned char action[EDIT_BUF]; /* first-pass action of each symbol */
  int length;             /* symbols used */
  int digit_positions;
  int fraction_positions;
  int all_suppression;
  int all_star; /* every digit position is a check-protection '*' */
  int has_scaling;    /* some digit position is a P */
  int float_currency; /* the currency symbol floats (more than one) */
  int float_sign;     /* the sign symbol floats */
  const char *credit; /* "CR", "DB" or NULL */
  int blank_length;   /* field length when a zero value is all blanks */
  char bad;           /* the first character that is no edit symbol, or 0 */
} picture_info;

static void analyze_actions(picture_info *info, int comma, int ideal);

/* Whether c is a symbol the edit passes know. */
static int is_edit_symbol(char c, int comma, int ideal) {
  char dp = comma ? ',' : '.', gs = comma ? '.' : ',';
  if (c == dp || c == gs || c == (char)0xA3)
    return c != (char)0xA3 || !ideal;
  if (ideal && (c == 'X' || c == '(' || c == ')'))
    return 1;
  if (!ideal && c == 'P')
    return 1;
  return strchr("9VB0/$+-Z*", c) != NULL && c != '\0';
}

/* Whether picture symbol c is a digit position (P included), the first
 * currency and the first sign symbol excepted: those are fixed insertion
 * or the leftmost symbol of a floating string. The two flags carry what
 * the walk over the picture has met. */
int _qmcob_pic_digit_position(char c, int *seen_currency, int *seen_sign) {
  if (c == '$' || c == (char)0xA3)
    return *seen_currency ? 1 : (*seen_currency = 1, 0);
  if (c == '+' || c == '-')
    return *seen_sign ? 1 : (*seen_sign = 1, 0);
  return c == '9' || c == 'Z' || c == '*' || c == 'P';
}

/* Picture (or IDEAL edit template, `ideal` set) analysis: digit and
 * fraction positions, the credit symbol and zero suppression. */
static void analyze_picture(const char *pic, int comma, int ideal,
                            picture_info *info) {
  char dp = comma ? ',' : '.', gs = comma ? '.' : ',';
  int in_fraction = 0, has_digit_symbol = 0, last_was_fraction = 0;
  int has_nine = 0, has_star = 0, seen_currency = 0, seen_sign = 0;
  info->length = 0;
  info->digit_positions = 0;
  info->fraction_positions = 0;
  info->credit = NULL;
  info->blank_length = 0;
  const char *p = pic;
  if (ideal && *p == 'L')
    ++p;
  for (; *p && info->length < EDIT_BUF - 1; ++p) {
    char c = *p;
    if (ideal && (c == '\'' || c == '"' || c == 'L')) {
      if (c != 'L' || p != pic)
        info->symbols[info->length++] = c; /* refused by the first pass */
      continue;
    }
    ++info->blank_length;
    if ((c == 'C' && p[1] == 'R') || (c == 'D' && p[1] == 'B')) {
      info->credit = c == 'C' ? "CR" : "DB";
      ++info->blank_length;
      break;
    }
    if (ideal && c == '<')
      c = '(';
    else if (ideal && c == '>')
      c = ')';
    info->symbols[info->length++] = c;
    last_was_fraction = 0;
    if (c == '0' || c == '/' || c == 'B')
      continue;
    if (c == 'V' || c == dp) {
      in_fraction = 1;
      continue;
    }
    /* Scaling positions: leading ones stand for the first fraction
     * digits, trailing ones for the last integer digits; neither prints. */
    if (!ideal && c == 'P') {
      if (info->digit_positions == 0)
        in_fraction = 1;
      ++info->digit_positions;
      if (in_fraction) {
        ++info->fraction_positions;
        last_was_fraction = 1;
      }
      --info->blank_length;
      continue;
    }
    if (c == gs)
      continue;
    /* In a picture the first currency symbol and the first sign symbol
     * are no digit positions: fixed insertion, or the leftmost symbol of
     * a floating string. */
    if (!ideal && (c == '$' || c == (char)0xA3 || c == '+' || c == '-') &&
        !_qmcob_pic_digit_position(c, &seen_currency, &seen_sign))
      continue;
    if (c == '9' || c == '*' || (ideal && c == 'X'))
      has_digit_symbol = 1;
    if (c == '9' || (ideal && c == 'X'))
      has_nine = 1;
    if (c == '*')
      has_star = 1;
    ++info->digit_positions;
    if (in_fraction) {
      ++info->fraction_positions;
      last_was_fraction = 1;
    }
  }
  info->symbols[info->length] = '\0';
  info->bad = 0;
  for (int i = 0; i < info->length && !info->bad; ++i)
    if (!is_edit_symbol(info->symbols[i], comma, ideal))
      info->bad = info->symbols[i];
  int n = info->length;
  if (ideal && n > 1 &&
      (info->symbols[n - 1] == '+' || info->symbols[n - 1] == '-') &&
      info->symbols[0] != '+' && info->symbols[0] != '-') {
    --info->digit_positions;
    if (last_was_fraction)
      --info->fraction_positions;
  }
  info->all_suppression = !has_digit_symbol;
  info->all_star = has_star && !has_nine;
  analyze_actions(info, comma, ideal);
}

/* The analyses of the last pictures edited through, found again by the
 * picture's address and text: a program edits through a few constant
 * pictures over and over. */
#define PIC_CACHE 8
#define PIC_CACHE_TEXT 64

typedef struct {
  const char *pic;
  int comma, ideal;
  char text[PIC_CACHE_TEXT];
  picture_info info;
} pic_cache_entry;

static pic_cache_entry pic_cache[PIC_CACHE];
static int pic_cache_used, pic_cache_next;

static const picture_info *picture_of(const char *pic, int comma, int ideal,
                                      picture_info *scratch) {
  size_t len = 0;
  while (len < PIC_CACHE_TEXT && pic[len])
    ++len;
  if (len >= PIC_CACHE_TEXT) {
    analyze_picture(pic, comma, ideal, scratch);
    return scratch;
  }
  for (int i = 0; i < pic_cache_used; ++i) {
    pic_cache_entry *e = &pic_cache[i];
    if (e->pic == pic && e->comma == comma && e->ideal == ideal &&
        memcmp(e->text, pic, len + 1) == 0)
      return &e->info;
  }
  pic_cache_entry *e = &pic_cache[pic_cache_next];
  pic_cache_next = (pic_cache_next + 1) % PIC_CACHE;
  if (pic_cache_used < PIC_CACHE)
    ++pic_cache_used;
  e->pic = pic;
  e->comma = comma;
  e->ideal = ideal;
  memcpy(e->text, pic, len + 1);
  analyze_picture(pic, comma, ideal, &e->info);
  return &e->info;
}

/* True when a digit string has a non-zero digit among its first `count`. */
int _qmcob_digits_nonzero(const char *digits, int count) {
  for (int i = 0; i < count; ++i)
    if (digits[i] != '0' && digits[i] != ' ')
      return 1;
  return 0;
}

static int is_insertion(char c, char gs) {
  return c == ZERO_MARK || c == BLANK_MARK || c == '/' || c == gs;
}

/* Number of symbols of the picture that are `a` or `b`. */
static int count_symbols(const picture_info *info, char a, char b) {
  int k = 0;
  for (int i = 0; i < info->length; ++i)
    k += info->symbols[i] == a || info->symbols[i] == b;
  return k;
}

/* The first-pass action of each symbol and the flags of the second pass:
 * what the picture alone decides, once per picture. */
static void analyze_actions(picture_info *info, int comma, int ideal) {
  char dp = comma ? ',' : '.', gs = comma ? '.' : ',';
  int seen_currency = 0, seen_sign = 0, seen_paren = 0;
  info->has_scaling = 0;
  for (int i = 0; i < info->length; ++i) {
    char c = info->symbols[i];
    int currency = c == '$' || (!ideal && c == (char)0xA3);
    unsigned char a;
    if (c == '9' || (ideal && c == 'X')) {
      a = ACT_DIGIT;
    } else if (c == 'V') {
      a = ACT_IMPLIED;
    } else if (!ideal && c == 'P') {
      a = ACT_SCALING;
      info->has_scaling = 1;
    } else if (c == 'B') {
      a = ACT_BLANK;
    } else if (c == '0') {
      a = ACT_ZERO;
    } else if (c == '/' || c == gs) {
      a = ACT_COPY;
    } else if (c == dp) {
      a = ACT_POINT;
    } else if (ideal && c == ')') {
      a = ACT_COPY_ADV;
    } else if ((currency && !seen_currency) ||
               ((c == '+' || c == '-') && !seen_sign) ||
               (ideal && c == '(' && !seen_paren)) {
      seen_currency |= currency;
      seen_sign |= c == '+' || c == '-';
      seen_paren |= c == '(';
      a = ideal ? ACT_COPY_ADV : ACT_COPY;
    } else if (c == 'Z' || c == '*' || currency || c == '+' || c == '-' ||
               (ideal && c == '(')) {
      a = ACT_FLOAT;
    } else {
      a = ACT_COPY; /* no edit symbol (reported before): kept as written */
    }
    info->action[i] = a;
  }
  info->float_currency =
      ideal || count_symbols(info, '$', ideal ? '$' : (char)0xA3) > 1;
  info->float_sign = ideal || count_symbols(info, '+', '-') > 1;
}

/* First pass: one character per symbol from the aligned digits. */
static int edit_first_pass(const picture_info *info, const char *aligned,
                           char *out) {
  int ptr = 0, sig = 0, n = 0;
  for (int i = 0; i < info->length; ++i) {
    char c = info->symbols[i];
    char digit = ptr < info->digit_positions ? aligned[ptr] : '0';
    if (!sig && digit != '0')
      sig = 1;
    switch (info->action[i]) {
    case ACT_DIGIT:
      out[n++] = digit;
      ++ptr;
      break;
    case ACT_IMPLIED:
      sig = 1; /* suppression stops at the implied decimal point too */
      break;
    case ACT_SCALING:
      ++ptr;
      break;
    case ACT_BLANK:
      out[n++] = BLANK_MARK;
      break;
    case ACT_ZERO:
      out[n++] = ZERO_MARK;
      break;
    case ACT_POINT:
      out[n++] = c;
      sig = 1;
      break;
    case ACT_COPY_ADV:
      out[n++] = c;
      ++ptr;
      break;
    case ACT_FLOAT:
      out[n++] = sig ? digit : c;
      ++ptr;
      break;
    default: /* ACT_COPY */
      out[n++] = c;
      break;
    }
  }
  return n;
}

/* Second pass: floating symbols, suppression and sign resolution. A single
 * currency or sign symbol is fixed: it never moves over insertion
 * characters. */
static void edit_second_pass(const picture_info *info, char *out, int n,
                             int negative, int comma, int ideal) {
  char gs = comma ? '.' : ',';
  int float_currency = info->float_currency, float_sign = info->float_sign;
  for (int i = 0; i < n; ++i) {
    char c = out[i];
    char f = i + 1 < n ? out[i + 1] : '\0';
    if (((c == '$' || c == (char)0xA3) && !float_currency) ||
        ((c == '+' || c == '-') && !float_sign))
      f = '\0';
    switch (c) {
    case '(':
    case '$':
      if (c == '(' && !ideal)
        break;
      if (f == c) {
        out[i] = ' ';
      } else if (is_insertion(f, gs)) {
        out[i + 1] = c;
        out[i] = ' ';
      }
      break;
    case '*':
      if (is_insertion(f, gs))
        out[i + 1] = '*';
      break;
    case '+':
    case '-':
      if (f == c) {
        out[i] = ' ';
      } else if (is_insertion(f, gs)) {
        out[i + 1] = c;
        out[i] = ' ';
      } else if (c == '+') {
        out[i] = negative ? '-' : '+';
      } else {
        out[i] = negative ? '-' : ' ';
      }
      break;
    case 'Z':
      if (is_insertion(f, gs))
        out[i + 1] = 'Z';
      out[i] = ' ';
      break;
    case ZERO_MARK:
      out[i] = '0';
      break;
    case BLANK_MARK:
      out[i] = ' ';
      break;
    default:
      break;
    }
  }
}

/* Whether a digit position of a picture shows a digit other than "0" of
 * the aligned digits; the scaling positions P stand for digits that are
 * not kept. */
static int shows_nonzero(const picture_info *info, const char *aligned) {
  int ptr = 0, seen_currency = 0, seen_sign = 0;
  for (int i = 0; i < info->length && ptr < info->digit_positions; ++i) {
    char c = info->symbols[i];
    if (_qmcob_pic_digit_position(c, &seen_currency, &seen_sign) &&
        aligned[ptr++] != '0' && c != 'P')
      return 1;
  }
  return 0;
}

/* Edits digits (src_scale decimals) through a picture into out (room for
 * EDIT_BUF + 4 bytes); returns
 * the edited length, or -1 minus the blank length when a zero value leaves
 * the field all blank. The value is the one the receiver holds: digits
 * past its last fraction position and before its first integer position
 * are dropped, and a value that so becomes zero is neither negative nor
 * suppressed otherwise than zero is. `*held_zero`, when given, tells
 * whether it is zero. `*bad` is the first character of the picture that is
 * no edit symbol, or 0. */
int _qmcob_edit_digits(const char *digits, int len, int src_scale,
                       int negative, int zero, const char *pic, int comma,
                       int ideal, char *out, int *held_zero, char *bad) {
  picture_info scratch;
  const picture_info *pi = picture_of(pic, comma, ideal, &scratch);
  /* A character that is no edit symbol is kept as written. */
  *bad = pi->bad;

  /* Align the digits at the picture's decimal point. */
  int used = len - (src_scale - pi->fraction_positions); /* digits + zeros */
  char aligned[EDIT_BUF];
  int np = pi->digit_positions;
  if (np > EDIT_BUF - 1)
    np = EDIT_BUF - 1;
  for (int i = 0; i < np; ++i) {
    int from = used - np + i; /* index into digits (beyond len: zero) */
    char d = from >= 0 && from < len ? digits[from] : '0';
    aligned[i] = d == ' ' ? '0' : d;
  }
  aligned[np] = '\0';

  int stored_zero =
      zero ||
      (ideal ? !_qmcob_digits_nonzero(digits, used < len ? used : len)
       : pi->has_scaling ? !shows_nonzero(pi, aligned)
                         : !_qmcob_digits_nonzero(aligned, np));
  if (held_zero)
    *held_zero = stored_zero;
  if (stored_zero && pi->all_suppression)
    return -1 - pi->blank_length;
  negative = negative && !(ideal ? zero : stored_zero);

  int n = edit_first_pass(pi, aligned, out);
  edit_second_pass(pi, out, n, negative, comma, ideal);
  if (pi->credit) {
    const char *tail = negative ? pi->credit : "  ";
    out[n++] = tail[0];
    out[n++] = tail[1];
  }
  /* A zero value in an all-asterisk picture: asterisks everywhere but at
   * the decimal point. */
  if (stored_zero && pi->all_star) {
    char dp = comma ? ',' : '.';
    for (int i = 0; i < n; ++i)
      if (out[i] != dp)
        out[i] = '*';
  }
  return n;
}

/* The integer digit positions of a picture. */
int _qmcob_pic_integer_positions(const char *pic, int comma) {
  picture_info scratch;
  const picture_info *pi = picture_of(pic, comma, 0, &scratch);
  return pi->digit_positions - pi->fraction_positions;
}

/* Edits a digit string (optional leading "-", src_scale decimals) as a
 * MOVE into a numeric-edited item does; BLANK WHEN ZERO (`bwz`) blanks a
 * value the item holds as zero. Returns the edited length, or -1 when the
 * field is all blank. */
int _qmcob_edit_text(const char *src, int src_scale, const char *pic,
                     int bwz, int comma, char *out, char *bad) {
  int negative = src[0] == '-';
  const char *digits = src + negative;
  int len = 0;
  while (len < EDIT_BUF - 1 && digits[len])
    ++len;
  int held_zero;
  int n = _qmcob_edit_digits(digits, len, src_scale, negative,
                             !_qmcob_digits_nonzero(digits, len), pic, comma, 0, out,
                             &held_zero, bad);
  return n < 0 || (bwz && held_zero) ? -1 : n;
}
