#!/usr/bin/env python3
"""MOVE between items of every usage, judged by a model of the move and
editing rules of IBM Enterprise COBOL.

Each statement moves a literal or an item (DISPLAY in its sign layouts,
COMP, COMP-3, COMP-5, COMP-1/COMP-2 holding exact values, items with P
scaling) into a numeric item or a numeric-edited one (Z, *, floating $ + -,
fixed + - CR DB, B 0 / , ., BLANK WHEN ZERO), or gives an edited item its
value by COMPUTE (with ON SIZE ERROR too) or by a VALUE clause, which holds
what a MOVE of its literal gives. An edited receiver is shown as
it is and then de-edited into a numeric item or moved to another edited
one; a numeric receiver is shown through an item of 18 integer and 9
decimal places with a leading separate sign. A family of its own stores
COMP-2 and COMP-1 values of every digit (a literal, or a quotient computed
in double precision) into fixed-point items of 7 to 18 digits by MOVE,
COMPUTE (ROUNDED too) and ADD, shown through a DISPLAY item of the
receiver's own picture. Another moves literals, items and figurative
constants to references to national items (the model in national.py).

The model of a floating-point sender: the exact binary value of its
float or double, rounded half away from zero in the receiver's last place,
or at its 18th (COMP-2, a floating-point result) or 9th (COMP-1) significant
digit when that stands further left, the places after it zero; high-order
digits beyond the receiver's are dropped.

The model: the value aligned at the decimal point, low-order digits
dropped, high-order digits dropped to the receiver's places (binary
receivers under TRUNC too; COMP-5 keeps what its storage holds), the sign
dropped for an unsigned receiver; a value that is zero after that is never
negative. Editing (its own engine below): zero suppression and floating
insertion stop at the first significant digit or the decimal point, the
simple insertion characters inside or just right of a suppressed or
floating string take its fill, the floating symbol stands just left of the
first digit printed; an all-suppression picture edits zero as blanks,
an all-* picture as asterisks but at the decimal point; BLANK WHEN ZERO
blanks a zero value. De-editing takes the digits of the digit positions
and a negative sign from a sign symbol that shows it.
"""
import os
import struct
import sys
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP, localcontext

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
import national  # noqa: E402

CHK_INT, CHK_FRAC = 18, 9


# --------------------------------------------------------------------------
# Numeric items

class Num:
    """A numeric item: usage, digits, scale (negative: P on the right,
    above the digits: P on the left), signed, sign layout."""

    def __init__(self, usage, digits, scale, signed, layout=None):
        self.usage, self.digits, self.scale = usage, digits, scale
        self.signed, self.layout = signed, layout

    def picture(self):
        if self.usage in ("COMP-1", "COMP-2"):
            return ""
        s = "S" if self.signed else ""
        if self.scale < 0:
            body = "9(%d)P(%d)" % (self.digits, -self.scale)
        elif self.scale > self.digits:
            body = "P(%d)9(%d)" % (self.scale - self.digits, self.digits)
        elif self.scale == 0:
            body = "9(%d)" % self.digits
        elif self.scale == self.digits:
            body = "V9(%d)" % self.digits
        else:
            body = "9(%d)V9(%d)" % (self.digits - self.scale, self.scale)
        return "PIC " + s + body

    def declare(self, name):
        parts = ["01", name]
        if self.picture():
            parts.append(self.picture())
        if self.usage != "DISPLAY":
            parts.append(self.usage)
        if self.layout:
            parts.append(self.layout)
        return " ".join(parts) + "."

    def is_float(self):
        return self.usage in ("COMP-1", "COMP-2")

    def binary_limit(self):
        """The largest magnitude (as the stored integer) COMP-5 holds."""
        d = self.digits
        bits = 16 if d <= 4 else 32 if d <= 9 else 64
        return 2 ** (bits - 1) - 1 if self.signed else 2 ** bits - 1

    def store(self, value):
        """The value the item holds after a move of `value`."""
        if self.is_float():
            return value
        q = Decimal(1).scaleb(-self.scale)
        v = value.quantize(q, rounding=ROUND_DOWN) if self.scale >= 0 \
            else (value / q).to_integral_value(rounding=ROUND_DOWN) * q
        if not self.signed:
            v = abs(v)
        if self.usage == "COMP-5":
            return v  # the generator keeps values within the storage
        units = v.scaleb(self.scale)  # the stored integer
        units = units.copy_sign(Decimal(1)) % (10 ** self.digits) * \
            (1 if units >= 0 else -1)
        v = units.scaleb(-self.scale)
        return v if v != 0 else Decimal(0)


