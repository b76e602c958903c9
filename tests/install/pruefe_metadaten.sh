#!/bin/sh
# The desktop entry and the AppStream metadata of an installed tree (the test
# installation made it) as the desktop's own tools judge them: not even a
# hint. Without those tools the test is skipped (exit code 77) and names the
# Debian packages that bring them.
set -u
prefix=$1

fehlt=""
command -v desktop-file-validate >/dev/null || fehlt="$fehlt desktop-file-utils"
command -v appstreamcli >/dev/null || fehlt="$fehlt appstream"
if [ -n "$fehlt" ]; then
    echo "übersprungen: es fehlen die Debian-Pakete$fehlt (scripts/install-deps bringt sie mit)"
    exit 77
fi

fehler=0
hinweise=$(desktop-file-validate "$prefix/share/applications/tivar.desktop")
[ -z "$hinweise" ] || { echo "$hinweise"; fehler=1; }
# The installed tree as a software centre reads it, file names included.
pruefung=$(appstreamcli validate-tree --pedantic --no-net --no-color "$prefix" 2>&1) || {
    echo "$pruefung"; fehler=1; }
if printf '%s\n' "$pruefung" | grep -qE '^ *[EWP]:'; then echo "$pruefung"; fehler=1; fi

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
