#!/usr/bin/env python3
"""Generated code per statement for common statement forms.

For each form, compiles a program holding N copies of one statement (and
the same program with none) to bitcode and prints, per statement, the
bitcode bytes, the IR instructions and the globals the copies added, so
the heaviest forms can be seen.

  bench/stmtsize.py [-b BUILD] [-n 2000] [--peer] [--time] [FORM ...]

--time adds our CPU seconds to bitcode (qmcbc) for the N-copy program,
--peer the CPU seconds of `cobc -x -std=ibm` on the same file (when
installed). FORM names limit the run to those forms (see --list).
"""
import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Files: IN-FILE and IN2 line sequential inputs, OUT-FILE a line sequential
# output, WRK a sort file, IXF an indexed file, STF a sequential file with
# a FILE STATUS item.
FILES = """\
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO "in1.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT IN2 ASSIGN TO "in2.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT OUT-FILE ASSIGN TO "out.txt"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT WRK ASSIGN TO "wrk.tmp".
           SELECT IXF ASSIGN TO "ix.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IX-KEY FILE STATUS IS IX-ST.
           SELECT IXN ASSIGN TO "ixn.dat"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IXN-KEY.
           SELECT STF ASSIGN TO "st.dat"
               ORGANIZATION IS SEQUENTIAL FILE STATUS IS ST-ST.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC          PIC X(20).
       FD  IN2.
       01  IN2-REC         PIC X(20).
       FD  OUT-FILE.
       01  OUT-REC         PIC X(20).
       SD  WRK.
       01  WRK-REC         PIC X(20).
       FD  IXF.
       01  IX-REC.
           05 IX-KEY       PIC X(8).
           05 IX-DATA      PIC X(12).
       FD  IXN.
       01  IXN-REC.
           05 IXN-KEY      PIC X(8).
           05 IXN-DATA     PIC X(12).
       FD  STF.
       01  ST-REC          PIC X(20).
"""

DATA = """\
       WORKING-STORAGE SECTION.
       01  IX-ST           PIC XX.
       01  ST-ST           PIC XX.
       01  A               PIC S9(5)V99 VALUE 1234.5.
       01  B               PIC S9(3)V9 VALUE 7.
       01  R0              PIC S9(5)V99.
       01  R1              PIC S9(5)V99.
       01  R2              PIC S9(5)V99.
       01  R3              PIC S9(5)V99.
       01  R4              PIC S9(5)V99.
       01  R5              PIC S9(5)V99.
       01  R6              PIC S9(5)V99.
       01  ED              PIC ZZZ,ZZ9.99-.
       01  T               PIC X(40) VALUE "ALPHA,BETA,GAMMA".
       01  U1              PIC X(10).
       01  U2              PIC X(10).
       01  U3              PIC X(10).
       01  P               PIC 99 VALUE 1.
       01  C               PIC 9(4) VALUE 0.
       01  WANT            PIC X(4) VALUE "K050".
       01  DTABLE.
           05 DENTRY OCCURS 100 TIMES ASCENDING KEY IS DKEY
                      INDEXED BY DX.
              10 DKEY      PIC X(4).
              10 DVAL      PIC 9(4).
"""

# name: the statement (indented, may span lines; no period).
FORMS = [
    ("merge", "MERGE WRK ON ASCENDING KEY WRK-REC\n"
              "    USING IN-FILE IN2 GIVING OUT-FILE"),
    ("sort", "SORT WRK ON ASCENDING KEY WRK-REC\n"
             "    USING IN-FILE GIVING OUT-FILE"),
    ("search-all", "SEARCH ALL DENTRY AT END DISPLAY 'NOT FOUND'\n"
                   "    WHEN DKEY(DX) = WANT DISPLAY DVAL(DX) END-SEARCH"),
    ("divide", "DIVIDE A BY B GIVING R0 R1 R2 R3 R4 R5 R6 ROUNDED\n"
               "    ON SIZE ERROR DISPLAY 'E' END-DIVIDE"),
    ("read-seq", "READ IN-FILE AT END DISPLAY 'EOF' END-READ"),
    ("read-status", "READ STF AT END DISPLAY 'EOF' END-READ"),
    ("read-key", "READ IXF KEY IS IX-KEY\n"
                 "    INVALID KEY DISPLAY 'IK' END-READ"),
    ("read-key-nostatus", "READ IXN INVALID KEY DISPLAY 'IK' END-READ"),
    ("write-seq", "WRITE OUT-REC"),
    ("write-status", "WRITE ST-REC"),
    ("write-key", "WRITE IX-REC INVALID KEY DISPLAY 'IK' END-WRITE"),
    ("rewrite-key", "REWRITE IX-REC INVALID KEY DISPLAY 'IK' END-REWRITE"),
    ("rewrite-nostatus", "REWRITE IXN-REC"),
    ("open-close", "OPEN INPUT IN-FILE\n    CLOSE IN-FILE"),
    ("open-close-status", "OPEN I-O IXF\n    CLOSE IXF"),
    ("string", "STRING T DELIMITED BY ',' U1 DELIMITED BY SIZE\n"
               "    INTO T WITH POINTER P ON OVERFLOW DISPLAY 'OV'\n"
               "    END-STRING"),
    ("unstring", "UNSTRING T DELIMITED BY ',' OR SPACE INTO U1 U2 U3\n"
                 "    TALLYING IN C END-UNSTRING"),
    ("inspect", "INSPECT T TALLYING C FOR ALL 'A'\n"
                "    REPLACING ALL 'B' BY 'C'"),
    ("call", "CALL 'SUBPROG' USING A B T"),
    ("compute", "COMPUTE R0 ROUNDED = A * B / 3 + 1\n"
                "    ON SIZE ERROR DISPLAY 'E' END-COMPUTE"),
    ("move-edited", "MOVE A TO ED"),
    ("display", "DISPLAY 'A=' A ' B=' B ' T=' T"),
    ("evaluate", "EVALUATE TRUE\n"
                 "    WHEN A > B MOVE 1 TO C\n"
                 "    WHEN A = B MOVE 2 TO C\n"
                 "    WHEN OTHER MOVE 3 TO C\n"
                 "    END-EVALUATE"),
]