def chk_text(value):
    """What the check item (S9(18)V9(9) SIGN LEADING SEPARATE) shows."""
    v = value.quantize(Decimal(1).scaleb(-CHK_FRAC), rounding=ROUND_DOWN)
    units = int(abs(v).scaleb(CHK_FRAC))
    units %= 10 ** (CHK_INT + CHK_FRAC)
    sign = "-" if v < 0 and units else "+"
    return sign + "%0*d" % (CHK_INT + CHK_FRAC, units)


def lit(value, scale):
    """A COBOL literal of value with `scale` decimals."""
    if scale <= 0:
        t = "%d" % int(value)
    else:
        t = format(value.quantize(Decimal(1).scaleb(-scale)), "f")
    return t


# --------------------------------------------------------------------------
# Edited pictures: built as a list of symbols with their roles, so that the
# model knows what each position is without reading the picture back.
#   ("9",) digit  ("Z",)/("*",) suppression digit  ("F", c, first) floating
#   ("I", c) simple insertion  (".",) decimal point  ("V",)
#   ("S", c) fixed sign  ("C",) fixed currency  ("R", "CR"|"DB") credit

INSERTS = ",B0/"


def gen_picture(rng):
    toks = []
    lead = rng.choice(["none", "none", "sign", "cur"])
    trail = "none"
    if lead == "sign":
        toks.append(("S", rng.choice("+-")))
    elif lead == "cur":
        toks.append(("C",))
    kind = rng.choice(["9", "Z", "*", "F$", "F+", "F-", "Z", "F$"])
    if kind == "F$" and lead == "cur":
        kind = "Z"
    if kind in ("F+", "F-") and lead != "none":
        kind = "Z"
    if lead == "none" and kind not in ("F+", "F-") and rng.random() < 0.5:
        trail = rng.choice(["+", "-", "CR", "DB"])
    n9 = rng.randint(0 if kind != "9" else 1, 4)
    nlead = 0
    if kind != "9":
        sym = kind
        n = rng.randint(1, 5) if kind in ("Z", "*") else rng.randint(2, 6)
        for i in range(n):
            if kind[0] == "F":
                toks.append(("F", kind[1], i == 0))
                if i:
                    nlead += 1
            else:
                toks.append((sym,))
                nlead += 1
            if i < n - 1 and rng.random() < 0.25:
                toks.append(("I", rng.choice(INSERTS)))
        if n9 and rng.random() < 0.2:
            toks.append(("I", rng.choice(INSERTS)))
    if kind[0] == "F" and n9 == 0 and nlead == 0:
        n9 = 1
    for i in range(n9):
        toks.append(("9",))
        if i < n9 - 1 and rng.random() < 0.2:
            toks.append(("I", rng.choice(INSERTS)))
    if rng.random() < 0.6:
        toks.append((rng.choice([".", ".", "V"]),))
        nf = rng.randint(1, 3)
        fsym = "9"
        if n9 == 0 and kind in ("Z", "*") and rng.random() < 0.5:
            fsym = kind
        for i in range(nf):
            toks.append((fsym,))
    if trail in ("+", "-"):
        toks.append(("S", trail))
    elif trail != "none":
        toks.append(("R", trail))
    if not any(t[0] in "9Z*" or (t[0] == "F" and not t[2]) for t in toks):
        toks.append(("9",))
    return toks


def pic_text(toks):
    out = []
    for t in toks:
        if t[0] in "9Z*.V":
            out.append(t[0])
        elif t[0] in "FIS":
            out.append(t[1])
        elif t[0] == "C":
            out.append("$")
        else:
            out.append(t[1])
    return "".join(out)


def pic_places(toks):
    """Integer and fraction digit places of an edited picture."""
    ni = nf = 0
    frac = False
    for t in toks:
        if t[0] in ".V":
            frac = True
        elif t[0] in "9Z*" or (t[0] == "F" and not t[2]):
            if frac:
                nf += 1
            else:
                ni += 1
    return ni, nf


