#!/usr/bin/env python3
"""Random numeric comparisons and arithmetic statements, judged exactly.

Comparisons: relation conditions (symbols and word forms), sign conditions
and EVALUATE with THRU ranges between numeric items of every usage, sign,
digit count (up to 18) and scale, and numeric literals. A comparison is
algebraic: the values compared as numbers, whatever their scales and
usages. COMP-1 and COMP-2 items hold values they represent exactly, and are
compared only with values whose order a binary floating-point conversion
keeps. A quotient of an item with P positions right of its digits (an
integer such as 9(2)PPP) is compared, in IF and in PERFORM UNTIL, with an
integer beside it but not equal to its integer part (PERFORM UNTIL: a
quotient not below zero), which every precision of the quotient that keeps
its integer places orders alike. Quotients of items of every usage, of
sums, by divisors with decimal places, against comparands with decimal
places keep the most places of the condition's operands but the divisor,
or the dividend's less the divisor's when more, truncated.

Arithmetic: ADD, SUBTRACT, MULTIPLY and DIVIDE with TO/FROM/BY/INTO and
GIVING receivers, REMAINDER, ROUNDED on some receivers and ON SIZE ERROR.
The exact result (Python's decimal arithmetic) is truncated to each
receiver's scale, or rounded half away from zero with ROUNDED; an unsigned
receiver takes its absolute value. A result too large for the receiver's
integer places is a size error: without ON SIZE ERROR its high-order digits
are lost, with it the receiver keeps its value. A DIVIDE whose quotient has
a size error under ON SIZE ERROR leaves the remainder unchanged too. The
remainder is the dividend less the divisor times the quotient truncated to
the quotient receiver's scale.

A numeric item is displayed as its digits without a decimal point (a
binary COMP-5 item with all the digits of its halfword, fullword or
doubleword), with a minus sign when it is negative.
"""
import os
import re
import sys
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP, getcontext

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

getcontext().prec = 80

BINARY = ("COMP", "BINARY", "COMP-4")
PACKED = ("COMP-3", "PACKED-DECIMAL")
FIXED_USAGES = ("DISPLAY",) * 3 + BINARY + PACKED * 2 + ("COMP-5",) * 2


class Item:
    """A fixed-point numeric item, or a COMP-1/COMP-2 item (digits None)."""

    def __init__(self, name, usage, signed, digits, scale, sign_clause=""):
        self.name, self.usage, self.signed = name, usage, signed
        self.digits, self.scale, self.sign_clause = digits, scale, sign_clause

    @property
    def floating(self):
        return self.usage in ("COMP-1", "COMP-2")

    def picture(self):
        if self.floating:
            return ""
        i = self.digits - self.scale
        pic = "S" if self.signed else ""
        # Scaling positions: P to the right of the digits for a negative
        # scale, to the left of them for a scale above the digits.
        if self.scale < 0:
            return " PIC %s9(%d)P(%d)" % (pic, self.digits, -self.scale)
        if i < 0:
            return " PIC %sVP(%d)9(%d)" % (pic, -i, self.digits)
        if i:
            pic += "9(%d)" % i
        if self.scale:
            pic += "V9(%d)" % self.scale
        return " PIC " + pic

    def declare(self, value):
        usage = " " + self.usage if self.usage != "DISPLAY" else ""
        sign = " SIGN " + self.sign_clause if self.sign_clause else ""
        return wrap("       01 %s%s%s%s VALUE %s." % (
            self.name, self.picture(), usage, sign, literal(value)))

    def shown_digits(self):
        if self.usage == "COMP-5":
            return 5 if self.digits <= 4 else 10 if self.digits <= 9 else 20
        return self.digits

    def limit(self):
        return Decimal(10) ** (self.digits - self.scale)


def wrap(line):
    """A line of source folded before column 73, continued in area B."""
    words = re.findall(r'"[^"]*"|\S+', line)
    indent = line[:len(line) - len(line.lstrip())]
    out, cur = [], indent
    for w in words:
        if cur.strip() and len(cur) + 1 + len(w) > 72:
            out.append(cur)
            cur = "              "
        cur += ("" if not cur.strip() else " ") + w
    out.append(cur)
    return "\n".join(out)


