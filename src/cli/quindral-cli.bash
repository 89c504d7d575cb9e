# bash completion for quindral-cli: subcommands, their options and folders.
_quindral_cli() {
  local current=${COMP_WORDS[COMP_CWORD]}
  local subcommand=${COMP_WORDS[1]}
  if [[ $COMP_CWORD -eq 1 ]]; then
    COMPREPLY=($(compgen -W "convert check restore --help --version" -- "$current"))
    return
  fi
  case $subcommand in
    convert)
      # "--color=WHEN" reaches here as three words, "--color", "=" and WHEN; "--color WHEN" as two.
      local previous=${COMP_WORDS[COMP_CWORD - 1]}
      if [[ $previous == --color || ($previous == = && ${COMP_WORDS[COMP_CWORD - 2]} == --color) ]]; then
        COMPREPLY=($(compgen -W "auto always never" -- "${current#=}"))
        return
      fi
      if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W "--dry-run --patch -U --unified -b --ignore-space-change --color --force -o --output -r --recursive --skip-converted -j --jobs -q --quiet --json -h --help" -- "$current"))
        return
      fi
      ;;
    check)
      if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W "-r --recursive -j --jobs -q --quiet --json -h --help" -- "$current"))
        return
      fi
      ;;
    restore)
      if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W "--original --list --json -h --help" -- "$current"))
        return
      fi
      ;;
    *) return ;;
  esac
  compopt -o filenames
  COMPREPLY=($(compgen -d -- "$current"))
}
complete -F _quindral_cli quindral-cli
