#!/bin/sh
# The page layout of LINAGE files: one row per form of ADVANCING, each on
# pages without margins or footing, with margins, with a footing, with
# both, and with all four given by data items that the row changes between
# writes; and rows of counts past 65,535 on a page of such sizes.
# linage/LAYOUT.cbl, built once per LINAGE clause, writes the row's records
# and shows LINAGE-COUNTER before and after each WRITE. Every record must
# stand in the page body, never on a margin line, on the body line that
# LINAGE-COUNTER names (its value after the WRITE for AFTER and a WRITE
# without ADVANCING, before it for BEFORE), and at the page and line that a
# model of the pages gives, with the model's counters and END-OF-PAGE. A
# page is laid out by the items' values when it begins (at OPEN, or at the
# WRITE that goes on to it); a change in the middle of a page is for the
# next one. The file ends with the line of its last record, or with the
# lines its last BEFORE write advanced, as CLOSE leaves it.
# usage: linage_layout.sh BUILD-TREE
. "$(dirname "$0")/../common/suite_env.sh"
F=$(cd "$(dirname "$0")/linage" && pwd)
cd "$W" || exit 1

# Pages: name, lines at top, body, footing line (0: none), lines at bottom,
# and whether the clause gives them as literals or by the data items.
pages='plain 0 5 0 0 literal
margins 2 5 0 1 literal
footing 0 5 4 0 literal
both 1 5 4 2 literal
named 1 5 4 2 items'
# Rows: name, then one operation a word: N a WRITE without ADVANCING, An
# AFTER n LINES, Bn BEFORE n LINES, P AFTER PAGE, Q BEFORE PAGE; Ln, Tn, Fn
# and Mn set the items of the body, top, footing and bottom to n, which
# only pages given by the items follow.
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
before-past-end B2 B2 B3
set-mid-page A1 T3 M1 L3 F2 A1 A1 A1 A1 A1 A1 A1
set-before-past B1 L2 T2 F1 B1 B1 B1 B1 B1 B1 B1
set-page A1 L6 M3 P A1 T0 Q B1 N A2
set-end A1 M4 B9'
# Counts past 65,535 lines, on a page of such margins and body.
bigpages='big 70000 70000 69990 65537 items'
bigrows='big-after N A65540 A4459 N
big-before B65540 B4460 A1
big-end B70000
big-set A1 T65537 M3 L65540 F65539 A70000 N A65538'

# layout PAGES ROWS: builds the program of each page and checks each row on
# it.
layout() {
  echo "$1" | while read -r page top body foot bottom given; do
    if [ "$given" = items ]; then
      clause="LINAGE NL"
      [ "$foot" -gt 0 ] && clause="$clause FOOTING NF"
      clause="$clause TOP NT BOTTOM NB"
    else
      clause="LINAGE $body"
      [ "$foot" -gt 0 ] && clause="$clause WITH FOOTING AT $foot"
      [ "$top" -gt 0 ] && clause="$clause LINES AT TOP $top"
      [ "$bottom" -gt 0 ] && clause="$clause LINES AT BOTTOM $bottom"
    fi
    sed -e "s/@LINAGE@/$clause/" -e "s/@NL@/$body/" -e "s/@NT@/$top/" \
        -e "s/@NF@/$foot/" -e "s/@NB@/$bottom/" "$F/LAYOUT.cbl" > "$page.cbl"
    if ! "$B/bin/qmcob" -x "$page.cbl" -o "$page" > "$page.err" 2>&1; then
      echo "FAIL $page: does not compile"; cat "$page.err"; exit 1
    fi
    echo "$2" | while read -r row ops; do
      check "$page" "$row" "$ops" "$top" "$body" "$foot" "$bottom" "$given" ||
        exit 1
    done || exit 1
  done
}

# check PAGE ROW OPS TOP BODY FOOT BOTTOM GIVEN: runs the row and judges the
# file against the model.
check() {
  rm -f LAYOUT.TXT
  echo "$3" | awk '{ for (i = 1; i <= NF; ++i)
                       printf "%s%06d\n", substr($i, 1, 1), substr($i, 2) + 0
                     print "." }' > ops
  if ! ./"$1" < ops > shown 2>&1; then
    echo "FAIL $1 $2: the program fails"; cat shown; return 1
  fi
  awk -v top="$4" -v body="$5" -v foot="$6" -v bottom="$7" -v given="$8" \
      -v ops="$3" -v what="$1 $2" '
    function bad(msg) { printf "FAIL %s: %s\n", what, msg; failed = 1 }
    # Page p begins with the values the items hold then.
    function begin(p) {
      ptop[p] = top; pbody[p] = body; pfoot[p] = foot; pbot[p] = bottom
      pstart[p] = p > 1 ? pstart[p - 1] + plen(p - 1) : 0
    }
    function plen(p) { return ptop[p] + pbody[p] + pbot[p] }
    BEGIN {
      # The model: LINAGE-COUNTER is 1 after OPEN and after a page
      # advance and counts the lines advanced; the record goes on the
      # line it names, and on the first body line of the next page when
      # it would pass the body or is written AFTER ADVANCING PAGE.
      m = split(ops, op, " ")
      count = 1; pg = 1; n = 0
      begin(1)
      for (i = 1; i <= m; ++i) {
        k = substr(op[i], 1, 1)
        v = substr(op[i], 2) + 0
        if (index("LTFM", k)) {
          if (given == "items") {
            if (k == "L") body = v; else if (k == "T") top = v
            else if (k == "F") foot = v; else bottom = v
          }
          continue
        }
        rop[++n] = op[i]
        if (k == "N") v = 1
        was[n] = count; e[n] = "-"
        before[n] = (k == "B" || k == "Q")
        if (before[n]) { wpage[n] = pg; wline[n] = count }
        if (k == "P" || k == "Q") {
          begin(++pg); count = 1
        } else {
          new = count + v
          if (new >= pbody[pg] || (pfoot[pg] > 0 && new >= pfoot[pg]))
            e[n] = "E"
          if (new > pbody[pg]) { begin(++pg); count = 1 } else count = new
        }
        if (!before[n]) { wpage[n] = pg; wline[n] = count }
        now[n] = count
      }
      # The last line of the file: that of the last record, or after a
      # BEFORE write the line above the one LINAGE-COUNTER names, or the
      # end of the page when the counter left it.
      w = wpage[n]
      last = pstart[w] + ptop[w] + wline[n]
      if (before[n]) {
        to = pg > w ? pstart[w] + plen(w) : pstart[pg] + ptop[pg] + count - 1
        if (to > last) last = to
      }
    }
    FILENAME == "shown" { i = substr($1, 2) + 0
                          sb[i] = $2 + 0; sa[i] = $3 + 0; se[i] = $4; next }
    {
      if (index($0, "\f")) bad("a form feed on line " FNR)
      # A line printed over another holds both records, split by CR.
      k = split($0, part, "\r")
      for (j = 1; j <= k; ++j) {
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
        rec = sprintf("R%02d (%s)", i, rop[i])
        if (sb[i] != was[i] || sa[i] != now[i] || se[i] != e[i])
          bad(rec ": LINAGE-COUNTER " sb[i] " then " sa[i] " and " se[i] \
              ", expected " was[i] " then " now[i] " and " e[i])
        if (!(i in at)) { bad(rec " is not in the file"); continue }
        for (p = 1; p < pg && at[i] > pstart[p] + plen(p); ++p)
          ;
        pos = at[i] - pstart[p]
        if (pos <= ptop[p] || pos > ptop[p] + pbody[p]) {
          bad(rec " on line " pos " of page " p ", a margin line"); continue
        }
        line = pos - ptop[p]
        shownLine = before[i] ? sb[i] : sa[i]
        if (line != shownLine)
          bad(rec " on body line " line ", LINAGE-COUNTER " \
              (before[i] ? "before" : "after") " it is " shownLine)
        if (p != wpage[i] || line != wline[i])
          bad(rec " on page " p " body line " line ", expected page " \
              wpage[i] " body line " wline[i])
      }
      if (FNR != last) bad("the file has " FNR " lines, expected " last)
      exit failed
    }' shown LAYOUT.TXT &&
  if [ "$(tail -c 1 LAYOUT.TXT | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "FAIL $1 $2: the last line has no line end"; false
  fi || {
    echo "--- $1 $2:"
    if [ "$(wc -l < LAYOUT.TXT)" -le 200 ]; then cat -A LAYOUT.TXT
    else grep -n . LAYOUT.TXT | cat -A | head -40; fi
    return 1
  }
  echo "ok   $1 $2"
}

layout "$pages" "$rows" && layout "$bigpages" "$bigrows"
