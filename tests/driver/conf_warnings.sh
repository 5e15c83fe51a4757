#!/bin/sh
# compile.conf keys that are not taken as written: a misspelt key and a flag
# whose value begins neither "ON" nor "OFF" are each named in one warning
# line (the file, the line, the key, and the keys or the values taken) and
# the compile goes on as before: HELLO compiles and runs, RWCONF (a report)
# is refused for want of the report writer. The same settings written
# right give no warning and turn the report writer on. qmcbpp warns of the
# keys it reads and of unknown keys, not in its "-ms" mode, which uses none.
# Usage: conf_warnings.sh BUILD-TREE DIR   (DIR holds HELLO.cbl, RWCONF.cbl
# and compile.conf.typo and .right)
. "$(dirname "$0")/../common/suite_env.sh"
D=$(cd "$2" && pwd)
unset QMCONV_HOME
cd "$W" || exit 1
fail=0
H=$W/home
mkdir -p $H/config && ln -s "$B/bin" $H/bin && ln -s "$B/lib" $H/lib
export QMCOB_HOME=$H
cp "$D/HELLO.cbl" "$D/RWCONF.cbl" .
bad() { echo "FAIL $*"; fail=1; }
F="CONFIGURATION ($H/config/compile.conf)"
keys="the keys are ENABLE_REPORT_WRITER, ENABLE_OSVS, ENABLE_QMASM, ENABLE_DEBUG, ENABLE_CBLTDLI, ENABLE_AERTDLI, CHECK_INDEX, CPM_NAME, COLLATING_SEQUENCE"
typo="line 2: warning: \"ENABLE_REPORT_WRITTER\" is no key of compile.conf and is passed over; $keys"
flag="line 3: warning: \"CHECK_INDEX\" is \"YES\", taken as OFF: a flag is ON with a value that begins \"ON\", OFF with one that begins \"OFF\""
# warnings FILE LINE...: the lines of FILE that name compile.conf are these.
warnings() {
  f=$1; shift
  grep -F "compile.conf" "$f" >got
  : >want
  for l in "$@"; do printf '%s\n' "$l" >>want; done
  cmp -s got want || { bad "$f: the compile.conf lines differ"; diff want got; }
}

cp "$D/compile.conf.typo" $H/config/compile.conf
"$B/bin/qmcob" -x HELLO.cbl -o hello >log 2>&1 || { bad "HELLO does not compile"; cat log; }
[ "$(./hello 2>&1)" = HELLO ] || bad "HELLO does not print HELLO"
warnings log "qmcbc - $F $typo" "qmcbc - $F $flag"
"$B/bin/qmcob" -x RWCONF.cbl -o rwconf >rw.log 2>&1 && bad "RWCONF compiles without the report writer"
grep -q "compile with --enable-rw" rw.log || { bad "RWCONF: no --enable-rw error"; cat rw.log; }
warnings rw.log "qmcbc - $F $typo" "qmcbc - $F $flag"
"$B/bin/qmcbpp" -i HELLO.cbl -o hello.cob >pp.log 2>&1 || { bad "qmcbpp fails"; cat pp.log; }
warnings pp.log "qmcbpp - $F $typo"
"$B/bin/qmcbpp" -ms -i HELLO.cbl -o hello.cob >ms.log 2>&1
warnings ms.log

cp "$D/compile.conf.right" $H/config/compile.conf
"$B/bin/qmcob" -x RWCONF.cbl -o rwconf >rw.log 2>&1 || { bad "RWCONF does not compile with the report writer"; cat rw.log; }
[ "$(./rwconf 2>&1)" = DONE ] || bad "RWCONF does not print DONE"
warnings rw.log
"$B/bin/qmcbpp" -i HELLO.cbl -o hello.cob >pp.log 2>&1 || { bad "qmcbpp fails"; cat pp.log; }
warnings pp.log
[ $fail = 0 ] && echo "ok   compile.conf warnings"
exit $fail
