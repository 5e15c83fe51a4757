      * the procedure member begins with a comment line
           DISPLAY 'IN MEMBER ' MC-B.
