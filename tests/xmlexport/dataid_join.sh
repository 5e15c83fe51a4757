#!/bin/sh
# Every DATA_ID of a document other than 0 must equal the ID of exactly one
# DATA_DESC_ENTRY of the same document: references join their entries.
# Prints the references that do not and exits 1.
# usage: dataid_join.sh DOC
doc=$1
numbers() {
  xmllint --xpath "$1" "$doc" 2>/dev/null |
    grep -o "<$2[^>]*>[0-9]*</$2>" | sed 's/.*>\([0-9]*\)<.*/\1/'
}
W=$(mktemp -d /tmp/xmlexport-dataid-XXXXXX) || exit 1
trap 'rm -rf "$W"' EXIT
numbers '//DATA_DESC_ENTRY/ID' ID >"$W/ids"
numbers '//DATA_ID' DATA_ID | grep -v '^0$' | sort -u >"$W/refs"
awk 'NR == FNR { n[$1]++; next }
     n[$1] != 1 { printf "DATA_ID %s: %d entries\n", $1, n[$1]; bad = 1 }
     END { exit bad }' "$W/ids" "$W/refs"
