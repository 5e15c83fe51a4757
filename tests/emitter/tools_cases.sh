#!/bin/bash
# The source tools on programs that they used to give back in part:
# qmcbpp on lines that a replacement makes longer than column 72 and on the
# comment paragraphs; qmcbpp, qmesql and xmlqmminer on EXEC blocks of every
# kind; qmesql and xmlqmminer on EXEC SQL INCLUDE of a member that begins
# with a comment line; qmesql on IDMS statements, sections and COPY IDMS
# entries, qmcbpp on COPY IDMS entries; every tool on
# COPY statements that end inside a line; qmcbpp and qmcob after REPLACE
# statements over several lines; COPY REPLACING and REPLACE by the text
# rules.
# usage: tools_cases.sh BUILD_DIR CASE_DIR
. "$(dirname "$0")/../common/suite_env.sh"
cp -r "$2"/. "$W"
unset QMCOBCPY SYSLIB
fail=0
bad() { echo "FAIL $*"; fail=1; }
# holds FILE LINE...: every line stands in the file, as a whole line (its
# trailing blanks aside).
holds() {
  f=$1; shift
  for l in "$@"; do
    sed 's/ *$//' "$f" | grep -Fxq -- "$l" || bad "$(basename "$f") lacks: $l"
  done
}

# The expanded source compiles in a folder of its own and prints what the
# program prints when compiled directly (and what the case expects).
for n in LONGREP REP5; do
  mkdir -p "$W/x.$n"
  (cd "$W" && "$B/bin/qmcbpp" -i $n.cbl -o x.$n/$n.cobi) >"$W/err" 2>&1 ||
    { bad "$n: qmcbpp"; cat "$W/err"; continue; }
  # No text in columns 1 to 7 but comments and continuations.
  awk 'substr($0, 7, 1) !~ /[*\/-]/ && substr($0, 1, 7) ~ /[^ ]/' "$W/x.$n/$n.cobi" | grep -q . &&
    bad "$n: program text in columns 1 to 7"
  awk 'substr($0, 7, 1) !~ /[*\/]/ && length($0) > 72' "$W/x.$n/$n.cobi" | grep -q . &&
    bad "$n: program text beyond column 72"
  (cd "$W/x.$n" && "$B/bin/qmcob" -x $n.cobi -o exp && ./exp >out) >"$W/err" 2>&1 ||
    { bad "$n: the expanded source does not build and run"; cat "$W/err"; continue; }
  (cd "$W" && "$B/bin/qmcob" -x $n.cbl -o direct.$n && ./direct.$n >direct.$n.out) ||
    { bad "$n: does not build directly"; continue; }
  cmp -s "$W/direct.$n.out" "$W/x.$n/out" || bad "$n: the expanded source prints otherwise"
done
printf 'DDDDDDDDDDEEEEEEEEEE\n' | cmp -s - "$W/x.REP5/out" || bad "REP5: prints $(cat "$W/x.REP5/out")"

(cd "$W" && "$B/bin/qmcbpp" -i AUTHOR.cbl -o AUTHOR.cobi) >"$W/err" 2>&1 ||
  { bad "AUTHOR: qmcbpp"; cat "$W/err"; }
holds "$W/AUTHOR.cobi" "       PROGRAM-ID. AUTHOR." "       AUTHOR. JOHN Q PUBLIC." \
  "       INSTALLATION. SOME SHOP." "       DATE-WRITTEN. 1 JAN 2020." \
  "       DATE-COMPILED." "       SECURITY. NONE." "       REMARKS. A REMARK."

blocks=("           EXEC CICS RETURN END-EXEC"
  "           EXEC SQL SELECT 1 INTO :WS-X FROM SYSIBM.SYSDUMMY1 END-EXEC"
  "           EXEC DLI GN USING PCB(1) SEGMENT(ROOT) INTO(SEG-AREA)")
for t in qmcbpp qmesql; do
  (cd "$W" && "$B/bin/$t" -i EXECKIND.cbl -o EXECKIND.$t) >"$W/err" 2>&1 ||
    { bad "EXECKIND: $t"; cat "$W/err"; continue; }
  holds "$W/EXECKIND.$t" "${blocks[@]}"
done
if command -v xmllint >/dev/null 2>&1; then
  (cd "$W" && "$B/bin/xmlqmminer" -i EXECKIND.cbl -o EXECKIND.xml) >"$W/err" 2>&1 ||
    { bad "EXECKIND: xmlqmminer"; cat "$W/err"; }
  kinds=$(xmllint --xpath '//EXEC_STATEMENT/TYPE/text()' "$W/EXECKIND.xml" 2>/dev/null | tr '\n' ' ')
  [ "$kinds" = "CICS SQL DLI " ] || bad "EXECKIND: the document's EXEC elements: $kinds"
  (cd "$W/SQLINC" && "$B/bin/xmlqmminer" -i SQLINC.cbl -o SQLINC.xml) >"$W/err" 2>&1 ||
    { bad "SQLINC: xmlqmminer"; cat "$W/err"; }
  [ "$(xmllint --xpath 'count(//*[text()="WS-DB2-ERROR"])' "$W/SQLINC/SQLINC.xml" 2>/dev/null)" -ge 1 ] 2>/dev/null ||
    bad "SQLINC: the document does not name WS-DB2-ERROR"
