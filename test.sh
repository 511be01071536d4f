#!/bin/bash
# Installs what is missing, builds, and runs every test: the whole program; core, the batch
# commands and the offscreen dialogs (the real player's cross-thread events included) again
# under AddressSanitizer + UndefinedBehaviorSanitizer; and a short fuzzing run when clang is there.
set -uo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
torva8_install_missing
set -e
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Only what a test runs is built: no benchmarks here. The sanitizer and fuzz trees are built
# as unity builds (a few large files compile much faster than many small ones there).
echo "== build"
torva8_configure build -DTORVA8_BENCH=OFF
cmake --build build -j "$jobs"
echo "== build (with sanitizers: core, batch commands, dialogs)"
# -O1 -g1: half the compile time of -O2 -g under the sanitizers, with line numbers in reports.
torva8_configure build-asan -DTORVA8_SANITIZE=ON -DTORVA8_BENCH=OFF -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build build-asan -j "$jobs"
fuzz=0
if command -v clang++ >/dev/null 2>&1 && echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}' \
     | clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then
  echo "== build (fuzzers, clang)"
  CXX=clang++ torva8_configure build-fuzz -DTORVA8_CORE_ONLY=ON -DTORVA8_FUZZ=ON -DCMAKE_UNITY_BUILD=ON
  cmake --build build-fuzz -j "$jobs"
  fuzz=1
fi
set +e

status=0
run_ctest() {
  local name=$1 dir=$2
  shift 2
  echo "== tests: $name"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$logs/$name.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_ctest all build
# The real-window runs under Xvfb are left to the normal build.
run_ctest sanitizers build-asan -LE xvfb
[ $fuzz -eq 1 ] && run_ctest fuzz build-fuzz

passed=0
failed=0
for f in "$logs"/*.log; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$f" | tail -1)
  if [ -n "$line" ]; then
    total=$(echo "$line" | sed -E 's/.* out of ([0-9]+).*/\1/')
    bad=$(echo "$line" | sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/')
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  else
    status=1
  fi
done
echo
echo "$passed passed, $failed failed"
exit $status
