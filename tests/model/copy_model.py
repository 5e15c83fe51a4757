#!/usr/bin/env python3
"""Random COPY ... REPLACING and REPLACE statements judged by a model of the
text-manipulation rules.

Each program DISPLAYs items whose VALUE is their own name and literals,
among them members copied with and without REPLACING, under REPLACE
statements that follow each other (some with REPLACE OFF, some inside a
line). Words are written in any case; words and literals are continued over
lines, operands run over line ends, comment lines and blank lines stand
between lines and inside the pseudo-text of the statements (a comment line
there may hold ==), and between any two operands of the statements and
before their period. A member may hold a plain COPY of another member. The
model works on text words:

- COPY statements are processed first: the member's text words, with the
  text words of a member it copies in place of that COPY statement, and
  the statement's REPLACING pairs applied to them alone, before and after
  such a nested COPY alike.
- Then REPLACE: each REPLACE statement's pairs apply from the statement to
  the next REPLACE statement (REPLACE OFF: none), to the text that COPY
  left, never to a COPY or REPLACE statement. A member may hold REPLACE
  statements too, at the end of a line, inside one or as its last line:
  they stand in the text where the member is copied, so that one at the
  member's end is in force from the text right after the COPY statement.
  (A member that holds one is copied without REPLACING, whose pairs would
  change the REPLACE statement's own operands.)
- A replacing pass runs left to right: at each text word the pairs are
  tried in the order written, the first whose target's text words follow
  there takes them and the scan goes on after them (a substitute is never
  matched again); otherwise the scan moves on by one word.
- Text words compare whatever their letters' case, literals as written;
  line ends, continuations, comment lines and blank lines are no text words.

A DISPLAY prints its tag, then the value of each item and each literal.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

NAMES = ["ALPHA", "BRAVO", "DELTA", "GOLF", "HOTEL", "JULIET", "KILO",
         "MIKE", "OSCAR", "XJULIET"]
LITERALS = ["L1", "l1", "alpha", "Lx9"]


def word(rng):
    """A text word an operand may be: an item, in any case, or a literal."""
    if rng.random() < 0.25:
        return ("lit", rng.choice(LITERALS))
    name = rng.choice(NAMES)
    case = rng.random()
    if case < 0.2:
        name = name.lower()
    elif case < 0.3:
        name = name.capitalize()
    return ("word", name)


def keyword(rng, word):
    """A reserved word as written: in any case."""
    return rng.choice([word, word, word.lower(), word.capitalize()])


def text_of(tok):
    return '"%s"' % tok[1] if tok[0] == "lit" else tok[1]


def same(a, b):
    if a[0] != b[0]:
        return False
    return a[1] == b[1] if a[0] == "lit" else a[1].upper() == b[1].upper()


def apply(pairs, toks):
    if not pairs:
        return list(toks)
    out, i = [], 0
    while i < len(toks):
        for target, substitute in pairs:
            n = len(target)
            if i + n <= len(toks) and all(
                    same(toks[i + k], target[k]) for k in range(n)):
                out += substitute
                i += n
                break
        else:
            out.append(toks[i])
            i += 1
    return out


def shown(toks):
    return "".join(t[1] if t[0] == "lit" else t[1].upper()
                   for t in toks if t[0] != "tag")


class Writer:
    """Fixed-form lines: chunks go into area B, none past column 72."""

    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.cur = " " * 11

    def newline(self, comments=False, pseudo=False):
        self.lines.append(self.cur)
        self.cur = " " * 11
        if comments:
            for _ in range(self.rng.choice([0, 1, 1, 2])):
                if self.rng.random() < 0.3:
                    self.lines.append("")
                else:
                    note = "a note == in pseudo-text" if pseudo else "a note"
                    self.lines.append("      * " + note)

    def put(self, chunk, glue=False):
        sep = "" if glue or not self.cur.strip() else " "
        if len(self.cur) + len(sep) + len(chunk) > 72:
            self.newline()
            sep = ""
        self.cur += sep + chunk

    def continued(self, tok):
        """The word or literal split over a line and its continuation."""
        text = tok[1]
        k = self.rng.randint(1, len(text) - 1)
        if tok[0] == "lit":
            first, rest = '"' + text[:k], '"' + text[k:] + '"'
        else:
            first, rest = text[:k], text[k:]
        if len(self.cur) + 1 + len(first) > 72:
            self.newline()
        self.cur = self.cur.ljust(72 - len(first)) + first
        self.lines.append(self.cur)
        self.cur = "      -    " + rest

    def operand(self, tok, breaks=True):
        r = self.rng.random()
        if breaks and r < 0.15:
            self.newline(comments=True)
        if breaks and len(tok[1]) > 1 and self.rng.random() < 0.15:
            self.continued(tok)
        else:
            self.put(text_of(tok))

    def done(self):
        if self.cur.strip():
            self.lines.append(self.cur)
        return self.lines


def display(w, tag, toks, breaks=True):
    words = [w.rng.choice(["DISPLAY", "display", "Display"]), '"%s "' % tag]
    if not breaks:
        # The whole statement on the line, or on a line of its own.
        words += [text_of(t) for t in toks]
        if len(w.cur) + len(" ".join(words)) + 1 > 72:
            w.newline()
        for chunk in words:
            w.put(chunk)
        return
    for chunk in words:
        w.put(chunk)
    for t in toks:
        w.operand(t)


def pseudo(w, toks, may_break=True):
    """A pseudo-text, over several lines with comment lines at times."""
    spaced = w.rng.random() < 0.3
    w.put("==" + ("" if toks and not spaced else ""))
    first = True
    for t in toks:
        if may_break and w.rng.random() < 0.2:
            w.newline(comments=True, pseudo=True)
            w.put(text_of(t))
        else:
            w.put(text_of(t), glue=first and not spaced)
        first = False
    if may_break and w.rng.random() < 0.1:
        w.newline(comments=True, pseudo=True)
        w.put("==")
    else:
        w.put("==", glue=not spaced)


def pairs_of(rng, word_form):
    """REPLACING or REPLACE pairs: (target words, substitute words, form)."""
    pairs = []
    for _ in range(rng.choice([1, 1, 2, 3])):
        if word_form and rng.random() < 0.4:
            pairs.append(([word(rng)], [word(rng)], "word"))
            continue
        target = [word(rng) for _ in range(rng.choice([1, 1, 2]))]
        substitute = [word(rng) for _ in range(rng.choice([0, 1, 1, 2]))]
        pairs.append((target, substitute, "pseudo"))
    return pairs


def separator(w):
    """At times a line end, with comment or blank lines after it, where a
    separator stands between two operands of a COPY or REPLACE statement."""
    if w.rng.random() < 0.15:
        w.newline(comments=True)


def write_pairs(w, pairs):
    for target, substitute, form in pairs:
        separator(w)
        if form == "word":
            w.put(text_of(target[0]))
            separator(w)
            w.put(keyword(w.rng, "BY"))
            separator(w)
            w.put(text_of(substitute[0]))
            continue
        pseudo(w, target)
        separator(w)
        w.put(keyword(w.rng, "BY"))
        separator(w)
        pseudo(w, substitute)
    separator(w)


def write_replace(w, rng):
    """A REPLACE statement, with pairs or OFF; its pairs."""
    w.put(keyword(rng, "REPLACE"))
    if rng.random() < 0.2:
        separator(w)
        w.put(keyword(rng, "OFF"))
        separator(w)
        pairs = []
    else:
        pairs = pairs_of(rng, False)
        write_pairs(w, pairs)
    w.put(".", glue=True)
    return [(t, s) for t, s, _ in pairs]


def make_program(rng, index, count):
    members = {}
    # What a member copies in order: ("display", toks) and ("replace",
    # pairs); and whether it holds a REPLACE statement, itself or nested.
    member_events = {}
    replaces = {}
    for m in range(rng.randint(1, 3)):
        name = "C%05d%s" % (index, "ABC"[m])
        w = Writer(rng)
        events = []
        holds = False
        count_here = rng.randint(1, 3)
        # A member after the first may copy the first one between its
        # statements (before the first, after the last, or among them).
        nested_at = (rng.randint(0, count_here) if m and rng.random() < 0.5
                     else None)
        for s in range(count_here + 1):
            if s == nested_at:
                inner = "C%05dA" % index
                w.put(keyword(rng, "COPY"))
                w.put(inner)
                w.put(".", glue=True)
                w.newline(comments=True)
                events += member_events[inner]
                holds = holds or replaces[inner]
            # A REPLACE statement before the statement, or as the last line
            # of the member; a DISPLAY may follow it inside its line.
            inside = False
            if rng.random() < 0.3:
                first_line = len(w.lines)
                events.append(("replace", write_replace(w, rng)))
                holds = True
                inside = (s < count_here and len(w.lines) == first_line and
                          rng.random() < 0.4)
                if not inside:
                    w.newline(comments=True)
            if s == count_here:
                break
            tag = "C%s%d" % ("ABC"[m], s)
            ops = [word(rng) for _ in range(rng.randint(1, 4))]
            display(w, tag, ops, breaks=not inside)
            w.newline(comments=True)
            events.append(("display", [("tag", tag)] + ops))
        members[name] = "\n".join(w.done()) + "\n"
        member_events[name] = events
        replaces[name] = holds

    w = Writer(rng)
    stream = []  # ("display", toks) or ("replace", pairs)
    inside = False  # the last statement ended inside its line
    for i in range(count):
        r = rng.random()
        if inside and r < 0.45:
            w.newline()
        first_line = len(w.lines)
        if r < 0.25:
            name = rng.choice(sorted(members))
            w.put(keyword(rng, "COPY"))
            w.put(name)
            pairs = (pairs_of(rng, True)
                     if not replaces[name] and rng.random() < 0.7 else [])
            if pairs:
                w.put(keyword(rng, "REPLACING"))
                write_pairs(w, pairs)
            w.put(".", glue=True)
            rules = [(t, s) for t, s, _ in pairs]
            for kind, item in member_events[name]:
                stream.append((kind, apply(rules, item)
                               if kind == "display" else item))
        elif r < 0.45:
            stream.append(("replace", write_replace(w, rng)))
        else:
            tag = "T%03d" % i
            ops = [word(rng) for _ in range(rng.randint(1, 5))]
            display(w, tag, ops, breaks=not inside)
            stream.append(("display", [("tag", tag)] + ops))
        # A COPY or REPLACE statement may end inside a line, a DISPLAY on
        # one line following it. (qmcbpp writes the words after such a
        # statement out of order when they go on over further lines, or
        # when the statement does.)
        inside = (r < 0.45 and len(w.lines) == first_line and
                  rng.random() < 0.3)
        if not inside:
            w.newline(comments=True)

    expected, rules = [], []
    for kind, item in stream:
        if kind == "replace":
            rules = item
            continue
        toks = apply(rules, item)
        expected.append((toks[0][1], shown(toks)))

    data = ["       01  %-8s PIC X(%d) VALUE \"%s\"." % (n, len(n), n)
            for n in NAMES]
    src = ["       IDENTIFICATION DIVISION.",
           "       PROGRAM-ID. M%05d." % index,
           "       DATA DIVISION.",
           "       WORKING-STORAGE SECTION."] + data + [
           "       PROCEDURE DIVISION."] + w.done() + [
           "           REPLACE OFF.",
           "           STOP RUN."]
    return "\n".join(src) + "\n", expected, members


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("copy", make_program, default_count=600,
                       per_program=30, expand=True), sys.argv[1:]))
