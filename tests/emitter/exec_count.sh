#!/bin/bash
# The EXEC blocks of every program of the project's tests (and of the
# CCVS-85 programs that hold any) come out of every source tool: for each
# kind (the word after EXEC; SQL INCLUDE apart) the source, the outputs of
# qmcbpp and qmesql and the XML document of xmlqmminer hold as many blocks.
# An EXEC SQL INCLUDE whose member is brought in counts in a written source
# by the line that keeps the statement (followed by the member's path), and
# leaves no EXEC element in the document. A tool that refuses a program is
# reported, not counted.
# usage: exec_count.sh BUILD_DIR SOURCE_ROOT [NIST_DIR]
B=$(cd "$1" && pwd) root=$(cd "$2" && pwd) nist=$3
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset QMCOBCPY SYSLIB

# Blocks by kind in a fixed-format text: "KIND COUNT" lines.
count() {
  awk '
    { ind = substr($0, 7, 1) }
    ind == "*" || ind == "/" {
      if (include && substr($0, 8, 1) == "(") kept++
      include = toupper(substr($0, 8)) ~ /^ *EXEC +SQL +INCLUDE /
      next
    }
    {
      include = 0
      n = split(toupper(substr($0, 8, 65)), w, /[ .]+/)
      for (i = 1; i <= n; i++)
        if (w[i] == "EXEC" || w[i] == "EXECUTE") {
          k = w[i + 1]
          if (k == "SQL" && w[i + 2] == "INCLUDE") k = "INCLUDE"
          if (k != "") c[k]++
        }
    }
    END { if (kept) c["INCLUDE"] += kept; for (k in c) print k, c[k] }' "$1" | sort
}

fail=0 checked=0
progs=$(grep -l -i -E '^.{7}.*EXEC(UTE)? +[A-Z]' "$root"/tests/*/*/*.cbl "$root"/tests/emitter/cases/*/*.cbl 2>/dev/null)
[ -n "$nist" ] && [ -d "$nist" ] && progs="$progs $(grep -l -E '^.{7}.*EXEC +[A-Z]' "$nist"/*.CBL 2>/dev/null)"
for src in $progs; do
  dir=$(dirname "$src") n=$(basename "$src")
  want=$(count "$src")
  [ -n "$want" ] || continue
  checked=$((checked + 1))
  have_include=0
  for t in qmcbpp qmesql; do
    out="$W/$n.$t"
    if ! (cd "$dir" && "$B/bin/$t" -i "$n" -o "$out") >/dev/null 2>&1; then
      echo "refused by $t: $src"; continue
    fi
    got=$(count "$out")
    [ "$got" = "$want" ] ||
      { echo "FAIL $src through $t: $(echo $got) for $(echo $want)"; fail=1; }
    grep -q -i -E '^.{6}\* *EXEC +SQL +INCLUDE ' "$out" && have_include=1
  done
  command -v xmllint >/dev/null 2>&1 || continue
  if ! (cd "$dir" && "$B/bin/xmlqmminer" -i "$n" -o "$W/$n.xml") >/dev/null 2>&1; then
    echo "refused by xmlqmminer: $src"; continue
  fi
  # The document names SQL for SQL and unexpanded INCLUDE blocks alike.
  xwant=$(echo "$want" | awk -v expanded="$(grep -c -i -E '^.{6}\* *EXEC +SQL +INCLUDE ' "$W/$n.qmcbpp" 2>/dev/null)" '
    $1 == "INCLUDE" { sql += $2 - expanded; next }
    $1 == "SQL" { sql += $2; next }
    { print }
    END { if (sql > 0) print "SQL", sql }' | sort)
  xgot=$(xmllint --xpath '//EXEC_STATEMENT/TYPE/text()' "$W/$n.xml" 2>/dev/null |
    sort | uniq -c | awk '{ print $2, $1 }' | sort)
  [ "$xgot" = "$xwant" ] ||
    { echo "FAIL $src in the document: $(echo $xgot) for $(echo $xwant)"; fail=1; }
done
echo "programs with EXEC blocks checked: $checked"
[ "$checked" -gt 0 ] || { echo "FAIL: no program holds an EXEC block"; fail=1; }
exit $fail
