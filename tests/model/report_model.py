#!/usr/bin/env python3
"""Random report programs judged by a model of the report writer's rules.

Each program prints one report of CONTROLS FINAL KA KB KC over a few
records, by GENERATE of its detail or of the report name (summary
reporting, where most control groups hold one record). The model knows
every line of the report and where it stands (page.line:text):

- SUM counters at three levels and FINAL, each summing a lower footing's
  counter (SC, SB or SA; SB maybe with RESET ON KA or FINAL), SA and the
  FINAL counter maybe two of them, SC maybe the digit KN beside AMT
  (SUM A, B and SUM A B add every operand): when a
  footing is presented or suppressed, at a break of its level or of a
  higher one, its counter goes once, as it stands, into every counter that
  sums it; then it is reset, unless RESET ON keeps it to that control's
  break (or to the end of the report).
- The KB footing may hold SU, SUM AMT, KN UPON DL RESET ON KA: every
  detail adds both digits (GENERATE of the report processes DL too), and
  the total runs on over KB breaks until KA breaks or the report ends.
- The program may move other values to KA and KB after the last GENERATE:
  TERMINATE presents the footings with the control values of the last
  GENERATE, as at a break of FINAL.
- The KB footing may have a USE BEFORE REPORTING procedure that MOVEs the
  group KG (the control KB and the digit KN after it) into W and
  SUPPRESSes some of its printings; the footing prints W's items as the
  procedure left them: KB at the break is the value of the group that
  ends, KN is the new record's, as only the controls hold their prior
  values in the footings of a break.
- The KA footing may hold SX, SUM SA (a counter of the same footing) and
  maybe AMT: crossfooting adds SA into SX when the footing is presented,
  before it is printed, and the FINAL counter may sum SX.
- The KB footing's procedure may set J (1 to 4, by the number of its
  runs), and the footing shows TT(J) with that J; the DETAIL group may
  have a procedure that moves AMT to TALLY, and the detail shows TL(TALLY)
  with that TALLY: a group's SOURCEs and their subscripts are read after
  its procedure.
- The KA footing shows its control KA: the value of the group that ends.
  Its NEXT GROUP NEXT PAGE, when it has one, is applied where KA is the
  highest control that breaks (not at TERMINATE, which breaks at FINAL):
  the next group presented, of this GENERATE or a later one, opens the
  next page.
- Page fit: every body group is one line, PLUS 1 (the first of a page at
  FIRST DETAIL); a detail that would pass LAST DETAIL or a footing that
  would pass FOOTING begins a new page: the page footing (LINE PAGE LIMIT,
  when there is one) ends the old page, the page heading (LINE 1) begins
  the new. The FINAL footing may stand at the absolute LINE FOOTING: it
  takes the next page when the page is already at or past that line. The
  report footing stands at an absolute LINE, on the last page below the
  last line there, else on a page of its own (no page heading) that
  PAGE-COUNTER counts.

    report_model.py BUILD-TREE [--seed N] [--count N] [--jobs N] [--keep DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

REPORT_FILE = "RPT"


def pages(data):
    """The report's lines that are not blank, as page.line:text; a page
    begins with a form feed; then the number of such lines."""
    text = data.decode("latin-1")
    pgs = [p.split("\n") for p in text.split("\f")[1:]] if "\f" in text \
        else [text.split("\n")]
    lines = ["%d.%d:%s" % (i + 1, j + 1, t.rstrip())
             for i, p in enumerate(pgs) for j, t in enumerate(p) if t.strip()]
    return lines + ["#%d" % len(lines)]


def make_records(rng):
    """Records KA KB KN KC AMT (5 characters); each key changes now and
    then, the higher ones less often, so that breaks happen at every
    level and many groups hold one record."""
    n = rng.randint(3, 12)
    ka, kb, kc = "A", "X", "M"
    recs = []
    for i in range(n):
        if i:
            if rng.random() < 0.3:
                ka = "B" if ka == "A" else "A"
            if rng.random() < 0.45:
                kb = "Y" if kb == "X" else "X"
            if rng.random() < 0.6:
                kc = "N" if kc == "M" else "M"
        recs.append(ka + kb + str(rng.randint(0, 9)) + kc +
                    str(rng.randint(1, 9)))
    return recs


def make_program(rng, index, count):
    recs = make_records(rng)
    summary = rng.random() < 0.4
    pf = rng.random() < 0.6
    limit = rng.randint(7, 13)
    last_detail = rng.randint(limit - 4, limit - 2)
    footing = min(last_detail + rng.randint(0, 1), limit - 1 if pf else limit)
    final_abs = rng.random() < 0.5
    rf_line = rng.randint(2, limit)
    decl = rng.random() < 0.5
    suppressed = set(rng.sample(range(1, 8), rng.randint(0, 3))) if decl \
        else set()
    sb_sums, sb_reset = "SC", rng.choice(["", "KA", "FINAL"])
    sa_sums = rng.choice([["SB"], ["SC"], ["SB", "SC"]])
    sf_sums = rng.choice([["SA"], ["SB"], ["SC"], ["SA", "SC"], ["SB", "SA"]])
    cross = rng.random() < 0.5
    cross_amt = cross and rng.random() < 0.5
    if cross and rng.random() < 0.5:
        sf_sums = sf_sums + ["SX"]
    decl_sub = decl and rng.random() < 0.6
    dl_decl = not summary and rng.random() < 0.4
    sc_kn = rng.random() < 0.4
    su = rng.random() < 0.5
    end_move = rng.random() < 0.4
    sep = lambda: rng.choice([", ", " "])
    ka_next_page = rng.random() < 0.3

    # ---- the program
    L = []
    add = L.append
    add("       IDENTIFICATION DIVISION.")
    add("       PROGRAM-ID. M%05d." % index)
    add("       ENVIRONMENT DIVISION.")
    add("       INPUT-OUTPUT SECTION.")
    add("       FILE-CONTROL.")
    add("           SELECT RPT ASSIGN TO \"%s\"." % REPORT_FILE)
    add("       DATA DIVISION.")
    add("       FILE SECTION.")
    add("       FD  RPT REPORT IS R.")
    add("       WORKING-STORAGE SECTION.")
    add("       01  REC.")
    add("           05 KA  PIC X.")
    add("           05 KG.")
    add("              10 KB PIC X.")
    add("              10 KN PIC 9.")
    add("           05 KC  PIC X.")
    add("           05 AMT PIC 9.")
    add("       01  W.")
    add("           05 WB  PIC X VALUE '-'.")
    add("           05 WN  PIC 9 VALUE 0.")
    add("       01  I      PIC 99.")
    add("       01  J      PIC 9 VALUE 1.")
    add("       01  Q      PIC 99.")
    add("       01  TTV    VALUE 'PQRS'. 05 TT PIC X OCCURS 4.")
    add("       01  TLV    VALUE 'ABCDEFGHI'. 05 TL PIC X OCCURS 9.")
    add("       01  N      PIC 99 VALUE 0.")
    add("       01  RECS.")
    for r in recs:
        add("           05 FILLER PIC X(5) VALUE '%s'." % r)
    add("       01  RECT REDEFINES RECS.")
    add("           05 RECE PIC X(5) OCCURS %d." % len(recs))
    add("       REPORT SECTION.")
    add("       RD  R CONTROLS ARE FINAL KA KB KC")
    add("           PAGE LIMIT %d HEADING 1 FIRST DETAIL 2" % limit)
    add("           LAST DETAIL %d FOOTING %d." % (last_detail, footing))
    add("       01  TYPE PAGE HEADING LINE 1.")
    add("           05  COLUMN 1 PIC X VALUE 'H'.")
    add("           05  COLUMN 2 PIC 99 SOURCE PAGE-COUNTER.")
    add("       01  DL TYPE DETAIL LINE PLUS 1.")
    add("           05  COLUMN 1 PIC X(5) SOURCE REC.")
    if dl_decl:
        add("           05  COLUMN 7 PIC X SOURCE TL(TALLY).")
    add("       01  TYPE CONTROL FOOTING KC LINE PLUS 1.")
    add("           05  COLUMN 1 PIC X(2) VALUE 'C='.")
    add("           05  SC COLUMN 3 PIC 9(5) SUM AMT%s." % (
        sep() + "KN" if sc_kn else ""))
    add("       01  CFB TYPE CONTROL FOOTING KB LINE PLUS 1.")
    add("           05  COLUMN 1 PIC X(2) VALUE 'B='.")
    add("           05  SB COLUMN 3 PIC 9(5) SUM %s%s." % (
        sb_sums, " RESET ON " + sb_reset if sb_reset else ""))
    if decl:
        add("           05  COLUMN 9 PIC X SOURCE WB.")
        add("           05  COLUMN 10 PIC 9 SOURCE WN.")
    if decl_sub:
        add("           05  COLUMN 11 PIC X SOURCE TT(J).")
    if su:
        add("           05  SU COLUMN 12 PIC 9(5) SUM AMT%sKN UPON DL"
            % sep())
        add("               RESET ON KA.")
    add("       01  TYPE CONTROL FOOTING KA LINE PLUS 1%s." % (
        " NEXT GROUP NEXT PAGE" if ka_next_page else ""))
    add("           05  COLUMN 1 PIC X(2) VALUE 'A='.")
    add("           05  COLUMN 3 PIC X SOURCE KA.")
    add("           05  SA COLUMN 5 PIC 9(5) SUM %s." % sep().join(sa_sums))
    if cross:
        ops = ["SA", "AMT"] if cross_amt else ["SA"]
        rng.shuffle(ops)
        add("           05  SX COLUMN 11 PIC 9(5) SUM %s." % sep().join(ops))
    add("       01  TYPE CONTROL FOOTING FINAL LINE %s." % (
        footing if final_abs else "PLUS 1"))
    add("           05  COLUMN 1 PIC X(2) VALUE 'F='.")
    add("           05  COLUMN 3 PIC 9(5) SUM %s." % sep().join(sf_sums))
    add("           05  COLUMN 9 PIC 9(5) SUM AMT.")
    if pf:
        add("       01  TYPE PAGE FOOTING LINE %d." % limit)
        add("           05  COLUMN 1 PIC X VALUE 'P'.")
        add("           05  COLUMN 2 PIC 99 SOURCE PAGE-COUNTER.")
    add("       01  TYPE REPORT FOOTING LINE %d." % rf_line)
    add("           05  COLUMN 1 PIC X VALUE 'R'.")
    add("           05  COLUMN 2 PIC 99 SOURCE PAGE-COUNTER.")
    add("       PROCEDURE DIVISION.")
    if decl or dl_decl:
        add("       DECLARATIVES.")
    if decl:
        add("       DB SECTION. USE BEFORE REPORTING CFB.")
        add("       DB1. ADD 1 TO N. MOVE KG TO W.")
        if decl_sub:
            add("           DIVIDE N BY 4 GIVING Q REMAINDER J. ADD 1 TO J.")
        if suppressed:
            add("           IF %s SUPPRESS PRINTING END-IF." % " OR ".join(
                "N = %d" % k for k in sorted(suppressed)))
    if dl_decl:
        add("       DD SECTION. USE BEFORE REPORTING DL.")
        add("       DD1. MOVE AMT TO TALLY.")
    if decl or dl_decl:
        add("       END DECLARATIVES.")
        add("       MAIN SECTION.")
    add("       M1. OPEN OUTPUT RPT. INITIATE R.")
    add("           PERFORM VARYING I FROM 1 BY 1 UNTIL I > %d" % len(recs))
    add("               MOVE RECE(I) TO REC")
    if dl_decl:
        add("               MOVE 1 TO TALLY")
    add("               GENERATE %s" % ("R" if summary else "DL"))
    add("           END-PERFORM.")
    if end_move:
        add("           MOVE %s TO KA MOVE 'Z' TO KB." % rng.choice(
            ["'Z'", "HIGH-VALUES", "SPACES"]))
    add("           TERMINATE R. CLOSE RPT. STOP RUN.")
    source = "".join(line + "\n" for line in L)

    # ---- the model
    out = []
    st = {"page": 1, "line": 0, "first": True, "next_page": False}
    tot = {"SC": 0, "SB": 0, "SA": 0, "SF": 0, "ST": 0, "SU": 0, "SX": 0}
    summed = (("SB", [sb_sums]), ("SA", sa_sums), ("SF", sf_sums))
    summers = {c: [s for s, x in summed if c in x]
               for c in ("SC", "SB", "SA", "SX")}
    decl_runs = [0]

    def write(line, text):
        out.append("%d.%d:%s" % (st["page"], line, text))
        st["line"] = line

    def new_page():
        if pf:
            write(limit, "P%02d" % st["page"])
        st["page"] += 1
        write(1, "H%02d" % st["page"])
        st["first"] = True

    def body(text, lowest):
        target = 2 if st["first"] else st["line"] + 1
        if target > lowest or st["next_page"]:
            new_page()
            target = 2
        st["next_page"] = False
        write(target, text)
        st["first"] = False

    def roll(counter):
        for s in summers.get(counter, []):
            tot[s] += tot[counter]

    def footings(level, prior, current):
        """The footings of a break at `level` (0 KA, 1 KB, 2 KC, -1 the
        end of the report); `prior` is the record of the group that ends,
        `current` the one in storage."""
        body("C=%05d" % tot["SC"], footing)
        roll("SC")
        tot["SC"] = 0
        if level <= 1:
            shown = True
            text = "B=%05d" % tot["SB"]
            if decl:
                decl_runs[0] += 1
                shown = decl_runs[0] not in suppressed
                text += " %s%s" % (prior[1], current[2])
                if decl_sub:
                    text += "PQRS"[decl_runs[0] % 4]
            if su:
                text += ("%05d" if decl_sub else " %05d" if decl
                         else "    %05d") % tot["SU"]
            if shown:
                body(text, footing)
            roll("SB")
            if not sb_reset or level < 0 or (sb_reset == "KA" and level == 0):
                tot["SB"] = 0
            if level <= 0:
                tot["SU"] = 0
        if level <= 0:
            text = "A=%s %05d" % (prior[0], tot["SA"])
            if cross:
                tot["SX"] += tot["SA"]
                text += " %05d" % tot["SX"]
            body(text, footing)
            roll("SA")
            tot["SA"] = 0
            roll("SX")
            tot["SX"] = 0
            st["next_page"] = ka_next_page and level == 0

    write(1, "H01")
    prev = None
    for r in recs:
        if prev is not None:
            level = next((k for k, c in enumerate((0, 1, 3))
                          if r[c] != prev[c]), None)
            if level is not None:
                footings(level, prev, r)
        if not summary:
            body(r + (" " + "ABCDEFGHI"[int(r[4]) - 1] if dl_decl else ""),
                 last_detail)
        tot["SC"] += int(r[4]) + (int(r[2]) if sc_kn else 0)
        tot["ST"] += int(r[4])
        if cross_amt:
            tot["SX"] += int(r[4])
        tot["SU"] += int(r[4]) + int(r[2])
        prev = r
    footings(-1, prev, prev)
    final = "F=%05d %05d" % (tot["SF"], tot["ST"])
    if final_abs:
        if st["line"] >= footing:
            new_page()
        write(footing, final)
        st["first"] = False
    else:
        body(final, footing)
    if pf:
        write(limit, "P%02d" % st["page"])
    if rf_line <= st["line"]:
        st["page"] += 1
    write(rf_line, "R%02d" % st["page"])
    expected = [(REPORT_FILE, t) for t in out] + \
        [(REPORT_FILE, "#%d" % len(out))]
    return source, expected


if __name__ == "__main__":
    sys.exit(harness.run_family(harness.Family(
        "report", make_program, default_count=40, per_program=1,
        options=["--enable-rw"], files={REPORT_FILE: pages}),
        sys.argv[1:]))
