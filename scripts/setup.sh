#!/bin/sh
# Installs the Debian packages the build and the tests need; does nothing when
# all are present. Installing needs root: run as root, or as a user who may
# use sudo.
#   sh scripts/setup.sh            install what is missing
#   sh scripts/setup.sh TARGET...  then run `make TARGET...` (make is one of
#                                  the packages, so this works where make is
#                                  not installed yet)
#   sh scripts/setup.sh --list     print the package list, one a line
set -e
PACKAGES="cmake ninja-build g++ gcc make pkg-config git python3 bison flex \
libfl-dev llvm-14-dev libjsoncpp-dev libtinyxml2-dev libdfp-dev libgtest-dev \
libsqlite3-dev sqlite3 libxml2-utils llvm-14-tools libncurses-dev"

if [ "$1" = "--list" ]; then
  for p in $PACKAGES; do echo "$p"; done
  exit 0
fi

missing=""
for p in $PACKAGES; do
  # dpkg-query knows only installed packages as "install ok installed".
  state=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$state" = "install ok installed" ] || missing="$missing $p"
done

if [ -n "$missing" ]; then
  echo "setup: missing Debian packages:$missing"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
  elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
    echo "setup: not root, installing through sudo"
  else
    echo "setup: installing them needs root, and sudo is not installed." >&2
    echo "setup: run this as root, or install them yourself with" >&2
    echo "    apt-get install$missing" >&2
    exit 1
  fi
  echo "setup: apt-get update"
  $SUDO apt-get update || { echo "setup: apt-get update failed" >&2; exit 1; }
  echo "setup: apt-get install$missing"
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y \
    --no-install-recommends $missing || { echo "setup: apt-get install failed" >&2; exit 1; }
  echo "setup: packages installed"
fi

[ $# -eq 0 ] && exit 0
exec make "$@"
