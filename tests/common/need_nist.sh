#!/bin/sh
# Runs a test command that reads the CCVS-85 programs, or reports the test
# skipped (status 77) when the folder holds no such suite.
# Usage: need_nist.sh NIST_DIR COMMAND [ARG...]
nist=$1
shift
if [ ! -f "$nist/prep" ]; then
  echo "no CCVS-85 programs at $nist (QMCOB_NIST_DIR): skipped"
  exit 77
fi
exec "$@"
