#!/usr/bin/env python3
"""Random COMPUTE statements judged by exact decimal arithmetic.

Each statement stores an expression of DISPLAY, COMP, COMP-3 and COMP-5
items and literals (+ - * /, ** with integer and fractional exponents,
parentheses several deep) into a receiver, ROUNDED or not, with ON SIZE
ERROR and NOT ON SIZE ERROR. Three in ten statements have several
receivers, fixed-point and COMP-1/COMP-2 ones mixed: a COMPUTE, an ADD,
SUBTRACT, MULTIPLY or DIVIDE with GIVING, or one of these four on its
receivers in place. The model computes the exact value with
Python's decimal module and carries, beside it, a bound on how far the
program's value may lie from it, from the intermediate precision the
README promises:

- a quotient keeps at least the receiver's decimals (one more under
  ROUNDED), truncated;
- a power with an integer exponent keeps 29 decimals and its 60 most
  significant digits;
- a fractional power, and every operation that takes a floating-point
  value, is computed in double precision (a relative error of about
  1e-16 per operation, and 0 below the smallest double); such a result
  reaches the receiver through its 15 leading digits, rounded;
- every other decimal result keeps its 60 most significant digits;
- a COMP-1 or COMP-2 receiver gets its quotients in double precision,
  whatever fixed-point receivers the statement has, and holds the value
  to double (COMP-2) or single (COMP-1) precision; a value past its range
  is a size error.

The statement must then store a value between the exact value's lowest
and highest neighbours within that bound, truncated (or rounded) to the
receiver, with NOT ON SIZE ERROR; it must take ON SIZE ERROR, the receiver
unchanged, when the value does not fit the receiver or does not exist
(a zero divisor anywhere, 0 ** 0, 0 ** -N, a negative base with a
fractional exponent). Where the bound straddles the receiver's limit
either is accepted.
"""
import decimal
import os
import sys
from decimal import Decimal as D

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CTX = decimal.Context(prec=120, Emax=10**8, Emin=-10**8,
                      traps=[decimal.InvalidOperation, decimal.DivisionByZero])
decimal.setcontext(CTX)
# Fractional powers are judged within double precision: 40 digits do.
FRAC = decimal.Context(prec=40, Emax=10**8, Emin=-10**8)

FLOAT_REL = D("1e-15")
STORE_REL = D("1e-14")
# Below the smallest double a value becomes 0.
FLOAT_TINY = D("5e-324")
DEC_REL = D("1e-58")
POWER_ABS = D("1e-29")
SENTINEL = D(7)
LARGE = D("1e60")
DBL_MAX = D("1.7976931348623157e308")


OK, WILD, UNDEF = 0, 1, 2


class Node:
    """An expression: its text, exact value, error bound, whether it is
    computed in floating point, and its state: OK, WILD (the bound cannot
    tell a value from a missing one: anything goes) or UNDEF (the value
    does not exist: a size error)."""

    def __init__(self, text, value, err, fp, state=OK):
        self.text, self.value, self.err = text, value, err
        self.fp, self.state = fp, state


class Item:
    def __init__(self, name, digits, scale, signed, usage, value):
        self.name, self.digits, self.scale = name, digits, scale
        self.signed, self.usage, self.value = signed, usage, value

    def decl(self):
        sign = "S" if self.signed else ""
        whole = self.digits - self.scale
        pic = sign + ("9(%d)" % whole if whole else "")
        if self.scale:
            pic += "V9(%d)" % self.scale
        usage = " " + self.usage if self.usage != "DISPLAY" else ""
        return "       01 %s PIC %s%s VALUE %s." % (
            self.name, pic, usage, literal(self.value))


class Float:
    """A COMP-2 item; its values are binary fractions, held exactly."""

    def __init__(self, name, value):
        self.name, self.value = name, value

    def decl(self):
        return "       01 %s COMP-2 VALUE %s." % (self.name, literal(self.value))