def edit(toks, value, bwz):
    """The edited text of `value` (already truncated or rounded to the
    picture's fraction places) through the picture."""
    ni, nf = pic_places(toks)
    nd = ni + nf
    units = int(abs(value).scaleb(nf)) % (10 ** nd)
    neg = value < 0 and units != 0
    width = sum(2 if t[0] == "R" else 0 if t[0] == "V" else 1 for t in toks)
    if bwz and units == 0:
        return " " * width
    digits = "%0*d" % (nd, units)
    has9 = any(t[0] == "9" for t in toks)
    star = any(t[0] == "*" for t in toks)
    if units == 0 and not has9:
        if star:
            return "".join("." if t[0] == "." else
                           "**" if t[0] == "R" else
                           "" if t[0] == "V" else "*" for t in toks)
        return " " * width
    first = next((i for i, d in enumerate(digits) if d != "0"), nd)
    sig = min(first, ni)
    # The leading suppression or floating region: its symbols, the
    # insertion characters among them and those just right of them.
    start = next((i for i, t in enumerate(toks) if t[0] in "Z*F"), None)
    region_end = start
    nsup = 0
    if start is not None:
        i = start
        while i < len(toks) and toks[i][0] in "Z*FI":
            if toks[i][0] != "I":
                if toks[i][0] != "F" or not toks[i][2]:
                    nsup += 1
                region_end = i + 1
            i += 1
        while region_end < len(toks) and toks[region_end][0] == "I":
            region_end += 1
    sig_eff = min(sig, nsup)
    out = []
    k = 0  # digit index
    float_char = None
    last_suppressed = None
    for i, t in enumerate(toks):
        inreg = start is not None and start <= i < region_end
        r = t[0]
        if r == "V":
            continue
        if r == "9":
            out.append(digits[k])
            k += 1
        elif r in "Z*" or (r == "F" and not t[2]):
            if inreg and k < sig_eff:
                out.append("*" if r == "*" else " ")
                last_suppressed = len(out) - 1
            else:
                out.append(digits[k])
            k += 1
        elif r == "F":  # the first floating symbol holds no digit
            out.append(" ")
            last_suppressed = len(out) - 1
            float_char = t[1]
        elif r == "I":
            if inreg and k <= sig_eff:
                out.append("*" if star else " ")
                last_suppressed = len(out) - 1
            else:
                out.append(" " if t[1] == "B" else t[1])
        elif r == ".":
            out.append(".")
        elif r == "S":
            out.append("-" if neg else "+" if t[1] == "+" else " ")
        elif r == "C":
            out.append("$")
        elif r == "R":
            out.append(t[1] if neg else "  ")
    if float_char is not None:
        out[last_suppressed] = (
            "$" if float_char == "$" else
            "-" if neg else "+" if float_char == "+" else " ")
    return "".join(out)


def has_sign_symbol(toks):
    return any(t[0] in "SR" or (t[0] == "F" and t[1] in "+-") for t in toks)


# --------------------------------------------------------------------------
# Random items and values

def gen_num(rng, role):
    u = rng.choice(["DISPLAY", "DISPLAY", "DISPLAY", "COMP", "COMP-3",
                    "COMP-3", "COMP-5", "BINARY", "COMP-1", "COMP-2"])
    if u in ("COMP-1", "COMP-2"):
        return Num(u, 0, 0, True)
    digits = rng.randint(1, 9 if u == "COMP-5" else 18)
    r = rng.random()
    if r < 0.12 and digits <= 6:
        scale = -rng.randint(1, 3)  # P on the right
    elif r < 0.2 and digits <= 6:
        scale = digits + rng.randint(1, 2)  # P on the left
    else:
        scale = rng.randint(0, min(digits, 9))
    if digits - scale > CHK_INT:
        scale = digits - CHK_INT
    signed = rng.random() < 0.7
    layout = None
    if u == "DISPLAY" and signed and scale >= 0 and scale <= digits:
        layout = rng.choice([None, None, "SIGN LEADING SEPARATE",
                             "SIGN TRAILING SEPARATE", "SIGN LEADING"])
    return Num(u, digits, scale, signed, layout)


def fit_value(rng, item):
    """A random value that `item` holds as it is."""
    if item.is_float():
        return None
    if item.usage == "COMP-5" and rng.random() < 0.3:
        top = item.binary_limit()
    else:
        top = 10 ** item.digits - 1
    r = rng.random()
    if r < 0.08:
        units = 0
    elif r < 0.5:
        units = rng.randint(0, top)
    else:
        units = rng.randint(0, 10 ** rng.randint(0, item.digits) - 1)
    v = Decimal(units).scaleb(-item.scale)
    if item.signed and rng.random() < 0.5:
        v = -v
    return v if v != 0 else Decimal(0)


