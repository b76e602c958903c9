#!/bin/sh
# Runs lupdate over the Qt layers into a .ts file of its own and checks it
# (pruefe.pl): the texts of sichtbar.txt are there, and no literal that looks
# like German text is left outside tr() but those erlaubt.txt names.
#   pruefe_uebersetzung.sh QUELLORDNER LUPDATE ARBEITSORDNER
set -eu
quelle=$1
lupdate=$2
arbeit=$3
ordner="app placescore places converter diagramm yearview tagesansicht tagwahl ortsuche staedte platform help zeitzone base calc report cli"

rm -rf "$arbeit"
mkdir -p "$arbeit"
cd "$quelle"
# shellcheck disable=SC2086
"$lupdate" -silent -no-obsolete -locations none -source-language de -target-language en $ordner \
    -ts "$arbeit/tivar_en.ts"
# shellcheck disable=SC2086
dateien=$(find $ordner -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
# shellcheck disable=SC2086
perl tests/uebersetzung/pruefe.pl "$arbeit/tivar_en.ts" tests/uebersetzung/sichtbar.txt \
    tests/uebersetzung/erlaubt.txt $dateien

# Each translation of translations/, brought up to the sources as lupdate
# would bring it: complete, finished, and keeping what the program fills in.
for uebersetzung in translations/tivar_*.ts; do
    stand="$arbeit/stand_$(basename "$uebersetzung")"
    cp "$uebersetzung" "$stand"
    # shellcheck disable=SC2086
    "$lupdate" -silent -no-obsolete -locations none $ordner -ts "$stand"
    perl tests/uebersetzung/pruefe_vollstaendig.pl "$stand"
done
