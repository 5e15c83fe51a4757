           DISPLAY "K2:" "L1"                                      "alph
      -    "a" GOLF ALPHA
