#!/usr/bin/env bash
# Builds and runs every test twice: a normal build (then installs and packages it), then one
# under ASan and UBSan; then a short run of each fuzz target, built with clang; last, the web
# build and its checks in Debian's Chromium (tools/web.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  echo "== $dir: configure and build"
  cmake -S . -B "$dir" -G Ninja -DMOSSGROVE_WERROR=ON "$@" >/dev/null
  ninja -C "$dir"
  echo "== $dir: tests"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== install and package"
bash tools/install-check.sh build
# The sanitizer runtime's record of dynamic TLS blocks can go wrong for the GL driver's
# libraries, and its leak check then crashes at exit: it leaves those blocks out.
# What the GL driver leaves behind of its own is listed in tools/lsan.supp.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DMOSSGROVE_SANITIZE=ON

echo "== build-fuzz: configure and build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMOSSGROVE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMOSSGROVE_TESTS=OFF -DMOSSGROVE_FUZZ=ON >/dev/null
ninja -C build-fuzz fuzzers
echo "== build-fuzz: a few seconds of each fuzz target"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

# Last: it reaches out the most (Debian's source packages, the npm registry).
echo "== web: build and browser checks"
if ! bash tools/web.sh test; then
  echo "== web: FAILED: bash tools/web.sh test (the failed step is named above)"
  exit 1
fi
