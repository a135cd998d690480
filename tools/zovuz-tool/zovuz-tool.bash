# bash completion for zovuz-tool: its commands, each command's options, the editions and the files each takes.
# Installed as share/bash-completion/completions/zovuz-tool, where bash-completion loads it on first use; the
# completion test holds it against the help of every command.

_zovuz_tool()
{
    local cur prev words cword
    _init_completion || return

    local commands="decode encode info replay play check solve pack render help"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
        return
    fi

    local command=${words[1]}
    case $prev in
        --edition)
            COMPREPLY=($(compgen -W "0.9999 0.999 0.99 0.9" -- "$cur"))
            return
            ;;
        --cave | --keys | --seed | --cell | --seconds | --threads)
            return
            ;;
        --record)
            _filedir tpr
            return
            ;;
        -o)
            if [[ $command == render ]]; then
                _filedir png
            else
                _filedir '@(tp|tap)'
            fi
            return
            ;;
    esac

    local options files
    case $command in
        decode) options="--edition" files='@(tp|tap|tpr)' ;;
        encode) options="" files="" ;;
        info) options="--edition" files='@(tp|tap)' ;;
        replay) options="--edition --dump" files=tpr ;;
        play) options="--cave --keys --edition --seed --record --dump" files='@(tp|tap)' ;;
        check) options="--cave --edition" files='@(tp|tap)' ;;
        solve) options="--cave --edition --seconds --threads --seed --record" files='@(tp|tap)' ;;
        pack) options="-o --edition" files=any ;;
        render) options="--cave --cell -o" files=tp ;;
        help)
            ((cword == 2)) && COMPREPLY=($(compgen -W "${commands% help}" -- "$cur"))
            return
            ;;
        *) return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    elif [[ $files == any ]]; then
        _filedir
    elif [[ -n $files ]]; then
        _filedir "$files"
    fi
}
complete -F _zovuz_tool zovuz-tool
