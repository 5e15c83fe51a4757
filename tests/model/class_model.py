#!/usr/bin/env python3
"""Random class conditions on random bytes, judged by the class-test rules.

Each case is one record holding a random byte pattern (digits with a few
bytes changed, letters and blanks, packed half-bytes, or any bytes at all)
and several REDEFINES views of it: the record itself, an alphabetic item,
zoned items of every sign layout (none, LEADING, TRAILING, each included or
SEPARATE) with decimal places and P scaling, packed, binary, COMP-5 and
floating-point items, numeric-edited items, groups with their subordinate
items (tables among them, tested element by element), and
reference-modified views. Each view is tested for NUMERIC,
ALPHABETIC, ALPHABETIC-LOWER, ALPHABETIC-UPPER or a class name of
SPECIAL-NAMES, in the positive and the NOT forms.

The rules (IBM Enterprise COBOL's class tests, the signs in the forms this
suite stores them):
- NUMERIC of an item that is not a signed numeric item (alphanumeric,
  alphabetic, a group, a reference-modified view, an unsigned zoned item):
  every byte is a digit 0-9.
- NUMERIC of a signed zoned item: every digit position holds a digit; the
  sign is looked for only where the SIGN clause puts it. An included sign
  (TRAILING, the default, or LEADING) is the last or the first digit
  position, which may also hold an overpunched sign: "p"-"y" (0x70-0x79,
  a negative digit) or one of the host's forms "{", "A"-"I", "}", "J"-"R".
  A SEPARATE sign is a byte of its own after (TRAILING) or before (LEADING)
  the digits, and must be "+" or "-".
- NUMERIC of a packed item: every half-byte but the last a digit 0-9; the
  last half-byte a sign: C, D or F for a signed item, F for an unsigned one.
- NUMERIC of a binary, COMP-5 or floating-point item: always true.
- NUMERIC of a numeric-edited item: every byte a digit, "+" or "-".
- ALPHABETIC: every byte "A"-"Z", "a"-"z" or a blank; ALPHABETIC-LOWER:
  "a"-"z" or a blank; ALPHABETIC-UPPER: "A"-"Z" or a blank; a class name:
  every byte one of the class's characters. These look at every byte of the
  item as it is stored.
- The NOT forms are the negations.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import program, wrap  # noqa: E402

DIGITS = "0123456789"
UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
LOWER = UPPER.lower()
HOST_SIGNS = "{ABCDEFGHI}JKLMNOPQR"
NEG_DIGITS = "pqrstuvwxy"

# The class names of every program: name, SPECIAL-NAMES text, members.
CLASSES = [
    ("C-HEX", '"0" THRU "9" "A" THRU "F"', set(DIGITS + "ABCDEF")),
    ("C-VOW", '"AEIOU" "aeiou"', set("AEIOUaeiou")),
    ("C-SGN", '"+" "-" " " "0" THRU "9"', set("+- " + DIGITS)),
]


def is_digit(b):
    return 0x30 <= b <= 0x39


def overpunch_ok(b):
    c = chr(b)
    return is_digit(b) or c in NEG_DIGITS or c in HOST_SIGNS


class View:
    """One item over the record's bytes [offset, offset + size).

    kind: "alnum" (alphanumeric, alphabetic, group, reference-modified),
    "zoned", "packed", "always" (binary, COMP-5, floating point), "edited".
    """

    def __init__(self, name, kind, offset, size, signed=False, layout=None,
                 digits=0):
        self.name, self.kind = name, kind
        self.offset, self.size = offset, size
        self.signed, self.layout, self.digits = signed, layout, digits

    def numeric(self, data):
        b = data[self.offset:self.offset + self.size]
        if self.kind == "always":
            return True
        if self.kind == "edited":
            return all(is_digit(c) or c in b"+-" for c in b)
        if self.kind == "packed":
            nib = []
            for c in b:
                nib += [c >> 4, c & 15]
            sign = nib.pop()
            if any(n > 9 for n in nib):
                return False
            return sign in (0xC, 0xD, 0xF) if self.signed else sign == 0xF
        if self.kind == "zoned" and self.signed:
            if self.layout == "LEADING SEPARATE":
                return b[0] in b"+-" and all(is_digit(c) for c in b[1:])
            if self.layout == "TRAILING SEPARATE":
                return b[-1] in b"+-" and all(is_digit(c) for c in b[:-1])
            at = 0 if self.layout == "LEADING" else len(b) - 1
            return all(is_digit(c) or (i == at and overpunch_ok(c))
                       for i, c in enumerate(b))
        return all(is_digit(c) for c in b)

    def in_set(self, data, members):
        b = data[self.offset:self.offset + self.size]
        return all(chr(c) in members for c in b)


def zoned_picture(rng, signed, digits):
    """A PICTURE of `digits` digit positions, perhaps with V or P."""
    s = "S" if signed else ""
    r = rng.random()
    if r < 0.15 and digits < 18:
        p = rng.randint(1, min(3, 18 - digits))
        return "%s9(%d)P(%d)" % (s, digits, p) if rng.random() < 0.5 \
            else "%sVP(%d)9(%d)" % (s, p, digits)
    if r < 0.55 and digits > 1:
        f = rng.randint(1, digits - 1)
        return "%s9(%d)V9(%d)" % (s, digits - f, f)
    return "%s9(%d)" % (s, digits)


class Case:
    """One record, its views and its tests."""

    def __init__(self, rng, number):
        self.rng = rng
        self.prefix = "R%03d" % number
        self.views = []
        self.data = []
        self.names = 0

    def name(self):
        self.names += 1
        return "%s-%d" % (self.prefix, self.names)

    def zoned(self, offset, room):
        rng = self.rng
        signed = rng.random() < 0.75
        layout = None
        if signed:
            layout = rng.choice((None, "LEADING", "TRAILING",
                                 "LEADING SEPARATE", "TRAILING SEPARATE"))
        sep = 1 if layout and "SEPARATE" in layout else 0
        if room - sep < 1:
            return None
        digits = rng.randint(1, min(18, room - sep))
        pic = zoned_picture(rng, signed, digits)
        clause = " SIGN " + layout if layout else ""
        view = View(self.name(), "zoned", offset, digits + sep, signed,
                    layout or "TRAILING", digits)
        return view, "PIC %s%s" % (pic, clause)

    def packed(self, offset, room):
        rng = self.rng
        size = rng.randint(1, min(10, room))
        digits = 2 * size - 1 if rng.random() < 0.7 else max(1, 2 * size - 2)
        signed = rng.random() < 0.6
        usage = rng.choice(("COMP-3", "PACKED-DECIMAL"))
        return (View(self.name(), "packed", offset, size, signed),
                "PIC %s9(%d) %s" % ("S" if signed else "", digits, usage))

    def binary(self, offset, room):
        rng = self.rng
        usage = rng.choice(("COMP", "BINARY", "COMP-4", "COMP-5", "COMP-1",
                            "COMP-2"))
        if usage == "COMP-1":
            size, text = 4, "COMP-1"
        elif usage == "COMP-2":
            size, text = 8, "COMP-2"
        else:
            digits = rng.randint(1, 18)
            size = 2 if digits <= 4 else 4 if digits <= 9 else 8
            text = "PIC %s9(%d) %s" % ("S" if rng.random() < 0.5 else "",
                                       digits, usage)
        if size > room:
            return None
        return View(self.name(), "always", offset, size), text

    def edited(self, offset, room):
        rng = self.rng
        if room < 2:
            return None
        n = rng.randint(1, min(8, room - 1))
        pic = rng.choice(("+9(%d)" % n, "9(%d)-" % n, "-9(%d)" % n,
                          "9(%d)+" % n, "Z(%d)9" % n))
        return View(self.name(), "edited", offset, n + 1), "PIC " + pic

    def alnum(self, offset, room):
        size = self.rng.randint(1, min(12, room))
        pic = "X" if self.rng.random() < 0.6 else "A"
        return (View(self.name(), "alnum", offset, size),
                "PIC %s(%d)" % (pic, size))

    def elementary(self, offset, room, kinds):
        for _ in range(8):
            made = getattr(self, self.rng.choice(kinds))(offset, room)
            if made:
                return made
        return self.alnum(offset, room)

    def build(self, length):
        rng = self.rng
        self.length = length
        kinds = ["zoned"] * 5 + ["packed"] * 2 + ["binary", "edited",
                                                  "alnum"]
        entries = []
        for _ in range(rng.randint(2, 4)):
            if rng.random() < 0.2:
                entries += self.group(kinds)
                continue
            view, text = self.elementary(0, length, kinds)
            self.views.append(view)
            entries.append("01 %s REDEFINES %s %s." % (view.name, self.prefix,
                                                       text))
        # Reference-modified views of the record and of a DISPLAY view.
        for base in [None] + [v for v in self.views
                              if v.kind in ("zoned", "alnum")]:
            if rng.random() < 0.3:
                bname = base.name if base else self.prefix
                boff = base.offset if base else 0
                bsize = base.size if base else length
                start = rng.randint(1, bsize)
                n = rng.randint(1, bsize - start + 1)
                self.views.append(View("%s (%d:%d)" % (bname, start, n),
                                       "alnum", boff + start - 1, n))
        self.views.append(View(self.prefix, "alnum", 0, length))
        self.data = ["01 %s PIC X(%d)." % (self.prefix, length)] + entries

    def group(self, kinds):
        name = self.name()
        lines = ["01 %s REDEFINES %s." % (name, self.prefix)]
        offset = 0
        while offset < self.length and len(lines) < 5:
            view, text = self.elementary(offset, self.length - offset, kinds)
            times = (self.length - offset) // view.size
            if times > 1 and self.rng.random() < 0.3:
                # A table: each element is a view of its own bytes.
                times = self.rng.randint(2, min(times, 4))
                for k in range(times):
                    element = View("%s (%d)" % (view.name, k + 1), view.kind,
                                   offset + k * view.size, view.size,
                                   view.signed, view.layout, view.digits)
                    self.views.append(element)
                lines.append("   05 %s %s OCCURS %d." % (view.name, text,
                                                         times))
                offset += times * view.size
                continue
            self.views.append(view)
            lines.append("   05 %s %s." % (view.name, text))
            offset += view.size
        self.views.append(View(name, "alnum", 0, offset))
        return lines


def pattern(rng, length):
    """A byte pattern of `length` bytes that the class tests may well pass."""
    style = rng.random()
    if style < 0.45:
        out = [ord(rng.choice(DIGITS)) for _ in range(length)]
        noise = "+- " + NEG_DIGITS + HOST_SIGNS + "{}.aZ"
        for _ in range(rng.choice((0, 0, 1, 1, 2, 3))):
            at = rng.randrange(length)
            r = rng.random()
            out[at] = ord(rng.choice(noise)) if r < 0.8 else \
                rng.choice((0x00, 0xFF, 0xF5, 0x2F, 0x3A, 0x7A, 0x6F))
        return bytes(out)
    if style < 0.7:
        pools = (UPPER + " ", LOWER + " ", UPPER + LOWER + " ",
                 "AEIOUaeiou", DIGITS + "ABCDEF")
        pool = rng.choice(pools)
        out = [ord(rng.choice(pool)) for _ in range(length)]
        if rng.random() < 0.4:
            out[rng.randrange(length)] = ord(rng.choice("1@[`{z Aa"))
        return bytes(out)
    if style < 0.9:
        out = []
        for _ in range(length):
            out.append(rng.randrange(10) * 16 + rng.randrange(10))
        out[-1] = (out[-1] & 0xF0) | rng.choice((0xC, 0xD, 0xF, 0xF, 0xA,
                                                 0xB, 0xE, 0x3))
        at = rng.randrange(length)
        if rng.random() < 0.3:
            out[at] = rng.randrange(256)
        # A packed view shorter than the record ends earlier: give some
        # inner bytes a sign half-byte too.
        if rng.random() < 0.5:
            at = rng.randrange(length)
            out[at] = (out[at] & 0xF0) | rng.choice((0xC, 0xD, 0xF))
        return bytes(out)
    return bytes(rng.randrange(256) for _ in range(length))


TESTS = ["NUMERIC"] * 4 + ["ALPHABETIC", "ALPHABETIC-LOWER",
                           "ALPHABETIC-UPPER", "class"]


def verdict(view, test, data):
    if test == "NUMERIC":
        return view.numeric(data)
    if test == "ALPHABETIC":
        return view.in_set(data, set(UPPER + LOWER + " "))
    if test == "ALPHABETIC-LOWER":
        return view.in_set(data, set(LOWER + " "))
    if test == "ALPHABETIC-UPPER":
        return view.in_set(data, set(UPPER + " "))
    return view.in_set(data, dict((c[0], c[2]) for c in CLASSES)[test])


def make_program(rng, index, count):
    data, proc, expected = [], [], []
    made = case_no = 0
    while made < count:
        case_no += 1
        case = Case(rng, case_no)
        case.build(rng.randint(1, 14))
        bytes_ = pattern(rng, case.length)
        data += case.data[:1]
        data[-1] = data[-1][:-1] + ' VALUE X"%s".' % bytes_.hex().upper()
        data += case.data[1:]
        for _ in range(rng.randint(3, 8)):
            if made >= count:
                break
            view = rng.choice(case.views)
            test = rng.choice(TESTS)
            # Class names and the alphabetic tests look at the bytes of
            # DISPLAY items; the other usages are tested for NUMERIC.
            if view.kind in ("packed", "always"):
                test = "NUMERIC"
            if test == "class":
                test = rng.choice(CLASSES)[0]
            holds = verdict(view, test, bytes_)
            form = rng.random()
            if form < 0.5:
                cond = "%s %s" % (view.name, test)
            elif form < 0.85:
                cond, holds = "%s IS NOT %s" % (view.name, test), not holds
            else:
                cond, holds = "NOT (%s %s)" % (view.name, test), not holds
            tag = "%04d" % made
            proc += wrap(["IF", cond, 'DISPLAY "%s Y"' % tag,
                          'ELSE DISPLAY "%s N"' % tag, "END-IF"])
            expected.append((tag, "Y" if holds else "N"))
            made += 1
    src = program(index, data, proc)
    names = "\n".join("           CLASS %s IS %s" % (c[0], c[1])
                      for c in CLASSES)
    src = src.replace(
        "       DATA DIVISION.\n",
        "       ENVIRONMENT DIVISION.\n       CONFIGURATION SECTION.\n"
        "       SPECIAL-NAMES.\n" + names + ".\n       DATA DIVISION.\n", 1)
    return src, expected


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("class", make_program, default_count=3000,
                       per_program=300),
        sys.argv[1:]))
