           DISPLAY "K1:" GOLF
                     "L1"
           DISPLAY "K2:" GOLF "L1"
