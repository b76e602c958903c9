#!/bin/sh
# A program answers --help and --version without a display, and its manual
# page explains every option its --help names.
set -u
programm=$1
seite=$2
version=$3
name=$(basename "$programm")

ohne_anzeige() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

fehler=0
hilfe=$(ohne_anzeige "$programm" --help) || { echo "$name --help endet mit $?"; fehler=1; }
zeile=$(ohne_anzeige "$programm" --version)
[ "$zeile" = "$name $version" ] || { echo "$name --version: '$zeile'"; fehler=1; }

text=$(gzip -dc "$seite" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
optionen=$(printf '%s\n' "$hilfe" | grep -oE '(^|[][[:space:](|])--?[a-z][a-z-]*' | sed 's/^[^-]*//' | sort -u)
[ -n "$optionen" ] || { echo "$name --help nennt keine Option"; fehler=1; }
for option in $optionen; do
    printf '%s\n' "$text" | grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" ||
        { echo "$name: $option fehlt auf der Handbuchseite $(basename "$seite")"; fehler=1; }
done

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
