#!/bin/sh
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -e
PACKAGES="cmake ninja-build g++ gcc make python3 bison flex libfl-dev llvm-14-dev libjsoncpp-dev \
libtinyxml2-dev libdfp-dev libgtest-dev libsqlite3-dev sqlite3 libxml2-utils"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
