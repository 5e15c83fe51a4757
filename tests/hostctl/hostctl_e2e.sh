#!/bin/sh
# The host entry end to end: hostctl_call calls IGYCRCTL with the stand-ins
# beside libhostctl, or with a fake put first through LD_LIBRARY_PATH.
# Usage: hostctl_e2e.sh BIN-DIR FAKE-DIR FIXTURE-DIR
B=$1
K=$2
F=$3
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
unset DD_SYSPGM DD_SYSADATA SYSPGM SYSADATA
fail=0
n=0

bad() { echo "FAIL $name: $*"; sed 's/^/  stderr: /' "$W/err"; fail=1; }

# call NAME FAKE [ARG...]: runs hostctl_call in a fresh folder with the fake
# (or none) first, stdout in $W/out, stderr in $W/err.
call() {
  name=$1 fake=$2
  shift 2
  n=$((n + 1))
  rm -rf "$W/run" && mkdir "$W/run"
  if [ -n "$fake" ]; then
    (cd "$W/run" && LD_LIBRARY_PATH="$K/$fake${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
      timeout 20 "$B/hostctl_call" "$@") >"$W/out" 2>"$W/err"
  else
    (cd "$W/run" && timeout 20 "$B/hostctl_call" "$@") >"$W/out" 2>"$W/err"
  fi
}

expect_out() { [ "$(cat "$W/out")" = "$1" ] || bad "printed '$(cat "$W/out")', expected '$1'"; }
# expect_err TEXT...: standard error is exactly these lines.
expect_err() {
  printf '%s\n' "$@" >"$W/want"
  cmp -s "$W/want" "$W/err" || bad "standard error differs: $(diff "$W/want" "$W/err" | head -5)"
}
expect_dump() {
  "$B/adata_dump" "$1" >"$W/dump" 2>&1 || { bad "adata_dump $1 failed"; return; }
  cmp -s "$F/$2" "$W/dump" || bad "records differ from $2: $(diff "$F/$2" "$W/dump" | head -6)"
}
no_adata() { [ ! -e "$W/run/SYSADATA" ] || bad "a SYSADATA file was written"; }

export DD_SYSPGM="$F/records.cbl"

# Two calls in one process, each into its own file: the golden records,
# byte-identical files.
call two_calls "" "$W/one.adata" "$W/two.adata"
expect_out "rc=0
rc=0"
expect_dump "$W/one.adata" records.adata.txt
cmp -s "$W/one.adata" "$W/two.adata" || bad "the two calls wrote different files"

# CRLF line ends are line ends: the same records.
sed 's/$/\r/' "$F/records.cbl" >"$W/crlf.cbl"
DD_SYSPGM="$W/crlf.cbl" call crlf "" "$W/crlf.adata"
expect_out "rc=0"
expect_dump "$W/crlf.adata" records.adata.txt

# The option block at the end of a page with OptionsLength 65535 and no DD
# block; the writer's default file is SYSADATA in the current folder.
DD_SYSPGM="$F/prog1.cbl" call guard "" --guard
expect_out "rc=0"
expect_dump "$W/run/SYSADATA" prog1.adata.txt

# The read that reports end of file brings nothing, even with a full buffer.
call fill_at_end pelt_fill_at_end "$W/fill.adata"
expect_out "rc=0"
expect_dump "$W/fill.adata" prog1.adata.txt

call pelt_missing_dep pelt_missing_dep
expect_out "rc=-1"
grep -q "^IGYCRCTL : dlopen error! .*libhostctl_fake_dep.so" "$W/err" || bad "no dlopen error"

call pelt_no_read pelt_no_read
expect_out "rc=-1"
[ "$(sed 's/ : .*/ :/' "$W/err")" = "dlsym error :
fake pelt_close
fake unloaded" ] || bad "expected dlsym error, then close, then unload"
grep -q "pelt_read" "$W/err" || bad "the dlsym error does not name pelt_read"

call nxadata_missing_dep nxadata_missing_dep
expect_out "rc=-1"
grep -q "^dlopen error : .*libhostctl_fake_dep.so" "$W/err" || bad "no dlopen error"
no_adata

call pelt_open_fails pelt_open_fails
expect_out "rc=-1"
expect_err "IGYCRCTL : Error While opening dataset!" "fake unloaded"

DD_SYSPGM="$W/absent.cbl" call absent_dataset ""
expect_out "rc=-1"
expect_err "IGYCRCTL : Error While opening dataset!"

start=$(date +%s)
call pelt_read_fails pelt_read_fails
took=$(( $(date +%s) - start ))
expect_out "rc=-1"
[ "$(grep -c '^IGYCRCTL : Error While reading dataset!$' "$W/err")" = 10 ] || bad "expected ten read errors"
tail -2 "$W/err" | tr '\n' ' ' | grep -q "^fake pelt_close fake unloaded $" || bad "not closed and unloaded"
[ "$took" -le 3 ] || bad "took $took s"

call nxadata_fails nxadata_fails
expect_out "rc=-1"
expect_err "fake unloaded" "IGYCRCTL : ADATA writer failed!"

printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BAD.\n       PROCEDURE DIVISION.\n           MOVE TO TO.\n' >"$W/bad.cbl"
DD_SYSPGM="$W/bad.cbl" call syntax_error ""
expect_out "rc=-1"
tail -1 "$W/err" | grep -qx "IGYCRCTL : Parsing Error!" || bad "no parsing error"
no_adata

DD_SYSPGM="$F/nofc.cbl" call no_select ""
expect_out "rc=-1"
expect_err "IGYCRCTL : Analyzing File record Error!" "IGYCRCTL : Analyzing Error!"
no_adata

# Sources that used to kill the host program (the XML export's fixtures):
# the entry returns its error code (the program goes on to print it) after
# the parser's or the passes' message, or builds the records.
X="$F/../../xmlexport/programs"
DD_SYSPGM="$X/xml-passwalk-assert.cbl" call passwalk_after_syntax_error ""
expect_out "rc=-1"
grep -q "syntax error, unexpected END" "$W/err" || bad "no syntax error"
tail -1 "$W/err" | grep -qx "IGYCRCTL : Parsing Error!" || bad "no parsing error"
no_adata

DD_SYSPGM="$X/xml-segv.cbl" call redefines_own_subordinate ""
expect_out "rc=-1"
grep -q "REDEFINES names an item within the redefining item" "$W/err" ||
  bad "no REDEFINES diagnostic"
no_adata

DD_SYSPGM="$X/renames-odo-min.cbl" call renames_itself ""
expect_out "rc=-1"
grep -q "A Renamed data item level number can not be 01, 66, 77, or 88" \
  "$W/err" || bad "no RENAMES diagnostic"
no_adata

# An EXEC block that the source ends before its END-EXEC: refused with the
# line where it begins.
DD_SYSPGM="$F/../../robust/cases/unterm.cbl" call unterminated_exec ""
expect_out "rc=-1"
expect_err "[SCANNER]-E-: EXEC block without END-EXEC (STRINGSTREAM:9.12)" \
  "IGYCRCTL : Parsing Error!"
no_adata

[ $fail = 0 ] && echo "ok: $n calls"
exit $fail
