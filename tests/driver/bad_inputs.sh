#!/bin/sh
# Inputs that are no file of text, and code-page map names that no map has,
# are refused by name within seconds, by every tool that takes them, with
# status 255 and no output: an option file (--DIR), a source, an object,
# compile.conf, each a link to /dev/zero, a FIFO or a folder; a copy folder
# that is a FIFO is passed over; --cpm-name and CPM_NAME with an unknown
# name. A FIFO is never waited on.
# The sources are those of inputs/: OPTDEVM (a main program printing MAIN)
# and CPM.
# Usage: bad_inputs.sh BUILD-TREE SOURCE-DIR
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2/inputs" && pwd)
for tool in qmcob qmcbc qmcbpp qmesql xmlqmminer; do
  [ -x "$B/bin/$tool" ] || { echo "skipped: $tool is not built"; exit 77; }
done
export TMPDIR="$W"
unset QMCOBCPY SYSLIB
cd "$W" || exit 1
fail=0

cp "$D/OPTDEVM.cbl" prog.cbl
cp "$D/CPM.cbl" CPM.cbl
cat >copies.cbl <<'EOF'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. COPIES.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY NOWHERE.
       PROCEDURE DIVISION.
           STOP RUN.
EOF
ln -s /dev/zero zero
ln -s /dev/zero zero.cbl
mkfifo fifo fifo.cbl fifo.o
mkdir folder.cbl
# Homes whose compile.conf is a FIFO, and names an unknown map.
for h in confifo conbogus; do
  mkdir -p $h/config && ln -s "$B/bin" $h/bin && ln -s "$B/lib" $h/lib
done
mkfifo confifo/config/compile.conf
printf '{ "CPM_NAME" : "BOGUS" }\n' >conbogus/config/compile.conf

known="the names are IBM-037, IBM037, CP037, IBM-500, IBM500, CP500"
# Each case: a label, the first line the tool must write, then the command.
# The command runs with a bound of 20 s and must end with status 255 and
# leave no output file.
while IFS='|' read -r label want cmd; do
  [ -n "$label" ] || continue
  rm -f out app x.bc x.cob x.xml
  eval "timeout 20 $cmd" >log 2>&1
  rc=$?
  if [ $rc != 255 ]; then
    echo "FAIL $label: status $rc"; sed 's/^/  /' log; fail=1
  elif [ "$(head -1 log)" != "$want" ]; then
    echo "FAIL $label: first line is not '$want'"; sed 's/^/  /' log; fail=1
  elif [ -e app ] || [ -e x.bc ] || [ -e x.cob ]; then
    echo "FAIL $label: an output is written"; fail=1
  fi
done <<EOF
--DIR /dev/zero|QMCOBOL : DIRECTIVES file (zero) is not a file of text|"$B/bin/qmcob" -x --DIR zero prog.cbl -o app
--DIR fifo|QMCOBOL : DIRECTIVES file (fifo) is not a file of text|"$B/bin/qmcob" -x --DIR fifo prog.cbl -o app
--DIR folder|QMCOBOL : DIRECTIVES file (folder.cbl) is not a file of text|"$B/bin/qmcob" -x --DIR folder.cbl prog.cbl -o app
qmcob fifo source|QMCOBOL : Input file (fifo.cbl) is not a file of text|"$B/bin/qmcob" -x fifo.cbl -o app
qmcob /dev/zero source|QMCOBOL : Input file (zero.cbl) is not a file of text|"$B/bin/qmcob" -x zero.cbl -o app
qmcob folder source|QMCOBOL : Input file (folder.cbl) is not a file of text|"$B/bin/qmcob" -x folder.cbl -o app
qmcob fifo object|QMCOBOL : Input file (fifo.o) is not a file of text|"$B/bin/qmcob" -x prog.cbl fifo.o -o app
qmcbc fifo source|[INPUT]-E- : SOURCE (fifo.cbl) is not a file of text|"$B/bin/qmcbc" -i fifo.cbl -o x.bc
qmcbc /dev/zero source|[INPUT]-E- : SOURCE (zero.cbl) is not a file of text|"$B/bin/qmcbc" -i zero.cbl -o x.bc
qmcbpp fifo source|[INPUT]-E- : SOURCE (fifo.cbl) is not a file of text|"$B/bin/qmcbpp" -i fifo.cbl -o x.cob
qmesql fifo source|[INPUT]-E- : SOURCE (fifo.cbl) is not a file of text|"$B/bin/qmesql" -i fifo.cbl -o x.cob
qmcbpp fifo copy folder|COPYBOOK (NOWHERE) is not found|"$B/bin/qmcbpp" -i copies.cbl -copypath fifo -o x.cob
qmcbc fifo compile.conf|qmcbc - CONFIGURATION ($W/confifo/config/compile.conf) is not a file of text|env QMCOB_HOME="$W/confifo" "$B/bin/qmcob" -x prog.cbl -o app
qmcbpp fifo compile.conf|qmcbpp - CONFIGURATION ($W/confifo/config/compile.conf) is not a file of text|env QMCOB_HOME="$W/confifo" "$B/bin/qmcbpp" -i prog.cbl -o x.cob
--cpm-name BOGUS|qmcbc - code-page map (BOGUS) is not known: $known|"$B/bin/qmcob" -x --cpm-name BOGUS CPM.cbl -o app
--cpm-name empty|qmcbc - code-page map () is not known: $known|"$B/bin/qmcob" -x --cpm-name '' prog.cbl -o app
CPM_NAME BOGUS|qmcbc - code-page map (BOGUS) is not known: $known|env QMCOB_HOME="$W/conbogus" "$B/bin/qmcob" -x prog.cbl -o app
EOF

# xmlqmminer names the source too, with its own failure status.
timeout 20 "$B/bin/xmlqmminer" -i fifo.cbl -o x.xml >log 2>&1
rc=$?
if [ $rc = 0 ] || [ $rc = 124 ] || [ $rc -gt 128 -a $rc -le 192 ] ||
   ! grep -qxF "[INPUT]-E- : SOURCE (fifo.cbl) is not a file of text" log; then
  echo "FAIL xmlqmminer fifo source: status $rc"; sed 's/^/  /' log; fail=1
fi

# The converter that qmcbpp -ms starts takes no device or FIFO either.
for src in fifo.cbl zero.cbl; do
  rm -f x.cob
  QMCONV_HOME="$B" timeout 20 "$B/bin/qmcbpp" -ms -i $src -o x.cob >log 2>&1
  rc=$?
  if [ $rc = 0 ] || [ $rc = 124 ] || [ -e x.cob ] ||
     ! grep -qxF "qmconv: SOURCE ($src) is not a file of text" log; then
    echo "FAIL qmcbpp -ms $src: status $rc"; sed 's/^/  /' log; fail=1
  fi
done

# A name the map service knows is taken, and a --cpm-name on the command
# line replaces the unknown one of compile.conf.
for home in "$B" "$W/conbogus"; do
  rm -f app
  if ! QMCOB_HOME=$home "$B/bin/qmcob" -x --cpm-name IBM-037 prog.cbl -o app >log 2>&1; then
    echo "FAIL --cpm-name IBM-037 ($home): does not compile"; sed 's/^/  /' log; fail=1
  elif [ "$(./app 2>&1)" != MAIN ]; then
    echo "FAIL --cpm-name IBM-037 ($home): the program prints '$(./app 2>&1)'"; fail=1
  fi
done

[ $fail = 0 ] && echo "ok   bad inputs"
exit $fail
