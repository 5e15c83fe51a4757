#!/usr/bin/env python3
"""Feeds mutated COBOL sources to the compiler and the source tools and keeps
what breaks them.

Usage: fuzz.py --bin DIR [--tools LIST] [--inputs N] [--seconds N]
               [--workers N] [--seed N] [--corpus DIR ...] [--out DIR]
               [--reduce SECONDS] [--timeout N] [--run-timeout N]
               [--memory-mb N] [--mutations LIST]

The seeds are the .cbl/.CBL programs under the corpus folders (by default
the project's tests/ and, when present, the CCVS-85 programs beside the
checkout). Input I of tool T is the same for a given seed whatever the
number of workers: a seed program changed by one to three mutations, either
grammar-aware (data entries, statements, clauses and literals taken from
other seeds, or stretched: PICTURE repeat counts, OCCURS counts, nesting
depth, literal lengths, line lengths, repeated entries and statements; operands
of every category in every operand and function-argument position:
figurative constants, national, floating-point and zero-length literals,
items of each usage and nested functions of wrong argument counts and
categories; CLASS clauses of such literals; EXEC blocks without END-EXEC)
or byte-level (bytes and tokens changed, inserted, moved or dropped). One
input in twenty is a generated program whose I-O statements run on a file
of each organisation, open, closed or open in the wrong mode, each with its
status phrases. Further generated programs, each judged by the rules of
its kind (the first inputs of a run are one of each kind):
  subscript_program     a table reached by a subscript of each usage and
                        size, past 32 and 64 bits too (past 2**63 in an
                        unsigned COMP-5 item of 8 bytes, as in the four
                        kinds below): in range the element, inside the
                        record the storage there, where the element would
                        leave the record (or out of range under
                        --check-index) status 255 and the one line naming
                        the table and all the digits
  refmod_program        an item or element reference-modified by offsets
                        and lengths of each usage and size: the same rules
                        against the item and its record, for LENGTH OF and
                        FUNCTION LENGTH of it as well (inside it, its
                        length)
  odo_program           a table OCCURS ... DEPENDING ON an item of each
                        usage and size: in range the record is as long as
                        the value says, above it as at the maximum (never
                        past it), a value past 32 bits below it acts as -1
                        (a second run tells); under --check-index a value
                        outside the range ends the run naming it
  times_program         PERFORM ... TIMES, of a paragraph or in line, by a
                        count item of each usage and size: the count by
                        its whole value, read once (the loop left by GO
                        TO at its fifth time)
  pointer_program       STRING and UNSTRING WITH POINTER an item of each
                        usage and size: the receivers, the pointer and the
                        overflow branch of the model (tests/model)
  power_program         integer exponents past a billion: a base of
                        magnitude 1 gives 1 or -1, a power that is tiny 0
                        without a size error, a larger one a size error
  declaratives_program  PERFORMs between report and file declaratives and
                        the other procedures (--enable-rw): the program
                        runs and shows what its PERFORMs and GENERATEs
                        run (an ALTER of either side holding for the
                        GO TO and its copies), or is refused by a
                        message naming the line (not as of a procedure
                        that does not exist)
  declmany_program      thousands of paragraphs PERFORMed across the
                        report declaratives, either way, some begun by
                        an altered GO TO: the sum they add up, compiled
                        in at most three times the processor time (and
                        a second) and one and a half times the memory
                        (and 64 MB) of the same PERFORMs within the main
                        procedures
  conf_program          a compile.conf, now and then not one JSON object
                        (as Python's strict reader judges it; comments
                        and a UTF-8 byte order mark at the start allowed;
                        a key twice, nesting past 500, NaN, bytes that
                        are not UTF-8 refused): refused by qmcbc and
                        qmcbpp naming compile.conf, "is not valid JSON"
                        or "is not a JSON object" and the line and column
                        of the first fault, nothing written; a valid
                        one's CHECK_INDEX is taken
  xmlmany_program       XML PARSE of an element of 20,000 or 50,000
                        attributes and of a tenth as many: as expat judges
                        each, the time growing about linearly, under 5 s
  xml_program           XML PARSE of a document mutated from a
                        well-formed one (ON EXCEPTION with a code other
                        than 0 exactly when Python's expat finds it not
                        well-formed)
A generated program's marker lines hold what its judge needs; run
`fuzz.py --bin DIR --stage SOURCE` to write the standard inputs of its
runs (and the home of its compile.conf) in the current folder, as show.sh
does. Further mutations: any byte 0-255 in columns 1 to 7 (a
character of column 7 that is no indicator must be refused with the
indicator message), REPLACE and COPY REPLACING whose pseudo-text grows
the text, and devices, FIFOs and folders where a path is taken (the
source, a copybook member, an option file of qmcob --DIR: refused with a
message in time). --mutations limits the choice to the named mutations;
--unjudged leaves kinds of inputs out of the run (source-devices and
the generated kinds).

The tools (--tools, comma-separated, default all that are built):
  qmcbc       the compiler; a source it accepts is linked by qmcob and the
              program runs under a time limit
  xmlqmminer  the XML export
  qmcbpp      the preprocessor
  qmesql      the EXEC SQL converter
  hostctl     the host entry IGYCRCTL, called by the host program
              hostctl_call with the source as SYSPGM
Every run is bounded in time and memory. A finding is a signal, an abort,
an assertion, an uncaught exception ("terminate called"), "LLVM ERROR", a
run out of memory or of time (a link has the time the code generator takes
for its bitcode at a third of its slowest rate, 20 s at least), and, for
the compiler, a message with the
word "internal", a failure with no message, success after an error
message, or a program that does not link; for every tool, success after
an error message or with an EXEC block that has no END-EXEC; for a
compiled program, an abort or a signal (a program that runs past its time
limit is not one: a mutated loop may not end), or a status phrase taken
with a status of another kind (NOT AT END after 47, say); for a generated
program, what the judge of its kind finds wrong (and, for a kind with a
time bound, a run past it).

Findings go to OUT/<tool>/<kind>/<id>/: input.cbl and input.err as found
(and input2.cbl to input5.cbl, later inputs with the same failure),
reduced.cbl (lines and then tokens dropped while the same failure remains)
and show.sh, the commands that show it. The figures are printed at the end
and written to OUT/summary.txt; the exit status is 1 when there is a
finding.
"""
import argparse
import decimal
import hashlib
import json
import multiprocessing
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "model"))
import deep_source  # noqa: E402
import unstring_model  # noqa: E402

# ---------------------------------------------------------------- the seeds

TOKEN = re.compile(rb"\"[^\"\n]*\"|'[^'\n]*'|[A-Za-z0-9-]+|[().,:=<>+*/-]")
LITERAL = re.compile(rb"\"[^\"\n]*\"|'[^'\n]*'|(?<![A-Za-z0-9-])[+-]?\d+"
                     rb"(?:\.\d+)?(?![A-Za-z0-9-])")
LEVEL = re.compile(rb"^ {7,}(0?[1-9]|[1-4][0-9]|66|77|88) +[A-Za-z0-9-]+")
CLAUSE = re.compile(
    rb"\b(?:PIC(?:TURE)?(?: IS)? +[^ .]+(?:\.[^ ]+)?"
    rb"|VALUES?(?: IS| ARE)? +(?:ALL +)?(?:\"[^\"\n]*\"|'[^'\n]*'|[^ .]+)"
    rb"|OCCURS +\d+(?: +TO +\d+)?(?: +TIMES)?(?: +DEPENDING(?: ON)? +"
    rb"[A-Za-z0-9-]+)?"
    rb"|USAGE(?: IS)? +[A-Z0-9-]+|COMP(?:UTATIONAL)?(?:-[1-5X])?"
    rb"|PACKED-DECIMAL|BINARY|REDEFINES +[A-Za-z0-9-]+"
    rb"|JUST(?:IFIED)?(?: RIGHT)?|BLANK +WHEN +ZEROS?"
    rb"|SIGN(?: IS)? +(?:LEADING|TRAILING)(?: +SEPARATE)?"
    rb"|SYNC(?:HRONIZED)?|INDEXED +BY +[A-Za-z0-9-]+)")
REPEAT = re.compile(rb"\b(?:PIC(?:TURE)?(?: IS)? +)?[-+$SVPXAZ9BN*]*"
                    rb"[9XAZN*]\((\d+)\)")
OCCURS = re.compile(rb"\bOCCURS +(\d+)(?: +TO +(\d+))?")
VERBS = set(b"""ACCEPT ADD ALTER CALL CANCEL CLOSE COMPUTE CONTINUE DELETE
DISPLAY DIVIDE EVALUATE EXIT GENERATE GO GOBACK IF INITIALIZE INITIATE
INSPECT MERGE MOVE MULTIPLY OPEN PERFORM READ RELEASE RETURN REWRITE SEARCH
SET SORT START STOP STRING SUBTRACT SUPPRESS TERMINATE UNSTRING WRITE XML
JSON EXEC ENTRY""".split())
BIG_COUNTS = [b"0", b"1", b"18", b"19", b"31", b"32", b"38", b"255",
              b"32767", b"65536", b"999999", b"99999999", b"2147483647",
              b"2147483648", b"4294967296", b"99999999999999999999"]
IND = b"           "


def load_corpus(folders):
    seeds = []
    for folder in folders:
        for dirpath, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                if not name.lower().endswith(".cbl"):
                    continue
                try:
                    with open(os.path.join(dirpath, name), "rb") as f:
                        data = f.read()
                except OSError:
                    continue
                if 0 < len(data) < 400000 and b"PROCEDURE" in data.upper():
                    seeds.append(data)
    return seeds


def code(line):
    """The program text of a fixed-format line: columns 8 to 72."""
    return line[7:72] if len(line) > 7 else b""


def procedure_start(lines):
    for i, line in enumerate(lines):
        if b"PROCEDURE DIVISION" in line.upper():
            return i + 1
    return len(lines)


def data_entries(lines):
    """(first, end) line ranges of the data description entries."""
    entries = []
    stop = procedure_start(lines)
    i = 0
    while i < stop:
        if LEVEL.match(lines[i]) and (len(lines[i]) < 7 or
                                      lines[i][6:7] != b"*"):
            j = i
            while j < stop and j - i < 12 and not code(lines[j]).rstrip() \
                    .endswith(b"."):
                j += 1
            entries.append((i, min(j + 1, stop)))
            i = j + 1
        else:
            i += 1
    return entries


def first_word(line):
    words = code(line).split()
    return words[0].rstrip(b".").upper() if words else b""


def statements(lines):
    """(first, end) line ranges of the statements of the procedure."""
    found = []
    i = procedure_start(lines)
    while i < len(lines):
        if first_word(lines[i]) in VERBS and lines[i][6:7] != b"*":
            j = i + 1
            while (j < len(lines) and j - i < 8 and
                   first_word(lines[j]) not in VERBS and
                   lines[j][7:8] == b" " and
                   not code(lines[j - 1]).rstrip().endswith(b".")):
                j += 1
            found.append((i, j))
            i = j
        else:
            i += 1
    return found


class Pool:
    """The pieces that mutations take from other seeds."""

    def __init__(self, seeds):
        self.entries, self.statements = [], []
        self.clauses, self.literals = [], []
        for data in seeds:
            lines = data.split(b"\n")
            for a, b in data_entries(lines):
                self.entries.append(lines[a:b])
                for line in lines[a:b]:
                    self.clauses += CLAUSE.findall(code(line))
            for a, b in statements(lines):
                self.statements.append(lines[a:b])
                for line in lines[a:b]:
                    self.literals += [m.group() for m in
                                      LITERAL.finditer(code(line))]
        for name in ("entries", "statements", "clauses", "literals"):
            if not getattr(self, name):
                getattr(self, name).append([IND + b"CONTINUE"]
                                           if name != "clauses" else b"")


# ------------------------------------------------------------ the mutations

def fit(line, start, end, text):
    """LINE with code bytes START:END replaced by TEXT, as one or two lines
    that keep the program text within column 72."""
    head = line[:7 + start]
    tail = code(line)[end:].rstrip()
    one = head + text + tail
    if len(one) <= 72:
        return [one]
    if len(head + text) <= 72:
        return [head + text, IND + tail.lstrip()]
    return [head, IND + text + tail]


def pick_range(ranges, rng):
    return rng.choice(ranges) if ranges else None


def swap_piece(lines, ranges, pieces, hows, rng):
    """One of the line ranges RANGES replaced by one of PIECES, a piece put
    before or after it, or the range dropped: one of HOWS."""
    at = pick_range(ranges, rng)
    if at is None:
        return lines
    piece = rng.choice(pieces)
    how = hows[rng.randrange(len(hows))]
    if how == "replace":
        return lines[:at[0]] + piece + lines[at[1]:]
    if how == "before":
        return lines[:at[0]] + piece + lines[at[0]:]
    if how == "after":
        return lines[:at[1]] + piece + lines[at[1]:]
    return lines[:at[0]] + lines[at[1]:]


def swap_entry(lines, pool, rng):
    return swap_piece(lines, data_entries(lines), pool.entries,
                      ("after", "replace"), rng)


def swap_statement(lines, pool, rng):
    return swap_piece(lines, statements(lines), pool.statements,
                      ("replace", "before", "drop"), rng)


def edit_in_entries(lines, rng, pattern, change):
    """Applies CHANGE(match, rng) -> bytes to one match of PATTERN in the
    code of a data description entry."""
    spots = []
    for a, b in data_entries(lines):
        for i in range(a, b):
            spots += [(i, m) for m in pattern.finditer(code(lines[i]))]
    if not spots:
        return lines
    i, m = rng.choice(spots)
    new = change(m, rng)
    return lines[:i] + fit(lines[i], m.start(), m.end(), new) + lines[i + 1:]


def swap_clause(lines, pool, rng):
    if rng.randrange(3) == 0:  # add a clause to an entry
        entries = data_entries(lines)
        at = pick_range(entries, rng)
        if at is None:
            return lines
        i = at[1] - 1
        text = code(lines[i]).rstrip()
        dot = len(text) - 1 if text.endswith(b".") else len(text)
        return (lines[:i] + fit(lines[i], dot, dot,
                                b" " + rng.choice(pool.clauses)) +
                lines[i + 1:])
    return edit_in_entries(lines, rng, CLAUSE,
                           lambda m, r: r.choice(pool.clauses))


def swap_literal(lines, pool, rng):
    spots = []
    for i, line in enumerate(lines):
        if line[6:7] not in (b"*", b"/", b"-"):
            spots += [(i, m) for m in LITERAL.finditer(code(line))]
    if not spots:
        return lines
    i, m = rng.choice(spots)
    lit = rng.choice(pool.literals)
    return lines[:i] + fit(lines[i], m.start(), m.end(), lit) + lines[i + 1:]


def stretch_picture(lines, pool, rng):
    def change(m, r):
        g = m.group()
        s, e = m.span(1)
        s -= m.start()
        e -= m.start()
        return g[:s] + r.choice(BIG_COUNTS) + g[e:]
    return edit_in_entries(lines, rng, REPEAT, change)


def stretch_occurs(lines, pool, rng):
    def change(m, r):
        low = r.choice(BIG_COUNTS)
        if m.group(2) or r.randrange(3) == 0:
            return b"OCCURS " + low + b" TO " + r.choice(BIG_COUNTS)
        return b"OCCURS " + low
    return edit_in_entries(lines, rng, OCCURS, change)


def data_names(lines):
    names = []
    for a, _ in data_entries(lines):
        words = code(lines[a]).split()
        if len(words) > 1 and words[0] not in (b"66", b"88") and \
                words[1].rstrip(b".").upper() != b"FILLER":
            names.append(words[1].rstrip(b"."))
    return names


def stretch_nesting(lines, pool, rng):
    at = procedure_start(lines)
    if at >= len(lines):
        return lines
    names = data_names(lines) or [b"X"]
    kind = rng.choice(["if", "evaluate", "perform", "and", "plus", "paren"])
    depth = rng.choice([8, 64, 500, 2000, 6000])
    body = deep_source.body(kind, depth,
                            rng.choice(names).decode("latin-1"))
    pos = rng.randrange(at, len(lines) + 1)
    return (lines[:pos] + [s.encode("latin-1") for s in body] + lines[pos:])


def literal_lines(head, quote, text, tail):
    """A statement piece HEAD, the literal TEXT and TAIL, continued over as
    many lines as the literal needs."""
    out = []
    line = head + quote
    while text:
        room = 72 - len(line)
        if room <= 0:
            out.append(line)
            line = b"      -    " + quote
            continue
        line += text[:room]
        text = text[room:]
        if text:
            out.append(line)
            line = b"      -    " + quote
    out.append(line + quote + tail)
    return out


def stretch_literal(lines, pool, rng):
    spots = []
    for i, line in enumerate(lines):
        if line[6:7] not in (b"*", b"/", b"-"):
            spots += [(i, m) for m in re.finditer(rb"\"[^\"\n]*\"|'[^'\n]*'",
                                                  code(line))]
    if not spots:
        return lines
    i, m = rng.choice(spots)
    size = rng.choice([0, 1, 159, 160, 161, 255, 3000, 40000, 70000])
    fill = rng.choice([b"A", b"9", b" ", b"\xc3\xa9", b"''"])
    text = (fill * size)[:size] if size else b""
    head = lines[i][:7 + m.start()]
    tail = code(lines[i])[m.end():].rstrip()
    quote = m.group()[:1]
    return lines[:i] + literal_lines(head, quote, text, tail) + lines[i + 1:]


