#!/usr/bin/env python3
"""Integer items scaled by P (9P, 99PP, 9(3)PPP, signed or not, of every
usage) in every place that takes an integer, judged by IBM's rule.

The P positions of such an item stand left of the decimal point: it holds
a multiple of ten, and wherever it is used it stands for that value, never
for its stored digits. Each statement has an item of its own and uses it
as a subscript (also a relative one), as the value of SET index TO, UP BY
and DOWN BY, as PERFORM VARYING's FROM and BY of an index, as a
reference-modification start (alone or inside an arithmetic expression)
or length, as PERFORM TIMES count, as an OCCURS DEPENDING ON object, as
GO TO DEPENDING ON value, and as SEARCH VARYING item. The model computes
each from the value; the table E holds its own occurrence numbers, so an
element, and a run of T's characters, names the place it was taken from.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import program, wrap  # noqa: E402

SIZE = 9990
TEXT = "".join("%04d" % k for k in range(1, SIZE + 1))
USAGES = ["DISPLAY", "DISPLAY", "BINARY", "COMP", "COMP-4", "COMP-5",
          "COMP-3", "PACKED-DECIMAL"]
# (digit positions, P positions)
SHAPES = [(1, 1), (1, 1), (2, 1), (2, 2), (1, 2), (3, 3), (1, 3)]
PLACES = ["sub", "rel", "setto", "upby", "downby", "vary", "refstart",
          "refarith", "reflen", "times", "odo", "goto", "search"]
TARGETS = 7


def picture(rng, digits, places, signed):
    nines = "9" * digits if rng.random() < 0.5 else "9(%d)" % digits
    ps = "P" * places if rng.random() < 0.5 else "P(%d)" % places
    return ("S" if signed else "") + nines + ps


def run_of(start, length):
    """Characters start to start + length - 1 of T."""
    return TEXT[start - 1:start - 1 + length]


class Statement:
    def __init__(self, rng, tag):
        self.rng, self.tag = rng, tag
        self.item = "N" + tag
        self.items = []

    def declare(self, lowest, highest):
        """The item, with a value (a multiple of its scale) in
        [lowest, highest]; None when its shape holds none."""
        rng = self.rng
        digits, places = rng.choice(SHAPES)
        scale = 10 ** places
        signed = lowest < 0 or rng.random() < 0.3
        usage = rng.choice(USAGES)
        top = (10 ** digits - 1) * scale
        lo = max(lowest, -top if signed else 0)
        hi = min(highest, top)
        choices = [m * scale for m in range(-(10 ** digits) + 1, 10 ** digits)
                   if lo <= m * scale <= hi]
        if not choices:
            return None
        v = rng.choice(choices)
        sign = ""
        if usage == "DISPLAY" and signed and rng.random() < 0.3:
            sign = " SIGN TRAILING SEPARATE"
        self.set_by_move = rng.random() < 0.4
        value = "" if self.set_by_move else " VALUE %d" % v
        self.items.append("01 %s PIC %s %s%s%s." % (
            self.item, picture(rng, digits, places, signed), usage, sign,
            value))
        return v

    def start(self, v):
        return wrap(["MOVE", str(v), "TO", self.item]) if self.set_by_move \
            else []

    def build(self):
        rng, tag, n = self.rng, self.tag, self.item
        place = rng.choice(PLACES)
        show = '"%s "' % tag
        if place == "sub":
            v = self.declare(1, SIZE)
            return self.start(v) + wrap(["DISPLAY", show, "E(%s)" % n]), \
                "%04d" % v
        if place == "rel":
            v = self.declare(2, SIZE - 1)
            k = rng.choice([-1, 1])
            sub = "E(%s %s 1)" % (n, "+" if k > 0 else "-")
            return self.start(v) + wrap(["DISPLAY", show, sub]), \
                "%04d" % (v + k)
        if place == "setto":
            v = self.declare(1, SIZE)
            return self.start(v) + wrap(
                ["SET", "IX", "TO", n, "SET", "K", "TO", "IX",
                 "DISPLAY", show, "K"]), "%05d" % v
        if place in ("upby", "downby"):
            v = self.declare(1, SIZE - 5)
            base = 5 if place == "upby" else SIZE
            word = "UP" if place == "upby" else "DOWN"
            return self.start(v) + wrap(
                ["SET", "IX", "TO", str(base), "SET", "IX", word, "BY", n,
                 "SET", "K", "TO", "IX", "DISPLAY", show, "K"]), \
                "%05d" % (base + v if place == "upby" else base - v)
        if place == "vary":
            v = self.declare(1, SIZE)
            limit = rng.randint(1, SIZE)
            return self.start(v) + wrap(
                ["MOVE", "0", "TO", "K", "PERFORM", "VARYING", "IX", "FROM",
                 n, "BY", n, "UNTIL", "IX", ">", str(limit), "ADD", "1",
                 "TO", "K", "END-PERFORM", "DISPLAY", show, "K"]), \
                "%05d" % (limit // v)
        if place == "refstart":
            v = self.declare(1, len(TEXT) - 3)
            return self.start(v) + wrap(
                ["DISPLAY", show, "T(%s:4)" % n]), run_of(v, 4)
        if place == "refarith":
            v = self.declare(1, SIZE)
            form, at = rng.choice([("%s * 1", v), ("%s + 0", v),
                                   ("%s * 2", 2 * v), ("%s + 7", v + 7),
                                   ("1 * %s", v)])
            return self.start(v) + wrap(
                ["DISPLAY", show, "T(" + form % n + ":4)"]), run_of(at, 4)
        if place == "reflen":
            v = self.declare(1, 90)
            if v is None:
                return self.build()
            return self.start(v) + wrap(
                ["DISPLAY", show, "T(9001:%s)" % n]), run_of(9001, v)
        if place == "times":
            v = self.declare(-SIZE, SIZE)
            return self.start(v) + wrap(
                ["MOVE", "0", "TO", "K", "PERFORM", n, "TIMES", "ADD", "1",
                 "TO", "K", "END-PERFORM", "DISPLAY", show, "K"]), \
                "%05d" % max(v, 0)
        if place == "odo":
            v = self.declare(0, SIZE)
            self.items.append("01 G%s." % tag)
            self.items.append("   05 FILLER PIC X OCCURS 0 TO %d "
                              "DEPENDING ON %s." % (SIZE, n))
            return self.start(v) + wrap(
                ["MOVE", "LENGTH", "OF", "G" + tag, "TO", "K", "DISPLAY",
                 show, "K"]), "%05d" % v
        if place == "goto":
            v = self.declare(-100, 100)
            names = rng.randint(max(1, v - 4), max(1, v + 4)) if v > 0 \
                else rng.randint(1, 12)
            targets = [rng.randrange(TARGETS) for _ in range(names)]
            para = "J" + tag
            lines = self.start(v) + wrap(
                ["GO", "TO"] + ["%s-%d" % (para, t) for t in targets] +
                ["DEPENDING", "ON", n, "DISPLAY", '"%s T"' % tag, "GO",
                 "TO", "E%s." % tag])
            for t in range(TARGETS):
                lines.append("       %s-%d." % (para, t))
                lines += wrap(["DISPLAY", '"%s %d"' % (tag, t), "GO", "TO",
                               "E%s." % tag])
            lines.append("       E%s." % tag)
            return lines, str(targets[v - 1]) if 1 <= v <= names else "T"
        # SEARCH VARYING: the item goes up by one with the index; a value
        # of 10 or more to the unit stays where it was.
        v = self.declare(0, SIZE)
        w = rng.randint(1, 40)
        return self.start(v) + wrap(
            ["SET", "IX", "TO", "1", "SEARCH", "E", "VARYING", n, "AT",
             "END", "DISPLAY", '"%s END"' % tag, "WHEN", "E(IX)", "=",
             str(w), "SET", "K", "TO", "IX", "MOVE", n, "TO", "K2",
             "DISPLAY", show, "K", '" "', "K2", "END-SEARCH"]), \
            "%05d %05d" % (w, v)


def make_program(rng, index, count):
    data = ["01 T.",
            "   05 E PIC 9(4) OCCURS %d INDEXED BY IX." % SIZE,
            "01 K PIC 9(5).",
            "01 K2 PIC 9(5)."]
    proc = wrap(["PERFORM", "VARYING", "K", "FROM", "1", "BY", "1",
                 "UNTIL", "K", ">", str(SIZE), "MOVE", "K", "TO", "E(K)",
                 "END-PERFORM."])
    expected = []
    for i in range(count):
        tag = "%04d" % i
        st = Statement(rng, tag)
        lines, text = st.build()
        data += st.items
        proc += lines
        expected.append((tag, text))
    return program(index, data, proc), expected


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("scaled", make_program, default_count=800),
        sys.argv[1:]))
