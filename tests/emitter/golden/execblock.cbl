       IDENTIFICATION DIVISION.
       PROGRAM-ID. EXECBLK.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  HOST-A           PIC X(10).
       01  HOST-B           PIC 9(4).
       01  HOST-C.
           05  HOST-C1      PIC X.
           05  HOST-C2      PIC X.










           EXEC SQL DECLARE C1 CURSOR FOR   	
               SELECT A INTO :HOST-A FROM T1 	 
      * a comment inside the block
               WHERE B = :HOST-B END-EXEC.
           EXEC SQL
        	  
               COMMIT
           END-EXEC.
       01  AFTER-EXEC       PIC X.