def stretch_lines(lines, pool, rng):
    if not lines:
        return lines
    i = rng.randrange(len(lines))
    how = rng.randrange(4)
    lines = list(lines)
    if how == 0:  # a long line of blanks or of text
        width = rng.choice([73, 80, 256, 299, 300, 1200, 70000])
        pad = rng.choice([b" ", b"X", b" A"])
        lines[i] = (lines[i] + pad * width)[:max(width, len(lines[i]))]
    elif how == 1:  # repeat a line
        lines[i:i] = [lines[i]] * rng.choice([1, 5, 50])
    elif how == 2:  # move a line
        lines.insert(rng.randrange(len(lines)), lines.pop(i))
    else:  # drop a line
        del lines[i]
    return lines


def stretch_counts(lines, pool, rng):
    """Repeats one entry or statement many times."""
    ranges = data_entries(lines) if rng.randrange(2) else statements(lines)
    at = pick_range(ranges, rng)
    if at is None:
        return lines
    times = rng.choice([10, 300, 5000, 20000])
    return lines[:at[1]] + lines[at[0]:at[1]] * times + lines[at[1]:]


# Operands no seed is likely to hold in a given position: every kind of
# figurative constant, national, floating-point and zero-length literals.
ODD_OPERANDS = [
    b"ZERO", b"ZEROS", b"SPACE", b"SPACES", b"HIGH-VALUE", b"HIGH-VALUES",
    b"LOW-VALUE", b"LOW-VALUES", b"QUOTE", b"QUOTES", b"NULL", b"NULLS",
    b'ALL "X"', b'ALL ALL ""', b"ALL LOW-VALUE", b"ALL QUOTE", b"ALL ZERO",
    b'N"AB"', b'NX"00410042"', b'X""', b'""', b"''", b'Z"A"', b'X"00"',
    b"1.5E-5", b"-3.2E+10", b"0.0E0", b"1.0E+99", b"-0", b".5",
    b"99999999999999999999999999999999", b'"ABC"']
# Items of every category, declared where a mutation uses them.
TYPED_ITEMS = [
    b"       01 FZ-X PIC X(8) VALUE 'ABC'.",
    b"       01 FZ-N PIC S9(5)V99 VALUE 12.5.",
    b"       01 FZ-P PIC S9(7) COMP-3 VALUE 7.",
    b"       01 FZ-B PIC S9(9) COMP-5 VALUE 3.",
    b"       01 FZ-U PIC N(4) VALUE N'AB'.",
    b"       01 FZ-F COMP-2 VALUE 1.5.",
    b"       01 FZ-E PIC -(5)9.99.",
    b"       01 FZ-G.",
    b"          05 FZ-G1 PIC X(4).",
    b"          05 FZ-G2 PIC 9(4).",
    b"       01 FZ-T.",
    b"          05 FZ-TE PIC 9(3) OCCURS 3.",
    b"       01 FZ-A PIC A(4) VALUE 'ABCD'.",
    b"       01 FZ-XE PIC XX/XX VALUE '1234'.",
    b"       01 FZ-UE PIC NN/NN USAGE NATIONAL.",
    b"       01 FZ-D PIC G(2) USAGE DISPLAY-1.",
    b"       01 FZ-C1 COMP-1 VALUE 2.5.",
    b"       01 FZ-PT USAGE POINTER.",
    b"       01 FZ-H.",
    b"          05 FZ-G1 PIC X(4).",
    b"          05 FZ-H2 PIC 9(2)."]
ITEMS = [b"FZ-X", b"FZ-N", b"FZ-P", b"FZ-B", b"FZ-U", b"FZ-F", b"FZ-E",
         b"FZ-G", b"FZ-G1 OF FZ-G", b"FZ-TE(2)", b"FZ-X(2:3)", b"FZ-A",
         b"FZ-XE", b"FZ-UE", b"FZ-D", b"FZ-C1", b"FZ-PT", b"FZ-H",
         b"RETURN-CODE", b"SORT-CONTROL"]
NUMERIC_ITEMS = [b"FZ-N", b"FZ-P", b"FZ-B", b"FZ-F"]
FUNCTIONS = b"""ABS ACOS ANNUITY ASIN ATAN CHAR COS CURRENT-DATE DATE-OF-INTEGER
DATE-TO-YYYYMMDD DAY-OF-INTEGER DAY-TO-YYYYDDD DISPLAY-OF E EXP EXP10
FACTORIAL INTEGER INTEGER-OF-DATE INTEGER-OF-DAY INTEGER-PART LENGTH LOG
LOG10 LOWER-CASE MAX MEAN MEDIAN MIDRANGE MIN MOD NATIONAL-OF NUMVAL
NUMVAL-C ORD ORD-MAX ORD-MIN PI PRESENT-VALUE RANDOM RANGE REM REVERSE SIGN
SIN SQRT STANDARD-DEVIATION SUM TAN TRIM ULENGTH UPPER-CASE VARIANCE
WHEN-COMPILED YEAR-TO-YYYY""".split()
# Statements with operand positions {s}, receivers {r} and numeric
# receivers {n}.
ODD_STATEMENTS = [
    b"MOVE {s} TO {r}", b"COMPUTE {n} = {s}", b"COMPUTE {n} = {s} + {s}",
    b"ADD {s} TO {n}", b"MULTIPLY {s} BY {n}",
    b"IF {s} > {s} DISPLAY 'T' ELSE DISPLAY 'F' END-IF",
    b"IF {s} = {s} DISPLAY 'T' END-IF",
    b"EVALUATE {s} WHEN {s} THRU {s} DISPLAY 'W' WHEN OTHER DISPLAY 'O'"
    b" END-EVALUATE",
    b"DISPLAY {s}", b"DISPLAY {s} {s}",
    b"STRING {s} DELIMITED BY SIZE {s} DELIMITED BY {s} INTO FZ-X"
    b" END-STRING",
    b"INSPECT FZ-X CONVERTING {s} TO {s}",
    b"INSPECT FZ-X REPLACING ALL {s} BY {s}",
    b"INSPECT FZ-X TALLYING FZ-B FOR ALL {s}",
    b"UNSTRING {s} DELIMITED BY {s} INTO FZ-X FZ-G1 OF FZ-G END-UNSTRING",
    b"SET {r} TO {s}", b"INITIALIZE {r} REPLACING ALPHANUMERIC BY {s}",
    b"MOVE {s} TO FZ-X({s}:{s})", b"DISPLAY FZ-TE({s})",
    b"SEARCH FZ-TE WHEN {s} = {s} DISPLAY 'S' END-SEARCH",
    b"MOVE {s} TO FZ-TE(FZ-B + {s})", b"DISPLAY FZ-TE({s} - 1)",
    b"MOVE CORRESPONDING {s} TO {r}", b"MOVE CORRESPONDING FZ-G TO FZ-H {r}",
    b"COMPUTE {n} = {r}", b"INITIALIZE {r} REPLACING NUMERIC BY {s}",
    b"STRING {s} DELIMITED BY SIZE INTO FZ-X WITH POINTER {s} END-STRING",
    b"SET FZ-PT TO ADDRESS OF {r}", b"MOVE {s} TO {r} {r}",
    b"DIVIDE {s} INTO {n} GIVING {n} REMAINDER {r}"]


def odd_operand(rng, depth=0):
    """An operand of any category: a typed item, an odd literal, or a
    function, whose arguments may be of the wrong count and category."""
    how = rng.randrange(3 if depth < 3 else 2)
    if how == 0:
        return rng.choice(ITEMS)
    if how == 1:
        return rng.choice(ODD_OPERANDS)
    name = rng.choice(FUNCTIONS)
    count = rng.choice([0, 1, 1, 2, 3, 4])
    if count == 0 and rng.randrange(2):
        return b"FUNCTION " + name
    args = [odd_operand(rng, depth + 1) for _ in range(count)]
    sep = b", " if rng.randrange(2) else b" "
    return b"FUNCTION " + name + b"(" + sep.join(args) + b")"


def wrap_statement(text):
    """TEXT as statement lines within column 72, cut at blanks outside
    literals (a literal longer than a line keeps a line of its own)."""
    words = re.findall(rb"\"[^\"]*\"|'[^']*'|\S+", text)
    out, line = [], IND + b" "
    for w in words:
        if len(line) + len(w) + 1 > 72 and line.strip():
            out.append(line)
            line = IND + b"   "
        line += w + b" "
    out.append(line.rstrip())
    return out


def with_typed_items(lines):
    """LINES with the typed items declared at the head of the
    WORKING-STORAGE SECTION (one made when the data division has none),
    or None when there is no data division to put them in."""
    if any(b"FZ-X PIC" in l for l in lines):
        return lines
    for i, line in enumerate(lines):
        if b"WORKING-STORAGE SECTION" in code(line).upper():
            return lines[:i + 1] + TYPED_ITEMS + lines[i + 1:]
    for i, line in enumerate(lines):
        up = code(line).upper()
        if b"LINKAGE SECTION" in up or b"PROCEDURE DIVISION" in up:
            return (lines[:i] + [b"       WORKING-STORAGE SECTION."] +
                    TYPED_ITEMS + lines[i:])
    return None


def odd_statement(lines, pool, rng):
    """A statement whose operands are of every category, in every position
    its template has, put in the procedure division."""
    typed = with_typed_items(lines)
    if typed is None:
        return lines
    text = rng.choice(ODD_STATEMENTS)
    while b"{" in text:
        at = text.index(b"{")
        slot = text[at + 1:at + 2]
        value = (odd_operand(rng) if slot == b"s" else
                 rng.choice(ITEMS + ODD_OPERANDS[:12]) if slot == b"r" else
                 rng.choice(NUMERIC_ITEMS))
        text = text[:at] + value + text[at + 3:]
    # Before a statement, where a statement with its scope terminator
    # fits whatever encloses it.
    starts = [a for a, _ in statements(typed)]
    if not starts:
        return typed
    pos = rng.choice(starts)
    return typed[:pos] + wrap_statement(text) + typed[pos:]


def odd_literal(lines, pool, rng):
    """A literal or a data name in a statement of the procedure replaced by
    an odd operand."""
    names = set(n.upper() for n in data_names(lines))
    spots = []
    for a, b in statements(lines):
        for i in range(a, b):
            for m in TOKEN.finditer(code(lines[i])):
                tok = m.group()
                if tok.upper() in names or LITERAL.fullmatch(tok):
                    spots.append((i, m))
    if not spots:
        return lines
    i, m = rng.choice(spots)
    return (lines[:i] + fit(lines[i], m.start(), m.end(),
                            rng.choice(ODD_OPERANDS)) + lines[i + 1:])


def odd_class(lines, pool, rng):
    """A CLASS clause of odd literals in SPECIAL-NAMES."""
    for i, line in enumerate(lines):
        if code(line).upper().strip() == b"SPECIAL-NAMES.":
            a, b = rng.choice(ODD_OPERANDS), rng.choice(ODD_OPERANDS)
            clause = b"    CLASS FZ-CLASS IS " + a + (
                b" THRU " + b if rng.randrange(2) else b" " + b)
            return lines[:i + 1] + [IND + clause] + lines[i + 1:]
    return lines


EXEC_BLOCKS = [b"EXEC SQL SELECT A INTO :A FROM T", b"EXEC SQL",
               b"EXEC CICS RETURN", b"EXEC SQL INCLUDE SQLCA",
               b"EXEC SQL DECLARE C1 CURSOR FOR SELECT A FROM T"]


def unterminated_exec(lines, pool, rng):
    """An EXEC block without its END-EXEC: one put in, or the END-EXEC of
    one of the program's blocks dropped."""
    ends = [i for i, l in enumerate(lines)
            if b"END-EXEC" in code(l).upper() and l[6:7] != b"*"]
    if ends and rng.randrange(2):
        i = rng.choice(ends)
        return lines[:i] + [re.sub(rb"END-EXEC\.?", b"", lines[i])] + \
            lines[i + 1:]
    start = procedure_start(lines)
    if rng.randrange(3) == 0:  # in the data division
        for i, line in enumerate(lines[:start]):
            if b"WORKING-STORAGE SECTION" in code(line).upper():
                start = i + 1
                break
    pos = rng.randrange(min(start, len(lines)), len(lines) + 1)
    return lines[:pos] + [IND + rng.choice(EXEC_BLOCKS)] + lines[pos:]


GRAMMAR = [swap_entry, swap_statement, swap_statement, swap_clause,
           swap_clause, swap_literal, stretch_picture, stretch_occurs,
           stretch_nesting, stretch_literal, stretch_lines, stretch_counts,
           odd_statement, odd_statement, odd_literal, odd_class,
           unterminated_exec]


def unterminated(data):
    """Whether the program text of DATA has an EXEC block with no END-EXEC
    before the next EXEC or the end of the source. Words of pseudo-text
    (between == and ==) are text, not statements, and so are the words
    before the program's first ID, IDENTIFICATION or COPY."""
    open_block = False
    pseudo = False
    started = False
    for line in data.split(b"\n"):
        if line[6:7] in (b"*", b"/"):
            continue
        text = re.sub(rb"\"[^\"]*\"?|'[^']*'?", b" ", code(line).upper())
        for word in re.findall(rb"==|[A-Z0-9-]+", text):
            started = started or word in (b"ID", b"IDENTIFICATION", b"COPY")
            if not started:
                continue
            if word == b"==":
                pseudo = not pseudo
            elif pseudo:
                continue
            elif word == b"EXEC":
                if open_block:
                    return True
                open_block = True
            elif word == b"END-EXEC":
                open_block = False
    return open_block


# ----------------------------------------------- generated file programs

FILE_ORGANISATIONS = [
    (b"INDEXED", b"RECORD KEY IS FZ-KEY"),
    (b"RELATIVE", b"RELATIVE KEY IS FZ-RK"),
    (b"SEQUENTIAL", b""), (b"LINE SEQUENTIAL", b"")]


def status_phrases(kind):
    """The status phrases of a statement, each displaying the status it
    was taken with."""
    if kind == "end":
        return (b" AT END DISPLAY 'FZ-AT-END ' FZ-FS"
                b" NOT AT END DISPLAY 'FZ-NOT-AT-END ' FZ-FS")
    return (b" INVALID KEY DISPLAY 'FZ-INVALID ' FZ-FS"
            b" NOT INVALID KEY DISPLAY 'FZ-NOT-INVALID ' FZ-FS")


def file_program(rng):
    """A program whose I-O statements run on a file open, closed or open in
    the wrong mode, each with its status phrases: a phrase taken with a
    status of another kind is a finding."""
    org, key = rng.choice(FILE_ORGANISATIONS)
    keyed = bool(key)
    access = rng.choice([b"SEQUENTIAL", b"DYNAMIC", b"RANDOM"]
                        if keyed else [b"SEQUENTIAL"])
    body = []
    for _ in range(rng.randint(2, 9)):
        how = rng.randrange(8)
        if how == 0:
            body.append(b"OPEN " + rng.choice(
                [b"INPUT", b"OUTPUT", b"I-O", b"EXTEND"]) + b" FZ-FILE")
        elif how == 1:
            body.append(b"CLOSE FZ-FILE")
        elif how == 2:
            body.append(b"READ FZ-FILE" + (b" NEXT" if keyed else b"") +
                        status_phrases("end") + b" END-READ")
        elif how == 3 and keyed:
            body.append(b"READ FZ-FILE" + status_phrases("key") +
                        b" END-READ")
        elif how == 4:
            body.append(b"MOVE 'K%03d' TO FZ-KEY" % rng.randrange(20))
            body.append(b"WRITE FZ-REC" + (status_phrases("key") +
                        b" END-WRITE" if keyed else b""))
        elif how == 5:
            body.append(b"REWRITE FZ-REC" + (status_phrases("key") +
                        b" END-REWRITE" if keyed else b""))
        elif how == 6 and keyed:
            body.append(b"DELETE FZ-FILE" + status_phrases("key") +
                        b" END-DELETE")
        elif how == 7 and keyed:
            body.append(b"START FZ-FILE KEY >= " +
                        (b"FZ-KEY" if org == b"INDEXED" else b"FZ-RK") +
                        status_phrases("key") + b" END-START")
        body.append(b"DISPLAY 'STATUS ' FZ-FS")
    lines = [
        b"       IDENTIFICATION DIVISION.", b"       PROGRAM-ID. FZFILE.",
        b"       ENVIRONMENT DIVISION.", b"       INPUT-OUTPUT SECTION.",
        b"       FILE-CONTROL.",
        IND + b"SELECT FZ-FILE ASSIGN TO FZDATA",
        IND + b"    ORGANIZATION IS " + org,
        IND + b"    ACCESS MODE IS " + access]
    if key:
        lines.append(IND + b"    " + key)
    lines += [IND + b"    FILE STATUS IS FZ-FS.",
              b"       DATA DIVISION.", b"       FILE SECTION.",
              b"       FD FZ-FILE.", b"       01 FZ-REC.",
              b"          05 FZ-KEY PIC X(4).",
              b"          05 FZ-DATA PIC X(12).",
              b"       WORKING-STORAGE SECTION.",
              b"       01 FZ-FS PIC XX.",
              b"       01 FZ-RK PIC 9(4) VALUE 1.",
              b"       PROCEDURE DIVISION."]
    for stmt in body:
        lines += wrap_statement(stmt)
    lines += [IND + b"STOP RUN."]
    return b"\n".join(lines) + b"\n"


# A status phrase is taken only with a status of its own kind: AT END
# with 1x, INVALID KEY with 2x, the NOT phrases with 0x.
PHRASE_STATUS = {"FZ-AT-END": "1", "FZ-INVALID": "2", "FZ-NOT-AT-END": "0",
                 "FZ-NOT-INVALID": "0"}


def wrong_branch(out):
    """The first line of OUT that shows a status phrase taken with a status
    of another kind, or None."""
    for line in out.splitlines():
        words = line.split()
        if len(words) == 2 and words[0] in PHRASE_STATUS and \
                len(words[1]) == 2 and \
                not words[1].startswith(PHRASE_STATUS[words[0]]):
            return line
    return None


