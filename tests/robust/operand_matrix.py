#!/usr/bin/env python3
"""The compiler under every kind of operand in every position: operand_matrix.py QMCBC.

Each figurative constant, national, floating-point and zero-length literal,
item of every class and function of every result class is put into each
operand position of the statements and the data entries and into each
argument of every intrinsic function, nested in another function or not,
with too few and too many arguments. Every program must compile, or be
refused with a diagnostic naming the source and a line; none may end in a
signal, an assertion or an internal error.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FUNCTIONS_DEF = os.path.join(HERE, "..", "..", "src", "include", "AST",
                             "Intrinsics.def")

HEAD = """       IDENTIFICATION DIVISION.
       PROGRAM-ID. MATRIX.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 A PIC X(4) VALUE "ABCD".
       01 N PIC S9(4)V99 VALUE 12.5.
       01 I PIC 9(4) VALUE 3.
       01 F2 COMP-2 VALUE 1.5.
       01 NT PIC N(4) VALUE N"AB".
       01 NN PIC 9 VALUE 5 USAGE NATIONAL.
       01 E PIC $$$,$$9.99CR.
       01 G.
          02 GX PIC X(4).
       01 P USAGE POINTER.
       01 T PIC X OCCURS 4 INDEXED BY K.
       01 XB PIC A(4) VALUE "ABCD".
       01 XE PIC XX/XX VALUE "1234".
       PROCEDURE DIVISION.
