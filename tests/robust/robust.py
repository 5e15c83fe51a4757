#!/usr/bin/env python3
"""One case of the compiler's robustness: robust.py QMCBC CASE.

The source is generated here (deep ones are never kept in the tree); qmcbc
runs under an address-space limit (6 GB unless the case gives its own), or
a sanitized qmcbc under the same limit on its memory. A
case passes when the exit status is the expected one and, for a refused
source, its standard error holds the expected diagnostic line.
"""
import os
import re
import resource
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "fuzz"))
import deep_source  # noqa: E402

HEAD = """       IDENTIFICATION DIVISION.
       PROGRAM-ID. ROBUST.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
"""


def deep(kind, n):
    return (deep_source.HEAD + "\n".join(deep_source.body(kind, n)) + "\n" +
            deep_source.TAIL)


def long_line():
    return (HEAD + "       01 X PIC X.\n       PROCEDURE DIVISION.\n" +
            "           DISPLAY X" + " " * 300 + ".\n           STOP RUN.\n")


def long_lines_source():
    # 300 MB of over-long lines: the source is held once, not copied.
    return (HEAD + "       01 X PIC X.\n" +
            ("       01 Y PIC X." + "X" * 69982 + "\n") * 4300 +
            "       PROCEDURE DIVISION.\n           STOP RUN.\n")


def many_line_copies():
    # 20,000 entries of two lines each: each line copy takes its offset
    # after the copy before it.
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. LINECOPY.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT PRT ASSIGN TO \"copies.rpt\".\n"
            "       DATA DIVISION.\n       FILE SECTION.\n"
            "       FD  PRT REPORT IS R.\n       REPORT SECTION.\n"
            "       RD  R CONTROL IS FINAL.\n       01  D TYPE DETAIL.\n" +
            "           05 LINE PLUS 1 PLUS 1.\n"
            "              10 COLUMN 1 PIC X VALUE \"A\".\n" * 20000 +
            "       PROCEDURE DIVISION.\n           OPEN OUTPUT PRT.\n"
            "           INITIATE R.\n           GENERATE D.\n"
            "           TERMINATE R.\n           CLOSE PRT.\n"
            "           DISPLAY \"DONE\".\n           STOP RUN.\n")


def many_index_names():
    # 20,000 tables with an index each in a group that a REDEFINES places:
    # each item follows the one before it, each index lies in storage of
    # its own.
    return (HEAD + "       01 G.\n          05 A PIC X(4).\n"
            "          05 B REDEFINES A PIC 9(4).\n" +
            "".join("          05 T%05d PIC X OCCURS 2 INDEXED BY X%05d.\n"
                    % (k, k) for k in range(1, 20001)) +
            "          05 Z PIC X(3).\n          05 Z2 REDEFINES Z PIC XX.\n"
            "          05 W PIC X.\n"
            "       PROCEDURE DIVISION.\n           MOVE ALL \".\" TO G\n"
            "           MOVE \"1234\" TO A\n           SET X20000 TO 2\n"
            "           MOVE \"Q\" TO T20000 (X20000)\n"
            "           MOVE \"END\" TO Z\n           MOVE \"ZZ\" TO Z2\n"
            "           MOVE \"W\" TO W\n"
            "           DISPLAY B \" \" G (40002:7)\n           STOP RUN.\n")


def many_replace_prefixes():
    # 20,000 lines that end with the first word of a REPLACE target, each
    # after a comment line: the logical line grows by each, and is asked
    # at each whether a match runs into its end. The last one completes.
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. REPMANY.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 R PIC X(4) VALUE \"ABCD\".\n"
            "       01 S PIC X(4) VALUE SPACES.\n"
            "       PROCEDURE DIVISION.\n"
            "       REPLACE ==MOVE \"FAIL\" TO== BY ==MOVE \"PASS\" TO==.\n"
            "           MOVE\n" +
            "      *    A COMMENT\n           R TO S MOVE\n" * 20000 +
            "      *    A COMMENT\n           \"FAIL\" TO R\n"
            "           DISPLAY R \" \" S\n           STOP RUN.\n")


def huge_report_item():
    # A report item of 600 MB, in a group never generated: its picture is
    # not spelled out into the module, which the run time does not read.
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. HUGERPT.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT PRT ASSIGN TO \"hugerpt.rpt\".\n"
            "       DATA DIVISION.\n       FILE SECTION.\n"
            "       FD  PRT REPORT IS R.\n       REPORT SECTION.\n"
            "       RD  R PAGE LIMIT 60.\n"
            "       01  D TYPE DETAIL LINE PLUS 1.\n"
            "           05 COLUMN 1 PIC X(4) VALUE \"LINE\".\n"
            "       01  H TYPE DETAIL LINE PLUS 1.\n"
            "           05 COLUMN 1 PIC X(600000000) VALUE \"H\".\n"
            "       PROCEDURE DIVISION.\n           OPEN OUTPUT PRT.\n"
            "           INITIATE R.\n           GENERATE D.\n"
            "           TERMINATE R.\n           CLOSE PRT.\n"
            "           DISPLAY \"DONE\".\n           STOP RUN.\n")


def many_variable_tables():
    # A group of 1,001 tables of variable length is refused at the last.
    return (HEAD + "       01 N PIC 9 VALUE 3.\n       01 G.\n" +
            "          02 T OCCURS 0 TO 4 DEPENDING ON N PIC X.\n" * 1001 +
            "       PROCEDURE DIVISION.\n           MOVE ALL \"5\" TO G\n"
            "           DISPLAY G\n           STOP RUN.\n")


