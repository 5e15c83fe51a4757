# Sourced by the test scripts that check disassembled modules with LLVM's
# FileCheck. Sets LLVM_BIN (the LLVM 14 tools: $LLVM_HOME/bin, else
# llvm-config-14's, else /usr/lib/llvm-14/bin) and FILECHECK, and defines
#   filecheck CHECK-FILE IR-FILE
# which runs FileCheck once per check prefix used in CHECK-FILE, each run
# over the whole module: CHECK holds the lines that must be found (CHECK-DAG
# for any order), NONE-NOT the lines found nowhere, and a prefix of its own
# per exact count (P-COUNT-N followed by P-NOT of the same pattern). It
# prints FileCheck's report of each failing prefix and returns non-zero when
# one fails, or when CHECK-FILE holds no check.
if [ -n "$LLVM_HOME" ] && [ -x "$LLVM_HOME/bin/FileCheck" ]; then
  LLVM_BIN=$LLVM_HOME/bin
elif command -v llvm-config-14 >/dev/null 2>&1; then
  LLVM_BIN=$(llvm-config-14 --bindir)
else
  LLVM_BIN=/usr/lib/llvm-14/bin
fi
FILECHECK=$LLVM_BIN/FileCheck

filecheck() {
  fc_prefixes=$(sed -n 's/^\([A-Z][A-Z0-9_]*\)\(-DAG\|-NOT\|-NEXT\|-SAME\|-EMPTY\|-LABEL\|-COUNT-[0-9]*\)\{0,1\}:.*/\1/p' "$1" | sort -u)
  if [ -z "$fc_prefixes" ]; then
    echo "$1 holds no check"; return 1
  fi
  fc_bad=0
  for fc_p in $fc_prefixes; do
    if ! fc_out=$("$FILECHECK" --strict-whitespace --check-prefix="$fc_p" "$1" \
         --input-file "$2" 2>&1); then
      echo "$fc_p: $fc_out"; fc_bad=1
    fi
  done
  return $fc_bad
}