def literal(v):
    t = format(v, "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t


def rand_value(rng, digits, scale, signed):
    whole = digits - scale
    n = min(rng.choice([0, 1, 2, 3, whole]), whole)
    ip = rng.randrange(10 ** n) if n else 0
    fp = rng.randrange(10 ** scale) if scale else 0
    v = D(ip) + D(fp).scaleb(-scale)
    if rng.random() < 0.08:
        v = D(0)
    if signed and rng.random() < 0.4:
        v = -v
    return v


def past_doubles(pairs):
    """UNDEF when a value of a floating-point operation (an operand or its
    result, with its bound) lies past the doubles' range, WILD when the
    bound straddles that limit, else OK."""
    state = OK
    for v, e in pairs:
        if abs(v) - e > DBL_MAX:
            return UNDEF
        if abs(v) + e > DBL_MAX:
            state = WILD
    return state


def interval_pow(lo, hi, n):
    cands = [lo ** n, hi ** n]
    if lo < 0 < hi and n > 0 and n % 2 == 0:
        cands.append(D(0))
    return min(cands), max(cands)


class Gen:
    def __init__(self, rng, items, exps):
        self.rng, self.items, self.exps = rng, items, exps
        self.fdiv = False

    def leaf(self):
        rng = self.rng
        if rng.random() < 0.65:
            it = rng.choice(self.items)
            return Node(it.name, it.value, D(0), isinstance(it, Float))
        kind = rng.random()
        if kind < 0.4:
            v = D(rng.randrange(1, 100))
        elif kind < 0.8:
            s = rng.randint(1, 4)
            v = D(rng.randrange(1, 10 ** (s + 2))).scaleb(-s)
        else:
            v = D(rng.choice(["0.5", "1.5", "2", "10", "100", "0.01", "3"]))
        return Node(literal(v), v, D(0), False)

    def expr(self, depth, target_scale, top=False):
        rng = self.rng
        if depth <= 0 or (not top and rng.random() < 0.25):
            return self.leaf()
        op = rng.choices(["+", "-", "*", "/", "**"], [3, 3, 3, 3, 2])[0]
        if op == "**":
            return self.power(depth, target_scale)
        a = self.expr(depth - 1, target_scale)
        b = self.expr(depth - 1, target_scale)
        return self.binary(op, a, b, target_scale)

    def binary(self, op, a, b, target_scale):
        """a op b; a quotient is truncated to target_scale decimals, or
        computed in double precision when self.fdiv (the value for a
        floating-point receiver)."""
        text = "(%s %s %s)" % (a.text, op, b.text)
        fp = a.fp or b.fp or (op == "/" and self.fdiv)
        state = max(a.state, b.state)
        if state != OK:
            return Node(text, D(0), D(0), fp, state)
        if op in "+-":
            v = a.value + b.value if op == "+" else a.value - b.value
            err = a.err + b.err
            if fp:
                # Each operand reaches the double rounded.
                err += (abs(a.value) + abs(b.value)) * FLOAT_REL
        elif op == "*":
            v = a.value * b.value
            err = abs(a.value) * b.err + abs(b.value) * a.err + a.err * b.err
        else:
            if b.value == 0 and b.err == 0:
                return Node(text, D(0), D(0), fp, UNDEF)
            if abs(b.value) <= b.err * 2:
                return Node(text, D(0), D(0), fp, WILD)
            v = a.value / b.value
            err = ((abs(a.value) * b.err + abs(b.value) * a.err) /
                   (abs(b.value) * (abs(b.value) - b.err)))
            if not fp:
                err += D(1).scaleb(-target_scale)
        err += abs(v) * FLOAT_REL + FLOAT_TINY if fp else abs(v) * DEC_REL
        if fp:
            state = past_doubles([(a.value, a.err), (b.value, b.err), (v, err)])
            if state != OK:
                return Node(text, D(0), D(0), fp, state)
        return Node(text, v, err, fp)

    def power(self, depth, target_scale):
        rng = self.rng
        frac = None
        if rng.random() < 0.15:
            # A base near 1 raised far, as in interest tables.
            t = rng.choice(["1.01", "1.0025", "0.99", "1.1", "1.005"])
            base = Node(t, D(t), D(0), False)
            n = rng.choice([12, 24, 45, 60, 90, 120, 360])
            etext = str(n)
        else:
            base = self.expr(min(depth - 1, 1), target_scale)
            if rng.random() < 0.25:
                frac = rng.choice([D("0.5"), D("1.5"), D("0.25"), D("2.5")])
                etext = literal(frac)
            elif rng.random() < 0.3 and self.exps:
                it = rng.choice(self.exps)
                n, etext = int(it.value), it.name
            else:
                n = rng.choice([0, 1, 2, 2, 3, 3, 4, -1, -2])
                etext = str(n) if n >= 0 else "(%d)" % n
        text = "(%s ** %s)" % (base.text, etext)
        fp = base.fp or frac is not None
        if base.state != OK:
            return Node(text, D(0), D(0), fp, base.state)
        a, ea = base.value, base.err
        if frac is not None:
            if a == 0 and ea == 0:
                return Node(text, D(0), D(0), True)
            if a - ea <= 0 < a + ea or a == 0:
                return Node(text, D(0), D(0), True, WILD)
            if a < 0:
                return Node(text, D(0), D(0), True, UNDEF)
            v = FRAC.power(a, frac)
            lo = FRAC.power(a - ea, frac)
            hi = FRAC.power(a + ea, frac)
            err = (max(abs(hi - v), abs(v - lo)) + abs(v) * FLOAT_REL * 4 +
                   FLOAT_TINY)
            state = past_doubles([(a, ea), (v, err)])
            return Node(text, v, err, True, state)
        if a == 0 and n <= 0:
            # An exact zero has no such power; a zero within the bound may
            # be computed as a small number that has one.
            return Node(text, D(0), D(0), fp, WILD if ea else UNDEF)
        if a == 0 and ea == 0:
            return Node(text, D(0), D(0), fp)
        if n <= 0 and abs(a) <= ea * 2:
            # A base within its bound of 0 may be computed as 0.
            return Node(text, D(0), D(0), fp, WILD)
        if n == 0:
            return Node(text, D(1), D(0), fp)
        v = a ** n
        err = D(0)
        if ea:
            lo, hi = interval_pow(a - ea, a + ea, n)
            err = max(abs(hi - v), abs(v - lo))
        if fp:
            err += abs(v) * FLOAT_REL * 4 + FLOAT_TINY
            state = past_doubles([(a, ea), (v, err)])
            if state != OK:
                return Node(text, D(0), D(0), fp, state)
        else:
            err += POWER_ABS + abs(v) * DEC_REL
        return Node(text, v, err, fp)


def store(v, scale, rounded):
    q = D(1).scaleb(-scale)
    mode = decimal.ROUND_HALF_UP if rounded else decimal.ROUND_DOWN
    if abs(v) >= LARGE:
        return v  # far past any receiver
    return v.quantize(q, rounding=mode)


def parse_display(text, scale):
    t = text.strip()
    neg = False
    if t.endswith("-") or t.startswith("-"):
        neg = True
    t = t.strip("+-")
    if not t.isdigit():
        return None
    # The judges run in the runner's threads, whose own context is not CTX.
    return CTX.scaleb(D(-int(t) if neg else int(t)), -scale)


def fixed_bounds(node, rec_digits, rec_scale, rounded):
    """What a fixed-point receiver may get: (lowest, highest, exact value
    stored, whether a size error is needed, whether one is allowed)."""
    whole = rec_digits - rec_scale
    limit = D(10) ** whole
    err = node.err
    if node.fp:
        # A double reaches a fixed-point receiver through its 15 leading
        # digits, rounded.
        err += abs(node.value) * STORE_REL
    lo, hi = node.value - err, node.value + err
    modes = [rounded] if not node.fp else [False, True]
    outs = [store(x, rec_scale, m) for x in (lo, hi) for m in modes]
    rlo, rhi = min(outs), max(outs)
    lo_fits, hi_fits = abs(rlo) < limit, abs(rhi) < limit
    exact = store(node.value, rec_scale, rounded)
    need_size = not lo_fits and not hi_fits and (rlo > 0) == (rhi > 0)
    return rlo, rhi, exact, need_size, not (lo_fits and hi_fits)


def judge_for(node, rec_digits, rec_scale, rounded):
    """A function of the printed text: None when it is right."""
    rlo, rhi, exact, need_size, may_size = fixed_bounds(
        node, rec_digits, rec_scale, rounded)

    def judge(text):
        if text.startswith("SIZE"):
            kept = parse_display(text[4:], rec_scale)
            if kept != SENTINEL:
                return "a size error changed the receiver"
            if not may_size:
                return "a size error, the model says %s" % exact
            return None
        got = parse_display(text, rec_scale)
        if got is None:
            return "not a number"
        if need_size:
            return "no size error, the model says the value %s does not fit" % (
                node.value if abs(node.value) < D("1e40") else
                "%.6E" % node.value)
        if not (rlo <= got <= rhi):
            return "the model says %s (within %s..%s)" % (exact, rlo, rhi)
        return None
    return judge


# What a COMP-1 or COMP-2 receiver holds: its relative precision (with the
# rounding of the 18 or 8 digits DISPLAY shows), its smallest magnitude
# and its largest one.
FLOAT_STORE = {"COMP-2": (D("2e-15"), FLOAT_TINY, DBL_MAX),
               "COMP-1": (D("1.3e-7"), D("1.5e-45"),
                          D("3.4028234663852886e38"))}


def parse_float(text):
    """The value DISPLAY shows for a COMP-1/COMP-2 item: [-].digitsE[-]nn."""
    t = text.strip()
    neg = t.startswith("-")
    t = t.lstrip("-").strip()
    if not t.startswith(".") or "E" not in t:
        return None
    mant, _, exp = t[1:].partition("E")
    exp = exp.strip()
    esign = -1 if exp.startswith("-") else 1
    exp = exp.lstrip("-+").strip()
    if not mant.isdigit() or not exp.isdigit():
        return None
    v = CTX.scaleb(D(int(mant)), esign * int(exp) - len(mant))
    return -v if neg else v


class Verdict:
    """One receiver of a statement with several: what it may hold after
    the statement, and whether its size error is needed or allowed."""

    def __init__(self, check, need_size, may_size):
        self.check, self.need_size, self.may_size = check, need_size, may_size


def fixed_verdict(node, rec, rounded, kept):
    if node.state == UNDEF:
        return Verdict(lambda t: None if parse_display(t, rec.scale) == kept
                       else "no size error where the value does not exist",
                       True, True)
    if node.state == WILD:
        return Verdict(lambda t: None, False, True)
    rlo, rhi, exact, need_size, may_size = fixed_bounds(
        node, rec.digits, rec.scale, rounded)

    def check(text):
        got = parse_display(text, rec.scale)
        if got is None:
            return "not a number"
        if got == kept and may_size:
            return None
        if need_size:
            return "stored where the value %s does not fit" % (
                "%.6E" % node.value)
        if not (rlo <= got <= rhi):
            return "the model says %s (within %s..%s)" % (exact, rlo, rhi)
        return None
    return Verdict(check, need_size, may_size)


def float_verdict(node, usage, kept):
    if node.state == UNDEF:
        return Verdict(lambda t: None if parse_float(t) == kept
                       else "no size error where the value does not exist",
                       True, True)
    if node.state == WILD:
        return Verdict(lambda t: None, False, True)
    rel, tiny, top = FLOAT_STORE[usage]
    v = node.value
    err = node.err + abs(v) * rel + tiny
    need_size = abs(v) - err > top
    may_size = abs(v) + err > top

    def check(text):
        got = parse_float(text)
        if got is None:
            return "not a floating-point number"
        if got == kept and may_size:
            return None
        if need_size:
            return "stored where the value %.6E is past the range" % v
        if not (v - err <= got <= v + err):
            return "the model says %.17E (within %.3E)" % (v, err)
        return None
    return Verdict(check, need_size, may_size)


def keeps_too(verdict, rec, kept):
    """The verdict that accepts the receiver's kept value as well."""
    def check(text):
        got = (parse_display(text, rec.scale) if isinstance(rec, Item)
               else parse_float(text))
        return None if got == kept else verdict.check(text)
    return Verdict(check, verdict.need_size, True)


def statement_judge(verdicts):
    """The line of the statement: SIZE when a receiver took a size error."""
    need = any(x.need_size for x in verdicts)
    may = any(x.may_size for x in verdicts)

    def judge(text):
        if text == "SIZE":
            return None if may else "a size error that no receiver has"
        if text == "OK":
            return None if not need else "no size error"
        return "neither SIZE nor OK"
    return judge


def judge_undefined(text):
    if text.startswith("SIZE"):
        kept = parse_display(text[4:], 0)
        return None if kept is not None else "not a number"
    return "no size error where the value does not exist"


def judge_any(text):
    return None


USAGES = ["DISPLAY", "COMP", "COMP-3", "COMP-5"]


def make_program(rng, index, count):
    items = []
    for k in range(12):
        usage = rng.choice(USAGES)
        digits = rng.randint(1, 9) if rng.random() < 0.8 else rng.randint(10, 18)
        scale = rng.randint(0, min(digits, 4 if digits < 10 else 8))
        signed = rng.random() < 0.7
        value = rand_value(rng, digits, scale, signed)
        it = Item("A%02d" % k, digits, scale, signed, usage, value)
        items.append(it)
    for k in range(2):
        v = D(rng.randrange(-4000, 4000)) / 8
        items.append(Float("F%d" % k, v))
    items.append(Float("FZ", D(0)))
    zero = Item("Z0", 1, 0, False, "DISPLAY", D(0))
    items.append(zero)
    exps = []
    for k, n in enumerate(rng.sample([2, 3, 4, 5, 12, 45, 360], 3)):
        it = Item("N%d" % k, 3, 0, False, rng.choice(USAGES), D(n))
        exps.append(it)
    receivers = []
    for k in range(8):
        digits = rng.randint(2, 18) if rng.random() < 0.8 else rng.randint(19, 31)
        scale = rng.randint(0, min(digits - 1, 6 if digits < 19 else 12))
        usage = rng.choice(["DISPLAY", "COMP-3"])
        receivers.append(Item("R%d" % k, digits, scale, True, usage, D(0)))
    floats = [FloatReceiver("G0", "COMP-2"), FloatReceiver("G1", "COMP-2"),
              FloatReceiver("H0", "COMP-1")]
    gen = Gen(rng, [i for i in items], exps)
    body, expected = [], []
    for s in range(count):
        kind = rng.random()
        if kind < 0.3:
            several(rng, gen, "T%04d" % s, receivers, floats, body, expected,
                    kind < 0.12 and "COMPUTE" or kind < 0.22 and "GIVING" or
                    "IN PLACE")
            continue
        rec = rng.choice(receivers)
        rounded = rng.random() < 0.4
        target = rec.scale + (1 if rounded else 0)
        tag = "T%04d" % s
        node = gen.expr(rng.randint(1, 4), target, True)
        text = node.text
        if node.state == UNDEF:
            judge = judge_undefined
        elif node.state == WILD:
            judge = judge_any
        else:
            judge = judge_for(node, rec.digits, rec.scale, rounded)
        body.append("           MOVE 7 TO %s" % rec.name)
        stmt = "           COMPUTE %s%s = %s" % (
            rec.name, " ROUNDED" if rounded else "", text)
        body.extend(wrap(stmt))
        body.append("             ON SIZE ERROR DISPLAY '%s SIZE ' %s" % (
            tag, rec.name))
        body.append("             NOT ON SIZE ERROR DISPLAY '%s ' %s" % (
            tag, rec.name))
        body.append("           END-COMPUTE")
        expected.append((tag, judge))
    src = ["       IDENTIFICATION DIVISION.",
           "       PROGRAM-ID. M%05d." % index,
           "       DATA DIVISION.",
           "       WORKING-STORAGE SECTION."]
    src += [i.decl() for i in items + exps + receivers + floats]
    src += ["       PROCEDURE DIVISION."] + body + ["           STOP RUN."]
    return "\n".join(src) + "\n", expected


class FloatReceiver:
    def __init__(self, name, usage):
        self.name, self.usage = name, usage

    def decl(self):
        return "       01 %s %s." % (self.name, self.usage)


def float_value(rng):
    """A binary fraction that every floating-point item holds exactly."""
    return D(rng.randrange(-4000, 4000)) / 8


GIVING_FORMS = [("ADD %s TO %s", "+", False), ("SUBTRACT %s FROM %s", "-", True),
                ("MULTIPLY %s BY %s", "*", False),
                ("DIVIDE %s INTO %s", "/", True), ("DIVIDE %s BY %s", "/", False)]
IN_PLACE_FORMS = [("ADD %s TO", "+"), ("SUBTRACT %s FROM", "-"),
                  ("MULTIPLY %s BY", "*"), ("DIVIDE %s INTO", "/")]


def several(rng, gen, tag, receivers, floats, body, expected, form):
    """One statement with several receivers, fixed-point and floating-point
    mixed: each receiver must get the value its own precision calls for."""
    fixed = rng.sample(receivers, rng.randint(0, 2))
    fl = rng.sample(floats, rng.randint(1 if not fixed else 0, 2))
    if not fixed and not fl:
        fl = [floats[0]]
    recs = [(r, rng.random() < 0.4) for r in fixed + fl]
    rng.shuffle(recs)
    # The quotient's decimals: the largest of the fixed-point receivers',
    # one more under ROUNDED.
    target = max([r.scale + (1 if rd else 0) for r, rd in recs
                  if isinstance(r, Item)] or [0])
    kept = {}
    for r, _ in recs:
        if form == "IN PLACE":
            kept[r.name] = (rand_value(rng, r.digits, r.scale, True)
                            if isinstance(r, Item) else float_value(rng))
        else:
            kept[r.name] = SENTINEL
        body.append("           MOVE %s TO %s" % (literal(kept[r.name]), r.name))
    names = " ".join(r.name + (" ROUNDED" if rd else "") for r, rd in recs)
    nodes = {}
    if form == "COMPUTE":
        depth = rng.randint(1, 4)
        state = rng.getstate()
        node = gen.expr(depth, target, True)
        after = rng.getstate()
        rng.setstate(state)
        gen.fdiv = True
        fnode = gen.expr(depth, target, True)
        gen.fdiv = False
        rng.setstate(after)
        assert fnode.text == node.text
        stmt, end = "COMPUTE %s = %s" % (names, node.text), "END-COMPUTE"
        for r, _ in recs:
            nodes[r.name] = node if isinstance(r, Item) else fnode
    elif form == "GIVING":
        text, op, swap = rng.choice(GIVING_FORMS)
        a, b = gen.leaf(), gen.leaf()
        stmt = (text % (a.text, b.text)) + " GIVING " + names
        end = "END-" + text.split()[0]
        x, y = (b, a) if swap else (a, b)
        node = gen.binary(op, x, y, target)
        gen.fdiv = True
        fnode = gen.binary(op, x, y, target)
        gen.fdiv = False
        for r, _ in recs:
            nodes[r.name] = node if isinstance(r, Item) else fnode
    else:
        text, op = rng.choice(IN_PLACE_FORMS)
        x = gen.leaf()
        stmt = (text % x.text) + " " + names
        end = "END-" + text.split()[0]
        for r, rd in recs:
            own = Node(r.name, kept[r.name], D(0), not isinstance(r, Item))
            scale = r.scale + (1 if rd else 0) if isinstance(r, Item) else 0
            nodes[r.name] = gen.binary(op, own, x, scale)
    body.extend(wrap("           " + stmt))
    body.append("             ON SIZE ERROR DISPLAY '%s SIZE'" % tag)
    body.append("             NOT ON SIZE ERROR DISPLAY '%s OK'" % tag)
    body.append("           " + end)
    # A value that does not exist in one evaluation (a zero divisor, a
    # double past its range) is a size error of the statement: every
    # receiver may then keep its value.
    undefined = any(n.state != OK for n in nodes.values())
    verdicts = []
    for k, (r, rd) in enumerate(recs):
        node = nodes[r.name]
        if isinstance(r, Item):
            v = fixed_verdict(node, r, rd, kept[r.name])
        else:
            v = float_verdict(node, r.usage, kept[r.name])
        if undefined:
            v = keeps_too(v, r, kept[r.name])
        verdicts.append(v)
        body.append("           DISPLAY '%s-%d ' %s" % (tag, k, r.name))
    expected.append((tag, statement_judge(verdicts)))
    for k, v in enumerate(verdicts):
        expected.append(("%s-%d" % (tag, k), v.check))


def wrap(line):
    """Breaks a statement into lines of at most 72 columns at blanks."""
    out = []
    while len(line) > 72:
        cut = line.rfind(" ", 12, 72)
        out.append(line[:cut])
        line = "               " + line[cut + 1:]
    out.append(line)
    return out


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("arith", make_program, default_count=5000),
        sys.argv[1:]))
