"""What the damage checks of this folder share: the file program FIDX or
FREL compiled, a file of it written and its image read, and the verdict on
one run of the program over a damaged copy."""
import os, shutil, struct, subprocess, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


class Image:
    """The program `org` compiled in a fresh folder (self.work), a file of
    `written` records made by it; self.data is the file's image, self.size
    its page size, self.pages its number of pages."""

    def __init__(self, build, org, written):
        self.env = dict(os.environ, QMCOB_HOME=build, LLVM_HOME="/usr/lib/llvm-14",
                        LD_LIBRARY_PATH=build + "/lib")
        self.env.pop("QMCOB_FILE_QUICK_CHECK", None)
        self.work = tempfile.mkdtemp()
        self.prog = os.path.join(self.work, org)
        subprocess.run([build + "/bin/qmcob", "-x", os.path.join(HERE, org + ".cbl"),
                        "-o", self.prog], cwd=self.work, env=self.env, check=True)
        made = os.path.join(self.work, "made")
        os.mkdir(made)
        subprocess.run([self.prog], cwd=made, env=self.env, capture_output=True,
                       check=True, input=b"W %08d 00000000\n" % written)
        self.data = open(os.path.join(made, "DATAF"), "rb").read()
        self.size = struct.unpack(">H", self.data[16:18])[0]
        self.pages = len(self.data) // self.size
        self.failures = []
        self.reported = 0

    def check(self, data, whole, extra_env=None):
        """Reads `data` back with the program. Returns (verdict, output):
        'wrong' (a record that differs from the one written, or a cut one,
        came with a success status), 'unnamed' (30 without a line naming
        the file), 'reported' (30), 'missing' (records gone without a
        failure) or 'whole' (whole(lines) holds for the output)."""
        run = os.path.join(self.work, "run")
        shutil.rmtree(run, ignore_errors=True)
        os.mkdir(run)
        open(os.path.join(run, "DATAF"), "wb").write(data)
        p = subprocess.run([self.prog], cwd=run, input=b"C 00000000 00000000\n",
                           env=dict(self.env, **(extra_env or {})),
                           capture_output=True)
        out = [l for l in p.stdout.decode("latin-1").split("\n")
               if l and not l.startswith("K ")]
        err = p.stderr.decode("latin-1")
        text = " | ".join(out) + " | " + err.strip()
        # Each line: what was done, then the file status; a record that
        # differs from the one written shows as BAD with the status of its
        # READ.
        status = [(l.split()[0], l.split()[1]) for l in out]
        if any(st == "04" or (op == "BAD" and st != "30") for op, st in status):
            return "wrong", text
        if any(st == "30" for _, st in status):
            return ("reported" if "DATAF" in err else "unnamed"), text
        return ("whole" if whole(out) else "missing"), text

    def judge(self, data, whole, where, extra_env=None):
        """check(), counting the runs that reported the damage and keeping
        each failure with `where` the damage was."""
        verdict, text = self.check(data, whole, extra_env)
        self.reported += verdict == "reported"
        if verdict in VERDICTS:
            self.failures.append(VERDICTS[verdict] + where + ": " + text)

    def close(self):
        shutil.rmtree(self.work)

    def finish(self, damage):
        """Prints the failures (and that no `damage` was reported, when
        none was) and gives the exit status."""
        if self.reported == 0:
            self.failures.append("no %s was reported" % damage)
        for f in self.failures:
            print(f)
        return 1 if self.failures else 0


VERDICTS = {"wrong": "a wrong record or length: ",
            "unnamed": "30 without a line naming the file: ",
            "missing": "records missing without a failure: "}
