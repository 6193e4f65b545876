#!/bin/sh
# SPDX-License-Identifier: MIT
# The install check fails on a copy of the install with a stray header and
# without the desktop entry, and names both.
# usage: check_install_catches.sh PREFIX SOURCE_DIR MANIFEST LIBDIR CONFIG LAYER...
set -e
prefix=$1
shift
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -a "$prefix/." "$copy/"
touch "$copy/include/kirofen/draw/stray.h"
rm "$copy/share/applications/org.example.Kirofen.desktop"
if out=$(sh "$(dirname "$0")/check_install.sh" "$copy" "$@"); then
  echo "the check passed a broken install:"; echo "$out"; exit 1
fi
echo "$out"
echo "$out" | grep -qx '+include/kirofen/draw/stray.h'
echo "$out" | grep -qx -- '-share/applications/org.example.Kirofen.desktop'
[ "$(echo "$out" | grep -c '^[-+]')" -eq 2 ]