fi

# The member comes in: its names are known, its comment line is a comment,
# and the program written back builds.
(cd "$W/SQLINC" && "$B/bin/qmesql" -i SQLINC.cbl -o SQLINC.cob) >"$W/err" 2>&1 ||
  { bad "SQLINC: qmesql"; cat "$W/err"; }
holds "$W/SQLINC/SQLINC.cob" "      * comment line in the included member" \
  "           88  WS-DB2-ERROR VALUE '1'."
mkdir -p "$W/x.SQLINC" && cp "$W/SQLINC/SQLINC.cob" "$W/x.SQLINC/"
(cd "$W/x.SQLINC" && "$B/bin/qmcob" -x SQLINC.cob -o p && ./p) >"$W/err" 2>&1 ||
  { bad "SQLINC: qmesql's output does not build"; cat "$W/err"; }

for n in IDMSFIN IDMSSCH; do
  (cd "$W" && "$B/bin/qmesql" -i $n.cbl -o $n.cob) >"$W/err" 2>&1 ||
    { bad "$n: qmesql"; cat "$W/err"; }
done
holds "$W/IDMSFIN.cob" "           FINISH." "           STOP RUN."
holds "$W/IDMSSCH.cob" "       SCHEMA SECTION." "       DB EMPSS01 WITHIN EMPSCHM VERSION 100." \
  "       WORKING-STORAGE SECTION."
# COPY IDMS and INCLUDE IDMS entries of every section, with or without a
# level number, over several lines, from a member, and the COPY IDMS
# statements of the procedures, also with comment lines after COPY IDMS:
# qmesql writes each as it stands (the text written is NAME.cob, trailing
# blanks and the line naming a member's path aside). qmcbpp gives IDMSPP back as it stands, also when the entries come
# from the structure maker's lists (--enable-declare2).
same_text() {
  sed -e 's/ *$//' -e '/^      \*(\//d' "$1" >"$1.cmp"
  cmp -s "$1.cmp" "$2" || { bad "$(basename "$2"): the written source differs"; diff "$2" "$1.cmp"; }
}
for n in IDMSCPY IDMSCMT IDMSWHERE/IDMSWHERE; do
  (cd "$W/$(dirname $n)" && "$B/bin/qmesql" -i $(basename $n).cbl -o "$W/$n.written") >"$W/err" 2>&1 ||
    { bad "$n: qmesql"; cat "$W/err"; continue; }
  same_text "$W/$n.written" "$W/$n.cob"
done
for o in "" "--enable-declare --enable-declare2"; do
  (cd "$W" && "$B/bin/qmcbpp" -i IDMSPP.cbl -o IDMSPP.written $o) >"$W/err" 2>&1 ||
    { bad "IDMSPP: qmcbpp $o"; cat "$W/err"; continue; }
  same_text "$W/IDMSPP.written" "$W/IDMSPP.cbl"
done
# COPY statements that end inside a line, of members that begin with a
# comment line (plain, with REPLACING, nested): every tool reads the member's
# comment lines as comments; the program and the sources qmcbpp and qmesql
# write back print what the program prints.
M="$W/MIDCOPY"
(cd "$M" && "$B/bin/qmcob" -x MIDCOPY.cbl -o direct && ./direct >direct.out) >"$W/err" 2>&1 ||
  { bad "MIDCOPY: does not build directly"; cat "$W/err"; }
cmp -s "$M/MIDCOPY.out" "$M/direct.out" || bad "MIDCOPY: prints otherwise"
for t in qmcbpp qmesql; do
  mkdir -p "$W/x.MIDCOPY.$t"
  (cd "$M" && "$B/bin/$t" -i MIDCOPY.cbl -o "$W/x.MIDCOPY.$t/MIDCOPY.cob") >"$W/err" 2>&1 ||
    { bad "MIDCOPY: $t"; cat "$W/err"; continue; }
  holds "$W/x.MIDCOPY.$t/MIDCOPY.cob" "      * the data member begins with a comment line" \
    "      * the procedure member begins with a comment line" \
    "      * the nesting member begins with a comment line"
  (cd "$W/x.MIDCOPY.$t" && "$B/bin/qmcob" -x MIDCOPY.cob -o p && ./p >out) >"$W/err" 2>&1 ||
    { bad "MIDCOPY: $t's output does not build"; cat "$W/err"; continue; }
  cmp -s "$M/MIDCOPY.out" "$W/x.MIDCOPY.$t/out" || bad "MIDCOPY: $t's output prints otherwise"
