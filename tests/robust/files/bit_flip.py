#!/usr/bin/env python3
"""One bit flipped at a time (a fresh copy each time) in the pages past the
first of a closed indexed or relative file, half of them the top bit of a
32-bit word, then the file read back by a program: a record that differs
from the one written never comes back with 00 (nor 02 or 04); each flip
gives 30 with a line on standard error naming the file, or every record as
written (a byte nothing reads).
usage: bit_flip.py BUILD-TREE FIDX|FREL [FLIPS]"""
import os, random, sys
from damaged import Image

build, org = os.path.abspath(sys.argv[1]), sys.argv[2]
flips = int(sys.argv[3]) if len(sys.argv) > 3 else 40


def whole(out):
    return any(l.startswith("END 10") and l.endswith("BAD 00000000") for l in out)


image = Image(build, org, 1500)
try:
    size, pages = image.size, image.pages
    rng = random.Random(1)
    for i in range(flips):
        if i % 2:
            off = rng.randrange(1, pages) * size + 4 * rng.randrange(size // 4) + 3
            bit = 7
        else:
            off = rng.randrange(1, pages) * size + rng.randrange(size)
            bit = rng.randrange(8)
        data = bytearray(image.data)
        data[off] ^= 1 << bit
        image.judge(data, whole, "page %d byte %d bit %d of %d pages" % (
            off // size + 1, off % size, bit, pages))
finally:
    image.close()
sys.exit(image.finish("flip"))