def huge_table_rows():
    # 20,000 items of a table too large to hold: each keeps an offset past
    # the largest, no item adding up the ones before it, and the record is
    # refused for its size.
    return (HEAD + "       01 CUST.\n          02 ROW OCCURS 3.\n" +
            "".join("             03 C%d PIC 99 OCCURS 99999999999999999999.\n"
                    % k for k in range(20000)) +
            "       PROCEDURE DIVISION.\n           DISPLAY C1 (1 1)\n"
            "           STOP RUN.\n")


def long_token():
    # One condition of about 200 KB in one pair of parentheses.
    lines = ["           IF (X = \"A\""] + ["           OR X = \"B\""] * 9000
    return (HEAD + "       01 X PIC X.\n       PROCEDURE DIVISION.\n" +
            "\n".join(lines) + ")\n           DISPLAY X END-IF.\n" +
            "           STOP RUN.\n")


def huge_occurs():
    return (HEAD + "       01 G.\n          05 A OCCURS 10.\n"
            "             10 B OCCURS 10.\n"
            "                15 C PIC X OCCURS 2147483648 VALUE \"A\".\n"
            "       PROCEDURE DIVISION.\n           STOP RUN.\n")


def huge_value(entry):
    return (HEAD + entry + "       PROCEDURE DIVISION.\n"
            "           STOP RUN.\n")


def goto_no_target():
    return (HEAD + "       PROCEDURE DIVISION.\n       P1.\n"
            "           GO TO.\n           STOP RUN.\n")


def sqrt_arguments():
    return (HEAD + "       01 X PIC 99V99.\n       PROCEDURE DIVISION.\n"
            "           COMPUTE X = FUNCTION SQRT(5 4).\n"
            "           STOP RUN.\n")


def relative_no_key():
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. REL.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT F ASSIGN TO \"rf.dat\" ORGANIZATION RELATIVE\n"
            "               ACCESS MODE RANDOM.\n"
            "       DATA DIVISION.\n       FILE SECTION.\n       FD F.\n"
            "       01 R PIC X(10).\n       PROCEDURE DIVISION.\n"
            "           OPEN I-O F.\n           READ F.\n"
            "           CLOSE F.\n           STOP RUN.\n")


# case: (source, expected exit status, pattern of an expected stderr line
#        [, address-space limit in GB, default 6])
CASES = {
    "if": (lambda: deep("if", 30000), 0, None),
    "evaluate": (lambda: deep("evaluate", 30000), 0, None),
    "perform": (lambda: deep("perform", 30000), 0, None),
    "and": (lambda: deep("and", 30000), 0, None),
    "plus": (lambda: deep("plus", 30000), 0, None),
    "paren": (lambda: deep("paren", 30000), 0, None),
    "nesting-limit": (lambda: deep("if", 100001), 255,
                      r"^case\.cbl:\d+:\d+ - \d+:\d+ error : .*nested more "
                      r"than 100000 levels deep$"),
    "long-line": (long_line, 255,
                  r"^\[INPUT\]-E- :            DISPLAY X {279} : fail bit "
                  r"set : line 7$"),
    "long-lines-source": (long_lines_source, 255,
                          r"^\[INPUT\]-E- :        01 Y PIC X\.X{281} : "
                          r"fail bit set : line 6$", 1),
    "many-variable-tables": (many_variable_tables, 255,
                             r"^case\.cbl:1007:\d+ - .* error 4120 : The item "
                             r"T is table 1001 with OCCURS DEPENDING ON in its "
                             r"group: a group holds at most 1000 such tables"),
    "huge-table-rows": (huge_table_rows, 255,
                        r"^case\.cbl:5:8 - .* error : the item CUST takes more "
                        r"than \d+ bytes; an item or record holds at most "
                        r"2147483647 bytes$", 1),
    "long-token": (long_token, 255,
                   r"^\[INPUT\]-E- : line \d+: .*longer than 131072 bytes"),
    "huge-occurs": (huge_occurs, 255,
                    r"^case\.cbl:5:8 - .* error : the item takes \d+ bytes; "
                    r"an item or record holds at most 2147483647 bytes$"),
    # The VALUE of an item too large for one constant costs no more than
    # the item's PICTURE.
    "huge-picture-value": (
        lambda: huge_value("       01 BIG PIC X(999999999) VALUE \"A\".\n"),
        0, None, 3),
    "huge-group-value": (
        lambda: huge_value("       01 BIG VALUE ALL \"AB\".\n"
                           "          05 X PIC X(999999999).\n"), 0, None, 3),
    "huge-table-value": (
        lambda: huge_value("       01 T PIC X OCCURS 2000000000 VALUE \"A\".\n"),
        0, None, 1),
    "sqrt-arguments": (sqrt_arguments, 255,
                       r"^case\.cbl:7:\d+ - 7:\d+ error 3327 : Function SQRT "
                       r"takes 1 argument\.$"),
    "relative-no-key": (relative_no_key, 255,
                        r"^case\.cbl:6:12 - 7:\d+ error : a relative file "
                        r"read or written at random needs a RELATIVE KEY$"),
    # Each of 20,000 GLOBAL entries of one name is refused once, not once
    # for every other entry of the name.
    "many-global-names": (
        lambda: procedure("       01 G PIC X GLOBAL.\n" * 20000,
                          "DISPLAY \"X\""), 255,
        r"^case\.cbl:\d+:8 - \d+:\d+ error 3215 : The data name must be "
        r"unique for an entry containing the GLOBAL clause$", 1),
    "goto-no-target": (goto_no_target, 255,
                       r"^case\.cbl:7:12 - \d+:\d+ error : a GO TO without a "
                       r"procedure name must be the paragraph that an ALTER "
                       r"statement changes$"),
}