# ------------------------------- generated programs judged by their rules
#
# Each of these programs begins with a marker line: the mark of its kind
# and the parameters its judge needs (JSON). Values that the program takes
# at run time come from its standard input, one line each, as the 32
# characters of a PIC S9(31) SIGN LEADING SEPARATE item.

class Generated:
    """A kind of generated program.

    make(rng) gives (params, the program's lines after the marker);
    runs(params, options) the standard inputs of its runs, one run each;
    judge(params, options, data, results) the kind and line of wrong runs,
    or None (results: (status, output, standard error, seconds) of each
    run); compiled(params, data, tool, rc, err, work), when given, the
    judgement of the compile (the program is linked and run only when the
    compile succeeded). options(rng), when given, the options it is
    compiled with; conf(params) the text of the compile.conf it is
    compiled with (None: the build's). A run past BOUND seconds is a
    finding; without a bound, a run past the time limit is none."""

    def __init__(self, name, mark, make, judge, tools=("qmcbc",),
                 share=0.02, runs=None, compiled=None, options=None,
                 conf=None, bound=None):
        self.name, self.mark, self.make, self.judge = name, mark, make, judge
        self.tools, self.share, self.compiled = tools, share, compiled
        self.runs = runs or (lambda params, options: [None])
        self.options, self.conf, self.bound = options, conf, bound

    def program(self, rng):
        params, lines = self.make(rng)
        text = json.dumps(params, separators=(",", ":")).encode()
        marker = [self.mark + text[:72 - len(self.mark)]]
        text = text[72 - len(self.mark):]
        while text:
            marker.append(MARK_MORE + text[:72 - len(MARK_MORE)])
            text = text[72 - len(MARK_MORE):]
        return b"\n".join(marker + lines) + b"\n"


# The lines after the marker that hold the rest of the parameters.
MARK_MORE = b"      *FZ+"


def marker_lines(data):
    """The number of marker lines that begin DATA."""
    lines = data.split(b"\n", 400)
    if not any(lines[0].startswith(k.mark) for k in KINDS):
        return 0
    n = 1
    while n < len(lines) and lines[n].startswith(MARK_MORE):
        n += 1
    return n


def marked(data):
    """(kind, params) of a generated program, or None."""
    n = marker_lines(data)
    if not n:
        return None
    lines = data.split(b"\n", n)
    kind = next(k for k in KINDS if lines[0].startswith(k.mark))
    text = lines[0][len(kind.mark):] + b"".join(
        l[len(MARK_MORE):] for l in lines[1:n])
    try:
        params = json.loads(text.decode("latin-1"))
    except ValueError:
        return None
    return (kind, params) if isinstance(params, dict) else None


def head(name, data, procedure):
    """A program of the data entries DATA and the statements PROCEDURE."""
    return ([b"       IDENTIFICATION DIVISION.",
             b"       PROGRAM-ID. %s." % name, b"       DATA DIVISION.",
             b"       WORKING-STORAGE SECTION."] + data +
            [b"       PROCEDURE DIVISION."] +
            sum((wrap_statement(s) for s in procedure), []) +
            [IND + b"STOP RUN."])


# Numeric items of each usage and size: (usage, most digits).
NUMBER_USAGES = [(b"", 31), (b" COMP", 18), (b" COMP-3", 31),
                 (b" COMP-5", 18), (b" BINARY", 18),
                 (b" PACKED-DECIMAL", 31)]
NUMBER_DIGITS = [1, 2, 4, 5, 9, 10, 11, 18, 19, 20, 31]
# Values past 32 and 64 bits, and the low bits of some of them in range.
WIDE = [2 ** 31, 2 ** 32 + 1, -(2 ** 32 - 1), 2 ** 63 - 1, 2 ** 64 + 1,
        -(2 ** 64 - 1), 999999999999999999]
VALUE_ITEM = b"       01 FZ-V PIC S9(31) SIGN LEADING SEPARATE."


# Values that only a COMP-5 item of 8 bytes holds: past 2**63.
PAST63 = [2 ** 63, 2 ** 63 + 1, 2 ** 64 - 1]


def number_item(rng, name, values, least=1, capacity=False):
    """The entry of an integer item NAME of some usage and size, and one
    of VALUES as the item holds it (unsigned, within its digits; with
    CAPACITY a COMP-5 item of 10 digits or more within its 8 bytes, past
    its digits and, unsigned, past 2**63)."""
    usage, most = rng.choice(NUMBER_USAGES)
    digits = rng.choice([d for d in NUMBER_DIGITS if least <= d <= most])
    signed = rng.randrange(2)
    v = rng.choice(values)
    if not signed:
        v = abs(v)
    top = 10 ** digits - 1
    if capacity and usage == b" COMP-5" and digits >= 10:
        top = 2 ** 63 - 1 if signed else 2 ** 64 - 1
    v = max(-top, min(top, v))
    pic = b"S9(%d)" % digits if signed else b"9(%d)" % digits
    return b"       01 %s PIC %s%s." % (name, pic, usage), v, digits


def accepted_into(*names):
    """Statements that take the next input lines into NAMES."""
    return sum(([b"ACCEPT FZ-V", b"MOVE FZ-V TO " + n] for n in names), [])


def value_line(v):
    return b"%+032d\n" % v


def shown_value(v):
    """V as DISPLAY shows FZ-V."""
    return "%+032d" % v


def word(name):
    return re.compile(r"(?<![A-Za-z0-9-])%s(?![A-Za-z0-9-])" % re.escape(name))


def number(v):
    return re.compile(r"(?<![0-9-])%s(?![0-9])" % re.escape(str(v)))


def ended(rc, err, name, values):
    """Why a run did not end as a value out of range ends it (status 255
    and the one error line, naming NAME and one of VALUES by all its
    digits), or None when it did."""
    told = [l for l in err.splitlines() if "[QMCOB" in l]
    if rc != 255:
        return "status %s" % rc
    if len(told) != 1 or "ERROR" not in told[0]:
        return "%d lines: %s" % (len(told), " ".join(told)[:160])
    if not word(name).search(told[0]) or \
            not any(number(v).search(told[0]) for v in values):
        return "the line names not %s and %s: %s" % (
            name, " or ".join(str(v) for v in values), told[0][:160])
    return None


def went_on(out, tag):
    """Whether OUT shows a whole line TAG [...]: the line DISPLAY held when
    the run ended is written as far as it got."""
    return any(l.startswith(tag + " [") and l.endswith("]")
               for l in out.splitlines())


def lines_missing(out, want):
    """The first of the lines WANT that OUT does not show, or None."""
    shown = out.splitlines()
    for line in want:
        if line not in shown:
            return line
    return None


# ------------------------------------ subscripts of every usage and size

SUBSCRIPT_MARK = b"      *FZ-SUBSCRIPT "


def subscript_make(rng):
    """A table of N elements reached through a subscript item of some
    usage and size holding V; each reference shows 'FZ-SUB [element]'."""
    n = rng.choice([1, 3, 10, 200])
    entry, v, _ = number_item(rng, b"S", [1, n, rng.randint(1, n), 0, n + 1,
                                          -1] + WIDE + PAST63 + [10 ** 31],
                              capacity=True)
    how = rng.randrange(4)
    if how == 0:
        use = [b"DISPLAY 'FZ-SUB [' T(S) ']'"]
    elif how == 1:
        use = [b"MOVE T(S) TO W", b"DISPLAY 'FZ-SUB [' W ']'"]
    elif how == 2:
        use = [b"MOVE 'ZZZ' TO T(S)", b"MOVE T(S) TO W",
               b"DISPLAY 'FZ-SUB [' W ']'"]
    else:
        use = [b"MOVE T(S)(2:1) TO W", b"DISPLAY 'FZ-SUB [' W ']'"]
    data = [entry, b"       01 W PIC X(3).", b"       01 K PIC 9(3).",
            b"       01 FZ-REC.",
            b"          05 FZ-PRE PIC X(8) VALUE 'PREPREPR'.",
            b"          05 T PIC X(3) OCCURS %d." % n,
            b"          05 FZ-POST PIC X(8) VALUE 'POSTPOST'."]
    proc = [b"PERFORM VARYING K FROM 1 BY 1 UNTIL K > %d" % n,
            b"  MOVE K TO W", b"  MOVE W TO T(K)", b"END-PERFORM",
            b"MOVE %d TO S" % v] + use
    return {"v": v, "n": n, "how": how}, head(b"FZSUB", data, proc)


def subscript_judge(p, options, data, results):
    """In range the element; outside it, inside the record the storage
    there (the element's number in 3 digits, as the MOVE of K left it);
    where the element would leave the record, or at any value outside
    1 to N under --index-check, status 255 and the line naming T."""
    v, n, how = p["v"], p["n"], p["how"]
    rc, out, err, _ = results[0]
    record = b"PREPREPR" + b"".join(b"%03d" % i for i in range(1, n + 1)) + \
        b"POSTPOST"
    start = 8 + (v - 1) * 3
    checked = "--index-check" in options
    if 1 <= v <= n or (not checked and 0 <= start <= len(record) - 3):
        text = record[start:start + 3]
        text = {0: text, 1: text, 2: b"ZZZ", 3: text[1:2] + b"  "}[how]
        want = "FZ-SUB [%s]" % text.decode()
        if rc != 0 or want not in out.splitlines():
            return ("run-subscript-wrong", "S=%d of %d: status %s, %s" % (
                v, n, rc, out.strip().splitlines()[-1:] or "no output"))
        return None
    why = ended(rc, err, "T", [v])
    if why or went_on(out, "FZ-SUB"):
        return ("run-subscript-unchecked", "S=%d of %d%s: %s" % (
            v, n, " checked" if checked else "", why or "went on"))
    return None


# ------------------------------------------------- documents of XML PARSE

XML_MARK = b"      *FZ-XMLDOC "
XML_PROGRAM = b"""       IDENTIFICATION DIVISION.
       PROGRAM-ID. FZXML.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 DOC PIC X(240).
       01 DL PIC 9(4) COMP.
       PROCEDURE DIVISION.
           ACCEPT DOC.
           MOVE 0 TO DL.
           INSPECT FUNCTION REVERSE(DOC) TALLYING DL FOR LEADING SPACE.
           COMPUTE DL = 240 - DL.
           XML PARSE DOC(1:DL) PROCESSING PROCEDURE H
             ON EXCEPTION DISPLAY 'FZ-XML EXCEPTION ' XML-CODE
             NOT ON EXCEPTION DISPLAY 'FZ-XML OK ' XML-CODE
           END-XML.
           STOP RUN.
       H.
           CONTINUE.
"""
XML_SEEDS = [
    b"<r/>", b"<r a='1'/>", b"<r><a>x</a><b/></r>",
    b"<?xml version='1.0'?><r>t &amp; &lt;u&gt;</r>",
    b"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r/>",
    b"<r x=\"it's\" y='\"'><!-- c --><?p d?><![CDATA[a]b<c]]></r>",
    b"<r>&#65;&#x42;<s:t k='v'>w</s:t></r><!-- e -->",
    b"<a1 b-c='&quot;' d.e=\"f\">  <g_h/>  </a1>"]
XML_PIECES = [b"<", b">", b"/", b"=", b"'", b'"', b"&", b";", b"!", b"-",
              b"?", b"[", b"]", b" ", b"a", b"1", b"#", b"x", b"<a>",
              b"</a>", b"&amp;", b"&nosuch;", b"&#0;", b"<!--", b"-->",
              b"--", b"<![CDATA[", b"]]>", b"<?", b"?>", b" a='1'",
              b"<?xml version='1.0'?>", b"\x01"]


def xml_document(rng):
    doc = bytearray(rng.choice(XML_SEEDS))
    for _ in range(rng.choice([0, 1, 1, 2, 3])):
        at = rng.randrange(len(doc) + 1)
        how = rng.randrange(3)
        if how == 0:
            doc[at:at] = rng.choice(XML_PIECES)
        elif how == 1:
            del doc[at:at + rng.randint(1, 3)]
        else:
            doc[at:at + 1] = rng.choice(XML_PIECES)
    doc = bytes(doc).strip(b" ")
    return doc if doc else b"<r/>"


def xml_make(rng):
    """XML PARSE of a document read from standard input: the marker line
    holds it (in hexadecimal)."""
    return {"doc": xml_document(rng).hex()}, XML_PROGRAM.split(b"\n")[:-1]


def xml_document_of(p):
    try:
        return bytes.fromhex(p["doc"])
    except (ValueError, TypeError, KeyError):
        return b""


def xml_runs(p, options):
    return [xml_document_of(p) + b"\n"]


def xml_judge(p, options, data, results):
    rc, out, err, _ = results[0]
    return xml_judgement(xml_document_of(p), rc, out)


def xml_judgement(doc, rc, out):
    """The kind and line of a wrong end of XML PARSE, or None: a document
    that expat finds not well-formed takes ON EXCEPTION with a code other
    than 0, a well-formed one NOT ON EXCEPTION."""
    import xml.parsers.expat
    version = re.match(rb"<\?xml\s+version\s*=\s*(['\"])(.*?)\1", doc)
    if version and not re.fullmatch(rb"1\.[0-9]+", version.group(2)):
        return None  # expat takes any version: no judgement
    parser = xml.parsers.expat.ParserCreate()
    try:
        parser.Parse(doc, True)
        wellformed = True
    except LookupError:  # an encoding Python does not know: no judgement
        return None
    except xml.parsers.expat.ExpatError as e:
        if "encoding" in str(e):  # expat knows few encodings: no judgement
            return None
        wellformed = False
    ok = "FZ-XML OK +000000000" in out
    exc = "FZ-XML EXCEPTION" in out and "EXCEPTION +000000000" not in out
    shown = doc.decode("latin-1")
    if wellformed and not ok:
        return "run-xml-refused", "well-formed %r refused" % shown
    if not wellformed and not exc:
        return "run-xml-accepted", "not well-formed %r accepted" % shown
    return None


# ------------------------------------------- reference modification

REFMOD_MARK = b"      *FZ-REFMOD "


def refmod_make(rng):
    """An item (or a table element) reference-modified by an offset and a
    length of items of some usage and size, or literals; one MOVE into it
    or one use of it, shown with 'FZ-REF [...]'."""
    size = rng.choice([1, 4, 6, 10])
    n = rng.choice([0, 1, 3])  # 0: an item, else a table of N elements
    k = rng.randint(1, n) if n else 0
    base = 8 + (k - 1) * size if n else 8
    reclen = 16 + size * max(n, 1)
    near = [1, 2, size, size + 1, 0, -1, -8, -base, 1 - base,
            reclen - base + 1, reclen, 10 ** 31]
    o_entry, o, _ = number_item(rng, b"FZ-O", near + WIDE + PAST63,
                                capacity=True)
    l_entry, ln, _ = number_item(rng, b"FZ-L", near + WIDE + PAST63,
                                capacity=True)
    form = rng.randrange(4)
    if form == 2:
        ln = rng.randint(1, size)
    if form == 3:
        o = rng.randint(1, size)
    name = b"RT(%d)" % k if n else b"RX"
    ref = name + {0: b"(FZ-O:FZ-L)", 1: b"(FZ-O:)", 2: b"(FZ-O:%d)" % ln,
                  3: b"(%d:FZ-L)" % o}[form]
    how = rng.randrange(6)
    use = {0: [b"MOVE 'ZZ' TO " + ref, b"DISPLAY 'FZ-REF [' FZ-REC ']'"],
           1: [b"MOVE ALL 'Z' TO " + ref, b"DISPLAY 'FZ-REF [' FZ-REC ']'"],
           2: [b"DISPLAY 'FZ-REF [' " + ref + b" ']'"],
           3: [b"MOVE " + ref + b" TO FZ-W", b"DISPLAY 'FZ-REF [' FZ-W ']'"],
           4: [b"MOVE FUNCTION LENGTH(" + ref + b") TO FZ-K",
               b"DISPLAY 'FZ-REF [' FZ-K ']'"],
           5: [b"MOVE LENGTH OF " + ref + b" TO FZ-K",
               b"DISPLAY 'FZ-REF [' FZ-K ']'"]}[how]
    text = b"ABCDEFGHIJ"[:size]
    item = (b"          05 RT PIC X(%d) OCCURS %d VALUE '%s'." % (size, n, text)
            if n else b"          05 RX PIC X(%d) VALUE '%s'." % (size, text))
    data = [VALUE_ITEM, o_entry, l_entry, b"       01 FZ-W PIC X(80).",
            b"       01 FZ-K PIC 9(18).", b"       01 FZ-REC.",
            b"          05 FZ-PRE PIC X(8) VALUE 'PREPREPR'.", item,
            b"          05 FZ-POST PIC X(8) VALUE 'POSTPOST'."]
    proc = accepted_into(b"FZ-O", b"FZ-L") + [b"DISPLAY 'FZ-BEGIN'"] + use
    return ({"size": size, "n": n, "base": base, "o": o, "l": ln,
             "whole": form == 1, "how": how, "name": "RT" if n else "RX"},
            head(b"FZREF", data, proc))


def refmod_runs(p, options):
    return [value_line(p["o"]) + value_line(p["l"])]