"""
TAIL = "           STOP RUN.\n"
PROCEDURE = "       PROCEDURE DIVISION.\n"

OPERANDS = [
    "ZERO", "SPACE", "HIGH-VALUE", "LOW-VALUE", "QUOTE", "NULL", "NULLS",
    "ALL \"AB\"", "ALL ZERO", "ALL ALL \"\"", "ALL N\"A\"", "N\"AB\"", "\"\"",
    "N\"\"", "1.5E-5", "-1", "0.5", "\"AB\"", "X\"41\"", "A", "N", "I", "F2",
    "NT", "NN", "E", "G", "P", "K", "A (2:1)", "NT (1:1)",
    "FUNCTION NATIONAL-OF(\"AB\")", "FUNCTION REVERSE(-1)",
    "FUNCTION TAN(1, 2, 3)", "FUNCTION MAX(A NN)", "FUNCTION LENGTH(NULL)",
    "FUNCTION CURRENT-DATE", "FUNCTION PI", "N + 1", "F2 * 2",
    "ALL SPACE", "ALL QUOTE", "HIGH-VALUES", "X\"\"", "-1.5E+3",
    "FUNCTION SQRT(\"A\")", "FUNCTION ORD-MAX(N, A)", "XB", "XE",
]

STATEMENTS = [
    "MOVE {0} TO A", "MOVE {0} TO N", "MOVE {0} TO F2", "MOVE {0} TO NT",
    "MOVE {0} TO NN", "MOVE {0} TO E", "MOVE {0} TO G", "MOVE {0} TO P",
    "MOVE {0} TO T (1)",
    "COMPUTE N = {0}", "COMPUTE F2 = {0} + 1", "COMPUTE I = 2 * {0}",
    "ADD {0} TO N", "SUBTRACT {0} FROM F2", "MULTIPLY {0} BY I",
    "DIVIDE N BY {0} GIVING I",
    "IF N = {0} DISPLAY \"Y\" END-IF", "IF {0} > I DISPLAY \"Y\" END-IF",
    "IF A < {0} DISPLAY \"Y\" END-IF", "IF F2 NOT = {0} DISPLAY \"Y\" END-IF",
    "IF NT = {0} DISPLAY \"Y\" END-IF", "IF {0} = P DISPLAY \"Y\" END-IF",
    "IF G = {0} DISPLAY \"Y\" END-IF",
    "EVALUATE I WHEN {0} DISPLAY \"Y\" END-EVALUATE",
    "EVALUATE I WHEN {0} THRU 3 DISPLAY \"Y\" END-EVALUATE",
    "EVALUATE {0} WHEN 1 DISPLAY \"Y\" END-EVALUATE",
    "DISPLAY {0}", "DISPLAY A {0} N",
    "INSPECT A TALLYING I FOR ALL {0}",
    "INSPECT A REPLACING ALL {0} BY \"X\"",
    "INSPECT A REPLACING ALL \"A\" BY {0}",
    "INSPECT A CONVERTING {0} TO \"Z\"",
    "UNSTRING A DELIMITED BY {0} INTO G",
    "INITIALIZE A REPLACING ALPHANUMERIC BY {0}",
    "SET P TO {0}", "SET K TO {0}", "SET K UP BY {0}",
    "CALL \"NOWHERE\" USING BY CONTENT {0}",
    "PERFORM VARYING I FROM {0} BY 1 UNTIL I > 3 CONTINUE END-PERFORM",
    "SEARCH T WHEN T (K) = {0} CONTINUE END-SEARCH",
    "PERFORM {0} TIMES CONTINUE END-PERFORM",
    "IF {0} IS NUMERIC DISPLAY \"Y\" END-IF",
    "IF {0} IS POSITIVE DISPLAY \"Y\" END-IF",
    "IF {0} = {0} DISPLAY \"Y\" END-IF",
    "EVALUATE TRUE WHEN {0} = 1 DISPLAY \"Y\" END-EVALUATE",
    "MOVE A ({0}:1) TO A", "MOVE A (1:{0}) TO A", "MOVE T ({0}) TO A",
    "COMPUTE N ROUNDED = {0} ** 2", "ADD {0} TO N GIVING I",
    "DIVIDE {0} INTO N", "INITIALIZE N REPLACING NUMERIC BY {0}",
    "CALL {0}", "CANCEL {0}", "DISPLAY {0} UPON CONSOLE",
    "IF A = {0} OR {0} DISPLAY \"Y\" END-IF",
    "MOVE {0} TO A (1:2)", "MOVE {0} TO T (K)",
    "SET P UP BY {0}", "CALL \"NOWHERE\" USING BY VALUE {0}",
    "CALL \"NOWHERE\" USING BY REFERENCE {0}",
    "MOVE A TO T ({0})", "MOVE A TO T (I + {0})", "MOVE T (I - {0}) TO A",
    "MOVE A TO A ({0} + 1:1)", "DISPLAY T ({0} + 1)",
    "STRING {0} DELIMITED BY SIZE INTO A", "STRING A DELIMITED BY {0} INTO A",
    "STRING A DELIMITED BY SIZE INTO A WITH POINTER {0}",
    "UNSTRING A INTO G WITH POINTER {0}",
    "UNSTRING A DELIMITED BY ALL {0} INTO G",
    "UNSTRING A INTO G COUNT IN {0}", "UNSTRING A INTO {0}",
    "UNSTRING A DELIMITED BY {0} OR {0} INTO G DELIMITER IN {0}",
    "PERFORM UNTIL I > {0} CONTINUE END-PERFORM",
    "IF {0} DISPLAY \"Y\" END-IF",
    "EVALUATE I ALSO {0} WHEN 1 ALSO 2 CONTINUE END-EVALUATE",
    "EVALUATE TRUE ALSO I WHEN TRUE ALSO {0} CONTINUE END-EVALUATE",
    "EVALUATE I WHEN NOT {0} CONTINUE END-EVALUATE",
    "MOVE {0} TO RETURN-CODE", "ACCEPT {0}", "ACCEPT {0} FROM DATE",
    "COMPUTE N = N ** {0}", "COMPUTE N = {0} / 0", "COMPUTE N = - {0}",
    "DIVIDE N BY 2 GIVING I REMAINDER {0}", "MOVE A TO {0}", "ADD 1 TO {0}",
    "COMPUTE {0} = 1", "INITIALIZE {0}", "SET {0} TO 1", "SET {0} UP BY 1",
    "INSPECT {0} TALLYING I FOR ALL \"A\"",
    "INSPECT A TALLYING {0} FOR ALL \"A\"",
    "INSPECT A TALLYING I FOR CHARACTERS BEFORE {0}",
    "INSPECT A REPLACING CHARACTERS BY {0}",
    "INSPECT A REPLACING FIRST \"A\" BY \"B\" AFTER INITIAL {0}",
    "STRING A DELIMITED BY SIZE INTO {0}", "MOVE CORRESPONDING {0} TO G",
    "ADD CORRESPONDING {0} TO G", "IF {0} IS ALPHABETIC DISPLAY \"Y\" END-IF",
    "IF {0} IS ZERO DISPLAY \"Y\" END-IF",
    "IF {0} IS NEGATIVE DISPLAY \"Y\" END-IF",
    "IF {0} IS NOT ALPHABETIC-UPPER DISPLAY \"Y\" END-IF",
    "CALL \"NOWHERE\" USING {0} RETURNING I", "CALL \"NOWHERE\" RETURNING {0}",
    "CALL {0} USING A", "MULTIPLY N BY {0} GIVING I ROUNDED",
    "SUBTRACT {0} FROM N GIVING I ON SIZE ERROR CONTINUE END-SUBTRACT",
    "DISPLAY {0} WITH NO ADVANCING", "SET K DOWN BY {0}",
    "SET P TO ADDRESS OF {0}", "SET ADDRESS OF {0} TO P",
    "MOVE LENGTH OF {0} TO I", "MOVE ADDRESS OF {0} TO P",
    "IF {0} = ALL {0} CONTINUE END-IF", "COMPUTE N = FUNCTION MOD({0}, {0})",
    "PERFORM {0} TIMES DISPLAY {0} END-PERFORM",
    "SEARCH T VARYING {0} WHEN T (K) = \"A\" CONTINUE END-SEARCH",
    "SEARCH T AT END DISPLAY {0} WHEN {0} = T (K) CONTINUE END-SEARCH",
    "PERFORM VARYING K FROM {0} BY {0} UNTIL K > 4 CONTINUE END-PERFORM",
    "PERFORM VARYING F2 FROM {0} BY 1 UNTIL F2 > 4 CONTINUE END-PERFORM",
    "MOVE {0} TO A (I:)", "DISPLAY A ({0}:)", "MOVE G ({0}:2) TO A",
    "IF A ({0}:1) = \"A\" CONTINUE END-IF",
    "STRING {0} DELIMITED BY {0} INTO A WITH POINTER I ON OVERFLOW"
    " DISPLAY {0} END-STRING",
    "XML GENERATE A FROM {0}", "XML GENERATE {0} FROM G",
    "XML GENERATE A FROM G COUNT IN {0}",
]


# Data entries whose clauses take an operand: VALUE of each usage, of a
# condition-name, of a group, OCCURS, DEPENDING ON and RENAMES.
ENTRIES = [
    "01 V PIC X(4) VALUE {0}.", "01 V PIC S9(4)V9 VALUE {0}.",
    "01 V COMP-2 VALUE {0}.", "01 V PIC N(2) VALUE {0}.",
    "01 V PIC X.\n           88 VC VALUE {0}.",
    "01 V PIC 9.\n           88 VC VALUE 1 THRU {0}.",
    "01 V POINTER VALUE {0}.", "01 V PIC 9 OCCURS 3 VALUE {0}.",
    "01 V PIC $$9.99 VALUE {0}.", "01 V PIC 9(4) COMP-5 VALUE {0}.",
    "01 V PIC S9(5) COMP-3 VALUE {0}.",
    "01 V.\n          02 VX PIC X(2) VALUE {0}.",
    "01 V VALUE {0}.\n          02 VX PIC X(2).",
    "01 V PIC X(4) JUST RIGHT VALUE {0}.",
    "01 V PIC 9 BLANK WHEN ZERO VALUE {0}.",
    "01 V PIC X OCCURS 1 TO 4 DEPENDING ON {0}.",
    "01 V PIC X OCCURS {0} TIMES.",
    "01 V PIC X(4).\n       66 VR RENAMES {0}.",
    "01 V PIC 9 USAGE NATIONAL VALUE {0}.", "01 V COMP-1 VALUE {0}.",
    "01 V PIC +9.9E+99 VALUE {0}.", "01 V INDEX VALUE {0}.",
    "01 V PIC X(4) VALUE {0} {0}.",
    "01 V PIC X.\n           88 VC VALUE {0} WHEN SET TO FALSE {0}.",
]
# What the program does with the entry.
ENTRY_USES = "DISPLAY V\n           MOVE V TO A\n           INITIALIZE V"


def functions():
    with open(FUNCTIONS_DEF) as f:
        names = re.findall(r'^QMCOB_INTRINSIC\(\w+, "([A-Z0-9-]+)"\)',
                           f.read(), re.M)
    return names


# Argument lists: the operand alone, before another argument, and among
# more arguments than any function takes.
def argument_lists(v):
    return [v, v + ", 1", "A, " + v + ", 2, 3, 4, 5, 6, 7, 8"]


# Where a function stands: as a sending operand, an operand of arithmetic,
# inside another function, and as the subject of a condition; each
# argument list takes the next one in turn.
WRAPPERS = [
    "MOVE {0} TO A", "COMPUTE N = {0}",
    "IF FUNCTION ORD-MAX(1, {0}) = I CONTINUE END-IF",
    "DISPLAY FUNCTION UPPER-CASE({0})", "IF {0} = A CONTINUE END-IF",
]


def sources():
    """(data entry, statement) pairs."""
    for s in STATEMENTS:
        for v in OPERANDS:
            yield "", s.format(v)
    for e in ENTRIES:
        for v in OPERANDS:
            yield "       " + e.format(v) + "\n", ENTRY_USES
    turn = 0
    for name in functions():
        for w in WRAPPERS:
            yield "", w.format("FUNCTION " + name)
        for v in OPERANDS:
            for args in argument_lists(v):
                yield "", WRAPPERS[turn % len(WRAPPERS)].format(
                    "FUNCTION %s(%s)" % (name, args))
                turn += 1


FALLEN = re.compile(r"internal(?!-)|Assertion|terminate called|LLVM ERROR|"
                    r"Segmentation|stack smashing|Aborted")


def check(qmcbc, work, k, case):
    entry, statement = case
    src = os.path.join(work, "c%d.cbl" % k)
    with open(src, "w") as f:
        f.write(HEAD.replace(PROCEDURE, entry + PROCEDURE) + "           " +
                statement + "\n" + TAIL)
    statement = entry.strip() or statement
    proc = subprocess.run([qmcbc, "-i", "c%d.cbl" % k, "-o", "c%d.bc" % k],
                          cwd=work, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    err = proc.stderr.decode("latin-1")
    for name in (src, os.path.join(work, "c%d.bc" % k)):
        if os.path.exists(name):
            os.remove(name)
    if proc.returncode < 0 or FALLEN.search(err):
        return "%s\n  fell over: %s" % (statement, err.strip()[-400:])
    if proc.returncode == 0:
        return None
    # The checker's form "NAME:LINE:COL - ...", the parser's "(NAME:LINE.COL".
    located = re.compile(r"(^|\()c%d\.cbl:\d+[:.]\d+" % k)
    if not any(located.search(line) for line in err.splitlines()):
        return "%s\n  refused without a located diagnostic: %s" % (
            statement, err.strip()[-400:])
    return None


def main():
    qmcbc = sys.argv[1]
    cases = list(sources())
    # A sanitized compiler starts ten times slower: every eighth program.
    if os.environ.get("QMCOB_SANITIZED") == "1":
        cases = cases[::8]
    jobs = int(os.environ.get("QMCOB_MATRIX_JOBS", "4"))
    failures = []
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for result in pool.map(lambda kc: check(qmcbc, work, *kc),
                                   enumerate(cases)):
                if result:
                    failures.append(result)
    for f in failures:
        print(f)
    print("%d of %d programs failed" % (len(failures), len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
