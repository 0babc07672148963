# bash completion for dampolog-cli. Uses the bash-completion package's helpers where it is
# loaded and plain compgen where it is not.

# File names ending in one of the extensions of the extglob pattern $1, and folders; "-d":
# folders only; no argument: any file.
_dampolog_cli_files()
{
  if declare -F _filedir > /dev/null; then
    _filedir ${1:+"$1"}
    return
  fi
  compopt -o filenames 2> /dev/null
  local IFS=$'\n' extglob
  extglob=$(shopt -p extglob)
  shopt -s extglob
  if [[ -z $1 ]]; then
    COMPREPLY=($(compgen -f -- "$cur"))
  else
    COMPREPLY=($(compgen -d -- "$cur"))
    [[ $1 == -d ]] || COMPREPLY+=($(compgen -f -X "!*.$1" -- "$cur"))
  fi
  eval "$extglob"
}

# Serial devices only: serial, USB, modem and Bluetooth ports and their stable names. A path
# outside /dev, or a pseudo-terminal under /dev/pts, completes as a file name.
_dampolog_cli_ports()
{
  local IFS=$'\n' device
  if [[ (/dev/ == "$cur"* || $cur == /dev/*) && $cur != /dev/pts/* ]]; then
    COMPREPLY=()
    for device in /dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/rfcomm* /dev/serial/by-id/*; do
      [[ -e $device && $device == "$cur"* ]] && COMPREPLY+=("$device")
    done
  else
    compopt -o filenames 2> /dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
  fi
}

_dampolog_cli()
{
  local cur prev words cword
  if declare -F _init_completion > /dev/null; then
    _init_completion || return
  else
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
    cur=${words[cword]}
    prev=${words[cword - 1]}
  fi

  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "archive convert download export info radio report --help --version" \
      -- "$cur"))
    return
  fi
  local command=${words[1]} subcommands=""
  case $command in
    archive) subcommands="import list export compare trend" ;;
    radio) subcommands="info send receive" ;;
  esac
  if [[ -n $subcommands ]] && ((cword == 2)); then
    COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
    return
  fi
  [[ -n $subcommands ]] && command+=" ${words[2]}"

  case $prev in
    --port | --radio | --dongle)
      _dampolog_cli_ports
      return ;;
    --method)
      COMPREPLY=($(compgen -W "serial usb bluetooth" -- "$cur"))
      return ;;
    --out)
      if [[ $command == "radio receive" ]]; then
        _dampolog_cli_files
      else
        _dampolog_cli_files dpr
      fi
      return ;;
    --pdf)
      _dampolog_cli_files pdf
      return ;;
    --html)
      _dampolog_cli_files -d
      return ;;
    --archive)
      COMPREPLY=($(compgen -W "sqlite: postgresql://" -- "$cur"))
      compopt -o nospace 2> /dev/null
      return ;;
    --tests | --from | --to | --test | --timeout | --unit | --sessions | --vehicle | --customer | \
      --examiner | --id | --pan-id | --channel | --dongle-timeout | --connect-timeout | \
      --request-timeout | --retries | --disconnect-retries)
      return ;;
  esac

  # Each command's options, as "dampolog-cli --help" and "dampolog-cli radio --help" list them.
  local radio="--pan-id --channel --dongle-timeout --timeout --connect-timeout --request-timeout
    --retries --disconnect-retries"
  local options=""
  case $command in
    info) options="--json --samples" ;;
    download) options="--port --radio --unit --all --tests --out --method --timeout --keep-partial
      --archive --no-archive $radio" ;;
    report) options="--pdf --html --from --to --landscape --test" ;;
    "radio info") options="--dongle --json $radio" ;;
    "radio send") options="--dongle --unit $radio" ;;
    "radio receive") options="--dongle --out --sessions --timeout $radio" ;;
    "archive import") options="--archive" ;;
    "archive list") options="--archive --vehicle --customer --examiner --from --to --json" ;;
    "archive export") options="--archive --vehicle --id" ;;
    "archive compare") options="--archive --json" ;;
    "archive trend") options="--archive --vehicle --json" ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ $command == export || $command == convert ]] && ((cword == 3)); then
    _dampolog_cli_files '@(dpr|xls|XLS|csv|CSV|xlsx)'
  elif [[ $command == "radio send" ]]; then
    _dampolog_cli_files
  else
    _dampolog_cli_files dpr
  fi
} && complete -F _dampolog_cli dampolog-cli
