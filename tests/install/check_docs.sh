#!/bin/sh
# SPDX-License-Identifier: MIT
# The documents of an install: each man page renders without a word from
# groff and shows its name, the options its program lists and the sections
# written for it; each package's copyright file is in Debian's machine-
# readable format with the licence's text, and its changelog names this
# version.
# usage: check_docs.sh PREFIX MANDIR DATADIR VERSION
prefix=$1 mandir=$2 datadir=$3 version=$4
failed=0
fail() { echo "FAIL  $*"; failed=1; }

# page, then what its text must hold (grep patterns, one a word)
for row in "man6/kirofen.6.gz ^NAME ^SYNOPSIS --export-records --help-all ^FILES ^EXIT" \
           "man1/kirofen-gallery.1.gz ^NAME ^SYNOPSIS --help-all ^DESCRIPTION ^SEE"; do
  set -- $row
  page="$prefix/$mandir/$1"
  shift
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2> /dev/null | col -b)
  for pattern in "$@"; do
    printf '%s\n' "$text" | grep -q -e "$pattern" || fail "$page lacks $pattern"
  done
  echo "ok    $page"
done

for package in kirofen libkirofen-dev; do
  dir="$prefix/$datadir/doc/$package"
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$dir/copyright" &&
    grep -qx 'License: Expat' "$dir/copyright" &&
    grep -q '^ THE SOFTWARE IS PROVIDED "AS IS"' "$dir/copyright" ||
    fail "$dir/copyright"
  gzip -dc "$dir/changelog.gz" | head -n 1 | grep -qx "kirofen ($version) unstable; urgency=medium" ||
    fail "$dir/changelog.gz does not start with version $version"
  echo "ok    $dir"
done
exit $failed
