# The scanner, the reserved-word and context-word tables, the source reader
# and the parser's entry object, added to the parser library.

FLEX_TARGET(TarpanScanner ${CMAKE_CURRENT_SOURCE_DIR}/TarpanScanner.ll
  ${TARPAN_PARSER_GEN_DIR}/TarpanScanner.cc)
ADD_FLEX_BISON_DEPENDENCY(TarpanScanner TarpanGrammar)

target_sources(tarpanParser PRIVATE
  ${FLEX_TarpanScanner_OUTPUTS}
  CopybookReader.cpp
  InputLine.cpp
  Keyword.cpp
  MagicWord.cpp
  MagicWordData.cpp
  ParseErrorManager.cpp
  PrefixSuffix.cpp
  TarpanFactory.cpp
  TarpanPreprocessor.cpp
  TextReplacement.cpp)

# Generated code is not ours to keep warning-free.
set_source_files_properties(${FLEX_TarpanScanner_OUTPUTS}
  PROPERTIES COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-parameter;-Wno-unused-function;-Wno-register")