# A compiler built with AddressSanitizer reserves terabytes of address space
# for its shadow memory and cannot start under an address-space limit: it is
# bounded by the sanitizer's own limits on resident memory and on the size
# of one allocation instead.
SANITIZED = os.environ.get("QMCOB_SANITIZED") == "1"

def procedure(entries, statement):
    return (HEAD + entries + "       PROCEDURE DIVISION.\n"
            "           " + statement + ".\n           STOP RUN.\n")


NATIONAL = ("       01 N PIC 99 USAGE NATIONAL.\n"
            "       01 M PIC 99 VALUE 12.\n")
TEXT = "       01 T PIC X(10).\n"

# Diagnostics of the code generator: the line and position of the operand.
GENERATOR_CASES = {
    "dateval-omitted": (
        lambda: procedure(TEXT, 'MOVE FUNCTION DATEVAL(, "YYYY") TO T'),
        255, r"^case\.cbl:7:17 - 7:\d+ error 3317 : Function Argument is "
        r"required\.$"),
    "ideal-edit-omitted": (
        lambda: procedure(TEXT, "MOVE FUNCTION IDEAL-EDIT(1234, ) TO T"),
        255, r"^case\.cbl:7:17 - 7:\d+ error 3317 : Function Argument is "
        r"required\.$"),
    "literal-argument": (
        lambda: procedure(TEXT + "       01 S PIC 9 VALUE 1.\n",
                          'MOVE FUNCTION IDEAL-TRIM(T, " ", S) TO T'),
        255, r"^case\.cbl:8:17 - 8:\d+ error : FUNCTION IDEAL-TRIM: "
        r"argument 3 must be a numeric literal$"),
    "national-numeric-move": (
        lambda: procedure(NATIONAL, "MOVE M TO N"), 255,
        r"^case\.cbl:8:22 - 8:23 error : a numeric item of USAGE NATIONAL "
        r"cannot receive a numeric value$"),
    "national-numeric-add": (
        lambda: procedure(NATIONAL, "ADD 1 TO M N"), 255,
        r"^case\.cbl:8:23 - 8:24 error : a numeric item of USAGE NATIONAL "
        r"cannot receive a numeric value$"),
    "national-numeric-read": (
        lambda: procedure(NATIONAL, "COMPUTE M = N + 1"), 255,
        r"^case\.cbl:8:24 - 8:25 error : a numeric item of USAGE NATIONAL "
        r"cannot give a numeric value$"),
    # A PICTURE of a billion digits is refused from its runs, never
    # expanded (the time limit is the test's).
    "huge-numeric-value": (
        lambda: huge_value("       01 X PIC 9(999999999) VALUE 1234.\n"),
        255, r"^case\.cbl:5:8 - 5:\d+ error 3244 : ", 1),
    # Filled at run time, with no text or image of the item's length.
    "huge-initialize": (
        lambda: procedure("       01 BIG PIC X(999999999).\n",
                          "INITIALIZE BIG"), 0, None, 1),
    "huge-move-space": (
        lambda: procedure("       01 BIG PIC X(999999999).\n",
                          "MOVE SPACE TO BIG"), 0, None, 1),
    "huge-redefines": (
        lambda: ("       IDENTIFICATION DIVISION.\n"
                 "       PROGRAM-ID. ROBUST.\n       DATA DIVISION.\n"
                 "       LINKAGE SECTION.\n       01 A PIC X(10).\n"
                 "       01 B REDEFINES A.\n"
                 "          05 C PIC X OCCURS 99999999999999999999.\n"
                 "       PROCEDURE DIVISION.\n           INITIALIZE A.\n"
                 "           STOP RUN.\n"), 255,
        r"^case\.cbl:5:8 - .* error : the item (A )?takes (more than )?\d+ "
        r"bytes; an item or record holds at most 2147483647 bytes$"),
    # A contained program shares the XML-TEXT of the outermost one.
    "xml-parse-document": (
        lambda: (HEAD + "       01 D1 PIC X(10).\n"
                 "       PROCEDURE DIVISION.\n"
                 "           XML PARSE D1 PROCESSING PROCEDURE P1.\n"
                 "           STOP RUN.\n       P1.\n           CONTINUE.\n"
                 "       IDENTIFICATION DIVISION.\n"
                 "       PROGRAM-ID. INNER.\n       DATA DIVISION.\n"
                 "       WORKING-STORAGE SECTION.\n"
                 "       01 D2 PIC X(100).\n       PROCEDURE DIVISION.\n"
                 "           XML PARSE D2 PROCESSING PROCEDURE P2.\n"
                 "           EXIT PROGRAM.\n       P2.\n"
                 "           CONTINUE.\n       END PROGRAM INNER.\n"
                 "       END PROGRAM ROBUST.\n"), 255,
        r"^case\.cbl:17:22 - 17:24 error : XML PARSE: the document D2 is "
        r"larger than XML-TEXT of the outermost program$"),
    # Found by fuzzing: a refused picture in an XML GENERATE group is not
    # expanded, and a table of a billion occurrences without VALUE is one
    # zero constant.
    "xml-generate-huge-numeric": (
        lambda: procedure("       01 DOC PIC X(50).\n       01 G.\n"
                          "          02 A PIC 9(999999999) VALUE 42.\n",
                          "XML GENERATE DOC FROM G"), 255,
        r"^case\.cbl:7:11 - 7:\d+ error 3244 : ", 1),
    # Images written at first entry, with no constant of the item's size:
    # a redefined group whose items have VALUEs, a table of groups with
    # VALUEs and a numeric table under two tables; INITIALIZE of a group
    # mixing text and numbers is written in place.
    "huge-redefined-group": (
        lambda: procedure("       01 G.\n"
                          "          05 A PIC X(999999999) VALUE \"A\".\n"
                          "          05 B PIC 9 VALUE 1.\n"
                          "       01 H REDEFINES G PIC X(10).\n",
                          "DISPLAY H"), 0, None, 1),
    "huge-table-group-value": (
        lambda: procedure("       01 T.\n          05 E OCCURS 999999999.\n"
                          "             10 A PIC X VALUE \"A\".\n"
                          "             10 B PIC 9 VALUE 1.\n",
                          "DISPLAY A(5) B(999999999)"), 0, None, 1),
    "huge-numeric-table-value": (
        lambda: procedure("       01 G.\n          05 A OCCURS 10.\n"
                          "             10 B OCCURS 10.\n"
                          "                15 C PIC 9 OCCURS 20000000 "
                          "VALUE 1.\n", "DISPLAY C(1, 2, 3)"), 0, None, 1),
    "huge-initialize-mixed": (
        lambda: procedure("       01 G.\n          05 A PIC X(999999999).\n"
                          "          05 B PIC 9(3).\n"
                          "          05 C PIC S9(4) COMP.\n"
                          "          05 D OCCURS 1000 INDEXED BY K.\n"
                          "             10 E PIC X(5).\n"
                          "             10 FILLER PIC 9.\n",
                          "INITIALIZE G"), 0, None, 1),
    "huge-move-all-part": (
        lambda: procedure("       01 G.\n          05 E PIC X(100) OCCURS 3000000.\n"
                          "       01 N PIC 9(9) VALUE 5.\n",
                          'MOVE ALL "AB" TO G (N:)\n'
                          '           MOVE ALL "C" TO G (1:N)\n'
                          '           MOVE ALL X"4142" TO G (2:5)'), 0, None, 1),
    # An item in a table of 20,000 items is placed by its fixed offset:
    # summing the items before it made the code of the XML GENERATE loop
    # take memory in proportion to the square of the items.
    "wide-table-group": (
        lambda: procedure("       01 DOC PIC X(70000).\n       01 G.\n"
                          "          02 E OCCURS 2500.\n" +
                          "             03 V PIC X(2) VALUE \"ab\".\n" * 20000,
                          "XML GENERATE DOC FROM G"), 0, None, 2),
    # The same after a DEPENDING ON table: the items of fixed size after
    # it add one constant to the table's current size.
    "odo-wide-group": (
        lambda: procedure("       01 DOC PIC X(70000).\n"
                          "       01 NW PIC 9 VALUE 1.\n       01 W.\n"
                          "          02 WT OCCURS 1 TO 2 DEPENDING ON NW"
                          " PIC X.\n" +
                          "          02 W3 PIC X VALUE \"c\".\n" * 5000,
                          "XML GENERATE DOC FROM W"), 0, None, 1),
    "huge-table-search": (
        lambda: procedure("       01 TBL.\n"
                          "          05 T OCCURS 999999999 INDEXED BY I.\n"
                          "             10 K PIC 9.\n",
                          "SEARCH T WHEN K(I) = 4 CONTINUE END-SEARCH"),
        0, None, 1),
}
CASES.update(GENERATOR_CASES)


