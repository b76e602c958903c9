#!/bin/sh
# Builds the Debian package as `make package` does and lets lintian judge it:
# no error, no warning, and no informational tag beyond the false positives
# the README names. Without lintian or dpkg's tools the test is skipped (exit
# code 77) and names the Debian packages that bring them.
set -u
build=$1
ziel=$2

fehlt=""
command -v lintian >/dev/null || fehlt="$fehlt lintian"
# cpack's DEB generator finds the libraries' packages with dpkg-shlibdeps,
# which asks file what a file is.
command -v dpkg-shlibdeps >/dev/null || fehlt="$fehlt dpkg-dev"
command -v file >/dev/null || fehlt="$fehlt file"
if [ -n "$fehlt" ]; then
    echo "übersprungen: es fehlen die Debian-Pakete$fehlt (scripts/install-deps bringt sie mit)"
    exit 77
fi

rm -rf "$ziel"
mkdir -p "$ziel"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$ziel" >/dev/null || { echo "cpack scheitert"; exit 1; }
deb=$(ls "$ziel"/tivar_*.deb)

fehler=0
bericht=$(lintian --pedantic --display-info --fail-on none "$deb" 2>/dev/null)
printf '%s\n' "$bericht"
unerwartet=$(printf '%s\n' "$bericht" | grep -v \
    -e '^$' \
    -e '^I: tivar: package-contains-documentation-outside-usr-share-doc \[usr/share/tivar/tivar_hilfe\(_en\)\?\.html\]$' \
    -e '^I: tivar: spelling-error-in-binary Programm Program \[usr/bin/tivar[a-z-]*\]$' \
    -e '^I: tivar: spelling-error-in-binary Tage Stage \[usr/bin/tivar\]$')
[ -z "$unerwartet" ] || { echo "unerwartet:"; printf '%s\n' "$unerwartet"; fehler=1; }

# What the programs load at run time and shlibdeps cannot see, and the city
# database, which it finds.
abhaengig=$(dpkg-deb -f "$deb" Depends)
for paket in qt6-qpa-plugins libqt6svg6 tzdata libgeonames0 libgeonames-common; do
    printf '%s\n' "$abhaengig" | grep -qE "(^|, )$paket( |,|\$)" || { echo "Depends ohne $paket"; fehler=1; }
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n" ] || { echo "Recommends falsch"; fehler=1; }

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
