#!/usr/bin/env python3
"""Indexed and relative files kept open between CLOSE and the next OPEN,
driven by compiled programs, and files under a file size limit.

Usage: keepcases.py BUILD-TREE paths|signals|two-writers|size-limit

The programs are in programs/. KEEPLOOP reads a mode (I: keep.idx, indexed;
R: keep.rel, relative), a first key and a count, and runs rounds of OPEN
I-O, one WRITE and CLOSE of the OPTIONAL file, printing "ACK key" after
each CLOSE that gave 00; KEEPREAD lists the keys of that file.

paths: an indexed file closed twice in a row, then its path written as a
SEQUENTIAL (KEEPSEQ) or LINE SEQUENTIAL (KEEPLSQ) file, or the file renamed
by a command the program runs (KEEPREN): the sequential file holds what was
written alone, the renamed file both records, and nothing lies beside any
name after the run.

signals: KEEPLOOP ended by SIGTERM, SIGINT and SIGHUP (each started with
the signal at its default action) after 0.3 and 0.6 s: no "could not close"
line, nothing beside the file, and the file copied alone holds every
acknowledged record.

two-writers: two KEEPLOOPs at once on one OPTIONAL file that does not exist
yet, three times for each organization: every acknowledged record is there.

size-limit: FSZLIM writes 100-byte records to an indexed (relative) file
under a limit of 64 KiB until a WRITE gives another status: at least one
gives 00, the first other gives 24, CLOSE 00, and every record whose WRITE
gave 00 is read back.
"""
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from fhprograms import build

PROGRAMS = ["KEEPSEQ", "KEEPLSQ", "KEEPREN", "KEEPLOOP", "KEEPREAD", "FSZLIM"]


def fresh(work):
    return tempfile.mkdtemp(dir=work)


def beside(d, name):
    """The files the run left beside `name`: a log, its index, a journal."""
    return sorted(n for n in os.listdir(d)
                  if n.startswith(name + "-") and not n.endswith(".txt"))


def keys(work, d, mode, env):
    """The keys KEEPREAD lists of the file in folder d."""
    out = subprocess.run([os.path.join(work, "KEEPREAD")], input=mode + "\n",
                         cwd=d, env=env, stdout=subprocess.PIPE, text=True,
                         timeout=20).stdout
    return {int(l.split()[1]) for l in out.splitlines()
            if l.startswith("KEY ")}


def acked(text):
    return {int(l.split()[1]) for l in text.splitlines()
            if l.startswith("ACK ")}


def run(work, d, name, env, stdin=""):
    return subprocess.run([os.path.join(work, name)], input=stdin, cwd=d,
                          env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=60)


def test_paths(work, env):
    problems = []
    for name, path, want in (("KEEPSEQ", "keepseq.dat",
                              b"HELLO SEQUENTIAL" + b" " * 13),
                             ("KEEPLSQ", "keeplsq.dat", b"HELLO LINE\n")):
        d = fresh(work)
        r = run(work, d, name, env)
        with open(os.path.join(d, path), "rb") as fp:
            got = fp.read()
        if r.returncode != 0 or got != want or beside(d, path):
            problems.append("%s: rc %d, the file %r, beside it %s" %
                            (name, r.returncode, got[:40], beside(d, path)))
    d = fresh(work)
    r = run(work, d, "KEEPREN", env)
    left = beside(d, "keepren.dat") + beside(d, "keepren.new")
    alone = fresh(work)
    shutil.copy(os.path.join(d, "keepren.new"),
                os.path.join(alone, "keep.idx"))
    got = keys(work, alone, "I", env)
    if r.returncode != 0 or left or got != {1, 2}:
        problems.append("KEEPREN: rc %d, left %s, keys in the renamed file "
                        "alone %s" % (r.returncode, left, sorted(got)))
    return problems


def test_signals(work, env):
    problems = []
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        for pause in (0.3, 0.6):
            d = fresh(work)
            with open(os.path.join(d, "in.txt"), "w") as fp:
                fp.write("I\n000000001\n000100000\n")
            # The output goes to files, so that no pipe holds the program.
            with open(os.path.join(d, "in.txt")) as i, \
                    open(os.path.join(d, "out.txt"), "w") as o, \
                    open(os.path.join(d, "err.txt"), "w") as e:
                p = subprocess.Popen(
                    [os.path.join(work, "KEEPLOOP")], stdin=i, stdout=o,
                    stderr=e, cwd=d, env=env,
                    preexec_fn=lambda: signal.signal(signal.SIGINT,
                                                     signal.SIG_DFL))
                time.sleep(pause)
                p.send_signal(sig)
                try:
                    p.wait(timeout=25)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
            with open(os.path.join(d, "out.txt")) as fp:
                out = fp.read()
            with open(os.path.join(d, "err.txt")) as fp:
                err = fp.read()
            left = beside(d, "keep.idx")
            alone = fresh(work)
            shutil.copy(os.path.join(d, "keep.idx"), alone)
            acks = acked(out)
            missing = acks - keys(work, alone, "I", env)
            what = "%s after %.1f s" % (signal.Signals(sig).name, pause)
            if p.returncode != -sig:
                problems.append("%s: ended with %d" % (what, p.returncode))
            if not acks or missing or left or "could not close" in err:
                problems.append("%s: %d acknowledged, %d not in the file "
                                "alone, left %s, %s" %
                                (what, len(acks), len(missing), left,
                                 err.strip().splitlines()[-1:]))
    return problems


def test_two_writers(work, env):
    problems = []
    for mode in ("I", "R"):
        for t in range(3):
            d = fresh(work)
            ps = [subprocess.Popen([os.path.join(work, "KEEPLOOP")],
                                   stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, cwd=d, env=env,
                                   text=True)
                  for _ in range(2)]
            outs = [p.communicate("%s\n%09d\n000000020\n" % (mode, first),
                                  timeout=60)[0]
                    for p, first in zip(ps, (1, 1000001))]
            acks = acked(outs[0]) | acked(outs[1])
            missing = acks - keys(work, d, mode, env)
            if len(acks) != 40 or missing:
                problems.append("%s run %d: %d acknowledged, missing %s" %
                                (mode, t, len(acks), sorted(missing)))
    return problems


def limit_file_size(nbytes):
    def apply():
        resource.setrlimit(resource.RLIMIT_FSIZE, (nbytes, nbytes))
    return apply


def test_size_limit(work, env):
    problems = []
    for mode in ("I", "R"):
        d = fresh(work)
        r = subprocess.run([os.path.join(work, "FSZLIM")], input=mode + "\n",
                           cwd=d, env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True, timeout=60,
                           preexec_fn=limit_file_size(64 * 1024))
        words = r.stdout.split()
        # WRITES n THEN status CLOSE status READ n
        if (len(words) != 8 or int(words[1]) == 0 or words[3] != "24" or
                words[5] != "00" or int(words[7]) != int(words[1]) or
                "file size limit" not in r.stderr):
            problems.append("%s: %s %s" % (mode, r.stdout.strip(),
                                           r.stderr.strip()))
    return problems


def main():
    tree, mode = sys.argv[1], sys.argv[2]
    tests = {"paths": test_paths, "signals": test_signals,
             "two-writers": test_two_writers, "size-limit": test_size_limit}
    work = tempfile.mkdtemp()
    try:
        env = build(tree, work, PROGRAMS)
        problems = tests[mode](work, env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
