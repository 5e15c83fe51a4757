#!/usr/bin/env python3
"""One bit flipped at a time (a fresh copy each time) in the pages past the
first of a closed indexed or relative file, half of them the top bit of a
32-bit word, then the file read back by a program: a record that differs
from the one written never comes back with 00 (nor 02 or 04); each flip
gives 30 with a line on standard error naming the file, or every record as
written (a byte nothing reads).
usage: bit_flip.py BUILD-TREE FIDX|FREL [FLIPS]"""
import os, random, shutil, struct, subprocess, sys, tempfile

build, org = os.path.abspath(sys.argv[1]), sys.argv[2]
flips = int(sys.argv[3]) if len(sys.argv) > 3 else 40
here = os.path.dirname(os.path.abspath(__file__))
env = dict(os.environ, QMCOB_HOME=build, LLVM_HOME="/usr/lib/llvm-14",
           LD_LIBRARY_PATH=build + "/lib")
env.pop("QMCOB_FILE_QUICK_CHECK", None)
WRITTEN = 1500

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
    rng = random.Random(1)
    run = os.path.join(work, "run")
    reported = 0
    for i in range(flips):
        if i % 2:
            off = rng.randrange(1, pages) * size + 4 * rng.randrange(size // 4) + 3
            bit = 7
        else:
            off = rng.randrange(1, pages) * size + rng.randrange(size)
            bit = rng.randrange(8)
        data = bytearray(image)
        data[off] ^= 1 << bit
        shutil.rmtree(run, ignore_errors=True)
        os.mkdir(run)
        open(os.path.join(run, "DATAF"), "wb").write(data)
        p = subprocess.run([prog], cwd=run, input=b"C 00000000 00000000\n",
                           env=env, capture_output=True)
        out = [l for l in p.stdout.decode("latin-1").split("\n")
               if l and not l.startswith("K ")]
        err = p.stderr.decode("latin-1")
        what = "page %d byte %d bit %d of %d pages: %s | %s" % (
            off // size + 1, off % size, bit, pages, " | ".join(out), err.strip())
        # Each line: what was done, then the file status; a record that
        # differs from the one written shows as BAD with the status of its
        # READ.
        status = [(l.split()[0], l.split()[1]) for l in out]
        if any(st == "04" or (op == "BAD" and st != "30") for op, st in status):
            failures.append("a wrong record or length: " + what)
        elif any(st == "30" for _, st in status):
            reported += 1
            if "DATAF" not in err:
                failures.append("30 without a line naming the file: " + what)
        elif not any(l.startswith("END 10") and l.endswith("BAD 00000000")
                     for l in out):
            failures.append("records missing without a failure: " + what)
    if reported == 0:
        failures.append("no flip was reported")
finally:
    shutil.rmtree(work)
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
