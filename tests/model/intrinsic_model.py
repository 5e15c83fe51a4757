#!/usr/bin/env python3
"""Random intrinsic function calls judged by exact values.

Each statement stores one call into a receiver, by MOVE, COMPUTE or
COMPUTE ROUNDED, now and then as an operand of + or *: NUMVAL and
NUMVAL-C of texts in literals and in items (signs before or after the
digits, CR and DB, currency strings, group commas, up to 18 digits, now
and then a text of no number), REM, MEDIAN, MIDRANGE and RANGE of
fixed-point arguments, MAX, MIN, ORD-MAX and ORD-MIN of fixed-point
arguments, of lists that mix them with COMP-1 and COMP-2 items, and of
texts. Arguments are DISPLAY, COMP-3, COMP and COMP-5 items (with PICTURE
P positions too) and literals. INTEGER, INTEGER-PART, ABS, MOD and
FACTORIAL take quotients of items with P positions (9(2)PPP / 7, such an
item divided by a power of ten for MOD and FACTORIAL). VARIANCE,
STANDARD-DEVIATION, MAX, MIN, ORD-MAX and ORD-MIN take lists that mix a
function result (ABS of a literal) with COMP-1 and COMP-2 items.
The model:

- NUMVAL and NUMVAL-C give the text's exact value (0 for a text of no
  number); REM(a, b) is a - b * t with t the quotient a / b truncated
  toward zero; MEDIAN the middle value, the mean of the middle two for an
  even count; MIDRANGE (min + max) / 2; RANGE max - min; ORD-MAX and
  ORD-MIN the first position of the greatest or least value, texts
  compared with the shorter padded with spaces; VARIANCE the mean of the
  squares less the square of the mean, STANDARD-DEVIATION its square root.
  An item with P positions stands for its value (43 in 9(2)PPP is 43000),
  a quotient is exact; INTEGER is the greatest integer not above the
  argument, INTEGER-PART the argument without its fraction, MOD(a, b)
  a - b * INTEGER(a / b). All are exact decimal values.
- The receiver truncates the value to its decimals, or rounds it half
  away from zero under ROUNDED.
- A list holding a COMP-1 or COMP-2 item is computed in double: the
  generator gives such lists values that doubles hold exactly, and their
  receivers room for every decimal, so the double and the exact value
  agree; a list that also holds a function result is computed in exact
  decimals, the floating items read with their fractions.

Every receiver is shown through a numeric-edited item -9(w).9(s) wide
enough for the value: the sign, then every digit. A value that the
receiver truncates to zero from below may show either sign.

National arguments (USAGE NATIONAL items and NX literals holding single-
byte characters as 00xx, their full-width forms 8260-829A, digits,
katakana, and the national spaces 8140 and 0020): REVERSE, UPPER-CASE,
LOWER-CASE, TRIM with LEADING and TRAILING, CONCATENATE, MAX, MIN,
ORD-MAX, ORD-MIN, LENGTH of such a result, and relation conditions of two
such results. The model works on characters of two bytes:

- REVERSE reverses the characters; UPPER-CASE and LOWER-CASE change the
  letters 0041-005A / 0061-007A and 8260-8279 / 8281-829A, nothing else;
  TRIM takes the spaces 8140 and 0020 off either end (the model's texts
  always hold another character); a result is national, so LENGTH counts
  its characters.
- Two national values compare byte by byte over the shorter length; when
  that part is equal, the longer one is greater unless the rest of it is
  spaces (8140 or 0020), and then they are equal. MAX and MIN give the
  first greatest or least argument, ORD-MAX and ORD-MIN its position.

A text result is shown by FUNCTION HEX-OF, a condition as T or F.
"""
import decimal
import os
import sys
from decimal import Decimal as D, ROUND_DOWN, ROUND_HALF_UP
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import lit, rand_text, statement_programs  # noqa: E402

decimal.getcontext().prec = 60

