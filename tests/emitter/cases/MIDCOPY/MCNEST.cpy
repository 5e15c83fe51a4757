      * the nesting member begins with a comment line
           DISPLAY 'OUTER'. COPY MCPROC. DISPLAY 'OUTER END'.
