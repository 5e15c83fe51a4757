#!/bin/sh
# Runs the daily posting job ACCTUPD. Its input files are the two beside
# this script (or those that DD_MASTIN and DD_TRANSIN name); its outputs go
# to OUTDIR (default: the current folder):
#   ACCTMAST    the indexed account master it builds and updates
#   report.txt  the posting report
#   master.txt  the updated master, listed in account order
# Usage: run.sh EXECUTABLE [OUTDIR]
exe=$1
out=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out" || exit 1
out=$(cd "$out" && pwd)
export DD_MASTIN="${DD_MASTIN:-$here/accounts.dat}"
export DD_TRANSIN="${DD_TRANSIN:-$here/transactions.dat}"
export DD_ACCTMAST="$out/ACCTMAST" DD_SORTWK1="$out/SORTWK1"
export DD_RPTOUT="$out/report.txt" DD_MASTOUT="$out/master.txt"
exec "$exe"
