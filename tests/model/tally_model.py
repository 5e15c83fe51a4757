#!/usr/bin/env python3
"""Random INSPECT statements judged by a model of IBM's rules.

Each statement inspects an item of its own: TALLYING, REPLACING, TALLYING
with REPLACING, or CONVERTING, with ALL, LEADING, FIRST and CHARACTERS
phrases, several in one statement, each with or without BEFORE / AFTER
INITIAL. The model:

- The region of a phrase is fixed on the item as it was when the
  statement began: it starts right after the first occurrence of the
  AFTER delimiter (no region when there is none) and ends right before the
  first occurrence of the BEFORE delimiter (the end of the item when there
  is none). A comparand counts only when it lies wholly inside the region.
- One scan from left to right: at each position the phrases are tried in
  the order written, and the first that matches takes the position and
  moves the scan past its comparand; when none matches the scan moves on
  by one character.
- CHARACTERS matches any one character; ALL any occurrence; FIRST only
  the first occurrence it meets; LEADING only at the start of its region
  and right after its own previous match.
- TALLYING adds one to its counter per match; TALLYING ... REPLACING
  counts on the item as it was, then replaces; CONVERTING replaces each
  character of the region found in its FROM string by the character in the
  same place of TO.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import lit, rand_text, statement_programs  # noqa: E402

ALPHABET = "AAABBB**C "
DIGITS = "0011122233"
CONVERT_MORE = "DEFGHIJKLMNOPQRSTUVWXYZ0123456789"
FIGURATIVE = {"SPACE": " ", "ZERO": "0", "QUOTE": '"'}




def region(subject, before, after):
    """[start, end) of a phrase on the unchanged subject, or None."""
    start, end = 0, len(subject)
    if after is not None:
        at = subject.find(after)
        if at < 0:
            return None
        start = at + len(after)
    if before is not None:
        at = subject.find(before)
        if at >= 0:
            end = at
    return (start, end)


def region_read_on(subject, before, after):
    """The region when BEFORE is looked for only after the AFTER
    delimiter: a reading of the rules the generator stays clear of."""
    start, end = 0, len(subject)
    if after is not None:
        at = subject.find(after)
        if at < 0:
            return None
        start = at + len(after)
    if before is not None:
        at = subject.find(before, start)
        if at >= 0:
            end = at
    return (start, max(end, start))


def scan(subject, phrases, on_match):
    """The left-to-right scan over `subject`. Each phrase is a dict with
    kind (CHARACTERS, ALL, LEADING, FIRST), text (the comparand) and reg
    (its region). on_match(phrase, position) is called per match."""
    for ph in phrases:
        ph["lead_at"] = ph["reg"][0] if ph["reg"] else None
        ph["done"] = False
    p = 0
    while p < len(subject):
        for ph in phrases:
            reg = ph["reg"]
            if reg is None or p < reg[0]:
                continue
            size = 1 if ph["kind"] == "CHARACTERS" else len(ph["text"])
            if p + size > reg[1]:
                continue
            if ph["kind"] != "CHARACTERS" and \
                    subject[p:p + size] != ph["text"]:
                continue
            if ph["kind"] == "LEADING" and ph["lead_at"] != p:
                continue
            if ph["kind"] == "FIRST" and ph["done"]:
                continue
            on_match(ph, p)
            ph["done"] = True
            p += size
            ph["lead_at"] = p
            break
        else:
            p += 1


class Statement:
    """One generated statement: its data items, its text and the line it
    must print."""

    def __init__(self, rng, tag):
        self.rng = rng
        self.tag = tag
        self.items = []  # (level-1 data lines)
        # Now and then a long subject with long comparands.
        self.long = rng.random() < 0.1
        n = rng.randint(20, 40) if self.long else rng.randint(1, 12)
        # Now and then an unsigned numeric DISPLAY subject, inspected and
        # changed with digits only.
        self.numeric = rng.random() < 0.1
        if self.numeric:
            n = min(n, 18)
        self.alphabet = DIGITS if self.numeric else ALPHABET
        self.replacements = "789" if self.numeric else "xyz#"
        self.subject = rand_text(rng, n, self.alphabet)
        self.name = "S" + tag
        # Now and then the subject is a reference-modified part of an item:
        # the characters around it must not be touched.
        self.around = ("", "")
        self.shown = self.name
        if rng.random() < 0.15:
            self.around = (rand_text(rng, rng.randint(1, 3), self.alphabet),
                           rand_text(rng, rng.randint(0, 3), self.alphabet))
            whole = self.around[0] + self.subject + self.around[1]
            self.shown = "W" + tag
            self.items.append("01 %s PIC X(%d) VALUE %s." % (
                self.shown, len(whole), lit(whole)))
            self.name = "%s(%d:%d)" % (self.shown, len(self.around[0]) + 1, n)
        elif self.numeric:
            self.items.append("01 %s PIC 9(%d) VALUE %s." % (
                self.name, n, self.subject))
        else:
            self.items.append("01 %s PIC X(%d) VALUE %s." % (
                self.name, n, lit(self.subject)))
        self.counters = []
        self.idents = 0

    def operand(self, text):
        """A literal, or now and then an item holding the text or a
        figurative constant standing for it."""
        if text == " " and self.rng.random() < 0.3:
            return self.rng.choice(["SPACE", "SPACES"])
        if self.rng.random() < 0.2:
            self.idents += 1
            name = "O%s%d" % (self.tag, self.idents)
            self.items.append("01 %s PIC X(%d) VALUE %s." % (
                name, len(text), lit(text)))
            return name
        return lit(text)

    def comparand(self):
        r = self.rng.random()
        size = 1 if r < 0.6 else (2 if r < 0.9 else 3)
        if self.long and self.rng.random() < 0.5:
            size = self.rng.randint(4, 20)
        # Most comparands come from the subject so that they match.
        if self.subject and len(self.subject) >= size and \
                self.rng.random() < 0.7:
            at = self.rng.randint(0, len(self.subject) - size)
            return self.subject[at:at + size]
        return rand_text(self.rng, size, self.alphabet)

    def limits(self):
        """Optional BEFORE / AFTER INITIAL: (their words, the region)."""
        rng = self.rng
        before = after = None
        r = rng.random()
        if r < 0.25:
            before = self.comparand()
        elif r < 0.5:
            after = self.comparand()
        elif r < 0.6:
            before, after = self.comparand(), self.comparand()
            if region(self.subject, before, after) != region_read_on(
                    self.subject, before, after):
                # Both readings of BEFORE with AFTER must agree.
                before = None
        words = []
        if before is not None:
            words.append("BEFORE INITIAL " + self.operand(before))
        if after is not None:
            words.append("AFTER " + self.operand(after))
        if rng.random() < 0.5:
            words.reverse()
        return words, region(self.subject, before, after)

    def tallying(self):
        rng = self.rng
        phrases, words = [], ["TALLYING"]
        for c in range(rng.randint(1, 2)):
            name = "C%s%d" % (self.tag, c)
            start = rng.randint(0, 30)
            self.items.append("01 %s PIC 9(4)%s VALUE %d." % (
                name, rng.choice(["", "", " COMP", " COMP-3"]),
                start))
            self.counters.append([name, start])
            words.append(name + " FOR")
            for k in range(rng.randint(1, 3)):
                if k and phrases[-1]["kind"] == "CHARACTERS":
                    words.append(name + " FOR")
                kind = rng.choice(["CHARACTERS", "ALL", "ALL", "LEADING",
                                   "LEADING"])
                ph = {"kind": kind, "counter": len(self.counters) - 1,
                      "text": None}
                if kind == "CHARACTERS":
                    words.append("CHARACTERS")
                else:
                    ph["text"] = self.comparand()
                    # ALL "A" "B": one ALL or LEADING for several strings.
                    same = k and phrases[-1]["kind"] == kind and \
                        rng.random() < 0.5
                    words.append(("" if same else kind + " ") +
                                 self.operand(ph["text"]))
                text, ph["reg"] = self.limits()
                words += text
                phrases.append(ph)
        return phrases, words

    def replacing(self):
        rng = self.rng
        phrases, words = [], ["REPLACING"]
        for _ in range(rng.randint(1, 3)):
            kind = rng.choice(["CHARACTERS", "ALL", "ALL", "LEADING",
                               "LEADING", "FIRST", "FIRST"])
            ph = {"kind": kind, "text": None}
            size = 1
            if kind != "CHARACTERS":
                ph["text"] = self.comparand()
                size = len(ph["text"])
            if rng.random() < 0.15:
                fig = "ZERO" if self.numeric else \
                    rng.choice(sorted(FIGURATIVE))
                ph["by"] = FIGURATIVE[fig] * size
                by = fig
            else:
                ph["by"] = rand_text(rng, size, self.replacements)
                by = self.operand(ph["by"])
            if kind == "CHARACTERS":
                words.append("CHARACTERS BY " + by)
            else:
                same = phrases and phrases[-1]["kind"] == kind and \
                    rng.random() < 0.5
                words.append("%s%s BY %s" % (
                    "" if same else kind + " ", self.operand(ph["text"]), by))
            text, ph["reg"] = self.limits()
            words += text
            phrases.append(ph)
        return phrases, words

    def converting(self):
        rng = self.rng
        letters = list(dict.fromkeys(self.alphabet))
        size = rng.randint(1, 4)
        if rng.random() < 0.2:
            # Many characters, most of them not in the subject.
            letters = list(dict.fromkeys(self.alphabet + CONVERT_MORE))
            size = rng.randint(5, len(letters))
        rng.shuffle(letters)
        src = "".join(letters[:size])
        dst = rand_text(rng, len(src), self.replacements + "0")
        words = ["CONVERTING", self.operand(src), "TO", self.operand(dst)]
        text, reg = self.limits()
        words += text
        out = list(self.subject)
        if reg:
            for p in range(reg[0], reg[1]):
                at = src.find(out[p])
                if at >= 0:
                    out[p] = dst[at]
        return "".join(out), words

    def build(self):
        rng = self.rng
        form = rng.choice(["T", "T", "R", "R", "TR", "C"])
        words = ["INSPECT", self.name]
        result = self.subject
        if "T" in form:
            phrases, w = self.tallying()
            words += w

            def count(ph, p):
                self.counters[ph["counter"]][1] += 1
            scan(self.subject, phrases, count)
        if "R" in form:
            phrases, w = self.replacing()
            words += w
            out = list(self.subject)

            def replace(ph, p):
                size = len(ph["by"])
                out[p:p + size] = list(ph["by"])
            scan(self.subject, phrases, replace)
            result = "".join(out)
        if form == "C":
            result, w = self.converting()
            words += w
        show = ['"%s "' % self.tag, '"["', self.shown, '"]"']
        for name, _ in self.counters:
            show += ['" "', name]
        result = self.around[0] + result + self.around[1]
        expected = "[%s]" % result + "".join(
            " %04d" % (v % 10000) for _, v in self.counters)
        return words, show, expected



def make_statement(rng, tag):
    st = Statement(rng, tag)
    words, show, text = st.build()
    return st.items, words, show, text


make_program = statement_programs(make_statement)


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("tally", make_program, default_count=5000),
        sys.argv[1:]))
