#!/bin/sh
# ./kirofen.sh run   - install what is missing, build, start the program
# ./kirofen.sh test  - install what is missing, build, run every test headless
# ./kirofen.sh bench - install what is missing, build, run the benchmark
# ./kirofen.sh sanitize - the tests again, built with address and undefined-behaviour checks
set -e
cd "$(dirname "$0")"
BUILD=${BUILD:-build}

sh scripts/setup.sh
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
  *)     echo "usage: $0 run|test|bench|sanitize" >&2; exit 2 ;;
esac
