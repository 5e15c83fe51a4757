#!/usr/bin/env python3
"""Two intact pages (past page 1) of a closed indexed or relative file
swapped, then the file read back by a program: every run ends either with
status 30 and a line on standard error naming the file, or with all the
records, each the one written; never an early end of file or a READ 04.
usage: page_swap.py BUILD-TREE FIDX|FREL"""
import os, random, shutil, struct, subprocess, sys, tempfile

build, org = os.path.abspath(sys.argv[1]), sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
env = dict(os.environ, QMCOB_HOME=build, LLVM_HOME="/usr/lib/llvm-14",
           LD_LIBRARY_PATH=build + "/lib")
env.pop("QMCOB_FILE_QUICK_CHECK", None)
WRITTEN = 1500
# The program deletes one record in five while it writes.
KEPT = WRITTEN - WRITTEN // 5

work = tempfile.mkdtemp()
failures = []
try:
    prog = os.path.join(work, org)
    subprocess.run([build + "/bin/qmcob", "-x", os.path.join(here, org + ".cbl"),
                    "-o", prog], cwd=work, env=env, check=True)
    made = os.path.join(work, "made")
    os.mkdir(made)
    subprocess.run([prog], cwd=made, env=env, capture_output=True, check=True,
                   input=b"W %08d 00000000\n" % WRITTEN)
    image = open(os.path.join(made, "DATAF"), "rb").read()
    size = struct.unpack(">H", image[16:18])[0]
    pages = len(image) // size
    reported = 0
    for seed in range(1, 6):
        p1, p2 = random.Random(seed).sample(range(1, pages), 2)
        data = bytearray(image)
        a = data[p1 * size:(p1 + 1) * size]
        data[p1 * size:(p1 + 1) * size] = data[p2 * size:(p2 + 1) * size]
        data[p2 * size:(p2 + 1) * size] = a
        run = os.path.join(work, "run")
        shutil.rmtree(run, ignore_errors=True)
        os.mkdir(run)
        for qc in ("0", "1"):
            open(os.path.join(run, "DATAF"), "wb").write(data)
            p = subprocess.run([prog], cwd=run, input=b"C 00000000 00000000\n",
                               env=dict(env, QMCOB_FILE_QUICK_CHECK=qc),
                               capture_output=True)
            out = [l for l in p.stdout.decode().split("\n")
                   if l and not l.startswith("K ")]
            err = p.stderr.decode()
            what = "pages %d and %d of %d, QMCOB_FILE_QUICK_CHECK=%s: %s | %s" % (
                p1 + 1, p2 + 1, pages, qc, " | ".join(out), err.strip())
            # Each line: what was done, then the file status.
            status = [(l.split()[0], l.split()[1]) for l in out]
            damaged = any(st == "30" for _, st in status)
            whole = ["END 10 %08d BAD 00000000" % KEPT] + (
                ["ALT 10 %08d" % KEPT] if org == "FIDX" else [])
            # A record that differs from the one written shows as BAD with
            # the status of its READ.
            if any(st == "04" or (op == "BAD" and st != "30")
                   for op, st in status):
                failures.append("a wrong record or length: " + what)
            elif damaged:
                reported += 1
                if "DATAF" not in err:
                    failures.append("30 without a line naming the file: " + what)
            elif not all(w in out for w in whole):
                failures.append("records missing without a failure: " + what)
    if reported == 0:
        failures.append("no swap was reported")
finally:
    shutil.rmtree(work)
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