def limit(gigabytes):
    if not SANITIZED:
        cap = gigabytes << 30
        resource.setrlimit(resource.RLIMIT_AS, (cap, cap))
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def environment(gigabytes):
    env = dict(os.environ)
    if SANITIZED:
        bounds = "hard_rss_limit_mb=%d:max_allocation_size_mb=%d" % (
            gigabytes << 10, gigabytes << 10)
        old = env.get("ASAN_OPTIONS")
        env["ASAN_OPTIONS"] = old + ":" + bounds if old else bounds
    return env


# Programs of cases/: NAME.cbl is built by the driver (with --enable-rw and
# the options of NAME.opts). With NAME.err it must be refused: status 255,
# no program, and every pattern line of NAME.err matching a line of the
# diagnostics. Without it, it must build, print NAME.out and end with the
# status of NAME.rc (0 without one). Either way no line may tell of a
# signal, an assertion or an internal error.
CASE_DIR = os.path.join(HERE, "cases")
FALLEN = re.compile(r"internal(?!-)|Assertion|terminate called|LLVM ERROR|"
                    r"Segmentation|stack smashing|Aborted")


def long_assign_name():
    """A file assigned to a name of 70,000 characters: the name cannot be
    opened, and the program must still compile and link at once."""
    name = "B" * 70000
    head = '           SELECT F ASSIGN TO "'
    rows = [head + name[:72 - len(head)]]
    rest = name[72 - len(head):]
    while rest:
        rows.append('      -    "' + rest[:60] + ('"' if len(rest) <= 60
                                                 else ""))
        rest = rest[60:]
    return ("       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. LONGNAME.\n       ENVIRONMENT DIVISION.\n"
            "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n" +
            "\n".join(rows) + "\n               FILE STATUS FS.\n"
            "       DATA DIVISION.\n       FILE SECTION.\n       FD F.\n"
            "       01 R PIC X(10).\n       WORKING-STORAGE SECTION.\n"
            "       01 FS PIC XX.\n       PROCEDURE DIVISION.\n"
            "           OPEN OUTPUT F.\n"
            "           IF FS = \"00\" DISPLAY \"OPENED\" CLOSE F\n"
            "           ELSE DISPLAY \"NOT OPENED\" END-IF.\n"
            "           STOP RUN.\n")


def many_xml_parse():
    """Five hundred XML PARSE statements: each keeps its own element buffer,
    and the program's stack frame does not grow with them."""
    return ("       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. MANYPARSE.\n       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 DOC PIC X(12) VALUE \"<a>xy</a>\".\n"
            "       01 N PIC 9(5) VALUE 0.\n       PROCEDURE DIVISION.\n" +
            "           XML PARSE DOC PROCESSING PROCEDURE P END-XML\n" * 500 +
            "           DISPLAY N\n           STOP RUN.\n"
            "       P.\n           IF XML-EVENT = \"CONTENT-CHARACTERS\"\n"
            "               ADD 1 TO N\n           END-IF.\n")