USAGES = ["DISPLAY", "COMP-3", "COMP", "COMP-5"]
CURRENCIES = ["USD", "US$", "GBP"]
TEXT_CHARS = "abcAB 01"


def literal(v):
    t = format(v, "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t


def digits_of(v):
    """Integer digits of |v| (at least 1)."""
    return max(1, len(str(int(abs(v)))))


def rand_fixed(rng, whole, scale, signed):
    v = D(rng.randrange(10 ** (whole + scale))).scaleb(-scale)
    if rng.random() < 0.08:
        v = D(0)
    if signed and rng.random() < 0.5:
        v = -v
    return v


class Statement:
    def __init__(self, rng, tag):
        self.rng, self.tag = rng, tag
        self.items = []
        self.count = 0

    def name(self, letter):
        self.count += 1
        return "%s%s%d" % (letter, self.tag, self.count)

    # --- arguments -------------------------------------------------------

    def fixed_arg(self, whole=None, scale=None, eighths=False):
        """A fixed-point argument: (text, value). `eighths`: a value that
        doubles hold exactly (a multiple of 1/8, at most 3 decimals)."""
        rng = self.rng
        if eighths:
            v = D(rng.randint(-8 * 999, 8 * 999)) / 8
            whole, scale, signed = 3, 3, True
        else:
            whole = rng.randint(0, 6) if whole is None else whole
            scale = rng.randint(0, 5) if scale is None else scale
            if whole + scale == 0:
                whole = 1
            signed = rng.random() < 0.8
            v = rand_fixed(rng, whole, scale, signed)
        if rng.random() < 0.25:
            return literal(v), v
        usage = rng.choice(USAGES)
        pic = ("S" if signed else "") + ("9(%d)" % whole if whole else "")
        if scale:
            pic += "V9(%d)" % scale
        elif not eighths and rng.random() < 0.15:
            # PICTURE P positions: the digits stand for a multiple of 10^p.
            places = rng.randint(1, 3)
            v = v.scaleb(places)
            pic = ("S" if signed else "") + "9(%d)" % whole + "P" * places
        name = self.name("A")
        self.items.append("01 %s PIC %s%s VALUE %s." % (
            name, pic, "" if usage == "DISPLAY" else " " + usage,
            literal(v)))
        return name, v

    def scaled_arg(self):
        """An item with P positions right of its digits, any usage:
        (name, value, places)."""
        rng = self.rng
        whole, places = rng.randint(1, 4), rng.randint(1, 3)
        signed = rng.random() < 0.6
        v = rand_fixed(rng, whole, 0, signed).scaleb(places)
        usage = rng.choice(USAGES)
        name = self.name("P")
        self.items.append("01 %s PIC %s9(%d)%s%s VALUE %s." % (
            name, "S" if signed else "", whole, "P" * places,
            "" if usage == "DISPLAY" else " " + usage, literal(v)))
        return name, v, places

    def float_arg(self):
        v = D(self.rng.randint(-8 * 999, 8 * 999)) / 8
        name = self.name("F")
        self.items.append("01 %s %s VALUE %s." % (
            name, self.rng.choice(["COMP-1", "COMP-2"]), literal(v)))
        return name, v

    def text_arg(self, text, size=None):
        """A text argument: a literal, or an item of `size` bytes (at least
        the text's) holding it."""
        if self.rng.random() < 0.4 and text:
            return lit(text)
        size = max(len(text), 1) if size is None else size
        name = self.name("T")
        value = lit(text) if text.strip() else "SPACES"
        self.items.append("01 %s PIC X(%d) VALUE %s." % (name, size, value))
        return name

    # --- functions -------------------------------------------------------

    def numval(self):
        """NUMVAL or NUMVAL-C of a text: (call, value)."""
        rng = self.rng
        currency = rng.random() < 0.5
        total = rng.choice([1, 3, 6, 10, 15, 18])
        scale = rng.randint(0, total)
        value = D(rng.randrange(10 ** total)).scaleb(-scale)
        digits = format(value, "f")
        if "." in digits and rng.random() < 0.3:
            digits = digits.rstrip("0")  # 12.50 written 12.5
        if currency and rng.random() < 0.5:
            whole, _, frac = digits.partition(".")
            groups = []
            while len(whole) > 3:
                groups.insert(0, whole[-3:])
                whole = whole[:-3]
            digits = ",".join([whole] + groups) + (
                "." + frac if frac else ("." if "." in digits else ""))
        sign = rng.choice(["", "", "+", "-", "-T", "+T", "CR", "DB"])
        negative = sign in ("-", "-T", "CR", "DB")
        cur, args = "", []
        if currency:
            cur = rng.choice(CURRENCIES) if rng.random() < 0.5 else ""
            shown = cur or "$"
            if rng.random() < 0.3:
                shown = shown.lower()
            body = shown + " " * rng.randint(0, 1) + digits
        else:
            body = digits
        pad = " " * rng.randint(0, 2)
        if sign in ("+", "-"):
            text = sign + " " * rng.randint(0, 1) + body
        elif sign:
            text = body + " " * rng.randint(0, 1) + sign.rstrip("T")
        else:
            text = body
        text = pad + text + " " * rng.randint(0, 2)
        if rng.random() < 0.07:
            # No number of the function's form: an exponent or a letter.
            text = text.strip() + rng.choice(["E3", "X"])
            value, negative = D(0), False
        if len(text) > 40:
            text = text.strip()
        size = len(text) + rng.choice([0, 0, 2, 9])
        args.append(self.text_arg(text, size))
        if cur:
            args.append(lit(cur.lower() if rng.random() < 0.3 else cur))
        fn = "NUMVAL-C" if currency else "NUMVAL"
        return call_words(fn, args), -value if negative else value

    def rem(self):
        a, av = self.fixed_arg()
        while True:
            b, bv = self.fixed_arg()
            if bv != 0:
                break
        t = int(Fraction(av) / Fraction(bv))
        return call_words("REM", [a, b]), av - bv * t

    def midvalue(self, fn):
        args = [self.fixed_arg() for _ in range(self.rng.randint(1, 5))]
        vals = sorted(v for _, v in args)
        n = len(vals)
        if fn == "MEDIAN":
            value = vals[n // 2] if n % 2 else (vals[n // 2 - 1] +
                                                 vals[n // 2]) / 2
        elif fn == "MIDRANGE":
            value = (vals[0] + vals[-1]) / 2
        else:
            value = vals[-1] - vals[0]
        return call_words(fn, [a for a, _ in args]), value

    def numbers(self, mixed):
        """A numeric list: fixed-point arguments, or (mixed) COMP-1 and
        COMP-2 items among fixed-point ones of values doubles hold."""
        n = self.rng.randint(1 if not mixed else 2, 5)
        if not mixed:
            args = [self.fixed_arg() for _ in range(n)]
            # Now and then equal values: the first of them must win.
            if n > 1 and self.rng.random() < 0.3:
                i, j = self.rng.sample(range(n), 2)
                args[j] = (literal(args[i][1]), args[i][1])
            return args
        args = [self.float_arg()]
        args += [self.float_arg() if self.rng.random() < 0.3
                 else self.fixed_arg(eighths=True) for _ in range(n - 1)]
        self.rng.shuffle(args)
        return args

    def scaled_quotient(self):
        """INTEGER, INTEGER-PART or ABS of a P item over a divisor, MOD or
        FACTORIAL of one over a power of ten that leaves an integer."""
        rng = self.rng
        fn = rng.choice(["INTEGER", "INTEGER-PART", "ABS", "MOD",
                         "FACTORIAL"])
        name, v, places = self.scaled_arg()
        if fn in ("MOD", "FACTORIAL"):
            k = 10 ** rng.randint(0, places)
            q = v / k
            if fn == "FACTORIAL":
                # An argument of 0 to 12 that the item's digits hold, the
                # item over 10^places.
                digits = int(self.items[-1].split("9(")[1].split(")")[0])
                q = D(rng.randint(0, min(12, 10 ** digits - 1)))
                v = q.scaleb(places)
                self.items[-1] = self.items[-1].rsplit(" VALUE ", 1)[0] + \
                    " VALUE %s." % literal(v)
                k = 10 ** places
                return call_words(fn, ["%s / %d" % (name, k)]), \
                    D(factorial(int(q)))
            m = rng.choice([3, 7, 9, -4])
            value = q - m * (Fraction(q) / m).__floor__()
            return call_words(fn, ["%s / %d" % (name, k), str(m)]), D(value)
        k = rng.choice([3, 7, 9, 11, -6])
        q = Fraction(v) / k
        if fn == "INTEGER":
            value = D(q.__floor__())
        elif fn == "INTEGER-PART":
            value = D(int(q))
        else:
            value = frac_decimal(abs(q))
        return call_words(fn, ["%s / %d" % (name, k)]), value

    def statistics(self, fn):
        """VARIANCE or STANDARD-DEVIATION of a list with COMP-1 or COMP-2
        items and values doubles hold, and a function result among them,
        which makes the exact decimal form compute it (the mean of a
        floating-point form is no exact value)."""
        args = self.numbers(True)
        args.insert(self.rng.randrange(len(args) + 1), self.function_arg())
        vals = [Fraction(v) for _, v in args]
        n = len(vals)
        var = sum(x * x for x in vals) / n - (sum(vals) / n) ** 2
        value = frac_decimal(var)
        if fn == "STANDARD-DEVIATION":
            value = value.sqrt()
        return call_words(fn, [a for a, _ in args]), value

    def function_arg(self):
        """A function result as an argument: ABS of an eighths literal."""
        v = D(self.rng.randint(-8 * 999, 8 * 999)) / 8
        return "FUNCTION ABS(%s)" % literal(v), abs(v)

    def extreme(self, fn, mixed):
        args = self.numbers(mixed)
        if mixed and self.rng.random() < 0.4:
            args.insert(self.rng.randrange(len(args) + 1), self.function_arg())
        vals = [v for _, v in args]
        best = max(vals) if fn in ("MAX", "ORD-MAX") else min(vals)
        value = best if fn in ("MAX", "MIN") else D(vals.index(best) + 1)
        return call_words(fn, [a for a, _ in args]), value

    def ordinal_texts(self, fn):
        rng = self.rng
        n = rng.randint(1, 5)
        texts = [rand_text(rng, rng.randint(1, 4), TEXT_CHARS)
                 for _ in range(n)]
        if n > 1 and rng.random() < 0.3:
            texts[rng.randrange(n)] = texts[rng.randrange(n)] + " "
        width = max(len(t) for t in texts)
        keys = [t.ljust(width).encode("latin-1") for t in texts]
        best = max(keys) if fn == "ORD-MAX" else min(keys)
        args = [self.text_arg(t, len(t) + rng.choice([0, 0, 1])) if t.strip()
                else self.text_arg(t) for t in texts]
        return call_words(fn, args), D(keys.index(best) + 1)

    # --- the statement ---------------------------------------------------

    def made(self):
        words, show, text = self.build()
        return self.items, words, show, text

    # --- national arguments ----------------------------------------------

    def national_text(self, least=1):
        """A national text of characters as the model knows them, with at
        least one that is no space: a list of 2-byte values."""
        rng = self.rng
        n = rng.randint(least, 5)
        chars = [rng.choice(NATIONAL_CHARS) for _ in range(n)]
        if all(c in NATIONAL_SPACES for c in chars):
            chars[rng.randrange(n)] = rng.choice(NATIONAL_LETTERS)
        # Now and then spaces around it, for TRIM.
        if rng.random() < 0.5:
            chars = [rng.choice(NATIONAL_SPACES)
                     for _ in range(rng.randint(1, 2))] + chars
        if rng.random() < 0.5:
            chars += [rng.choice(NATIONAL_SPACES)
                      for _ in range(rng.randint(1, 2))]
        return chars

    def national_arg(self, chars=None):
        """A national argument: (text, characters), an NX literal or a
        USAGE NATIONAL item holding them."""
        chars = self.national_text() if chars is None else chars
        hexed = "".join("%04X" % c for c in chars)
        if self.rng.random() < 0.3:
            return 'NX"%s"' % hexed, chars
        name = self.name("N")
        self.items.append('01 %s PIC N(%d) USAGE NATIONAL VALUE NX"%s".' % (
            name, len(chars), hexed))
        return name, chars

    def national_call(self, depth=0):
        """A function of national arguments whose value is national text:
        (words, characters)."""
        rng = self.rng
        fn = rng.choice(["REVERSE", "UPPER-CASE", "LOWER-CASE", "TRIM",
                         "TRIM LEADING", "TRIM TRAILING", "CONCATENATE",
                         "MAX", "MIN"])
        if fn in ("CONCATENATE", "MAX", "MIN"):
            args = [self.national_arg() for _ in range(rng.randint(1, 3))]
            texts = [t for _, t in args]
            if fn == "CONCATENATE":
                value = [c for t in texts for c in t]
            else:
                value = texts[national_pick(texts, fn == "MAX")]
            return call_words(fn, [a for a, _ in args]), value
        if depth < 1 and rng.random() < 0.25:
            arg, chars = self.national_call(depth + 1)
        else:
            name, chars = self.national_arg()
            arg = [name]
        if fn.startswith("TRIM"):
            phrase = fn[5:]
            return (["FUNCTION", "TRIM("] + arg + ([phrase] if phrase else [])
                    + [")"], national_trim(chars, phrase != "TRAILING",
                                           phrase != "LEADING"))
        if fn == "REVERSE":
            value = chars[::-1]
        else:
            value = [national_case(c, fn == "UPPER-CASE") for c in chars]
        return ["FUNCTION", fn + "("] + arg + [")"], value

    def national(self):
        """A statement on national functions: (words, show, text)."""
        rng = self.rng
        kind = rng.choice(["SHOW", "SHOW", "LENGTH", "ORD", "COMPARE",
                           "COMPARE"])
        if kind == "SHOW":
            words, value = self.national_call()
            return ["CONTINUE"], ["FUNCTION", "HEX-OF("] + words + [")"], \
                national_hex(value)
        shown = self.name("L")
        if kind == "LENGTH":
            words, value = self.national_call()
            self.items.append("01 %s PIC 9(4)." % shown)
            return ["MOVE", "FUNCTION", "LENGTH("] + words + \
                [")", "TO", shown], [shown], "%04d" % len(value)
        if kind == "ORD":
            fn = rng.choice(["ORD-MAX", "ORD-MIN"])
            args = [self.national_arg() for _ in range(rng.randint(1, 4))]
            # Now and then an equal value: the first of them must win.
            if rng.random() < 0.3:
                args.append(self.national_arg(list(args[0][1])))
            best = national_pick([t for _, t in args], fn == "ORD-MAX")
            self.items.append("01 %s PIC 9(4)." % shown)
            return ["MOVE"] + call_words(fn, [a for a, _ in args]) + \
                ["TO", shown], [shown], "%04d" % (best + 1)
        self.items.append("01 %s PIC X." % shown)
        left, lv = self.national_call()
        # (A literal of more than 12 characters would not fit its line.)
        if rng.random() < 0.4 or len(lv) > 10:
            right, rv = self.national_call()
        else:
            # The same value, with further spaces now and then.
            rv = lv + [rng.choice(NATIONAL_SPACES)
                       for _ in range(rng.randint(0, 2))]
            if not rv:
                rv = [rng.choice(NATIONAL_LETTERS)]
            name, _ = self.national_arg(rv)
            right = ["FUNCTION", "REVERSE(", "FUNCTION", "REVERSE(", name,
                     ")", ")"]
        op = rng.choice(["=", "<", ">", "NOT =", ">=", "<="])
        c = national_compare(lv, rv)
        holds = {"=": c == 0, "<": c < 0, ">": c > 0, "NOT =": c != 0,
                 ">=": c >= 0, "<=": c <= 0}[op]
        if rng.random() < 0.3:
            # As EVALUATE's subject and object.
            words = ["EVALUATE"] + left + ["WHEN"] + right + \
                ["MOVE", '"E"', "TO", shown, "WHEN", "OTHER", "MOVE", '"O"',
                 "TO", shown, "END-EVALUATE"]
            return words, [shown], "E" if c == 0 else "O"
        words = ["IF"] + left + op.split() + right + \
            ["MOVE", '"T"', "TO", shown, "ELSE", "MOVE", '"F"', "TO", shown,
             "END-IF"]
        return words, [shown], "T" if holds else "F"

    def build(self):
        rng = self.rng
        if rng.random() < 0.3:
            words, show, text = self.national()
            return words, ['"%s "' % self.tag] + show, text
        kind = rng.choice(["NUMVAL", "NUMVAL", "REM", "MEDIAN", "MIDRANGE",
                           "RANGE", "MAX", "MIN", "ORD-MAX", "ORD-MIN",
                           "PQUOT", "VARIANCE", "STANDARD-DEVIATION"])
        mixed = texts = False
        if kind == "NUMVAL":
            call, value = self.numval()
        elif kind == "PQUOT":
            call, value = self.scaled_quotient()
        elif kind in ("VARIANCE", "STANDARD-DEVIATION"):
            call, value = self.statistics(kind)
        elif kind == "REM":
            call, value = self.rem()
        elif kind in ("MEDIAN", "MIDRANGE", "RANGE"):
            call, value = self.midvalue(kind)
        else:
            mixed = rng.random() < 0.4
            texts = kind.startswith("ORD") and not mixed and \
                rng.random() < 0.5
            if texts:
                call, value = self.ordinal_texts(kind)
            else:
                call, value = self.extreme(kind, mixed)
        # Now and then the call is an operand of arithmetic.
        expr = call
        if (kind in ("NUMVAL", "ORD-MAX", "ORD-MIN") or texts) and \
                digits_of(value) <= 15 and rng.random() < 0.35:
            k = rng.randint(1, 40)
            if rng.random() < 0.5:
                expr, value = call + ["+", str(k)], value + k
            else:
                expr, value = call + ["*", str(k)], value * k
        # A receiver with room for the value (one more digit for ROUNDED),
        # of 18 digits at most; a floating-point list's keeps every decimal.
        whole = digits_of(value)
        rounded = not mixed and whole < 18 and rng.random() < 0.25
        whole += 1 if rounded else 0
        least = 3 if mixed and kind in ("MAX", "MIN") else 0
        scale = rng.randint(least, max(least, min(8, 18 - whole)))
        stored = value.quantize(D(1).scaleb(-scale),
                                rounding=ROUND_HALF_UP if rounded
                                else ROUND_DOWN)
        edited = "-9(%d)" % whole + (".9(%d)" % scale if scale else "")
        e = self.name("E")
        self.items.append("01 %s PIC %s." % (e, edited))
        words = []
        target = e
        usage = rng.choice(["EDITED", "EDITED"] + USAGES)
        if usage != "EDITED":
            target = self.name("R")
            pic = "S9(%d)" % whole + ("V9(%d)" % scale if scale else "")
            self.items.append("01 %s PIC %s%s." % (
                target, pic, "" if usage == "DISPLAY" else " " + usage))
        if expr is call and not rounded and rng.random() < 0.4:
            words += ["MOVE"] + call + ["TO", target]
        else:
            words += ["COMPUTE", target] + (["ROUNDED"] if rounded else []) + \
                ["="] + expr
        if target != e:
            words += ["MOVE", target, "TO", e]
        return words, ['"%s "' % self.tag, e], shown_judge(stored, whole,
                                                            scale,
                                                            value < 0)


# National characters: single-byte letters, digits and signs (00xx), their
# full-width forms, katakana (no case), and the two national spaces.
NATIONAL_SPACES = [0x8140, 0x0020]
NATIONAL_LETTERS = [0x0041, 0x0062, 0x007A, 0x005A, 0x8260, 0x8279, 0x8281,
                    0x829A, 0x8262, 0x8283]
NATIONAL_CHARS = NATIONAL_LETTERS + [0x0031, 0x002D, 0x824F, 0x8341,
                                     0x8361, 0x8140, 0x0020]


def national_case(c, upper):
    hi, lo = c >> 8, c & 0xFF
    if upper:
        if hi == 0 and 0x61 <= lo <= 0x7A:
            return c - 0x20
        if hi == 0x82 and 0x81 <= lo <= 0x9A:
            return c - 0x21
    else:
        if hi == 0 and 0x41 <= lo <= 0x5A:
            return c + 0x20
        if hi == 0x82 and 0x60 <= lo <= 0x79:
            return c + 0x21
    return c


def national_trim(chars, lead, trail):
    b, e = 0, len(chars)
    while lead and b < e and chars[b] in NATIONAL_SPACES:
        b += 1
    while trail and e > b and chars[e - 1] in NATIONAL_SPACES:
        e -= 1
    return chars[b:e]


def national_bytes(chars):
    return b"".join(bytes([c >> 8, c & 0xFF]) for c in chars)


def national_hex(chars):
    return national_bytes(chars).hex().upper()


def national_compare(a, b):
    """-1, 0 or 1: byte by byte over the shorter; then the longer is
    greater unless its rest is national spaces."""
    x, y = national_bytes(a), national_bytes(b)
    n = min(len(x), len(y))
    if x[:n] != y[:n]:
        return -1 if x[:n] < y[:n] else 1
    if len(a) > len(b):
        return 0 if all(c in NATIONAL_SPACES for c in a[len(b):]) else 1
    if len(b) > len(a):
        return 0 if all(c in NATIONAL_SPACES for c in b[len(a):]) else -1
    return 0


def national_pick(texts, greatest):
    """The index of the first greatest (or least) text."""
    best = 0
    for i in range(1, len(texts)):
        c = national_compare(texts[i], texts[best])
        if (c > 0) if greatest else (c < 0):
            best = i
    return best


def frac_decimal(f):
    """A fraction as a decimal of 60 digits, truncated."""
    sign = -1 if f < 0 else 1
    f = abs(f)
    whole = f.numerator // f.denominator
    rest = f - whole
    digits = (rest * 10 ** 40).__floor__()
    return sign * (D(whole) + D(digits).scaleb(-40))


def factorial(n):
    r = 1
    for k in range(2, n + 1):
        r *= k
    return r


def call_words(fn, args):
    """The words of FUNCTION fn(args), separated by commas."""
    return ["FUNCTION", fn + "("] + [a + "," for a in args[:-1]] + \
        [args[-1] + ")"]


def shown_judge(stored, whole, scale, negative):
    """The text of the edited receiver, or a judge that takes either sign
    for a value truncated to zero from below."""
    magnitude = format(abs(stored), "f")
    ip, _, fp = magnitude.partition(".")
    text = ip.rjust(whole, "0") + ("." + fp.ljust(scale, "0") if scale else "")
    if stored != 0:
        return ("-" if stored < 0 else " ") + text
    if not negative:
        return " " + text
    return lambda got: None if got in (" " + text, "-" + text) else \
        "the model says %r (either sign)" % (" " + text)


# A statement: its data items, words, what DISPLAY shows and the model's
# text.
make_program = statement_programs(
    lambda rng, tag: Statement(rng, tag).made())


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("intrinsic", make_program, default_count=2000,
                       per_program=100),
        sys.argv[1:]))
