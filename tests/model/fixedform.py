"""Fixed-form COBOL text for the model families: literals, statements
wrapped within column 72, and whole programs of data items and statements."""


def lit(text):
    return '"' + text + '"'


def rand_text(rng, n, alphabet):
    return "".join(rng.choice(alphabet) for _ in range(n))


def wrap(words, indent=11):
    """Lines of fixed-form text holding the words, none past column 72; a
    word is never split, so a literal stays on one line."""
    lines, line = [], " " * indent
    for w in words:
        if len(line) + 1 + len(w) > 72:
            lines.append(line)
            line = " " * (indent + 4)
        line += (" " if line.strip() else "") + w
    lines.append(line)
    return lines


def program(index, data, proc):
    """The source of program M<index>: `data` holds level-01 entries, each
    one line of text (a long VALUE goes on a line of its own), `proc` the
    lines of the procedure division."""
    src = ["       IDENTIFICATION DIVISION.",
           "       PROGRAM-ID. M%05d." % index,
           "       DATA DIVISION.",
           "       WORKING-STORAGE SECTION."]
    for d in data:
        if len(d) > 64 and " VALUE " in d:
            head, _, value = d.partition(" VALUE ")
            src += ["       " + head, "           VALUE " + value]
        else:
            src.append("       " + d)
    src += ["       PROCEDURE DIVISION."] + proc + ["           STOP RUN."]
    return "\n".join(src) + "\n"


def statement_programs(make_statement):
    """The make_program of a family whose make_statement(rng, tag) gives
    (items, words, show, text): the data items a statement needs, its
    words, what DISPLAY shows after it (beginning with the tag), and the
    text the model says follows the tag."""
    def make_program(rng, index, count):
        data, proc, expected = [], [], []
        for i in range(count):
            tag = "%04d" % i
            items, words, show, text = make_statement(rng, tag)
            data += items
            proc += wrap(words)
            proc += wrap(["DISPLAY"] + show)
            expected.append((tag, text))
        return program(index, data, proc), expected
    return make_program
