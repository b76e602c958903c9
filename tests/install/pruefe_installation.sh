#!/bin/sh
# Installs the build into a fresh prefix and checks what a user's desktop needs.
set -eu
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fehler=0
for f in bin/tivar bin/tivar-cli bin/tivar-hilfe share/tivar/tivar_hilfe.html \
         share/applications/tivar.desktop share/icons/hicolor/scalable/apps/tivar.svg \
         share/metainfo/tivar.metainfo.xml; do
    if [ ! -s "$prefix/$f" ]; then
        echo "fehlt: $f"
        fehler=1
    fi
done
for f in bin/tivar bin/tivar-cli bin/tivar-hilfe; do
    [ -x "$prefix/$f" ] || { echo "nicht ausführbar: $f"; fehler=1; }
done

desktop-file-validate "$prefix/share/applications/tivar.desktop" | grep -v ': hint:' && fehler=1
grep -q '^Exec=tivar$' "$prefix/share/applications/tivar.desktop" || { echo "Exec falsch"; fehler=1; }
grep -q '^Categories=Education;Science;Astronomy;$' "$prefix/share/applications/tivar.desktop" || { echo "Kategorien falsch"; fehler=1; }
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/tivar.metainfo.xml" >/dev/null || {
    echo "metainfo ungültig"; fehler=1; }

# The installed command-line calculator works on its own.
out=$("$prefix/bin/tivar-cli" --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21 --format csv | tail -n 1)
[ "$out" = "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23" ] || { echo "tivar-cli: $out"; fehler=1; }

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
