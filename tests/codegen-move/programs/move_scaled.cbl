       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVESCAL.
      * Scaling positions (PICTURE P) in edited and alphanumeric
      * receivers, and zero values in all-asterisk pictures.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 ZP      PIC ZZZPP.
       01 ZP9     PIC ZZ9PP.
       01 ST1     PIC **.**.
       01 ST2     PIC ***,***.
       01 ST3     PIC $**.**.
       01 U9PP    PIC 9PP.
       01 S9PP    PIC S9PP VALUE -300.
       01 N999    PIC 999 VALUE 567.
       01 X3      PIC X(3).
       01 X5      PIC X(5).
       PROCEDURE DIVISION.
       MAIN-PARA.
           MOVE 900 TO ZP ZP9.
           DISPLAY "[" ZP "][" ZP9 "]".
           MOVE 12345 TO ZP ZP9.
           DISPLAY "[" ZP "][" ZP9 "]".
           MOVE 0 TO ZP ZP9.
           DISPLAY "[" ZP "][" ZP9 "]".
           MOVE 0 TO ST1 ST2 ST3.
           DISPLAY "[" ST1 "][" ST2 "][" ST3 "]".
           MOVE 1.5 TO ST1 ST3.
           MOVE 1500 TO ST2.
           DISPLAY "[" ST1 "][" ST2 "][" ST3 "]".
           MOVE N999 TO U9PP.
           MOVE U9PP TO X3.
           DISPLAY "[" X3 "]".
           MOVE S9PP TO X3.
           DISPLAY "[" X3 "]".
           MOVE U9PP TO X5.
           DISPLAY "[" X5 "]".
           STOP RUN.
