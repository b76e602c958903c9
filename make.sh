#!/bin/sh
# make for a system that may not have make yet, such as a fresh Debian: the
# packages Tivar needs to build, make among them, are installed first (or the
# command that installs them is named), then make gets the same arguments;
# each make target asks for what it needs beyond them.
#   ./make.sh run    ./make.sh test    ./make.sh bench
set -eu
cd "$(dirname "$0")"
sh scripts/install-deps bau
exec make "$@"
