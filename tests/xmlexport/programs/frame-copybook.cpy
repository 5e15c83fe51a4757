           CONTINUE.
           EXIT.
