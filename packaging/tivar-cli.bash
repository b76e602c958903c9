# bash completion for tivar-cli: its options, the values of --format,
# --model and --language, "jetzt" for --position, the names of the stored
# places for --place, as tivar-cli --list-places gives them, and the time
# zones for --tz, as tivar-cli --list-zones gives them; nothing for --city
# and --search, whose texts are searched in the city database.

_tivar_cli_orte()
{
    local programm=$1 ziel=$2 name
    # What is typed so far, without the quoting of the command line.
    case $ziel in
        \"*) ziel=${ziel#\"} ziel=${ziel%\"} ;;
        \'*) ziel=${ziel#\'} ziel=${ziel%\'} ;;
        *) ziel=$(dequote "$ziel") ;;
    esac
    local -a genau=() ungefaehr=()
    while IFS= read -r name; do
        if [[ $name == "$ziel"* ]]; then
            genau+=("$name")
        elif [[ ${name,,} == "${ziel,,}"* ]]; then
            ungefaehr+=("$name")
        fi
    done < <("$programm" --list-places 2>/dev/null)
    # tivar-cli finds a name regardless of case when no name matches exactly.
    if ((${#genau[@]})); then
        COMPREPLY=("${genau[@]}")
    else
        COMPREPLY=("${ungefaehr[@]}")
    fi
    # Readline quotes blanks and other special characters of the names, also
    # inside a quote the user has opened.
    compopt -o filenames 2>/dev/null
}

_tivar_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'text csv json' -- "$cur"))
            return
            ;;
        --model | --modell)
            COMPREPLY=($(compgen -W 'kompakt genau' -- "$cur"))
            return
            ;;
        --language | --sprache)
            COMPREPLY=($(compgen -W 'de en' -- "$cur"))
            return
            ;;
        --place)
            _tivar_cli_orte "$1" "$cur"
            return
            ;;
        --tz)
            COMPREPLY=($(compgen -W '$("$1" --list-zones 2>/dev/null)' -- "$cur"))
            return
            ;;
        # A clock time, or the moment of the call.
        --position)
            COMPREPLY=($(compgen -W 'jetzt' -- "$cur"))
            return
            ;;
        # A city and a search text are free text: nothing to offer.
        --lat | --lon | --zone | --date | --to | --city | --search | --step | --schritt)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        # The German names of earlier versions, which tivar-cli still takes:
        # offered only where no English name fits what is typed.
        local deutsch='--erweitert --modell --schritt --sprache'
        # --help names some options again in its explanations; each is
        # offered once.
        local englisch=$(_parse_help "$1" | sort -u | grep -vxF -e "${deutsch// /$'\n'}")
        COMPREPLY=($(compgen -W '$englisch' -- "$cur"))
        ((${#COMPREPLY[@]})) || COMPREPLY=($(compgen -W "$deutsch" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    fi
} &&
    complete -F _tivar_cli tivar-cli
