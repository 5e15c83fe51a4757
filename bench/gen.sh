#!/bin/sh
# Writes a COBOL program of about N lines (default 1000) to standard output:
# data items in proportion to the size and paragraphs of MOVE, ADD, COMPUTE,
# IF and PERFORM statements that use them. Used to time compilation.
N=${1:-1000}
awk -v n="$N" 'BEGIN {
  items = int(n / 20); if (items < 10) items = 10
  paras = int((n - items - 20) / 10); if (paras < 2) paras = 2
  print "       IDENTIFICATION DIVISION."
  print "       PROGRAM-ID. GEN" n "."
  print "       DATA DIVISION."
  print "       WORKING-STORAGE SECTION."
  for (i = 1; i <= items; i++) {
    printf "       01  N%05d  PIC S9(7)V99 COMP-3 VALUE %d.\n", i, i
    printf "       01  X%05d  PIC X(20) VALUE \"ITEM %d\".\n", i, i
  }
  print "       PROCEDURE DIVISION."
  print "       MAIN-LINE."
  print "           PERFORM P00001 THRU P" sprintf("%05d", paras)
  print "           DISPLAY N00001 \" \" X00001"
  print "           STOP RUN."
  for (p = 1; p <= paras; p++) {
    a = (p * 7) % items + 1; b = (p * 13) % items + 1; c = (p * 17) % items + 1
    printf "       P%05d.\n", p
    printf "           ADD 1 TO N%05d\n", a
    printf "           COMPUTE N%05d ROUNDED = N%05d * 1.5 + N%05d\n", b, a, c
    printf "           IF N%05d > 1000\n", b
    printf "               MOVE 0 TO N%05d\n", b
    printf "               MOVE X%05d TO X%05d\n", a, b
    printf "           ELSE\n"
    printf "               SUBTRACT N%05d FROM N%05d\n", c, b
    printf "           END-IF\n"
    printf "           MOVE N%05d TO N%05d.\n", a, c
  }
}'
