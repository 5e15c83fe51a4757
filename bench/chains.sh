#!/bin/sh
# Writes a program whose size grows in one dimension only, to time the
# compile of long conditions and deep COPY nesting:
#   chains.sh and N   a program with an IF of N relations joined by AND
#                     and OR, to standard output
#   chains.sh copy N  prog.cbl and the members C1.cpy..CN.cpy in the
#                     current folder, each member copying the next
KIND=$1
N=${2:-1000}
case $KIND in
and)
  awk -v n="$N" 'BEGIN {
    print "       IDENTIFICATION DIVISION."
    print "       PROGRAM-ID. ANDCHAIN."
    print "       DATA DIVISION."
    print "       WORKING-STORAGE SECTION."
    print "       01  A  PIC 9(4) VALUE 5."
    print "       01  B  PIC 9(4) VALUE 7."
    print "       PROCEDURE DIVISION."
    print "           IF A > 0"
    for (i = 1; i < n; i++)
      printf "              %s B NOT = %d\n", (i % 10 == 0 ? "OR " : "AND"), i % 9000 + 8
    print "               DISPLAY \"YES\""
    print "           ELSE"
    print "               DISPLAY \"NO\""
    print "           END-IF"
    print "           STOP RUN."
  }' ;;
copy)
  awk -v n="$N" 'BEGIN {
    print "       IDENTIFICATION DIVISION." > "prog.cbl"
    print "       PROGRAM-ID. COPYCHAIN." > "prog.cbl"
    print "       DATA DIVISION." > "prog.cbl"
    print "       WORKING-STORAGE SECTION." > "prog.cbl"
    print "       01  T  PIC 9(9) VALUE 0." > "prog.cbl"
    print "       PROCEDURE DIVISION." > "prog.cbl"
    print "           COPY C1." > "prog.cbl"
    print "           DISPLAY T" > "prog.cbl"
    print "           STOP RUN." > "prog.cbl"
    for (i = 1; i <= n; i++) {
      f = "C" i ".cpy"
      print "           ADD 1 TO T" > f
      if (i < n) printf "           COPY C%d.\n", i + 1 > f
      close(f)
    }
  }' ;;
*)
  echo "usage: chains.sh and|copy N" >&2; exit 2 ;;
esac
