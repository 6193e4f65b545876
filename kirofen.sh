#!/bin/sh
# ./kirofen.sh run   - install what is missing, build, start the program
# ./kirofen.sh test  - install what is missing, build, run every test headless
# ./kirofen.sh bench - install what is missing, build, run the benchmark
set -e
cd "$(dirname "$0")"
BUILD=${BUILD:-build}

sh scripts/setup.sh
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)"

case "${1:-run}" in
  run)   exec "./$BUILD/kirofen" ;;
  test)  cd "$BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  bench) QT_QPA_PLATFORM=offscreen exec "./$BUILD/kirofen-bench" ;;
  *)     echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac
