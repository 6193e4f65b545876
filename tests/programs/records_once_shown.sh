#!/bin/sh
# The game opens its history of games once its window has shown: a new
# history is made where there is none, and a damaged one is moved aside.
# Usage: records_once_shown.sh PROGRAM
program=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# Runs the game with its own home until a file matching the pattern (in
# the history's folder) appears, at most 20 s; then ends it.
run_until() {
    home=$work/$1
    pattern=$2
    data=$home/data/Kirofen/Kirofen
    mkdir -p "$data"
    [ -n "${3-}" ] && printf '%s' "$3" >"$data/records.sqlite"
    HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config "$program" >"$home/out" 2>&1 &
    pid=$!
    i=0
    while [ $i -lt 400 ] && ! ls "$data"/$pattern >/dev/null 2>&1; do
        sleep 0.05
        i=$((i + 1))
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if ! ls "$data"/$pattern >/dev/null 2>&1; then
        echo "$1: no $pattern after 20 s; the program said:"
        cat "$home/out"
        exit 1
    fi
}

run_until fresh records.sqlite
run_until damaged 'records.sqlite.damaged-*' 'not a database, not at all, and long enough to be read as one'
echo "history opened in both homes"
