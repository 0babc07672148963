# bash completion for dampolog-cli
_dampolog_cli()
{
  local cur prev words cword
  _init_completion || return

  local commands="info convert export download report radio --help --version"
  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    return
  fi

  case $prev in
    --port)
      COMPREPLY=($(compgen -f -- "${cur:-/dev/tty}"))
      return ;;
    --method)
      COMPREPLY=($(compgen -W "serial usb bluetooth" -- "$cur"))
      return ;;
    --out)
      _filedir dpr
      return ;;
    --pdf)
      _filedir pdf
      return ;;
    --html)
      _filedir -d
      return ;;
    --dongle)
      COMPREPLY=($(compgen -f -- "${cur:-/dev/tty}"))
      return ;;
    --tests|--from|--to|--test|--unit|--pan-id|--channel|--dongle-timeout|--timeout|\
    --connect-timeout|--request-timeout|--retries|--disconnect-retries|--sessions)
      return ;;
  esac

  local options=""
  case ${words[1]} in
    info) options="--json --samples" ;;
    download) options="--port --all --tests --out --method" ;;
    report) options="--pdf --html --from --to --landscape --test" ;;
    radio)
      options="--dongle --pan-id --channel --dongle-timeout --connect-timeout --request-timeout
        --retries --disconnect-retries"
      case ${words[2]} in
        info) options+=" --json" ;;
        send) options+=" --unit" ;;
        receive) options+=" --out --sessions" ;;
      esac
      if [[ $cword -eq 2 ]]; then
        COMPREPLY=($(compgen -W "info send receive" -- "$cur"))
        return
      fi ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ ${words[1]} == export || ${words[1]} == convert ]] && [[ $cword -eq 3 ]]; then
    _filedir '@(dpr|xls|XLS|csv|CSV|xlsx)'
  else
    _filedir dpr
  fi
} && complete -F _dampolog_cli dampolog-cli