def exact_float_value(rng, single):
    """A value a float (single) or double holds exactly, with at most 6
    (single) or 15 significant digits, and its decimal places."""
    frac = rng.randint(0, 3)
    maxd = 6 if single else 15
    while True:
        n = rng.randint(0, 10 ** rng.randint(1, maxd - 1))
        v = Decimal(n) / (2 ** frac)
        t = v.normalize()
        if len(t.as_tuple().digits) <= maxd and (not single or n < 2 ** 24):
            break
    if rng.random() < 0.5:
        v = -v
    v = v if v != 0 else Decimal(0)
    places = max(0, -v.normalize().as_tuple().exponent)
    return v, places


class Prog:
    def __init__(self):
        self.data = []
        self.proc = []
        self.expected = []
        self.n = 0

    def item(self, decl):
        self.n += 1
        name = "W%04d" % self.n
        self.data.append(decl(name))
        return name


# --------------------------------------------------------------------------
# Floating-point senders into fixed-point receivers

FP_DIGITS = {"COMP-2": 18, "COMP-1": 9}


def f32(x):
    """The float nearest the double x."""
    return struct.unpack("f", struct.pack("f", x))[0]


def fp_to_fixed(x, sig, scale):
    """What a receiver of `scale` decimals takes from the float or double
    x: its exact binary value rounded half away from zero in the last
    place, or at the sig-th significant digit when that stands further
    left."""
    with localcontext() as ctx:
        ctx.prec = 1200
        d = Decimal(x)
        if d == 0:
            return Decimal(0)
        place = min(scale, sig - (d.adjusted() + 1))
        return d.scaleb(place).quantize(
            Decimal(1), rounding=ROUND_HALF_UP).scaleb(-place)


def float_statement(rng, prog, tag):
    usage = rng.choice(["COMP-2", "COMP-2", "COMP-1"])
    digits = rng.randint(7, 18)
    scale = rng.randint(0, digits)
    signed = rng.random() < 0.7
    rusage = rng.choice(["DISPLAY", "DISPLAY", "COMP", "COMP-3", "BINARY"])
    layout = None
    if rusage == "DISPLAY" and signed:
        layout = rng.choice([None, "SIGN LEADING SEPARATE",
                             "SIGN TRAILING SEPARATE", "SIGN LEADING"])
    recv = Num(rusage, digits, scale, signed, layout)
    sname = prog.item(lambda n: "01 %s %s." % (n, usage))
    rname = prog.item(recv.declare)
    # The sender: a literal of the digits its form keeps, or a quotient of
    # two integers, which a double holds to its last bit.
    if rng.random() < 0.5:
        nd = rng.randint(1, 15 if usage == "COMP-2" else 7)
        places = rng.randint(0, 17)
        n = rng.randint(0, 10 ** nd - 1)
        v = Decimal(n).scaleb(-places)
        if rng.random() < 0.4:
            v = -v
        text = lit(v, places)
        if v < 0 and not text.startswith("-"):
            text = "-" + text
        prog.proc.append("MOVE %s TO %s" % (text, sname))
        x = float(v)
    else:
        a = rng.randint(1, 10 ** rng.randint(1, 15))
        b = rng.randint(1, 10 ** rng.randint(1, 6))
        minus = rng.random() < 0.4
        prog.proc.append("COMPUTE %s = %s%d / %d" % (
            sname, "-" if minus else "", a, b))
        x = -(a / b) if minus else a / b
    if usage == "COMP-1":
        x = f32(x)
    # The store: MOVE and COMPUTE of the item take its own digits; ADD
    # computes a floating-point result, which carries 18.
    how = rng.choice(["MOVE", "MOVE", "COMPUTE", "ROUNDED", "ADD"])
    sig = FP_DIGITS[usage]
    if how == "MOVE":
        prog.proc.append("MOVE %s TO %s" % (sname, rname))
    elif how == "ADD":
        prog.proc.append("MOVE 0 TO %s" % rname)
        prog.proc.append("ADD %s TO %s" % (sname, rname))
        sig = 18
    else:
        prog.proc.append("COMPUTE %s%s = %s" % (
            rname, " ROUNDED" if how == "ROUNDED" else "", sname))
    value = fp_to_fixed(x, sig, scale)
    units = int(value.scaleb(scale))
    mag = abs(units) % (10 ** digits)
    neg = units < 0 and signed and mag != 0
    # Shown through a DISPLAY item of the receiver's own picture.
    shown = Num("DISPLAY", digits, scale, signed,
                "SIGN LEADING SEPARATE" if signed else None)
    chk = prog.item(shown.declare)
    prog.proc.append("MOVE %s TO %s" % (rname, chk))
    prog.proc.append("DISPLAY \"%s \" %s" % (tag, chk))
    text = "%0*d" % (digits, mag)
    if signed:
        text = ("-" if neg else "+") + text
    prog.expected.append((tag, text))