done
(cd "$M" && "$B/bin/xmlqmminer" -i MIDCOPY.cbl -o MIDCOPY.xml) >"$W/err" 2>&1 ||
  { bad "MIDCOPY: xmlqmminer"; cat "$W/err"; }
grep -q "MC-B" "$M/MIDCOPY.xml" 2>/dev/null || bad "MIDCOPY: the document does not name MC-B"

# REPLACE statements over several lines: the comment lines after them stay
# where they stand in the expanded source, and a diagnostic after them names
# the line of its text.
mkdir -p "$W/x.REPLINES"
(cd "$W" && "$B/bin/qmcbpp" -i REPLINES.cbl -o x.REPLINES/REPLINES.cobi) >"$W/err" 2>&1 ||
  { bad "REPLINES: qmcbpp"; cat "$W/err"; }
order=$(grep -E "comment [0-9]|DISPLAY '" "$W/x.REPLINES/REPLINES.cobi" | sed -e 's/ *$//' -e 's/^ *//' | tr '\n' '|')
[ "$order" = "* comment 1 before the first REPLACE|* comment 2 after a REPLACE over two lines|DISPLAY 'ONE ' RL-A.|* comment 3 after a REPLACE over four lines|DISPLAY 'TWO ' RL-B.|* comment 4 before REPLACE OFF|* comment 5 after REPLACE OFF|DISPLAY 'THREE ' RL-A.|" ] ||
  bad "REPLINES: the expanded source holds in this order: $order"
(cd "$W/x.REPLINES" && "$B/bin/qmcob" -x REPLINES.cobi -o p && ./p >out) >"$W/err" 2>&1 ||
  { bad "REPLINES: the expanded source does not build"; cat "$W/err"; }
cmp -s "$W/REPLINES.out" "$W/x.REPLINES/out" || bad "REPLINES: the expanded source prints otherwise"
(cd "$W" && "$B/bin/qmcob" -x REPLERR.cbl -o e) >"$W/err" 2>&1 && bad "REPLERR: compiles"
grep -q "^REPLERR.cbl:18:25 " "$W/err" || { bad "REPLERR: the diagnostic names another line"; cat "$W/err"; }
# COPY REPLACING and REPLACE: words in either case, continued words and
# literals beside replacements, COPY before REPLACE, a REPLACE after another
# and in the middle of a line, comment lines inside pseudo-text and between
# the operands of REPLACE, a member with a nested COPY replaced after it as
# before it. Each program
# prints its NAME.out, and so does the source qmcbpp writes of it, built
# without the members. EMPTYPT's pseudo-texts to be replaced hold no text
# word: each is refused at its place.
C="$W/COPYREPL"
for p in $(cd "$C" && ls *.cbl | sed 's/\.cbl$//'); do
  [ $p = EMPTYPT ] && continue
  (cd "$C" && QMCOBCPY="$C" "$B/bin/qmcob" -x $p.cbl -o $p.direct && ./$p.direct >$p.got) >"$W/err" 2>&1 ||
    { bad "$p: does not build"; cat "$W/err"; continue; }
  cmp -s "$C/$p.out" "$C/$p.got" || bad "$p: prints $(tr '\n' '|' <"$C/$p.got")"
  mkdir -p "$W/x.$p"
  (cd "$C" && QMCOBCPY="$C" "$B/bin/qmcbpp" -i $p.cbl -o "$W/x.$p/$p.cob") >"$W/err" 2>&1 ||
    { bad "$p: qmcbpp"; cat "$W/err"; continue; }
  (cd "$W/x.$p" && "$B/bin/qmcob" -x $p.cob -o p && ./p >out) >"$W/err" 2>&1 ||
    { bad "$p: qmcbpp's output does not build"; cat "$W/err"; continue; }
  cmp -s "$C/$p.out" "$W/x.$p/out" || bad "$p: qmcbpp's output prints $(tr '\n' '|' <"$W/x.$p/out")"
done
for t in qmcob qmcbpp; do
  case $t in
  qmcob) set -- -x EMPTYPT.cbl -o e ;;
  *) set -- -i EMPTYPT.cbl -o e.cob ;;
  esac
  (cd "$C" && QMCOBCPY="$C" "$B/bin/$t" "$@") >"$W/err" 2>&1 && bad "EMPTYPT: $t takes it"
  [ "$(grep -c 'pseudo-text-1 holds no text word' "$W/err")" = 3 ] || { bad "EMPTYPT: $t does not refuse each"; cat "$W/err"; }
  for at in 7.12-8.0 8.12-10.33 11.12-41; do
    grep -q "^\*\* Error \*\* (EMPTYPT.cbl:$at) Invalid CopyStatement" "$W/err" || bad "EMPTYPT: $t names no statement at $at"
  done
done
[ $fail = 0 ] && echo "ok   source tool cases"
exit $fail
