#!/usr/bin/env python3
"""Sequential writers that are killed or meet a full disk.

Usage: seqwriters.py BUILD-TREE kill|full-disk

The programs FSEQ (record sequential) and FLSQ (line sequential) of
programs/ read a command on standard input: "W count pause" writes records
1 to count, pausing `pause` microseconds after each and printing "W k" for
each WRITE that succeeded; "C" reads the file back, checking every record,
and ends with "END status count BAD bad".

kill: a writer is killed with SIGKILL while writing. Every record read back
with 00 must be whole, the file must end at a record, and each record
acknowledged more than a second before the kill must be there.

full-disk: a writer runs under a file size limit (SIGXFSZ ignored). The
WRITE that meets it and the CLOSE get 34, and the file keeps every record
that reached it whole: as many as the limit holds.
"""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

from fhprograms import build

PROGRAMS = {"FSEQ": 100, "FLSQ": 101}  # bytes each record takes in the file


def check(prog, cwd, env):
    out = subprocess.run([prog], input=b"C 00000000 00000000\n", cwd=cwd,
                         env=env, stdout=subprocess.PIPE, check=True).stdout
    lines = out.decode(errors="replace").splitlines()
    bad = [l for l in lines if l.startswith(("BAD", "READ"))]
    end = [l for l in lines if l.startswith("END")]
    m = re.match(r"END (\d\d) (\d+) BAD (\d+)", end[0]) if end else None
    return m, bad


def run_kill(name, prog, cwd, env, pause_us, kill_after):
    """Writes with a pause after each record, kills the writer, and returns
    the problems found."""
    p = subprocess.Popen([prog], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, cwd=cwd, env=env)
    acks = []  # arrival time of each acknowledgement

    def reader():
        for line in p.stdout:
            if line.startswith(b"W "):
                acks.append(time.monotonic())
    t = threading.Thread(target=reader)
    t.start()
    p.stdin.write(b"W 99999999 %08d\n" % pause_us)
    p.stdin.close()
    time.sleep(kill_after)
    killed = time.monotonic()
    p.send_signal(signal.SIGKILL)
    p.wait()
    t.join()
    due = sum(1 for a in acks if a < killed - 1.0)
    size = os.path.getsize(os.path.join(cwd, "DATAF"))
    m, bad = check(prog, cwd, env)
    problems = []
    what = "%s pause %d us" % (name, pause_us)
    if bad:
        problems.append("%s: %s" % (what, bad[:3]))
    if not m or m.group(1) != "10":
        problems.append("%s: the read back did not end at 10: %s" %
                        (what, m.group(0) if m else None))
        return problems
    count = int(m.group(2))
    if size != count * PROGRAMS[name]:
        problems.append("%s: %d bytes for %d records" % (what, size, count))
    if count < due:
        problems.append("%s: %d records acknowledged a second before the "
                        "kill, %d in the file" % (what, due, count))
    if count > len(acks):
        problems.append("%s: %d records, %d acknowledged" %
                        (what, count, len(acks)))
    if due == 0:
        problems.append("%s: nothing acknowledged in time" % what)
    return problems


def test_kill(work, env):
    problems = []
    for name in PROGRAMS:
        prog = os.path.join(work, name)
        # A stream of records, and a writer that waits between its records
        # longer than a buffer's delay.
        for pause_us, kill_after in ((300, 1.6), (700000, 2.3)):
            d = tempfile.mkdtemp(dir=work)
            problems += run_kill(name, prog, d, env, pause_us, kill_after)
    return problems


def limit_file_size(blocks):
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE,
                           (blocks * 512, blocks * 512))
    return apply


def test_full_disk(work, env):
    problems = []
    limit = 64 * 512
    for name, size in PROGRAMS.items():
        prog = os.path.join(work, name)
        d = tempfile.mkdtemp(dir=work)
        out = subprocess.run([prog], input=b"W 00010000 00000000\n", cwd=d,
                             env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE,
                             preexec_fn=limit_file_size(64)).stdout.decode()
        lines = out.splitlines()
        acked = sum(1 for l in lines if l.startswith("W "))
        first = next((l for l in lines if l.startswith("E ")), None)
        close = next((l for l in lines if l.startswith("CLOSE")), None)
        whole = limit // size
        if not first or not first.endswith(" 34"):
            problems.append("%s: the first failed WRITE: %s" % (name, first))
        if close != "CLOSE 34":
            problems.append("%s: %s" % (name, close))
        m, bad = check(prog, d, env)
        if bad or not m or m.group(1) != "10":
            problems.append("%s: read back %s %s" %
                            (name, m.group(0) if m else None, bad[:3]))
            continue
        count = int(m.group(2))
        if count != whole or acked < whole:
            problems.append("%s: %d records in the file and %d acknowledged; "
                            "the limit holds %d" % (name, count, acked, whole))
        if os.path.getsize(os.path.join(d, "DATAF")) != whole * size:
            problems.append("%s: the file does not end at a record" % name)
    return problems


def main():
    tree, mode = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        env = build(tree, work, PROGRAMS)
        problems = (test_kill if mode == "kill" else test_full_disk)(work, env)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
