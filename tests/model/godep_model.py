#!/usr/bin/env python3
"""Random GO TO ... DEPENDING ON statements judged by IBM's rule.

Each statement has an item of its own, of one usage (DISPLAY with or
without a separate sign, BINARY, COMP, COMP-4, COMP-5, COMP-3,
PACKED-DECIMAL) and 1 to 31 digits, holding a value from its VALUE clause
or from a MOVE: small values around 1 to the number of names, and values
past 2**31, 2**32, 2**63 and 2**64 whose low bits would name one of them
(past 2**63 also in an unsigned COMP-5 item of 18 digits, which holds
values up to 2**64 - 1).
The model: the value is taken whole; 1 to n goes to the n-th procedure
name, any other value (0, negative, past n) goes on to the next statement.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import program, wrap  # noqa: E402

USAGES = ["DISPLAY", "DISPLAY", "BINARY", "COMP", "COMP-4", "COMP-5",
          "COMP-3", "PACKED-DECIMAL"]
# The targets of the names: few paragraphs, named so that the position a
# value's low bits give lands on another target than its own.
TARGETS = 5


def values(rng, digits, signed, names):
    """Candidate values of an item: within and around 1 to `names`, and
    values whose low 32 or 64 bits fall within it."""
    top = 10 ** digits - 1
    near = list(range(-2 if signed else 0, names + 3))
    far = []
    for base in (2 ** 31, 2 ** 32, 2 ** 63, 2 ** 64, 10 ** 9, 10 ** 18):
        k = rng.randint(1, names)
        far += [base + k, base + k - 2 ** 32 if base >= 2 ** 32 else base]
        if signed:
            far += [-(base - k), -(base + k)]
    far += [top, -top if signed else top]
    fit = [v for v in near + far * 2 if -top <= v <= top and
           (signed or v >= 0)]
    pool = fit
    return rng.choice(pool)


def make_program(rng, index, count):
    data, proc, expected = [], [], []
    for i in range(count):
        tag = "%04d" % i
        usage = rng.choice(USAGES)
        packed = usage in ("COMP-3", "PACKED-DECIMAL")
        most = 31 if usage == "DISPLAY" or packed else 18
        digits = rng.choice([1, 4, 5, 9, 10, 12, 18, most])
        digits = min(digits, most)
        signed = rng.random() < 0.6
        names = rng.randint(1, 12)
        v = values(rng, digits, signed, names)
        # An unsigned COMP-5 item of 8 bytes holds its binary capacity:
        # values past 2**63 whose low 32 bits name a procedure.
        wide = usage == "COMP-5" and digits == 18 and not signed and \
            rng.random() < 0.3
        if wide:
            v = rng.choice([2 ** 63, 2 ** 64 - 2 ** 32]) + \
                rng.randint(1, names)
        pic = ("S" if signed else "") + "9(%d)" % digits
        sign = ""
        if usage == "DISPLAY" and signed and rng.random() < 0.3:
            sign = rng.choice([" SIGN LEADING SEPARATE",
                               " SIGN TRAILING SEPARATE"])
        item = "V%s" % tag
        by_value = not wide and rng.random() < 0.5
        data.append("01 %s PIC %s %s%s%s." % (
            item, pic, usage, sign, (" VALUE %d" % v) if by_value else ""))
        para = "G%s" % tag
        targets = [rng.randrange(TARGETS) for _ in range(names)]
        proc.append("       %s." % para)
        if not by_value:
            proc += wrap(["MOVE", str(v), "TO", item])
        proc += wrap(["GO", "TO"] + ["%s-%d" % (para, t) for t in targets]
                     + ["DEPENDING", "ON", item])
        proc += wrap(["DISPLAY", '"%s T"' % tag, "GO", "TO", "E%s." % tag])
        for t in range(TARGETS):
            proc.append("       %s-%d." % (para, t))
            proc += wrap(["DISPLAY", '"%s %d"' % (tag, t), "GO", "TO",
                          "E%s." % tag])
        proc.append("       E%s." % tag)
        expected.append((tag, str(targets[v - 1]) if 1 <= v <= names
                         else "T"))
    return program(index, data, proc), expected

if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("godep", make_program, default_count=800),
        sys.argv[1:]))