def long_content_argument():
    """A 20 MB item passed BY CONTENT: the copy is not made on the stack."""
    return ("       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. BIGCONT.\n       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 BIG PIC X(20000000).\n       PROCEDURE DIVISION.\n"
            "           MOVE ALL \"AB\" TO BIG\n"
            "           CALL \"SHOW\" USING BY CONTENT BIG\n"
            "           DISPLAY BIG(1:4)\n           STOP RUN.\n"
            "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. SHOW.\n"
            "       DATA DIVISION.\n       LINKAGE SECTION.\n"
            "       01 ARG PIC X(20000000).\n"
            "       PROCEDURE DIVISION USING ARG.\n"
            "           DISPLAY ARG(19999997:4)\n"
            "           MOVE \"XY\" TO ARG\n           GOBACK.\n"
            "       END PROGRAM SHOW.\n       END PROGRAM BIGCONT.\n")


def many_divides():
    """Six thousand statements, divisions with size errors, conditions and
    PERFORMs among them: the code is split into functions of bounded size,
    and the results are those of one function."""
    unit = ("           DIVIDE A BY B GIVING Q ROUNDED REMAINDER R\n"
            "           IF R > 0 ADD 1 TO N ELSE ADD 2 TO N END-IF\n"
            "           DIVIDE A BY Z GIVING Q ON SIZE ERROR ADD 1 TO E"
            " END-DIVIDE\n"
            "           PERFORM P\n")
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. MANYDIV.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 A PIC 9V9(5) VALUE 3.14159.\n"
            "       01 B PIC 99V9 VALUE 7.0.\n       01 Z PIC 9 VALUE 0.\n"
            "       01 Q PIC 9V9(3).\n       01 R PIC V9(5).\n"
            "       01 N PIC 9(5) VALUE 0.\n       01 E PIC 9(5) VALUE 0.\n"
            "       01 M PIC 9(5) VALUE 0.\n       PROCEDURE DIVISION.\n" +
            unit * 1500 +
            "           DISPLAY Q \" \" R \" \" N \" \" E \" \" M\n"
            "           STOP RUN.\n       P.\n           ADD 1 TO M.\n")


LONG_LINE = "".join(chr(ord("A") + k % 26) for k in range(4000))


def long_report_line():
    """A report line of 4,000 items, set up in one long run of code that is
    cut into pieces; each item lands in its own column."""
    items = "".join("           05 COLUMN %d PIC X VALUE \"%s\".\n" % (k + 1, c)
                    for k, c in enumerate(LONG_LINE))
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. LONGLINE.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT PRT ASSIGN TO \"long.rpt\".\n"
            "       DATA DIVISION.\n       FILE SECTION.\n"
            "       FD  PRT RECORD CONTAINS 4000 CHARACTERS REPORT IS R.\n"
            "       REPORT SECTION.\n       RD  R PAGE LIMIT 10.\n"
            "       01  D TYPE DETAIL LINE 1.\n" + items +
            "       PROCEDURE DIVISION.\n           OPEN OUTPUT PRT.\n"
            "           INITIATE R.\n           GENERATE D.\n"
            "           TERMINATE R.\n           CLOSE PRT.\n"
            "           DISPLAY \"DONE\".\n           STOP RUN.\n")


def many_generates():
    """Two thousand GENERATEs of a report whose final footing sums into a
    hundred items: the record's refresh is made once, not at every
    statement, and the compile stays within a gigabyte."""
    sums = "           05 COLUMN 1 PIC 9(7) SUM N.\n" * 100
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. MANYGEN.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT PRT ASSIGN TO \"many.rpt\".\n"
            "       DATA DIVISION.\n       FILE SECTION.\n"
            "       FD  PRT REPORT IS R.\n"
            "       WORKING-STORAGE SECTION.\n       01 N PIC 9(4) VALUE 0.\n"
            "       REPORT SECTION.\n"
            "       RD  R CONTROL IS FINAL PAGE LIMIT 3000.\n"
            "       01  D TYPE DETAIL LINE PLUS 1.\n"
            "           05 COLUMN 1 PIC 9(4) SOURCE N.\n"
            "       01  TYPE CONTROL FOOTING FINAL LINE PLUS 1.\n" + sums +
            "       PROCEDURE DIVISION.\n           OPEN OUTPUT PRT.\n"
            "           INITIATE R.\n" +
            "           ADD 1 TO N\n           GENERATE D\n" * 2000 +
            "           TERMINATE R.\n           CLOSE PRT.\n"
            "           DISPLAY N.\n           STOP RUN.\n")


def many_conditions():
    """An IF of 2,000 conditions, each comparing a national item with a
    number through a buffer of its own: the buffers do not all go on the
    stack."""
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. MANYCOND.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 N4 PIC N(4).\n       PROCEDURE DIVISION.\n"
            "           MOVE N\"AB\" TO N4\n           IF N4 = 1\n" +
            "              AND N4 = 1\n" * 1999 +
            "              DISPLAY \"EQUAL\"\n           ELSE\n"
            "              DISPLAY \"NOT EQUAL\"\n           END-IF\n"
            "           STOP RUN.\n")


