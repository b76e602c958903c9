#!/bin/bash
# The bash completion of tivar-cli, called as bash calls it while the user
# types: options, each once (the German names of earlier versions only where
# no English name fits), the values of --format, --model and --language,
# the stored places for --place, the time zones for --tz, and nothing for the
# free texts of --city and --search.
set -u
skript=$1
cli=$2
orte=$3

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
mkdir -p "$ordner/velmarik/tivar"
cp "$orte" "$ordner/velmarik/tivar/standort.xml"
export XDG_DATA_HOME=$ordner HOME=$ordner LC_ALL=C.UTF-8

source "$(dirname "$(pkg-config --variable=helpersdir bash-completion)")/bash_completion"
source "$skript"

fehler=0
# pruefe ZEILE ERWARTET WORT...: the command line up to the cursor, the
# completions one a line (in any order), the words as bash splits them.
pruefe() {
    local zeile=$1 erwartet=$2
    shift 2
    # The line begins with the program as it was called, like the first word.
    COMP_LINE=${zeile/#tivar-cli/$cli}
    COMP_POINT=${#COMP_LINE}
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _tivar_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local ist soll
    ist=$( ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort)
    soll=$([ -n "$erwartet" ] && printf '%s\n' "$erwartet" | sort)
    if [ "$ist" != "$soll" ]; then
        printf '%s<TAB>\n  erwartet: %s\n  erhalten: %s\n' "$zeile" "${soll//$'\n'/ | }" "${ist//$'\n'/ | }"
        fehler=1
    fi
}

# Every option of the list in --help, none twice, although the text after the
# list names some of them again.
optionen=$("$cli" --help | sed -n '/^Optionen:/,/^$/p' | grep -oE '^ +--?[a-z-]+' | tr -d ' ')
pruefe "tivar-cli -" "$optionen" -
pruefe "tivar-cli --fo" "--format" --fo
pruefe "tivar-cli --mo" "--model" --mo
pruefe "tivar-cli --ext" "--extended" --ext
pruefe "tivar-cli --st" "--step" --st
pruefe "tivar-cli --la" $'--language\n--lat' --la
pruefe "tivar-cli --er" "--erweitert" --er
pruefe "tivar-cli --sc" "--schritt" --sc
pruefe "tivar-cli --l" $'--language\n--lat\n--list-places\n--list-zones\n--lon' --l
pruefe "tivar-cli --format " $'csv\njson\ntext' --format ""
pruefe "tivar-cli --format=c" "csv" --format = c
pruefe "tivar-cli --lat " "" --lat ""
pruefe "tivar-cli --modell " $'kompakt\ngenau' --modell ""
pruefe "tivar-cli --modell=g" "genau" --modell = g
pruefe "tivar-cli --model " $'kompakt\ngenau' --model ""
pruefe "tivar-cli --language=e" "en" --language = e
pruefe "tivar-cli --step " "" --step ""
pruefe "tivar-cli --sp" "--sprache" --sp
pruefe "tivar-cli --sprache " $'de\nen' --sprache ""
pruefe "tivar-cli --sprache=e" "en" --sprache = e
pruefe "tivar-cli --lat 1 --sprache d" "de" --lat 1 --sprache d
pruefe "tivar-cli --place " $'Bern\nBad Ragaz\nBad Zürich-Süd\nZürich\nAu & Berneck\nTromsø' --place ""
pruefe "tivar-cli --place Ba" $'Bad Ragaz\nBad Zürich-Süd' --place Ba
pruefe "tivar-cli --place Bad\\ Z" "Bad Zürich-Süd" --place "Bad\\ Z"
pruefe "tivar-cli --place \"Bad R" "Bad Ragaz" --place "\"Bad R"
pruefe "tivar-cli --place Au" "Au & Berneck" --place Au
pruefe "tivar-cli --place zü" "Zürich" --place zü
pruefe "tivar-cli --place=Tr" "Tromsø" --place = Tr
pruefe "tivar-cli --place Atl" "" --place Atl
pruefe "tivar-cli --tz Europe/Zu" "Europe/Zurich" --tz Europe/Zu
pruefe "tivar-cli --tz=Asia/Kolk" "Asia/Kolkata" --tz = Asia/Kolk
pruefe "tivar-cli --tz Mars/" "" --tz Mars/
pruefe "tivar-cli --c" "--city" --c
pruefe "tivar-cli --se" "--search" --se
pruefe "tivar-cli --city " "" --city ""
pruefe "tivar-cli --city Zü" "" --city Zü
pruefe "tivar-cli --city=Ber" "" --city = Ber
pruefe "tivar-cli --search Zü" "" --search Zü

if [ $fehler -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fehler
