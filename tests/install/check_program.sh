#!/bin/sh
# SPDX-License-Identifier: MIT
# The installed programs answer on the terminal with no display: --version,
# --help and --help-all print and exit 0, Qt's window options beside them
# are accepted; an unknown option, a missing value or a stray argument exits
# 2 with nothing on the standard output and one line on the standard error
# that names it and points to --help.
# usage: check_program.sh GAME GALLERY VERSION
game=$1 gallery=$2 version=$3
failed=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# check STATUS OUTPUT_PATTERN ERROR_PATTERN PROGRAM ARGUMENT...: a pattern
# of "-" asks for that stream to be empty; ERROR_PATTERN also for just one line.
check() {
  want=$1 out_pattern=$2 err_pattern=$3
  shift 3
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$errors"); status=$?
  err=$(cat "$errors")
  ok=1
  [ "$status" -eq "$want" ] || ok=0
  if [ "$out_pattern" = - ]; then [ -z "$out" ] || ok=0
  else printf '%s\n' "$out" | grep -q -e "$out_pattern" || ok=0; fi
  if [ "$err_pattern" = - ]; then [ -z "$err" ] || ok=0
  else [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && printf '%s\n' "$err" | grep -q -e "$err_pattern" || ok=0; fi
  if [ $ok -eq 1 ]; then echo "ok    ${*##*/}"
  else
    echo "FAIL  ${*##*/}: status $status (expected $want)"
    printf '%s\n' "$out" | sed 's/^/      out: /'
    printf '%s\n' "$err" | sed 's/^/      err: /'
    failed=1
  fi
}

#     status  standard output                          standard error
check 0 "^Kirofen $version\$"                          -  "$game" --version
check 0 "^Kirofen $version\$"                          -  "$game" -v
check 0 "^Kirofen $version\$"                          -  "$game" -platform offscreen -style=fusion --version
check 0 "^Usage: kirofen \[options\]\$"                -  "$game" --help
check 0 "^  --export-records <file> "                  -  "$game" --help
check 0 "^  --export-clicks <file> "                   -  "$game" -h
check 0 "^  --platform <name\[:options\]> "            -  "$game" --help-all
check 0 "^  --export-clicks <file> "                   -  "$game" --help-all
check 2 - "^kirofen: Unknown option 'frobnicate'\. Try 'kirofen --help'\.\$"  "$game" --frobnicate
check 2 - "^kirofen: Unknown option 'frobnicate'\. Try 'kirofen --help'\.\$"  "$game" --frobnicate --version
check 2 - "^kirofen: Unexpected argument 'extra'\. Try 'kirofen --help'\.\$"  "$game" extra
check 2 - "^kirofen: Missing value after '--export-records'\. Try"           "$game" --export-records
check 0 "^kirofen-gallery $version\$"                  -  "$gallery" --version
check 0 "^Usage: kirofen-gallery \[options\]\$"        -  "$gallery" --help
check 2 - "^kirofen-gallery: Unknown option 'bad'\. Try 'kirofen-gallery --help'\.\$"  "$gallery" --bad

# --help shows the program's own options only.
if env -u DISPLAY "$game" --help | grep -q -e '--platform'; then
  echo "FAIL  kirofen --help lists the window options"; failed=1
fi
exit $failed
