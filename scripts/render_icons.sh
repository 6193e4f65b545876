#!/bin/sh
# SPDX-License-Identifier: MIT
# Renders the program's icon, data/icons/org.example.Kirofen.svg, into the
# PNG sizes that are committed beside it. Run it by hand after changing the
# SVG; it needs rsvg-convert (Debian package librsvg2-bin).
set -e
cd "$(dirname "$0")/../data/icons"
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" org.example.Kirofen.svg -o "${size}x${size}/org.example.Kirofen.png"
done