def refmod_judge(p, options, data, results):
    """Inside the item, the storage (LENGTH OF and FUNCTION LENGTH the
    length); outside it: under --index-check status 255 and the line
    naming the item and the value; without it inside the record the
    storage, and where the reference would leave the record the same
    end. Without --index-check LENGTH OF and FUNCTION LENGTH read no
    storage: they give the length the reference names, at least 0, and
    the run goes on. A length below 1 without --index-check is not
    judged."""
    rc, out, err, _ = results[0]
    size, base, o, how = p["size"], p["base"], p["o"], p["how"]
    ln = size - o + 1 if p["whole"] else p["l"]
    text = b"ABCDEFGHIJ"[:size]
    record = b"PREPREPR" + text * max(p["n"], 1) + b"POSTPOST"
    start = base + o - 1
    checked = "--index-check" in options
    shown = "(%d:%s)" % (o, "" if p["whole"] else ln)
    if how >= 4 and not checked:
        # Positions past 2**62 are saturated; those are not judged here.
        if abs(o) >= 2 ** 62 or abs(ln) >= 2 ** 62:
            return None
        line = "FZ-REF [%018d]" % (max(ln, 0) % 10 ** 18)
        if rc != 0 or line not in out.splitlines():
            return ("run-refmod-wrong", "%s %s of %d: status %s, %s" % (
                p["name"], shown, size, rc,
                out.strip().splitlines()[-1:] or "no output"))
        return None
    in_item = 1 <= o <= size and ln >= 1 and o - 1 + ln <= size
    in_record = 0 <= start and ln >= 1 and start + ln <= len(record)
    if in_item or (in_record and not checked):
        if how >= 4:
            want = b"%018d" % ln
        elif how < 2:
            fill = (b"ZZ".ljust(ln) if how == 0 else b"Z" * ln)[:ln]
            want = record[:start] + fill + record[start + ln:]
        else:
            want = record[start:start + ln]
            if how == 3:
                want = want.ljust(80)[:80]
        line = "FZ-REF [%s]" % want.decode()
        if rc != 0 or line not in out.splitlines():
            return ("run-refmod-wrong", "%s %s of %d: status %s, %s" % (
                p["name"], shown, size, rc,
                out.strip().splitlines()[-1:] or "no output"))
        return None
    if checked:
        bad = [o] if not 1 <= o <= size else []
    else:
        bad = [o] if not 0 <= start < len(record) else []
        if not bad and ln < 1:
            return None
    if not bad or (not p["whole"] and ln < 1) or \
            (not p["whole"] and p["l"] > len(record)):
        bad.append(ln)
    why = ended(rc, err, p["name"], bad)
    if why or went_on(out, "FZ-REF"):
        return ("run-refmod-unchecked", "%s %s of %d%s: %s" % (
            p["name"], shown, size, " checked" if checked else "",
            why or "went on"))
    return None


# ------------------------------------------------- DEPENDING ON values

ODO_MARK = b"      *FZ-ODO "


def odo_make(rng):
    """A table OCCURS LO TO HI DEPENDING ON an item of some usage and size
    at the end of a record: an element, the record's length, the record
    filled and the item after it, shown with 'FZ-ODO ...'."""
    lo = rng.choice([1, 1, 2])
    hi = rng.choice([lo + 1, 3, 10, 50])
    size = rng.choice([1, 3, 4])
    entry, v, _ = number_item(rng, b"FZ-D", [
        lo, hi, rng.randint(lo, hi), 0, lo - 1, hi + 1, -1,
        2 ** 32 + rng.randint(lo, hi)] + WIDE + PAST63 + [10 ** 31],
        capacity=True)
    element = rng.choice([b"OT(1)", b"OT(FZ-D)"])
    data = [VALUE_ITEM, entry, b"       01 FZ-K PIC 9(9).",
            b"       01 FZ-REC.",
            b"          05 FZ-PRE PIC X(8) VALUE 'PREPREPR'.",
            b"          05 OT PIC X(%d) OCCURS %d TO %d DEPENDING ON FZ-D."
            % (size, lo, hi),
            b"       01 FZ-POST PIC X(8) VALUE 'POSTPOST'."]
    proc = accepted_into(b"FZ-D") + [
        b"DISPLAY 'FZ-BEGIN'", b"MOVE ALL 'Z' TO " + element,
        b"DISPLAY 'FZ-ODO [' " + element + b" ']'",
        b"MOVE FUNCTION LENGTH(FZ-REC) TO FZ-K",
        b"DISPLAY 'FZ-ODO LEN ' FZ-K", b"MOVE ALL 'Q' TO FZ-REC",
        b"DISPLAY 'FZ-ODO [' FZ-REC ']'", b"DISPLAY 'FZ-ODO [' FZ-POST ']'"]
    return ({"lo": lo, "hi": hi, "size": size, "v": v,
             "last": element == b"OT(FZ-D)"}, head(b"FZODO", data, proc))


def odo_runs(p, options):
    """A value past 32 bits below the range is run beside -1 (it must act
    as -1 does) unless --index-check ends both."""
    runs = [value_line(p["v"])]
    if p["v"] <= -2 ** 31 and not p["last"] and \
            "--index-check" not in options:
        runs.append(value_line(-1))
    return runs


def odo_judge(p, options, data, results):
    """In range the record is as long as the value makes it; above the
    range as at the maximum, never past it; a value past 32 bits below it
    acts as -1. Under --index-check a value outside the range ends the run
    at the first reference to an element, naming the table and the value;
    without it OT(FZ-D) is a subscript like any other."""
    lo, hi, size, v = p["lo"], p["hi"], p["size"], p["v"]
    rc, out, err, _ = results[0]
    checked = "--index-check" in options
    start = 8 + (v - 1) * size
    if lo <= v <= hi or (v > hi and not checked and not p["last"]):
        count = min(v, hi)
        want = ["FZ-ODO [%s]" % ("Z" * size), "FZ-ODO LEN %09d" % (
            8 + count * size), "FZ-ODO [%s]" % ("Q" * (8 + count * size)),
            "FZ-ODO [POSTPOST]"]
        missing = lines_missing(out, want)
        if rc != 0 or missing:
            return ("run-odo-wrong", "%d of %d TO %d: status %s, not %s" % (
                v, lo, hi, rc, missing or "the lines"))
        return None
    if checked or (p["last"] and not 0 <= start <= hi * size + 8 - size):
        why = ended(rc, err, "OT", [v])
        if why or went_on(out, "FZ-ODO"):
            return ("run-odo-unchecked", "%d of %d TO %d%s: %s" % (
                v, lo, hi, " checked" if checked else "", why or "went on"))
        return None
    if went_on(out, "FZ-ODO") and "FZ-ODO [POSTPOST]" not in out.splitlines():
        return ("run-odo-overrun", "%d of %d TO %d: the item after the "
                "record was written" % (v, lo, hi))
    if len(results) > 1:
        rc2, out2, _, _ = results[1]
        if (rc, out) != (rc2, out2):
            return ("run-odo-low-bits", "%d of %d TO %d: not as -1" % (
                v, lo, hi))
    return None


# --------------------------------------------------- PERFORM TIMES counts

TIMES_MARK = b"      *FZ-TIMES "
TIMES_LIMIT = 5


def times_make(rng):
    """PERFORM ... FZ-N TIMES, of a paragraph or in line, with a count
    item of some usage and size; the body counts its executions and
    leaves the loop by GO TO at the fifth, now and then changing the
    count, which was read before the first."""
    entry, v, _ = number_item(rng, b"FZ-N", [
        0, 1, TIMES_LIMIT - 1, TIMES_LIMIT, TIMES_LIMIT + 1, -1,
        2 ** 32 + 3, -(2 ** 32 - 3), 2 ** 31 + 3] + WIDE + PAST63 +
        [10 ** 31], capacity=True)
    inline = rng.randrange(2)
    change = rng.randrange(2)
    body = [b"ADD 1 TO FZ-C",
            b"IF FZ-C = %d GO TO FZ-LEFT END-IF" % TIMES_LIMIT]
    if change:
        body.append(b"MOVE 0 TO FZ-N")
    if inline:
        loop = [b"PERFORM FZ-N TIMES " + b" ".join(body) + b" END-PERFORM"]
    else:
        loop = [b"PERFORM FZ-BODY FZ-N TIMES"]
    data = [VALUE_ITEM, entry, b"       01 FZ-C PIC 9(4) VALUE 0."]
    proc = accepted_into(b"FZ-N") + loop + [
        b"DISPLAY 'FZ-TIMES ENDED ' FZ-C"]
    lines = head(b"FZTIMES", data, proc) + [b"       FZ-BODY."]
    lines += sum((wrap_statement(t) for t in body), [])
    lines += [IND + b".", b"       FZ-LEFT.",
              IND + b"DISPLAY 'FZ-TIMES LEFT ' FZ-C.", IND + b"STOP RUN."]
    return {"v": v, "inline": inline, "change": change}, lines


def times_runs(p, options):
    return [value_line(p["v"])]


def times_judge(p, options, data, results):
    """A count by its whole value, read once: a count of the limit or
    more leaves the loop at the limit, a smaller one runs that many times
    (none below 1), whatever the body does to the count item."""
    rc, out, err, _ = results[0]
    v = p["v"]
    if v >= TIMES_LIMIT:
        want = "FZ-TIMES LEFT %04d" % TIMES_LIMIT
    else:
        want = "FZ-TIMES ENDED %04d" % max(v, 0)
    if rc != 0 or want not in out.splitlines():
        return ("run-times-wrong", "%d TIMES%s: status %s, %s" % (
            v, " in line" if p["inline"] else "", rc,
            out.strip().splitlines()[-1:] or "no output"))
    return None


# ------------------------------------- STRING and UNSTRING WITH POINTER

POINTER_MARK = b"      *FZ-POINTER "
POINTER_SOURCE = "AA,BB,CC,DD"


def pointer_make(rng):
    """STRING into a receiver of 10 or UNSTRING of 'AA,BB,CC,DD' into one
    or two receivers WITH POINTER an item of some usage and size; the
    overflow branch taken, the receivers and the pointer are shown."""
    entry, v, digits = number_item(rng, b"FZ-P", [
        1, 2, 4, 9, 10, 11, 12, 0, -1, 2 ** 32 + 1, 2 ** 32 + 4] + WIDE +
        PAST63 + [10 ** 31], capacity=True)
    verb = rng.choice(["STRING", "UNSTRING"])
    text = rng.choice(["XY", "ABCDEFGHIJKL"])
    into = rng.choice([1, 2])
    if verb == "STRING":
        stmt = b"STRING '%s' DELIMITED BY SIZE INTO FZ-W" % text.encode()
        shown = b"FZ-W"
    else:
        stmt = b"UNSTRING FZ-S DELIMITED BY ',' INTO FZ-R1" + \
            (b" FZ-R2" if into == 2 else b"")
        shown = b"FZ-R1 FZ-R2"
    data = [VALUE_ITEM, entry,
            b"       01 FZ-S PIC X(11) VALUE '%s'." % POINTER_SOURCE.encode(),
            b"       01 FZ-W PIC X(10) VALUE '..........'.",
            b"       01 FZ-R1 PIC X(4) VALUE '....'.",
            b"       01 FZ-R2 PIC X(4) VALUE '....'."]
    proc = accepted_into(b"FZ-P") + [
        stmt + b" WITH POINTER FZ-P ON OVERFLOW DISPLAY 'FZ-PTR OVERFLOW'"
        b" NOT ON OVERFLOW DISPLAY 'FZ-PTR NO OVERFLOW' END-" +
        verb.encode(), b"MOVE FZ-P TO FZ-V",
        b"DISPLAY 'FZ-PTR [' " + shown + b" '] ' FZ-V"]
    return ({"v": v, "digits": digits, "verb": verb, "text": text,
             "into": into}, head(b"FZPTR", data, proc))


def pointer_runs(p, options):
    return [value_line(p["v"])]


def string_model(text, size, pointer):
    """(receiver, pointer, overflow) of STRING TEXT DELIMITED BY SIZE into
    a receiver of SIZE periods WITH POINTER: a pointer below 1 or past the
    receiver is the overflow condition at once, nothing changed."""
    into = "." * size
    if pointer < 1 or pointer > size:
        return into, pointer, True
    k = min(len(text), size - pointer + 1)
    into = into[:pointer - 1] + text[:k] + into[pointer - 1 + k:]
    return into, pointer + k, k < len(text)


def pointer_judge(p, options, data, results):
    """The model's receivers, pointer and overflow branch, whatever the
    pointer's size (its value shown when its digits hold it)."""
    rc, out, err, _ = results[0]
    v = p["v"]
    if p["verb"] == "STRING":
        into, pointer, overflow = string_model(p["text"], 10, v)
    else:
        receivers = [{"value": "....", "size": 4, "kind": "X",
                      "delim": None, "count": None} for _ in range(2)]
        pointer, _, overflow = unstring_model.unstring(
            POINTER_SOURCE, [(",", False)], receivers[:p["into"]], v, 0)
        into = "".join(r["value"] for r in receivers)
    line = "FZ-PTR [%s] " % into
    if abs(pointer) < 10 ** p["digits"]:
        line += shown_value(pointer)
    else:  # the pointer ends past its digits: its value is not judged
        line = next((l for l in out.splitlines() if l.startswith(line)),
                    line)
    want = ["FZ-PTR %sOVERFLOW" % ("" if overflow else "NO "), line]
    missing = lines_missing(out, want)
    if rc != 0 or missing:
        return ("run-pointer-wrong", "%s WITH POINTER %d (%d digits): "
                "status %s, not %s" % (p["verb"], v, p["digits"], rc,
                                       missing or "the lines"))
    return None


# ------------------------------------------- powers of integer exponents

POWER_MARK = b"      *FZ-POWER "
POWER_BASES = ["1", "-1", "1.0", "-1.0", "0.5", "-0.5", "0", "2", "10",
               "-2", "1.5", "0.999", "1.001"]


def power_make(rng):
    """COMPUTE of a base (a literal or an item) raised to an integer
    exponent item of 10 digits or more, past a billion, with ON SIZE
    ERROR; the receiver holds 7 before."""
    entry, e, _ = number_item(rng, b"FZ-E", [
        10 ** 9, 10 ** 9 + 1, -10 ** 9, -(10 ** 9 + 1), 999999999,
        2 ** 31, 2 ** 31 + 1, 2 ** 32, 2 ** 32 + 1, 2 ** 32 + 2, 2 ** 63,
        -(2 ** 32 + 1), 10 ** 18 - 1, 2 ** 64 + 1, 10 ** 31], least=10)
    base = rng.choice(POWER_BASES)
    item = rng.randrange(2)
    operand = b"FZ-B" if item else b"(" + base.encode() + b")"
    form = rng.choice([b"%s ** FZ-E", b"%s ** FZ-E + 0", b"%s ** FZ-E * 1",
                       b"1 + %s ** FZ-E - 1"]) % operand
    data = [VALUE_ITEM, entry,
            b"       01 FZ-B PIC S9(2)V9(3) VALUE %s." % base.encode(),
            b"       01 FZ-R PIC S9(5)V9(5) SIGN LEADING SEPARATE VALUE 7."]
    proc = accepted_into(b"FZ-E") + [
        b"COMPUTE FZ-R = " + form +
        b" ON SIZE ERROR DISPLAY 'FZ-POW SIZE ' FZ-R"
        b" NOT ON SIZE ERROR DISPLAY 'FZ-POW = ' FZ-R END-COMPUTE"]
    return {"e": e, "base": base, "form": form.decode()}, \
        head(b"FZPOW", data, proc)


def power_runs(p, options):
    return [value_line(p["e"])]


def power_judge(p, options, data, results):
    """A base of magnitude 1 gives 1 or -1; a smaller one raised to a
    positive exponent, or a larger one to a negative exponent, is tiny:
    0 without a size error; the other powers do not fit (and 0 to a
    negative power does not exist): a size error, the receiver kept."""
    rc, out, err, _ = results[0]
    b, e = decimal.Decimal(p["base"]), p["e"]
    if abs(b) == 1:
        want = "FZ-POW = %s" % ("-0000100000" if b < 0 and e % 2 else
                                "+0000100000")
    elif b == 0:
        want = "FZ-POW = +0000000000" if e > 0 else "FZ-POW SIZE +0000700000"
    elif (abs(b) < 1) == (e > 0):
        want = "FZ-POW = +0000000000"
    else:
        want = "FZ-POW SIZE +0000700000"
    shown = [l.replace("= -0000000000", "= +0000000000")
             for l in out.splitlines()]
    if rc != 0 or want not in shown:
        return ("run-power-wrong", "%s with FZ-B %s, FZ-E %d: status %s, %s"
                % (p["form"], p["base"], e, rc,
                   out.strip().splitlines()[-1:] or "no output"))
    return None


# ---------------------------------------- PERFORMs across declaratives

DECLARATIVES_MARK = b"      *FZ-DECLARATIVES "
DECLARATIVE_USES = {
    b"D-RW": b"USE BEFORE REPORTING FZ-DL.",
    b"D-CF": b"USE BEFORE REPORTING FZ-CF.",
    b"D-ERR": b"USE AFTER STANDARD ERROR PROCEDURE ON FZ-RPF."}


def report_head(name, item):
    """The lines of program NAME up to its report section: the report file
    FZ-RPF of the report FZ-RPT, and one item ITEM of value 0."""
    return [b"       IDENTIFICATION DIVISION.", b"       PROGRAM-ID. %s." % name,
            b"       ENVIRONMENT DIVISION.", b"       INPUT-OUTPUT SECTION.",
            b"       FILE-CONTROL.", IND + b"SELECT FZ-RPF ASSIGN TO 'FZRPT'.",
            b"       DATA DIVISION.", b"       FILE SECTION.",
            b"       FD FZ-RPF REPORT IS FZ-RPT.",
            b"       WORKING-STORAGE SECTION.",
            b"       01 %s VALUE 0." % item]


