#!/usr/bin/env python3
"""Random UNSTRING statements judged by a model of IBM's rules.

Each statement splits a sending item of its own, DELIMITED BY one or more
delimiters (ALL or not, literals or items, joined by OR) or by none, INTO
alphanumeric, right-justified and numeric DISPLAY receivers, some with
DELIMITER IN and COUNT IN, optionally WITH POINTER, TALLYING IN and ON OVERFLOW / NOT ON
OVERFLOW. The model:

- A POINTER below 1 or past the sending item is the overflow condition at
  once: nothing changes, the POINTER and TALLYING items included.
- Otherwise examination starts at the POINTER position (1 without one).
  For each receiver in turn, while characters remain: the field runs to the
  first position at which a delimiter occurs (delimiters tried in the order
  written, a delimiter counting only when it lies wholly in the sending
  item), or to the end of the sending item; without delimiters it is as
  many characters as the receiver holds. With ALL, occurrences of that
  delimiter that follow at once are part of it. The field goes to the
  receiver by the rules of MOVE from an alphanumeric item (a field of no
  characters fills it with spaces, or zeros for a numeric one); DELIMITER
  IN receives the delimiter (one occurrence) by the same rules, or spaces
  when the end of the sending item ended the field; COUNT IN the number of
  characters of the field.
- Receivers that the examination does not reach are not acted upon: they,
  their DELIMITER IN and their COUNT IN keep their values.
- TALLYING adds the number of receivers acted upon; POINTER ends one past
  the last character examined; overflow when characters are left
  unexamined after the last receiver.

Every fourth statement is of national items instead (national.py holds
the model of what MOVE stores in them): an UNSTRING of a national item,
or a part of one, into national receivers (right-justified too), with
national literals, items and figurative constants as delimiters, each
receiver and DELIMITER IN item filled as MOVE fills it, COUNT IN and
POINTER in bytes; or a STRING of national items and figurative constants
into a national receiver, a delimiter ending a sender only where one of
its characters starts.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from fixedform import lit, rand_text, statement_programs  # noqa: E402
import national  # noqa: E402

TEXT = "AAB,,;;* "
DIGITS = "1234,,;;"
FIGURATIVE = {"SPACE": " ", "ZERO": "0"}




def move_alnum(field, size, right=False):
    """MOVE of an alphanumeric field into an alphanumeric receiver."""
    if right:
        return field[-size:].rjust(size) if field else " " * size
    return field[:size].ljust(size)


def move_numeric(field, digits):
    """MOVE of an alphanumeric field of digits into an unsigned PIC 9(n)."""
    return field[-digits:].rjust(digits, "0") if field else "0" * digits


# National text: each national character stands for one character of a
# model string (so that the model above splits it as it splits bytes),
# and is shown as its four hexadecimal digits.
NAT_OF = {h: chr(0x100 + i) for i, h in enumerate(national.CHARS)}
HEX_OF = {c: h for h, c in NAT_OF.items()}


def nat_text(hexes):
    return "".join(NAT_OF[hexes[i:i + 4]] for i in range(0, len(hexes), 4))


def nat_hex(text):
    return "".join(HEX_OF[c] for c in text)


def move_national(field, size, right=False):
    """MOVE of a national field (model string) into `size` bytes."""
    value = nat_hex(field)
    if not right:
        return national.move(value, size)
    have = len(value) // 2
    if have >= size:
        return value[len(value) - 2 * size:]
    return national.pad(size - have) + value


def unstring(src, delims, receivers, pointer, tally):
    """The model: delims is a list of (text, all); receivers a list of
    dicts (value, size, kind, delim, count); returns (pointer, tally,
    overflow) and changes the receivers' values in place."""
    n = len(src)
    start = 1 if pointer is None else pointer
    if start < 1 or start > n:
        return pointer, tally, True
    cur = start - 1
    for r in receivers:
        if cur >= n:
            break
        end, hit = n, None
        if not delims:
            # Without delimiters a receiver takes as many characters as it
            # holds.
            end = min(n, cur + (r["size"] // 2 if r["kind"] in ("N", "NJ")
                                else r["size"]))
        for q in range(cur, n if delims else cur):
            for text, every in delims:
                if src.startswith(text, q):
                    end, hit = q, (text, every)
                    break
            if hit:
                break
        field = src[cur:end]
        if hit:
            cur = end + len(hit[0])
            if hit[1]:
                while src.startswith(hit[0], cur):
                    cur += len(hit[0])
        else:
            cur = end
        if r["kind"] in ("N", "NJ"):
            r["value"] = move_national(field, r["size"], r["kind"] == "NJ")
        elif r["kind"] == "9":
            if not field.isdigit() and field:
                raise ValueError("not digits")
            r["value"] = move_numeric(field, r["size"])
        else:
            r["value"] = move_alnum(field, r["size"], r["kind"] == "J")
        if r["delim"] is not None and r["kind"] in ("N", "NJ"):
            r["delim"][0] = move_national(hit[0] if hit else "",
                                          len(r["delim"][0]) // 2)
        elif r["delim"] is not None:
            r["delim"][0] = move_alnum(hit[0] if hit else "",
                                       len(r["delim"][0]))
        if r["count"] is not None:
            # National characters are counted in bytes.
            r["count"][0] = len(field) * (2 if r["kind"] in ("N", "NJ")
                                          else 1)
        tally += 1
    return cur + 1 if pointer is not None else None, tally, cur < n


def make_statement(rng, tag):
    """A statement whose numeric receivers get digits only (a MOVE of other
    characters to them has no defined value)."""
    while True:
        try:
            return try_statement(rng, tag)
        except ValueError:
            pass


def try_statement(rng, tag):
    items, words = [], []
    numeric = rng.random() < 0.3
    alphabet = DIGITS if numeric else TEXT
    # Now and then many delimiters and receivers.
    wide = rng.random() < 0.05
    n = rng.randint(30, 44) if wide else rng.randint(1, 16)
    src = rand_text(rng, n, alphabet)
    sname = "S" + tag
    if rng.random() < 0.15:
        # A reference-modified part of a longer item.
        before = rand_text(rng, rng.randint(1, 3), alphabet)
        after = rand_text(rng, rng.randint(0, 3), alphabet)
        items.append("01 %s PIC X(%d) VALUE %s." % (
            sname, n + len(before) + len(after), lit(before + src + after)))
        sname = "%s(%d:%d)" % (sname, len(before) + 1, n)
    else:
        items.append("01 %s PIC X(%d) VALUE %s." % (sname, n, lit(src)))
    words += ["UNSTRING", sname]
    delims = []
    ndelims = rng.randint(17, 20) if wide else \
        rng.choice([0, 1, 1, 2, 2, 2, 3, 3])
    if ndelims:
        words.append("DELIMITED BY")
    for d in range(ndelims):
        every = rng.random() < 0.4
        if rng.random() < 0.1:
            fig = rng.choice(sorted(FIGURATIVE))
            text, word = FIGURATIVE[fig], fig
        else:
            text = rand_text(rng, 1 if rng.random() < 0.7 else 2,
                             ",,;;* " if not numeric else ",,;;*1")
            word = lit(text)
            if rng.random() < 0.2:
                # An item is a delimiter of all its characters, trailing
                # blanks included.
                word = "D%s%d" % (tag, d)
                size = len(text) + (rng.random() < 0.2)
                items.append("01 %s PIC X(%d) VALUE %s." % (
                    word, size, lit(text)))
                text = text.ljust(size)
        delims.append((text, every))
        if d:
            words.append("OR")
        words.append(("ALL " if every else "") + word)
    words.append("INTO")
    receivers = []
    for i in range(rng.randint(17, 20) if wide else rng.randint(1, 4)):
        size = rng.randint(1, 6)
        kind = "9" if numeric and rng.random() < 0.7 else (
            "J" if rng.random() < 0.1 else "X")
        name = "R%s%d" % (tag, i)
        if kind == "9":
            value = str(rng.randint(0, 10 ** size - 1)).rjust(size, "0")
            items.append("01 %s PIC 9(%d) VALUE %s." % (name, size, value))
        else:
            value = rand_text(rng, size, "#-")
            items.append("01 %s PIC X(%d)%s VALUE %s." % (
                name, size, " JUST RIGHT" if kind == "J" else "",
                lit(value)))
        r = {"name": name, "value": value, "size": size, "kind": kind,
             "delim": None, "count": None}
        words.append(name)
        if delims and rng.random() < 0.5:
            dsize = rng.randint(1, 3)
            r["delim"] = [rand_text(rng, dsize, "#-")]
            r["dname"] = "E%s%d" % (tag, i)
            items.append("01 %s PIC X(%d) VALUE %s." % (
                r["dname"], dsize, lit(r["delim"][0])))
            words += ["DELIMITER IN", r["dname"]]
        if delims and rng.random() < 0.5:
            r["count"] = [rng.randint(50, 99)]
            r["cname"] = "K%s%d" % (tag, i)
            items.append("01 %s PIC 99%s VALUE %d." % (
                r["cname"], rng.choice(["", " COMP"]), r["count"][0]))
            words += ["COUNT IN", r["cname"]]
        receivers.append(r)
    pointer, wide_pointer = None, False
    if rng.random() < 0.5:
        pointer = rng.choice([0, 1, 1, 2, 3, n, n + 1, n + 2,
                              rng.randint(1, n)])
        usage = rng.choice(["", " COMP"])
        digits = 2
        wide_pointer = rng.random() < 0.05
        if wide_pointer:
            # A value past 32 bits, or below 0.
            digits = 11
            pointer = rng.choice([5000000001, 4294967297, -7, -4294967295])
            usage = " SIGN LEADING SEPARATE" if rng.random() < 0.5 else \
                " COMP"
        items.append("01 P%s PIC %s9(%d)%s VALUE %d." % (
            tag, "S" if digits > 2 else "", digits, usage, pointer))
        words += ["WITH POINTER", "P" + tag]
    tally = None
    if rng.random() < 0.4:
        tally = rng.randint(0, 9)
        items.append("01 T%s PIC 99%s VALUE %d." % (
            tag, rng.choice(["", " COMP-3"]), tally))
        words += ["TALLYING IN", "T" + tag]
    flag = None
    r = rng.random()
    if r < 0.6:
        flag = "-"
        items.append("01 F%s PIC X VALUE \"-\"." % tag)
        if r < 0.25:
            words += ["ON OVERFLOW MOVE \"O\" TO F" + tag]
        elif r < 0.4:
            words += ["NOT ON OVERFLOW MOVE \"N\" TO F" + tag]
        else:
            words += ["ON OVERFLOW MOVE \"O\" TO F" + tag,
                      "NOT ON OVERFLOW MOVE \"N\" TO F" + tag]
    words.append("END-UNSTRING")
    if pointer is not None and wide_pointer:
        items.append("01 E%s PIC -9(11)." % tag)
        words += ["MOVE", "P" + tag, "TO", "E" + tag]

    new_pointer, new_tally, overflow = unstring(
        src, delims, receivers, pointer, tally or 0)
    if flag is not None:
        if overflow and "ON OVERFLOW MOVE \"O\" TO F" + tag in words:
            flag = "O"
        if not overflow and "NOT ON OVERFLOW MOVE \"N\" TO F" + tag in words:
            flag = "N"

    show, expect = ['"%s "' % tag], ""
    for r in receivers:
        show += ['"["', r["name"], '"]"']
        expect += "[%s]" % r["value"]
        if r["delim"] is not None:
            show += ['"{"', r["dname"], '"}"']
            expect += "{%s}" % r["delim"][0]
        if r["count"] is not None:
            show += ['"<"', r["cname"], '">"']
            expect += "<%02d>" % r["count"][0]
    if pointer is not None and wide_pointer:
        # Shown through an edited item: a blank or "-", 11 digits.
        show += ['" E"', "E" + tag]
        expect += " E%s%011d" % ("-" if new_pointer < 0 else " ",
                                 abs(new_pointer))
    elif pointer is not None:
        show += ['" P"', "P" + tag]
        expect += " P%02d" % new_pointer
    if tally is not None:
        show += ['" T"', "T" + tag]
        expect += " T%02d" % (new_tally % 100)
    if flag is not None:
        show += ['" F"', "F" + tag]
        expect += " F" + flag
    return items, words, show, expect



def overflow_phrases(rng, items, words, tag):
    """Now and then ON OVERFLOW and NOT ON OVERFLOW phrases that set a
    flag item to O or N; whether the statement has them."""
    if rng.random() >= 0.4:
        return False
    items.append("01 F%s PIC X VALUE \"-\"." % tag)
    words += ["ON OVERFLOW MOVE \"O\" TO F" + tag,
              "NOT ON OVERFLOW MOVE \"N\" TO F" + tag]
    return True


def national_unstring(rng, tag):
    """UNSTRING of a national item into national receivers: each receiver
    and DELIMITER IN item filled as MOVE fills it (national spaces), the
    delimiters found only on a character; COUNT IN and POINTER count
    bytes, as references to national items do."""
    items, words = [], []
    alphabet = ["824F", "8260", "8143", "8140", "FA57"]
    # A VALUE of at most 11 characters fits a line.
    n = rng.randint(1, 8)
    value = national.rand_value(rng, n, alphabet)
    sname = "S" + tag
    if rng.random() < 0.2:
        # A part of a longer item, from a character's first byte.
        before = national.rand_value(rng, rng.randint(1, 2), alphabet)
        after = national.rand_value(rng, rng.randint(0, 1), alphabet)
        items.append("01 %s PIC N(%d)%s VALUE %s." % (
            sname, n + (len(before) + len(after)) // 4, national.usage(rng),
            national.nx(before + value + after)))
        sname = "%s(%d:%d)" % (sname, len(before) // 2 + 1, 2 * n)
    else:
        items.append("01 %s PIC N(%d)%s VALUE %s." % (
            sname, n, national.usage(rng), national.nx(value)))
    src = nat_text(value)
    words += ["UNSTRING", sname]
    delims = []
    ndelims = rng.choice([0, 1, 1, 2, 2, 3])
    if ndelims:
        words.append("DELIMITED BY")
    for d in range(ndelims):
        every = rng.random() < 0.4
        r = rng.random()
        if r < 0.3:
            fig = rng.choice(["SPACE", "SPACES", "ZERO", "QUOTE"])
            text, word = national.FIGURATIVE[fig], fig
        else:
            text = rng.choice(["8143", "8140", "81438143", "8143824F",
                               "FA57"])
            word = national.nx(text)
            if r > 0.8:
                word = "D%s%d" % (tag, d)
                items.append("01 %s PIC N(%d)%s VALUE %s." % (
                    word, len(text) // 4, national.usage(rng),
                    national.nx(text)))
        delims.append((nat_text(text), every))
        if d:
            words.append("OR")
        words.append(("ALL " if every else "") + word)
    words.append("INTO")
    receivers = []
    for i in range(rng.randint(1, 4)):
        chars = rng.randint(1, 4)
        kind = "NJ" if rng.random() < 0.15 else "N"
        name = "R%s%d" % (tag, i)
        start = national.rand_value(rng, chars, ["8261", "8262"])
        items.append("01 %s PIC N(%d)%s%s VALUE %s." % (
            name, chars, national.usage(rng),
            " JUST RIGHT" if kind == "NJ" else "",
            national.nx(start)))
        r = {"name": name, "value": start, "size": 2 * chars, "kind": kind,
             "delim": None, "count": None}
        words.append(name)
        if delims and rng.random() < 0.5:
            dchars = rng.randint(1, 3)
            r["delim"] = [national.rand_value(rng, dchars, ["8261", "8262"])]
            r["dname"] = "E%s%d" % (tag, i)
            items.append("01 %s PIC N(%d)%s VALUE %s." % (
                r["dname"], dchars, national.usage(rng),
                national.nx(r["delim"][0])))
            words += ["DELIMITER IN", r["dname"]]
        if delims and rng.random() < 0.5:
            r["count"] = [rng.randint(50, 99)]
            r["cname"] = "K%s%d" % (tag, i)
            items.append("01 %s PIC 99 VALUE %d." % (r["cname"],
                                                      r["count"][0]))
            words += ["COUNT IN", r["cname"]]
        receivers.append(r)
    # The model splits characters; POINTER counts bytes.
    pointer = None
    if rng.random() < 0.4:
        pointer = rng.choice([0, 1, 3, 2 * n - 1, 2 * n + 1, 2 * n + 3])
        items.append("01 P%s PIC 99 VALUE %d." % (tag, pointer))
        words += ["WITH POINTER", "P" + tag]
    tally = None
    if rng.random() < 0.3:
        tally = rng.randint(0, 9)
        items.append("01 T%s PIC 99 VALUE %d." % (tag, tally))
        words += ["TALLYING IN", "T" + tag]
    flag = overflow_phrases(rng, items, words, tag)
    words.append("END-UNSTRING")
    # Byte positions of characters: 1, 3, 5 ... are characters 1, 2, 3.
    start = None if pointer is None else (
        pointer if pointer < 1 else (pointer - 1) // 2 + 1)
    new_pointer, new_tally, overflow = unstring(
        src, delims, receivers, start, tally or 0)
    show, expect = ['"%s "' % tag], ""
    for r in receivers:
        show += ['"["', "FUNCTION HEX-OF(%s)" % r["name"], '"]"']
        expect += "[%s]" % r["value"]
        if r["delim"] is not None:
            show += ['"{"', "FUNCTION HEX-OF(%s)" % r["dname"], '"}"']
            expect += "{%s}" % r["delim"][0]
        if r["count"] is not None:
            show += ['"<"', r["cname"], '">"']
            expect += "<%02d>" % r["count"][0]
    if pointer is not None:
        show += ['" P"', "P" + tag]
        at_once = start < 1 or start > n
        expect += " P%02d" % (pointer if at_once else 2 * new_pointer - 1)
    if tally is not None:
        show += ['" T"', "T" + tag]
        expect += " T%02d" % (new_tally % 100)
    if flag:
        show += ['" F"', "F" + tag]
        expect += " F" + ("O" if overflow else "N")
    return items, words, show, expect


def national_string(rng, tag):
    """STRING of national items into a national receiver: SPACE, ZERO and
    QUOTE are national characters, a delimiter ends a sender only on a
    character, POINTER counts bytes; the receiver keeps what no sender
    reaches."""
    items, words = [], []
    alphabet = ["824F", "8260", "8143", "8140", "FA57"]
    size = rng.randint(1, 8)
    out = national.rand_value(rng, size, ["8261", "8262"])
    oname = "O" + tag
    items.append("01 %s PIC N(%d)%s VALUE %s." % (
        oname, size, national.usage(rng), national.nx(out)))
    words.append("STRING")
    parts = []
    for k in range(rng.randint(1, 3)):
        r = rng.random()
        if r < 0.2:
            fig = rng.choice(["SPACE", "ZERO", "QUOTE"])
            text, word = national.FIGURATIVE[fig], fig
        else:
            text = national.rand_value(rng, rng.randint(1, 5), alphabet)
            word = "S%s%d" % (tag, k)
            items.append("01 %s PIC N(%d)%s VALUE %s." % (
                word, len(text) // 4, national.usage(rng),
                national.nx(text)))
        words.append(word)
        how = rng.random()
        if how < 0.3:
            words.append("DELIMITED BY SIZE")
        else:
            if how < 0.55:
                dword = rng.choice(["SPACE", "SPACES", "ZERO", "QUOTE"])
                delim = national.FIGURATIVE[dword]
            else:
                delim = rng.choice(["8143", "8140", "8143824F", "4081"])
                dword = "D%s%d" % (tag, k)
                items.append("01 %s PIC N(%d)%s VALUE %s." % (
                    dword, len(delim) // 4, national.usage(rng),
                    national.nx(delim)))
            words += ["DELIMITED BY", dword]
            # A match counts only from a character's first byte.
            for q in range(0, len(text), 4):
                if text.startswith(delim, q):
                    text = text[:q]
                    break
        parts.append(text)
    words += ["INTO", oname]
    pointer = None
    if rng.random() < 0.4:
        pointer = rng.choice([1, 1, 3, 2 * size - 1, 2 * size + 1,
                              2 * size + 3, 0])
        items.append("01 P%s PIC 99 VALUE %d." % (tag, pointer))
        words += ["WITH POINTER", "P" + tag]
    flag = overflow_phrases(rng, items, words, tag)
    words.append("END-STRING")
    # The model, in bytes of hexadecimal text.
    at = 0 if pointer is None else pointer - 1
    overflow = False
    result = out
    if at < 0 or at >= 2 * size:
        overflow = True
        new_pointer = pointer
    else:
        for text in parts:
            room = 2 * size - at
            nbytes = len(text) // 2
            take = min(room, nbytes)
            result = result[:2 * at] + text[:2 * take] + \
                result[2 * (at + take):]
            at += take
            if nbytes > room:
                overflow = True
                break
        new_pointer = at + 1
    show = ['"%s "' % tag, "FUNCTION HEX-OF(%s)" % oname]
    expect = result
    if pointer is not None:
        show += ['" P"', "P" + tag]
        expect += " P%02d" % new_pointer
    if flag:
        show += ['" F"', "F" + tag]
        expect += " F" + ("O" if overflow else "N")
    return items, words, show, expect


def any_statement(rng, tag):
    """Every fourth statement splits or strings national items."""
    if int(tag) % 4 == 3:
        return (national_unstring if int(tag) % 8 == 3 else
                national_string)(rng, tag)
    return make_statement(rng, tag)


make_program = statement_programs(any_statement)


if __name__ == "__main__":
    sys.exit(harness.run_family(
        harness.Family("unstring", make_program, default_count=5000),
        sys.argv[1:]))
