# Bash completion for drubin-convert: commands, options and the names each
# option takes. It reads the line itself rather than COMP_WORDS, so that
# "--scale=1:87.1" and "--scale 1:87.1" complete alike, with or without the
# bash-completion package's helpers.

_drubin_convert() {
    local line=${COMP_LINE:0:COMP_POINT}
    local -a words
    read -ra words <<<"$line"
    [[ $line =~ [[:space:]]$ ]] && words+=("")
    local cur=${words[-1]} prev=""
    ((${#words[@]} > 1)) && prev=${words[-2]}
    if [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        cur=${cur#*=}
    fi

    local commands="metric feet-inches to-scale from-scale temperature weight scale-to-scale"
    local command="" word
    for word in "${words[@]:1:${#words[@]}-2}"; do
        if [[ $word != -* ]]; then
            command=$word
            break
        fi
    done

    local scales="Z N HO OO S O 1:220 1:160 1:87.1 1:76 1:64 1:48 1:20.3 1:22.5 1:24 1:29 1:32"
    local options="" names=""
    case $command in
    metric) options="--from --nearest --feet" ;;
    feet-inches) options="--to --places" ;;
    to-scale | from-scale) options="--unit --scale --as" ;;
    temperature | weight) options="--from" ;;
    scale-to-scale) options="--unit --from-scale --to-scale" ;;
    esac
    case $command:$prev in
    metric:--from | feet-inches:--to) names="cm m mm" ;;
    metric:--nearest) names="8 2 4 16 32" ;;
    feet-inches:--places) names="2 0 4" ;;
    *:--unit) names="ft mi in m cm mm" ;;
    *:--scale | *:--from-scale | *:--to-scale) names=$scales ;;
    *:--as) names="ft-in mi-ft-in in m-cm-mm cm-mm mm" ;;
    temperature:--from) names="c f" ;;
    weight:--from) names="lb kg" ;;
    *:--input)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    elif [[ -n $names ]]; then
        COMPREPLY=($(compgen -W "$names" -- "$cur"))
        # Bash replaces only what follows the last ":" of the word.
        if [[ $cur == *:* && $COMP_WORDBREAKS == *:* ]]; then
            local typed=${cur%"${cur##*:}"}
            COMPREPLY=("${COMPREPLY[@]#"$typed"}")
        fi
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --input --tsv --help" -- "$cur"))
    fi
}

complete -F _drubin_convert drubin-convert
