# bash completion for dampolog-cli
_dampolog_cli()
{
  local cur prev words cword
  _init_completion || return

  local commands="info convert export download report --help --version"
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
    --tests|--from|--to|--test)
      return ;;
  esac

  local options=""
  case ${words[1]} in
    info) options="--json --samples" ;;
    download) options="--port --radio --unit --all --tests --out --method --timeout --dongle-timeout --keep-partial --archive --no-archive" ;;
    report) options="--pdf --html --from --to --landscape --test" ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ ${words[1]} == export || ${words[1]} == convert ]] && [[ $cword -eq 3 ]]; then
    _filedir '@(dpr|xls|XLS|csv|CSV|xlsx)'
  else
    _filedir dpr
  fi
} && complete -F _dampolog_cli dampolog-cli
