#!/usr/bin/env bash
# Builds the fuzz target in build-fuzz/ (clang) and fuzzes the script
# boundary for the given number of seconds (default 60). Extra arguments go
# to libFuzzer (e.g. -jobs=4 -workers=4). A crash, a sanitizer report or a
# native that returns with an exception pending fails the run and leaves the
# input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMARROWVALE_FUZZ=ON -DMARROWVALE_TESTS=OFF -DMARROWVALE_BENCH=OFF \
  -DMARROWVALE_WERROR="${MARROWVALE_WERROR:-OFF}"
cmake --build build-fuzz --target marrowvale-fuzz

# Natives may write files: the run works in a folder of its own. New inputs
# go to build-fuzz/corpus; the seeds in fuzz/corpus stay as they are.
# libFuzzer's per-input leak check is off: buffers owned by live script
# objects sit in the collector's heap, which LeakSanitizer does not scan, so
# it would report live memory as leaked.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/corpus build-fuzz/artifacts
cd "$work"
MARROWVALE_WRITABLE_PATH="$work/writable/" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  "$root/build-fuzz/marrowvale-fuzz" -max_total_time="$seconds" -timeout=10 \
    -detect_leaks=0 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/artifacts/" "$@" \
    "$root/build-fuzz/corpus" "$root/fuzz/corpus"
