#!/bin/sh
# SPDX-License-Identifier: MIT
# Configures and builds the example against an installed prefix, runs it
# offscreen and checks what it drew at a few places.
# usage: check_example.sh PREFIX EXAMPLE_SOURCE WORK_DIR PROBE CMAKE CONFIG CXX_COMPILER [CXX_FLAGS]
set -e
prefix=$1 example=$2 work=$3 probe=$4 cmake=$5 config=$6 compiler=$7 flags=$8
rm -rf "$work"
"$cmake" -S "$example" -B "$work" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE="$config" \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags"
# The package found must be the one just installed.
grep -q "^Kirofen_DIR:PATH=$prefix/" "$work/CMakeCache.txt" || {
  grep '^Kirofen_DIR' "$work/CMakeCache.txt"; echo "Kirofen was not found in $prefix"; exit 1; }
"$cmake" --build "$work"
"$work/boxes" --save "$work/boxes.png"
# Inside the red, blue and white boxes; the green frame's left edge; the red
# rule; the magenta text where it stands and nowhere to its right.
"$probe" "$work/boxes.png" \
  30,22=#ff0000 80,22.5=#0000ff 130,22=#ffffff 5,5=#ffffff \
  109,15,2,15~#00c600 120,15,20,15!#00c600 \
  10,57,140,2~#ff0000 \
  10,48,60,9~#ff00ff 75,45,80,15!#ff00ff
