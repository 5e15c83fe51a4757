#!/bin/sh
# The main job against an installed suite: compile the example application
# examples/accounts/ACCTUPD.cbl with qmcob into DEMO_DIR, run it there, show
# the head of its report and say where everything is. The folder stays.
# Usage: demo.sh INSTALL_DIR DEMO_DIR
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
home=$(cd "$1" && pwd)
mkdir -p "$2"
demo=$(cd "$2" && pwd)
app="$here/examples/accounts"
export QMCOB_HOME="$home"
export LLVM_HOME=/usr/lib/llvm-14
export LD_LIBRARY_PATH="$home/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

echo "demo: compiling examples/accounts/ACCTUPD.cbl with $home/bin/qmcob"
(cd "$demo" && "$home/bin/qmcob" -x "$app/ACCTUPD.cbl" -o acctupd)
echo "demo: running it in $demo"
status=0
sh "$app/run.sh" "$demo/acctupd" "$demo" || status=$?
echo "demo: acctupd ended with status $status"
if [ -f "$demo/report.txt" ]; then
  echo "demo: the first lines of its report ($demo/report.txt):"
  head -n 20 "$demo/report.txt" | tr -d '\f' | sed 's/^/    /'
fi
cat <<EOF
demo: in $demo:
    acctupd     the executable
    report.txt  the posting report
    master.txt  the updated account master, listed in key order
    ACCTMAST    the indexed account master
demo: to compile and run it again:
    export QMCOB_HOME=$home
    export LLVM_HOME=/usr/lib/llvm-14
    export LD_LIBRARY_PATH=\$QMCOB_HOME/lib
    cd $demo
    \$QMCOB_HOME/bin/qmcob -x $app/ACCTUPD.cbl -o acctupd
    sh $app/run.sh ./acctupd
EOF
exit $status
