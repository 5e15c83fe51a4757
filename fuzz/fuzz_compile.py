#!/usr/bin/env python3
"""Feeds mutated COBOL sources to qmcbc and keeps those that break it.

Usage: fuzz_compile.py --qmcbc PATH [--seconds N] [--workers N]
                       [--out DIR] [--corpus DIR ...] [--seed N]

The seed corpus is every .cbl/.CBL file under the given folders (by default
the project's tests/ and, when present, the CCVS-85 programs beside the
checkout). Each input is a seed changed by one to three mutations (byte
flips, token swaps and duplications, deep nesting, huge PICTURE and OCCURS
counts, long lines, and statements or data entries borrowed from another
seed). qmcbc runs under a time and memory limit; an input is
kept in OUT/<kind>/ when the compiler
  - ends on a signal (crash),
  - does not end within the time limit (hang),
  - reports an internal error or an assertion (internal).
A diagnostic for a bad source is the expected answer and is not kept.
The figures are printed at the end, and OUT/summary.txt holds them.
"""
import argparse
import hashlib
import multiprocessing
import os
import random
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

TOKEN = re.compile(rb"\"[^\"\n]*\"|'[^'\n]*'|[A-Za-z0-9-]+|[().,:=<>+*/-]")
NESTERS = [
    (b"IF X-F = 1", b"END-IF"),
    (b"EVALUATE TRUE WHEN X-F = 1", b"END-EVALUATE"),
    (b"PERFORM 1 TIMES", b"END-PERFORM"),
]


def load_corpus(folders):
    seeds = []
    for folder in folders:
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.lower().endswith(".cbl"):
                    continue
                path = os.path.join(dirpath, name)
                try:
                    with open(path, "rb") as f:
                        data = f.read()
                except OSError:
                    continue
                if 0 < len(data) < 400000 and b"PROCEDURE" in data.upper():
                    seeds.append(data)
    return seeds


def procedure_lines(lines):
    for i, line in enumerate(lines):
        if b"PROCEDURE DIVISION" in line.upper():
            return i + 1
    return len(lines)


def mutate_bytes(data, rng):
    b = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        if b:
            b[rng.randrange(len(b))] = rng.randrange(256)
    return bytes(b)


def mutate_tokens(data, rng):
    toks = [m for m in TOKEN.finditer(data)]
    if len(toks) < 2:
        return data
    a, c = rng.sample(toks, 2)
    how = rng.randrange(3)
    if how == 0:  # swap two tokens
        if a.start() > c.start():
            a, c = c, a
        return (data[:a.start()] + c.group() + data[a.end():c.start()] +
                a.group() + data[c.end():])
    if how == 1:  # duplicate a token
        return data[:a.end()] + b" " + a.group() + data[a.end():]
    return data[:a.start()] + data[a.end():]  # delete a token


def mutate_numbers(data, rng):
    nums = [m for m in re.finditer(rb"\((\d+)\)|OCCURS +(\d+)", data)]
    if not nums:
        return data
    m = rng.choice(nums)
    g = 1 if m.group(1) else 2
    big = rng.choice([b"0", b"99999", b"999999999", b"2147483648",
                      b"4294967296", b"99999999999999999999"])
    return data[:m.start(g)] + big + data[m.end(g):]


def mutate_nesting(data, rng):
    lines = data.split(b"\n")
    at = procedure_lines(lines)
    if at >= len(lines):
        return data
    depth = rng.choice([50, 500, 3000, 12000])
    opener, closer = rng.choice(NESTERS)
    ind = b"           "
    body = ([ind + opener] * depth + [ind + b"CONTINUE"] +
            [ind + closer] * depth)
    if rng.randrange(2):
        body = [ind + b"IF X-F = 1"] + [ind + b"AND X-F = 1"] * depth + [
            ind + b"CONTINUE", ind + b"END-IF"]
    pos = rng.randrange(at, len(lines))
    return b"\n".join(lines[:pos] + body + lines[pos:])


def mutate_lines(data, rng):
    lines = data.split(b"\n")
    if not lines:
        return data
    i = rng.randrange(len(lines))
    how = rng.randrange(3)
    if how == 0:  # a very long line
        lines[i] = lines[i] + b" " * rng.choice([100, 300, 1200])
    elif how == 1:  # repeat a line
        lines[i:i] = [lines[i]] * rng.randint(1, 20)
    else:  # move a line
        j = rng.randrange(len(lines))
        lines.insert(j, lines.pop(i))
    return b"\n".join(lines)


# The seed sources of the run, for the mutations that borrow from another.
SEEDS = []
ENTRY = re.compile(rb"^ {7}( {0,4})(0[1-9]|[1-4][0-9]|66|77|88) ")


def division_lines(lines, word):
    # The lines of the division that `word` names, up to the next division.
    start = None
    for i, line in enumerate(lines):
        upper = line.upper()
        if word in upper and b"DIVISION" in upper:
            start = i + 1
        elif start is not None and b" DIVISION" in upper:
            return start, i
    return (start, len(lines)) if start is not None else (None, None)