def varying_lines():
    """A final footing of 5,000 items on a LINE of three numbers: the items
    of each line copy are placed in one walk, not each by adding up the
    items before it."""
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. VARYLINE.\n"
            "       ENVIRONMENT DIVISION.\n       INPUT-OUTPUT SECTION.\n"
            "       FILE-CONTROL.\n"
            "           SELECT PRT ASSIGN TO \"vary.rpt\".\n"
            "       DATA DIVISION.\n       FILE SECTION.\n"
            "       FD  PRT REPORT IS R.\n"
            "       WORKING-STORAGE SECTION.\n       01 N PIC 9 VALUE 1.\n"
            "       REPORT SECTION.\n"
            "       RD  R CONTROL IS FINAL PAGE LIMIT 30.\n"
            "       01  D TYPE DETAIL LINE PLUS 1.\n"
            "           05 COLUMN 1 PIC 9 SOURCE N.\n"
            "       01  TYPE CONTROL FOOTING FINAL.\n"
            "           05 LINES PLUS 1 PLUS 1 PLUS 1 VARYING K.\n" +
            "              10 COLUMN 1 PIC 9 SOURCE K.\n" * 5000 +
            "       PROCEDURE DIVISION.\n           OPEN OUTPUT PRT.\n"
            "           INITIATE R.\n           GENERATE D.\n"
            "           TERMINATE R.\n           CLOSE PRT.\n"
            "           DISPLAY \"DONE\".\n           STOP RUN.\n")


REPORTS = os.path.join(HERE, "..", "report-programs")


def repeated_line(fixture, line, times):
    """The report fixture program with one of its lines repeated."""
    with open(os.path.join(REPORTS, fixture + ".cbl")) as f:
        src = f.read()
    assert line in src
    return src.replace(line, line * times)


def fixture_report(fixture, name):
    with open(os.path.join(REPORTS, fixture + ".files", name), "rb") as f:
        return f.read()


def many_varying_sources():
    """The lines of a DETAIL group repeated by OCCURS with PRESENT WHEN,
    one of them 8,000 items printing its VARYING counter in one column:
    the records' declared values are initial values and the items share
    the counter's descriptor."""
    return repeated_line("rw_varywhen",
                         "              10 COLUMN 1 PIC 9 SOURCE R.\n", 8000)


def many_sum_lines():
    """A final footing of three VARYING lines, each 5,000 items summing the
    element its counter selects into one column: the items are found by
    name once while the report is checked, and share the element's
    descriptor at each GENERATE."""
    return repeated_line("rw_varysum",
                         "              10 COLUMN 3 PIC ZZ9 SUM AMT (R).\n",
                         5000)


def many_count_items():
    """A final footing of 5,000 items counting the footings printed: each
    item's counter is bound as it is made, not looked up by a name of its
    own through every counter made before."""
    return repeated_line("rw_summary",
                         "           05 COLUMN 16 PIC Z9 COUNT OF RF-REG.\n",
                         5000)


def many_varying_lines():
    """5,000 DETAIL groups never generated, each of two lines whose VARYING
    counter starts FROM an item: each lookup of the item holds while the
    checker adds the unnamed copies of the lines, and the report printed
    is the fixture's."""
    with open(os.path.join(REPORTS, "rw_linevary.cbl")) as f:
        src = f.read()
    groups = "".join(
        "       01  DX%05d TYPE DETAIL.\n"
        "           05 LINES PLUS 2 PLUS 1 VARYING T FROM START-T BY 5.\n"
        "              10 COLUMN 1 PIC 99 SOURCE T.\n" % k
        for k in range(5000))
    head = "       PROCEDURE DIVISION.\n"
    assert head in src
    return src.replace(head, groups + head)


def recursive_content_argument():
    """A RECURSIVE program passes a 20 MB item BY CONTENT to itself: each
    invocation's copy is its own, and none is made on the stack."""
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. RECMAIN.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 BIG PIC X(20000000).\n       01 D PIC 9 VALUE 0.\n"
            "       PROCEDURE DIVISION.\n           MOVE ALL \"AB\" TO BIG\n"
            "           CALL \"RECCONT\" USING BIG D\n"
            "           DISPLAY BIG(1:4)\n           STOP RUN.\n"
            "       END PROGRAM RECMAIN.\n"
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. RECCONT RECURSIVE.\n       DATA DIVISION.\n"
            "       LOCAL-STORAGE SECTION.\n       01 MINE PIC X(4).\n"
            "       LINKAGE SECTION.\n       01 ARG PIC X(20000000).\n"
            "       01 LVL PIC 9.\n"
            "       PROCEDURE DIVISION USING ARG LVL.\n"
            "           IF LVL = 0\n"
            "               MOVE 1 TO LVL\n"
            "               CALL \"RECCONT\" USING BY CONTENT ARG LVL\n"
            "               DISPLAY ARG(1:4) \" \" ARG(19999997:4)\n"
            "           ELSE\n"
            "               MOVE ARG(1:4) TO MINE\n"
            "               MOVE \"XY\" TO ARG\n"
            "               DISPLAY MINE \" \" ARG(1:4)\n"
            "           END-IF\n"
            "           GOBACK.\n       END PROGRAM RECCONT.\n")


def nested_performs():
    """Three thousand nested IFs, each testing table items and performing a
    paragraph: the code between the PERFORMs is split off, the blocks that
    save their return points stay, and every level runs."""
    level = ("           IF T (2, 3) = 40 AND T (1, 2) = 0\n"
             "              AND N < 9999 PERFORM P\n")
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. NESTPERF.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 TBL.\n          05 R OCCURS 3.\n"
            "             10 T PIC 99 OCCURS 4.\n"
            "       01 N PIC 9(5) VALUE 0.\n       PROCEDURE DIVISION.\n"
            "       MAIN-PARA.\n           MOVE ZERO TO TBL\n"
            "           MOVE 40 TO T (2, 3)\n" + level * 3000 +
            "           DISPLAY N\n" + "           END-IF\n" * 3000 +
            "           DISPLAY N\n           STOP RUN.\n"
            "       P.\n           ADD 1 TO N.\n")


