#!/bin/sh
# The page layout of LINAGE files: one row per form of ADVANCING, each on
# pages without margins or footing, with margins, with a footing, and with
# both. linage/LAYOUT.cbl, built once per LINAGE clause, writes the row's
# records and shows LINAGE-COUNTER before and after each WRITE. Every record
# must stand in the page body, never on a margin line, on the body line that
# LINAGE-COUNTER names (its value after the WRITE for AFTER and a WRITE
# without ADVANCING, before it for BEFORE), and at the page and line that a
# model of the pages gives, with the model's counters and END-OF-PAGE. The
# file ends with the line of its last record, or with the lines its last
# BEFORE write advanced, as CLOSE leaves it.
# usage: linage_layout.sh BUILD-TREE
B=$1
F=$(cd "$(dirname "$0")/linage" && pwd)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export QMCOB_HOME="$B" LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$B/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
cd "$W" || exit 1

# Pages: name, lines at top, body, footing line (0: none), lines at bottom.
pages='plain 0 5 0 0
margins 2 5 0 1
footing 0 5 4 0
both 1 5 4 2'
# Rows: name, then one WRITE a word: N without ADVANCING, An AFTER n
# LINES, Bn BEFORE n LINES, P AFTER PAGE, Q BEFORE PAGE.
rows='none N N N N N N N N N N N N
after A1 A1 A1 A1 A1 A1 A2 A1 A1
before B1 B1 B1 B1 B1 B1 B1 B1 B1 B1 B1
after-before A1 B2 A1 A1 B1 A1 A1 A1 A1 B1
after-page P A1 A1 P A2 N P A1
after-past A1 A1 A1 A3 A1 A4 A9 A1
before-page Q B1 A1 Q N B2 A1
before-past A1 A1 B4 A1 B3 B1 N
before-end B1 B3
after-before-end A2 B2
before-page-end A1 B1 Q
before-past-end B2 B2 B3'

echo "$pages" | while read -r page top body foot bottom; do
  clause="LINAGE $body"
  [ "$foot" -gt 0 ] && clause="$clause WITH FOOTING AT $foot"
  [ "$top" -gt 0 ] && clause="$clause LINES AT TOP $top"
  [ "$bottom" -gt 0 ] && clause="$clause LINES AT BOTTOM $bottom"
  sed "s/@LINAGE@/$clause/" "$F/LAYOUT.cbl" > "$page.cbl"
  if ! "$B/bin/qmcob" -x "$page.cbl" -o "$page" > "$page.err" 2>&1; then
    echo "FAIL $page: does not compile"; cat "$page.err"; exit 1
  fi
  echo "$rows" | while read -r row ops; do
    rm -f LAYOUT.TXT
    { for op in $ops; do echo "$op"; done; echo .; } > ops
    if ! ./"$page" < ops > shown 2>&1; then
      echo "FAIL $page $row: the program fails"; cat shown; exit 1
    fi
    awk -v top="$top" -v body="$body" -v foot="$foot" -v bottom="$bottom" \
        -v ops="$ops" -v what="$page $row" '
      function bad(msg) { printf "FAIL %s: %s\n", what, msg; failed = 1 }
      BEGIN {
        # The model: LINAGE-COUNTER is 1 after OPEN and after a page
        # advance and counts the lines advanced; the record goes on the
        # line it names, and on the first body line of the next page when
        # it would pass the body or is written AFTER ADVANCING PAGE.
        lines = top + body + bottom
        n = split(ops, op, " ")
        count = 1; pg = 1
        for (i = 1; i <= n; ++i) {
          k = substr(op[i], 1, 1)
          v = (k == "N") ? 1 : substr(op[i], 2) + 0
          was[i] = count; e[i] = "-"
          before = (k == "B" || k == "Q")
          if (before) { wpage[i] = pg; wline[i] = count }
          if (k == "P" || k == "Q") {
            ++pg; count = 1
          } else {
            new = count + v
            if (new >= body || (foot > 0 && new >= foot)) e[i] = "E"
            if (new > body) { ++pg; count = 1 } else count = new
          }
          if (!before) { wpage[i] = pg; wline[i] = count }
          now[i] = count
          named[i] = before ? "before" : "after"
        }
        # The last line of the file: that of the last record, or after a
        # BEFORE write the line above the one LINAGE-COUNTER names, or the
        # end of the page when the counter left it.
        last = (wpage[n] - 1) * lines + top + wline[n]
        if (before) {
          to = pg > wpage[n] ? wpage[n] * lines : (pg - 1) * lines + top + count - 1
          if (to > last) last = to
        }
      }
      FILENAME == "shown" { i = substr($1, 2) + 0
                            sb[i] = $2 + 0; sa[i] = $3 + 0; se[i] = $4; next }
      {
        if (index($0, "\f")) bad("a form feed on line " FNR)
        # A line printed over another holds both records, split by CR.
        m = split($0, part, "\r")
        for (j = 1; j <= m; ++j) {
          t = part[j]; sub(/ +$/, "", t)
          if (t == "") continue
          if (t !~ /^R[0-9][0-9]$/) { bad("line " FNR " holds " t); continue }
          r = substr(t, 2) + 0
          if (r in at) bad(t " stands twice")
          at[r] = FNR
        }
      }
      END {
        for (i = 1; i <= n; ++i) {
          rec = sprintf("R%02d (%s)", i, op[i])
          if (sb[i] != was[i] || sa[i] != now[i] || se[i] != e[i])
            bad(rec ": LINAGE-COUNTER " sb[i] " then " sa[i] " and " se[i] \
                ", expected " was[i] " then " now[i] " and " e[i])
          if (!(i in at)) { bad(rec " is not in the file"); continue }
          p = int((at[i] - 1) / lines) + 1
          pos = at[i] - (p - 1) * lines
          if (pos <= top || pos > top + body) {
            bad(rec " on line " pos " of page " p ", a margin line"); continue
          }
          line = pos - top
          shownLine = named[i] == "before" ? sb[i] : sa[i]
          if (line != shownLine)
            bad(rec " on body line " line ", LINAGE-COUNTER " named[i] \
                " it is " shownLine)
          if (p != wpage[i] || line != wline[i])
            bad(rec " on page " p " body line " line ", expected page " \
                wpage[i] " body line " wline[i])
        }
        if (FNR != last) bad("the file has " FNR " lines, expected " last)
        exit failed
      }' shown LAYOUT.TXT &&
    if [ "$(tail -c 1 LAYOUT.TXT | od -An -c | tr -d ' ')" != '\n' ]; then
      echo "FAIL $page $row: the last line has no line end"; false
    fi || { echo "--- $page $row:"; cat -A LAYOUT.TXT; exit 1; }
    echo "ok   $page $row"
  done || exit 1
done
