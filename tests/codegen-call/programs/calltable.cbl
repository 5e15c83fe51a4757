       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLTABLE.
      * Dynamic CALL by a name taken from data: a COBOL program and C
      * routines in modules of the search path (NAME.so, libNAME.so), a
      * C routine of the executable, names that only the C library or
      * the runtime defines, a missing name and names that would be
      * paths, the program's own entry, a data object and a cancel
      * entry. CALLs and CANCELs of one module load it once.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 NAMES.
          05 FILLER PIC X(20) VALUE 'CTSUB'.
          05 FILLER PIC X(20) VALUE 'ctfunc'.
          05 FILLER PIC X(20) VALUE 'ctlib'.
          05 FILLER PIC X(20) VALUE 'ctlinked'.
          05 FILLER PIC X(20) VALUE 'system'.
          05 FILLER PIC X(20) VALUE 'exit'.
          05 FILLER PIC X(20) VALUE 'puts'.
          05 FILLER PIC X(20) VALUE 'qmcob_stop'.
          05 FILLER PIC X(20) VALUE 'NOSUCH'.
          05 FILLER PIC X(20) VALUE '../ctfunc'.
          05 FILLER PIC X(20) VALUE 'so/ctfunc'.
          05 FILLER PIC X(20) VALUE 'main'.
          05 FILLER PIC X(20) VALUE 'qmcob_exit_jmpbuf'.
          05 FILLER PIC X(20) VALUE 'CANCEL_CTSUB'.
       01 NAME-TAB REDEFINES NAMES.
          05 PN PIC X(20) OCCURS 14.
       01 I PIC 99.
       01 A PIC X(5) VALUE 'HELLO'.
       PROCEDURE DIVISION.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 14
             CALL PN (I) USING A
               ON EXCEPTION DISPLAY PN (I) 'NOT FOUND'
             END-CALL
           END-PERFORM
           CANCEL PN (2)
           CALL PN (2) USING A
           CANCEL PN (2)
           CANCEL PN (1)
           CALL PN (2) USING A
           CALL PN (1) USING A
           STOP RUN.
