# Copies bison's parser source, naming the undefined token "$undefined" in
# the symbol-name table that messages and trace lines print.
# Usage: cmake -DIN=<bison output> -DOUT=<source to compile> -P this file
file(READ ${IN} text)
string(REPLACE "\"TOK_EOF\", \"error\", \"invalid token\","
               "\"TOK_EOF\", \"error\", \"$undefined\"," named "${text}")
if(named STREQUAL text)
  message(FATAL_ERROR "symbol-name table of ${IN} not found")
endif()
file(WRITE ${OUT}.tmp "${named}")
file(RENAME ${OUT}.tmp ${OUT})
