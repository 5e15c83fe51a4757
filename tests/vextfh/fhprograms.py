"""Builds the COBOL programs of programs/ that the handler's scripted cases run."""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def build(tree, work, names):
    """Compiles each program into `work` with the suite of build tree `tree`;
    returns the environment the programs run with."""
    env = dict(os.environ, QMCOB_HOME=tree, LLVM_HOME="/usr/lib/llvm-14")
    env["LD_LIBRARY_PATH"] = os.path.join(tree, "lib")
    for name in names:
        subprocess.run([os.path.join(tree, "bin", "qmcob"), "-x",
                        os.path.join(HERE, "programs", name + ".cbl"),
                        "-o", os.path.join(work, name)],
                       cwd=work, env=env, check=True)
    return env
