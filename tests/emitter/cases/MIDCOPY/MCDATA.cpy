      * the data member begins with a comment line
           05 MC-B PIC X(5) VALUE 'BBBBB'.
