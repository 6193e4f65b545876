#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Debian packages of a configured build folder in a folder of
# their own, as `./kirofen.sh package` makes them, and checks them with
# lintian. Skipped (77) without lintian or dpkg-shlibdeps.
# usage: build_and_check_packages.sh BUILD_DIR WORK_DIR CPACK
build=$1 work=$2 cpack=$3
for tool in lintian dpkg-shlibdeps; do
  command -v $tool > /dev/null || { echo "$tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work" || exit 1
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
exec sh "$(dirname "$0")/check_packages.sh" "$work"/*.deb
