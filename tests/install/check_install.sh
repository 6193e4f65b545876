#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks that an install prefix holds exactly the expected files: those the
# manifest lists, every layer's headers as the source tree has them, and a
# static library for each layer that has sources. Prints the difference
# (- missing, + unexpected) and fails when there is one.
# usage: check_install.sh PREFIX SOURCE_DIR MANIFEST LIBDIR CONFIG LAYER...
set -e
prefix=$1 source=$2 manifest=$3 libdir=$4 config=$5
shift 5
[ -d "$prefix" ] || { echo "no install at $prefix"; exit 1; }
expected=$(mktemp) actual=$(mktemp)
trap 'rm -f "$expected" "$actual"' EXIT

{
  grep -v -e '^#' -e '^$' "$manifest" | sed -e "s|@LIBDIR@|$libdir|g" -e "s|@CONFIG@|$config|g"
  for layer in "$@"; do
    for header in "$source/src/$layer"/*.h; do
      [ -e "$header" ] && echo "include/kirofen/$layer/${header##*/}"
    done
    for unit in "$source/src/$layer"/*.cpp; do
      [ -e "$unit" ] && echo "$libdir/libkirofen_$layer.a" && break
    done
  done
} | LC_ALL=C sort > "$expected"
(cd "$prefix" && find . ! -type d | sed 's|^\./||') | LC_ALL=C sort > "$actual"

if ! diff -u "$expected" "$actual" > /dev/null; then
  echo "the install at $prefix differs from what was expected (- missing, + unexpected):"
  diff -u "$expected" "$actual" | tail -n +3 | grep '^[-+]'
  exit 1
fi
echo "the install holds the $(wc -l < "$expected") expected files"