def program(stmt, copies):
    """A program of `copies` copies of `stmt`, one paragraph per 100."""
    out = ["       IDENTIFICATION DIVISION.", "       PROGRAM-ID. STMTSZ.",
           FILES.rstrip("\n"), DATA.rstrip("\n"),
           "       PROCEDURE DIVISION.", "       MAIN-LINE.",
           "           PERFORM P-0000.", "           STOP RUN."]
    lines = ["           " + l.strip() for l in stmt.split("\n")]
    out.append("       P-0000.")
    for i in range(copies):
        if i and i % 100 == 0:
            out[-1] += "."
            out.append("       P-%04d." % (i // 100))
        out.extend(lines)
    out.append("           CONTINUE.")
    return "\n".join(out) + "\n"


def cpu_of(cmd, cwd, env):
    """Runs cmd; returns (ok, child CPU seconds, stderr)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    p = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return p.returncode == 0, cpu, p.stderr.decode(errors="replace")


INSTR = re.compile(r"^  [%a-z]")


def measure(bindir, llvm_dis, work, env, name, text):
    """Bitcode bytes, IR instructions, globals and qmcbc's CPU seconds."""
    src = os.path.join(work, name + ".cbl")
    cobi = os.path.join(work, name + ".cobi")
    bc = os.path.join(work, name + ".bc")
    with open(src, "w") as f:
        f.write(text)
    ok, _, err = cpu_of([os.path.join(bindir, "qmcbpp"), "-i", src, "-o", cobi],
                        work, env)
    cpu = 0.0
    if ok:
        ok, cpu, err = cpu_of([os.path.join(bindir, "qmcbc"), "-i", cobi,
                               "-o", bc, "-x"], work, env)
    if not ok or not os.path.exists(bc):
        sys.stderr.write("%s: compile failed\n%s" % (name, err[-2000:]))
        return None
    size = os.path.getsize(bc)
    ll = subprocess.run([llvm_dis, "-o", "-", bc], stdout=subprocess.PIPE,
                        check=True).stdout.decode(errors="replace")
    instrs = sum(1 for l in ll.splitlines() if INSTR.match(l))
    globs = sum(1 for l in ll.splitlines() if l.startswith("@"))
    os.remove(bc)
    os.remove(cobi)
    return size, instrs, globs, cpu


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("-b", "--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("-n", "--copies", type=int, default=2000)
    ap.add_argument("--peer", action="store_true")
    ap.add_argument("--time", action="store_true")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--keep", help="write the N-copy sources into this folder")
    ap.add_argument("forms", nargs="*")
    a = ap.parse_args()
    if a.list:
        for name, stmt in FORMS:
            print(name)
        return 0
    build = os.path.abspath(a.build)
    env = dict(os.environ, QMCOB_HOME=build,
               LLVM_HOME=os.environ.get("LLVM_HOME", "/usr/lib/llvm-14"))
    env["LD_LIBRARY_PATH"] = os.path.join(build, "lib") + (
        ":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
    bindir = os.path.join(build, "bin")
    llvm_dis = os.path.join(env["LLVM_HOME"], "bin", "llvm-dis")
    cobc = shutil.which("cobc") if a.peer else None
    forms = [f for f in FORMS if not a.forms or f[0] in a.forms]
    n = a.copies
    work = tempfile.mkdtemp(prefix="stmtsize-")
    try:
        head = "%-18s %10s %8s %7s" % ("form", "bc bytes", "instrs", "globals")
        if a.time:
            head += " %8s" % "ours s"
        if cobc:
            head += " %8s" % "peer s"
        print(head + "   (per statement, %d copies)" % n)
        for name, stmt in forms:
            base = measure(bindir, llvm_dis, work, env, name + "_0",
                           program(stmt, 0))
            text = program(stmt, n)
            full = measure(bindir, llvm_dis, work, env, name, text)
            if not base or not full:
                print("%-18s %10s" % (name, "failed"))
                continue
            row = "%-18s %10.0f %8.1f %7.2f" % (
                name, (full[0] - base[0]) / n, (full[1] - base[1]) / n,
                (full[2] - base[2]) / n)
            if a.time:
                row += " %8.2f" % full[3]
            if cobc:
                src = os.path.join(work, name + ".cbl")
                ok, cpu, _ = cpu_of([cobc, "-x", "-std=ibm", "-o",
                                     os.path.join(work, name + ".peer"), src],
                                    work, env)
                row += " %8s" % ("%.2f" % cpu if ok else "failed")
            print(row, flush=True)
            if a.keep:
                os.makedirs(a.keep, exist_ok=True)
                with open(os.path.join(a.keep, name + ".cbl"), "w") as f:
                    f.write(text)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