# --------------------------------------------------------------------------
# National receivers reached by a reference (start and length count bytes)

def national_reference(rng, prog, tag):
    """A national literal, an alphanumeric literal or integer (in their
    full-width forms), a national item or a figurative constant moved to a
    reference to a national item: stored as a MOVE to a national item
    stores it (see national.py), the rest of the item unchanged."""
    chars = rng.randint(1, 5)
    held = national.rand_value(rng, chars, ["8261", "8262"])
    usage = national.usage(rng)
    recv = prog.item(lambda n: "01 %s PIC N(%d)%s VALUE %s." % (
        n, chars, usage, national.nx(held)))
    start = rng.randint(1, 2 * chars)
    length = rng.randint(1, 2 * chars - start + 1)
    kind = rng.random()
    if kind < 0.35:
        fig = rng.choice(sorted(national.FIGURATIVE))
        source, stored = fig, national.fill(national.FIGURATIVE[fig], length)
    else:
        if kind < 0.6:
            value = national.rand_value(rng, rng.randint(1, 3))
            source = national.nx(value)
        elif kind < 0.75:
            text = "".join(rng.choice("AB1 ,z")
                           for _ in range(rng.randint(1, 4)))
            source, value = '"%s"' % text, national.full_width(text)
        elif kind < 0.85:
            digits = rng.randint(0, 999)
            source, value = str(digits), national.full_width(str(digits))
        else:
            value = national.rand_value(rng, rng.randint(1, 3))
            usage = national.usage(rng)
            source = prog.item(
                lambda n: "01 %s PIC N(%d)%s VALUE %s." % (
                    n, len(value) // 4, usage, national.nx(value)))
        stored = national.move(value, length)
    prog.proc.append("MOVE %s TO %s(%d:%d)" % (source, recv, start, length))
    prog.proc.append("DISPLAY \"%s \" FUNCTION HEX-OF(%s)" % (tag, recv))
    at = 2 * (start - 1)
    prog.expected.append((tag, held[:at] + stored + held[at + 2 * length:]))


def one_statement(rng, prog, tag):
    if rng.random() < 0.1:
        national_reference(rng, prog, tag)
        return
    if rng.random() < 0.15:
        float_statement(rng, prog, tag)
        return
    edited = rng.random() < 0.55
    if edited:
        toks = gen_picture(rng)
        ni, nf = pic_places(toks)
        bwz = not any(t[0] == "*" for t in toks) and rng.random() < 0.25
        recv = prog.item(lambda n: "01 %s PIC %s%s." % (
            n, pic_text(toks), " BLANK WHEN ZERO" if bwz else ""))
        recv_at = len(prog.data) - 1
        recv_scale = nf
    else:
        rnum = gen_num(rng, "recv")
        recv = prog.item(rnum.declare)
        recv_scale = rnum.scale if not rnum.is_float() else None

    # The sender and the value it holds.
    src_kind = rng.random()
    compute = edited and rng.random() < 0.2
    if src_kind < 0.25 and not compute:
        snum = None
    else:
        snum = gen_num(rng, "send")
        if compute and snum.is_float():
            snum = Num("DISPLAY", 5, 2, True)
        if not edited and rnum.layout and rng.random() < 0.3:
            # Items of one picture and sign layout: their bytes move.
            snum = Num(rnum.usage, rnum.digits, rnum.scale, rnum.signed,
                       rnum.layout)
    to_float = not edited and rnum.is_float()
    if snum is not None and snum.is_float():
        single = snum.usage == "COMP-1" or (to_float and
                                            rnum.usage == "COMP-1")
        v, places = exact_float_value(rng, single)
        if recv_scale is not None and places > recv_scale:
            # No digit beyond the receiver's last place: whether those
            # round or truncate is not what this checks.
            step = Decimal(1).scaleb(-recv_scale)
            v = (v / step).to_integral_value(rounding=ROUND_DOWN) * step
            v = v if v != 0 else Decimal(0)
            places = max(0, min(places, recv_scale))
        if not edited and rnum.usage == "COMP-5" and \
                clamp_comp5(v, rnum) != v:
            v = Decimal(0)  # beyond its storage: no exact float moves it
        sname = prog.item(snum.declare)
        prog.proc.append("MOVE %s TO %s" % (lit(v, places), sname))
        source, value = sname, v
    elif snum is not None:
        if to_float:
            v = float_fit(rng, snum, rnum.usage == "COMP-1")
        else:
            v = fit_value(rng, snum)
        if not edited and rnum.usage == "COMP-5":
            v = snum.store(clamp_comp5(v, rnum))
        sname = prog.item(snum.declare)
        prog.proc.append("MOVE %s TO %s" % (lit(v, max(snum.scale, 0)),
                                           sname))
        source, value = sname, v
    else:
        places = rng.randint(0, 6)
        if to_float:
            v, places = exact_float_value(rng, rnum.usage == "COMP-1")
        else:
            v = Decimal(rng.randint(0, 10 ** rng.randint(1, 18 - places) - 1)
                        ).scaleb(-places)
            if rng.random() < 0.4:
                v = -v
            if not edited and rnum.usage == "COMP-5":
                v = clamp_comp5(v, rnum)
                places = max(places, rnum.scale)
        v = v if v != 0 else Decimal(0)
        source, value = lit(v, places), v

    if edited:
        if compute:
            rounded = rng.random() < 0.5
            q = Decimal(1).scaleb(-nf)
            held = value.quantize(q, ROUND_HALF_UP if rounded else ROUND_DOWN)
            if rng.random() < 0.4:
                # ON SIZE ERROR: a value past the integer places leaves the
                # receiver as it was.
                over = abs(held) >= 10 ** ni
                prog.proc.append("MOVE 0 TO %s" % recv)
                prog.proc.append(
                    "COMPUTE %s%s = %s ON SIZE ERROR DISPLAY \"%sS Y\" "
                    "NOT ON SIZE ERROR DISPLAY \"%sS N\" END-COMPUTE" % (
                        recv, " ROUNDED" if rounded else "", source, tag,
                        tag))
                prog.expected.append((tag + "S", "Y" if over else "N"))
                if over:
                    held = Decimal(0)
            else:
                prog.proc.append("COMPUTE %s%s = %s" % (
                    recv, " ROUNDED" if rounded else "", source))
        elif snum is None and rng.random() < 0.5:
            # A VALUE clause instead of the MOVE: a literal with no more
            # significant digits than the picture has digit positions
            # (ZERO too) holds what the MOVE of it leaves.
            p = rng.randint(0, nf + 1)
            k = rng.randint(0, ni)
            p = min(p, ni + nf - k)
            numeric = all(t[0] in "9V" for t in toks)
            if numeric:
                p = min(p, nf)  # a numeric item: the VALUE must fit
            value = Decimal(rng.randint(0, 10 ** (k + p) - 1)).scaleb(-p)
            if not numeric and rng.random() < 0.4:
                value = -value
            value = value if value != 0 else Decimal(0)
            text = "ZERO" if value == 0 and rng.random() < 0.3 else \
                lit(value, p)
            prog.data[recv_at] = prog.data[recv_at][:-1] + \
                " VALUE %s." % text
            held = value.quantize(Decimal(1).scaleb(-nf), ROUND_DOWN)
        else:
            prog.proc.append("MOVE %s TO %s" % (source, recv))
            held = value.quantize(Decimal(1).scaleb(-nf), ROUND_DOWN)
        units = int(abs(held).scaleb(nf)) % (10 ** (ni + nf))
        shown = Decimal(units).scaleb(-nf)
        if held < 0 and units and has_sign_symbol(toks):
            shown = -shown
        text = edit(toks, held, bwz)
        prog.proc.append("DISPLAY \"%s [\" %s \"]\"" % (tag, recv))
        prog.expected.append((tag, "[" + text + "]"))
        if rng.random() < 0.2:
            # Edited to edited: de-edited, then edited again.
            toks2 = gen_picture(rng)
            ni2, nf2 = pic_places(toks2)
            bwz2 = not any(t[0] == "*" for t in toks2) and rng.random() < 0.25
            e2 = prog.item(lambda n: "01 %s PIC %s%s." % (
                n, pic_text(toks2), " BLANK WHEN ZERO" if bwz2 else ""))
            prog.proc.append("MOVE %s TO %s" % (recv, e2))
            prog.proc.append("DISPLAY \"%sE [\" %s \"]\"" % (tag, e2))
            held2 = shown.quantize(Decimal(1).scaleb(-nf2), ROUND_DOWN)
            prog.expected.append((tag + "E", "[" + edit(toks2, held2, bwz2)
                                  + "]"))
            return
        # De-editing into a numeric item (COMP-2 too: it holds the double
        # nearest the value, of which the check item takes 18 digits).
        dnum = gen_num(rng, "deedit")
        while dnum.usage in ("COMP-1", "COMP-5"):
            dnum = gen_num(rng, "deedit")
        dname = prog.item(dnum.declare)
        chk = prog.item(lambda n: "01 %s PIC S9(%d)V9(%d) SIGN LEADING "
                        "SEPARATE." % (n, CHK_INT, CHK_FRAC))
        prog.proc.append("MOVE %s TO %s" % (recv, dname))
        prog.proc.append("MOVE %s TO %s" % (dname, chk))
        prog.proc.append("DISPLAY \"%sD \" %s" % (tag, chk))
        held = fp_to_fixed(float(shown), FP_DIGITS["COMP-2"], CHK_FRAC) \
            if dnum.is_float() else dnum.store(shown)
        prog.expected.append((tag + "D", chk_text(held)))
    else:
        prog.proc.append("MOVE %s TO %s" % (source, recv))
        chk = prog.item(lambda n: "01 %s PIC S9(%d)V9(%d) SIGN LEADING "
                        "SEPARATE." % (n, CHK_INT, CHK_FRAC))
        prog.proc.append("MOVE %s TO %s" % (recv, chk))
        prog.proc.append("DISPLAY \"%s \" %s" % (tag, chk))
        prog.expected.append((tag, chk_text(rnum.store(value))))


def clamp_comp5(v, rnum):
    """The value made to fit the storage of a COMP-5 receiver."""
    q = Decimal(1).scaleb(-rnum.scale)
    units = int(abs(v.quantize(q, ROUND_DOWN)).scaleb(rnum.scale))
    units %= rnum.binary_limit() + 1
    out = Decimal(units).scaleb(-rnum.scale)
    if v < 0 and rnum.signed:
        out = -out
    return out if out != 0 else Decimal(0)


def float_fit(rng, snum, single):
    """A value of the sender that a float or double holds exactly."""
    for _ in range(50):
        v = fit_value(rng, snum)
        step = Decimal(1) / (2 ** min(max(snum.scale, 0), 3))
        v = (v / step).to_integral_value(rounding=ROUND_DOWN) * step
        v = snum.store(v)
        sig = len(v.normalize().as_tuple().digits) if v else 0
        n = abs(v) * (2 ** 3)
        if sig <= (6 if single else 15) and (not single or n < 2 ** 27):
            return v
    return Decimal(0)


def make_program(rng, index, count):
    prog = Prog()
    for i in range(count):
        one_statement(rng, prog, "T%04d" % i)
    lines = ["       IDENTIFICATION DIVISION.",
             "       PROGRAM-ID. M%05d." % index,
             "       DATA DIVISION.",
             "       WORKING-STORAGE SECTION."]
    lines += ["       " + d for d in prog.data]
    lines += ["       PROCEDURE DIVISION."]
    lines += ["           " + s + "." for s in prog.proc]
    lines += ["           STOP RUN."]
    return "\n".join(wrap(l) for l in lines) + "\n", prog.expected


def wrap(line):
    """Splits a line past column 72 at a blank (outside literals)."""
    out = []
    while len(line) > 72:
        cut = line.rfind(" ", 12, 72)
        while cut > 0 and line[:cut].count('"') % 2:
            cut = line.rfind(" ", 12, cut)
        out.append(line[:cut])
        line = "           " + line[cut + 1:]
    out.append(line)
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("move", make_program, default_count=3000,
                       per_program=150), sys.argv[1:]))
