"""The runner shared by the exact-model tests of tests/model/.

A family script generates random statements, groups them into programs,
and knows from its own model what each statement must print. This module
compiles and runs those programs with the suite of a build tree and
reports each line that differs from the model:

    from harness import Family, run_family
    run_family(Family(name, make_program), sys.argv[1:])

make_program(rng, index, count) returns (source, expected) for one program
holding `count` statements: `source` is the COBOL text, `expected` a list of
(tag, judge) pairs, one per line the program must print, in order. Each
line the program prints begins with its tag and a blank; judge is either
the exact text that must follow the tag, or a function of that text
returning None when it is right or a short reason when it is wrong.
make_program may also return a third item, a dict of copybook members
(name: text) written beside the source as NAME.cpy and found through
QMCOBCPY. With `expand`, each program is also written back by qmcbpp and
that source, built without the members, is judged the same way.
A family whose programs write files names them in `files`, each with a
function that turns the file's bytes into lines of text: every such line
is judged as a line the program printed, tagged with the file's name.

Usage of a family script:
    NAME_model.py BUILD-TREE [--seed N] [--count N] [--per-program N]
                  [--jobs N] [--keep DIR]
`--count` is the number of statements in all; `--keep` writes every program
with a mismatch, and what it printed, into DIR.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile


class Family:
    def __init__(self, name, make_program, default_count=2000,
                 per_program=200, options=(), expand=False,
                 files=None):
        self.name = name
        self.make_program = make_program
        self.default_count = default_count
        self.per_program = per_program
        self.options = list(options)
        self.expand = expand
        self.files = dict(files or {})


def suite_env(build):
    env = dict(os.environ)
    env["QMCOB_HOME"] = build
    env.setdefault("LLVM_HOME", "/usr/lib/llvm-14")
    lib = os.path.join(build, "lib")
    env["LD_LIBRARY_PATH"] = lib + (
        ":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
    return env


def write_members(work, members, env):
    for member, text in (members or {}).items():
        with open(os.path.join(work, member + ".cpy"), "w") as f:
            f.write(text)
    env["QMCOBCPY"] = work


def expand_source(build, source, name, members=None, timeout=300):
    """The source qmcbpp writes of `source` with its members, or None and
    what qmcbpp said."""
    env = suite_env(build)
    work = tempfile.mkdtemp(prefix="qmmodel-")
    try:
        write_members(work, members, env)
        path = os.path.join(work, name + ".cbl")
        with open(path, "w") as f:
            f.write(source)
        out = os.path.join(work, name + ".cob")
        pp = subprocess.run(
            [os.path.join(build, "bin", "qmcbpp"), "-i", path, "-o", out],
            cwd=work, env=env, capture_output=True, timeout=timeout)
        if pp.returncode != 0:
            return None, (pp.stdout + pp.stderr).decode(errors="replace")
        with open(out, encoding="latin-1") as f:
            return f.read(), ""
    finally:
        shutil.rmtree(work, ignore_errors=True)


def compile_and_run(build, source, name, options=(), stdin=b"",
                    timeout=300, members=None, files=None):
    """Compiles `source` as program NAME and runs it in a scratch folder.

    Returns (compile_ok, compile_output, rc, stdout, stderr); with `files`
    (a dict), each name in it is given the bytes of the file of that name
    that the run left (None when there is none)."""
    env = suite_env(build)
    work = tempfile.mkdtemp(prefix="qmmodel-")
    try:
        if members:
            write_members(work, members, env)
        path = os.path.join(work, name + ".cbl")
        with open(path, "w") as f:
            f.write(source)
        cc = subprocess.run(
            [os.path.join(build, "bin", "qmcob"), "-x", *options, path,
             "-o", os.path.join(work, name)],
            cwd=work, env=env, capture_output=True, timeout=timeout)
        if cc.returncode != 0:
            return (False, (cc.stdout + cc.stderr).decode(errors="replace"),
                    None, "", "")
        run = subprocess.run([os.path.join(work, name)], cwd=work, env=env,
                             input=stdin, capture_output=True,
                             timeout=timeout)
        for f in files or {}:
            path = os.path.join(work, f)
            files[f] = open(path, "rb").read() if os.path.exists(path) else None
        return (True, "", run.returncode,
                run.stdout.decode("latin-1"), run.stderr.decode("latin-1"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def judge_output(expected, stdout):
    """The mismatches between a program's lines and the model's."""
    lines = stdout.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    got = {}
    for line in lines:
        tag, _, rest = line.partition(" ")
        got.setdefault(tag, []).append(rest)
    problems = []
    for tag, judge in expected:
        seen = got.get(tag)
        if not seen:
            problems.append("%s: no line (the model says %r)" % (
                tag, judge if isinstance(judge, str) else "a value"))
            continue
        text = seen.pop(0)
        if isinstance(judge, str):
            if text != judge:
                problems.append("%s: %r, the model says %r" % (
                    tag, text, judge))
        else:
            reason = judge(text)
            if reason:
                problems.append("%s: %r, %s" % (tag, text, reason))
    return problems


def run_family(family, argv):
    ap = argparse.ArgumentParser(prog=family.name + "_model.py")
    ap.add_argument("build")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=family.default_count)
    ap.add_argument("--per-program", type=int, default=family.per_program)
    ap.add_argument("--jobs", type=int,
                    default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    ap.add_argument("--keep")
    args = ap.parse_args(argv)
    build = os.path.abspath(args.build)

    programs = []
    left, index = args.count, 0
    while left > 0:
        n = min(left, args.per_program)
        # One generator per program, seeded from the run's seed and the
        # program's number, so a program can be made again on its own.
        rng = random.Random("%s-%d-%d" % (family.name, args.seed, index))
        made = family.make_program(rng, index, n)
        source, expected = made[0], made[1]
        members = made[2] if len(made) > 2 else None
        programs.append((index, source, expected, n, members))
        left -= n
        index += 1

    def judged(source, expected, name, members, what):
        files = dict.fromkeys(family.files)
        ok, cout, rc, out, err = compile_and_run(
            build, source, name, family.options, members=members, files=files)
        if not ok:
            return ["%sdoes not compile:\n%s" % (what, cout)], out, err
        for f, lines in family.files.items():
            if files[f] is None:
                out += "%s (no file)\n" % f
            else:
                out += "".join("%s %s\n" % (f, t) for t in lines(files[f]))
        problems = [what + p for p in judge_output(expected, out)]
        if rc != 0:
            problems.append("%sstatus %d: %s" % (what, rc, err.strip()[:400]))
        return problems, out, err

    def one(item):
        index, source, expected, n, members = item
        name = "M%05d" % index
        problems, out, err = judged(source, expected, name, members,
                                    "the program ")
        if family.expand:
            written, why = expand_source(build, source, name, members)
            if written is None:
                problems.append("qmcbpp refuses it:\n" + why)
            else:
                more, _, _ = judged(written, expected, name, None,
                                    "qmcbpp's source ")
                problems += more
        return item, problems, out, err

    failed = statements = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for item, problems, out, err in pool.map(one, programs):
            index, source, expected, n, members = item
            statements += n
            if not problems:
                continue
            failed += len(problems)
            print("program %d (seed %d): %d mismatches" % (
                index, args.seed, len(problems)))
            for p in problems[:40]:
                print("  " + p)
            if args.keep:
                os.makedirs(args.keep, exist_ok=True)
                base = os.path.join(args.keep, "M%05d" % index)
                with open(base + ".cbl", "w") as f:
                    f.write(source)
                with open(base + ".out", "w") as f:
                    f.write(out)
                with open(base + ".err", "w") as f:
                    f.write(err)
                for member, text in (members or {}).items():
                    with open(os.path.join(args.keep, member + ".cpy"),
                              "w") as f:
                        f.write(text)
    print("%s model, seed %d: %d statements in %d programs, %d mismatches"
          % (family.name, args.seed, statements, len(programs), failed))
    return 1 if failed else 0
