#!/usr/bin/env bash
# Every test of the project, as CI runs them: the floors' include check; the
# normal build (warnings are errors) and its tests;
# the script-facing and end-to-end tests again under GC stress; the build with
# AddressSanitizer and UndefinedBehaviorSanitizer and its tests; a bounded
# fuzz run of the script boundary. Any failure or sanitizer report fails it.
#
#   MARROWVALE_FUZZ_SECONDS=n   length of the fuzz run (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
fuzz_seconds=${MARROWVALE_FUZZ_SECONDS:-60}

step() { echo "==== $1 (at ${SECONDS}s)"; }

step "floors"
bash scripts/check_floors.sh

# Without the TypeScript compiler, ctest would leave the declarations' checks out.
if ! command -v tsc > /dev/null; then
  echo "tsc, the TypeScript compiler, is missing: run scripts/setup.sh"
  exit 1
fi

# Warnings are errors in every build of the test run.
export MARROWVALE_WERROR=ON

step "build"
cmake -S . -B build -G Ninja -DMARROWVALE_WERROR=ON
cmake --build build

step "tests"
ctest --test-dir build --output-on-failure -j"$jobs"

step "script-facing and end-to-end tests under GC stress"
# The test programs that run scripts: their sources use the script fixture
# or the game runner, directly or through another support header.
runners=$(grep -lE 'support/(js_fixture|game_run)\.h' tests/support/*.h | xargs -n1 basename)
pattern="support/($(printf '%s\n' js_fixture.h game_run.h $runners | sort -u | sed 's/\.h$//' | paste -sd'|'))\.h"
programs=$(grep -rlE "$pattern" tests --include='*.cpp' --include='*.h' |
           cut -d/ -f2 | grep -vx support | sort -u)
mkdir -p build/gc-stress
for name in $programs; do
  if [ ! -x "build/tests/test_$name" ]; then
    echo "missing test program test_$name"
    exit 1
  fi
done
# shellcheck disable=SC2016
printf '%s\n' $programs | xargs -P "$jobs" -I{} bash -c '
  log="$1/build/gc-stress/$2.log"
  if (cd "$1/build/tests" && MARROWVALE_TEST=1 MARROWVALE_GC_STRESS=1 "./test_$2") > "$log" 2>&1; then
    echo "test_$2 under GC stress: $(grep -E "^\[  PASSED  \]" "$log")"
  else
    cat "$log"
    echo "test_$2 FAILED under GC stress"
    exit 1
  fi' _ "$root" {}

step "sanitizer build"
# clang, with the fuzzer's coverage: the same objects serve the sanitizer
# tests and the fuzz target.
cmake -S . -B build-san -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMARROWVALE_FUZZ=ON -DMARROWVALE_BENCH=OFF -DMARROWVALE_WERROR=ON
cmake --build build-san

step "tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1" \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-san --output-on-failure -j"$jobs"

step "fuzz run of the script boundary (${fuzz_seconds}s)"
MARROWVALE_FUZZ_BUILD=build-san bash fuzz/run.sh "$fuzz_seconds"

step "all passed"
