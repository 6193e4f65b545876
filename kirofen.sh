#!/bin/sh
# ./kirofen.sh run   - install what is missing, build, start the program
# ./kirofen.sh test  - install what is missing, build, run every test headless
# ./kirofen.sh bench - install what is missing, build, run the benchmark
# ./kirofen.sh gallery - install what is missing, build, show the library gallery
# ./kirofen.sh sanitize - the tests again, built with address and undefined-behaviour checks
# ./kirofen.sh package - build the Debian packages build/kirofen_<version>_<arch>.deb
#                        (the game) and build/libkirofen-dev_<version>_<arch>.deb (the library)
set -e
cd "$(dirname "$0")"
BUILD=${BUILD:-build}

if [ "${1:-run}" = package ]; then
  sh scripts/setup.sh dpkg-dev # dpkg-shlibdeps finds the game's dependencies
else
  sh scripts/setup.sh
fi
if [ "${1:-run}" = sanitize ]; then
  BUILD=build-sanitize
  [ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
  cmake --build "$BUILD" -j "$(nproc)"
  cd "$BUILD"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    exec ctest --output-on-failure -j "$(nproc)"
fi
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)"

case "${1:-run}" in
  run)   exec "./$BUILD/kirofen" ;;
  test)  cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  bench) QT_QPA_PLATFORM=offscreen exec "./$BUILD/kirofen-bench" ;;
  gallery) exec "./$BUILD/kirofen-gallery" ;;
  package) cd "$BUILD" && cpack -G DEB && ls -l ./*.deb ;;
  *)     echo "usage: $0 run|test|bench|gallery|sanitize|package" >&2; exit 2 ;;
esac