def literal(value):
    """A COBOL numeric literal of `value` (no leading zero before the point)."""
    sign = "-" if value < 0 else ""
    text = format(abs(value), "f")
    if "." in text and text.startswith("0."):
        text = text[1:]
    return sign + text


def digits_of(value):
    """Digits and scale of a literal's text."""
    t = format(abs(value), "f")
    if "." in t:
        i, f = t.split(".")
        i = i.lstrip("0")
        return len(i) + len(f), len(f)
    return len(t.lstrip("0")) or 1, 0


def quantize(value, scale, rounding):
    return value.quantize(Decimal(1).scaleb(-scale), rounding=rounding)


def random_value(rng, item, max_digits=None):
    """A value `item` holds, with a bias to the extremes and zero."""
    if item.floating:
        whole = rng.randrange(0, 10 ** (6 if item.usage == "COMP-1" else 12))
        frac = rng.choice((0, 0, Decimal("0.5"), Decimal("0.25"),
                           Decimal("0.75")))
        v = Decimal(whole) + frac
        if item.usage == "COMP-1" and whole >= 2 ** 22:
            v = Decimal(whole)
        return -v if v and rng.random() < 0.4 else v
    d, s = item.digits, item.scale
    k = rng.random()
    if k < 0.08:
        units = 0
    elif k < 0.2:
        units = 10 ** d - 1
    elif k < 0.3:
        units = rng.randint(1, 9)
    else:
        n = rng.randint(1, max_digits or d)
        units = rng.randrange(10 ** (n - 1), 10 ** n)
    v = Decimal(units).scaleb(-s)
    if units and item.signed and rng.random() < 0.45:
        v = -v
    return v


def random_item(rng, name, usages=FIXED_USAGES, max_digits=18,
                floating=False, scaled=False):
    if floating:
        return Item(name, rng.choice(("COMP-1", "COMP-2")), True, None, None)
    usage = rng.choice(usages)
    digits = rng.randint(1, max_digits)
    r = rng.random()
    scale = 0 if r < 0.3 else digits if r < 0.4 else rng.randint(0, digits)
    if scaled and digits < max_digits and rng.random() < 0.1:
        # P positions, the digits and the P within the limit.
        p = rng.randint(1, max_digits - digits)
        scale = -p if rng.random() < 0.5 else digits + p
    signed = rng.random() < 0.7
    sign_clause = ""
    if usage == "DISPLAY" and signed and rng.random() < 0.3:
        sign_clause = rng.choice(("LEADING", "TRAILING", "LEADING SEPARATE",
                                  "TRAILING SEPARATE"))
    return Item(name, usage, signed, digits, scale, sign_clause)


