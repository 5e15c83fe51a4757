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
status phrases. Further generated programs: a table reached by a
subscript of each usage and size, past 32 bits too (judged by the element
shown, or the index message and status 255 when the value is out of
range); and XML PARSE of a document mutated from a well-formed one (ON
EXCEPTION with a code other than 0 exactly when Python's expat finds it
not well-formed). Further mutations: any byte 0-255 in columns 1 to 7 (a
character of column 7 that is no indicator must be refused with the
indicator message), REPLACE and COPY REPLACING whose pseudo-text grows
the text, and devices, FIFOs and folders where a path is taken (the
source, a copybook member, an option file of qmcob --DIR: refused with a
message in time). --mutations limits the choice to the named mutations;
--unjudged leaves kinds of inputs out of the run (wide-subscripts,
source-devices).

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
with a status of another kind (NOT AT END after 47, say).

Findings go to OUT/<tool>/<kind>/<id>/: input.cbl and input.err as found
(and input2.cbl to input5.cbl, later inputs with the same failure),
reduced.cbl (lines and then tokens dropped while the same failure remains)
and show.sh, the commands that show it. The figures are printed at the end
and written to OUT/summary.txt; the exit status is 1 when there is a
finding.
"""
import argparse
import hashlib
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
import deep_source  # noqa: E402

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


# ------------------------------------ subscripts of every usage and size

SUBSCRIPT_USAGES = [b"", b" COMP", b" COMP-3", b" COMP-5", b" BINARY",
                    b" PACKED-DECIMAL"]
SUBSCRIPT_MARK = b"      *FZ-SUBSCRIPT "


def subscript_program(rng, unjudged=()):
    """A table of N elements reached through a subscript item of some
    usage and size holding V: the marker line tells the judge V and N;
    each reference shows 'FZ-SUB [element]'."""
    n = rng.choice([1, 3, 10, 200])
    digits = rng.choice([1, 2, 4, 5, 9, 10, 11, 18])
    signed = rng.randrange(2)
    top = 10 ** digits - 1
    v = rng.choice([1, n, rng.randint(1, n), 0, n + 1, -1, 2 ** 31,
                    2 ** 32 + 1, -(2 ** 32 - 1), 2 ** 63 - 1, top])
    if not signed:
        v = abs(v)
    v = max(-top, min(top, v))
    if "wide-subscripts" in unjudged and abs(v) >= 2 ** 31:
        v = n + 1
    usage = rng.choice(SUBSCRIPT_USAGES)
    pic = b"S9(%d)" % digits if signed else b"9(%d)" % digits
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
    lines = [SUBSCRIPT_MARK + b"%d %d %d" % (v, n, how),
             b"       IDENTIFICATION DIVISION.", b"       PROGRAM-ID. FZSUB.",
             b"       DATA DIVISION.", b"       WORKING-STORAGE SECTION.",
             b"       01 S PIC " + pic + usage + b".",
             b"       01 W PIC X(3).",
             b"       01 K PIC 9(3).",
             b"       01 FZ-REC.",
             b"          05 FZ-PRE PIC X(8) VALUE 'PREPREPR'.",
             b"          05 T PIC X(3) OCCURS %d." % n,
             b"          05 FZ-POST PIC X(8) VALUE 'POSTPOST'.",
             b"       PROCEDURE DIVISION.",
             IND + b"PERFORM VARYING K FROM 1 BY 1 UNTIL K > %d" % n,
             IND + b"  MOVE K TO W",
             IND + b"  MOVE W TO T(K)",
             IND + b"END-PERFORM",
             IND + b"MOVE %d TO S" % v]
    lines += [IND + u for u in use] + [IND + b"STOP RUN."]
    return b"\n".join(lines) + b"\n"


def element(i, how):
    """What the program shows for element I (its number in 3 digits, as
    the MOVE of K left it) after use HOW."""
    text = b"%03d" % i
    return {0: text, 1: text, 2: b"ZZZ", 3: text[1:2] + b"  "}[how]


def subscript_judgement(data, options, rc, out, err):
    """The kind and line of a wrong run of a subscript program, or None."""
    first = data.split(b"\n", 1)[0]
    if not first.startswith(SUBSCRIPT_MARK):
        return None
    v, n, how = (int(x) for x in first[len(SUBSCRIPT_MARK):].split())
    if 1 <= v <= n:
        want = "FZ-SUB [%s]" % element(v, how).decode()
        if rc != 0 or want not in out:
            return ("run-subscript-wrong", "S=%d of %d: status %s, %s" % (
                v, n, rc, out.strip().splitlines()[-1:] or "no output"))
        return None
    checked = "--index-check" in options
    if checked or abs(v) >= 2 ** 31:
        if rc != 255 or "index" not in err:
            return ("run-subscript-unchecked",
                    "S=%d of %d%s: status %s" % (
                        v, n, " checked" if checked else "", rc))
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


def xml_program(rng):
    """XML PARSE of a document read from standard input: the marker line
    holds it (in hexadecimal)."""
    return XML_MARK + xml_document(rng).hex().encode() + b"\n" + XML_PROGRAM


def xml_document_of(data):
    first = data.split(b"\n", 1)[0]
    if not first.startswith(XML_MARK):
        return None
    try:
        return bytes.fromhex(first[len(XML_MARK):].decode())
    except ValueError:
        return None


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
    inputs left out."""
    rng = random.Random("%d:%s:%d" % (seed, tool, index))
    grammar_set = [m for m in GRAMMAR if not only or m.__name__ in only]
    bytes_set = [m for m in BYTES if not only or m.__name__ in only]
    programs = [(file_program, 0.05), (special_path, 0.03)]
    if tool == "qmcbc":
        programs += [(subscript_program, 0.04), (xml_program, 0.05)]
    programs = [(m, share) for m, share in programs
                if not only or m.__name__ in only]
    draw = rng.random()
    make = None
    if programs and not (grammar_set or bytes_set):
        make = rng.choice(programs)[0]
    for m, share in programs:
        if make is None and draw < share:
            make = m
        draw -= share
    if make is special_path:
        return special_path(rng, unjudged), rng
    if make is subscript_program:
        return subscript_program(rng, unjudged), rng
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

    def commands(self, tool, options):
        """The commands that check TOOL on in.cbl, for show.sh."""
        if tool == "qmcbc":
            cmds = ["qmcbc -x " + " ".join(options) + " -i in.cbl -o in.bc"]
            return cmds + ["qmcob -x in.bc -o prog",
                           "(sed -n '1s/^ *.FZ-XMLDOC //p' in.cbl | xxd -r -p;"
                           " echo) | ./prog"]
        if tool == "xmlqmminer":
            return ["xmlqmminer -i in.cbl -o out.xml " + " ".join(options)]
        if tool == "qmcbpp":
            return ["qmcbpp -i in.cbl -o out.cobi"]
        if tool == "qmesql":
            return ["qmesql -i in.cbl -o out.cbl"]
        return ["DD_SYSPGM=in.cbl DD_SYSADATA=out.adata hostctl_call"]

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
        if tool == "qmcbc":
            return self.check_compiler(data, options, work)
        cmd = {"xmlqmminer": ["-i", "in.cbl", "-o", "out.xml"],
               "qmcbpp": ["-i", "in.cbl", "-o", "out.cobi"],
               "qmesql": ["-i", "in.cbl", "-o", "out.cbl"],
               "hostctl": []}[tool]
        env = self.host_env if tool == "hostctl" else self.env
        rc, err = run([self.path(tool)] + cmd + options, work,
                      self.limit(data), self.memory, env)
        found = failure(rc, err) or accepted(rc, err, data, options)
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

    def check_compiler(self, data, options, work):
        rc, err = run([self.path("qmcbc"), "-x"] + options +
                      ["-i", "in.cbl", "-o", "in.bc"], work,
                      self.limit(data), self.memory, self.env)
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
                       self.memory, self.env)
        found = failure(rc, lerr, "link-")
        if found:
            return found + ("link",), lerr
        if rc != 0:
            return ("link-failure", lerr.strip().splitlines()[-1:][0]
                    if lerr.strip() else "no message", "link"), lerr
        out = os.path.join(work, "prog.out")
        doc = xml_document_of(data)
        given = None
        if doc is not None:
            given = os.path.join(work, "prog.in")
            with open(given, "wb") as f:
                f.write(doc + b"\n")
        rc, rerr = run(["./prog"], work, self.run_timeout, self.memory,
                       self.env, out, given)
        if rc is None:
            return None, rerr  # a loop that does not end is no finding
        found = failure(rc, rerr, "run-", direct=True)
        if not found:
            with open(out, "rb") as f:
                shown = f.read(1 << 20).decode("latin-1")
            line = wrong_branch(shown)
            if line:
                found = ("run-wrong-branch", line)
            elif doc is not None:
                found = xml_judgement(doc, rc, shown)
            else:
                found = subscript_judgement(data, options, rc, shown, rerr)
        return (found + ("run",), rerr) if found else (None, rerr)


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


def options_for(tool, rng):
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
    the signature WANT, for at most SECONDS."""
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
    options = options_for(tool, rng)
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
        cmds = []
        for cmd in tools.commands(tool, options):
            if cmd.startswith("DD_"):
                cmd = cmd.replace("hostctl_call", tools.hostctl)
            elif not cmd.startswith("./"):
                cmd = "$B/" + cmd
            cmds.append(cmd)
        f.write(" &&\n".join(cmds) + '\necho "status $?"\n')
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
                    ", file_program, special_path, subscript_program, "
                    "xml_program")
    ap.add_argument("--unjudged", help="kinds of inputs left out, "
                    "comma-separated: wide-subscripts (values past 32 "
                    "bits), source-devices (a device or FIFO as the source "
                    "or an option file)")
    ap.add_argument("--reduce", type=int, default=120,
                    help="seconds to reduce each failure (0: none)")
    a = ap.parse_args()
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
