"""The model of what a national item holds, shared by the families that
store into national items (UNSTRING, STRING, MOVE to references).

A national item holds characters of two bytes, written here as hexadecimal
text, four digits a character. Alphanumeric characters moved in become
their full-width forms; the figurative constants are the national
characters SPACE 8140, ZERO 824F, QUOTE FA57, HIGH-VALUE FFFF, LOW-VALUE
0000. A MOVE into a national item (or a reference to one, which counts
bytes) stores the sender's bytes from the left, cut at the receiver's
length or padded with national spaces laid from the receiver's first byte:
a byte that no whole character fills takes a space's first byte, 81.
"""

SPACE = "8140"
FIGURATIVE = {"SPACE": SPACE, "SPACES": SPACE, "ZERO": "824F",
              "ZEROS": "824F", "QUOTE": "FA57", "HIGH-VALUE": "FFFF",
              "LOW-VALUE": "0000"}

# A few national characters: the digits 0 and 1, A, B, C, the space, the
# comma and the quote.
CHARS = ["824F", "8250", "8260", "8261", "8262", SPACE, "8143", "FA57"]


def full_width(text):
    """The national form of an alphanumeric text of blanks, digits, upper
    and lower case letters and commas."""
    out = []
    for c in text:
        if c == " ":
            out.append(SPACE)
        elif c == ",":
            out.append("8143")
        elif c.isdigit():
            out.append("%04X" % (0x824F + int(c)))
        elif "A" <= c <= "Z":
            out.append("%04X" % (0x8260 + ord(c) - ord("A")))
        elif "a" <= c <= "z":
            out.append("%04X" % (0x8281 + ord(c) - ord("a")))
        else:
            raise ValueError("no national form of %r" % c)
    return "".join(out)


def pad(nbytes, start=0):
    """National spaces over nbytes bytes laid from byte `start` of the
    receiver: an even byte takes 81, an odd one 40."""
    return "".join("81" if (start + i) % 2 == 0 else "40"
                   for i in range(nbytes))


def move(value, nbytes):
    """What a MOVE of the national text `value` (hexadecimal) stores into
    nbytes bytes."""
    have = len(value) // 2
    if have >= nbytes:
        return value[:2 * nbytes]
    return value + pad(nbytes - have, have)


def fill(char, nbytes):
    """A figurative constant (one national character) over nbytes bytes."""
    return (char * (nbytes // 2 + 1))[:2 * nbytes]


def usage(rng):
    """The USAGE clause of a national item: USAGE NATIONAL, or none (PIC N
    alone holds national characters all the same)."""
    return " USAGE NATIONAL" if rng.random() < 0.75 else ""


def nx(value):
    """The NX literal of a national text."""
    return 'NX"%s"' % value


def rand_value(rng, nchars, chars=CHARS):
    return "".join(rng.choice(chars) for _ in range(nchars))