RELATIONS = [
    (lambda a, b: a > b, (">", "GREATER", "IS GREATER THAN", "GREATER THAN")),
    (lambda a, b: a < b, ("<", "LESS", "IS LESS THAN", "LESS THAN")),
    (lambda a, b: a == b, ("=", "EQUAL", "IS EQUAL TO", "EQUAL TO")),
    (lambda a, b: a >= b, (">=", "GREATER OR EQUAL",
                           "IS GREATER THAN OR EQUAL TO", "NOT <",
                           "NOT LESS THAN")),
    (lambda a, b: a <= b, ("<=", "LESS OR EQUAL", "IS LESS THAN OR EQUAL TO",
                           "NOT >", "IS NOT GREATER THAN")),
    (lambda a, b: a != b, ("NOT =", "NOT EQUAL", "IS NOT EQUAL TO",
                           "NOT EQUAL TO")),
]


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.data = []
        self.code = []
        self.expected = []
        self.names = 0

    def item(self, value_item, value):
        self.data.append(value_item.declare(value))
        return value_item.name

    def new_name(self):
        self.names += 1
        return "X%04d" % self.names

    # -- comparisons ------------------------------------------------------

    def near(self, value, scale_a, scale_b):
        """A value beside `value`: equal, or one unit of the finer scale off."""
        unit = Decimal(1).scaleb(-max(scale_a, scale_b))
        return value + self.rng.choice((0, 0, unit, -unit))

    def operand(self, first, first_value, as_literal):
        """The second operand of a comparison with `first`: (text, value)."""
        rng = self.rng
        if first.floating:
            other = random_item(rng, self.new_name(), max_digits=6
                                if first.usage == "COMP-1" else 15)
        else:
            other = random_item(rng, self.new_name(), scaled=True)
            # A large integer against a small value of many decimals: the
            # integer's value scaled to those decimals no longer fits the
            # integer's own width.
            if rng.random() < 0.25 and 0 <= other.scale <= other.digits:
                other.scale = rng.randint(1, min(other.digits, 6))
        if rng.random() < 0.5 and not first.floating:
            v = self.near(first_value, first.scale, other.scale)
            v = quantize(v, other.scale, ROUND_DOWN)
            if abs(v) >= other.limit() or (v < 0 and not other.signed):
                v = random_value(rng, other)
        else:
            v = random_value(rng, other)
        if first.floating and rng.random() < 0.3:
            f = first_value
            if abs(f) < other.limit() and (f >= 0 or other.signed) and \
                    quantize(f, other.scale, ROUND_DOWN) == f:
                v = f
        if as_literal:
            if digits_of(v)[0] > 18:
                v = quantize(v, other.scale - 1, ROUND_DOWN)
            return literal(v), v
        return self.item(other, v), v

    def comparison(self, tag):
        rng = self.rng
        floating = rng.random() < 0.08
        a = random_item(rng, self.new_name(), floating=floating, scaled=True)
        av = random_value(rng, a)
        an = self.item(a, av)
        bn, bv = self.operand(a, av, rng.random() < 0.5)
        if rng.random() < 0.5:
            an, av, bn, bv = bn, bv, an, av
        k = rng.random()
        if not floating and 0.35 <= k < 0.45 and not an.startswith("X"):
            # The abbreviated relation's subject is an item.
            an, av, bn, bv = bn, bv, an, av
        if k < 0.1 and not floating:
            self.sign_condition(tag, an if an.startswith("X") else bn,
                                av if an.startswith("X") else bv)
            return
        if k < 0.25:
            self.evaluate(tag, an, av, bn, bv, floating)
            return
        if not floating and k < 0.35:
            # An arithmetic expression as the first operand.
            cn, cv = self.source(max_digits=9)[:2]
            op = rng.choice("+-*")
            an = "%s %s %s" % (an, op, cn)
            av = av + cv if op == "+" else av - cv if op == "-" else av * cv
        test, words = rng.choice(RELATIONS)
        word = rng.choice(words)
        result = test(av, bv)
        if not floating and 0.35 <= k < 0.45:
            # An abbreviated combined relation: the subject and operator
            # of the first relation carried to the second one.
            cn, cv = self.source()[:2]
            test2, words2 = rng.choice(RELATIONS)
            join = rng.choice(("AND", "OR"))
            # (No NOT in the second operator, whose reading as a logical
            # NOT or as part of the operator differs among compilers.)
            word2 = rng.choice([w for w in words2 if "NOT" not in w] or
                               [">"])
            if test2(1, 0) and test2(0, 1):
                test2 = RELATIONS[2][0]
                word2 = "="
            cond = "%s %s %s %s %s %s" % (an, word, bn, join, word2, cn)
            both = test2(av, cv)
            result = result and both if join == "AND" else result or both
        elif rng.random() < 0.15:
            cond = "NOT (%s %s %s)" % (an, word, bn)
            result = not result
        else:
            cond = "%s %s %s" % (an, word, bn)
        self.code.append("           IF %s" % cond)
        self.code.append('               DISPLAY "%s T"' % tag)
        self.code.append('           ELSE DISPLAY "%s F" END-IF.' % tag)
        self.expected.append((tag, "T" if result else "F"))

    def scaled_quotient(self, tag):
        """IF or PERFORM UNTIL on a quotient of an item with P positions."""
        rng = self.rng
        a = random_item(rng, self.new_name(), max_digits=6)
        a.scale = -rng.randint(1, 3)
        av = random_value(rng, a)
        an = self.item(a, av)
        if rng.random() < 0.5:
            d = rng.choice((3, 7, 9, 11, -6))
            dn, dv = str(d), Decimal(d)
        else:
            b = random_item(rng, self.new_name(), max_digits=2)
            b.scale = 0
            dv = Decimal(rng.randint(1, 10 ** b.digits - 1))
            if b.signed and rng.random() < 0.3:
                dv = -dv
            dn = self.item(b, dv)
        q = av / dv
        whole = int(q)
        # An integer one to three units off the integer part, either way.
        k = rng.choice((1, 1, 2, 3))
        cv = Decimal(whole + (k if rng.random() < 0.5 else -k))
        if rng.random() < 0.5:
            cn = literal(cv)
        else:
            c = random_item(rng, self.new_name(), usages=FIXED_USAGES)
            c.scale, c.signed = 0, True
            c.digits = max(c.digits, digits_of(cv)[0])
            cn = self.item(c, cv)
        if q >= 0 and rng.random() < 0.3:
            # PERFORM UNTIL counts up to the first integer above the
            # quotient, from an integer below both. (The first integer
            # above a negative quotient is its integer part itself, which
            # the precisions of the quotient order otherwise.)
            start = min(cv, Decimal(whole)) - 3
            counter = Item(self.new_name(), "COMP", True, 9, 0)
            k = self.item(counter, start)
            self.code.append("           PERFORM UNTIL %s > %s / %s" % (
                k, an, dn))
            self.code.append("               ADD 1 TO %s END-PERFORM" % k)
            self.code.append('           DISPLAY "%s " %s.' % (tag, k))
            first = start
            while not first > q:
                first += 1
            self.expected.append((tag, self.judge(counter, first)))
            return
        test, words = rng.choice(RELATIONS)
        word = rng.choice(words)
        cond = "%s / %s %s %s" % (an, dn, word, cn)
        result = test(q, cv)
        if rng.random() < 0.3:
            cond = "%s %s %s / %s" % (cn, word, an, dn)
            result = test(cv, q)
        self.code.append("           IF %s" % cond)
        self.code.append('               DISPLAY "%s T"' % tag)
        self.code.append('           ELSE DISPLAY "%s F" END-IF.' % tag)
        self.expected.append((tag, "T" if result else "F"))

    def quotient(self, tag):
        """A quotient compared in IF, IF ... AND, EVALUATE (subject and
        TRUE) or PERFORM UNTIL: dividends of every usage, items with P
        among them, or a sum; divisors and comparands with or without
        decimal places. The quotient keeps max(d1 - d2, dmax) places,
        truncated toward zero: d1 the dividend's places, d2 the divisor's,
        dmax the most places of the operands other than the divisor."""
        rng = self.rng
        a = random_item(rng, self.new_name(), max_digits=7)
        if rng.random() < 0.25:
            a.scale = -rng.randint(1, 3)
        av = random_value(rng, a)
        an = self.item(a, av)
        dividend, value, d1 = an, av, max(a.scale, 0)
        if rng.random() < 0.25:
            b = random_item(rng, self.new_name(), max_digits=6)
            bv = random_value(rng, b)
            dividend = "(%s + %s)" % (dividend, self.item(b, bv))
            value, d1 = value + bv, max(d1, b.scale)
        d2 = rng.randint(0, 2)
        dv = Decimal(rng.randint(1, 999)).scaleb(-d2)
        if rng.random() < 0.3:
            dv = -dv
        if rng.random() < 0.5:
            divisor = literal(dv)
        else:
            c = Item(self.new_name(), rng.choice(FIXED_USAGES), dv < 0 or
                     rng.random() < 0.5, 3 + d2, d2)
            divisor = self.item(c, dv)
        q = value / dv
        cs = rng.randint(0, 3)
        unit = Decimal(1).scaleb(-cs)
        cv = quantize(q, cs, ROUND_DOWN) + rng.choice((0, 0, unit, -unit))
        if rng.random() < 0.5:
            comparand = literal(cv)
        else:
            k = Item(self.new_name(), rng.choice(FIXED_USAGES), True,
                     max(digits_of(cv)[0], cs + 1), cs)
            comparand = self.item(k, cv)
        kept = quantize(q, max(d1 - d2, d1, cs), ROUND_DOWN)
        expr = "%s / %s" % (dividend, divisor)
        test, words = rng.choice(RELATIONS)
        cond = "%s %s %s" % (expr, rng.choice(words), comparand)
        result = test(kept, cv)
        if rng.random() < 0.3:
            cond = "%s %s %s" % (comparand, rng.choice(words), expr)
            result = test(cv, kept)
        form = rng.random()
        if form < 0.15:
            self.code.append("           EVALUATE %s" % expr)
            self.code.append("             WHEN %s" % comparand)
            self.code.append('               DISPLAY "%s T"' % tag)
            self.code.append('             WHEN OTHER DISPLAY "%s F"' % tag)
            self.code.append("           END-EVALUATE.")
            result = kept == cv
        elif form < 0.3:
            self.code.append("           EVALUATE TRUE WHEN %s" % cond)
            self.code.append('               DISPLAY "%s T"' % tag)
            self.code.append('             WHEN OTHER DISPLAY "%s F"' % tag)
            self.code.append("           END-EVALUATE.")
        elif form < 0.45:
            counter = Item(self.new_name(), "COMP", False, 1, 0)
            k = self.item(counter, Decimal(0))
            self.code.append("           PERFORM UNTIL %s OR %s > 2" % (
                cond, k))
            self.code.append("               ADD 1 TO %s END-PERFORM" % k)
            self.code.append('           IF %s = 0 DISPLAY "%s T"' % (k, tag))
            self.code.append('           ELSE DISPLAY "%s F" END-IF.' % tag)
        else:
            if form < 0.6:
                cond = "%s = %s AND %s" % (an, literal(av), cond)
            self.code.append("           IF %s" % cond)
            self.code.append('               DISPLAY "%s T"' % tag)
            self.code.append('           ELSE DISPLAY "%s F" END-IF.' % tag)
        self.expected.append((tag, "T" if result else "F"))

    def sign_condition(self, tag, name, value):
        rng = self.rng
        kind, test = rng.choice((("POSITIVE", value > 0),
                                 ("NEGATIVE", value < 0),
                                 ("ZERO", value == 0)))
        neg = rng.random() < 0.3
        self.code.append("           IF %s IS %s%s" % (
            name, "NOT " if neg else "", kind))
        self.code.append('               DISPLAY "%s T"' % tag)
        self.code.append('           ELSE DISPLAY "%s F" END-IF.' % tag)
        self.expected.append((tag, "T" if test != neg else "F"))

    def evaluate(self, tag, an, av, bn, bv, floating):
        """EVALUATE a subject against a THRU range, a value and OTHER."""
        rng = self.rng
        if not an.startswith("X"):
            an, av, bn, bv = bn, bv, an, av
        lo, hi = (bn, bv), (literal(av), av)
        # Floating-point operands keep to values they hold exactly.
        if rng.random() < 0.5 and not floating:
            step = Decimal(1).scaleb(-rng.randint(0, 4))
            v = av + rng.choice((step, -step, 0))
            if digits_of(v)[0] <= 18:
                hi = (literal(v), v)
        if rng.random() < 0.5:
            lo, hi = hi, lo
        if rng.random() < 0.2:
            # EVALUATE TRUE with a relation.
            test, words = rng.choice(RELATIONS)
            self.code.append("           EVALUATE TRUE")
            self.code.append("             WHEN %s %s %s" % (
                an, rng.choice(words), bn))
            self.code.append('               DISPLAY "%s 1"' % tag)
            self.code.append('             WHEN OTHER DISPLAY "%s 2"' % tag)
            self.code.append("           END-EVALUATE.")
            self.expected.append((tag, "1" if test(av, bv) else "2"))
            return
        inside = lo[1] <= av <= hi[1]
        neg = rng.random() < 0.2
        self.code.append("           EVALUATE %s" % an)
        self.code.append("             WHEN %s%s THRU %s" % (
            "NOT " if neg else "", lo[0], hi[0]))
        self.code.append('               DISPLAY "%s 1"' % tag)
        self.code.append("             WHEN %s" % hi[0])
        self.code.append('               DISPLAY "%s 2"' % tag)
        self.code.append('             WHEN OTHER DISPLAY "%s 3"' % tag)
        self.code.append("           END-EVALUATE.")
        if inside != neg:
            self.expected.append((tag, "1"))
        elif av == hi[1]:
            self.expected.append((tag, "2"))
        else:
            self.expected.append((tag, "3"))

    # -- arithmetic -------------------------------------------------------

    def source(self, max_digits=18, nonzero=False):
        """An operand: (text, value, digits, scale)."""
        rng = self.rng
        it = random_item(rng, self.new_name(), max_digits=max_digits,
                         scaled=True)
        while True:
            v = random_value(rng, it)
            if not nonzero or v != 0:
                break
        if rng.random() < 0.3:
            d, s = digits_of(v)
            if d <= 18:
                return literal(v), v, max(d, s), s
        return self.item(it, v), v, it.digits, it.scale

    def receiver(self, max_digits=18, usages=("DISPLAY", "COMP", "COMP-3",
                                              "COMP-5", "PACKED-DECIMAL",
                                              "BINARY")):
        it = random_item(self.rng, self.new_name(), usages=usages,
                         max_digits=max_digits)
        it.sign_clause = ""
        return it, random_value(self.rng, it)

    def store(self, value, rec, rounded):
        """(new value, size error) of a store of `value` into `rec`."""
        v = quantize(value, rec.scale,
                     ROUND_HALF_UP if rounded else ROUND_DOWN)
        if not rec.signed:
            v = abs(v)
        limit = rec.limit()
        if abs(v) >= limit:
            m = abs(v) % limit
            return (-m if v < 0 else m), True
        return v, False

    def arithmetic(self, tag):
        rng = self.rng
        for _ in range(50):
            stmt = self.try_arithmetic(tag)
            if stmt:
                break
        else:
            return self.comparison(tag)
        text, receivers, size_phrase, size_error = stmt
        self.code.extend(text)
        for i, (rec, value) in enumerate(receivers):
            self.code.append('           DISPLAY "%s.%d " %s.' % (
                tag, i + 1, rec.name))
            self.expected.append(("%s.%d" % (tag, i + 1),
                                  self.judge(rec, value)))
        if size_phrase:
            self.expected.append(("%s.S" % tag,
                                  "SIZE" if size_error else "NOSIZE"))

    def judge(self, rec, value):
        """A judge of the displayed value: its digits, and a minus sign
        exactly when it is negative (the place of the sign is the display's
        concern). A zero from lost digits may keep the sign of the value."""
        digits = str(int(abs(value).scaleb(rec.scale))).zfill(
            rec.shown_digits())
        lenient = value == 0 and rec.signed and rec.usage not in \
            BINARY + ("COMP-5",)

        def check(text):
            minus = "-" in text
            if text.replace("-", "").replace("+", "") != digits or \
                    text.count("-") + text.count("+") > 1 or \
                    (minus != (value < 0) and not lenient):
                return "the model says %s" % literal(value)
            return None
        return check

    def try_arithmetic(self, tag):
        """One statement: (lines, [(receiver, final value)], size phrase,
        size error), or None when the draw is outside the rules' exact
        ground."""
        rng = self.rng
        save = (len(self.data), self.names)
        form = rng.choice(("add_to", "add_giving", "sub_from",
                           "sub_giving", "mul_by", "mul_giving",
                           "div_into", "div_into_giving", "div_by_giving",
                           "div_remainder"))
        size_phrase = rng.random() < 0.5
        nrec = 1 if form == "div_remainder" else rng.randint(1, 3)
        recs = [self.receiver() for _ in range(nrec)]
        rounded = [rng.random() < 0.4 for _ in range(nrec)]
        results = None  # exact result per receiver
        extra = ""
        if form in ("add_to", "sub_from", "add_giving", "sub_giving"):
            ops = [self.source() for _ in range(rng.randint(1, 3))]
            total = sum(o[1] for o in ops)
            names = " ".join(o[0] for o in ops)
            if form == "add_to":
                head = "ADD %s TO" % names
                results = [r[1] + total for r in recs]
            elif form == "sub_from":
                head = "SUBTRACT %s FROM" % names
                results = [r[1] - total for r in recs]
            elif form == "add_giving":
                b = self.source()
                head = "ADD %s TO %s GIVING" % (names, b[0])
                results = [total + b[1]] * nrec
            else:
                b = self.source()
                head = "SUBTRACT %s FROM %s GIVING" % (names, b[0])
                results = [b[1] - total] * nrec
        elif form == "mul_by":
            a = self.source(max_digits=12)
            recs = [self.receiver(max_digits=16) for _ in range(nrec)]
            head = "MULTIPLY %s BY" % a[0]
            results = [r[1] * a[1] for r in recs]
        elif form == "mul_giving":
            a, b = self.source(max_digits=14), self.source(max_digits=14)
            head = "MULTIPLY %s BY %s GIVING" % (a[0], b[0])
            results = [a[1] * b[1]] * nrec
        else:
            a = self.source(max_digits=10, nonzero=True)
            if form == "div_into":
                recs = [self.receiver(max_digits=14) for _ in range(nrec)]
                head = "DIVIDE %s INTO" % a[0]
                results = [r[1] / a[1] for r in recs]
            else:
                b = self.source(max_digits=14)
                if form == "div_by_giving":
                    head = "DIVIDE %s BY %s GIVING" % (b[0], a[0])
                else:
                    head = "DIVIDE %s INTO %s GIVING" % (a[0], b[0])
                results = [b[1] / a[1]] * nrec
                if form == "div_remainder":
                    head = rng.choice((
                        "DIVIDE %s INTO %s GIVING" % (a[0], b[0]),
                        "DIVIDE %s BY %s GIVING" % (b[0], a[0])))
                    rec_r, rv = self.receiver()
                    recs[0][0].signed = True
                    extra = " REMAINDER %s" % rec_r.name
        # Intermediate results stay within 30 digits.
        for (rec, _), exact in zip(recs, results):
            if len(str(int(abs(exact)))) + rec.scale + 1 > 28:
                return self.undo(save)
        # The receivers' new values.
        finals, any_error = [], False
        for (rec, old), exact, rnd in zip(recs, results, rounded):
            v, err = self.store(exact, rec, rnd)
            any_error |= err
            if rec.usage == "COMP-5" and err:
                return self.undo(save)
            finals.append(old if err and size_phrase else v)
        out = [(rec, v) for (rec, _), v in zip(recs, finals)]
        if extra:
            rec_q = recs[0][0]
            q_exact = results[0]
            q_trunc, q_err = self.store(q_exact, rec_q, False)
            _, qr_err = self.store(q_exact, rec_q, rounded[0])
            if (q_err or qr_err) and not size_phrase:
                return self.undo(save)
            if q_err or qr_err:
                out.append((rec_r, rv))
            else:
                remainder = b[1] - q_trunc * a[1]
                v, err = self.store(remainder, rec_r, False)
                if rec_r.usage == "COMP-5" and err:
                    return self.undo(save)
                any_error |= err
                out.append((rec_r, rv if err and size_phrase else v))
        for rec, old in recs:
            self.data.append(rec.declare(old))
        if extra:
            self.data.append(rec_r.declare(rv))
        names = " ".join(rec.name + (" ROUNDED" if rnd else "")
                         for (rec, _), rnd in zip(recs, rounded))
        lines = ["           %s %s%s" % (head, names, extra)]
        if size_phrase:
            lines.append('             ON SIZE ERROR DISPLAY "%s.S SIZE"'
                         % tag)
            lines.append('             NOT ON SIZE ERROR DISPLAY "%s.S NOSIZE"'
                         % tag)
        lines[-1] += " END-%s." % head.split()[0]
        return lines, out, size_phrase, any_error

    def undo(self, save):
        del self.data[save[0]:]
        self.names = save[1]
        return None


def make_program(rng, index, count):
    p = Program(rng)
    for n in range(count):
        tag = "S%d" % (n + 1)
        r = rng.random()
        if r < 0.05:
            p.scaled_quotient(tag)
        elif r < 0.1:
            p.quotient(tag)
        elif r < 0.5:
            p.comparison(tag)
        else:
            p.arithmetic(tag)
    source = "\n".join(
        ["       IDENTIFICATION DIVISION.",
         "       PROGRAM-ID. M%05d." % index,
         "       DATA DIVISION.",
         "       WORKING-STORAGE SECTION."] + p.data +
        ["       PROCEDURE DIVISION."] + [wrap(c) for c in p.code] +
        ["           STOP RUN."]) + "\n"
    return source, p.expected


if __name__ == "__main__":
    sys.exit(harness.run_family(harness.Family(
        "compare", make_program, default_count=4000), sys.argv[1:]))
