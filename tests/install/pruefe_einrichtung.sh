#!/bin/sh
# The set-up on a system that lacks packages, make among them: without root
# rights install-deps names one command that runs there (sudo where there is
# sudo, su otherwise), and that command installs exactly what is missing;
# make.sh hands its arguments to make once nothing is missing. The system's
# tools are stand-ins in a folder of their own; nothing is installed.
set -u
quelle=$1

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
bin=$ordner/bin
mkdir "$bin"
for werkzeug in sh grep dirname; do ln -s "$(command -v $werkzeug)" "$bin/$werkzeug"; done
# Installed are the packages listed in $ordner/da; every call of apt-get,
# make and su is written to $ordner/protokoll.
cat > "$bin/dpkg-query" <<'STELLVERTRETER'
#!/bin/sh
for p; do :; done
grep -qx "$p" "$ORDNER/da" && echo "install ok installed"
exit 0
STELLVERTRETER
cat > "$bin/apt-get" <<'STELLVERTRETER'
#!/bin/sh
echo "apt-get $*" >> "$ORDNER/protokoll"
STELLVERTRETER
cat > "$bin/make" <<'STELLVERTRETER'
#!/bin/sh
echo "make $*" >> "$ORDNER/protokoll"
STELLVERTRETER
cat > "$bin/su" <<'STELLVERTRETER'
#!/bin/sh
[ "$1" = "-c" ] && [ $# -eq 2 ] || { echo "su $*: falscher Aufruf" >> "$ORDNER/protokoll"; exit 1; }
sh -c "$2"
STELLVERTRETER
printf '#!/bin/sh\necho %s\n' 1000 > "$bin/id"
# The German locale is there; the packages are what this test is about.
printf '#!/bin/sh\necho de_DE.utf8\n' > "$bin/locale"
chmod +x "$bin"/*
export ORDNER=$ordner
shell=$(command -v sh)
# A command as it runs on that system.
dort() { PATH=$bin "$shell" "$@"; }

# Everything but make and xvfb is there.
bau=$(sed -n 's/^BAU="\(.*\)"$/\1/p' "$quelle/scripts/install-deps")
alle="$bau $(sed -n 's/^PRUEFUNG="\(.*\)"$/\1/p' "$quelle/scripts/install-deps")"
printf '%s\n' $alle | grep -vx -e make -e xvfb > "$ordner/da"

fehler=0
falsch() { echo "$1"; fehler=1; }

# The whole list is the two groups together, no more and no less.
ganz=$(sed -n 's/^PACKAGES="\(.*\)"$/\1/p' "$quelle/scripts/install-deps")
[ "$(printf '%s\n' $ganz | sort)" = "$(printf '%s\n' $alle | sort)" ] ||
    falsch "PACKAGES ist nicht BAU und PRUEFUNG zusammen: $ganz"

# Without sudo: su with the root password.
meldung=$(dort "$quelle/scripts/install-deps" 2>&1) && falsch "install-deps endet ohne Fehler, obwohl Pakete fehlen"
befehl=$(printf '%s\n' "$meldung" | sed -n 's/^  //p')
case $befehl in
    "su -c '"*"'") ;;
    *) falsch "ohne sudo kein su -c: $meldung" ;;
esac
: > "$ordner/protokoll"
dort -c "$befehl"
soll=$(printf '%s\n' "apt-get update" "apt-get install -y --no-install-recommends make xvfb")
[ "$(cat "$ordner/protokoll")" = "$soll" ] || falsch "der Befehl $befehl tut: $(cat "$ordner/protokoll")"

# With sudo: sudo, for both steps.
printf '#!/bin/sh\n"$@"\n' > "$bin/sudo"
chmod +x "$bin/sudo"
befehl=$(dort "$quelle/scripts/install-deps" 2>&1 | sed -n 's/^  //p')
case $befehl in
    "sudo apt-get update && sudo apt-get install "*) ;;
    *) falsch "mit sudo: $befehl" ;;
esac
: > "$ordner/protokoll"
dort -c "$befehl"
[ "$(cat "$ordner/protokoll")" = "$soll" ] || falsch "der Befehl $befehl tut: $(cat "$ordner/protokoll")"

# What the programs and their tests need is there, but not lintian, AppStream
# or Google Benchmark: building asks for nothing and make.sh hands over to
# make; everything (as for `make test`) asks for each of the three.
printf '%s\n' $bau > "$ordner/da"
ausgabe=$(dort "$quelle/scripts/install-deps" bau 2>&1) || falsch "install-deps bau endet mit Fehler: $ausgabe"
[ -z "$ausgabe" ] || falsch "install-deps bau sagt: $ausgabe"
: > "$ordner/protokoll"
ausgabe=$(dort "$quelle/make.sh" build 2>&1) || falsch "make.sh build endet mit Fehler: $ausgabe"
[ -z "$ausgabe" ] || falsch "make.sh build sagt: $ausgabe"
[ "$(cat "$ordner/protokoll")" = "make build" ] || falsch "make.sh build ruft: $(cat "$ordner/protokoll")"
for paket in lintian appstream libbenchmark-dev; do
    printf '%s\n' $alle | grep -vx "$paket" > "$ordner/da"
    befehl=$(dort "$quelle/scripts/install-deps" 2>&1 | sed -n 's/^  //p')
    [ "$befehl" = "sudo apt-get update && sudo apt-get install -y --no-install-recommends $paket" ] ||
        falsch "ohne $paket: $befehl"
done

# Nothing missing: make.sh says nothing of packages and runs make.
printf '%s\n' $alle > "$ordner/da"
: > "$ordner/protokoll"
ausgabe=$(dort "$quelle/make.sh" test 2>&1) || falsch "make.sh test endet mit Fehler: $ausgabe"
[ -z "$ausgabe" ] || falsch "make.sh test sagt: $ausgabe"
[ "$(cat "$ordner/protokoll")" = "make test" ] || falsch "make.sh test ruft: $(cat "$ordner/protokoll")"

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