def many_odo_references():
    """3,000 nested IFs of an item after 301 tables with OCCURS DEPENDING ON,
    under --check-index: each reference calls one function that places the
    item, instead of adding up and checking the 301 counts again."""
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. ODOREFS.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 REC.\n          05 CNT PIC S9(4) COMP.\n" +
            "          05 TBL PIC X(5) OCCURS 1 TO 10 DEPENDING ON CNT.\n"
            * 301 + "          05 N PIC 9.\n       01 K PIC 9(4) VALUE 0.\n"
            "       PROCEDURE DIVISION.\n           MOVE 2 TO CNT\n"
            "           MOVE 7 TO N\n           DISPLAY REC (3013:1)\n" +
            "           IF N = 7\n" * 3000 + "           ADD 1 TO K\n" +
            "           END-IF\n" * 3000 +
            "           DISPLAY K\n           STOP RUN.\n")


def report_source_index_check():
    """The declaratives fixture of the report generator, whose SOURCE is
    subscripted, built under --check-index: the shared refresh of a report's
    record is dropped where it reaches LOCAL-STORAGE, and the range check's
    end must not name it."""
    with open(os.path.join(HERE, "..", "codegen-report", "programs",
                           "rcd_decl.cbl")) as f:
        return f.read()


def huge_odo_fill():
    """Figurative constants moved to a group of 400 MB at most whose table
    depends on a count: each fills the group's current length, in place."""
    return (
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. ODOFILL.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 C PIC 9(3) VALUE 3.\n"
            "       01 G.\n"
            "          05 GH PIC X(2).\n"
            "          05 GA PIC X(4) OCCURS 1 TO 99999999 DEPENDING ON C.\n"
            "       01 K PIC X(4) VALUE \"KEEP\".\n"
            "       PROCEDURE DIVISION.\n"
            "           MOVE ALL \"XYZ\" TO G\n"
            "           DISPLAY G \"|\" K\n"
            "           MOVE 5 TO C\n"
            "           MOVE ALL \"AB\" TO G\n"
            "           DISPLAY GA (5) \"|\" G\n"
            "           MOVE 2 TO C\n"
            "           MOVE QUOTE TO G\n"
            "           DISPLAY G \"|\" GA (3)\n"
            "           MOVE 1 TO C\n"
            "           MOVE ZERO TO G\n"
            "           DISPLAY G \"|\" K\n"
            "           STOP RUN.\n")


# Generated programs that are compiled, linked and run: (source, output,
# files the run must write, gigabytes each process may use).
def recursive_local_storage():
    """A RECURSIVE program with 40 MB of LOCAL-STORAGE calls itself three
    deep, twenty times over, under a 1 GB limit: each invocation has storage
    of its own, allocated at its entry and released when it returns."""
    return ("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. RLSMAIN.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 DPT PIC 9.\n       01 K PIC 99.\n"
            "       PROCEDURE DIVISION.\n"
            "           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 20\n"
            "               MOVE 0 TO DPT\n"
            "               CALL \"RLSREC\" USING DPT K\n"
            "           END-PERFORM\n"
            "           DISPLAY \"CALLS DONE \" K\n           STOP RUN.\n"
            "       END PROGRAM RLSMAIN.\n"
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. RLSREC RECURSIVE.\n       DATA DIVISION.\n"
            "       LOCAL-STORAGE SECTION.\n       01 MINE PIC 9.\n"
            "       01 L-TABLE.\n"
            "          05 L-T PIC X(4) OCCURS 10000000 VALUE \"NEW\".\n"
            "       LINKAGE SECTION.\n       01 D PIC 9.\n       01 N PIC 99.\n"
            "       PROCEDURE DIVISION USING D N.\n"
            "           ADD 1 TO D\n           MOVE D TO MINE\n"
            "           IF L-T(10000000) NOT = \"NEW\"\n"
            "               DISPLAY \"USED BEFORE AT \" MINE\n"
            "           END-IF\n"
            "           MOVE \"USED\" TO L-T(10000000)\n"
            "           IF D < 3\n               CALL \"RLSREC\" USING D N\n"
            "           END-IF\n"
            "           IF N = 1\n"
            "               DISPLAY \"DEPTH \" MINE \" \" L-T(1) \" \"\n"
            "                       L-T(10000000)\n"
            "           END-IF\n"
            "           GOBACK.\n       END PROGRAM RLSREC.\n")


