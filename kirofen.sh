#!/bin/sh
# SPDX-License-Identifier: MIT
# ./kirofen.sh run   - install what is missing, build, start the program
# ./kirofen.sh test  - install what is missing, build, run every test headless
# ./kirofen.sh bench [WIDTHxHEIGHT] [seconds divisor startups]
#                    - install what is missing, build, run the benchmark on
#                      the X display; with DISPLAY unset, on an Xvfb server
#                      of that screen size (1920x1080) started for the run
# ./kirofen.sh gallery - install what is missing, build, show the library gallery
# ./kirofen.sh sanitize - the tests again, built with address and undefined-behaviour checks
# ./kirofen.sh package - build the Debian packages build-package/kirofen_<version>_<arch>.deb
#                        (the game) and build-package/libkirofen-dev_<version>_<arch>.deb
#                        (the library and its gallery), without the tests, with
#                        Debian's hardening flags, and check them with lintian
set -e
cd "$(dirname "$0")"
BUILD=${BUILD:-build}

if [ "${1:-run}" = package ]; then
  # dpkg-shlibdeps finds the programs' dependencies, dpkg-buildflags gives
  # Debian's compiler flags, lintian checks the packages.
  sh scripts/setup.sh dpkg-dev lintian
elif [ "${1:-run}" = bench ] && [ -z "$DISPLAY" ]; then
  sh scripts/setup.sh xvfb # an X server of its own for the benchmark
else
  sh scripts/setup.sh
fi
if [ "${1:-run}" = sanitize ]; then
  BUILD=build-sanitize
  [ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer"
  cmake --build "$BUILD" -j "$(nproc)"
  cd "$BUILD"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    exec ctest --output-on-failure -j "$(nproc)"
fi
if [ "${1:-run}" = package ]; then
  BUILD=build-package
  # Debian's flags, hardened in full; without -g, as the packages keep no
  # debug information.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  flags=$(echo "$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" | sed 's/\(^\| \)-g\( \|$\)/ /')
  [ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  cmake --build "$BUILD" -j "$(nproc)"
  cd "$BUILD"
  cpack -G DEB
  ls -l ./*.deb
  exec sh ../tests/install/check_packages.sh ./*.deb
fi
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)"

case "${1:-run}" in
  run)   exec "./$BUILD/kirofen" ;;
  test)  cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  bench)
    shift
    SCREEN=1920x1080
    case "${1:-}" in *x*) SCREEN=$1; shift ;; esac
    if [ -z "$DISPLAY" ]; then
      n=71
      while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
      Xvfb ":$n" -screen 0 "${SCREEN}x24" -nolisten tcp >/dev/null 2>&1 &
      XVFB=$!
      trap 'kill $XVFB 2>/dev/null' EXIT INT TERM
      i=0
      while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
      export DISPLAY=":$n"
    fi
    QT_QPA_PLATFORM=xcb "./$BUILD/kirofen-bench" "$@" ;;
  gallery) exec "./$BUILD/kirofen-gallery" ;;
  *)     echo "usage: $0 run|test|bench|gallery|sanitize|package" >&2; exit 2 ;;
esac
