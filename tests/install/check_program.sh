#!/bin/sh
# SPDX-License-Identifier: MIT
# The installed program answers --version and --help without a display,
# whatever unknown arguments stand beside them, and exits 0.
# usage: check_program.sh PROGRAM VERSION
program=$1 version=$2
failed=0
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }
expect() { # description, then the check
  if eval "$2"; then echo "ok    $1"; else echo "FAIL  $1"; failed=1; fi
}
out=$(run --version); status=$?
echo "$out"
expect "--version prints the version and exits 0" '[ $status -eq 0 ] && [ "$out" = "Kirofen $version" ]'
out=$(run --no-such-option -v extra); status=$?
expect "-v among unknown arguments does the same" '[ $status -eq 0 ] && [ "$out" = "Kirofen $version" ]'
out=$(run --help); status=$?
echo "$out"
expect "--help shows the usage and both options and exits 0" \
  '[ $status -eq 0 ] && echo "$out" | grep -q "^Usage: .*kirofen \[options\]" &&
   echo "$out" | grep -q -e "--version" && echo "$out" | grep -q -e "--help"'
exit $failed