RUN_CASES = {
    "long-assign-name": (long_assign_name, b"NOT OPENED\n"),
    "many-xml-parse": (many_xml_parse, b"00500\n"),
    "long-content-argument": (long_content_argument, b"ABAB\nABAB\n"),
    "many-divides": (many_divides, b"0449 00559 01500 01500 01500\n"),
    "long-report-line": (long_report_line, b"DONE\n",
                         {"long.rpt": b"\f" + LONG_LINE.encode() + b"\n"}),
    "many-conditions": (many_conditions, b"NOT EQUAL\n"),
    "varying-lines": (varying_lines, b"DONE\n"),
    "nested-performs": (nested_performs, b"03000\n03000\n"),
    "recursive-content-argument": (recursive_content_argument,
                                   b"ABAB XY  \nABAB ABAB\nABAB\n"),
    "many-generates": (many_generates, b"2000\n",
                       {"many.rpt": b"\f" + "".join(
                           "%04d\n" % k for k in range(1, 2001)).encode() +
                        b"2001000\n"}, 1),
    "many-line-copies": (many_line_copies, b"DONE\n", None, 3),
    "many-index-names": (many_index_names, b"1234 ..QZZDW\n", None, 3),
    "huge-report-item": (huge_report_item, b"DONE\n", {"hugerpt.rpt": b"\fLINE\n"},
                         3),
    "many-replace-prefixes": (many_replace_prefixes, b"PASS ABCD\n", None, 3),
    "many-odo-references": (many_odo_references, b"7\n0001\n", None, 1),
    "huge-odo-fill": (huge_odo_fill,
                      b"XYZXYZXYZXYZXY|KEEP\nABAB|ABABABABABABABABABABAB\n"
                      b"\"\"\"\"\"\"\"\"\"\"|ABAB\n000000|KEEP\n", None, 1),
    "report-source-index-check": (report_source_index_check,
                                  b"D-R1\nD-R2 HELLO\nSUPPRESSED 1\n"
                                  b"PRINT-SWITCH 0\nD-R1\n", None, 1),
    "many-varying-sources": (many_varying_sources, b"", {
        "varywhen.rpt": fixture_report("rw_varywhen", "varywhen.rpt")}, 3),
    "many-varying-lines": (many_varying_lines, b"", {
        "linevary.rpt": fixture_report("rw_linevary", "linevary.rpt")}, 3),
    "many-count-items": (many_count_items, b"", {
        "summary2.rpt": fixture_report("rw_summary", "summary2.rpt")}, 3),
    "many-sum-lines": (many_sum_lines, b"", {
        "varysum.rpt": fixture_report("rw_varysum", "varysum.rpt")}, 3),
    "recursive-local-storage": (recursive_local_storage,
                                b"DEPTH 3 NEW  USED\nDEPTH 2 NEW  USED\n"
                                b"DEPTH 1 NEW  USED\nCALLS DONE 21\n", None, 1),
}


def file_case(qmcbc, case, src=None, expected=None, files=None,
              gigabytes=6):
    build = os.path.dirname(os.path.dirname(os.path.abspath(qmcbc)))
    src = src or os.path.join(CASE_DIR, case + ".cbl")
    opts = []
    if os.path.exists(os.path.join(CASE_DIR, case + ".opts")):
        with open(os.path.join(CASE_DIR, case + ".opts")) as f:
            opts = f.read().split()
    env = environment(gigabytes)
    env.update(QMCOB_HOME=build, LLVM_HOME="/usr/lib/llvm-14")
    env["LD_LIBRARY_PATH"] = os.path.join(build, "lib")
    with tempfile.TemporaryDirectory() as work:
        prog = os.path.join(work, "prog")
        proc = subprocess.run([os.path.join(build, "bin", "qmcob"),
                               "--enable-rw", "-x"] + opts + [src, "-o", prog],
                              cwd=work, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT,
                              preexec_fn=lambda: limit(gigabytes),
                              env=env, timeout=800)
        out = proc.stdout.decode("latin-1")
        if FALLEN.search(out):
            print("the compiler fell over:\n" + out[-2000:])
            return 1
        want = os.path.join(CASE_DIR, case + ".err")
        if os.path.exists(want):
            if proc.returncode != 255 or os.path.exists(prog):
                print("status %d (program %s), expected 255 and none\n%s" %
                      (proc.returncode, os.path.exists(prog), out[-2000:]))
                return 1
            with open(want) as f:
                for pattern in f.read().splitlines():
                    if not any(re.search(pattern, line)
                               for line in out.splitlines()):
                        print("no line matches %r in:\n%s" %
                              (pattern, out[-2000:]))
                        return 1
            return 0
        if proc.returncode != 0:
            print("does not compile:\n" + out[-2000:])
            return 1
        run = subprocess.run([prog], cwd=work, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             preexec_fn=lambda: limit(gigabytes),
                             env=env, timeout=60)
        if expected is None:
            with open(os.path.join(CASE_DIR, case + ".out"), "rb") as f:
                expected = f.read()
        status = 0
        if os.path.exists(os.path.join(CASE_DIR, case + ".rc")):
            with open(os.path.join(CASE_DIR, case + ".rc")) as f:
                status = int(f.read())
        if run.returncode != status or run.stdout != expected:
            print("status %d, output:\n%s\nexpected:\n%s" %
                  (run.returncode, run.stdout.decode("latin-1"),
                   expected.decode("latin-1")))
            return 1
        for name, content in (files or {}).items():
            with open(os.path.join(work, name), "rb") as f:
                written = f.read()
            if written != content:
                print("%s holds:\n%r\nexpected:\n%r" %
                      (name, written[:500], content[:500]))
                return 1
    return 0


def main():
    qmcbc, case = sys.argv[1], sys.argv[2]
    if case in RUN_CASES:
        entry = RUN_CASES[case]
        make, expected, files, gigabytes = entry + (None, 6)[len(entry) - 2:]
        with tempfile.TemporaryDirectory() as work:
            src = os.path.join(work, case + ".cbl")
            with open(src, "w") as f:
                f.write(make())
            return file_case(qmcbc, case, src, expected, files, gigabytes)
    if case not in CASES:
        return file_case(qmcbc, case)
    make, want_rc, want_line = CASES[case][:3]
    gigabytes = CASES[case][3] if len(CASES[case]) > 3 else 6
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "case.cbl"), "w") as f:
            f.write(make())
        proc = subprocess.run([qmcbc, "-i", "case.cbl", "-o", "case.bc"],
                              cwd=work, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE,
                              preexec_fn=lambda: limit(gigabytes),
                              env=environment(gigabytes),
                              timeout=800)
    err = proc.stderr.decode("latin-1")
    if proc.returncode != want_rc:
        print("exit status %d, expected %d\n%s" %
              (proc.returncode, want_rc, err[-2000:]))
        return 1
    if want_line and not any(re.search(want_line, line)
                             for line in err.splitlines()):
        print("no line matches %r in:\n%s" % (want_line, err[-2000:]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