def declaratives_make(rng):
    """A report program whose declaratives (USE BEFORE REPORTING of its
    detail and of its final control footing, USE AFTER ERROR) and main
    procedures PERFORM each other's paragraphs, ranges and sections; each
    paragraph shows 'FZ-RW name'. Only paragraphs that perform nothing
    are performed, so nothing recurses. Now and then the main paragraphs
    begin with FZ-GO, a GO TO one of them, performed through the last
    one, that ALTER statements of the declaratives and of the main
    procedures send to another: one ALTER state, whichever function (or
    copy of the range) runs the GO TO or the ALTER."""
    names = [b"D-RW", b"D-ERR"] + ([b"D-CF"] if rng.randrange(2) else [])
    rng.shuffle(names)
    sections = [(s, [s + b"-P%d" % i for i in range(1, rng.randint(1, 3) +
                                                    1)]) for s in names]
    extra = [b"FZ-X%d" % i for i in range(1, rng.randint(1, 3) + 1)]
    paragraphs = [p for _, ps in sections for p in ps]
    leaves = set(extra) | set(p for p in paragraphs if rng.randrange(2))
    # What can be performed: a leaf, a range of leaves (across the
    # declaratives' sections too), a section (performing its paragraphs,
    # which perform only leaves).
    targets = [[p] for p in sorted(leaves)]
    for run in (paragraphs, extra):
        for i in range(len(run)):
            for j in range(i + 1, len(run)):
                if all(q in leaves for q in run[i:j + 1]):
                    targets.append([run[i], b"THRU", run[j]])
    targets += [[s] for s, _ in sections]
    # The altered GO TO leads only to paragraphs of the range it begins.
    altered = rng.randrange(3) == 0
    if altered:
        targets.append([b"FZ-GO", b"THRU", extra[-1]])
    leaf_targets = [t for t in targets if t[0] not in [s for s, _ in sections]]

    def perform(pool):
        t = rng.choice(pool)
        times = b" 2 TIMES" if rng.randrange(4) == 0 else b""
        return b"PERFORM " + b" ".join(t) + times

    def alter():
        return b"ALTER FZ-GO TO PROCEED TO " + rng.choice(extra)

    body = {}
    for p in paragraphs + extra:
        body[p] = [b"DISPLAY 'FZ-RW %s'" % p]
        if p not in leaves:
            body[p].append(perform(leaf_targets))
        if altered and rng.randrange(3) == 0:
            body[p].append(alter())
    main = [perform(targets) for _ in range(rng.randint(0, 2))]
    after = [perform(targets) for _ in range(rng.randint(0, 2))]
    if altered:
        body[b"FZ-GO"] = [b"GO TO " + rng.choice(extra)]
        extra = [b"FZ-GO"] + extra
        for flow in (main, after):
            for _ in range(rng.randint(0, 2)):
                flow.insert(rng.randint(0, len(flow)), alter())
    lines = report_head(b"FZRW", b"FZ-I PIC 9(4)") + [
        b"       REPORT SECTION.", b"       RD FZ-RPT CONTROL IS FINAL.",
        b"       01 FZ-DL TYPE DETAIL LINE PLUS 1.",
        b"          05 COLUMN 1 PIC 9(4) SOURCE FZ-I.",
        b"       01 FZ-CF TYPE CONTROL FOOTING FINAL LINE PLUS 1.",
        b"          05 COLUMN 1 PIC X(3) VALUE 'END'.",
        b"       PROCEDURE DIVISION.", b"       DECLARATIVES."]
    for s, ps in sections:
        lines += [b"       %s SECTION." % s, IND + DECLARATIVE_USES[s]]
        for p in ps:
            lines += [b"       %s." % p] + \
                sum((wrap_statement(x) for x in body[p]), [])
    lines += [b"       END DECLARATIVES.", b"       FZ-MAIN SECTION.",
              b"       FZ-M1."]
    flow = [b"OPEN OUTPUT FZ-RPF", b"INITIATE FZ-RPT"] + main + [
        b"PERFORM VARYING FZ-I FROM 1 BY 1 UNTIL FZ-I > 3",
        b"  DISPLAY 'FZ-RW GENERATE ' FZ-I", b"  GENERATE FZ-DL",
        b"END-PERFORM", b"TERMINATE FZ-RPT", b"CLOSE FZ-RPF"] + after + [
        b"DISPLAY 'FZ-RW END'", b"STOP RUN"]
    lines += sum((wrap_statement(x) for x in flow), [])
    for p in extra:
        lines += [b"       %s." % p] + \
            sum((wrap_statement(x) for x in body[p]), [])
    params = {"sections": [[s.decode(), [p.decode() for p in ps]]
                           for s, ps in sections],
              "extra": [p.decode() for p in extra],
              "body": {p.decode(): [x.decode() for x in b]
                       for p, b in body.items()},
              "main": [x.decode() for x in main],
              "after": [x.decode() for x in after]}
    for i, line in enumerate(lines):  # a period ends each paragraph
        line = line.rstrip()
        if line.startswith(IND) and not line.endswith(b".") and (
                i + 1 == len(lines) or not lines[i + 1].startswith(IND)):
            lines[i] = line + b"."
    return params, lines


def declaratives_output(p):
    """The lines the program shows: each GENERATE runs the detail's
    declarative section, TERMINATE the final footing's; a section
    performed or run runs its paragraphs in order."""
    order = [(s, ps) for s, ps in p["sections"]] + [("FZ-MAIN", p["extra"])]
    flat = [q for _, ps in order for q in ps]
    of_section = dict(order)
    shown = []
    # The paragraph each altered GO TO goes to now.
    goes = {q: b[0].split()[-1] for q, b in p["body"].items()
            if b[0].startswith("GO TO")}

    def paragraph(q):
        """Runs Q; the paragraph its GO TO goes to, or None."""
        for stmt in p["body"][q]:
            if stmt.startswith("DISPLAY"):
                shown.append("FZ-RW " + q)
            elif stmt.startswith("GO TO"):
                return goes[q]
            else:
                statement(stmt)
        return None

    def statement(stmt):
        words = stmt.split()
        if words[0] == "ALTER":
            goes[words[1]] = words[-1]
        else:
            perform(words[1:])

    def perform(words):
        times = 2 if words[-1] == "TIMES" else 1
        if times == 2:
            words = words[:-2]
        if words[0] in of_section:
            span = of_section[words[0]]
        else:
            last = words[2] if len(words) == 3 else words[0]
            span = flat[flat.index(words[0]):flat.index(last) + 1]
        for _ in range(times):
            k = 0
            while k < len(span):
                to = paragraph(span[k])
                k = k + 1 if to is None else span.index(to)

    for stmt in p["main"]:
        statement(stmt)
    for i in range(1, 4):
        shown.append("FZ-RW GENERATE %04d" % i)
        if "D-RW" in of_section:
            for q in of_section["D-RW"]:
                paragraph(q)
    if "D-CF" in of_section:
        for q in of_section["D-CF"]:
            paragraph(q)
    for stmt in p["after"]:
        statement(stmt)
    return shown + ["FZ-RW END"]


def declaratives_compiled(p, data, tool, rc, err, work):
    """A PERFORM the compiler refuses is refused by a message naming a
    line that holds a PERFORM or a procedure it names, and not as one of
    a procedure that does not exist: each one named is there, once."""
    if rc == 0:
        return None
    false = next((l for l in err.splitlines() if "does not exist" in l), None)
    if false:
        return ("perform-refused-false", "a procedure that is there: " +
                re.sub(r"^\S*in\.cbl:", "line ", false)[:160])
    lines = set()
    for n, line in enumerate(data.split(b"\n"), 1):
        text = code(line)
        if b"PERFORM" in text or re.match(rb"(D-|FZ-X)[A-Z0-9-]*[ .]",
                                         text.lstrip()):
            lines.add(n)
    told = [int(m.group(1)) for m in re.finditer(r"in\.cbl:(\d+)", err)]
    if not any(n in lines for n in told):
        return ("perform-refused-unnamed", "refused without naming the "
                "line: %s" % (err.strip().splitlines()[:1] or ["nothing"])[0])
    return None


def declaratives_judge(p, options, data, results):
    rc, out, err, _ = results[0]
    want = declaratives_output(p)
    shown = [l for l in out.splitlines() if l.startswith("FZ-RW ")]
    if rc != 0 or shown != want:
        first = next((i for i, (a, b) in enumerate(zip(shown, want))
                      if a != b), min(len(shown), len(want)))
        return ("run-perform-wrong", "status %s; line %d: %r, not %r" % (
            rc, first + 1, shown[first] if first < len(shown) else "nothing",
            want[first] if first < len(want) else "nothing"))
    return None


def declaratives_options(rng):
    return ["--enable-rw"] + (["--index-check"] if rng.randrange(3) == 0
                              else [])


DECLMANY_MARK = b"      *FZ-DECLMANY "


def declmany_plan(p):
    """The procedures of a declmany program: (sections, performs, alters,
    sum). Sections are (name, [(paragraph, its statement)]); the performs
    [first, last] cover FZ-H1 to FZ-Hn in runs of one to four (each once),
    a few of them begun by an altered GO TO FZ-Gk, which the alters send
    further into its run; sum is what the runs add up."""
    rng = random.Random(p["seed"])
    n = p["n"]
    cuts = sorted(rng.sample(range(2, n + 1), rng.randint(0, 3)))
    bounds = list(zip([1] + cuts, cuts + [n + 1]))
    sections, performs, alters, total = [], [], [], 0
    at = 1
    for k, (lo, hi) in enumerate(bounds, 1):
        paragraphs = []
        while at < hi:
            run = list(range(at, min(at + rng.randint(1, 4), hi)))
            at = run[-1] + 1
            first, last = "FZ-H%d" % run[0], "FZ-H%d" % run[-1]
            added = run
            if len(run) >= 3 and len(alters) < 8 and rng.randrange(40) == 0:
                go = "FZ-G%d" % (len(alters) + 1)
                paragraphs.append((go, "GO TO " + first))
                to = rng.choice(run[1:])
                alters.append("ALTER %s TO PROCEED TO FZ-H%d" % (go, to))
                first, added = go, range(to, run[-1] + 1)
            paragraphs += [("FZ-H%d" % i, "ADD %d TO FZ-SUM" % i) for i in run]
            performs.append((first, last))
            total += sum(added)
        sections.append(("FZ-HS%d" % k, paragraphs))
    return sections, performs, alters, total


def declmany_lines(p, twin=False):
    """The program of P: with dir "decl" its report declarative performs
    the main procedures' paragraphs, with "rev" the main procedures perform
    the paragraphs of a declarative section; the ALTERs run in the main
    procedures, or in the report declarative ("alter_in_decl"). The TWIN
    has the same PERFORMs and ALTERs, and the paragraphs, within the main
    procedures."""
    sections, performs, alters, _ = declmany_plan(p)
    perform = ["PERFORM " + a + ("" if a == b else " THRU " + b)
               for a, b in performs]
    decl_alters = p["alter_in_decl"] and not twin
    rw = (alters if decl_alters else []) + \
        (perform if p["dir"] == "decl" and not twin else [])
    main = (alters if not decl_alters else []) + \
        (perform if p["dir"] == "rev" or twin else [])
    lines = report_head(b"FZMANY", b"FZ-SUM PIC 9(12)") + [
        b"       REPORT SECTION.", b"       RD FZ-RPT.",
        b"       01 FZ-DL TYPE DETAIL LINE PLUS 1.",
        b"          05 COLUMN 1 PIC 9(12) SOURCE FZ-SUM.",
        b"       PROCEDURE DIVISION.", b"       DECLARATIVES.",
        b"       D-RW SECTION.", IND + b"USE BEFORE REPORTING FZ-DL.",
        b"       D-RW-P."]
    lines += [IND + x.encode() for x in rw] + [IND + b"CONTINUE."]

    def procedures(where):
        out = []
        for name, paragraphs in sections:
            if where == "decl":  # sections without USE after D-RW
                out.append(b"       D-%s SECTION." % name.encode())
            else:
                out.append(b"       %s SECTION." % name.encode())
            for q, stmt in paragraphs:
                out += [b"       %s." % q.encode(), IND + stmt.encode() + b"."]
        return out

    if p["dir"] == "rev" and not twin:
        lines += procedures("decl")
    lines += [b"       END DECLARATIVES.", b"       FZ-MAIN SECTION.",
              b"       FZ-M1."]
    # The report declarative runs at the GENERATE; the main procedures'
    # ALTERs come before it and their PERFORMs after it.
    flow = [b"OPEN OUTPUT FZ-RPF", b"INITIATE FZ-RPT"] + \
        [x.encode() for x in main if x.startswith("ALTER")] + \
        [b"GENERATE FZ-DL"] + \
        [x.encode() for x in main if x.startswith("PERFORM")] + \
        [b"TERMINATE FZ-RPT", b"CLOSE FZ-RPF",
         b"DISPLAY 'FZ-MANY SUM ' FZ-SUM", b"STOP RUN."]
    lines += [IND + x for x in flow]
    if p["dir"] == "decl" or twin:
        lines += procedures("main")
    return lines


def declmany_make(rng):
    """A report program of thousands of paragraphs, each PERFORMed once,
    alone or in a run of a few, across the report declaratives (either
    way), some runs begun by a GO TO that an ALTER of the other function
    or of the same one sends further in."""
    p = {"n": rng.choice([2000, 4000, 6000]), "seed": rng.randrange(1 << 30),
         "dir": rng.choice(["decl", "rev"]),
         "alter_in_decl": rng.randrange(2) == 1}
    # The PERFORMs of a paragraph of the declaratives name it by its own
    # name: the sections of "rev" are D-FZ-HSk.
    return p, declmany_lines(p)


def compile_cost(tools, options, source, out, seconds):
    """(status or None past SECONDS, seconds of processor time, peak
    kilobytes) of qmcbc compiling SOURCE to an object file, as the
    compile job of qmcob does."""
    work = os.path.dirname(source)
    cmd = [tools.path("qmcbc")] + options + ["-i", source, "-o", out + ".bc",
                                             "--object", out + ".o"]
    proc = subprocess.Popen(cmd, cwd=work, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=tools.env,
                            preexec_fn=limits(tools.memory, 256 << 20))
    began = time.time()
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            proc.returncode = os.waitstatus_to_exitcode(status)
            return (proc.returncode, usage.ru_utime + usage.ru_stime,
                    usage.ru_maxrss)
        if time.time() - began > seconds:
            os.killpg(proc.pid, signal.SIGKILL)
            _, _, usage = os.wait4(proc.pid, 0)
            return None, usage.ru_utime + usage.ru_stime, usage.ru_maxrss
        time.sleep(0.05)


def declmany_compiled(p, data, tool, rc, err, work):
    """The program compiles, in processor time at most three times that of
    its twin (the same PERFORMs within the main procedures) and a second,
    in memory at most one and a half times the twin's and 64 MB."""
    if rc != 0:
        return ("many-refused", (err.strip().splitlines() or ["nothing"])[0])
    tools = STATE.get("tools")
    if not tools:
        return None
    options = ["--enable-rw"]
    twin = os.path.join(work, "twin.cbl")
    with open(twin, "wb") as f:
        f.write(b"\n".join(declmany_lines(p, twin=True)) + b"\n")
    trc, tcpu, tkb = compile_cost(tools, options, twin,
                                  os.path.join(work, "twin"), tools.timeout)
    if trc != 0:
        return ("many-twin-refused", "the twin of %d paragraphs: status %s"
                % (p["n"], trc))
    drc, dcpu, dkb = compile_cost(tools, options, os.path.join(work, "in.cbl"),
                                  os.path.join(work, "cost"), 3 * tcpu + 30)
    for name in ("twin.bc", "twin.o", "cost.bc", "cost.o"):
        if os.path.exists(os.path.join(work, name)):
            os.unlink(os.path.join(work, name))
    what = "%d paragraphs (%s)" % (p["n"], p["dir"])
    if drc is None or dcpu > 3 * tcpu + 1:
        return ("compile-slow", "%s: %.1f s against %.1f s" % (what, dcpu,
                                                                tcpu))
    if dkb > 1.5 * tkb + (64 << 10):
        return ("compile-memory", "%s: %d MB against %d MB" % (
            what, dkb >> 10, tkb >> 10))
    return None


def declmany_judge(p, options, data, results):
    rc, out, err, _ = results[0]
    want = "FZ-MANY SUM %012d" % declmany_plan(p)[3]
    shown = [l for l in out.splitlines() if l.startswith("FZ-MANY ")]
    if rc != 0 or shown != [want]:
        return ("run-many-wrong", "status %s: %r, not %r" % (
            rc, shown[0] if shown else "nothing", want))
    return None


# ------------------------------------------ compile.conf that is no JSON

CONF_MARK = b"      *FZ-CONF "
CONF_KEYS = [("ENABLE_REPORT_WRITER", ["OFF", "ON"]), ("ENABLE_OSVS", ["OFF"]),
             ("CHECK_INDEX", ["ON", "OFF"]), ("CPM_NAME", ["NULL"])]
# Values of a key the compiler does not know: JSON of each form, and what
# is not (numbers out of form, NaN, bad escapes, bytes that are not UTF-8:
# "\udcXX" stands for the byte XX).
CONF_VALUES = ['0', '-0', '0.5', '1E+2', '-1.5e-3', '2e0', 'true', 'null',
               '[]', '{}', '[1, "a", {"b": false}]', '"\\u00e9\\t\\/\\""',
               '"\\ud83d\\ude00"', '"\\u0000"', '"\u00e9\u20ac\U0001F600"',
               '"a // b /* c */"', '01', '+1', '1.', '.5', '-', '1e', 'NaN',
               'Infinity', '-Infinity', '0x10', 'tru', '"\\x41"', '"\\u12"',
               '"IBM\udcff"', '"\udce9t\udcc3"', '"\udced\udca0\udc80"',
               "'a'"]
# Texts that are JSON but no object.
CONF_NO_OBJECTS = ['["ON"]', '5', '"CHECK_INDEX"', 'null', 'true', '[]',
                   '[{"CHECK_INDEX": "ON"}]']


