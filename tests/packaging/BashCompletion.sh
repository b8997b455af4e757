#!/usr/bin/env bash
# The bash completion as bash uses it: loaded from its file, registered for
# the command, and asked with the words of a command line as bash hands them
# over. Its render options are the ones `glimmerset render --help` lists.
#   BashCompletion.sh COMPLETION_FILE PROGRAM
set -uo pipefail
completion_file=$1
program=$2
failures=0

source "$completion_file" || { echo "FAIL: $completion_file does not load"; exit 1; }

registered=$(complete -p glimmerset 2>&1)
if [[ $registered != *"-F _glimmerset glimmerset" ]]; then
    echo "FAIL: complete -p glimmerset: $registered"
    failures=$((failures + 1))
fi

# Completes the words given (the last one is the word under the cursor) and
# prints the offers sorted, one a line.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _glimmerset
    if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort; fi
}

# expect "OFFERS (space-separated, sorted)" WORD...
expect() {
    local want=$1
    shift
    local got
    got=$(offers "$@" | tr '\n' ' ' | sed 's/ $//')
    if [[ $got != "$want" ]]; then
        echo "FAIL: [$*] offers \"$got\", expected \"$want\""
        failures=$((failures + 1))
    fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch a.glm b-GIF.glm c.png notes.txt UPPER.GLM
mkdir captions
touch captions/title-PNG.glm

# The first word: the subcommand, a parameter file for the windows, or an option.
expect "UPPER.GLM a.glm b-GIF.glm captions render" glimmerset ""
expect "render" glimmerset re
expect "--help --version -h -v" glimmerset -
expect "--version" glimmerset --v
# The windows take one file: nothing follows it.
expect "" glimmerset a.glm ""

# render: parameter files and folders, never other files.
expect "UPPER.GLM a.glm b-GIF.glm captions" glimmerset render ""
expect "captions/title-PNG.glm" glimmerset render captions/t
expect "UPPER.GLM a.glm b-GIF.glm captions" glimmerset render -q a.glm ""
# Values of options.
expect "bmp gif jpg png webp" glimmerset render -f ""
expect "gif" glimmerset render --format g
expect "png" glimmerset render --format = p
expect "webp" glimmerset render --format=w
expect "bmp gif jpg png webp" glimmerset render --format =
expect "jpg" glimmerset render --format=j
expect "UPPER.GLM a.glm b-GIF.glm c.png captions notes.txt" glimmerset render -o ""
expect "notes.txt" glimmerset render --text-file n
expect "notes.txt" glimmerset render --manifest n
expect "" glimmerset render -t ""
expect "" glimmerset render --jobs ""
expect "" glimmerset render --shard ""
# A font folder: folders only.
expect "captions" glimmerset render --fonts ""
expect "captions" glimmerset render --fonts-only c
# After "--" a word starting with "-" is a file name, not an option.
touch -- -odd.glm
expect "-odd.glm" glimmerset render -- -
rm -- -odd.glm

# Every option of `glimmerset render --help`, nothing more.
help=$(QT_QPA_PLATFORM=offscreen "$program" render --help) || { echo "FAIL: $program render --help"; exit 1; }
listed=$(printf '%s\n' "$help" | sed -n 's/^  \(-[^ ].*\)$/\1/p' | sed 's/ <[^>]*>//g; s/  .*//; s/,//g' |
    tr ' ' '\n' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
if [[ -z $listed ]]; then
    echo "FAIL: no option found in render --help:"
    echo "$help"
    failures=$((failures + 1))
fi
expect "$listed" glimmerset render -

if ((failures)); then
    echo "$failures completion checks failed"
    exit 1
fi
echo "bash completion: all checks passed"
