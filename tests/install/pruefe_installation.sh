#!/bin/sh
# Installs the build into a fresh prefix and checks what a user's desktop,
# shell and manual reader need.
set -eu
build=$1
prefix=$2
version=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fehler=0
vervollst=$(pkg-config --variable=completionsdir bash-completion)
vervollst=${vervollst#"$(pkg-config --variable=prefix bash-completion)"/}
for f in bin/tivar bin/tivar-cli bin/tivar-hilfe share/tivar/tivar_hilfe.html \
         share/applications/tivar.desktop share/icons/hicolor/scalable/apps/tivar.svg \
         share/metainfo/example.velmarik.tivar.metainfo.xml share/man/man1/tivar.1.gz share/man/man1/tivar-cli.1.gz \
         share/man/man1/tivar-hilfe.1.gz share/man/de/man1/tivar.1.gz share/man/de/man1/tivar-cli.1.gz \
         share/man/de/man1/tivar-hilfe.1.gz share/tivar/tivar_hilfe_en.html share/doc/tivar/copyright share/doc/tivar/changelog.gz \
         "$vervollst/tivar-cli"; do
    if [ ! -s "$prefix/$f" ]; then
        echo "fehlt: $f"
        fehler=1
    fi
done
for f in bin/tivar bin/tivar-cli bin/tivar-hilfe; do
    [ -x "$prefix/$f" ] || { echo "nicht ausführbar: $f"; fehler=1; }
done

# One main category, so the menu shows Tivar once; the desktop's own tools
# judge the entry and the metainfo in the test metadaten.
desktop=$prefix/share/applications/tivar.desktop
grep -q '^Exec=tivar$' "$desktop" || { echo "Exec falsch"; fehler=1; }
grep -q '^Categories=Science;Astronomy;$' "$desktop" || { echo "Kategorien falsch"; fehler=1; }
metainfo=$prefix/share/metainfo/example.velmarik.tivar.metainfo.xml

# The newest release of the metainfo and the changelog is this version.
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" || {
    echo "metainfo: neueste Ausgabe ist nicht $version"; fehler=1; }
gzip -dc "$prefix/share/doc/tivar/changelog.gz" | head -n 1 | grep -q "^tivar ($version) " || {
    echo "changelog: neuester Eintrag ist nicht $version"; fehler=1; }

# The manual pages render without complaints from man.
if command -v man >/dev/null; then
    for seite in man1/tivar man1/tivar-cli man1/tivar-hilfe de/man1/tivar de/man1/tivar-cli de/man1/tivar-hilfe; do
        klagen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l \
                 "$prefix/share/man/$seite.1.gz" 2>&1 >/dev/null)
        [ -z "$klagen" ] || { echo "$seite.1: $klagen"; fehler=1; }
    done
    # man finds the page of the reader's language (-L: as under that locale,
    # which need not be generated here), English where it has none. Not with
    # -M, which man takes as the one folder to look in.
    for paar in de_DE.UTF-8:de/man1 de_CH.UTF-8:de/man1 en_US.UTF-8:man1 en_GB.UTF-8:man1 C.UTF-8:man1; do
        gefunden=$(LC_ALL=C.UTF-8 MANPATH="$prefix/share/man" man -L "${paar%%:*}" -w tivar-cli 2>&1)
        [ "$gefunden" = "$prefix/share/man/${paar#*:}/tivar-cli.1.gz" ] || {
            echo "man unter ${paar%%:*}: $gefunden"; fehler=1; }
    done
fi

# The installed command-line calculator works on its own.
out=$("$prefix/bin/tivar-cli" --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21 --format csv | tail -n 1)
[ "$out" = "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23" ] || { echo "tivar-cli: $out"; fehler=1; }

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
