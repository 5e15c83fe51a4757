       IDENTIFICATION DIVISION.
       PROGRAM-ID. INTBIG.
      * INTEGER and INTEGER-PART of a floating-point value past 2**31.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 D        COMP-2.
       01 R        PIC S9(12).
       01 E        PIC -Z(11)9.
       PROCEDURE DIVISION.
           COMPUTE D = 3000000000.5
           COMPUTE R = FUNCTION INTEGER (D)
           MOVE R TO E
           DISPLAY E
           COMPUTE D = -5000000000.5
           COMPUTE R = FUNCTION INTEGER (D)
           MOVE R TO E
           DISPLAY E
           COMPUTE R = FUNCTION INTEGER-PART (D)
           MOVE R TO E
           DISPLAY E
           STOP RUN.
