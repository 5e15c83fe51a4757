#!/usr/bin/env python3
"""Two intact pages (past page 1) of a closed indexed or relative file
swapped, then the file read back by a program: every run ends either with
status 30 and a line on standard error naming the file, or with all the
records, each the one written; never an early end of file or a READ 04.
usage: page_swap.py BUILD-TREE FIDX|FREL"""
import os, random, sys
from damaged import Image

build, org = os.path.abspath(sys.argv[1]), sys.argv[2]
WRITTEN = 1500
# The program deletes one record in five while it writes.
KEPT = WRITTEN - WRITTEN // 5
whole = ["END 10 %08d BAD 00000000" % KEPT] + (
    ["ALT 10 %08d" % KEPT] if org == "FIDX" else [])

image = Image(build, org, WRITTEN)
try:
    size, pages = image.size, image.pages
    for seed in range(1, 6):
        p1, p2 = random.Random(seed).sample(range(1, pages), 2)
        data = bytearray(image.data)
        a = data[p1 * size:(p1 + 1) * size]
        data[p1 * size:(p1 + 1) * size] = data[p2 * size:(p2 + 1) * size]
        data[p2 * size:(p2 + 1) * size] = a
        for qc in ("0", "1"):
            image.judge(data, lambda out: all(w in out for w in whole),
                        "pages %d and %d of %d, QMCOB_FILE_QUICK_CHECK=%s" % (
                            p1 + 1, p2 + 1, pages, qc),
                        {"QMCOB_FILE_QUICK_CHECK": qc})
finally:
    image.close()
sys.exit(image.finish("swap"))
