      * A report section, written in lower case, in a program whose file
      * description names no report.
       identification division.
       program-id. rsection.
       environment division.
       input-output section.
       file-control.
           select prt assign to "rsection.out".
       data division.
       file section.
       fd prt.
       01 prt-rec pic x(10).
       working-storage section.
       01 amt pic 999 value 300.
       report section.
       rd r1.
       01 da type detail line plus 1.
          05 column 1 pic 999 source amt.
       procedure division.
           stop run.