def conf_text(rng):
    """A compile.conf: a JSON object of some keys, as a person writes it,
    now and then with a key of another value, a deep one, comments, a byte
    order mark or other line ends, or broken by one or two changes."""
    pairs = [('"%s"' % k, '"%s"' % rng.choice(v))
             for k, v in CONF_KEYS if rng.randrange(4)]
    if rng.randrange(3) == 0:
        pairs.append(('"FZ-VALUE"', rng.choice(CONF_VALUES)))
    if rng.randrange(8) == 0:  # the compile.conf nests 499 to 501 deep
        k = rng.choice([498, 499, 500])
        pairs.append(('"FZ-DEEP"', "[" * k + "]" * k if rng.randrange(2)
                      else '{"a":' * k + "1" + "}" * k))
    rng.shuffle(pairs)
    sep = rng.choice([" : ", ": ", ":"])
    text = "{\n" + ",\n".join("  %s%s%s" % (k, sep, v)
                              for k, v in pairs) + "\n}\n"
    for _ in range(rng.choice([0, 1, 1, 1, 2])):
        at = rng.randrange(len(text) + 1)
        ends = [i for i, c in enumerate(text) if c == "\n"] or [len(text)]
        how = rng.randrange(17)
        if how == 0 and "," in text:  # a comma dropped
            i = rng.choice([i for i, c in enumerate(text) if c == ","])
            text = text[:i] + text[i + 1:]
        elif how == 1 and '"' in text:  # a quote dropped
            i = rng.choice([i for i, c in enumerate(text) if c == '"'])
            text = text[:i] + text[i + 1:]
        elif how == 2:  # cut short
            text = text[:at]
        elif how == 3:  # a comma after the last pair
            text = text.replace('"\n}', '",\n}')
        elif how == 4:  # a comment on a line of its own
            at = rng.choice([0] + [i + 1 for i in ends if i < len(text)])
            text = text[:at] + rng.choice(["// the settings\n", "/* x */\n",
                                           "/* a\n   b */\n", "# x\n",
                                           "/* not closed\n"]) + text[at:]
        elif how == 5:  # a comment at the end of a line
            at = rng.choice(ends)
            text = text[:at] + rng.choice([" // x", "  /* y */", "/**/"]) + \
                text[at:]
        elif how == 6:  # text after the object
            text += rng.choice(["}", "x", '{"A" : "B"}', "\x00", "// end",
                                "/* end */\n", "\ufeff"])
        elif how == 7:  # single quotes
            text = text.replace('"', "'")
        elif how == 8:  # a bare word as a value
            text = text.replace('"ON"', "ON").replace('"OFF"', "OFF")
        elif how == 9:  # a byte of another kind
            text = text[:at] + rng.choice(["\t", "\x01", "\r", "\\", "{",
                                           "]", ":", "\x00", "\x7f", "\udcff",
                                           "\ufeff", "\u00e9"]) + text[at:]
        elif how == 10:  # a line twice: a key given twice, often
            lines = text.split("\n")
            i = rng.randrange(len(lines))
            text = "\n".join(lines[:i + 1] + lines[i:])
        elif how == 11:  # nothing but blanks or comments
            text = rng.choice(["", "\n", "   \n", "// none\n", "/* */"])
        elif how == 12:  # the braces of an array
            text = "[" + text.strip().strip("{}") + "]"
        elif how == 13:  # JSON that is no object
            text = rng.choice(["", "// the settings\n", "\n  "]) + \
                rng.choice(CONF_NO_OBJECTS) + "\n"
        elif how == 14:  # a byte order mark at the start
            text = "\ufeff" + text
        elif how == 15:  # other line ends
            text = text.replace("\n", rng.choice(["\r\n", "\r"]))
        else:  # a blank line or spaces
            text = text[:at] + rng.choice(["\n", "  ", "\r\n"]) + text[at:]
    return text


def conf_bytes(p):
    return p["conf"].encode("utf-8", "surrogateescape")


BOM = "\ufeff"
COMMENT = re.compile(r'"(?:[^"\\\r\n]|\\.)*"|//[^\r\n]*|/\*.*?\*/', re.S)
# The pieces of JSON text: strings, punctuation, the other words.
JSON_PIECE = re.compile(r'"(?:[^"\\]|\\.)*"|[{}\[\],:"]|[^\s{}\[\],:"]+',
                        re.S)
LINE_END = re.compile(r"\r\n?|\n")
CONF_NESTING = 500


def uncommented(text):
    """TEXT with its comments (// to the end of the line, /* ... */, the
    README allows them in compile.conf) made blanks, lines kept."""
    return COMMENT.sub(lambda m: m.group() if m.group().startswith('"') else
                       re.sub(r"[^\r\n]", " ", m.group()), text)


def lone_surrogate(piece):
    """Offset in the JSON string PIECE of its first \\u escape of half a
    surrogate pair without its other half (no character), or None."""
    escapes = list(re.finditer(r"\\(?:u([0-9a-fA-F]{4})|.)", piece, re.S))
    i = 0
    while i < len(escapes):
        half = escapes[i].group(1)
        if half and 0xD800 <= int(half, 16) <= 0xDFFF:
            low = escapes[i + 1] if i + 1 < len(escapes) else None
            if int(half, 16) <= 0xDBFF and low and low.group(1) and \
                    low.start() == escapes[i].end() and \
                    0xDC00 <= int(low.group(1), 16) <= 0xDFFF:
                i += 2
                continue
            return escapes[i].start()
        i += 1
    return None


def json_walk(plain, limit):
    """Walks PLAIN[:LIMIT], a beginning of JSON text, for the first fault
    that Python's reader does not look for: a key given twice in one
    object, nesting deeper than CONF_NESTING, NaN or Infinity, an escape
    that is no character. (fault, piece): FAULT (offsets, why) or None,
    OFFSETS the places a reader may name (its piece's start first, then
    the fault itself); PIECE the start of the string that is open at
    LIMIT, else of the last piece when it ends at LIMIT."""
    frames = []  # the keys of each open object, None for an array
    key_next = False
    last = None
    for m in JSON_PIECE.finditer(plain, 0, limit):
        w = m.group()
        last = m.start() if m.end() == limit else None
        if w == "{" or w == "[":
            if len(frames) == CONF_NESTING:
                return ((m.start(),), "nesting deeper than %d" %
                        CONF_NESTING), None
            frames.append(set() if w == "{" else None)
            key_next = w == "{"
        elif w == "}" or w == "]":
            if frames:
                frames.pop()
            key_next = False
        elif w == ",":
            key_next = bool(frames) and frames[-1] is not None
        elif w == ":":
            key_next = False
        elif w == '"':
            return None, m.start()  # a string that does not end before LIMIT
        elif w.startswith('"'):
            lone = lone_surrogate(w)
            if lone is not None:
                return ((m.start(), m.start() + lone),
                        "an escape of half a surrogate pair"), None
            if key_next:
                # The key as read, its bytes that are not UTF-8 as they are.
                key = json.loads(re.sub("[\udc80-\udcff]", lambda c: "\\u%04x"
                                        % ord(c.group()), w))
                if key in frames[-1]:
                    return ((m.start(),), "key %r given twice" % key), None
                frames[-1].add(key)
            key_next = False
        elif w in ("NaN", "Infinity", "-Infinity"):
            return ((m.start(),), w + " is no JSON value"), None
    return None, last


def text_place(text, at):
    """(line, column) of offset AT of TEXT: a line ends at CR LF, CR or LF;
    columns count the bytes of the line from 1."""
    line, start = 1, 0
    for m in LINE_END.finditer(text, 0, at):
        line, start = line + 1, m.end()
    return line, len(text[start:at].encode("utf-8", "surrogateescape")) + 1


def conf_fault(text):
    """None when the compile.conf TEXT is to be taken; else how it is to be
    refused: (what, line, columns, why), WHAT "is not valid JSON" or "is
    not a JSON object", COLUMNS those a reader may name. A compile.conf is
    one JSON object (RFC 8259 as Python's strict reader takes it, without
    NaN and Infinity; its text UTF-8, every escape a character; no key
    twice in an object; nesting at most 500 deep) with comments (// to the
    end of the line, /* */) where white space may stand and a UTF-8 byte
    order mark at its start, after which lines and columns are counted.
    The first fault is named: at the byte where the text stops being JSON,
    or, for a fault in a string or a number, at its start."""
    # The bytes the tools read, the ones that are not UTF-8 as "\udcXX".
    text = text.encode("utf-8", "surrogateescape").decode(
        "utf-8", "surrogateescape")
    if text.startswith(BOM):
        text = text[1:]
    plain = uncommented(text)
    # Where the text stops being JSON, and why: as Python's reader finds,
    # at a NUL byte, at a byte that is not UTF-8.
    faults = [(len(plain), None)]
    python = None  # Python's message
    try:
        root = json.loads(plain)
    except json.JSONDecodeError as e:
        # Python names an unterminated string by its quote.
        python = e.msg
        faults.append((len(plain) if e.msg.startswith("Unterminated string")
                       else e.pos, e.msg))
    if "\0" in text:
        faults.append((text.index("\0"), "NUL byte"))
    bad = re.search("[\udc80-\udcff]", plain)
    if bad:
        faults.append((bad.start(), "a byte that is not UTF-8"))
    limit, why = min(faults, key=lambda f: (f[0], f[1] is None))
    walked, piece = json_walk(plain, limit)
    if walked:
        at, why = walked
    elif why:
        at = (limit,)
        # A fault in a string may be named by the string, a number out of
        # JSON's form (01, 1.) by the number, where Python names the byte
        # after its JSON part.
        if piece is not None and (plain[piece] == '"' or (
                why == python and plain[limit - 1] in "0123456789.eE+-")):
            at = (piece, limit)
    if why:
        places = [text_place(text, a) for a in at]
        # The places of one fault are on its line.
        return ("is not valid JSON", places[0][0],
                tuple(c for l, c in places if l == places[0][0]), why)
    if not isinstance(root, dict):
        at = len(plain) - len(plain.lstrip(" \t\r\n"))
        line, column = text_place(text, at)
        return "is not a JSON object", line, (column,), type(root).__name__
    return None


def conf_make(rng):
    """SUBX: a subscript of 7 into a table of 5 inside its record, which
    ends the run only when the compile.conf's CHECK_INDEX is ON."""
    text = conf_text(rng)
    data = [b"       01 SX PIC S9(4) COMP VALUE 7.", b"       01 G.",
            b"          05 T PIC X OCCURS 5.",
            b"          05 U PIC X(10) VALUE 'UNTOUCHED'."]
    proc = [b"MOVE 'Z' TO T(SX)", b"DISPLAY 'FZ-CONF [' U ']'"]
    return {"conf": text}, head(b"FZCONF", data, proc)


def conf_setting(text):
    """CHECK_INDEX as the compile.conf TEXT sets it, or None when TEXT is
    refused or sets it to neither "ON" nor "OFF" (the run is not judged)."""
    if conf_fault(text) is not None:
        return None
    plain = uncommented(text[1:] if text.startswith(BOM) else text)
    return {"ON": True, "OFF": False}.get(
        json.loads(plain).get("CHECK_INDEX", "OFF"))


def conf_compiled(p, data, tool, rc, err, work):
    """A compile.conf that is not one JSON object fails the compile by a
    message naming compile.conf, what it is not and the place of its
    first fault, and nothing is written; a valid one is taken."""
    fault = conf_fault(p["conf"])
    output = {"qmcbc": "in.bc", "qmcbpp": "out.cobi"}[tool]
    written = os.path.exists(os.path.join(work, output))
    told = [l.split("compile.conf", 1)[1] for l in err.splitlines()
            if "compile.conf" in l]
    if fault is None:
        if rc != 0 and told:
            return ("conf-refused", "a valid compile.conf refused: ...%s" %
                    told[0][:160])
        return None
    what, line, columns, why = fault
    place = "line %d, column %s" % (line, " or ".join(map(str, columns)))
    if rc == 0 or written or not told:
        return ("conf-taken", "compile.conf %s (%s: %s): status %s%s%s" % (
            what, place, why, rc, ", %s written" % output if written else "",
            "" if told else ", not named"))
    # The README's form: "... is not valid JSON: line 4, column 3: why".
    named = re.compile(r"%s: line %d, column (?:%s)\b" % (
        re.escape(what), line, "|".join(map(str, columns))))
    if not any(named.search(l) for l in told):
        return ("conf-unplaced", "compile.conf %s at %s (%s): ...%s" % (
            what, place, why, told[0][:160]))
    return None


def conf_judge(p, options, data, results):
    rc, out, err, _ = results[0]
    checked = conf_setting(p["conf"])
    if checked is None:
        return None
    if checked:
        why = ended(rc, err, "T", [7])
        if why or went_on(out, "FZ-CONF"):
            return ("run-conf-dropped", "CHECK_INDEX ON: " + (why or
                                                              "went on"))
    elif rc != 0 or "FZ-CONF [UZTOUCHED ]" not in out.splitlines():
        return ("run-conf-dropped", "CHECK_INDEX OFF: status %s" % rc)
    return None


# ------------------------------------- XML PARSE of many attributes

XMLMANY_MARK = b"      *FZ-XMLMANY "
XMLMANY_VALUES = ["v", "", "a&amp;b", "it&apos;s", "&#65;", " x y "]