def mutate_crossover(data, rng):
    # Grammar-aware: a run of statements of another seed's procedure
    # division put among this one's statements, or data entries of another
    # seed put among this one's, so that clauses and statements meet items
    # and contexts they were never written for.
    other = rng.choice(SEEDS).split(b"\n")
    lines = data.split(b"\n")
    if rng.randrange(2):
        a, b = division_lines(other, b"PROCEDURE")
        c, d = division_lines(lines, b"PROCEDURE")
        if a is None or c is None or a >= b or c >= d:
            return data
        i = rng.randrange(a, b)
        run = other[i:i + rng.randint(1, 6)]
        pos = rng.randrange(c, d + 1)
    else:
        entries = [i for i, line in enumerate(other) if ENTRY.match(line)]
        own = [i for i, line in enumerate(lines) if ENTRY.match(line)]
        if not entries or not own:
            return data
        i = rng.choice(entries)
        run = other[i:i + rng.randint(1, 4)]
        pos = rng.choice(own)
    return b"\n".join(lines[:pos] + run + lines[pos:])


MUTATORS = [mutate_bytes, mutate_tokens, mutate_tokens, mutate_numbers,
            mutate_nesting, mutate_lines, mutate_lines, mutate_crossover,
            mutate_crossover]


def limit(memory):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        os.setsid()
    return apply


def classify(rc, err, timed_out):
    if timed_out:
        return "hang"
    if rc is not None and rc < 0:
        return "crash"
    if rc is not None and rc >= 128 and rc != 255:
        return "crash"
    text = err.decode("latin-1")
    if ("internal" in text or "Assertion" in text or
            "terminate called" in text or "LLVM ERROR" in text):
        return "internal"
    return None


def run_one(args):
    qmcbc, data, seconds, memory, work = args
    src = os.path.join(work, "in.cbl")
    with open(src, "wb") as f:
        f.write(data)
    cmd = [qmcbc, "-i", src, "-o", os.path.join(work, "out.bc")]
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, cwd=work,
                            preexec_fn=limit(memory))
    try:
        _, err = proc.communicate(timeout=seconds)
        return classify(proc.returncode, err[-4000:], False), err[-4000:]
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        return "hang", b""


def worker(job):
    index, qmcbc, seeds, seconds, memory, deadline, seed, out = job
    rng = random.Random(seed * 7919 + index)
    SEEDS[:] = seeds
    work = tempfile.mkdtemp(prefix="qmfuzz")
    counts = {"inputs": 0, "crash": 0, "hang": 0, "internal": 0}
    while time.time() < deadline:
        data = rng.choice(seeds)
        for _ in range(rng.randint(1, 3)):
            data = rng.choice(MUTATORS)(data, rng)
        kind, err = run_one((qmcbc, data, seconds, memory, work))
        counts["inputs"] += 1
        if kind:
            counts[kind] += 1
            folder = os.path.join(out, kind)
            os.makedirs(folder, exist_ok=True)
            name = hashlib.sha1(data).hexdigest()[:16]
            with open(os.path.join(folder, name + ".cbl"), "wb") as f:
                f.write(data)
            with open(os.path.join(folder, name + ".err"), "wb") as f:
                f.write(err)
    subprocess.call(["rm", "-rf", work])
    return counts


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--qmcbc", required=True)
    ap.add_argument("--seconds", type=int, default=600,
                    help="how long to run in all")
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--timeout", type=int, default=10,
                    help="limit of one compile, seconds")
    ap.add_argument("--memory-mb", type=int, default=4096)
    ap.add_argument("--out", default="fuzz-out")
    ap.add_argument("--corpus", action="append")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    folders = a.corpus or [os.path.join(ROOT, "tests"),
                           os.path.join(os.path.dirname(ROOT), "shared",
                                        "nist")]
    seeds = load_corpus([f for f in folders if os.path.isdir(f)])
    if not seeds:
        sys.exit("fuzz_compile: no seed sources found")
    os.makedirs(a.out, exist_ok=True)
    deadline = time.time() + a.seconds
    jobs = [(i, os.path.abspath(a.qmcbc), seeds, a.timeout,
             a.memory_mb << 20, deadline, a.seed, os.path.abspath(a.out))
            for i in range(a.workers)]
    with multiprocessing.Pool(a.workers) as pool:
        results = pool.map(worker, jobs)
    total = {k: sum(r[k] for r in results) for k in results[0]}
    line = ("seeds %d, inputs %d, crashes %d, hangs %d, internal errors %d"
            % (len(seeds), total["inputs"], total["crash"], total["hang"],
               total["internal"]))
    print(line)
    with open(os.path.join(a.out, "summary.txt"), "w") as f:
        f.write(line + "\n")
    return 1 if total["crash"] or total["hang"] or total["internal"] else 0


if __name__ == "__main__":
    sys.exit(main())
