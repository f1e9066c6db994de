# Installing into a DESTDIR: the installed program answers show, find and list from a folder
# with no catalogues, its manual page formats without a warning, its bash completion offers
# subcommands, kinds, item names and keys, bad destinations install nothing, and uninstalling
# leaves the tree empty.
#   bash install_tree.sh BUILD_FOLDER PROJECT_FOLDER
set -u
build=$(cd "$1" && pwd)
project=$(cd "$2" && pwd)
source "$(dirname "$0")/lib.sh"
export MODARA_INSTALL_STATE=$work/state
mkdir -p "$MODARA_INSTALL_STATE" "$work/root" "$work/elsewhere"
install_into() { "$project/tools/install" install "$build" /usr "$1" 2>"$work/err" >/dev/null; }
tree_of() { (cd "$1" && find . | sort); }

# Bad destinations: one line, a non-zero exit, nothing installed.
echo "a file" >"$work/a-file"
# An earlier install whose catalogue stands where a folder is: the install fails after
# replacing the program, which must come back as it was.
mkdir -p "$work/blocked/usr/share/modara/scales.dat" "$work/blocked/usr/bin"
echo "the earlier program" >"$work/blocked/usr/bin/modara"
before=$(tree_of "$work/blocked")
for dest in "$work/a-file" "$work/blocked"; do
  install_into "$dest" && fail "installing into $dest succeeded"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line for $dest: $(cat "$work/err")"
  grep -q "nothing was installed" "$work/err" || fail "the error for $dest: $(cat "$work/err")"
done
[ "$(tree_of "$work/blocked")" = "$before" ] || fail "a failed install left files: $(tree_of "$work/blocked")"
[ "$(cat "$work/blocked/usr/bin/modara")" = "the earlier program" ] || fail "a failed install did not put the program back"
"$project/tools/install" install "$build" relative/prefix "$work/root" 2>"$work/err" && fail "a relative PREFIX was taken"
grep -q "PREFIX must be an absolute folder" "$work/err" || fail "the relative PREFIX error: $(cat "$work/err")"

install_into "$work/root" || fail "install: $(cat "$work/err")"
usr=$work/root/usr
for file in bin/modara libexec/modara/framework-tour libexec/modara/framework-tour.def share/modara/scales.dat \
  share/modara/chords.dat share/modara/riffs.dat share/modara/songs.dat share/man/man1/modara.1.gz \
  share/bash-completion/completions/modara share/doc/modara/copyright; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done

# The installed program from a folder without catalogues, MODARA_DATA unset.
answer() {
  out=$(cd "$work/elsewhere" && env -u MODARA_DATA "$usr/bin/modara" "$@" 2>"$work/err") ||
    fail "modara $*: $(cat "$work/err")"
}
answer show chord major C
[ "$(head -1 <<<"$out")" = "C Major chord" ] || fail "show: $out"
answer find C E G
grep -q "^  C Major  *C E G$" <<<"$out" || fail "find: $(head -3 <<<"$out")"
answer list scale
[ "$(wc -l <<<"$out")" -gt 10 ] || fail "list: $(head -3 <<<"$out")"

# The manual page, through man as a user reads it, with every groff warning on.
LC_ALL=C MANROFFOPT=-ww MANWIDTH=80 man -l "$usr/share/man/man1/modara.1.gz" >"$work/man.txt" 2>"$work/err" ||
  fail "man -l: $(cat "$work/err")"
[ -s "$work/err" ] && fail "man -l warns: $(cat "$work/err")"
grep -q "MODARA_DATA" "$work/man.txt" || fail "the manual page lacks MODARA_DATA"
zcat "$usr/share/man/man1/modara.1.gz" | groff -ww -z -man 2>"$work/err"
[ -s "$work/err" ] && fail "groff warns: $(cat "$work/err")"

# Completion: the words of a command line split at commas, the one being completed last
# (empty after a trailing comma), and the replies.
source "$usr/share/bash-completion/completions/modara"
complete_words() {
  IFS=, read -r -a COMP_WORDS <<<"$1"
  [ "${1: -1}" = , ] && COMP_WORDS+=("")
  COMP_WORDS[0]=$usr/bin/modara
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  (cd "$work/elsewhere" && _modara && [ ${#COMPREPLY[@]} -gt 0 ] && printf '%s\n' "${COMPREPLY[@]}") | tr '\n' ' '
}
while IFS='|' read -r words expected; do
  got=$(complete_words "$words")
  [ "$got" = "$expected" ] || fail "completing '$words': '$got', not '$expected'"
done <<'CASES'
modara,|show find list play voices quiz 
modara,pl|play 
modara,show,|scale chord riff song 
modara,list,c|chord 
modara,show,chord,pow|Power\ Chord 
modara,play,chord,"augmented a|"Augmented Added 9th" "Augmented Added Sharp 9th" 
modara,show,--data,/nonexistent,song,ode|
modara,show,song,ode|Ode\ to\ Joy 
modara,show,chord,major,d|Db D D# 
modara,find,C,e|Eb E 
modara,show,--j|--json 
modara,play,chord,major,--voice,nylon|nylon-guitar 
modara,show,chord,major,--fretboard,uk|ukulele 
modara,play,scale,major,-|--data --midi -q -l -s --voice --help --version 
CASES

# Whatever the program's own --help names, every subcommand with its options and every
# variable, is in the manual page and offered by the completion, so that one added later
# cannot be left out of either.
help=$("$usr/bin/modara" --help)
commands=$(sed -n 's/^ *\(Usage: \)\{0,1\}modara \([a-z][a-z]*\)\( .*\)\{0,1\}$/\2/p' <<<"$help")
[ -n "$commands" ] || fail "no subcommands found in --help: $help"
offered=$(complete_words "modara,")
for command in $commands; do
  [[ " $offered " == *" $command "* ]] || fail "completion does not offer $command: $offered"
  grep -q "^       $command " "$work/man.txt" || fail "the manual page does not describe $command"
  options=$("$usr/bin/modara" "$command" --help | grep -oE '(^|[ ,[])--?[a-z][a-z-]*' | tr -d ' ,[' | sort -u)
  offered_options=$(complete_words "modara,$command,-")
  for option in $options; do
    [[ " $offered_options " == *" $option "* ]] || fail "completion does not offer $command $option: $offered_options"
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$work/man.txt" || fail "the manual page lacks $option"
  done
done
for variable in $(grep -oE 'MODARA_[A-Z]+|NO_COLOR' <<<"$help" | sort -u); do
  grep -q "^       $variable$" "$work/man.txt" || fail "the manual page does not describe $variable"
done

"$project/tools/install" uninstall "$build" >/dev/null 2>"$work/err" || fail "uninstall: $(cat "$work/err")"
[ -d "$work/root" ] || fail "uninstalling removed the DESTDIR itself"
[ -z "$(ls -A "$work/root")" ] || fail "uninstalling left: $(tree_of "$work/root")"
exit 0