def xmlmany_make(rng):
    """XML PARSE of an element of N attributes the program builds (the
    attribute DUP, when not 0, repeats the first's name), run with N and
    with N / 10 attributes; the ATTRIBUTE-NAME events are counted."""
    n = rng.choice([20000, 50000])
    dup = rng.choice([0, 0, 0, 2, n // 2, n])
    quote = rng.choice(["'", '"'])
    value = rng.choice(XMLMANY_VALUES)
    nested = rng.randrange(2)
    # The literals are delimited by the quote the document does not use.
    q = b'"' if quote == "'" else b"'"
    attr = q + b" a" + q + b" FZ-NUM " + q + \
        ("=%s%s%s" % (quote, value, quote)).encode() + q
    opening = b"<r><e" if nested else b"<r"
    closing = b"/></r>" if nested else b"/>"
    data = [VALUE_ITEM, b"       01 FZ-N PIC 9(9) COMP.",
            b"       01 FZ-DUP PIC 9(9) COMP.",
            b"       01 FZ-I PIC 9(9) COMP.", b"       01 FZ-NUM PIC 9(6).",
            b"       01 FZ-P PIC 9(9) COMP.",
            b"       01 FZ-NAMES PIC 9(9) VALUE 0.",
            b"       01 FZ-DOC PIC X(2000000)."]
    proc = accepted_into(b"FZ-N", b"FZ-DUP") + [
        b"MOVE 1 TO FZ-P",
        b"STRING '%s' DELIMITED BY SIZE INTO FZ-DOC WITH POINTER FZ-P"
        b" END-STRING" % opening,
        b"PERFORM VARYING FZ-I FROM 1 BY 1 UNTIL FZ-I > FZ-N",
        b"  MOVE FZ-I TO FZ-NUM",
        b"  IF FZ-I = FZ-DUP MOVE 1 TO FZ-NUM END-IF",
        b"  STRING " + attr +
        b" DELIMITED BY SIZE INTO FZ-DOC WITH POINTER FZ-P END-STRING",
        b"END-PERFORM",
        b"STRING '%s' DELIMITED BY SIZE INTO FZ-DOC WITH POINTER FZ-P"
        b" END-STRING" % closing,
        b"SUBTRACT 1 FROM FZ-P",
        b"XML PARSE FZ-DOC(1:FZ-P) PROCESSING PROCEDURE FZ-H",
        b"  ON EXCEPTION DISPLAY 'FZ-XML EXCEPTION ' XML-CODE",
        b"  NOT ON EXCEPTION DISPLAY 'FZ-XML OK ' XML-CODE",
        b"END-XML",
        b"DISPLAY 'FZ-XML NAMES ' FZ-NAMES"]
    lines = head(b"FZXMANY", data, proc) + [
        b"       FZ-H.",
        IND + b"IF XML-EVENT = 'ATTRIBUTE-NAME' ADD 1 TO FZ-NAMES END-IF."]
    return ({"n": n, "dup": dup, "quote": quote, "value": value,
             "nested": nested}, lines)


def xmlmany_document(p, n):
    dup = p["dup"] if p["dup"] <= n else 0
    attrs = "".join(" a%06d=%s%s%s" % (1 if i == dup else i, p["quote"],
                                        p["value"], p["quote"])
                    for i in range(1, n + 1))
    doc = "<r><e%s/></r>" if p["nested"] else "<r%s/>"
    return (doc % attrs).encode()


def xmlmany_runs(p, options):
    return [value_line(n) + value_line(p["dup"])
            for n in (p["n"] // 10, p["n"])]


def xmlmany_judge(p, options, data, results):
    """Each run as expat judges its document, one ATTRIBUTE-NAME event per
    attribute of a well-formed one; the run of N attributes takes at most
    about ten times (twenty, and half a second) the time of N / 10."""
    for n, (rc, out, err, seconds) in zip((p["n"] // 10, p["n"]), results):
        found = xml_judgement(xmlmany_document(p, n), rc, out)
        if found:
            return found[0], "%d attributes: %s" % (n, found[1][:120])
        if "FZ-XML OK" in out and \
                "FZ-XML NAMES %09d" % n not in out.splitlines():
            return ("run-xml-attributes", "%d attributes: %s" % (
                n, next((l for l in out.splitlines() if "NAMES" in l),
                        "no count")))
    small, big = results[0][3], results[1][3]
    if big > 20 * small + 0.5:
        return ("run-xml-slow", "%d attributes %.2f s, %d: %.2f s" % (
            p["n"] // 10, small, p["n"], big))
    return None


# The generated programs, with their shares of the inputs of their tools.
KINDS = [
    Generated("subscript_program", SUBSCRIPT_MARK, subscript_make,
              subscript_judge, share=0.04),
    Generated("xml_program", XML_MARK, xml_make, xml_judge, share=0.05,
              runs=xml_runs),
    Generated("refmod_program", REFMOD_MARK, refmod_make, refmod_judge,
              share=0.03, runs=refmod_runs),
    Generated("odo_program", ODO_MARK, odo_make, odo_judge, runs=odo_runs),
    Generated("times_program", TIMES_MARK, times_make, times_judge,
              runs=times_runs),
    Generated("pointer_program", POINTER_MARK, pointer_make, pointer_judge,
              runs=pointer_runs),
    Generated("power_program", POWER_MARK, power_make, power_judge,
              runs=power_runs, options=lambda rng: []),
    Generated("declaratives_program", DECLARATIVES_MARK, declaratives_make,
              declaratives_judge, compiled=declaratives_compiled,
              options=declaratives_options),
    Generated("declmany_program", DECLMANY_MARK, declmany_make,
              declmany_judge, compiled=declmany_compiled, share=0.01,
              options=lambda rng: ["--enable-rw"]),
    Generated("conf_program", CONF_MARK, conf_make, conf_judge,
              tools=("qmcbc", "qmcbpp"), compiled=conf_compiled,
              options=lambda rng: [], conf=conf_bytes),
    Generated("xmlmany_program", XMLMANY_MARK, xmlmany_make, xmlmany_judge,
              share=0.02, runs=xmlmany_runs, options=lambda rng: [],
              bound=5)]


# ------------------------------------------- bytes in columns 1 to 7

INDICATORS = b" *-/Dd"
HEADER = re.compile(rb"^.{6} +ID(ENTIFICATION)? +DIVISION", re.I)


def column_bytes(lines, pool, rng):
    """A byte 0-255 put in columns 1 to 7 of a line of the program text."""
    start = next((i for i, l in enumerate(lines) if HEADER.match(l)), None)
    if start is None:
        return lines
    spots = [i for i in range(start + 1, len(lines))
             if len(lines[i]) > 7 and not lines[i].startswith(b"-INC")]
    if not spots:
        return lines
    i = rng.choice(spots)
    col = rng.choice([rng.randrange(6), 6])
    byte = rng.choice([0, 9, 13, 0xff, ord("*"), ord("$"), rng.randrange(256)])
    if col == 6 and byte == 10:
        byte = 0
    line = bytearray(lines[i])
    line[col] = byte
    out = list(lines)
    out[i] = bytes(line)
    return out


def undefined_indicator(data):
    """The first line of the program text whose column 7 holds a character
    that is no indicator, or None. The byte of a line-end CR counts as a
    blank."""
    lines = data.split(b"\n")
    started = False
    for n, line in enumerate(lines, 1):
        if line.endswith(b"\r"):
            line = line[:-1]
        if not started:
            started = HEADER.match(line) is not None
            continue
        if len(line) > 6 and line[6:7] not in INDICATORS and \
                not line.startswith(b"-INC"):
            return n
    return None


def indicator_accepted(rc, err, data):
    """A tool that took a line whose column 7 is no indicator (a tool that
    stops at an earlier error may never read the line)."""
    if rc != 0:
        return None
    n = undefined_indicator(data)
    if n is None:
        return None
    if "in the indicator area" not in err:
        return ("indicator-accepted",
                "column 7 of line %d is no indicator" % n)
    return None


# ------------------------------------------- replacing that grows the text

def growing_replace(lines, pool, rng):
    """REPLACE (or COPY ... REPLACING, on a COPY of the program) whose
    pseudo-text makes a data name many words long."""
    names = data_names(lines)
    if not names:
        return lines
    name = rng.choice(names)
    times = rng.choice([2, 20, 200, 2000])
    words = (b" " + name) * times
    body = [IND + b"    " + b" ".join(words.split()[k:k + 8])
            for k in range(0, times, 8)]
    copies = [i for i, l in enumerate(lines)
              if re.search(rb"\bCOPY +[A-Z0-9-]+ *\.", code(l), re.I)]
    if copies and rng.randrange(2):
        i = copies[0]
        text = re.sub(rb" *\.\s*$", b"", lines[i])
        return (lines[:i] + [text + b" REPLACING ==" + name + b"== BY =="] +
                body + [IND + b"    ==."] + lines[i + 1:])
    at = procedure_start(lines)
    if at >= len(lines):
        return lines
    return (lines[:at] + [IND + b"REPLACE ==" + name + b"== BY =="] + body +
            [IND + b"    ==."] + lines[at:])


# -------------------------------------- devices and FIFOs where paths go

PATH_MARK = b"      *FZ-PATH "
PATH_KINDS = ["member-fifo", "member-zero", "member-folder", "source-fifo",
              "source-zero", "options-fifo", "options-zero"]
# The kinds the driver's reading of sources and option files mends.
SOURCE_DEVICES = {"source-fifo", "source-zero", "options-fifo",
                  "options-zero"}


def special_path(rng, unjudged):
    """A program that copies a member, with a marker line naming where a
    device, a FIFO or a folder stands in place of a file of text."""
    kinds = [k for k in PATH_KINDS
             if not ("source-devices" in unjudged and k in SOURCE_DEVICES)]
    kind = rng.choice(kinds)
    return PATH_MARK + kind.encode() + b"\n" + b"\n".join([
        b"       IDENTIFICATION DIVISION.", b"       PROGRAM-ID. FZPATH.",
        b"       DATA DIVISION.", b"       WORKING-STORAGE SECTION.",
        b"       COPY FZMEMBER.", b"       PROCEDURE DIVISION.",
        IND + b"DISPLAY 'PATH'.", IND + b"STOP RUN."]) + b"\n"


def path_kind(data):
    first = data.split(b"\n", 1)[0]
    if first.startswith(PATH_MARK):
        return first[len(PATH_MARK):].decode("latin-1").strip()
    return None


def place_path(kind, work):
    """Puts the device, FIFO or folder of KIND in WORK; the source and the
    option file (qmcob --DIR) names the tool is given, or None."""
    member = os.path.join(work, "FZMEMBER.cpy")
    if kind == "member-fifo":
        os.mkfifo(member)
    elif kind == "member-zero":
        os.symlink("/dev/zero", member)
    elif kind == "member-folder":
        os.mkdir(member)
    src = os.path.join(work, "in.cbl")
    if kind.startswith("source-"):
        os.rename(src, os.path.join(work, "in-text.cbl"))
        if kind == "source-fifo":
            os.mkfifo(src)
        else:
            os.symlink("/dev/zero", src)
    if kind.startswith("options-"):
        opts = os.path.join(work, "in.opts")
        if kind == "options-fifo":
            os.mkfifo(opts)
        else:
            os.symlink("/dev/zero", opts)
        return opts
    return None


def path_refused(rc, err):
    """A tool that took a device, a FIFO or a folder as text: a run that
    succeeded, or failed with no message."""
    if rc == 0:
        return "path-accepted", "a device or FIFO taken as text"
    if not err.strip():
        return "path-silent", "refused with no message"
    return None


GRAMMAR += [column_bytes, growing_replace]


def mutate_bytes(data, rng):
    b = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        if not b:
            break
        at = rng.randrange(len(b))
        how = rng.randrange(4)
        byte = rng.choice([0, 9, 10, 13, 34, 39, 46, 255, rng.randrange(256)])
        if how == 0:
            b[at] = byte
        elif how == 1:
            b.insert(at, byte)
        elif how == 2:
            del b[at:at + rng.randint(1, 16)]
        else:
            n = rng.randint(1, 64)
            b[at:at] = b[rng.randrange(len(b)):][:n]
    return bytes(b)


def mutate_tokens(data, rng):
    toks = [m for m in TOKEN.finditer(data)]
    if len(toks) < 2:
        return data
    a, c = rng.sample(toks, 2)
    how = rng.randrange(3)
    if how == 0:  # swap two tokens
        if a.start() > c.start():
            a, c = c, a
        return (data[:a.start()] + c.group() + data[a.end():c.start()] +
                a.group() + data[c.end():])
    if how == 1:  # duplicate a token
        return data[:a.end()] + b" " + a.group() + data[a.end():]
    return data[:a.start()] + data[a.end():]  # delete a token


BYTES = [mutate_bytes, mutate_tokens]


def make_input(seeds, pool, seed, tool, index, only=None, unjudged=()):
    """Input INDEX of TOOL: the same for a given seed on any worker. ONLY,
    when given, names the mutations to choose from ("file_program" and the
    other generators for the generated programs); UNJUDGED, the kinds of
    inputs left out. The first inputs of a run are one generated program
    of each kind the tool takes, so that every run of as many inputs
    judges each kind; a run of generated programs alone takes them in
    turn."""
    rng = random.Random("%d:%s:%d" % (seed, tool, index))
    grammar_set = [m for m in GRAMMAR if not only or m.__name__ in only]
    bytes_set = [m for m in BYTES if not only or m.__name__ in only]
    programs = [(file_program, "file_program", 0.05),
                (lambda r: special_path(r, unjudged), "special_path", 0.03)]
    programs += [(k.program, k.name, k.share) for k in KINDS
                 if tool in k.tools and k.name not in unjudged]
    programs = [(m, share) for m, name, share in programs
                if not only or name in only]
    draw = rng.random()
    make = None
    if programs and (index < len(programs) or
                     not (grammar_set or bytes_set)):
        make = programs[index % len(programs)][0]
    for m, share in programs:
        if make is None and draw < share:
            make = m
        draw -= share
    if make is not None:
        return make(rng), rng
    data = rng.choice(seeds)
    grammar = bool(grammar_set) and (not bytes_set or rng.random() < 0.75)
    for _ in range(rng.choice([1, 1, 2, 3])):
        if grammar:
            lines = data.split(b"\n")
            data = b"\n".join(rng.choice(grammar_set)(lines, pool, rng))
        else:
            data = rng.choice(bytes_set)(data, rng)
    return data, rng


# ------------------------------------------------------------- the checks

SANITIZED = os.environ.get("QMCOB_SANITIZED") == "1"
# What no tool may print, whatever its input.
BROKEN = re.compile(r"Assertion .* failed|assertion failed|terminate called"
                    r"|LLVM ERROR|Unreachable|stack smashing detected"
                    r"|AddressSanitizer|runtime error:|Stack dump:")
NO_MEMORY = re.compile(r"bad_alloc|out of memory|Cannot allocate memory")
INTERNAL = re.compile(r"\binternal\b|module is not valid")
ERROR = re.compile(r"-E-[: ]| error( \d+)? : ")


def limits(memory, fsize):
    def apply():
        if not SANITIZED:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        resource.setrlimit(resource.RLIMIT_FSIZE, (fsize, fsize))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        os.setsid()
    return apply


def environment(memory):
    env = dict(os.environ)
    if SANITIZED:
        mb = memory >> 20
        bounds = "hard_rss_limit_mb=%d:max_allocation_size_mb=%d" % (mb, mb)
        old = env.get("ASAN_OPTIONS")
        env["ASAN_OPTIONS"] = old + ":" + bounds if old else bounds
    return env


def run(cmd, work, seconds, memory, env, out=None, given=None):
    """(exit status or None on time out, standard error); the standard
    output goes to the file OUT when it is given, the standard input
    comes from the file GIVEN."""
    sink = open(out, "wb") if out else subprocess.DEVNULL
    source = open(given, "rb") if given else subprocess.DEVNULL
    proc = subprocess.Popen(cmd, cwd=work, stdin=source,
                            stdout=sink,
                            stderr=subprocess.PIPE, env=env,
                            preexec_fn=limits(memory, 256 << 20))
    try:
        _, err = proc.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        # The driver runs its own children in a group of their own: it is
        # asked to stop first, so that it stops them and removes its files.
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            _, err = proc.communicate(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            _, err = proc.communicate()
        return None, clip(err)
    finally:
        if out:
            sink.close()
        if given:
            source.close()
    return proc.returncode, clip(err)


def clip(err):
    """The head and the tail of a long standard error."""
    if len(err) > 8000:
        err = err[:4000] + b"\n...\n" + err[-4000:]
    return err.decode("latin-1")


def failure(rc, err, kind_prefix="", direct=False):
    """The kind and the line that tell a failure, or None. A tool reports
    a signal of a child it runs as status 128 + N; a program run directly
    (`direct`) may end with any status of its own, a signal being told
    by the negative status alone."""
    if rc is None:
        return kind_prefix + "hang", "time limit"
    m = NO_MEMORY.search(err)
    if m:
        return kind_prefix + "memory", m.group()
    m = BROKEN.search(err)
    if m:
        line = next(l for l in err.splitlines() if m.group() in l)
        return kind_prefix + "abort", line
    if rc < 0 or (not direct and 128 < rc < 160):
        num = -rc if rc < 0 else rc - 128
        try:
            name = signal.Signals(num).name
        except ValueError:
            name = "signal %d" % num
        return kind_prefix + "crash", name
    return None


def accepted(rc, err, data, options=()):
    """The kind and the line of a failure a tool reported as success: an
    error message, or an EXEC block without END-EXEC that it took. Under
    the XML export's pass-error option ("-fujitsu") the parse may end at a
    syntax error it passes over silently, before it reaches the block."""
    if rc != 0:
        return None
    m = ERROR.search(err)
    if m:
        return "error-ignored", next(l for l in err.splitlines()
                                     if ERROR.search(l))
    if "-fujitsu" not in options and unterminated(data):
        return "unterminated-accepted", "EXEC block without END-EXEC"
    return None


class Tools:
    """How each tool is run and judged on one input in a scratch folder."""

    def __init__(self, a):
        self.bin = os.path.abspath(a.bin)
        self.hostctl = a.hostctl or os.path.join(self.bin, "hostctl_call")
        self.timeout = a.timeout
        self.run_timeout = a.run_timeout
        self.memory = a.memory_mb << 20
        self.env = environment(self.memory)
        home = os.path.dirname(self.bin)
        self.env.update(QMCOB_HOME=home, LLVM_HOME=a.llvm_home)
        lib = os.path.join(home, "lib")
        old = self.env.get("LD_LIBRARY_PATH")
        self.env["LD_LIBRARY_PATH"] = lib + ":" + old if old else lib
        for name in ("DD_SYSPGM", "DD_SYSADATA", "SYSPGM", "SYSADATA"):
            self.env.pop(name, None)
        self.host_env = dict(self.env, DD_SYSPGM="in.cbl",
                             DD_SYSADATA="out.adata")

    def path(self, tool):
        if tool == "hostctl":
            return self.hostctl
        return os.path.join(self.bin, tool)

    def commands(self, tool, options, data):
        """The commands that check TOOL on in.cbl, for show.sh ($B names
        the bin folder, $F this script)."""
        gen = marked(data)
        staged = []
        if gen:
            staged = ['python3 "$F" --bin "$B" --stage in.cbl'
                      ' --stage-options="%s"' % " ".join(options)]
            if gen[0].conf:
                staged.append("export QMCOB_HOME=$PWD/home")
        if tool == "qmcbc":
            cmds = ["$B/qmcbc -x " + " ".join(options) +
                    " -i in.cbl -o in.bc", "$B/qmcob -x in.bc -o prog"]
            inputs = gen[0].runs(gen[1], options) if gen else [None]
            cmds += ["./prog" if given is None else "./prog < run%d.in" % n
                     for n, given in enumerate(inputs, 1)]
            return staged + cmds
        if tool == "xmlqmminer":
            return ["$B/xmlqmminer -i in.cbl -o out.xml " + " ".join(options)]
        if tool == "qmcbpp":
            return staged + ["$B/qmcbpp -i in.cbl -o out.cobi"]
        if tool == "qmesql":
            return ["$B/qmesql -i in.cbl -o out.cbl"]
        return ["DD_SYSPGM=in.cbl DD_SYSADATA=out.adata " + self.hostctl]

    def limit(self, data):
        """The time limit of a tool run on DATA: a large source takes the
        time its size explains."""
        return max(self.timeout, len(data) / SOURCE_BYTES_PER_SECOND)

    def check(self, tool, data, options, work):
        """(kind, line, stage) of the failure of TOOL on DATA, or None;
        stage is "compile" or "run" for the compiler."""
        for name in os.listdir(work):
            p = os.path.join(work, name)
            if os.path.isdir(p) and not os.path.islink(p):
                shutil.rmtree(p, ignore_errors=True)
            else:
                os.unlink(p)
        with open(os.path.join(work, "in.cbl"), "wb") as f:
            f.write(data)
        kind = path_kind(data)
        if kind:
            return self.check_path(tool, kind, data, options, work)
        gen = marked(data)
        env = self.host_env if tool == "hostctl" else self.env
        if gen:
            home = stage(gen, options, work, self.bin)
            if home:
                env = dict(env, QMCOB_HOME=home)
        if tool == "qmcbc":
            return self.check_compiler(data, options, work, gen, env)
        cmd = {"xmlqmminer": ["-i", "in.cbl", "-o", "out.xml"],
               "qmcbpp": ["-i", "in.cbl", "-o", "out.cobi"],
               "qmesql": ["-i", "in.cbl", "-o", "out.cbl"],
               "hostctl": []}[tool]
        rc, err = run([self.path(tool)] + cmd + options, work,
                      self.limit(data), self.memory, env)
        found = failure(rc, err) or accepted(rc, err, data, options)
        if not found and gen and gen[0].compiled:
            found = gen[0].compiled(gen[1], data, tool, rc, err, work)
        if not found:
            found = indicator_accepted(rc, err, data)
            if found and "-fujitsu" in options:
                # The pass-error option ends with 0 where the parse gave up,
                # and the lines after that point were never read: the line
                # is a finding only when a run without it reads the line.
                plain = [o for o in options if o != "-fujitsu"]
                _, perr = run([self.path(tool)] + cmd + plain, work,
                              self.limit(data), self.memory, env)
                if "in the indicator area" not in perr:
                    found = None
        return (found + ("compile",), err) if found else (None, err)

    def check_path(self, tool, kind, data, options, work):
        """A device, FIFO or folder in place of the source, a member or an
        option file: refused with a message in time."""
        opts = place_path(kind, work)
        env = dict(self.host_env if tool == "hostctl" else self.env,
                   QMCOBCPY=work, PWD=work)
        if tool == "qmcbc":
            cmd = ([self.path("qmcob"), "-x", "--DIR", opts, "in-text.cbl"]
                   if opts else [self.path("qmcbc"), "-x", "-i", "in.cbl"]) \
                + ["-o", "prog" if opts else "in.bc"]
        else:
            cmd = [self.path(tool)] + {
                "xmlqmminer": ["-i", "in.cbl", "-o", "out.xml"],
                "qmcbpp": ["-i", "in.cbl", "-o", "out.cobi"],
                "qmesql": ["-i", "in.cbl", "-o", "out.cbl"],
                "hostctl": []}[tool]
        rc, err = run(cmd, work, self.timeout, self.memory, env)
        found = failure(rc, err) or path_refused(rc, err)
        return (found + ("compile",), err) if found else (None, err)

    def check_compiler(self, data, options, work, gen, env):
        rc, err = run([self.path("qmcbc"), "-x"] + options +
                      ["-i", "in.cbl", "-o", "in.bc"], work,
                      self.limit(data), self.memory, env)
        found = failure(rc, err)
        if not found:
            # The reader's message for a line it cannot take echoes the
            # line, whose words are the source's.
            told = "\n".join(l for l in err.splitlines()
                             if not l.startswith("[INPUT]-E- :"))
            m = INTERNAL.search(told)
            if m:
                line = next(l for l in told.splitlines() if m.group() in l)
                found = ("internal", line)
            elif rc != 0 and not err.strip():
                found = ("silent", "fails with no message")
            else:
                found = accepted(rc, err, data) or \
                    indicator_accepted(rc, err, data)
        if not found and gen and gen[0].compiled:
            found = gen[0].compiled(gen[1], data, "qmcbc", rc, err, work)
        if found:
            return found + ("compile",), err
        if rc != 0:
            return None, err
        # The code generator's time grows with the module, which the
        # compile's own limit bounds: a link is a finding when it runs
        # slower than its bitcode explains, or past the limit of a tool run.
        size = os.path.getsize(os.path.join(work, "in.bc"))
        rc, lerr = run([self.path("qmcob"), "-x", "in.bc", "-o", "prog"],
                       work, max(self.timeout, size / LINK_BYTES_PER_SECOND),
                       self.memory, env)
        found = failure(rc, lerr, "link-")
        if found:
            return found + ("link",), lerr
        if rc != 0:
            return ("link-failure", lerr.strip().splitlines()[-1:][0]
                    if lerr.strip() else "no message", "link"), lerr
        inputs = run_inputs(gen, options, work) if gen else [None]
        bound = gen[0].bound if gen else None
        results, rerr = [], ""
        for n, given in enumerate(inputs, 1):
            out = os.path.join(work, "prog%d.out" % n)
            began = time.time()
            rc, rerr = run(["./prog"], work, bound or self.run_timeout,
                           self.memory, env, out, given)
            seconds = time.time() - began
            if rc is None:
                if bound:  # a program of a kind that must end in time
                    return ("run-slow", "%s: run %d past %d s" % (
                        gen[0].name, n, bound), "run"), rerr
                return None, rerr  # a loop that does not end is no finding
            found = failure(rc, rerr, "run-", direct=True)
            with open(out, "rb") as f:
                shown = f.read(1 << 20).decode("latin-1")
            line = wrong_branch(shown)
            if line:
                found = found or ("run-wrong-branch", line)
            if found:
                return found + ("run",), rerr
            results.append((rc, shown, rerr, seconds))
        if gen:
            found = gen[0].judge(gen[1], options, data, results)
        return (found + ("run",), rerr) if found else (None, rerr)


def stage(gen, options, work, bin_dir):
    """Writes in WORK what the generated program GEN needs: the standard
    inputs of its runs (run1.in, ...) and, for a kind with a compile.conf
    of its own, a home whose bin and lib are the build's; the home, or
    None."""
    kind, params = gen
    for n, given in enumerate(kind.runs(params, options), 1):
        if given is not None:
            with open(os.path.join(work, "run%d.in" % n), "wb") as f:
                f.write(given)
    if not kind.conf:
        return None
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, "config"), exist_ok=True)
    top = os.path.dirname(os.path.abspath(bin_dir))
    for name in ("bin", "lib"):
        if not os.path.lexists(os.path.join(home, name)):
            os.symlink(os.path.join(top, name), os.path.join(home, name))
    with open(os.path.join(home, "config", "compile.conf"), "wb") as f:
        f.write(kind.conf(params))
    return home


def run_inputs(gen, options, work):
    """The standard input files of the runs of GEN that stage wrote."""
    kind, params = gen
    return [os.path.join(work, "run%d.in" % n) if given is not None else None
            for n, given in enumerate(kind.runs(params, options), 1)]


# The compiler takes 85 to 110 KB of source a second on an idle machine
# (40,000 lines of SEARCH ALL statements, flat or nested 20,000 deep);
# beside a campaign's other workers it slows to about half.
SOURCE_BYTES_PER_SECOND = 40 << 10

# llc at -O0 generates 1.3 to 2.9 MB of bitcode a second on an idle
# machine (programs of 20,000 statements of ten kinds, 2.6 to 55 MB of
# bitcode); beside a campaign's other workers it slows to about half.
LINK_BYTES_PER_SECOND = 512 << 10

OPTIONS = [[], [], ["--enable-rw"], ["--enable-rw"], ["--index-check"],
           ["--enable-rw", "--index-check"]]


# The dialect options of the XML export, one or two at a time.
XML_OPTIONS = [["-rw"], ["-osvs"], ["-vf"], ["-ignorecase"], ["-fujitsu"],
               ["-sql"], ["-remove-loc=false"]]


def options_for(tool, rng, data=b""):
    gen = marked(data)
    if gen and gen[0].options:
        return gen[0].options(rng)
    if tool == "qmcbc":
        return rng.choice(OPTIONS)
    if tool == "xmlqmminer" and rng.randrange(2):
        return sum(rng.sample(XML_OPTIONS, rng.randint(1, 2)), [])
    return []


# ------------------------------------------------------------- the reducer

def signature(kind, line):
    """What two inputs must share to be the same failure: the kind and the
    telling line without names, numbers and positions (the text of an
    assertion stays)."""
    text = re.sub(r"\S*\.(cbl|bc|c|cpp|h):\d+(\.\d+)?(-\d+)?", "F", line)
    text = re.sub(r"\d+", "N", text)
    text = re.sub(r"'[^']*'|\b(?!SIG)[A-Z][A-Z0-9-]+\b", "W", text)
    return kind + ": " + text.strip()[:160]


def reduce_input(tools, tool, data, options, want, work, seconds):
    """DATA with lines, then tokens, dropped while TOOL still fails with
    the signature WANT, for at most SECONDS. A generated program is kept
    whole: its judge expects all of it, and it is small."""
    if marker_lines(data):
        return data
    deadline = time.time() + seconds

    def same(candidate):
        found, _ = tools.check(tool, candidate, options, work)
        return found is not None and signature(found[0], found[1]) == want

    def shrink(parts, join):
        chunk = max(1, len(parts) // 2)
        while chunk >= 1 and time.time() < deadline:
            i, changed = 0, False
            while i < len(parts) and time.time() < deadline:
                trial = parts[:i] + parts[i + chunk:]
                if trial and same(join(trial)):
                    parts, changed = trial, True
                else:
                    i += chunk
            if not changed:
                chunk //= 2
        return parts

    lines = shrink(data.split(b"\n"), b"\n".join)
    data = b"\n".join(lines)
    spans = [m.span() for m in TOKEN.finditer(data)]
    pieces, last = [], 0
    for s, e in spans:  # each token with the blanks before it
        pieces.append(data[last:e])
        last = e
    tail = data[last:]
    pieces = shrink(pieces, lambda p: b"".join(p) + tail)
    return b"".join(pieces) + tail


# ------------------------------------------------------------ the campaign

STATE = {}


def start_worker(a, seeds):
    STATE["tools"] = Tools(a)
    STATE["seeds"] = seeds
    STATE["pool"] = Pool(seeds)
    STATE["seed"] = a.seed
    STATE["work"] = tempfile.mkdtemp(dir=a.scratch)
    STATE["deadline"] = a.deadline
    STATE["only"] = set(a.mutations.split(",")) if a.mutations else None
    STATE["unjudged"] = set(a.unjudged.split(",")) if a.unjudged else set()


def one_input(job):
    tool, index = job
    if STATE["deadline"] and time.time() > STATE["deadline"]:
        return tool, index, None, None, None, None
    data, rng = make_input(STATE["seeds"], STATE["pool"], STATE["seed"],
                           tool, index, STATE["only"], STATE["unjudged"])
    options = options_for(tool, rng, data)
    found, err = STATE["tools"].check(tool, data, options, STATE["work"])
    ran = tool == "qmcbc" and os.path.exists(os.path.join(STATE["work"],
                                                          "prog"))
    if found is None:
        return tool, index, "ok", ran, None, None
    return tool, index, found, ran, (data, options), err


def reduce_job(job):
    tool, data, options, want, seconds = job
    return reduce_input(STATE["tools"], tool, data, options, want,
                        STATE["work"], seconds)


def save(out, tool, found, data, options, err, tools):
    kind, line, _ = found
    ident = hashlib.sha1(signature(kind, line).encode()).hexdigest()[:12]
    folder = os.path.join(out, tool, kind, ident)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "input.cbl"), "wb") as f:
        f.write(data)
    with open(os.path.join(folder, "input.err"), "w") as f:
        f.write(err)
    with open(os.path.join(folder, "show.sh"), "w") as f:
        f.write("#!/bin/sh\n# %s: %s\n" % (signature(kind, line), line))
        f.write("# Shows the failure on reduced.cbl (or the input given).\n")
        f.write("B=%s\n" % tools.bin)
        f.write("export QMCOB_HOME=%s LLVM_HOME=%s LD_LIBRARY_PATH=%s\n" % (
            os.path.dirname(tools.bin), tools.env["LLVM_HOME"],
            os.path.join(os.path.dirname(tools.bin), "lib")))
        f.write('S=$(realpath "${1:-$(dirname "$0")/reduced.cbl}")\n')
        f.write('W=$(mktemp -d) && cd "$W" && cp "$S" in.cbl\n')
        f.write('F=%s\n' % os.path.abspath(__file__))
        cmds = tools.commands(tool, options, data)
        runs = [c for c in cmds if c.startswith("./prog")]
        steps = [c for c in cmds if c not in runs]
        if runs:
            f.write(" &&\n".join(steps) + ' || { echo "status $?"; exit; }\n')
            for cmd in runs:
                f.write(cmd + '\necho "status $?"\n')
        else:
            f.write(" &&\n".join(steps) + '\necho "status $?"\n')
    os.chmod(os.path.join(folder, "show.sh"), 0o755)
    return folder


def main():
    ap = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True, help="the build's bin folder")
    ap.add_argument("--hostctl", help="the host program (default "
                    "BIN/hostctl_call)")
    ap.add_argument("--tools", default="qmcbc,xmlqmminer,qmcbpp,qmesql,"
                    "hostctl")
    ap.add_argument("--inputs", type=int, default=0,
                    help="inputs per tool (0: until --seconds)")
    ap.add_argument("--seconds", type=int, default=0,
                    help="how long to run in all (0: no limit)")
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--timeout", type=int, default=20,
                    help="limit of one tool run, seconds")
    ap.add_argument("--run-timeout", type=int, default=5,
                    help="limit of one compiled program's run, seconds")
    ap.add_argument("--memory-mb", type=int, default=4096)
    ap.add_argument("--llvm-home", default="/usr/lib/llvm-14")
    ap.add_argument("--out", default="fuzz-out")
    ap.add_argument("--corpus", action="append")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--mutations", help="the mutations to choose from, "
                    "comma-separated (default all): " + ", ".join(
                        m.__name__ for m in GRAMMAR + BYTES) +
                    ", file_program, special_path, " +
                    ", ".join(k.name for k in KINDS))
    ap.add_argument("--unjudged", help="kinds of inputs left out, "
                    "comma-separated: source-devices (a device or FIFO as "
                    "the source or an option file) and the generated "
                    "programs' kinds (" + ", ".join(k.name for k in KINDS) +
                    ")")
    ap.add_argument("--reduce", type=int, default=120,
                    help="seconds to reduce each failure (0: none)")
    ap.add_argument("--stage", metavar="SOURCE", help="write in the current "
                    "folder the standard inputs (run1.in, ...) and the home "
                    "a generated program SOURCE is run with, and stop")
    ap.add_argument("--stage-options", default="",
                    help="the options SOURCE is compiled with (--stage)")
    a = ap.parse_args()
    if a.stage:
        with open(a.stage, "rb") as f:
            gen = marked(f.read())
        if not gen:
            sys.exit("fuzz: %s is no generated program" % a.stage)
        stage(gen, a.stage_options.split(), os.getcwd(), a.bin)
        return 0
    if not a.inputs and not a.seconds:
        sys.exit("fuzz: give --inputs, --seconds or both")
    folders = a.corpus or [os.path.join(ROOT, "tests"),
                           os.path.join(os.path.dirname(ROOT), "shared",
                                        "nist")]
    seeds = load_corpus([f for f in folders if os.path.isdir(f)])
    if not seeds:
        sys.exit("fuzz: no seed sources found")
    tools = Tools(a)
    names = [t for t in a.tools.split(",") if t]
    for t in names:
        if t not in ("qmcbc", "xmlqmminer", "qmcbpp", "qmesql", "hostctl"):
            sys.exit("fuzz: unknown tool " + t)
        if not os.access(tools.path(t), os.X_OK):
            sys.exit("fuzz: %s is not built (%s)" % (t, tools.path(t)))
    for t in names:  # the findings of an earlier run of these tools
        shutil.rmtree(os.path.join(a.out, t), ignore_errors=True)
    os.makedirs(a.out, exist_ok=True)
    a.deadline = time.time() + a.seconds if a.seconds else 0
    a.scratch = tempfile.mkdtemp(prefix="qmfuzz")
    limit = a.inputs or 1 << 40
    counts = {t: {"inputs": 0, "ran": 0} for t in names}
    kept = {}  # (tool, signature) -> [tool, found, data, options, err, index]
    began = shown = time.time()
    batch = 32 * a.workers
    with multiprocessing.Pool(a.workers, start_worker, (a, seeds)) as pool:
        first = 0
        while first < limit and not (a.deadline and
                                     time.time() > a.deadline):
            jobs = [(t, i) for i in range(first, min(limit, first + batch))
                    for t in names]
            first += batch
            if time.time() - shown > 60:  # a line a minute on a long run
                shown = time.time()
                print("%.0f s: %s" % (shown - began, ", ".join(
                    "%s %d" % (t, counts[t]["inputs"]) for t in names)),
                    flush=True)
            for tool, index, found, ran, case, err in \
                    pool.imap_unordered(one_input, jobs):
                if found is None:  # past the deadline
                    continue
                counts[tool]["inputs"] += 1
                counts[tool]["ran"] += bool(ran)
                if found == "ok":
                    continue
                counts[tool][found[0]] = counts[tool].get(found[0], 0) + 1
                sig = (tool, signature(found[0], found[1]))
                if sig in kept:
                    others = kept[sig][6]
                    if len(others) < 4:  # more inputs of the same failure
                        others.append(case[0])
                else:
                    kept[sig] = [tool, found, case[0], case[1], err, index,
                                 []]
                    print("%s input %d: %s: %s" % (tool, index, found[0],
                                                    found[1]), flush=True)
    elapsed = time.time() - began
    if kept and a.reduce:
        jobs = [(v[0], v[2], v[3], s[1], a.reduce) for s, v in kept.items()]
        with multiprocessing.Pool(a.workers, start_worker,
                                  (a, seeds)) as pool:
            reduced = pool.map(reduce_job, jobs, chunksize=1)
    else:
        reduced = [v[2] for v in kept.values()]
    shutil.rmtree(a.scratch, ignore_errors=True)
    lines = []
    for (sig, v), small in zip(kept.items(), reduced):
        folder = save(a.out, v[0], v[1], v[2], v[3], v[4], tools)
        with open(os.path.join(folder, "reduced.cbl"), "wb") as f:
            f.write(small)
        for n, other in enumerate(v[6], 2):
            with open(os.path.join(folder, "input%d.cbl" % n), "wb") as f:
                f.write(other)
        lines.append("  %s (input %d, %d lines reduced to %d): %s" % (
            sig[1], v[5], v[2].count(b"\n"), small.count(b"\n"), folder))
    summary = ["seed %d, %d seed programs, %d workers, %.0f s" % (
        a.seed, len(seeds), a.workers, elapsed)]
    for t in names:
        c = counts[t]
        kinds = sorted(k for k in c if k not in ("inputs", "ran"))
        summary.append("%-10s inputs %d%s, findings %d%s" % (
            t, c["inputs"], ", programs run %d" % c["ran"]
            if t == "qmcbc" else "", sum(c[k] for k in kinds),
            "".join(", %s %d" % (k, c[k]) for k in kinds)))
    if lines:
        summary.append("distinct failures (%d):" % len(lines))
        summary += lines
    text = "\n".join(summary) + "\n"
    sys.stdout.write(text)
    with open(os.path.join(a.out, "summary.txt"), "w") as f:
        f.write(text)
    return 1 if kept else 0


if __name__ == "__main__":
    sys.exit(main())
