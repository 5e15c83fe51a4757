#!/usr/bin/env python3
"""Writes a COBOL program whose procedure nests one construct N deep.

Usage: deep_source.py KIND N [OUT]
KIND is one of if, evaluate, perform, and, plus, paren.
"""
import sys

HEAD = """       IDENTIFICATION DIVISION.
       PROGRAM-ID. DEEP.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 X PIC 9(9) VALUE 1.
       PROCEDURE DIVISION.
"""
TAIL = """           STOP RUN.
"""


def body(kind, n, name="X"):
    """The lines of the construct nested N deep, testing the item NAME."""
    ind = "           "
    x = name
    if kind == "if":
        return ([ind + "IF " + x + " = 1"] * n + [ind + "DISPLAY " + x] +
                [ind + "END-IF"] * n)
    if kind == "evaluate":
        return ([ind + "EVALUATE " + x + " WHEN 1"] * n +
                [ind + "DISPLAY " + x] + [ind + "END-EVALUATE"] * n)
    if kind == "perform":
        return ([ind + "PERFORM 1 TIMES"] * n + [ind + "DISPLAY " + x] +
                [ind + "END-PERFORM"] * n)
    if kind == "and":
        return ([ind + "IF " + x + " = 1"] +
                [ind + "AND " + x + " = 1"] * (n - 1) +
                [ind + "DISPLAY " + x, ind + "END-IF"])
    if kind == "plus":
        return ([ind + "COMPUTE " + x + " = 1"] + [ind + "+ 1"] * (n - 1) +
                [ind + "DISPLAY " + x])
    if kind == "paren":
        return ([ind + "COMPUTE " + x + " ="] + [ind + "("] * n + [ind + "1"] +
                [ind + ")"] * n + [ind + "DISPLAY " + x])
    raise SystemExit("unknown kind " + kind)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    text = HEAD + "\n".join(body(sys.argv[1], int(sys.argv[2]))) + "\n" + TAIL
    if len(sys.argv) > 3:
        with open(sys.argv[3], "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
