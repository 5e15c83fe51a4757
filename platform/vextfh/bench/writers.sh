#!/bin/sh
# Eight programs writing into one indexed file at once, at full size: each
# writes RECORDS records (default 200000) and every WRITE must give 00, and
# all 8 x RECORDS records must be in the file afterwards. Runs the handler
# test of the same name with the record count raised.
# Usage: writers.sh BUILD-TREE [RECORDS [RUNS]]
B=${1:?usage: writers.sh BUILD-TREE [RECORDS [RUNS]]}
RECORDS=${2:-200000}
RUNS=${3:-1}
i=0
while [ "$i" -lt "$RUNS" ]; do
  i=$((i + 1))
  VEXTFH_WRITER_RECORDS=$RECORDS "$B/bin/vextfh_tests" \
    --gtest_filter='VextfhWriters.EightWritersOfOneFileAllSucceed' \
    --gtest_brief=1 || exit 1
done
echo "writers.sh: $RUNS run(s) of 8 x $RECORDS records: all present, all 00"
