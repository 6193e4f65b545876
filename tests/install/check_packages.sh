#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs lintian on Debian packages and fails on any error or warning; prints
# everything it says, the notes (I:) and pedantic ones (P:) too.
# usage: check_packages.sh PACKAGE.deb...
# Exits 77 (skipped) when lintian is not installed.
command -v lintian > /dev/null || { echo "lintian is not installed"; exit 77; }
[ $# -gt 0 ] || { echo "no packages given"; exit 1; }
out=$(lintian -E --pedantic -I --tag-display-limit 0 "$@" 2>&1); status=$?
printf '%s\n' "$out"
if printf '%s\n' "$out" | grep -q -e '^[EW]: '; then
  echo "lintian found errors or warnings"; exit 1
fi
[ $status -eq 0 ] || { echo "lintian failed (status $status)"; exit 1; }
echo "lintian: no error and no warning on $*"
