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


def body(kind, n):
    ind = "           "
    if kind == "if":
        return ([ind + "IF X = 1"] * n + [ind + "DISPLAY X"] +
                [ind + "END-IF"] * n)
    if kind == "evaluate":
        return ([ind + "EVALUATE X WHEN 1"] * n + [ind + "DISPLAY X"] +
                [ind + "END-EVALUATE"] * n)
    if kind == "perform":
        return ([ind + "PERFORM 1 TIMES"] * n + [ind + "DISPLAY X"] +
                [ind + "END-PERFORM"] * n)
    if kind == "and":
        return ([ind + "IF X = 1"] + [ind + "AND X = 1"] * (n - 1) +
                [ind + "DISPLAY X", ind + "END-IF"])
    if kind == "plus":
        return ([ind + "COMPUTE X = 1"] + [ind + "+ 1"] * (n - 1) +
                [ind + "DISPLAY X"])
    if kind == "paren":
        return ([ind + "COMPUTE X ="] + [ind + "("] * n + [ind + "1"] +
                [ind + ")"] * n + [ind + "DISPLAY X"])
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
